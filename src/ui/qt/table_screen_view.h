#pragma once

#include <QWidget>
#include <functional>

#include "platform/table_screen.h"

namespace ui::qt {

// A window's table over its whole client area, in the game's look: night blue, a gold title,
// the rows in large white type, the first three in gold. It lies in the design's coordinates,
// so the scaled view enlarges it with everything else. A click on it asks to close it.
class TableScreenView : public QWidget {
  public:
    explicit TableScreenView(QWidget* clientArea);

    // Shows what the data says; repaints only when the table changed.
    void sync(const platform::TableScreen& table);

    std::function<void()> onPress;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    platform::TableScreen table_;
};

}  // namespace ui::qt
