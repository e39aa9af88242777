/*
 * Turns a text into a QR code and paints it over the parent widget. setText renders the modules
 * once into a small image, and paintEvent scales that image to the largest centred square; a size
 * of zero means there is no code and nothing is painted. The event filter keeps the view as large
 * as its parent.
 */
#include "ui/qt/classroom/qr_code_view.h"

#include <qrencode.h>

#include <QEvent>
#include <QPainter>

namespace ui::qt {

namespace {

constexpr int kQuietZone = 4;

}  // namespace

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

void QrCodeView::setText(const QString& text) {
    modules_.clear();
    size_ = 0;
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library take the smallest symbol that fits. It returns null when it
    // cannot encode the text, and the view then stays empty.
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (code) {
        size_ = code->width;
        modules_.resize(static_cast<std::size_t>(size_ * size_));
        for (int i = 0; i < size_ * size_; ++i) {
            modules_[static_cast<std::size_t>(i)] = code->data[i] & 1;
        }
        QRcode_free(code);
    }
    // One pixel a module, quiet zone included: drawn scaled without smoothing, it stays
    // sharp at any size and costs one picture per paint.
    image_ = QImage(size_ + 2 * kQuietZone, size_ + 2 * kQuietZone, QImage::Format_RGB32);
    image_.fill(Qt::white);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (dark(x, y)) image_.setPixel(x + kQuietZone, y + kQuietZone, qRgb(0, 0, 0));
        }
    }
    update();
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (size_ == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A view of 300 x 200 gets a 200 pixel square at x = 50.
    const int side = std::min(width(), height());
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QRect((width() - side) / 2, (height() - side) / 2, side, side), image_);
}

bool QrCodeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

}  // namespace ui::qt
