/*
 * Turns the bytes a phone sends into a typed join or vote, and builds the compact JSON texts that
 * go back to it. Incoming bytes are decoded once, sorted by their "type" field and handed to a
 * parser that gives nothing when a field has the wrong kind. Answers are letters in the JSON and
 * indexes 0..3 in the program, and one helper serves both directions. No state is kept between
 * calls, so whether a PIN, token or poll number is valid now is for the caller to decide.
 */
#include "classroom/class_protocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace classroom {

namespace {

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The index must be 0..3, as the array access does not check it.
QString letter(int index) {
    return QString(QChar(kLetters[static_cast<std::size_t>(index)]));
}

// A missing field gives an empty string, while a field of another kind, JSON null included, gives
// nothing. So {} passes here and {"pin": null} does not.
std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return QString();
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

std::optional<PhoneMessage> parseJoin(const QJsonObject& object) {
    const auto pin = optionalString(object, QLatin1StringView("pin"));
    const auto name = optionalString(object, QLatin1StringView("name"));
    const auto token = optionalString(object, QLatin1StringView("token"));
    if (!pin || !name || !token) return std::nullopt;
    return JoinMessage{*pin, *name, *token};
}

std::optional<PhoneMessage> parseVote(const QJsonObject& object) {
    const QJsonValue poll = object.value(QLatin1StringView("poll"));
    const QJsonValue choice = object.value(QLatin1StringView("choice"));
    if (!poll.isDouble() || !choice.isString()) return std::nullopt;
    // The range is tested before the cast because converting a double too large for qint64 is
    // undefined. The cast back then finds fractions: 2.5 becomes 2 and is refused, while 7.0 stays
    // 7.
    const double number = poll.toDouble();
    // Poll numbers are small whole numbers; anything else cannot be one of ours.
    if (number < 1 || number > 1e9 || number != static_cast<double>(static_cast<qint64>(number))) {
        return std::nullopt;
    }
    const QString text = choice.toString();
    // The comparison is exact: "B" gives 1, while "b" or "AB" matches no letter.
    for (int i = 0; i < 4; ++i) {
        if (text == letter(i)) return VoteMessage{static_cast<qint64>(number), i};
    }
    return std::nullopt;
}

}  // namespace

std::optional<PhoneMessage> parsePhoneMessage(QByteArrayView bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1StringView("type"));
    // A type that is missing or no string equals neither text and falls through to the refusal.
    if (type == QLatin1StringView("join")) return parseJoin(object);
    if (type == QLatin1StringView("vote")) return parseVote(object);
    return std::nullopt;
}

QByteArray welcomeMessage(const QString& token, const QString& name, int points) {
    return compact({{QStringLiteral("type"), QStringLiteral("welcome")},
                    {QStringLiteral("token"), token},
                    {QStringLiteral("name"), name},
                    {QStringLiteral("points"), points}});
}

QByteArray refusedMessage(const QString& reason) {
    return compact(
        {{QStringLiteral("type"), QStringLiteral("refused")}, {QStringLiteral("reason"), reason}});
}

QByteArray pollMessage(qint64 poll, const PollText& text) {
    QJsonObject answers;
    // A letter not offered is left out of the object: offered {true, false, true, false} sends
    // only A and C.
    for (int i = 0; i < 4; ++i) {
        if (text.offered[static_cast<std::size_t>(i)]) {
            answers.insert(letter(i), text.answers[static_cast<std::size_t>(i)]);
        }
    }
    return compact({{QStringLiteral("type"), QStringLiteral("poll")},
                    {QStringLiteral("poll"), poll},
                    {QStringLiteral("question"), text.question},
                    {QStringLiteral("answers"), answers}});
}

QByteArray votedMessage(qint64 poll, int choice) {
    return compact({{QStringLiteral("type"), QStringLiteral("voted")},
                    {QStringLiteral("poll"), poll},
                    {QStringLiteral("choice"), letter(choice)}});
}

QByteArray closedMessage(qint64 poll, const Counts& counts, std::optional<int> right,
                         std::optional<int> points) {
    QJsonObject countObject;
    // All four letters are sent, even with zero votes or when the poll did not offer them.
    for (int i = 0; i < 4; ++i) countObject.insert(letter(i), counts[static_cast<std::size_t>(i)]);
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("closed")},
                        {QStringLiteral("poll"), poll},
                        {QStringLiteral("counts"), countObject}};
    // An unset value leaves its key out altogether, so a phone can tell "not revealed" from a real
    // answer or from zero points.
    if (right) message.insert(QStringLiteral("right"), letter(*right));
    if (points) message.insert(QStringLiteral("points"), *points);
    return compact(message);
}

}  // namespace classroom
