// The class mode under load, in the window: 500 phones on loopback (kwislaro-class-flood, a
// process of its own) join the program's real server, then vote within one second; and the
// game's [Frage] click while they keep voting. Compare BM_FrageClickDuringVoteFlood with
// BM_FrageClickInTheWindow of the same run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "ui/qt/classroom/class_server.h"
#include "ui/qt/form_window.h"
#include "window_harness.h"

namespace {

// Starts a real class server in this process and drives it from a separate flood process, steered
// by short text commands and followed by the lines it prints back. ClassroomHarness owns the
// server, the process and the lines read so far, and its waitForLine both waits and keeps the Qt
// event loop turning. Each benchmark first lets the phones join with startFlood, then opens a
// poll, and only then writes a vote command. The vote benchmark gets its latencies by pairing the
// send times the flood prints with the times at which the projector callback first saw each vote.
constexpr int kPhones = 500;

// The result is subtracted from send times printed by the flood process, so both sides must read
// the same monotonic clock. A wall clock could jump in the middle of a round.
std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Resident memory of this process in kilobytes.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The prefix is six characters long, so "VmRSS:   51200 kB" becomes "51200 kB" after mid
        // and trimmed, and the part before the space gives 51200.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

class ClassroomHarness : public bench::WindowHarness {
  public:
    ClassroomHarness() {
        // The window is looked up anew at each call, and the server gets null while there is no
        // Form1.
        server = std::make_unique<ui::qt::ClassServer>(application->desktop, [this] {
            ui::qt::FormWindow* game = view->window(QStringLiteral("Form1"));
            return game ? game->clientArea() : nullptr;
        });
        application->classroom.useNetwork(server.get());
        application->program.settings.classroom.typedNames = true;
        application->desktop.dispatch([this] { application->classroom.start(0); });
        flushFrame();
    }
    ~ClassroomHarness() {
        // The flood gets up to five seconds to leave by itself while the server is still there.
        // The class is stopped in the body too, because the server member is destroyed before the
        // base class and its application.
        if (flood.state() != QProcess::NotRunning) {
            flood.write("quit\n");
            flood.waitForFinished(5000);
        }
        application->desktop.dispatch([this] { application->classroom.stop(); });
    }

    classroom::ClassSession& session() { return *application->classroom.session(); }

    // The phones join; false when they did not all get in within 20 s.
    bool startFlood(int phones) {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/kwislaro-class-flood");
        // The address and the pin come from the running server and session, so the class must have
        // been started, as the constructor does.
        flood.start(program, {QStringLiteral("ws://127.0.0.1:%1/ws").arg(server->port()),
                              session().pin(), QString::number(phones)});
        return !waitForLine("joined", 20000).isEmpty();
    }

    // Runs the event loop until the flood prints a line starting with prefix.
    QByteArray waitForLine(const char* prefix, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        // Every line read is kept in lines, also those that do not match. Reading stops at the
        // match, so later lines stay buffered for the next call. A prefix that does not turn up
        // makes this a plain timed wait that still serves events.
        while (clock.elapsed() < milliseconds) {
            while (flood.canReadLine()) {
                const QByteArray line = flood.readLine().trimmed();
                lines.push_back(line);
                if (line.startsWith(prefix)) return line;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return {};
    }

    void openVote() {
        application->desktop.dispatch([this] {
            classroom::PollText text;
            text.question = QStringLiteral("Wie heißt die Hauptstadt von Frankreich?");
            text.answers = {QStringLiteral("Paris"), QStringLiteral("Lyon"),
                            QStringLiteral("Nizza"), QStringLiteral("Lille")};
            session().openPoll(text, true, false, 0, services.millisecondsSinceMidnight());
        });
        flushFrame();
    }

    std::unique_ptr<ui::qt::ClassServer> server;
    QProcess flood;
    std::vector<QByteArray> lines;
};

// Takes a copy, so sorting leaves the caller's order alone. The index is rounded down: with 1500
// values and a share of 0.95, 0.95 * 1499 = 1424.05 picks index 1424. No values give 0, and a
// share above 1 would read past the end.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// 500 phones join, then vote within one second: every vote counted, and how long from a
// phone's send until the projector showed the count that holds its vote.
void BM_VoteFlood500(benchmark::State& state) {
    ClassroomHarness harness;
    // Taken once the server and window exist, so the later difference covers the joining phones
    // and not the program's own start.
    const long before = residentKilobytes();
    QElapsedTimer joinClock;
    joinClock.start();
    if (!harness.startFlood(kPhones)) {
        state.SkipWithError("the phones did not all join");
        return;
    }
    const double joinMilliseconds = static_cast<double>(joinClock.elapsed());
    bench::WindowHarness::flushFrame();
    const long after = residentKilobytes();
    std::vector<double> latencies;
    int counted = 0;
    for (auto _ : state) {
        harness.openVote();
        harness.waitForLine("never", 300);                // every phone has the poll
        std::unordered_map<int, std::int64_t> countedAt;  // phone -> projector update
        // The callback holds references to locals of this round, so it is removed below before
        // countedAt goes out of scope.
        harness.server->afterProjectorUpdate = [&] {
            const std::int64_t now = steadyNanoseconds();
            for (const auto& [phone, choice] : harness.session().poll().votes) {
                // emplace keeps the first time: a vote seen in one update and again in the next
                // stays stamped with the earlier one.
                countedAt.emplace(phone, now);
            }
        };
        // Drops the lines of earlier rounds, whose send times would otherwise be paired with this
        // round's updates.
        harness.lines.clear();
        harness.flood.write("vote 1000\n");
        harness.waitForLine("round done", 10000);
        QElapsedTimer rest;
        rest.start();
        // The flood's "round done" does not say that the projector has caught up, so the loop
        // gives the remaining votes up to five more seconds.
        while (static_cast<int>(countedAt.size()) < kPhones && rest.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        harness.server->afterProjectorUpdate = nullptr;
        counted = static_cast<int>(countedAt.size());
        const auto& phones = harness.session().phones();
        for (const QByteArray& line : harness.lines) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 3 || words[0] != "sent") continue;
            const QString name = QStringLiteral("P") + QString::fromLatin1(words[1]);
            // Votes are keyed by a phone's index in the session, which need not be the flood's
            // number, so the name links the two. For "sent 17 5000000" it looks for P17; if that
            // sits at index 3 and countedAt[3] is 9000000, the latency is 4 ms.
            for (std::size_t i = 0; i < phones.size(); ++i) {
                if (phones[i].name != name) continue;
                const auto at = countedAt.find(static_cast<int>(i));
                if (at != countedAt.end()) {
                    latencies.push_back(static_cast<double>(at->second - words[2].toLongLong()) /
                                        1e6);
                }
            }
        }
    }
    state.counters["phones"] = harness.session().joinedCount();
    // Holds the count of the last round, while the percentiles cover the latencies of all rounds.
    state.counters["votes_counted"] = counted;
    state.counters["join_ms"] = joinMilliseconds;
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p95_ms"] = percentile(latencies, 0.95);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["max_ms"] = percentile(latencies, 1.0);
    state.counters["kB_per_phone"] = static_cast<double>(after - before) / kPhones;
}
BENCHMARK(BM_VoteFlood500)->Iterations(3)->Unit(benchmark::kMillisecond);

// [Frage] in the window while 500 phones keep sending votes, 500 a second.
void BM_FrageClickDuringVoteFlood(benchmark::State& state) {
    ClassroomHarness harness;
    if (!harness.startFlood(kPhones)) {
        state.SkipWithError("the phones did not all join");
        return;
    }
    harness.openVote();
    harness.waitForLine("never", 300);
    harness.flood.write("flood 500\n");
    // Lets the stream of votes get going before the first timed click.
    harness.waitForLine("never", 200);
    for (auto _ : state) harness.frageRound();
    harness.flood.write("stop\n");
    state.counters["messages_per_s"] = 500;
}
BENCHMARK(BM_FrageClickDuringVoteFlood)->Unit(benchmark::kMicrosecond);

}  // namespace
