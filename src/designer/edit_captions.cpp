/*
 * Builds the captions from the designed text, the unsaved state and the step's text; an empty step
 * text leaves out the colon too.
 */
#include "designer/edit_captions.h"

namespace designer {

namespace {

QString namedCommand(const QString& command, const QString& stepText) {
    return stepText.isEmpty() ? command : command + QStringLiteral(": ") + stepText;
}

}  // namespace

QString designerCaption(const QString& designed, bool unsaved) {
    return unsaved ? designed + QStringLiteral(" *") : designed;
}

QString undoCaption(const QString& stepText) {
    return namedCommand(QStringLiteral("Rückgängig"), stepText);
}

QString redoCaption(const QString& stepText) {
    return namedCommand(QStringLiteral("Wiederholen"), stepText);
}

}  // namespace designer
