#pragma once

// Messages from phones, as a pupil's script may send them: each line of the input comes
// from one of three sockets, around a poll the teacher opens, closes and reveals. The rules
// must never count more votes than phones, count a vote twice, tell the right answer
// before it is revealed, or keep a socket it closed.
#include <QByteArrayList>
#include <cstdint>
#include <set>

#include "classroom/class_session.h"

namespace fuzz_support {

namespace class_message {

struct Link : classroom::PhoneLink {
    void send(classroom::ConnectionId connection, const QByteArray& message) override {
        if (closed.count(connection)) fault = QStringLiteral("sent to a closed socket");
        if (!revealed && message.contains("\"right\"")) fault = QStringLiteral("right answer told");
    }
    void close(classroom::ConnectionId connection) override { closed.insert(connection); }
    std::set<classroom::ConnectionId> closed;
    bool revealed = false;
    QString fault;
};

}  // namespace class_message

inline QString runClassMessages(const std::uint8_t* data, std::size_t size) {
    class_message::Link link;
    int tokens = 0;
    classroom::ClassLimits limits;
    limits.maxPhones = 4;
    classroom::ClassSession session(
        link, QStringLiteral("4711"), limits, size % 2 == 0, [](std::uint32_t n) { return n / 2; },
        [&tokens] { return QStringLiteral("t%1").arg(++tokens); });
    std::int64_t now = 0;
    for (classroom::ConnectionId id = 1; id <= 3; ++id) session.connected(id, now);
    classroom::PollText text;
    text.question = QStringLiteral("Frage");
    text.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QStringLiteral("d")};
    text.offered = {true, true, false, true};
    session.openPoll(text, true, true, 10, now);

    const QByteArrayList lines =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split('\n');
    int step = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        // The first byte picks the socket (or a teacher's step), the rest is the message.
        const auto pick = static_cast<unsigned char>(line.front());
        const QByteArray message = line.mid(1);
        now += 700;
        switch (pick % 8) {
            case 5:
                session.closePoll();
                break;
            case 6:
                link.revealed = true;
                session.reveal(pick % 4);
                break;
            case 7:
                session.tick(now);
                link.revealed = false;
                session.openPoll(text, pick & 8, true, 10, now);
                break;
            default:
                session.received(1 + pick % 3, message, now);
        }
        if (!link.fault.isEmpty()) return link.fault;
        int votes = 0;
        for (const int count : session.counts()) votes += count;
        if (votes > static_cast<int>(session.phones().size()))
            return QStringLiteral("votes > phones");
        if (votes != session.votesCast()) return QStringLiteral("a vote counted twice");
        if (session.counts()[2] != 0) return QStringLiteral("a vote for an answer not offered");
        if (++step > 2000) break;
    }
    return link.fault;
}

}  // namespace fuzz_support
