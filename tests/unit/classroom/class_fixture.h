/*
 * Drives a ClassSession without network, clock or chance. The helper functions write the phones'
 * JSON and pass it in with the time in now; the replies land in RecordingLink, where last and
 * lastType read them back. Time stands still until a test changes now, and draws and tokens come
 * from counters, so each run gives the same result.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <set>
#include <vector>

#include "classroom/class_session.h"

// A class on a recording network: every message sent and every socket closed is kept.
struct RecordingLink : classroom::PhoneLink {
    void send(classroom::ConnectionId connection, const QByteArray& message) override {
        sent[connection].push_back(QJsonDocument::fromJson(message).object());
        raw.push_back(message);
    }
    void close(classroom::ConnectionId connection) override { closed.insert(connection); }
    std::map<classroom::ConnectionId, std::vector<QJsonObject>> sent;
    std::vector<QByteArray> raw;
    std::set<classroom::ConnectionId> closed;
};

// The session's callbacks hold this fixture's address, so it must stay where it was built. Draws
// step by 7: for n = 10 they give 0, 7, 4, 1; for n = 0 the answer is 0 and no draw is used up.
struct ClassFixture {
    explicit ClassFixture(bool typedNames = true, classroom::ClassLimits limits = {})
        : session(
              link, QStringLiteral("4711"), limits, typedNames,
              [this](std::uint32_t n) { return n ? (draws++ * 7) % n : 0; },
              [this] { return QStringLiteral("token-%1").arg(++tokens); }) {}

    classroom::ConnectionId connect() {
        const classroom::ConnectionId id = ++lastConnection;
        session.connected(id, now);
        return id;
    }
    void say(classroom::ConnectionId id, const QString& json) {
        session.received(id, json.toUtf8(), now);
    }
    classroom::ConnectionId joinAs(const QString& name, const QString& token = {}) {
        const classroom::ConnectionId id = connect();
        say(id, QStringLiteral(R"({"type":"join","pin":"4711","name":"%1","token":"%2"})")
                    .arg(name, token));
        return id;
    }
    // A poll of 0 stands for the poll the session holds now; any other number is sent as it is,
    // for votes on a poll that is not open.
    void vote(classroom::ConnectionId id, const QString& letter, qint64 poll = 0) {
        say(id, QStringLiteral(R"({"type":"vote","poll":%1,"choice":"%2"})")
                    .arg(poll ? poll : session.poll().id)
                    .arg(letter));
    }
    void openPoll(bool closesByItself = true, bool playAlong = false, int points = 10) {
        classroom::PollText text;
        text.question = QStringLiteral("Wie heißt die Hauptstadt?");
        text.answers = {QStringLiteral("Bonn"), QStringLiteral("Berlin"), QStringLiteral("Köln"),
                        QStringLiteral("Ulm")};
        if (hideCAndD) text.offered = {true, true, false, false};
        session.openPoll(text, closesByItself, playAlong, points, now);
    }
    // The last message a socket got, or an empty object.
    QJsonObject last(classroom::ConnectionId id) {
        const auto& list = link.sent[id];
        return list.empty() ? QJsonObject{} : list.back();
    }
    QString lastType(classroom::ConnectionId id) {
        return last(id).value(QStringLiteral("type")).toString();
    }
    classroom::Counts counts() { return session.counts(); }

    RecordingLink link;
    std::uint32_t draws = 0;
    int tokens = 0;
    classroom::ConnectionId lastConnection = 0;
    std::int64_t now = 1000;
    // Read by openPoll, so it must be set before the poll opens.
    bool hideCAndD = false;
    // Declared last, so the session is built after, and destroyed before, the link and counters
    // its callbacks use.
    classroom::ClassSession session;
};
