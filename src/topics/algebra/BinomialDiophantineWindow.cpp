// "Special equations" topic window: controls, the two calculations and the
// examples. The terms and the solution come from SpecialEquations.
#include "topics/algebra/BinomialDiophantineWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/BinomialDiophantine.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

constexpr int kClientWidth = 700;
constexpr int kTopHeight = 390;
constexpr int kBottomHeight = 48;
constexpr int kColumnWidth = 336;
// The right column begins at 8 + 336 + 12 = 356 and ends at 692, which leaves the same margin of 8
// in the 700 wide client area as on the left.
constexpr int kRightColumn = 8 + kColumnWidth + 12;
constexpr int kMessageValuesMissing = 128;
constexpr int kMessageDegreeTooHigh = 129;
// The mask of Ed_N has four places, so 1000 to 9999 can be typed and ExpandBinomial has to test
// this limit itself.
constexpr int kHighestDegree = 999;
constexpr std::uint16_t kEnter = 13;
constexpr char16_t kCoefficientMask[] = u"#99999,999;1; ";

constexpr PrintCommand kPrint114[] = {
    {"Drucken11", u"Print preview", ReportForm::Results, kReportSpecialEquations, 1},
};

// The names in LayoutNames must match the object names given to Make below, since the layout pass
// finds the controls by them. Lb_Dio is not listed: it is a child of Groupbox6 and moves with that
// group, while Lb_Ausgabe stands on the panel.
constexpr TopicWindowValues kValues114{
    .Unit = 114,
    .Caption = u"Special equations",
    .StatusText = u" Special equations",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4300,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Groupbox6 Rb_1 Rb_2 Lb_Ausgabe",
    .Print = kPrint114,
    .FocusPanel = "Pan_Oben",
};

// A static text of an input line.
void Text(GroupBox* box, const char* name, int left, const char* text) {
    Make<Label>(box, name, {left, 27, 24, 16}, QString::fromLatin1(text));
}

}  // namespace

// The order matters: both sides are built into Pan_Oben, so the panels come first, and
// BindHandlers comes last because it dereferences the menu items, edits and buttons created by the
// calls before it.
BinomialDiophantineWindow::BinomialDiophantineWindow(QWidget* parent) : TopicForm(parent, kValues114) {
    setObjectName(QStringLiteral("Form114"));
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildBinomialSide();
    // Runs after BuildBinomialSide, because it takes the font of Lbl_Gleich and makes the labels
    // of both sides bold.
    BuildDiophantineSide();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, nullptr, Btn_Fertig, Image3);
    BindHandlers();
}

void BinomialDiophantineWindow::BuildMenus() {
    TopicMenuOptions options;
    options.ExamplesCaption = QStringLiteral("&Examples");
    options.GraphLayouts = false;
    // The example items are created inside this callback, which BuildStandardMenu runs; until then
    // Beispiel1 to Beispiel4 are null and no handler can be bound to them.
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 Binomial equation"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2 Binomial equation"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example 1 &Diophantic equation"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example 2 D&iophantic equation"));
    };
    BuildStandardMenu(options);
    BeispieleII1->SetVisible(false);   // the window has no graph, so no layouts
}

void BinomialDiophantineWindow::BuildBinomialSide() {
    // The groups, the radio buttons and the result list stand on the panel:
    // the layout pass moves them by name. The edits move with their group.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kColumnWidth, 48},
                               QStringLiteral("Binomial equation of form (a*x+b*y)^n"));
    // A control on the panel needs panel coordinates: the offset of the group (8, 4) plus the
    // place inside it (12, 22). Rb_1 and Rb_2 share the parent Pan_Oben although they appear in
    // different groups, and the code checks one without unchecking the other, so it relies on the
    // two excluding each other.
    Rb_1 = Make<RadioButton>(Pan_Oben, "Rb_1", {8 + 12, 4 + 22, 140, 20}, QStringLiteral("Binomial equation"));
    Rb_1->SetChecked(true);
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 58, kColumnWidth, 62}, QStringLiteral("Inputs"));
    Text(Groupbox2, "Label1", 8, "(");
    Ed_A = Make<MaskEdit>(Groupbox2, "Ed_A", {18, 24, 76, 22});
    Text(Groupbox2, "Label2", 98, "*");
    Text(Groupbox2, "Label3", 108, "X");
    Text(Groupbox2, "Label4", 120, "+");
    Ed_B = Make<MaskEdit>(Groupbox2, "Ed_B", {132, 24, 76, 22});
    Text(Groupbox2, "Label5", 212, "*");
    Text(Groupbox2, "Label6", 222, "Y )");
    Text(Groupbox2, "Label7", 246, "^");
    Ed_N = Make<MaskEdit>(Groupbox2, "Ed_N", {258, 24, 48, 22});
    // Four optional digits and no place for a sign, so the degree arrives as 0 or more, as
    // WholePower requires.
    Ed_N->SetEditMask(QStringLiteral("9999;1; "));
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 126, kColumnWidth, 258}, QStringLiteral("Result"));
    Lbl_Gleich = Make<Label>(Groupbox3, "Lbl_Gleich", {12, 20, 310, 16}, QStringLiteral("Lbl_Gleich"));
    Lbl_Lsg = Make<Label>(Groupbox3, "Lbl_Lsg", {12, 38, 310, 16}, QStringLiteral("Lbl_Lsg"));
    // Hidden until ExpandBinomial has an equation to name; the captions given above are
    // placeholders.
    Lbl_Gleich->SetVisible(false);
    Lbl_Lsg->SetVisible(false);
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 126 + 60, kColumnWidth - 24, 190});
    // Rows of one height: the list need not measure every row again while
    // an expansion of a thousand rows grows row by row.
    Lb_Ausgabe->setUniformItemSizes(true);
}

void BinomialDiophantineWindow::BuildDiophantineSide() {
    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {kRightColumn, 4, kColumnWidth, 48},
                               QStringLiteral("Diophantic equation of form a*x+b*y = c"));
    Rb_2 = Make<RadioButton>(Pan_Oben, "Rb_2", {kRightColumn + 12, 4 + 22, 140, 20},
                             QStringLiteral("Diophantic equation"));
    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {kRightColumn, 58, kColumnWidth, 62}, QStringLiteral("Inputs"));
    Ed_AD = Make<MaskEdit>(Groupbox5, "Ed_AD", {10, 24, 64, 22});
    Text(Groupbox5, "Label8", 78, "*");
    Text(Groupbox5, "Label9", 88, "X");
    Text(Groupbox5, "Label10", 100, "+");
    Ed_BD = Make<MaskEdit>(Groupbox5, "Ed_BD", {112, 24, 64, 22});
    Text(Groupbox5, "Label11", 180, "*");
    Text(Groupbox5, "Label12", 190, "Y ");
    Text(Groupbox5, "Label13", 204, " =");
    Ed_CD = Make<MaskEdit>(Groupbox5, "Ed_CD", {230, 24, 64, 22});
    // One place for a sign or digit and five for digits, without a decimal separator, so StrToInt
    // can read the text. The magnitudes of a and b stay below 1e6, well under the 1e10 limit of
    // GcdOf, and the candidate search of SolveDiophantine stays below about two million steps.
    for (MaskEdit* edit : {Ed_AD, Ed_BD, Ed_CD}) edit->SetEditMask(QStringLiteral("#99999;1; "));
    Groupbox6 = Make<GroupBox>(Pan_Oben, "Groupbox6", {kRightColumn, 126, kColumnWidth, 258}, QStringLiteral("Result"));
    Lbl_Gleich1 = Make<Label>(Groupbox6, "Lbl_Gleich1", {12, 20, 310, 16}, QStringLiteral("Lbl_Gleich1"));
    Lbl_Lsg1 = Make<Label>(Groupbox6, "Lbl_Lsg1", {12, 38, 310, 16}, QStringLiteral("Lbl_Lsg1"));
    Lbl_Gleich1->SetVisible(false);
    Lbl_Lsg1->SetVisible(false);
    Lb_Dio = Make<ListBox>(Groupbox6, "Lb_Dio", {12, 60, kColumnWidth - 24, 190});
    Lb_Dio->setUniformItemSizes(true);   // rows of one height
    QFont bold = Lbl_Gleich->font();
    bold.setBold(true);
    for (Label* label : {Lbl_Gleich, Lbl_Lsg, Lbl_Gleich1, Lbl_Lsg1}) label->setFont(bold);
}

void BinomialDiophantineWindow::BindHandlers() {
    BindCloseButton(Btn_Fertig);
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    MaskEdit* const order[] = {Ed_A, Ed_B, Ed_N, Ed_AD, Ed_BD, Ed_CD};
    // Six edits make five pairs. Tab therefore runs from the binomial edits on into the
    // Diophantine ones, whereas Enter circles within one side (see the two key handlers).
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    for (MaskEdit* edit : order) edit->OnClick = [this](QObject* Sender) { NumberEditClick(Sender); };
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_N}) {
        edit->OnEnter = [this](QObject* Sender) { Ed_AEnter(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_AKeyDown(Sender, key, shift);
        };
    }
    // Just the two edits with the decimal mask get the exit handler; the degree and the
    // Diophantine values are whole numbers.
    for (MaskEdit* edit : {Ed_A, Ed_B}) edit->OnExit = [this](QObject* Sender) { NumberEditExit(Sender); };
    for (MaskEdit* edit : {Ed_AD, Ed_BD, Ed_CD}) {
        edit->OnEnter = [this](QObject* Sender) { Ed_ADEnter(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_ADKeyDown(Sender, key, shift);
        };
    }
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
}

// Sets the decimal mask of a and b. The first two examples call it again before they write their
// texts, and align the numbers afterwards.
void BinomialDiophantineWindow::SetBinomialMasks() {
    SetEditMasks({Ed_A, Ed_B}, QString::fromUtf16(kCoefficientMask));
}

// The base class lays the form out first; the masks must be in place before the numbers are
// aligned to them.
void BinomialDiophantineWindow::FormCreate() {
    TopicForm::FormCreate();   // layout
    SetBinomialMasks();
    AlignMaskEditNumbers({Ed_A, Ed_B});
}

void BinomialDiophantineWindow::FormClose(CloseAction& action) {
    TopicForm::FormClose(action);
    // The report code reads the window through this pointer, so it must not outlive the window.
    // The comparison keeps the pointer when it already refers to another instance.
    if (gBinomialDiophantineWindow == this) gBinomialDiophantineWindow = nullptr;
}

void BinomialDiophantineWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    // Set before Close, so that a running expansion finds the request at its next poll and
    // returns.
    AbortRequested = true;
    Close();
}

void BinomialDiophantineWindow::Ed_AEnter(QObject* Sender) {
    (void)Sender;
    // Entering an edit chooses its side, so the calculate button works on the equation that was
    // edited last.
    Rb_1->SetChecked(true);
}

void BinomialDiophantineWindow::Ed_ADEnter(QObject* Sender) {
    (void)Sender;
    Rb_2->SetChecked(true);
}

// Enter moves from a to the following edits and from the degree back to a.
void BinomialDiophantineWindow::Ed_AKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kEnter) return;
    // The key goes on to the edit.
    if (Sender == Ed_N) Ed_A->SetFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
}

void BinomialDiophantineWindow::Ed_ADKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kEnter) return;
    // A key set to 0 counts as handled and does not reach the edit, unlike in Ed_AKeyDown.
    key = 0;
    if (Sender == Ed_CD) Ed_AD->SetFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
}

void BinomialDiophantineWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // A click that arrives while an expansion is running is dropped; otherwise a second expansion
    // would write into the same list. The examples pass through this test too.
    if (Busy) return;
    if (Rb_1->Checked()) ExpandBinomial();
    if (Rb_2->Checked()) SolveDiophantineEquation();
}

// Reads and checks the three texts, sets the heading, then fills Lb_Ausgabe with either one row or
// the terms from BinomialTermRows. The list and the captions also feed the printed report, so a
// change to them changes the printout.
void BinomialDiophantineWindow::ExpandBinomial() {
    // The masks fill unused places with blanks, which have to go before the test for empty and the
    // conversion.
    const QString aText = StripBlanks(Ed_A->Text()), bText = StripBlanks(Ed_B->Text()),
                  nText = StripBlanks(Ed_N->Text());
    if (aText.isEmpty() || bText.isEmpty() || nText.isEmpty()) {
        Lb_Ausgabe->Clear();
        ShowCatalogueMessage(kMessageValuesMissing, {}, MsgDlgType::Error);
        return;
    }
    long double a = 0, b = 0;
    int n = 0;
    try {
        a = StrToFloat(aText);
        b = StrToFloat(bText);
        n = StrToInt(nText);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // With n at most 999 the list has at most 1000 rows, and 999! is about 4E2564, which an 80-bit
    // extended number (up to about 1E4932) still holds.
    if (n > kHighestDegree) {
        Lb_Ausgabe->Clear();
        ShowCatalogueMessage(kMessageDegreeTooHigh, {}, MsgDlgType::Error);
        return;
    }
    Lbl_Gleich->SetVisible(true);
    Lbl_Lsg->SetVisible(true);
    Lbl_Lsg->SetCaption(BinomialEquationText(aText, bText, nText, b));
    Lbl_Gleich->SetCaption(QStringLiteral("Result of equation  "));
    Strings& rows = Lb_Ausgabe->Items();
    rows.Clear();
    try {
        // Without a loop there is one row: for a = 0, b = 3, n = 2 it is 9*Y^2.
        if (!BinomialHasTermLoop(a, b, n)) {
            rows.Add(BinomialSingleRow(a, b, n));
            return;
        }
        // Computed once here and handed to each term, since it is the same for the whole
        // expansion.
        const long double nFactorial = Factorial(false, n);
        BusyScope busy(*this);
        // The loop covers the inner terms; BinomialTermRows adds the leading term at k = 1 and the
        // last one at k = n - 1. For a = 2, b = 1, n = 2 the single pass k = 1 has the coefficient
        // 2 / (1 * 1) = 2 and the term 2 * 2 * 1 = 4, and gives the three rows 4*X^2, +4*X*Y and
        // +1*Y^2.
        for (int k = 1; k <= n - 1; ++k) {
            if (AbortPolled()) {
                // The terms listed so far are dropped, so a partial expansion cannot be taken for,
                // or printed as, a complete one.
                rows.Clear();
                rows.Add(QStringLiteral("Calculation aborted"));
                return;
            }
            for (const QString& row : BinomialTermRows(a, b, n, k, nFactorial)) rows.Add(row);
        }
    } catch (...) {
        // A power or coefficient beyond the number range ends the expansion.
        rows.Clear();
        Busy = false;
        AbortRequested = true;
        // Reached for example with a = 99999 and n = 999, where the power is near 1E4995.
        rows.Add(QStringLiteral("            Overflow"));
    }
}

void BinomialDiophantineWindow::SolveDiophantineEquation() {
    // Hidden before any check, so that rejected input does not leave the heading of an earlier
    // equation standing.
    Lbl_Gleich1->SetVisible(false);
    Lbl_Lsg1->SetVisible(false);
    const QString aText = StripBlanks(Ed_AD->Text()), bText = StripBlanks(Ed_BD->Text()),
                  cText = StripBlanks(Ed_CD->Text());
    if (aText.isEmpty() || bText.isEmpty() || cText.isEmpty()) {
        Lb_Dio->Clear();
        ShowCatalogueMessage(kMessageValuesMissing, {}, MsgDlgType::Error);
        return;
    }
    double a = 0, b = 0, c = 0;
    try {
        // Read as whole numbers but kept as double, the type SolveDiophantine calculates with;
        // values of this size are exact in it.
        a = StrToInt(aText);
        b = StrToInt(bText);
        c = StrToInt(cText);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    DioRight = c;
    Lb_Dio->Clear();
    Lbl_Gleich1->SetVisible(true);
    Lbl_Lsg1->SetVisible(true);
    Lbl_Gleich1->SetCaption(QStringLiteral("Result of equation "));
    Lbl_Lsg1->SetCaption(DiophantineEquationText(aText, bText, cText, b));
    const DiophantineSolution solution = SolveDiophantine(a, b, c);
    // Without a solution DioX0 and DioY0 are 0, which is also a valid solution for c = 0; the two
    // members alone do not tell the cases apart.
    DioX0 = solution.X0;
    DioY0 = solution.Y0;
    DioA = solution.A;
    DioB = solution.B;
    for (const QString& row : DiophantineRows(solution)) Lb_Dio->Items().Add(row);
}

// Runs an example along the same path as the button. The radio button is set first because
// Btn_BerechnenClick chooses the calculation by it, and the edits are filled before the click.
void BinomialDiophantineWindow::RunExample(RadioButton* radio, const std::function<void()>& fill) {
    // fill is captured by reference and is valid only while RunExample is running, so the lambda
    // must not be kept for later.
    RunNumericExample([this, radio, &fill] {
        radio->SetChecked(true);
        fill();
        Btn_BerechnenClick(Btn_Berechnen);
    });
}

void BinomialDiophantineWindow::Beispiel1Click(QObject* Sender) {
    (void)Sender;
    RunExample(Rb_1, [this] {
        SetBinomialMasks();
        Ed_A->SetText(QStringLiteral("2"));
        Ed_B->SetText(QStringLiteral("1"));
        Ed_N->SetText(QStringLiteral("2"));
        AlignMaskEditNumbers({Ed_A, Ed_B});
    });
}

void BinomialDiophantineWindow::Beispiel2Click(QObject* Sender) {
    (void)Sender;
    RunExample(Rb_1, [this] {
        SetBinomialMasks();
        // The text is written with a point and converted, because StrToFloat later reads it with
        // the separator of the locale. The negative a makes the signs of the six rows alternate,
        // starting with a minus.
        Ed_A->SetText(DecimalToLocale(QStringLiteral("-7.42")));
        Ed_B->SetText(DecimalToLocale(QStringLiteral("1.35")));
        Ed_N->SetText(QStringLiteral("5"));
        AlignMaskEditNumbers({Ed_A, Ed_B});
    });
}

void BinomialDiophantineWindow::Beispiel3Click(QObject* Sender) {
    (void)Sender;
    // The divisor 2 reduces 2*X + 4*Y = 2 to X + 2*Y = 1. Candidate 0 gives Y = 1/2, which is not
    // whole, then X = 1, so the rows are X = 1 + 2*K and Y = 0 - 1*K.
    RunExample(Rb_2, [this] {
        Ed_AD->SetText(QStringLiteral("2"));
        Ed_BD->SetText(QStringLiteral("4"));
        Ed_CD->SetText(QStringLiteral("2"));
    });
}

void BinomialDiophantineWindow::Beispiel4Click(QObject* Sender) {
    (void)Sender;
    // Candidate 0 for X gives Y = 7 / -1 = -7 at once. The coefficients differ in sign, so the
    // second row takes a plus: X = 0 + 1*K and Y = -7 + 4*K.
    RunExample(Rb_2, [this] {
        Ed_AD->SetText(QStringLiteral("4"));
        Ed_BD->SetText(QStringLiteral("-1"));
        Ed_CD->SetText(QStringLiteral("7"));
    });
}

}  // namespace kv
