#pragma once

#include "wallet/common/WalletPanel.h"

/// Shows the player's VIP standing as the server reports it, and is the gate to the four bonus calendars: one
/// opens only when the server has marked it as available.
class VipManager : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString currentName MEMBER currentName_ NOTIFY changed)
    Q_PROPERTY(QString nextName MEMBER nextName_ NOTIFY changed)
    Q_PROPERTY(QString scoreText MEMBER scoreText_ NOTIFY changed)
    Q_PROPERTY(int pointsMissing MEMBER pointsMissing_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)
    Q_PROPERTY(QString privileges MEMBER privilegetext NOTIFY changed)
    Q_PROPERTY(QVariantList available MEMBER bonustype_availablity NOTIFY changed)
    Q_PROPERTY(QString toast MEMBER toast_ NOTIFY changed)

public:
    /// The pages are in the order sign-up, daily, weekly, monthly.
    VipManager(Services& services, std::array<Panel*, 4> pages)
        : WalletPanel(services, "vipPanel", "VipView"), BonusePageObjs(pages) {}

    Q_INVOKABLE void FeatchVipData() { scope_.start(fetchDetails()); }
    /// Takes "signup", "daily", "weekly" or "monthly".
    Q_INVOKABLE void OpenBonusType(const QString& bonustype);
    void ShowMessage(const QString& message) { toasting_.restart(showToast(message)); }

private:
    void onShown() override { FeatchVipData(); }
    Task fetchDetails();
    bool apply(const Json& details);
    Task showToast(QString message);

    const std::array<Panel*, 4> BonusePageObjs;
    QString currentName_;
    QString nextName_;
    QString scoreText_;
    int pointsMissing_ = 0;
    double progress_ = 0;
    QString privilegetext;
    QVariantList bonustype_availablity;
    QString toast_;
    Scope toasting_;
};
