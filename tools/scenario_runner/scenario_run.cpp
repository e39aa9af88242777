// Runs a scenario file line by line: the set-up commands and finding controls.
#include "scenario_run.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "scenario_text.h"

using platform::Control;
using platform::Form;
using platform::scripted::DialogAnswer;
using namespace scenario_text;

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
        QStringLiteral("args"),   QStringLiteral("dialog"), QStringLiteral("confirm"),
        QStringLiteral("unsaved")};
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
    } else if (command == u"unsaved") {
        need(2);
        DialogAnswer answer;
        answer.kind = DialogAnswer::Kind::SaveChanges;
        const QString choice = words[1].text;
        if (choice == u"save")
            answer.saveChoice = platform::SaveChoice::Save;
        else if (choice == u"discard")
            answer.saveChoice = platform::SaveChoice::Discard;
        else if (choice == u"cancel")
            answer.saveChoice = platform::SaveChoice::Cancel;
        else
            fail(QStringLiteral("unsaved wants save, discard or cancel"));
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
