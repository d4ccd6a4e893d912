#pragma once

#include "wallet/common/WalletPanel.h"

/// A row of bonus tiles of which the current one can be claimed. The server sets the amounts and the current
/// step; a claim is celebrated and counted only once the server has accepted it, and the panel then closes.
class BonusCalendar : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(QVariantList amounts MEMBER amounts_ NOTIFY amountsChanged)
    Q_PROPERTY(int claimable MEMBER bonusindex NOTIFY changed)
    Q_PROPERTY(int collected MEMBER collected_ NOTIFY changed)
    Q_PROPERTY(bool done MEMBER isbonuscollected NOTIFY changed)
    Q_PROPERTY(QString prize MEMBER claimpopup NOTIFY changed)

public:
    /// All that the four calendars differ in.
    struct Kind {
        const char* panelName;
        const char* title;
        /// The fetch route; the claim route is "claim-" and this.
        const char* route;
        /// The word in the rows' keys. Without one, the last row is the current one.
        const char* unit;
        bool claimCarriesVipLevel;
    };

    BonusCalendar(Services& services, Kind kind)
        : WalletPanel(services, kind.panelName, "BonusCalendarView"), kind_(kind) {}

    Q_INVOKABLE void reload() { scope_.start(FetchBonus()); }
    Q_INVOKABLE void CollectBonus();
    /// Closes the panel, after letting the claim's banner have its time.
    void InvokeCloseButton() { scope_.start(closeAfterBanner()); }

    QString title() const { return kind_.title; }
    QString unit() const { return kind_.unit; }

signals:
    void amountsChanged();

private:
    void onShown() override { reload(); }
    void onHidden() override;

    Task FetchBonus();
    void takeRows(const Json& rows);
    // Mark the tiles for a period that is still open, and for one that has been claimed.
    void SetBonusindex(int tile);
    void SetBonusindexCollected(int tile);
    Task claim(int tile);
    Task AddCoinsDelayed(int delaySeconds, qint64 balance);
    Task closeAfterBanner();

    const Kind kind_;
    QVariantList amounts_;
    /// The claimable tile, or -1.
    int bonusindex = -1;
    /// How many tiles, from the first, carry the collected mark.
    int collected_ = 0;
    bool isbonuscollected = false;
    QString claimpopup;
    bool claimSent_ = false;
};

struct DailyBonusScript : BonusCalendar {
    explicit DailyBonusScript(Services& services)
        : BonusCalendar(services, {"dailyPanel", "Daily bonus", "daily-bonus", "day", true}) {}
};

struct WeeklyBonuses : BonusCalendar {
    explicit WeeklyBonuses(Services& services)
        : BonusCalendar(services, {"weeklyPanel", "Weekly bonus", "weekly-bonus", "week", true}) {}
};

struct MonthlyBonuses : BonusCalendar {
    explicit MonthlyBonuses(Services& services)
        : BonusCalendar(services, {"monthlyPanel", "Monthly bonus", "monthly-bonus", "month", false}) {}
};

struct SignUpBonus : BonusCalendar {
    explicit SignUpBonus(Services& services)
        : BonusCalendar(services, {"signUpBonusPanel", "Sign-up bonus", "sign-up-bonus", "", false}) {}
};
