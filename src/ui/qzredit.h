#pragma once

#include "platform/form.h"
#include "shell/program.h"

class TForm1;

// The question designer window.
class TForm2 {
  public:
    explicit TForm2(Program& program);
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    void setGameWindow(TForm1& game) { game_ = &game; }

    platform::Form form{QStringLiteral("Form2")};

    void FormCreate();
    // "Zurück": after a confirmation, back to the game window, whose activation then runs
    // the start-up sequence again.
    void Beenden1Click();
    void HilfeFragendesignerClick();
    void HilfeMemoEditClick();

  private:
    Program& program_;
    TForm1* game_ = nullptr;
};
