// Many phones at once, for the class mode's load benchmark: COUNT WebSocket clients on
// loopback join a running class as P0, P1, ... and vote when told. A process of its own,
// so the program under test carries none of their cost. Commands on standard input:
//   vote SPREAD_MS   every phone votes once in the open poll, spread over SPREAD_MS
//   flood PER_SECOND phones change their votes at that rate until "stop"
//   quit
// It prints "joined N MS" when all are in, "sent I NANOSECONDS" (steady clock) for every
// vote of a "vote" round, then "round done".

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>
#include <QWebSocket>
#include <chrono>
#include <memory>
#include <vector>

#include "../common/input_lines.h"

namespace {

std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Phone {
    std::unique_ptr<QWebSocket> socket;
    qint64 poll = 0;
    QStringList offered;
    int votes = 0;
};

class Flood {
  public:
    Flood(const QUrl& url, QString pin, int count) : pin_(std::move(pin)), phones_(count) {
        clock_.start();
        for (int i = 0; i < count; ++i) {
            Phone& phone = phones_[static_cast<std::size_t>(i)];
            phone.socket = std::make_unique<QWebSocket>();
            QWebSocket* socket = phone.socket.get();
            QObject::connect(socket, &QWebSocket::connected, [this, socket, i] {
                socket->sendTextMessage(QString::fromUtf8(
                    QJsonDocument(
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("join")},
                                    {QStringLiteral("pin"), pin_},
                                    {QStringLiteral("name"), QStringLiteral("P%1").arg(i)}})
                        .toJson(QJsonDocument::Compact)));
            });
            QObject::connect(socket, &QWebSocket::textMessageReceived,
                             [this, i](const QString& text) { received(i, text); });
            socket->open(url);
        }
        flood_.setInterval(10);
        QObject::connect(&flood_, &QTimer::timeout, [this] { floodStep(); });
    }

    void command(const QString& line) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 2 && words[0] == u"vote") voteRound(words[1].toInt());
        if (words.size() == 2 && words[0] == u"flood") {
            perTick_ = std::max(1, words[1].toInt() / 100);
            flood_.start();
        }
        if (words.size() == 1 && words[0] == u"stop") flood_.stop();
    }

  private:
    void received(int i, const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = message.value(QStringLiteral("type")).toString();
        Phone& phone = phones_[static_cast<std::size_t>(i)];
        if (type == u"welcome" && ++joined_ == static_cast<int>(phones_.size())) {
            out_ << "joined " << joined_ << ' ' << clock_.elapsed() << Qt::endl;
        } else if (type == u"poll") {
            phone.poll = message.value(QStringLiteral("poll")).toInteger();
            phone.offered = message.value(QStringLiteral("answers")).toObject().keys();
        }
    }

    void send(Phone& phone, int choice) {
        if (phone.offered.isEmpty()) return;
        const QString letter = phone.offered[choice % phone.offered.size()];
        phone.socket->sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("vote")},
                                      {QStringLiteral("poll"), phone.poll},
                                      {QStringLiteral("choice"), letter}})
                .toJson(QJsonDocument::Compact)));
        phone.socket->flush();
    }

    void voteRound(int spreadMs) {
        const int count = static_cast<int>(phones_.size());
        for (int i = 0; i < count; ++i) {
            QTimer::singleShot(spreadMs * i / count, [this, i, count] {
                send(phones_[static_cast<std::size_t>(i)], i);
                out_ << "sent " << i << ' ' << steadyNanoseconds() << '\n';
                if (i == count - 1) out_ << "round done" << Qt::endl;
            });
        }
    }

    void floodStep() {
        for (int k = 0; k < perTick_; ++k) {
            Phone& phone = phones_[next_ % phones_.size()];
            send(phone, ++phone.votes);
            ++next_;
        }
    }

    QString pin_;
    std::vector<Phone> phones_;
    QElapsedTimer clock_;
    QTextStream out_{stdout};
    int joined_ = 0;
    QTimer flood_;
    int perTick_ = 1;
    std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        QTextStream(stderr) << "usage: kwislaro-class-flood URL PIN COUNT\n";
        return 2;
    }
    const QUrl url(QString::fromLocal8Bit(argv[1]));
    // Loopback only: the flood is for a program on this computer.
    if (!(url.host() == u"127.0.0.1" || url.host() == u"::1" || url.host() == u"localhost")) {
        QTextStream(stderr) << "kwislaro-class-flood: loopback addresses only\n";
        return 2;
    }
    Flood flood(url, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    const auto input = readInputLines([&flood](const QString& line) { flood.command(line); });
    // Bounded in time whatever happens to its input.
    QTimer::singleShot(120000, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
