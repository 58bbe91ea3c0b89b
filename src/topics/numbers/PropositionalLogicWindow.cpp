// "Propositional logic" window: the formula line with its operator buttons,
// the examples, the truth table under its column headings and the print
// preview of the table.
#include "topics/numbers/PropositionalLogicWindow.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/PropositionalLogic.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Turns a typed logic formula into a truth table shown in a list box under movable column
// headings. The calculate button trims the text, has CheckLogicFormula judge it and, if it passes,
// fills both the list box and LogicTableColumns from one BuildTruthTable result. Operator buttons
// append their symbol to the formula, and the menu examples set a whole formula and then take the
// same path as the button. The headings are placed by measuring the list's font and tab stops, so
// they depend on the line layout that BuildTruthTable writes.
constexpr int kClientWidth = 640;
constexpr int kTopHeight = 440;   // 20 more after the topic layout
constexpr int kBottomHeight = 48;
constexpr int kMessageLogicIncorrect = 153;
// The list box's text starts this far from its left edge.
constexpr int kListTextIndent = 4;

}  // namespace

PropositionalLogicWindow::PropositionalLogicWindow(QWidget* parent) : TopicWindow(parent, 7710, u" Propositional logic") {
    setObjectName(QStringLiteral("Form5"));
    SetCaption(QStringLiteral("Propositional logic"));
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    // Lets the panel take the keyboard focus, which RunExample gives it after an example.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    BuildControls();
}

void PropositionalLogicWindow::BuildMenu() {
    BuildStandardMenu(
        [this] {
            // Fills Beispiele1, which the next call uses as the parent of the three examples, so
            // the two calls keep this order.
            AddMenuEntries(MainMenu1, {{&Beispiele1, "Beispiele1", u"&Examples"}});
            AddMenuEntries(Beispiele1, {
                {&Beispiel11, "Beispiel11", u"Example &1", [this](QObject* s) { Beispiel11Click(s); }},
                {&Beispiel21, "Beispiel21", u"Example &2", [this](QObject* s) { Beispiel21Click(s); }},
                {&Beispiel31, "Beispiel31", u"Example &3", [this](QObject* s) { Beispiel31Click(s); }},
            });
        },
        [this](MenuItem* print) {
            AddMenuEntries(print, {{&Drucken1, "Drucken1", u"Print preview", [this](QObject* s) { Drucken1Click(s); }}});
        });
}

void PropositionalLogicWindow::BuildControls() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 624, 56}, QStringLiteral("Logic function"));
    Label1 = MakeBoldLabel(GroupBox1, "Label1", {12, 26, 96, 16}, QStringLiteral("F(A,B,C,D,E) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {116, 22, 496, 22});
    Ed_Formel->setFont(BoldFont(Ed_Formel->font()));
    // Typed letters, and text set by code, are shown in capitals.
    Ed_Formel->OnChange = [this](QObject*) {
        // CheckLogicFormula accepts only the capitals A to E. If setting the text raises the
        // change event again, the second call finds nothing to change and returns, which ends the
        // recursion. The cursor is put back so that typing in the middle of a formula can go on
        // there.
        const QString text = Ed_Formel->Text(), upper = UpperCase(text);
        if (upper == text) return;
        const int cursor = Ed_Formel->cursorPosition();
        Ed_Formel->SetText(upper);
        Ed_Formel->setCursorPosition(cursor);
    };

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 170, 284});
    // The symbol is kept apart from the caption, which also carries padding and the operator's
    // name.
    struct OperatorButton {
        Button** button;
        const char* name;
        const char16_t* caption;
        const char16_t* symbol;
    };
    // In the order on screen, which is not the order of the button numbers. With 33 pixels a step
    // the eighth button starts at 16 + 7 * 33 = 247 and ends at 275, inside the box of 284.
    const OperatorButton operators[] = {
        {&Button1, "Button1", u"+  AND", u"+"},
        {&Button2, "Button2", u"%    OR ", u"%"},
        {&Button3, "Button3", u"#      XOR", u"#"},
        {&Button4, "Button4", u"<     Implication", u"<"},
        {&Button7, "Button7", u"/        NOR", u"/"},
        {&Button6, "Button6", u"\\        NAND", u"\\"},
        {&Button5, "Button5", u"=      Equivalence", u"="},
        {&Button8, "Button8", u"-       Negation", u"-"},
    };
    int top = 16;
    for (const OperatorButton& o : operators) {
        *o.button = Make<Button>(GroupBox2, o.name, {10, top, 150, 28}, QString::fromUtf16(o.caption));
        (*o.button)->setFont(BoldFont((*o.button)->font()));
        (*o.button)->setProperty("symbol", QString::fromUtf16(o.symbol));
        (*o.button)->OnClick = [this](QObject* s) { OperatorButtonClick(s); };
        top += 33;
    }

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 364, 170, 68}, QStringLiteral("Symbol definition"));
    Label2 = MakeBoldLabel(GroupBox3, "Label2", {16, 22, 140, 16}, QStringLiteral("0 : False"));
    Label3 = MakeBoldLabel(GroupBox3, "Label3", {16, 42, 140, 16}, QStringLiteral("1 : True"));

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {186, 72, 446, 360}, QStringLiteral("Truth table - Results"));
    // A child of the panel and not of GroupBox4, hence the box's own position in the sum; the
    // layout pass in FormCreate names it separately for the same reason.
    Lb_Logik = Make<ListBox>(Pan_Oben, "Lb_Logik", {186 + 10, 72 + 44, 426, 306});
    Lb_Logik->SetTabWidth(30);
    const char* headings[] = {"Lbl_A", "Lbl_B", "Lbl_C", "Lbl_D", "Lbl_E"};
    Label** headingLabels[] = {&Lbl_A, &Lbl_B, &Lbl_C, &Lbl_D, &Lbl_E};
    for (int k = 0; k < 5; ++k) {
        *headingLabels[k] = MakeBoldLabel(GroupBox4, headings[k], {10, 24, 20, 16}, QString(QChar(u'A' + k)));
    }
    Lbl_Erg = MakeBoldLabel(GroupBox4, "Lbl_Erg", {10, 24, 80, 16}, QStringLiteral("F (Result)"));
    // Comes after the tab width and all six headings are set, since it reads the first and moves
    // the others from their provisional left of 10.
    PlaceHeadings();

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image3",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); },
                                            .Close = CloseClick::UnlessModal,
                                            .Gap = 20});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image3 = foot.Help;
}

// The headings stand over the columns of the list: the values of A to E at
// the tab stops, the result where the run of blanks brings it first.
void PropositionalLogicWindow::PlaceHeadings() {
    const QFontMetrics metrics(Lb_Logik->font());
    // The list is measured from the panel and the headings from GroupBox4, so the box's position
    // is taken off: 196 - 186 + 4 = 14 before any layout shift.
    const int listLeft = Lb_Logik->x() - GroupBox4->x() + kListTextIndent;
    const qreal tab = Lb_Logik->TabStopPixels();
    Label* headings[] = {Lbl_A, Lbl_B, Lbl_C, Lbl_D, Lbl_E};
    for (int k = 0; k < 5; ++k) {
        // A line starts with one blank and then the value of A; the value of variable k follows k
        // tabs.
        const int x = k == 0 ? metrics.horizontalAdvance(u' ') : static_cast<int>(tab * k);
        headings[k]->SetLeft(listLeft + x);
    }
    // The same numbers as kResultGap in PropositionalLogic.cpp from its second entry on; a change
    // there has to be made here too, or the result heading leaves its column.
    constexpr int kGaps[] = {74, 61, 47, 35, 26};
    int result = std::numeric_limits<int>::max();
    // With n variables the result stands after n tabs and the gap for n. The smallest of the five
    // positions is taken, so the heading never starts to the right of the results. With a tab of
    // 30 pixels and a blank of 4, for example, n = 1 gives 30 + 296 = 326 and n = 5 gives 150 +
    // 104 = 254, and 254 is used.
    for (int n = 1; n <= 5; ++n)
        result = std::min(result, static_cast<int>(tab * n) + metrics.horizontalAdvance(QString(kGaps[n - 1], u' ')));
    Lbl_Erg->SetLeft(listLeft + result);
}

void PropositionalLogicWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Lb_Logik")});
    // Exists from here until FormClose; ClearTable and Btn_BerechnenClick test it for null before
    // they write to it.
    LogicTableColumns = std::make_unique<std::array<QStringList, 6>>();
}

void PropositionalLogicWindow::FormPaint() { WriteStatusText(); }

void PropositionalLogicWindow::FormClose(CloseAction& action) {
    LogicTableColumns.reset();
    TopicWindow::FormClose(action);
    if (gPropositionalLogicWindow == this) gPropositionalLogicWindow = nullptr;
}

// Empties the list box and the stored columns together, so the two do not show different tables.
void PropositionalLogicWindow::ClearTable() {
    Lb_Logik->Clear();
    if (LogicTableColumns)
        for (QStringList& column : *LogicTableColumns) column.clear();
}

// One handler for all eight buttons, told apart by their "symbol" property. The symbol goes to the
// end of the trimmed text, wherever the cursor stands: "A " and the AND button give "A+".
void PropositionalLogicWindow::OperatorButtonClick(QObject* Sender) {
    if (auto* button = qobject_cast<Button*>(Sender))
        Ed_Formel->SetText(Trim(Ed_Formel->Text()) + button->property("symbol").toString());
}

void PropositionalLogicWindow::Btn_BerechnenClick(QObject*) {
    const QString formula = Trim(Ed_Formel->Text());
    // Done before the check, so a refused formula does not leave the table of the one before it on
    // view.
    ClearTable();
    if (!CheckLogicFormula(formula)) {
        ShowCatalogueMessage(kMessageLogicIncorrect, {}, MsgDlgType::Error);
        return;
    }
    // A formula that passed the check holds at least one variable, so the table has between 2 and
    // 32 rows.
    const TruthTable table = BuildTruthTable(formula);
    Label* headings[] = {Lbl_A, Lbl_B, Lbl_C, Lbl_D, Lbl_E};
    // Counts up to the highest letter used, not the letters that occur: "A+D" gives 4, so B and C
    // keep their headings and the table has 16 rows.
    for (int k = 0; k < 5; ++k) headings[k]->SetVisible(k < table.VariableCount);
    Lb_Logik->Items().Assign(table.Lines);
    if (LogicTableColumns) *LogicTableColumns = table.Columns;
}

void PropositionalLogicWindow::RunExample(const QString& formula) {
    Ed_Formel->SetText(formula);
    Btn_BerechnenClick(Btn_Berechnen);
    // Moves the focus out of the formula line, but only where the panel can take it.
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void PropositionalLogicWindow::Beispiel11Click(QObject*) { RunExample(QStringLiteral("A+B+C")); }
// Shows that the operators have one precedence: this is read as (((B+C)/A)#D)%A. In the first row,
// where all variables are 1, the steps give 1, 0, 1 and 1.
void PropositionalLogicWindow::Beispiel21Click(QObject*) { RunExample(QStringLiteral("B+C/A#D%A")); }
// The doubled backslash is a single NAND sign in the formula. In the first row the part before it
// comes to 1 and C+A to 1, so F is 0.
void PropositionalLogicWindow::Beispiel31Click(QObject*) { RunExample(QStringLiteral("(-D)/(-B)+C%((A)+(C<D))\\(C+A)")); }

void PropositionalLogicWindow::Drucken1Click(QObject*) {
    PrintReport({ReportForm::Listing, kListingTruthTable, 2});
}

}  // namespace kv
