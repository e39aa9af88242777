#include "shell/language_texts.h"

#include "platform/line_reader.h"
#include "shell/language_blocks.h"
#include "shell/language_picture.h"
#include "shell/language_targets.h"

void LoadLanguageTexts(const QString& languageCode, platform::Form& form1, platform::Form& form2,
                       Texts& texts, const QString& folder) {
    // A code given with fewer than two characters ends in NUL characters, which no line
    // of the file begins with.
    const QString code = languageCode.leftJustified(2, QChar(u'\0'), true);
    if (const auto picture = findFileIgnoringCase(folder, code + QStringLiteral(".BMP"))) {
        checkBitmapFile(*picture);
        showLanguagePicture(*picture, form1);
    }

    const auto file = findFileIgnoringCase(folder, kLanguageFileName);
    if (!file) return;
    platform::LineReader reader = platform::LineReader::fromFile(*file);
    LanguageTargets targets{form1, form2, texts};
    readLanguageBlocks(reader, code, [&targets](int key, const QString& text) {
        applyLanguageText(key, text, targets);
    });
}
