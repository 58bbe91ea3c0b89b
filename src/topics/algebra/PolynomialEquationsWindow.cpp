// "Equations of 2nd - 4th degree" topic window: controls, calculation, graph
// hand-off and examples. The roots themselves come from PolynomialRoots.
#include "topics/algebra/PolynomialEquationsWindow.h"

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialRoots.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

constexpr int kClientWidth = 560;
constexpr int kTopHeight = 360;
constexpr int kBottomHeight = 48;
// The groups start at x = 8, so 560 - 16 = 544 leaves the same margin of 8 at the right edge.
constexpr int kGroupWidth = kClientWidth - 16;
constexpr int kMessageDegreeTooLow = 124;
constexpr char16_t kCoefficientMask[] = u"#99999,999;1; ";

constexpr PrintCommand kPrint107[] = {
    {"Drucken11", u"Print preview", ReportForm::Results, kReportEquationRoots, 1},
};

// LayoutNames has to repeat the names given to Make in BuildTopPanel. It lists the groups and the
// controls that stand directly on Pan_Oben; Chb_Pkt and Chb_Werte are children of Groupbox3 and
// move with it, so they are left out.
constexpr TopicWindowValues kValues107{
    .Unit = 107,
    .Caption = u"Equations of 2nd - 4th degree",
    .StatusText = u" Equations of 2.- 4.degree",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4410,
    .StyleIndex = 29,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Chb_Punkte Ed_0 Ed_1 Ed_2 Ed_3 Ed_4 Lb_Gleichung",
    .Print = kPrint107,
    .FocusPanel = "Pan_Oben",
};

// The coefficients a .. e of the examples, written with a decimal point, and
// their display options.
struct EquationExample {
    const char16_t* coefficients[5];
    bool markWithText;
    bool showValues;
};
// Entry n - 1 serves both the numeric and the graphic item of example n. The third entry has a = 0
// and is therefore the cubic -0.3*X^3 + 0.5*X^2 + X + 2 = 0.
constexpr EquationExample kExamples[] = {
    {{u"0.05", u"-0.3", u"0.4", u"4", u"2"}, false, false},
    {{u"0.05", u"-0.5", u"0.4", u"5", u"1"}, true, true},
    {{u"0", u"-0.3", u"0.5", u"1", u"2"}, true, false},
};

}  // namespace

// The order counts: the panels must exist before controls are put on them, and BindHandlers comes
// last because it dereferences the edits, buttons, check boxes and menu items made by the steps
// before it.
PolynomialEquationsWindow::PolynomialEquationsWindow(QWidget* parent) : TopicForm(parent, kValues107) {
    setObjectName(QStringLiteral("Form107"));
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, Image3);
    BindHandlers();
}

void PolynomialEquationsWindow::BuildMenus() {
    TopicMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel11 = Make<MenuItem>(examples, "Beispiel11", {}, QStringLiteral("Example &1 numerically"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
        // The item numbers do not follow the example numbers: Beispiel41 is example 3 as numbers,
        // while Beispiel31 is example 1 as a graph. Go by the captions when wiring handlers.
        Beispiel41 = Make<MenuItem>(examples, "Beispiel41", {}, QStringLiteral("Example &3 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel1mitGraph1 =
            Make<MenuItem>(examples, "Beispiel1mitGraph1", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel51 = Make<MenuItem>(examples, "Beispiel51", {}, QStringLiteral("Example 3 gr&aphically"));
    };
    BuildStandardMenu(options);
    // Has to follow BuildStandardMenu: the three pointers are null until the AddExamples callback
    // has filled them, and the list is built from their values at this point.
    AddGraphicExampleItems({Beispiel31, Beispiel1mitGraph1, Beispiel51});
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
}

void PolynomialEquationsWindow::BuildTopPanel() {
    // The edits, the first display box and the result list stand on the panel
    // over their groups: the layout pass moves them by name, with the groups.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kGroupWidth, 64},
                               QStringLiteral("Equation of form Y= a*X^4+b*X^3+c*X^2+d*X+e=0"));
    // Pointers to the members, since the edits themselves are created in the loop. The highest
    // power comes first, so index i stands for the same coefficient here, in kLetters and in the
    // EquationExample table.
    MaskEdit** edits[] = {&Ed_4, &Ed_3, &Ed_2, &Ed_1, &Ed_0};
    static constexpr const char* kEditNames[] = {"Ed_4", "Ed_3", "Ed_2", "Ed_1", "Ed_0"};
    static constexpr const char* kLabelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static constexpr const char* kLetters[] = {"a =", "b =", "c =", "d =", "e ="};
    for (int i = 0; i < 5; ++i) {
        // The columns are 106 apart: 12, 118, 224, 330, 436. The label uses this x inside the
        // group, whereas the edit is a child of the panel and adds the group's own offset of 8.
        // The last edit runs from 470 to 546 and so ends before the group's right edge at 552.
        const int left = 12 + i * 106;
        Make<Label>(Groupbox1, kLabelNames[i], {left, 30, 24, 16}, QString::fromLatin1(kLetters[i]));
        *edits[i] = Make<MaskEdit>(Pan_Oben, kEditNames[i], {8 + left + 26, 4 + 26, 76, 22});
    }

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 72, kGroupWidth, 200}, QStringLiteral("Results"));
    Label6 = Make<Label>(Groupbox2, "Label6", {12, 22, 120, 16}, QStringLiteral("Results of equation"));
    Lbl_Gleichung = Make<Label>(Groupbox2, "Lbl_Gleichung", {136, 22, kGroupWidth - 148, 16});
    // Stays hidden until the first successful calculation gives it the equation as a caption.
    Lbl_Gleichung->SetVisible(false);
    Lb_Gleichung = Make<ListBox>(Pan_Oben, "Lb_Gleichung", {8 + 12, 72 + 44, kGroupWidth - 24, 146});

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 276, kGroupWidth, 78}, QStringLiteral("Display"));
    Make<Label>(Groupbox3, "Label7", {12, 24, 60, 16}, QStringLiteral("Function"));
    Image1 = Make<Image>(Groupbox3, "Image1", {76, 26, 42, 12});
    // A child of the panel, so the origin of Groupbox3 (8, 276) is added by hand. The resulting x
    // of 158 puts it exactly above Chb_Pkt, which has x = 150 inside the group.
    Chb_Punkte = Make<CheckBox>(Pan_Oben, "Chb_Punkte", {8 + 150, 276 + 20, 180, 20},
                                QStringLiteral("Mark real results"));
    Chb_Punkte->SetChecked(true);
    Chb_Pkt = Make<CheckBox>(Groupbox3, "Chb_Pkt", {150, 48, 220, 20}, QStringLiteral("Mark real results with text"));
    Chb_Werte = Make<CheckBox>(Groupbox3, "Chb_Werte", {390, 20, 140, 20}, QStringLiteral("Show values"));
}

void PolynomialEquationsWindow::BindHandlers() {
    // Runs before Ed_0 gets its own OnKeyDown further down; the other way round, a key handler set
    // here would replace that one.
    BindNumberEdits({Ed_4, Ed_3, Ed_2, Ed_1, Ed_0});
    BindCloseButton(Btn_Fertig);
    // Qt takes the tab order in pairs, so each call has to continue from the edit that ended the
    // one before: a, b, c, d, e.
    QWidget::setTabOrder(Ed_4, Ed_3);
    QWidget::setTabOrder(Ed_3, Ed_2);
    QWidget::setTabOrder(Ed_2, Ed_1);
    QWidget::setTabOrder(Ed_1, Ed_0);
    // Enter in the last coefficient goes back to the first.
    Ed_0->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) { Ed_0KeyDown(Sender, key, shift); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Chb_Pkt->OnClick = [this](QObject* Sender) { Chb_PktClick(Sender); };
    Chb_Punkte->OnClick = [this](QObject* Sender) { Chb_PunkteClick(Sender); };
    Beispiel11->OnClick = [this](QObject* Sender) { Beispiel11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel41->OnClick = [this](QObject* Sender) { Beispiel41Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel1mitGraph1->OnClick = [this](QObject* Sender) { Beispiel1mitGraph1Click(Sender); };
    Beispiel51->OnClick = [this](QObject* Sender) { Beispiel51Click(Sender); };
}

void PolynomialEquationsWindow::SetCoefficientMasks() {
    SetEditMasks({Ed_4, Ed_3, Ed_2, Ed_1, Ed_0}, QString::fromUtf16(kCoefficientMask));
}

void PolynomialEquationsWindow::FormCreate() {
    TopicForm::FormCreate();   // layout, style record 29
    DrawPenPreview(*Image1, 1);
    SetCoefficientMasks();
    AlignMaskEditNumbers({Ed_4, Ed_3, Ed_2, Ed_1, Ed_0});
    // The two lists carry the real roots to the graph and exist only while the window is open:
    // made here, released in FormClose. Code that fills them therefore tests for null first.
    EquationRoots = std::make_unique<QStringList>();
    EquationRootsY = std::make_unique<QStringList>();
}

void PolynomialEquationsWindow::FormActivate() {
    TopicForm::FormActivate();
    // Results from before the window was left no longer count. Btn_GraphClick loses nothing by
    // this, because it calculates anew anyway.
    ResultsValid = 0;
}

void PolynomialEquationsWindow::FormClose(CloseAction& action) {
    EquationRoots.reset();
    EquationRootsY.reset();
    TopicForm::FormClose(action);
    // Cleared only if it still points to this window, so that closing one window cannot drop the
    // pointer to another.
    if (gPolynomialEquationsWindow == this) gPolynomialEquationsWindow = nullptr;
}

void PolynomialEquationsWindow::Ed_0KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    if (key == 13) {
        // The key is passed by reference; setting it to 0 marks Enter as used up. Other keys go on
        // to the common number edit handler.
        key = 0;
        Ed_4->SetFocus();
        return;
    }
    NumberEditKeyDown(Sender, key, shift);
}

// Together with Chb_PunkteClick this keeps one rule: marking with text implies marking. Each
// handler acts in one direction only, ticking the other box here and unticking it there, so the
// two cannot set each other off in a loop.
void PolynomialEquationsWindow::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    if (Chb_Pkt->Checked()) Chb_Punkte->SetChecked(true);
}

void PolynomialEquationsWindow::Chb_PunkteClick(QObject* Sender) {
    (void)Sender;
    if (!Chb_Punkte->Checked()) Chb_Pkt->SetChecked(false);
}

// Reads the five coefficients, solves the equation and lists one row for each root. The real roots
// are appended to EquationRoots and EquationRootsY, which are not emptied here; Btn_GraphClick
// does that before it calls this method, and so the graph gets each root of the current equation
// once.
void PolynomialEquationsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // Assumed good at first; both failure branches below set it back to 0 before they return.
    ResultsValid = 1;
    Lb_Gleichung->Clear();
    MaskEdit* edits[] = {Ed_4, Ed_3, Ed_2, Ed_1, Ed_0};
    AlignMaskEditNumbers({Ed_4, Ed_3, Ed_2, Ed_1, Ed_0});
    std::array<double, 5> coefficients{};
    std::array<QString, 5> texts;
    PolynomialSolution solution;
    try {
        for (std::size_t i = 0; i < 5; ++i) {
            // The trimmed text is kept beside the number because the caption over the results is
            // written from the text.
            texts[i] = Trim(edits[i]->Text());
            coefficients[i] = static_cast<double>(StrToFloat(texts[i]));
        }
        // Reached only when all five texts are numbers. If one of them throws, the coefficients of
        // the previous calculation stay in place.
        EquationCoefficients = coefficients;
        // Happens with a = b = c = 0: for 0, 0, 0, 3, 1 only the linear 3*X + 1 = 0 is left. The
        // old caption is emptied so that it does not stand over an empty list.
        if (EquationDegree(coefficients) < 2) {
            Lbl_Gleichung->SetCaption(QString());
            ResultsValid = 0;
            ShowCatalogueMessage(kMessageDegreeTooLow, {}, MsgDlgType::Error);
            return;
        }
        solution = SolvePolynomialEquation(coefficients);
    } catch (const Error& error) {
        // A coefficient that is no number, or an arithmetic fault: nothing is listed.
        ResultsValid = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    // Row i describes solution.Roots[i]. The loop uses one index for both, so EquationRootRows has
    // to keep the order of the roots and must not return more rows than there are roots.
    const QStringList rows = EquationRootRows(solution);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Lb_Gleichung->Items().Add(rows.at(i));
        const PolynomialRoot& root = solution.Roots[static_cast<std::size_t>(i)];
        if (root.Im != 0) continue;   // complex roots are not handed to the graph
        // Stores the 1-based number of the row just added, so that a root can be matched to its
        // line in the list. If rows 1 and 4 are real and 2 and 3 complex, this list receives 1 and
        // 4 while EquationRoots receives the two values.
        if (EquationRootsY) *EquationRootsY << IntToStr(Lb_Gleichung->Items().Count());
        if (EquationRoots) *EquationRoots << FloatToStr(root.Re);
    }
    Lbl_Gleichung->SetCaption(EquationPolynomialText(texts) + QStringLiteral(" = 0 :"));
    Lbl_Gleichung->SetVisible(true);
    SetListBoxScrollWidth(true, {Lb_Gleichung});
}

// The calculation is always repeated here, so the graph shows what the edits hold now and not what
// was last calculated. The root lists are emptied first, because an earlier press of Calculate may
// have left entries in them.
void PolynomialEquationsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (EquationRoots) EquationRoots->clear();
    if (EquationRootsY) EquationRootsY->clear();
    Btn_BerechnenClick(Btn_Berechnen);
    if (ResultsValid != 1) return;
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    GraphHandOff handOff;
    handOff.FormulaListMode = 0;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

// Fills, calculates, sets the display options and only then opens the graph, which has to find the
// options already set. n must be 1 to 3, as it indexes kExamples without a check.
void PolynomialEquationsWindow::FillExample(int n, QObject* Sender) {
    const EquationExample& e = kExamples[n - 1];
    SetCoefficientMasks();
    MaskEdit* edits[] = {Ed_4, Ed_3, Ed_2, Ed_1, Ed_0};
    // The table is written with a decimal point, but StrToFloat reads the edits in the local
    // format, hence the conversion.
    for (int i = 0; i < 5; ++i) edits[i]->SetText(DecimalToLocale(QString::fromUtf16(e.coefficients[i])));
    AlignMaskEditNumbers({Ed_4, Ed_3, Ed_2, Ed_1, Ed_0});
    Btn_BerechnenClick(Btn_Berechnen);
    Chb_Pkt->SetChecked(e.markWithText);
    Chb_Werte->SetChecked(e.showValues);
    // Example 2 graphically also runs for the four graph layouts.
    const MenuItem* graphicItems[] = {Beispiel31, Beispiel1mitGraph1, Beispiel51};
    // A numeric item is never in this table, so its example ends with the listed roots. When the
    // graph is opened, Btn_GraphClick calculates a second time; it empties the root lists first,
    // which keeps the roots of the run above from appearing twice.
    if (Sender == graphicItems[n - 1] || (n == 2 && IsGraphicExampleSender(Sender))) Btn_GraphClick(Sender);
    FocusTopPanel();
}

void PolynomialEquationsWindow::Beispiel11Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(1, Sender); });
}

void PolynomialEquationsWindow::Beispiel21Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(2, Sender); });
}

void PolynomialEquationsWindow::Beispiel41Click(QObject* Sender) {
    RunNumericExample([this, Sender] { FillExample(3, Sender); });
}

void PolynomialEquationsWindow::Beispiel31Click(QObject* Sender) {
    RunGraphicExample(Sender, false, [this, Sender] {
        // Set before FillExample, since that call already opens the graph.
        GraphShowText = 0;
        FillExample(1, Sender);
    });
}

void PolynomialEquationsWindow::Beispiel1mitGraph1Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        Chb_Werte->SetChecked(true);
        FillExample(2, Sender);
        // Reset only after FillExample has returned, thus after the graph was handed over.
        ExampleRunning = 0;
    });
}

void PolynomialEquationsWindow::Beispiel51Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] { FillExample(3, Sender); });
}

}  // namespace kv
