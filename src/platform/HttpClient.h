#pragma once

#include "platform/Network.h"
#include "platform/Task.h"

/// One part of a multipart form: a text field, or a file when it has a file name.
struct FormPart {
    QByteArray name;
    QByteArray data;
    QString fileName;
    QByteArray contentType;
};

/// Makes the app's HTTP requests. A request leaves when it is made and is never recalled: when the sequence
/// that awaits it ends, only the answer is dropped.
class HttpClient : public QObject {
    Q_OBJECT

public:
    explicit HttpClient(Network& network) : network_(network) {}

    Pending<HttpResponse> send(const HttpRequest& request);
    Pending<HttpResponse> get(const QString& url);
    Pending<HttpResponse> get(const QString& url, const Json& body);
    Pending<HttpResponse> post(const QString& url, const Json& body);
    Pending<HttpResponse> postForm(const QString& url, const std::vector<FormPart>& parts);

    /// True when no request is waiting for its answer.
    bool idle() const { return state_->waiting == 0; }
    /// False from an answer that did not reach the server until the next one that did.
    bool reachable() const { return state_->reachable; }

signals:
    /// The server answers again after it could not be reached. It is sent before that answer is passed on.
    void reachedAgain();

private:
    struct State {
        int waiting = 0;
        bool reachable = true;
    };

    Network& network_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// `text` made safe to stand as a value in a URL.
inline QString urlEscaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
