// The frame the space topic windows share: their menu (close, examples,
// layouts and simulation, print, help), the bottom panel with Calculate,
// Graph, Close and the help picture, the status text, the Enter key of the
// numeric edits, and the runs of the simulation and layout items around a
// window's graphical example.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QObject;
class QWidget;

namespace kv {

class BitBtn;
class Form;
class Image;
class MainMenu;
class MenuItem;
class Panel;

struct SpaceTopicMenu {
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;                 // "&Close"
    MenuItem* Beispiele1 = nullptr;               // "&Examples I": the window adds its examples
    MenuItem* BeispieleII1 = nullptr;             // "E&xamples II"
    MenuItem* GraphAutosimulation1 = nullptr;     // "Graph - &Simulation"
    MenuItem* GraphAutosimulation2 = nullptr;     // "Graph - &Autosimulation", where the window has it (invisible)
    std::array<MenuItem*, 8> GraphLayouts{};      // "Graph - Layout &1" .. "&8"
    MenuItem* Drucken12 = nullptr;                // "&Print"
    MenuItem* Ausdrucken1 = nullptr;              // "Print preview"
    MenuItem* InZwischenablagekopieren1 = nullptr;
    MenuItem* Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
};

// Builds the menu bar of a space topic window; the layout items get the
// names the window gives (GraphLayout11 .. GraphLayout101 by default).
SpaceTopicMenu BuildSpaceTopicMenu(Form& form, bool autosimulation);
// Close, copy to clipboard, print window and help. The print preview of the
// window's results report is not built yet: it stays disabled.
void BindSpaceTopicMenu(Form& form, const SpaceTopicMenu& menu, int helpContext);

struct SpaceTopicButtons {
    Panel* Pan_Unten = nullptr;
    BitBtn* Btn_Berechnen = nullptr;   // nullptr where the window has none
    BitBtn* Btn_Graph = nullptr;
    BitBtn* Btn_Fertig = nullptr;      // modal result 3 ends the window
    Image* Image1 = nullptr;           // the help picture
};
// The bottom panel across the client area's foot (height 48).
SpaceTopicButtons BuildSpaceTopicButtons(Form& form, bool calculate, int helpContext);

// Writes the window's status text into the main window's status bar.
void ShowSpaceTopicStatus(const QString& text);

// Enter in a numeric edit: focus to the next tab stop, or from Last to
// First; the key is swallowed. Other keys are left alone.
void SpaceEditKeyDown(Form& form, QObject* Sender, std::uint16_t& Key, QWidget* Last, QWidget* First);

// "Graph - &Simulation": the example runs with fixed colours, the kept
// three-face frame with coordinate axes and the rotation started.
void RunSpaceSimulation(const std::function<void()>& example);
// "Graph - &Autosimulation": the same without frame and axes.
void RunSpaceAutosimulation(const std::function<void()>& example);
// "Graph - Layout &3" of the windows with a black background item: fixed
// colours on black, the kept frame, coordinate axes by CoordAxes.
void RunBlackBackgroundLayout(std::uint8_t& blackBackground, std::uint8_t coordAxes,
                              const std::function<void()>& example);

}  // namespace kv
