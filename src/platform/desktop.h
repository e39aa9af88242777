#pragma once

#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

namespace platform {

// The message for a failure that is not one of the program's own errors: a fault of ours.
QString internalErrorText(const QString& what);

// The program's windows and the one way events reach their handlers. Both renderings
// (Qt and scripted) hand every user action and timer tick to dispatch().
class Desktop {
  public:
    explicit Desktop(Services& services) : services_(services) {}

    Services& services() { return services_; }

    // The first form added is the main window: closing it ends the program.
    void addForm(Form& form);
    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(const QString& name) const;

    // Shows the main window, which activates it.
    void start();

    // Runs one event handler to completion. An error escaping it is shown in an OK box and
    // the program carries on. Afterwards windows that came up are activated, a close of the
    // main window ends the program, and the rendering is told to refresh.
    void dispatch(const std::function<void()>& handler);

    bool ended() const { return ended_; }

    // Called after every event, for the rendering to push the controls' properties.
    std::function<void()> afterEvent;
    // Called by a handler that waits (for a shared folder, say) at every pause: the rendering
    // pushes what the handler changed so far and keeps the windows painted; input waits.
    std::function<void()> whileWaiting;
    // Called once when the program ends.
    std::function<void()> onEnded;

  private:
    void runGuarded(const std::function<void()>& handler);
    void settleWindows();

    Services& services_;
    std::vector<Form*> forms_;
    std::vector<bool> wasVisible_;
    bool ended_ = false;
};

}  // namespace platform
