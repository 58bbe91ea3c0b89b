// What the two polyhedra windows share ("Archimedean solids" and "Special
// Polyhedrons"): the list of solids, the vertex listing, the three display
// switches the face painter reads, the Graph command with its Graph.ini
// section or fixed colour set, the examples, the simulation and the layouts.
#pragma once
#include <array>
#include <cstdint>

#include "core/forms/ReportKind.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/engine/PolyhedronFacePainter.h"
#include "view3d/solids/PolyhedronVertices.h"

namespace kv {

// An example: the three switches, the solid of ListBox1.
struct PolyhedronExample {
    const char* Name;
    const char16_t* Caption;
    bool Fill, HiddenLines, Points;
    int Solid;
};

// A layout item: Graph3DShowScaling during the run, object colours 1 .. 6,
// frame fill, frame colour, coordinate axes, frame style, frame shown,
// Graph3DShowFunctionTerm during the run, the background pairs.
struct PolyhedronLayout {
    bool ScalingDuring;
    std::array<TColor, 6> Objects;
    TColor FrameFillHigh, FrameFillLow;
    TColor Frame;
    std::uint8_t CoordAxes, FrameStyle, FrameOn;
    bool TermDuring;
    TColor BackHigh1, BackHigh2, BackLow1, BackLow2;
};

// What the two windows give the frame.
struct PolyhedronFormValues {
    TopicFrameValues Frame;
    TReportKind PrintKind;                  // "Print preview": the results report of this kind
    std::array<TColor, 6> FixedObjects;     // the fixed colour set's object colours
    std::array<PolyhedronExample, 6> Examples;
    std::array<PolyhedronLayout, 8> Layouts;
};

class PolyhedronListForm : public SpaceTopicForm {
public:
    PolyhedronListForm(QWidget* parent, const PolyhedronFormValues& values);

    std::array<MenuItem*, 6> ExampleItems{};
    Panel* Pan_Oben = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    ListBox* ListBox1 = nullptr;
    ListBox* ListBox3 = nullptr;
    CheckBox *Chb_Fuellen = nullptr, *Chb_Kanten = nullptr, *Chb_Text = nullptr;
    PaintBox* PaintBox1 = nullptr;

    std::uint8_t LayoutVariant = 0;   // 3 while a layout item runs

    // The switches as the face painter reads them.
    PolyhedronDisplay Display() const;

    virtual void ListBox1Click(QObject* Sender) = 0;
    void Btn_GraphClick(QObject* Sender);
    void Chb_FuellenClick(QObject* Sender);
    void Chb_KantenClick(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);

protected:
    void FormCreate() override;
    // The listing flag of the window's kind, set while it lists its points.
    virtual std::uint8_t& ListingFlag() = 0;
    // Before an example presses Graph: the example's solid chosen.
    virtual void ChooseExampleSolid(int solid) = 0;
    // The index the Graph command stores in SolidIndex.
    virtual int GraphSolidIndex() const = 0;
    // Fixed colours beyond the set (the truncated icosahedron's own).
    virtual void AfterFixedColours() {}
    // The builder's view of the windows while this one lists its points.
    virtual PolyhedronWindows ListingWindows() const = 0;
    // Fills ListBox3 with the header, an empty line and the vertices of the chosen solid.
    void ListSolidVertices();
    // The client area below the lists: the display group at `top`.
    void BuildDisplayGroup(QRect group);
    void BuildPointsGroup(QRect group);

private:
    const PolyhedronFormValues& values_;
    void ApplyFixedColours();
};

}  // namespace kv
