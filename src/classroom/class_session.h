#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "classroom/class_limits.h"
#include "classroom/class_protocol.h"
#include "classroom/phone_link.h"

namespace classroom {

// One joined phone. Its token is made here and is the only proof of who it is; the name is
// shown as text only.
struct Phone {
    QString token;
    QString name;
    int points = 0;
    bool removed = false;               // by the teacher: refused from then on
    std::vector<ConnectionId> sockets;  // oldest first
};

// One poll on the current question. Only the teacher's program opens, closes and reveals.
struct Poll {
    qint64 id = 0;  // 0: none yet
    PollText text;
    bool open = false;
    bool closesByItself = false;  // an audience vote: every phone voted, or the time is up
    bool playAlong = false;       // points for a right answer at [Richtig ?]
    int pointsIfRight = 0;
    std::int64_t openedAt = 0;
    std::optional<int> right;            // known once [Richtig ?] revealed it
    std::unordered_map<int, int> votes;  // phone index -> 0..3, one per phone
    int record = -1;                     // its entry in the evaluation once closed
};

// What the evaluation keeps of a closed poll.
struct PollRecord {
    QString question;
    Counts counts{};
    std::optional<int> right;
};

struct RankEntry {
    QString name;
    int points = 0;
};

// The rules of a class: joining with the PIN, rejoining by token, names, votes, points,
// the teacher's removals and the limits. Network events come in as calls (all on one
// thread), replies go out through the link. Time is the caller's, in milliseconds.
class ClassSession {
  public:
    using RandomBelow = std::function<std::uint32_t(std::uint32_t)>;
    using TokenMaker = std::function<QString()>;

    ClassSession(PhoneLink& link, QString pin, ClassLimits limits, bool typedNames,
                 RandomBelow randomBelow, TokenMaker makeToken);

    const QString& pin() const { return pin_; }
    const ClassLimits& limits() const { return limits_; }
    void setTypedNames(bool typed) { typedNames_ = typed; }

    // --- the network ---
    // False when the socket is one too many; it is then closed.
    bool connected(ConnectionId connection, std::int64_t now);
    void received(ConnectionId connection, QByteArrayView message, std::int64_t now);
    void disconnected(ConnectionId connection);
    // Closes an audience vote whose time is up and sockets that never joined.
    void tick(std::int64_t now);

    // --- the teacher's program ---
    // A new poll replaces any other; every joined phone gets it.
    void openPoll(const PollText& text, bool closesByItself, bool playAlong, int pointsIfRight,
                  std::int64_t now);
    // Closes the open poll; the phones get the counts, not the right answer.
    void closePoll();
    // [Richtig ?] on the poll's question: the right answer is known from now on. A poll
    // still open closes; playing along, every phone gets the answer and its points.
    void reveal(int right);
    // The phone is refused from now on, by token and by name; its sockets close.
    void removePhone(int phoneIndex);

    // --- what the projector shows ---
    const std::vector<Phone>& phones() const { return phones_; }
    int joinedCount() const;
    const Poll& poll() const { return poll_; }
    Counts counts() const;
    int votesCast() const { return static_cast<int>(poll_.votes.size()); }
    std::vector<RankEntry> ranking(int places) const;
    const std::vector<PollRecord>& records() const { return records_; }
    std::size_t socketCount() const { return sockets_.size(); }

    // Called after anything the projector shows changed; the count of such changes so far.
    std::function<void()> onChange;
    std::uint64_t changes() const { return changes_; }

  private:
    struct Socket {
        int phone = -1;  // -1: not joined
        int wrongPins = 0;
        std::int64_t nextTryAt = 0;
        std::int64_t connectedAt = 0;
    };

    void join(ConnectionId connection, Socket& socket, const JoinMessage& message,
              std::int64_t now);
    void rejoin(ConnectionId connection, Socket& socket, int phoneIndex);
    void newPhone(ConnectionId connection, Socket& socket, const QString& typedName);
    void vote(ConnectionId connection, const Socket& socket, const VoteMessage& message);
    void attach(ConnectionId connection, Socket& socket, int phoneIndex);
    void sendState(ConnectionId connection, int phoneIndex);
    void closeSocket(ConnectionId connection);
    void finishPoll();
    void sendClosedToEveryPhone();
    void recordPoll();
    bool everyPhoneVoted() const;
    bool nameTaken(const QString& name) const;
    QByteArray closedFor(int phoneIndex) const;
    void changed();

    PhoneLink& link_;
    QString pin_;
    ClassLimits limits_;
    bool typedNames_;
    RandomBelow randomBelow_;
    TokenMaker makeToken_;
    std::unordered_map<ConnectionId, Socket> sockets_;
    int waitingSockets_ = 0;
    std::vector<Phone> phones_;
    QHash<QString, int> phoneByToken_;
    Poll poll_;
    qint64 lastPollId_ = 0;
    std::vector<PollRecord> records_;
    std::uint64_t changes_ = 0;
};

// Points for a right answer while playing along: more for the higher levels.
int playAlongPoints(int level);

}  // namespace classroom
