#include "game/layout_restore.h"

#include "forms/form1_design.h"

namespace game {

namespace {

// Which parts of a control's place a new game restores.
enum Restores : unsigned { Left = 1, Top = 2, Width = 4, Height = 8, Place = 15 };

struct RestoredControl {
    const char* name;
    unsigned parts;
};

// The pointers' rows are set by the game itself; the total label keeps a width it was given.
constexpr RestoredControl kRestored[] = {
    {"AGelb", Place},
    {"BGelb", Place},
    {"CGelb", Place},
    {"DGelb", Place},
    {"AGruen", Place},
    {"BGruen", Place},
    {"CGruen", Place},
    {"DGruen", Place},
    {"Click_A", Place},
    {"Click_B", Place},
    {"Click_C", Place},
    {"Click_D", Place},
    {"Antwort_A", Place},
    {"Antwort_B", Place},
    {"Antwort_C", Place},
    {"Antwort_D", Place},
    {"Anz_FZ1", Place},
    {"Anz_FZ2", Place},
    {"Anz_FZ3", Place},
    {"ButtonHintergrund", Place},
    {"Button_Frage", Place},
    {"Button_Richtig", Place},
    {"Antwortenanzeiger", Place},
    {"Button_aufhoeren", Place},
    {"Button_nochmal", Place},
    {"Button_Ende", Place},
    {"Click_Jo_50", Place},
    {"Click_Jo_Tel", Place},
    {"Click_Jo_Pub", Place},
    {"Gewinnzeiger", Left | Width | Height},
    {"SicherZeiger", Left | Width | Height},
    {"GGAnzeiger", Left | Top | Height},
    {"Copyright1", Place},
};

// The places come from the window's own design, built once.
struct DesignedWindow {
    DesignedWindow() { designForm1(form); }
    platform::Form form{QStringLiteral("Form1")};
};

const platform::Form& designedWindow() {
    static const DesignedWindow design;
    return design.form;
}

}  // namespace

void restoreGameLayout(platform::Form& window) {
    const platform::Form& design = designedWindow();
    for (const RestoredControl& restored : kRestored) {
        const QString name = QLatin1String(restored.name);
        const platform::Control& designed = *design.find(name);
        platform::Control& control = window[name];
        if (restored.parts & Left) control.left = designed.left;
        if (restored.parts & Top) control.top = designed.top;
        if (restored.parts & Width) control.width = designed.width;
        if (restored.parts & Height) control.height = designed.height;
    }
}

}  // namespace game
