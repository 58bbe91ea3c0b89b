// "Triangle - Pyramid - Parallelepiped in space": the Graph command, the
// graphical examples, the simulation and layout items, and the lines the
// 3D picture writes under "Show values".
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/solids/SpaceFigureScene.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/SpaceFiguresWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Turns the input of the topic window into a 3D picture. Btn_GraphClick is where the paths meet:
// it runs Calculate, works out how far the figure reaches, stores the scene in
// SpaceFigureSceneInput and opens the 3D window. The example, simulation and layout handlers
// prepare check boxes and global Graph3D settings, then reach it through GraphicExampleClick. The
// menu item travels along as Sender, because later steps compare it with single layout items.
// LayoutChoice and GraphicExampleRunning tell the settings step what kind of run it serves.
const QString kSection = QStringLiteral("Pyra");

// One layout item: its fill colours, the scaling switch it sets before the
// run (-1: none), its LayoutChoice, its preset and whether it shows the
// parallelepiped instead of the pyramid.
struct FigureLayout {
    TColor fill, fillLine;
    int scaling;
    std::uint8_t choice;
    // A plain function pointer, so the lambdas in the table can capture nothing. They run at the
    // click and therefore read globals such as HighColourDisplay at that moment.
    void (*preset)();
    bool parallelepiped;
};

// Indexed by the position of the item in Menu.GraphLayouts, so both must keep the same order.
// Other code picks out positions 2, 4 and 6 by number. Row 2 has no preset and must not reach the
// call of l.preset().
const FigureLayout kLayouts[8] = {
    {0xFF0000, 0xFFFFFF, 1, 2, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }, false},
    {0xC0C0C0, 0x000000, 1, 2, [] { ApplyDarkLayout(0xFFFFFF, 0, 0, 3); }, false},
    {0, 0, -1, 0, nullptr, false},   // the black background item
    {0xFF0000, 0xFFFFFF, 1, 2, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }, false},
    {0xFF0000, 0xFFFFFF, 0, 0,
     [] {
         ApplyDarkLayoutColours(0xC08000, 0xFFFFFF, 0x008000);
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 3;
     },
     false},
    {0xFF0000, 0xFFFFFF, 0, 4, [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }, false},
    {0x800000, 0xFFFFFF, 0, 5, [] { ApplyDarkLayout(HighColourDisplay ? 0x004080 : 0xFF0000, 0, 1, 3); }, true},
    {0xFF0000, 0xFFFFFF, 0, 1, [] { ApplyPlainDarkLayout(); }, false},
};

long double ReadEdit(const MaskEdit* edit) { return StrToFloat(edit->Text().trimmed()); }

// The result lines of the last Calculate, one under the other at the top left.
bool WriteFigureLegend(SceneLegendPage& page) {
    // The writer is registered globally and may be asked for lines when there is no topic window;
    // it then writes nothing and still reports success.
    if (!gSpaceFiguresWindow) return true;
    Canvas& c = page.Canvas();
    c.Font.Color = 0xFFFFFF;
    const QStringList& lines = gSpaceFiguresWindow->SpaceFigureLegend;
    // Lines are 15 apart from 25 downwards, so the third line (i = 2) is written at y = 55.
    for (int i = 0; i < lines.size(); ++i) c.TextOut(10, 25 + 15 * i, lines[i]);
    return true;
}

}  // namespace

void RegisterSpaceFigureLegend() { SetSceneLegendWriter(SceneLegendSlot::SpaceFigures, WriteFigureLegend); }

// Btn_GraphClick calls this only while LayoutChoice is 0, so a layout with a choice of its own
// keeps the colours of its preset. The fifth layout item has choice 0 and passes through here,
// which is why it gets its own frame fill and fill colour below.
void SpaceFiguresWindow::LoadFigureSettings(QObject* Sender) {
    const bool layout5 = Sender == Menu.GraphLayouts[4];
    LoadSpaceTopicSettings(
        kSection, {QStringLiteral("ObjektColor2"), QStringLiteral("FillColor"), QStringLiteral("FillColorLinie")},
        [this, layout5] {
            Graph3DFillLineColor = 0xFFFFFF;
            Graph3DFillColor = 0xFF0000;
            ApplyDarkBackground();
            // Comes after ApplyDarkBackground so that the black background wins over whatever that
            // call has set.
            if (BlackBackground) Graph3DBackColor1 = Graph3DBackColor2 = 0;
            Graph3DObjectColor1 = 0xFFFFFF;
            Graph3DObjectColor2 = 0xFFFFFF;
            Graph3DFrameFillColor = layout5 ? 0x008000 : 0x808080;
            if (layout5) Graph3DFillColor = 0x0000FF;
            Graph3DFrameColor = 0;
            Graph3DFrameColor2 = 0;
            Graph3DTextColor = 0xFFFFFF;
        },
        [this] {
            if (GraphicExampleRunning) Graph3DShowScaling = 1;
        });
}

// Sender is the Graph button or the menu item that started an example. The scene is stored and the
// window opened only after both the number conversion and Calculate have succeeded.
void SpaceFiguresWindow::Btn_GraphClick(QObject* Sender) {
    const SpaceFigure figure = Figure();
    if (figure == SpaceFigure::Triangle) SceneKind = kSceneTriangle;
    if (figure == SpaceFigure::Pyramid) SceneKind = kScenePyramid;
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    if (figure != SpaceFigure::Triangle && figure != SpaceFigure::Pyramid) SceneKind = kSceneTriangle;
    // Must come before scene.Look is filled, which reads the box again: a straight line has no
    // faces to fill.
    if (figure == SpaceFigure::StraightLine) Chb_Fuellen->SetChecked(false);
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    std::array<long double, 12> v{};
    try {
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = ReadEdit(Edits[k]);
    } catch (const ConvertError&) {
        return;   // Calculate has said so already
    }
    long double extent = 0;
    // Takes the largest absolute coordinate among the first count edits, so that values left in
    // the rows of unused points do not widen the axes. The triangle example reads nine edits and
    // gives 4.
    auto largest = [&](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) extent = std::max(extent, std::fabs(v[k]));
    };
    switch (figure) {
    case SpaceFigure::StraightLine: largest(6); break;
    case SpaceFigure::Triangle: largest(9); break;
    case SpaceFigure::Pyramid: largest(12); break;
    case SpaceFigure::Cube: {
        // The edge length is in the first edit and the centre in the fourth to sixth. The cube
        // example has edge 3 and centre (2, -1, -1): h = 1.5 and the extent is 1.5 + 2 = 3.5.
        const long double h = std::fabs(v[0]) / 2;
        extent = std::max({h, h + std::fabs(v[3]), h + std::fabs(v[4]), h + std::fabs(v[5])});
        break;
    }
    case SpaceFigure::Parallelepiped:
        // Half of each side plus the distance of the centre on the same axis. Sides 3, 4, 1 around
        // (-1, 1, -2) give 2.5, 3 and 2.5, so the extent is 3.
        extent = std::max({std::fabs(v[0]) / 2, std::fabs(v[0]) / 2 + std::fabs(v[3]),
                           std::fabs(v[1]) / 2 + std::fabs(v[4]), std::fabs(v[2]) / 2 + std::fabs(v[5])});
        break;
    }
    SceneExtent = static_cast<double>(extent);
    AxisExtent = std::fabs(SceneExtent);
    AxisLabelRange = AxisExtent;
    AxisLabelRangeCopy = AxisExtent;
    // Calculate has refused the figure and shown its message, so no window opens.
    if (ResultReady == 0) return;
    if (LayoutChoice == 0) {
        try {
            LoadFigureSettings(Sender);
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    // Set after the settings are loaded, so that these two items have the last word on scaling.
    if (Sender == Menu.GraphLayouts[2] || Sender == Menu.GraphLayouts[4]) Graph3DShowScaling = 1;
    if (figure == SpaceFigure::StraightLine) SceneKind = kSceneFigureLine;
    if (figure == SpaceFigure::Cube) SceneKind = kSceneCube;
    if (figure == SpaceFigure::Parallelepiped) SceneKind = kSceneParallelepiped;
    SpaceFigureScene scene;
    scene.Figure.Kind = SceneKind;
    std::array<double, 3>* points[4] = {&scene.Figure.A, &scene.Figure.B, &scene.Figure.C, &scene.Figure.D};
    // Edit 3 * p + a belongs to point p and axis a; Ed_C_Y is 3 * 2 + 1 = 7. For the cube and
    // parallelepiped, A therefore carries the sides and B the centre.
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t a = 0; a < 3; ++a) (*points[p])[a] = static_cast<double>(v[3 * p + a]);
    scene.Look = {.Kind = SceneKind,
                  .Filled = Chb_Fuellen->Checked(),
                  .Names = Chb_Beschrift->Checked(),
                  .Diagonals = Chb_Diag->Checked()};
    SpaceFigureSceneInput = scene;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

void SpaceFiguresWindow::GraphicExampleClick(QObject* Sender) {
    QObject* item = Sender;
    // A layout or simulation item runs the pyramid (Layout 7: the parallelepiped) with itself as Sender.
    SpaceFigure figure = SpaceFigure::Pyramid;
    // Listed in the order of SpaceFigure, because the position is cast to the enum. The object
    // names do not follow the figures: BeispielPyramidegraphisch1 is the cube item.
    MenuItem* const items[5] = {BeispielStreckegraphisch1, Beispiel2, Beispiel4, BeispielPyramidegraphisch1,
                                BeispielQuadergraphisch1};
    for (std::size_t k = 0; k < 5; ++k)
        if (Sender == items[k]) figure = static_cast<SpaceFigure>(k);
    if (Sender == Menu.GraphLayouts[6]) figure = SpaceFigure::Parallelepiped;
    Graph3DFixedColors = 1;
    // Must be set before Btn_GraphClick, since LoadFigureSettings switches the scaling on while it
    // is 1.
    GraphicExampleRunning = 1;
    Chb_Werte->SetChecked(figure == SpaceFigure::Pyramid && Sender == Menu.GraphLayouts[2]);
    if (figure != SpaceFigure::Pyramid) Chb_Fuellen->SetChecked(figure != SpaceFigure::StraightLine);
    RunNumericExample(figure);
    if (figure == SpaceFigure::Pyramid) Chb_Fuellen->SetChecked(true);
    Btn_GraphClick(item);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    GraphicExampleRunning = 0;
}

void SpaceFiguresWindow::GraphAutosimulation1Click(QObject* Sender) {
    RunSpaceSimulation([this, Sender] { GraphicExampleClick(Sender); });
}

void SpaceFiguresWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    if (index == Menu.GraphLayouts.size()) return;
    // Leaves before the table is used, as this row has no preset.
    if (index == 2) {
        RunBlackBackgroundLayout(BlackBackground, 1, [this, Sender] { GraphicExampleClick(Sender); });
        return;
    }
    const FigureLayout& l = kLayouts[index];
    // The fill colours are global settings; they are kept here and put back after the run, so a
    // layout does not recolour later pictures.
    const TColor saved[2] = {Graph3DFillColor, Graph3DFillLineColor};
    Graph3DFillColor = l.fill;
    Graph3DFillLineColor = l.fillLine;
    if (l.scaling >= 0) Graph3DShowScaling = static_cast<std::uint8_t>(l.scaling);
    LayoutChoice = l.choice;
    l.preset();
    GraphicExampleClick(Sender);
    // Back to 0 only after the run; from then on the Graph button loads the topic's settings
    // again.
    LayoutChoice = 0;
    if (l.scaling == 1) Graph3DShowScaling = 0;
    Graph3DFillColor = saved[0];
    Graph3DFillLineColor = saved[1];
}

}  // namespace kv
