#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "platform/control.h"
#include "ui/qt/scaled_picture.h"

class QToolButton;

namespace ui::qt {

// Paints a shape control's figure; without pen and brush it paints nothing but still
// takes mouse presses.
class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent);
    // Repaints only when something the figure shows has changed.
    void setFigure(const platform::Control& control);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Figure {
        platform::ShapeKind shape = platform::ShapeKind::Rectangle;
        platform::Rgb penColor = 0;
        int penWidth = 1;
        platform::PenMode penMode = platform::PenMode::Copy;
        bool penVisible = true;
        platform::Rgb brushColor = 0xFFFFFF;
        bool brushVisible = true;
        bool operator==(const Figure&) const = default;
    };
    Figure figure_;
};

// Draws a picture control: stretched to the control's size or at its own size at its top
// left, sharp at every scale of the window.
class PictureWidget : public QWidget {
  public:
    explicit PictureWidget(QWidget* parent);
    void setPicture(const QString& path, bool stretch);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString path_;
    bool stretch_ = false;
    ScaledPicture picture_;
};

// Two stacked arrow buttons, up on top; each press (and each auto-repeat) reports its arrow.
class SpinWidget : public QWidget {
  public:
    explicit SpinWidget(QWidget* parent);
    std::function<void(bool up)> onStep;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace ui::qt
