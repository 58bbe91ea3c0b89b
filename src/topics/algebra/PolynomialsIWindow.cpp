// "Polynomials I": the window, the condition rows, the calculation, the
// graph hand-off and the examples.
#include "topics/algebra/PolynomialsIWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/LinearSolvers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Make.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/ExampleMenuItems.h"
#include "topics/calculus/FormulaListGraph.h"

namespace kv {

namespace {

// Lets the user state up to six conditions on a polynomial, solves them for the coefficients,
// analyses the result over a range and hands it to the graph. The constructor builds the controls;
// FormCreate fills them and creates the shared result lists, which FormClose drops.
// Btn_BerechnenClick does the calculation and publishes conditions, coefficients and lists in
// shared variables that the graph marks and the report read. Btn_GraphClick calculates first, then
// passes on the curves. The examples drive these same handlers. The window can be closed while an
// analysis runs, so the code after one checks for that.
constexpr int kClientWidth = 780;
constexpr int kTopHeight = 500;
constexpr int kBottomHeight = 44;
constexpr int kMessageNoPolynomial = 227;
// Six places stand before the separator and three after it, so the largest entry is 999999,999,
// just under kEditLimit. The first place also takes a sign.
const QString kNumberMask = QStringLiteral("#99999,999;1; ");

// The bound of what a number edit's mask can hold.
constexpr long double kEditLimit = 1000000;

constexpr PrintCommand kPrint297[] = {{"Drucken11", u"Print preview", ReportForm::Results, kReportPolynomialsI, 1}};

// The mask text repeats kNumberMask, which FormCreate and SetExample apply to the same fourteen
// edits; the two have to stay equal.
constexpr EditMaskRow kMasks297[] = {
    {u"Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_7 Ed_8 Ed_9 Ed_10 Ed_11 Ed_12 Ed_Von Ed_Bis", u"#99999,999;1; "}};
constexpr EnterJump kJumps297[] = {{"Ed_12", "Ed_1"}};

constexpr TopicWindowValues kValues297{
    .Unit = 297,
    .Caption = u"Polynomials I",
    .StatusText = u" Polynomials I",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 20100,
    .StyleIndex = 117,
    .HasBusy = true,
    // The five groups move down by 25; the window grows by 30.
    .LayoutMode = 0,
    .LayoutShift = 25,
    .LayoutExtra = 5,
    .LayoutNames = u"GroupBox1 GroupBox2 GroupBox3 GroupBox4 GroupBox5",
    .Print = kPrint297,
    .FocusPanel = "Pan_Oben",
    .Masks = kMasks297,
    .EnterJumps = kJumps297,
    .DefaultCursorAfterBusy = true,
};

// Where the kind label of a row stands: beside the position edit, or in its
// place while the condition fixes a coefficient.
constexpr int kKindLabelLeft = 8;
// Moves the label from 8 to 66, into the space that the hidden position edit, at 34 to 108, leaves
// free.
constexpr int kCoefficientLabelShift = 58;

// A number as typed, within what the edit's mask can hold; empty reads as 0.
// A text that is no number, or one beyond the mask, throws ConvertError.
long double EditNumber(const MaskEdit* edit) {
    const QString text = StripBlanks(edit->Text());
    // A masked edit with nothing typed still holds the separator, so once the blanks are gone a
    // lone separator also means empty.
    if (text.isEmpty() || text == QString(FormatSettings.DecimalSeparator)) return 0;
    const long double v = StrToFloat(text);
    // The test is negated so that a NaN, for which every comparison is false, is refused too. The
    // bound itself is out of range: 999999.999 passes, 1000000 throws.
    if (!(std::fabs(v) < kEditLimit)) throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// The text ends in an open bracket because the position edit and the separate Close label follow
// it. Coefficient also lands in the default, and ConditionRowClick replaces that caption at once.
QString KindCaption(PolyConditionKind kind) {
    switch (kind) {
    case PolyConditionKind::Slope: return QStringLiteral("f'(");
    case PolyConditionKind::Curvature: return QStringLiteral("f''(");
    default: return QStringLiteral("f(");
    }
}

}  // namespace

PolynomialsIWindow::PolynomialsIWindow(QWidget* parent) : TopicForm(parent, kValues297) {
    setObjectName(QStringLiteral("Form297"));
    TopicMenuOptions menu;
    // The callback fills Beispiel1 to Beispiel4 and binds their handlers while the menu is being
    // built.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        AddNumericAndGraphicExamples(examples, Beispiel1, Beispiel3, Beispiel2, Beispiel4);
        Beispiel1->OnClick = [this](QObject* s) { Beispiel1Click(s); };
        Beispiel3->OnClick = [this](QObject* s) { Beispiel3Click(s); };
        Beispiel2->OnClick = [this](QObject* s) { Beispiel2Click(s); };
        Beispiel4->OnClick = [this](QObject* s) { Beispiel4Click(s); };
    };
    BuildStandardMenu(menu);
    // Needs the two graphic items, so it has to follow the building of the menu.
    AddGraphicExampleItems({Beispiel2, Beispiel4});

    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Panel2);
    Panel2->setObjectName(QStringLiteral("Panel2"));

    // The conditions: three columns of two rows.
    GroupBox* conditions =
        Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 176}, QStringLiteral("Conditions"));
    const char* numberNames[] = {"Label5", "Label10", "Label26", "Label27", "Label28", "Label29"};
    const char* closeNames[] = {"Label3", "Label13", "Label16", "Label19", "Label22", "Label25"};
    const char* equalsNames[] = {"Label1", "Label11", "Label14", "Label17", "Label20", "Label23"};
    // The order is a contract: Kind casts a button's place in its row to PolyConditionKind, and
    // the graph marks, the legend and the report use the same numbers 0 to 3.
    const char* kindCaptions[] = {"f(x)", "f'(x)", "f''(x)", "a(n)"};
    // Rows fill the columns downwards: k = 3 gives column 1, second place, at left 258 and top 96.
    // Its controls are RadioButton13 to RadioButton16, Lbl_4, Ed_7 for the position and Ed_8 for
    // the value. The mask and jump tables find the edits by these names, so the numbering must
    // hold.
    for (int k = 0; k < 6; ++k) {
        const int left = 8 + (k / 2) * 250;
        const int top = 18 + (k % 2) * 78;
        Row& row = rows_[static_cast<std::size_t>(k)];
        row.Number = Make<Label>(conditions, numberNames[k], {left + 4, top, 120, 16},
                                 IntToStr(k + 1) + QStringLiteral(". Condition"));
        const QString panelName = QStringLiteral("Panel") + IntToStr(k + 3);
        // The byte array behind constData is a temporary that lives until the end of this
        // statement, so the pointer is good for the call alone.
        row.Box = Make<Panel>(conditions, panelName.toLatin1().constData(), {left, top + 16, 244, 56});
        for (int b = 0; b < 4; ++b) {
            const QString name = QStringLiteral("RadioButton") + IntToStr(4 * k + b + 1);
            RadioButton* button = Make<RadioButton>(row.Box, name.toLatin1().constData(), {6 + b * 58, 4, 56, 18},
                                                    QString::fromLatin1(kindCaptions[b]));
            // Flat index, four buttons to a row: row 2 holds entries 8 to 11.
            RadioButtons[static_cast<std::size_t>(4 * k + b)] = button;
            // k is captured by value, so each button keeps its own row after the loop has moved
            // on.
            button->OnClick = [this, k](QObject*) { ConditionRowClick(k); };
        }
        const QString labelName = QStringLiteral("Lbl_") + IntToStr(k + 1);
        Lbl[static_cast<std::size_t>(k)] =
            Make<Label>(row.Box, labelName.toLatin1().constData(), {kKindLabelLeft, 32, 50, 16}, QStringLiteral("f("));
        const QString xName = QStringLiteral("Ed_") + IntToStr(2 * k + 1);
        const QString vName = QStringLiteral("Ed_") + IntToStr(2 * k + 2);
        Ed[static_cast<std::size_t>(2 * k)] = Make<MaskEdit>(row.Box, xName.toLatin1().constData(), {34, 28, 74, 22});
        row.Close = Make<Label>(row.Box, closeNames[k], {110, 32, 8, 16}, QStringLiteral(")"));
        row.Equals = Make<Label>(row.Box, equalsNames[k], {122, 32, 10, 16}, QStringLiteral("="));
        Ed[static_cast<std::size_t>(2 * k + 1)] =
            Make<MaskEdit>(row.Box, vName.toLatin1().constData(), {136, 28, 100, 22});
        // Checked last, when the row's label, edits and bracket exist, since ConditionRowClick
        // touches them. With the value kind it also returns before it reads Spin_Grad, which is
        // created further down.
        RadioButtons[static_cast<std::size_t>(4 * k)]->SetChecked(true);
    }

    // The order.
    GroupBox* order = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 184, 150, 112}, QStringLiteral("Function order"));
    Make<Label>(order, "Label6", {12, 34, 50, 16}, QStringLiteral("Order:"));
    Spin_Grad = Make<SpinEdit>(order, "Spin_Grad", {66, 30, 60, 22});
    // Order 5 means six coefficients, as many as there are condition rows and coefficient labels.
    // PolynomialsIValue accepts the same range of 1 to 5, so a higher maximum needs changes in all
    // these places.
    Spin_Grad->SetMinValue(1);
    Spin_Grad->SetMaxValue(5);
    Spin_Grad->SetIncrement(1);
    Spin_Grad->SetValue(3);
    if (auto* line = Spin_Grad->findChild<QLineEdit*>()) line->setReadOnly(true);   // no typing, only the arrows
    // Bound after SetValue, so the starting order does not run the handler here; FormCreate calls
    // it once the edits are filled.
    Spin_Grad->OnChange = [this](QObject*) { Spin_Grad_xChange(); };

    // The options.
    GroupBox* options = Make<GroupBox>(Pan_Oben, "GroupBox5", {166, 184, 272, 112}, QStringLiteral("Options"));
    Make<Label>(options, "Label7", {12, 24, 160, 16}, QStringLiteral("Analysis range from x1 ="));
    Ed_Von = Make<MaskEdit>(options, "Ed_Von", {170, 20, 92, 22});
    Make<Label>(options, "Label8", {12, 52, 160, 16}, QStringLiteral("to x2 ="));
    Ed_Bis = Make<MaskEdit>(options, "Ed_Bis", {170, 48, 92, 22});
    Rb_Grob = Make<RadioButton>(options, "Rb_Grob", {10, 82, 64, 18}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(options, "Rb_Mittel", {74, 82, 68, 18}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(options, "Rb_Fein", {142, 82, 50, 18}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(options, "Rb_Sehrfein", {192, 82, 78, 18}, QStringLiteral("Very fine"));
    Rb_Grob->SetChecked(true);

    // What the graph shows.
    GroupBox* display = Make<GroupBox>(Pan_Oben, "GroupBox2", {446, 184, kClientWidth - 454, 112}, QStringLiteral("Display"));
    Image1 = Make<Image>(display, "Image1", {10, 27, 36, 10});
    Make<Label>(display, "Label9", {54, 24, 100, 16}, QStringLiteral("Function"));
    Image2 = Make<Image>(display, "Image2", {10, 49, 36, 10});
    Chb_Ableit1 = Make<CheckBox>(display, "Chb_Ableit1", {54, 44, 110, 18}, QStringLiteral("1st derivative"));
    Image3 = Make<Image>(display, "Image3", {10, 71, 36, 10});
    Chb_Ableit2 = Make<CheckBox>(display, "Chb_Ableit2", {54, 66, 110, 18}, QStringLiteral("2nd derivative"));
    Chb_0 = Make<CheckBox>(display, "Chb_0", {172, 18, 150, 18}, QStringLiteral("Brush analysis range"));
    Chb_Mark = Make<CheckBox>(display, "Chb_Mark", {172, 40, 150, 18}, QStringLiteral("Mark analysis range"));
    Chb_Pkt = Make<CheckBox>(display, "Chb_Pkt", {172, 62, 150, 18}, QStringLiteral("Mark points"));
    Chb_Beding = Make<CheckBox>(display, "Chb_Beding", {172, 84, 150, 18}, QStringLiteral("Condition point"));

    // The results.
    GroupBox* results = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 300, kClientWidth - 16, 194}, QStringLiteral("Results"));
    const char* captions[] = {"Zeros", "Extrema", "Inflection points"};
    const char* boxNames[] = {"Lb_Nullstellen", "Lb_Hochpunkte", "Lb_Wendepunkte"};
    // Holds the addresses of the member pointers, so the loop can assign the three members
    // themselves.
    ListBox** boxes[] = {&Lb_Nullstellen, &Lb_Hochpunkte, &Lb_Wendepunkte};
    for (int k = 0; k < 3; ++k) {
        const int left = 10 + k * 250;
        Make<Label>(results, ("Label" + std::to_string(31 + k)).c_str(), {left, 18, 200, 16},
                    QString::fromLatin1(captions[k]));
        *boxes[k] = Make<ListBox>(results, boxNames[k], {left, 36, 240, 100});
        (*boxes[k])->OnEnter = [this](QObject*) { FocusTopPanel(); };
    }
    Label30 = Make<Label>(results, "Label30", {10, 144, 160, 16}, QStringLiteral("Analysed function f(x) = "));
    Lbl_Funktion = Make<Label>(results, "Lbl_Funktion", {172, 144, kClientWidth - 200, 16});
    Make<Label>(results, "Label34", {10, 168, 90, 16}, QStringLiteral("Coefficients:"));
    // One label per possible coefficient, hidden until a calculation has a line for it.
    for (int j = 0; j < 6; ++j) {
        const QString name = QStringLiteral("Lbl_Koeff") + IntToStr(j + 1);
        Lbl_Koeff[static_cast<std::size_t>(j)] =
            Make<Label>(results, name.toLatin1().constData(), {102 + j * 108, 168, 104, 16});
        Lbl_Koeff[static_cast<std::size_t>(j)]->SetVisible(false);
    }

    // The buttons.
    Btn_Graph = Make<BitBtn>(Panel2, "Btn_Graph", {16, 9, 100, 27}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Panel2, "Btn_Berechnen", {124, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Panel2, "Btn_Fertig", {kClientWidth - 150, 9, 100, 27}, QStringLiteral("Cl&ose"));
    Image4 = Make<Image>(Panel2, "Image4", {kClientWidth - 40, 9, 27, 27});
    DrawTopicHelpGlyph(*Image4);
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };

    std::vector<MaskEdit*> numbers(Ed.begin(), Ed.end());
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    BindNumberEdits(std::span<MaskEdit* const>(numbers.data(), numbers.size()));
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image4);
}

void PolynomialsIWindow::FormCreate() {
    TopicForm::FormCreate();
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    DrawPenPreview(*Image3, 3);
    // From here until FormClose the lists exist. Code that may run outside that span, such as
    // ListOf in the graph topic, has to test for null.
    for (auto& list : PolyResultLists) list = std::make_unique<QStringList>();
    Lbl_Funktion->SetCaption(QString());
    // Entries 0 to 5 are both edits of the first three rows and start empty, which EditNumber
    // reads as 0.
    for (int k = 0; k < 12; ++k) Ed[static_cast<std::size_t>(k)]->SetText(k < 6 ? QString() : QStringLiteral("0"));
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    std::vector<MaskEdit*> numbers(Ed.begin(), Ed.end());
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    SetEditMasks(numbers, kNumberMask);
    AlignMaskEditNumbers(numbers);
    // Brings the rows into line with the starting order: at 3, the first four are shown and the
    // last two hidden.
    Spin_Grad_xChange();
}

// Raises StopRequested before anything is torn down, since an analysis may still be running. The
// global pointer is cleared only if it still names this window, so a different window registered
// there is left alone. Btn_GraphClick and the examples compare that pointer with this to notice
// the closing.
void PolynomialsIWindow::FormClose(CloseAction& action) {
    StopRequested = true;
    for (auto& list : PolyResultLists) list.reset();
    TopicForm::FormClose(action);
    if (gPolynomialsIWindow == this) gPolynomialsIWindow = nullptr;
}

// The first checked button wins; a row with none checked counts as a value condition.
PolyConditionKind PolynomialsIWindow::Kind(int row) const {
    for (int b = 0; b < 4; ++b)
        if (RadioButtons[static_cast<std::size_t>(4 * row + b)]->Checked()) return static_cast<PolyConditionKind>(b);
    return PolyConditionKind::Value;
}

// Calls the row handler directly, so label and edits follow the new kind without relying on a
// click event.
void PolynomialsIWindow::SetKind(int row, PolyConditionKind kind) {
    RadioButtons[static_cast<std::size_t>(4 * row + static_cast<int>(kind))]->SetChecked(true);
    ConditionRowClick(row);
}

void PolynomialsIWindow::ConditionRowClick(int row) {
    Label* label = Lbl[static_cast<std::size_t>(row)];
    MaskEdit* position = Ed[static_cast<std::size_t>(2 * row)];
    Row& r = rows_[static_cast<std::size_t>(row)];
    const PolyConditionKind kind = Kind(row);
    // Restores the ordinary look first, so that switching away from a coefficient brings the
    // position edit and the bracket back. The coefficient case then changes it again.
    position->SetVisible(true);
    r.Close->SetVisible(true);
    label->SetLeft(kKindLabelLeft);
    label->SetCaption(KindCaption(kind));
    if (kind != PolyConditionKind::Coefficient) return;
    // The condition fixes the coefficient of x^(order - (row - 1)).
    label->SetCaption(QStringLiteral("a(") + FloatToStrF(Spin_Grad->Value() - row, ffFixed, 12, 1) +
                      QStringLiteral(")"));
    position->SetVisible(false);
    label->SetLeft(kKindLabelLeft + kCoefficientLabelShift);
    // The calculation reads hidden edits as well, so the unused position gets a valid number. This
    // replaces whatever was typed there, and the 1 remains when the row goes back to another kind.
    position->SetText(QStringLiteral("1"));
    r.Close->SetVisible(false);
    AlignMaskEditNumbers({position});
}

void PolynomialsIWindow::ShowRow(int row, bool shown) {
    Row& r = rows_[static_cast<std::size_t>(row)];
    r.Number->SetVisible(shown);
    r.Box->SetVisible(shown);
    // The buttons are hidden one by one although their panel is hidden too, because the report
    // asks the row's first button with isHidden, which would not notice a hidden parent.
    for (int b = 0; b < 4; ++b) RadioButtons[static_cast<std::size_t>(4 * row + b)]->SetVisible(shown);
}

void PolynomialsIWindow::Spin_Grad_xChange() {
    const int order = Spin_Grad->Value();
    // Order n needs n + 1 conditions, so order 3 shows rows 0 to 3. The row handler runs for all
    // six rows because the index in an a(n) label depends on the order.
    for (int k = 0; k < 6; ++k) {
        ShowRow(k, k <= order || k < 2);
        ConditionRowClick(k);
    }
}

void PolynomialsIWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The analysis polls for a stop while it runs, so a second click can arrive in the middle of
    // it; it is ignored.
    if (Busy) return;
    Lbl_Funktion->SetCaption(QString());
    for (Label* label : Lbl_Koeff) label->SetVisible(false);
    // Cleared before the input is read: if a number cannot be read or no polynomial is found, the
    // shared coefficients stay zero instead of describing the previous function.
    Coefficients = {};
    PolyCoefficients = {};
    std::vector<MaskEdit*> numbers(Ed.begin(), Ed.end());
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    std::array<PolyCondition, 6> conditions{};
    PolyAnalysisInput input;
    try {
        // All six rows are read, whatever the order, so the text of a hidden row has to be a
        // number too. The shared arrays count from 1: row 0 goes to entry 1. If a later row
        // throws, the entries of the earlier rows have already changed.
        for (int k = 0; k < 6; ++k) {
            PolyCondition& c = conditions[static_cast<std::size_t>(k)];
            c.Kind = Kind(k);
            c.X = EditNumber(Ed[static_cast<std::size_t>(2 * k)]);
            c.Value = EditNumber(Ed[static_cast<std::size_t>(2 * k + 1)]);
            PolyConditionX[static_cast<std::size_t>(k + 1)] = c.X;
            PolyConditionValue[static_cast<std::size_t>(k + 1)] = c.Value;
        }
        input.From = EditNumber(Ed_Von);
        input.To = EditNumber(Ed_Bis);
    } catch (const ConvertError& error) {
        // Nothing typed is lost: the edits keep their texts.
        Singular = true;
        // Singular, set just above, also stands for unreadable input, so that Btn_GraphClick opens
        // no graph after this return. The old results go too, as they no longer belong to a valid
        // calculation.
        for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
        for (auto& list : PolyResultLists)
            if (list) list->clear();
        ShowErrorMessage(error.Message());
        return;
    }
    AlignMaskEditNumbers(numbers);
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
    for (auto& list : PolyResultLists)
        if (list) list->clear();
    // The conditions form a system of linear equations for the coefficients. Requirements that
    // contradict each other, such as f(1) = 2 beside f(1) = 3, have no solution, and the shared
    // coefficients then remain zero.
    const PolyConditionsSolution solution = SolvePolynomialConditions(Spin_Grad->Value(), conditions);
    Singular = solution.Singular;
    if (Singular) {
        ShowCatalogueMessage(kMessageNoPolynomial, {}, MsgDlgType::Error, 0);
        return;
    }
    Coefficients = solution.Coefficients;
    PolyCoefficients = solution.Coefficients;
    Lbl_Funktion->SetCaption(solution.Function);
    // Lbl_Koeff has six labels, so the solution must not bring more lines than that.
    for (int j = 0; j < solution.CoefficientLines.size(); ++j) {
        Lbl_Koeff[static_cast<std::size_t>(j)]->SetCaption(solution.CoefficientLines[j]);
        Lbl_Koeff[static_cast<std::size_t>(j)]->SetVisible(true);
    }
    input.Coefficients = solution.Coefficients;
    input.Count = solution.Count;
    // Coarse is 0, medium 1, fine 2 and very fine 3; with none of the buttons checked the scan is
    // coarse.
    input.Accuracy = Rb_Mittel->Checked() ? 1 : Rb_Fein->Checked() ? 2 : Rb_Sehrfein->Checked() ? 3 : 0;
    RadianMode = 1;
    // QPointer turns null when the window is destroyed. The stop callback holds its own copy, so
    // it can ask for a stop without touching a window that is gone.
    QPointer<PolynomialsIWindow> self(this);
    PolyAnalysisOutcome outcome;
    {
        BusyScope busy(*this, true);
        outcome = AnalysePolynomial(input, [self] { return !self || self->StopPolled(); });
    }
    if (!self) return;   // closed while it ran
    // A scan the user stopped shows what it found so far.
    for (const QString& line : outcome.Zeros) Lb_Nullstellen->Items().Add(line);
    for (const QString& line : outcome.Extrema) Lb_Hochpunkte->Items().Add(line);
    for (const QString& line : outcome.Inflections) Lb_Wendepunkte->Items().Add(line);
    // A window that was closed but not yet destroyed gets this far with self still set; FormClose
    // has reset the lists by then, hence the null test.
    for (std::size_t k = 0; k < PolyResultLists.size(); ++k)
        if (PolyResultLists[k]) *PolyResultLists[k] = outcome.Lists[k];
}

void PolynomialsIWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    // A graphic example has already calculated before it comes here, so the work is not done
    // twice.
    if (!IsGraphicExampleSender(Sender)) Btn_BerechnenClick(Sender);
    // Compares the pointer and reads no member, because the calculation may have ended with the
    // window closed.
    if (gPolynomialsIWindow != this) return;
    if (Singular) {
        for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
        return;
    }
    // Three parallel lists with one entry per curve: formula, item and kind. The function comes
    // first; with just the second derivative ticked they read 1, 3 and 0, 2 and 0, 2. Append to
    // all three together, or the entries no longer match.
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("1")});
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    GraphItemKinds = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    if (Chb_Ableit1->Checked()) {
        GraphFormulaList->append(QStringLiteral("2"));
        GraphItemList->append(QStringLiteral("1"));
        GraphItemKinds->append(QStringLiteral("1"));
    }
    if (Chb_Ableit2->Checked()) {
        GraphFormulaList->append(QStringLiteral("3"));
        GraphItemList->append(QStringLiteral("2"));
        GraphItemKinds->append(QStringLiteral("2"));
    }
    DerivativeOrder = 0;
    ShowFormulaListGraph();
    // The kinds serve this one hand-off and are dropped after it; the other two lists stay.
    GraphItemKinds.reset();
}

// Sets all six display boxes, so an example does not inherit what the user had ticked.
void PolynomialsIWindow::SetDisplay(bool beding, bool first, bool second) {
    Chb_Beding->SetChecked(beding);
    Chb_Ableit1->SetChecked(first);
    Chb_Ableit2->SetChecked(second);
    Chb_Pkt->SetChecked(false);
    Chb_0->SetChecked(false);
    Chb_Mark->SetChecked(false);
}

// Order and kinds come before the texts for a reason: a coefficient kind writes 1 into its
// position edit and would overwrite an example text set earlier. The arrays have room for five
// conditions, so count may be 5 at most.
void PolynomialsIWindow::SetExample(int order, const std::array<PolyConditionKind, 5>& kinds,
                          const std::array<const char*, 10>& texts, int count) {
    Spin_Grad->SetValue(order);
    Spin_Grad_xChange();
    for (int k = 0; k < count; ++k) SetKind(k, kinds[static_cast<std::size_t>(k)]);
    ExampleRunning = 1;
    std::vector<MaskEdit*> numbers(Ed.begin(), Ed.end());
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    SetEditMasks(numbers, kNumberMask);
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    // texts alternates position and value, row by row, so a count of 4 uses the first eight. Rows
    // past count keep what they held.
    for (int k = 0; k < 2 * count; ++k) Ed[static_cast<std::size_t>(k)]->SetText(QString::fromLatin1(texts[static_cast<std::size_t>(k)]));
    AlignMaskEditNumbers(numbers);
    Rb_Grob->SetChecked(true);
}

void PolynomialsIWindow::Beispiel1Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        SetDisplay(true, false, false);
        using K = PolyConditionKind;
        // Asks for a cubic with f(3) = 1, f(4) = 4, f(1) = 2 and f(0) = 0. The count of 4 leaves
        // the fifth kind and the last texts unused.
        SetExample(3, {K::Value, K::Value, K::Value, K::Value, K::Value}, {"3", "1", "4", "4", "1", "2", "0", "0"}, 4);
        Btn_BerechnenClick(Sender);
        // The window test comes first because the list box belongs to the window; the count test
        // keeps the selection within the list.
        if (gPolynomialsIWindow == this && Lb_Nullstellen->Items().Count() > 1) Lb_Nullstellen->setCurrentRow(1);
        ExampleRunning = 0;
    });
}

void PolynomialsIWindow::Beispiel3Click(QObject* Sender) {
    RunNumericExample([this, Sender] {
        SetDisplay(true, true, true);
        using K = PolyConditionKind;
        // Five mixed conditions for order 4: f''(-4) = -3, f'(-1) = 0, f(3) = 3, f(-1) = 2 and
        // f'(1) = 1.
        SetExample(4, {K::Curvature, K::Slope, K::Value, K::Value, K::Slope},
                   {"-4", "-3", "-1", "0", "3", "3", "-1", "2", "1", "1"}, 5);
        Btn_BerechnenClick(Sender);
        ExampleRunning = 0;
    });
}

void PolynomialsIWindow::Beispiel2Click(QObject* Sender) {
    if (Busy) return;
    GraphShowText = 0;
    RunGraphicExample(Sender, false, [this, Sender] {
        Beispiel1Click(Sender);
        if (gPolynomialsIWindow != this) return;
        // The numeric example has set this back to 0, so it is raised again for the graph step.
        ExampleRunning = 1;
        Btn_GraphClick(Sender);
    });
}

// The graph's layouts run this handler too, with the layout item as Sender, so Sender need not be
// a menu item of this window.
void PolynomialsIWindow::Beispiel4Click(QObject* Sender) {
    if (Busy) return;
    RunGraphicExample(Sender, true, [this, Sender] {
        Beispiel3Click(Sender);
        if (gPolynomialsIWindow != this) return;
        ExampleRunning = 1;
        Btn_GraphClick(Sender);
    });
    GraphShowText = 0;
}

}  // namespace kv
