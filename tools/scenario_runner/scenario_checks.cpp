// The scenario checks: every "expect" command.
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "control_properties.h"
#include "scenario_run.h"
#include "scenario_text.h"

using platform::Control;
using platform::ControlKind;
using platform::Form;
using namespace scenario_text;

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
    if (what == u"list") {
        // expect list row K = "TEXT" / expect list rows = N, of the last list shown
        if (services_.lists.empty()) fail(QStringLiteral("expected a list, got none"));
        const QStringList& rows = services_.lists.back().rows;
        if (words.size() >= 4 && words[2].text == u"rows") {
            expectEqual(valueAfterEquals(3).first, QString::number(rows.size()));
            return;
        }
        if (words.size() < 5 || words[2].text != u"row")
            fail(QStringLiteral("expect list row K = \"TEXT\""));
        const qsizetype row = toNumber(words[3]);
        expectEqual(valueAfterEquals(4).first, rows.value(row, QStringLiteral("(no row)")));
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
