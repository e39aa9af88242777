/*
 * Checks that a chosen file name gets ".TXT" only when its last path part has no dot. Both slash
 * and backslash end a folder name, so "C:\Quiz.d\fragen" is completed, while "quiz.alt.csv" keeps
 * the ending it has.
 */
#include <gtest/gtest.h>

#include "designer/file_dialogs.h"

namespace {

TEST(WithDefaultExtension, CompletesOnlyANameWithoutExtension) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"/home/lehrer/quiz", "/home/lehrer/quiz.TXT"},
        {"/home/lehrer/quiz.txt", "/home/lehrer/quiz.txt"},
        {"/home/lehrer/quiz.alt.csv", "/home/lehrer/quiz.alt.csv"},
        // A dot in a folder name is no extension of the file.
        {"/home/v1.2/quiz", "/home/v1.2/quiz.TXT"},
        {"C:\\Quiz.d\\fragen", "C:\\Quiz.d\\fragen.TXT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designer::withDefaultExtension(QString::fromUtf8(c.chosen),
                                                 designer::kQuestionFileExtension),
                  QString::fromUtf8(c.saved))
            << c.chosen;
    }
}

}  // namespace
