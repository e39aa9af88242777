#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace ui::qt {

// A picture drawn sharp at whatever size the window shows it: a built-in picture comes in
// variants drawn at 1, 2 and 3 times its size ("name@2x.png"), and the one for the scale on
// screen is taken; any picture is then scaled smoothly, once, to exactly the pixels it
// covers, and after that only copied.
class ScaledPicture {
  public:
    void setSource(const QString& path);
    bool isNull() const { return path_.isEmpty(); }
    // Draws the picture stretched over rect, or at its own size from rect's top left.
    void paint(QPainter& painter, const QRect& rect, bool stretch);

  private:
    const QPixmap& variantFor(qreal scale);

    QString path_;
    int variantScale_ = 0;
    QPixmap variant_;
    QPixmap fitted_;
};

}  // namespace ui::qt
