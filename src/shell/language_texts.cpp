/*
 * Switches the program's language by finding the picture and the text file, then passing each text
 * that is read to its target. Both files are optional and are looked up separately, so one may
 * come from the working folder and the other from the installation.
 */
#include "shell/language_texts.h"

#include "platform/line_reader.h"
#include "shell/language_blocks.h"
#include "shell/language_picture.h"
#include "shell/language_targets.h"

namespace {

std::optional<QString> findInFolders(const QString& folder, const QString& installedFolder,
                                     const QString& fileName) {
    // A match in the first folder wins even if only the installed file has the exact case.
    if (auto found = findFileIgnoringCase(folder, fileName)) return found;
    // Without this test QDir would take the empty path as the working directory.
    if (installedFolder.isEmpty()) return std::nullopt;
    return findFileIgnoringCase(installedFolder, fileName);
}

}  // namespace

void LoadLanguageTexts(const QString& languageCode, const forms::Form1Controls& form1,
                       const forms::Form2Controls& form2, Texts& texts, const QString& folder,
                       const QString& installedFolder) {
    // A code given with fewer than two characters ends in NUL characters, which no line
    // of the file begins with.
    const QString code = languageCode.leftJustified(2, QChar(u'\0'), true);
    // The code is cut to two characters, so "ENG" looks for "EN.BMP". Case is ignored for this
    // file name, but not for the code at the start of a text line.
    if (const auto picture =
            findInFolders(folder, installedFolder, code + QStringLiteral(".BMP"))) {
        checkBitmapFile(*picture);
        showLanguagePicture(*picture, form1);
    }

    const auto file = findInFolders(folder, installedFolder, kLanguageFileName);
    if (!file) return;
    platform::LineReader reader = platform::LineReader::fromFile(*file);
    LanguageTargets targets{form1, form2, texts};
    // Capturing by reference works because the callback is used only while readLanguageBlocks
    // runs.
    readLanguageBlocks(reader, code, [&targets](int key, const QString& text) {
        applyLanguageText(key, text, targets);
    });
}
