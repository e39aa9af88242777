#include "ui/qt/printer_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ui::qt {

namespace {

const QString kModuleFile = QStringLiteral("kwislaro-printer.so");

// Beside the program in a build tree; in the module folder once installed.
QStringList modulePlaces() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(kModuleFile),
            QDir(program.filePath(QStringLiteral(KWISLARO_MODULE_DIR_FROM_PROGRAM)))
                .filePath(kModuleFile),
            QDir(QStringLiteral(KWISLARO_MODULE_DIR)).filePath(kModuleFile)};
}

}  // namespace

printer_module::PrintWithDialog loadPrinterModule(QString& whyNot) {
    static printer_module::PrintWithDialog loaded = nullptr;
    if (loaded) return loaded;
    whyNot = QStringLiteral("%1 fehlt.").arg(kModuleFile);
    for (const QString& place : modulePlaces()) {
        if (!QFileInfo::exists(place)) continue;
        // Never unloaded: the function stays valid for the rest of the run.
        QLibrary module(place);
        loaded = reinterpret_cast<printer_module::PrintWithDialog>(
            module.resolve(printer_module::kPrintWithDialogSymbol));
        if (loaded) return loaded;
        whyNot = module.errorString();
    }
    return nullptr;
}

}  // namespace ui::qt
