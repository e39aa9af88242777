#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui::qt {

// A QR code of one text, drawn in black on the white of the widget under it, filling it
// with a quiet zone of four modules.
class QrCodeView : public QWidget {
  public:
    explicit QrCodeView(QWidget* parent);
    void setText(const QString& text);
    int modules() const { return size_; }
    bool dark(int x, int y) const { return modules_[static_cast<std::size_t>(y * size_ + x)]; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<bool> modules_;
    QImage image_;
    int size_ = 0;
};

}  // namespace ui::qt
