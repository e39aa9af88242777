#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "classroom/class_session.h"
#include "classroom/phone_link.h"
#include "platform/errors.h"

namespace classroom {

// The port is in use or not allowed: the mode tells the teacher in the interface's language.
class PortUnavailable : public platform::Error {
  public:
    explicit PortUnavailable(int port)
        : Error(QStringLiteral("Port %1 ist schon belegt oder nicht erlaubt.").arg(port)),
          port_(port) {}
    int port() const { return port_; }

  private:
    int port_;
};

// The server the class mode runs while it is on: the phone page and its socket. The Qt
// layer has the real one; the scenarios a scripted one. Everything it hears it hands to
// the session on the program's one thread, and it never makes the game wait.
class ClassNetwork {
  public:
    virtual ~ClassNetwork() = default;
    // Where the session's replies go; valid for the network's whole life.
    virtual PhoneLink& link() = 0;
    // Starts listening on the port; the address a phone opens ("http://192.168.1.20:8642").
    // Throws PortUnavailable when it cannot listen there, or another platform::Error with a
    // German text. The session's time is the clock's, in milliseconds.
    using Clock = std::function<std::int64_t()>;
    virtual QString start(int port, ClassSession& session, Clock clock) = 0;
    // Closes every socket and stops listening; nothing of the session is kept by it.
    virtual void stop() = 0;
    // The QR code of this address is to be drawn over the control of that name.
    virtual void showJoinCode(const QString& address, const QString& controlName) = 0;
};

}  // namespace classroom
