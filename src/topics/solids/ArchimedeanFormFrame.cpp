// The shared part of the two polyhedra windows.
#include "topics/solids/ArchimedeanFormFrame.h"

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/SceneKinds.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Both polyhedra windows pass this same section name, so they load one common group of settings.
const QString kSection = QStringLiteral("PolySpez");

// Three digits follow the decimal separator, so 0.5 is listed with the fraction 500.
QString Fixed3(double v) { return FloatToStrF(v, TFloatFormat::ffFixed, 12, 3); }

}  // namespace

// values_ keeps a reference and the click handlers read it long after construction, so the object
// passed in must outlive the window.
PolyhedronListForm::PolyhedronListForm(QWidget* parent, const PolyhedronFormValues& values)
    : SpaceTopicForm(parent, values.Frame), values_(values) {
    // The menu has to exist first, because the example items below are created under
    // Menu.Beispiele1.
    BuildSpaceTopicMenu(true);
    for (std::size_t k = 0; k < values.Examples.size(); ++k) {
        const PolyhedronExample& e = values.Examples[k];
        // Item k stands for values.Examples[k]; ExampleClick depends on this pairing to find the
        // example from the clicked item.
        ExampleItems[k] = Make<MenuItem>(Menu.Beispiele1, e.Name, {}, QString::fromUtf16(e.Caption));
        ExampleItems[k]->OnClick = [this](QObject* s) { ExampleClick(s); };
    }
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    // The preview prints once the results report knows the window's kind.
    const ReportRequest print{ReportForm::Results, values.PrintKind, 1};
    // The state is fixed here, once, from what ReportBuilt answers during construction.
    Menu.Ausdrucken1->SetEnabled(ReportBuilt(print));
    // The request is captured by copy, since the click comes after this local variable is gone.
    Menu.Ausdrucken1->OnClick = [print](QObject*) { PrintReport(print); };
    // One handler serves all layout items; it finds the layout by the item's position, so
    // Menu.GraphLayouts and values_.Layouts must keep the same order.
    for (MenuItem* item : Menu.GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

// Pan_Oben must already exist. The window starts filled, so the two switches that matter for the
// lattice model are created hidden.
void PolyhedronListForm::BuildDisplayGroup(QRect group) {
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", group, QStringLiteral("Display"));
    Chb_Fuellen = Make<CheckBox>(Groupbox2, "Chb_Fuellen", {10, 20, 150, 20}, QStringLiteral("Fill polyhedrons"));
    Chb_Fuellen->SetChecked(true);
    Chb_Kanten = Make<CheckBox>(Groupbox2, "Chb_Kanten", {10, 42, 150, 20}, QStringLiteral("Show hidden lines"));
    Chb_Kanten->SetChecked(true);
    Chb_Kanten->SetVisible(false);
    Chb_Text = Make<CheckBox>(Groupbox2, "Chb_Text", {10, 64, 150, 20}, QStringLiteral("Inscribe points"));
    Chb_Text->SetVisible(false);
    // ListSolidVertices takes the picture size for its build from this box.
    PaintBox1 = Make<PaintBox>(Groupbox2, "PaintBox1", {180, 20, 40, 40});
    PaintBox1->setEnabled(false);
    // The handlers are connected last, so the initial SetChecked calls above cannot reach them.
    Chb_Fuellen->OnClick = [this](QObject* s) { Chb_FuellenClick(s); };
    Chb_Kanten->OnClick = [this](QObject* s) { Chb_KantenClick(s); };
}

void PolyhedronListForm::BuildPointsGroup(QRect group) {
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", group, QStringLiteral("Points"));
    // The list keeps 8 pixels free at the left, right and bottom and 18 at the top: a group of 200
    // by 100 gives a list of 184 by 74.
    ListBox3 = Make<ListBox>(Groupbox3, "ListBox3", {8, 18, group.width() - 16, group.height() - 26});
    QFont bold = ListBox3->font();
    bold.setBold(true);
    ListBox3->setFont(bold);
    ListBox3->SetTabWidth(40);
}

// The derived window must have created ListBox1 before this runs, as its first solid is selected
// here.
void PolyhedronListForm::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox3"});
    ListingFlag() = 0;
    LayoutVariant = 0;
    ListBox1->SetItemIndex(0);
}

// The values go in by position, so their order has to follow the fields of PolyhedronDisplay. A
// hidden box still reports its checked state.
PolyhedronDisplay PolyhedronListForm::Display() const {
    return {Chb_Fuellen->Checked(), Chb_Kanten->Checked(), Chb_Text->Checked()};
}

// Borrows the scene builder to get the coordinates: it fills the shared PolyhedronSegments, reads
// the start point of the entries and empties the array again. The listing flag is 1 during the
// build and the reading.
void PolyhedronListForm::ListSolidVertices() {
    ListingFlag() = 1;
    ListBox3->Clear();
    ListBox3->Items().Add(QStringLiteral("Points\tX\tY\tZ"));
    ListBox3->Items().Add(QString());
    // Only a size is passed on, with no bitmap, because the build is wanted for its coordinates.
    const ScenePicture picture{PaintBox1->width(), PaintBox1->height(), nullptr};
    BuildPolyhedronVertices(picture, ListingWindows());
    // The last entry is not listed, so 13 entries give 12 points. Writing i + 1 on the left avoids
    // the unsigned wrap that size() - 1 would have on an empty array.
    for (std::size_t i = 0; i + 1 < PolyhedronSegments.size(); ++i) {
        const TSegment3D& v = PolyhedronSegments[i];
        // The heading and the empty line are already in the list, so the count is 2 at the first
        // point and the numbering starts at Point 0.
        const int n = ListBox3->Items().Count() - 2;
        ListBox3->Items().Add(QStringLiteral("Point ") + IntToStr(n) + QStringLiteral(" :\t") + Fixed3(v.X1) +
                              QStringLiteral("\t") + Fixed3(v.Y1) + QStringLiteral("\t") + Fixed3(v.Z1));
    }
    ListingFlag() = 0;
    PolyhedronSegments.clear();
}

// Changes visibility only; the checked states of the hidden boxes stay as they were.
void PolyhedronListForm::Chb_FuellenClick(QObject* Sender) {
    (void)Sender;
    const bool wire = !Chb_Fuellen->Checked();
    Chb_Kanten->SetVisible(wire);
    Chb_Text->SetVisible(wire);
}

void PolyhedronListForm::Chb_KantenClick(QObject* Sender) {
    (void)Sender;
    Chb_Text->SetVisible(Chb_Kanten->Checked());
    // Points can be inscribed only together with hidden lines, so the tick is removed as well as
    // the box; otherwise Display would go on reporting it.
    if (!Chb_Kanten->Checked()) Chb_Text->SetChecked(false);
}

// Btn_GraphClick hands this to LoadSpaceTopicSettings as the callback for the fixed colour set.
void PolyhedronListForm::ApplyFixedColours() {
    ApplyTopicBackground(false);
    Graph3DFillLineColor = 0x000000;
    Graph3DScaleColor = 0xC0C0C0;
    const auto& o = values_.FixedObjects;
    Graph3DObjectColor1 = o[0];
    Graph3DObjectColor2 = o[1];
    Graph3DObjectColor3 = o[2];
    Graph3DObjectColor4 = o[3];
    Graph3DObjectColor5 = o[4];
    Graph3DObjectColor6 = o[5];
    Graph3DFrameFillColor = HighColourDisplay ? 0x808040 : 0x008000;
    Graph3DFrameColor = Graph3DFrameColor2 = 0x000000;
    Graph3DTextColor = 0xFFFFFF;
    // Comes last so that a derived window can overwrite any colour set above.
    AfterFixedColours();
}

// Prepares the shared scene state and then opens the 3D window, which reads it; everything must
// therefore be stored before ShowFormModal.
void PolyhedronListForm::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // An extent of 0 would divide by zero and gets the scale 2 instead; an extent of 4 gives 0.5.
    SceneScaleBase = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    AxisLabelRange = 1.0;
    // The index must lie in 0 to 255 to survive the cast; -1 would arrive as 255.
    SolidIndex = static_cast<std::uint8_t>(GraphSolidIndex());
    Graph3DFill = 1;
    // While a layout item runs, LayoutVariant is 3 and loading is skipped, since it could replace
    // the colours the layout has just set.
    if (LayoutVariant == 0) {
        try {
            LoadSpaceTopicSettings(kSection,
                                   {QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3"),
                                    QStringLiteral("ObjektColor4"), QStringLiteral("ObjektColor5"),
                                    QStringLiteral("ObjektColor6")},
                                   [this] { ApplyFixedColours(); });
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            // A setting that cannot be converted ends the command before the 3D window opens.
            return;
        }
    }
    // Both windows store this one kind; the scene record in ArchimedeanSceneTopic.cpp is
    // registered for it.
    SceneKind = kSceneSpecialPolyhedra;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

// Acts as if the user had set the switches, picked the solid and pressed Graph. A sender that is
// not an example item changes nothing.
void PolyhedronListForm::ExampleClick(QObject* Sender) {
    for (std::size_t k = 0; k < ExampleItems.size(); ++k) {
        if (Sender != ExampleItems[k]) continue;
        const PolyhedronExample& e = values_.Examples[k];
        Graph3DFixedColors = 1;
        Chb_Fuellen->SetChecked(e.Fill);
        Chb_Kanten->SetChecked(e.HiddenLines);
        Chb_Text->SetChecked(e.Points);
        // Called directly so that the visibility of the lattice switches matches the example's
        // fill setting.
        Chb_FuellenClick(Chb_Fuellen);
        // The solid must be chosen before Graph, which asks GraphSolidIndex for it.
        ChooseExampleSolid(e.Solid);
        Btn_GraphClick(Buttons.Btn_Graph);
        return;
    }
}

void PolyhedronListForm::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    Chb_Fuellen->SetChecked(true);
    Chb_Kanten->SetChecked(false);
    Chb_Text->SetChecked(false);
    // Runs the sixth example, which sets the three switches again from its own values.
    RunSpaceSimulation([this] { ExampleClick(ExampleItems[5]); });
}

// Writes the layout into the global view settings, then shows the sixth example with them.
void PolyhedronListForm::GraphLayoutClick(QObject* Sender) {
    for (std::size_t k = 0; k < Menu.GraphLayouts.size(); ++k) {
        if (Sender != Menu.GraphLayouts[k]) continue;
        const PolyhedronLayout& l = values_.Layouts[k];
        Graph3DShowScaling = l.ScalingDuring ? 1 : 0;
        // Without TermDuring the flag keeps its present value, whereas the scaling flag above is
        // set either way.
        if (l.TermDuring) Graph3DShowFunctionTerm = 1;
        if (HighColourDisplay) {
            Graph3DBackColor1 = l.BackHigh1;
            Graph3DBackColor2 = l.BackHigh2;
        } else {
            Graph3DBackColor1 = l.BackLow1;
            Graph3DBackColor2 = l.BackLow2;
        }
        Graph3DScaleColor = 0xFFFFFF;
        Graph3DTextColor = 0xFFFFFF;
        Graph3DFrameColor2 = 0;
        Graph3DShowMainAxes = 0;
        Graph3DObjectColor1 = l.Objects[0];
        Graph3DObjectColor2 = l.Objects[1];
        Graph3DObjectColor3 = l.Objects[2];
        Graph3DObjectColor4 = l.Objects[3];
        Graph3DObjectColor5 = l.Objects[4];
        Graph3DObjectColor6 = l.Objects[5];
        Graph3DFrameFillColor = HighColourDisplay ? l.FrameFillHigh : l.FrameFillLow;
        Graph3DFrameColor = l.Frame;
        Graph3DShowCoordAxes = l.CoordAxes;
        Graph3DFrameStyle = l.FrameStyle;
        Graph3DFrameOn = l.FrameOn;
        // The value 3 has to cover the whole ExampleClick call, because Btn_GraphClick tests it
        // inside; resetting it lets the next Graph command load settings again.
        LayoutVariant = 3;
        ExampleClick(ExampleItems[5]);
        LayoutVariant = 0;
        // Both flags are meant for this run only, so those switched on above are cleared here.
        if (l.ScalingDuring) Graph3DShowScaling = 0;
        if (l.TermDuring) Graph3DShowFunctionTerm = 0;
        return;
    }
}

}  // namespace kv
