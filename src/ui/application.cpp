#include "ui/application.h"

Application::Application(platform::Services& services)
    : program(services), form1(program), form2(program), desktop(services) {
    form1.setDesigner(form2);
    form2.setGameWindow(form1);
    desktop.addForm(form1.form);
    desktop.addForm(form2.form);
}
