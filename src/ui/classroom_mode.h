#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "classroom/class_network.h"
#include "classroom/class_session.h"
#include "forms/form1_design.h"
#include "platform/random_source.h"
#include "ui/program.h"

// The class mode in the game window: the whole class votes and plays along from their
// phones. It runs only between its start and its stop; while it is off the game window is
// exactly as without it. It hooks the game's events in classroom_hooks.cpp (a question
// shown, a joker, [Richtig ?]), writes the projector's overlays in classroom_projector.cpp,
// and serves the menu "Klasse" and its keys here.
class ClassroomMode {
  public:
    ClassroomMode(Program& program, const forms::Form1Controls& gameWindow);
    ClassroomMode(const ClassroomMode&) = delete;
    ClassroomMode& operator=(const ClassroomMode&) = delete;

    // Binds the menu, the keys and the hooks; after the game window bound its own handlers.
    void attach();
    // The server to run while the mode is on; without one the mode cannot start.
    void useNetwork(classroom::ClassNetwork* network) { network_ = network; }

    bool running() const { return session_ != nullptr; }
    classroom::ClassSession* session() { return session_.get(); }
    const QString& address() const { return address_; }
    // The address in the QR code: the PIN comes with it, so a phone needs only its name.
    QString joinAddress() const;

    // --- the menu "Klasse" and its keys ---
    void start(int port);
    void stop();
    void toggleMode();
    void toggleJoinPanel();  // K
    void closeVote();        // S
    void toggleRanking();    // R
    void removeName();
    void togglePlayAlong();
    void toggleTypedNames();
    void saveEvaluation();  // Datei → "Auswertung speichern …"

    // Brings the overlays up to date with the class; cheap when nothing changed.
    void refreshProjector();

  private:
    // classroom_hooks.cpp
    void hookGame();
    void hideResults();
    void questionShown();
    void audienceVote();
    void answerRevealed();
    classroom::PollText pollText() const;
    int pointsForThisQuestion() const;
    bool presenterKey(int key);

    // classroom_projector.cpp
    void showJoinPanel(bool shown);
    void showVotePanel();
    void showRanking(bool shown);
    void showCounter(bool joinPanelShown);
    // How many phones are in, or how many of them voted while a poll is open.
    QString classCount() const;
    void syncMenu();

    std::int64_t now();
    std::vector<classroom::PollRecord> allRecords() const;

    Program& program_;
    const forms::Form1Controls& window_;
    classroom::ClassNetwork* network_ = nullptr;
    std::unique_ptr<classroom::ClassSession> session_;
    platform::RandomSource names_;
    QString address_;
    std::vector<classroom::PollRecord> earlierRecords_;  // of the mode's earlier runs
    std::array<bool, 4> removedByFiftyFifty_{};          // screen letters A..D
    bool joinPanelShown_ = true;
    bool rankingShown_ = false;
    bool barsShown_ = false;
    qint64 barsPoll_ = 0;              // the poll whose closing the bars showed
    bool pollOnThisQuestion_ = false;  // the session's poll is on the question shown
    bool stale_ = true;
    bool switchTried_ = false;
    std::int64_t lastClock_ = 0;
    std::int64_t dayOffset_ = 0;
};
