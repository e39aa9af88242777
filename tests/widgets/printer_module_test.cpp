// The printer dialog lives in a module of its own, loaded the first time a sheet is printed;
// a build that cannot find it, or a module that exports another name, breaks printing.
#include <gtest/gtest.h>

#include "ui/qt/printer_module_loader.h"

TEST(PrinterModule, LoadsBesideTheProgramAndKeepsItsFunction) {
    QString whyNot;
    const printer_module::PrintWithDialog first = ui::qt::loadPrinterModule(whyNot);
    ASSERT_NE(first, nullptr) << whyNot.toStdString();
    EXPECT_EQ(ui::qt::loadPrinterModule(whyNot), first);
}
