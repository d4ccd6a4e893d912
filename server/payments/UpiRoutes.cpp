/*
 * Serves the QR code pictures and takes a payment through two requests. The first checks the
 * payer's details and opens a pending order, whose id goes back to the client. The second sends
 * that id with a picture in a multipart form; the picture is stored and the order completed in one
 * transaction. Between the two requests the order itself is the only state, so its kind and status
 * decide whether a proof may still be taken.
 */
#include "server/payments/UpiRoutes.h"

#include "platform/Sprite.h"
#include "rules/Proof.h"

#include <QRegularExpression>
#include <qrencode.h>

namespace server {
namespace {

constexpr std::array qrProviders = {"Test wallet", "Test bank"};

HttpResponse listCodes(const Request&) {
    // The size is read before each entry is added, so the ids run 1, 2 in the order of the
    // providers, which is the range that `drawCode` accepts.
    Json codes = Json::array();
    for (const char* provider : qrProviders)
        codes.push_back({{"id", codes.size() + 1}, {"title", "Test code"}, {"provider", provider}});
    return jsonReply(codes);
}

HttpResponse drawCode(const Request& request) {
    constexpr int marginModules = 4;
    constexpr int modulePixels = 10;
    // Text that is not a number reads as 0 and is refused with the ids out of range.
    const int id = request.captures.front().toInt();
    if (id < 1 || id > std::ssize(qrProviders))
        return errorReply(404, "There is no such code");

    const QByteArray notice = "Cardroom test code " + QByteArray::number(id) + ". Test money: pay nothing.";
    // The library allocates the code, so the pointer frees it with `QRcode_free` on every way out.
    // Version 0 lets the library choose the smallest size that holds the notice.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(notice.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return errorReply(500, "The code could not be drawn");

    // The white margin lies on both sides: a code 33 modules wide gives 33 + 2 * 4 = 41, and 410
    // pixels once scaled.
    const int side = code->width + 2 * marginModules;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Only the lowest bit of a module's byte tells whether it is black; the other bits describe
    // its role in the code.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                picture.setPixelColor(x + marginModules, y + marginModules, Qt::black);
    // Drawn at one pixel a module and enlarged last. The default scaling does not smooth, so the
    // edges stay sharp.
    return pngReply(Sprite(picture.scaled(picture.size() * modulePixels)).encoded("PNG"));
}

/// The content of one part of a multipart form; empty when there is none. File names are never read.
QByteArray formPart(const Request& request, const QByteArray& name) {
    static const QRegularExpression boundaryShape(R"(boundary="?([^";]+))");
    const QString boundary = boundaryShape.match(QString::fromLatin1(request.contentType)).captured(1);
    if (boundary.isEmpty())
        return {};
    const QByteArray delimiter = "\r\n--" + boundary.toLatin1();
    // The first delimiter of a body has no line break before it. Adding one lets the same search
    // find it as well as the later ones.
    const QByteArray body = "\r\n" + request.body;
    for (qsizetype start = body.indexOf(delimiter); start >= 0;) {
        const qsizetype end = body.indexOf(delimiter, start + delimiter.size());
        // The closing delimiter has none after it, which ends the search.
        if (end < 0)
            break;
        const QByteArray part = body.mid(start, end - start);
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        // The space before `name` keeps `filename="..."` from matching. The content starts after
        // the four bytes of the blank line.
        if (headerEnd >= 0 && part.left(headerEnd).contains(" name=\"" + name + '"'))
            return part.mid(headerEnd + 4);
        start = end;
    }
    return {};
}

} // namespace

// The handlers hold `this`, so the object must stay in place for as long as the routes can be
// called. The primary key allows one proof for each order.
UpiRoutes::UpiRoutes(Backend& backend, Orders& orders) : backend_(backend), orders_(orders) {
    backend.db.run("CREATE TABLE IF NOT EXISTS proofs (order_id INTEGER PRIMARY KEY, picture BLOB NOT NULL)");
    backend.rest.get("qr-codes", listCodes);
    backend.rest.get("qr-codes/{}/image", drawCode);
    backend.api.post("upi-payment/submit_upi_payment.php",
                     [this](const Request& request) { return registerPayment(request.json); });
    backend.rest.post("upload_upi_payment_proof",
                      [this](const Request& request) { return takeProof(request); });
}

// The name and phone are only checked for presence and length; the order receives the user code
// and the trimmed UPI id.
HttpResponse UpiRoutes::registerPayment(const Json& body) {
    constexpr int longestField = 254;
    for (const char* key : {"name", "upi", "phone"})
        if (const QString field = textAt(body, key).trimmed(); field.isEmpty() || field.size() > longestField)
            return errorReply(400, "A name, a UPI id and a phone number are required.");
    try {
        const Orders::Purchase purchase{intAt(body, "amount"), 0, intAt(body, "bonus").value_or(0)};
        const Order order = orders_.openDeposit(textAt(body, "code"), purchase, Order::qrDeposit,
                                                textAt(body, "upi").trimmed());
        return jsonReply({{"success", "true"}, {"id", order.id}});
    } catch (const OrderRefused& refused) {
        return errorReply(400, refused.what());
    }
}

HttpResponse UpiRoutes::takeProof(const Request& request) {
    const auto order = orders_.byId(formPart(request, "id").toLongLong());
    if (!order || order->kind != Order::qrDeposit)
        return errorReply(404, "There is no such payment.");
    if (!order->isPending())
        return errorReply(409, "This payment already has its proof.");
    const QByteArray picture = formPart(request, "image");
    if (picture.size() > rules::largestProofBytes)
        return errorReply(
            413, QString("The proof is too large. The limit is %1 MB.").arg(rules::largestProofBytes >> 20));
    if (Sprite::fromBytes(picture).isNull())
        return errorReply(415, "The proof must be a PNG or JPEG picture.");

    // The proof and the completion share one transaction, committed only once the order has come
    // back completed, because `settle` may fail it instead.
    Transaction transaction(backend_.db);
    backend_.db.run("INSERT INTO proofs (order_id, picture) VALUES (?, ?)", {order->id, picture});
    if (orders_.settle(*order, "completed").status != "completed")
        return errorReply(409, "This account cannot take the coins.");
    transaction.commit();
    return jsonReply({{"success", "true"},
                      {"message", QString("Proof accepted. %1 test coins were added.").arg(order->coins)}});
}

} // namespace server
