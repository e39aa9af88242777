// Every kind of step the designer can take back: done, undone (the designer is as before),
// redone (as after), with the store, the cut buffer and the question shown compared whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "designer/shown_fields.h"
#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"

namespace {

using platform::scripted::DialogAnswer;

// Entries beyond 40 are not compared. The files here bring 6 and 2 questions, so the steps stay
// well within.
constexpr int kComparedEntries = 40;

// A snapshot of what a step may touch: the stored questions, the cut buffer and what the window
// shows. The default comparison takes in every member, so a member added later is compared without
// further work.
struct DesignerState {
    std::vector<Frage> entries;
    std::int32_t count = 0;
    std::array<Frage, QuestionData::kCutBufferSlots> cutBuffer;
    std::int32_t cutPosition = 0;
    std::int32_t shown = 0;
    designer::ShownFields fields;
    QString numberShown;

    bool operator==(const DesignerState&) const = default;
    // Leaves out the question shown, its fields and the number box, for use after a redo, when the
    // screen may show another question than right after the step.
    bool sameStore(const DesignerState& other) const {
        return entries == other.entries && count == other.count && cutBuffer == other.cutBuffer &&
               cutPosition == other.cutPosition;
    }
};

// The texts of question n carry its number, so a mix-up of two questions shows in the comparison.
// The digit before each answer is its marker: 1 for the right answer, here the first, and 0 for
// the others.
QByteArray questionFile(int count) {
    QByteArray file =
        "[Thema]\r\nThema=Tiere\r\nAutor=Frau Ahorn\r\nFragen=" + QByteArray::number(count) +
        "\r\n";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        file += "[" + n + "]\r\nFZ1=Frage " + n + "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\n" +
                "Antwort_1=1Richtig " + n + "\r\nAntwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n";
    }
    return file;
}

class UndoSteps : public ::testing::Test {
  public:
    // The order matters: files and arguments must be there before start, and the cancelled Open
    // dialog is queued before the click that brings it up. Cutting one of the six questions leaves
    // five, and question 3 is then the starting point for the steps.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        write("quiz.txt", questionFile(6));
        write("dazu.txt", questionFile(2));
        services.arguments = {QStringLiteral("/D") + path("quiz.txt"), QStringLiteral("/F")};
        application = std::make_unique<Application>(services);
        application->start();
        answer(DialogAnswer::Kind::Open, true);
        click(application->form1.form, "Fragendateibearbeiten1");
        // A question with a pending cut, so a step can change the buffer both ways.
        click(designer(), "Button_Frage_ausschneiden");
        showQuestion(3);
    }

    void write(const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path(const char* name) const {
        return QDir(folder.path()).filePath(QLatin1String(name));
    }

    platform::Form& designer() { return application->form2.form; }
    platform::Control& control(const char* name) { return designer()[QLatin1String(name)]; }

    // Answers are queued in the order the dialogs will come, and before the action that opens
    // them.
    void answer(DialogAnswer::Kind kind, bool cancel, const QString& file = {}) {
        DialogAnswer answer;
        answer.kind = kind;
        answer.cancel = cancel;
        answer.path = file;
        services.answers.push_back(answer);
    }
    void click(platform::Form& form, const char* name) {
        platform::Control& target = form[QLatin1String(name)];
        application->desktop.dispatch([&target] { platform::clickControl(target); });
    }
    void act(const std::function<void()>& action) { application->desktop.dispatch(action); }
    // One step up and one back down follow the typed number: 3, 4, 3. The number has to lie below
    // the last question, since a step up from the last one appends a question.
    void showQuestion(int n) {
        act([&] { platform::typeIntoControl(control("FragenPointer"), QString::number(n)); });
        act([&] { platform::spinControl(control("UpDownFragen"), true); });
        act([&] { platform::spinControl(control("UpDownFragen"), false); });
    }

    DesignerState state() {
        const QuestionData& questions = application->program.questions;
        DesignerState now;
        for (int i = 1; i <= kComparedEntries; ++i)
            now.entries.push_back(questions.questionStore.at(i));
        now.count = questions.questionCount;
        now.cutBuffer = questions.cutBuffer;
        now.cutPosition = questions.cutPosition;
        now.shown = application->form2.currentNumber();
        // What the prize lists stand for, as they show it.
        designer::DesignerState lists{now.shown, control("ComboBoxMin").itemIndex};
        // A list with nothing chosen has the index -1, which becomes an empty optional.
        const int max = control("ComboBoxMax").itemIndex;
        lists.maxIndex = max >= 0 ? std::optional<int>(max) : std::nullopt;
        now.fields = designer::readShownFields(application->form2.controls, lists);
        now.numberShown = control("FragenPointer").text;
        return now;
    }

    QTemporaryDir folder;
    platform::scripted::ScriptedServices services;
    std::unique_ptr<Application> application;
};

// The cases run in one designer, each from the state the one before left behind. That is why a
// case ends by undoing back to the state before its step.
TEST_F(UndoSteps, EachKindOfStepIsUndoneAndRedoneWhole) {
    const struct {
        const char* step;  // as the undo item names it
        std::function<void(UndoSteps&)> action;
        // Moves that come before and are no step.
        std::function<void(UndoSteps&)> prepare = [](UndoSteps&) {};
    } cases[] = {
        {"Frage 3 bearbeiten",
         [](UndoSteps& t) {
             // Typing and then leaving the question make up one step: undo has to restore the old
             // text and also bring question 3 back to the screen.
             t.act([&] {
                 platform::typeIntoControl(t.control("Fragentext"), QStringLiteral("Neu?"));
             });
             t.act([&] { platform::spinControl(t.control("UpDown_Fragen_10"), true); });
         }},
        {"Min von Frage 3 ändern",
         [](UndoSteps& t) {
             t.act([&] { platform::selectInControl(t.control("ComboBoxMin"), 8); });
         }},
        {"Max von Frage 3 ändern",
         [](UndoSteps& t) {
             t.act([&] { platform::selectInControl(t.control("ComboBoxMax"), 2); });
         }},
        {"Richtige Antwort von Frage 3 ändern",
         [](UndoSteps& t) { t.click(t.designer(), "D_Richtig"); }},
        {"Frage 3 ausschneiden",
         [](UndoSteps& t) { t.click(t.designer(), "Button_Frage_ausschneiden"); }},
        {"Frage 3 löschen", [](UndoSteps& t) { t.click(t.designer(), "Button_Frage_loeschen"); }},
        {"Frage 3 einfügen",
         [](UndoSteps& t) {
             t.act([&] { platform::pressControl(t.control("Button_Frage_einfuegen"), {}); });
         }},
        {"Frage 3 einfügen",
         [](UndoSteps& t) {
             t.act([&] {
                 platform::pressControl(t.control("Button_Frage_einfuegen"),
                                        {platform::MouseButton::Left, true});
             });
         }},
        {"dazu.txt importieren",
         [](UndoSteps& t) {
             // The import asks about unsaved changes first and for the file second, and the
             // answers are queued in that order. saveChoice goes into the back entry, so it must
             // be set before the next answer is added.
             t.answer(DialogAnswer::Kind::SaveChanges, false);
             t.services.answers.back().saveChoice = platform::SaveChoice::Discard;
             t.answer(DialogAnswer::Kind::Open, false, t.path("dazu.txt"));
             t.click(t.designer(), "Importieren1");
         }},
        {"Frage 6 anfügen",
         [](UndoSteps& t) {
             t.act([&] { platform::spinControl(t.control("UpDownFragen"), true); });
         },
         [](UndoSteps& t) {
             // From question 3 a step of ten runs past the five questions and stops at the last
             // one; the next step up then appends number 6.
             t.act([&] { platform::spinControl(t.control("UpDown_Fragen_10"), true); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        c.prepare(*this);
        const DesignerState before = state();
        c.action(*this);
        const DesignerState after = state();
        // Without a change here, the undo check would pass for a step that did nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(control("Rueckgaengig1").caption,
                  QStringLiteral("Rückgängig: ") + QString::fromUtf8(c.step));
        click(designer(), "Rueckgaengig1");
        EXPECT_TRUE(state() == before);
        EXPECT_EQ(control("Wiederholen1").caption,
                  QStringLiteral("Wiederholen: ") + QString::fromUtf8(c.step));
        click(designer(), "Wiederholen1");
        // The question shown after a redo is the step's own; a move after it is none.
        EXPECT_TRUE(state().sameStore(after));
        // Back to the start for the next case, which the history shows as clean again.
        click(designer(), "Rueckgaengig1");
        // The loop also ends when the undo item is disabled, so a state that is never restored
        // cannot keep it running.
        while (control("Rueckgaengig1").enabled && state() != before)
            click(designer(), "Rueckgaengig1");
    }
    EXPECT_TRUE(services.failure.isEmpty()) << services.failure.toStdString();
}

}  // namespace
