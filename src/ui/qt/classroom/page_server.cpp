/*
 * Serves the phone page over HTTP and lets WebSocket handshakes through on one path. Listener
 * takes each TCP connection, notes it in waiting with a deadline and queues it for the HTTP
 * server, which calls handleRequest; when that returns false, missingHandler answers. A connection
 * leaves waiting when it becomes a WebSocket, when its deadline passes, or when its socket is
 * found deleted.
 */
#include "ui/qt/classroom/page_server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>

namespace ui::qt {

namespace {

// Connections that are not yet WebSockets: a whole class of 500 loading its page at once
// fits, a flood does not.
constexpr int kMaxHandshakes = 700;

struct PageFile {
    const char* path;
    const char* resource;
    const char* type;
};

constexpr PageFile kFiles[] = {
    {"/", ":/phone/index.html", "text/html; charset=utf-8"},
    {"/phone.js", ":/phone/phone.js", "text/javascript; charset=utf-8"},
    {"/phone.css", ":/phone/phone.css", "text/css; charset=utf-8"},
};

// The Connection header announces what both callers do next: they disconnect after the reply. With
// no-store the browser fetches the files anew on each load.
void respond(QHttpServerResponder&& responder, const QByteArray& body, const char* type,
             QHttpServerResponder::StatusCode status) {
    responder.write(body,
                    {{"Content-Type", type},
                     {"Connection", "close"},
                     {"Content-Security-Policy", "default-src 'self'"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Referrer-Policy", "no-referrer"},
                     {"Cache-Control", "no-store"}},
                    status);
}

}  // namespace

// Hands each new connection to the HTTP server with a deadline for its handshake.
class PageServer::Listener : public QTcpServer {
  public:
    explicit Listener(int handshakeMilliseconds) : handshakeMilliseconds_(handshakeMilliseconds) {
        // A class connecting at once is not left to the kernel's retries.
        setListenBacklogSize(1024);
    }
    // Keyed by peer address and port, which is all upgraded() can learn from a WebSocket. The
    // pointers turn null when a socket is deleted elsewhere.
    QHash<QPair<QString, quint16>, QPointer<QTcpSocket>> waiting;

  protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Runs before the count so that sockets already deleted take no places. With 699 left the
        // new connection becomes the 700th; with 700 it is dropped.
        prune();
        if (waiting.size() >= kMaxHandshakes) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        const auto key = qMakePair(socket->peerAddress().toString(), socket->peerPort());
        waiting.insert(key, socket);
        QTimer::singleShot(handshakeMilliseconds_, socket, [this, socket, key] {
            // The entry is missing after an upgrade and may belong to a later connection from the
            // same address and port; in both cases this timer must do nothing.
            if (waiting.value(key) == socket) {
                waiting.remove(key);
                socket->abort();
            }
        });
        // Replaces what the base class would have done; without it the HTTP server would never be
        // given the socket.
        addPendingConnection(socket);
    }

  private:
    int handshakeMilliseconds_;
    void prune() {
        for (auto it = waiting.begin(); it != waiting.end();) {
            it = it.value() ? std::next(it) : waiting.erase(it);
        }
    }
};

PageServer::PageServer(int handshakeMilliseconds)
    : listener_(new Listener(handshakeMilliseconds)) {
    // Owned here whether or not it ever listens.
    listener_->setParent(this);
}

PageServer::~PageServer() {
    closeAll();
}

bool PageServer::listenOn(quint16 port) {
    if (!listener_->listen(QHostAddress::Any, port)) return false;
    bind(listener_);
    return true;
}

quint16 PageServer::port() const {
    return listener_->isListening() ? listener_->serverPort() : 0;
}

void PageServer::closeAll() {
    listener_->close();
    for (const QPointer<QTcpSocket>& socket : std::as_const(listener_->waiting)) {
        // Sockets that became WebSockets have left the table, so they are not cut here; their
        // owner closes them.
        if (socket) socket->abort();
    }
    listener_->waiting.clear();
}

void PageServer::upgraded(const QHostAddress& peer, quint16 peerPort) {
    listener_->waiting.remove(qMakePair(peer.toString(), peerPort));
}

// The query part of the URL plays no role, as only the path is compared. For an upgrade, true lets
// the WebSocket handshake go ahead.
bool PageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (request.method() != QHttpServerRequest::Method::Get) return false;
    const QString path = request.url().path();
    // An upgrade the server is to take: only the class's socket.
    if (request.value(QByteArrayLiteral("upgrade")).compare("websocket", Qt::CaseInsensitive) ==
        0) {
        return path == QLatin1String("/ws");
    }
    for (const PageFile& file : kFiles) {
        if (path != QLatin1String(file.path)) continue;
        QFile resource(QLatin1String(file.resource));
        if (!resource.open(QIODevice::ReadOnly)) return false;
        respond(makeResponder(request, socket), resource.readAll(), file.type,
                QHttpServerResponder::StatusCode::Ok);
        // Closes only after the written reply has been sent, where abort would discard it.
        socket->disconnectFromHost();
        return true;
    }
    return false;
}

void PageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    respond(makeResponder(request, socket), QByteArrayLiteral("Nicht gefunden"),
            "text/plain; charset=utf-8", QHttpServerResponder::StatusCode::NotFound);
    socket->disconnectFromHost();
}

}  // namespace ui::qt
