/*
 * Keeps one entry per watched WebSocket and their sum in heldBytes_. The signals connected in
 * watch report fragments and waiting bytes to change, which updates both and closes the largest
 * holders while the sum is over the bound. Only change and forget alter the sum, so it stays equal
 * to the entries.
 */
#include "server/core/UnfinishedMessages.h"

#include "platform/Log.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace server {

void UnfinishedMessages::watch(QWebSocket& webSocket, QTcpSocket* carrier) {
    QWebSocket* const key = &webSocket;
    held_[key] = {};
    // The WebSocket keeps text as it decodes it, two bytes a character.
    connect(key, &QWebSocket::textFrameReceived, this, [this, key](const QString& frame, bool isLast) {
        addFragment(key, frame.size() * qint64(sizeof(QChar)), isLast);
    });
    connect(key, &QWebSocket::binaryFrameReceived, this,
            [this, key](const QByteArray& frame, bool isLast) { addFragment(key, frame.size(), isLast); });
    if (carrier) {
        // Connected after the WebSocket's own reader, so what is left is what waits for the rest of a frame.
        connect(carrier, &QTcpSocket::readyRead, this, [this, key, carrier] {
            if (const auto found = held_.find(key); found != held_.end())
                change(key, {carrier->bytesAvailable(), found->second.fragmentBytes});
        });
    }
    connect(key, &QWebSocket::disconnected, this, [this, key] { forget(key); });
    // A WebSocket may both disconnect and be destroyed; the second call finds no entry and does
    // nothing. The pointer serves only as a key here.
    connect(key, &QObject::destroyed, this, [this, key] { forget(key); });
}

void UnfinishedMessages::addFragment(QWebSocket* webSocket, qint64 bytes, bool isLast) {
    // The last frame completes the message: fragments of 600 and 400 bytes count as 600, then
    // 1000, and the last one brings it to 0.
    if (const auto found = held_.find(webSocket); found != held_.end())
        change(webSocket, {found->second.waitingBytes, isLast ? 0 : found->second.fragmentBytes + bytes});
}

void UnfinishedMessages::change(QWebSocket* webSocket, const Held& now) {
    const auto found = held_.find(webSocket);
    if (found == held_.end())
        return;
    heldBytes_ +=
        now.waitingBytes + now.fragmentBytes - found->second.waitingBytes - found->second.fragmentBytes;
    found->second = now;
    // The one closed need not be the one that grew: with a bound of 100 and holders of 70 and 20,
    // the second growing to 40 closes the first.
    while (heldBytes_ > mostBytes_ && !held_.empty()) {
        const auto most = std::ranges::max_element(held_, {}, [](const auto& entry) {
            return entry.second.waitingBytes + entry.second.fragmentBytes;
        });
        QWebSocket* const holder = most->first;
        // Forgotten before the queued abort runs, so the sum falls at once and later signals from
        // this WebSocket change nothing.
        forget(holder);
        logWarning(
            "A WebSocket was closed that held the most of what has not all come, past what they may hold "
            "together.");
        // Not while the WebSocket may still be reading.
        QMetaObject::invokeMethod(holder, &QWebSocket::abort, Qt::QueuedConnection);
    }
}

void UnfinishedMessages::forget(QWebSocket* webSocket) {
    const auto found = held_.find(webSocket);
    if (found == held_.end())
        return;
    heldBytes_ -= found->second.waitingBytes + found->second.fragmentBytes;
    held_.erase(found);
}

} // namespace server
