#include "topics/numbers/CompoundInterestPanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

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
    const ScrollBarRow rows[] = {
        {&Scr_Zinssatz, "Scr_Zinssatz", &Label2, "Label2", u"Interest rate:", &Label1, "Label1", 1, 200, 50},
        {&Scr_Guthaben, "Scr_Guthaben", &Label3, "Label3", u"Capital:", &Lbl_Betrag, "Lbl_Betrag", 0, 960, 10},
    };
    // The rows stand 44 pixels apart, closer than the usual 48: one row at a time.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        MakeScrollBarRows(Panel1, std::span(rows).subspan(i, 1), 10 + 44 * static_cast<int>(i));
    Label4 = Make<Label>(Panel1, "Label4", {14, 98, 100, 16}, QStringLiteral("Range:"));
    // The three-position switch beside "&Hide".
    Scr_Skal = Make<ScrollBar>(Panel1, "Scr_Skal", {14, 116, 96, 17});
    Scr_Skal->SetVertical(false);
    Scr_Skal->SetParams(0, -1, 1);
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
