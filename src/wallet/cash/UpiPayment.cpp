/*
 * Carries a payment by QR code through its steps: list the codes, register the payment, pick a
 * picture and upload it as proof. Registering yields upiorderid, without which no upload starts.
 * Listing runs in its own scope, apart from the other tasks, so it can be restarted without
 * touching them. busy_ marks a registration or upload under way and holds back a second one, while
 * reset cancels both scopes and clears the order and proof.
 */
#include "wallet/cash/UpiPayment.h"

#include "rules/Proof.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

/// A camera's picture is far larger than a proof needs to be, and as a PNG larger than the server takes.
Sprite fittedProof(const Sprite& picture) {
    const QImage& image = picture.image();
    if (std::max(image.width(), image.height()) <= rules::proofLongestSide)
        return picture;
    // The longer side becomes the limit and the other follows: were the limit 2000, a picture of
    // 4000 by 3000 would become 2000 by 1500.
    return Sprite(image.scaled(rules::proofLongestSide, rules::proofLongestSide, Qt::KeepAspectRatio,
                               Qt::SmoothTransformation));
}

/// The picture as a PNG within the server's limit, made smaller as far as that takes. Empty when not even a
/// picture too small to read would fit.
QByteArray fittingPng(const Sprite& picture) {
    constexpr int smallestSide = 200;
    QImage image = picture.image();
    for (;;) {
        QByteArray png = Sprite(image).encoded("PNG");
        const int side = std::max(image.width(), image.height());
        if (!png.isEmpty() && png.size() <= rules::largestProofBytes)
            return png;
        // An empty result means the encoding failed, which a smaller size is not tried for.
        if (png.isEmpty() || side <= smallestSide)
            return {};
        // A PNG's size goes with its pixels, so this lands near the limit in a step or two.
        const double ratio = 0.9 * std::sqrt(static_cast<double>(rules::largestProofBytes) / png.size());
        // side is above 200 here, so the bounds stay in order: 201 allows only 200. The next side
        // is always shorter than this one, which ends the loop.
        const int next = std::clamp(static_cast<int>(side * ratio), smallestSide, side - 1);
        image = image.scaled(next, next, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

} // namespace

void UpiPayment::reset() {
    // A request cut off by the cancelling below may already have reached the server.
    if (busy_)
        panel_.reconcile();
    listing_.cancel();
    scope_.cancel();
    upiorderid.reset();
    proof_ = {};
    // A cancelled task does not get to clear the flag itself. The signal sent here also announces
    // the cleared order and proof.
    setBusy(false);
}

QVariantList UpiPayment::tiles() const {
    QVariantList tiles;
    for (int index = 0; index < std::ssize(QrData); ++index)
        if (const QRSubData& code = QrData[index]; !code.QRImg.isNull())
            tiles << QVariantMap{
                {"entry", index}, {"provider", code.provider}, {"picture", QVariant::fromValue(code.QRImg)}};
    return tiles;
}

Task UpiPayment::FetchQRDataAndConstructUI() {
    codesStatus_ = "loading";
    emit codesChanged();
    const QString root = services_.api.socketURL + "qr-codes";
    const HttpResponse answer = co_await services_.http.get(root);
    const Json list = answer.json();
    const bool listed = !answer.failed() && list.is_array();
    if (listed) {
        // Cleared only once a new list is in hand; after a failed request the old codes stay and
        // their pictures are fetched again.
        QrData.clear();
        for (const Json& entry : list)
            QrData.push_back({intAt(entry, "id").value_or(0), textAt(entry, "provider"), {}});
    } else {
        logError("Error: " + answer.error);
    }

    // The reference is held across the wait, so nothing else may resize QrData meanwhile. That is
    // why fetchCodes restarts the listing instead of starting another beside it.
    for (QRSubData& code : QrData) {
        const HttpResponse picture =
            co_await services_.http.get(root + '/' + QString::number(code.id) + "/image");
        code.QRImg = Sprite::fromBytes(picture.body);
        if (code.QRImg.isNull())
            logError("Failed to download image: " + picture.error);
        // Sent after each picture, so the codes appear one by one.
        emit codesChanged();
    }
    // An empty list from the server is a valid answer and is ready. Otherwise one picture is
    // enough: three codes with one loaded are ready, with none they have failed.
    codesStatus_ = listed && QrData.empty() ? "ready" : tiles().isEmpty() ? "failed" : "ready";
    emit codesChanged();
}

void UpiPayment::SaveQRCode(int index) {
    // The index comes from the view and may be out of range or name a code whose picture did not
    // load.
    if (index < 0 || index >= std::ssize(QrData) || QrData[index].QRImg.isNull())
        return;
    const QString path = services_.device.saveToDownloads("QR.png", QrData[index].QRImg.encoded("PNG"));
    if (path.isEmpty())
        return logError("The QR code could not be saved.");
    logInfo("QR Saved To " + path);
    panel_.tell("QR Code Saved to Download Folder");
}

void UpiPayment::submit(const GenerateUPIOrderBodyRequest& payment) {
    if (payment.name.isEmpty() || payment.upi.isEmpty() || payment.phone.isEmpty() || payment.amount <= 0)
        panel_.tell("Please Fill All Fields");
    else if (!busy_)
        scope_.start(CreateUPIOrder(payment));
}

Task UpiPayment::CreateUPIOrder(GenerateUPIOrderBodyRequest payment) {
    logInfo(forLog(toText(payment.toJson())));
    setBusy(true);
    const HttpResponse answer = co_await services_.http.post(
        services_.api.baseURL + "upi-payment/submit_upi_payment.php", payment.toJson());
    logInfo("Raw Json Response : " + forLog(answer.body));
    const Json reply = answer.json();
    // A failed request or a reply without an id clears the earlier order too, so no proof can be
    // sent for it by mistake.
    upiorderid = answer.failed() ? std::nullopt : intAt(reply, "id");
    // This signal also tells the view whether an order is registered, so the id has to be set
    // before it.
    setBusy(false);
    if (upiorderid)
        panel_.tell("Please upload the payment proof and game id to complete the process");
    else if (const QString message = textAt(reply, "message"); !message.isEmpty())
        panel_.tell(message);
    else
        panel_.tell("The payment could not be registered.");
}

void UpiPayment::GetImageFromDeviceAsync() {
    if (!services_.device.isPickerBusy())
        scope_.start(pickProof());
}

Task UpiPayment::pickProof() {
    const QString path = co_await services_.device.pickImage();
    if (path.isEmpty())
        logInfo("Operation cancelled");
    else
        LoadImage(path);
}

void UpiPayment::LoadImage(const QString& fileName) {
    constexpr qint64 largestFileBytes = 32 << 20;
    // An absolute path is used as it is; a relative one is taken from the data folder.
    QFile file(QDir(services_.device.dataFolder()).absoluteFilePath(fileName));
    // The size is checked before reading, so a file above 32 MiB is never loaded into memory. A
    // file that cannot be opened ends as a null picture below.
    const bool tooLarge = file.size() > largestFileBytes;
    const Sprite picture =
        !tooLarge && file.open(QFile::ReadOnly) ? Sprite::fromBytes(file.readAll()) : Sprite();
    if (picture.isNull()) {
        const QString reason =
            tooLarge ? "That file is too large." : "That file is not a PNG or JPEG picture.";
        logError("Error loading image: " + reason);
        return panel_.tell(reason);
    }
    proof_ = fittedProof(picture);
    emit changed();
}

void UpiPayment::Upload_upi_payment_proof() {
    if (proof_.isNull())
        panel_.tell("image is empty, please select payment proof");
    else if (upiorderid && !busy_)
        scope_.start(upload());
}

Task UpiPayment::upload() {
    // Relies on the caller having checked upiorderid. The copy names the order in both the field
    // and the file name.
    const QByteArray id = QByteArray::number(*upiorderid);
    // The proof is always a PNG, which keeps the print sharp.
    const QByteArray png = fittingPng(proof_);
    if (png.isEmpty()) {
        panel_.tell("That picture is too large to send.");
        co_return;
    }
    // Set only after the size check, since the early return above would leave it set.
    setBusy(true);
    const std::vector<FormPart> form{{"id", id, {}, {}}, {"image", png, "proof_" + id + ".png", "image/png"}};
    const HttpResponse answer =
        co_await services_.http.postForm(services_.api.socketURL + "upload_upi_payment_proof", form);
    setBusy(false);
    // Done for success and failure alike, as an upload reported as failed may still have arrived.
    panel_.reconcile();

    const QString message = textAt(answer.json(), "message");
    if (answer.failed()) {
        logError("Upload failed: " + answer.error);
        logError(forLog(answer.body));
        panel_.tell("Upload failed", message);
    } else {
        logInfo("Upload success: " + forLog(answer.body));
        panel_.tell(message.isEmpty() ? "The proof was sent." : message);
    }
}

void UpiPayment::setBusy(bool busy) {
    busy_ = busy;
    emit changed();
}
