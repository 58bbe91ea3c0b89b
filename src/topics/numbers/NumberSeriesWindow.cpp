// Arithmetic and geometric series window: controls, menus, the solver's
// command, the term table, the graph hand-off, the examples and the print
// command.
#include "topics/numbers/NumberSeriesWindow.h"

#include <QFont>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/SeriesSolver.h"

namespace kv {

namespace {

// Both blocks of edits share one path. Calculate reads the five edits of the checked block,
// SolveSeries fills in the unknown ones, and the results go back into the edits and Lbl_Gleichung.
// That label is more than output: FillSeriesTable takes the term formula from its caption, and
// FormulaShown decides by it whether the graph can be opened. The table step then fills the list,
// the partial sum and the points for the graph window. Examples and the graph button run the same
// calculation, so the formula has to be written before the table is computed.
constexpr int kWidth = 720;
constexpr int kTopHeight = 470;
// The comma in the mask is a literal, so the text of an edit can be non-empty although no number
// was entered. Code that asks whether a value was given therefore uses HoldsDigit and not isEmpty.
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";
constexpr char16_t kCountMask[] = u"99999;1; ";

constexpr int kMessageWrongCount = 95;    // "Exactly %s values are necessary for the computation !"
constexpr int kMessageNoResult = 101;     // "No result !"
constexpr int kMessageNoExact = 104;      // "No exact result !"
constexpr int kMessageNTooHigh = 213;     // "Input value for n too high (max. 100) !"

constexpr PrintCommand kPrint222[] = {
    {"Druckvorschau1", u"Print preview", ReportForm::Results, kReportSeries, 1},
};

constexpr TopicWindowValues kValues222{
    .Unit = 222,
    .Caption = u"Arithmetic and geometric series",
    .StatusText = u" Arithmetic and geometric series",
    .StatusWritten = StatusMoment::FormPaint,
    .HelpContext = 2805,
    .StyleIndex = kStyleSeries,
    .HasBusy = true,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 15,
    .LayoutNames = u"GroupBox1 GroupBox2 GroupBox3 GroupBox5 GroupBox6 Rb_1 Rb_2",
    .Print = kPrint222,
    .DefaultCursorAfterBusy = true,
};

// The texts an entered zero leaves in a number edit, with the program's separator.
bool IsEnteredZero(const QString& stripped) {
    // The comparison is exact, so the caller has to remove the blanks first. "0,00" matches,
    // "10,0" does not.
    static const char* const kZeros[] = {"0,", "0,0", "0,00", "0,000", ",0", ",00", ",000"};
    for (const char* z : kZeros) {
        QString text = QString::fromLatin1(z);
        // The list is written with a comma; where the separator is a point, "0,00" is compared as
        // "0.00".
        text.replace(u',', NumberSeparator());
        if (stripped == text) return true;
    }
    return false;
}

// The test for a filled number edit: a lone separator or sign, as in "-,", counts as empty, while
// "0," counts as a value.
bool HoldsDigit(const QString& text) {
    for (QChar c : text)
        if (c.isDigit()) return true;
    return false;
}

// Text that StrToIntDef cannot read, an empty edit included, gives 0, so callers have to cope with
// a bound of 0.
int WholeNumber(const MaskEdit* edit) { return static_cast<int>(StrToIntDef(Trim(edit->Text()), 0)); }

}  // namespace

NumberSeriesWindow::NumberSeriesWindow(QWidget* parent)
    : TermTableForm(parent, kValues222,
                    {u"Example &Arithmetic series numerically", u"Example &Geometric series numerically",
                     u"Example A&rithmetic series graphically", u"Example G&eometric series graphically"},
                    {SeriesIndexList, SeriesValueList}, kWidth, kTopHeight) {
    setObjectName(QStringLiteral("Form222"));
    // The first print item is led through Drucken1Click, which prepares an empty table before it
    // calls the print command itself. The items come from the base class, so this has to follow
    // its constructor.
    if (!PrintItems.empty()) PrintItems[0]->OnClick = [this](QObject* s) { Drucken1Click(s); };
    BuildControls();
}

void NumberSeriesWindow::BuildControls() {
    // Builds five rows of label and edit, 30 pixels apart: row 2 has its label at y = 88 and its
    // edit at y = 84. The edits come back in the order of the names, which both blocks have to
    // keep the same.
    auto block = [&](GroupBox* box, const char* const names[5], const char* const labels[5], const QString captions[5],
                     MaskEdit* edits[5]) {
        for (int i = 0; i < 5; ++i) {
            AddLabel(box, labels[i], {12, 28 + 30 * i, 120, 18}, captions[i]);
            edits[i] = Make<MaskEdit>(box, names[i], {150, 24 + 30 * i, 130, 24});
        }
    };
    Rb_1 = Make<RadioButton>(Pan_Oben, "Rb_1", {12, 6, 220, 20}, QStringLiteral("Arithmetic series"));
    Rb_1->SetChecked(true);
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {8, 28, 300, 180}, QString());
    {
        static const char* const names[5] = {"Ed_A1", "Ed_An", "Ed_n", "Ed_d", "Ed_Sn"};
        static const char* const labels[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
        const QString captions[5] = {QStringLiteral("Term a(1)"), QStringLiteral("Term a(n)"),
                                     QStringLiteral("Count n"), QStringLiteral("Difference d"),
                                     QStringLiteral("Sum s(n)")};
        MaskEdit* edits[5];
        block(GroupBox6, names, labels, captions, edits);
        // The same order as in Block; the kSeries indices rely on it.
        Ed_A1 = edits[0], Ed_An = edits[1], Ed_n = edits[2], Ed_d = edits[3], Ed_Sn = edits[4];
    }
    Rb_2 = Make<RadioButton>(Pan_Oben, "Rb_2", {12, 214, 220, 20}, QStringLiteral("Geometric series"));
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 236, 300, 180}, QString());
    {
        static const char* const names[5] = {"Ed_A1_Geom", "Ed_An_Geom", "Ed_N_Geom", "Ed_Q", "Ed_Sn_Geom"};
        static const char* const labels[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
        const QString captions[5] = {QStringLiteral("Term a(1)"), QStringLiteral("Term a(n)"),
                                     QStringLiteral("Count n"), QStringLiteral("Quotient q"),
                                     QStringLiteral("Sum s(n)")};
        MaskEdit* edits[5];
        block(GroupBox2, names, labels, captions, edits);
        Ed_A1_Geom = edits[0], Ed_An_Geom = edits[1], Ed_N_Geom = edits[2], Ed_Q = edits[3], Ed_Sn_Geom = edits[4];
    }
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 422, 300, 46}, QStringLiteral("Display"));
    AddLabel(GroupBox5, "Label11", {12, 20, 50, 18}, QStringLiteral("Series"));
    Image1 = Make<Image>(GroupBox5, "Image1", {66, 18, 60, 20});
    Chb_Fuell = Make<CheckBox>(GroupBox5, "Chb_Fuell", {150, 18, 140, 20}, QStringLiteral("Brush points"));
    Chb_Fuell->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {316, 6, 396, 96}, QStringLiteral("Result"));
    AddLabel(GroupBox3, "Label12", {12, 22, 60, 18}, QStringLiteral("Result:"));
    Lbl_Folge = AddLabel(GroupBox3, "Lbl_Folge", {80, 22, 200, 18}, QStringLiteral("Series"));
    AddLabel(GroupBox3, "Label13", {12, 46, 40, 18}, QStringLiteral("a(k)"));
    AddLabel(GroupBox3, "Label14", {56, 46, 14, 18}, QStringLiteral("="));
    Lbl_Gleichung = AddLabel(GroupBox3, "Lbl_Gleichung", {80, 46, 300, 18}, QStringLiteral("Lbl_Gleichung"));
    // Stays hidden until a calculation succeeds. The caption given here is a placeholder, which
    // FormulaShown refuses as a formula.
    Lbl_Gleichung->SetVisible(false);
    Lbl_ZweitLsg = AddLabel(GroupBox3, "Lbl_ZweitLsg", {12, 70, 120, 18}, QStringLiteral("Second result:"));
    Lbl_ZweitLsg_Ausg = AddLabel(GroupBox3, "Lbl_ZweitLsg_Ausg", {140, 70, 200, 18}, QString());
    Lbl_ZweitLsg->SetVisible(false);
    Lbl_ZweitLsg_Ausg->SetVisible(false);
    for (Label* l : {Lbl_Folge, Lbl_Gleichung, Lbl_ZweitLsg_Ausg}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {316, 108, 396, 360}, QStringLiteral("Table"));
    MakeTermTable(GroupBox1, {10, 40, 376, 210},
                  {{"Label15", "Label16", "Label17"}, {u"No", u"Term", u"Partial sum"}});
    Chb_Tabelle = Make<CheckBox>(GroupBox1, "Chb_Tabelle", {12, 260, 140, 20}, QStringLiteral("List in table"));
    Chb_Tabelle->SetChecked(true);
    AddLabel(GroupBox1, "Label18", {170, 262, 80, 18}, QStringLiteral("up to no."));
    Ed_Ausg_Max = Make<MaskEdit>(GroupBox1, "Ed_Ausg_Max", {256, 258, 80, 24});
    Chb_Part = Make<CheckBox>(GroupBox1, "Chb_Part", {12, 292, 150, 20}, QStringLiteral("Partial sum from"));
    Ed_Von = Make<MaskEdit>(GroupBox1, "Ed_Von", {166, 290, 80, 24});
    AddLabel(GroupBox1, "Label19", {254, 294, 24, 18}, QStringLiteral("to"));
    Ed_Bis = Make<MaskEdit>(GroupBox1, "Ed_Bis", {280, 290, 80, 24});
    AddLabel(GroupBox1, "Label20", {12, 326, 100, 18}, QStringLiteral("Partial sum:"));
    Lbl_Part = AddLabel(GroupBox1, "Lbl_Part", {120, 326, 240, 18}, QString());
    Lbl_Part->SetVisible(false);
    {
        QFont f = Lbl_Part->font();
        f.setBold(true);
        Lbl_Part->setFont(f);
    }

    static constexpr FrameButton kDelete[] = {{"Btn_Loeschen", u"&Delete", 244, 10, 110, 28}};
    Btn_Loeschen = MakeTermButtons(kDelete).front();
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };

    // Both blocks get the same handlers. Block reads the member pointers, so all ten edits must
    // exist by now.
    for (bool geometric : {false, true}) {
        RadioButton* radio = geometric ? Rb_2 : Rb_1;
        const std::array<MaskEdit*, 5> edits = Block(geometric);
        for (MaskEdit* e : edits) {
            // A click into an edit also checks the radio button of its block, so that Calculate
            // reads the block the user is working in. The pointer is captured by value because the
            // loop variable is gone when the click comes.
            e->OnClick = [radio](QObject* s) {
                SelectAllMaskEdit(s);
                radio->SetChecked(true);
            };
            e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { NumberEditKeyDown(s, key, shift); };
            // The count n is a whole number under its own mask, so it must not get the enter and
            // exit handlers, which would put the decimal mask on it.
            if (e == edits[kSeriesN]) continue;
            e->OnEnter = [this](QObject* s) { Ed_A1Enter(s); };
            e->OnExit = [this](QObject* s) { Ed_A1Exit(s); };
        }
        // Links each edit to the next, 0 to 1 up to 3 to 4; the line after the loop closes the
        // ring from the sum back to a(1).
        for (std::size_t i = 0; i + 1 < edits.size(); ++i) AddEnterJump(edits[i], edits[i + 1]);
        AddEnterJump(edits[4], edits[0]);
    }
    // These three belong to the table and not to a block, so clicking them leaves the radio
    // buttons alone.
    for (MaskEdit* e : {Ed_Von, Ed_Bis, Ed_Ausg_Max}) e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    Ed_Von->OnExit = [this](QObject* s) { Ed_VonExit(s); };
    Ed_Bis->OnExit = [this](QObject* s) { Ed_VonExit(s); };
    Ed_Ausg_Max->OnExit = [this](QObject* s) { Ed_Ausg_MaxExit(s); };
}

// The position in the array is the index used everywhere else: kSeriesA1, kSeriesAn, kSeriesN,
// kSeriesStep, kSeriesSum, as well as SeriesInput::Q and SeriesSolution::Values. Changing the
// order here would hand the solver the wrong quantities without any error.
std::array<MaskEdit*, 5> NumberSeriesWindow::Block(bool geometric) const {
    if (geometric) return {Ed_A1_Geom, Ed_An_Geom, Ed_N_Geom, Ed_Q, Ed_Sn_Geom};
    return {Ed_A1, Ed_An, Ed_n, Ed_d, Ed_Sn};
}

// Visibility alone is not enough: a failed calculation empties the caption but leaves the label
// visible. The caption is therefore also checked for being blank and for the placeholder from
// BuildControls.
bool NumberSeriesWindow::FormulaShown() const {
    const QString caption = Trim(Lbl_Gleichung->Caption());
    return Lbl_Gleichung->Visible() && !caption.isEmpty() &&
           caption.compare(QStringLiteral("Lbl_Gleichung"), Qt::CaseInsensitive) != 0;
}

void NumberSeriesWindow::FormCreate() {
    TermTableForm::FormCreate();
    GraphStyleIndex = kStyleSeries;
    DrawPenPreview(*Image1, 1);
    AlignMaskEditNumbersOrClear({Ed_A1, Ed_An, Ed_d, Ed_Sn});
    SetEditMasks({Ed_Von, Ed_Bis, Ed_Ausg_Max}, QString::fromUtf16(kTermIndexMask));
    // With these starting values the table runs to term 100 and the partial sum covers a(1) to
    // a(100).
    Ed_Von->SetText(QStringLiteral("1"));
    Ed_Bis->SetText(QStringLiteral("100"));
    Ed_Ausg_Max->SetText(QStringLiteral("100"));
    Ed_Ausg_Max->SetMaxLength(6);
    SetEditMasks({Ed_n, Ed_N_Geom}, QString::fromUtf16(kCountMask));
    AlignMaskEditNumbersOrClear({Ed_A1, Ed_An, Ed_d, Ed_Sn});
}

// --- edits ------------------------------------------------------------------------------

void NumberSeriesWindow::Ed_A1Enter(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    // Only an edit without a digit gets the mask; one that already holds a number keeps its text
    // as it is. The selection follows afterwards, so it covers the text as the mask leaves it.
    if (!HoldsDigit(edit->Text())) SetEditMasks({edit}, QString::fromUtf16(kNumberMask));
    SelectAllMaskEdit(Sender);
}

void NumberSeriesWindow::Ed_A1Exit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    // An entered zero is a real value, for example a difference of 0, so it goes to the variant
    // for filled edits and not to the one that may clear the edit. If it were cleared, the solver
    // would count one given value less.
    if (IsEnteredZero(StripBlanks(edit->Text()))) AlignFilledMaskEditNumbers({edit});
    else AlignMaskEditNumbersOrClear({edit});
}

void NumberSeriesWindow::Ed_Ausg_MaxExit(QObject*) {
    // A blank bound would be read as 0 by WholeNumber; with 1 the table has at least its first
    // term.
    if (Trim(Ed_Ausg_Max->Text()).isEmpty()) Ed_Ausg_Max->SetText(QStringLiteral("1"));
}

// --- the calculation ----------------------------------------------------------------------

void NumberSeriesWindow::Btn_Ebene_BerechnenClick(QObject* Sender) {
    // The table computation polls for an abort while it runs, so a click may arrive in the middle
    // of it. Busy keeps a second calculation from starting then.
    if (Busy) return;
    Calculate(Sender);
}

// Sender tells who asked: with Btn_Graph the partial sum stays visible and a wrong count of values
// may be passed over, as the case below explains. Every other sender gets the full reset and the
// message.
void NumberSeriesWindow::Calculate(QObject* Sender) {
    const bool fromGraph = Sender == Btn_Graph;
    Lbl_ZweitLsg_Ausg->SetVisible(false);
    Lbl_ZweitLsg->SetVisible(false);
    if (!fromGraph) Lbl_Part->SetVisible(false);
    const bool geometric = Rb_2->Checked();
    Lbl_Folge->SetCaption(geometric ? QStringLiteral("Geom. series") : QStringLiteral("Arithm. series"));
    const std::array<MaskEdit*, 5> edits = Block(geometric);

    SeriesInput input;
    input.Geometric = geometric;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const QString text = StripBlanks(edits[i]->Text());
        // An edit without a digit is an unknown and keeps its Given flag unset. A typed zero does
        // not end up here, so 0 and "not entered" stay distinct for the solver.
        if (!HoldsDigit(text)) continue;
        long double value = 0;
        if (!TryStrToFloat(text, value)) {
            ShowErrorMessage(QStringLiteral("'%1' is not a valid floating point value").arg(text));
            // Leaves before the solver runs, so the edits, the formula and the table keep their
            // contents.
            return;
        }
        input.Q[i] = {true, value};
    }
    const SeriesSolution solution = SolveSeries(input);
    // Empties the captions without hiding the labels; the empty formula caption is what makes
    // FormulaShown return false afterwards.
    auto emptyResults = [this] {
        Lbl_Gleichung->SetCaption({});
        Lbl_Part->SetCaption({});
        Lbl_ZweitLsg_Ausg->SetCaption({});
        Lb_Folgen->Clear();
    };
    switch (solution.Status) {
        case SeriesStatus::NTooHigh:
            // Only the formula is dropped, which is enough to stop the graph command; edits and
            // table keep their contents.
            Lbl_Gleichung->SetCaption({});
            ShowCatalogueMessage(kMessageNTooHigh, {}, MsgDlgType::Information);
            return;
        case SeriesStatus::WrongCount:
            // After a solved calculation all five edits are filled, the three given and the two
            // computed, so a click on the graph button meets a count of 5 instead of 3. As long as
            // a formula is shown this is no mistake of the user: return without a message and let
            // Btn_GraphClick go on with that formula.
            if (fromGraph && FormulaShown()) return;
            emptyResults();
            ShowCatalogueMessage(kMessageWrongCount, {QStringLiteral("3")}, MsgDlgType::Information);
            return;
        case SeriesStatus::NoResult:
            // Only the edits that were not given are emptied, so the user can correct the input
            // without typing it again.
            for (std::size_t i = 0; i < edits.size(); ++i)
                if (!input.Q[i].Given) edits[i]->SetText({});
            emptyResults();
            ShowCatalogueMessage(kMessageNoResult, {}, MsgDlgType::Information);
            return;
        case SeriesStatus::NoExactResult:
            for (std::size_t i = 0; i < edits.size(); ++i)
                if (!input.Q[i].Given) edits[i]->SetText({});
            ShowCatalogueMessage(kMessageNoExact, {}, MsgDlgType::Information);
            return;
        case SeriesStatus::Solved:
            break;
    }
    // The count n is left out because it keeps its own mask. For the others the mask comes first,
    // then the values, and the alignment last.
    const std::vector<MaskEdit*> numbers{edits[kSeriesA1], edits[kSeriesAn], edits[kSeriesStep], edits[kSeriesSum]};
    SetEditMasks(numbers, QString::fromUtf16(kNumberMask));
    // Only the computed quantities are written; the given ones keep the text the user typed.
    for (int index : solution.Computed) {
        const auto i = static_cast<std::size_t>(index);
        edits[i]->SetText(FloatToStr(solution.Values[i]));
    }
    // Has to stand before FillSeriesTable, which reads the formula from this caption.
    Lbl_Gleichung->SetCaption(solution.Formula);
    Lbl_Gleichung->SetVisible(true);
    // Both labels were hidden at the start, so a second result of an earlier calculation cannot
    // remain on view.
    if (!solution.SecondResult.isEmpty()) {
        Lbl_ZweitLsg_Ausg->SetCaption(solution.SecondResult);
        Lbl_ZweitLsg_Ausg->SetVisible(true);
        Lbl_ZweitLsg->SetVisible(true);
    }
    FillSeriesTable();
    AlignFilledMaskEditNumbers(numbers);
}

void NumberSeriesWindow::FillSeriesTable() {
    // Without the check mark nothing below happens: list, points and GraphFunctionTerm stay as
    // they were.
    if (!Chb_Tabelle->Checked()) return;
    GraphFunctionTerm = Trim(Lbl_Gleichung->Caption());
    // The label writes the term in K, the table computation gets it in X: "2*K+1" becomes "2*X+1".
    // Only the capital letter is replaced.
    GraphFunctionTerm.replace(u'K', u'X');
    ClearTermPoints();
    Lb_Folgen->Clear();
    const int max = WholeNumber(Ed_Ausg_Max), from = WholeNumber(Ed_Von), to = WholeNumber(Ed_Bis);
    SeriesTable table;
    {
        // The busy state covers just the computation and ends with this block, before the results
        // are shown; the table is declared outside so that it outlives it.
        BusyScope busy(*this, true);
        table = ComputeSeriesTable(GraphFunctionTerm, max, from, to, Chb_Part->Checked(),
                                   [this] { return AbortPolled(); });
    }
    // After an abort, whatever the table holds is still listed, but the partial sum is hidden
    // below because it may be incomplete.
    SetTermPoints(table.Indices, table.Values);
    ListTermRows(table.Rows);
    Lbl_Part->SetCaption(table.PartialSumText);
    Lbl_Part->SetVisible(!table.Aborted && Chb_Part->Checked());
}

void NumberSeriesWindow::Btn_GraphClick(QObject*) {
    if (Busy) return;
    Calculate(Btn_Graph);
    // Calculate has already shown its message where it failed, so this return needs none of its
    // own.
    if (!FormulaShown()) return;
    ShowTermsInGraph();
}

// Empties both blocks, whichever is checked. The bounds and check boxes of the table keep their
// settings.
void NumberSeriesWindow::Btn_LoeschenClick(QObject*) {
    if (Busy) return;
    Lb_Folgen->Clear();
    for (bool geometric : {false, true})
        for (MaskEdit* e : Block(geometric)) e->SetText({});
    Lbl_ZweitLsg->SetVisible(false);
    Lbl_ZweitLsg_Ausg->SetVisible(false);
    Lbl_ZweitLsg_Ausg->SetCaption({});
    Lbl_Gleichung->SetVisible(false);
    Lbl_Gleichung->SetCaption({});
    AlignMaskEditNumbersOrClear({Ed_A1, Ed_An, Ed_d, Ed_Sn, Ed_A1_Geom, Ed_An_Geom, Ed_Q, Ed_Sn_Geom});
}

// --- examples ---------------------------------------------------------------------------

void NumberSeriesWindow::LoadNumericExample(int number) {
    // Example 2 is the geometric one, any other number the arithmetic one.
    const bool geometric = number == 2;
    (geometric ? Rb_2 : Rb_1)->SetChecked(true);
    Btn_Loeschen->SetEnabled(true);
    // The solver needs exactly three values, so anything left from an earlier calculation has to
    // go before the example is entered.
    Btn_LoeschenClick(Btn_Loeschen);
    const std::array<MaskEdit*, 5> edits = Block(geometric);
    SetEditMasks({edits[kSeriesN]}, QString::fromUtf16(kCountMask));
    // Arithmetic: -2, 3 and n = 22 give d = 5/21, about 0.238, and the sum 22 * (-2 + 3) / 2 = 11.
    // Geometric: 3, 1 and n = 6 give q as the fifth root of 1/3, about 0.803, and a sum of about
    // 11.14.
    edits[kSeriesA1]->SetText(geometric ? QStringLiteral("3") : QStringLiteral("-2"));
    edits[kSeriesAn]->SetText(geometric ? QStringLiteral("1") : QStringLiteral("3"));
    edits[kSeriesN]->SetText(geometric ? QStringLiteral("6") : QStringLiteral("22"));
    Chb_Part->SetChecked(true);
    Chb_Tabelle->SetChecked(true);
    Btn_Ebene_BerechnenClick(Btn_Ebene_Berechnen);
}

// FillSeriesTable returns early without the check mark, and the graph would then get no new
// points.
void NumberSeriesWindow::PrepareGraphicExample() { Chb_Tabelle->SetChecked(true); }

// --- print ------------------------------------------------------------------------------

void NumberSeriesWindow::Drucken1Click(QObject* Sender) {
    if (Busy) return;
    SeriesPrintFlag = 0;
    // An empty list gets one blank row for the time of the print command. The flag remembers this,
    // so the row is removed afterwards while a filled table stays untouched.
    if (Lb_Folgen->count() == 0) {
        SeriesPrintFlag = 1;
        Lb_Folgen->Items().Add(QString());
    }
    PrintCommandClick(Sender);
    if (SeriesPrintFlag == 1) Lb_Folgen->Clear();
}

}  // namespace kv
