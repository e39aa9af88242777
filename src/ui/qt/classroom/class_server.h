#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "classroom/class_network.h"
#include "platform/desktop.h"

class QWebSocket;
class QTcpSocket;

namespace ui::qt {

class PageServer;
class QrCodeView;

// The class mode's server on the teacher's computer: the phone page over HTTP and its
// WebSocket at /ws, nothing else, and only while the mode is on. Every message goes to
// the session at once on this thread; the projector is brought up to date once per turn of
// the event loop however many came, so the game never waits for the network.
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
    quint16 port() const;
    // Called after each message a phone sent was handled, with the time it arrived; the
    // load test measures from there to the projector's update.
    std::function<void()> afterProjectorUpdate;

  private:
    void send(classroom::ConnectionId connection, const QByteArray& message) override;
    void close(classroom::ConnectionId connection) override;

    void acceptWebSockets();
    void projectorIsStale();

    platform::Desktop& desktop_;
    std::function<QWidget*()> clientArea_;
    std::unique_ptr<PageServer> pages_;
    classroom::ClassSession* session_ = nullptr;
    Clock now_;
    std::unordered_map<classroom::ConnectionId, QWebSocket*> sockets_;
    classroom::ConnectionId lastConnection_ = 0;
    QTimer refresh_;
    QPointer<QrCodeView> code_;
};

}  // namespace ui::qt
