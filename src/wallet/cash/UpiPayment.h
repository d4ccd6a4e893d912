#pragma once

#include "wallet/common/PaymentRecords.h"
#include "wallet/common/WalletPanel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The add-cash panel's road by QR code: it lists the server's codes, registers the payment and uploads a
/// picture as its proof. It credits nothing itself, and speaks to the player through its panel.
class UpiPayment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList codes READ tiles NOTIFY codesChanged)
    Q_PROPERTY(QString codesStatus MEMBER codesStatus_ NOTIFY codesChanged)
    Q_PROPERTY(bool registered READ isRegistered NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER busy_ NOTIFY changed)
    Q_PROPERTY(Sprite proof MEMBER proof_ NOTIFY changed)

public:
    UpiPayment(Services& services, WalletPanel& panel) : services_(services), panel_(panel) {}

    /// Ends whatever is under way and goes back to the form.
    void reset();
    Q_INVOKABLE void fetchCodes() { listing_.restart(FetchQRDataAndConstructUI()); }
    Q_INVOKABLE void SaveQRCode(int index);
    void submit(const GenerateUPIOrderBodyRequest& payment);
    Q_INVOKABLE void GetImageFromDeviceAsync();
    Q_INVOKABLE void Upload_upi_payment_proof();

    bool isRegistered() const { return upiorderid.has_value(); }
    /// The codes that have their picture, each with its index in the whole list.
    QVariantList tiles() const;

signals:
    void changed();
    void codesChanged();

private:
    struct QRSubData {
        int id = 0;
        QString provider;
        Sprite QRImg;
    };

    Task FetchQRDataAndConstructUI();
    Task CreateUPIOrder(GenerateUPIOrderBodyRequest payment);
    Task pickProof();
    void LoadImage(const QString& fileName);
    Task upload();
    void setBusy(bool busy);

    Services& services_;
    WalletPanel& panel_;
    std::vector<QRSubData> QrData;
    QString codesStatus_ = "loading";
    std::optional<int> upiorderid;
    Sprite proof_;
    bool busy_ = false;
    Scope listing_;
    Scope scope_;
};
