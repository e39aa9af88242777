#include "designer/edit_captions.h"

namespace designer {

namespace {

QString namedCommand(const QString& command, const QString& stepText) {
    return stepText.isEmpty() ? command : command + QStringLiteral(": ") + stepText;
}

}  // namespace

QString designerCaption(bool unsaved) {
    const QString caption = QStringLiteral("Kwislaro - Fragendesigner");
    return unsaved ? caption + QStringLiteral(" *") : caption;
}

QString undoCaption(const QString& stepText) {
    return namedCommand(QStringLiteral("Rückgängig"), stepText);
}

QString redoCaption(const QString& stepText) {
    return namedCommand(QStringLiteral("Wiederholen"), stepText);
}

}  // namespace designer
