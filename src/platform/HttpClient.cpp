/*
 * Sends every request through send(), which counts those still waiting and notes whether the last
 * answer came from a server. The other methods only build the method, body and content type for
 * it.
 */
#include "platform/HttpClient.h"

#include <QPointer>
#include <QUuid>

Pending<HttpResponse> HttpClient::send(const HttpRequest& request) {
    Pending<HttpResponse> answer;
    ++state_->waiting;
    // The callback shares ownership of the state and holds the client weakly, so an answer that
    // arrives after the client is gone can still be counted and passed on.
    network_.request(request, [answer, state = state_, self = QPointer(this)](HttpResponse response) {
        --state->waiting;
        // A status of 0 is an answer that came from no server.
        const bool reached = response.status != 0;
        // Statuses 0, 0, 200 signal once, at the 200. An error status such as 500 also counts as
        // reached.
        const bool wasReachable = std::exchange(state->reachable, reached);
        const bool again = reached && !wasReachable;
        if (again && self)
            emit self->reachedAgain();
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
    // A random boundary is all but certain not to occur inside a part's data.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const FormPart& part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + '"';
        // Encoding turns a quote in the file name into %22, so it cannot end the quoted value
        // early; spaces and brackets stay readable.
        if (!part.fileName.isEmpty())
            body += "; filename=\"" + QUrl::toPercentEncoding(part.fileName, " ()") + '"';
        if (!part.contentType.isEmpty())
            body += "\r\nContent-Type: " + part.contentType;
        body += "\r\n\r\n" + part.data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return send({"POST", QUrl(url), body, "multipart/form-data; boundary=" + boundary});
}
