// "3D - Surfaces in parametric form": the Graph command, its examples,
// layouts and simulation item.
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ParametricSurfaceScene.h"
#include "topics/forms3d/SurfaceValuesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/ParametricSurface.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("FlaechParam");
// Handed to LoadSurfaceTopicSection together with the section name and a flag that tells whether
// an example is running.
constexpr TopicFixedColours kFixedColours{0xFFFFFF, 0x808040, 0x008000, 1};

// One example surface: three components in the parameters U and V, plus the choice of their range.
struct Example {
    const char16_t* x;
    const char16_t* y;
    const char16_t* z;
    bool piRange;   // u and v from 0 to 3.14 instead of 0 to 4
};

// The row number is the position in the Examples menu, and kLayouts and Simulation1Click also
// refer to rows by number, so new rows belong at the end. The last row fulfils x² + y² + z² = 9, a
// sphere of radius 3. With u and v up to 3.14 its y stays at 0 or above, which gives one half of
// it.
constexpr Example kExamples[6] = {
    {u"(3+COS(U))*COS(V)", u"(3+COS(U))*SIN(V)", u"2*SIN(U)", false},
    {u"U+2*COS(SIN(U)-V)", u"2*SIN(V)*COS(U)", u"3*U", false},
    {u"U-2*COS(V)", u"2*SIN(V)", u"3*U", false},
    {u"2*SIN(U)", u"V-SIN(U)", u"2*COS(U)+SIN(V)", false},
    {u"2*SIN(U)", u"(3+COS(V))*COS(V)", u"2*COS(U)+SIN(V)", false},
    {u"3*COS(U)*SIN(V)", u"3*SIN(U)*SIN(V)", u"3*COS(V)", true},
};

// A layout item: the layout variant, the example it shows and the look it
// gives the 3D window.
struct Layout {
    // Copied to LayoutVariant for the length of one run. Outside a layout that variable is 0.
    std::uint8_t variant;
    int example;   // index into kExamples
    SurfaceLayoutLook look;
};

// Rows follow the order of GraphLayouts, whose position LayoutClick uses as index, so there must
// be a row for each layout item. The first row, for instance, runs variant 2 with kExamples[4],
// the fifth example.
constexpr Layout kLayouts[8] = {
    {2, 4, {1, -1, 0xFF8000, 0xFFFFFF, 0x808080, 0x808080, 0, 1, 0, 0, 3, true, false}},
    {2, 4, {0, -1, 0xFF8000, 0xFFFFFF, 0x0000FF, 0x0000FF, 0, 1, 0, 0, 3, true, false}},
    {2, 0, {1, -1, 0x808040, 0xFFFFFF, 0xC08000, 0x800000, 0, 1, 0, 0, 3, true, false}},
    {2, 4, {1, -1, 0x0000FF, 0xFFFFFF, 0x0000FF, 0x800000, 0, 1, 0, 0, 3, true, false}},
    {3, 4, {0, -1, 0xFF8000, 0xFFFFFF, 0x008000, 0x008000, 0, 1, 0, 1, 3, false, false}},
    {3, 3, {0, 1, 0xFF8000, 0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF, 1, 0, 0, 2, false, true}},
    {4, 3, {1, 1, 0xFF8000, 0xFFFFFF, 0xC08000, 0xFF0000, 0, 1, 0, 1, 3, false, true}},
    {1, 3, {0, -1, 0xFF8000, kUnchangedColour, 0xFF0000, 0xFF0000, 0, 0, 0, 0, 0, false, false}},
};

}  // namespace

// Raw texts, unchecked. The A fields hold the u bounds and the B fields the v bounds, in the order
// from u, to u, from v, to v.
ParametricSurfaceInput ParametricSurfacesWindow::Input() const {
    ParametricSurfaceInput in;
    in.Formulas = {Ed_X->Text(), Ed_Y->Text(), Ed_z->Text()};
    in.Bounds = {Ed_VonA->Text(), Ed_BisA->Text(), Ed_VonB->Text(), Ed_BisB->Text()};
    return in;
}

// Checks the input and stores the result in the shared values from which the 3D window builds the
// surface. Formulas and extents are written only after the check has passed, so refused input
// leaves those of the previous surface in place.
void ParametricSurfacesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    ParametricSurfaceValues values;
    if (!InputPasses([&] { return CheckParametricSurface(Input(), values); })) return;
    ParamSurfaceFormulaX = values.Formulas[0];
    ParamSurfaceFormulaY = values.Formulas[1];
    ParamSurfaceFormulaZ = values.Formulas[2];
    ParamSurfaceExtentU = values.ExtentU;
    ParamSurfaceExtentV = values.ExtentV;
    ParamSurfaceExtent = values.Extent;
    // BuildLattice reads this copy and not the radio buttons, so it must be set before the
    // hand-over. A later change of resolution takes effect with the next Graph command.
    ParametricSurfaceSceneInput.LatticeLines = LatticeLines();
    // The larger of the two parameter extents is passed on: extents of 4 and 6 give 6.
    HandOverTo3DWindow(
        LayoutVariant, [this] { LoadSurfaceTopicSection(kSection, kFixedColours, ExampleScaling != 0); },
        ParamSurfaceExtentU > ParamSurfaceExtentV ? ParamSurfaceExtentU : ParamSurfaceExtentV, kSceneParametricSurface);
}

// Fills in the form as a user would and runs the Graph command, so an example passes the same
// checks as typed input. The entries stay in the form afterwards. The index must lie between 0 and
// 5, as it is not tested here.
void ParametricSurfacesWindow::RunExample(int index) {
    const Example& e = kExamples[index];
    Rb_1->SetChecked(true);
    SetEditMasks(NumberEdits(), QStringLiteral("#9999,999;1; "));
    Ed_X->SetText(QString::fromUtf16(e.x));
    Ed_Y->SetText(QString::fromUtf16(e.y));
    Ed_z->SetText(QString::fromUtf16(e.z));
    // The text is typed into the field as it stands, so it must carry the decimal separator in
    // use: 3,14 or 3.14.
    const QString to = e.piRange ? (DecimalComma ? QStringLiteral("3,14") : QStringLiteral("3.14")) : QStringLiteral("4");
    Ed_VonA->SetText(QStringLiteral("0"));
    Ed_BisA->SetText(to);
    Ed_VonB->SetText(QStringLiteral("0"));
    Ed_BisB->SetText(to);
    AlignMaskEditNumbers(NumberEdits());
    Graph3DFixedColors = 1;
    // Raised only around the Graph command, whose loading step reads it. Left at 1, it would make
    // the next ordinary Graph count as an example.
    ExampleScaling = 1;
    Btn_GraphClick(Btn_Graph);
    ExampleScaling = 0;
}

void ParametricSurfacesWindow::ExampleClick(QObject* Sender) {
    for (std::size_t k = 0; k < Examples.size(); ++k) {
        if (Sender == Examples[k]) RunExample(static_cast<int>(k));
    }
}

// Finds the layout by the sender's position in the menu and shows its example with the look of the
// table row.
void ParametricSurfacesWindow::LayoutClick(QObject* Sender) {
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    if (index < 0) return;
    const Layout& l = kLayouts[index];
    // LayoutVariant must be set before RunExample, because the Graph command passes it on, and it
    // returns to 0 so that later graphs are drawn without a layout. Capturing the row by reference
    // is sound since the table is static.
    ShowSurfaceLayout(l.look, [this, &l] {
        LayoutVariant = l.variant;
        RunExample(l.example);
        LayoutVariant = 0;
    });
}

void ParametricSurfacesWindow::M_WerteClick(QObject* Sender) {
    const MenuItem* items[3] = {M_WerteX, M_WerteY, M_WerteZ};
    for (int k = 0; k < 3; ++k) {
        if (Sender != items[k]) continue;
        // Stored as 1 for x, 2 for y and 3 for z. FormCreate starts it at 0, which stands for no
        // component.
        ParamSurfaceValueFunction = static_cast<std::uint8_t>(k + 1);
        const QString formula = FormulaEdits()[static_cast<std::size_t>(k)]->Text().trimmed();
        if (formula.isEmpty() || formula.contains(u'X') || formula.contains(u'Y')) {
            ShowCatalogueMessage(74, {ParametricFunctionName(k), QString()}, MsgDlgType::Error);
            return;
        }
        CreateFormIfNeeded(gSurfaceValuesWindow);
        ShowFormModal(gSurfaceValuesWindow, 1);
    }
}

// Opens the value table for x(u,v) with a prepared formula and bounds. Ed_Y and Ed_z keep their
// contents, as the table is asked for function 1 only.
void ParametricSurfacesWindow::BeispielWerteClick(QObject* Sender) {
    (void)Sender;
    ParamSurfaceValueExample = 1;
    ParamSurfaceValueFunction = 1;
    Rb_1->SetChecked(true);
    SetEditMasks(NumberEdits(), QStringLiteral("#9999,999;1; "));
    Ed_VonA->SetText(QStringLiteral("0"));
    Ed_BisA->SetText(QStringLiteral("4"));
    Ed_VonB->SetText(QStringLiteral("0"));
    Ed_BisB->SetText(QStringLiteral("4"));
    AlignMaskEditNumbers(NumberEdits());
    Ed_X->SetText(QStringLiteral("2*SIN(U)"));
    CreateFormIfNeeded(gSurfaceValuesWindow);
    ShowFormModal(gSurfaceValuesWindow, 1);
    // The flag covers just the modal call and is taken back when the table closes, so that the
    // next table opened from the menu is not treated as an example.
    ParamSurfaceValueExample = 0;
}

// Uses the first example as its surface. The function term is switched off inside the callback,
// directly before the graph is drawn.
void ParametricSurfacesWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    RunSpaceSimulation([this] {
        Graph3DShowFunctionTerm = 0;
        RunExample(0);
    });
}

}  // namespace kv
