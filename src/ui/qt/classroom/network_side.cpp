#include "ui/qt/classroom/network_side.h"

#include <QTimer>
#include <QWebSocket>

#include "ui/qt/classroom/class_server.h"
#include "ui/qt/classroom/page_server.h"

namespace ui::qt {

namespace {

constexpr quint64 kMaxMessageBytes = 1024;

}  // namespace

NetworkSide::NetworkSide(ClassServer& server, int handshakeMilliseconds)
    : server_(&server), handshakeMilliseconds_(handshakeMilliseconds) {}

NetworkSide::~NetworkSide() {
    closeAll();
}

quint16 NetworkSide::listen(int port) {
    auto pages = std::make_unique<PageServer>(handshakeMilliseconds_);
    if (!pages->listenOn(static_cast<quint16>(port))) return 0;
    pages_ = std::move(pages);
    connect(pages_.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &NetworkSide::acceptWebSockets);
    return pages_->port();
}

void NetworkSide::acceptWebSockets() {
    while (pages_ && pages_->hasPendingWebSocketConnections()) {
        QWebSocket* socket = pages_->nextPendingWebSocketConnection().release();
        socket->setParent(this);
        pages_->upgraded(socket->peerAddress(), socket->peerPort());
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        const classroom::ConnectionId id = ++lastConnection_;
        sockets_.emplace(id, socket);
        QPointer<ClassServer> server = server_;
        QMetaObject::invokeMethod(server, [server, id] {
            if (server) server->connected(id);
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [server, id](const QString& text) {
            QMetaObject::invokeMethod(server, [server, id, bytes = text.toUtf8()] {
                if (server) server->received(id, bytes);
            });
        });
        // The page sends text only.
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { close(id); });
        connect(socket, &QWebSocket::disconnected, this, [this, server, id] {
            const auto found = sockets_.find(id);
            if (found == sockets_.end()) return;
            found->second->deleteLater();
            sockets_.erase(found);
            QMetaObject::invokeMethod(server, [server, id] {
                if (server) server->disconnected(id);
            });
        });
    }
}

void NetworkSide::send(classroom::ConnectionId connection, const QByteArray& message) {
    const auto found = sockets_.find(connection);
    if (found != sockets_.end()) found->second->sendTextMessage(QString::fromUtf8(message));
}

void NetworkSide::close(classroom::ConnectionId connection) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    QWebSocket* socket = found->second;
    sockets_.erase(found);
    socket->disconnect(this);
    // A close frame, then the socket goes; a peer that does not answer is cut after a while.
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QPointer<ClassServer> server = server_;
    QMetaObject::invokeMethod(server, [server, connection] {
        if (server) server->disconnected(connection);
    });
}

void NetworkSide::closeAll() {
    for (auto& [id, socket] : sockets_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    sockets_.clear();
    if (pages_) pages_->closeAll();
    pages_.reset();
}

}  // namespace ui::qt
