/*
 * Runs the class mode from start to stop and carries out its menu actions. attach() binds the menu
 * and then hooks the game; start() hands a new session to the network, and stop() keeps that
 * session's records before dropping it. An existing session_ is what running() means, so actions
 * that need one return early without it. Actions that change the display mostly just set stale_,
 * and refreshProjector() does the drawing at its next call.
 */
#include "ui/classroom_mode.h"

#include <QRandomGenerator>

#include "classroom/join_pin.h"
#include "classroom/poll_evaluation.h"
#include "platform/atomic_writer.h"
#include "platform/errors.h"

using namespace Qt::StringLiterals;

namespace {

// 128 bits from the system's source: the token is all that proves a phone is itself.
QString newToken() {
    QString token;
    // Four 32-bit numbers, each padded with zeros to 8 hex digits, give 32 characters. Without the
    // padding a small number would shorten the token.
    for (int i = 0; i < 4; ++i) {
        token +=
            QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QChar(u'0'));
    }
    return token;
}

constexpr std::int64_t kDay = 24LL * 3600 * 1000;

}  // namespace

ClassroomMode::ClassroomMode(Program& program, const forms::Form1Controls& gameWindow)
    : program_(program), window_(gameWindow) {}

QString ClassroomMode::joinAddress() const {
    return session_ ? address_ + u"/?pin="_s + session_->pin() : QString();
}

std::int64_t ClassroomMode::now() {
    // The clock counts from midnight: past it, the day goes on.
    const std::int64_t clock = program_.services.millisecondsSinceMidnight();
    // A reading more than half a day behind the last one means midnight has passed; a smaller step
    // back does not add a day. From 86,399,000 to 1,000: 43,201,000 is less than 86,399,000, so a
    // day is added and the result is 86,401,000 instead of a jump back.
    if (clock + kDay / 2 < lastClock_) dayOffset_ += kDay;
    lastClock_ = clock;
    return clock + dayOffset_;
}

// session_ is set only after the network has started, so each failure on the way shows a message
// and leaves the mode off.
void ClassroomMode::start(int port) {
    if (running()) return;
    if (!network_) {
        program_.services.showMessage(program_.texts.classUnavailable);
        return;
    }
    // The clock seeds only the numbers the session gets through randomBelow. The PIN and the
    // tokens come from the system's generator, because they must not be predictable.
    names_.reseed(program_.services.millisecondsSinceMidnight());
    const auto randomBelow = [this](std::uint32_t n) { return names_.next(n); };
    const auto pinRandom = [](std::uint32_t n) { return QRandomGenerator::system()->bounded(n); };
    classroom::ClassLimits limits;
    limits.maxPhones = program_.settings.classroom.maxPhones;
    auto session = std::make_unique<classroom::ClassSession>(
        network_->link(), classroom::newJoinPin(pinRandom), limits,
        program_.settings.classroom.typedNames, randomBelow, newToken);
    const Texts& texts = program_.texts;
    try {
        address_ = network_->start(port, *session, [this] { return now(); });
    } catch (const classroom::PortUnavailable& error) {
        program_.services.showMessage(texts.classCannotStart + u"\r\n"_s +
                                      texts.classPortUnavailable.arg(error.port()));
        return;
    } catch (const platform::Error& error) {
        program_.services.showMessage(texts.classCannotStart + u"\r\n"_s + error.text());
        return;
    }
    // Moving the pointer leaves the session object where it is, so the reference given to the
    // network stays valid.
    session_ = std::move(session);
    // Only marks the overlays as out of date; a burst of changes then costs one redraw at the next
    // refresh.
    session_->onChange = [this] { stale_ = true; };
    // Needs both session_ and address_, since joinAddress() is empty without a session.
    network_->showJoinCode(joinAddress(), window_.classroom.Klasse_QR.name);
    joinPanelShown_ = true;
    rankingShown_ = barsShown_ = false;
    window_.classroom.Klasse_Timer.enabled = true;
    stale_ = true;
    refreshProjector();
}

void ClassroomMode::stop() {
    if (!running()) return;
    // The network was given a reference to the session, so it stops before the session is
    // destroyed.
    network_->stop();
    const auto& records = session_->records();
    // records refers into the session, so it must be copied before the reset below.
    earlierRecords_.insert(earlierRecords_.end(), records.begin(), records.end());
    session_.reset();
    window_.classroom.Klasse_Timer.enabled = false;
    stale_ = true;
    refreshProjector();
}

void ClassroomMode::toggleMode() {
    if (running()) {
        stop();
    } else {
        const int port = program_.settings.classroom.switchPort;
        // The A switch's port is used when there is one; 0 stands for none and gives the default
        // port.
        start(port ? port : ClassroomSettings::kDefaultPort);
    }
}

void ClassroomMode::toggleJoinPanel() {
    if (!running()) return;
    joinPanelShown_ = !joinPanelShown_;
    stale_ = true;
}

// Needs no stale_ here: refreshProjector() notices the closed poll by its id and shows the bars.
void ClassroomMode::closeVote() {
    if (running()) session_->closePoll();
}

void ClassroomMode::toggleRanking() {
    if (!running()) return;
    rankingShown_ = !rankingShown_;
    stale_ = true;
}

// The dialog leaves out removed phones, so its rows do not match positions in the phone list;
// indexes translates them. With phones 0, 1, 2 and phone 1 removed, row 1 stands for phone 2.
void ClassroomMode::removeName() {
    if (!running()) return;
    std::vector<int> indexes;
    platform::ListDialogOptions options;
    options.title = program_.texts.classRemoveTitle;
    options.heading = program_.texts.classRemoveHeading;
    options.pickCaption = program_.texts.classRemoveButton;
    const auto& phones = session_->phones();
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (phones[i].removed) continue;
        indexes.push_back(static_cast<int>(i));
        options.rows << phones[i].name;
    }
    if (indexes.empty()) {
        program_.services.showMessage(program_.texts.classNobodyJoined);
        return;
    }
    const auto row = program_.services.listDialog(options);
    // No row when the dialog is cancelled; the range check guards the lookup in indexes.
    if (row && *row >= 0 && *row < static_cast<int>(indexes.size())) {
        session_->removePhone(indexes[static_cast<std::size_t>(*row)]);
    }
}

// The setting is read when a question is shown and when an audience vote opens, so switching it
// neither opens nor closes a poll.
void ClassroomMode::togglePlayAlong() {
    bool& playAlong = program_.settings.classroom.playAlong;
    playAlong = !playAlong;
    stale_ = true;
}

void ClassroomMode::toggleTypedNames() {
    bool& typed = program_.settings.classroom.typedNames;
    typed = !typed;
    // The session got its own value when it was created, so a running one must be told of the
    // change.
    if (session_) session_->setTypedNames(typed);
    stale_ = true;
}

std::vector<classroom::PollRecord> ClassroomMode::allRecords() const {
    // Earlier runs come first and the running session's records last, so the evaluation keeps the
    // order of the runs.
    std::vector<classroom::PollRecord> records = earlierRecords_;
    if (session_)
        records.insert(records.end(), session_->records().begin(), session_->records().end());
    return records;
}

void ClassroomMode::saveEvaluation() {
    const auto records = allRecords();
    if (records.empty()) {
        program_.services.showMessage(program_.texts.classNoVoteYet);
        return;
    }
    platform::FileDialogOptions options;
    const QString& evaluation = program_.texts.classEvaluation;
    options.title = program_.texts.classEvaluationTitle;
    options.fileName = evaluation + u".csv"_s;
    options.defaultExtension = u"csv"_s;
    options.filters = {{evaluation, u"*.csv"_s}};
    const auto fileName = program_.services.saveFileDialog(options);
    // A cancelled dialog writes nothing.
    if (!fileName) return;
    platform::saveFileAtomically(*fileName, classroom::evaluationFile(records));
}

void ClassroomMode::attach() {
    const auto onClick = [this](platform::Control& item, void (ClassroomMode::*handler)()) {
        item.onClick = [this, handler] { (this->*handler)(); };
    };
    const forms::ClassMenu& menu = window_.classMenu;
    onClick(menu.KlassenmodusStarten1, &ClassroomMode::toggleMode);
    onClick(menu.AnmeldungZeigen1, &ClassroomMode::toggleJoinPanel);
    onClick(menu.AbstimmungSchliessen1, &ClassroomMode::closeVote);
    onClick(menu.Klassenrangliste1, &ClassroomMode::toggleRanking);
    onClick(menu.NameEntfernen1, &ClassroomMode::removeName);
    onClick(menu.AlleSpielenMit1, &ClassroomMode::togglePlayAlong);
    onClick(menu.EigeneNamen1, &ClassroomMode::toggleTypedNames);
    onClick(window_.AuswertungSpeichern1, &ClassroomMode::saveEvaluation);
    // A click on the bars or the ranking is the next action that puts them away.
    for (platform::Control* panel :
         {&window_.classroom.Klasse_Balken, &window_.classroom.Klasse_Rangliste}) {
        panel->onMouseDown = [this](const platform::MouseEvent&) { hideResults(); };
    }
    hookGame();
}
