#include "ui/qzr.h"

#include <QDir>

#include "forms/form1_design.h"
#include "platform/line_reader.h"

namespace {
const QString kSettingsFileName = QStringLiteral("QZSELECT.INI");
const QString kDefaultStartFolder = QStringLiteral("C:\\QZR");
}  // namespace

TForm1::TForm1(Program& program) : program_(program) {
    designForm1(form);
    bindHandlers();
}

void TForm1::bindHandlers() {
    form.onActivate = [this] { FormActivate(); };
    form.onCloseButton = [this] { FormCloseButton(); };
}

void TForm1::FormActivate() { chooseAndLoadQuestionFile(); }

void TForm1::FormCloseButton() { form.close(); }

QString TForm1::startFolderFromSettingsFile() const {
    const QString path = QDir(program_.services.windowsFolder()).filePath(kSettingsFileName);
    auto reader = platform::LineReader::tryFromFile(path);
    if (!reader) return kDefaultStartFolder;
    return reader->readLine();
}

void TForm1::chooseAndLoadQuestionFile() {
    platform::FileDialogOptions options;
    options.initialFolder = startFolderFromSettingsFile();
    options.filters = {{QStringLiteral("FragenDatei"), QStringLiteral("*.txt")}};
    const auto chosen = program_.services.openFileDialog(options);
    if (!chosen) {
        form.close();
        return;
    }
}
