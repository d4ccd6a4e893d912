#pragma once

#include "platform/Network.h"

#include <QNetworkAccessManager>

class QWebSocket;

/// The real network. TLS certificates are checked, and every request has a time limit and a size limit.
class QtNetwork : public Network {
public:
    void request(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    ChannelPtr connectTo(const QUrl& url) override;

    /// Wraps a socket that a server has accepted. A frame or a message from the client over the bound closes
    /// the socket.
    static ChannelPtr adopt(std::unique_ptr<QWebSocket> socket, quint64 largestMessageBytes);

private:
    QNetworkAccessManager manager_;
};
