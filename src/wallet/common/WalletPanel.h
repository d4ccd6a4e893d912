#pragma once

#include "lobby/shell/Panel.h"
#include "rules/Money.h"

/// The base of the wallet's pop-ups. It holds the one message that a panel may show over itself and the state
/// of what it is loading, and keeps the session record in step with the coins that the server has moved.
class WalletPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString noticeDetail MEMBER noticeDetail_ NOTIFY changed)
    Q_PROPERTY(bool celebrating MEMBER celebrating_ NOTIFY changed)
    Q_PROPERTY(QString status MEMBER status_ NOTIFY changed)

public:
    WalletPanel(Services& services, const QString& name, const QString& view);

    /// Shows a message until it is dismissed. A hidden panel uses the lobby's toast.
    void tell(const QString& message, const QString& detail = {});
    /// The same for good news.
    void celebrate(const QString& message);
    Q_INVOKABLE void dismissNotice();
    const QString& notice() const { return notice_; }

    /// Refreshes the session record now, and again once any coins still on their way have arrived.
    void reconcile();

signals:
    void changed();
    void coinBurst(int count);
    /// A prize has just been counted into the balance.
    void balanceRaised();

protected:
    /// Runs when the player comes back to the app, such as from the browser.
    virtual void onFocusReturned() {}

    /// Empty without a session.
    User record() const { return services_.session.UserData().value_or(User()); }
    void refreshProfile();
    void storeBalance(qint64 coins);
    /// The same, with the sound and the bump of a prize.
    void raiseBalanceTo(qint64 coins);
    /// "loading", "failed" or "ready".
    void setStatus(const QString& status);
    /// Gives the list that a request answered with, or logs the failure. Either way it sets the status.
    std::optional<Json> takeList(const HttpResponse& answer);
    /// Opens a page of the PHP root in the browser, and tells the player when that cannot be done. The answer
    /// says whether a browser took it.
    Pending<bool> openPage(const QString& path);

private:
    Task refreshTwice();

    QString notice_;
    QString noticeDetail_;
    bool celebrating_ = false;
    QString status_ = "loading";
    /// Not ended by hiding the panel.
    Scope refreshing_;
};
