#include "topics/numbers/CompoundInterestPanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// The range switch refuses to zoom in below 12 years and out beyond 140.
constexpr double kZoomInLimit = 12, kZoomOutLimit = 140;

void ScaleView(double factor) {
    ViewXMin *= factor;
    ViewXMax *= factor;
    ViewYMin *= factor;
    ViewYMax *= factor;
}

}  // namespace

int CompoundInterestPanel::BottomBelowPlotTop() const {
    if (!gGraphWindow || !gGraphWindow->Pb_PaintBox1 || !isVisible()) return height();
    return frameGeometry().bottom() - gGraphWindow->Pb_PaintBox1->mapToGlobal(QPoint(0, 0)).y();
}

void CompoundInterestPanel::FormShow() {
    // Placed above the plot now: the y axis makes room for the panel. The
    // layout pass that shows the panel draws the graph afterwards.
    FitInterestView(Settings(), BottomBelowPlotTop());
}

CompoundInterestPanel::CompoundInterestPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form299", QStringLiteral("Interest - Compounded interest"), 230, 156,
                     Escape::EndsTopic) {
    ClearOnClose(gCompoundInterestPanel);
    const auto bar = [this](const char* name, int top, int position, int min, int max, int width = 202) {
        ScrollBar* b = Make<ScrollBar>(Panel1, name, {14, top, width, 17});
        b->SetVertical(false);
        b->SetParams(position, min, max);
        return b;
    };
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Interest rate:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16}, QString());
    Scr_Zinssatz = bar("Scr_Zinssatz", 28, 50, 1, 200);
    Label3 = Make<Label>(Panel1, "Label3", {14, 54, 100, 16}, QStringLiteral("Capital:"));
    Lbl_Betrag = Make<Label>(Panel1, "Lbl_Betrag", {120, 54, 96, 16}, QString());
    Scr_Guthaben = bar("Scr_Guthaben", 72, 10, 0, 960);
    Label4 = Make<Label>(Panel1, "Label4", {14, 98, 100, 16}, QStringLiteral("Range:"));
    // The three-position switch beside "&Hide".
    Scr_Skal = bar("Scr_Skal", 116, 0, -1, 1, 96);
    MakeHideButton({120, 112, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* b : {Scr_Zinssatz, Scr_Guthaben, Scr_Skal})
        b->OnChange = [this](QObject* s) { Scr_ZinssatzChange(s); };
}

void CompoundInterestPanel::FormCreate() { ShowValues(); }

InterestSettings CompoundInterestPanel::Settings() const {
    return {Scr_Zinssatz->Position() / 10.0L, Scr_Guthaben->Position() / 10.0L};
}

void CompoundInterestPanel::ShowValues() {
    const InterestSettings s = Settings();
    Label1->SetCaption(FixedText(s.rate, 12, 1) + QStringLiteral(" %"));
    Lbl_Betrag->SetCaption(FixedText(s.capital, 12, 1));
}

void CompoundInterestPanel::Scr_ZinssatzChange(QObject* Sender) {
    const double xMax = ViewXMax, xMin = ViewXMin, yMax = ViewYMax, yMin = ViewYMin;
    const int zoom = Scr_Skal->Position();
    if (zoom < 0 || zoom > 0) {
        const bool refused = zoom < 0 ? ViewXMax < kZoomInLimit : ViewXMax > kZoomOutLimit;
        if (refused) {
            Scr_Skal->SetPosition(0);
            return;
        }
        ScaleView(zoom < 0 ? 0.5 : 2);
        Scr_Skal->SetPosition(0);
    }
    if (PlotWidth > 0 && PlotHeight > 0) {
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    ViewYTop = ViewYMax;
    // The y axis follows the curves: a new rate, capital or number of years
    // can give it another top, and the whole graph is drawn again then.
    FitInterestView(Settings(), BottomBelowPlotTop());
    const bool moved = xMax != ViewXMax || xMin != ViewXMin || yMax != ViewYMax || yMin != ViewYMin;
    if (gGraphWindow) {
        if (moved) gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
        else if (Sender == Scr_Zinssatz || Sender == Scr_Guthaben) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    }
    ShowValues();
}

}  // namespace kv
