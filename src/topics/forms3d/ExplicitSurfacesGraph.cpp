// "3D - Surfaces in explicit form": the Graph command, its examples, layouts
// and simulation items.
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Turns the controls of the topic window into the globals and the snapshot that the 3D scene is
// built from, and opens the 3D window. Examples, layouts, simulation and relative rotation all end
// in RunExample, which fills the controls as a user would and then calls Btn_GraphClick, so they
// pass the same checks as typed input. LayoutVariant and ExampleScaling carry extra wishes through
// that call; they are set just before a run and put back to 0 after it.
const QString kSection = QStringLiteral("Flaech");
constexpr TopicFixedColours kFixedColours{0xFFFF00, 0x808000, 0x800000, 0};

// The formula of "Example &2 One surface" by layout variant.
QString SecondExampleFormula(std::uint8_t variant) {
    // Variant 1 is the only formula with a decimal number, so it alone depends on DecimalComma.
    // Variant 0, the normal state, falls to the default.
    switch (variant) {
    case 1:
        return DecimalComma ? QStringLiteral("(6*COS((X^2+Y^2)/2)/(X^2+Y^2))-0,5+Y/2")
                            : QStringLiteral("(6*COS((X^2+Y^2)/2)/(X^2+Y^2))-0.5+Y/2");
    case 2: return QStringLiteral("SIN(ABS(X)+ABS(Y))+Y/2");
    case 3: return QStringLiteral("SIN(ABS(COS(X))+2*ABS(Y/3))+Y/2");
    case 4: return QStringLiteral("(-SIN(X/2)*SIN(Y/2))+Y/2");
    case 5: return QStringLiteral("COS(2+ABS(X^2/5)+2*ABS(Y^2/5)/2)+Y/2");
    case 6: return QStringLiteral("(5*SIN((X^2+Y^2)/5)/(X^2+Y^2))+Y/2");
    default: return QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2");
    }
}

// One row per example menu item. The item text must equal the object name given in BuildMenus,
// since ExampleClick finds the row by it; a row with formula2 also gets the two-surface look
// there.
struct Example {
    const char* item;
    const char16_t* formula;    // nullptr: by the layout variant
    const char16_t* formula2;   // two surfaces when set
    // Kept in the order of the edits listed in RunExample, with a decimal comma that RunExample
    // converts.
    const char* box[6];         // x from, x to, y from, y to, z from, z to
    bool scaling;               // sets ExampleScaling for the run
    bool segment;               // "Show segment" and "Segment with frame"
    bool parameter;             // "With parameter"
};

constexpr Example kExamples[] = {
    {"Beispiel1", u"X^2/2+Y^2/2-1", nullptr, {"-2", "2", "-2", "2", "-1", "1"}, true, false, false},
    {"Beispiel2", nullptr, nullptr, {"-2", "2", "-2", "2", "-0,5", "1"}, true, false, false},
    {"Beispiel3", u"(12*COS((X^2+Y^2)/4)/(3+X^2+Y^2))+Y/3", nullptr, {"-2", "2", "-2", "2", "-1", "1"}, true, false,
     false},
    {"BeispielZwei1", u"(-SIN(X/2)*SIN(Y/2))+Y/2+1", u"-3", {"-2", "2", "-2", "2", "-1", "1"}, false, false, false},
    {"BeispielZwei2", u"(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+(X/2)^2+(Y/2)^2", u"COS((X^2-Y^2)/5)+(X*Y/5)",
     {"-2", "2", "-2", "2", "-1", "1"}, false, false, false},
    {"BeispielSegment1", u"(12*COS((X^2+Y^2)/4)/(3+X^2+Y^2))", nullptr, {"-2", "3", "-3", "5", "-2", "2"}, false,
     true, false},
    {"BeispielSegment2", u"(2*SIN((X^2+Y^2)/2)/(X^2+Y^2))+Y/2", nullptr, {"-3", "3", "-3", "3", "-2", "2"}, false,
     true, false},
    {"BeispielParameter1", u"P*COS(X)-Y^2", nullptr, {"-2", "2", "-2", "2", "-1", "1"}, true, false, true},
    {"BeispielParameter2", u"P*COS(Y/4+P/10*SIN(X))", nullptr, {"-2", "2", "-2", "2", "-1", "1"}, true, false, true},
};
// Zero-based row of "Beispiel2" in kExamples, to be adjusted if rows are inserted before it.
// Layouts and simulation run this row because its null formula lets LayoutVariant choose.
constexpr int kSecondExample = 1;

// A layout item: the layout variant and the look it gives the 3D window.
struct Layout {
    std::uint8_t variant;
    SurfaceLayoutLook look;
};

// Row k belongs to GraphLayouts[k], so both must keep the same order. Row 3, for instance, has
// variant 2 and draws SIN(ABS(X)+ABS(Y))+Y/2. Rows 4 and 5 share variant 3: the same formula in
// two looks.
constexpr Layout kLayouts[8] = {
    {6, {0, 1, 0xFF8000, 0xFFFFFF, 0x4F4280, 0x800000, 0, 1, 0, 0, 3, true, true}},
    {5, {1, 0, 0xFF8000, 0xFFFFFF, 0x0000FF, 0x808080, 0, 1, 0, 0, 3, true, false}},
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false}},   // layout 3: the fixed colour set
    {2, {1, -1, 0x808000, 0xFFFFFF, 0x8000FF, 0x800000, 0, 1, 0, 0, 3, true, false}},
    {3, {0, -1, 0x0000FF, 0xFFFFFF, 0x008000, 0x008000, 0, 1, 0, 1, 3, false, false}},
    {3, {0, 1, 0xFF8000, 0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF, 1, 0, 0, 2, false, true}},
    {4, {-1, 1, 0xFF8080, 0xFFFFFF, 0xC08000, 0xFF0000, 0, 1, 0, 1, 3, false, true}},
    {1, {0, -1, 0xFF8000, kUnchangedColour, 0xFF0000, 0xFF0000, 0, 0, 0, 0, 0, false, false}},
};

}  // namespace

// Collects raw text without converting anything, so CheckSurfaceFormInput can judge input that is
// not yet a number. Hidden or disabled fields are collected too.
SurfaceFormInput ExplicitSurfacesWindow::Input() const {
    SurfaceFormInput in;
    in.TwoSurfaces = Chb_ZweiEb->Checked();
    in.ParameterMode = RadioButton2->Checked();
    in.MarkSegment = Chb_1->Checked();
    in.ShowSegment = Chb_2->Checked();
    in.Formula1 = Ed_Formel->Text();
    in.Formula2 = Ed_Formel2->Text();
    in.Range = Ed_1->Text();
    in.Box = {Ed_X_Von->Text(), Ed_X_Bis->Text(), Ed_Y_Von->Text(), Ed_Y_Bis->Text(), Ed_Z_Von->Text(),
              Ed_Z_Bis->Text()};
    in.ParamStep = Ed_Sw->Text();
    in.ParamFrom = Ed_Von_Par->Text();
    in.ParamTo = Ed_Bis_Par->Text();
    return in;
}

ExplicitSurfaceScene ExplicitSurfacesWindow::SceneOfWindow() const {
    const SurfaceFormInput in = Input();
    ExplicitSurfaceScene scene;
    scene.Surface.Formula = in.Formula1;
    scene.Surface.Formula2 = in.Formula2;
    // The masks fill unused places with blanks, which have to go before the conversion.
    scene.Surface.Range = static_cast<double>(StrToFloat(StripBlanks(in.Range)));
    scene.Surface.ShowSegment = in.ShowSegment;
    scene.Surface.ParameterMode = in.ParameterMode;
    scene.MarkSegment = in.MarkSegment;
    scene.SegmentFrame = Chb_Seg->Checked();
    scene.ParameterFromText = StripBlanks(in.ParamFrom);
    // Outside the parameter mode the three numbers stay 0 and their fields are not converted, so
    // leftover text there cannot stop an ordinary graph.
    if (in.ParameterMode) {
        scene.ParameterStep = static_cast<double>(StrToFloat(StripBlanks(in.ParamStep)));
        scene.ParameterFrom = static_cast<double>(StrToFloat(StripBlanks(in.ParamFrom)));
        scene.ParameterTo = static_cast<double>(StrToFloat(StripBlanks(in.ParamTo)));
    }
    return scene;
}

// Checks the input, reads the numbers into locals, and only then writes grid, range, box and
// snapshot. Refused or unreadable input therefore leaves those values of the previous graph in
// place.
void ExplicitSurfacesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    SurfaceTwoSurfaces = Chb_ZweiEb->Checked() ? 1 : 0;
    const SurfaceFormInput in = Input();
    double range = 0;
    std::array<double, 6> box{};
    ExplicitSurfaceScene scene;
    try {
        const SurfaceRefusal refusal = CheckSurfaceFormInput(in);
        // Message number 0 means the input is accepted.
        if (refusal.Message != 0) {
            ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);
            return;
        }
        range = static_cast<double>(StrToFloat(StripBlanks(in.Range)));
        // All six bounds are converted even when no segment is wanted, so one that raises
        // ConvertError ends the command in any mode.
        for (std::size_t k = 0; k < box.size(); ++k)
            box[k] = StoredBoxBound(static_cast<double>(StrToFloat(StripBlanks(in.Box[k]))));
        scene = SceneOfWindow();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // Fine is the fallback when neither coarse nor medium is ticked.
    SurfaceGrid = Rb_Grob->Checked() ? 1 : Rb_Mittel->Checked() ? 2 : 3;
    SurfaceRange = range;
    SurfaceBoxXFrom = box[0];
    SurfaceBoxXTo = box[1];
    SurfaceBoxYFrom = box[2];
    SurfaceBoxYTo = box[3];
    SurfaceBoxZFrom = box[4];
    SurfaceBoxZTo = box[5];
    // A first value for the description; the build replaces it through KeepTerm once it has
    // evaluated a term.
    GraphFunctionTerm = Ed_Formel->Text().trimmed();
    // Must be stored before the hand-over, since the scene record reads the snapshot while it
    // builds.
    ExplicitSurfaceSceneInput = scene;
    HandOverTo3DWindow(
        LayoutVariant,
        [this] { LoadSurfaceTopicSection(kSection, kFixedColours, ExampleScaling != 0, {QStringLiteral("ObjektColor2")}); },
        range, kSceneExplicitSurface);
}

// Index is a row of kExamples. The controls are brought to a known state first, because the user
// may have left any mode switched on.
void ExplicitSurfacesWindow::RunExample(int index) {
    const Example& e = kExamples[index];
    RadioButton1->SetChecked(true);
    Rb_Mittel->SetChecked(true);
    // Called directly to bring back the controls that the fine grid hides or disables.
    Rb_GrobClick(Rb_Mittel);
    const bool two = e.formula2 != nullptr;
    Chb_ZweiEb->SetChecked(two);
    ShowTwoSurfaces(two);
    Chb_1->SetChecked(false);
    Chb_2->SetChecked(e.segment);
    // Set after Chb_1, whose click handler ticks this box whichever way Chb_1 changes.
    Chb_Seg->SetChecked(e.segment);
    // Comes after ShowTwoSurfaces, which would otherwise overwrite the "z = f(p,x,y) =" caption.
    if (e.parameter) RadioButton2->SetChecked(true);
    SetEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_1}, QStringLiteral("9999,999;1; "));
    Ed_Formel->SetText(e.formula ? QString::fromUtf16(e.formula) : SecondExampleFormula(LayoutVariant));
    Ed_Formel2->SetText(two ? QString::fromUtf16(e.formula2) : QString());
    Ed_1->SetText(QStringLiteral("5"));
    MaskEdit* box[] = {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis};
    // A table entry such as "-0,5" becomes "-0.5" first, the form DecimalToLocale starts from;
    // "-2" has no comma to replace.
    for (int k = 0; k < 6; ++k) box[k]->SetText(DecimalToLocale(QString::fromLatin1(e.box[k]).replace(u',', u'.')));
    AlignMaskEditNumbers(NumberEdits());
    Graph3DFixedColors = 1;
    if (e.scaling) ExampleScaling = 1;
    Btn_GraphClick(Btn_Graph);
    // Also reached when Btn_GraphClick refuses the input, so the scaling does not carry over to
    // the next graph.
    ExampleScaling = 0;
}

void ExplicitSurfacesWindow::ExampleClick(QObject* Sender) {
    // Without a sender the name is empty, matches no row, and nothing happens.
    const QString name = Sender ? Sender->objectName() : QString();
    for (int k = 0; k < static_cast<int>(std::size(kExamples)); ++k) {
        if (name != QLatin1String(kExamples[k].item)) continue;
        const bool look = kExamples[k].formula2 != nullptr;
        if (look) {
            // the look of the two-surface examples
            Graph3DShowScaling = 0;
            Graph3DShowFunctionTerm = 1;
            Graph3DScaleColor = 0xFFFFFF;
            SetGraph3DBackground(0xFF8000);
            Graph3DFrameFillColor = HighColourDisplay ? 0x808000 : 0x800000;
            Graph3DObjectColor1 = Graph3DObjectColor2 = 0xFFFFFF;
            Graph3DFrameColor = Graph3DFrameColor2 = 0;
            Graph3DTextColor = 0xFFFFFF;
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = 0;
            Graph3DFrameStyle = 3;
            // Both two-surface rows bring their own formulas, so the variant does not change what
            // is drawn; it is passed on by Btn_GraphClick.
            LayoutVariant = 6;
        }
        RunExample(k);
        if (look) {
            // Only the variant and these two switches are reset here; the colours and frame
            // settings above are not.
            LayoutVariant = 0;
            Graph3DShowScaling = 0;
            Graph3DShowFunctionTerm = 0;
        }
        return;
    }
}

void ExplicitSurfacesWindow::LayoutClick(QObject* Sender) {
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        // Compares pointers, so RelRotation1Click can start the first layout by passing
        // GraphLayouts[0].
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    if (index < 0) return;
    // The third layout uses the fixed colours and the variant 0 formula, and bypasses
    // ShowSurfaceLayout; its row in kLayouts is only a placeholder that keeps the indexes aligned.
    if (index == 2) {
        Graph3DFixedColors = 1;
        Graph3DShowFunctionTerm = 1;
        // Held at 1 just for the run below.
        Graph3DKeepLayout = 1;
        Graph3DShowMainAxes = 0;
        Graph3DShowCoordAxes = 0;
        Graph3DFrameStyle = 3;
        Graph3DFrameOn = 1;
        LayoutVariant = 0;
        RunExample(kSecondExample);
        Graph3DKeepLayout = 0;
        Graph3DShowFunctionTerm = 0;
        return;
    }
    // The table lives as long as the program, so the reference captured below stays valid whenever
    // the callback runs.
    const Layout& l = kLayouts[index];
    ShowSurfaceLayout(l.look, [this, &l] {
        // Set inside the callback, directly around the run, because RunExample takes the formula
        // from it.
        LayoutVariant = l.variant;
        RunExample(kSecondExample);
        LayoutVariant = 0;
    });
}

void ExplicitSurfacesWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    RunSpaceSimulation([this] {
        Graph3DShowFunctionTerm = 0;
        LayoutVariant = 0;
        RunExample(kSecondExample);
    });
}

void ExplicitSurfacesWindow::RelRotation1Click(QObject* Sender) {
    (void)Sender;
    RunRelativeRotation([this] { LayoutClick(GraphLayouts[0]); });
}

}  // namespace kv
