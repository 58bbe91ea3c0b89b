// "Interest calculation" window: the per-year and the per-day mode with their
// fields, the result table under its headings, the four examples, "&Delete"
// and the print preview of the table.
#include "topics/numbers/InterestCalculationWindow.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "topics/numbers/NumberWindowParts.h"
#include "topics/numbers/InterestMath.h"

namespace kv {

namespace {

constexpr int kTopHeight = 560;   // 20 more after the topic layout
constexpr int kTableTabWidth = 70;
// Pixels between the edge of the list and its text; PlaceHeadings adds them so that the headings
// line up with the text and not with the frame.
constexpr int kListTextIndent = 4;

// The leading # also admits a sign. The capital per year and the rates have it, while the capital
// per day and the payment take digits only.
const QString kMaskCapitalYear = QStringLiteral("#999999,99;1; ");
const QString kMaskCapitalDay = QStringLiteral("999999,99;1; ");
const QString kMaskRate = QStringLiteral("#9999,99;1; ");
const QString kMaskCount = QStringLiteral("9999;1; ");
const QString kMaskPayment = QStringLiteral("999999,99;1; ");

constexpr PrintCommand kPrint89[] = {
    {"Drucken1", u"Print preview", ReportForm::Results, kReportInterest, 3},
};

// The fields stand inside the group boxes here and move down with them.
const TopicFrameValues kValues89 = InterestWindow::Values(89, u"Interest calculation", u" Interest calculation", 7800,
                                                          u"Groupbox1 Groupbox2 Groupbox3 Lb_Zins", "Form89", kPrint89);

// A number read from an edit: its text trimmed, in the program's number format.
long double ReadNumber(const MaskEdit* edit) { return StrToFloat(Trim(edit->Text())); }

}  // namespace

// Hands BuildWindow a description of the window. The menu items are passed as addresses of the
// member pointers, so that the build can fill them in, and the controls are made by the
// BuildControls callback.
InterestCalculationWindow::InterestCalculationWindow(QWidget* parent) : InterestWindow(parent, kValues89) {
    Image2 = BuildWindow({
        .Examples = {
            {&Beispiell11, "Beispiell11", u"Example 1 Calculation rate per year",
             [this](QObject* s) { Beispiell11Click(s); }},
            {&Beispiel21, "Beispiel21", u"Example 2 Calculation rate per year",
             [this](QObject* s) { Beispiel21Click(s); }},
            {&N1, "N1", u"-"},
            {&Beispiel31, "Beispiel31", u"Example 1 Calculation rate per day",
             [this](QObject* s) { Beispiel31Click(s); }},
            {&Beispiel2Tageszinsrechnung1, "Beispiel2Tageszinsrechnung1", u"Example 2 Calculation rate per day",
             [this](QObject* s) { Beispiel2Tageszinsrechnung1Click(s); }},
        },
        .TopHeight = kTopHeight,
        .BuildControls = [this] { BuildControls(); },
        .HelpName = "Image2",
    });
}

// Creates both groups of fields, the result table and its headings, and only then wires the
// events. That order matters: NumberEdits, the tab order and PlaceHeadings all use pointers that
// are null until their controls are made.
void InterestCalculationWindow::BuildControls() {
    // A row of a mode's fields: its caption, its edit and, where given, the unit after it.
    struct FieldRow {
        const char* CaptionName;
        const char16_t* Caption;
        // Address of the member that is to receive the new edit; the helper below stores it there.
        MaskEdit** Edit;
        const char* Name;
        int Width;
        const char* UnitName = nullptr;
        const char16_t* Unit = nullptr;
    };
    // The rows stand 34 pixels apart from the top of the group.
    const auto fields = [](QWidget* box, int unitLeft, std::initializer_list<FieldRow> rows) {
        // The four rows of the yearly group thus start at 24, 58, 92 and 126, and the last edit
        // ends at 148 in a group 186 high.
        int top = 24;
        for (const FieldRow& row : rows) {
            MakeBoldLabel(box, row.CaptionName, {36, top + 3, 90, 16}, QString::fromUtf16(row.Caption));
            *row.Edit = Make<MaskEdit>(box, row.Name, {128, top, row.Width, 22});
            (*row.Edit)->setFont(BoldFont((*row.Edit)->font()));
            if (row.UnitName) MakeBoldLabel(box, row.UnitName, {unitLeft, top + 3, 30, 16}, QString::fromUtf16(row.Unit));
            top += 34;
        }
    };
    // A result: its caption, and under it the label that shows the value,
    // hidden and captioned with its own name until a calculation writes it.
    const auto result = [](QWidget* box, const char* captionName, const char* name, int left, int top,
                           const char16_t* text) {
        MakeBoldLabel(box, captionName, {left, top, 100, 16}, QString::fromUtf16(text));
        Label* value = MakeBoldLabel(box, name, {left, top + 18, 180, 16}, QString::fromLatin1(name));
        value->setForegroundRole(QPalette::Link);
        return value;
    };

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 464, 186}, QStringLiteral("Calculation rate per year"));
    Rb_Jahr = Make<RadioButton>(GroupBox1, "Rb_Jahr", {12, 26, 18, 18});
    fields(GroupBox1, 234, {
        {"Label1", u"Capital:", &Ed_Kapital_Jahr, "Ed_Kapital_Jahr", 100, "Label2", u"PDS"},
        {"Label3", u"Interest rate:", &Ed_Zins_Jahr, "Ed_Zins_Jahr", 100, "Label4", u"%"},
        {"Label5", u"Years:", &Ed_Jahre, "Ed_Jahre", 60},
        {"Label6", u"Rate:", &Ed_Rate, "Ed_Rate", 100, "Label7", u"PDS"},
    });
    // Four characters, like the four places of kMaskCount; Ed_Tage has the same limit.
    Ed_Jahre->setMaxLength(4);
    Label* results = MakeBoldLabel(GroupBox1, "Label8", {262, 24, 100, 16}, QStringLiteral("Results"));
    QFont underlined = results->font();
    underlined.setUnderline(true);
    results->setFont(underlined);
    results->SetCaption(results->Caption());
    Lbl_TilgungsrateVor = result(GroupBox1, "Label9", "Lbl_TilgungsrateVor", 262, 46, u"Principle rate in advance:");
    Lbl_TilgungsrateNach = result(GroupBox1, "Label10", "Lbl_TilgungsrateNach", 262, 90, u"Principle rate in arrears:");
    Lbl_Jahreszins = result(GroupBox1, "Label11", "Lbl_Jahreszins", 262, 134, u"Rate per year:");

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {480, 8, 280, 186}, QStringLiteral("Calculation rate per day"));
    Rb_Tag = Make<RadioButton>(GroupBox2, "Rb_Tag", {12, 26, 18, 18});
    fields(GroupBox2, 222, {
        {"Label12", u"Capital:", &Ed_Kapital_Tag, "Ed_Kapital_Tag", 90, "Label13", u"PDS"},
        {"Label14", u"Interest rate:", &Ed_Zins_Tag, "Ed_Zins_Tag", 90, "Label15", u"%"},
        {"Label16", u"Days:", &Ed_Tage, "Ed_Tage", 60},
    });
    Ed_Tage->setMaxLength(4);
    MakeBoldLabel(GroupBox2, "Label17", {36, 124, 60, 16}, QStringLiteral("Results"));
    Lbl_Jahreszins_Tilg = result(GroupBox2, "Label18", "Lbl_Jahreszins_Tilg", 36, 142, u"Rate per year:");
    Lbl_Jahreszins_Tilg->SetLeft(36);
    Lbl_Tageszins = result(GroupBox2, "Label19", "Lbl_Tageszins", 164, 142, u"Rate per day:");
    // The helper makes value labels 180 wide, but here two stand side by side. From 36 the first
    // would run to 216, over the second at 164; with 124 it ends at 160. The second then ends at
    // 268, inside the group's 280.
    Lbl_Jahreszins_Tilg->resize(124, 16);
    Lbl_Tageszins->resize(104, 16);
    // The two buttons stand in different groups and still choose one mode.
    auto* modes = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves only under one parent. A QButtonGroup is
    // exclusive by default, so checking one of these unchecks the other, and the window owns the
    // group as its parent.
    modes->addButton(Rb_Jahr);
    modes->addButton(Rb_Tag);
    Rb_Jahr->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 202, 752, 330}, QStringLiteral("Result table"));
    // A child of the panel and not of GroupBox3, so the group's position, 8 and 202, is added to
    // the place inside it. The list ends at 524, within the group's lower edge at 532.
    Lb_Zins = Make<ListBox>(Pan_Oben, "Lb_Zins", {8 + 8, 202 + 62, 736, 260});
    Lb_Zins->setUniformItemSizes(true);   // rows of one height
    Lb_Zins->setFont(BoldFont(Lb_Zins->font()));
    // Keeps the table out of the tab order and lets a click on it leave the focus in the edit
    // being filled.
    Lb_Zins->setFocusPolicy(Qt::NoFocus);
    Lb_Zins->SetTabWidth(kTableTabWidth);
    // Read with the array below, column by column: the third is "Capital increase" over "in
    // arrears". An empty upper text means that the heading to its left covers this column too.
    const char16_t* tops[] = {u"Year", u"Compound interest", u"Capital increase", u"", u"Capital reduction", u""};
    const char16_t* bottoms[] = {u"", u"Capital final value", u"in arrears", u"in advance", u"in arrears",
                                 u"in advance"};
    std::vector<Label*> topLabels, bottomLabels;
    for (int k = 0; k < 6; ++k) {
        const QByteArray t = "Lbl_Kopf" + QByteArray::number(k + 1), b = "Lbl_Unter" + QByteArray::number(k + 1);
        // In the plain face, sized to their texts: "Compound interest" is wider than its column.
        const auto heading = [this](const QByteArray& name, int top, const char16_t* text) {
            const QString caption = QString::fromUtf16(text);
            // Measured in the font of the group, with 4 pixels to spare so that the last letter is
            // not cut.
            const int width = QFontMetrics(GroupBox3->font()).horizontalAdvance(caption) + 4;
            return Make<Label>(GroupBox3, name.constData(), {0, top, width, 16}, caption);
        };
        topLabels.push_back(heading(t, 22, tops[k]));
        bottomLabels.push_back(heading(b, 40, bottoms[k]));
    }
    // Comes after the list has its bold font and tab width, since the headings are placed by the
    // tab stops the list reports.
    PlaceHeadings(topLabels, bottomLabels);


    // Clicks select the whole text and the edit's mode; entering a capital selects its mode.
    for (MaskEdit* e : {Ed_Kapital_Jahr, Ed_Rate, Ed_Zins_Jahr, Ed_Jahre})
        e->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            // The mode follows the field clicked, so that Btn_BerechnenClick calculates with the
            // group the user is working in.
            Rb_Jahr->SetChecked(true);
        };
    for (MaskEdit* e : {Ed_Tage, Ed_Kapital_Tag, Ed_Zins_Tag})
        e->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            Rb_Tag->SetChecked(true);
        };
    // Covers reaching a capital by keyboard, where no click occurs. The other edits have no such
    // handler, so tabbing into them does not change the mode.
    Ed_Kapital_Jahr->OnEnter = [this](QObject*) { Rb_Jahr->SetChecked(true); };
    Ed_Kapital_Tag->OnEnter = [this](QObject*) { Rb_Tag->SetChecked(true); };
    // The edit is captured by value because the handler runs long after the loop variable is gone.
    // Years and days are not in NumberEdits and so are not aligned on leaving.
    for (MaskEdit* e : NumberEdits())
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
    // Ed_Kapital_JahrKeyDown holds the same sequence in a list of its own. Change both together,
    // or Tab and Enter will take different ways.
    QWidget* order[] = {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage,
                        Rb_Jahr, Rb_Tag};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);
    // Only the seven edits get the Enter handling; the two radio buttons are left with their own
    // key handling.
    for (MaskEdit* e : {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage})
        e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_Kapital_JahrKeyDown(s, key, shift); };
}

// The headings stand over the columns of the table, which start at its tab stops.
void InterestCalculationWindow::PlaceHeadings(const std::vector<Label*>& top, const std::vector<Label*>& bottom) {
    // List and headings have different parents, so the left edge of the list is first converted to
    // the group's coordinates. As built, that is 16 - 8 + 4 = 12.
    const int listLeft = Lb_Zins->x() - GroupBox3->x() + kListTextIndent;
    const qreal tab = Lb_Zins->TabStopPixels();
    for (std::size_t k = 0; k < top.size(); ++k) {
        // Multiplies before cutting to whole pixels, so that fractions do not add up across the
        // columns. With a stop of 70.5, the fourth heading is moved by 211 pixels; adding 70 three
        // times would give only 210.
        const int x = listLeft + static_cast<int>(tab * static_cast<qreal>(k));
        top[k]->SetLeft(x);
        bottom[k]->SetLeft(x);
    }
}

// The amounts and rates, that is, the edits whose masks have decimals. Ed_Jahre and Ed_Tage hold
// whole counts and are left out on purpose of the alignment.
std::vector<MaskEdit*> InterestCalculationWindow::NumberEdits() const {
    return {Ed_Kapital_Jahr, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Jahr, Ed_Zins_Tag};
}

// Sets the masks of both modes, whichever is chosen. It does not align; callers do that
// afterwards, once the edits hold their final text.
void InterestCalculationWindow::ResetMasks() {
    SetEditMasks({Ed_Kapital_Jahr}, kMaskCapitalYear);
    SetEditMasks({Ed_Zins_Jahr, Ed_Zins_Tag}, kMaskRate);
    SetEditMasks({Ed_Jahre, Ed_Tage}, kMaskCount);
    SetEditMasks({Ed_Rate}, kMaskPayment);
    SetEditMasks({Ed_Kapital_Tag}, kMaskCapitalDay);
}

// The result labels still carry their own names as captions at this point, so they are hidden
// until a calculation has something to show.
void InterestCalculationWindow::FormCreate() {
    TopicFrame::FormCreate();
    ResetMasks();
    AlignMaskEditNumbers(NumberEdits());
    SetControlsVisible(false, {Lbl_Jahreszins, Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins_Tilg,
                               Lbl_Tageszins});
}

void InterestCalculationWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // Cleared only if it points to this window, so that closing one instance does not drop the
    // pointer to another.
    if (gInterestCalculationWindow == this) gInterestCalculationWindow = nullptr;
}

// Makes Enter move on to the next field like Tab. Setting the key to 0 marks it as used up; all
// other keys pass through unchanged.
void InterestCalculationWindow::Ed_Kapital_JahrKeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    QWidget* order[] = {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate, Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage,
                        Rb_Jahr, Rb_Tag};
    QWidget* next = nullptr;
    // The remainder closes the list into a ring: after the last entry, at index 8, comes (8 + 1) %
    // 9 = 0. A sender not in the list leaves next at null and the focus where it is.
    for (std::size_t k = 0; k < std::size(order); ++k)
        if (order[k] == Sender) next = order[(k + 1) % std::size(order)];
    // These two lines override the ring, so that Enter stays among the fields of the chosen mode.
    // In yearly mode Ed_Rate leads back to its own capital instead of the daily one; in daily mode
    // Ed_Tage does likewise.
    if (Rb_Jahr->Checked() && Sender == Ed_Rate) next = Ed_Kapital_Jahr;
    if (Rb_Tag->Checked() && Sender == Ed_Tage) next = Ed_Kapital_Tag;
    if (next) next->setFocus(Qt::TabFocusReason);
}

// Empties the table first, so that rows of different calculations never mix, then runs the chosen
// mode. Text that cannot be read as a number raises ConvertError in ReadNumber; it is caught here,
// which ends the calculation with a message.
void InterestCalculationWindow::Btn_BerechnenClick(QObject*) {
    Lb_Zins->Clear();
    Lb_Zins->SetTabWidth(kTableTabWidth);
    try {
        if (Rb_Jahr->Checked()) CalculatePerYear();
        else CalculatePerDay();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Reads the four fields with a default for each empty one, computes, and fills the table and three
// labels. Capital, rate and payment default to 0 and the years to 1, which is also written into
// the edit so that the user sees what was used.
void InterestCalculationWindow::CalculatePerYear() {
    long double K = 0, p = 0, N = 1, R = 0;
    if (!Trim(Ed_Kapital_Jahr->Text()).isEmpty()) K = ReadNumber(Ed_Kapital_Jahr);
    if (!Trim(Ed_Zins_Jahr->Text()).isEmpty()) p = ReadNumber(Ed_Zins_Jahr);
    if (!Trim(Ed_Jahre->Text()).isEmpty()) N = ReadNumber(Ed_Jahre);
    else Ed_Jahre->SetText(QStringLiteral("1"));
    if (!Trim(Ed_Rate->Text()).isEmpty()) R = ReadNumber(Ed_Rate);
    const YearlyInterest result = ComputeYearlyInterest(K, p, N, R);
    // Without a computed result nothing is written or made visible. The table, already emptied by
    // the caller, then stays empty.
    if (!result.Computed) return;
    SetControlsVisible(true, {Lbl_Jahreszins, Lbl_TilgungsrateVor, Lbl_TilgungsrateNach});
    Lb_Zins->Items().AddStrings(result.Lines);
    Lbl_TilgungsrateNach->SetCaption(result.RateInArrears);
    Lbl_TilgungsrateVor->SetCaption(result.RateInAdvance);
    // The year's interest on the capital entered, not on the grown one.
    long double capital = 0;
    Lbl_Jahreszins->SetCaption(TryStrToFloat(Trim(Ed_Kapital_Jahr->Text()), capital) ? RatePerYearText(capital, p)
                                                                                      : QStringLiteral("Overflow"));
}

// Adds a single line to the table, where the yearly mode adds a list of them. Only the days are
// tested for being empty; capital and rate go straight to ReadNumber and have no default.
void InterestCalculationWindow::CalculatePerDay() {
    // The answer for input that gives nothing to calculate: both results read "0 PDS" and the days
    // are set to 0. It does not change whether the labels are visible.
    const auto nothing = [this] {
        Lbl_Jahreszins_Tilg->SetCaption(QStringLiteral("0 PDS"));
        Lbl_Tageszins->SetCaption(QStringLiteral("0 PDS"));
        Ed_Tage->SetText(QStringLiteral("0"));
    };
    if (Trim(Ed_Tage->Text()).isEmpty()) return nothing();
    const long double K = ReadNumber(Ed_Kapital_Tag);
    const long double p = ReadNumber(Ed_Zins_Tag);
    const long double t = ReadNumber(Ed_Tage);
    // A zero capital alone does not end here; the rate or the days must be zero as well. Capital
    // 0, rate 0 and 10 days stop, while capital 0, rate 5 and 10 days go on to the calculation.
    if (K == 0 && (p == 0 || t == 0)) return nothing();
    SetControlsVisible(true, {Lbl_Jahreszins_Tilg, Lbl_Tageszins});
    const DailyInterest result = ComputeDailyInterest(K, p, t);
    Lb_Zins->Items().Add(result.Line);
    Lbl_Tageszins->SetCaption(result.PerDay);
    Lbl_Jahreszins_Tilg->SetCaption(result.PerYear);
}

// Clears the fields and results of the chosen mode only; the other mode keeps its own. The table
// is shared by both and is emptied in either case.
void InterestCalculationWindow::Btn_LoeschenClick(QObject*) {
    Lb_Zins->Clear();
    const bool perYear = Rb_Jahr->Checked();
    if (perYear) ClearFields(this, {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate});
    else ClearFields(this, {Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage});
    // Masks and alignment are renewed for both modes, after the clearing, so that the emptied
    // edits are laid out like those of a new window.
    ResetMasks();
    AlignMaskEditNumbers(NumberEdits());
    if (perYear) {
        // The labels are emptied, not hidden, so they stay visible once a calculation has shown
        // them.
        for (Label* l : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins}) l->SetCaption(QString());
    } else {
        for (Label* l : {Lbl_Jahreszins_Tilg, Lbl_Tageszins}) l->SetCaption(QString());
    }
}

// Puts an example into the fields of one mode, empties the other mode and calculates. The mode is
// chosen first, since Btn_BerechnenClick goes by the radio buttons, and the masks are set before
// the texts they apply to.
void InterestCalculationWindow::RunExample(bool perYear, const QString& capital, const QString& rate, const QString& count,
                         const QString& payment) {
    (perYear ? Rb_Jahr : Rb_Tag)->SetChecked(true);
    ResetMasks();
    if (perYear) {
        Ed_Kapital_Jahr->SetText(capital);
        Ed_Zins_Jahr->SetText(rate);
        Ed_Jahre->SetText(count);
        Ed_Rate->SetText(payment);
        // Removes the other mode's input and results, so that the window shows nothing but the
        // example. The daily branch does the same the other way round.
        for (MaskEdit* e : {Ed_Kapital_Tag, Ed_Zins_Tag, Ed_Tage}) e->SetText(QString());
        for (Label* l : {Lbl_Jahreszins_Tilg, Lbl_Tageszins}) l->SetCaption(QString());
    } else {
        Ed_Kapital_Tag->SetText(capital);
        Ed_Zins_Tag->SetText(rate);
        Ed_Tage->SetText(count);
        for (MaskEdit* e : {Ed_Kapital_Jahr, Ed_Zins_Jahr, Ed_Jahre, Ed_Rate}) e->SetText(QString());
        for (Label* l : {Lbl_TilgungsrateVor, Lbl_TilgungsrateNach, Lbl_Jahreszins}) l->SetCaption(QString());
    }
    // Aligned only now, when all texts are in place, and before the calculation reads them.
    AlignMaskEditNumbers(NumberEdits());
    // Called directly, as if the button had been pressed; the handler does not use its sender.
    Btn_BerechnenClick(Btn_Berechnen);
    FocusTopPanel();
}

void InterestCalculationWindow::Beispiell11Click(QObject*) {
    // The values go in as capital, rate, count and payment: 100 at 10 % for 15 years with no
    // payment.
    RunExample(true, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("0"));
}
void InterestCalculationWindow::Beispiel21Click(QObject*) {
    // This one has a payment: 100 at 5 % for 10 years with 20 as the rate.
    RunExample(true, QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"));
}
void InterestCalculationWindow::Beispiel31Click(QObject*) {
    // In daily mode the count means days, here 10, and the payment is never read, so an empty one
    // is passed.
    RunExample(false, QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("10"), {});
}
void InterestCalculationWindow::Beispiel2Tageszinsrechnung1Click(QObject*) {
    // A capital of 50 at 1 % over 200 days.
    RunExample(false, QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("200"), {});
}

}  // namespace kv
