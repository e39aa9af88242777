// The scenario checks: every "expect" command, each a function of its own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "control_properties.h"
#include "scenario_commands.h"
#include "scenario_run.h"
#include "scenario_text.h"
#include "support/program_variables.h"
#include "support/question_variables.h"

using platform::Control;
using platform::Form;
using namespace scenario_text;

// Only words[1] picks the handler, but the whole line is passed on, so the handlers count from
// words[0] = "expect" and find their own arguments from words[2]. A word that is not in the table
// is not an error here: checkValue reports it if it names neither a variable nor a property.
void ScenarioRun::check(const std::vector<Token>& words) {
    if (words.size() < 2) fail(QStringLiteral("expect what?"));
    // Words that share a handler are told apart inside it by reading words[1] again, so a new
    // alias needs a look at its handler too. An entry here takes precedence over a program
    // variable of the same name.
    static const ScenarioCommand commands[] = {
        {u"ended", &ScenarioRun::checkRunState},   {u"running", &ScenarioRun::checkRunState},
        {u"message", &ScenarioRun::checkMessage},  {u"some", &ScenarioRun::checkMessage},
        {u"no", &ScenarioRun::checkNoMessage},     {u"file", &ScenarioRun::checkFile},
        {u"nofile", &ScenarioRun::checkNoFile},    {u"opened", &ScenarioRun::checkOpened},
        {u"cursor", &ScenarioRun::checkCursor},    {u"dialog", &ScenarioRun::checkDialogFolder},
        {u"store", &ScenarioRun::checkStoreField}, {u"list", &ScenarioRun::checkList},
        {u"folder", &ScenarioRun::checkFolder},    {u"votes", &ScenarioRun::checkVotes},
        {u"phones", &ScenarioRun::checkPhones},    {u"phone", &ScenarioRun::checkPhone},
    };
    // Any other word names a program variable or a control's property.
    const ScenarioCommand::Handler found = findCommand(commands, words[1].text);
    (this->*(found ? found : &ScenarioRun::checkValue))(words);
}

// The parameter at is the index of the "=" itself. For "expect title = Round two" it is 2: the
// text becomes "Round two" and the token is words[3], "Round".
ScenarioRun::ExpectedValue ScenarioRun::valueAfterEquals(const std::vector<Token>& words,
                                                         std::size_t at) const {
    // The size is tested first, so words[at] is read only when both the "=" and a word after it
    // exist; with at = 2 that takes four words.
    if (words.size() <= at + 1 || words[at].text != u"=")
        fail(QStringLiteral("expect ... = VALUE"));
    // A quoted word is the whole value by itself; whatever follows it on the line is not joined
    // on.
    if (words[at + 1].quoted) return {words[at + 1].text, &words[at + 1]};
    QStringList rest;
    for (std::size_t i = at + 1; i < words.size(); ++i) rest << words[i].text;
    return {rest.join(QLatin1Char(' ')), &words[at + 1]};
}

void ScenarioRun::checkRunState(const std::vector<Token>& words) {
    requireStarted();
    const QString& what = words[1].text;
    const bool ended = app_->desktop.ended();
    // One comparison serves both words. If the program has ended and the line says "running", this
    // is true != false, and the check fails with "expected running, got ended".
    if (ended != (what == u"ended")) {
        fail(QStringLiteral("expected %1, got %2")
                 .arg(what, ended ? QStringLiteral("ended") : QStringLiteral("running")));
    }
}

// Searches from the oldest message, so checks take messages in the order they were shown. Gives
// end() when all have been checked, which callers must test before using the result. The iterator
// points into a vector and must not be kept while new messages can arrive.
ScenarioRun::Messages::iterator ScenarioRun::firstUncheckedMessage() {
    return std::find_if(services_.messages.begin(), services_.messages.end(),
                        [](const auto& m) { return !m.checked; });
}

// "expect some" takes any message; "expect message TEXT" wants that text.
void ScenarioRun::checkMessage(const std::vector<Token>& words) {
    const auto unchecked = firstUncheckedMessage();
    if (unchecked == services_.messages.end()) fail(QStringLiteral("expected a message, got none"));
    // The mark uses the message up, for "some" as well as for "message", so the next check moves
    // on to the following one. Without it, two checks in a row would both look at the first
    // message.
    unchecked->checked = true;
    if (words[1].text != u"message") return;
    if (words.size() < 3) fail(QStringLiteral("expect message \"TEXT\""));
    // Both sides are normalized, so a different kind of line break is no mismatch; the failure
    // text still shows both as they were.
    if (normalizeLineBreaks(words[2].text) != normalizeLineBreaks(unchecked->text)) {
        fail(QStringLiteral("expected message %1, got %2")
                 .arg(quoted(words[2].text), quoted(unchecked->text)));
    }
}

void ScenarioRun::checkNoMessage(const std::vector<Token>& words) {
    // A lone "no" is a variable's name like any other.
    if (words.size() <= 2) return checkValue(words);
    // Messages that an earlier check has used up do not count. After two messages and one "expect
    // some", this still fails, with the text of the second.
    const auto unchecked = firstUncheckedMessage();
    if (unchecked != services_.messages.end()) {
        fail(QStringLiteral("expected no message, got ") + quoted(unchecked->text));
    }
}

// Has two forms: with "lines" the expected content comes from the block taken by checkFileLines,
// otherwise from the value after "=" at word 3. Either way the whole file must match, not just a
// part of it.
void ScenarioRun::checkFile(const std::vector<Token>& words) {
    if (words.size() < 3) fail(QStringLiteral("expect file PATH ..."));
    const QString target = path(words[2].text);
    if (words.size() >= 4 && words[3].text == u"lines") return checkFileLines(target);
    // The token is wanted here rather than the joined text, because it carries the bytes to
    // compare with and the file content is never decoded.
    const Token* expected = valueAfterEquals(words, 3).token;
    QFile file(target);
    // Opened without QIODevice::Text, so Qt does not translate line ends and a CRLF in the file is
    // compared as two bytes.
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("expected file %1, got none").arg(words[2].text));
    const QByteArray actual = file.readAll();
    if (actual != expected->bytes) {
        fail(QStringLiteral("expected %1, got %2")
                 .arg(showBytes(expected->bytes), showBytes(actual)));
    }
}

void ScenarioRun::checkFileLines(const QString& target) {
    QByteArray expected;
    // Every line gets a CRLF, the last one included, so a file that lacks its final line break
    // fails. An empty block expects an empty file.
    for (const QString& line : takeBlock()) expected += encodeBlockLine(line) + "\r\n";
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("expected file %1, got none").arg(target));
    const QByteArray actual = file.readAll();
    if (actual != expected)
        fail(QStringLiteral("expected %1, got %2").arg(showBytes(expected), showBytes(actual)));
}

// Exactly these names, hidden ones included: nothing left behind by a save.
void ScenarioRun::checkFolder(const std::vector<Token>& words) {
    if (words.size() < 4 || words[3].text != u"holds") {
        fail(QStringLiteral("expect folder PATH holds NAME..."));
    }
    QStringList expected;
    // The names start after "holds", at word 4. With no names the expected list is empty, and any
    // entry in the folder fails the check.
    for (std::size_t i = 4; i < words.size(); ++i) expected << words[i].text;
    expected.sort();
    QStringList actual =
        QDir(path(words[2].text))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // QDir sorts by its own rules, ignoring case by default, so the entries are sorted again the
    // way the expected names were. Otherwise the same names could differ just in order.
    actual.sort();
    expectEqual(expected.join(QLatin1Char(' ')), actual.join(QLatin1Char(' ')));
}

void ScenarioRun::checkNoFile(const std::vector<Token>& words) {
    if (words.size() < 3) fail(QStringLiteral("expect nofile PATH"));
    // Existence is all that counts: a folder at this path fails the check as well.
    if (QFileInfo::exists(path(words[2].text))) {
        fail(QStringLiteral("expected no file %1, got one").arg(words[2].text));
    }
}

void ScenarioRun::checkOpened(const std::vector<Token>& words) {
    if (words.size() < 3) fail(QStringLiteral("expect opened \"TARGET\""));
    const QString& wanted = words[2].text;
    // Looks through everything opened so far and uses nothing up, unlike the message checks: the
    // order does not matter, and one opening can satisfy several checks.
    for (const QString& target : services_.opened) {
        // The plain comparison comes first and covers targets that are not files, such as web
        // addresses. The second one lets a relative path in the scenario match a target the
        // program opened by its full path, and the other way round.
        if (target == wanted || QFileInfo(target).absoluteFilePath() == path(wanted)) return;
    }
    fail(QStringLiteral("expected %1 opened, got %2")
             .arg(quoted(wanted),
                  services_.opened.empty()
                      ? QStringLiteral("nothing")
                      : quoted(QStringList(services_.opened.begin(), services_.opened.end())
                                   .join(QStringLiteral(", ")))));
}

void ScenarioRun::checkCursor(const std::vector<Token>& words) {
    if (words.size() < 4) fail(QStringLiteral("expect cursor X Y"));
    // Compared as text, not as numbers: "40 25" matches a cursor at 40, 25, while "040 25" does
    // not. A cursor that was never placed gives "(not placed)" and so fails against any pair of
    // numbers.
    const QString expected = words[2].text + QLatin1Char(' ') + words[3].text;
    expectEqual(expected,
                services_.cursorPlaced
                    ? QStringLiteral("%1 %2").arg(services_.cursorX).arg(services_.cursorY)
                    : QStringLiteral("(not placed)"));
}

void ScenarioRun::checkDialogFolder(const std::vector<Token>& words) {
    if (words.size() < 4 || words[2].text != u"folder")
        fail(QStringLiteral("expect dialog folder \"PATH\""));
    if (!services_.lastFileDialog) fail(QStringLiteral("expected a file dialog, got none"));
    const QString actual = services_.lastFileDialog->initialFolder;
    const QString& wanted = words[3].text;
    // A folder matches as written or as the same absolute path. An empty folder is kept out of the
    // path comparison, so only an empty expectation matches it.
    if (actual == wanted ||
        (!actual.isEmpty() && QFileInfo(actual).absoluteFilePath() == path(wanted)))
        return;
    expectEqual(quoted(wanted), quoted(actual));
}

// expect list row K = "TEXT" / expect list rows = N, of the last list dialog shown.
void ScenarioRun::checkList(const std::vector<Token>& words) {
    if (services_.lists.empty()) fail(QStringLiteral("expected a list, got none"));
    const QStringList& rows = services_.lists.back().rows;
    if (words.size() >= 4 && words[2].text == u"rows") {
        expectEqual(valueAfterEquals(words, 3).text, QString::number(rows.size()));
        return;
    }
    if (words.size() < 5 || words[2].text != u"row")
        fail(QStringLiteral("expect list row K = \"TEXT\""));
    // The "=" stands at word 4 here, one further than for "rows", because of K. K is used as an
    // index, so row 0 is the first; an index outside the list yields "(no row)" instead of a
    // crash, and the failure then shows that text.
    expectEqual(valueAfterEquals(words, 4).text,
                rows.value(toNumber(words[3]), QStringLiteral("(no row)")));
}

void ScenarioRun::checkStoreField(const std::vector<Token>& words) {
    requireStarted();
    // A line without a third word gets -1, the same as a missing dot, so one test below covers
    // both. The first dot splits: "3.answer" gives position 3 and field "answer", and further dots
    // would stay in the field.
    const qsizetype dot = words.size() > 2 ? words[2].text.indexOf(QLatin1Char('.')) : -1;
    if (dot < 0) fail(QStringLiteral("expect store N.FIELD = VALUE"));
    const int position = words[2].text.left(dot).toInt();
    const auto [expected, token] = valueAfterEquals(words, 3);
    const auto actual =
        test_support::storeFieldText(app_->program.questions, position, words[2].text.mid(dot + 1));
    if (!actual) fail(QStringLiteral("no such store field ") + words[2].text);
    expectShown(expected, *actual, token->quoted);
}

// NAME = VALUE for a program variable; NAME.PROP = VALUE for a window's or control's property,
// where NAME may be Form.Control and PROP may be line.K or item.K.
void ScenarioRun::checkValue(const std::vector<Token>& words) {
    requireStarted();
    const QString& what = words[1].text;
    const auto [expected, token] = valueAfterEquals(words, 2);
    // The last dot splits off the property, since the name may hold dots itself: "Main.Ok.caption"
    // gives "Main.Ok" and "caption".
    const qsizetype dot = what.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        const auto actual = test_support::programVariable(*app_, what);
        if (!actual) fail(QStringLiteral("no such variable ") + what);
        return expectShown(expected, *actual, token->quoted);
    }
    QString name = what.left(dot);
    QString property = what.mid(dot + 1);
    const qsizetype inner = name.lastIndexOf(QLatin1Char('.'));
    // Indexed properties have one dot more. "Main.Memo.line.2" was first split into
    // "Main.Memo.line" and "2"; this moves "line" over, giving "Main.Memo" and "line.2". Otherwise
    // a control called "line" would be looked up.
    if (inner >= 0 && (name.mid(inner + 1) == u"line" || name.mid(inner + 1) == u"item")) {
        property = name.mid(inner + 1) + QLatin1Char('.') + property;
        name = name.left(inner);
    }
    std::optional<QString> actual;
    // Windows are tried first, so a window's name wins over a control of the same name.
    if (Form* form = findForm(name)) {
        actual = formProperty(*form, property);
    } else if (Control* control = findControl(name)) {
        actual = controlProperty(*control, property, services_);
    } else {
        fail(QStringLiteral("no such control ") + name);
    }
    if (!actual) fail(QStringLiteral("no such property ") + property);
    // Only the expected side is put in capitals, so a scenario may write a colour in either case
    // as long as the property itself is given in capitals.
    if (property == u"fontcolor" || property == u"color")
        return expectEqual(expected.toUpper(), *actual);
    // The order of the styles carries no meaning, so both sides are sorted before they are
    // compared.
    if (property == u"fontstyle") return expectEqual(sortedWords(expected), sortedWords(*actual));
    expectShown(expected, *actual, token->quoted);
}

// A quoted expectation is compared, and reported, as quoted text.
void ScenarioRun::expectShown(const QString& expected, const QString& actual, bool asQuoted) const {
    if (asQuoted) return expectEqual(quoted(expected), quoted(actual));
    expectEqual(expected, actual);
}

// "italic  bold" becomes "bold italic": extra spaces vanish, but a word given twice stays twice.
QString ScenarioRun::sortedWords(const QString& text) {
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    return words.join(QLatin1Char(' '));
}
