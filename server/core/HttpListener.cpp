#include "server/core/HttpListener.h"

#include "platform/Log.h"
#include "server/core/Router.h"
#include "server/core/WebSocketCarrier.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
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
/// Connections that the system completes before they are taken: a burst of new ones must not make it drop
/// those of ordinary clients, which would try again only a second later.
constexpr int listenBacklog = 1024;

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
    case 429:
        return "Too Many Requests";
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

/// Where the head ends, after its CRLF CRLF; -1 while it has not come, and 0 when a line of it ends otherwise
/// than in CRLF, which RFC 9112 refuses in a request and which a WebSocket server would wait on for ever.
qsizetype headEnd(const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r'))
            return 0;
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n')
            return 0;
        if (bytes[at] == '\n' && at >= 3 && bytes[at - 2] == '\n')
            return at + 1;
    }
    return -1;
}

bool isTokenCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

/// Visible characters, spaces, tabs and bytes past ASCII: no control character, so no CR or NUL.
bool isFieldValue(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
    });
}

/// A request target's characters: visible ASCII.
bool isTarget(QByteArrayView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

/// A field line, `name: value`, with the value's surrounding spaces and tabs taken off.
std::optional<std::pair<QByteArray, QByteArray>> fieldLine(const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)) ||
        !isFieldValue(QByteArrayView(line).sliced(colon + 1)))
        return std::nullopt;
    return std::pair{line.left(colon).toLower(), line.mid(colon + 1).trimmed()};
}

/// Whether the text after a chunk's size is a list of extensions, `;name` or `;name=value`, with optional
/// spaces around their parts.
bool isChunkExtension(QByteArrayView text) {
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    };
    const auto token = [&] {
        const qsizetype start = at;
        while (at < text.size() && isTokenCharacter(text[at]))
            ++at;
        return at > start;
    };
    const auto quoted = [&] {
        if (at >= text.size() || text[at] != '"')
            return false;
        for (++at; at < text.size(); ++at) {
            if (text[at] == '"')
                return ++at, true;
            if (text[at] == '\\')
                ++at;
        }
        return false;
    };
    for (skipSpaces(); at < text.size(); skipSpaces()) {
        if (text[at++] != ';')
            return false;
        skipSpaces();
        if (!token())
            return false;
        skipSpaces();
        if (at < text.size() && text[at] == '=') {
            ++at;
            skipSpaces();
            if (!token() && !quoted())
                return false;
        }
    }
    return isFieldValue(text);
}

/// A Host's value: a name, an address or a bracketed one, and a port; empty where the target names no host.
bool isHost(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               QByteArrayView("-._~%!$&'()*+,;=:[]").contains(c);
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
        all_.quiet_.heard(this);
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

    ~HttpConnection() override {
        setStarted(false);
        leaveList();
        listener_.upgrading_.erase(socketKey_);
    }

    QTcpSocket* socket() const { return socket_; }
    /// What watches the socket once it is handed to the WebSocket server.
    WebSocketCarrier* carrier() const { return carrier_; }

    /// Closes at once; the connection goes at the end of the event.
    void drop() {
        if (stage_ == Stage::Gone)
            return;
        stage_ = Stage::Gone;
        setStarted(false);
        leaveList();
        listener_.upgrading_.erase(socketKey_);
        timer_.stop();
        // A socket handed to the WebSocket server may have been deleted by it.
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
        }
        deleteLater();
    }

    /// The WebSocket server has made a WebSocket of the socket, which holds it from now on.
    void adopted() {
        stage_ = Stage::Gone;
        setStarted(false);
        leaveList();
        listener_.upgrading_.erase(socketKey_);
        timer_.stop();
        socket_->disconnect(this);
        deleteLater();
    }

    /// Whether a request has begun and not yet been answered, or is becoming a WebSocket: such a connection
    /// is never the one that makes room for another.
    bool busy() const {
        return started_ || stage_ == Stage::Writing || stage_ == Stage::Upgrading ||
               (stage_ == Stage::Head && hasUnread());
    }

    /// Whether its request has begun and not all of its head has come: such a request gives way to a newer
    /// one at the bound, since a client's head comes all at once.
    bool unfinishedHead() const { return started_ && stage_ == Stage::Head; }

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
        Upgrading,
        Gone
    };

    const HttpLimits& limits() const { return all_.limits; }

    /// Whether a request has begun, counted among the listener's.
    void setStarted(bool started) {
        if (std::exchange(started_, started) == started)
            return;
        if (started)
            listener_.requests_.heard(this);
        else
            listener_.requests_.forget(this);
    }

    void leaveList() { all_.quiet_.forget(this); }

    /// Whether the client has sent what has not been read yet: the system holds a request that has begun
    /// while a burst of new connections is taken in.
    bool hasUnread() const {
        if (socket_->bytesAvailable() > 0)
            return true;
#ifdef Q_OS_UNIX
        int waiting = 0;
        return ::ioctl(int(socket_->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
#else
        return false;
#endif
    }

    /// This connection is the one that makes room first, since it is closing anyway.
    void closing() {
        all_.quiet_.first(this);
    }

    /// This connection is the one heard from last.
    void heard() {
        if (all_.quiet_.contains(this))
            all_.quiet_.heard(this);
    }

    void waitIdle() {
        setStarted(false);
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
            case Stage::Upgrading:
            case Stage::Gone:
                return;
            }
        }
    }

    /// A request starts with its first byte, and from then on has a bounded time to arrive.
    bool start() {
        if (socket_->bytesAvailable() == 0)
            return false;
        if (!started_) {
            if (listener_.requests_.size() >= limits().mostRequests && !listener_.makeRoomForRequest()) {
                drop();
                return false;
            }
            setStarted(true);
            method_.clear();
            heard();
            timer_.start(limits().requestTime);
        }
        return true;
    }

    bool readHead() {
        if (!start())
            return false;
        // Empty lines before a request are allowed, and skipped.
        while (socket_->peek(2) == "\r\n")
            socket_->skip(2);
        const QByteArray seen = socket_->peek(limits().largestHead);
        const qsizetype end = headEnd(seen);
        if (end < 0) {
            if (seen.size() >= limits().largestHead)
                refuse(431, "The request's headers are too large");
            return false;
        }
        if (end == 0 || !parseHead(seen.left(end - 4)))
            return refuse(400, "The request is not readable");

        if (header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
            if (!listener_.handlers_.upgrades(url_)) {
                socket_->skip(end);
                keepAlive_ = false;
                return answer({404, {}, "application/x-empty"});
            }
            // The WebSocket server reads the handshake again from the start. Until it has made a WebSocket of
            // the socket, the connection keeps the request's time and its place under the bound.
            stage_ = Stage::Upgrading;
            socket_->disconnect(this);
            connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::drop);
            socket_->setReadBufferSize(0);
            listener_.upgrading_[socketKey_] = this;
            // Before the WebSocket server reads the socket, so that each frame's header is read first.
            carrier_ =
                new WebSocketCarrier(*socket_, end, limits().mostUnsentWebSocketBytes, all_.warnWebSockets_);
            listener_.handOver(socket_);
            return false;
        }
        socket_->skip(end);
        return readFraming();
    }

    bool parseHead(const QByteArray& head) {
        // Every line ends in CRLF, as headEnd found.
        QList<QByteArray> lines = head.split('\n');
        for (QByteArray& line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        const QList<QByteArray> requestLine = lines.front().split(' ');
        if (requestLine.size() != 3 || !isToken(requestLine[0]) || !isTarget(requestLine[1]) ||
            (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0"))
            return false;
        method_ = requestLine[0];
        version_ = requestLine[2];
        // The target stays encoded, so that an encoded slash never splits a segment of its path.
        const QByteArray& target = requestLine[1];
        if (target.startsWith('/'))
            url_ = QUrl::fromEncoded("http://localhost" + target, QUrl::StrictMode);
        else if (target.startsWith("http://"))
            url_ = QUrl::fromEncoded(target, QUrl::StrictMode);
        else
            return false;
        if (!url_.isValid())
            return false;

        headers_.clear();
        for (qsizetype index = 1; index < lines.size(); ++index) {
            auto field = fieldLine(lines[index]);
            if (!field)
                return false;
            headers_.push_back(std::move(*field));
        }
        const auto hosts = std::ranges::count(headers_, QByteArray("host"), &Field::first);
        if (hosts > 1 || (hosts == 0 && version_ == "HTTP/1.1") || !isHost(header("host")))
            return false;
        const QByteArray connection = header("connection");
        keepAlive_ =
            version_ == "HTTP/1.1" ? !hasWord(connection, "close") : hasWord(connection, "keep-alive");
        return true;
    }

    /// The value of a header; several of the same name are joined, as a list.
    QByteArray header(const QByteArray& name) const {
        return field(name).value_or(QByteArray());
    }

    /// The same, but nullopt when the request has no such header, which an empty one is not.
    std::optional<QByteArray> field(const QByteArray& name) const {
        std::optional<QByteArrayList> values;
        for (const auto& [key, value] : headers_)
            if (key == name)
                (values ? *values : values.emplace()) << value;
        return values ? std::optional(values->join(", ")) : std::nullopt;
    }

    /// How the body comes, and whether it may.
    bool readFraming() {
        body_.clear();
        const auto coding = field("transfer-encoding");
        const auto length = field("content-length");
        if (coding) {
            // Over HTTP/1.0 a coding cannot be trusted to be the client's own.
            if (length || version_ != "HTTP/1.1" || coding->compare("chunked", Qt::CaseInsensitive) != 0)
                return refuse(400, "The request's length is not readable");
            stage_ = Stage::ChunkSize;
        } else {
            // Repeated lengths must agree, and an empty one is no length at all.
            std::optional<qint64> agreed;
            for (const QByteArray& each : length ? length->split(',') : QByteArrayList{"0"}) {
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

    /// One line of a chunked body, without its CRLF; nullopt while it has not all come, or when it is
    /// refused.
    std::optional<QByteArray> readLine() {
        const QByteArray seen = socket_->peek(longestChunkLine);
        const qsizetype end = seen.indexOf('\n');
        const qsizetype cr = seen.indexOf('\r');
        if (end < 0 && (cr < 0 || cr == seen.size() - 1)) {
            if (seen.size() >= longestChunkLine)
                refuse(400, "The request's chunks are not readable");
            return std::nullopt;
        }
        if (cr < 0 || end != cr + 1) {
            refuse(400, "The request's chunks are not readable");
            return std::nullopt;
        }
        socket_->skip(end + 1);
        return seen.left(cr);
    }

    bool readChunkSize() {
        const auto line = readLine();
        if (!line)
            return false;
        const auto digits = std::ranges::find_if_not(*line, [](char c) { return std::isxdigit(uchar(c)); });
        const qsizetype count = digits - line->begin();
        if (count == 0 || count > 15 || !isChunkExtension(QByteArrayView(*line).sliced(count)))
            return refuse(400, "The request's chunks are not readable");
        const qint64 size = line->left(count).toLongLong(nullptr, 16);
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

    /// Trailer fields are read and dropped: nothing here needs them.
    bool readTrailer() {
        const auto line = readLine();
        if (!line)
            return false;
        trailer_ += line->size();
        if (trailer_ > limits().largestHead)
            return refuse(431, "The request's headers are too large");
        if (!line->isEmpty() && !fieldLine(*line))
            return refuse(400, "The request's trailer is not readable");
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
        if (!response.allow.isEmpty())
            head += "Allow: " + response.allow + "\r\n";
        if (!keepAlive_)
            head += "Connection: close\r\n";
        socket_->write(head + "\r\n");
        if (method_ != "HEAD")
            socket_->write(response.body);
        keepAlive_ ? heard() : closing();
        setStarted(false);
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

    using Field = std::pair<QByteArray, QByteArray>;

    HttpListener& listener_;
    HttpConnections& all_;
    const QPointer<QTcpSocket> socket_;
    const QTcpSocket* const socketKey_ = socket_.get();
    QPointer<WebSocketCarrier> carrier_;
    QTimer timer_;
    Stage stage_ = Stage::Head;
    bool started_ = false;
    bool keepAlive_ = true;
    bool halfClosed_ = false;

    QByteArray method_;
    QByteArray version_;
    QUrl url_;
    QList<Field> headers_;
    QByteArray body_;
    qint64 remaining_ = 0;
    qsizetype trailer_ = 0;
};

HttpConnections::HttpConnections(const HttpLimits& limits) : limits(limits) {}

HttpConnections::~HttpConnections() = default;

bool HttpConnections::dropQuietest() {
    const auto quietest =
        quiet_.quietest([](const HttpConnection* connection) { return !connection->busy(); });
    if (!quietest)
        return false;
    (*quietest)->drop();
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
    server_.setListenBacklogSize(listenBacklog);
    return server_.listen(QHostAddress::LocalHost, quint16(port));
}

void HttpListener::welcome() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        qintptr over = descriptorsOver(socket->socketDescriptor());
        if (connections_.count() >= connections_.limits.mostConnections)
            over = std::max<qintptr>(over, 1);
        for (; over > 0 && connections_.dropQuietest(); --over) {
        }
        if (over > 0) {
            // Every other connection has a request under way, so the newcomer, which has none, gives way.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new HttpConnection(*this, socket);
    }
}

bool HttpListener::makeRoomForRequest() {
    const auto oldest = requests_.quietest(&HttpConnection::unfinishedHead);
    if (!oldest)
        return false;
    (*oldest)->drop();
    return true;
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
        for (const auto& [key, connection] : upgrading_) {
            QTcpSocket* socket = connection->socket();
            if (socket && socket->peerPort() == webSocket->peerPort() &&
                socket->peerAddress() == webSocket->peerAddress()) {
                socket->disconnect(this);
                connection->adopted();
                carrier = socket;
                if (WebSocketCarrier* watch = connection->carrier())
                    watch->adopted(*webSocket);
                break;
            }
        }
        handlers_.accept(std::unique_ptr<QWebSocket>(webSocket), carrier);
    }
}

} // namespace server
