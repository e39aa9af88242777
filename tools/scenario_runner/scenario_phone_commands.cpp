// The class mode's commands: phones that join, vote and drop, and the checks of what the
// program counted and sent them.
#include <QJsonDocument>
#include <QJsonObject>

#include "scenario_run.h"

namespace {

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

// Goes through fail when there is no network yet, so callers can use the reference without a test
// of their own. ScenarioRun keeps the ownership.
ScenarioPhones& ScenarioRun::phones() {
    if (!phones_) fail(QStringLiteral("no phones before start"));
    return *phones_;
}

std::int64_t ScenarioRun::phoneClock() {
    return services_.millisecondsSinceMidnight();
}

// Each action ends in a call on the ScenarioPhones, which hands it to the session; whatever the
// program answers is recorded there by send, for checkPhone to read later. The program is reached
// only inside dispatch.
void ScenarioRun::actPhone(const std::vector<Token>& words) {
    needWords(words, 3);
    const QString& what = words[1].text;
    const QString& name = words[2].text;
    ScenarioPhones& network = phones();
    classroom::ClassSession* session = network.session();
    if (what == u"join" || what == u"rejoin") {
        if (!session) fail(QStringLiteral("the class mode is not running"));
        // The session's own PIN is the default, so a plain "phone join Anna" gives the right one.
        // "phone join Anna pin 0000" replaces it, which lets a scenario try a wrong PIN.
        QString pin = session->pin();
        if (words.size() >= 5 && words[3].text == u"pin") pin = words[4].text;
        QJsonObject message{{QStringLiteral("type"), QStringLiteral("join")},
                            {QStringLiteral("pin"), pin},
                            {QStringLiteral("name"), name}};
        // The token is the one from the last "welcome" this phone got; it is empty if there was
        // none.
        if (what == u"rejoin") message.insert(QStringLiteral("token"), network.phone(name).token);
        dispatch([&] {
            // Joining always opens a new socket, also for a known name. If the program closes it
            // while connecting, say drops the message.
            const auto socket = network.connect(name, phoneClock());
            network.say(socket, json(message), phoneClock());
        });
    } else if (what == u"vote") {
        needWords(words, 4);
        // Must come before phone(), which would create an unknown name with no sockets, and back()
        // on an empty vector is undefined.
        if (!network.known(name)) fail(QStringLiteral("no phone ") + name);
        const ScenarioPhones::Phone& phone = network.phone(name);
        const QJsonObject message{{QStringLiteral("type"), QStringLiteral("vote")},
                                  {QStringLiteral("poll"), phone.poll},
                                  {QStringLiteral("choice"), words[3].text}};
        dispatch([&] { network.say(phone.sockets.back(), json(message), phoneClock()); });
    } else if (what == u"send") {
        needWords(words, 4);
        if (!network.known(name)) fail(QStringLiteral("no phone ") + name);
        const auto socket = network.phone(name).sockets.back();
        // The text goes out as it stands, with no JSON built around it, so a scenario can also
        // send malformed messages.
        const QByteArray message = words[3].text.toUtf8();
        dispatch([&] { network.say(socket, message, phoneClock()); });
    } else if (what == u"drop") {
        dispatch([&] { network.drop(name); });
    } else {
        fail(QStringLiteral("unknown phone command ") + what);
    }
}

void ScenarioRun::checkVotes(const std::vector<Token>& words) {
    needWords(words, 6);
    requireStarted();
    classroom::ClassSession* session = phones().session();
    if (!session) fail(QStringLiteral("the class mode is not running"));
    QStringList expected;
    // Exactly words 2 to 5 are compared, in order: "expect votes 3 0 1 2" needs the session's
    // counts to read "3 0 1 2".
    for (std::size_t i = 2; i < 6; ++i) expected << words[i].text;
    QStringList actual;
    for (const int count : session->counts()) actual << QString::number(count);
    expectEqual(expected.join(u' '), actual.join(u' '));
}

void ScenarioRun::checkPhones(const std::vector<Token>& words) {
    needWords(words, 3);
    classroom::ClassSession* session = phones().session();
    // Without a running session the count is 0 rather than a failure, unlike checkVotes.
    expectEqual(words[2].text, QString::number(session ? session->joinedCount() : 0));
}

void ScenarioRun::checkPhone(const std::vector<Token>& words) {
    needWords(words, 4);
    ScenarioPhones& network = phones();
    const QString& name = words[2].text;
    if (!network.known(name)) fail(QStringLiteral("no phone ") + name);
    const QString& what = words[3].text;
    if (what == u"closed") {
        if (!network.closedByProgram(network.phone(name).sockets.back())) {
            fail(QStringLiteral("expected the program to close the socket of ") + name);
        }
        return;
    }
    if (what != u"got") fail(QStringLiteral("expect phone NAME got \"TEXT\" | closed"));
    needWords(words, 5);
    const QString last = QString::fromUtf8(network.lastMessage(name));
    // A part of the message is enough, but only the last message on the phone's newest socket is
    // looked at. After a rejoin, what the older socket got no longer counts.
    if (!last.contains(words[4].text)) {
        fail(QStringLiteral("expected %1 to have got %2, got %3").arg(name, words[4].text, last));
    }
}
