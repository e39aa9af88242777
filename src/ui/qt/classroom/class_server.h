#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "classroom/class_network.h"
#include "platform/desktop.h"

class QWidget;

namespace ui::qt {

class NetworkSide;
class QrCodeView;

// The class mode's server on the teacher's computer: the phone page over HTTP and its
// WebSocket at /ws, nothing else, and only while the mode is on. What the sockets hear
// reaches the session here as posted events, never from inside a socket's own signal, and
// the projector is brought up to date at most once a frame however many came.
class ClassServer : public QObject, public classroom::ClassNetwork, private classroom::PhoneLink {
  public:
    // clientArea: where the game window's widgets are, for the QR code over its control.
    ClassServer(platform::Desktop& desktop, std::function<QWidget*()> clientArea);
    ~ClassServer() override;

    classroom::PhoneLink& link() override { return *this; }
    QString start(int port, classroom::ClassSession& session, Clock clock) override;
    void stop() override;
    void showJoinCode(const QString& address, const QString& controlName) override;

    // The port listened on (0 when stopped): the tests start on port 0 and ask.
    quint16 port() const { return port_; }
    // Called after each update of the projector that messages of phones caused; the load
    // benchmark measures a vote's way to the screen with it.
    std::function<void()> afterProjectorUpdate;
    // How long a connection may take to ask for the page or open its socket, from the next
    // start on.
    int handshakeMilliseconds = 5000;

    // --- from the network side, as posted events ---
    void connected(classroom::ConnectionId connection);
    void received(classroom::ConnectionId connection, const QByteArray& message);
    void disconnected(classroom::ConnectionId connection);

  private:
    void send(classroom::ConnectionId connection, const QByteArray& message) override;
    void close(classroom::ConnectionId connection) override;
    void projectorIsStale();

    platform::Desktop& desktop_;
    std::function<QWidget*()> clientArea_;
    classroom::ClassSession* session_ = nullptr;
    Clock now_;
    NetworkSide* side_ = nullptr;
    quint16 port_ = 0;
    QTimer refresh_;
    QElapsedTimer sinceRefresh_;
    QPointer<QrCodeView> code_;
};

}  // namespace ui::qt
