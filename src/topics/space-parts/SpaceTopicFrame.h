// The family of the space topic windows on the topic frame
// (core/forms/TopicFrame.h), which gives them the window shape, "&Close",
// "&Print" with "Copy to clipboard" and "Print window", "&Help", Esc,
// release on close, the status text and the Enter key of the numeric edits.
// The family adds the examples menus with the layouts and simulation items,
// the print preview item of the results report (created disabled: each
// window enables it and binds it to its report), the bottom panel with Calculate, Graph, Close and the help
// picture, and the runs of the simulation and layout items around a
// window's graphical example.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/forms/TopicFrame.h"

class QObject;

namespace kv {


struct SpaceTopicMenu {
    MenuItem* Beispiele1 = nullptr;               // "&Examples I": the window adds its examples
    MenuItem* BeispieleII1 = nullptr;             // "E&xamples II"
    MenuItem* GraphAutosimulation1 = nullptr;     // "Graph - &Simulation"
    MenuItem* GraphAutosimulation2 = nullptr;     // "Graph - &Autosimulation", where the window has it (invisible)
    std::array<MenuItem*, 8> GraphLayouts{};      // "Graph - Layout &1" .. "&8"
    // The number of the layout item Sender is, GraphLayouts.size() for another sender.
    std::size_t LayoutIndex(const QObject* Sender) const;
    MenuItem* Ausdrucken1 = nullptr;              // "Print preview"
};

struct SpaceTopicButtons {
    Panel* Pan_Unten = nullptr;
    BitBtn* Btn_Berechnen = nullptr;   // nullptr where the window has none
    BitBtn* Btn_Graph = nullptr;
    BitBtn* Btn_Fertig = nullptr;      // modal result 3 ends the window
    Image* Image1 = nullptr;           // the help picture
};

class SpaceTopicForm : public TopicFrame {
public:
    // `values`: the window's name, caption, status text and its moment, and
    // help context.
    SpaceTopicForm(QWidget* parent, const TopicFrameValues& values);

    SpaceTopicMenu Menu;
    SpaceTopicButtons Buttons;

protected:
    // Builds the menu bar; the window adds its examples to Menu.Beispiele1.
    void BuildSpaceTopicMenu(bool autosimulation);
    // The bottom panel across the client area's foot (height 48).
    void BuildSpaceTopicButtons(bool calculate);
};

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
