// How the class mode follows the game: each game event it needs is hooked by wrapping the
// handler the game window bound, so the game's own handlers stay as they are. While the
// mode is off every hook only calls the game's handler.
#include <utility>

#include "classroom/class_session.h"
#include "game/answer_fields.h"
#include "ui/classroom_mode.h"

using namespace Qt::StringLiterals;
using platform::Control;

namespace {

// The screen shows the answer positions 1, 3, 2, 4 as A, B, C, D.
constexpr std::array<int, 4> kPositionOfLetter = {1, 3, 2, 4};

QString oneLine(QString text) {
    text.replace(u"\r\n"_s, u" "_s);
    return text.simplified();
}

// Runs before() and after() around whatever handler the control already has.
void wrap(Control& control, const std::function<void()>& before,
          const std::function<void()>& after) {
    if (control.onMouseDown) {
        control.onMouseDown = [old = std::move(control.onMouseDown), before,
                               after](const platform::MouseEvent& event) {
            before();
            old(event);
            after();
        };
    } else if (control.onClick) {
        control.onClick = [old = std::move(control.onClick), before, after] {
            before();
            old();
            after();
        };
    }
}

// An answer the 50:50 joker took away: hidden, or shown red in short-display mode.
bool looksRemoved(const Control& label) {
    return !label.visible || label.font.color == game::kRemovedAnswerRed;
}

}  // namespace

void ClassroomMode::hookGame() {
    const auto nothing = [] {};
    // Every action in the game ends what the overlays show of the last vote.
    const forms::Form1Controls& w = window_;
    for (Control* control :
         {&w.Button_Frage, &w.Button_Richtig, &w.Antwortenanzeiger, &w.Button_aufhoeren,
          &w.Button_nochmal, &w.Click_A, &w.Click_B, &w.Click_C, &w.Click_D, &w.Click_Jo_Tel}) {
        wrap(
            *control, [this] { hideResults(); }, nothing);
    }
    auto questionWasOpen = std::make_shared<bool>(false);
    wrap(
        window_.Button_Frage,
        [this, questionWasOpen] { *questionWasOpen = program_.game.questionOpen; },
        [this, questionWasOpen] {
            if (!*questionWasOpen && program_.game.questionOpen) questionShown();
        });
    wrap(
        window_.Button_Richtig,
        [this, questionWasOpen] { *questionWasOpen = program_.game.questionOpen; },
        [this, questionWasOpen] {
            if (*questionWasOpen) answerRevealed();
        });
    // With answers on request the phones get the question once the projector shows all its
    // answers: the last press of [Antworten] opens what waited for it. That press shows
    // again what a 50:50 took while they were held back, so only red ones stay taken.
    wrap(window_.Antwortenanzeiger, nothing, [this] {
        if (answersKeptBack()) return;
        noteRemovedAnswers();
        openWaitingPoll();
    });
    wrap(
        window_.Click_Jo_50, [this] { hideResults(); }, [this] { noteRemovedAnswers(); });
    auto thirdJokerActs = std::make_shared<bool>(false);
    wrap(
        window_.Click_Jo_Pub,
        [this, thirdJokerActs] {
            hideResults();
            *thirdJokerActs = program_.game.questionOpen && !window_.Joker_pub_weg.visible;
        },
        [this, thirdJokerActs] {
            if (!*thirdJokerActs) return;
            if (!program_.settings.nextQuestionJoker) {
                audienceVote();
            } else if (program_.game.questionOpen) {
                questionShown();  // another question in place of the rejected one
            }
        });

    window_.classroom.Klasse_Timer.onTimer = [this] {
        if (running()) session_->tick(now());
    };
    window_.form.onKeyPreview = [this, old = std::move(window_.form.onKeyPreview)](int key,
                                                                                   bool shift) {
        if (presenterKey(key)) return true;
        return old ? old(key, shift) : false;
    };
    window_.form.onEventHandled = [this, old = std::move(window_.form.onEventHandled)] {
        if (old) old();
        refreshProjector();
    };
    window_.form.onActivate = [this, old = std::move(window_.form.onActivate)] {
        if (old) old();
        // The A switch starts the mode at the first start-up that reads it, not at every one.
        const int port = program_.settings.classroom.switchPort;
        if (port && !switchTried_) {
            switchTried_ = true;
            start(port);
        }
    };
}

bool ClassroomMode::presenterKey(int key) {
    if (!running()) return false;
    switch (key) {
        case 'K':
            toggleJoinPanel();
            return true;
        case 'S':
            closeVote();
            return true;
        case 'L':
            toggleRanking();
            return true;
        default:
            return false;
    }
}

void ClassroomMode::hideResults() {
    if (!barsShown_ && !rankingShown_) return;
    barsShown_ = rankingShown_ = false;
    stale_ = true;
}

classroom::PollText ClassroomMode::pollText() const {
    classroom::PollText text;
    text.question = oneLine(window_.Anz_FZ1.caption);
    for (std::size_t letter = 0; letter < 4; ++letter) {
        text.answers[letter] = oneLine(window_.answerLabel(kPositionOfLetter[letter]).caption);
    }
    return text;
}

int ClassroomMode::pointsForThisQuestion() const {
    return classroom::playAlongPoints(program_.game.level + 1);
}

void ClassroomMode::noteRemovedAnswers() {
    for (std::size_t letter = 0; letter < 4; ++letter) {
        removedByFiftyFifty_[letter] = looksRemoved(window_.answerLabel(kPositionOfLetter[letter]));
    }
}

bool ClassroomMode::answersKeptBack() const {
    // The button shows only while answers on request still hold some back.
    return window_.Antwortenanzeiger.visible;
}

void ClassroomMode::openWaitingPoll() {
    const WaitingPoll waiting = std::exchange(waitingPoll_, WaitingPoll::None);
    if (!running() || !program_.game.questionOpen) return;
    if (waiting == WaitingPoll::PlayAlong) openPlayAlongPoll();
    if (waiting == WaitingPoll::AudienceVote) openAudienceVote();
}

void ClassroomMode::questionShown() {
    removedByFiftyFifty_ = {};
    pollOnThisQuestion_ = false;
    waitingPoll_ = WaitingPoll::None;
    if (!running()) return;
    if (session_->poll().open) {
        // A vote left open on an earlier question ends without its bars.
        barsPoll_ = session_->poll().id;
        session_->closePoll();
    }
    if (!program_.settings.classroom.playAlong) return;
    if (answersKeptBack()) {
        waitingPoll_ = WaitingPoll::PlayAlong;
        return;
    }
    openPlayAlongPoll();
}

void ClassroomMode::openPlayAlongPoll() {
    session_->openPoll(pollText(), false, true, pointsForThisQuestion(), now());
    pollOnThisQuestion_ = true;
}

void ClassroomMode::audienceVote() {
    if (!running()) return;
    if (answersKeptBack()) {
        waitingPoll_ = WaitingPoll::AudienceVote;
        return;
    }
    openAudienceVote();
}

void ClassroomMode::openAudienceVote() {
    classroom::PollText text = pollText();
    for (std::size_t letter = 0; letter < 4; ++letter) {
        text.offered[letter] = !removedByFiftyFifty_[letter];
    }
    session_->openPoll(text, true, program_.settings.classroom.playAlong, pointsForThisQuestion(),
                       now());
    pollOnThisQuestion_ = true;
}

void ClassroomMode::answerRevealed() {
    waitingPoll_ = WaitingPoll::None;
    if (!running() || !pollOnThisQuestion_) return;
    pollOnThisQuestion_ = false;
    for (std::size_t letter = 0; letter < 4; ++letter) {
        if (kPositionOfLetter[letter] == program_.game.rightPosition) {
            session_->reveal(static_cast<int>(letter));
        }
    }
}
