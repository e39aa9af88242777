#include "scenario_run.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "control_properties.h"
#include "platform/text_codec.h"
#include "platform/user_actions.h"

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::scripted::DialogAnswer;

namespace {

constexpr long long kDay = 24LL * 3600 * 1000;

QString normalizeLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString quoted(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    shown.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString showBytes(const QByteArray& bytes) {
    QString shown;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            shown += QStringLiteral("\\r");
        else if (b == '\n')
            shown += QStringLiteral("\\n");
        else if (b == '\t')
            shown += QStringLiteral("\\t");
        else if (b == '"' || b == '\\')
            shown += QStringLiteral("\\") + QLatin1Char(c);
        else if (b < 32 || b >= 127)
            shown += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
        else
            shown += QLatin1Char(c);
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

int toNumber(const Token& token) {
    bool ok = false;
    const int value = token.text.toInt(&ok);
    if (!ok) throw std::runtime_error("not a number: " + token.text.toStdString());
    return value;
}

platform::Rgb parseColor(const QString& text) {
    bool ok = false;
    const unsigned value = text.mid(1).toUInt(&ok, 16);
    if (!text.startsWith(QLatin1Char('#')) || !ok) throw std::runtime_error("bad colour");
    return value;
}

}  // namespace

ScenarioRun::ScenarioRun(QString fileName, QStringList lines, const QString& folder)
    : fileName_(std::move(fileName)), lines_(std::move(lines)), folder_(folder) {
    folder_.mkpath(QStringLiteral("windir"));
    services_.windowsFolderPath = folder_.absoluteFilePath(QStringLiteral("windir"));
    services_.clock = static_cast<int>(now_);
}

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

QStringList ScenarioRun::takeBlock() {
    QStringList block;
    for (++index_; index_ < lines_.size(); ++index_) {
        if (lines_.at(index_).trimmed() == u"end") return block;
        block.push_back(lines_.at(index_));
    }
    --index_;
    fail(QStringLiteral("block without end"));
}

void ScenarioRun::execute(const std::vector<Token>& words) {
    const QString command = words.front().text;
    static const QStringList setUpCommands = {
        QStringLiteral("file"),   QStringLiteral("folder"), QStringLiteral("readonly"),
        QStringLiteral("windir"), QStringLiteral("clock"),  QStringLiteral("date"),
        QStringLiteral("args"),   QStringLiteral("dialog"), QStringLiteral("confirm")};
    if (command == u"expect") {
        check(words);
    } else if (setUpCommands.contains(command)) {
        setUp(command, words);
    } else {
        act(command, words);
    }
}

void ScenarioRun::setUp(const QString& command, const std::vector<Token>& words) {
    auto need = [&](std::size_t count) {
        if (words.size() < count) fail(QStringLiteral("too few words for ") + command);
    };
    if (command == u"file") {
        need(2);
        const QString target = path(words[1].text);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QByteArray bytes;
        if (words.size() >= 3) {
            bytes = words[2].bytes;
        } else {
            for (const QString& line : takeBlock()) bytes += encodeBlockLine(line) + "\r\n";
        }
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            fail(QStringLiteral("cannot write ") + target);
        }
    } else if (command == u"folder") {
        need(2);
        QDir().mkpath(path(words[1].text));
    } else if (command == u"readonly") {
        need(2);
        const QString target = path(words[1].text);
        if (!readOnlyFiles_.makeReadOnly(target)) fail(QStringLiteral("no such file ") + target);
    } else if (command == u"windir") {
        need(2);
        services_.windowsFolderPath = path(words[1].text);
        QDir().mkpath(services_.windowsFolderPath);
    } else if (command == u"clock") {
        need(2);
        const QStringList parts = words[1].text.split(QRegularExpression(QStringLiteral("[:.]")));
        if (parts.size() != 4) fail(QStringLiteral("clock wants HH:MM:SS.mmm"));
        now_ = ((parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 60 + parts[2].toLongLong()) *
                   1000 +
               parts[3].toLongLong();
        services_.clock = static_cast<int>(now_ % kDay);
    } else if (command == u"date") {
        need(2);
        services_.date = words[1].text;
    } else if (command == u"args") {
        services_.arguments.clear();
        for (std::size_t i = 1; i < words.size(); ++i) services_.arguments << words[i].text;
    } else if (command == u"dialog") {
        need(3);
        DialogAnswer answer;
        const QString kind = words[1].text;
        if (kind == u"open")
            answer.kind = DialogAnswer::Kind::Open;
        else if (kind == u"save")
            answer.kind = DialogAnswer::Kind::Save;
        else if (kind == u"font")
            answer.kind = DialogAnswer::Kind::Font;
        else
            fail(QStringLiteral("unknown dialog ") + kind);
        if (!words[2].quoted && words[2].text == u"cancel") {
            answer.cancel = true;
        } else if (answer.kind == DialogAnswer::Kind::Font) {
            need(4);
            answer.font.name = words[2].text;
            answer.font.setPointSize(toNumber(words[3]));
            for (std::size_t i = 4; i < words.size(); ++i) {
                const QString w = words[i].text;
                if (w == u"bold")
                    answer.font.set(platform::FontStyle::Bold, true);
                else if (w == u"italic")
                    answer.font.set(platform::FontStyle::Italic, true);
                else if (w == u"underline")
                    answer.font.set(platform::FontStyle::Underline, true);
                else if (w.startsWith(QLatin1Char('#')))
                    answer.font.color = parseColor(w);
                else
                    fail(QStringLiteral("unknown font word ") + w);
            }
        } else {
            answer.path = path(words[2].text);
        }
        services_.answers.push_back(answer);
    } else if (command == u"confirm") {
        need(2);
        DialogAnswer answer;
        answer.kind = DialogAnswer::Kind::Confirm;
        answer.cancel = words[1].text != u"yes";
        services_.answers.push_back(answer);
    }
}

Form* ScenarioRun::findForm(const QString& name) {
    return app_ ? app_->desktop.findForm(name) : nullptr;
}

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

void ScenarioRun::requireUsable(const Control& control, Form& form, const QString& name) {
    if (!form.visible) fail(name + QStringLiteral(" is not visible"));
    // A menu entry is reachable only through menus that are themselves shown and enabled.
    for (const Control* c = &control; c; c = c->parent.isEmpty() ? nullptr : form.find(c->parent)) {
        if (!c->visible) fail(name + QStringLiteral(" is not visible"));
        if (!c->enabled) fail(name + QStringLiteral(" is not enabled"));
    }
}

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
        const QString failure = services_.failure;
        services_.failure.clear();
        fail(failure);
    }
}

void ScenarioRun::act(const QString& command, const std::vector<Token>& words) {
    auto need = [&](std::size_t count) {
        if (words.size() < count) fail(QStringLiteral("too few words for ") + command);
    };
    if (command == u"start") {
        if (app_) fail(QStringLiteral("started twice"));
        app_ = std::make_unique<Application>(services_);
        app_->desktop.afterEvent = [this] { refreshTimers(); };
        app_->start();
        afterAction();
        return;
    }
    requireStarted();
    if (app_->desktop.ended()) fail(QStringLiteral("the program has ended"));
    if (command == u"click") {
        need(2);
        Control& control = actionTarget(words[1].text);
        dispatch([&control] { platform::clickControl(control); });
    } else if (command == u"press") {
        need(2);
        Control& control = actionTarget(words[1].text);
        platform::MouseEvent event;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const QString w = words[i].text;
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
    } else if (command == u"choose") {
        need(2);
        static const char* const letters[] = {"A", "B", "C", "D"};
        Control* field = nullptr;
        for (const char* letter : letters) {
            Control* label = findControl(QStringLiteral("Antwort_") + QLatin1String(letter));
            if (label && label->caption == words[1].text) {
                field = &actionTarget(QStringLiteral("Click_") + QLatin1String(letter));
                break;
            }
        }
        if (!field) fail(QStringLiteral("no answer ") + quoted(words[1].text));
        dispatch([field] { platform::pressControl(*field, platform::MouseEvent{}); });
    } else if (command == u"key") {
        need(3);
        Control& control = actionTarget(words[1].text);
        const int code = toNumber(words[2]);
        dispatch([&control, code] { platform::keyDownOnControl(control, code, false); });
    } else if (command == u"type") {
        need(3);
        Control& control = actionTarget(words[1].text);
        const QString text = words[2].text;
        dispatch([&control, text] { platform::typeIntoControl(control, text); });
    } else if (command == u"select") {
        need(3);
        Control& control = actionTarget(words[1].text);
        const int index = toNumber(words[2]);
        if (index < 0 || index >= control.items.size()) fail(QStringLiteral("no such entry"));
        dispatch([&control, index] { platform::selectInControl(control, index); });
    } else if (command == u"spin") {
        need(3);
        Form* form = nullptr;
        Control& control = actionTarget(words[1].text);
        findControl(words[1].text, &form);
        const bool up = words[2].text == u"up";
        dispatch([form, &control, up] { platform::spinControl(*form, control, up); });
    } else if (command == u"wait") {
        need(2);
        waitMilliseconds(toNumber(words[1]));
    } else if (command == u"tick") {
        need(2);
        Control* timer = findControl(words[1].text);
        if (!timer || timer->kind != ControlKind::Timer)
            fail(QStringLiteral("no such timer ") + words[1].text);
        const int count = words.size() >= 3 ? toNumber(words[2]) : 1;
        if (!timer->enabled) fail(words[1].text + QStringLiteral(" is not enabled"));
        for (int i = 0; i < count && timer->enabled && !app_->desktop.ended(); ++i)
            fireTimer(*timer);
    } else if (command == u"close") {
        need(2);
        Form* form = findForm(words[1].text);
        if (!form) fail(QStringLiteral("no such window ") + words[1].text);
        if (!form->visible) fail(words[1].text + QStringLiteral(" is not visible"));
        dispatch([form] {
            if (form->onCloseButton)
                form->onCloseButton();
            else
                form->hide();
        });
    } else {
        fail(QStringLiteral("unknown command ") + command);
    }
}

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

void ScenarioRun::waitMilliseconds(long long milliseconds) {
    const long long target = now_ + milliseconds;
    refreshTimers();
    while (!app_->desktop.ended()) {
        auto next = std::min_element(
            timers_.begin(), timers_.end(),
            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        if (next == timers_.end() || next->second.due > target) break;
        Control& timer = *next->first;
        now_ = next->second.due;
        next->second.due += std::max(1, timer.interval);
        services_.clock = static_cast<int>(now_ % kDay);
        fireTimer(timer);
    }
    now_ = target;
    services_.clock = static_cast<int>(now_ % kDay);
}

void ScenarioRun::check(const std::vector<Token>& words) {
    if (words.size() < 2) fail(QStringLiteral("expect what?"));
    const QString what = words[1].text;
    auto valueAfterEquals = [&](std::size_t at) -> std::pair<QString, const Token*> {
        if (words.size() <= at + 1 || words[at].text != u"=")
            fail(QStringLiteral("expect ... = VALUE"));
        if (words[at + 1].quoted) return {words[at + 1].text, &words[at + 1]};
        QStringList rest;
        for (std::size_t i = at + 1; i < words.size(); ++i) rest << words[i].text;
        return {rest.join(QLatin1Char(' ')), &words[at + 1]};
    };

    if (what == u"ended" || what == u"running") {
        requireStarted();
        const bool ended = app_->desktop.ended();
        if (ended != (what == u"ended")) {
            fail(QStringLiteral("expected %1, got %2")
                     .arg(what, ended ? QStringLiteral("ended") : QStringLiteral("running")));
        }
        return;
    }
    if (what == u"message" || what == u"some" || (what == u"no" && words.size() > 2)) {
        auto unchecked = std::find_if(services_.messages.begin(), services_.messages.end(),
                                      [](const auto& m) { return !m.checked; });
        if (what == u"no") {
            if (unchecked != services_.messages.end()) {
                fail(QStringLiteral("expected no message, got ") + quoted(unchecked->text));
            }
            return;
        }
        if (unchecked == services_.messages.end())
            fail(QStringLiteral("expected a message, got none"));
        unchecked->checked = true;
        if (what == u"message") {
            if (words.size() < 3) fail(QStringLiteral("expect message \"TEXT\""));
            if (normalizeLineBreaks(words[2].text) != normalizeLineBreaks(unchecked->text)) {
                fail(QStringLiteral("expected message %1, got %2")
                         .arg(quoted(words[2].text), quoted(unchecked->text)));
            }
        }
        return;
    }
    if (what == u"file") {
        if (words.size() < 3) fail(QStringLiteral("expect file PATH ..."));
        const QString target = path(words[2].text);
        if (words.size() >= 4 && words[3].text == u"lines") {
            checkFileLines(target);
            return;
        }
        const auto [expectedText, token] = valueAfterEquals(3);
        (void)expectedText;
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("expected file %1, got none").arg(words[2].text));
        const QByteArray actual = file.readAll();
        if (actual != token->bytes) {
            fail(QStringLiteral("expected %1, got %2")
                     .arg(showBytes(token->bytes), showBytes(actual)));
        }
        return;
    }
    if (what == u"nofile") {
        if (words.size() < 3) fail(QStringLiteral("expect nofile PATH"));
        if (QFileInfo::exists(path(words[2].text))) {
            fail(QStringLiteral("expected no file %1, got one").arg(words[2].text));
        }
        return;
    }
    if (what == u"opened") {
        if (words.size() < 3) fail(QStringLiteral("expect opened \"TARGET\""));
        const QString wanted = words[2].text;
        for (const QString& target : services_.opened) {
            if (target == wanted || QFileInfo(target).absoluteFilePath() == path(wanted)) return;
        }
        fail(QStringLiteral("expected %1 opened, got %2")
                 .arg(quoted(wanted),
                      services_.opened.empty()
                          ? QStringLiteral("nothing")
                          : quoted(QStringList(services_.opened.begin(), services_.opened.end())
                                       .join(QStringLiteral(", ")))));
    }
    if (what == u"cursor") {
        if (words.size() < 4) fail(QStringLiteral("expect cursor X Y"));
        const QString expected = words[2].text + QLatin1Char(' ') + words[3].text;
        expectEqual(expected,
                    services_.cursorPlaced
                        ? QStringLiteral("%1 %2").arg(services_.cursorX).arg(services_.cursorY)
                        : QStringLiteral("(not placed)"));
        return;
    }
    if (what == u"dialog") {
        if (words.size() < 4 || words[2].text != u"folder")
            fail(QStringLiteral("expect dialog folder \"PATH\""));
        if (!services_.lastFileDialog) fail(QStringLiteral("expected a file dialog, got none"));
        const QString actual = services_.lastFileDialog->initialFolder;
        const QString wanted = words[3].text;
        if (actual == wanted ||
            (!actual.isEmpty() && QFileInfo(actual).absoluteFilePath() == path(wanted)))
            return;
        expectEqual(quoted(wanted), quoted(actual));
        return;
    }
    if (what == u"store") {
        requireStarted();
        const qsizetype dot = words.size() > 2 ? words[2].text.indexOf(QLatin1Char('.')) : -1;
        if (dot < 0) fail(QStringLiteral("expect store N.FIELD = VALUE"));
        const int position = words[2].text.left(dot).toInt();
        const auto [expected, token] = valueAfterEquals(3);
        (void)token;
        const auto actual = app_->storeField(position, words[2].text.mid(dot + 1));
        if (!actual) fail(QStringLiteral("no such store field ") + words[2].text);
        expectEqual(token->quoted ? quoted(expected) : expected,
                    token->quoted ? quoted(*actual) : *actual);
        return;
    }

    // A property of a control or window, or a variable of the program.
    requireStarted();
    const auto [expected, token] = valueAfterEquals(2);
    const qsizetype dot = what.lastIndexOf(QLatin1Char('.'));
    std::optional<QString> actual;
    if (dot < 0) {
        actual = app_->variable(what);
        if (!actual) fail(QStringLiteral("no such variable ") + what);
    } else {
        // NAME.PROP where NAME may itself be Form.Control and PROP may be line.K or item.K.
        QString name = what.left(dot);
        QString property = what.mid(dot + 1);
        const qsizetype inner = name.lastIndexOf(QLatin1Char('.'));
        if (inner >= 0 && (name.mid(inner + 1) == u"line" || name.mid(inner + 1) == u"item")) {
            property = name.mid(inner + 1) + QLatin1Char('.') + property;
            name = name.left(inner);
        }
        if (Form* form = findForm(name)) {
            actual = formProperty(*form, property);
        } else if (Control* control = findControl(name)) {
            actual = controlProperty(*control, property, services_);
        } else {
            fail(QStringLiteral("no such control ") + name);
        }
        if (!actual) fail(QStringLiteral("no such property ") + property);
        if (property == u"fontcolor" || property == u"color") {
            expectEqual(expected.toUpper(), *actual);
            return;
        }
        if (property == u"fontstyle") {
            QStringList a = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QStringList b = actual->split(QLatin1Char(' '), Qt::SkipEmptyParts);
            a.sort();
            b.sort();
            expectEqual(a.join(QLatin1Char(' ')), b.join(QLatin1Char(' ')));
            return;
        }
    }
    if (token->quoted) {
        expectEqual(quoted(expected), quoted(*actual));
    } else {
        expectEqual(expected, *actual);
    }
}

void ScenarioRun::checkFileLines(const QString& target) {
    QByteArray expected;
    for (const QString& line : takeBlock()) expected += encodeBlockLine(line) + "\r\n";
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("expected file %1, got none").arg(target));
    const QByteArray actual = file.readAll();
    if (actual != expected)
        fail(QStringLiteral("expected %1, got %2").arg(showBytes(expected), showBytes(actual)));
}
