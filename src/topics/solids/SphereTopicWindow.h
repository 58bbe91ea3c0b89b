// What the three sphere windows ("Sphere - Plane", "Sphere - Straight line",
// "Sphere - Sphere") share: the sphere input group and its controls, the
// numeric and graphical examples 1 and 2, Calculate and Delete beside Graph
// and Close, the fill and values boxes, the state of the layout items, and
// the binding of the commands all three have.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/ui/ControlClasses.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "topics/solids/SphereInputGroup.h"

namespace kv {

// What a layout item sets around its graphical example.
struct SphereLayoutRun {
    int Scaling;          // Graph3DShowScaling for the run, -1 unchanged
    std::uint8_t Choice;  // LayoutChoice for the run
    bool Term;            // Graph3DShowFunctionTerm on for the run
    bool SecondExample;   // runs "Example 2 g&raphically", else "Example 1 &graphically"
    bool ResetScaling;    // Graph3DShowScaling back to 0 afterwards
};

class SphereTopicWindow : public SpaceTopicForm {
public:
    using SpaceTopicForm::SpaceTopicForm;

    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    Panel* Pan_Oben = nullptr;
    GroupBox* GroupBox1 = nullptr;   // the sphere (the first sphere of "Sphere - Sphere")
    RadioButton *Rb_Normal = nullptr, *Rb_Punkteform = nullptr;
    std::array<MaskEdit*, 12> PointEdits{};   // Ed_Ax, Ed_Ay, Ed_Az, Ed_Bx .. Ed_Dz
    Edit *EX = nullptr, *EY = nullptr, *EZ = nullptr, *ERAD = nullptr;
    CheckBox *Chb_Fuellen = nullptr, *Chb_Werte = nullptr;
    BitBtn *Btn_Ebene_Berechnen = nullptr, *Btn_Loeschen = nullptr;

    // The sphere input group the controls above were taken from.
    SphereInputGroup SphereInput{};
    std::uint8_t LayoutChoice = 0;
    std::uint8_t BlackBackground = 0;
    std::uint8_t ResultValid = 0;
    std::uint8_t ForceShowScaling = 0;

    virtual void Btn_LoeschenClick(QObject* Sender) = 0;
    // Runs Calculate; a field that holds no number shows its message, the
    // result lines are emptied, and Graph opens no scene from the inputs.
    virtual void Btn_Ebene_BerechnenClick(QObject* Sender);
    virtual void Btn_GraphClick(QObject* Sender) = 0;
    // The numeric examples 1 and 2.
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    virtual void Beispiel1graphisch1Click(QObject* Sender) = 0;
    virtual void Beispiel2graphisch1Click(QObject* Sender) = 0;
    // The simulation of the first graphical example.
    virtual void GraphAutosimulation1Click(QObject* Sender);
    virtual void GraphLayoutClick(QObject* Sender) = 0;

protected:
    // Closing switches the function term of the 3D window off again.
    void FormClose(CloseAction& action) override;

    // The calculation behind Calculate; a window with a Calculate of its own needs none.
    virtual void Calculate() {}
    // Empties the window's result lines, so that a Calculate that is refused
    // leaves nothing of the one before.
    virtual void ClearResults() {}
    // Fills the inputs of numeric example `number` (from 1) and calculates.
    virtual void RunNumericExample(int number) = 0;

    // "Example &1 numerically" and "Example &2 numerically" into the examples menu.
    void AddNumericExamples();
    // "Example 1 &graphically" and "Example 2 g&raphically" into the examples menu.
    void AddGraphicalExamples();
    // The bottom panel: Calculate, Graph, Delete, Close in a row.
    void BuildCommandButtons();
    // Calculate, Graph and Delete, the examples 1 and 2 of both kinds, the
    // simulation and the layout items run their handlers.
    void BindCommonCommands();
    // A layout item's run: its settings, the preset colours and switches,
    // the graphical example with Sender, and LayoutChoice, the term and
    // (where asked) the scaling back.
    void RunLayoutExample(QObject* Sender, const SphereLayoutRun& run, const std::function<void()>& preset);
};

}  // namespace kv
