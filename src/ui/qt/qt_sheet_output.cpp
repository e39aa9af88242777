/*
 * Lets the user choose a sheet and puts a finished one on paper or into a PDF file. chooseSheet()
 * fills its dialog from the last accepted choice and remembers the new one. print() and writePdf()
 * do not look at that choice: they paint the sheet they are given. A cancelled dialog ends
 * quietly, while a printer that cannot be painted on raises an error.
 */
#include "ui/qt/qt_sheet_output.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "program/amount_format.h"
#include "program/ladder_amounts.h"
#include "ui/qt/print/sheet_painter.h"

namespace ui::qt {

namespace {

// Each entry carries its amount as data beside the text shown, so a choice is read back as a
// number without parsing "€" or separators. A ladder amount of 0 is not offered.
QComboBox* amountList(QWidget* parent, std::int32_t selected) {
    auto* list = new QComboBox(parent);
    for (const std::int32_t amount : kLadderAmounts) {
        if (amount == 0) continue;
        list->addItem(FormatAmount(amount) + QStringLiteral(" €"), amount);
    }
    // findData() gives -1 for an amount not in the list. Setting that would leave the box blank
    // and its data reading as 0, so the first entry is taken instead.
    const int index = list->findData(selected);
    list->setCurrentIndex(index >= 0 ? index : 0);
    return list;
}

// Fragebogen or Lösungsblatt, and optionally a prize range.
class SheetChoiceDialog : public QDialog {
  public:
    // The widgets are children of the dialog and go with it. The two radio buttons share that
    // parent, so Qt keeps them exclusive and checking one is enough.
    SheetChoiceDialog(QWidget* parent, bool forPdf, const designer::SheetChoice& initial)
        : QDialog(parent) {
        setWindowTitle(forPdf ? QStringLiteral("Als PDF speichern") : QStringLiteral("Drucken"));
        auto* layout = new QVBoxLayout(this);
        questionnaire_ = new QRadioButton(QStringLiteral("&Fragebogen – die Fragen mit den "
                                                         "Antworten A bis D, ohne Lösung"),
                                          this);
        answerKey_ = new QRadioButton(QStringLiteral("&Lösungsblatt – die richtigen Antworten "
                                                     "markiert, mit Lösungsschlüssel"),
                                      this);
        (initial.kind == designer::SheetKind::AnswerKey ? answerKey_ : questionnaire_)
            ->setChecked(true);
        layout->addWidget(questionnaire_);
        layout->addWidget(answerKey_);

        range_ = new QCheckBox(QStringLiteral("&Nur Fragen für die Gewinnstufen"), this);
        range_->setChecked(initial.range.has_value());
        layout->addSpacing(8);
        layout->addWidget(range_);
        auto* amounts = new QHBoxLayout;
        // Without an earlier range the boxes start at 100 and 1000000, greyed out but ready for
        // when the range is ticked.
        const designer::SheetPrizeRange shown =
            initial.range.value_or(designer::SheetPrizeRange{100, 1000000});
        from_ = amountList(this, shown.min);
        to_ = amountList(this, shown.max);
        amounts->addSpacing(20);
        amounts->addWidget(new QLabel(QStringLiteral("von"), this));
        amounts->addWidget(from_);
        amounts->addWidget(new QLabel(QStringLiteral("bis"), this));
        amounts->addWidget(to_);
        amounts->addStretch();
        layout->addLayout(amounts);
        auto enableAmounts = [this] {
            from_->setEnabled(range_->isChecked());
            to_->setEnabled(range_->isChecked());
        };
        connect(range_, &QCheckBox::toggled, this, enableAmounts);
        // The box got its state before the signal was connected, so the first enabling has to be
        // done by hand.
        enableAmounts();

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // Only the text changes: the button keeps its role, so accepted() still fires for it.
        buttons->button(QDialogButtonBox::Ok)
            ->setText(forPdf ? QStringLiteral("Weiter …") : QStringLiteral("Drucken …"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addSpacing(8);
        layout->addWidget(buttons);
    }

    // Meant to be read after the dialog was accepted. With the box unticked the range stays empty,
    // whatever the two lists show.
    designer::SheetChoice choice() const {
        designer::SheetChoice chosen;
        chosen.kind = answerKey_->isChecked() ? designer::SheetKind::AnswerKey
                                              : designer::SheetKind::Questionnaire;
        if (range_->isChecked()) {
            const std::int32_t a = from_->currentData().toInt();
            const std::int32_t b = to_->currentData().toInt();
            // The ends may be picked in either order: from 1000000 to 100 gives {100, 1000000}.
            // Equal ends give a range of one amount.
            chosen.range = designer::SheetPrizeRange{std::min(a, b), std::max(a, b)};
        }
        return chosen;
    }

  private:
    // Owned by the dialog as their parent; kept here for reading and enabling.
    QRadioButton* questionnaire_;
    QRadioButton* answerKey_;
    QCheckBox* range_;
    QComboBox* from_;
    QComboBox* to_;
};

}  // namespace

// A cancel returns before lastChoice_ is touched, so the next dialog still offers the last
// accepted choice. Printing and PDF share that memory, which lasts as long as this object.
std::optional<designer::SheetChoice> QtSheetOutput::chooseSheet(bool forPdf) {
    if (beforeModal) beforeModal();
    SheetChoiceDialog dialog(QApplication::activeWindow(), forPdf, lastChoice_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    lastChoice_ = dialog.choice();
    return lastChoice_;
}

// The dialog writes the user's settings into the printer itself, so painting must wait until it is
// accepted. Cancelling is no error and returns normally.
void QtSheetOutput::print(const designer::PrintedSheet& sheet) {
    if (beforeModal) beforeModal();
    QPrinter printer(QPrinter::HighResolution);
    // The name the print job carries; a sheet without a title goes by its heading.
    printer.setDocName(sheet.title.isEmpty() ? sheet.heading : sheet.title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!paintSheet(sheet, printer)) {
        throw platform::Error(QStringLiteral("Der Drucker konnte nicht angesprochen werden."));
    }
}

// Shows no dialog, so beforeModal is not called; the file name must be settled by the caller.
void QtSheetOutput::writePdf(const designer::PrintedSheet& sheet, const QString& fileName) {
    writeSheetPdf(sheet, fileName);
}

}  // namespace ui::qt
