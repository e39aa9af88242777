// Runs a scenario file line by line, handing each line to its command, and finds controls.
#include "scenario_run.h"

#include <stdexcept>

#include "scenario_text.h"

using platform::Control;
using platform::Form;
using namespace scenario_text;

// The folder "windir" is created right away so that the Windows folder the services report exists
// before the first line runs. The clock takes its first value from now_, whose initializer has
// already been applied when this body runs.
ScenarioRun::ScenarioRun(QString fileName, QStringList lines, const QString& folder)
    : fileName_(std::move(fileName)), lines_(std::move(lines)), folder_(folder) {
    folder_.mkpath(QStringLiteral("windir"));
    services_.windowsFolderPath = folder_.absoluteFilePath(QStringLiteral("windir"));
    services_.clock = static_cast<int>(now_);
}

// Both inner handlers turn a library exception into a ScenarioFailure for the current line.
// ScenarioFailure does not derive from std::exception, so one thrown by fail() inside execute()
// passes them and reaches the outer handler. The loop counter is a member because commands with a
// block move it past the lines they consume.
QString ScenarioRun::run() {
    try {
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            const QString line = lines_.at(index_).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            std::vector<Token> words;
            try {
                words = tokenize(line);
            } catch (const std::exception& error) {
                fail(QString::fromUtf8(error.what()));
            }
            try {
                execute(words);
            } catch (const std::runtime_error& error) {
                fail(QString::fromUtf8(error.what()));
            }
        }
        index_ = static_cast<int>(lines_.size());
        for (const auto& message : services_.messages) {
            if (!message.checked) fail(QStringLiteral("unchecked message ") + quoted(message.text));
        }
    } catch (const ScenarioFailure& failure) {
        return QStringLiteral("%1:%2: %3").arg(fileName_).arg(failure.line).arg(failure.message);
    }
    return {};
}

void ScenarioRun::fail(const QString& message) const {
    throw ScenarioFailure{index_ + 1, message};
}

void ScenarioRun::expectEqual(const QString& expected, const QString& actual) const {
    if (expected != actual) fail(QStringLiteral("expected %1, got %2").arg(expected, actual));
}

QString ScenarioRun::path(const QString& relative) const {
    return folder_.absoluteFilePath(relative);
}

void ScenarioRun::requireStarted() const {
    if (!app_) fail(QStringLiteral("the program has not been started"));
}

// Expects index_ on the command's own line and leaves it on "end", so that the loop in run() goes
// on with the line after it. Block lines are kept untrimmed, and blank lines or lines starting
// with # are content here.
QStringList ScenarioRun::takeBlock() {
    QStringList block;
    for (++index_; index_ < lines_.size(); ++index_) {
        if (lines_.at(index_).trimmed() == u"end") return block;
        block.push_back(lines_.at(index_));
    }
    // Steps back onto the last line, so that the failure names a line that exists.
    --index_;
    fail(QStringLiteral("block without end"));
}

void ScenarioRun::execute(const std::vector<Token>& words) {
    const QString& command = words.front().text;
    if (command == u"expect") {
        check(words);
    } else if (!setUp(words)) {
        act(command, words);
    }
}

Form* ScenarioRun::findForm(const QString& name) {
    return app_ ? app_->desktop.findForm(name) : nullptr;
}

// "Form.Control" is split at the first dot and searched in forms of that name only. A bare name
// takes the first match in the desktop's order of forms.
Control* ScenarioRun::findControl(const QString& name, Form** formOut) {
    if (!app_) return nullptr;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const auto& forms = app_->desktop.forms();
    for (Form* form : forms) {
        if (dot >= 0 && form->name() != name.left(dot)) continue;
        if (Control* control = form->find(dot >= 0 ? name.mid(dot + 1) : name)) {
            if (formOut) *formOut = form;
            return control;
        }
    }
    return nullptr;
}

// Climbs from the control through its parents, which are looked up by name in the same form, until
// one has no parent or the parent is not found. A hidden or disabled ancestor is reported under
// the name the scenario used.
void ScenarioRun::requireUsable(const Control& control, Form& form, const QString& name) {
    if (!form.visible) fail(name + QStringLiteral(" is not visible"));
    // A menu entry is reachable only through menus that are themselves shown and enabled.
    for (const Control* c = &control; c; c = c->parent.isEmpty() ? nullptr : form.find(c->parent)) {
        if (!c->visible) fail(name + QStringLiteral(" is not visible"));
        if (!c->enabled) fail(name + QStringLiteral(" is not enabled"));
    }
}

// The common entry for actions on a control: it either returns one the user could operate or ends
// the scenario.
Control& ScenarioRun::actionTarget(const QString& name) {
    requireStarted();
    Form* form = nullptr;
    Control* control = findControl(name, &form);
    if (!control) fail(QStringLiteral("no such control ") + name);
    requireUsable(*control, *form, name);
    return *control;
}

void ScenarioRun::dispatch(const std::function<void()>& handler) {
    app_->desktop.dispatch(handler);
    afterAction();
}

void ScenarioRun::afterAction() {
    if (!services_.failure.isEmpty()) {
        // Copied and cleared first because fail() throws and nothing after it would run.
        const QString failure = services_.failure;
        services_.failure.clear();
        fail(failure);
    }
}
