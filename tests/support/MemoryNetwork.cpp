/*
 * Requests and WebSocket traffic wait in one queue sorted by due time, and each tick of the frame
 * clock runs what has come due. A request crosses the queue twice, once on its way to a stub or
 * the server and once on its way back. A WebSocket is a pair of linked ends, one held by the app
 * and one by the server, and what one end sends is later emitted as a signal by the other.
 */
#include "tests/support/MemoryNetwork.h"

namespace {

template <class T>
void remember(QList<T>& recent, const T& item) {
    constexpr int mostKept = 2000;
    if (recent.size() >= mostKept)
        recent.removeFirst();
    recent << item;
}

} // namespace

class MemoryNetwork::End : public Channel {
public:
    End(MemoryNetwork* network, QUrl url, bool atApp)
        : network_(network), url_(std::move(url)), atApp_(atApp) {}

    void send(const QByteArray& text) override {
        if (!network_ || !peer)
            return;
        QByteArray message = text;
        if (atApp_)
            remember(network_->messages_, message);
        else if (network_->tamperMessage)
            network_->tamperMessage(url_, message);
        if (message.isEmpty())
            return;
        // The bytes count as waiting until the message is delivered. The sender may be destroyed
        // by then, hence the guarded pointer.
        waitingBytes_ += message.size();
        toPeer([message, sender = QPointer<End>(this)](End& end) {
            if (sender)
                sender->waitingBytes_ -= message.size();
            emit end.received(message);
        });
    }

    qint64 bytesWaiting() const override { return waitingBytes_; }

    void ping() override {
        if (network_ && peer)
            toPeer([](End& end) { end.answerPing(); });
    }

    void close() override {
        // The close is queued before the link is cleared, because `toPeer` takes its target from
        // `peer`. It shares the channel's order, so messages already sent arrive first.
        if (network_)
            toPeer([](End& end) { end.cut(); });
        peer = nullptr;
    }

    void cut() {
        peer = nullptr;
        // An end can be cut twice, by the network and by its peer's close, but reports it once.
        if (!std::exchange(cut_, true))
            emit closed();
    }

    QPointer<End> peer;
    bool atApp() const { return atApp_; }

private:
    void answerPing() {
        if (network_ && peer && network_->answersPings)
            toPeer([](End& end) { emit end.answered(); });
    }

    void toPeer(std::function<void(End&)> action) {
        network_->later(
            [end = peer, action] {
                // This is checked on arrival, so whatever is under way to an end that has since
                // been cut is lost.
                if (end && !end->cut_)
                    action(*end);
            },
            &lastArrivalSeconds_);
    }

    QPointer<MemoryNetwork> network_;
    QUrl url_;
    bool atApp_;
    bool cut_ = false;
    double lastArrivalSeconds_ = 0;
    qint64 waitingBytes_ = 0;
};

MemoryNetwork::MemoryNetwork(FrameClock& clock, const std::unique_ptr<server::Server>& server)
    : clock_(clock), server_(server) {
    connect(&clock, &FrameClock::ticked, this, [this] {
        // The comparison is strict, so an action queued during this tick without delay waits for
        // the next one and cannot keep the loop going. Each entry leaves the queue before it runs,
        // as it may add others.
        while (!inFlight_.empty() && inFlight_.begin()->first < clock_.nowSeconds())
            inFlight_.extract(inFlight_.begin()).mapped()();
    });
}

void MemoryNetwork::later(std::function<void()> action, double* notBeforeSeconds) {
    double dueSeconds = clock_.nowSeconds() + delaySeconds();
    // Keeps a channel in order when delays vary. A message sent at 1.0 with a delay of 0.5 is due
    // at 1.5; one sent at 1.1 with a delay of 0.1 is moved from 1.2 to 1.5, and equal times run in
    // the order they were added.
    if (notBeforeSeconds)
        dueSeconds = *notBeforeSeconds = std::max(dueSeconds, *notBeforeSeconds);
    inFlight_.emplace(dueSeconds, std::move(action));
}

void MemoryNetwork::request(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    remember(requests_, request);
    later([this, request, done] {
        HttpResponse response = answer(request);
        if (tamperAnswer)
            tamperAnswer(request, response);
        // The error is filled in after tampering, so it matches a status that the test has
        // changed.
        if (response.status == 0 || response.status >= 400)
            response.error =
                response.status == 0 ? "Connection refused" : "HTTP " + QString::number(response.status);
        later([done, response] { done(response); });
    });
}

HttpResponse MemoryNetwork::answer(const HttpRequest& request) {
    // Stubs come first, so they answer even while offline or with the server down.
    for (const auto& [path, response] : stubs_)
        if (request.url.path().contains(path))
            return response;
    if (offline || !server_)
        return {.unsent = true};
    return server_->handle(request.url.port(), request);
}

ChannelPtr MemoryNetwork::connectTo(const QUrl& url) {
    std::erase(ends_, nullptr);
    const QPointer<End> near = new End(this, url, true);
    ends_.emplace_back(near);
    // The app gets its end before it is linked. Anything sent before `opened` is dropped, as there
    // is no peer yet.
    later([this, near, url] {
        if (!near)
            return;
        if (offline || !server_ || !server_->upgrades(url.port(), url))
            return near->cut();
        auto* far = new End(this, url, false);
        ends_.emplace_back(far);
        near->peer = far;
        far->peer = near;
        server_->accept(url.port(), url, ChannelPtr(far));
        emit near->opened();
    });
    return ChannelPtr(near);
}

void MemoryNetwork::cutChannels() {
    // The list is emptied first because `closed` may lead a listener to connect again, which would
    // add to the list during the loop.
    for (const auto& end : std::exchange(ends_, {}))
        if (end)
            static_cast<End*>(end.data())->cut();
}

void MemoryNetwork::loseChannels() {
    for (const auto& end : std::exchange(ends_, {}))
        if (end && static_cast<End*>(end.data())->atApp())
            static_cast<End*>(end.data())->cut();
}

std::vector<HttpRequest> MemoryNetwork::requestsTo(const QString& path) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&path](const HttpRequest& request) { return request.url.path().contains(path); });
    return found;
}

QByteArrayList MemoryNetwork::sentMessages(const QByteArray& text) const {
    QByteArrayList found;
    std::ranges::copy_if(messages_, std::back_inserter(found),
                         [&text](const QByteArray& message) { return message.contains(text); });
    return found;
}
