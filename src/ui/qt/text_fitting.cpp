#include "ui/qt/text_fitting.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

QRect textRect(const platform::Font& font, const QString& text, QSize box, bool wrap,
               int pixelHeight) {
    platform::Font sized = font;
    sized.pixelHeight = pixelHeight;
    const QFontMetrics metrics(toQFont(sized));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
    // A label's own measure of its text; a word longer than the box sticks out at the sides.
    return metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, toWidgetText(text));
}

bool fits(const platform::Font& font, const QString& text, QSize box, bool wrap, int pixelHeight) {
    const QRect needed = textRect(font, text, box, wrap, pixelHeight);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QSize boxOf(const platform::TextFit& fit) {
    return {fit.width, fit.height};
}

// The size one label may take: in full screen as large as fits up to the fit's largest (or
// its own font, when that is larger); in the window at most its own font. Never smaller than
// the design's size, nor than its own font when that is smaller still.
int pixelHeightFor(const platform::Control& control, bool fullScreen) {
    const platform::TextFit& fit = control.fit;
    const int own = control.font.pixelHeight;
    const int floor = std::min(own, fit.smallestPixelHeight);
    const int ceiling = fullScreen ? std::max(own, fit.largestPixelHeight) : own;
    if (control.caption.isEmpty()) return ceiling;
    return largestFittingPixelHeight(control.font, control.caption, boxOf(fit), control.wordWrap,
                                     floor, ceiling);
}

}  // namespace

int largestFittingPixelHeight(const platform::Font& font, const QString& text, QSize box, bool wrap,
                              int low, int high) {
    if (high <= low || fits(font, text, box, wrap, high)) return std::max(low, high);
    // Whether a size fits grows no better with the size: halve the range between a size that
    // fits (or the floor) and one that does not.
    int good = low;
    int bad = high;
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(font, text, box, wrap, middle) ? good : bad) = middle;
    }
    return good;
}

void TextFitter::update(const platform::Form& form) {
    std::vector<Input> inputs;
    for (const platform::Control& control : form.controls()) {
        if (control.fit.any()) inputs.push_back({&control, control.caption, control.font});
    }
    if (inputs == inputs_ && form.fullScreen == fullScreen_) return;
    inputs_ = std::move(inputs);
    fullScreen_ = form.fullScreen;
    fitted_.clear();

    // Every label of a group takes the smallest size one of them needs.
    QHash<QString, int> groupHeights;
    QHash<const platform::Control*, int> heights;
    for (const Input& input : inputs_) {
        const platform::Control& control = *input.control;
        const int height = pixelHeightFor(control, fullScreen_);
        heights.insert(&control, height);
        if (control.fit.group.isEmpty()) continue;
        const auto known = groupHeights.constFind(control.fit.group);
        groupHeights.insert(control.fit.group,
                            known == groupHeights.constEnd() ? height : std::min(*known, height));
    }
    for (const Input& input : inputs_) {
        const platform::Control& control = *input.control;
        const platform::TextFit& fit = control.fit;
        const int height =
            fit.group.isEmpty() ? heights.value(&control) : groupHeights.value(fit.group);
        // In the window a label at the design's size stays as designed; any other size is
        // centred in its box, so a larger font cannot push it onto the answers.
        if (!fullScreen_ && height == control.font.pixelHeight &&
            height == fit.smallestPixelHeight) {
            continue;
        }
        const QRect block =
            textRect(control.font, control.caption, boxOf(fit), control.wordWrap, height);
        const int blockHeight = std::min(block.height(), fit.height);
        const int top = fit.top + (fit.height - blockHeight) / 2;
        // A text narrow enough stays centred where the design centres it, even where the box
        // keeps clear of a mark at one side; a wider one takes the whole box.
        const int centreTwice = 2 * control.left + control.width;
        const int symmetricWidth =
            std::min(centreTwice - 2 * fit.left, 2 * (fit.left + fit.width) - centreTwice);
        const bool centred = symmetricWidth > 0 && block.width() <= symmetricWidth;
        const QRect place =
            centred ? QRect((centreTwice - symmetricWidth) / 2, top, symmetricWidth, blockHeight)
                    : QRect(fit.left, top, fit.width, blockHeight);
        fitted_.insert(&control, {height, place});
    }
}

const FittedText* TextFitter::fitted(const platform::Control& control) const {
    const auto found = fitted_.constFind(&control);
    return found == fitted_.constEnd() ? nullptr : &*found;
}

}  // namespace ui::qt
