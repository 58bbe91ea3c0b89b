/*
 * Lets the user choose the step count and the kind of sums, and keeps the sums window and the
 * graph in step. The scroll bar and the radio buttons lead to one handler, which rewrites
 * GraphItemList, has Form32 recalculate and then notifies Form2. CurrentSumsFigureOptions reads
 * the same controls back to describe the figure. Closing returns Form32 to its own count and ends
 * the graph mode.
 */
#include "topics/calculus/Unit293.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Make.h"
#include "topics/calculus/Unit32.h"

namespace kv {

namespace {

// Gives the sums window a count and lets it calculate.
void RecalculateSums(int count) {
    if (!Form32) return;
    Form32->Ed_Anzahl->SetText(IntToStr(count));
    Form32->Btn_BerechnenClick(Form32);
}

}  // namespace

TForm293::TForm293(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form293"));
    SetCaption(QStringLiteral("Upper and lower sums"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the panel with its lower edge below its
    // horizontal scroll bar: the controls keep clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    SetClientSize(230, 160 + kPlacedBelowScrollBar);
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    Label2 = Make<Label>(Panel1, "Label2", {16, 14, 100, 16}, QStringLiteral("Step count:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QStringLiteral("10"));
    Scr_Summen = Make<ScrollBar>(Panel1, "Scr_Summen", {16, 36, 198, 17});
    Scr_Summen->SetVertical(false);
    // The start count 10 agrees with the text of Label1 and with the fallback in
    // CurrentSumsFigureOptions; change all three together.
    Scr_Summen->SetParams(10, 3, 100);
    Scr_Summen->SetSmallChange(1);
    Scr_Summen->SetLargeChange(5);
    Rb_Obersumme = Make<RadioButton>(Panel1, "Rb_Obersumme", {16, 62, 200, 18}, QStringLiteral("Upper sums"));
    Rb_Untersumme = Make<RadioButton>(Panel1, "Rb_Untersumme", {16, 82, 200, 18}, QStringLiteral("Lower sums"));
    Rb_Beidesummen =
        Make<RadioButton>(Panel1, "Rb_Beidesummen", {16, 102, 200, 18}, QStringLiteral("Upper and lower sums"));
    // The panel starts with the sums the window handed over.
    const bool upper = GraphItemList && GraphItemList->contains(QStringLiteral("1"));
    // Code "1" stands for upper and "2" for lower sums, as Scr_SummenChange writes them. A missing
    // list or one with neither code selects the upper sums.
    const bool lower = GraphItemList && GraphItemList->contains(QStringLiteral("2"));
    (upper && lower ? Rb_Beidesummen : lower ? Rb_Untersumme : Rb_Obersumme)->SetChecked(true);
    Btn_Hide = Make<SpeedButton>(Panel1, "Btn_Hide", {118, 126, 96, 25}, QStringLiteral("&Hide"));

    // Bound after the design state is set, so that building the panel draws nothing.
    Scr_Summen->OnChange = [this](QObject* s) { Scr_SummenChange(s); };
    // The buttons can share the scroll bar's handler because it rebuilds everything from the
    // controls and does not depend on which one changed.
    for (RadioButton* button : {Rb_Obersumme, Rb_Untersumme, Rb_Beidesummen})
        button->OnClick = [this](QObject* s) { Scr_SummenChange(s); };
    Btn_Hide->OnClick = [this](QObject* s) { Btn_HideClick(s); };
}

// Upper is also the answer when no button is checked.
SumKind TForm293::Kind() const {
    if (Rb_Beidesummen->Checked()) return SumKind::Both;
    if (Rb_Untersumme->Checked()) return SumKind::Lower;
    return SumKind::Upper;
}

void TForm293::Scr_SummenChange(QObject* Sender) {
    // "0" stays in front whatever is chosen: lower sums alone give "0", "2", and both give "0",
    // "1", "2".
    QStringList items{QStringLiteral("0")};
    if (Rb_Obersumme->Checked() || Rb_Beidesummen->Checked()) items << QStringLiteral("1");
    if (Rb_Untersumme->Checked() || Rb_Beidesummen->Checked()) items << QStringLiteral("2");
    // Replaced before the two calls below, so the recalculation and the redraw already find the
    // new choice.
    GraphItemList = std::make_unique<QStringList>(items);
    RecalculateSums(Scr_Summen->Position());
    if (Form2) Form2->Scr_ZyklBewegungChangeChange(Sender);
}

void TForm293::Btn_HideClick(QObject* Sender) {
    (void)Sender;
    if (Form2) Form2->Btn_Operationsformular->SetEnabled(true);
    Hide();
}

void TForm293::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void TForm293::FormClose(CloseAction& action) {
    // The window shows the result of its own count again.
    RecalculateSums(SumIntervals);
    TopicFormOpen = 0;
    GraphMode = kModeNone;
    action = CloseAction::Free;
}

bool IsUpperLowerSumsMode() { return GraphMode == kModeUpperLowerSums; }

// Without the sums window the options keep their defaults. With it but without the panel, the
// figure shows 10 steps and upper sums.
SumsFigureOptions CurrentSumsFigureOptions() {
    SumsFigureOptions options;
    if (!Form32) return options;
    const int count = Form293 ? Form293->Scr_Summen->Position() : 10;
    const SumKind kind = Form293 ? Form293->Kind() : SumKind::Upper;
    options.Rectangles = SumRectanglesOf(*Form32, count, kind, false);
    options.ShowText = GraphShowText != 0;
    options.Formula = Trim(Form32->Ed_Oben->Text());
    options.RangeFrom = Trim(Form32->Ed_Darst_Von->Text());
    options.RangeTo = Trim(Form32->Ed_Darst_Bis->Text());
    const TopicGraphStyle& style = GraphStyles[kStyleUpperLowerSums];
    options.UpperColour = style.Colors[1];
    options.LowerColour = style.Colors[2];
    // Each line is a copy, so the tabs become blanks for the figure only and SumsResultLines keeps
    // them.
    for (QString line : SumsResultLines) options.ResultLines << line.replace(u'\t', u' ');
    return options;
}

}  // namespace kv
