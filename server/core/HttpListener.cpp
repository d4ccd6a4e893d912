#include "server/core/HttpListener.h"

#include "platform/Log.h"
#include "server/core/Router.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#endif

namespace server {
namespace {

/// What the socket reads ahead of the parser: enough for a whole head, and no more while a client waits.
constexpr qint64 readAhead = 64 << 10;
constexpr qsizetype longestChunkLine = 1 << 10;
/// Between two tries after the system would not hand over a new connection, as when descriptors ran out.
constexpr int acceptPauseMs = 50;
/// How many quiet connections make room when that happens.
constexpr int dropsForRoom = 8;

/// How many descriptors too many a new connection has taken, leaving too few for the database, the WebSockets
/// and the next connections. The system hands out the lowest free number, so every number below it is in use.
qintptr descriptorsOver(qintptr descriptor) {
#ifdef Q_OS_UNIX
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return 0;
    const auto most = qintptr(descriptors.rlim_cur);
    return std::max<qintptr>(0, descriptor - (most - std::max<qintptr>(16, most / 8)) + 1);
#else
    Q_UNUSED(descriptor);
    return 0;
#endif
}

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

/// Where the head ends: after its first empty line, with or without carriage returns.
qsizetype headEnd(const QByteArray& bytes) {
    const qsizetype crlf = bytes.indexOf("\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (crlf < 0)
        return lf < 0 ? -1 : lf + 2;
    return lf < 0 || crlf < lf ? crlf + 3 : lf + 2;
}

QByteArray withoutReturn(QByteArray line) {
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool isToken(const QByteArray& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
    });
}

std::optional<qint64> decimal(const QByteArray& digits) {
    if (digits.isEmpty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

bool hasWord(const QByteArray& list, QByteArrayView word) {
    for (const QByteArray& item : list.split(','))
        if (item.trimmed().compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

/// One client's connection until it closes or becomes a WebSocket.
class HttpConnection : public QObject {
public:
    HttpConnection(HttpListener& listener, QTcpSocket* socket)
        : QObject(&listener), listener_(listener), all_(listener.connections_), socket_(socket) {
        all_.byQuiet_.push_back(this);
        place_ = std::prev(all_.byQuiet_.end());
        socket_->setParent(this);
        socket_->setReadBufferSize(readAhead);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &HttpConnection::drop);
        connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::read);
        connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::written);
        connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::drop);
        waitIdle();
        read();
    }

    ~HttpConnection() override { leaveList(); }

    /// Closes at once; the connection goes at the end of the event.
    void drop() {
        if (stage_ == Stage::Gone)
            return;
        stage_ = Stage::Gone;
        leaveList();
        timer_.stop();
        socket_->disconnect(this);
        socket_->abort();
        deleteLater();
    }

private:
    enum class Stage {
        Head,
        Body,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Answering,
        Writing,
        Lingering,
        Gone
    };

    const HttpLimits& limits() const { return all_.limits; }

    void leaveList() {
        if (place_ != all_.byQuiet_.end())
            all_.byQuiet_.erase(std::exchange(place_, all_.byQuiet_.end()));
    }

    /// This connection is the one heard from last.
    void heard() {
        if (place_ != all_.byQuiet_.end())
            all_.byQuiet_.splice(all_.byQuiet_.end(), all_.byQuiet_, place_);
    }

    void waitIdle() {
        started_ = false;
        timer_.start(limits().idleTime);
    }

    void read() {
        for (;;) {
            switch (stage_) {
            case Stage::Head:
                if (!readHead())
                    return;
                break;
            case Stage::Body:
            case Stage::ChunkData:
                if (!readBody())
                    return;
                break;
            case Stage::ChunkSize:
                if (!readChunkSize())
                    return;
                break;
            case Stage::ChunkEnd:
                if (!readChunkEnd())
                    return;
                break;
            case Stage::Trailer:
                if (!readTrailer())
                    return;
                break;
            case Stage::Lingering:
                socket_->skip(socket_->bytesAvailable());
                return;
            case Stage::Answering:
            case Stage::Writing:
            case Stage::Gone:
                return;
            }
        }
    }

    /// A request starts with its first byte, and from then on has a bounded time to arrive.
    bool start() {
        if (socket_->bytesAvailable() == 0)
            return false;
        if (!std::exchange(started_, true)) {
            method_.clear();
            heard();
            timer_.start(limits().requestTime);
        }
        return true;
    }

    bool readHead() {
        if (!start())
            return false;
        const QByteArray seen = socket_->peek(limits().largestHead);
        const qsizetype end = headEnd(seen);
        if (end < 0) {
            if (seen.size() >= limits().largestHead)
                refuse(431, "The request's headers are too large");
            return false;
        }

        QList<QByteArray> lines = seen.left(end).split('\n');
        while (!lines.isEmpty() && withoutReturn(lines.front()).isEmpty()) {
            // Empty lines before a request are allowed, and skipped.
            lines.pop_front();
        }
        if (lines.isEmpty() || !parseHead(lines)) {
            if (lines.isEmpty()) {
                socket_->skip(end);
                return true;
            }
            refuse(400, "The request is not readable");
            return false;
        }

        if (header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
            if (!listener_.handlers_.upgrades(url_)) {
                socket_->skip(end);
                keepAlive_ = false;
                return answer({404, {}, "application/x-empty"});
            }
            // The WebSocket server reads the handshake again from the start.
            stage_ = Stage::Gone;
            leaveList();
            socket_->disconnect(this);
            socket_->setReadBufferSize(0);
            listener_.handOver(socket_);
            deleteLater();
            return false;
        }
        socket_->skip(end);
        return readFraming();
    }

    bool parseHead(const QList<QByteArray>& lines) {
        const QList<QByteArray> requestLine = withoutReturn(lines.front()).split(' ');
        if (requestLine.size() != 3 || !isToken(requestLine[0]) ||
            (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0"))
            return false;
        method_ = requestLine[0];
        const QByteArray& target = requestLine[1];
        if (target.startsWith('/'))
            url_ = QUrl::fromEncoded("http://localhost" + target);
        else if (target.startsWith("http://"))
            url_ = QUrl::fromEncoded(target);
        else
            return false;
        if (!url_.isValid())
            return false;

        headers_.clear();
        for (qsizetype index = 1; index < lines.size(); ++index) {
            const QByteArray line = withoutReturn(lines[index]);
            if (line.isEmpty())
                continue;
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0 || !isToken(line.left(colon)))
                return false;
            headers_.push_back({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
        }
        const QByteArray connection = header("connection");
        keepAlive_ =
            requestLine[2] == "HTTP/1.1" ? !hasWord(connection, "close") : hasWord(connection, "keep-alive");
        return true;
    }

    /// The value of a header; several of the same name are joined, as a list.
    QByteArray header(const QByteArray& name) const {
        QByteArrayList values;
        for (const auto& [key, value] : headers_)
            if (key == name)
                values << value;
        return values.join(", ");
    }

    /// How the body comes, and whether it may.
    bool readFraming() {
        body_.clear();
        const QByteArray coding = header("transfer-encoding");
        const QByteArray length = header("content-length");
        if (!coding.isEmpty()) {
            if (!length.isEmpty() || coding.compare("chunked", Qt::CaseInsensitive) != 0)
                return refuse(400, "The request's length is not readable");
            stage_ = Stage::ChunkSize;
        } else {
            // Repeated lengths must agree.
            std::optional<qint64> agreed;
            for (const QByteArray& each : length.isEmpty() ? QByteArrayList{"0"} : length.split(',')) {
                const auto size = decimal(each.trimmed());
                if (!size || (agreed && *agreed != *size))
                    return refuse(400, "The request's length is not readable");
                agreed = size;
            }
            remaining_ = *agreed;
            if (remaining_ > limits().largestBody)
                return refuse(413, "The request is too large");
            stage_ = Stage::Body;
        }
        if (header("expect").compare("100-continue", Qt::CaseInsensitive) == 0 &&
            (stage_ == Stage::ChunkSize || remaining_ > 0))
            socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
        return true;
    }

    bool readBody() {
        const qint64 now = std::min(socket_->bytesAvailable(), remaining_);
        body_ += socket_->read(now);
        remaining_ -= now;
        if (remaining_ > 0)
            return false;
        if (stage_ == Stage::ChunkData) {
            stage_ = Stage::ChunkEnd;
            return true;
        }
        return respond();
    }

    /// One line of a chunked body, without its end; nullopt while it has not all come.
    std::optional<QByteArray> readLine() {
        const QByteArray seen = socket_->peek(longestChunkLine);
        const qsizetype end = seen.indexOf('\n');
        if (end < 0) {
            if (seen.size() >= longestChunkLine)
                refuse(400, "The request's chunks are not readable");
            return std::nullopt;
        }
        socket_->skip(end + 1);
        return withoutReturn(seen.left(end));
    }

    bool readChunkSize() {
        const auto line = readLine();
        if (!line)
            return false;
        const qsizetype extension = line->indexOf(';');
        const QByteArray digits = (extension < 0 ? *line : line->left(extension)).trimmed();
        bool readable = false;
        const qint64 size = digits.size() <= 15 ? digits.toLongLong(&readable, 16) : -1;
        if (!readable || size < 0)
            return refuse(400, "The request's chunks are not readable");
        if (body_.size() + size > limits().largestBody)
            return refuse(413, "The request is too large");
        remaining_ = size;
        stage_ = size == 0 ? Stage::Trailer : Stage::ChunkData;
        trailer_ = 0;
        return true;
    }

    bool readChunkEnd() {
        const auto line = readLine();
        if (!line)
            return false;
        if (!line->isEmpty())
            return refuse(400, "The request's chunks are not readable");
        stage_ = Stage::ChunkSize;
        return true;
    }

    bool readTrailer() {
        const auto line = readLine();
        if (!line)
            return false;
        trailer_ += line->size();
        if (trailer_ > limits().largestHead)
            return refuse(431, "The request's headers are too large");
        return line->isEmpty() ? respond() : true;
    }

    /// Hands the request on. Nothing more is read until its answer has come, at once or later.
    bool respond() {
        stage_ = Stage::Answering;
        struct Waiting {
            bool handedOn = false;
            std::optional<HttpResponse> atOnce;
        };
        const auto waiting = std::make_shared<Waiting>();
        const auto reply = [self = QPointer<HttpConnection>(this), waiting](HttpResponse response) {
            if (!waiting->handedOn)
                waiting->atOnce = std::move(response);
            else if (self && self->stage_ == Stage::Answering && self->answer(response))
                self->read();
        };
        try {
            listener_.handlers_.answer(
                {method_,
                 url_,
                 std::exchange(body_, {}),
                 header("content-type"),
                 {},
                 socket_->peerAddress().toString() + ' ' + QString::number(socket_->peerPort())},
                reply);
        } catch (const std::exception& error) {
            logError(url_.path() + " failed: " + error.what());
            if (!waiting->atOnce)
                waiting->atOnce = errorReply(500, "The server could not do that");
        }
        waiting->handedOn = true;
        return waiting->atOnce && answer(*waiting->atOnce);
    }

    /// Refuses the request and closes, since what follows it cannot be told from another request.
    bool refuse(int status, const QString& message) {
        keepAlive_ = false;
        return answer(errorReply(status, message));
    }

    bool answer(const HttpResponse& response) {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
        if (!response.contentType.isEmpty())
            head += "Content-Type: " + response.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        if (!keepAlive_)
            head += "Connection: close\r\n";
        socket_->write(head + "\r\n");
        if (method_ != "HEAD")
            socket_->write(response.body);
        heard();
        started_ = false;
        // The next request is read once this answer has gone to the system, so that a client that does not
        // read holds one answer at most.
        stage_ = keepAlive_ ? Stage::Writing : Stage::Lingering;
        timer_.start(keepAlive_ ? limits().idleTime : limits().lingerTime);
        return stage_ == Stage::Lingering;
    }

    void written() {
        if (socket_->bytesToWrite() > 0)
            return;
        if (stage_ == Stage::Writing) {
            stage_ = Stage::Head;
            waitIdle();
            read();
        } else if (stage_ == Stage::Lingering && !halfClosed_) {
            // The client learns that nothing more will come, while what it still sends is dropped.
            halfClosed_ = true;
#ifdef Q_OS_UNIX
            ::shutdown(int(socket_->socketDescriptor()), SHUT_WR);
#else
            socket_->disconnectFromHost();
#endif
        }
    }

    HttpListener& listener_;
    HttpConnections& all_;
    QTcpSocket* const socket_;
    std::list<HttpConnection*>::iterator place_;
    QTimer timer_;
    Stage stage_ = Stage::Head;
    bool started_ = false;
    bool keepAlive_ = true;
    bool halfClosed_ = false;

    QByteArray method_;
    QUrl url_;
    QList<std::pair<QByteArray, QByteArray>> headers_;
    QByteArray body_;
    qint64 remaining_ = 0;
    qsizetype trailer_ = 0;
};

HttpConnections::HttpConnections(const HttpLimits& limits) : limits(limits) {}

HttpConnections::~HttpConnections() = default;

bool HttpConnections::dropQuietest() {
    if (byQuiet_.empty())
        return false;
    byQuiet_.front()->drop();
    return true;
}

HttpListener::HttpListener(HttpConnections& connections, Handlers handlers)
    : connections_(connections), handlers_(std::move(handlers)) {
    connect(&server_, &QTcpServer::newConnection, this, &HttpListener::welcome);
    connect(&server_, &QTcpServer::acceptError, this, [this] {
        // After an error such as a lack of memory, the server would take no connection ever again; it takes
        // them again once some room is made.
        for (int drop = 0; drop < dropsForRoom && connections_.dropQuietest(); ++drop) {
        }
        QTimer::singleShot(acceptPauseMs, &server_, &QTcpServer::resumeAccepting);
    });
    webSockets_.setHandshakeTimeout(connections_.limits.requestTime);
    connect(&webSockets_, &QWebSocketServer::newConnection, this, &HttpListener::adoptWebSockets);
}

HttpListener::~HttpListener() {
    // The connections use the sockets that the server made.
    qDeleteAll(findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly));
}

bool HttpListener::listen(int port) {
    return server_.listen(QHostAddress::LocalHost, quint16(port));
}

void HttpListener::welcome() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        qintptr over = descriptorsOver(socket->socketDescriptor());
        if (connections_.count() >= connections_.limits.mostConnections)
            over = std::max<qintptr>(over, 1);
        for (; over > 0 && connections_.dropQuietest(); --over) {
        }
        new HttpConnection(*this, socket);
    }
}

void HttpListener::handOver(QTcpSocket* socket) {
    socket->setParent(this);
    // Until a WebSocket holds it, a socket whose handshake fails is this listener's to delete.
    connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
    webSockets_.handleConnection(socket);
    emit socket->readyRead();
}

void HttpListener::adoptWebSockets() {
    while (QWebSocket* webSocket = webSockets_.nextPendingConnection()) {
        // The WebSocket deletes its socket.
        QTcpSocket* carrier = nullptr;
        for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
            if (socket->peerPort() == webSocket->peerPort() &&
                socket->peerAddress() == webSocket->peerAddress()) {
                socket->disconnect(this);
                carrier = socket;
            }
        handlers_.accept(std::unique_ptr<QWebSocket>(webSocket), carrier);
    }
}

} // namespace server
