// Whatever the shell is asked to open and cannot: the user is told what it was.
#include <gtest/gtest.h>

#include "game/game_context.h"
#include "game/game_flow.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"

namespace {

class OpenFailures : public testing::Test {
  protected:
    // The body runs after both members exist, so the application is still built with a shell that
    // accepts, and every request made by a test is refused.
    OpenFailures() { services.shellRefuses = true; }

    QStringList messages() const {
        QStringList texts;
        for (const auto& message : services.messages) texts << message.text;
        return texts;
    }

    // Declared ahead of app, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    platform::scripted::ScriptedServices services;
    Application app{services};
};

TEST_F(OpenFailures, HandbookThatCannotBeOpenedIsNamed) {
    qputenv("KWISLARO_HANDBOOK", "/nirgends/handbuch.html");
    app.desktop.dispatch([&] { platform::clickControl(app.form1.controls.Copyright1); });
    // The environment belongs to the whole process, so the variable goes before the check and
    // later tests do not see it.
    qunsetenv("KWISLARO_HANDBOOK");
    EXPECT_EQ(
        messages(),
        QStringList{QStringLiteral("\"/nirgends/handbuch.html\" kann nicht geöffnet werden.")});
}

TEST_F(OpenFailures, CelebrationFileThatCannotBeOpenedIsNamed) {
    Program& program = app.program;
    program.settings.celebrationFile = QStringLiteral("feier.mp3");
    program.game.winnings = 1000000;
    game::GameContext context{services,         program.random, program.questions, program.game,
                              program.settings, program.texts,  app.form1.controls};
    // Called without the dispatcher, so the message must come from the game step itself; an
    // exception would fail the test instead.
    game::pointerArrivedUp(context);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("\"feier.mp3\" kann nicht geöffnet werden.")});
}

// The push to the widgets after an event fails as a handler can: shown, never thrown on.
TEST_F(OpenFailures, PushAfterAnEventRunsInTheHandlersErrorGuard) {
    app.desktop.afterEvent = [] { throw platform::PictureError(QStringLiteral("kaputt")); };
    // The event itself does nothing, so the one message expected below can only stem from the
    // hook.
    EXPECT_NO_THROW(app.desktop.dispatch([] {}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("kaputt")});
}

}  // namespace
