// Two planes in normal form: the window, its menus, keys, examples and the
// details of either plane.
#include "topics/planes/Unit58.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/plane-details/Unit65.h"
#include "topics/planes/PlaneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kMsgNoPlane = 61;
constexpr int kHelpContext = 7300;
constexpr char16_t kMask[] = u"#999999,999;1; ";
constexpr char16_t kCaption[] = u"Intersection angle / intersection line of two planes in N-Form";

// The examples: n1, r1, n2, r2.
struct PairExample {
    double n1[3], r1[3], n2[3], r2[3];
};
// Both pairs of planes meet in a line, because their normals are not parallel. For the first pair
// the cross product of (-4, 0, 1) and (2, -4, 1) is (4, 6, 16), for the second pair it is (4, -4,
// -4).
constexpr PairExample kExamples[2] = {
    {{-4, 0, 1}, {-2, 0, -2}, {2, -4, 1}, {1, 2, 3}},
    {{-4, 0, -4}, {-2, 0, -2}, {2, 1, 1}, {-1, -1, 3}},
};

// The mask can leave blanks around the digits, so the text is trimmed before conversion. Text that
// is not a number raises ConvertError; the methods that read fields for a calculation therefore do
// so inside a try block.
double Read(const MaskEdit* e) { return static_cast<double>(StrToFloat(e->Text().trimmed())); }

}  // namespace

// The order matters: BindHandlers dereferences the menu items, buttons and fields that BuildMenus
// and BuildControls create, and these pointers hold nothing usable before that.
TForm58::TForm58(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form58"));
    SetCaption(QString::fromUtf16(kCaption));
    SetUpTopicWindow(*this, kHelpContext);
    BuildMenus();
    // A provisional size; BuildControls sets the final height once the panels have their places.
    SetClientSize(535, 502);
    BuildControls();
    BindHandlers();
    RegisterPlaneLegends();
}

void TForm58::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Details1 = Make<MenuItem>(MainMenu1, "Details1", {}, QStringLiteral("&Details"));
    DetailsEbene11 = Make<MenuItem>(Details1, "DetailsEbene11", {}, QStringLiteral("&Details Plane P&1"));
    DetailsEbene12 = Make<MenuItem>(Details1, "DetailsEbene12", {}, QStringLiteral("&Details Plane P&2"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
    Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
    // The separators are not stored in members, because no handler or later step refers to them.
    Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {}, QStringLiteral("Example &1 graphically"));
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example &2 graphically"));
    Make<MenuItem>(Beispiele1, "N2", {}, QStringLiteral("-"));
    BesipielDetails1 = Make<MenuItem>(Beispiele1, "BesipielDetails1", {}, QStringLiteral("Example &Details"));
    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xample II"));
    GraphAutosimulation1 = Make<MenuItem>(BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
    Make<MenuItem>(BeispieleII1, "N3", {}, QStringLiteral("-"));
    static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                                   "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
    // The position in GraphLayouts is the link to the layout table: GraphLayoutClick uses the
    // index of the clicked item as the row number. Items must therefore be added in the order of
    // the table rows, and the caption shows the index plus one.
    for (int k = 0; k < 8; ++k)
        GraphLayouts.push_back(Make<MenuItem>(BeispieleII1, kLayoutNames[k], {},
                                              QStringLiteral("Graph - Layout &") + QString::number(k + 1)));
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken12, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    // The results report of the two-plane windows is not built yet.
    Ausdrucken1->SetEnabled(false);
    Make<MenuItem>(Drucken12, "N4", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
}

void TForm58::BuildControls() {
    QWidget* c = Client();
    Pan_Mitte = Make<Panel>(c, "Pan_Mitte", {0, 0, 535, 447});
    Pan_Mitte->SetBevelOuter(BevelCut::None);
    Pan_Mitte->SetColor(kTopicFaceColor);
    GroupBox1 = Make<GroupBox>(Pan_Mitte, "GroupBox1", {8, 6, 519, 70}, QStringLiteral("Definition"));
    Make<Label>(GroupBox1, "Lbl_Def1", {16, 22, 480, 18},
                QStringLiteral("P1:   n\u20D71 \u00B7 (r\u20D7 - r\u20D71) = 0        (N-Form)"));
    Make<Label>(GroupBox1, "Lbl_Def2", {16, 44, 480, 18},
                QStringLiteral("P2:   n\u20D72 \u00B7 (r\u20D7 - r\u20D72) = 0        (N-Form)"));
    GroupBox2 = Make<GroupBox>(Pan_Mitte, "GroupBox2", {8, 82, 519, 124},
                               QStringLiteral("Plane P1 - Vector ordinates of this plane"));
    GroupBox3 = Make<GroupBox>(Pan_Mitte, "GroupBox3", {8, 212, 519, 124},
                               QStringLiteral("Plane P2 - Vector ordinates of this plane"));
    // Holds the addresses of the member pointers, so that the loop below can create the fields and
    // store each one in its own member.
    MaskEdit** edits[12] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_5, &Ed_6, &Ed_7, &Ed_8, &Ed_9, &Ed_10, &Ed_11, &Ed_12};
    static constexpr const char* kNames[12] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6",
                                               "Ed_7", "Ed_8", "Ed_9", "Ed_10", "Ed_11", "Ed_12"};
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    // Each plane owns six consecutive fields, the point in the first three and the normal in the
    // last three. With g = 1 and r = 2 the normal goes to index 6 + 3 + 2 = 11, which is Ed_12,
    // and the point to 6 + 2 = 8, which is Ed_9.
    for (int g = 0; g < 2; ++g) {
        GroupBox* box = g == 0 ? GroupBox2 : GroupBox3;
        const QString index = QString::number(g + 1);
        Make<Label>(box, "", {96, 18, 60, 16}, QStringLiteral("n\u20D7") + index);
        Make<Label>(box, "", {276, 18, 60, 16}, QStringLiteral("r\u20D7") + index);
        // The rows for x, y and z start at 40, 64 and 88; the last field ends at 88 + 21 = 109,
        // inside the box height of 124.
        for (int r = 0; r < 3; ++r) {
            Make<Label>(box, "", {30, 42 + 24 * r, 24, 16}, QString::fromLatin1(kAxis[r]) + QStringLiteral(" :"));
            *edits[6 * g + 3 + r] = Make<MaskEdit>(box, kNames[6 * g + 3 + r], {70, 40 + 24 * r, 90, 21});
            *edits[6 * g + r] = Make<MaskEdit>(box, kNames[6 * g + r], {250, 40 + 24 * r, 90, 21});
        }
    }
    // Tab order: n1, r1, n2, r2.
    const std::vector<QWidget*> order{Ed_4, Ed_5, Ed_6, Ed_1, Ed_2, Ed_3, Ed_10, Ed_11, Ed_12, Ed_7, Ed_8, Ed_9};
    // The fields were created row by row, normal and point in turn, and Qt would follow that
    // order. Chaining neighbours leads the Tab key through a whole vector before the next one.
    // Ed_1KeyDown relies on the same ends, Ed_4 first and Ed_9 last.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    GroupBox6 = Make<GroupBox>(Pan_Mitte, "GroupBox6", {8, 342, 519, 48}, QStringLiteral("Display"));
    Chb_Werte = Make<CheckBox>(GroupBox6, "Chb_Werte", {16, 18, 120, 20}, QStringLiteral("Show values"));
    Image3 = Make<Image>(GroupBox6, "Image3", {476, 10, 32, 32});
    Image3->SetHint(QStringLiteral("Help"));
    // The panel shrinks from 447 to 398, so that the button panel can start right below it; 398 +
    // 55 gives the client height of 453 set at the end.
    Pan_Mitte->SetBounds(0, 0, 535, 398);
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 398, 535, 55});
    Pan_Unten->SetColor(kTopicFaceColor);
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {40, 14, 120, 25}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {207, 14, 120, 25}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {374, 14, 120, 25}, QStringLiteral("Cl&ose"));
    // Closes the window through the modal result; BindHandlers gives this button no OnClick.
    Btn_Fertig->SetModalResult(mrCancel);
    SetClientSize(535, 453);
}

void TForm58::BindHandlers() {
    Beenden1->OnClick = [this](QObject*) { Close(); };
    DetailsEbene11->OnClick = [this](QObject* s) { DetailsEbene11Click(s); };
    DetailsEbene12->OnClick = [this](QObject* s) { DetailsEbene12Click(s); };
    // The four items share one handler, which tells them apart by the sender; a new example item
    // needs a case there as well.
    for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3, Beispiel4})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    BesipielDetails1->OnClick = [this](QObject* s) { BesipielDetails1Click(s); };
    GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    for (MaskEdit* e : InputEdits()) {
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { Ed_1KeyDown(s, k, sh); };
        // Only the field being left is realigned. The cast gives null for a sender of another
        // class, and then nothing happens.
        e->OnExit = [](QObject* s) {
            if (auto* edit = qobject_cast<MaskEdit*>(s)) AlignMaskEditNumbers({edit});
        };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    }
}

// The order is that of the field numbers, not the tab order, and the point comes before the
// normal. The pointers are valid only after BuildControls has run.
std::vector<MaskEdit*> TForm58::InputEdits() const {
    return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9, Ed_10, Ed_11, Ed_12};
}

// The normal comes first and the point second, although the point has the lower field numbers. All
// six values are doubles, so a swapped group would compile and silently describe another plane.
// Raises ConvertError at the first field that cannot be read.
NormalFormPlane TForm58::Plane1() const {
    return {Read(Ed_4), Read(Ed_5), Read(Ed_6), Read(Ed_1), Read(Ed_2), Read(Ed_3)};
}

// Same order as Plane1, with the fields shifted by six.
NormalFormPlane TForm58::Plane2() const {
    return {Read(Ed_10), Read(Ed_11), Read(Ed_12), Read(Ed_7), Read(Ed_8), Read(Ed_9)};
}

void TForm58::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down:
    // the layout only gives the controls the topic look.
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox6"};
    for (MaskEdit* e : InputEdits()) names << e->objectName();
    LayoutTopicForm(this, 0, 0, 0, names);
    // These two globals are shared with the graph code, and a nonzero LayoutActive would make
    // Btn_GraphClick skip loading the colours. A new window therefore starts with both at zero.
    LayoutActive = 0;
    LayoutBlackBackground = 0;
    SetEditMasks(InputEdits(), QString::fromUtf16(kMask));
}

void TForm58::FormActivate() { AlignMaskEditNumbers(InputEdits()); }

void TForm58::FormPaint() {
    ShowTopicStatus(QStringLiteral(" ") + QString::fromUtf16(kCaption));
}

// Btn_GraphClick copies the state of the check box into Graph3DShowFunctionTerm, which outlives
// this window and is therefore cleared here. Form58 is reset only if it still points to this
// instance.
void TForm58::FormClose(CloseAction& action) {
    Graph3DShowFunctionTerm = 0;
    action = CloseAction::Free;
    if (Form58 == this) Form58 = nullptr;
}

void TForm58::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    key = 0;
    Close();
}

void TForm58::Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    Key = 0;
    // Enter moves on like Tab, but from the last field, the z value of r2, it wraps to the first
    // one, the x value of n1, instead of leaving the input fields.
    if (Sender == Ed_9) Ed_4->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

// A zero normal such as (0, 0, 0) defines no plane. The second normal is read only if the first is
// nonzero, and the points are not looked at, so a true result does not mean that every field can
// be converted. ConvertError passes to the caller.
bool TForm58::NormalsDefined() {
    const double n1[] = {Read(Ed_4), Read(Ed_5), Read(Ed_6)};
    if (!AnyNonZero(n1)) return false;
    const double n2[] = {Read(Ed_10), Read(Ed_11), Read(Ed_12)};
    return AnyNonZero(n2);
}

// Serves both planes: a sender other than DetailsEbene12 means plane 1. Only the normal of the
// chosen plane is checked here, so the other plane may still be incomplete.
void TForm58::DetailsEbene11Click(QObject* Sender) {
    const bool first = Sender != DetailsEbene12;
    AlignMaskEditNumbers(InputEdits());
    try {
        const double n[] = {first ? Read(Ed_4) : Read(Ed_10), first ? Read(Ed_5) : Read(Ed_11),
                            first ? Read(Ed_6) : Read(Ed_12)};
        if (!AnyNonZero(n)) {
            ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
            return;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // Set only after the check has passed, and before Form65 is created, so a rejected input
    // leaves the former choice in place.
    DetailsFirstPlane = first ? 1 : 0;
    CreateFormIfNeeded(Form65);
    ShowFormModal(Form65, 1);
}

// Passes on its own sender, by which the shared handler recognises plane 2; passing anything else
// would show plane 1.
void TForm58::DetailsEbene12Click(QObject* Sender) { DetailsEbene11Click(Sender); }

// The number indexes kExamples without a check and must be 0 or 1. The focus leaves the input
// fields before their texts are replaced.
void TForm58::WriteExample(int number) {
    if (Pan_Unten->isEnabled()) Pan_Unten->setFocus();
    SetEditMasks(InputEdits(), QString::fromUtf16(kMask));
    const PairExample& e = kExamples[number];
    MaskEdit* n1[] = {Ed_4, Ed_5, Ed_6};
    MaskEdit* r1[] = {Ed_1, Ed_2, Ed_3};
    MaskEdit* n2[] = {Ed_10, Ed_11, Ed_12};
    MaskEdit* r2[] = {Ed_7, Ed_8, Ed_9};
    for (int k = 0; k < 3; ++k) {
        // FloatToStr is the counterpart of the StrToFloat in Read, so the texts written here can
        // be read back by the calculation.
        n1[k]->SetText(FloatToStr(e.n1[k]));
        r1[k]->SetText(FloatToStr(e.r1[k]));
        n2[k]->SetText(FloatToStr(e.n2[k]));
        r2[k]->SetText(FloatToStr(e.r2[k]));
    }
    AlignMaskEditNumbers(InputEdits());
}

// Besides the menu, the layouts and the simulation call this with Beispiel2 or Beispiel4 to show a
// scene. Beispiel1 and Beispiel2 stand for index 0, any other sender for index 1. The graph case
// returns only after the 3D window has closed, which lets callers restore their settings
// afterwards.
void TForm58::ExampleClick(QObject* Sender) {
    const bool graph = Sender == Beispiel2 || Sender == Beispiel4;
    const int number = Sender == Beispiel1 || Sender == Beispiel2 ? 0 : 1;
    if (graph) {
        // Both settings must precede the call of Btn_GraphClick, which reads the check box and may
        // load the colours. The first example is shown with its values, the second without.
        Graph3DFixedColors = 1;
        Chb_Werte->SetChecked(number == 0);
    }
    WriteExample(number);
    if (graph) Btn_GraphClick(Btn_Graph);
    else Btn_BerechnenClick(Btn_Berechnen);
}

void TForm58::BesipielDetails1Click(QObject* Sender) {
    (void)Sender;
    WriteExample(0);
    // The item is passed in place of the real sender to select plane 1, here the one with the
    // normal (-4, 0, 1).
    DetailsEbene11Click(DetailsEbene11);
}

void TForm58::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kHelpContext);
}

}  // namespace kv
