#pragma once

#include "platform/form.h"

// The class mode's part of the game window, all hidden until the mode starts: the menu
// "Klasse", the evaluation's entry in "Datei", the join panel with its QR code field, the
// small counter of joined phones, the vote bars, the class ranking and the timer that
// closes a vote. They lie over the game in its own colours.
void addClassMenu(platform::Form& form);
void addEvaluationMenuItem(platform::Form& form);
void addClassroomOverlays(platform::Form& form);

// Where the overlays sit: the bars and the join panel over the picture above the question.
namespace classroom_design {
inline constexpr int kBarRows = 4;
inline constexpr int kBarLeft = 60;
inline constexpr int kBarMaxWidth = 420;
inline constexpr int kRankingPlaces = 10;
}  // namespace classroom_design
