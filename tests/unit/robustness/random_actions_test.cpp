// Random user actions on whatever a user could reach in either window, with dialogs answered
// at random: whatever happens, the program must neither crash nor run into a fault of its
// own (which the dispatcher would show as an internal error).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "platform/desktop.h"
#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::scripted::DialogAnswer;

// Follows the parent names upwards from the control: one hidden or disabled ancestor is enough to
// put it out of reach, even if its own flags are set. An empty parent name ends the walk.
bool reachable(const Control& control, const Form& form) {
    for (const Control* c = &control; c; c = c->parent.isEmpty() ? nullptr : form.find(c->parent)) {
        if (!c->visible || !c->enabled) return false;
    }
    return true;
}

// Answers every dialog at random as it comes.
class RandomServices : public platform::scripted::ScriptedServices {
  public:
    // The generator is shared by reference with the test loop, so a single seed fixes the actions
    // and the dialog answers together, in the order in which they are drawn.
    RandomServices(std::mt19937& random, const QString& folder) : random_(random), folder_(folder) {
        windowsFolderPath = folder;
    }
    bool confirm(const QString& text) override {
        // Each override queues its answer immediately before handing over to the scripted base
        // class, so an answer of the right kind is waiting however the dialogs follow one another.
        queue(DialogAnswer::Kind::Confirm);
        return ScriptedServices::confirm(text);
    }
    platform::SaveChoice askToSaveChanges(const QString& text) override {
        queue(DialogAnswer::Kind::SaveChanges);
        // The queued answer is at the front, where its choice can still be filled in; the
        // remainder covers the values 0 to 2.
        answers.front().saveChoice = static_cast<platform::SaveChoice>(random_() % 3);
        return ScriptedServices::askToSaveChanges(text);
    }
    std::optional<QString> openFileDialog(const platform::FileDialogOptions& options) override {
        queue(DialogAnswer::Kind::Open);
        return ScriptedServices::openFileDialog(options);
    }
    std::optional<QString> saveFileDialog(const platform::FileDialogOptions& options) override {
        queue(DialogAnswer::Kind::Save);
        return ScriptedServices::saveFileDialog(options);
    }
    std::optional<platform::Font> fontDialog(const platform::Font& initial) override {
        queue(DialogAnswer::Kind::Font);
        return ScriptedServices::fontDialog(initial);
    }
    std::optional<int> listDialog(const platform::ListDialogOptions& options) override {
        queue(DialogAnswer::Kind::List);
        // Any row, and now and then one past the end.
        answers.front().row = static_cast<int>(random_() % (options.rows.size() + 1));
        return ScriptedServices::listDialog(options);
    }

  private:
    void queue(DialogAnswer::Kind kind) {
        DialogAnswer answer;
        answer.kind = kind;
        // Dialogs are mostly taken, confirmations mostly refused, so the program rarely quits.
        const bool rare = random_() % 8 == 0;
        // One draw in eight is rare: a confirmation is then accepted and any other dialog
        // cancelled. In the other seven it is the reverse.
        answer.cancel = kind == DialogAnswer::Kind::Confirm ? !rare : rare;
        // Both names exist in the folder from SetUp on, so an open finds a quiz, and a save may
        // replace a file that a later open reads.
        answer.path = QDir(folder_).filePath(random_() % 2 ? QStringLiteral("quiz.txt")
                                                           : QStringLiteral("klein.txt"));
        answer.font.setPointSize(12);
        answers.push_front(answer);
    }
    std::mt19937& random_;
    QString folder_;
};

class RandomActions : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        // Relative names, such as the one in the switch /Dquiz.txt, resolve against the working
        // folder, so the test moves into its temporary one and TearDown moves back.
        QDir::setCurrent(folder.path());
        copy(QStringLiteral(KWISLARO_SOURCE_DIR "/examples/beispiel-quiz.txt"), "quiz.txt");
        copy(QStringLiteral(KWISLARO_SOURCE_DIR "/examples/qzr_lang.asc"), "qzr_lang.asc");
        copy(QStringLiteral(KWISLARO_SOURCE_DIR "/examples/EN.BMP"), "EN.BMP");
        // A quiz that announces two questions but holds only section 1, with two of the three
        // question lines empty.
        QFile small(QStringLiteral("klein.txt"));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write(
            "[Thema]\r\nThema=Klein\r\nFragen=2\r\n\r\n[1]\r\nFZ1=Eins?\r\nFZ2=\r\nFZ3=\r\n"
            "Min=0\r\nMax=100\r\nAntwort_1=1a\r\nAntwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n");
    }
    void TearDown() override { QDir::setCurrent(previous); }

    static void copy(const QString& from, const char* to) {
        // QFile::copy does not overwrite, so an existing target has to go first. A failed
        // assertion leaves only this helper, but googletest then skips the test body because SetUp
        // had a fatal failure.
        QFile::remove(QLatin1String(to));
        ASSERT_TRUE(QFile::copy(from, QLatin1String(to))) << to;
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(RandomActions, NeverRunIntoAFaultOfTheProgram) {
    const QStringList switches = {
        QStringLiteral("/Dquiz.txt"), QStringLiteral("/B12liste"),  QStringLiteral("/B02"),
        QStringLiteral("/J"),         QStringLiteral("/K300"),      QStringLiteral("/S"),
        QStringLiteral("/R"),         QStringLiteral("/N"),         QStringLiteral("/F"),
        QStringLiteral("/EEN"),       QStringLiteral("/Tfeier.txt")};
    // Fixed seeds make a failing run repeatable, and the message at the end names the seed. The
    // folder is set up once, so files changed under one seed are still changed for the next.
    for (unsigned seed = 0; seed < 12; ++seed) {
        std::mt19937 random(seed);
        RandomServices services(random, folder.path());
        for (const QString& option : switches) {
            // Each switch is drawn on its own with a chance of one in three, so a start may have
            // none or several. They must be in place before the application starts.
            if (random() % 3 == 0) services.arguments << option;
        }
        Application application(services);
        application.start();
        for (int step = 0; step < 600 && !application.desktop.ended(); ++step) {
            // Collected afresh for each step, because the previous action or a timer may have
            // shown, hidden or disabled controls.
            std::vector<std::pair<Form*, Control*>> usable;
            for (Form* form : application.desktop.forms()) {
                if (!form->visible) continue;
                for (Control& control : form->controls()) {
                    if (reachable(control, *form)) usable.emplace_back(form, &control);
                }
            }
            ASSERT_FALSE(usable.empty());
            auto [form, control] = usable[random() % usable.size()];
            // Of the nine values, 0 and 1 both click and 7 and 8 both fall to the default, so
            // clicking and playing on are each twice as likely as any other action.
            const unsigned action = random() % 9;
            const unsigned choice = random();
            // Before C++20 a lambda cannot capture structured bindings directly, hence the copies
            // with an initializer.
            application.desktop.dispatch([&, form = form, control = control] {
                switch (action) {
                    case 0:
                    case 1:
                        platform::clickControl(*control);
                        break;
                    case 2:
                        platform::pressControl(
                            *control, {platform::MouseButton::Left, choice % 2 == 0, 1, 1});
                        break;
                    case 3:
                        platform::keyDownOnControl(*control, 13, false);
                        break;
                    case 4:
                        if (control->hasText())
                            platform::typeIntoControl(*control, QStringLiteral("Anna"));
                        break;
                    case 5:
                        // An empty list would make the remainder below divide by zero. With 7
                        // items, a choice of 16 selects index 2.
                        if (!control->items.isEmpty()) {
                            platform::selectInControl(*control,
                                                      int(choice % control->items.size()));
                        }
                        break;
                    case 6:
                        if (control->kind == ControlKind::UpDown) {
                            platform::spinControl(*control, choice % 2 == 0);
                        }
                        break;
                    default: {
                        // Play on, as a player who knows the answers would.
                        Form& game = application.form1.form;
                        // This branch ignores the control drawn above and works on the game
                        // window, provided it is showing.
                        if (!game.visible) break;
                        Control& frage = game[QStringLiteral("Button_Frage")];
                        Control& richtig = game[QStringLiteral("Button_Richtig")];
                        const int right = application.program.game.rightPosition;
                        // Without an open question the next one is asked for; with one open, the
                        // right field is pressed and then confirmed. Random clicks alone would
                        // seldom get far into a game.
                        if (!application.program.game.questionOpen) {
                            if (frage.visible) platform::clickControl(frage);
                        } else if (right >= 1 && right <= 4) {
                            static const char* const fields[] = {"Click_A", "Click_B", "Click_C",
                                                                 "Click_D"};
                            // Positions count from 1 and the array from 0: position 3 presses
                            // Click_C. The range check above keeps the index within the four
                            // names.
                            platform::pressControl(game[QLatin1String(fields[right - 1])], {});
                            // Looked at only after the press, since the press may change whether
                            // the button is showing.
                            if (richtig.visible) platform::clickControl(richtig);
                        }
                        break;
                    }
                }
            });
            // Let the running timers tick now and then, as the clock would.
            if (step % 2 == 0) {
                for (Form* f : application.desktop.forms()) {
                    for (Control& timer : f->controls()) {
                        // The flag is read just before each tick, so a timer switched off by an
                        // earlier one in the same round stays silent. Intervals play no part here.
                        if (timer.kind == ControlKind::Timer && timer.enabled && timer.onTimer) {
                            // Ticks go through the dispatcher like the user's actions, so a fault
                            // in a timer handler also ends up among the messages checked below.
                            application.desktop.dispatch(timer.onTimer);
                        }
                    }
                }
            }
        }
        // Ordinary messages are fine, for instance about a file that cannot be used; only one that
        // begins with the internal error text counts as a failure.
        for (const auto& message : services.messages) {
            EXPECT_FALSE(message.text.startsWith(platform::internalErrorText(QString())))
                << "seed " << seed << ": " << message.text.toStdString();
        }
    }
}

}  // namespace
