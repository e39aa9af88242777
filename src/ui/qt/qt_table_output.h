#pragma once

#include <functional>

#include "platform/table_screen.h"

namespace ui::qt {

// The ranking on paper: Qt's printer dialog, or a PDF file, painted as a printed sheet.
class QtTableOutput : public platform::TableOutput {
  public:
    // Called before the dialog shows, so the windows behind it show the state of the moment.
    std::function<void()> beforeModal;

    void print(const platform::TableScreen& table) override;
    void writePdf(const platform::TableScreen& table, const QString& fileName) override;
};

}  // namespace ui::qt
