// "Cone - Sphere - Torus - Cylinder" topic window: controls, the inputs and
// result rows of each solid and body, the edits and Calculate on both pages.
#include "topics/solids/CurvedSolidsWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// Builds the two pages of the window and turns a chosen solid and its typed numbers into result
// rows. The constructor makes the controls and binds the handlers, and FormCreate then sets the
// starting state. A click in a radio group uses its index to look up captions and visible controls
// in the tables below and empties the inputs. Calculate reads the edits, hands the numbers to
// MeasureCurvedSolid or CalculateVolumes and writes the labels. Visibility is part of the state:
// on the first page an edit counts as an input only while it is shown. The examples go through
// these same handlers.
constexpr int kHelpContext = 3600;
constexpr int kMsgCountNeeded = 95;      // "Exactly %s values are necessary for the computation !"
constexpr int kMsgAllInputs = 103;       // "All input values are necessary for the computation !"
constexpr int kMsgNoSolid = 104;         // "No exact result !"
constexpr int kMsgNoResult = 220;        // "No exact result ! "
constexpr int kMsgOneValue = 221;        // "For computation exactly 1 value is required ! "
// Six places before the separator and three after it. Places not typed into stay as blanks in the
// text, so the code that reads an edit strips them before converting.
const QString kMask = QStringLiteral("999999,999;1; ");

// The index in this list is also the CurvedSolid value, the row of kSolidLayouts and the position
// in Images, so a solid can be added or moved only in all of them at once.
constexpr const char* kSolidItems[10] = {"Sphere",          "Spherical segment", "Spherical sector", "Sphere cap",
                                         "Cylinder",        "Hollow cylinder",   "Cone",            "Frustum of cone",
                                         "Torus",           "Elliptical cylinder"};
// The index is also the VolumeBody value and the row of kVolumeCaptions and kVolumePictures.
constexpr const char* kVolumeItems[5] = {"Regular prism", "Cylinder", "Regular pyramid", "Vertical cone", "Sphere"};

// Written once by FormCreate for the prism chosen at the start; a later click on a body takes its
// captions from kVolumeCaptions.
constexpr const char* kPrismCaptions[7] = {"Side a:",   "Altitude h:",  "Inradius r:",      "Circumradius R:",
                                           "Volume V:", "Base area G:", "Surface area  O:"};

// The controls of the set a solid shows or hides, and the captions it writes.
enum Shown : unsigned {
    S2 = 1u << 0, S3 = 1u << 1, S4 = 1u << 2,             // Lbl_k with Ed_k
    Mantel = 1u << 3, KreisSeite = 1u << 4, Neigung = 1u << 5, Rho = 1u << 6,
    L2 = 1u << 7, L3 = 1u << 8, L4 = 1u << 9,             // Lbl_Links2 .. 4
    R1 = 1u << 10, R2 = 1u << 11, R3 = 1u << 12, R4 = 1u << 13,   // Lbl_Rechts1 .. 4
};

struct SolidLayout {
    // A combination of Shown bits. A control whose bit is missing is hidden, so the sphere with 0
    // keeps just the first edit and the first of the lower result rows besides volume and surface.
    unsigned shown;
    // Entries left out of a row's braces become nullptr, so a row needs to list captions only as
    // far as the solid has them.
    std::array<const char*, 4> inputs;   // Lbl_1 .. Lbl_4; nullptr: unchanged
    std::array<const char*, 4> lefts;    // Lbl_Links1 .. 4
    const char* circleOrSide;            // Lbl_Kreis_Seite
};

// Rows stand in the order of kSolidItems. The segment's "Segment radius ra" has no colon because
// Lbl_Rho follows it on the same line and brings one.
const SolidLayout kSolidLayouts[10] = {
    {0, {"Radius r:"}, {"Perimeter sphere p:"}, nullptr},
    {S2 | Mantel | KreisSeite | L2 | Rho | R2,
     {"Radius r:", "Height h:"},
     {"Perimeter sphere p:", "Plane of section As:"},
     "Segment radius ra"},
    {S2 | R1, {"Radius r:", "Height h:"}, {"Perimeter sphere p:"}, nullptr},
    {S2 | S3 | S4 | Mantel | L2 | L3 | R1 | R2 | R3,
     {"Radius r:", "Height h:", "Radius r1:", "Radius r2:"},
     {"Perimeter sphere p:", "Upper plane of sect. A1:", "Lower plane of sect. A2:"},
     nullptr},
    {S2 | Mantel | L2 | R1 | R2,
     {"Radius r:", "Height h:"},
     {"Perimeter cylinder p:", "Base area cylinder Ag:"},
     nullptr},
    {S2 | S3 | Mantel | L2 | R1 | R2,
     {"Radius r1:", "Radius r2:", "Height h:"},
     {"Outer perimeter po:", "Inner perimeter pi:"},
     nullptr},
    {S2 | Mantel | KreisSeite | Neigung | L2 | R1 | R2,
     {"Radius r:", "Height h:"},
     {"Perimeter base circle pb:", "Base area Ak:"},
     "Slant height s:"},
    {S2 | S3 | Mantel | KreisSeite | Neigung | L2 | L3 | L4 | R1 | R2 | R3 | R4,
     {"Radius r1:", "Height h:", "Radius r2:"},
     {"Perimeter upper circle pu:", "Perimeter lower circle pl:", "Surface upper circle Ao:",
      "Surface lower circle Au:"},
     "Slant height s:"},
    {S2 | L2 | R1 | R2, {"Radius r1:", "Radius r2:"}, {"Outer perimeter po:", "Inner perimeter pi:"}, nullptr},
    {S2 | S3 | Mantel | L2 | R1 | R2,
     {"Radius r:", "Height h1:", "Height h2:"},
     {"Perimeter cylinder p:", "Base area cylinder A:"},
     nullptr},
};

// The input captions of the bodies of the second page; nullptr: unchanged.
const std::array<const char*, 7> kVolumeCaptions[5] = {
    {"Side a:", "Altitude h:", "Inradius r:", "Circumradius R:", "Volume V:", "Base area G:", "Surface area O:"},
    {"Radius r:", "Height h:", "Perimeter p:", "Volume V:", "Lateral surface M:", "Base area G:", "Surface area O:"},
    {"Edge a:", "Lateral edge s:", "Altitude h1:", "Apothem h2:", "Volume V:", "Surface area O:", "Face A:"},
    {"Radius r:", "Height h:", "Slant height s:", "Volume V:", "Lateral surface M:", "Surface area O:",
     "Base area A:"},
    {"Radius r:", "Perimeter p:", "Surface area A:", "Volume V:", nullptr, nullptr, nullptr},
};
// The picture of each body: Image11, Image13, Image15, Image14, Image12.
constexpr int kVolumePictures[5] = {10, 12, 14, 13, 11};

// The caption tables are plain char strings and are read as Latin-1. A sign outside that set, such
// as rho, has to be written as a QStringLiteral instead.
QString Latin(const char* text) { return QString::fromLatin1(text); }

// An edit without a digit holds no value (a mask keeps its separator and blanks).
bool Empty(const MaskEdit* edit) {
    // With a comma as separator, an untouched mask "      ,   " loses its comma and leaves nothing
    // but blanks, so it is empty. A typed 0 is a character that stays, so it counts as a value.
    const QString text = StripBlanks(edit->Text()).remove(NumberSeparator());
    for (QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Other_Control) return false;
    return true;
}

// isHidden tells whether the widget itself was hidden. isVisible would also be false for an edit
// whose page or window is not showing, and such an edit would drop out of the calculation.
bool Shown(const QWidget* w) { return !w->isHidden(); }

}  // namespace

CurvedSolidsWindow::CurvedSolidsWindow(QWidget* parent)
    : SpaceTopicForm(parent, {.Caption = u"Cone - Sphere - Torus - Cylinder",
                              .StatusText = u" Cone - Sphere - Torus - Cylinder",
                              .StatusWritten = StatusMoment::FormPaint,
                              .HelpContext = kHelpContext,
                              .Name = "Form72",
                              .Menu = {.Print = "r177"}}) {
    // Comes first because the items below are attached to Menu.Beispiele1 and Menu.BeispieleII1.
    BuildSpaceTopicMenu(true);
    auto item = [this](const char* name, const char* caption) {
        return Make<MenuItem>(Menu.Beispiele1, name, {}, Latin(caption));
    };
    // The ampersand marks the access key. The nine examples use the nine different letters n, u,
    // m, e, g, r, a, p and h; a further item needs a letter of its own.
    Beispiell11 = item("Beispiell11", "Example Sphere &numerically");
    Beispiel21 = item("Beispiel21", "Example Elliptical cylinder n&umerically");
    BeispielPrismanumerisch1 = item("BeispielPrismanumerisch1", "Example Prism nu&merically");
    BeispielPyramidenumerisch1 = item("BeispielPyramidenumerisch1", "Example Pyramid num&erically");
    Make<MenuItem>(Menu.Beispiele1, "N1", {}, QStringLiteral("-"));
    BeispielKugelgraphisch1 = item("BeispielKugelgraphisch1", "Example Sphere &graphically");
    BeispielZyl = item("BeispielZyl", "Example Torus g&raphically");
    BeispielKegelgraphisch1 = item("BeispielKegelgraphisch1", "Example Cone gr&aphically");
    BeispielPrismagraphisch1 = item("BeispielPrismagraphisch1", "Example Prism gra&phically");
    BeispielPyramidegraphisch1 = item("BeispielPyramidegraphisch1", "Example Pyramid grap&hically");
    GraphRelRotation1 =
        Make<MenuItem>(Menu.BeispieleII1, "GraphRelRotation1", {}, QStringLiteral("Graph - &Rel. Rotation"));
    // This window names its fifth layout item and its print preview item differently.
    Menu.GraphLayouts[4]->setObjectName(QStringLiteral("GraphLayout62"));
    Menu.Ausdrucken1->setObjectName(QStringLiteral("r1"));
    Menu.Ausdrucken1->SetEnabled(true);
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportCurvedSolids, 1}); };
    SetClientSize(760, 496);
    BuildControls();
    BuildSpaceTopicButtons(true);
    // Has to follow the menu, the controls and the buttons, since it writes handlers into objects
    // of all three groups.
    BindHandlers();
}

void CurvedSolidsWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 760, 448});
    PageControl1 = Make<PageControl>(Pan_Oben, "PageControl1", {4, 4, 752, 440});
    TabSheet1 = Make<TabSheet>(PageControl1, "TabSheet1", {}, QStringLiteral("Curve faced solids"));
    TabSheet2 = Make<TabSheet>(PageControl1, "TabSheet2", {}, QStringLiteral("Calculations with volumes"));
    BuildSolidPage();
    BuildVolumePage();
}

void CurvedSolidsWindow::BuildSolidPage() {
    Rg_Koerper = Make<RadioGroup>(TabSheet1, "Rg_Koerper", {8, 6, 728, 78}, QStringLiteral("Solids"));
    Rg_Koerper->SetColumns(4);
    for (const char* s : kSolidItems) Rg_Koerper->Items().Add(Latin(s));
    // No handler is bound yet, so this selection doesn't run Rg_KoerperClick; FormCreate sets up
    // the sphere's captions and visibility itself.
    Rg_Koerper->SetItemIndex(0);

    GroupBox1 = Make<GroupBox>(TabSheet1, "GroupBox1", {8, 90, 240, 126}, QStringLiteral("Inputs"));
    for (int k = 0; k < 4; ++k) {
        // Control names count from 1 and the arrays from 0: Inputs[0] is Ed_1. The rows lie 24
        // apart, at 21, 45, 69 and 93 for the edits.
        const QByteArray n = QByteArray::number(k + 1);
        InputLabels[k] = Make<Label>(GroupBox1, ("Lbl_" + n).constData(), {10, 25 + 24 * k, 110, 16});
        Inputs[k] = Make<MaskEdit>(GroupBox1, ("Ed_" + n).constData(), {124, 21 + 24 * k, 104, 22});
    }

    GroupBox2 = Make<GroupBox>(TabSheet1, "GroupBox2", {256, 90, 480, 314}, QStringLiteral("Results"));
    auto caption = [this](const char* name, int top, const char* text = "") {
        return Make<Label>(GroupBox2, name, {10, top, 180, 16}, Latin(text));
    };
    auto value = [this](const char* name, int left, int top) {
        return Make<Label>(GroupBox2, name, {left, top, 140, 16});
    };
    Lbl_Volumen = caption("Lbl_Volumen", 26, "Volume V:");
    Lbl_Vol_Result = value("Lbl_Vol_Result", 200, 26);
    Lbl_Oberfl = caption("Lbl_Oberfl", 52, "Surface area Ao:");
    Lbl_Ober_Result = value("Lbl_Ober_Result", 200, 52);
    Lbl_Mantel = caption("Lbl_Mantel", 78, "Lateral surface Am:");
    Lbl_Mantel_Result = value("Lbl_Mantel_Result", 200, 78);
    Lbl_Kreis_Seite = caption("Lbl_Kreis_Seite", 104);
    Lbl_Kreis_Seite->SetWidth(120);
    Lbl_Kreis_Seite_Result = value("Lbl_Kreis_Seite_Result", 200, 104);
    // The sign rho on the row of the segment radius.
    Lbl_Rho = Make<Label>(GroupBox2, "Lbl_Rho", {10 + 91, 104, 20, 16}, QStringLiteral("\u03C1:"));
    Lbl_Rho->SetVisible(false);
    // Four rows at 140, 166, 192 and 218. The caption on the left and the value on the right share
    // an index, but have separate visibility bits in kSolidLayouts.
    for (int k = 0; k < 4; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        Lefts[k] = caption(("Lbl_Links" + n).constData(), 140 + 26 * k);
        Rights[k] = value(("Lbl_Rechts" + n).constData(), 200, 140 + 26 * k);
    }
    // The angle row below the others (higher up for the cone), in the columns of the other rows.
    Lbl_Neigung = caption("Lbl_Neigung", 286);
    Lbl_Neigung_Result = value("Lbl_Neigung_Result", 200, 286);

    GroupBox3 = Make<GroupBox>(TabSheet1, "GroupBox3", {8, 222, 240, 132}, QStringLiteral("Image"));
    // The ten pictures lie on the same spot, so exactly one of them may be visible at a time;
    // Rg_KoerperClick switches them.
    for (int k = 0; k < 10; ++k)
        Images[k] = Make<Image>(GroupBox3, ("Image" + QByteArray::number(k + 1)).constData(), {8, 16, 224, 108});
    GroupBox4 = Make<GroupBox>(TabSheet1, "GroupBox4", {8, 360, 240, 44}, QStringLiteral("Display"));
    Chb_Fuellen = Make<CheckBox>(GroupBox4, "Chb_Fuellen", {10, 18, 160, 20}, QStringLiteral("Fill volume"));
    Chb_Fuellen->SetChecked(true);
}

void CurvedSolidsWindow::BuildVolumePage() {
    Rg_Extra = Make<RadioGroup>(TabSheet2, "Rg_Extra", {8, 6, 728, 66}, QStringLiteral("Volumes"));
    Rg_Extra->SetColumns(3);
    for (const char* s : kVolumeItems) Rg_Extra->Items().Add(Latin(s));
    Rg_Extra->SetItemIndex(0);
    Lbl_Eckenzahl = Make<Label>(TabSheet2, "Lbl_Eckenzahl", {16, 81, 120, 16}, QStringLiteral("Count of vertices:"));
    Sp_Ecken = Make<SpinEdit>(TabSheet2, "Sp_Ecken", {140, 78, 60, 22});
    // A polygon needs at least three corners. Calculate and Graph take the value without a check
    // of their own, so this range is the one limit on the vertex count.
    Sp_Ecken->SetMinValue(3);
    Sp_Ecken->SetMaxValue(100);
    Sp_Ecken->SetIncrement(1);
    Sp_Ecken->SetValue(5);

    GroupBox5 = Make<GroupBox>(TabSheet2, "GroupBox5", {8, 104, 360, 196}, QStringLiteral("Inputs"));
    GroupBox6 = Make<GroupBox>(TabSheet2, "GroupBox6", {376, 104, 360, 196}, QStringLiteral("Results"));
    // Input row k and result row k stand for the same quantity: the edit takes it as a given
    // value, the result label shows it after the calculation. Labels sit 3 lower than the edits to
    // line up with their text.
    for (int k = 0; k < 7; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        const int top = 22 + 24 * k;
        VolumeInputLabels[k] = Make<Label>(GroupBox5, ("Lbl_Eingabe" + n).constData(), {10, top + 3, 150, 16});
        VolumeInputs[k] = Make<MaskEdit>(GroupBox5, ("Ed_Extra" + n).constData(), {170, top, 120, 22});
        VolumeNames[k] = Make<Label>(GroupBox6, ("Lbl_Extra" + n).constData(), {10, top + 3, 150, 16});
        VolumeResults[k] = Make<Label>(GroupBox6, ("Lbl_Erg" + n).constData(), {170, top + 3, 180, 16});
    }
    GroupBox7 = Make<GroupBox>(TabSheet2, "GroupBox7", {8, 306, 360, 98}, QStringLiteral("Image"));
    // The second page's pictures continue the same array at 10, again stacked on one spot.
    for (int k = 10; k < 15; ++k)
        Images[k] = Make<Image>(GroupBox7, ("Image" + QByteArray::number(k + 1)).constData(), {8, 16, 344, 76});
    GroupBox8 = Make<GroupBox>(TabSheet2, "GroupBox8", {376, 306, 360, 98}, QStringLiteral("Display"));
}

void CurvedSolidsWindow::BindHandlers() {
    Rg_Koerper->OnClick = [this](QObject* s) { Rg_KoerperClick(s); };
    Rg_Extra->OnClick = [this](QObject* s) { Rg_ExtraClick(s); };
    // The edits of both pages are gathered in one list so that they behave alike. The list is
    // local, but the handlers copy the pointer e and not a reference into it.
    std::vector<MaskEdit*> edits(Inputs.begin(), Inputs.end());
    edits.insert(edits.end(), VolumeInputs.begin(), VolumeInputs.end());
    for (MaskEdit* e : edits) {
        e->OnClick = [](QObject* s) { SelectAllMaskEditWithMask(s); };
        // The mask is set before the selection, so that the selection covers the text as the mask
        // leaves it and typing replaces the old number.
        e->OnEnter = [e](QObject*) {
            SetEditMasks({e}, kMask);
            e->selectAll();
        };
        e->OnExit = [e](QObject*) { AlignMaskEditNumbersOrClear({e}); };
        // Enter takes the way through InputKeyDown, which knows the last edit of the page; other
        // keys go straight to the number filter.
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) {
            if (k == 13) InputKeyDown(s, k);
            else NumberEditKeyDown(s, k, sh);
        };
    }
    Buttons.Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BeispielPrismanumerisch1->OnClick = [this](QObject* s) { BeispielPrismanumerisch1Click(s); };
    BeispielPyramidenumerisch1->OnClick = [this](QObject* s) { BeispielPyramidenumerisch1Click(s); };
    BeispielKugelgraphisch1->OnClick = [this](QObject* s) { BeispielKugelgraphisch1Click(s); };
    BeispielZyl->OnClick = [this](QObject* s) { BeispielZylClick(s); };
    BeispielKegelgraphisch1->OnClick = [this](QObject* s) { BeispielKegelgraphisch1Click(s); };
    BeispielPrismagraphisch1->OnClick = [this](QObject* s) { BeispielPrismagraphisch1Click(s); };
    BeispielPyramidegraphisch1->OnClick = [this](QObject* s) { BeispielPyramidegraphisch1Click(s); };
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    Menu.GraphAutosimulation2->OnClick = [this](QObject* s) { GraphAutosimulation2Click(s); };
    GraphRelRotation1->OnClick = [this](QObject* s) { GraphRelRotation1Click(s); };
    // One handler serves the whole row of layout items; it finds out which one was clicked from
    // the Sender.
    for (MenuItem* m : Menu.GraphLayouts) m->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

// Enter moves on; after the last visible edit of the page it goes back to the first.
void CurvedSolidsWindow::InputKeyDown(QObject* Sender, std::uint16_t& Key) {
    MaskEdit* first = nullptr;
    MaskEdit* last = nullptr;
    if (VolumesPageActive()) {
        first = VolumeInputs[0];
        last = VolumeInputs[6];
    } else {
        first = Inputs[0];
        // Visible edits form an unbroken run from the first one in every row of kSolidLayouts, so
        // the last one found ends the input order. For the frustum that is Inputs[2], and Enter
        // there returns to Inputs[0]; for the sphere the first edit is also the last and keeps the
        // focus.
        for (MaskEdit* e : Inputs)
            if (Shown(e)) last = e;
    }
    if (Sender == last) {
        first->setFocus(Qt::OtherFocusReason);
        Key = 0;
        return;
    }
    NumberEditKeyDown(Sender, Key, {});
}

void CurvedSolidsWindow::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, {});
    // No layout running and no black background: with LayoutChoice at 0 the Graph command loads
    // the topic's settings.
    LayoutChoice = BlackBackground = 0;
    PageControl1->SetActivePage(TabSheet1);
    for (int k = 0; k < 7; ++k) {
        VolumeInputLabels[k]->SetCaption(Latin(kPrismCaptions[k]));
        VolumeNames[k]->SetCaption(Latin(kPrismCaptions[k]));
    }
    // One picture per page: the sphere on the first and the prism on the second, matching the
    // radio groups, which both start at 0.
    for (int k = 0; k < 15; ++k) Images[k]->SetVisible(k == 0 || k == 10);
    Images[13]->SetLeft(11);
    // Draws at the size the images have at this moment, so it has to come after LayoutTopicForm.
    DrawSolidPictures();
    InputLabels[0]->SetCaption(QStringLiteral("Radius r:"));
    Lefts[0]->SetCaption(QStringLiteral("Perimeter sphere p:"));
    // Brings about by hand what Rg_KoerperClick would do for the sphere, whose row in
    // kSolidLayouts shows no optional control.
    std::vector<QWidget*> hidden = {InputLabels[1], InputLabels[2], InputLabels[3], Inputs[1], Inputs[2], Inputs[3],
                                    Lbl_Kreis_Seite, Lbl_Neigung, Lbl_Mantel, Lefts[1], Lefts[2], Lefts[3]};
    for (QWidget* w : ResultLabels()) hidden.push_back(w);
    for (QWidget* w : VolumeResults) hidden.push_back(w);
    SetControlsVisible(false, hidden);
    ClearSolidResults();
}

bool CurvedSolidsWindow::VolumesPageActive() const { return PageControl1->ActivePage() == TabSheet2; }

// The value labels of the first page. A new value label has to be added here as well, or clearing
// and hiding would pass it by and an old number could stay beside new inputs.
std::vector<QWidget*> CurvedSolidsWindow::ResultLabels() const {
    return {Lbl_Vol_Result, Lbl_Ober_Result, Lbl_Mantel_Result, Lbl_Kreis_Seite_Result, Lbl_Neigung_Result,
            Rights[0],      Rights[1],       Rights[2],         Rights[3]};
}

void CurvedSolidsWindow::ClearSolidResults() {
    // The cast relies on ResultLabels returning nothing but Label objects; they are listed as
    // QWidget so that the list also fits SetControlsVisible.
    for (QWidget* w : ResultLabels()) static_cast<Label*>(w)->SetCaption(QString());
}

void CurvedSolidsWindow::HideSolidResults() { SetControlsVisible(false, ResultLabels()); }

QString CurvedSolidsWindow::ReportTitle() const {
    if (PageControl1->ActivePage() == TabSheet1) return QStringLiteral("Curve faced solids");
    if (PageControl1->ActivePage() == TabSheet2) return QStringLiteral("Calculations with volumes");
    return {};
}

void CurvedSolidsWindow::ShowPage(TabSheet* page) { PageControl1->SetActivePage(page); }

void CurvedSolidsWindow::Rg_KoerperClick(QObject* Sender) {
    (void)Sender;
    const int item = Rg_Koerper->ItemIndex();
    // The index goes straight into Images and kSolidLayouts, so a group without a selection, or
    // with an index beyond the tables, has to stop here.
    if (item < 0 || item >= 10) return;
    ClearSolidResults();
    // Undoes the higher position the cone gives the angle row below; without it the frustum would
    // inherit 264 after a cone.
    Lbl_Neigung->SetTop(286);
    Lbl_Neigung_Result->SetTop(286);
    for (int k = 0; k < 10; ++k) Images[k]->SetVisible(k == item);
    const SolidLayout& l = kSolidLayouts[item];
    const std::pair<QWidget*, unsigned> set[] = {
        {InputLabels[1], S2}, {Inputs[1], S2},  {InputLabels[2], S3}, {Inputs[2], S3},  {InputLabels[3], S4},
        {Inputs[3], S4},      {Lbl_Mantel, Mantel}, {Lbl_Kreis_Seite, KreisSeite}, {Lbl_Neigung, Neigung},
        {Lbl_Rho, Rho},       {Lefts[1], L2},   {Lefts[2], L3},       {Lefts[3], L4},   {Rights[0], R1},
        {Rights[1], R2},      {Rights[2], R3},  {Rights[3], R4}};
    // Shows and hides in one pass, so nothing is left over from the solid before. The spherical
    // sector, S2 and R1, gets the height edit and the first right-hand value and loses the other
    // optional controls. A right-hand value shown here is still blank until Calculate fills it.
    for (const auto& [w, bit] : set) w->setVisible((l.shown & bit) != 0);
    // These values have no bit for this step; they stay hidden until CalculateSolid has a number
    // for them.
    SetControlsVisible(false, {Lbl_Vol_Result, Lbl_Ober_Result, Lbl_Mantel_Result, Lbl_Kreis_Seite_Result,
                               Lbl_Neigung_Result});
    for (int k = 0; k < 4; ++k) {
        // A nullptr leaves the old caption in place, which does no harm because the rows without a
        // caption are hidden for that solid.
        if (l.inputs[k]) InputLabels[k]->SetCaption(Latin(l.inputs[k]));
        if (l.lefts[k]) Lefts[k]->SetCaption(Latin(l.lefts[k]));
    }
    if (l.circleOrSide) Lbl_Kreis_Seite->SetCaption(Latin(l.circleOrSide));
    if (l.shown & Neigung) Lbl_Neigung->SetCaption(QStringLiteral("Angle of inclination:"));
    if (item == static_cast<int>(CurvedSolid::Cone)) {
        Lbl_Neigung->SetTop(264);
        Lbl_Neigung_Result->SetTop(264);
    }
    // Empties hidden edits too, so a number typed for one solid can't turn up again when another
    // solid shows that edit.
    for (MaskEdit* e : Inputs) e->SetText(QString());
    AlignMaskEditNumbersOrClear({Inputs.begin(), Inputs.end()});
}

// Brings the page back to empty inputs and hidden results without touching the radio group. It
// also blanks the names in the result box, so the caller has to write them again.
void CurvedSolidsWindow::ResetVolumePage() {
    SetControlsVisible(false, {VolumeResults.begin(), VolumeResults.end()});
    for (Label* l : VolumeNames) l->SetCaption(QString());
    std::vector<MaskEdit*> edits(VolumeInputs.begin(), VolumeInputs.end());
    SetEditMasks(edits, kMask);
    for (MaskEdit* e : edits) e->SetText(QString());
    AlignMaskEditNumbersOrClear(edits);
}

void CurvedSolidsWindow::Rg_ExtraClick(QObject* Sender) {
    (void)Sender;
    const int item = Rg_Extra->ItemIndex();
    if (item < 0 || item >= 5) return;
    // Has to run before the captions are set, because it clears the names that the last step
    // fills.
    ResetVolumePage();
    for (int k = 10; k < 15; ++k) Images[k]->SetVisible(k == kVolumePictures[item]);
    const bool prism = item == static_cast<int>(VolumeBody::RegularPrism);
    SetControlsVisible(prism, {Sp_Ecken, Lbl_Eckenzahl});
    for (int k = 0; k < 7; ++k)
        if (kVolumeCaptions[item][k]) VolumeInputLabels[k]->SetCaption(Latin(kVolumeCaptions[item][k]));
    const bool sphere = item == static_cast<int>(VolumeBody::Sphere);
    // The sphere knows four quantities, so its rows 5 to 7 disappear. Their captions are nullptr
    // in the table and keep the old text while hidden; the other bodies have seven captions and
    // overwrite it.
    for (int k = 4; k < 7; ++k) SetControlsVisible(!sphere, {VolumeInputs[k], VolumeInputLabels[k], VolumeNames[k]});
    // Copies from the input labels, so it must follow their new captions; this way both boxes name
    // row k alike.
    for (int k = 0; k < 7; ++k) VolumeNames[k]->SetCaption(VolumeInputLabels[k]->Caption());
}

void CurvedSolidsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (PageControl1->ActivePage() == TabSheet1) CalculateSolid();
    else if (PageControl1->ActivePage() == TabSheet2) CalculateVolumePage();
}

void CurvedSolidsWindow::CalculateSolid() {
    // Hidden edits are skipped, since they are empty for solids with fewer dimensions. The check
    // runs before the conversion, so a blank field leads to the request for all inputs and not to
    // a conversion error.
    for (MaskEdit* e : Inputs) {
        if (Shown(e) && Empty(e)) {
            ClearSolidResults();
            ShowCatalogueMessage(kMsgAllInputs, {}, MsgDlgType::Information);
            return;
        }
    }
    const int item = Rg_Koerper->ItemIndex();
    if (item < 0 || item >= 10) return;
    // Positions follow the edits, and hidden ones stay 0. The cone example with 5 and 12 arrives
    // as {5, 12, 0, 0}, while the hollow cylinder has its two radii first and the height third.
    std::array<double, 4> in{};
    try {
        for (std::size_t k = 0; k < 4; ++k)
            // The blanks a mask leaves in places not typed into are no part of the number.
            if (Shown(Inputs[k])) in[k] = static_cast<double>(StrToFloat(StripBlanks(Inputs[k]->Text())));
    } catch (const ConvertError& error) {
        // Removes the results of an earlier calculation before the message appears, so they don't
        // stand beside inputs they don't belong to.
        HideSolidResults();
        ClearSolidResults();
        ShowErrorMessage(error.Message());
        return;
    }
    const CurvedSolidMeasures m = MeasureCurvedSolid(static_cast<CurvedSolid>(item), in);
    // Told apart from the other failures below by its message and its type: this one is shown as
    // information, the rest as an error.
    if (m.Status == MeasureStatus::NotAdmitted) {
        ClearSolidResults();
        ShowCatalogueMessage(kMsgNoSolid, {}, MsgDlgType::Information);
        HideSolidResults();
        return;
    }
    if (m.Status != MeasureStatus::Done) {
        HideSolidResults();
        ClearSolidResults();
        ShowCatalogueMessage(kMsgNoResult, {}, MsgDlgType::Error);
        return;
    }
    // Collects label and number in pairs first, so that the same list decides what becomes visible
    // and what is written. A measure without a value is not added and its label is left alone.
    std::vector<std::pair<Label*, double>> values = {{Lbl_Vol_Result, m.Volume}, {Lbl_Ober_Result, m.Surface}};
    if (m.Lateral) values.emplace_back(Lbl_Mantel_Result, *m.Lateral);
    if (m.CircleOrSide) values.emplace_back(Lbl_Kreis_Seite_Result, *m.CircleOrSide);
    for (std::size_t k = 0; k < 4; ++k)
        if (m.Right[k]) values.emplace_back(Rights[k], *m.Right[k]);
    std::vector<QWidget*> shown;
    for (const auto& [label, v] : values) shown.push_back(label);
    // Kept out of the list of pairs because its text gets a degree sign, which the common
    // formatting step doesn't add.
    if (m.Inclination) shown.push_back(Lbl_Neigung_Result);
    if (item == static_cast<int>(CurvedSolid::SphericalSegment)) {
        shown.push_back(Lbl_Rho);
        shown.push_back(Lbl_Kreis_Seite);
    }
    SetControlsVisible(true, shown);
    for (const auto& [label, v] : values) label->SetCaption(FormatResultNumber(true, v));
    if (m.Inclination) Lbl_Neigung_Result->SetCaption(FormatResultNumber(true, *m.Inclination) + QStringLiteral(" \u00B0"));
}

void CurvedSolidsWindow::CalculateVolumePage() {
    const int item = Rg_Extra->ItemIndex();
    if (item < 0 || item >= 5) return;
    const auto body = static_cast<VolumeBody>(item);
    const bool sphere = body == VolumeBody::Sphere;
    std::vector<QWidget*> results(VolumeResults.begin(), VolumeResults.end());
    // Shared exit for a wrong number of inputs and for a calculation without a result: clears the
    // seven results, then shows the message. It returns nothing, which lets the checks below write
    // it as their return statement.
    auto fail = [&](int message, MsgDlgType type, const QStringList& args = {}) {
        SetControlsVisible(false, results);
        for (Label* l : VolumeResults) l->SetCaption(QString());
        ShowCatalogueMessage(message, args, type);
    };
    int count = 0;
    for (MaskEdit* e : VolumeInputs) count += Empty(e) ? 0 : 1;
    // Two given quantities fix one of these bodies, and one fixes the sphere. Side and altitude of
    // a prism give count 2 and pass; an inradius typed as well makes 3 and is turned down rather
    // than tested for agreement.
    if (!sphere && count != 2) return fail(kMsgCountNeeded, MsgDlgType::Information, {QStringLiteral("2")});
    if (sphere && count != 1) return fail(kMsgOneValue, MsgDlgType::Information);
    const int shownCount = sphere ? 4 : 7;
    // The labels become visible before the numbers are read, so the failure paths after this line
    // have to hide them again.
    SetControlsVisible(true, {results.begin(), results.begin() + shownCount});
    const int n = Sp_Ecken->Value();
    // An optional keeps a typed 0 apart from a field left blank, so CalculateVolumes can see which
    // quantities were given and not just their values.
    std::array<std::optional<double>, 7> given{};
    try {
        for (std::size_t k = 0; k < 7; ++k)
            if (!Empty(VolumeInputs[k])) given[k] = static_cast<double>(StrToFloat(StripBlanks(VolumeInputs[k]->Text())));
    } catch (const ConvertError& error) {
        SetControlsVisible(false, results);
        for (Label* l : VolumeResults) l->SetCaption(QString());
        ShowErrorMessage(error.Message());
        return;
    }
    const VolumeCalculation out = kv::CalculateVolumes(body, n, given);
    if (out.Status != MeasureStatus::Done) return fail(kMsgNoResult, MsgDlgType::Error);
    // Values has the order of the captions in kVolumeCaptions. For the sphere the loop ends after
    // radius, perimeter, surface and volume.
    for (int k = 0; k < shownCount; ++k)
        VolumeResults[static_cast<std::size_t>(k)]->SetCaption(FormatResultNumber(true, out.Values[static_cast<std::size_t>(k)]));
}

// Fills the named edits in three steps: mask, text, alignment. Edits not named keep their content,
// so callers have to empty the page beforehand where leftovers would count.
void CurvedSolidsWindow::SetMasked(const std::vector<std::pair<MaskEdit*, const char*>>& texts) {
    std::vector<MaskEdit*> edits;
    for (const auto& [e, t] : texts) edits.push_back(e);
    SetEditMasks(edits, kMask);
    for (const auto& [e, t] : texts) e->SetText(Latin(t));
    AlignMaskEditNumbersOrClear(edits);
}

// The example's body with its page emptied, also when it is chosen already:
// an example never counts a value left in another edit.
void CurvedSolidsWindow::ChooseBody(VolumeBody body) {
    // Setting the index runs the click handler only when it changes, so for the body already
    // chosen the handler is called directly. Without that, a leftover third value would make the
    // count 3 and the example would end in a message.
    if (Rg_Extra->ItemIndex() == static_cast<int>(body)) Rg_ExtraClick(Rg_Extra);
    else Rg_Extra->SetItemIndex(static_cast<int>(body));
}

void CurvedSolidsWindow::Beispiell11Click(QObject* Sender) {
    (void)Sender;
    ShowPage(TabSheet1);
    // If the sphere is chosen already, nothing is emptied, but its single visible edit is
    // overwritten by the next step anyway.
    Rg_Koerper->SetItemIndex(0);
    SetMasked({{Inputs[0], "12"}});
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    SetMasked({{Inputs[0], "12"}});
}

void CurvedSolidsWindow::Beispiel21Click(QObject* Sender) {
    (void)Sender;
    ShowPage(TabSheet1);
    // The index comes before the numbers, because the change of solid empties the edits. The three
    // numbers fill the three edits this solid shows, as CalculateSolid accepts no blank one.
    Rg_Koerper->SetItemIndex(9);
    SetMasked({{Inputs[0], "4"}, {Inputs[1], "2"}, {Inputs[2], "1"}});
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
    SetMasked({{Inputs[0], "4"}, {Inputs[1], "2"}, {Inputs[2], "1"}});
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void CurvedSolidsWindow::BeispielPrismanumerisch1Click(QObject* Sender) {
    (void)Sender;
    ShowPage(TabSheet2);
    ChooseBody(VolumeBody::RegularPrism);
    SetMasked({{VolumeInputs[0], "3"}, {VolumeInputs[1], "5"}});
    // Has to be set before Calculate, which reads it together with the side 3 and the altitude 5;
    // the spin edit is not reset by ChooseBody.
    Sp_Ecken->SetValue(9);
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
}

void CurvedSolidsWindow::BeispielPyramidenumerisch1Click(QObject* Sender) {
    (void)Sender;
    ShowPage(TabSheet2);
    ChooseBody(VolumeBody::RegularPyramid);
    // Skips VolumeInputs[1], the lateral edge: the base edge 1 and the altitude 6 are the two
    // values the calculation asks for, and the lateral edge comes out as a result.
    SetMasked({{VolumeInputs[0], "1"}, {VolumeInputs[2], "6"}});
    Sp_Ecken->SetValue(9);
    Btn_BerechnenClick(Buttons.Btn_Berechnen);
}

}  // namespace kv
