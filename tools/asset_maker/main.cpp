// Draws the pictures of the game window into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <utility>

#include "icons.h"
#include "pictures.h"

namespace {

// The format is passed explicitly, so the file's suffix doesn't decide it. A failure is reported
// with its path and returned, leaving the caller to go on with the other pictures.
bool write(const QDir& folder, const QString& name, const QImage& image,
           const char* format = "PNG") {
    const QString path = folder.filePath(name);
    if (image.save(path, format)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

}  // namespace

// Exit codes: 0 when everything was written, 1 when the folder or a picture failed, 2 for a wrong
// number of arguments. The QGuiApplication has to exist before text is painted, since Qt's fonts
// depend on it.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program's own name counts too, so 2 or 3 entries mean one or two folders.
    if (args.size() != 2 && args.size() != 3) {
        QTextStream(stderr) << "usage: kwislaro-make-assets OUTPUT_FOLDER [EXAMPLES_FOLDER]\n";
        return 2;
    }
    QDir folder(args.at(1));
    // Creates missing parent folders as well, and succeeds when the folder is already there.
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args.at(1) << '\n';
        return 1;
    }

    bool ok = true;
    // The window scales its design up to 2560 x 1440, 2.4 times: the 3x pictures cover that.
    for (const int scale : {1, 2, 3}) {
        const auto name = [scale](const QString& base) {
            return scale == 1 ? base + QStringLiteral(".png")
                              : base + QStringLiteral("@%1x.png").arg(scale);
        };
        // The &= operator does not short-circuit: after one failure the remaining pictures are
        // still written, and each failure gets its own message.
        ok &= write(folder, name(QStringLiteral("background")), pictures::background(scale));
        for (QChar letter : {u'A', u'B', u'C', u'D'}) {
            ok &= write(folder, name(QStringLiteral("answer_yellow_%1").arg(letter)),
                        pictures::answerBox(letter, boxes::Fill::Yellow, scale));
            ok &= write(folder, name(QStringLiteral("answer_green_%1").arg(letter)),
                        pictures::answerBox(letter, boxes::Fill::Green, scale));
        }
        ok &= write(folder, name(QStringLiteral("audience")), pictures::audience(scale));
        const std::pair<const char*, jokers::Badge> badges[] = {
            {"joker_used_50", jokers::Badge::Fifty},
            {"joker_used_tel", jokers::Badge::Phone},
            {"joker_used_pub", jokers::Badge::Third}};
        for (const auto& [base, badge] : badges) {
            ok &= write(folder, name(QString::fromLatin1(base)), pictures::usedJoker(badge, scale));
        }
        ok &= write(folder, name(QStringLiteral("language_logo")), pictures::languageLogo(scale));
        ok &= write(folder, name(QStringLiteral("mark_frame")), pictures::markFrame(scale));
        const std::pair<const char*, pictures::MarkSymbol> symbols[] = {
            {"mark_chosen", pictures::MarkSymbol::Chosen},
            {"mark_right", pictures::MarkSymbol::Right},
            {"mark_wrong", pictures::MarkSymbol::Wrong}};
        for (const auto& [base, symbol] : symbols) {
            ok &=
                write(folder, name(QString::fromLatin1(base)), pictures::markSymbol(symbol, scale));
        }
    }
    // Outside the loop because the icon is made at a single size.
    ok &= write(folder, QStringLiteral("icon.png"), pictures::icon());
    ok &= icons::writeAppIcons(folder);
    if (args.size() == 3) {
        // The example language file's picture, a Windows bitmap named after its code.
        const QDir examples(args.at(2));
        // Unlike the output folder, the examples folder is not created here, so it must already
        // exist or the write fails.
        ok &= write(examples, QStringLiteral("EN.BMP"),
                    pictures::languagePicture(QStringLiteral("EN")), "BMP");
    }
    return ok ? 0 : 1;
}
