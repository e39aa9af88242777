// The scenario set-up: files, folders, the clock, the switches and the answers to dialogs,
// all arranged before or between actions.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "scenario_commands.h"
#include "scenario_run.h"
#include "scenario_text.h"

using platform::scripted::DialogAnswer;
using namespace scenario_text;

// Looks up the line's first word in the table and runs the matching handler on this object, or
// returns false with nothing changed when no entry matches, so the line needs at least one word.
// Handlers get the whole line, command word included: the first argument is words[1], and the
// counts given to needWords include the command. The handlers either change the disk or fill in
// services_, where the dialog, confirm and unsaved handlers all append to the same answers list.
bool ScenarioRun::setUp(const std::vector<Token>& words) {
    static const ScenarioCommand commands[] = {
        {u"file", &ScenarioRun::setUpFile},
        {u"folder", &ScenarioRun::setUpFolder},
        {u"readonly", &ScenarioRun::setUpReadOnly},
        {u"windir", &ScenarioRun::setUpWindowsFolder},
        {u"clock", &ScenarioRun::setUpClock},
        {u"date", &ScenarioRun::setUpDate},
        {u"args", &ScenarioRun::setUpArguments},
        {u"dialog", &ScenarioRun::setUpDialog},
        {u"confirm", &ScenarioRun::setUpConfirm},
        {u"unsaved", &ScenarioRun::setUpUnsaved},
        {u"disk", &ScenarioRun::setUpDisk},
        {u"shell", &ScenarioRun::setUpShell},
        {u"datafolder", &ScenarioRun::setUpDataFolder},
    };
    const ScenarioCommand::Handler found = findCommand(commands, words.front().text);
    if (!found) return false;
    (this->*found)(words);
    return true;
}

// The bytes of one quoted word, or the block up to "end", each line ended by CR LF.
void ScenarioRun::setUpFile(const std::vector<Token>& words) {
    needWords(words, 2);
    const QString target = path(words[1].text);
    // Opening a file for writing does not create missing folders, so the parent path has to exist
    // first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QByteArray bytes;
    // Without a third word the content comes from the following block, and an empty block gives an
    // empty file. The quoted form uses the token's bytes rather than its text, so \xHH reaches the
    // file as exactly that byte and no line end is added.
    if (words.size() >= 3) {
        bytes = words[2].bytes;
    } else {
        for (const QString& line : takeBlock()) bytes += encodeBlockLine(line) + "\r\n";
    }
    QFile file(target);
    // WriteOnly truncates, so setting up the same file twice leaves only the later content. A
    // short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write ") + target);
    }
}

void ScenarioRun::setUpFolder(const std::vector<Token>& words) {
    needWords(words, 2);
    QDir().mkpath(path(words[1].text));
}

void ScenarioRun::setUpReadOnly(const std::vector<Token>& words) {
    needWords(words, 2);
    const QString target = path(words[1].text);
    // The file must already be there, so a readonly line belongs after the file line that creates
    // its target.
    if (!readOnlyFiles_.makeReadOnly(target)) fail(QStringLiteral("no such file ") + target);
}

void ScenarioRun::setUpWindowsFolder(const std::vector<Token>& words) {
    needWords(words, 2);
    services_.windowsFolderPath = path(words[1].text);
    QDir().mkpath(services_.windowsFolderPath);
}

void ScenarioRun::setUpClock(const std::vector<Token>& words) {
    needWords(words, 2);
    // Colon and dot both separate, so 08:30:15.250 splits into 08, 30, 15 and 250. The indexing
    // below depends on there being exactly four parts.
    const QStringList parts = words[1].text.split(QRegularExpression(QStringLiteral("[:.]")));
    if (parts.size() != 4) fail(QStringLiteral("clock wants HH:MM:SS.mmm"));
    // Milliseconds since midnight: 08:30:15.250 gives (8 * 60 + 30) * 60 + 15 = 30615 seconds,
    // hence 30615250. The last part is a plain count of milliseconds, so ".5" adds 5, not 500.
    now_ =
        ((parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 60 + parts[2].toLongLong()) * 1000 +
        parts[3].toLongLong();
    // now_ keeps the full count while the clock wraps at midnight: 24:00:01.000 stores 86401000 in
    // now_ and 1000 in the clock. The remainder stays below 86400000, which fits an int.
    services_.clock = static_cast<int>(now_ % kDay);
}

void ScenarioRun::setUpDate(const std::vector<Token>& words) {
    needWords(words, 2);
    services_.date = words[1].text;
}

void ScenarioRun::setUpArguments(const std::vector<Token>& words) {
    // Each args line replaces the whole list, and args with nothing after it leaves the list
    // empty.
    services_.arguments.clear();
    for (std::size_t i = 1; i < words.size(); ++i) services_.arguments << words[i].text;
}

// dialog open|save PATH, dialog font NAME SIZE [bold] [italic] [underline] [#RRGGBB],
// dialog list ROW, or dialog KIND cancel: the answer to the next such dialog.
void ScenarioRun::setUpDialog(const std::vector<Token>& words) {
    needWords(words, 3);
    DialogAnswer answer;
    const QString& kind = words[1].text;
    if (kind == u"open")
        answer.kind = DialogAnswer::Kind::Open;
    else if (kind == u"save")
        answer.kind = DialogAnswer::Kind::Save;
    else if (kind == u"font")
        answer.kind = DialogAnswer::Kind::Font;
    else if (kind == u"list")
        answer.kind = DialogAnswer::Kind::List;
    else
        fail(QStringLiteral("unknown dialog ") + kind);
    // Only the bare word cancels; a quoted "cancel" is still taken as a path or font name. Testing
    // this before the kinds lets a font dialog be cancelled without giving a size.
    if (!words[2].quoted && words[2].text == u"cancel") {
        answer.cancel = true;
    } else if (answer.kind == DialogAnswer::Kind::List) {
        answer.row = toNumber(words[2]);
    } else if (answer.kind == DialogAnswer::Kind::Font) {
        // The check for three words above does not cover the size in words[3], which only this
        // kind needs.
        needWords(words, 4);
        answer.font.name = words[2].text;
        answer.font.setPointSize(toNumber(words[3]));
        // The style words may come in any order after the size, and if several colours are given
        // the last one stays.
        for (std::size_t i = 4; i < words.size(); ++i) {
            const QString& w = words[i].text;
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
    // Appended only once the line has been read completely, behind the answers set up earlier, so
    // the list keeps the order of the scenario.
    services_.answers.push_back(answer);
}

void ScenarioRun::setUpConfirm(const std::vector<Token>& words) {
    needWords(words, 2);
    DialogAnswer answer;
    answer.kind = DialogAnswer::Kind::Confirm;
    // Only "yes" confirms; any other word, not just "no", is stored as a cancel.
    answer.cancel = words[1].text != u"yes";
    services_.answers.push_back(answer);
}

// The answer to the designer's unsaved-changes question: save, discard or cancel.
void ScenarioRun::setUpUnsaved(const std::vector<Token>& words) {
    needWords(words, 2);
    DialogAnswer answer;
    answer.kind = DialogAnswer::Kind::SaveChanges;
    const QString choice = words[1].text;
    // The word cancel has no branch that sets anything: it passes the last test and leaves
    // saveChoice at the value a new DialogAnswer starts with.
    if (choice == u"save") {
        answer.saveChoice = platform::SaveChoice::Save;
    } else if (choice == u"discard") {
        answer.saveChoice = platform::SaveChoice::Discard;
    } else if (choice != u"cancel") {
        fail(QStringLiteral("unsaved wants save, discard or cancel"));
    }
    services_.answers.push_back(answer);
}
