#pragma once

#include "platform/form.h"
#include "shell/program.h"

class TForm2;

// The game window: its controls and the handlers of their events.
class TForm1 {
public:
    explicit TForm1(Program& program);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void setDesigner(TForm2& designer) { designer_ = &designer; }

    platform::Form form{QStringLiteral("Form1")};

    // The start-up sequence; also run by "Fragendatei öffnen" and [Noch einmal].
    void FormActivate();
    void FormCloseButton();

private:
    void bindHandlers();
    void chooseAndLoadQuestionFile();
    QString startFolderFromSettingsFile() const;

    Program& program_;
    TForm2* designer_ = nullptr;
};
