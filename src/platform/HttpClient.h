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
class HttpClient {
public:
    explicit HttpClient(Network& network) : network_(network) {}

    Pending<HttpResponse> send(const HttpRequest& request);
    Pending<HttpResponse> get(const QString& url);
    Pending<HttpResponse> get(const QString& url, const Json& body);
    Pending<HttpResponse> post(const QString& url, const Json& body);
    Pending<HttpResponse> postForm(const QString& url, const std::vector<FormPart>& parts);

    /// True when no request is waiting for its answer.
    bool idle() const { return *waiting_ == 0; }

private:
    Network& network_;
    std::shared_ptr<int> waiting_ = std::make_shared<int>(0);
};

/// `text` made safe to stand as a value in a URL.
inline QString urlEscaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
