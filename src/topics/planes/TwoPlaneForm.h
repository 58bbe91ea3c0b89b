// The frame of the six two-plane windows: two planes, each in normal form,
// point-direction form or coordinate form, their intersection angle and
// line in a result box, the report sheet and both planes with the line in
// the 3D window. A member describes itself in a TwoPlaneMember record: its
// two input forms and edits, examples, layouts and scene size; everything
// else is this frame.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/forms/ReportKind.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/planes/PlanePair.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

class TwoPlaneForm;

enum class PairPlaneForm : std::uint8_t { Normal, PointDirection, Coordinate };

// One plane of the pair and its edits by number (Ed_1 = 1): normal form:
// point x, y, z then normal x, y, z; point-direction form: point, first and
// second direction; coordinate form: a, b, c, d.
struct PairPlaneInput {
    PairPlaneForm Form = PairPlaneForm::Normal;
    std::array<int, 9> Edits{};
};

// A "Graph - Layout" item; -1 where the item leaves the setting alone.
struct PairLayoutRow {
    std::uint8_t Active = 0;
    int Example = 1;   // 1: "Example &1 graphically", 2: "Example &2 graphically"
    int Scaling = -1, FunctionTerm = -1, Hatched = -1;
    std::int64_t Object1 = -1, Object2 = -1, Object3 = -1;
    TColor FrameFill = 0, FrameColor = 0;
    std::uint8_t FrameOn = 0, CoordAxes = 0, FrameStyle = 0;
    bool ResetScaling = false, ResetFunctionTerm = false, ResetHatched = false;
};

// What layout 3 does to the hatching on a display of 16 bits or less.
enum class LowColourHatching : std::uint8_t { Keep, ClearBefore, ClearAfter };

// The values per axis whose neighbour sums give the size of the scene.
using SceneSizeArrays = std::array<std::vector<double>, 3>;

struct TwoPlaneMember {
    const char* Name;   // "Form59"
    const char16_t* Caption;
    int ClientWidth;
    PairPlaneInput Plane1, Plane2;
    TSceneKind Kind;
    TReportKind Report;
    const char* Details1Name;
    const char* Details2Name;
    const char16_t* ExamplesIICaption;
    const char* Layout4Name;
    const char* HelpImageName;
    // The example texts in the order Ed_1, Ed_2, ...; which example each item writes.
    std::array<std::span<const char* const>, 2> Examples;
    int Numeric1 = 0, Numeric2 = 1, Graphic1 = 0, Graphic2 = 1;
    std::array<PairLayoutRow, 8> Layouts;
    LowColourHatching Layout3LowColour = LowColourHatching::Keep;
    bool SecondPlaneCheckedFirst = false;   // the plane checks test P2 before P1
    bool FocusRefusedPlane = false;         // Graph and print put the focus on the refused plane
    bool ClearScalingOnCreate = false;
    bool SwapClippedPlanes = false;         // P2 is the plane polygon, P1 the outline
    void (*SceneSize)(const TwoPlaneForm& form, SceneSizeArrays& arrays);
    void (*Forget)(const TwoPlaneForm* form);   // sets the member's form variable to nil
};

class TwoPlaneForm : public Form {
public:
    TwoPlaneForm(QWidget* parent, const TwoPlaneMember& member);
    ~TwoPlaneForm() override;

    const TwoPlaneMember& Member() const { return member_; }

    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    MenuItem *Details1 = nullptr, *DetailsPlane1 = nullptr, *DetailsPlane2 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr,
             *Beispiel4 = nullptr, *BesipielDetails1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphAutosimulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;
    MenuItem *Drucken12 = nullptr, *Ausdrucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    Panel *Pan_Mitte = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox6 = nullptr;
    std::vector<MaskEdit*> Edits;   // Ed_1, Ed_2, ...
    CheckBox* Chb_Werte = nullptr;
    Image* HelpImage = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // Results of the last computation.
    double IntersectionAngle = 0;
    double LineDirectionX = 0, LineDirectionY = 0, LineDirectionZ = 0;
    double PlaneConstant1 = 0, PlaneConstant2 = 0;
    bool PlanesParallel = false;
    std::uint8_t LayoutActive = 0;
    std::uint8_t LayoutBlackBackground = 0;
    std::uint8_t ShowResults = 0;   // 1: the computation ends with the result box

    MaskEdit* Ed(int number) const { return Edits[static_cast<std::size_t>(number - 1)]; }
    // The number in edit Ed_<number>, its text trimmed (throws ConvertError).
    double Value(int number) const;
    const PairPlaneInput& PlaneInput(int plane) const { return plane == 1 ? member_.Plane1 : member_.Plane2; }
    // Plane 1 or 2 as an equation, and as the normal and point the scene draws.
    PlaneEquation Equation(int plane) const;
    NormalFormPlane DrawnPlane(int plane) const;
    // False when the plane's normal is zero, its directions are parallel or
    // its coefficients a, b, c are all 0.
    bool PlaneDefined(int plane) const;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void ComputeIntersection();
    void ShowIntersectionResult();
    void DetailsClick(int plane);
    void ExampleClick(QObject* Sender);
    void BesipielDetails1Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildControls();
    void BindHandlers();
    std::vector<MaskEdit*> TabOrder() const;
    void WriteExample(int number);
    // Both planes defined, in the member's order; message 61 for the first that is not.
    bool PlanesDefined(bool focusRefused);
    void LoadPlanePairColours();
    const TwoPlaneMember& member_;
};

// The two-plane window that is open, or nullptr; at most one is open at a time.
inline constinit TwoPlaneForm* OpenPlanePair = nullptr;

}  // namespace kv
