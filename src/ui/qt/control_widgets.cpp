/*
 * Holds the widgets for shapes, pictures and up-down arrows, which are painted or put together
 * here. The shape and picture setters keep what was last set and ask for a repaint only on a
 * change, so they can be called on every sync at little cost; the paint methods work from that
 * stored state alone. The arrow pair keeps no value and just passes its steps to onStep.
 */
#include "ui/qt/control_widgets.h"

#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "ui/qt/qt_conversions.h"

namespace ui::qt {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

void ShapeWidget::setFigure(const platform::Control& control) {
    const Figure figure{control.shape,       control.penColor,   control.penWidth,
                        control.penMode,     control.penVisible, control.brushColor,
                        control.brushVisible};
    if (figure == figure_) return;
    figure_ = figure;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    const bool pen = figure_.penVisible && figure_.penWidth > 0;
    // With neither pen nor brush there is nothing to paint, but the widget stays shown and can
    // still be pressed.
    if (!pen && !figure_.brushVisible) return;

    QPainter painter(this);
    QRect bounds = rect();
    // A filled rectangle covers its whole place, as a box of the design must at any scale.
    if (figure_.shape == platform::ShapeKind::Rectangle && figure_.brushVisible &&
        figure_.penMode == platform::PenMode::Copy) {
        painter.fillRect(bounds, toQColor(figure_.brushColor));
    }
    if (pen) {
        platform::Rgb color = figure_.penColor;
        // Inverts each colour channel: a pen of 0xFF0000 is drawn as 0x00FFFF.
        if (figure_.penMode == platform::PenMode::NotCopy) color = 0xFFFFFF ^ color;
        QPen qpen(toQColor(color));
        qpen.setWidth(figure_.penWidth);
        qpen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(qpen);
        // The pen's centre line runs half a pen inside, so the whole stroke stays in bounds.
        const int w = figure_.penWidth;
        // A pen of 4 in a widget of 100 x 50 gives (2, 2, 96, 46): the centre lines run at x = 2
        // and x = 98, and the stroke covers 0 to 100.
        bounds = QRect(w / 2, w / 2, width() - w, height() - w);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(figure_.brushVisible ? QBrush(toQColor(figure_.brushColor)) : QBrush());
    switch (figure_.shape) {
        case platform::ShapeKind::Rectangle:
            painter.drawRect(bounds);
            break;
        case platform::ShapeKind::Ellipse:
            painter.drawEllipse(bounds);
            break;
        case platform::ShapeKind::RoundRect: {
            // An eighth of the shorter side: a box of 80 x 40 gets corners of radius 5.
            const qreal radius = std::min(bounds.width(), bounds.height()) / 8.0;
            painter.drawRoundedRect(bounds, radius, radius);
            break;
        }
    }
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(const QString& path, bool stretch) {
    if (path == path_ && stretch == stretch_) return;
    picture_.setSource(path);
    path_ = path;
    stretch_ = stretch;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    picture_.paint(painter, rect(), stretch_);
}

SpinWidget::SpinWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    const auto setUp = [this](QToolButton* button, Qt::ArrowType arrow, bool up) {
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was, for instance in the field
        // beside it.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, up] {
            if (onStep) onStep(up);
        });
    };
    setUp(up_, Qt::UpArrow, true);
    setUp(down_, Qt::DownArrow, false);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
}

void SpinWidget::resizeEvent(QResizeEvent*) {
    // An odd height gives its spare pixel to the lower button: 21 splits into 10 and 11, with no
    // gap.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

}  // namespace ui::qt
