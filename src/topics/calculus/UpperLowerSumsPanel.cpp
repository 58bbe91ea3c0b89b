#include "topics/calculus/UpperLowerSumsPanel.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/StepCountPanel.h"

namespace kv {

namespace {

// The count runs from 3; the radio buttons choose the sums drawn.
constexpr StepCountRows kSumRows{"Scr_Summen", 3, 5, 20, {"Rb_Obersumme", "Rb_Untersumme", "Rb_Beidesummen"},
                                 {u"Upper sums", u"Lower sums", u"Upper and lower sums"}};

// Gives the sums window a count and lets it calculate.
void RecalculateSums(int count) {
    if (!gUpperLowerSumsWindow) return;
    gUpperLowerSumsWindow->Ed_Anzahl->SetText(IntToStr(count));
    gUpperLowerSumsWindow->Btn_BerechnenClick(gUpperLowerSumsWindow);
}

}  // namespace

UpperLowerSumsPanel::UpperLowerSumsPanel(QWidget* parent)
    : StepCountSidePanel(parent, "Form293", QStringLiteral("Upper and lower sums"), 160, kSumRows) {
    // The panel starts with the sums the window handed over.
    const bool upper = GraphItemList && GraphItemList->contains(QStringLiteral("1"));
    const bool lower = GraphItemList && GraphItemList->contains(QStringLiteral("2"));
    (upper && lower ? Rb_Beidesummen : lower ? Rb_Untersumme : Rb_Obersumme)->SetChecked(true);
    MakeHideButton({118, 126, 96, 25});

    // Bound after the design state is set, so that building the panel draws nothing.
    BindCountControls();
}

SumKind UpperLowerSumsPanel::Kind() const {
    if (Rb_Beidesummen->Checked()) return SumKind::Both;
    if (Rb_Untersumme->Checked()) return SumKind::Lower;
    return SumKind::Upper;
}

void UpperLowerSumsPanel::CountChange(QObject* Sender) {
    QStringList items{QStringLiteral("0")};
    if (Rb_Obersumme->Checked() || Rb_Beidesummen->Checked()) items << QStringLiteral("1");
    if (Rb_Untersumme->Checked() || Rb_Beidesummen->Checked()) items << QStringLiteral("2");
    GraphItemList = std::make_unique<QStringList>(items);
    RecalculateSums(Scr_Summen->Position());
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

void UpperLowerSumsPanel::PanelClosing() { RecalculateSums(SumIntervals); }

bool IsUpperLowerSumsMode() { return GraphMode == kModeUpperLowerSums; }

SumsFigureOptions CurrentSumsFigureOptions() {
    SumsFigureOptions options;
    if (!gUpperLowerSumsWindow) return options;
    const int count = gUpperLowerSumsPanel ? gUpperLowerSumsPanel->Scr_Summen->Position() : 10;
    const SumKind kind = gUpperLowerSumsPanel ? gUpperLowerSumsPanel->Kind() : SumKind::Upper;
    options.Rectangles = SumRectanglesOf(*gUpperLowerSumsWindow, count, kind, false);
    options.ShowText = GraphShowText != 0;
    options.Formula = Trim(gUpperLowerSumsWindow->Ed_Oben->Text());
    options.RangeFrom = Trim(gUpperLowerSumsWindow->Ed_Darst_Von->Text());
    options.RangeTo = Trim(gUpperLowerSumsWindow->Ed_Darst_Bis->Text());
    const TopicGraphStyle& style = GraphStyles[kStyleUpperLowerSums];
    options.UpperColour = style.Colors[1];
    options.LowerColour = style.Colors[2];
    for (QString line : SumsResultLines) options.ResultLines << line.replace(u'\t', u' ');
    return options;
}

}  // namespace kv
