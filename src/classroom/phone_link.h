#pragma once

#include <QByteArray>
#include <cstdint>

namespace classroom {

// One socket of a phone, numbered by the server; never reused within a run.
using ConnectionId = std::uint64_t;

// What the class's rules ask of the network: a message to one socket, or closing it. The
// server's sockets implement it; tests record what was sent.
class PhoneLink {
  public:
    virtual ~PhoneLink() = default;
    virtual void send(ConnectionId connection, const QByteArray& message) = 0;
    virtual void close(ConnectionId connection) = 0;
};

}  // namespace classroom
