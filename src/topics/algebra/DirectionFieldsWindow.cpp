// "Direction fields of differential equations" topic window: controls, the
// graph command, the formula file and the examples. The field itself is
// drawn by DirectionField from FieldInput.
#include "topics/algebra/DirectionFieldsWindow.h"

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/DirectionField.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

namespace {

constexpr int kClientWidth = 520;
constexpr int kTopHeight = 236;
constexpr int kMessageRangeReversed = 126;
// The constructor's values and FieldInput both use this record, so the style set up for the window
// is the one the field is drawn with.
constexpr int kStyleRecord = 50;
constexpr char16_t kRangeMask[] = u"#99999,999;1; ";
// The escaped 0 is a fixed character, so a scaling stays below 1, with at most three decimals. The
// blank after the last semicolon fills empty places, which is why Ed_HypoExit strips blanks before
// it reads the number.
constexpr char16_t kScalingMask[] = u"\\0,999;1; ";
constexpr char16_t kEquationName[] = u"differential equation dy";

constexpr EnterJump kJumps224[] = {{"Ed_Hypo", "Ed_Formel"}};

// Controls are named here as text. These names have to match the ones given to the controls in
// BuildPanels; the compiler does not notice a difference.
constexpr TopicWindowValues kValues224{
    .Unit = 224,
    .Caption = u"Direction fields of differential equations",
    .StatusText = u" Direction fields of differential equations",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4540,
    .StyleIndex = kStyleRecord,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox4 Ed_Formel Ed_Von_Anz Ed_Bis_Anz Ed_Hypo",
    .FocusPanel = "Pan_Oben",
    .EnterJumps = kJumps224,
};

// Asks for the decimal sign on each call, so the text fits the setting in force when the field is
// filled.
QString DefaultScaling() { return DecimalComma == 1 ? QStringLiteral("0,1") : QStringLiteral("0.1"); }

}  // namespace

// The handlers come last because BindHandlers uses the menu items, fields and buttons that the two
// build steps create.
DirectionFieldsWindow::DirectionFieldsWindow(QWidget* parent) : OdeFormulaForm(parent, kValues224) {
    setObjectName(QStringLiteral("Form224"));
    BuildMenus();
    BuildPanels();
    BindHandlers();
}

void DirectionFieldsWindow::BuildMenus() {
    // The callback stores the items in their fields besides returning them, because
    // M_Beispiel1Click compares Sender with those fields.
    BuildFormulaMenus([this](MenuItem* examples) {
        M_Beispiel1 = Make<MenuItem>(examples, "M_Beispiel1", {}, QStringLiteral("Example &1"));
        M_Beispiel2 = Make<MenuItem>(examples, "M_Beispiel2", {}, QStringLiteral("Example &2"));
        return std::array<MenuItem*, 2>{M_Beispiel1, M_Beispiel2};
    });
}

void DirectionFieldsWindow::BuildPanels() {
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kOdeBottomHeight);
    constexpr int groupWidth = kClientWidth - 16;
    Ed_Formel = BuildFirstOrderFormulaGroup(Pan_Oben, Groupbox1, groupWidth, Pop_Speichern);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 62, groupWidth, 80}, QStringLiteral("Range"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 100, 16}, QStringLiteral("Range from y1 ="));
    // The edits are children of Pan_Oben, not of the group box, so the box's origin (8, 62) is
    // added by hand: this one stands at (124, 84). Moving the box means moving its edits too,
    // while its labels follow by themselves.
    Ed_Von_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Von_Anz", {8 + 116, 62 + 22, 84, 22});
    Make<Label>(Groupbox2, "Label3", {216, 26, 50, 16}, QStringLiteral("to y2 ="));
    Ed_Bis_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Bis_Anz", {8 + 270, 62 + 22, 84, 22});
    Make<Label>(Groupbox2, "Label4", {12, 54, 100, 16}, QStringLiteral("Scaling:"));
    Ed_Hypo = Make<MaskEdit>(Pan_Oben, "Ed_Hypo", {8 + 116, 62 + 50, 60, 22});

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 146, groupWidth, 84}, QStringLiteral("Display"));
    Make<Label>(Groupbox4, "Label5", {12, 24, 110, 16}, QStringLiteral("Number of steps:"));
    Scr_Schritte = Make<ScrollBar>(Groupbox4, "Scr_Schritte", {128, 22, 240, 18});
    // The minimum also protects the drawing, which divides the y range by this number; 0 must not
    // become possible.
    Scr_Schritte->SetMin(10);
    Scr_Schritte->SetMax(500);
    // OnChange is not bound yet, so the caption "100" of Lbl_Anz is written separately and has to
    // agree with this position.
    Scr_Schritte->SetPosition(100);
    Lbl_Anz = Make<Label>(Groupbox4, "Lbl_Anz", {380, 24, 40, 16}, QStringLiteral("100"));
    Make<Label>(Groupbox4, "Label6", {12, 54, 110, 16}, QStringLiteral("Solution curve"));
    Image1 = Make<Image>(Groupbox4, "Image1", {128, 56, 42, 12});

    static constexpr FrameButton kButtons[] = {
        {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", -150, 10, 110, 28, mrCancel},
    };
    const std::vector<BitBtn*> made =
        BuildPanelButtons(Pan_Unten, kClientWidth, kButtons, {"Image3", -32, 13, 22, 22, true}, &Image3);
    // The indexes follow the order of kButtons; reordering the table would swap the two buttons.
    Btn_Graph = made[0];
    Btn_Fertig = made[1];
}

void DirectionFieldsWindow::BindHandlers() {
    BindNumberEdits({Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
    ChainTabOrder({Ed_Formel, Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
    BindFormulaEdit(Ed_Formel);
    Ed_Hypo->OnExit = [this](QObject* Sender) { Ed_HypoExit(Sender); };
    Scr_Schritte->OnChange = [this](QObject* Sender) { Scr_SchritteChange(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    BindCloseButton(Btn_Fertig);
    BindFormulaCommands();
    // Both examples share one handler, which tells them apart by Sender.
    for (MenuItem* item : {M_Beispiel1, M_Beispiel2})
        item->OnClick = [this](QObject* Sender) { M_Beispiel1Click(Sender); };
}

void DirectionFieldsWindow::SetNumberMasks() {
    SetEditMasks({Ed_Von_Anz, Ed_Bis_Anz}, QString::fromUtf16(kRangeMask));
    SetEditMasks({Ed_Hypo}, QString::fromUtf16(kScalingMask));
}

void DirectionFieldsWindow::FormCreate() {
    TopicForm::FormCreate();   // layout, style record 50
    // Needs the base call above, which loads the style record that the swatch shows.
    DrawPenPreview(*Image1, 1);
    SetNumberMasks();
    Ed_Von_Anz->SetText(QStringLiteral("-10"));
    Ed_Bis_Anz->SetText(QStringLiteral("10"));
    Ed_Hypo->SetText(DefaultScaling());
    AlignMaskEditNumbers({Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
}

void DirectionFieldsWindow::FormClose(CloseAction& action) {
    TopicForm::FormClose(action);
    // The graph topic's functions test this pointer, so clearing it takes the topic out of the
    // graph window. The comparison keeps a closing window from clearing a pointer that names
    // another one.
    if (gDirectionFieldsWindow == this) gDirectionFieldsWindow = nullptr;
}

// Runs for each paint of the graph, so a field edited after the Graph button shows at the next
// paint. Returns false when a number cannot be read; `field` may then be partly filled and must
// not be used. Neither the formula nor the order of the range is checked here: a reversed range
// simply draws no row.
bool DirectionFieldsWindow::FieldInput(DirectionFieldInput& field) const {
    try {
        field.FromY = FieldNumber(Ed_Von_Anz);
        field.ToY = FieldNumber(Ed_Bis_Anz);
        field.HalfLength = FieldNumber(Ed_Hypo);
    } catch (const Error&) {
        return false;
    }
    field.Formula = Ed_Formel->Text();
    field.Steps = Scr_Schritte->Position();
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    field.Colour = style.Colors[0];
    field.Style = style.Styles[0];
    field.Width = style.Bold[0] ? 2 : 1;
    return true;
}

void DirectionFieldsWindow::Ed_HypoExit(QObject* Sender) {
    (void)Sender;
    // A typed zero and an unreadable text both come out as 0 and are replaced by the default. A
    // half length of 0 would shrink the elements to points.
    if (StrToFloatDef(StripBlanks(Ed_Hypo->Text()), 0) == 0) {
        SetEditMasks({Ed_Hypo}, QString::fromUtf16(kScalingMask));
        Ed_Hypo->SetText(DefaultScaling());
    }
    AlignMaskEditNumbers({Ed_Hypo});
}

void DirectionFieldsWindow::Scr_SchritteChange(QObject* Sender) {
    (void)Sender;
    Lbl_Anz->SetCaption(IntToStr(Scr_Schritte->Position()));
}

// Checks formula, range and scaling in that order and stops at the first failure with a message,
// before any graph state is changed.
void DirectionFieldsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    const QString formula = Trim(Ed_Formel->Text());
    // A formula of blanks alone is refused before CheckFormula is asked, and X and Y are the only
    // variable names passed to it.
    if (StripBlanks(formula).isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        return;
    }
    try {
        // Equal ends pass the test, since the drawing then makes a single row. From 5 to -5 is
        // refused.
        if (FieldNumber(Ed_Von_Anz) > FieldNumber(Ed_Bis_Anz)) {
            ShowCatalogueMessage(kMessageRangeReversed, {}, MsgDlgType::Error);
            return;
        }
        (void)FieldNumber(Ed_Hypo);
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    LinearScaling = 1;
    // The hand-off carries no formula or range; the graph reads them from this window through
    // FieldInput when it paints. The window therefore has to stay open for the field to be drawn.
    GraphHandOff handOff;
    handOff.FormulaListMode = 0;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

void DirectionFieldsWindow::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    // The direction fields do not create the formula file of the first-order window.
    SaveFirstOrderFormula(Ed_Formel->Text(), false);
}

// Serves both example items despite its name. It restores steps, masks, range and scaling, so an
// example looks the same whatever was typed before.
void DirectionFieldsWindow::M_Beispiel1Click(QObject* Sender) {
    RunGraphicExample(Sender, false, [this, Sender] {
        Scr_Schritte->SetPosition(100);
        SetNumberMasks();
        if (Sender == M_Beispiel1) Ed_Formel->SetText(QStringLiteral("SIN(X+Y)"));
        if (Sender == M_Beispiel2) Ed_Formel->SetText(QStringLiteral("X+Y^2"));
        Ed_Von_Anz->SetText(QStringLiteral("-10"));
        Ed_Bis_Anz->SetText(QStringLiteral("10"));
        Ed_Hypo->SetText(DefaultScaling());
        AlignMaskEditNumbers({Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
        // Goes through the button's handler, so an example passes the same checks as typed input.
        // The second one, X+Y^2, has its first row at y = -10 and is evaluated there as X+(-10)^2.
        Btn_GraphClick(Btn_Graph);
    });
}

}  // namespace kv
