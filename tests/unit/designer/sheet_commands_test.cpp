// "Drucken…" and "Als PDF speichern…" in the designer: the sheet holds the question as the
// fields show it, the title and author lines as typed, and the PDF goes where the user said.
#include "designer/sheet_commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"

namespace {

using platform::scripted::DialogAnswer;

// Stands in for the real sheet output: it answers the choice from a preset value and keeps what it
// is given, so a test can look at the sheets without a printer or a PDF file. Printing and PDF
// output share one list of sheets; only the PDF path adds a file name.
class RecordingSheetOutput : public designer::SheetOutput {
  public:
    std::optional<designer::SheetChoice> chooseSheet(bool forPdf) override {
        askedForPdf = forPdf;
        return choice;
    }
    void print(const designer::PrintedSheet& sheet) override { printed.push_back(sheet); }
    void writePdf(const designer::PrintedSheet& sheet, const QString& fileName) override {
        printed.push_back(sheet);
        pdfFiles << fileName;
    }

    // An empty choice plays the user cancelling the sheet dialog. The preset asks for an answer
    // key without a prize range.
    std::optional<designer::SheetChoice> choice =
        designer::SheetChoice{designer::SheetKind::AnswerKey, std::nullopt};
    bool askedForPdf = false;
    std::vector<designer::PrintedSheet> printed;
    QStringList pdfFiles;
};

class SheetCommands : public ::testing::Test {
  protected:
    // Writes a one-question file, starts the program with it and opens the designer through the
    // game window's menu item. The sheet output is set before start(), so no command can run with
    // another one.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        quiz = QDir(folder.path()).filePath(QStringLiteral("quiz.txt"));
        QFile file(quiz);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Answer 1 is the right one at first, which lets a test see whether a later change of the
        // right answer reaches the sheet.
        file.write(
            "[Thema]\r\nThema=Tiere\r\nAutor=Frau Ahorn\r\nFragen=1\r\n[1]\r\nFZ1=Wer bellt?"
            "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\nAntwort_1=1Hund\r\nAntwort_2=0Katze"
            "\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n");
        file.close();
        services.arguments = {QStringLiteral("/D") + quiz, QStringLiteral("/F")};
        application = std::make_unique<Application>(services);
        application->form2.useSheetOutput(output);
        application->start();
        // The scripted answer is queued before the click, because a dialog opened during the click
        // needs it at once.
        DialogAnswer cancel;
        cancel.cancel = true;
        services.answers.push_back(cancel);
        act(application->form1.form, "Fragendateibearbeiten1",
            [](platform::Control& c) { platform::clickControl(c); });
    }

    // Runs the action inside the desktop's dispatch, as a user event would arrive. The lambda
    // holds references to locals, so it has to run before dispatch returns.
    void act(platform::Form& form, const char* name,
             const std::function<void(platform::Control&)>& action) {
        platform::Control& control = form[QLatin1String(name)];
        application->desktop.dispatch([&] { action(control); });
    }
    void type(const char* name, const QString& text) {
        act(application->form2.form, name,
            [&](platform::Control& c) { platform::typeIntoControl(c, text); });
    }
    void click(const char* name) {
        act(application->form2.form, name, [](platform::Control& c) { platform::clickControl(c); });
    }

    QTemporaryDir folder;
    QString quiz;
    platform::scripted::ScriptedServices services;
    RecordingSheetOutput output;
    // Declared last and so destroyed first, while the services and the output it works with still
    // exist.
    std::unique_ptr<Application> application;
};

TEST_F(SheetCommands, APdfHoldsTheFieldsAsShownAndGoesWhereChosen) {
    type("Fragentext", QStringLiteral("Wer miaut?"));
    type("E_TitelZeile", QStringLiteral("Haustiere"));
    // Moves the right answer from the first field to D without saving, so the letter in the key
    // shows that the sheet reads the fields and not the file.
    act(application->form2.form, "D_Richtig",
        [](platform::Control& c) { platform::clickControl(c); });
    DialogAnswer save;
    save.kind = DialogAnswer::Kind::Save;
    // Chosen without an extension, so the written name must be this path plus ".pdf".
    save.path = QDir(folder.path()).filePath(QStringLiteral("schluessel"));
    services.answers.push_back(save);
    click("AlsPDFspeichern1");

    EXPECT_TRUE(output.askedForPdf);
    ASSERT_EQ(output.printed.size(), 1u);
    const designer::PrintedSheet& sheet = output.printed.front();
    EXPECT_EQ(sheet.title, QStringLiteral("Haustiere"));
    EXPECT_EQ(sheet.author, QStringLiteral("Frau Ahorn"));
    ASSERT_EQ(sheet.questions.size(), 1u);
    EXPECT_EQ(sheet.questions[0].lines, QStringList{QStringLiteral("Wer miaut?")});
    ASSERT_EQ(sheet.key.size(), 1u);
    EXPECT_EQ(sheet.key[0].letters, QStringLiteral("D"));
    EXPECT_EQ(output.pdfFiles, QStringList{save.path + QStringLiteral(".pdf")});
    // The save dialog proposed a name beside the question file.
    ASSERT_TRUE(services.lastFileDialog);
    // The proposal is the question file's base name plus the kind of sheet: quiz.txt gives
    // quiz-Loesungsblatt.pdf in the same folder.
    EXPECT_EQ(services.lastFileDialog->fileName,
              QDir(folder.path()).filePath(QStringLiteral("quiz-Loesungsblatt.pdf")));
    // The edit was written back on the way, as a save does; the title waits for the save.
    EXPECT_EQ(application->program.questions.questionStore.at(1).FZ1, QStringLiteral("Wer miaut?"));
    EXPECT_EQ(application->program.questions.topic, QStringLiteral("Tiere"));
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
}

TEST_F(SheetCommands, CancellingTheChoiceOrTheFileDialogPrintsNothing) {
    // With no choice made, both commands must stop before a file dialog; none is scripted for them
    // here.
    output.choice.reset();
    click("Drucken1");
    click("AlsPDFspeichern1");
    // A default choice leads to the questionnaire, as the heading below shows.
    output.choice = designer::SheetChoice{};
    DialogAnswer cancel;
    cancel.kind = DialogAnswer::Kind::Save;
    cancel.cancel = true;
    services.answers.push_back(cancel);
    click("AlsPDFspeichern1");
    EXPECT_TRUE(output.pdfFiles.isEmpty());
    click("Drucken1");
    // The three cancelled commands added nothing, so the single sheet comes from the last click.
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed.back().heading, QStringLiteral("Fragebogen"));
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
}

}  // namespace
