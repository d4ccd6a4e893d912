#pragma once

#include "lobby/social/ListPanel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The form that sends coins to another player's e-mail address, and its confirmation. The backend moves the
/// coins; one order is under way at a time.
class Gift_Script : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool sending MEMBER sending_ NOTIFY changed)
    Q_PROPERTY(QString refusal MEMBER refusal_ NOTIFY changed)
    Q_PROPERTY(bool sentScreenVisible MEMBER sentScreenVisible_ NOTIFY changed)
    Q_PROPERTY(QString sentDetailsText MEMBER sentDetailsText_ NOTIFY changed)
    Q_PROPERTY(QString dateAndTimeText MEMBER dateAndTimeText_ NOTIFY changed)

public:
    explicit Gift_Script(Services& services) : services_(services) {}

    /// Takes the two inputs as typed.
    Q_INVOKABLE void SendGit(const QString& amountText, const QString& receiverEmail);
    Q_INVOKABLE void closeSentScreen();
    /// Clears the last order's outcome and stops waiting for one.
    void reset();

signals:
    void changed();
    /// An order has been answered or has failed, and may have moved coins.
    void ordered();

private:
    Task order(int amount, QString receiverEmail);

    Services& services_;
    bool sending_ = false;
    QString refusal_;
    bool sentScreenVisible_ = false;
    QString sentDetailsText_;
    QString dateAndTimeText_;
    Scope scope_;
};

/// The gift panel: the gifts that the player has received, beside the form for sending one. The coins of a
/// gift are already the player's, so collecting only hides its row.
class GiftRecieve : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Gift_Script* form READ form CONSTANT)

public:
    explicit GiftRecieve(Services& services);

    void Fetch() override { scope_.start(fetchGifts()); }
    Q_INVOKABLE void closeGift(int row) { rows_.remove(row); }

private:
    Gift_Script* form() { return &form_; }
    void onShown() override { Fetch(); }
    void onHidden() override;
    Task fetchGifts();
    void refreshBalance();

    Gift_Script form_{services_};
    Scope refreshing_;
};
