// "3D-Selfbuild": the Graph command, the examples, the layouts and the
// simulation item.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/SelfbuildScene.h"
#include "topics/forms3d/SelfbuildState.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/TopicFrame3D.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Puts the entries of the Selfbuild window into the shared scene settings and opens the 3D window
// on them. Two routes lead there: the Graph command, which checks the entries and the range and
// hands over with fixed colours and a layout variant, and a direct route that sets its own colours
// and serves some of the examples. An example first fills the window's lists and controls as if
// they had been typed and then takes one of these routes. The layouts and the simulation are runs
// of the house example, with flags set before the run and read during it.
const QString kSection = QStringLiteral("Self");
constexpr TopicFixedColours kFixedColours{0xFFFFFF, 0xC08000, 0x008000, 1};
constexpr int kMsgNoCoordinates = 139;
constexpr int kTabWidth = 170;

// One menu example with the control states it needs. The sentinels 0 and -1 let the line examples
// leave the point controls as the user set them.
struct ExampleRow {
    const char* item;
    SelfbuildExample example;
    bool lines;
    const char* range;
    int pointSize;        // 0: left as it is
    int markPoints;       // -1: left as it is
    int showCoordinates;
    bool ownRange;        // ticks "Coordinate range"
    bool direct;          // hands the scene over itself with kind 108
};

// The item texts must equal the object names given in BuildMenus, since ExampleClick compares
// them. The ranges are written with a decimal point and go through DecimalToLocale before they
// reach the field.
constexpr ExampleRow kExamples[] = {
    {"Beispiel11", SelfbuildExample::Pyramid, true, "1.1", 0, -1, -1, true, false},
    {"Beispiel21", SelfbuildExample::House, true, "2.1", 0, -1, -1, true, false},
    {"Beispiel31", SelfbuildExample::ConeLines, true, "1.1", 0, -1, -1, true, true},
    {"Beispiel41", SelfbuildExample::Points, false, "2", 3, 1, 1, true, false},
    {"Beispiel51", SelfbuildExample::BaseCircle, false, "0.6", 2, 1, 0, false, true},
    {"Beispiel61", SelfbuildExample::ConePoints, false, "1.1", 2, 0, 0, false, true},
};
// Index into kExamples, used by the layouts and the simulation. Reordering the table changes what
// they show.
constexpr std::size_t kHouse = 1;

// The settings in which the layouts differ; LayoutClick sets the common ones itself. Of the two
// fill colours, HighColourDisplay picks one.
struct Layout {
    std::uint8_t variant;
    std::uint8_t scaling;
    TColor fillHigh, fillLow;
    TColor frameColor;
    std::uint8_t coordAxes, frameStyle;
    bool resetScaling;   // Graph3DShowScaling back to 0 afterwards
};

// Row k belongs to GraphLayouts[k], so the order must follow the menu. The black layout at index 2
// uses just its frame colour, frame style and coordinate axes from here, because LayoutClick
// returns before the rest is read.
constexpr Layout kLayouts[8] = {
    {6, 1, 0x808080, 0x808080, 0, 0, 3, true},  {7, 0, 0x0000FF, 0x0000FF, 0, 0, 3, true},
    {0, 0, 0xC08000, 0x008000, 0, 0, 3, false}, {2, 1, 0x404080, 0x800000, 0, 0, 3, true},
    {3, 0, 0x008000, 0x008000, 0, 1, 3, false}, {4, 0, 0x800000, 0x800000, 0xFFFFFF, 0, 2, false},
    {5, 1, 0xFF0000, 0xFF0000, 0, 1, 3, false}, {1, 0, 0xFF0000, 0xFF0000, 0, 0, 0, false},
};
// Positions counted from 0: the menu shows these as Layout 3, Layout 8 and Layout 7.
constexpr int kBlackLayout = 2, kFramelessLayout = 7, kNoDesignationLayout = 6;

// Scales the extent to a length of 2: an extent of 4 gives 0.5. An extent of 0 gives 2.0 instead
// of a division by zero.
double RangeFactor(double extent) { return extent == 0 ? 2.0 : 2 / extent; }

// What the 3D window shows of the window: lines or points, the entries as
// numbers, and how the points are marked.
void HandOverScene(const Selfbuild3DWindow& window) {
    SelfbuildScene scene;
    scene.Lines = window.Rb_Linien->Checked();
    try {
        scene.Entries = SelfbuildEntryNumbers(window.Entries(), scene.Lines);
    } catch (const std::exception&) {
        // a text that is no number: the window refused it before the scene opened
        scene.Entries.clear();
    }
    // A reference into the local scene, so everything must be filled in before the scene is moved
    // away at the end.
    PointMarkerTopic& markers = scene.Markers;
    markers.SelfbuildOpen = true;
    markers.MarkerRadius = window.Sp_Punkt->Value();
    markers.MarkPoints = window.Chb_Text->Checked();
    markers.ShowCoordinates = window.Chb_Koord->Checked();
    // FormClose frees the lists, so each pointer is tested before it is followed. Only the first
    // three lists go to the markers.
    if (SelfbuildX1) markers.X = *SelfbuildX1;
    if (SelfbuildY1) markers.Y = *SelfbuildY1;
    if (SelfbuildZ1) markers.Z = *SelfbuildZ1;
    SelfbuildSceneInput = std::move(scene);
}

}  // namespace

void Selfbuild3DWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // The list box and the coordinate lists are filled separately, so both must hold something.
    if (Lb_Koord->Items().Count() == 0 || Entries().Count() == 0) {
        ShowCatalogueMessage(kMsgNoCoordinates, {}, MsgDlgType::Error);
        return;
    }
    AlignMaskEditNumbers({Ed_Koordmax});
    // Declared outside the try block because it is used after it. The scene globals are written
    // only once every conversion has succeeded, so a refused text leaves the previous scene
    // settings as they were.
    double extent = 0;
    try {
        const SelfbuildRange range =
            SelfbuildSceneRange(Entries(), LinesMode(), Chb_Koord_Selbstdef->Checked(), Ed_Koordmax->Text());
        extent = range.Extent;
        if (range.Raised) {
            // A field that a raised range too big for it left empty has lost
            // its mask: it takes the mask again, so that a range too big for
            // it is told again and not written out beside the mask's places.
            SetEditMasks({Ed_Koordmax}, QStringLiteral("9999,99;1; "));
            Ed_Koordmax->SetText(range.RangeText);
            AlignMaskEditNumbers({Ed_Koordmax});
        }
        // The builder reads the same texts: a text that is no number stops here.
        (void)SelfbuildEntryNumbers(Entries(), LinesMode());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The axes take the magnitude, while SceneExtent and the scale factor keep the sign of the
    // extent.
    AxisExtent = std::fabs(extent);
    AxisLabelRangeCopy = AxisExtent;
    SceneExtent = extent;
    SceneScaleBase = RangeFactor(extent);
    SceneScale = SceneScaleBase;
    SceneKind = kSceneSelfbuild;
    // The scene input is stored before the call that brings up the 3D window, which draws from it.
    HandOverScene(*this);
    // The lambda reads BlackBackground and ExampleScaling when it runs, not when it is created.
    // LayoutClick and RunExample therefore keep these flags set until this call has returned.
    HandOverTo3DWindow(
        LayoutVariant,
        [this] {
            TopicFixedColours own = kFixedColours;
            own.BlackBackground = BlackBackground != 0;
            LoadSurfaceTopicSection(kSection, own, ExampleScaling != 0);
        },
        AxisExtent, kSceneSelfbuild);
}

// The direct route for example rows marked so. It takes the range from the field alone and sets
// every colour and frame option itself, without HandOverTo3DWindow and without the layout variant.
void Selfbuild3DWindow::ShowDirect() {
    double extent = 0;
    try {
        // The mask pads the text with blanks, which are stripped before the conversion. A text
        // that fails is reported before any global is changed.
        extent = static_cast<double>(StrToFloat(StripBlanks(Ed_Koordmax->Text())));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    SceneExtent = extent;
    AxisExtent = std::fabs(extent);
    AxisLabelRangeCopy = AxisExtent;
    SceneScaleBase = RangeFactor(extent);
    SceneScale = SceneScaleBase;
    AxisLabelRange = AxisExtent;
    SceneKind = kSceneSelfbuildExample;
    Graph3DFillLineColor = 0;
    Graph3DScaleColor = 0xC0C0C0;
    // With few colours both background values are the same; otherwise they differ.
    if (HighColourDisplay) {
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
    Graph3DObjectColor1 = Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DFrameFillColor = 0x008000;
    Graph3DFrameColor = 0xFF0000;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 1;
    Graph3DFrameStyle = 3;
    HandOverScene(*this);
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

void Selfbuild3DWindow::RunExample(SelfbuildExample example) {
    const ExampleRow* row = nullptr;
    // Keeps a pointer into the constant table, which stays valid after the loop. An example
    // without a row ends the method before anything is touched.
    for (const ExampleRow& r : kExamples) {
        if (r.example == example) row = &r;
    }
    if (!row) return;
    (row->lines ? Rb_Linien : Rb_Punkte)->SetChecked(true);
    // Only ever ticks the box: a row without its own range leaves the user's choice.
    if (row->ownRange) Chb_Koord_Selbstdef->SetChecked(true);
    if (row->pointSize > 0) Sp_Punkt->SetValue(row->pointSize);
    if (row->markPoints >= 0) Chb_Text->SetChecked(row->markPoints != 0);
    if (row->showCoordinates >= 0) Chb_Koord->SetChecked(row->showCoordinates != 0);
    SelfbuildBaseCircleOnly = example == SelfbuildExample::BaseCircle ? 1 : 0;
    ExampleScaling = 1;
    Graph3DFixedColors = 1;
    Lb_Koord->SetTabWidth(kTabWidth);
    // Clears the lists and the list box, but also disables the buttons and marks the entries as
    // modified. The buttons are therefore enabled after it and the mark is taken back at the end.
    Btn_Alles_LoeschClick(Btn_Alles_Loesch);
    SetControlsEnabled({Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_NeuNUm}, {}, true);
    // ShowEntries reads these lists back and asks LinesMode how to word them, so the radio button
    // and the lists must both be set first.
    SetEntries(SelfbuildExampleLists(example));
    ShowEntries(SelfbuildTextKind::Numbered);
    if (Lb_Koord->Items().Count() > 0) Lb_Koord->SetItemIndex(0);
    SetEditMasks({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_Koordmax}, QStringLiteral("9999,99;1; "));
    Ed_Koordmax->SetText(DecimalToLocale(QString::fromLatin1(row->range)));
    for (MaskEdit* e : {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2}) e->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers({Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2, Ed_Koordmax});
    if (row->direct) ShowDirect();
    else Btn_GraphClick(Btn_Graph);
    // Entries loaded by an example do not count as the user's changes.
    SelfbuildModified = 0;
    ExampleScaling = 0;
}

// Finds the example by the sender's object name. A missing sender gives an empty name, which
// matches no row.
void Selfbuild3DWindow::ExampleClick(QObject* Sender) {
    const QString name = Sender ? Sender->objectName() : QString();
    for (const ExampleRow& r : kExamples) {
        if (name == QLatin1String(r.item)) RunExample(r.example);
    }
}

void Selfbuild3DWindow::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    Rb_Linien->SetChecked(true);
    RunSpaceSimulation([this] { RunExample(kExamples[kHouse].example); });
}

// Writes the layout into the shared 3D settings and then runs the house example, which takes the
// Graph route and so picks up LayoutVariant. A sender that is no layout item changes nothing.
void Selfbuild3DWindow::LayoutClick(QObject* Sender) {
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    if (index < 0) return;
    const Layout& l = kLayouts[index];
    Rb_Linien->SetChecked(true);
    Graph3DScaleColor = index == kBlackLayout ? 0xC0C0C0 : 0xFFFFFF;
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DShowMainAxes = 0;
    Graph3DFrameOn = index == kFramelessLayout ? 0 : 1;
    Graph3DShowCoordAxes = l.coordAxes;
    Graph3DFrameStyle = l.frameStyle;
    Graph3DFrameColor = l.frameColor;
    // This layout leaves early. Its flags are set around the run and two of them cleared after it,
    // so that a later Graph command does not inherit the black background.
    if (index == kBlackLayout) {
        // The fixed colours of the Graph command with the black background.
        BlackBackground = 1;
        Graph3DFixedColors = 1;
        Graph3DKeepLayout = 1;
        LayoutVariant = 0;
        RunExample(kExamples[kHouse].example);
        Graph3DKeepLayout = 0;
        BlackBackground = 0;
        return;
    }
    // The frameless layout keeps whatever second object colour was set before.
    if (index != kFramelessLayout) Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DShowScaling = l.scaling;
    if (HighColourDisplay) {
        Graph3DBackColor1 = index == 3 ? 0x404080 : 0xFF8000;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
    // Of the rows that get this far only index 3 has two different fills: 0x404080 with high
    // colour, 0x800000 without.
    Graph3DFrameFillColor = HighColourDisplay ? l.fillHigh : l.fillLow;
    if (index == kNoDesignationLayout) Graph3DShowFunctionTerm = 0;
    LayoutVariant = l.variant;
    RunExample(kExamples[kHouse].example);
    // Back to variant 0, which the user's own Graph command then uses. Layouts 1, 2 and 4 also put
    // the scaling back to 0.
    LayoutVariant = 0;
    if (l.resetScaling) Graph3DShowScaling = 0;
}

}  // namespace kv
