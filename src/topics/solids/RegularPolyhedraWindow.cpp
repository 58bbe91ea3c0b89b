// "Regular polyhedrons" topic window.
#include "topics/solids/RegularPolyhedraWindow.h"

#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/solids/RegularPolyhedraScene.h"
#include "topics/solids/RegularPolyhedronMeasures.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kHelpContext = 3500;
constexpr int kMsgInputMissing = 79;   // "Computation not possible, because input values are missing !"
const QString kSection = QStringLiteral("Poly");

// One layout item: scaling switch, solid shown (LayoutChoice), its preset.
struct PolyLayout {
    // Written to Graph3DShowScaling before the preset runs.
    std::uint8_t scaling;
    // Never 0 in the table, because 0 makes Btn_GraphClick load the stored settings over the
    // preset. In a layout run, choice 3 shows item 3 and choice 2 shows item 4.
    std::uint8_t choice;
    // The presets are lambdas without captures, which convert to this plain pointer. Their bodies
    // run at the click, so HighColourDisplay is read then and not when the table is built.
    void (*preset)();
    // True exactly in the rows that switch scaling on, so that GraphLayoutClick switches it off
    // again afterwards.
    bool resetScaling;
    bool term;   // Graph3DShowFunctionTerm on for the run
};

// Row k belongs to the menu item Menu.GraphLayouts[k]. A new or moved menu item needs the same
// change here, since the index is used without a range check.
const PolyLayout kLayouts[8] = {
    {1, 3, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }, true, false},
    {1, 2,
     [] {
         ApplyDarkLayoutColours(0x008000, 0xFFFFFF, 0xFFFFFF);
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 0;
         Graph3DFrameStyle = 3;
     },
     true, false},
    {1, 3, [] { ApplyDarkLayout(HighColourDisplay ? 0x0000FF : 0xFF0000, 0, 0, 3); }, true, false},
    {1, 3, [] { ApplyDarkLayout(0x800000, 0, 0, 3); }, true, false},
    {0, 3, [] { ApplyDarkLayout(0x008000, 0, 1, 3); }, false, false},
    {0, 3, [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }, false, true},
    {0, 3,
     [] {
         ApplyDarkLayoutColours(0x0000FF, 0xFFFFFF, 0xFF0000);
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 3;
     },
     false, false},
    {0, 3, [] { ApplyPlainDarkLayout(); }, false, false},
};

}  // namespace

// The order of the build matters. The menu comes first because the example items hang below
// Menu.Beispiele1, and BindHandlers comes last because it dereferences the menu items, controls
// and buttons. The start values set in BuildControls therefore cannot reach a handler of this
// window.
RegularPolyhedraWindow::RegularPolyhedraWindow(QWidget* parent)
    : SpaceTopicForm(parent, {.Caption = u"Regular polyhedrons",
                              .StatusText = u" Regular polyhedrons",
                              .StatusWritten = StatusMoment::FormActivate,
                              .HelpContext = kHelpContext,
                              .Name = "Form77"}) {
    BuildSpaceTopicMenu(true);
    Menu.Ausdrucken1->SetEnabled(true);
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportRegularPolyhedra, 1}); };
    Beispiell11 = Make<MenuItem>(Menu.Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Tetrahedron numerically"));
    Beispiel21 = Make<MenuItem>(Menu.Beispiele1, "Beispiel21", {}, QStringLiteral("Example &Hexahedron numerically"));
    BeispielIkosaeder =
        Make<MenuItem>(Menu.Beispiele1, "BeispielIkosaeder", {}, QStringLiteral("Example &Icosahedron graphically"));
    BeispielGraph = Make<MenuItem>(Menu.Beispiele1, "BeispielGraph", {}, QStringLiteral("Example Multiple representation"));
    SetClientSize(560, 380);
    BuildControls();
    BuildSpaceTopicButtons(true);
    BindHandlers();
}

void RegularPolyhedraWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 560, 332});
    Rg_Auswahl = Make<RadioGroup>(Pan_Oben, "Rg_Auswahl", {8, 4, 544, 74}, QStringLiteral("Regular polyhedrons"));
    Rg_Auswahl->SetColumns(3);
    // This order is the solid's index throughout the topic: MeasureRegularPolyhedron, SolidBoxes,
    // the scene snapshot and the printed type line all count 0 to 4 in the same way.
    for (const char* item : {"Tetrahedron", "Octahedron", "Hexahedron", "Icosahedron", "Dodecahedron"})
        Rg_Auswahl->Items().Add(QString::fromLatin1(item));
    Rg_Auswahl->SetItemIndex(0);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 84, 200, 54}, QStringLiteral("Input"));
    Make<Label>(GroupBox1, "Label1", {10, 24, 96, 16}, QStringLiteral("Edge length:"));
    Ed_Kante = Make<MaskEdit>(GroupBox1, "Ed_Kante", {110, 20, 60, 22});
    Ed_Kante->SetEditMask(QStringLiteral("9999;1; "));
    // The start text is padded to the four places of the mask. Code that reads the field strips or
    // trims the blanks first.
    Ed_Kante->SetText(QStringLiteral("1   "));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 144, 200, 182}, QStringLiteral("Display"));
    Make<Label>(GroupBox2, "Label2", {10, 20, 120, 16}, QStringLiteral("Show together:"));
    // Pointers to the members, so that the loop can fill them. Entry k must be the solid of radio
    // item k, because Btn_GraphClick uses the radio index to pick a box.
    CheckBox** boxes[] = {&Chb_1, &Chb_2, &Chb_3, &Chb_4, &Chb_5};
    static constexpr const char* kBoxNames[] = {"Chb_1", "Chb_2", "Chb_3", "Chb_4", "Chb_5"};
    static constexpr const char* kSolids[] = {"Tetrahedron", "Octahedron", "Hexahedron", "Icosahedron", "Dodecahedron"};
    for (int k = 0; k < 5; ++k) {
        *boxes[k] = Make<CheckBox>(GroupBox2, kBoxNames[k], {18, 38 + 22 * k, 160, 20}, QString::fromLatin1(kSolids[k]));
        (*boxes[k])->SetEnabled(false);
        (*boxes[k])->setFocusPolicy(Qt::NoFocus);
    }
    Chb_Fuellen = Make<CheckBox>(GroupBox2, "Chb_Fuellen", {10, 152, 180, 20}, QStringLiteral("Fill polyhedron"));
    // Matches the boxes just created as disabled: while the fill is on, no solid can be ticked for
    // showing together.
    Chb_Fuellen->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {216, 84, 336, 242}, QStringLiteral("Results"));
    // This table and the two below run in parallel: entry k of each must mean the same measure, or
    // a value appears beside the wrong caption.
    static constexpr const char* kCaptions[] = {"Volume:",          "Area:",           "Inradius:",
                                                "Circumradius:",    "Count of vertices:", "Count of edges:",
                                                "Count of faces:",  "Vertices per face:", "Vertices per edge:",
                                                "Central angle:"};
    static constexpr const char* kValueNames[] = {"Lbl_Vol",      "Lbl_Flaeche",  "Lbl_Inkugel",       "Lbl_Umkugel",
                                                  "Lbl_Ecken",    "Lbl_Kanten",   "Lbl_Flaechen",      "Lbl_Kanten_Flaeche",
                                                  "Lbl_Kanten_Ecke", "Lbl_Winkel"};
    Label** values[] = {&Lbl_Vol,      &Lbl_Flaeche,  &Lbl_Inkugel,       &Lbl_Umkugel,     &Lbl_Ecken,
                        &Lbl_Kanten,   &Lbl_Flaechen, &Lbl_Kanten_Flaeche, &Lbl_Kanten_Ecke, &Lbl_Winkel};
    for (int k = 0; k < 10; ++k) {
        // Rows are 21 pixels apart: the last one, k = 9, starts at 22 + 189 = 211 and ends at 227,
        // inside the box height of 242.
        const int top = 22 + 21 * k;
        // Gives Label10 to Label19, clear of Label1 and Label2 above. The named byte array keeps
        // the pointer from constData valid during the call.
        const QByteArray captionName = "Label" + QByteArray::number(10 + k);
        Make<Label>(GroupBox3, captionName.constData(), {12, top, 130, 16}, QString::fromLatin1(kCaptions[k]));
        *values[k] = Make<Label>(GroupBox3, kValueNames[k], {150, top, 176, 16});
    }
}

// Connects controls that already exist; each lambda captures this, so the handlers must not
// outlive the window.
void RegularPolyhedraWindow::BindHandlers() {
    Rg_Auswahl->OnClick = [this](QObject* s) { Rg_AuswahlClick(s); };
    Ed_Kante->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    Ed_Kante->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_Kante}); };
    // Enter keeps the focus in the one input.
    Ed_Kante->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { NumberEditKeyDown(s, k, sh); };
    AddEnterJump(Ed_Kante, Ed_Kante);
    Chb_Fuellen->OnClick = [this](QObject* s) { Chb_FuellenClick(s); };
    // The five boxes share one handler, which finds the clicked box through its sender.
    for (CheckBox* box : SolidBoxes()) box->OnClick = [this](QObject* s) { Chb_1Click(s); };
    Buttons.Btn_Berechnen->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BeispielIkosaeder->OnClick = [this](QObject* s) { BeispielIkosaederClick(s); };
    BeispielGraph->OnClick = [this](QObject* s) { BeispielGraphClick(s); };
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    Menu.GraphAutosimulation2->OnClick = [this](QObject* s) { GraphAutosimulation2Click(s); };
    for (MenuItem* item : Menu.GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

// Holds the value labels only. The caption labels are left out, so clearing or showing the results
// does not touch them.
std::vector<QWidget*> RegularPolyhedraWindow::ResultLabels() const {
    return {Lbl_Vol,   Lbl_Flaeche,  Lbl_Inkugel,        Lbl_Umkugel,     Lbl_Ecken,
            Lbl_Kanten, Lbl_Flaechen, Lbl_Kanten_Flaeche, Lbl_Kanten_Ecke, Lbl_Winkel};
}

void RegularPolyhedraWindow::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Rg_Auswahl", "Ed_Kante", "Chb_1", "Chb_2", "Chb_3",
                     "Chb_4", "Chb_5"});
    // 0 means that no layout is running, so the Graph command takes its colours from the settings.
    LayoutChoice = 0;
    ClearFields(this, ResultLabels());
}

void RegularPolyhedraWindow::Rg_AuswahlClick(QObject* Sender) {
    (void)Sender;
    // The results shown belong to the solid chosen before, so they go until the next calculation.
    ClearFields(this, ResultLabels());
    Chb_Fuellen->SetChecked(true);
}

// Keeps the two display modes apart: with the fill on, the five boxes are cleared and disabled;
// with it off, they are enabled but stay unticked until the user or an example ticks them.
void RegularPolyhedraWindow::Chb_FuellenClick(QObject* Sender) {
    (void)Sender;
    const bool fill = Chb_Fuellen->Checked();
    for (CheckBox* box : SolidBoxes()) box->SetEnabled(!fill);
    if (fill) {
        for (CheckBox* box : SolidBoxes()) box->SetChecked(false);
    }
}

void RegularPolyhedraWindow::Chb_1Click(QObject* Sender) {
    auto* box = qobject_cast<CheckBox*>(Sender);
    // Only a box being ticked ends the fill. Without the test for Checked, clearing the boxes in
    // Chb_FuellenClick could switch the fill off again. A sender that is no check box gives null
    // and is ignored.
    if (box && box->Checked()) Chb_Fuellen->SetChecked(false);
}

// Turns the typed edge and the chosen solid into the ten result labels. The examples call it
// directly after setting the fields, so it must read its input from the controls and not from the
// sender.
void RegularPolyhedraWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    // Blank input is caught before the conversion, so it gets the message about missing values and
    // clears the old results.
    if (StripBlanks(Ed_Kante->Text()).isEmpty()) {
        ClearFields(this, ResultLabels());
        ShowCatalogueMessage(kMsgInputMissing, {}, MsgDlgType::Error);
        return;
    }
    std::int32_t edge = 0;
    try {
        // Only whole numbers are accepted. When the conversion fails, the error text is shown and
        // the labels keep what they held.
        edge = StrToInt(Ed_Kante->Text().trimmed());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The edge widens to long double in this call, so its cube is not formed in 32 bits, where an
    // edge of 9999 would overflow.
    const RegularPolyhedronMeasures m = MeasureRegularPolyhedron(Rg_Auswahl->ItemIndex(), edge);
    Lbl_Ecken->SetCaption(m.Vertices);
    Lbl_Kanten->SetCaption(m.Edges);
    Lbl_Flaechen->SetCaption(m.Faces);
    // A polygon has as many vertices as edges, so this one figure answers for both.
    Lbl_Kanten_Flaeche->SetCaption(m.VerticesPerFace);
    Lbl_Kanten_Ecke->SetCaption(m.EdgesPerVertex);
    Lbl_Winkel->SetCaption(m.Angle);
    // Reached only after the edge was converted, so a refused input does not bring the labels into
    // view.
    SetControlsVisible(true, ResultLabels());
    Lbl_Vol->SetCaption(FormatResultNumber(true, m.Volume));
    Lbl_Flaeche->SetCaption(FormatResultNumber(true, m.Area));
    Lbl_Inkugel->SetCaption(FormatResultNumber(true, m.Inradius));
    Lbl_Umkugel->SetCaption(FormatResultNumber(true, m.Circumradius));
}

// Passes this topic's section, its further object colour keys and a callback with its own default
// colours to the shared loader. The caller must be ready for a ConvertError.
void RegularPolyhedraWindow::LoadPolyhedraSettings() {
    LoadSpaceTopicSettings(kSection,
                           {QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3"), QStringLiteral("ObjektColor4"),
                            QStringLiteral("ObjektColor5")},
                           [] {
                               Graph3DFillLineColor = 0;
                               Graph3DScaleColor = 0xC0C0C0;
                               Graph3DObjectColor1 = 0xFF00FF;
                               Graph3DObjectColor2 = 0x00FFFF;
                               Graph3DObjectColor3 = 0x00FF00;
                               Graph3DObjectColor4 = 0xC0C0C0;
                               Graph3DObjectColor5 = 0xFFFF00;
                               Graph3DFrameFillColor = 0x008000;
                               Graph3DFrameColor = 0x808000;
                               Graph3DFrameColor2 = 0;
                               Graph3DTextColor = 0xFFFFFF;
                           });
}

// Prepares the shared 3D state and then opens the 3D window. Everything the scene reads has to be
// written before ShowFormModal. The edge length does not enter the picture: the scale below and
// the snapshot hold no trace of it.
void RegularPolyhedraWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    if (StripBlanks(Ed_Kante->Text()).isEmpty()) Ed_Kante->SetText(QStringLiteral("1"));
    const auto boxes = SolidBoxes();
    bool any = Chb_Fuellen->Checked();
    for (CheckBox* box : boxes) any = any || box->Checked();
    const int item = Rg_Auswahl->ItemIndex();
    // With no fill and no box ticked the scene would be empty, so the solid chosen in the radio
    // group is ticked: item 2 ticks Chb_3.
    if (!any && item >= 0 && item < 5) boxes[static_cast<std::size_t>(item)]->SetChecked(true);
    SceneScaleBase = 2.0;
    SceneScale = SceneScaleBase / 2;
    // Divides by the golden ratio, about 1.618, so the scale drops from 1 to about 0.618. The
    // radio choice decides this, even when several solids are shown together.
    if (item == 3 || item == 4) SceneScale = SceneScale / ((std::sqrt(5.0) + 1) / 2);
    AxisLabelRange = 2.0;
    SceneExtent = AxisLabelRange / 4;
    // A layout item has already set its colours and a nonzero LayoutChoice; loading here would
    // overwrite them. If loading fails, the snapshot stays as it was and no window opens.
    if (LayoutChoice == 0) {
        try {
            LoadPolyhedraSettings();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    // Makes Shown all false in a filled scene, so the options offer no colours for single solids.
    if (Chb_Fuellen->Checked()) {
        for (CheckBox* box : boxes) box->SetChecked(false);
    }
    RegularPolyhedraScene scene;
    scene.Filled = Chb_Fuellen->Checked();
    scene.Chosen = Rg_Auswahl->ItemIndex();
    for (std::size_t k = 0; k < boxes.size(); ++k) scene.Shown[k] = boxes[k]->Checked();
    // The snapshot is built in a local and stored in one assignment. The scene code reads this
    // copy and not the controls, so later changes here show only after the next Graph command.
    RegularPolyhedraSceneInput = scene;
    SceneKind = kSceneRegularPolyhedra;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

// Tetrahedron with edge 5: the volume is 125 * 1.41421 / 12, about 14.731, and the area 25 *
// 1.73205, about 43.301.
void RegularPolyhedraWindow::Beispiell11Click(QObject* Sender) {
    (void)Sender;
    Rg_Auswahl->SetItemIndex(0);
    Ed_Kante->SetText(QStringLiteral("5"));
    BitBtn1Click(Buttons.Btn_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void RegularPolyhedraWindow::Beispiel21Click(QObject* Sender) {
    (void)Sender;
    Rg_Auswahl->SetItemIndex(3);
    Ed_Kante->SetText(QStringLiteral("8"));
    BitBtn1Click(Buttons.Btn_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// Serves its own menu item and also the eight layout items, which reach it through
// GraphLayoutClick. It fills one solid, calculates with edge 1 and opens the 3D window.
void RegularPolyhedraWindow::BeispielIkosaederClick(QObject* Sender) {
    Graph3DFixedColors = 1;
    // A layout item passes itself as sender, so the background its preset has just set is kept.
    if (Sender == BeispielIkosaeder) ApplyTopicBackground(false);
    Rg_Auswahl->SetItemIndex(LayoutChoice == 3 ? 3 : 4);
    for (CheckBox* box : SolidBoxes()) box->SetChecked(false);
    Chb_Fuellen->SetChecked(true);
    Ed_Kante->SetText(QStringLiteral("1"));
    BitBtn1Click(Buttons.Btn_Berechnen);
    Btn_GraphClick(Buttons.Btn_Graph);
}

// Shows the octahedron, icosahedron and dodecahedron together as edges, while the result labels
// give the icosahedron with edge 1, volume about 2.182.
void RegularPolyhedraWindow::BeispielGraphClick(QObject* Sender) {
    (void)Sender;
    Graph3DFixedColors = 1;
    Ed_Kante->SetText(QStringLiteral("1"));
    // Set before the calculation and the boxes, since Rg_AuswahlClick clears the results and
    // switches the fill on; in this order a click raised here does no harm.
    Rg_Auswahl->SetItemIndex(3);
    BitBtn1Click(Buttons.Btn_Berechnen);
    // The fill has to be off before the Graph command, which clears every box while it is on.
    Chb_Fuellen->SetChecked(false);
    Chb_1->SetChecked(false);
    Chb_2->SetChecked(true);
    Chb_3->SetChecked(false);
    Chb_4->SetChecked(true);
    Chb_5->SetChecked(true);
    Btn_GraphClick(Buttons.Btn_Graph);
}

void RegularPolyhedraWindow::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    Chb_Fuellen->SetChecked(true);
    // The run receives the picture as a callback, so the example sets the fields, calculates and
    // opens the window just as it does from the menu.
    RunSpaceSimulation([this] { BeispielGraphClick(BeispielGraph); });
}

void RegularPolyhedraWindow::GraphAutosimulation2Click(QObject* Sender) {
    (void)Sender;
    RunSpaceAutosimulation([this] { BeispielGraphClick(BeispielGraph); });
}

// Runs one layout: global switches and preset first, then the filled example, then the switches
// back. A sender that is not a layout item changes nothing.
void RegularPolyhedraWindow::GraphLayoutClick(QObject* Sender) {
    for (std::size_t k = 0; k < Menu.GraphLayouts.size(); ++k) {
        if (Sender != Menu.GraphLayouts[k]) continue;
        const PolyLayout& l = kLayouts[k];
        Graph3DShowScaling = l.scaling;
        // Must be set before the example, which picks its solid by it, and before the Graph
        // command inside it, which would otherwise load the settings.
        LayoutChoice = l.choice;
        if (l.term) Graph3DShowFunctionTerm = 1;
        l.preset();
        BeispielIkosaederClick(Sender);
        // Back to 0 once the example returns, so that the next Graph command loads the stored
        // colours again.
        LayoutChoice = 0;
        // Rows without this flag have already written 0 to the scaling switch on the way in.
        if (l.resetScaling) Graph3DShowScaling = 0;
        if (l.term) Graph3DShowFunctionTerm = 0;
        return;
    }
}

}  // namespace kv
