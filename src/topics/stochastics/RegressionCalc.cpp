// Regression window: the fit and its output, the graph hand-off and the
// examples.
#include <vector>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/RegressionMath.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/RegressionWindow.h"

namespace kv {

namespace {

// The six pairs of the built-in examples, with a decimal comma.
constexpr const char16_t* kExampleX[] = {u"4,1", u"1,3", u"1,2", u"1,5", u"1,1", u"2,2"};
// Paired with kExampleX by position: the first pair is 4.1 and 2.1. Both arrays need the six
// entries that the loop in Beispiell11Click reads.
constexpr const char16_t* kExampleY[] = {u"2,1", u"2,4", u"1,6", u"7,4", u"7,5", u"3,4"};

// The number of a list entry: its text from the first blank on, trimmed.
QString EntryNumber(const QString& entry) {
    // An entry padded on the left, such as "   4,1", has its first blank at 0 and yields "4,1"; an
    // entry without a blank is taken whole.
    const qsizetype blank = entry.indexOf(u' ');
    return Trim(blank < 0 ? entry : entry.mid(blank));
}

QString Fixed(long double value) { return FloatToStrF(value, ffFixed, 10, 6); }

}  // namespace

// Runs in two modes. With ShowGraph false it writes the term and the correlation to the labels;
// with true it passes the coefficients to the graph window. Both modes repeat the whole fit from
// the list entries.
void RegressionWindow::ComputeRegression(bool ShowGraph) {
    Calculated = true;
    const int n = Lb_XWerte->Items().Count();
    // Two pairs are the least accepted: 1 and 1 stops here, as do 6 and 5.
    if (n != Lb_YWerte->Items().Count() || n < 2) {
        if (!QuietRun) ShowCatalogueMessage(kMsgRegressionCount, {}, MsgDlgType::Information);
        HideResults();
        Calculated = false;
        return;
    }
    // Cleared only after the count check, so a refused call keeps the points of the previous run.
    GraphXValues.clear();
    GraphYValues.clear();
    Lbl_Regress->SetVisible(true);
    Lbl_Koeff->SetVisible(true);
    std::vector<long double> x, y;
    try {
        for (int k = 0; k < n; ++k) {
            const QString xs = EntryNumber(Lb_XWerte->Items()[k]);
            const QString ys = EntryNumber(Lb_YWerte->Items()[k]);
            // The graph gets the text of the entries, the fit their numeric values; both keep the
            // order of the lists, which pairs x with y.
            GraphXValues << xs;
            GraphYValues << ys;
            x.push_back(StrToFloat(xs));
            y.push_back(StrToFloat(ys));
        }
    } catch (const ConvertError& e) {
        // An entry that is no number (from an edited file): the fit stops.
        HideResults();
        ShowErrorMessage(e.Message());
        return;
    }
    const int kind = Lb_Regress_Art->ItemIndex();
    RegressionFit fit;
    switch (FitRegression(kind, x, y, fit)) {
    case RegressionOutcome::Fitted: break;
    case RegressionOutcome::OutOfDomain:
        HideResults();
        if (!QuietRun) ShowCatalogueMessage(RegressionDomainMessage(kind), {}, MsgDlgType::Information);
        return;
    case RegressionOutcome::BadCount:
    case RegressionOutcome::NoEvaluation:
        HideResults();
        Calculated = false;
        ShowCatalogueMessage(kMsgRegressionNoEvaluation, {}, MsgDlgType::Information);
        return;
    }
    // Reached only after a successful fit; every other outcome has returned, leaving the previous
    // slope and intercept.
    FitSlope = fit.Slope;
    FitIntercept = fit.Intercept;
    if (!ShowGraph) {
        const QString term = RegressionTerm(kind, FitSlope, FitIntercept);
        // Set only in this mode, so a graph run relies on the calculation that Btn_GraphClick
        // makes just before it.
        GraphFunctionTerm = term;
        Lbl_Regress->SetCaption(QStringLiteral("Y = ") + term);
        Lbl_Koeff->SetCaption(Fixed(fit.Correlation));
        return;
    }
    // RegressionValue reads these shared doubles when it plots the curve, so they are set before
    // the graph window is called.
    RegressionCoefA = static_cast<double>(FitSlope);
    RegressionCoefB = static_cast<double>(FitIntercept);
    GraphHandOff handOff;
    handOff.Flag = &RegressionGraph;
    // The curve is computed with std::sin, which takes radians, so the graph is switched to radian
    // for this kind.
    if (kind == kRegressionTrigonometric) handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

void RegressionWindow::Btn_BerechnenClick(QObject*) {
    QuietRun = false;
    ComputeRegression(false);
}

// Calculates first with messages on, which also updates the labels and the term. The second run
// sets QuietRun so that the count and domain messages do not appear twice, and then hands over the
// graph.
void RegressionWindow::Btn_GraphClick(QObject*) {
    QuietRun = false;
    ComputeRegression(false);
    QuietRun = true;
    if (Calculated) ComputeRegression(true);
    QuietRun = false;
}

void RegressionWindow::Beispiell11Click(QObject* Sender) {
    if (Busy) return;
    EnteredX.clear();
    EnteredY.clear();
    Lb_XWerte->Clear();
    Lb_YWerte->Clear();
    // Any sender not named below, Beispiell11 included, gets the linear kind.
    int kind = kRegressionLinear;
    if (Sender == Beispiel21 || Sender == Beispiel22) kind = kRegressionReciprocal;
    if (Sender == Beispiel31 || Sender == Beispiel32) kind = kRegressionTrigonometric;
    Lb_Regress_Art->SetItemIndex(kind);
    SetEditMasks({Ed_EingabeX, Ed_EingabeY}, QStringLiteral("#99999999,999999;1; "));
    Ed_EingabeX->SetText(QStringLiteral("0"));
    Ed_EingabeY->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers({Ed_EingabeX, Ed_EingabeY});
    for (int k = 0; k < 6; ++k) {
        QString xs = QString::fromUtf16(kExampleX[k]);
        QString ys = QString::fromUtf16(kExampleY[k]);
        // The constants carry a comma; with a decimal point set, "4,1" becomes "4.1" before it
        // reaches the lists and the later conversion.
        if (!DecimalComma) {
            xs.replace(u',', u'.');
            ys.replace(u',', u'.');
        }
        AddAlignedNumber(Lb_XWerte, 0, xs, 10, 6);
        AddAlignedNumber(Lb_YWerte, 0, ys, 10, 6);
        // The Entered lists are what the file functions save, so they must grow in step with the
        // visible lists.
        EnteredX << xs;
        EnteredY << ys;
    }
    for (Button* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch}) b->SetEnabled(true);
    // The results are filled for every example, graphic or not; the buttons were enabled just
    // before.
    Btn_BerechnenClick(Btn_Berechnen);
    ShowCounts();
    FocusTopPanel();
    // The graphic items, and the graph layouts that run them.
    if (IsGraphicExampleSender(Sender)) Btn_GraphClick(Btn_Graph);
    Lb_XWerte->SetItemIndex(0);
    Lb_YWerte->SetItemIndex(0);
}

void RegressionWindow::Beispiel21Click(QObject* Sender) {
    if (Busy) return;
    // The second graphic example keeps the window's own colours.
    RunGraphicExample(Sender == Beispiel22 ? nullptr : Sender, true, [this, Sender] { Beispiell11Click(Sender); });
}

}  // namespace kv
