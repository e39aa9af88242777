/*
 * Stands in for the class mode's network: calls from the scenario go to the session as connections
 * and messages, and what the program sends comes back through send and is stored per socket. A
 * name may own several sockets, and the newest speaks for it. closed_ is shared by all paths and
 * keeps a finished socket from reaching the session again. Between stop and the next start there
 * is no session, and events are not passed on.
 */
#include "scenario_phones.h"

#include <QJsonDocument>
#include <QJsonObject>

QString ScenarioPhones::start(int port, classroom::ClassSession& session, Clock /*clock*/) {
    session_ = &session;
    // A documentation address: the scenarios reach no network.
    return QStringLiteral("http://192.0.2.10:%1").arg(port);
}

void ScenarioPhones::stop() {
    if (session_) {
        for (const auto& [socket, name] : owner_) {
            // A socket already closed is not reported again, so the session hears of each end at
            // most once.
            if (!closed_.count(socket)) session_->disconnected(socket);
            closed_.insert(socket);
        }
    }
    session_ = nullptr;
}

void ScenarioPhones::showJoinCode(const QString& address, const QString& /*controlName*/) {
    joinCode_ = address;
}

classroom::ConnectionId ScenarioPhones::connect(const QString& name, std::int64_t now) {
    const classroom::ConnectionId socket = ++lastSocket_;
    // The socket is recorded before the session hears of it, because the session may answer at
    // once and send looks up the owner.
    phones_[name].sockets.push_back(socket);
    owner_[socket] = name;
    if (session_) session_->connected(socket, now);
    return socket;
}

void ScenarioPhones::say(classroom::ConnectionId socket, const QByteArray& message,
                         std::int64_t now) {
    if (session_ && !closed_.count(socket)) session_->received(socket, message, now);
}

void ScenarioPhones::drop(const QString& name) {
    for (const classroom::ConnectionId socket : phones_[name].sockets) {
        if (session_ && !closed_.count(socket)) session_->disconnected(socket);
        closed_.insert(socket);
    }
}

QByteArray ScenarioPhones::lastMessage(const QString& name) const {
    const auto phone = phones_.find(name);
    if (phone == phones_.end() || phone->second.sockets.empty()) return {};
    const auto got = received_.find(phone->second.sockets.back());
    return got == received_.end() || got->second.empty() ? QByteArray() : got->second.back();
}

void ScenarioPhones::send(classroom::ConnectionId connection, const QByteArray& message) {
    received_[connection].push_back(message);
    Phone& phone = phones_[owner_[connection]];
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    const QString type = object.value(QStringLiteral("type")).toString();
    // Token and poll are picked out as they pass, since later rejoin and vote messages must carry
    // them. Other types, and text that is no JSON object, are only stored.
    if (type == u"welcome") phone.token = object.value(QStringLiteral("token")).toString();
    if (type == u"poll") phone.poll = object.value(QStringLiteral("poll")).toInteger();
}

void ScenarioPhones::close(classroom::ConnectionId connection) {
    closed_.insert(connection);
}
