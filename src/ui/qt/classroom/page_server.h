#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace ui::qt {

// The HTTP side of the class server: the phone page and its files from the program's
// resources, every other path 404, and every reply with a content security policy that
// lets the page load nothing from elsewhere. A connection that has not become a WebSocket
// within a few seconds is closed, so a held-open handshake costs nothing for long.
class PageServer : public QAbstractHttpServer {
  public:
    // handshakeMilliseconds: how long a connection may take to ask for a page or its socket.
    explicit PageServer(int handshakeMilliseconds);
    ~PageServer() override;

    // False when the port cannot be had.
    bool listenOn(quint16 port);
    quint16 port() const;
    void closeAll();
    // The socket under a WebSocket that was just accepted no longer times out.
    void upgraded(const QHostAddress& peer, quint16 peerPort);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    class Listener;
    Listener* listener_;
};

}  // namespace ui::qt
