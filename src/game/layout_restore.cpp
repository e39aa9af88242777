#include "game/layout_restore.h"

#include <vector>

namespace game {

namespace {

// Which parts of a control's place a new game restores.
enum Restores : unsigned { Left = 1, Top = 2, Width = 4, Height = 8, Place = 15 };

struct RestoredControl {
    platform::Control& control;
    unsigned parts;
};

// The pointers' rows are set by the game itself; the total label keeps a width it was given.
// The same list of the live window and of its design name the same controls in the same order.
std::vector<RestoredControl> restoredControls(const forms::Form1Controls& w) {
    return {
        {w.AGelb, Place},
        {w.BGelb, Place},
        {w.CGelb, Place},
        {w.DGelb, Place},
        {w.AGruen, Place},
        {w.BGruen, Place},
        {w.CGruen, Place},
        {w.DGruen, Place},
        {w.Click_A, Place},
        {w.Click_B, Place},
        {w.Click_C, Place},
        {w.Click_D, Place},
        {w.Antwort_A, Place},
        {w.Antwort_B, Place},
        {w.Antwort_C, Place},
        {w.Antwort_D, Place},
        {w.Anz_FZ1, Place},
        {w.Anz_FZ2, Place},
        {w.Anz_FZ3, Place},
        {w.ButtonHintergrund, Place},
        {w.Button_Frage, Place},
        {w.Button_Richtig, Place},
        {w.Antwortenanzeiger, Place},
        {w.Button_aufhoeren, Place},
        {w.Button_nochmal, Place},
        {w.Button_Ende, Place},
        {w.Click_Jo_50, Place},
        {w.Click_Jo_Tel, Place},
        {w.Click_Jo_Pub, Place},
        {w.Gewinnzeiger, Left | Width | Height},
        {w.SicherZeiger, Left | Width | Height},
        {w.GGAnzeiger, Left | Top | Height},
        {w.Copyright1, Place},
    };
}

// The places come from the window's own design, built once.
struct DesignedWindow {
    platform::Form form{QStringLiteral("Form1")};
    forms::Form1Controls controls{form};
    std::vector<RestoredControl> restored = restoredControls(controls);
};

}  // namespace

void restoreGameLayout(const forms::Form1Controls& window) {
    static const DesignedWindow design;
    const std::vector<RestoredControl> restored = restoredControls(window);
    for (std::size_t i = 0; i < restored.size(); ++i) {
        const platform::Control& designed = design.restored[i].control;
        platform::Control& control = restored[i].control;
        const unsigned parts = restored[i].parts;
        if (parts & Left) control.left = designed.left;
        if (parts & Top) control.top = designed.top;
        if (parts & Width) control.width = designed.width;
        if (parts & Height) control.height = designed.height;
    }
}

}  // namespace game
