#pragma once

#include <QString>

namespace designer {

// The window's designed caption, with " *" while anything is unsaved.
QString designerCaption(const QString& designed, bool unsaved);
// "Rückgängig: Frage 12 löschen"; the bare command when there is no step.
QString undoCaption(const QString& stepText);
QString redoCaption(const QString& stepText);

}  // namespace designer
