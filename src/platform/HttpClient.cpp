#include "platform/HttpClient.h"

#include <QUuid>

Pending<HttpResponse> HttpClient::send(const HttpRequest& request) {
    Pending<HttpResponse> answer;
    ++*waiting_;
    network_.request(request, [answer, waiting = waiting_](HttpResponse response) {
        --*waiting;
        answer.resolve(std::move(response));
    });
    return answer;
}

Pending<HttpResponse> HttpClient::get(const QString& url) {
    return send({"GET", QUrl(url)});
}

Pending<HttpResponse> HttpClient::get(const QString& url, const Json& body) {
    return send({"GET", QUrl(url), toText(body), "application/json"});
}

Pending<HttpResponse> HttpClient::post(const QString& url, const Json& body) {
    return send({"POST", QUrl(url), toText(body), "application/json"});
}

Pending<HttpResponse> HttpClient::postForm(const QString& url, const std::vector<FormPart>& parts) {
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const FormPart& part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + '"';
        if (!part.fileName.isEmpty())
            body += "; filename=\"" + QUrl::toPercentEncoding(part.fileName, " ()") + '"';
        if (!part.contentType.isEmpty())
            body += "\r\nContent-Type: " + part.contentType;
        body += "\r\n\r\n" + part.data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return send({"POST", QUrl(url), body, "multipart/form-data; boundary=" + boundary});
}
