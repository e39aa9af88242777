/*
 * Exercises LoadLanguageTexts against real files in a temporary folder. A test writes a numbered
 * text file, a bitmap or both, loads a language code, and then looks at the captions, hints and
 * Texts fields the loader may have changed. The key table ties each key to a function that reads
 * its target back, so the same table generates input, checks arrival and takes before-and-after
 * snapshots. The remaining tests cover what stops a load, what an interrupted load leaves behind,
 * and which folder each file is taken from.
 */
#include "shell/language_texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "forms/form1_design.h"
#include "forms/form2_design.h"
#include "platform/errors.h"
#include "shell/language_picture.h"

using namespace Qt::StringLiterals;

namespace {

using platform::Form;

// Holds references only, so the forms and texts it is built from must outlive it. A target
// function reads through it at the time of the call and therefore sees the state after the latest
// load.
struct Windows {
    Form& game;
    Form& designer;
    Texts& texts;
};

// One key with one place to look. A key that fills two places has two rows, as 1003 does for the
// button caption and for againCaption.
struct KeyTarget {
    int key;
    std::function<QString(Windows&)> target;
};

// The returned function keeps the bare pointer, not a copy of the name, so pass string literals:
// the table outlives any local buffer. The same holds for the two helpers below.
auto gameCaption(const char* control) {
    return [control](Windows& w) { return w.game[QLatin1String(control)].caption; };
}
auto designerCaption(const char* control) {
    return [control](Windows& w) { return w.designer[QLatin1String(control)].caption; };
}
auto gameHint(const char* control) {
    return [control](Windows& w) { return w.game[QLatin1String(control)].hint; };
}
// Takes a pointer to member, so a misspelt field fails to compile, whereas a misspelt control name
// is a plain string that the compiler cannot check.
auto text(QString Texts::*field) {
    return [field](Windows& w) { return w.texts.*field; };
}

// Every key the language file can carry and where its text must arrive.
const std::vector<KeyTarget>& keyTargets() {
    // Built once, so row order is the same on every call; the last test relies on that when it
    // pairs snapshot entries with keys by index. Keys 1003, 3202 and 3204 have two rows each,
    // because their text must reach both a control and a Texts field.
    static const std::vector<KeyTarget> targets = {
        {1000, gameCaption("Button_Frage")},
        {1001, gameCaption("Antwortenanzeiger")},
        {1002, gameCaption("Button_aufhoeren")},
        {1003, gameCaption("Button_nochmal")},
        {1003, text(&Texts::againCaption)},
        {1004, gameCaption("Button_Ende")},
        {1005, gameCaption("Button_Richtig")},
        {1006, text(&Texts::enterNameCaption)},
        {1011, gameHint("Click_Jo_50")},
        {1012, gameHint("Click_Jo_Tel")},
        {1013, text(&Texts::audienceJokerHint)},
        {1014, text(&Texts::nextQuestionJokerHint)},
        {1021, text(&Texts::newPlayerCaption)},
        {1022, text(&Texts::namePrompt)},
        {1023, text(&Texts::quitQuestion)},
        {1024, text(&Texts::totalPrefix)},
        {1025, text(&Texts::noQuestionsLine1)},
        {1026, text(&Texts::noQuestionsLine2)},
        {1027, text(&Texts::questionErrorPrefix)},
        {1028, text(&Texts::remainingSuffix)},
        {1050, [](Windows& w) { return w.game.caption; }},
        {1100, gameCaption("Datei1")},
        {1101, gameCaption("Fragendateiauswaehlen1")},
        {1102, gameCaption("Fragendateibearbeiten1")},
        {1103, gameCaption("Schriftart1")},
        {1104, gameCaption("Beende1")},
        {1200, gameCaption("Bestenliste2")},
        {1201, gameCaption("anzeigen1")},
        {1202, gameCaption("speichern1")},
        {1203, gameCaption("laden1")},
        {1300, gameCaption("Hilfe1")},
        {1400, designerCaption("Datei1")},
        {1401, designerCaption("ffnen1")},
        {1402, designerCaption("Importieren1")},
        {1403, designerCaption("Speichern1")},
        {1404, designerCaption("Speichernunter1")},
        {1405, designerCaption("Beenden1")},
        {1500, designerCaption("HilfeFragendesigner")},
        {2001, text(&Texts::designerLeaveLine1)},
        {2002, text(&Texts::designerLeaveLine2)},
        {2011, text(&Texts::exportSpreadsheet)},
        {2012, text(&Texts::exportVersion5)},
        {2101, designerCaption("Label1")},
        {2102, designerCaption("Label6")},
        {2103, designerCaption("Label7")},
        {2104, designerCaption("Label5")},
        {3001, gameCaption("viewMenu")},
        {3002, gameCaption("fullScreenItem")},
        {3003, gameCaption("clearMarksItem")},
        {3004, gameCaption("rankingItem")},
        {3005, gameCaption("rankingPrintItem")},
        {3006, gameCaption("rankingPdfItem")},
        {3010, text(&Texts::rankingTitle)},
        {3011, text(&Texts::rankingPlace)},
        {3012, text(&Texts::rankingName)},
        {3013, text(&Texts::rankingAmount)},
        {3014, text(&Texts::rankingDate)},
        {3201, gameCaption("Klasse1")},
        {3202, gameCaption("KlassenmodusStarten1")},
        {3202, text(&Texts::classStartItem)},
        {3203, text(&Texts::classStopItem)},
        {3204, gameCaption("AnmeldungZeigen1")},
        {3204, text(&Texts::classShowJoinItem)},
        {3205, text(&Texts::classHideJoinItem)},
        {3206, gameCaption("AbstimmungSchliessen1")},
        {3207, gameCaption("Klassenrangliste1")},
        {3208, gameCaption("NameEntfernen1")},
        {3209, gameCaption("AlleSpielenMit1")},
        {3210, gameCaption("EigeneNamen1")},
        {3211, gameCaption("AuswertungSpeichern1")},
        {3220, gameCaption("Klasse_Titel")},
        {3222, text(&Texts::classOnePhone)},
        {3223, text(&Texts::classPhones)},
        {3224, text(&Texts::classMoreNames)},
        {3225, text(&Texts::classVotedCount)},
        {3230, text(&Texts::classVoting)},
        {3231, text(&Texts::classVotedOne)},
        {3232, text(&Texts::classVotedMany)},
        {3240, text(&Texts::classRankingTitle)},
        {3241, text(&Texts::classPoints)},
        {3250, text(&Texts::classUnavailable)},
        {3251, text(&Texts::classCannotStart)},
        {3252, text(&Texts::classPortUnavailable)},
        {3253, text(&Texts::classRemoveTitle)},
        {3254, text(&Texts::classRemoveHeading)},
        {3255, text(&Texts::classRemoveButton)},
        {3256, text(&Texts::classNobodyJoined)},
        {3257, text(&Texts::classNoVoteYet)},
        {3258, text(&Texts::classEvaluationTitle)},
        {3259, text(&Texts::classEvaluation)},
        {3301, text(&Texts::bestListSaving)},
        {3302, text(&Texts::bestListKeptForLater)},
        {3303, text(&Texts::bestListNotSaved)},
        {3101, designerCaption("Pruefen1")},
        {3102, designerCaption("learningPlatformExport")},
        {3103, designerCaption("Drucken1")},
        {3104, designerCaption("AlsPDFspeichern1")},
        {3105, designerCaption("Bearbeiten1")},
        {3106, designerCaption("Rueckgaengig1")},
        {3107, designerCaption("Wiederholen1")},
    };
    return targets;
}

// A Windows bitmap of the given size, 24 bits per pixel, all black.
QByteArray bitmap(int width, int height) {
    // Bitmap rows are padded to a multiple of four bytes. For width 201 the pixels take 603 bytes,
    // and (603 + 3) / 4 * 4 gives 604 in integer arithmetic.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    QByteArray bytes("BM");
    // Bitmap header numbers are little-endian, so the lowest byte goes first whatever the byte
    // order of the machine running the test.
    auto put32 = [&bytes](quint32 value) {
        for (int i = 0; i < 4; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    auto put16 = [&bytes](quint16 value) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    };
    // The headers take 54 bytes: 14 for the file header and 40 for the info header. A 201 by 202
    // picture has 604 * 202 = 122008 bytes of pixels, which makes 122062 in total.
    put32(54 + rowSize * height);
    put32(0);
    put32(54);
    put32(40);
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    // Compression, image size, both resolutions and both colour counts; zero is valid in each for
    // an uncompressed 24-bit picture.
    for (int i = 0; i < 6; ++i) put32(0);
    bytes.append(QByteArray(rowSize * height, '\0'));
    return bytes;
}

class LanguageTexts : public ::testing::Test {
  protected:
    LanguageTexts() { texts.assignDefaults(); }

    void write(const QString& name, const QByteArray& content) const {
        QFile file(dir.filePath(name));
        // A fatal assertion leaves only this function, not the calling test, which carries on with
        // the file missing. The file is closed when it goes out of scope, so a load that follows
        // sees the whole content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void load(const QString& code, const QString& folder = {}) {
        LoadLanguageTexts(code, gameControls, designerControls, texts,
                          folder.isEmpty() ? dir.path() : folder);
    }
    // Every target of the table, to see that nothing else changed.
    QStringList allTargets() {
        QStringList values;
        for (const KeyTarget& row : keyTargets()) values << row.target(windows);
        return values;
    }
    platform::Control& picture() { return game[u"Sprachbild"_s]; }

    QTemporaryDir dir;
    // Members are initialised in the order of declaration: the forms must stand before the control
    // sets built from them, and windows must come after everything it refers to.
    Form game{u"Form1"_s};
    Form designer{u"Form2"_s};
    const forms::Form1Controls gameControls{game};
    const forms::Form2Controls designerControls{designer};
    Texts texts;
    Windows windows{game, designer, texts};
};

// The text for key 1000 is T1000, so a text that lands in the wrong target shows which key it came
// from. Keys with two rows are written twice with the same text, and both targets must show it.
TEST_F(LanguageTexts, EveryKeyReachesItsTarget) {
    QByteArray file;
    for (const KeyTarget& row : keyTargets())
        file +=
            "#" + QByteArray::number(row.key) + "\r\nEN[T" + QByteArray::number(row.key) + "]\r\n";
    write(kLanguageFileName, file);
    load(u"EN"_s);
    for (const KeyTarget& row : keyTargets()) {
        EXPECT_EQ(row.target(windows), u"T"_s + QString::number(row.key)) << row.key;
    }
}

TEST_F(LanguageTexts, KeysWithoutATargetChangeNothing) {
    const QStringList before = allTargets();
    write(kLanguageFileName,
          "#1007\r\nEN[a]\r\n#1008\r\nEN[b]\r\n#1009\r\nEN[c]\r\n#1010\r\nEN[d]\r\n"
          "#1020\r\nEN[e]\r\n#9999\r\nEN[f]\r\n#0\r\nEN[g]\r\n");
    load(u"EN"_s);
    EXPECT_EQ(allTargets(), before);
}

// The text after # must be a number. Key 1000 stands before the bad line and stays applied, while
// 1004 comes after it and keeps its German caption: a failed load is neither rolled back nor
// continued.
TEST_F(LanguageTexts, CommentLineStopsWithAConversionErrorAndKeepsWhatCameBefore) {
    write(kLanguageFileName, "#1000\r\nEN[Question]\r\n# Kommentar\r\n#1004\r\nEN[End]\r\n");
    try {
        load(u"EN"_s);
        FAIL() << "no error";
    } catch (const platform::ConversionError& error) {
        EXPECT_EQ(error.text(), u"'Komment' ist kein gültiger Integerwert"_s);
    }
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Question"_s);
    EXPECT_EQ(game[u"Button_Ende"_s].caption, u"Ende"_s);
}

TEST_F(LanguageTexts, SecondLoadWinsWhereItSuppliesTexts) {
    // Key 1023 has no FR line, which sets it apart from the other two. Nothing is reset between
    // the loads, so the second one works on the captions the first has left.
    write(kLanguageFileName,
          "#1000\r\nEN[Question]\r\nFR[Question ?]\r\n"
          "#1004\r\nEN[End]\r\nFR[Fin]\r\n"
          "#1023\r\nEN[Really quit?]\r\n");
    load(u"EN"_s);
    load(u"FR"_s);
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Question ?"_s);
    EXPECT_EQ(game[u"Button_Ende"_s].caption, u"Fin"_s);
    // The French reading's last search ran to the end and took the last line.
    EXPECT_EQ(texts.quitQuestion, u"Really quit?"_s);
}

TEST_F(LanguageTexts, Utf8FileIsReadAsUtf8WithOrWithoutItsMark) {
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        // The literal is split before the d because a hex escape takes every hex digit that
        // follows: \xB3d would be read as one number instead of the last byte of ó and a letter.
        write(kLanguageFileName, mark +
                                     "#1000\r\nPL[Pytanie \xC5\x82\xC3\xB3"
                                     "d\xC5\xBA]\r\n");
        load(u"PL"_s);
        EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Pytanie łódź"_s) << mark.size();
    }
}

TEST_F(LanguageTexts, PictureOfTheCodeIsFoundWhateverItsCaseAndPlaced) {
    // The lower-case name must be found for the code EN, and the control must then hold the name
    // as it is on disk. The odd size shows that width and height come from the bitmap.
    write(u"en.bmp"_s, bitmap(201, 202));
    load(u"EN"_s);  // no text file: only the picture
    EXPECT_EQ(picture().picture, dir.filePath(u"en.bmp"_s));
    EXPECT_EQ(picture().left, 0);
    EXPECT_EQ(picture().top, 17);
    EXPECT_EQ(picture().width, 201);
    EXPECT_EQ(picture().height, 202);
    EXPECT_FALSE(picture().stretch);
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Frage"_s);
}

TEST_F(LanguageTexts, PictureThatIsNoBitmapStopsBeforeTheTexts) {
    write(kLanguageFileName, "#1000\r\nEN[Question]\r\n");
    // Three ways to fail: plain text, a PNG signature, and a bitmap cut to 40 bytes, which starts
    // with the right BM but ends inside its 54 bytes of headers.
    const QByteArray noBitmaps[] = {"kein Bild", "\x89PNG\r\n\x1a\n0000000000000000000000",
                                    bitmap(201, 202).left(40)};
    for (const QByteArray& content : noBitmaps) {
        write(u"EN.BMP"_s, content);
        EXPECT_THROW(load(u"EN"_s), platform::PictureError);
    }
    // The control still has its old position, and the caption is still German although the text
    // file has an entry for it: the picture is handled first, and its error ends the load before
    // any text is set.
    EXPECT_EQ(picture().left, 736);
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Frage"_s);
}

TEST_F(LanguageTexts, WithoutTheFilesNothingChanges) {
    const QStringList before = allTargets();
    const QString design = picture().picture;
    load(u"EN"_s);
    // A two-character code whose second character is NUL must be taken as quietly as a language
    // without files.
    load(QStringLiteral("E") + QChar(u'\0'));
    EXPECT_EQ(allTargets(), before);
    EXPECT_EQ(picture().picture, design);
}

TEST_F(LanguageTexts, EachFileMissingFromTheWorkingFolderComesFromTheInstalledOne) {
    QTemporaryDir installed;
    auto writeInstalled = [&installed](const QString& name, const QByteArray& content) {
        QFile file(installed.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    writeInstalled(kLanguageFileName, "#1000\r\nEN[Installed]\r\n");
    writeInstalled(u"EN.BMP"_s, bitmap(201, 202));

    // Called directly because load() passes a single folder. The working folder is still empty
    // here, so both the text and the picture have to come from the last argument.
    LoadLanguageTexts(u"EN"_s, gameControls, designerControls, texts, dir.path(), installed.path());
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Installed"_s);
    EXPECT_EQ(picture().picture, installed.filePath(u"EN.BMP"_s));

    // The working folder's own file wins; the picture it lacks still comes from the
    // installation.
    write(kLanguageFileName, "#1000\r\nEN[Working]\r\n");
    LoadLanguageTexts(u"EN"_s, gameControls, designerControls, texts, dir.path(), installed.path());
    EXPECT_EQ(game[u"Button_Frage"_s].caption, u"Working"_s);
    EXPECT_EQ(picture().picture, installed.filePath(u"EN.BMP"_s));
}

TEST_F(LanguageTexts, ShippedEnglishFileCoversEveryKeyAndItsPictureLoads) {
    const QStringList before = allTargets();
    load(u"EN"_s, QStringLiteral(KWISLARO_SOURCE_DIR "/examples"));
    const QStringList after = allTargets();
    // Both snapshots follow the table's row order, so index i means the same target in each and in
    // keyTargets(). A new row therefore needs an entry in the shipped English file, and one that
    // differs from the default text: a word spelt alike in both languages fails here.
    for (qsizetype i = 0; i < after.size(); ++i) {
        const int key = keyTargets()[i].key;
        EXPECT_FALSE(after[i].isEmpty()) << key;
        EXPECT_NE(after[i], before[i]) << key;
    }
    EXPECT_EQ(picture().width, 201);
}

}  // namespace
