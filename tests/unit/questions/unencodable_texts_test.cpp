/*
 * Checks that texts a code page cannot hold are reported by place with just the offending
 * characters, and that UTF-8 yields no report.
 */
#include "questions/unencodable_texts.h"

#include <gtest/gtest.h>

namespace {

using platform::TextEncoding;

TEST(UnencodableTexts, NamesEachPlaceWithinTheFileAndItsCharacters) {
    QuestionData data;
    data.topic = QStringLiteral("Łódź");
    data.author = QStringLiteral("Frau Müller, 100 €");  // all in the code page
    data.questionCount = 3;
    data.questionStore.at(2).FZ2 = QStringLiteral("Wer lacht? 😀");
    // Windows-1252 has ó, so question 3 yields no entry, and the ó of Łódź is left out too.
    data.questionStore.at(3).Antwort[4] = QStringLiteral("0Kraków");
    data.questionStore.at(4).FZ1 = QStringLiteral("ł");  // beyond the file's end: not saved
    EXPECT_EQ(unencodableTexts(data, TextEncoding::windows1252),
              (QStringList{QStringLiteral("Thema: „Łź“"), QStringLiteral("Frage 2: „😀“")}));
    EXPECT_TRUE(unencodableTexts(data, TextEncoding::utf8).isEmpty());
}

}  // namespace
