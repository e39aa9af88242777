/*
 * Turns the command line into settings, texts and control states for a start-up sequence.
 * ReadCommandLine puts the defaults in place, then hands each parameter that parseSwitch accepts
 * to applySwitch, which writes through the references in CommandLineContext. A later switch writes
 * over what an earlier one set, so the order of the parameters counts, and the joker's hint is
 * settled only after the last of them. questionFileSwitch reads the D switch alone from a list of
 * parameters and changes nothing.
 */
#include "shell/switches.h"

#include <QDir>
#include <QFileInfo>

#include "platform/integer_conversion.h"
#include "platform/picture_file.h"
#include "shell/best_list_drop_down.h"
#include "shell/classroom_switch.h"
#include "shell/command_line.h"
#include "shell/language_texts.h"
#include "shell/ranking_screen.h"
#include "shell/view_menu.h"

using platform::Control;

namespace {

Control& designerEntry(const forms::Form1Controls& form1) {
    return form1.Fragendateibearbeiten1;
}

// Must run before the first switch is applied: start-up sequences can repeat in one program run,
// and a switch only sets its own values. fullScreenStarted is left alone on purpose, since
// applyFullScreenSwitch needs it to tell the first start-up from later ones.
void setCommandLineDefaults(CommandLineContext& context) {
    Settings& settings = context.settings;
    const forms::Form1Controls& form1 = context.form1;
    settings.questionFileGiven = false;
    form1.Fragendateiauswaehlen1.enabled = true;
    settings.showRemainingCount = false;
    settings.nextQuestionJoker = true;
    settings.bestListEnabled = false;
    settings.bestListFile.clear();
    settings.silentNextChange = true;
    settings.keepUsedQuestions = false;
    designerEntry(form1).enabled = false;
    designerEntry(form1).visible = false;
    form1.Bestenliste2.visible = false;
    offerRankingOnPaper(form1, false);
    settings.shortDisplay = false;
    settings.answersOnRequest = false;
    settings.languageSelected = false;
    settings.gamesPerPlayer = 0;
    settings.startFullScreen = false;
    resetClassroomSwitch(settings.classroom);
    context.texts.assignDefaults();
}

// The value is read by position: the second character is the number of games per player, and the
// best list's file name begins at the third. "15LIST" gives 5 games and the file "LIST". A blank
// value returns early and leaves the best list off, as the defaults set it.
void applyBestListSwitch(CommandLineContext& context, const QString& value) {
    if (value.trimmed().isEmpty()) return;
    Settings& settings = context.settings;
    platform::toInteger(value.mid(0, 1));  // read, and nothing depends on it
    const int games = platform::toInteger(value.mid(1, 1));
    // A count of 0 is raised to 1, so an enabled best list has at least one game per player here:
    // "10LIST" gives 1, "13LIST" gives 3.
    settings.gamesPerPlayer = games == 0 ? 1 : games;
    settings.bestListEnabled = true;
    context.form1.Bestenliste2.visible = true;
    offerRankingOnPaper(context.form1, true);
    context.form1.Button_Ende.visible = false;
    requestDropDown(context.form1,
                    context.bestList.PrepareBestListFile(value.mid(2), settings, context.form1));
}

void applyLanguageSwitch(CommandLineContext& context, const QString& value) {
    Settings& settings = context.settings;
    // Set before the texts are loaded; ReadCommandLine looks at it after the loop to choose the
    // joker's hint in the loaded language.
    settings.languageSelected = true;
    // A code shorter than two characters is filled up with NUL characters, which no line of
    // the language file begins with.
    QString code = value.left(2).toUpper();
    while (code.size() < 2) code.append(QChar(u'\0'));
    // Two characters by now: "english" has become "EN", and "e" has become "E" followed by one
    // NUL.
    settings.languageCode = code;
    LoadLanguageTexts(settings.languageCode, context.form1, context.form2, context.texts,
                      QDir::currentPath(), context.services.installedDataFolder());
}

// Only capital letters match the cases, and a letter without a case is ignored without a message.
void applySwitch(CommandLineContext& context, QChar letter, const QString& value) {
    Settings& settings = context.settings;
    const forms::Form1Controls& form1 = context.form1;
    switch (letter.unicode()) {
        case u'A':
            applyClassroomSwitch(settings.classroom, value);
            return;
        case u'B':
            applyBestListSwitch(context, value);
            return;
        case u'D':
            settings.questionFileGiven = true;
            // Only the name is stored here; the file is not opened. A second D switch replaces the
            // name.
            context.questions.questionFileName = value;
            form1.Fragendateiauswaehlen1.enabled = false;
            return;
        case u'E':
            applyLanguageSwitch(context, value);
            return;
        case u'F':
            designerEntry(form1).enabled = true;
            designerEntry(form1).visible = true;
            return;
        case u'H':
            // Checked before the picture is set, so an error raised here would leave the earlier
            // picture in place.
            platform::checkPictureFile(value);
            // The absolute path keeps meaning the same file if the current folder changes later.
            form1.Hintergrundbild.picture = QFileInfo(value).absoluteFilePath();
            return;
        case u'J':
            settings.nextQuestionJoker = false;
            // The German hint for the audience joker; ReadCommandLine replaces it when an E switch
            // is given as well.
            form1.Click_Jo_Pub.hint = QStringLiteral("Publikumsjoker");
            form1.Publikumsjoker.visible = true;
            return;
        case u'K':
            settings.shortDisplay = true;
            settings.shortDisplayTime = platform::toInteger(value);
            // The countdown starts at the full display time, so both values must be set together.
            context.shortDisplayCountdown = settings.shortDisplayTime;
            return;
        case u'N':
            settings.keepUsedQuestions = true;
            // Keeping the used questions also turns on the remaining count, so N includes what R
            // does.
            settings.showRemainingCount = true;
            return;
        case u'R':
            settings.showRemainingCount = true;
            return;
        case u'S':
            settings.answersOnRequest = true;
            if (!value.isEmpty()) platform::toInteger(value);  // read, and nothing depends on it
            return;
        case u'T':
            settings.celebrationFile = value;
            return;
        case u'V':
            view_menu::applyFullScreenSwitch(form1.form, settings);
            return;
        default:
            return;
    }
}

}  // namespace

void ReadCommandLine(CommandLineContext& context) {
    setCommandLineDefaults(context);
    for (const QString& parameter : context.services.commandLine()) {
        if (const auto option = parseSwitch(parameter)) {
            applySwitch(context, option->letter, option->value);
        }
    }
    const Settings& settings = context.settings;
    // Done after the loop because J and E may come in either order. With E first, the J case would
    // otherwise leave its German hint over the loaded language's one.
    if (settings.languageSelected) {
        context.form1.Click_Jo_Pub.hint = settings.nextQuestionJoker
                                              ? context.texts.nextQuestionJokerHint
                                              : context.texts.audienceJokerHint;
    }
}

std::optional<QString> questionFileSwitch(const QStringList& parameters) {
    std::optional<QString> fileName;
    for (const QString& parameter : parameters) {
        const auto option = parseSwitch(parameter);
        // A D switch with an empty value still gives a file name, an empty one; that differs from
        // no D switch at all.
        if (option && option->letter == u'D') fileName = option->value;
    }
    return fileName;
}
