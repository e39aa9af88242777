#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the designer needs of the game window: to show it again when the designer is left, and
// its reader, whose captions and messages appear there, for Öffnen.
class GameWindow {
  public:
    virtual void showGameWindow() = 0;
    virtual void FragenEinlesen(const QString& fileName) = 0;
    // The same read, a faulty question also told to reportFault after the game's short
    // message, so the designer can name the fault.
    virtual void FragenEinlesen(const QString& fileName,
                                const std::function<void(std::int32_t)>& reportFault) = 0;

  protected:
    GameWindow() = default;
    GameWindow(const GameWindow&) = default;
    GameWindow& operator=(const GameWindow&) = default;
    ~GameWindow() = default;
};
