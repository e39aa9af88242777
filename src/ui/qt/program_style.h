#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace ui::qt {

// The program's style: the given one, except that the arrow a bar shows for items it has no
// room for is drawn instead of read from a picture file. Reading that file asks every
// installed picture plugin whether it knows the format, and every window with a menu bar
// builds the arrow at once, at every start.
class ProgramStyle : public QProxyStyle {
  public:
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

  private:
    // Drawn when first asked for; quarterTurns 0 points right, 1 down.
    const QIcon& arrow(int quarterTurns) const;

    mutable QIcon rightArrow_;
    mutable QIcon downArrow_;
};

}  // namespace ui::qt
