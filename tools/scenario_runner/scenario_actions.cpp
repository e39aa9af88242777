// The scenario actions: what a user does, and the clock with the timers it fires.
#include <algorithm>

#include "platform/user_actions.h"
#include "scenario_commands.h"
#include "scenario_run.h"
#include "scenario_text.h"

using platform::Control;
using platform::ControlKind;
using platform::Form;
using namespace scenario_text;

// Carries out scenario commands as user actions on the running program. A table leads from the
// command word to a handler, which checks its words, looks up the control or window and hands the
// action to dispatch as a lambda. The handlers go on after fail as if it does not return. Time is
// simulated: now_ moves only when a scenario waits, and timers_ holds the due time of each enabled
// timer, kept in step with the controls by refreshTimers.
void ScenarioRun::act(const QString& command, const std::vector<Token>& words) {
    static const ScenarioCommand commands[] = {
        {u"click", &ScenarioRun::actClick},   {u"press", &ScenarioRun::actPress},
        {u"choose", &ScenarioRun::actChoose}, {u"key", &ScenarioRun::actKey},
        {u"type", &ScenarioRun::actType},     {u"select", &ScenarioRun::actSelect},
        {u"spin", &ScenarioRun::actSpin},     {u"wait", &ScenarioRun::actWait},
        {u"tick", &ScenarioRun::actTick},     {u"close", &ScenarioRun::actClose},
        {u"keys", &ScenarioRun::actKeys},     {u"windowkey", &ScenarioRun::actWindowKey},
        {u"phone", &ScenarioRun::actPhone},
    };
    // Kept out of the table because it is the one command that runs before app_ exists; the next
    // lines already use app_.
    if (command == u"start") return actStart();
    requireStarted();
    if (app_->desktop.ended()) fail(QStringLiteral("the program has ended"));
    const ScenarioCommand::Handler found = findCommand(commands, command);
    if (!found) fail(QStringLiteral("unknown command ") + command);
    (this->*found)(words);
}

// The count includes the command word itself, so a command with one argument needs 2. The message
// takes the first word, so words must not be empty.
void ScenarioRun::needWords(const std::vector<Token>& words, std::size_t count) const {
    if (words.size() < count) fail(QStringLiteral("too few words for ") + words.front().text);
}

// The phones, the event hook and the refused data folder are all set up before app_->start(), so
// they are already in effect for whatever the program does while starting. The classroom gets a
// plain pointer; phones_ keeps the ownership.
void ScenarioRun::actStart() {
    if (app_) fail(QStringLiteral("started twice"));
    app_ = std::make_unique<Application>(services_);
    phones_ = std::make_unique<ScenarioPhones>();
    app_->classroom.useNetwork(phones_.get());
    app_->desktop.afterEvent = [this] { refreshTimers(); };
    if (dataFolderRefuses_) refuseDataFolder();
    app_->start();
    afterAction();
}

void ScenarioRun::actClick(const std::vector<Token>& words) {
    needWords(words, 2);
    Control& control = actionTarget(words[1].text);
    dispatch([&control] { platform::clickControl(control); });
}

void ScenarioRun::actPress(const std::vector<Token>& words) {
    needWords(words, 2);
    Control& control = actionTarget(words[1].text);
    platform::MouseEvent event;
    // The words after the control may come in any order: "right shift" and "shift right" both give
    // a right press with shift. If two buttons are named, the last one counts.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const QString& w = words[i].text;
        if (w == u"left")
            event.button = platform::MouseButton::Left;
        else if (w == u"right")
            event.button = platform::MouseButton::Right;
        else if (w == u"middle")
            event.button = platform::MouseButton::Middle;
        else if (w == u"shift")
            event.shift = true;
        else
            fail(QStringLiteral("unknown press word ") + w);
    }
    dispatch([&control, event] { platform::pressControl(control, event); });
}

// Presses the answer field whose label shows the given text.
void ScenarioRun::actChoose(const std::vector<Token>& words) {
    needWords(words, 2);
    static const char* const letters[] = {"A", "B", "C", "D"};
    Control* field = nullptr;
    // Label and field share their letter: if Antwort_C shows the text, Click_C is pressed. With
    // equal texts the first letter wins. The label is only read, while the field has to pass
    // actionTarget like any other target.
    for (const char* letter : letters) {
        Control* label = findControl(QStringLiteral("Antwort_") + QLatin1String(letter));
        if (label && label->caption == words[1].text) {
            field = &actionTarget(QStringLiteral("Click_") + QLatin1String(letter));
            break;
        }
    }
    if (!field) fail(QStringLiteral("no answer ") + quoted(words[1].text));
    dispatch([field] { platform::pressControl(*field, platform::MouseEvent{}); });
}

void ScenarioRun::actKey(const std::vector<Token>& words) {
    needWords(words, 3);
    Control& control = actionTarget(words[1].text);
    const int code = toNumber(words[2]);
    dispatch([&control, code] { platform::keyDownOnControl(control, code, false); });
}

void ScenarioRun::actType(const std::vector<Token>& words) {
    needWords(words, 3);
    Control& control = actionTarget(words[1].text);
    const QString text = words[2].text;
    dispatch([&control, text] { platform::typeIntoControl(control, text); });
}

void ScenarioRun::actKeys(const std::vector<Token>& words) {
    needWords(words, 3);
    Control& control = actionTarget(words[1].text);
    const QString keys = words[2].text;
    dispatch([&control, keys] { platform::typeKeys(control, keys); });
}

namespace {

// A key by its name: a letter or digit, one of a few named keys, or a virtual key code.
int windowKeyCode(const QString& name) {
    // Named keys come first, then single characters, then numbers. So "a" gives 65, the code of
    // the capital letter, and "7" gives 55, the digit key, not code 7; "13" has two characters and
    // is taken as code 13. An unknown name gives -1, which the caller refuses.
    static const std::pair<const char16_t*, int> named[] = {
        {u"Return", 13}, {u"Escape", 27}, {u"PageDown", 34}, {u"F11", 122}, {u"Period", 190}};
    for (const auto& [keyName, code] : named) {
        if (name == keyName) return code;
    }
    if (name.size() == 1 && name.at(0).isLetterOrNumber()) return name.at(0).toUpper().unicode();
    bool ok = false;
    const int code = name.toInt(&ok);
    return ok ? code : -1;
}

}  // namespace

void ScenarioRun::actWindowKey(const std::vector<Token>& words) {
    needWords(words, 3);
    Form* form = findForm(words[1].text);
    if (!form) fail(QStringLiteral("no such window ") + words[1].text);
    // The key goes to the window itself and not to a control, so actionTarget is not involved and
    // the window's visibility is checked here.
    if (!form->visible) fail(words[1].text + QStringLiteral(" is not visible"));
    const int code = windowKeyCode(words[2].text);
    if (code < 0) fail(QStringLiteral("unknown key ") + words[2].text);
    dispatch([form, code] { platform::keyDownOnWindow(*form, code, false); });
}

void ScenarioRun::actSelect(const std::vector<Token>& words) {
    needWords(words, 3);
    Control& control = actionTarget(words[1].text);
    const int index = toNumber(words[2]);
    // Checked before dispatch, so a wrong index ends the scenario with a message and never reaches
    // the control. Valid entries run from 0 to size - 1.
    if (index < 0 || index >= control.items.size()) fail(QStringLiteral("no such entry"));
    dispatch([&control, index] { platform::selectInControl(control, index); });
}

void ScenarioRun::actSpin(const std::vector<Token>& words) {
    needWords(words, 3);
    Control& control = actionTarget(words[1].text);
    const bool up = words[2].text == u"up";
    dispatch([&control, up] { platform::spinControl(control, up); });
}

void ScenarioRun::actWait(const std::vector<Token>& words) {
    needWords(words, 2);
    waitMilliseconds(toNumber(words[1]));
}

// Fires a timer directly, without waiting for its due time and without moving now_.
void ScenarioRun::actTick(const std::vector<Token>& words) {
    needWords(words, 2);
    Control* timer = findControl(words[1].text);
    if (!timer || timer->kind != ControlKind::Timer)
        fail(QStringLiteral("no such timer ") + words[1].text);
    const int count = words.size() >= 3 ? toNumber(words[2]) : 1;
    if (!timer->enabled) fail(words[1].text + QStringLiteral(" is not enabled"));
    // The handler may disable its own timer or end the program, so both are asked again before
    // each round. If 5 ticks are wanted and the timer stops itself after 2, the loop ends there
    // without a failure.
    for (int i = 0; i < count && timer->enabled && !app_->desktop.ended(); ++i) fireTimer(*timer);
}

void ScenarioRun::actClose(const std::vector<Token>& words) {
    needWords(words, 2);
    Form* form = findForm(words[1].text);
    if (!form) fail(QStringLiteral("no such window ") + words[1].text);
    if (!form->visible) fail(words[1].text + QStringLiteral(" is not visible"));
    // A window with its own close handler decides for itself what happens; hiding is the default
    // for the others.
    dispatch([form] {
        if (form->onCloseButton)
            form->onCloseButton();
        else
            form->hide();
    });
}

// Brings timers_ in line with the controls. A timer that was just enabled or has a new interval
// starts counting from now_: at 1000 with interval 250 it is due at 1250. One that is unchanged
// keeps its due time, so frequent calls do not delay it. Disabled timers are dropped, as are all
// of them once the program has ended.
void ScenarioRun::refreshTimers() {
    if (!app_) return;
    for (Form* form : app_->desktop.forms()) {
        for (Control& control : form->controls()) {
            if (control.kind != ControlKind::Timer) continue;
            auto found = timers_.find(&control);
            if (!control.enabled || app_->desktop.ended()) {
                if (found != timers_.end()) timers_.erase(found);
            } else if (found == timers_.end() || found->second.interval != control.interval) {
                timers_[&control] = {now_ + std::max(1, control.interval), control.interval};
            }
        }
    }
}

void ScenarioRun::fireTimer(Control& timer) {
    dispatch([&timer] {
        if (timer.onTimer) timer.onTimer();
    });
}

// Jumps from one due time to the next instead of sleeping. From 0, a wait of 1000 with a 400 timer
// fires it at 400 and 800; the next due time, 1200, lies past the target and stays for a later
// wait.
void ScenarioRun::waitMilliseconds(long long milliseconds) {
    const long long target = now_ + milliseconds;
    refreshTimers();
    while (!app_->desktop.ended()) {
        auto next = std::min_element(
            timers_.begin(), timers_.end(),
            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        // A timer due exactly at the target still fires.
        if (next == timers_.end() || next->second.due > target) break;
        Control& timer = *next->first;
        now_ = next->second.due;
        // Moved on before the handler runs, because refreshTimers may erase or replace this entry
        // and next must not be used after that. The step is at least 1, so an interval of 0 cannot
        // hold the loop at the same instant.
        next->second.due += std::max(1, timer.interval);
        // The program's clock shows the time within the day and starts again at 0 after kDay,
        // while now_ keeps growing. It is set first so that the handler sees the moment its timer
        // was due.
        services_.clock = static_cast<int>(now_ % kDay);
        fireTimer(timer);
    }
    // Covers the rest of the wait after the last timer, also when the program ended on the way.
    now_ = target;
    services_.clock = static_cast<int>(now_ % kDay);
}
