/*
 * Keeps a window's controls and finds them by name, searching in creation order, so the first of
 * two equal names wins.
 */
#include "platform/form.h"

#include <stdexcept>

namespace platform {

Control& Form::add(Control control) {
    controls_.push_back(std::move(control));
    return controls_.back();
}

Control* Form::find(const QString& name) {
    for (auto& control : controls_) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

const Control* Form::find(const QString& name) const {
    // The other find modifies nothing, so casting const away here changes no state.
    return const_cast<Form*>(this)->find(name);
}

Control& Form::operator[](const QString& name) {
    if (Control* control = find(name)) return *control;
    throw std::out_of_range("no control " + name.toStdString() + " in " + name_.toStdString());
}

}  // namespace platform
