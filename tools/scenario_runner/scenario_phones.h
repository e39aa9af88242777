#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <set>
#include <vector>

#include "classroom/class_network.h"

// The class mode's network in a scenario: phones are names in the scenario, each with its
// sockets, and everything the program sends them is kept for the checks.
class ScenarioPhones : public classroom::ClassNetwork, private classroom::PhoneLink {
  public:
    classroom::PhoneLink& link() override { return *this; }
    QString start(int port, classroom::ClassSession& session, Clock clock) override;
    void stop() override;
    void showJoinCode(const QString& address, const QString& controlName) override;

    struct Phone {
        std::vector<classroom::ConnectionId> sockets;  // newest last
        QString token;
        qint64 poll = 0;  // the last poll the phone was shown
    };

    // A new socket of the phone; false when the program refused it at once.
    classroom::ConnectionId connect(const QString& name, std::int64_t now);
    void say(classroom::ConnectionId socket, const QByteArray& message, std::int64_t now);
    void drop(const QString& name);
    Phone& phone(const QString& name) { return phones_[name]; }
    bool known(const QString& name) const { return phones_.count(name) != 0; }
    // The last message the phone's newest socket got; empty when none.
    QByteArray lastMessage(const QString& name) const;
    bool closedByProgram(classroom::ConnectionId socket) const {
        return closed_.count(socket) != 0;
    }
    classroom::ClassSession* session() const { return session_; }
    const QString& joinCode() const { return joinCode_; }

  private:
    void send(classroom::ConnectionId connection, const QByteArray& message) override;
    void close(classroom::ConnectionId connection) override;

    classroom::ClassSession* session_ = nullptr;
    std::map<QString, Phone> phones_;
    std::map<classroom::ConnectionId, QString> owner_;
    std::map<classroom::ConnectionId, std::vector<QByteArray>> received_;
    std::set<classroom::ConnectionId> closed_;
    classroom::ConnectionId lastSocket_ = 0;
    QString joinCode_;
};
