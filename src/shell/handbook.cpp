/*
 * Picks the handbook's address from an environment setting or from the first of three places where
 * the file exists. A setting is returned as given, without a look at whether it leads anywhere.
 */
#include "shell/handbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString handbookAddress() {
    QString setting = qEnvironmentVariable("KWISLARO_HANDBOOK");
    if (!setting.isEmpty()) return setting;
    const QString name = QStringLiteral("handbuch.html");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList places = {
        programFolder.filePath(QStringLiteral("../share/kwislaro/") + name),
        QDir(QStringLiteral(KWISLARO_DATA_DIR)).filePath(name),
        programFolder.filePath(name),  // a build tree keeps a copy beside the program
    };
    for (const QString& place : places) {
        if (QFileInfo::exists(place)) return QFileInfo(place).canonicalFilePath();
    }
    // When no place has the file, the caller still gets a path, the installed one, and not an
    // empty string.
    return places.front();
}
