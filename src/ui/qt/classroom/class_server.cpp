#include "ui/qt/classroom/class_server.h"

#include <QWebSocket>

#include "platform/errors.h"
#include "ui/qt/classroom/lan_address.h"
#include "ui/qt/classroom/page_server.h"
#include "ui/qt/classroom/qr_code_view.h"

namespace ui::qt {

namespace {

constexpr quint64 kMaxMessageBytes = 1024;

}  // namespace

ClassServer::ClassServer(platform::Desktop& desktop, std::function<QWidget*()> clientArea)
    : desktop_(desktop), clientArea_(std::move(clientArea)) {
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    // One event of the program for all the messages of one turn of the loop: it brings
    // the overlays up to date and pushes them to the widgets.
    connect(&refresh_, &QTimer::timeout, this, [this] {
        desktop_.dispatch([] {});
        if (afterProjectorUpdate) afterProjectorUpdate();
    });
}

ClassServer::~ClassServer() {
    stop();
}

QString ClassServer::start(int port, classroom::ClassSession& session, Clock clock) {
    auto pages = std::make_unique<PageServer>();
    if (!pages->listenOn(static_cast<quint16>(port))) {
        throw platform::Error(
            QStringLiteral("Port %1 ist schon belegt oder nicht erlaubt.").arg(port));
    }
    pages_ = std::move(pages);
    session_ = &session;
    now_ = std::move(clock);
    connect(pages_.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &ClassServer::acceptWebSockets);
    return QStringLiteral("http://%1:%2").arg(lanAddress()).arg(pages_->port());
}

quint16 ClassServer::port() const {
    return pages_ ? pages_->port() : 0;
}

void ClassServer::stop() {
    if (!pages_) return;
    session_ = nullptr;
    for (auto& [id, socket] : sockets_) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    sockets_.clear();
    pages_->closeAll();
    pages_.release()->deleteLater();
    if (code_) code_->deleteLater();
}

void ClassServer::showJoinCode(const QString& address, const QString& controlName) {
    QWidget* area = clientArea_ ? clientArea_() : nullptr;
    QWidget* field = area ? area->findChild<QWidget*>(controlName) : nullptr;
    if (!field) return;
    if (!code_) code_ = new QrCodeView(field);
    code_->setText(address);
    code_->show();
}

void ClassServer::acceptWebSockets() {
    while (pages_ && pages_->hasPendingWebSocketConnections()) {
        QWebSocket* socket = pages_->nextPendingWebSocketConnection().release();
        socket->setParent(this);
        pages_->upgraded(socket->peerAddress(), socket->peerPort());
        // Only /ws is the class's socket; an upgrade anywhere else is refused.
        if (socket->requestUrl().path() != QLatin1String("/ws") || !session_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        const classroom::ConnectionId id = ++lastConnection_;
        sockets_.emplace(id, socket);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
            if (!session_) return;
            session_->received(id, text.toUtf8(), now_());
            projectorIsStale();
        });
        // The page sends text only.
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { close(id); });
        connect(socket, &QWebSocket::disconnected, this, [this, id] {
            const auto found = sockets_.find(id);
            if (found == sockets_.end()) return;
            found->second->deleteLater();
            sockets_.erase(found);
            if (session_) session_->disconnected(id);
            projectorIsStale();
        });
        if (!session_->connected(id, now_())) continue;  // closed through the link
    }
}

void ClassServer::projectorIsStale() {
    if (!refresh_.isActive()) refresh_.start();
}

void ClassServer::send(classroom::ConnectionId connection, const QByteArray& message) {
    const auto found = sockets_.find(connection);
    if (found != sockets_.end()) found->second->sendTextMessage(QString::fromUtf8(message));
}

void ClassServer::close(classroom::ConnectionId connection) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    QWebSocket* socket = found->second;
    sockets_.erase(found);
    socket->disconnect(this);
    // A close frame, then the socket goes; a peer that does not answer is cut after a while.
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace ui::qt
