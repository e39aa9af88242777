/*
 * Builds the program's parts in the order they depend on each other and connects them through the
 * desktop.
 */
#include "ui/application.h"

Application::Application(platform::Services& services)
    : program(services),
      form1(program, form2),
      form2(program, form1),
      desktop(services),
      classroom(program, form1.controls) {
    classroom.attach();
    desktop.addForm(form1.form);
    desktop.addForm(form2.form);
    program.bestList.whileWaiting = [this] {
        // The desktop's hook is looked up at each call, so it may be set or changed after
        // construction.
        if (desktop.whileWaiting) desktop.whileWaiting();
    };
}
