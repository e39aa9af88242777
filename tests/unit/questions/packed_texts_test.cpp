// Once the reader is gone, pending sections keep only their texts' bytes; what they decode
// to stays the same.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "questions/pending_questions.h"

namespace {

// Texts 0 to 6 are FZ1, FZ2, FZ3, answers 1 to 4.
using Texts = std::initializer_list<std::pair<int, const char*>>;

// A section whose texts are the first place in the file that holds the given bytes.
LoadedSection sectionIn(const char* file, Texts texts) {
    LoadedSection section;
    for (const auto& [text, bytes] : texts) {
        section.texts[static_cast<std::size_t>(text)] =
            QByteArrayView(std::strstr(file, bytes), static_cast<qsizetype>(std::strlen(bytes)));
        section.textsSet |= 1U << text;
    }
    section.status.Min = 100;
    section.status.Max = 200;
    return section;
}

struct Held {
    PendingQuestions pending;
    const char* file;  // where the pending's bytes lie while nothing moved them
};

// The file's bytes, held by pending alone.
Held heldAlone(const QByteArray& content) {
    QByteArray bytes(content.constData(), content.size());
    const char* file = bytes.constData();
    return {PendingQuestions(std::move(bytes), platform::TextEncoding::windows1252, Frage{}, 3),
            file};
}

const QByteArray kFile =
    "[1]\r\nFZ2=zwei\r\nFZ1=eins\r\nFZ3=drei\r\nAntwort_1=1ja\r\nAntwort_2=0nein\r\n"
    "Antwort_3=0vielleicht\r\nAntwort_4=0nie\r\n"
    "[2]\r\nFZ1=Frage zwei\r\nAntwort_1=0a\r\nAntwort_2=1b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n";

void keepBoth(Held& held) {
    // The first section's FZ2 line comes before its FZ1 line.
    ASSERT_TRUE(held.pending.keep(1, sectionIn(held.file, {{0, "eins"},
                                                           {1, "zwei"},
                                                           {2, "drei"},
                                                           {3, "1ja"},
                                                           {4, "0nein"},
                                                           {5, "0vielleicht"},
                                                           {6, "0nie"}})));
    ASSERT_TRUE(held.pending.keep(
        2, sectionIn(held.file, {{0, "Frage zwei"}, {3, "0a"}, {4, "1b"}, {5, "0c"}, {6, "0d"}})));
}

Frage decoded(PendingQuestions& pending, int position) {
    Frage question;
    pending.decodeInto(position, question);
    return question;
}

TEST(PackedTexts, KeepOnlyTheTextsAndDecodeAsBefore) {
    Held held = heldAlone(kFile);
    keepBoth(held);
    held.pending.packTexts();

    EXPECT_EQ(held.pending.byteCount(),
              QByteArray("einszweidrei1ja0nein0vielleicht0nieFrage zwei0a1b0c0d").size());
    const Frage first = decoded(held.pending, 1);
    EXPECT_EQ(first.FZ1, QStringLiteral("eins"));
    EXPECT_EQ(first.FZ2, QStringLiteral("zwei"));
    EXPECT_EQ(first.FZ3, QStringLiteral("drei"));
    EXPECT_EQ(first.Antwort[3], QStringLiteral("0vielleicht"));
    EXPECT_EQ(first.Max, 200);
    const Frage second = decoded(held.pending, 2);
    EXPECT_EQ(second.FZ1, QStringLiteral("Frage zwei"));
    EXPECT_EQ(second.Antwort[4], QStringLiteral("0d"));
}

TEST(PackedTexts, ASectionAlreadyDecodedGivesItsBytesBack) {
    Held held = heldAlone(kFile);
    keepBoth(held);
    held.pending.forget(1);
    held.pending.packTexts();

    EXPECT_EQ(held.pending.byteCount(), QByteArray("Frage zwei0a1b0c0d").size());
    EXPECT_EQ(decoded(held.pending, 2).Antwort[2], QStringLiteral("1b"));
}

TEST(PackedTexts, StayInTheFileWhileAnotherHolderSharesIt) {
    const QByteArray shared(kFile.constData(), kFile.size());
    PendingQuestions pending(shared, platform::TextEncoding::windows1252, Frage{}, 3);
    Held held{std::move(pending), shared.constData()};
    keepBoth(held);
    held.pending.packTexts();

    EXPECT_EQ(held.pending.byteCount(), kFile.size());
    EXPECT_EQ(decoded(held.pending, 1).FZ2, QStringLiteral("zwei"));
}

// A later section of number 1 replaces the first one in its place, ahead of section 2's
// texts: moving texts to the front would then overwrite texts not yet moved.
TEST(PackedTexts, StayInTheFileWhenAReplacedSectionBreaksTheirOrder) {
    const QByteArray file = kFile +
                            "[1]\r\nFZ1=neu\r\nAntwort_1=1x\r\nAntwort_2=0y\r\n"
                            "Antwort_3=0z\r\nAntwort_4=0w\r\n";
    Held held = heldAlone(file);
    keepBoth(held);
    ASSERT_TRUE(held.pending.keep(
        1, sectionIn(held.file, {{0, "neu"}, {3, "1x"}, {4, "0y"}, {5, "0z"}, {6, "0w"}})));
    held.pending.packTexts();

    EXPECT_EQ(held.pending.byteCount(), file.size());
    EXPECT_EQ(decoded(held.pending, 1).FZ1, QStringLiteral("neu"));
    EXPECT_EQ(decoded(held.pending, 2).FZ1, QStringLiteral("Frage zwei"));
}

}  // namespace
