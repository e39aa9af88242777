#pragma once

#include <thread>

namespace ui::qt {

// Reads the font database (which fonts the system has) on a worker while the GUI thread
// carries on, so the first text the windows lay out finds it ready; the fonts themselves are
// loaded where they are drawn, since each thread keeps its own. Whichever thread asks first
// reads it and the other waits. The destructor waits for the worker, so it must end before
// the QApplication does.
class FontDatabaseWarmUp {
  public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();

  private:
    std::thread worker_;
};

}  // namespace ui::qt
