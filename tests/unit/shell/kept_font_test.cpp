/*
 * Checks that a font survives being written as a settings text and read back, and that a font
 * picked in one program run is in use when the next one starts. The second test builds two
 * Application objects one after the other over one ScriptedServices, so whatever the first keeps
 * there is what the second finds.
 */
#include "shell/kept_font.h"

#include <gtest/gtest.h>

#include "platform/scripted/scripted_services.h"
#include "ui/application.h"

namespace {

platform::Font chosenFont() {
    platform::Font font;
    font.name = QStringLiteral("Courier New");
    font.pixelHeight = 24;
    font.style = static_cast<unsigned>(platform::FontStyle::Bold) |
                 static_cast<unsigned>(platform::FontStyle::Italic);
    font.color = 0x0000C0;
    return font;
}

TEST(KeptFont, ASettingTextGivesTheFontBackAndADamagedOneNothing) {
    EXPECT_EQ(fontFromSettingText(fontSettingText(chosenFont())), chosenFont());
    // Texts that depart from name;height;style;#colour: too few fields, an empty name, a zero,
    // worded or huge height, style 99, a colour lacking its # or carrying seven digits.
    for (const char* damaged : {"", "Arial", "Arial;16;1", "Arial;16;1;000000", ";16;1;#000000",
                                "Arial;0;1;#000000", "Arial;sechzehn;1;#000000",
                                "Arial;16;99;#000000", "Arial;16;1;#1000000", "Arial;9999;1;#0"}) {
        EXPECT_EQ(fontFromSettingText(QString::fromUtf8(damaged)), std::nullopt) << damaged;
    }
}

// A program started later on the same user's settings shows the question in the chosen font;
// the buttons keep the reset's.
TEST(KeptFont, TheNextProgramStartsWithTheChosenFont) {
    platform::scripted::ScriptedServices services;
    services.arguments = {QStringLiteral("/Dfehlt.txt")};
    {
        Application first(services);
        first.start();
        platform::scripted::DialogAnswer answer;
        answer.kind = platform::scripted::DialogAnswer::Kind::Font;
        answer.font = chosenFont();
        // Queued before the click, since the font dialog takes its answer from this list.
        services.answers.push_back(answer);
        first.desktop.dispatch([&first] { first.form1.Schriftart1Click(); });
    }
    Application second(services);
    second.start();
    for (const char* label : {"Anz_FZ1", "Antwort_A", "Antwort_D"}) {
        EXPECT_EQ(second.form1.form[QLatin1String(label)].font, chosenFont()) << label;
    }
    EXPECT_EQ(second.form1.form[QStringLiteral("Button_Frage")].font.pointSize(), 10);
}

}  // namespace
