/*
 * Tries the candidates in order and returns the first usable one.
 */
#include "ui/qt/dialog_start_folder.h"

#include <QDir>
#include <QFileInfo>

namespace ui::qt {

QString dialogStartFolder(const QString& requested, const QString& fallback) {
    if (requested.isEmpty() || QFileInfo::exists(requested)) return requested;
    // Trimming also drops a carriage return before the line feed and blanks around the path.
    QString firstLine = requested.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!firstLine.isEmpty() && QFileInfo(firstLine).isDir()) return firstLine;
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir()) return fallback;
    return QDir::homePath();
}

}  // namespace ui::qt
