/*
 * Embeds the client widget in a graphics scene through a proxy and scales the view's transform
 * rather than the widget. Both a resize of the view and a change of the proxy's geometry lead to
 * fit, which recomputes the factor. Key presses go to onWindowKey or on to the scene, depending on
 * where the focus is.
 */
#include "ui/qt/scaled_client_view.h"

#include <QAbstractSpinBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace ui::qt {

// The client must have no parent, as the scene requires of a widget it embeds. The proxy then
// shares its lifetime: deleting either deletes the other.
ScaledClientView::ScaledClientView(QWidget* client, QWidget* parent)
    : QGraphicsView(parent), client_(client) {
    auto* scene = new QGraphicsScene(this);
    proxy_ = scene->addWidget(client);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(client->size())));
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    // Without scroll bars the viewport's size does not depend on the scale, so fitting cannot
    // change the space it fits into.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setOptimizationFlags(QGraphicsView::DontSavePainterState |
                         QGraphicsView::DontAdjustForAntialiasing);
    setFocusPolicy(Qt::StrongFocus);
    // The design's size changes with the form's; the scene follows it.
    connect(proxy_, &QGraphicsWidget::geometryChanged, this, [this] {
        this->scene()->setSceneRect(QRectF(QPointF(0, 0), proxy_->size()));
        fit();
    });
}

void ScaledClientView::setBackgroundColor(const QColor& color) {
    setBackgroundBrush(color);
}

QSize ScaledClientView::sizeHint() const {
    return client_->size();
}

QRectF ScaledClientView::viewRectOf(const QRectF& designRect) const {
    return viewportTransform().mapRect(proxy_->mapRectToScene(designRect));
}

void ScaledClientView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

void ScaledClientView::fit() {
    const QSizeF design = proxy_->size();
    // A design or viewport without area would give a factor of 0 or a division by zero; the last
    // factor stays in force.
    if (design.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0) return;
    // The smaller ratio makes both sides fit: a 640 by 480 design in a 1280 by 720 viewport gives
    // min(2, 1.5) = 1.5, so it covers 960 by 720 with margins left and right.
    factor_ =
        std::min(viewport()->width() / design.width(), viewport()->height() / design.height());
    setTransform(QTransform::fromScale(factor_, factor_));
    centerOn(proxy_->boundingRect().center());
}

bool ScaledClientView::textFieldHasFocus() const {
    // focusWidget remembers the last child given the focus, even one hidden since, hence the check
    // for visibility.
    const QWidget* focus = client_->focusWidget();
    if (!focus || !focus->isVisible()) return false;
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus) ||
           qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

void ScaledClientView::keyPressEvent(QKeyEvent* event) {
    // takesEveryKey is asked only when a text field has the focus. A key that is not offered, or
    // that onWindowKey declines, goes on to the focused widget through the base class.
    const bool offered = !textFieldHasFocus() || (takesEveryKey && takesEveryKey());
    if (offered && onWindowKey && onWindowKey(*event)) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

}  // namespace ui::qt
