#pragma once

#include <QPlainTextEdit>

#include "platform/control.h"

namespace ui::qt {

// A multi-line field that keeps to its control's maxLines: an edit by the user that would
// leave text in a line beyond them (where writing the field back would drop it), or add a
// line beyond them, is taken back at once, with a beep and a tooltip saying why. Text the
// program puts in is never refused.
class LineLimitedTextEdit : public QPlainTextEdit {
  public:
    LineLimitedTextEdit(const platform::Control& control, QWidget* parent);

    // The notice shown when an edit is refused.
    static QString refusalText(int maxLines);

    // The control's text as the field shows it, and the field's text as the control holds
    // it. A field of a few lines holds each line ended by CR LF: that final line break ends
    // its last line and opens none below it, so the field shows no line it cannot keep.
    void showDataText(const QString& dataText);
    QString dataText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    template <typename Edit>
    void guarded(Edit edit);
    bool refused(const QString& before, const QString& after) const;

    const platform::Control& control_;
};

}  // namespace ui::qt
