#include "ui/qt/classroom/class_server.h"

#include <QWidget>
#include <utility>

#include "platform/errors.h"
#include "ui/qt/classroom/lan_address.h"
#include "ui/qt/classroom/network_side.h"
#include "ui/qt/classroom/qr_code_view.h"

namespace ui::qt {

namespace {

constexpr qint64 kFrameMilliseconds = 16;

}  // namespace

ClassServer::ClassServer(platform::Desktop& desktop, std::function<QWidget*()> clientArea)
    : desktop_(desktop), clientArea_(std::move(clientArea)) {
    refresh_.setSingleShot(true);
    // One event of the program for all the messages since the last: it brings the overlays
    // up to date and pushes them to the widgets.
    connect(&refresh_, &QTimer::timeout, this, [this] {
        sinceRefresh_.start();
        desktop_.dispatch([] {});
        if (afterProjectorUpdate) afterProjectorUpdate();
    });
}

ClassServer::~ClassServer() {
    stop();
}

QString ClassServer::start(int port, classroom::ClassSession& session, Clock clock) {
    if (side_) stop();
    side_ = new NetworkSide(*this, handshakeMilliseconds);
    const quint16 listening = side_->listen(port);
    if (listening == 0) {
        stop();
        throw classroom::PortUnavailable(port);
    }
    port_ = listening;
    session_ = &session;
    now_ = std::move(clock);
    return QStringLiteral("http://%1:%2").arg(lanAddress()).arg(port_);
}

void ClassServer::stop() {
    session_ = nullptr;
    port_ = 0;
    // Nothing of the session runs inside a socket's signal, so none is on the stack here.
    delete std::exchange(side_, nullptr);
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

void ClassServer::connected(classroom::ConnectionId connection) {
    if (session_) session_->connected(connection, now_());
}

void ClassServer::received(classroom::ConnectionId connection, const QByteArray& message) {
    if (!session_) return;
    const std::uint64_t changes = session_->changes();
    session_->received(connection, message, now_());
    if (session_ && session_->changes() != changes) projectorIsStale();
}

void ClassServer::disconnected(classroom::ConnectionId connection) {
    if (!session_) return;
    session_->disconnected(connection);
    projectorIsStale();
}

void ClassServer::projectorIsStale() {
    if (refresh_.isActive()) return;
    // At most one update a frame: a flood of votes costs the game a few updates a second,
    // and a vote reaches the projector within a frame.
    const qint64 since = sinceRefresh_.isValid() ? sinceRefresh_.elapsed() : kFrameMilliseconds;
    refresh_.start(static_cast<int>(std::max<qint64>(0, kFrameMilliseconds - since)));
}

void ClassServer::send(classroom::ConnectionId connection, const QByteArray& message) {
    if (side_) side_->send(connection, message);
}

void ClassServer::close(classroom::ConnectionId connection) {
    if (side_) side_->close(connection);
}

}  // namespace ui::qt
