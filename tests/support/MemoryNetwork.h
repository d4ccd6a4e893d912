#pragma once

#include "server/Server.h"

#include <QPointer>

/// One player's connection to the server, in memory and on the frame clock, so that a run is the same every
/// time. A test can watch it, delay it, cut it, and answer in the server's place.
class MemoryNetwork : public QObject, public Network {
public:
    /// `server` is empty while the server is down.
    MemoryNetwork(FrameClock& clock, const std::unique_ptr<server::Server>& server);
    ~MemoryNetwork() override { cutChannels(); }

    void request(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    ChannelPtr connectTo(const QUrl& url) override;

    /// While set, every request and connection fails.
    bool offline = false;
    /// Drops the open WebSockets, as a lost signal would.
    void cutChannels();
    /// Drops the open WebSockets at this end alone, as a link that dies unseen would: the server learns of it
    /// only when its pings go unanswered.
    void loseChannels();
    /// Asked once for each leg of a request and for each message. A channel keeps its order.
    std::function<double()> delaySeconds = [] { return 0.0; };
    /// Whether this side's WebSockets answer the other side's pings, as real ones do by themselves.
    bool answersPings = true;

    /// Answers requests whose path contains the text, without the server seeing them.
    void stub(const QString& path, const QByteArray& body, int status = 200) {
        stubs_[path] = {status, body};
    }
    void clearStubs() { stubs_.clear(); }
    /// May change an answer on its way back.
    std::function<void(const HttpRequest&, HttpResponse&)> tamperAnswer;
    /// May change a WebSocket message on its way to the app; emptying it drops it.
    std::function<void(const QUrl&, QByteArray&)> tamperMessage;

    /// The recent requests whose path contains the text, oldest first.
    std::vector<HttpRequest> requestsTo(const QString& path) const;
    /// The recent WebSocket messages from the app that contain the text, oldest first.
    QByteArrayList sentMessages(const QByteArray& text) const;

private:
    class End;
    HttpResponse answer(const HttpRequest& request);
    /// Runs the action in a later frame, and not before `notBeforeSeconds`, which it moves on.
    void later(std::function<void()> action, double* notBeforeSeconds = nullptr);

    FrameClock& clock_;
    const std::unique_ptr<server::Server>& server_;
    std::multimap<double, std::function<void()>> inFlight_;
    std::map<QString, HttpResponse> stubs_;
    QList<HttpRequest> requests_;
    QByteArrayList messages_;
    std::vector<QPointer<Channel>> ends_;
};
