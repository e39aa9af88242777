#pragma once

#include "forms/form1_design.h"
#include "platform/control.h"
#include "platform/form.h"
#include "questions/question_load_view.h"
#include "ui/game_window.h"
#include "ui/program.h"

class TForm2;

// The game window: its controls and the handlers of their events. The handlers are spread
// over files by subsystem: qzr.cpp (start-up and loading), qzr_game.cpp (the game),
// qzr_shell.cpp (menus, best list, language), qzr_presentation.cpp (the view menu, the
// presenter keys and the marks). Each hands over to the layer that owns its rule.
class TForm1 : public GameWindow, private QuestionLoadView {
  public:
    TForm1(Program& program, TForm2& designer);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    platform::Form form{QStringLiteral("Form1")};
    const forms::Form1Controls controls{form};

    // --- start-up and loading (qzr.cpp) ---
    // The start-up sequence; also run by "Fragendatei öffnen" and [Noch einmal].
    void FormActivate();
    // The start-up sequence, taking the file loaded already instead of asking when told to.
    void startUp(bool keepLoadedFile);
    void FragenEinlesen(const QString& fileName) override;
    void FragenEinlesen(const QString& fileName,
                        const std::function<void(std::int32_t)>& reportFault) override;
    void FormCloseButton();
    void showGameWindow() override;

    // --- the game (qzr_game.cpp) ---
    void Button_FrageClick();
    void Click_AMouseDown(const platform::MouseEvent& event);
    void Click_BMouseDown(const platform::MouseEvent& event);
    void Click_CMouseDown(const platform::MouseEvent& event);
    void Click_DMouseDown(const platform::MouseEvent& event);
    void Button_RichtigClick();
    void Button_aufhoerenClick();
    void Button_nochmalClick();
    void Button_EndeClick();
    void Timer1Timer();
    void Timer2Timer();
    void KurzAnzeigeTimer();
    void AntwortenanzeigerClick();
    void Shape1MouseDown(const platform::MouseEvent& event);
    void Click_Jo_50MouseDown(const platform::MouseEvent& event);
    void Click_Jo_TelMouseDown(const platform::MouseEvent& event);
    void Click_Jo_PubMouseDown(const platform::MouseEvent& event);
    // Called by the start-up sequence before a question file is loaded.
    void ResetForStart();
    void ReportQuestionError(std::int32_t number);
    void HideGameButtons();

    // --- menus, best list, language (qzr_shell.cpp) ---
    void ReadCommandLine();
    void Fragendateiauswaehlen1Click();
    void Fragendateibearbeiten1Click();
    void Schriftart1Click();
    void Beende1Click();
    void Hilfe1Click();
    void HilfeMemo1Click();
    void anzeigen1Click();
    void speichern1Click();
    void laden1Click();
    void GewinnerlisteClick();
    void NamenEingabeKeyDown(int key, bool shift);
    // The font reset of the start-up sequence.
    void ResetFonts();
    // [Frage] lets the best list refresh itself from its file.
    void refreshBestList();
    // The confirmed name entry with winnings: load the list, insert the player's total, save,
    // load again.
    void enterIntoBestList(std::int32_t totalWinnings);

    // --- presentation (qzr_presentation.cpp) ---
    void toggleFullScreen();
    void toggleClearMarks();
    bool presenterKeyDown(int key);
    void showAnswerMarks();

    // --- the ranking on the projector and on paper (qzr_ranking.cpp) ---
    void useTableOutput(platform::TableOutput& output) { tableOutput_ = &output; }
    void showRanking();
    void printRanking();
    void rankingPdf();

  private:
    void bindPresentationHandlers();
    void bindRankingHandlers();
    void bindStartupHandlers();
    void bindGameHandlers();   // qzr_game.cpp
    void bindShellHandlers();  // qzr_shell.cpp

    // What loading a question file shows in this window.
    void setStandardCaption() override;
    void appendTopicToCaption(const QString& topic) override;
    void showAuthor(const QString& author) override;
    void reportMissingFile(const QString& fileName) override;
    void reportFaultyQuestion(std::int32_t number) override;
    void finishLoad(std::int32_t remainingCount) override;

    void openLinkAddress();

    Program& program_;
    TForm2& designer_;
    platform::TableOutput* tableOutput_ = nullptr;
    // The user's kept font comes back once, at the program's start.
    bool keptFontDue_ = true;
    // While the designer reads a file: where a faulty question is told as well.
    std::function<void(std::int32_t)> faultReport_;
};
