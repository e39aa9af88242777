#pragma once

// The command line: parameters from the input, one a line, run through the whole start-up
// of the program in a sandbox folder that is the working directory. Folder separators are
// taken out, so every name stays inside the sandbox.
#include <QDir>
#include <QFile>
#include <cstdint>

#include "platform/scripted/scripted_services.h"
#include "platform/text_codec.h"
#include "sandbox_folder.h"
#include "ui/application.h"

namespace fuzz_support {

inline void writeSandboxFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

inline QString runCommandLine(const std::uint8_t* data, std::size_t size) {
    const QString folder = freshSandbox("command_line");
    writeSandboxFile(
        folder + QStringLiteral("/quiz.txt"),
        "[Thema]\r\nThema=Tiere\r\nFragen=1\r\nAutor=A\r\n\r\n[1]\r\nFZ1=Wer bellt?\r\n"
        "FZ2=\r\nFZ3=\r\nMin=0\r\nMax=1000000\r\nAntwort_1=1Hund\r\n"
        "Antwort_2=0Katze\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n");
    writeSandboxFile(folder + QStringLiteral("/qzr_lang.asc"), "#1022\r\nEN[Your name]\r\n");

    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    input.replace('/', '_').replace('\\', '_');
    platform::scripted::ScriptedServices services;
    services.windowsFolderPath = folder;
    for (const QByteArray& parameter : input.split('\n')) {
        services.arguments << platform::decodeWindows1252(parameter);
    }

    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    QString fault;
    {
        Application app(services);
        app.start();
        for (const auto& message : services.messages) {
            if (message.text.startsWith(QStringLiteral("Interner Fehler"))) fault = message.text;
        }
    }
    QDir::setCurrent(previous);
    return fault;
}

}  // namespace fuzz_support
