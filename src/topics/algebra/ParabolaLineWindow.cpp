// "Parabola - Straight line" topic window: controls, form events, the labels
// of the three input forms and the small handlers. The calculation, the
// graph and the examples are in ParabolaLineCalc.cpp.
#include "topics/algebra/ParabolaLineWindow.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/ParabolaLineMath.h"
#include "topics/algebra/ParabolaLineResults.h"

namespace kv {

namespace {

constexpr int kClientWidth = 660;
// Height after the layout pass. The constructor builds the panel with 520 - 20 - 15 = 485 pixels,
// and the pass adds the 35 back.
constexpr int kTopHeight = 520;
constexpr int kBottomHeight = 48;
constexpr int kGroupWidth = 410;
constexpr int kStyleIndex = 6;
// Room for a sign or digit, four more digits, a comma and three decimals, as in -12,5. The 1 keeps
// the comma in the edit's text, and the blank stands for places not filled.
constexpr char16_t kCoefficientMask[] = u"#9999,999;1; ";

// The layout pass moves every control NOT named here down by 20 pixels (the
// window grows by 35): the positions below are those before it.
constexpr char16_t kLayoutNames[] =
    u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig "
    u"Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 "
    u"Label15 Label16 Label17 Label18 Label19 Label20 Label21 Label22 Label23 Label24 Label25 Label26 Label27 "
    u"Label28 Label29 Label30 Label31 Label32 Label33 Label34 Label35 Label36 Label37 Label38 Label39 Label40 "
    u"Label41 Label42 Label43 Label44 Label45 Label46 Label47 "
    u"Rb_1 Rb_2 Rb_3 Rb_4 Rb_5 Rb_6 Image1 Chb_Werte Chb_Pkt Image2 Memo1";

constexpr PrintCommand kPrint80[] = {
    {"Drucken11", u"Print preview", ReportForm::Results, kReportParabolaLine, 1},
};

// The constructor also subtracts LayoutShift and LayoutExtra from kTopHeight, so a change to
// either keeps the final height but moves the controls that the pass shifts. StatusWritten goes
// with the FormActivate override, which writes the status text.
constexpr TopicWindowValues kValues80{
    .Unit = 80,
    .Caption = u"Parabola - Straight line",
    .StatusText = u" Parabola - Straight line",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 2600,
    .StyleIndex = -1,   // the style record is chosen in FormCreate, only outside the graph topic modes
    .LayoutMode = 1,
    .LayoutShift = 20,
    .LayoutExtra = 15,
    .LayoutNames = kLayoutNames,
    .Print = kPrint80,
    .FocusPanel = "Pan_Oben",
};

// Rows of the labels of one function: where they stand in its group.
constexpr int kLabelTop = 33;      // the labels on the row of the edits
constexpr int kExponentTop = 25;   // the raised "^"
constexpr int kEditTop = 10;       // moved to 30 by the layout pass
constexpr int kEditWidth = 64;
// The other columns follow from these. The "*" after a stands at 115 + 64 + 3 = 182, just before
// the "X" at 190; b ends at 294, with its "*" at 297, "X" at 305 and the second "+" at 318; c ends
// at 394, inside the group width of 410. Moving an edit means checking the labels with fixed
// positions too.
constexpr int kEditA = 115, kEditB = 230, kEditC = 330;

}  // namespace

// The order matters: BuildTopicPanels supplies the two panels that the next builders use as
// parents, and BindHandlers needs every control and example item to exist. Masks, result lists and
// the layout pass wait for FormCreate.
ParabolaLineWindow::ParabolaLineWindow(QWidget* parent) : TopicForm(parent, kValues80) {
    setObjectName(QStringLiteral("Form80"));
    BuildMenus();
    // The layout pass grows the window to its full height.
    BuildTopicPanels(*this, kClientWidth, kTopHeight - kValues80.LayoutShift - kValues80.LayoutExtra,
                     kBottomHeight, Pan_Oben, Pan_Unten);
    BuildTopPanel();
    BuildBottomPanel();
    BindHandlers();
}

namespace {
// Empties the shared result lists. A second call does no harm, because resetting an empty
// unique_ptr does nothing.
void FreeResultLists() {
    for (auto& list : ParabolaLineMarks) list.reset();
    ParabolaLineLegend2.reset();
    ParabolaLineLegend3.reset();
    ParabolaLineLegend1.reset();
}
}  // namespace

ParabolaLineWindow::~ParabolaLineWindow() {
    // The lists are globals, not members, so only the window that the global pointer names may
    // free them. After FormClose has cleared that pointer, this destructor leaves alone any lists
    // that a later window has made.
    if (gParabolaLineWindow == this) FreeResultLists();
}

void ParabolaLineWindow::BuildMenus() {
    TopicMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // The item names do not follow the captions: Beispiel3 is the second numerical example,
        // while Beispiel2 is the first graphical one and Beispiel4 the second. Go by the caption
        // when wiring a handler.
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
        Beispiel3numerisch1 =
            Make<MenuItem>(examples, "Beispiel3numerisch1", {}, QStringLiteral("Example &3 numerically"));
        Beispiel4numerisch1 =
            Make<MenuItem>(examples, "Beispiel4numerisch1", {}, QStringLiteral("Example &4 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel3graphisch1 =
            Make<MenuItem>(examples, "Beispiel3graphisch1", {}, QStringLiteral("Example 3 gr&aphically"));
        Beispiel4graphisch1 =
            Make<MenuItem>(examples, "Beispiel4graphisch1", {}, QStringLiteral("Example 4 gra&phically"));
    };
    BuildStandardMenu(options);
    // Must come after BuildStandardMenu, whose AddExamples callback sets these four pointers;
    // before that they are still null.
    AddGraphicExampleItems({Beispiel2, Beispiel4, Beispiel3graphisch1, Beispiel4graphisch1});
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
}

// Names of the labels of a function: "Function k", "Y =", the "*" after the
// a edit, the polynomial labels X ^ 2 * X, the two "+", the vertex labels
// ( X ) ^ 2.
namespace {
// BuildFunctionRow picks names by index, so the order is fixed: 0 to 2 the title, "Y =" and "*", 3
// to 7 the polynomial labels, 8 and 9 the "+" signs, 10 to 14 the vertex labels. The numbers in
// the names jump, as with Label6 at index 8. All of them are also in kLayoutNames, which keeps the
// labels at their final height while the edits move down to them.
constexpr const char* kRow1Labels[15] = {"Label1",  "Label32", "Label2",  "Label3",  "Label4",
                                         "Label5",  "Label7",  "Label8",  "Label6",  "Label9",
                                         "Label11", "Label12", "Label13", "Label14", "Label15"};
constexpr const char* kRow2Labels[15] = {"Label16", "Label10", "Label17", "Label18", "Label19",
                                         "Label20", "Label22", "Label23", "Label21", "Label24",
                                         "Label25", "Label26", "Label27", "Label28", "Label29"};
}  // namespace

// Creates the controls of one function and stores in row those that LayoutFunction switches later.
// The title and the two "+" labels are not stored, because they show in each form. Taking names as
// a reference to an array of 15 lets the compiler reject a table of another length.
void ParabolaLineWindow::BuildFunctionRow(FunctionRow& row, int number, int top, const char* const (&names)[15]) {
    const QString groupName = number == 1 ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox4");
    row.Group = Make<GroupBox>(Pan_Oben, groupName.toLatin1().constData(), {8, top, kGroupWidth, 64},
                               QStringLiteral("Quadratic equation of form Y = a*x^2+b*x+c"));
    GroupBox* g = row.Group;
    const auto label = [g](const char* name, int left, int labelTop, const char* text) {
        return Make<Label>(g, name, {left, labelTop, 12, 16}, QString::fromLatin1(text));
    };
    // Adding to the character '0' works for a single digit only; number is 1 or 2 here.
    Make<Label>(g, names[0], {10, kLabelTop, 64, 16}, QStringLiteral("Function ") + QChar(u'0' + number));
    row.YEquals = Make<Label>(g, names[1], {90, kLabelTop, 24, 16}, QStringLiteral("Y ="));
    const char* suffix = number == 1 ? "_1" : "_2";
    const auto edit = [g, suffix](const char* letter, int left) {
        const QByteArray name = QByteArray("Ed_") + letter + suffix;
        return Make<MaskEdit>(g, name.constData(), {left, kEditTop, kEditWidth, 21});
    };
    row.A = edit("A", kEditA);
    row.AStar = label(names[2], kEditA + kEditWidth + 3, kLabelTop, "*");
    row.Polynomial[0] = label(names[3], 190, kLabelTop, "X");
    row.Polynomial[1] = label(names[4], 198, kExponentTop, "^");
    row.Polynomial[2] = label(names[5], 203, kLabelTop, "2");
    label(names[8], 218, kLabelTop, "+");
    row.B = edit("B", kEditB);
    row.Polynomial[3] = label(names[6], kEditB + kEditWidth + 3, kLabelTop, "*");
    row.Polynomial[4] = label(names[7], kEditB + kEditWidth + 11, kLabelTop, "X");
    label(names[9], 318, kLabelTop, "+");
    row.C = edit("C", kEditC);
    // The vertex labels share the space of the polynomial ones: the ")" and the "*" after b both
    // stand at 230 + 64 + 3 = 297. Only one of the two sets may be visible at a time.
    row.Vertex[0] = label(names[10], 204, kLabelTop, "(");
    row.Vertex[1] = label(names[11], 209, kLabelTop, "X");
    row.Vertex[2] = label(names[12], kEditB + kEditWidth + 3, kLabelTop, ")");
    row.Vertex[3] = label(names[13], kEditB + kEditWidth + 9, kExponentTop, "^");
    row.Vertex[4] = label(names[14], kEditB + kEditWidth + 15, kLabelTop, "2");
    // Matches the general form, which BuildTopPanel checks at the start, so no LayoutFunction call
    // is needed for the first display.
    for (Label* v : row.Vertex) v->SetVisible(false);
}

void ParabolaLineWindow::BuildTopPanel() {
    // Positions before the layout pass (see kLayoutNames).
    BuildFunctionRow(first_, 1, 8, kRow1Labels);
    BuildFunctionRow(second_, 2, 84, kRow2Labels);
    // The public members point to the same controls as the rows. LayoutFunction works through the
    // rows and the event code through these members, so a control replaced in one place must be
    // replaced in the other.
    GroupBox1 = first_.Group;
    GroupBox4 = second_.Group;
    Ed_A_1 = first_.A;
    Ed_B_1 = first_.B;
    Ed_C_1 = first_.C;
    Ed_A_2 = second_.A;
    Ed_B_2 = second_.B;
    Ed_C_2 = second_.C;
    Label32 = first_.YEquals;
    Label10 = second_.YEquals;

    // The form groups fill what the function groups leave: they start at 8 + 410 + 8 = 426 and are
    // 660 - 426 - 8 = 226 wide. The right-hand buttons end at 116 + 104 = 220, just inside.
    const int formLeft = 8 + kGroupWidth + 8, formWidth = kClientWidth - formLeft - 8;
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {formLeft, 8, formWidth, 64}, QStringLiteral("Form"));
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {formLeft, 84, formWidth, 64}, QStringLiteral("Form"));
    const auto radio = [](GroupBox* g, const char* name, int left, int top, const char* text) {
        return Make<RadioButton>(g, name, {left, top, 104, 20}, QString::fromLatin1(text));
    };
    // The buttons keep their places in the layout pass; their groups move.
    Rb_1 = radio(GroupBox5, "Rb_1", 8, 18, "General form");
    Rb_2 = radio(GroupBox5, "Rb_2", 116, 18, "Normal form");
    Rb_3 = radio(GroupBox5, "Rb_3", 8, 40, "Vertex form");
    Rb_4 = radio(GroupBox6, "Rb_4", 8, 18, "General form");
    Rb_5 = radio(GroupBox6, "Rb_5", 116, 18, "Normal form");
    Rb_6 = radio(GroupBox6, "Rb_6", 8, 40, "Vertex form");
    Rb_1->SetChecked(true);
    Rb_4->SetChecked(true);

    Chb_SP = Make<CheckBox>(Pan_Oben, "Chb_SP", {16, 162, 220, 20}, QStringLiteral("Mark points of intersection"));
    // Starts checked together with Chb_Pkt, which keeps the rule of the two click handlers that
    // sign points need marked intersections.
    Chb_SP->SetChecked(true);
    Chb_NP = Make<CheckBox>(Pan_Oben, "Chb_NP", {250, 162, 160, 20}, QStringLiteral("Mark zeros"));

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 186, kClientWidth - 16, 52}, QStringLiteral("Display"));
    Make<Label>(GroupBox3, "Label30", {12, 24, 60, 16}, QStringLiteral("Function 1"));
    Image1 = Make<Image>(GroupBox3, "Image1", {76, 26, 42, 12});
    Make<Label>(GroupBox3, "Label31", {136, 24, 60, 16}, QStringLiteral("Function 2"));
    Image2 = Make<Image>(GroupBox3, "Image2", {200, 26, 42, 12});
    Chb_Pkt = Make<CheckBox>(GroupBox3, "Chb_Pkt", {290, 22, 140, 20}, QStringLiteral("Sign points"));
    Chb_Pkt->SetChecked(true);
    Chb_Werte = Make<CheckBox>(GroupBox3, "Chb_Werte", {450, 22, 140, 20}, QStringLiteral("Show values"));

    // Ends at 244 + 252 = 496, beyond the 485 pixels the panel has at first. After the pass it
    // ends at 516 in a panel of 520.
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 244, kClientWidth - 16, 252}, QStringLiteral("Results"));
    Memo1 = Make<Memo>(GroupBox2, "Memo1", {10, 20, kClientWidth - 36, 222});
    QFont bold = Memo1->Font();
    bold.setBold(true);
    Memo1->SetFont(bold);
    // Without wrapping, each result stays on one line however long it is.
    Memo1->SetWordWrap(false);
}

void ParabolaLineWindow::BuildBottomPanel() {
    // The three buttons are named in kLayoutNames, so they are placed at their final height,
    // unlike the help picture below.
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    // Before the layout pass, which moves it 20 pixels down.
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 32, 13 - 20, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

void ParabolaLineWindow::BindHandlers() {
    for (MaskEdit* e : SixEdits()) {
        e->OnClick = [this](QObject* Sender) { Ed_A_1Click(Sender); };
        e->OnExit = [this](QObject* Sender) { Ed_A_1Exit(Sender); };
        e->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_A_1KeyDown(Sender, key, shift);
        };
    }
    const std::vector<MaskEdit*> edits = SixEdits();
    // Links neighbours in pairs, so Tab runs a, b, c of function 1 and then a, b, c of function 2.
    // The order comes from SixEdits.
    for (std::size_t i = 1; i < edits.size(); ++i) QWidget::setTabOrder(edits[i - 1], edits[i]);
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    // The handlers are bound after BuildTopPanel has checked Rb_1 and Rb_4, so those first checks
    // cannot run them.
    for (RadioButton* rb : {Rb_1, Rb_2, Rb_3}) rb->OnClick = [this](QObject* Sender) { Rb_1Click(Sender); };
    for (RadioButton* rb : {Rb_4, Rb_5, Rb_6}) rb->OnClick = [this](QObject* Sender) { Rb_4Click(Sender); };
    Memo1->OnEnter = [this](QObject* Sender) { Memo1_oldEnter(Sender); };
    Chb_SP->OnClick = [this](QObject* Sender) { Chb_SPClick(Sender); };
    Chb_Pkt->OnClick = [this](QObject* Sender) { Chb_PktClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
    Beispiel3numerisch1->OnClick = [this](QObject* Sender) { Beispiel3numerisch1Click(Sender); };
    Beispiel3graphisch1->OnClick = [this](QObject* Sender) { Beispiel3graphisch1Click(Sender); };
    Beispiel4numerisch1->OnClick = [this](QObject* Sender) { Beispiel4numerisch1Click(Sender); };
    Beispiel4graphisch1->OnClick = [this](QObject* Sender) { Beispiel4graphisch1Click(Sender); };
}

// The order is used for the tab sequence, so keep function 1 before function 2. The pointers are
// null until BuildTopPanel has run.
std::vector<MaskEdit*> ParabolaLineWindow::SixEdits() const { return {Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2}; }

void ParabolaLineWindow::DrawPenPreviews() {
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
}

// Finishes the window once its controls exist. The base call comes first because it moves the
// controls; then come the style, the masks and the empty result lists. Code that fills or reads
// the lists must run between this method and FormClose.
void ParabolaLineWindow::FormCreate() {
    TopicForm::FormCreate();   // the layout pass
    // The graph topics that create the window without showing it keep their
    // own style record.
    if (GraphMode == kModeNone) {
        // The index is set before the previews are drawn, since they show the pens of the topic's
        // style record.
        GraphStyleIndex = kStyleIndex;
        DrawPenPreviews();
    }
    SaveTopicStyle();
    // The masks are set before the numbers are aligned, so that the aligning works on the masked
    // text.
    SetEditMasks(SixEdits(), QString::fromUtf16(kCoefficientMask));
    AlignMaskEditNumbers(SixEdits());
    // Assigning a new list also frees one left from before, so each creation starts with empty
    // lists.
    for (auto& list : ParabolaLineMarks) list = std::make_unique<QStringList>();
    ParabolaLineLegend2 = std::make_unique<QStringList>();
    ParabolaLineLegend3 = std::make_unique<QStringList>();
    ParabolaLineLegend1 = std::make_unique<QStringList>();
    // The vertex-form labels stand on the row of the edits.
    for (FunctionRow* row : {&first_, &second_}) {
        // Index 3 is the "^", which stands 8 pixels above the other labels, at 25 instead of 33.
        for (std::size_t i = 0; i < row->Vertex.size(); ++i)
            row->Vertex[i]->SetTop(i == 3 ? kExponentTop : kLabelTop);
    }
}

void ParabolaLineWindow::FormActivate() { WriteStatusText(); }

// Frees the lists, lets the base class close, and clears the global pointer last, so the pointer
// still names this window while the base call runs.
void ParabolaLineWindow::FormClose(CloseAction& action) {
    FreeResultLists();
    TopicForm::FormClose(action);
    // The comparison keeps a closing window from clearing a pointer that already names another
    // one. Clearing it also tells the destructor that the lists are dealt with.
    if (gParabolaLineWindow == this) gParabolaLineWindow = nullptr;
}

// The general form is the fallback, so the result is valid even with no button checked.
QuadraticForm ParabolaLineWindow::FirstForm() const {
    if (Rb_3->Checked()) return QuadraticForm::Vertex;
    if (Rb_2->Checked()) return QuadraticForm::Normal;
    return QuadraticForm::General;
}

QuadraticForm ParabolaLineWindow::SecondForm() const {
    if (Rb_6->Checked()) return QuadraticForm::Vertex;
    if (Rb_5->Checked()) return QuadraticForm::Normal;
    return QuadraticForm::General;
}

// Switches one function between its forms by visibility, position and caption only. The edits keep
// their texts, also the hidden a. The b and c edits stay in view and change meaning: p and q in
// the normal form, d and e in the vertex form.
void ParabolaLineWindow::LayoutFunction(FunctionRow& row, QuadraticForm form, bool second) {
    const bool general = form == QuadraticForm::General, vertex = form == QuadraticForm::Vertex;
    row.A->SetVisible(general);
    row.AStar->SetVisible(general);
    for (Label* l : row.Polynomial) l->SetVisible(!vertex);
    for (Label* l : row.Vertex) l->SetVisible(vertex);
    // Moves "Y =" next to the first part shown. In the vertex form it ends at 180 + 24 = 204,
    // where the "(" begins; in the general form it ends at 114, just before the a edit at 115.
    row.YEquals->SetLeft(general ? 90 : vertex ? 180 : 170);
    if (general) row.Group->SetCaption(QStringLiteral("Quadratic equation of form Y = a*x^2+b*x+c"));
    else if (!vertex) row.Group->SetCaption(QStringLiteral("Quadratic equation of form Y = x^2+p*x+q"));
    else if (!second) row.Group->SetCaption(QStringLiteral("Quadratic equation of form Y = (x+d)^2+e"));
    else row.Group->SetCaption(QStringLiteral("Quadratic equation of form Form Y = (x+d)^2+e"));
}

void ParabolaLineWindow::Rb_1Click(QObject* Sender) {
    (void)Sender;
    // Reads the form from the buttons and not from the Sender, so one handler serves all three.
    LayoutFunction(first_, FirstForm(), false);
}

void ParabolaLineWindow::Rb_4Click(QObject* Sender) {
    (void)Sender;
    LayoutFunction(second_, SecondForm(), true);
}

void ParabolaLineWindow::Ed_A_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    // Enter in the last edit goes round to function 1 instead of on to the next control. Every
    // other key, and Enter in the other five edits, goes to NumberEditKeyDown.
    if (key == 13 && Sender == Ed_C_2) {
        // Marks the key as used, so that it is not handled again after the focus has moved.
        key = 0;
        // The first coefficient edit is hidden in the normal and vertex form:
        // the focus then goes to the first one shown.
        if (Ed_A_1->Visible()) Ed_A_1->SetFocus();
        else Ed_B_1->SetFocus();
        return;
    }
    NumberEditKeyDown(Sender, key, shift);
}

// Aligns the number and selects it whole (aligning rewrites the text, which
// would drop a selection made before).
void ParabolaLineWindow::Ed_A_1Click(QObject* Sender) {
    // The cast gives null for a Sender that is no MaskEdit; the aligning is then skipped.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
    SelectAllMaskEdit(Sender);
}

// Leaving an edit aligns its number as well, so a value typed without a further click also ends up
// aligned.
void ParabolaLineWindow::Ed_A_1Exit(QObject* Sender) { Ed_A_1Click(Sender); }

void ParabolaLineWindow::Memo1_oldEnter(QObject* Sender) {
    (void)Sender;
    // Sends the focus back to the input panel, so the results memo does not keep it.
    FocusTopPanel();
}

void ParabolaLineWindow::Chb_SPClick(QObject* Sender) {
    (void)Sender;
    // Together with Chb_PktClick this keeps one rule: Chb_Pkt is checked only while Chb_SP is.
    // Checking Chb_SP does not bring Chb_Pkt back.
    if (!Chb_SP->Checked()) Chb_Pkt->SetChecked(false);
}

void ParabolaLineWindow::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    // The two handlers cannot chase each other: each acts on one state of its own box, and the
    // state it gives the other box is one that box's handler ignores.
    if (Chb_Pkt->Checked()) Chb_SP->SetChecked(true);
}

}  // namespace kv
