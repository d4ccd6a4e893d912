#pragma once

#include "lobby/shell/Panel.h"

/// A game's pop-up, which lists its tiers or its numbered tables with the players online at each. Choosing
/// an entry starts matching, or offline leads to the bot table. Teen Patti's has a second tab, on which a
/// tier leads there without a wait for other players.
class TableChoice : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString art MEMBER art_ CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool hasBotTab READ hasBotTab CONSTANT)
    Q_PROPERTY(bool botTab MEMBER botTab_ NOTIFY tabChanged)

public:
    /// The pop-up that the game's row describes.
    TableChoice(Services& services, const rules::GameRow& row);

    /// Applies the server's list of enabled entries: 1 shows an entry, any other number or none hides it.
    void applyStatus(const Json& status);
    void showPlayerCounts(const QList<int>& players);

    /// The enabled entries: index, then entry and maxPot for a tier, or players for a table.
    QVariantList entries() const;
    Q_INVOKABLE void choose(int index);
    Games game() const { return game_; }

    Q_INVOKABLE void ShowTPCashPanel() { showTab(false); }
    Q_INVOKABLE void ShowTPPracticePanel() { showTab(true); }

signals:
    void entriesChanged();
    void tabChanged();

private:
    bool hasBotTab() const { return rules::rowOf(game_).botTab; }
    void showTab(bool bots);

    const Games game_;
    QString title_;
    QString art_;
    const QStringList tiers_;
    std::vector<bool> enabled_;
    QStringList players_;
    bool botTab_ = false;
};
