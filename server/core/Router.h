#pragma once

#include "platform/Network.h"

#include <QStringList>

namespace server {

/// A request as a route sees it.
struct Request : HttpRequest {
    /// The body; null when it is not JSON.
    Json json;
    /// What stood for each "{}" of the route's path.
    QStringList captures;

    QString query(const QString& key) const;
};

HttpResponse jsonReply(const Json& body, int status = 200);
/// Status "error" with a message, under HTTP 200: how the PHP root refuses.
HttpResponse refusal(const QString& message);
/// An HTTP error status.
HttpResponse errorReply(int status, const QString& message);
/// The refusals of a client past its share of tries, and of one that finds a bound for all clients reached.
inline const QString tooManyAttempts = "Too many attempts; try again in a minute";
inline const QString serverBusy = "The server is busy; try again in a moment";
HttpResponse pngReply(const QByteArray& bytes);
/// A whole web page in the app's colours. `bodyHtml` must have outside text escaped already.
HttpResponse pageReply(const QString& title, const QString& bodyHtml, int status = 200);

/// The routes of one root. A closing slash in a request's path makes no difference. An unknown path, a
/// wrong method or a route that throws gets an error status, and the server carries on.
class Router {
public:
    using Handler = std::function<HttpResponse(const Request&)>;
    /// Gives the answer, once, on the thread that asked.
    using Reply = std::function<void(HttpResponse)>;
    /// A route whose answer may come later, such as one that waits for work on another thread. It catches
    /// what that later work throws.
    using LaterHandler = std::function<void(const Request&, Reply)>;

    /// `path` is relative to the root, such as "notices/{}/image".
    void get(const QString& path, Handler handler) { getLater(path, answeringAtOnce(std::move(handler))); }
    void post(const QString& path, Handler handler) { postLater(path, answeringAtOnce(std::move(handler))); }
    void getLater(const QString& path, LaterHandler handler) {
        routes_.push_back({"GET", path.split('/'), std::move(handler)});
    }
    void postLater(const QString& path, LaterHandler handler) {
        routes_.push_back({"POST", path.split('/'), std::move(handler)});
    }

    void handle(const HttpRequest& request, const Reply& reply) const;
    /// For callers whose every route answers at once, as when the server does its work in place; an answer
    /// that does not come at once is an error.
    HttpResponse handle(const HttpRequest& request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        LaterHandler handler;
    };

    static LaterHandler answeringAtOnce(Handler handler) {
        return [handler = std::move(handler)](const Request& request, const Reply& reply) {
            reply(handler(request));
        };
    }

    std::vector<Route> routes_;
};

} // namespace server
