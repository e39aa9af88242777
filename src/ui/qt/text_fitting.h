#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/form.h"

namespace ui::qt {

// How a label with a text fit is shown: its font's pixel height, and its place, a block as
// high as its lines, centred in the box.
struct FittedText {
    int pixelHeight = 0;
    QRect geometry;
};

// The largest pixel height from low to high at which the lines fit the box: word-wrapped
// within its width when wrap, else each line as it is; low when none fits.
int largestFittingPixelHeight(const platform::Font& font, const QString& text, QSize box, bool wrap,
                              int low, int high);

// The fitted texts of a window, worked out again only when a text, a font or the screen
// state changed. In the window a label at the design's size keeps its own place.
class TextFitter {
  public:
    void update(const platform::Form& form);
    // Null when the control is shown as its data says.
    const FittedText* fitted(const platform::Control& control) const;

  private:
    struct Input {
        const platform::Control* control;
        QString caption;
        platform::Font font;
        bool operator==(const Input&) const = default;
    };

    std::vector<Input> inputs_;
    bool fullScreen_ = false;
    QHash<const platform::Control*, FittedText> fitted_;
};

}  // namespace ui::qt
