#pragma once

#include <functional>
#include <optional>

#include "designer/sheet_output.h"

namespace ui::qt {

// The designer's printing: the choice of sheet in a small dialog, Qt's printer dialog, and the
// pages painted by the sheet painter.
class QtSheetOutput : public designer::SheetOutput {
  public:
    // Called before any dialog shows, so the windows behind it show the state of the moment.
    std::function<void()> beforeModal;

    std::optional<designer::SheetChoice> chooseSheet(bool forPdf) override;
    void print(const designer::PrintedSheet& sheet) override;
    void writePdf(const designer::PrintedSheet& sheet, const QString& fileName) override;

  private:
    // The choice made last, offered again.
    designer::SheetChoice lastChoice_;
};

}  // namespace ui::qt
