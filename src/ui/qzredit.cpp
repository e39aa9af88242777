#include "ui/qzredit.h"

#include "forms/form2_design.h"

TForm2::TForm2(Program& program) : program_(program) {
    designForm2(form);
    FormCreate();
}

void TForm2::FormCreate() {}
