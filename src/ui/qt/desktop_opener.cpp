/*
 * Opens a web or mail address, or a file, with the program the desktop has for it. The target's
 * prefix decides the way: addresses go to Qt's desktop services, anything else is taken as a file
 * path and must exist. An empty result means the opener was started, not that the target was
 * shown.
 */
#include "ui/qt/desktop_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ui::qt {

namespace {

bool isAddress(const QString& target) {
    return target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

std::optional<QString> openFile(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        return QStringLiteral(
            "Das Programm xdg-open, das Dateien mit dem passenden Programm öffnet, ist nicht "
            "installiert (Paket xdg-utils).");
    }
    QProcess process;
    process.setProgram(opener);
    // The path goes as one argument and through no shell, so spaces and quotes in it need no
    // escaping.
    process.setArguments({path});
    if (!process.startDetached()) {
        return QStringLiteral("xdg-open lässt sich nicht starten: ") + process.errorString();
    }
    return std::nullopt;
#else
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return std::nullopt;
    return QStringLiteral("Kein Programm auf diesem Rechner öffnet diese Datei.");
#endif
}

}  // namespace

std::optional<QString> openWithDesktop(const QString& target) {
    if (isAddress(target)) {
        if (QDesktopServices::openUrl(QUrl(target))) return std::nullopt;
        return QStringLiteral("Kein Browser auf diesem Rechner öffnet diese Adresse.");
    }
    // The opener runs apart and would not report a missing file.
    const QFileInfo file(target);
    if (!file.exists()) return QStringLiteral("Die Datei gibt es nicht.");
    // An absolute path does not depend on the opener's working folder, and its leading slash keeps
    // a name such as "-a.txt" from being read as an option.
    return openFile(file.absoluteFilePath());
}

}  // namespace ui::qt
