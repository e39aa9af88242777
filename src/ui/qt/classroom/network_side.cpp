/*
 * Accepts the phones' WebSockets and carries messages between them and the class server. Each
 * accepted socket gets an id and an entry in sockets_, which sending, closing and the ping rounds
 * look up. When a phone goes or is closed, its entry is removed and one disconnected event is
 * posted. Events are queued, so the server handles them after the socket's signal has returned and
 * may then close sockets or delete this object. closeAll drops everything without posting.
 */
#include "ui/qt/classroom/network_side.h"

#include <QTimer>
#include <QWebSocket>

#include "ui/qt/classroom/class_server.h"
#include "ui/qt/classroom/page_server.h"

namespace ui::qt {

namespace {

constexpr quint64 kMaxMessageBytes = 1024;
// A phone whose Wi-Fi dropped leaves its socket open without a word: every socket is pinged,
// and one silent for three rounds is closed, so a vote does not wait for a phone that left.
constexpr int kPingMilliseconds = 20000;
// The test is a strict "greater than", made once a round. A phone last heard 1 s after a round is
// at 59 s three rounds later and is pinged again; at 79 s, one round on, it is closed.
constexpr qint64 kSilentMilliseconds = 3 * kPingMilliseconds;

}  // namespace

NetworkSide::NetworkSide(ClassServer& server, int handshakeMilliseconds)
    : server_(&server), handshakeMilliseconds_(handshakeMilliseconds) {
    ping_.setInterval(kPingMilliseconds);
    connect(&ping_, &QTimer::timeout, this, &NetworkSide::pingEveryone);
}

NetworkSide::~NetworkSide() {
    closeAll();
}

quint16 NetworkSide::listen(int port) {
    auto pages = std::make_unique<PageServer>(handshakeMilliseconds_);
    // On failure pages_ stays empty and no pinging starts. Port 0 lets the system choose, so the
    // result is read back from the listener.
    if (!pages->listenOn(static_cast<quint16>(port))) return 0;
    pages_ = std::move(pages);
    connect(pages_.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &NetworkSide::acceptWebSockets);
    ping_.start();
    return pages_->port();
}

void NetworkSide::acceptWebSockets() {
    while (pages_ && pages_->hasPendingWebSocketConnections()) {
        QWebSocket* socket = pages_->nextPendingWebSocketConnection().release();
        socket->setParent(this);
        // Takes the connection off the handshake deadline; otherwise its timer would abort the
        // socket under a working WebSocket.
        pages_->upgraded(socket->peerAddress(), socket->peerPort());
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        // Ids count up from 1 and are not reused while this object lives, so a late send or close
        // finds no entry rather than another phone.
        const classroom::ConnectionId id = ++lastConnection_;
        Peer& peer = sockets_.emplace(id, Peer{socket, {}}).first->second;
        // Started here because the first ping round may read it before the phone has sent
        // anything.
        peer.heard.start();
        connect(socket, &QWebSocket::pong, this, [this, id] { heardFrom(id); });
        QPointer<ClassServer> server = server_;
        // Posted before the message handler is connected, so the server hears of the connection
        // ahead of its first message.
        QMetaObject::invokeMethod(
            server,
            [server, id] {
                if (server) server->connected(id);
            },
            Qt::QueuedConnection);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, server, id](const QString& text) {
                    heardFrom(id);
                    QMetaObject::invokeMethod(
                        server,
                        [server, id, bytes = text.toUtf8()] {
                            if (server) server->received(id, bytes);
                        },
                        Qt::QueuedConnection);
                });
        // The page sends text only.
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { close(id); });
        connect(socket, &QWebSocket::disconnected, this, [this, server, id] {
            const auto found = sockets_.find(id);
            if (found == sockets_.end()) return;
            found->second.socket->deleteLater();
            sockets_.erase(found);
            QMetaObject::invokeMethod(
                server,
                [server, id] {
                    if (server) server->disconnected(id);
                },
                Qt::QueuedConnection);
        });
    }
}

void NetworkSide::send(classroom::ConnectionId connection, const QByteArray& message) {
    const auto found = sockets_.find(connection);
    // An unknown id is ignored: the socket may be gone while its disconnected event still waits in
    // the queue.
    if (found != sockets_.end()) found->second.socket->sendTextMessage(QString::fromUtf8(message));
}

void NetworkSide::close(classroom::ConnectionId connection) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    QWebSocket* socket = found->second.socket;
    // Out of the map the socket gets no more sends or pings, but it stays a child of this object
    // and goes with it at the latest.
    sockets_.erase(found);
    // Cuts the handlers set up on accepting, so messages still arriving are not passed on and the
    // disconnected event is posted only once, below.
    socket->disconnect(this);
    // A close frame, then the socket goes; a peer that does not answer is cut after a while.
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    // The socket is the timer's context, so the abort is dropped if the socket has been deleted by
    // then.
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QPointer<ClassServer> server = server_;
    QMetaObject::invokeMethod(
        server,
        [server, connection] {
            if (server) server->disconnected(connection);
        },
        Qt::QueuedConnection);
}

void NetworkSide::closeAll() {
    ping_.stop();
    for (auto& [id, peer] : sockets_) {
        // Without this, abort would run the disconnected handler, which erases from the map being
        // walked.
        peer.socket->disconnect(this);
        peer.socket->abort();
        delete peer.socket;
    }
    sockets_.clear();
    if (pages_) pages_->closeAll();
    pages_.reset();
}

}  // namespace ui::qt

namespace ui::qt {

void NetworkSide::heardFrom(classroom::ConnectionId connection) {
    const auto found = sockets_.find(connection);
    if (found != sockets_.end()) found->second.heard.start();
}

void NetworkSide::pingEveryone() {
    // Collected first and closed after the loop, because close erases from sockets_.
    std::vector<classroom::ConnectionId> silent;
    for (auto& [id, peer] : sockets_) {
        if (peer.heard.elapsed() > kSilentMilliseconds) {
            silent.push_back(id);
        } else {
            peer.socket->ping();
        }
    }
    for (const classroom::ConnectionId id : silent) close(id);
}

}  // namespace ui::qt
