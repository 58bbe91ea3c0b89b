// What the 2D graph window asks of the interactive integration of the
// "Integrals" window: its parameter form and its figure.
#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Strings.h"
#include "topics/calculus/IntegralFigure.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/FourierSeriesWindow.h"
#include "topics/calculus/IntegrationPanel.h"

namespace kv {

namespace {

bool IsIntegrationMode() { return GraphMode == kModeIntegration; }

// A missing edit and an edit with only blanks both give an empty text, so callers need no null
// check.
QString EditText(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

// Collects the figure's input afresh from the panel, the graph state and the open windows at each
// paint, and stores nothing between calls.
IllustrationEnd IntegrationBlock(Canvas& layer) {
    if (!gIntegrationPanel) return IllustrationEnd::Continue;
    IntegralFigureInput in;
    in.twoFunctions = GraphFormulaListMode != 0;
    if (in.twoFunctions) {
        // A missing or short list gives empty texts: with one entry, `first` is that entry and
        // `second` stays empty. In the other mode both get the same term.
        in.first = GraphFormulaList && !GraphFormulaList->isEmpty() ? GraphFormulaList->at(0) : QString();
        in.second = GraphFormulaList && GraphFormulaList->size() > 1 ? GraphFormulaList->at(1) : QString();
    } else {
        in.first = in.second = GraphFunctionTerm;
    }
    // Without the "Integrals" window both texts stay empty, which makes singlePen 1 below.
    if (gIntegralsWindow) {
        in.upper = EditText(gIntegralsWindow->Ed_Oben);
        in.lower = EditText(gIntegralsWindow->Ed_Unten);
    }
    // With f2 blank the pen is 1, with any text in it 2.
    in.singlePen = StripBlanks(in.lower).isEmpty() ? 1 : 2;
    in.from = PointX[1];
    in.to = PointX[2];
    in.markRange = gIntegrationPanel->Chb_Bereich->Checked();
    in.onlyRange = gIntegrationPanel->Chb_NurIntBereich->Checked();
    in.step = gIntegrationPanel->Spin_Aufloes->Value();
    in.area = FillColours[46];
    // The order of the tests matters: window and button are checked before Checked() is called,
    // and if either is missing the result is false.
    in.keepsValues = gFourierSeriesWindow && gFourierSeriesWindow->Rb_Analyse && gFourierSeriesWindow->Rb_Analyse->Checked();
    in.points = gIntegrationPanel->Chb_Punkte->Checked();
    in.coordinates = gIntegrationPanel->Chb_Koord->Checked();
    if (gGraphWindow && gGraphWindow->Pb_PaintBox2) {
        in.paintTop = gGraphWindow->Pb_PaintBox2->y();
        in.paintHeight = gGraphWindow->Pb_PaintBox2->height();
    }
    PaintIntegralFigure(layer, in);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kIntegrationForms[] = {
    OwnParameterForm<IntegrationPanel, gIntegrationPanel>(720, "Form323", kModeIntegration),
};

}  // namespace

// A const object at namespace scope is local to its file unless declared extern. It stands before
// its registration because objects in one file are initialised from top to bottom.
extern const GraphTopicRecord kIntegrationFigureTopic{
    .Name = "Integration (Form323)",
    .Illustration = {.Place = 61, .Runs = IsIntegrationMode, .Paint = IntegrationBlock},
    .ParameterForms = kIntegrationForms,
};
const GraphTopicRegistration kIntegrationFigureTopicRegistration{kIntegrationFigureTopic};

}  // namespace kv
