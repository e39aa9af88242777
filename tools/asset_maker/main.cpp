// Draws the pictures of the game window into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "icons.h"
#include "pictures.h"

namespace {

bool write(const QDir& folder, const QString& name, const QImage& image,
           const char* format = "PNG") {
    const QString path = folder.filePath(name);
    if (image.save(path, format)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 && args.size() != 3) {
        QTextStream(stderr) << "usage: kwislaro-make-assets OUTPUT_FOLDER [EXAMPLES_FOLDER]\n";
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args.at(1) << '\n';
        return 1;
    }

    bool ok = write(folder, QStringLiteral("background.png"), pictures::background());
    for (QChar letter : {u'A', u'B', u'C', u'D'}) {
        ok &= write(folder, QStringLiteral("answer_yellow_%1.png").arg(letter),
                    pictures::answerBox(letter, boxes::Fill::Yellow));
        ok &= write(folder, QStringLiteral("answer_green_%1.png").arg(letter),
                    pictures::answerBox(letter, boxes::Fill::Green));
    }
    ok &= write(folder, QStringLiteral("audience.png"), pictures::audience());
    ok &= write(folder, QStringLiteral("language_logo.png"), pictures::languageLogo());
    ok &= write(folder, QStringLiteral("icon.png"), pictures::icon());
    ok &= icons::writeAppIcons(folder);
    if (args.size() == 3) {
        // The example language file's picture, a Windows bitmap named after its code.
        const QDir examples(args.at(2));
        ok &= write(examples, QStringLiteral("EN.BMP"),
                    pictures::languagePicture(QStringLiteral("EN")), "BMP");
    }
    return ok ? 0 : 1;
}
