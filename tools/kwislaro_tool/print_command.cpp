/*
 * Prints a question file as a PDF sheet, either the questionnaire or the answer key. The arguments
 * are parsed first, then a GUI application is ensured, the questions are loaded through a view
 * that merely records failures, and the sheet is built and painted to the file. It also chooses
 * the application object for the whole tool, because that must exist before a command runs and
 * printing needs more than a core application.
 */
#include "print_command.h"

#include <QGuiApplication>
#include <memory>
#include <optional>

#include "designer/printed_sheet.h"
#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "platform/save_target.h"
#include "questions/question_data.h"
#include "questions/question_file_reader.h"
#include "questions/question_load_view.h"
#include "ui/qt/print/sheet_painter.h"

namespace {

// Also the result when the save target is refused, not just for a malformed command line.
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

const QString kUsage = QStringLiteral(
    "Aufruf: kwislaro-tool print DATEI AUSGABE.pdf [--loesungen] [--min BETRAG --max BETRAG]");

// Loading without a game window: only the failures matter, and they end the command.
class FailureOnlyView : public QuestionLoadView {
  public:
    // The captions and the author need no display here: the sheet takes topic and author from the
    // loaded QuestionData.
    void setStandardCaption() override {}
    void appendTopicToCaption(const QString&) override {}
    void showAuthor(const QString&) override {}
    void reportMissingFile(const QString& fileName) override {
        failure = QStringLiteral("Datei %1 nicht gefunden").arg(fileName);
    }
    void reportFaultyQuestion(std::int32_t number) override {
        failure = QStringLiteral("Fehler in Frage %1").arg(number);
    }
    void finishLoad(std::int32_t) override {}

    // Empty as long as nothing was reported. With several reports the last one stays.
    QString failure;
};

// Once parse has returned it, min and max are either both set or both empty.
struct PrintArguments {
    QString questionFile;
    QString pdfFile;
    designer::SheetKind kind = designer::SheetKind::Questionnaire;
    std::optional<std::int32_t> min;
    std::optional<std::int32_t> max;
};

// Nothing (after telling why on err) when the arguments do not make a print command.
std::optional<PrintArguments> parse(const QStringList& arguments, QTextStream& err) {
    PrintArguments parsed;
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--loesungen")) {
            parsed.kind = designer::SheetKind::AnswerKey;
        } else if (argument == QLatin1String("--min") || argument == QLatin1String("--max")) {
            // The amount is the next word, whatever it looks like, so an option at the very end is
            // refused before arguments is read past its last element.
            if (i + 1 >= arguments.size()) {
                err << argument << QStringLiteral(" braucht einen Betrag") << Qt::endl;
                return std::nullopt;
            }
            const std::int32_t amount = platform::toInteger(arguments[++i]);
            (argument == QLatin1String("--min") ? parsed.min : parsed.max) = amount;
        } else if (argument.startsWith(QLatin1String("--"))) {
            err << QStringLiteral("Unbekannte Option: ") << argument << Qt::endl;
            return std::nullopt;
        } else {
            files << argument;
        }
    }
    if (files.size() != 2) {
        err << kUsage << Qt::endl;
        return std::nullopt;
    }
    // With "--min 100" alone this compares true with false and refuses; both or neither pass. The
    // caller reads max after testing min only, so it depends on this check.
    if (parsed.min.has_value() != parsed.max.has_value()) {
        err << QStringLiteral("--min und --max gehören zusammen") << Qt::endl;
        return std::nullopt;
    }
    parsed.questionFile = files[0];
    parsed.pdfFile = files[1];
    return parsed;
}

// Qt reads this variable while the GUI application is constructed, so it has to be set before
// that. A platform the user has already chosen is kept.
void useOffscreenPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Fonts and painting need a GUI application; the offscreen platform needs no display.
std::unique_ptr<QGuiApplication> guiApplicationIfNone() {
    // Qt allows one application object per process. Nothing is created when there is one already,
    // and the caller then checks its kind.
    if (QCoreApplication::instance()) return nullptr;
    // QGuiApplication keeps referring to argc and argv for its whole life, which is longer than
    // this call; as plain locals they would be gone once the function returned.
    static int argc = 1;
    static char name[] = "kwislaro-tool";
    static char* argv[] = {name, nullptr};
    useOffscreenPlatform();
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::unique_ptr<QCoreApplication> toolApplication(int& argc, char** argv) {
    // Decides from the raw argv, because Qt's own argument list is not available until an
    // application exists. The word has to come directly after the program name.
    if (argc > 1 && qstrcmp(argv[1], "print") == 0) {
        useOffscreenPlatform();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

int runPrintCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    try {
        const std::optional<PrintArguments> parsed = parse(arguments, err);
        if (!parsed) return kUsageError;
        // Held in a local so that an application created here lives until the sheet has been
        // painted.
        const auto application = guiApplicationIfNone();
        // Fails when the process already runs a core application: guiApplicationIfNone then
        // created nothing, and a second one cannot be added.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            err << QStringLiteral("print braucht eine grafische Qt-Anwendung") << Qt::endl;
            return kFailed;
        }
        auto questions = std::make_unique<QuestionData>();
        FailureOnlyView view;
        readQuestionFile(*questions, parsed->questionFile, view);
        // The view is where a missing file or a faulty question shows up, so it must be asked
        // before the questions are used.
        if (!view.failure.isEmpty()) {
            err << view.failure << Qt::endl;
            return kFailed;
        }
        designer::SheetOptions options;
        options.kind = parsed->kind;
        // Without both amounts the range keeps the default of SheetOptions.
        if (parsed->min) options.range = designer::SheetPrizeRange{*parsed->min, *parsed->max};
        options.title = questions->topic;
        options.author = questions->author;
        const designer::PrintedSheet sheet = designer::buildPrintedSheet(*questions, options);
        ui::qt::writeSheetPdf(sheet, parsed->pdfFile);
        out << QStringLiteral("%1: %2 mit %3 Fragen")
                   .arg(parsed->pdfFile, sheet.heading)
                   .arg(sheet.questions.size())
            << Qt::endl;
        return 0;
    } catch (const platform::SaveTargetError& error) {
        err << error.text() << Qt::endl;
        return kUsageError;
    } catch (const platform::Error& error) {
        err << error.text() << Qt::endl;
        return kFailed;
    }
}
