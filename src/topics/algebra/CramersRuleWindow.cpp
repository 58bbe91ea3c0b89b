// "Cramer's Rule" topic window: controls, calculation, graph hand-off and
// examples. The determinants and texts come from CramerRule.
#include "topics/algebra/CramersRuleWindow.h"

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/CramerRule.h"
#include "topics/geometry/PlaneGeometryFrame.h"
#include "topics/algebra/ExampleMenuItems.h"

namespace kv {

namespace {

constexpr int kClientWidth = 620;
constexpr int kTopHeight = 330;
constexpr int kBottomHeight = 48;
constexpr char16_t kCoefficientMask[] = u"#9999,999;1; ";

// kReportCramerRule is the kind under which CramerRuleLists registers its header and list.
constexpr PrintCommand kPrint94[] = {
    {"Drucken11", u"Print preview", ReportForm::Results, kReportCramerRule, 1},
};

// LayoutNames holds object names: they have to match the names given to Make in BuildTopPanel and
// BuildResults, because the layout pass finds the controls by them. The style index is the record
// the legend keys are taken from.
constexpr TopicWindowValues kValues94{
    .Unit = 94,
    .Caption = u"Cramer's Rule",
    .StatusText = u" Cramer's Rule",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 4500,
    .StyleIndex = 31,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Chb_Punkt Ed_A_1 Ed_B_1 Ed_C_1 Ed_A_2 Ed_B_2 Ed_C_2",
    .Print = kPrint94,
    .FocusPanel = "Pan_Oben",
};

// The coefficients of the examples: a1, b1, c1, a2, b2, c2.
constexpr const char16_t* kExamples[2][6] = {
    {u"2", u"3", u"2", u"1", u"4", u"0"},
    {u"-3", u"1", u"2", u"4", u"1", u"2"},
};

}  // namespace

// The order of the steps matters. The panels must exist before controls are placed on them, and
// BindHandlers comes last because it dereferences the menu items, edits and buttons that the
// earlier steps create.
CramersRuleWindow::CramersRuleWindow(QWidget* parent) : TopicForm(parent, kValues94) {
    setObjectName(QStringLiteral("Form94"));
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildResults();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, Image3);
    BindHandlers();
}

void CramersRuleWindow::BuildMenus() {
    TopicMenuOptions options;
    // This callback creates the four example items while the standard menu is being built, so they
    // can be used only after BuildStandardMenu.
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        N1 = AddNumericAndGraphicExamples(examples, Beispiel1, Beispiel3, Beispiel2, Beispiel4);
    };
    BuildStandardMenu(options);
    // Needs Beispiel2 and Beispiel4, hence its place behind BuildStandardMenu. The same goes for
    // the GraphLayouts entries copied below, which are further pointers to the frame's own items.
    AddGraphicExampleItems({Beispiel2, Beispiel4});
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
}

void CramersRuleWindow::BuildTopPanel() {
    // The edits and the marks box stand on the panel over their groups: the
    // layout pass moves them by name, with the groups.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, 368, 84}, QStringLiteral("Set of equations"));
    // The table holds the addresses of the members, so the loop below sets Ed_A_1 to Ed_C_2
    // themselves through it.
    MaskEdit** edits[2][3] = {{&Ed_A_1, &Ed_B_1, &Ed_C_1}, {&Ed_A_2, &Ed_B_2, &Ed_C_2}};
    static constexpr const char* kEditNames[2][3] = {{"Ed_A_1", "Ed_B_1", "Ed_C_1"}, {"Ed_A_2", "Ed_B_2", "Ed_C_2"}};
    static constexpr const char* kLabelNames[2][3] = {{"Label1", "Label2", "Label3"}, {"Label4", "Label5", "Label6"}};
    static constexpr const char* kTexts[3] = {"X  +", "Y  =", ""};
    for (int row = 0; row < 2; ++row) {
        const int top = 22 + row * 30;
        for (int col = 0; col < 3; ++col) {
            // Counted from the corner of Groupbox1. The labels are children of the group and use
            // it as it is; the edits are children of the panel, so the group's own offset of 8 and
            // 4 is added. The last edit, row 1 and column 2, has left 252 and top 52 and stands at
            // 260, 56 on the panel.
            const int left = 12 + col * 120;
            *edits[row][col] = Make<MaskEdit>(Pan_Oben, kEditNames[row][col], {8 + left, 4 + top, 80, 22});
            // The constant on the right side has no text behind it, so the third column gets no
            // label.
            if (col < 2)
                Make<Label>(Groupbox1, kLabelNames[row][col], {left + 86, top + 3, 30, 16},
                            QString::fromLatin1(kTexts[col]));
        }
    }

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {384, 4, 228, 84}, QStringLiteral("Display"));
    Make<Label>(Groupbox3, "Label7", {12, 20, 100, 16}, QStringLiteral("Line equation 1"));
    Image7 = Make<Image>(Groupbox3, "Image7", {120, 22, 42, 12});
    Make<Label>(Groupbox3, "Label8", {12, 40, 100, 16}, QStringLiteral("Line equation 2"));
    Image8 = Make<Image>(Groupbox3, "Image8", {120, 42, 42, 12});
    // The sums add the corner of Groupbox3 to a place inside it, because the box is a child of the
    // panel. Moving the group means changing them too.
    Chb_Punkt = Make<CheckBox>(Pan_Oben, "Chb_Punkt", {384 + 12, 4 + 58, 110, 20}, QStringLiteral("Mark results"));
    Chb_Punkt->SetChecked(true);
}

void CramersRuleWindow::BuildResults() {
    Groupbox2 =
        Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 94, kClientWidth - 16, 230}, QStringLiteral("Results of Cramer's Rule"));
    // The three determinants side by side: a heading, the scheme between
    // bars and the value to its right.
    struct Scheme {
        const char* heading;
        // Row by row: cell (row, col) is entry 2 * row + col, and names follows the same order.
        Label** cells[4];
        const char* names[4];
        Label** value;
        const char* valueName;
    };
    const Scheme schemes[3] = {
        {"Det. of the matrix of coefficient D",
         {&Lbl_a11, &Lbl_a12, &Lbl_a21, &Lbl_a22},
         {"Lbl_a11", "Lbl_a12", "Lbl_a21", "Lbl_a22"},
         &Lbl_Erg1,
         "Lbl_Erg1"},
        {"Determinant D(x)",
         {&Lbl_b1, &Lbl_a12_re, &Lbl_b2, &Lbl_a22_re},
         {"Lbl_b1", "Lbl_a12_re", "Lbl_b2", "Lbl_a22_re"},
         &Lbl_Erg2,
         "Lbl_Erg2"},
        {"Determinant D(y)",
         {&Lbl_a11_re, &Lbl_b1_re, &Lbl_a21_re, &Lbl_b2_re},
         {"Lbl_a11_re", "Lbl_b1_re", "Lbl_a21_re", "Lbl_b2_re"},
         &Lbl_Erg3,
         "Lbl_Erg3"},
    };
    // Label1 to Label8 are taken by the top panel. Each scheme uses five numbers, one heading and
    // four bars, so the schemes run from Label9 to Label23 and the three captions below them get
    // 24 to 26.
    int labelNumber = 9;
    // Returns a temporary byte array that lives until the end of the statement it is called in.
    // Its constData() may be passed to Make there, but must not be kept in a variable.
    const auto nextName = [&labelNumber] { return QStringLiteral("Label%1").arg(labelNumber++).toLatin1(); };
    for (int s = 0; s < 3; ++s) {
        const Scheme& scheme = schemes[s];
        const int left = 12 + s * 200;
        Make<Label>(Groupbox2, nextName().constData(), {left, 22, 190, 16}, QString::fromLatin1(scheme.heading));
        for (int row = 0; row < 2; ++row) {
            const int top = 48 + row * 20;
            for (const int x : {left, left + 104})
                schemeBars_.push_back(Make<Label>(Groupbox2, nextName().constData(), {x, top, 6, 16}, QStringLiteral("|")));
            for (int col = 0; col < 2; ++col)
                *scheme.cells[2 * row + col] =
                    Make<Label>(Groupbox2, scheme.names[2 * row + col], {left + 8 + col * 48, top, 46, 16});
        }
        *scheme.value = Make<Label>(Groupbox2, scheme.valueName, {left + 116, 58, 72, 16});
    }
    Make<Label>(Groupbox2, nextName().constData(), {12, 112, 100, 16}, QStringLiteral("Result:"));
    Lbl_Loesung = Make<Label>(Groupbox2, "Lbl_Loesung", {130, 112, 300, 16});
    Make<Label>(Groupbox2, nextName().constData(), {12, 150, 110, 16}, QStringLiteral("Line equation 1:"));
    Lbl_Gleichung1 = Make<Label>(Groupbox2, "Lbl_Gleichung1", {130, 150, 300, 16});
    Make<Label>(Groupbox2, nextName().constData(), {12, 176, 110, 16}, QStringLiteral("Line equation 2:"));
    Lbl_Gleichung2 = Make<Label>(Groupbox2, "Lbl_Gleichung2", {130, 176, 300, 16});
    QFont bold = Lbl_Loesung->font();
    bold.setBold(true);
    // The results stay hidden until Calculate has run through once without an error.
    for (Label* label : ResultLabels()) {
        label->setFont(bold);
        label->SetVisible(false);
    }
    for (Label* bar : schemeBars_) bar->SetVisible(false);
}

void CramersRuleWindow::BindHandlers() {
    BindNumberEdits({Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2});
    BindCloseButton(Btn_Fertig);
    const std::vector<MaskEdit*> edits = Edits();
    // Tab follows the equations as they are read: a1, b1, c1, then a2, b2, c2.
    for (std::size_t i = 0; i + 1 < edits.size(); ++i) QWidget::setTabOrder(edits[i], edits[i + 1]);
    // Assigned after BindNumberEdits, so this is the key handler that remains in force.
    // Ed_A_1KeyDown serves all six edits and passes on what it doesn't handle itself.
    for (MaskEdit* edit : edits)
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_A_1KeyDown(Sender, key, shift);
        };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
}

// The order on the screen, equation by equation. Coefficients is sorted differently, a1, a2, b1,
// b2, c1, c2, so an index into one must not be used for the other.
std::vector<MaskEdit*> CramersRuleWindow::Edits() const {
    return {Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2};
}

// Bold type, hiding, clearing and showing all run over this list, so a new result label has to be
// entered here. The bars are kept apart in schemeBars_ because FormCreate empties the captions of
// these labels, and a bar would lose its text.
std::vector<Label*> CramersRuleWindow::ResultLabels() const {
    return {Lbl_a11,    Lbl_a12,   Lbl_a21,    Lbl_a22,   Lbl_b1,   Lbl_a12_re, Lbl_b2,
            Lbl_a22_re, Lbl_a11_re, Lbl_b1_re, Lbl_a21_re, Lbl_b2_re, Lbl_Erg1, Lbl_Erg2,
            Lbl_Erg3,   Lbl_Loesung, Lbl_Gleichung1, Lbl_Gleichung2};
}

void CramersRuleWindow::FormCreate() {
    TopicForm::FormCreate();   // layout, style record 31
    // Drawn after the base call, which loads the style record. Pens 1 and 2 stand beside line
    // equations 1 and 2.
    DrawPenPreview(*Image7, 1);
    DrawPenPreview(*Image8, 2);
    SetEditMasks(Edits(), QString::fromUtf16(kCoefficientMask));
    AlignMaskEditNumbers(Edits());
    for (Label* label : ResultLabels()) label->SetCaption(QString());
}

void CramersRuleWindow::FormClose(CloseAction& action) {
    TopicForm::FormClose(action);
    // Clears the pointer only if it still refers to this window, so closing one instance doesn't
    // cut off another. The report uses the pointer to tell whether the window is open.
    if (gCramersRuleWindow == this) gCramersRuleWindow = nullptr;
}

void CramersRuleWindow::Ed_A_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    // Enter in the last coefficient goes back to the first.
    if (key == 13 && Sender == Ed_C_2) {
        // A key of 0 marks the keystroke as used up. Other keys, and Enter in the other five
        // edits, go to NumberEditKeyDown.
        key = 0;
        Ed_A_1->SetFocus();
        return;
    }
    NumberEditKeyDown(Sender, key, shift);
}

bool CramersRuleWindow::Calculate() {
    // Zeroed before reading, so a failed run leaves no slopes of an earlier system behind.
    SlopeForms = {};
    AlignMaskEditNumbers(Edits());
    CramerSystem system;
    try {
        // The form keeps them in the order a1, a2, b1, b2, c1, c2.
        MaskEdit* inOrder[6] = {Ed_A_1, Ed_A_2, Ed_B_1, Ed_B_2, Ed_C_1, Ed_C_2};
        // Read into a local array first. If the fourth text is no number, the exception leaves
        // Coefficients with the complete set of the last successful run and not a mixture.
        std::array<long double, 6> read{};
        for (std::size_t i = 0; i < 6; ++i) read[i] = StrToFloat(StripBlanks(inOrder[i]->Text()));
        Coefficients = read;
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    // Filled by position, so the order of the members in CramerSystem counts. Example 1 gives {2,
    // 1, 3, 4, 2, 0}.
    system = {Coefficients[0], Coefficients[1], Coefficients[2], Coefficients[3], Coefficients[4], Coefficients[5]};
    // For example 1, D = 2*4 - 3*1 = 5, D(x) = 2*4 - 0*3 = 8 and D(y) = 2*0 - 1*2 = -2, so X = 8/5
    // = 1.6 and Y = -2/5 = -0.4.
    const CramerOutcome outcome = SolveCramer(system);

    // Each coefficient appears in two schemes. D(x) has c1, c2 in place of the a column, and D(y)
    // has them in place of the b column.
    const std::pair<Label*, long double> cells[] = {
        {Lbl_a11, system.A1},    {Lbl_a21, system.A2},    {Lbl_a12, system.B1},    {Lbl_a22, system.B2},
        {Lbl_b1, system.C1},     {Lbl_b2, system.C2},     {Lbl_a12_re, system.B1}, {Lbl_a22_re, system.B2},
        {Lbl_a11_re, system.A1}, {Lbl_a21_re, system.A2}, {Lbl_b1_re, system.C1},  {Lbl_b2_re, system.C2},
    };
    for (const auto& [label, value] : cells) label->SetCaption(CramerNumberText(value));
    // The report puts the name of the determinant in front of this caption and relies on the "= "
    // being part of it.
    Lbl_Erg1->SetCaption(QStringLiteral("= ") + CramerNumberText(outcome.D));
    Lbl_Erg2->SetCaption(QStringLiteral("= ") + CramerNumberText(outcome.Dx));
    Lbl_Erg3->SetCaption(QStringLiteral("= ") + CramerNumberText(outcome.Dy));
    Lbl_Loesung->SetCaption(CramerSolutionText(outcome));

    CramerValues[0] = CramerValues[1] = 0;
    // The kind of solution is recognised by the first letters of the shown text. Rewording
    // "Exactly" in CramerSolutionText would leave the intersection at 0, 0 for every system.
    if (UpperCase(Copy(Lbl_Loesung->Caption(), 1, 3)) == u"EXA") {
        CramerValues[0] = outcome.X;
        CramerValues[1] = outcome.Y;
    }
    SlopeForms = {outcome.M1, outcome.Q1, outcome.M2, outcome.Q2};
    // With b = 0 the equation has no slope form, and M and Q merely hold -a and c. Dashes are
    // shown so that these don't pass for a line.
    Lbl_Gleichung1->SetCaption(system.B1 != 0 ? CramerSlopeText(outcome.M1, outcome.Q1) : QStringLiteral("-------"));
    Lbl_Gleichung2->SetCaption(system.B2 != 0 ? CramerSlopeText(outcome.M2, outcome.Q2) : QStringLiteral("-------"));
    for (Label* label : ResultLabels()) label->SetVisible(true);
    for (Label* bar : schemeBars_) bar->SetVisible(true);
    return true;
}

void CramersRuleWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    Calculate();
}

void CramersRuleWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // Calculates afresh, so the graph gets the coefficients now in the edits even if Calculate
    // wasn't pressed. After an unreadable number nothing is handed over.
    if (!Calculate()) return;
    AlignMaskEditNumbers(Edits());
    const auto [m1, q1, m2, q2] = SlopeForms;
    // Entries 0 and 1 already hold the intersection from Calculate; 2 to 5 take slope and
    // intercept of the first line, then of the second.
    CramerValues[2] = m1;
    CramerValues[3] = q1;
    CramerValues[4] = m2;
    CramerValues[5] = q2;
    // Indices 2 and 3 are b1 and b2. An equation without Y is no function of X, and the legend
    // leaves out its key by these flags.
    CramerFirstNonzero = Coefficients[2] != 0 ? 1 : 0;
    CramerSecondNonzero = Coefficients[3] != 0 ? 1 : 0;
    GraphHandOff handOff;
    handOff.Items = {QStringLiteral("0"), QStringLiteral("1")};
    // Both formulas are passed even if one line doesn't exist, so that entry 0 stays the first
    // equation and entry 1 the second, as the legend expects. In example 1 the second intercept is
    // 0/4 = 0, so its formula ends at "*X".
    handOff.Formulas = QStringList{CramerLineFormula(m1, q1), CramerLineFormula(m2, q2)};
    handOff.FormulaListMode = 1;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

void CramersRuleWindow::FillExample(int n) {
    MaskEdit* edits[6] = {Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2};
    // The edits stand in the column order of kExamples, and n counts from 1. Any n other than 1 or
    // 2 would read outside the table.
    for (int i = 0; i < 6; ++i) edits[i]->SetText(QString::fromUtf16(kExamples[n - 1][i]));
}

void CramersRuleWindow::Beispiel1Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        FillExample(1);
        Btn_BerechnenClick(Sender);
    });
}

void CramersRuleWindow::Beispiel3Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        // Here D = -3*1 - 1*4 = -7, D(x) = 2*1 - 2*1 = 0 and D(y) = -3*2 - 4*2 = -14, so the
        // solution is X = 0, Y = 2.
        FillExample(2);
        Btn_BerechnenClick(Sender);
    });
}

void CramersRuleWindow::Beispiel2Click(QObject* Sender) {
    RunGraphicExample(Sender, false, [this, Sender] {
        // The edits have to be filled first, because both clicks below read their coefficients
        // from them. Btn_GraphClick calculates once more by itself.
        FillExample(1);
        Btn_BerechnenClick(Sender);
        FocusTopPanel();
        Btn_GraphClick(Sender);
    });
}

void CramersRuleWindow::Beispiel4Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        // The lines are Y = 3*X + 2 and Y = -4*X + 2. They share the intercept 2 and so cross on
        // the Y axis.
        FillExample(2);
        Btn_BerechnenClick(Sender);
        FocusTopPanel();
        Btn_GraphClick(Sender);
    });
}

}  // namespace kv
