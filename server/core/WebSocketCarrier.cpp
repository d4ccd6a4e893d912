#include "server/core/WebSocketCarrier.h"

#include <QTcpSocket>
#include <QWebSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
// After the system's own headers, which it would clash with.
#include <linux/tcp.h>
#endif

namespace server {
namespace {

/// What the socket reads ahead of the WebSocket while frames are small, so that what one arrival makes the
/// thread do is bounded: the pings in it, say, and what answers them. A larger frame waits whole in the
/// socket before the WebSocket reads it, so the socket reads ahead as far as the frame that is coming.
constexpr qint64 readAheadBytes = 64 << 10;
constexpr qint64 longestHeaderBytes = 14;

/// The bytes that the system has handed to this process on the connection since it opened; nullopt where it
/// cannot say.
std::optional<qint64> handedOverBytes(qintptr descriptor) {
#ifdef Q_OS_LINUX
    const int socket = int(descriptor);
    // What has come in order, less what still waits in the system. Both move as bytes arrive, so they are
    // read again until nothing arrived between.
    for (int tries = 0; tries < 8; ++tries) {
        int waitingBefore = 0;
        int waitingAfter = 0;
        tcp_info info{};
        socklen_t size = sizeof info;
        if (::ioctl(socket, FIONREAD, &waitingBefore) != 0 ||
            ::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
            ::ioctl(socket, FIONREAD, &waitingAfter) != 0 ||
            size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
            return std::nullopt;
        if (waitingBefore == waitingAfter)
            return qint64(info.tcpi_bytes_received) - waitingAfter;
    }
#else
    Q_UNUSED(descriptor);
#endif
    return std::nullopt;
}

/// What a frame's header says, once enough of it has come.
struct FrameHeader {
    bool masked = false;
    /// The header's own length and its payload's.
    qint64 frameBytes = 0;
};

/// The header of the frame at `at`; nullopt while it has not all come. Only whether the client masked the
/// frame is enough to tell before its length has come.
std::optional<FrameHeader> readHeader(const QByteArray& bytes, qsizetype at) {
    if (bytes.size() - at < 2)
        return std::nullopt;
    const auto second = quint8(bytes[at + 1]);
    const bool masked = second & 0x80;
    if (!masked)
        return FrameHeader{false, 0};
    const quint8 shortLength = second & 0x7f;
    const int lengthBytes = shortLength == 127 ? 8 : shortLength == 126 ? 2 : 0;
    if (bytes.size() - at < 2 + lengthBytes)
        return std::nullopt;
    quint64 length = shortLength;
    if (lengthBytes > 0) {
        length = 0;
        for (int index = 0; index < lengthBytes; ++index)
            length = length << 8 | quint8(bytes[at + 2 + index]);
    }
    // The WebSocket refuses a frame over its bound as soon as it reads the length, and this one with it.
    constexpr quint64 longest = quint64(1) << 62;
    return FrameHeader{true, 2 + lengthBytes + 4 + qint64(std::min(length, longest))};
}

} // namespace

WebSocketCarrier::WebSocketCarrier(QTcpSocket& socket, qsizetype headBytes, qint64 mostUnsentBytes,
                                   ThrottledWarning& warn)
    : QObject(&socket), socket_(socket), mostUnsentBytes_(mostUnsentBytes), warn_(warn) {
    const auto start = unreadStart();
    checking_ = start.has_value();
    framesStart_ = nextFrame_ = start.value_or(0) + headBytes;
    if (checking_)
        socket_.setReadBufferSize(readAheadBytes);
    // Before the WebSocket server's own reader, and the WebSocket's, which come later.
    connect(&socket_, &QTcpSocket::readyRead, this, &WebSocketCarrier::readHeaders);
    readHeaders();
}

void WebSocketCarrier::adopted(QWebSocket& webSocket) {
    webSocket_ = &webSocket;
    // After the WebSocket's reader, which answers pings as it reads them.
    connect(&socket_, &QTcpSocket::readyRead, this, &WebSocketCarrier::checkUnsent);
    if (failed_)
        fail();
}

std::optional<qint64> WebSocketCarrier::unreadStart() const {
    const auto handedOver = handedOverBytes(socket_.socketDescriptor());
    if (!handedOver)
        return std::nullopt;
    return *handedOver - socket_.bytesAvailable();
}

void WebSocketCarrier::readHeaders() {
    if (failed_) {
        // Nothing more is read, but the handshake's head, which the WebSocket server needs to answer.
        if (const auto start = unreadStart(); start && *start >= framesStart_)
            socket_.skip(socket_.bytesAvailable());
        return;
    }
    if (!checking_)
        return;
    const auto start = unreadStart();
    if (!start || *start > nextFrame_) {
        // Something read a frame before this could: this socket is not read as it is meant to be, and
        // guessing where its frames begin could refuse a sound client.
        checking_ = false;
        socket_.setReadBufferSize(0);
        return;
    }
    const qint64 end = *start + socket_.bytesAvailable();
    if (nextFrame_ + 2 > end)
        return;
    const QByteArray unread = socket_.peek(end - *start);
    while (nextFrame_ < end) {
        const auto header = readHeader(unread, nextFrame_ - *start);
        if (!header)
            return;
        if (!header->masked) {
            failed_ = true;
            return fail();
        }
        nextFrame_ += header->frameBytes;
    }
    socket_.setReadBufferSize(std::max(readAheadBytes, nextFrame_ + longestHeaderBytes - *start));
}

void WebSocketCarrier::checkUnsent() {
    if (!webSocket_ || socket_.bytesToWrite() <= mostUnsentBytes_)
        return;
    warn_("A WebSocket client was cut off that does not read what waits for it.");
    // Not while the WebSocket may still be reading.
    QMetaObject::invokeMethod(webSocket_, &QWebSocket::abort, Qt::QueuedConnection);
    webSocket_ = nullptr;
}

void WebSocketCarrier::fail() {
    if (!webSocket_)
        return;
    warn_("A WebSocket client was refused that sent a frame without a mask.");
    if (const auto start = unreadStart(); start && *start >= framesStart_)
        socket_.skip(socket_.bytesAvailable());
    QMetaObject::invokeMethod(
        webSocket_,
        [webSocket = webSocket_] {
            webSocket->close(QWebSocketProtocol::CloseCodeProtocolError, "A client's frames must be masked");
        },
        Qt::QueuedConnection);
    webSocket_ = nullptr;
}

} // namespace server
