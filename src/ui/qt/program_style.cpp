/*
 * Wraps another style and answers for push buttons and two toolbar arrows itself, passing other
 * requests on to the wrapped style. Drawing a button goes through drawControl for the whole, which
 * comes back to it for panel and label, while subElementRect supplies the rectangles in between.
 * Size, contents and label colour come from the shared button look, so measuring and painting have
 * to stay in step. The arrows are kept once drawn.
 */
#include "ui/qt/program_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "ui/qt/button_look.h"

namespace ui::qt {

namespace {

constexpr int kArrowSize = 16;

// Two chevrons pointing right, in the style's text colour, on a transparent square.
QPixmap doubleChevron(int size, const QColor& color) {
    // The pixmap needs its transparent fill first, as a new one has undefined contents.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on a grid of 16 units, so the shape and the pen width grow with
    // size.
    painter.scale(size / 16.0, size / 16.0);
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // The chevrons span 4 to 7.5 and 8.5 to 12 across and 4.5 to 11.5 down, so the pair is centred
    // on 8, 8 and stays centred when rotated.
    for (const qreal left : {4.0, 8.5}) {
        QPainterPath chevron;
        chevron.moveTo(left, 4.5);
        chevron.lineTo(left + 3.5, 8);
        chevron.lineTo(left, 11.5);
        painter.drawPath(chevron);
    }
    return pixmap;
}

// One size: the icon scales it for the others.
QIcon arrowIcon(const QColor& color, int quarterTurns) {
    QPixmap pixmap = doubleChevron(kArrowSize, color);
    // Positive angles turn clockwise on screen, so one quarter turn makes the right arrow point
    // down.
    if (quarterTurns != 0) pixmap = pixmap.transformed(QTransform().rotate(90 * quarterTurns));
    return QIcon(pixmap);
}

// Also false for a null widget, which styles may be given; such calls go to the wrapped style.
bool isPushButton(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr;
}

}  // namespace

// QProxyStyle takes ownership of base.
ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

// The colour is read from the wrapped style's palette at the first request and stays in the cached
// icon afterwards.
const QIcon& ProgramStyle::arrow(int quarterTurns) const {
    QIcon& icon = quarterTurns == 0 ? rightArrow_ : downArrow_;
    if (icon.isNull()) {
        icon = arrowIcon(baseStyle()->standardPalette().color(QPalette::ButtonText), quarterTurns);
    }
    return icon;
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (standardIcon) {
        case SP_ToolBarHorizontalExtensionButton:
            return arrow(0);
        case SP_ToolBarVerticalExtensionButton:
            return arrow(1);
        default:
            return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // The elements are handled one by one because Qt may ask for the panel or the label alone as
    // well as for the whole button.
    if (isPushButton(widget)) {
        switch (element) {
            case CE_PushButton:
                drawPushButton(option, painter, widget);
                return;
            case CE_PushButtonBevel:
                drawButtonPanel(*painter, option->rect, option->state);
                return;
            case CE_PushButtonLabel:
                if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                    // The label's colour is the look's, whatever the button's palette says.
                    QStyleOptionButton label(*button);
                    label.palette.setColor(QPalette::ButtonText, buttonTextColor(option->state));
                    QProxyStyle::drawControl(element, &label, painter, widget);
                    return;
                }
                // An option of another type has no label data to adjust and is left to the wrapped
                // style.
                break;
            default:
                break;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawPushButton(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) return;
    // Order matters: the panel fills the button's rectangle, so label and focus frame must come
    // after it.
    drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label(*button);
    // Narrows the label to the contents area; the copy would otherwise carry the rectangle of the
    // whole button.
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state.testFlag(State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Copies only the common base part, such as state, palette and direction, since the two
        // option types differ beyond it. The rectangle is replaced next.
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (isPushButton(widget)) {
        switch (element) {
            case SE_PushButtonBevel:
                return option->rect;
            case SE_PushButtonContents:
            case SE_PushButtonFocusRect:
                // Mirrors the contents rectangle within the button for right-to-left layouts.
                // Label and focus frame share it, so the frame encloses the area the label is
                // drawn in.
                return visualRect(option->direction, option->rect,
                                  buttonContentsRect(option->rect));
            default:
                break;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    if (type == CT_PushButton && isPushButton(widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // The look is told whether there is text, so a button with only an icon can be sized
            // differently.
            return buttonSizeFromContents(size, !button->text.isEmpty());
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    // A pressed button's label stays where it is; the fill shows the press.
    const bool shift = metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical;
    if (shift && isPushButton(widget)) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace ui::qt
