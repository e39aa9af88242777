// The class server as a pupil's script meets it, on loopback: paths outside the page,
// handshakes held open, floods of sockets, wrong PINs, and messages the page never sends.
// Each is refused, nothing is counted twice, and the game goes on.
#include "ui/qt/classroom/class_server.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTcpSocket>
#include <QWebSocket>

#include "platform/errors.h"
#include "platform/user_actions.h"
#include "real_program.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kQuiz =
    "[Thema]\r\nThema=Test\r\nFragen=1\r\n[1]\r\nFZ1=Welche Farbe hat der Himmel?\r\nFZ2=\r\n"
    "FZ3=\r\nMin=0\r\nMax=0\r\nAntwort_1=1Blau\r\nAntwort_2=0Rot\r\nAntwort_3=0Gelb\r\n"
    "Antwort_4=0Lila\r\n";

// Waits by running the event loop, since the sockets deliver their signals only while events are
// processed; a plain sleep would let the time run out with nothing received. The condition is
// tested before the clock, so one that already holds returns true at once. The time limit is
// checked between rounds of up to 10 ms and can be overrun by about that much.
bool waitFor(const std::function<bool()>& done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// One client as the tests see it: the messages received, in order of arrival, and whether the
// connection has ended. The signal handlers set up in connect() hold a reference to this object,
// so it must not move while its socket lives.
struct Phone {
    QWebSocket socket;
    std::vector<QJsonObject> got;
    bool closed = false;

    QString lastType() const {
        return got.empty() ? QString() : got.back().value(u"type"_s).toString();
    }
    QString lastReason() const {
        return got.empty() ? QString() : got.back().value(u"reason"_s).toString();
    }
    void say(const QString& text) { socket.sendTextMessage(text); }
    // The token is left out of the message when empty, as in a first join. A phone coming back
    // passes the one from its earlier welcome.
    void join(const QString& pin, const QString& name, const QString& token = {}) {
        QJsonObject message{{u"type"_s, u"join"_s}, {u"pin"_s, pin}, {u"name"_s, name}};
        if (!token.isEmpty()) message.insert(u"token"_s, token);
        say(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
};

class HostileClass : public RealProgram {
  protected:
    // The order matters: the server gets its short handshake time of 400 ms and is handed to the
    // classroom before the class starts, and port and PIN can be read only afterwards. The game's
    // client area is looked up anew at each call and is null while there is no such window.
    void SetUp() override {
        start(kQuiz, {u"/J"_s});
        server = std::make_unique<ui::qt::ClassServer>(application->desktop, [this] {
            ui::qt::FormWindow* game = view->window(u"Form1"_s);
            return game ? game->clientArea() : nullptr;
        });
        server->handshakeMilliseconds = 400;
        application->classroom.useNetwork(server.get());
        application->program.settings.classroom.typedNames = true;
        application->desktop.dispatch([this] { application->classroom.start(0); });
        ASSERT_TRUE(application->classroom.running());
        port = server->port();
        pin = application->classroom.session()->pin();
    }
    // The classroom holds a plain pointer to the server, which this fixture owns and which is
    // destroyed before the base class's members. The class is therefore stopped here, while the
    // server still exists. The check covers a SetUp that failed before there was an application.
    void TearDown() override {
        phones.clear();
        if (application) application->desktop.dispatch([this] { application->classroom.stop(); });
    }

    classroom::ClassSession& session() { return *application->classroom.session(); }

    // Returns once the WebSocket is connected, has been closed, or the wait has run out, and
    // reports none of these as a failure. That lets a test use it for a connection that should be
    // refused and look at closed itself.
    Phone& connect(const QString& path = u"/ws"_s) {
        phones.push_back(std::make_unique<Phone>());
        Phone& phone = *phones.back();
        QObject::connect(&phone.socket, &QWebSocket::textMessageReceived,
                         [&phone](const QString& t) {
                             phone.got.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
                         });
        QObject::connect(&phone.socket, &QWebSocket::disconnected,
                         [&phone] { phone.closed = true; });
        phone.socket.open(QUrl(u"ws://127.0.0.1:%1%2"_s.arg(port).arg(path)));
        waitFor([&phone] {
            return phone.socket.state() == QAbstractSocket::ConnectedState || phone.closed;
        });
        return phone;
    }
    // Expects the welcome to be the first message received, not merely one among several. Callers
    // can therefore read the token from got.front().
    Phone& joined(const QString& name) {
        Phone& phone = connect();
        phone.join(pin, name);
        EXPECT_TRUE(waitFor([&phone] {
            return !phone.got.empty() && phone.got.front().value(u"type"_s) == u"welcome"_s;
        })) << name.toStdString();
        return phone;
    }
    // A question has to be opened before the vote on it can be started, hence the two steps in
    // this order. A failed ASSERT leaves only this helper; the calling test continues.
    void openVote() {
        application->desktop.dispatch(
            [this] { platform::clickControl(application->form1.form[u"Button_Frage"_s]); });
        application->desktop.dispatch(
            [this] { platform::pressControl(application->form1.form[u"Click_Jo_Pub"_s], {}); });
        ASSERT_TRUE(session().poll().open);
    }
    // The reply of the server to one raw request, as it stands.
    QByteArray http(const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(2000)) return {};
        socket.write(request);
        QByteArray reply;
        // The end of the reply is recognised by the server closing the connection, not by any
        // length in the header. If it stays open, the wait runs out and whatever has arrived is
        // returned; no connection at all gives an empty reply.
        waitFor([&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        });
        return reply + socket.readAll();
    }
    // The game still answers: a question opens at once.
    void expectGameGoesOn() {
        QElapsedTimer clock;
        clock.start();
        application->desktop.dispatch([this] {
            // A question may still be open from openVote(). Clearing the flag first means that a
            // true value afterwards can come only from this click.
            application->program.game.questionOpen = false;
            platform::clickControl(application->form1.form[u"Button_Frage"_s]);
        });
        EXPECT_TRUE(application->program.game.questionOpen);
        EXPECT_LT(clock.elapsed(), 1000);
    }

    std::unique_ptr<ui::qt::ClassServer> server;
    quint16 port = 0;
    QString pin;
    // Held by pointer so that a Phone keeps its address when the vector grows: tests keep
    // references to earlier phones while connecting more, and the signal handlers do the same.
    std::vector<std::unique_ptr<Phone>> phones;
};

TEST_F(HostileClass, OnlyThePageItsFilesAndTheSocketAreServed) {
    struct Case {
        QByteArray request;
        QByteArray status;
    };
    // The page is served at "/" but not under its file name, and "%2e" is an encoded dot, so the
    // fourth request climbs directories just as the third does. "/ws" answers a plain GET with
    // 404, since it is there for WebSocket upgrades.
    const Case cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "200"},
        {"GET /phone.js HTTP/1.1\r\nHost: x\r\n\r\n", "200"},
        {"GET /../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"GET /phone.js/../../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"GET /phone_page/ HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"GET /ws HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
        {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nhi", "404"},
        {"GET //etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", "404"},
    };
    for (const Case& c : cases) {
        const QByteArray reply = http(c.request);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 " + c.status))
            << c.request.left(40).constData() << " -> " << reply.left(40).constData();
        // The header is expected on the refusals too, not just on the two pages served. "root:"
        // would appear if the password file had been sent.
        EXPECT_TRUE(reply.contains("Content-Security-Policy: default-src 'self'"));
        EXPECT_FALSE(reply.contains("root:"));
    }
    // An upgrade anywhere but /ws gets no socket.
    EXPECT_TRUE(connect(u"/admin"_s).closed);
}

// The header is left unfinished, so only the handshake limit of 400 ms set in SetUp can end the
// connection; the wait of 3000 ms leaves ample room for it.
TEST_F(HostileClass, AHandshakeHeldOpenIsClosed) {
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(slow.waitForConnected(2000));
    slow.write("GET / HTTP/1.1\r\nHost: x\r\n");  // and never the blank line
    EXPECT_TRUE(waitFor([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 3000));
    expectGameGoesOn();
}

TEST_F(HostileClass, MessagesThePageNeverSendsCloseTheSocketAndCountNothing) {
    joined(u"Lena"_s);
    openVote();
    const qint64 poll = session().poll().id;
    struct Case {
        QString message;
        bool join;
    };
    // In order: a long text that is no JSON, JSON cut off in the middle, an unknown type, a choice
    // outside A to D, and a well-formed vote from a phone that has not joined. The last two carry
    // the id of the open poll, so the choice or the missing join is the only thing wrong with
    // them.
    const Case cases[] = {
        {QString(2000, u'x'), true},
        {u"{\"type\":\"vote\",\"poll\":"_s, true},
        {u"{\"type\":\"admin\",\"close\":true}"_s, true},
        {u"{\"type\":\"vote\",\"poll\":%1,\"choice\":\"E\"}"_s.arg(poll), true},
        {u"{\"type\":\"vote\",\"poll\":%1,\"choice\":\"A\"}"_s.arg(poll), false},
    };
    for (const Case& c : cases) {
        // The number of phones so far makes the names differ: Lena is the first phone, so the
        // joining ones are called Kind1 to Kind4.
        Phone& phone = c.join ? joined(u"Kind%1"_s.arg(phones.size())) : connect();
        phone.say(c.message);
        EXPECT_TRUE(waitFor([&phone] { return phone.closed; })) << c.message.left(30).toStdString();
    }
    Phone& binary = joined(u"Bits"_s);
    binary.socket.sendBinaryMessage(QByteArray("\x01\x02", 2));
    EXPECT_TRUE(waitFor([&binary] { return binary.closed; }));
    EXPECT_EQ(session().votesCast(), 0);
    expectGameGoesOn();
}

// Two sockets joined with the same token count as one phone. A from the first and then B from the
// second leave one vote, for B, so the counts are 0, 1, 0, 0. A vote carrying the wrong poll id is
// refused and changes nothing.
TEST_F(HostileClass, VotesCountOncePerPhoneAndOnlyInTheOpenPoll) {
    Phone& lena = joined(u"Lena"_s);
    const QString token = lena.got.front().value(u"token"_s).toString();
    Phone& lenaAgain = connect();
    lenaAgain.join(pin, u"Lena"_s, token);
    ASSERT_TRUE(waitFor([&] { return lenaAgain.lastType() == u"welcome"; }));
    joined(u"Tom"_s);  // votes not, so the vote stays open
    openVote();
    const qint64 poll = session().poll().id;
    const auto vote = [](Phone& phone, qint64 id, const char* letter) {
        phone.say(u"{\"type\":\"vote\",\"poll\":%1,\"choice\":\"%2\"}"_s.arg(id).arg(
            QLatin1String(letter)));
    };
    vote(lena, poll, "A");
    // The reply is awaited on the other socket, which shows that both are told of the vote. It
    // also fixes the order: without the wait, B could reach the server before A.
    ASSERT_TRUE(waitFor([&] { return lenaAgain.lastType() == u"voted"; }));
    vote(lenaAgain, poll, "B");
    ASSERT_TRUE(waitFor([&] { return lena.got.back().value(u"choice"_s) == u"B"_s; }));
    vote(lena, poll + 1, "C");  // a poll that does not exist yet
    ASSERT_TRUE(waitFor([&] { return lena.lastType() == u"refused"; }));
    EXPECT_EQ(session().votesCast(), 1);
    EXPECT_EQ(session().counts(), (classroom::Counts{0, 1, 0, 0}));
}

TEST_F(HostileClass, NamesAreTextAndControlCharactersAreRefused) {
    const QString markup = u"<img src=x onerror>"_s;
    joined(markup);
    Phone& bell = connect();
    bell.join(pin, u"Le\u0007na"_s);
    ASSERT_TRUE(waitFor([&] { return bell.lastType() == u"refused"; }));
    application->desktop.dispatch([] {});
    ui::qt::FormWindow* game = view->window(u"Form1"_s);
    auto* names = game->clientArea()->findChild<QLabel*>(u"Klasse_Namen"_s);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text(), markup);
    // The text alone would not prove it, as text() returns the same string in any format. A QLabel
    // left at its default format would render a name that looks like markup as rich text.
    EXPECT_EQ(names->textFormat(), Qt::PlainText);
}

TEST_F(HostileClass, GuessingThePinIsSlowedForThatSocketOnly) {
    Phone& guesser = connect();
    int checked = 0;
    for (int guess = 0; guess < 20; ++guess) {
        // Pads the guess with zeros to four digits, so 7 is sent as "0007".
        guesser.join(u"%1"_s.arg(guess, 4, 10, QChar(u'0')), u"Gast"_s);
        const std::size_t before = guesser.got.size();
        ASSERT_TRUE(waitFor([&] { return guesser.got.size() > before; }));
        // Counts the replies that say the PIN is wrong, which are the guesses that were really
        // compared. Other refusals still end the wait but are not counted.
        if (guesser.lastReason().contains(u"stimmt nicht"_s)) ++checked;
    }
    // With half a second between tries, one can be checked at 0 ms and one at 500 ms; a third
    // would need the twenty guesses to take a full second.
    EXPECT_LE(checked, 2) << "a socket tries a PIN at most every half second";
    joined(u"Klassenkamerad"_s);  // the same address, another socket: in at once
    expectGameGoesOn();
}

TEST_F(HostileClass, AThousandSocketsAtOnceLeaveTheGameAndTheClassWorking) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Both ends of a connection are in this process, so 1000 connections need about 2000
    // descriptors, and the rest is left for the program itself. If getrlimit fails, the limit
    // stays 0 and the test is skipped.
    if (files.rlim_cur < 2500) GTEST_SKIP() << "too few file descriptors for 1000 sockets";
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 1000; ++i) {
        flood.push_back(std::make_unique<QTcpSocket>());
        flood.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    expectGameGoesOn();
    // None of them asks for anything: every one is closed within the handshake's time.
    EXPECT_TRUE(waitFor(
        [&] {
            return std::all_of(flood.begin(), flood.end(), [](const auto& socket) {
                return socket->state() == QAbstractSocket::UnconnectedState;
            });
        },
        8000));
    flood.clear();
    joined(u"Nachzuegler"_s);
    // Counts just the phone that joined after the flood; a bare connection does not make a pupil.
    EXPECT_EQ(session().joinedCount(), 1);
}

// A second server is started on the port the first one holds. It has to throw and report port 0,
// and the first must still let a phone join.
TEST_F(HostileClass, APortInUseIsToldAndNothingListens) {
    ui::qt::ClassServer second(application->desktop, [] { return nullptr; });
    EXPECT_THROW(second.start(port, session(), [] { return std::int64_t{0}; }), platform::Error);
    EXPECT_EQ(second.port(), 0);
    joined(u"Lena"_s);  // the first server goes on
}

}  // namespace
