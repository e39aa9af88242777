#include "shell/handbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString handbookAddress() {
    QString setting = qEnvironmentVariable("KWISLARO_HANDBOOK");
    if (!setting.isEmpty()) return setting;
    const QString name = QStringLiteral("handbuch.html");
    const QStringList places = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/kwislaro/") + name),
        QDir(QStringLiteral(KWISLARO_DATA_DIR)).filePath(name),
        QDir(QStringLiteral(KWISLARO_SOURCE_DIR)).filePath(QStringLiteral("docs/") + name),
    };
    for (const QString& place : places) {
        if (QFileInfo::exists(place)) return QFileInfo(place).canonicalFilePath();
    }
    return places.front();
}
