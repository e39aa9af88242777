/*
 * Runs one table of key parts through two classifiers. The full rule must return exactly the
 * listed key, while the shortcut for written keys may answer Ignored but must agree with the table
 * whenever it names a key.
 */
#include "questions/key_classification.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* keyPart;
    QuestionKey key;
};

// The order of the tests decides, not the place in the text: FZ1FZ3 gives FZ3, and Antwort_4 wins
// over an Antwort_1 that follows it. Min overrides FZ1 in MinFZ1 but does not count in FZ1Min,
// where it is not at the beginning. Even a single blank before Min is enough to have it ignored.
TEST(ClassifyKey, LaterTestsOverrideAndOnlyMinMaxMustBeginTheKey) {
    const KeyCase cases[] = {
        {"FZ1=", QuestionKey::FZ1},
        {"FZ2=", QuestionKey::FZ2},
        {"FZ3=", QuestionKey::FZ3},
        {"Min=", QuestionKey::Min},
        {"Max=", QuestionKey::Max},
        {"Antwort_1=", QuestionKey::Answer1},
        {"Antwort_4=", QuestionKey::Answer4},
        {"FZ4=", QuestionKey::Ignored},
        {"Mix=", QuestionKey::Ignored},
        {"Antwort_0=", QuestionKey::Ignored},
        {"Antwurt_1=", QuestionKey::Ignored},
        {"  FZ2 =", QuestionKey::FZ2},
        {"xAntwort_3=", QuestionKey::Answer3},
        {" Min=", QuestionKey::Ignored},
        {"xMax=", QuestionKey::Ignored},
        {"Minimum=", QuestionKey::Min},
        {"FZ1FZ3=", QuestionKey::FZ3},
        {"MinFZ1=", QuestionKey::Min},
        {"FZ1Min=", QuestionKey::FZ1},
        {"MaxAntwort_2=", QuestionKey::Answer2},
        {"Antwort_4Antwort_1=", QuestionKey::Answer4},
        {"fz1=", QuestionKey::Ignored},
        {"Antwort_5=", QuestionKey::Ignored},
        {"", QuestionKey::Ignored},
    };
    for (const KeyCase& keyCase : cases) {
        EXPECT_EQ(ClassifyKey(QByteArrayView(keyCase.keyPart)), keyCase.key) << keyCase.keyPart;
        // The reader's shortcut for written keys names a key only where the rule names it.
        const QuestionKey written = classifyWrittenKey(QByteArrayView(keyCase.keyPart));
        // Ignored from the shortcut says nothing about the key, so it is not compared.
        if (written != QuestionKey::Ignored) {
            EXPECT_EQ(written, keyCase.key) << keyCase.keyPart;
        }
    }
}

}  // namespace
