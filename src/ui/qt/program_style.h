#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace ui::qt {

// The program's style: the given one, with two changes. Push buttons wear the program's
// look (button_look.h), drawn here rather than by a style sheet, whose style costs a lot of
// code and memory at start. The arrow a bar shows for items it has no room for is drawn
// instead of read from a picture file: reading that file asks every installed picture plugin
// whether it knows the format, and every window with a menu bar builds the arrow at once.
class ProgramStyle : public QProxyStyle {
  public:
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

  private:
    // Panel, label and focus frame, each as this style draws it.
    void drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    // Drawn when first asked for; quarterTurns 0 points right, 1 down.
    const QIcon& arrow(int quarterTurns) const;

    mutable QIcon rightArrow_;
    mutable QIcon downArrow_;
};

}  // namespace ui::qt
