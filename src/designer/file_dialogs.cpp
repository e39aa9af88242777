/*
 * Builds the options of the open, import and save dialogs and completes a chosen file name that
 * lacks an extension.
 */
#include "designer/file_dialogs.h"

#include <algorithm>

namespace designer {

platform::FileDialogOptions questionOpenDialog() {
    platform::FileDialogOptions options;
    options.filters = {{QStringLiteral("Fragendatein"), QStringLiteral("*.txt")},
                       {QStringLiteral("Alle Dateien"), QStringLiteral("*.*")}};
    return options;
}

platform::FileDialogOptions questionImportDialog() {
    platform::FileDialogOptions options = questionOpenDialog();
    // Inserting before the last filter keeps "Alle Dateien" at the end; this needs the list from
    // questionOpenDialog to be non-empty.
    options.filters.insert(options.filters.end() - 1,
                           {{QStringLiteral("Lernplattform: GIFT"), QStringLiteral("*.gift *.txt")},
                            {QStringLiteral("Lernplattform: XML"), QStringLiteral("*.xml")},
                            {QStringLiteral("Lernplattform: Aiken"), QStringLiteral("*.txt")}});
    return options;
}

platform::FileDialogOptions questionSaveDialog(const QString& currentFileName) {
    platform::FileDialogOptions options;
    options.fileName = currentFileName;
    options.defaultExtension = kQuestionFileExtension;
    options.filters = {{QStringLiteral("Fragendateien"), QStringLiteral("*.txt")},
                       {QStringLiteral("alle Dateien"), QStringLiteral("*.*")}};
    return options;
}

QString withDefaultExtension(const QString& fileName, const QString& extension) {
    // Without a separator both searches give -1, so the name starts at 0.
    const qsizetype nameStart =
        std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\')) + 1;
    // Dots in folder names do not count: "a.b/quiz" has its name start at 4 and becomes
    // "a.b/quiz.TXT" with the extension "TXT". An empty name or a path ending in a separator stays
    // unchanged.
    if (fileName.indexOf(u'.', nameStart) >= 0 || nameStart == fileName.size()) return fileName;
    return fileName + QLatin1Char('.') + extension;
}

}  // namespace designer
