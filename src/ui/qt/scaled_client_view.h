#pragma once

#include <QGraphicsView>
#include <functional>

class QGraphicsProxyWidget;
class QKeyEvent;

namespace ui::qt {

// Shows a window's client area, built at its design size, scaled by one factor to fill the
// view with its aspect kept, centred on the window's background colour. The widgets keep
// their design coordinates: text is laid out at the design size and drawn at the scaled one,
// and every mouse position reaching a widget is the design's.
class ScaledClientView : public QGraphicsView {
  public:
    ScaledClientView(QWidget* client, QWidget* parent);

    QWidget* client() const { return client_; }
    double factor() const { return factor_; }
    // Where a rectangle of the design lies in this view, in the view's pixels.
    QRectF viewRectOf(const QRectF& designRect) const;
    void setBackgroundColor(const QColor& color);
    // At its design size the view shows the design unscaled.
    QSize sizeHint() const override;

    // Offered every key first, unless a text field has the focus; true when it took the key.
    std::function<bool(const QKeyEvent& event)> onWindowKey;
    // Whether a key goes to onWindowKey even while a text field has the focus.
    std::function<bool()> takesEveryKey;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fit();
    bool textFieldHasFocus() const;

    QWidget* client_;
    QGraphicsProxyWidget* proxy_;
    double factor_ = 1.0;
};

}  // namespace ui::qt
