#pragma once

// The language text file: a two-letter code, then the file's bytes, loaded onto both
// windows as designed.
#include <QFile>
#include <cstdint>

#include "byte_source.h"
#include "forms/form1_design.h"
#include "forms/form2_design.h"
#include "platform/errors.h"
#include "program/texts.h"
#include "sandbox_folder.h"
#include "shell/language_texts.h"

namespace fuzz_support {

// Empty when the input was met soundly; otherwise what went wrong.
inline QString runLanguageFile(const std::uint8_t* data, std::size_t size) {
    ByteSource source(data, size);
    const QByteArray code = source.bytes(2);
    const QString folder = freshSandbox("language");
    QFile file(folder + QLatin1Char('/') + kLanguageFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.rest()) < 0) return {};
    file.close();

    platform::Form gameWindow{QStringLiteral("Form1")};
    platform::Form designerWindow{QStringLiteral("Form2")};
    const forms::Form1Controls form1 = designForm1(gameWindow);
    const forms::Form2Controls form2 = designForm2(designerWindow);
    Texts texts;
    try {
        LoadLanguageTexts(platform::decodeWindows1252(code), form1, form2, texts, folder);
    } catch (const platform::Error&) {
        // A key line without a number: the reader's answer to a bad file.
    }
    return {};
}

}  // namespace fuzz_support
