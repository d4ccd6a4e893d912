/*
 * Answers an HTTP request by splitting its path into segments and trying the routes in the order
 * they were added; the first that fits both path and method gets the request with its parsed body
 * and captures. The answer travels through a callback, so a route may give it during the call or
 * later. When no route takes the request, the methods gathered on the way decide between 404 and
 * 405. The second handle wraps the first for callers that need the answer as a return value.
 */
#include "server/core/Router.h"

#include "platform/Log.h"

#include <QUrlQuery>

namespace server {
namespace {

constexpr qsizetype largestBodyBytes = 16 << 20;

// A "{}" takes exactly one segment, whatever it holds: notices/{}/image against notices/7/image
// captures 7. A pattern without one matches with an empty list, which is not nullopt, so callers
// must test the optional and not the list.
std::optional<QStringList> match(const QStringList& pattern, const QStringList& path) {
    if (pattern.size() != path.size())
        return std::nullopt;
    QStringList captures;
    for (qsizetype index = 0; index < path.size(); ++index) {
        if (pattern[index] == "{}")
            captures << path[index];
        else if (pattern[index] != path[index])
            return std::nullopt;
    }
    return captures;
}

} // namespace

QString Request::query(const QString& key) const {
    // A key that is absent and one with an empty value both give an empty string.
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

HttpResponse jsonReply(const Json& body, int status) {
    return {status, toText(body), "application/json"};
}

HttpResponse refusal(const QString& message) {
    return jsonReply({{"status", "error"}, {"message", message}});
}

HttpResponse errorReply(int status, const QString& message) {
    return jsonReply({{"status", "error"}, {"message", message}, {"error", message}}, status);
}

HttpResponse pngReply(const QByteArray& bytes) {
    return {200, bytes, "image/png"};
}

HttpResponse pageReply(const QString& title, const QString& bodyHtml, int status) {
    static const QString page = R"(<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1"><title>%1 - Cardroom</title>
<style>body{margin:0;background:#06281b;color:#f8f0dc;font:18px/1.5 Lato,sans-serif}
main{max-width:34em;margin:3em auto;padding:1.5em 2em;background:#0c3d2a;border:2px solid #d9ad52;border-radius:18px}
h1,a{color:#f3d27f}form{display:inline}
button{font:inherit;font-weight:700;margin:.3em .4em .3em 0;padding:.7em 1.4em;border:0;border-radius:12px;
background:#e5b954;color:#2a1a05;cursor:pointer}</style><main><h1>%1</h1>%2</main></html>)";
    // Both values go into one arg call. Chained calls would search the inserted title for
    // placeholders too, so a title holding %2 would get the body put into it.
    return {status, page.arg(title.toHtmlEscaped(), bodyHtml).toUtf8(), "text/html; charset=utf-8"};
}

void Router::handle(const HttpRequest& request, const Reply& reply) const {
    if (request.body.size() > largestBodyBytes)
        return reply(errorReply(413, "The request is too large"));

    // Split before decoding, so that an encoded slash stays inside its segment.
    QStringList path;
    for (const QString& segment : request.url.path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts))
        path << QUrl::fromPercentEncoding(segment.toLatin1());
    QByteArrayList allowed;
    for (const Route& route : routes_) {
        const auto captures = match(route.segments, path);
        // Gathered before the method is compared, so that a known path under a wrong method ends
        // in 405 and names what it does take.
        if (captures && !allowed.contains(route.method))
            allowed << route.method;
        if (!captures || route.method != request.method)
            continue;
        // What the route throws before it has answered is answered here.
        auto answered = std::make_shared<bool>(false);
        try {
            return route.handler({request, parseJson(request.body), *captures},
                                 [answered, reply](HttpResponse response) {
                                     *answered = true;
                                     reply(std::move(response));
                                 });
        } catch (const std::exception& error) {
            logError(request.url.path() + " failed: " + error.what());
            // A route that answered and then threw is only logged, since a reply may be given just
            // once.
            if (!*answered)
                reply(errorReply(500, "The server could not do that"));
            return;
        }
    }
    if (allowed.isEmpty())
        return reply(errorReply(404, "Not found"));
    HttpResponse refused = errorReply(405, "Method not allowed");
    refused.allow = allowed.join(", ");
    reply(std::move(refused));
}

HttpResponse Router::handle(const HttpRequest& request) const {
    // Shared with the callback, because a route may keep that and call it after this function has
    // returned; the late answer then lands in memory that still exists.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    handle(request, [answer](HttpResponse response) { *answer = std::move(response); });
    if (*answer)
        return std::move(**answer);
    logError(request.url.path() + " did not answer at once.");
    return errorReply(500, "The server could not do that");
}

} // namespace server
