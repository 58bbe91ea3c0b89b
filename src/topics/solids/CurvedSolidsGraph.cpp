// "Cone - Sphere - Torus - Cylinder": the Graph command, the graphical
// examples, the simulation, rotation and layout items, and the pictures of
// the solids beside the inputs.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/solids/CurvedSolidMesh.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/CurvedSolidsWindow.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Carries the window's inputs into the 3D window through shared globals: the Graph command stores
// scale, colours and the chosen solid there, then opens the picture modally. The examples fill the
// controls as a user would, calculate and end in that same command. A layout item first sets
// colours, a preset and a nonzero LayoutChoice, then runs an example; the nonzero choice keeps the
// command from loading settings over the preset. Since the window can be closed while the picture
// is open, gCurvedSolidsWindow is tested before its controls are used again. The small pictures of
// the solids are drawn here too, from the same meshes.
const QString kSection = QStringLiteral("Krumm");

enum class Example : std::uint8_t { Cone, Torus, Prism };

// One layout item: its fill colours, the scaling switch, its LayoutChoice,
// its preset, the example it runs and the item the example gets as Sender
// (-1: the layout item itself).
struct CurvedLayout {
    TColor fill, fillLine;
    std::uint8_t scaling;
    std::uint8_t choice;
    // Null in the black background entry; GraphLayoutClick leaves for that entry before it would
    // call the preset.
    void (*preset)();
    Example example;
    // An index into Menu.GraphLayouts. The example handlers choose between filled and wire by
    // comparing their Sender, so this number decides the look: the first layout passes item 3 and
    // gets a filled cone, while the second passes itself, item 1, and gets a wire one.
    int sender;
};

// Parallel to Menu.GraphLayouts: the position of the clicked item picks the entry.
// GraphLayoutClick also singles out the positions 0, 2 and 5, so entries can't be reordered
// without changing it.
const CurvedLayout kLayouts[8] = {
    {0xFF0000, 0xFFFFFF, 0, 2, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }, Example::Cone, 3},
    {0xFF0000, 0xFFFFFF, 1, 2,
     [] {
         ApplyDarkLayoutColours(0x008000, 0xFFFFFF, HighColourDisplay ? 0x008000 : 0xFF0000);
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 3;
     },
     Example::Cone, -1},
    {0, 0, 0, 0, nullptr, Example::Torus, -1},   // the black background item
    {0xFF0000, 0xFFFFFF, 1, 2, [] { ApplyDarkLayout(0x800000, 0, 0, 3); }, Example::Cone, -1},
    {0x0000FF, 0, 0, 3, [] { ApplyDarkLayout(0x008000, 0, 1, 3); }, Example::Cone, 3},
    {0x0000FF, 0, 0, 4, [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }, Example::Torus, 6},
    {0x800000, 0xFFFFFF, 0, 5, [] { ApplyDarkLayout(0x800080, 0, 1, 3); }, Example::Prism, -1},
    {0xFF0000, 0xFFFFFF, 0, 1, [] { ApplyPlainDarkLayout(); }, Example::Cone, -1},
};

// The solid's mesh turned a little about the vertical axis and tilted
// towards the viewer, fitted into the picture.
QImage SolidPicture(const CurvedSolidChoice& choice, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xDE, 0xDF, 0xDE));
    const double turn = 0.45, tilt = 0.35;
    std::vector<std::array<QPointF, 2>> lines;
    // The bounds start inverted, so the first projected point sets them.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const std::array<double, 6>& e : CurvedSolidMeshEdges(choice)) {
        std::array<QPointF, 2> line;
        for (int p = 0; p < 2; ++p) {
            const double x = e[3 * p], y = e[3 * p + 1], z = e[3 * p + 2];
            // A parallel projection: turn about y, tilt about x, then drop the depth. The sign of
            // y flips because picture rows count downwards. The point (1, 0, 0) gives x1 = 0.900
            // and z1 = -0.435, so y1 = 0.149 and the stored point is (0.900, -0.149).
            const double x1 = x * std::cos(turn) + z * std::sin(turn), z1 = -x * std::sin(turn) + z * std::cos(turn);
            const double y1 = y * std::cos(tilt) - z1 * std::sin(tilt);
            line[p] = QPointF(x1, -y1);
            minX = std::min(minX, x1), maxX = std::max(maxX, x1);
            minY = std::min(minY, -y1), maxY = std::max(maxY, -y1);
        }
        lines.push_back(line);
    }
    // A choice without a mesh yields the plain background; going on would compute a scale from the
    // inverted bounds.
    if (lines.empty()) return image;
    // The smaller ratio keeps the proportions and leaves at least 4 pixels on either side. For a
    // solid 2 by 2 units in a picture of 224 by 108, the ratios are 108 and 50, so 50 is taken.
    // The 1e-9 prevents a division by zero for a mesh without width or height.
    const double scale = std::min((size.width() - 8) / std::max(1e-9, maxX - minX),
                                  (size.height() - 8) / std::max(1e-9, maxY - minY));
    // Centres the drawing. With width 224, scale 50 and x from -1 to 1 the offset is 62 + 50 =
    // 112, so the solid spans the columns 62 to 162.
    const QPointF offset((size.width() - scale * (maxX - minX)) / 2 - scale * minX,
                         (size.height() - scale * (maxY - minY)) / 2 - scale * minY);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x40, 0x90), 1));
    for (const auto& l : lines) painter.drawLine(offset + l[0] * scale, offset + l[1] * scale);
    return image;
}

}  // namespace

void CurvedSolidsWindow::DrawSolidPictures() {
    for (int k = 0; k < 10; ++k) {
        Image* image = Images[static_cast<std::size_t>(k)];
        image->SetPicture(SolidPicture({.Item = k}, image->size()));
    }
    // The volumes page: Image11 prism, Image12 sphere, Image13 cylinder, Image14 cone, Image15 pyramid.
    constexpr int kBodies[5] = {0, 4, 1, 3, 2};
    // kBodies is the inverse of kVolumePictures in the window's code: picture 11 shows body 4, and
    // body 4 is looked up there as picture 11. Both tables have to change together.
    for (int k = 0; k < 5; ++k) {
        Image* image = Images[static_cast<std::size_t>(10 + k)];
        image->SetPicture(SolidPicture({.VolumesPage = true, .Item = kBodies[k], .Corners = 6}, image->size()));
    }
}

void CurvedSolidsWindow::LoadCurvedSolidSettings() {
    LoadSpaceTopicSettings(kSection, {QStringLiteral("FillColor"), QStringLiteral("FillColorLinie")}, [this] {
        Graph3DFillColor = HighColourDisplay ? 0x8000FF : 0xFF0000;
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        if (BlackBackground) {
            Graph3DBackColor1 = Graph3DBackColor2 = 0;
        } else {
            Graph3DBackColor1 = HighColourDisplay ? 0xFF8000 : 0x800000;
            Graph3DBackColor2 = HighColourDisplay ? 0x000000 : 0x800000;
        }
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = 0xFFFFFF;
        Graph3DFrameFillColor = HighColourDisplay ? 0xBAB958 : 0x800080;
        Graph3DFrameColor = 0;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
    });
}

void CurvedSolidsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // The same check box also goes into CurvedSolidSceneInput.Filled below; the scene fills the
    // solid only while both are set.
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    // Only the elliptical cylinder, taller than the others, is drawn smaller.
    SceneExtent = Rg_Koerper->ItemIndex() == static_cast<int>(CurvedSolid::EllipticalCylinder) ? 1.5 : 0;
    AxisLabelRange = 2.0;
    // An extent of 0 stands for the usual scale 2. The elliptical cylinder's 1.5 gives 2 / 1.5 =
    // 1.33, two thirds of that size.
    SceneScaleBase = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    // Zero means that no layout item is running. During a layout the colours are already set, and
    // loading the settings here would replace them.
    if (LayoutChoice == 0) {
        try {
            LoadCurvedSolidSettings();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            // Leaves before the scene kind is set and before the 3D window opens, so a setting
            // that can't be read ends in the message alone.
            return;
        }
    }
    // The scene reads this copy, not the controls, so it must be complete before the 3D window is
    // shown. Item has a meaning only together with VolumesPage: 4 is the cylinder on the first
    // page and the sphere on the second.
    CurvedSolidSceneInput = {.VolumesPage = VolumesPageActive(),
                             .Item = VolumesPageActive() ? Rg_Extra->ItemIndex() : Rg_Koerper->ItemIndex(),
                             .Corners = Sp_Ecken->Value(),
                             .Filled = Chb_Fuellen->Checked()};
    SceneKind = kSceneCurvedSolids;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

void CurvedSolidsWindow::BeispielKugelgraphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    ShowPage(TabSheet1);
    Chb_Fuellen->SetChecked(true);
    Beispiell11Click(Sender);
    Btn_GraphClick(Buttons.Btn_Graph);
}

void CurvedSolidsWindow::BeispielZylClick(QObject* Sender) {
    Graph3DFixedColors = 1;
    ShowPage(TabSheet1);
    // Filled for its own menu item and for the layout items 6 and 7; another sender, such as a
    // simulation item, gets the wire mesh.
    Chb_Fuellen->SetChecked(Sender == BeispielZyl || Sender == Menu.GraphLayouts[6] || Sender == Menu.GraphLayouts[7]);
    // Choosing another solid runs Rg_KoerperClick, which empties the edits, so the numbers have to
    // be written after it.
    Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Torus));
    SetMasked({{Inputs[0], "3"}, {Inputs[1], "5"}});
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    Btn_GraphClick(Buttons.Btn_Graph);
    if (!gCurvedSolidsWindow) return;   // the window was closed meanwhile
    Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Torus));
    SetMasked({{Inputs[0], "3"}, {Inputs[1], "5"}});
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    // Leaves the box ticked even if this run drew the wire mesh, so the next press of Graph fills
    // the solid again.
    Chb_Fuellen->SetChecked(true);
}

void CurvedSolidsWindow::BeispielKegelgraphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    ShowPage(TabSheet1);
    // The reverse of the torus example's test: an unlisted sender gets the filled cone, and just
    // the layout items 7 and 1 get lines.
    Chb_Fuellen->SetChecked(!(Sender == Menu.GraphLayouts[7] || Sender == Menu.GraphLayouts[1]));
    Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Cone));
    SetMasked({{Inputs[0], "5"}, {Inputs[1], "12"}});
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    Btn_GraphClick(Buttons.Btn_Graph);
    if (!gCurvedSolidsWindow) return;
    Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Cone));
    SetMasked({{Inputs[0], "5"}, {Inputs[1], "12"}});
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void CurvedSolidsWindow::BeispielPrismagraphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    // Leaves the volumes page in front with nine vertices set, so the Graph command takes the body
    // from Rg_Extra and draws a nine-sided prism.
    BeispielPrismanumerisch1Click(Sender);
    Chb_Fuellen->SetChecked(true);
    Btn_GraphClick(Buttons.Btn_Graph);
}

void CurvedSolidsWindow::BeispielPyramidegraphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    BeispielPyramidenumerisch1Click(Sender);
    Chb_Fuellen->SetChecked(true);
    Btn_GraphClick(Buttons.Btn_Graph);
}

void CurvedSolidsWindow::GraphAutosimulation1Click(QObject* Sender) {
    RunSpaceSimulation([this, Sender] { BeispielZylClick(Sender); });
}

void CurvedSolidsWindow::GraphAutosimulation2Click(QObject* Sender) {
    RunSpaceAutosimulation([this, Sender] { BeispielZylClick(Sender); });
}

void CurvedSolidsWindow::GraphRelRotation1Click(QObject* Sender) {
    (void)Sender;
    // The flags have to be set before the call, because the modal picture opens and closes inside
    // it. Layout 5 passes item 6 as sender, which makes the torus a filled one.
    Graph3DRelRotation = 1;
    Graph3DStartSimulation = 1;
    GraphLayoutClick(Menu.GraphLayouts[5]);
    Graph3DStartSimulation = 0;
    Graph3DKeepLayout = 0;
    Graph3DRelRotation = 0;
}

void CurvedSolidsWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    if (index == Menu.GraphLayouts.size()) return;
    const CurvedLayout& l = kLayouts[index];
    QObject* sender = l.sender < 0 ? Sender : Menu.GraphLayouts[static_cast<std::size_t>(l.sender)];
    auto run = [this, &l, sender] {
        switch (l.example) {
        case Example::Cone: BeispielKegelgraphisch1Click(sender); break;
        case Example::Torus: BeispielZylClick(sender); break;
        case Example::Prism: BeispielPrismagraphisch1Click(sender); break;
        }
    };
    if (index == 2) {
        RunBlackBackgroundLayout(BlackBackground, 0, run);
        return;
    }
    // Just these two colours are put back at the end; what the preset changed beyond them is not
    // restored here.
    const TColor saved[2] = {Graph3DFillColor, Graph3DFillLineColor};
    Graph3DFillColor = l.fill;
    Graph3DFillLineColor = l.fillLine;
    Graph3DShowScaling = l.scaling;
    LayoutChoice = l.choice;
    const bool term = index == 5;
    if (term) Graph3DShowFunctionTerm = 1;
    l.preset();
    run();
    // Back to 0, so that the next plain press of Graph loads the settings again.
    if (gCurvedSolidsWindow) LayoutChoice = 0;
    if (l.scaling == 1 || index == 0) Graph3DShowScaling = 0;
    if (term) Graph3DShowFunctionTerm = 0;
    Graph3DFillColor = saved[0];
    Graph3DFillLineColor = saved[1];
}

}  // namespace kv
