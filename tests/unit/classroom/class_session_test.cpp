/*
 * Checks the class session from the phones' side: each test plays sockets through ClassFixture,
 * then reads the recorded replies, the closed sockets and the session's counts and points. A
 * refused name, PIN or vote is answered with a reason and leaves the socket open, while a
 * malformed message costs the phone its socket. Answers are letters in the messages but indexes in
 * reveal, so 0 is A and 2 is C.
 */
#include "classroom/class_session.h"

#include <gtest/gtest.h>

#include "class_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using classroom::Counts;

QString reason(const QJsonObject& message) {
    return message.value(QStringLiteral("reason")).toString();
}

// The cases share one class and their order counts. The name lengths sit on either side of the
// limit: "Zwölfeinhalb Zeichen" has 12 + 1 + 7 = 20 characters and passes, "Einundzwanzig Zeichen"
// has 13 + 1 + 7 = 21 and does not.
TEST(ClassJoin, TypedNamesAreCheckedAndShownAsTheyWereTyped) {
    struct Case {
        QString pin;
        QString name;
        QString type;
        QString shown;  // the welcome's name, or a word of the refusal
    };
    const Case cases[] = {
        {u"4711"_s, u"Lena"_s, u"welcome"_s, u"Lena"_s},
        {u"4711"_s, u"  Ali  "_s, u"welcome"_s, u"Ali"_s},
        {u"4711"_s, u"<b>Tom</b>"_s, u"welcome"_s, u"<b>Tom</b>"_s},
        {u"4711"_s, u"Zwölfeinhalb Zeichen"_s, u"welcome"_s, u"Zwölfeinhalb Zeichen"_s},
        {u"4711"_s, u"Einundzwanzig Zeichen"_s, u"refused"_s, u"höchstens 20"_s},
        {u"4711"_s, u""_s, u"refused"_s, u"Namen ein"_s},
        {u"4711"_s, u"Le\u0007na"_s, u"refused"_s, u"sichtbare"_s},
        {u"4711"_s, u"Le\u2028na"_s, u"refused"_s, u"sichtbare"_s},
        {u"4711"_s, u"Le\u202ena"_s, u"refused"_s, u"sichtbare"_s},
        {u"4711"_s, u"lena"_s, u"refused"_s, u"schon jemand"_s},  // Lena joined in the first case
        {u"1234"_s, u"Mia"_s, u"refused"_s, u"PIN"_s},
        {u""_s, u"Mia"_s, u"refused"_s, u"PIN"_s},
    };
    ClassFixture f;
    for (const Case& c : cases) {
        f.now += 60000;  // no slow-down between the cases
        const auto id = f.connect();
        // JSON allows a control character inside a string only as an escape, so U+0007 is sent in
        // its escaped form. The message stays valid and the refusal comes from the name check.
        f.say(id, QStringLiteral(R"({"type":"join","pin":"%1","name":"%2"})")
                      .arg(c.pin, QString(c.name).replace(u'\u0007', QStringLiteral("\\u0007"))));
        EXPECT_EQ(f.lastType(id), c.type) << c.name.toStdString();
        const QJsonObject answer = f.last(id);
        if (c.type == u"welcome") {
            EXPECT_EQ(answer.value(QStringLiteral("name")).toString(), c.shown);
            EXPECT_FALSE(answer.value(QStringLiteral("token")).toString().isEmpty());
        } else {
            EXPECT_TRUE(reason(answer).contains(c.shown)) << reason(answer).toStdString();
            EXPECT_FALSE(f.link.closed.count(id)) << "a refused join may try again";
        }
    }
    // Four cases end in a welcome: Lena, Ali, Tom with his angle brackets and the name of 20
    // characters.
    EXPECT_EQ(f.session.joinedCount(), 4);
}

// With typedNames off, the same typed name from every phone is no clash: the first 500 joins each
// get a different name with exactly one blank in it.
TEST(ClassJoin, GeneratedNamesIgnoreTheTypedOneAndNeverRepeat) {
    ClassFixture f(false);
    QStringList names;
    for (int i = 0; i < 600; ++i) {
        const auto id = f.joinAs(QStringLiteral("Hacker"));
        names << f.last(id).value(QStringLiteral("name")).toString();
    }
    EXPECT_EQ(f.session.phones().size(), 500u) << "the class is full at 500";
    // The entries of joins 501 to 600 belong to no phone and are cut off before the names are
    // compared.
    names = names.mid(0, 500);
    EXPECT_FALSE(names.contains(QStringLiteral("Hacker")));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 500);
    for (const QString& name : names) EXPECT_EQ(name.count(u' '), 1) << name.toStdString();
}

// B is right and worth 30 points, so Lena has them before her socket drops. The new socket brings
// another name with the old token, and the token wins: four messages in a fixed order, welcome,
// poll, own vote and result, bring the phone up to date, and no second phone appears.
TEST(ClassJoin, ARejoinByTokenKeepsNameVotePointsAndAClosedPollStaysClosed) {
    ClassFixture f;
    const auto first = f.joinAs(QStringLiteral("Lena"));
    const QString token = f.last(first).value(QStringLiteral("token")).toString();
    f.openPoll(false, true, 30);
    f.vote(first, QStringLiteral("B"));
    f.session.reveal(1);
    f.session.disconnected(first);  // the Wi-Fi dropped

    const auto again = f.joinAs(QStringLiteral("Anders"), token);
    // The reference stays valid while later joins add sockets, because std::map does not move its
    // elements.
    const auto& got = f.link.sent[again];
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].value(QStringLiteral("type")).toString(), QStringLiteral("welcome"));
    EXPECT_EQ(got[0].value(QStringLiteral("name")).toString(), QStringLiteral("Lena"));
    EXPECT_EQ(got[0].value(QStringLiteral("points")).toInt(), 30);
    EXPECT_EQ(got[1].value(QStringLiteral("type")).toString(), QStringLiteral("poll"));
    EXPECT_EQ(got[2].value(QStringLiteral("choice")).toString(), QStringLiteral("B"));
    EXPECT_EQ(got[3].value(QStringLiteral("type")).toString(), QStringLiteral("closed"));
    EXPECT_EQ(got[3].value(QStringLiteral("right")).toString(), QStringLiteral("B"));
    EXPECT_EQ(f.session.phones().size(), 1u);

    // A token the server never made is no way in: that phone is new.
    const auto stranger = f.joinAs(QStringLiteral("Max"), QStringLiteral("token-99"));
    EXPECT_EQ(f.link.sent[stranger][0].value(QStringLiteral("name")).toString(),
              QStringLiteral("Max"));
}

// removePhone takes the index in phones(), and Lena is 0 as the only one. She leaves the joined
// count and the ranking, but the session still knows her token and name: the name in capitals is
// refused although no joined phone has it.
TEST(ClassJoin, ARemovedPhoneIsRefusedByTokenAndByName) {
    ClassFixture f;
    const auto lena = f.joinAs(QStringLiteral("Lena"));
    const QString token = f.last(lena).value(QStringLiteral("token")).toString();
    f.session.removePhone(0);
    EXPECT_TRUE(f.link.closed.count(lena));
    EXPECT_EQ(f.session.joinedCount(), 0);

    const auto byToken = f.joinAs(QStringLiteral("Lena"), token);
    EXPECT_TRUE(reason(f.last(byToken)).contains(QStringLiteral("entfernt")));
    EXPECT_TRUE(f.link.closed.count(byToken));
    const auto byName = f.joinAs(QStringLiteral("LENA"));
    EXPECT_EQ(f.lastType(byName), QStringLiteral("refused"));
    EXPECT_TRUE(f.session.ranking(10).empty());
}

// The wait after a wrong PIN doubles: 500, 1000, 2000 ms. A try during the wait is not judged, so
// even the right PIN is refused 1999 ms after the third wrong one. Such a try does not lengthen
// the wait either: 100 + 400 ms after the first wrong PIN, the next one is judged again.
TEST(ClassPin, WrongPinsSlowThatSocketOnlyNeverTheOthers) {
    ClassFixture f;
    const auto guesser = f.connect();
    struct Try {
        std::int64_t after;  // milliseconds after the previous try
        const char* pin;
        const char* expected;  // refusal word or "welcome"
    };
    const Try tries[] = {
        {0, "0000", "stimmt nicht"}, {100, "0001", "warte"},      {400, "0002", "stimmt nicht"},
        {999, "0003", "warte"},      {1, "0004", "stimmt nicht"}, {1999, "4711", "warte"},
        {1, "4711", "welcome"},
    };
    for (const Try& t : tries) {
        f.now += t.after;
        f.say(guesser, QStringLiteral(R"({"type":"join","pin":"%1","name":"Gast"})")
                           .arg(QLatin1String(t.pin)));
        const QJsonObject answer = f.last(guesser);
        if (QLatin1String(t.expected) == QLatin1String("welcome")) {
            EXPECT_EQ(answer.value(QStringLiteral("type")).toString(), QStringLiteral("welcome"));
        } else {
            EXPECT_TRUE(reason(answer).contains(QLatin1String(t.expected)))
                << t.pin << ": " << reason(answer).toStdString();
        }
    }
    // The slow-down is the socket's: a classmate behind the same router joins at once.
    const auto classmate = f.joinAs(QStringLiteral("Mia"));
    EXPECT_EQ(f.lastType(classmate), QStringLiteral("welcome"));
}

// The steps run on one poll, so each expected count builds on the votes before it. A vote that is
// only out of place, for an answer taken away or a poll not open, is refused and the socket stays;
// a letter beyond D or a vote without joining closes it.
TEST(ClassVote, OnlyAJoinedSocketVotesOncePerPhoneAndMayChangeUntilClose) {
    ClassFixture f;
    f.hideCAndD = true;  // 50:50 took C and D
    const auto lena = f.joinAs(QStringLiteral("Lena"));
    const auto lenaTab = f.joinAs(QStringLiteral("x"),
                                  f.link.sent[lena][0].value(QStringLiteral("token")).toString());
    const auto tom = f.joinAs(QStringLiteral("Tom"));
    f.joinAs(QStringLiteral("Mia"));  // votes not at all, so nothing closes early
    f.openPoll();
    const qint64 poll = f.session.poll().id;

    struct Step {
        classroom::ConnectionId who;
        QString json;
        Counts after;
        bool closesSocket;
    };
    const auto voteJson = [poll](const char* letter, qint64 p = 0) {
        return QStringLiteral(R"({"type":"vote","poll":%1,"choice":"%2"})")
            .arg(p ? p : poll)
            .arg(QLatin1String(letter));
    };
    const auto stranger = f.connect();
    const Step steps[] = {
        {lena, voteJson("A"), {1, 0, 0, 0}, false},
        {lena, voteJson("B"), {0, 1, 0, 0}, false},           // changed: counts once
        {lenaTab, voteJson("B"), {0, 1, 0, 0}, false},        // the same phone's second tab
        {lena, voteJson("C"), {0, 1, 0, 0}, false},           // removed by 50:50: refused
        {tom, voteJson("A", poll + 1), {0, 1, 0, 0}, false},  // a poll that is not open
        {tom, voteJson("A", poll + 7), {0, 1, 0, 0}, false},
        {tom, voteJson("E"), {0, 1, 0, 0}, true},       // no such answer: a forged message
        {stranger, voteJson("A"), {0, 1, 0, 0}, true},  // never joined
    };
    for (const Step& s : steps) {
        f.say(s.who, s.json);
        EXPECT_EQ(f.counts(), s.after) << s.json.toStdString();
        // Compared in both directions, so a step also fails when a harmless refusal closes the
        // socket.
        EXPECT_EQ(f.link.closed.count(s.who) == 1, s.closesSocket) << s.json.toStdString();
    }
    EXPECT_EQ(f.last(lenaTab).value(QStringLiteral("choice")).toString(), QStringLiteral("B"))
        << "both tabs of a phone see its vote";
}

// Each way of closing gets a fresh class. The poll opens at 1000, so the tick at 30999 must leave
// it open and the one at 31000 closes it. In the first way, Tom's vote completes the two phones
// still connected.
TEST(ClassVote, AnAudienceVoteClosesWhenEveryPhoneVotedAfter30SecondsOrByTheTeacher) {
    enum class How { AllVoted, TimeUp, Teacher };
    for (const How how : {How::AllVoted, How::TimeUp, How::Teacher}) {
        ClassFixture f;
        const auto lena = f.joinAs(QStringLiteral("Lena"));
        const auto tom = f.joinAs(QStringLiteral("Tom"));
        const auto gone = f.joinAs(QStringLiteral("Weg"));
        f.session.disconnected(gone);  // a dropped phone is not waited for
        f.openPoll();
        f.vote(lena, QStringLiteral("B"));
        f.now += 29999;
        f.session.tick(f.now);
        ASSERT_TRUE(f.session.poll().open);
        if (how == How::AllVoted) f.vote(tom, QStringLiteral("A"));
        if (how == How::TimeUp) f.session.tick(++f.now);
        if (how == How::Teacher) f.session.closePoll();
        EXPECT_FALSE(f.session.poll().open);
        const QJsonObject closed = f.last(lena);
        EXPECT_EQ(closed.value(QStringLiteral("type")).toString(), QStringLiteral("closed"));
        EXPECT_EQ(
            closed.value(QStringLiteral("counts")).toObject().value(QStringLiteral("B")).toInt(),
            1);
        EXPECT_FALSE(closed.contains(QStringLiteral("right")));
        f.vote(tom, QStringLiteral("C"));
        EXPECT_EQ(f.lastType(tom), QStringLiteral("refused")) << "a closed vote stays closed";
    }
}

// The check searches the raw bytes of every message to every socket, so the word may not turn up
// under any key. It has to run before reveal, as the result itself carries that key. By then both
// phones have voted and 60 s have passed, either of which would end an audience vote.
TEST(ClassVote, NoMessageCarriesTheRightAnswerBeforeItIsRevealed) {
    ClassFixture f;
    const auto lena = f.joinAs(QStringLiteral("Lena"));
    const auto tom = f.joinAs(QStringLiteral("Tom"));
    f.openPoll(false, true, 50);  // playing along: open until [Richtig ?]
    f.vote(lena, QStringLiteral("C"));
    f.vote(tom, QStringLiteral("A"));
    f.now += 60000;
    f.session.tick(f.now);
    EXPECT_TRUE(f.session.poll().open) << "playing along waits for [Richtig ?]";
    for (const QByteArray& message : f.link.raw) EXPECT_FALSE(message.contains("right"));

    f.session.reveal(2);
    const QJsonObject lenaResult = f.last(lena);
    EXPECT_EQ(lenaResult.value(QStringLiteral("right")).toString(), QStringLiteral("C"));
    EXPECT_EQ(lenaResult.value(QStringLiteral("points")).toInt(), 50);
    EXPECT_EQ(f.last(tom).value(QStringLiteral("points")).toInt(), 0);
    f.session.reveal(2);  // [Richtig ?] twice: no points twice
    // Index 0 is Lena, who joined first; a second award would make it 100.
    EXPECT_EQ(f.session.phones()[0].points, 50);
}

// A level is worth ten times its number, held between 1 and 15: 0 gives 10 and 99 gives 150. The
// three rounds pay 10, 20 and 30, and phone i is right in the first i % 4 of them, so there are
// four groups of three phones with 60, 30, 10 and 0 points.
TEST(ClassPoints, HigherLevelsEarnMoreAndTheRankingShowsTheTopTen) {
    const std::pair<int, int> points[] = {{1, 10}, {5, 50}, {15, 150}, {0, 10}, {99, 150}};
    for (const auto& [level, expected] : points)
        EXPECT_EQ(classroom::playAlongPoints(level), expected);

    ClassFixture f;
    std::vector<classroom::ConnectionId> phones;
    for (int i = 0; i < 12; ++i)
        phones.push_back(f.joinAs(QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0'))));
    for (int round = 0; round < 3; ++round) {
        f.openPoll(false, true, classroom::playAlongPoints(round + 1));
        // Phone i answers right in the rounds below i % 4.
        for (int i = 0; i < 12; ++i)
            f.vote(phones[i], round < i % 4 ? QStringLiteral("A") : QStringLiteral("D"));
        f.session.reveal(0);
    }
    const auto ranking = f.session.ranking(10);
    ASSERT_EQ(ranking.size(), 10u);
    // P03, P07 and P11 tie at 60, then P02, P06 and P10 at 30; of those with equal points, the
    // first to join leads here. Nine phones have points, so index 9 is the first with none.
    EXPECT_EQ(ranking[0].name, QStringLiteral("P03"));
    EXPECT_EQ(ranking[0].points, 60);
    EXPECT_EQ(ranking[3].name, QStringLiteral("P02"));
    EXPECT_EQ(ranking[3].points, 30);
    EXPECT_EQ(ranking[9].points, 0);
}

// Each message gets its own class, because the socket is gone afterwards. Most of the cases are
// sound JSON in a wrong shape: an unknown or missing type, an id that is text or a fraction, a
// choice that is a list, a PIN that is a number.
TEST(ClassLimits, BadMessagesCloseTheSocketAndCountNothing) {
    const QString cases[] = {
        QString(1025, u' '),
        QStringLiteral("{\"type\":\"vote\""),
        QStringLiteral("[1,2]"),
        QStringLiteral("\"join\""),
        QStringLiteral(R"({"type":"host","poll":1})"),
        QStringLiteral(R"({"type":"close"})"),
        QStringLiteral(R"({"poll":1,"choice":"A"})"),
        QStringLiteral(R"({"type":"vote","poll":"1","choice":"A"})"),
        QStringLiteral(R"({"type":"vote","poll":1.5,"choice":"A"})"),
        QStringLiteral(R"({"type":"vote","poll":1,"choice":["A"]})"),
        QStringLiteral(R"({"type":"join","pin":4711})"),
        QStringLiteral(R"({"type":"join","pin":"4711","name":"Zweimal"})"),  // joined already
    };
    for (const QString& message : cases) {
        ClassFixture f;
        const auto lena = f.joinAs(QStringLiteral("Lena"));
        f.openPoll();
        f.say(lena, message);
        EXPECT_TRUE(f.link.closed.count(lena)) << message.left(40).toStdString();
        // The extra brackets keep the macro from splitting the list at its commas.
        EXPECT_EQ(f.counts(), (Counts{0, 0, 0, 0}));
        f.vote(lena, QStringLiteral("A"));  // the closed socket's last bytes
        EXPECT_EQ(f.counts(), (Counts{0, 0, 0, 0}));
    }
}

// A phone keeps two sockets, so the third one with its token pushes out the oldest. Sockets that
// have not joined share three places, set here, and joined ones do not use them up. A fourth
// waiting socket is closed as it connects, while the first stays.
TEST(ClassLimits, SocketsArePerPhoneAndWaitingOnesAreBounded) {
    classroom::ClassLimits limits;
    limits.maxWaitingSockets = 3;
    ClassFixture f(true, limits);
    // A third tab of one phone: the oldest socket gives way.
    const auto one = f.joinAs(QStringLiteral("Lena"));
    const QString token = f.last(one).value(QStringLiteral("token")).toString();
    const auto two = f.joinAs({}, token);
    const auto three = f.joinAs({}, token);
    EXPECT_TRUE(f.link.closed.count(one));
    EXPECT_FALSE(f.link.closed.count(two) || f.link.closed.count(three));
    EXPECT_EQ(f.session.phones()[0].sockets.size(), 2u);

    // Sockets that never join: at most three wait, and none longer than 10 s.
    const auto w1 = f.connect();
    f.connect();
    f.connect();
    const auto w4 = f.connect();
    EXPECT_TRUE(f.link.closed.count(w4));
    EXPECT_FALSE(f.link.closed.count(w1));
    f.now += 10000;
    f.session.tick(f.now);
    EXPECT_TRUE(f.link.closed.count(w1));
    // Only Lena's two tabs are left. The link reports no close back, so the session has to take
    // closed sockets off its list by itself.
    EXPECT_EQ(f.session.socketCount(), 2u);
    EXPECT_EQ(f.lastType(f.joinAs(QStringLiteral("Tom"))), QStringLiteral("welcome"));
}

}  // namespace
