/*
 * Keeps the state of one class and answers each network event or teacher action through the link.
 * A socket starts out waiting, and a join with the right PIN ties it to a new phone or, by token,
 * to a known one; only then may it vote. Phones are named by their index in a list that never
 * shrinks, which the token table, the sockets and the votes all rely on. A poll is opened,
 * collects one vote per phone and is closed through finishPoll, which records it before telling
 * the phones. Revealing the answer may come before or after that closing.
 */
#include "classroom/class_session.h"

#include <algorithm>

#include "classroom/join_pin.h"
#include "classroom/phone_names.h"

namespace classroom {

namespace {

// Each of these is sent as the reason of a refusedMessage. Only kRemoved is followed by closing
// the socket; after the others the phone may try again on the same one.
const QString kClassFull = QStringLiteral("Die Klasse ist voll.");
const QString kWrongPin = QStringLiteral("Die PIN stimmt nicht.");
const QString kWait = QStringLiteral("Bitte warte kurz und versuche es dann noch einmal.");
const QString kRemoved = QStringLiteral("Du bist aus der Klasse entfernt worden.");
const QString kNameTaken = QStringLiteral("Diesen Namen hat schon jemand.");
const QString kPollClosed = QStringLiteral("Diese Abstimmung ist schon geschlossen.");
const QString kNotOffered = QStringLiteral("Diese Antwort steht nicht zur Wahl.");

}  // namespace

int playAlongPoints(int level) {
    // The level is held to 1..15 first: level 5 gives 50 points, level 0 gives 10 and level 20
    // gives 150.
    return 10 * std::clamp(level, 1, 15);
}

// The link is kept by reference and must outlive the session. The limits are copied, so a later
// change to the caller's struct has no effect here.
ClassSession::ClassSession(PhoneLink& link, QString pin, ClassLimits limits, bool typedNames,
                           RandomBelow randomBelow, TokenMaker makeToken)
    : link_(link),
      pin_(std::move(pin)),
      limits_(limits),
      typedNames_(typedNames),
      randomBelow_(std::move(randomBelow)),
      makeToken_(std::move(makeToken)) {}

bool ClassSession::connected(ConnectionId connection, std::int64_t now) {
    // Waiting and joined sockets have separate ceilings. With the default limits that is 600
    // waiting and 500 * 2 + 600 = 1600 joined.
    const auto joinedSockets = static_cast<int>(sockets_.size()) - waitingSockets_;
    if (waitingSockets_ >= limits_.maxWaitingSockets ||
        joinedSockets >= limits_.maxPhones * limits_.socketsPerPhone + limits_.maxWaitingSockets) {
        // The refused socket was never entered in sockets_, so a later disconnected() for it finds
        // nothing and leaves the counters alone.
        link_.close(connection);
        return false;
    }
    Socket socket;
    socket.connectedAt = now;
    sockets_.emplace(connection, socket);
    ++waitingSockets_;
    return true;
}

void ClassSession::received(ConnectionId connection, QByteArrayView message, std::int64_t now) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;  // closed already; its last bytes are dropped
    // A message of exactly maxMessageBytes is still accepted. The size is tested before parsing,
    // so an oversized text is never decoded.
    if (message.size() > limits_.maxMessageBytes) {
        closeSocket(connection);
        return;
    }
    const auto parsed = parsePhoneMessage(message);
    if (!parsed) {
        closeSocket(connection);
        return;
    }
    // This reference ends with the map entry: after closeSocket(connection) it must not be used,
    // which is why each such call here is followed by a return.
    Socket& socket = found->second;
    if (const auto* joinMessage = std::get_if<JoinMessage>(&*parsed)) {
        // A joined socket has no reason to join again.
        if (socket.phone >= 0) {
            closeSocket(connection);
            return;
        }
        join(connection, socket, *joinMessage, now);
    } else if (const auto* voteMessage = std::get_if<VoteMessage>(&*parsed)) {
        if (socket.phone < 0) {
            closeSocket(connection);
            return;
        }
        vote(connection, socket, *voteMessage);
    }
}

// Also runs for sockets the session closes itself, and does nothing for an unknown connection, so
// a second call for the same socket is harmless. The phone stays in phones_ with its points and
// vote, ready for a rejoin by token.
void ClassSession::disconnected(ConnectionId connection) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    const int phoneIndex = found->second.phone;
    // Only a socket that never joined is still in this count; attach() took the others out.
    if (phoneIndex < 0) --waitingSockets_;
    sockets_.erase(found);
    if (phoneIndex >= 0) {
        auto& list = phones_[static_cast<std::size_t>(phoneIndex)].sockets;
        list.erase(std::remove(list.begin(), list.end(), connection), list.end());
        changed();
    }
}

void ClassSession::tick(std::int64_t now) {
    if (poll_.open && poll_.closesByItself && now - poll_.openedAt >= limits_.voteMilliseconds) {
        finishPoll();
    }
    // The ids are collected first because closeSocket erases from sockets_, which would invalidate
    // the iterator of the running loop. With the default limit, a socket connected at 2000 is
    // closed by the first tick at 12000 or later.
    std::vector<ConnectionId> idle;
    for (const auto& [id, socket] : sockets_) {
        if (socket.phone < 0 && now - socket.connectedAt >= limits_.joinMilliseconds) {
            idle.push_back(id);
        }
    }
    for (const ConnectionId id : idle) closeSocket(id);
}

void ClassSession::join(ConnectionId connection, Socket& socket, const JoinMessage& message,
                        std::int64_t now) {
    // During the wait even the right PIN is refused. Such a try is not counted as wrong and does
    // not lengthen the wait.
    if (now < socket.nextTryAt) {
        link_.send(connection, refusedMessage(kWait));
        return;
    }
    // The PIN is checked before the token, so a phone coming back needs both.
    if (message.pin != pin_) {
        ++socket.wrongPins;
        socket.nextTryAt = now + wrongPinWait(socket.wrongPins);
        link_.send(connection, refusedMessage(kWrongPin));
        return;
    }
    if (!message.token.isEmpty()) {
        const auto known = phoneByToken_.constFind(message.token);
        if (known != phoneByToken_.constEnd()) {
            rejoin(connection, socket, *known);
            return;
        }
        // A token of another lesson: this phone joins anew.
    }
    newPhone(connection, socket, message.name);
}

void ClassSession::rejoin(ConnectionId connection, Socket& socket, int phoneIndex) {
    Phone& phone = phones_[static_cast<std::size_t>(phoneIndex)];
    if (phone.removed) {
        link_.send(connection, refusedMessage(kRemoved));
        closeSocket(connection);
        return;
    }
    // A reload leaves its old socket behind for a while: the oldest one gives way.
    if (static_cast<int>(phone.sockets.size()) >= limits_.socketsPerPhone) {
        // closeSocket takes the entry out of phone.sockets, so the front is the oldest socket
        // again next time. The caller's socket reference stays valid, because erasing from an
        // unordered_map leaves other elements in place.
        closeSocket(phone.sockets.front());
    }
    attach(connection, socket, phoneIndex);
}

void ClassSession::newPhone(ConnectionId connection, Socket& socket, const QString& typedName) {
    // Removed phones stay in the list and count towards this limit too.
    if (static_cast<int>(phones_.size()) >= limits_.maxPhones) {
        link_.send(connection, refusedMessage(kClassFull));
        return;
    }
    QString name;
    if (typedNames_) {
        const TypedName checked = checkTypedName(typedName, limits_.maxNameLength);
        if (!checked.refusal.isEmpty()) {
            link_.send(connection, refusedMessage(checked.refusal));
            return;
        }
        if (nameTaken(checked.name)) {
            link_.send(connection, refusedMessage(kNameTaken));
            return;
        }
        name = checked.name;
    } else {
        // The generator gets nameTaken as its test, so generated names are held against the same
        // list as typed ones.
        name = generatedName(randomBelow_, [this](const QString& n) { return nameTaken(n); });
    }
    Phone phone;
    // Tokens are unique: a clash with a known one (never seen in practice) draws again.
    do {
        phone.token = makeToken_();
    } while (phoneByToken_.contains(phone.token));
    phone.name = name;
    phones_.push_back(phone);
    // The index is the phone's lasting identity. Erasing or reordering phones_ would make tokens,
    // sockets and votes point at the wrong phone.
    const int index = static_cast<int>(phones_.size()) - 1;
    phoneByToken_.insert(phones_.back().token, index);
    attach(connection, socket, index);
}

// Expects a socket that is still waiting, since it lowers waitingSockets_ without a check. The
// welcome goes out before the poll state, so the phone has its token and name first.
void ClassSession::attach(ConnectionId connection, Socket& socket, int phoneIndex) {
    socket.phone = phoneIndex;
    --waitingSockets_;
    Phone& phone = phones_[static_cast<std::size_t>(phoneIndex)];
    phone.sockets.push_back(connection);
    link_.send(connection, welcomeMessage(phone.token, phone.name, phone.points));
    sendState(connection, phoneIndex);
    changed();
}

// Replays the current poll for a phone that joins late or reloads, in the order it would have seen
// it live: the poll, its own vote, then the closing. Before the first poll the id is 0 and nothing
// is sent.
void ClassSession::sendState(ConnectionId connection, int phoneIndex) {
    if (poll_.id == 0) return;
    link_.send(connection, pollMessage(poll_.id, poll_.text));
    const auto vote = poll_.votes.find(phoneIndex);
    if (vote != poll_.votes.end()) link_.send(connection, votedMessage(poll_.id, vote->second));
    if (!poll_.open) link_.send(connection, closedFor(phoneIndex));
}

void ClassSession::vote(ConnectionId connection, const Socket& socket, const VoteMessage& message) {
    // Comparing the ids catches a late vote for an earlier poll, which must not count for the one
    // now open.
    if (!poll_.open || message.poll != poll_.id) {
        link_.send(connection, refusedMessage(kPollClosed));
        return;
    }
    // The choice can be used as an index because parseVote yields only 0..3.
    if (!poll_.text.offered[static_cast<std::size_t>(message.choice)]) {
        link_.send(connection, refusedMessage(kNotOffered));
        return;
    }
    // One vote per phone, whichever of its sockets sent it; a later one replaces it.
    poll_.votes[socket.phone] = message.choice;
    const QByteArray voted = votedMessage(poll_.id, message.choice);
    // Every socket of the phone gets the confirmation, so a second page on the same phone shows
    // the same choice.
    for (const ConnectionId id : phones_[static_cast<std::size_t>(socket.phone)].sockets) {
        link_.send(id, voted);
    }
    if (poll_.closesByItself && everyPhoneVoted()) {
        finishPoll();
        // finishPoll has already called changed(), so returning here avoids announcing the same
        // vote twice.
        return;
    }
    changed();
}

void ClassSession::openPoll(const PollText& text, bool closesByItself, bool playAlong,
                            int pointsIfRight, std::int64_t now) {
    // Starting from a fresh Poll clears the votes, the revealed answer and the record index of the
    // one before. The id keeps rising, so no two polls of a session share one.
    poll_ = Poll{};
    poll_.id = ++lastPollId_;
    poll_.text = text;
    poll_.open = true;
    poll_.closesByItself = closesByItself;
    poll_.playAlong = playAlong;
    poll_.pointsIfRight = pointsIfRight;
    poll_.openedAt = now;
    const QByteArray message = pollMessage(poll_.id, poll_.text);
    for (const Phone& phone : phones_) {
        if (phone.removed) continue;
        for (const ConnectionId id : phone.sockets) link_.send(id, message);
    }
    changed();
}

void ClassSession::closePoll() {
    if (poll_.open) finishPoll();
}

void ClassSession::finishPoll() {
    // The poll is marked closed before anything is sent, and recorded before the phones hear of
    // it. reveal() relies on every closed poll having a record.
    poll_.open = false;
    recordPoll();
    sendClosedToEveryPhone();
    changed();
}

void ClassSession::sendClosedToEveryPhone() {
    for (std::size_t i = 0; i < phones_.size(); ++i) {
        if (phones_[i].removed || phones_[i].sockets.empty()) continue;
        // The message is built per phone because it may carry that phone's own points.
        const QByteArray message = closedFor(static_cast<int>(i));
        for (const ConnectionId id : phones_[i].sockets) link_.send(id, message);
    }
}

void ClassSession::recordPoll() {
    records_.push_back({poll_.text.question, counts(), poll_.right});
    // The index is kept so that reveal() can add the right answer to the record later.
    poll_.record = static_cast<int>(records_.size()) - 1;
}

void ClassSession::reveal(int right) {
    // The second test makes a repeated reveal do nothing, so points are given only once per poll.
    if (poll_.id == 0 || poll_.right) return;
    // Answer and points are set before finishPoll, because both the record and the closing
    // messages read them. With pointsIfRight 50 and votes A, B, A, revealing 0 gives the first and
    // third phone 50 each.
    poll_.right = right;
    if (poll_.playAlong) {
        for (const auto& [phoneIndex, choice] : poll_.votes) {
            if (choice == right)
                phones_[static_cast<std::size_t>(phoneIndex)].points += poll_.pointsIfRight;
        }
    }
    if (poll_.open) {
        // Playing along, the phones learn the answer with the counts; an audience vote
        // still open is only closed.
        finishPoll();
        return;
    }
    // The poll was closed before the reveal, so its record exists but has no answer yet.
    records_[static_cast<std::size_t>(poll_.record)].right = right;
    if (!poll_.playAlong) return;
    sendClosedToEveryPhone();
    changed();
}

QByteArray ClassSession::closedFor(int phoneIndex) const {
    // Only the phones that play along learn the right answer, and only once it is revealed.
    const bool revealed = poll_.playAlong && poll_.right.has_value();
    return closedMessage(
        poll_.id, counts(), revealed ? poll_.right : std::nullopt,
        revealed ? std::optional<int>(phones_[static_cast<std::size_t>(phoneIndex)].points)
                 : std::nullopt);
}

void ClassSession::removePhone(int phoneIndex) {
    if (phoneIndex < 0 || phoneIndex >= static_cast<int>(phones_.size())) return;
    Phone& phone = phones_[static_cast<std::size_t>(phoneIndex)];
    if (phone.removed) return;
    phone.removed = true;
    // Only an open poll loses the vote; a closed one keeps it, so its counts still match the
    // record.
    if (poll_.open) poll_.votes.erase(phoneIndex);
    // A copy is needed because closeSocket erases from phone.sockets while the loop runs.
    const std::vector<ConnectionId> sockets = phone.sockets;
    for (const ConnectionId id : sockets) {
        link_.send(id, refusedMessage(kRemoved));
        closeSocket(id);
    }
    // The removed phone may have been the last one without a vote, so the poll can be complete
    // now.
    if (poll_.open && poll_.closesByItself && everyPhoneVoted()) {
        finishPoll();
        return;
    }
    changed();
}

void ClassSession::closeSocket(ConnectionId connection) {
    // The entry goes first, so if the link reports the close back through disconnected(), nothing
    // is left to undo.
    disconnected(connection);
    link_.close(connection);
}

// Votes of phones without a socket are left out on both sides. With three phones connected, two of
// them having voted, and a vote from a phone that left, the result is 2 of 3 and the poll stays
// open. With nobody connected the answer is false.
bool ClassSession::everyPhoneVoted() const {
    int connectedPhones = 0;
    for (const Phone& phone : phones_) {
        if (!phone.removed && !phone.sockets.empty()) ++connectedPhones;
    }
    int votesOfConnected = 0;
    for (const auto& [phoneIndex, choice] : poll_.votes) {
        if (!phones_[static_cast<std::size_t>(phoneIndex)].sockets.empty()) ++votesOfConnected;
    }
    return connectedPhones > 0 && votesOfConnected >= connectedPhones;
}

// Removed phones are searched too, so their names stay taken.
bool ClassSession::nameTaken(const QString& name) const {
    return std::any_of(phones_.begin(), phones_.end(),
                       [&name](const Phone& phone) { return namesEqual(phone.name, name); });
}

int ClassSession::joinedCount() const {
    return static_cast<int>(std::count_if(phones_.begin(), phones_.end(), [](const Phone& p) {
        return !p.removed && !p.sockets.empty();
    }));
}

Counts ClassSession::counts() const {
    Counts counts{};
    for (const auto& [phoneIndex, choice] : poll_.votes) ++counts[static_cast<std::size_t>(choice)];
    return counts;
}

std::vector<RankEntry> ClassSession::ranking(int places) const {
    std::vector<RankEntry> entries;
    for (const Phone& phone : phones_) {
        if (!phone.removed) entries.push_back({phone.name, phone.points});
    }
    // Higher points come first and equal points are ordered by name. For 30, 50 and 30 points with
    // two places, the result is the 50 and the alphabetically first of the two with 30.
    std::stable_sort(entries.begin(), entries.end(), [](const RankEntry& a, const RankEntry& b) {
        if (a.points != b.points) return a.points > b.points;
        return a.name.localeAwareCompare(b.name) < 0;
    });
    if (static_cast<int>(entries.size()) > places) entries.resize(static_cast<std::size_t>(places));
    return entries;
}

void ClassSession::changed() {
    // The counter rises before the callback, so a listener that reads changes() sees the new
    // value.
    ++changes_;
    if (onChange) onChange();
}

}  // namespace classroom
