#pragma once

#include "lobby/Services.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The lobby's small services: the help and contact links, vibration, and the counter that raises the shown
/// balance coin by coin after a purchase.
class GameUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int shownBalance READ shownBalance NOTIFY shownBalanceChanged)

public:
    explicit GameUtil(Services& services);

    void FetchAdminContact();
    /// Opens one of the server's links by its key, such as "help_website".
    Q_INVOKABLE void openLink(const QString& key);
    /// Says so, with the address, when no browser can open it. The answer says whether one did.
    Pending<bool> OpenUrl(const QString& url);
    /// Hands the text to the device's sharing, and says so when nothing takes it.
    void share(const QString& text);

    Q_INVOKABLE void VibrateDevice();
    void setVibration(bool allowed) { vibrationAllowed_ = allowed; }

    /// Arms the counter at the balance on show, which holds still until the coins arrive. Call it before the
    /// session record is raised.
    void SetAddVariables(int totalCashToAdd, int coincount);
    /// One coin has reached the balance. The last one stores the counted total in the session record.
    void AddCoinsCallback();
    /// Arms the counter and lets twenty coins fly to the lobby's balance, counting each as it lands.
    void countUp(int totalCashToAdd);
    int shownBalance() const;

signals:
    void shownBalanceChanged();
    void coinLaunched(double flightSeconds);
    void coinArrived();

private:
    struct Count {
        QString account;
        int shown;
        int total;
        int coinCount;
        int perCoinIncrement;
    };

    Task fetchLinks();
    Task openInBrowser(QString url, Pending<bool> answer);
    Task shareText(QString text);
    Task flyCoins(int count);

    Services& services_;
    std::optional<Count> count_;
    bool vibrationAllowed_ = false;
    Scope scope_;
    Scope flight_;
};
