#include "platform/desktop.h"

#include <exception>

#include "platform/errors.h"
#include "platform/message_values.h"

namespace platform {

QString internalErrorText(const QString& what) {
    return QStringLiteral("Interner Fehler: ") + quotedValue(what);
}

void Desktop::addForm(Form& form) {
    forms_.push_back(&form);
    wasVisible_.push_back(false);
}

Form* Desktop::findForm(const QString& name) const {
    for (Form* form : forms_) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

void Desktop::start() {
    dispatch([this] {
        if (!forms_.empty()) forms_.front()->show();
    });
}

void Desktop::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    runGuarded(handler);
    settleWindows();
    if (ended_) return;
    // After the activations too: what a window derives from its state sees all of the event.
    for (Form* form : forms_) {
        if (form->onEventHandled) runGuarded(form->onEventHandled);
    }
    // Pushing the new state to the widgets can fail as a handler can, and is met the same way.
    if (afterEvent) runGuarded(afterEvent);
}

void Desktop::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Error& error) {
        services_.showMessage(error.text());
    } catch (const std::exception& error) {
        // Not one of ours: still never take the program down with it.
        services_.showMessage(internalErrorText(QString::fromUtf8(error.what())));
    }
}

void Desktop::settleWindows() {
    // An activation handler may show or hide windows again; settle until nothing changes.
    for (int round = 0; round < 8 && !ended_; ++round) {
        bool changed = false;
        for (std::size_t i = 0; i < forms_.size(); ++i) {
            Form& form = *forms_[i];
            if (form.closeRequested) {
                form.closeRequested = false;
                if (i == 0) {
                    ended_ = true;
                    for (Form* f : forms_) f->visible = false;
                    if (onEnded) onEnded();
                    return;
                }
                form.visible = false;
            }
            const bool nowVisible = form.visible;
            if (nowVisible && !wasVisible_[i]) {
                wasVisible_[i] = true;
                changed = true;
                if (form.onActivate) runGuarded(form.onActivate);
            } else {
                wasVisible_[i] = nowVisible;
            }
        }
        if (!changed) break;
    }
}

}  // namespace platform
