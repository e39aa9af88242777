#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <unordered_map>

#include "classroom/phone_link.h"

class QWebSocket;

namespace ui::qt {

class ClassServer;
class PageServer;

// The class server's network side: the listener, the page and every phone's socket. It only
// carries bytes; each message goes to the server as a posted event.
class NetworkSide : public QObject {
  public:
    NetworkSide(ClassServer& server, int handshakeMilliseconds);
    ~NetworkSide() override;

    // The port listened on, 0 when it cannot be had.
    quint16 listen(int port);
    void send(classroom::ConnectionId connection, const QByteArray& message);
    void close(classroom::ConnectionId connection);
    void closeAll();

  private:
    struct Peer {
        QWebSocket* socket;
        QElapsedTimer heard;  // since the peer last sent anything, a pong included
    };
    void acceptWebSockets();
    void pingEveryone();
    void heardFrom(classroom::ConnectionId connection);

    QPointer<ClassServer> server_;
    int handshakeMilliseconds_;
    std::unique_ptr<PageServer> pages_;
    std::unordered_map<classroom::ConnectionId, Peer> sockets_;
    QTimer ping_;
    classroom::ConnectionId lastConnection_ = 0;
};

}  // namespace ui::qt
