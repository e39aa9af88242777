#pragma once

// Commands for a drill tool, one a line on standard input, read by the event loop: each
// line goes to onLine; "quit" or the end of the input quits the application.
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

inline std::unique_ptr<QSocketNotifier> readInputLines(std::function<void(const QString&)> onLine) {
    auto input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input.get(), &QSocketNotifier::activated, [pending, onLine] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending->append(buffer, got);
        qsizetype end;
        while ((end = pending->indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending->left(end)).trimmed();
            pending->remove(0, end + 1);
            if (line == u"quit") {
                QCoreApplication::quit();
                return;
            }
            onLine(line);
        }
    });
    return input;
}
