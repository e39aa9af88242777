#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace classroom {

// The four answer letters; a poll offers some of them.
inline constexpr std::array<char16_t, 4> kLetters = {u'A', u'B', u'C', u'D'};
using Counts = std::array<int, 4>;  // votes per letter A..D

// What a phone may send. Anything else closes its socket.
struct JoinMessage {
    QString pin;
    QString name;
    QString token;  // empty on a first join
};
struct VoteMessage {
    qint64 poll = 0;
    int choice = -1;  // 0..3 for A..D
};
using PhoneMessage = std::variant<JoinMessage, VoteMessage>;

// The message, or nothing when it is no JSON object, has an unknown type, or a field of the
// wrong kind. The size limit is checked before.
std::optional<PhoneMessage> parsePhoneMessage(QByteArrayView bytes);

// What the server sends; every text is JSON-escaped, so a name is never markup.
QByteArray welcomeMessage(const QString& token, const QString& name, int points);
QByteArray refusedMessage(const QString& reason);
struct PollText {
    QString question;
    std::array<QString, 4> answers;  // A..D
    std::array<bool, 4> offered{true, true, true, true};
};
QByteArray pollMessage(qint64 poll, const PollText& text);
QByteArray votedMessage(qint64 poll, int choice);
// right: 0..3 once [Richtig ?] revealed it, and then the phone's points when playing along.
QByteArray closedMessage(qint64 poll, const Counts& counts, std::optional<int> right,
                         std::optional<int> points);

}  // namespace classroom
