#include "ui/qzredit.h"

#include "forms/form2_design.h"
#include "ui/qzr.h"

TForm2::TForm2(Program& program) : program_(program) {
    designForm2(form);
    form[QStringLiteral("Beenden1")].onClick = [this] { Beenden1Click(); };
    form[QStringLiteral("HilfeFragendesigner")].onClick = [this] { HilfeFragendesignerClick(); };
    form[QStringLiteral("HilfeMemoEdit")].onClick = [this] { HilfeMemoEditClick(); };
    // The frame's close button leaves like "Zurück", so the game window always comes back.
    form.onCloseButton = [this] { Beenden1Click(); };
    FormCreate();
}

void TForm2::FormCreate() {}

void TForm2::Beenden1Click() {
    const Texts& texts = program_.texts;
    if (!program_.services.confirm(texts.designerLeaveLine1 + QStringLiteral("\r\n") +
                                   texts.designerLeaveLine2)) {
        return;
    }
    form.hide();
    if (game_) game_->form.show();
}

void TForm2::HilfeFragendesignerClick() {
    form[QStringLiteral("HilfeMemoEdit")].visible = true;
}

void TForm2::HilfeMemoEditClick() {
    form[QStringLiteral("HilfeMemoEdit")].visible = false;
}
