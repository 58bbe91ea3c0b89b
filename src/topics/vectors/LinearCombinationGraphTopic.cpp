// What the 2D graph window asks of the topic Vectorial linear combination.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/EscapeKey.h"
#include "topics/vectors/LinearCombinationFigure.h"
#include "topics/vectors/LinearCombinationPanel.h"

namespace kv {

using namespace captions;

namespace {

void LinearCombinationCaption(QString& caption) {
    if (LinearCombinationMode) caption = QStringLiteral("Vectorial linear combination");
}

int LinearCombinationHelp() { return LinearCombinationMode ? 1068 : 0; }

bool LinearCombinationFormOpens() { return LinearCombinationMode != 0; }

constexpr GraphTopicParameterForm kLinearCombinationForms[] = {
    OwnParameterForm<LinearCombinationPanel, gLinearCombinationPanel>(80, "Form251", kModeNone, LinearCombinationFormOpens),
};

void StoreVectors(const CombinationFigure& f) {
    CombVectorAX = static_cast<double>(f.Ax);
    CombVectorAY = static_cast<double>(f.Ay);
    CombVectorBX = static_cast<double>(f.Bx);
    CombVectorBY = static_cast<double>(f.By);
    CombResultX = static_cast<double>(f.Lambda * f.Ax + f.Mu * f.Bx);
    CombResultY = static_cast<double>(f.Lambda * f.Ay + f.Mu * f.By);
}

// The texts of the equation block: what the panel's labels show now.
void EquationTexts(CombinationFigure& f) {
    f.ShowEquation = GraphShowText != 0;
    f.FactorA = gLinearCombinationPanel->Lbl_Fakt_a->Caption().trimmed();
    f.FactorB = gLinearCombinationPanel->Lbl_Fakt_b->Caption().trimmed();
    f.SumX = gLinearCombinationPanel->Lbl_Vekt_CX->Caption().trimmed();
    f.SumY = gLinearCombinationPanel->Lbl_Vekt_CY->Caption().trimmed();
}

// The function painter draws the figure with the factors of the last
// slider move and ends the paint (without axis arrows and without the topic
// redraw). An edit that holds no number ends the pass.
FigureStep LinearCombinationPass(FigureCanvas& canvas, const CurveTopics&, int) {
    if (!LinearCombinationMode) return FigureStep::Continue;
    if (gLinearCombinationPanel) {
        CombinationFigure f = gLinearCombinationPanel->Figure();
        f.Lambda = CombFactorR;
        f.Mu = CombFactorS;
        StoreVectors(f);
        const CombinationTexts texts = CombinationTextsOf(f.Lambda, f.Mu, CombResultX, CombResultY);
        gLinearCombinationPanel->Lbl_Vekt_CX->SetCaption(texts.SumX);
        gLinearCombinationPanel->Lbl_Vekt_CY->SetCaption(texts.SumY);
        EquationTexts(f);
        f.SumArrowMinimum = 0.01L;
        PaintLinearCombination(canvas.Curves(), f);
    }
    canvas.EndPaintBoxCanvases();
    SetScreenCursor(CursorShape::Default);
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

bool LinearCombinationBlockRuns() { return LinearCombinationMode != 0; }

// The figure on the panel painter's drawing layer, from the panel's edits
// and sliders; the panel's labels follow.
void LinearCombinationBlock(Canvas& drawing, QObject*) {
    if (!gLinearCombinationPanel) return;
    CombinationFigure f;
    try {
        f = gLinearCombinationPanel->Figure();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    CombFactorR = static_cast<double>(f.Lambda);
    CombFactorS = static_cast<double>(f.Mu);
    StoreVectors(f);
    gLinearCombinationPanel->ShowTexts(CombinationTextsOf(f.Lambda, f.Mu, CombResultX, CombResultY));
    EquationTexts(f);
    PaintLinearCombination(drawing, f);
}

// Before the window repaints the topic: the factors of the start vectors
// a = (3, 10), b = (3, -6) and s = (-3, -2) while the window's presets hold
// (the sliders stay where they are), else those of the given sum of the
// panel, which the sliders then show.
void LinearCombinationVectors() {
    if (!LinearCombinationMode || !gLinearCombinationPanel) return;
    long double ax = 3, ay = 10, bx = 3, by = -6, cx = -3, cy = -2;
    const bool defaults = VectorCombDefaults != 0;
    if (!defaults) {
        try {
            const CombinationFigure f = gLinearCombinationPanel->Figure();
            ax = f.Ax;
            ay = f.Ay;
            bx = f.Bx;
            by = f.By;
            gLinearCombinationPanel->GivenSum(cx, cy);
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    const CombinationFactors solved = SolveCombination(ax, ay, bx, by, cx, cy);
    if (!defaults) {
        const CombinationTexts texts = CombinationTextsOf(solved.Lambda, solved.Mu, 0, 0);
        gLinearCombinationPanel->Lbl_Fakt_b->SetCaption(texts.FactorB);
        gLinearCombinationPanel->Lbl_Plus->SetCaption(texts.Plus);
        gLinearCombinationPanel->Lbl_Fakt_a->SetCaption(texts.FactorA);
    }
    CombFactorR = static_cast<double>(solved.Lambda);
    CombFactorS = static_cast<double>(solved.Mu);
    if (!defaults) {
        gLinearCombinationPanel->Scr_Faktor_R->SetPosition(CombinationSliderPosition(solved.Lambda));
        gLinearCombinationPanel->Scr_Faktor_S->SetPosition(CombinationSliderPosition(solved.Mu));
    }
}

}  // namespace

extern const GraphTopicRecord kLinearCombinationTopic{
    .Name = "Vectorial linear combination",
    .Places = {.Readers = 110, .Caption = 90, .Help = 490},
    .Caption = LinearCombinationCaption,
    .HelpContext = LinearCombinationHelp,
    .ParameterForms = kLinearCombinationForms,
    .Figure = {13, LinearCombinationPass},
    .PanelBlock = {.Place = 10,
                   .Runs = LinearCombinationBlockRuns,
                   .Paint = LinearCombinationBlock,
                   .ShowVectors = LinearCombinationVectors},
};
const GraphTopicRegistration kLinearCombinationTopicRegistration{kLinearCombinationTopic};

}  // namespace kv
