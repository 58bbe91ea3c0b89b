// What the 2D graph window asks of the theorems on the triangle in a
// semicircle, by GraphMode: Thales's theorem, the height formula and the
// others that share the figure.
#include "graph2d/painters/Illustration.h"
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/ArbelosFigure.h"
#include "topics/geometry/graph-topics/LuneSoddyFigure.h"
#include "topics/geometry/graph-topics/RightTriangleFigure.h"
#include "topics/geometry/graph-topics/ThalesPanel.h"
#include "topics/geometry/graph-topics/PythagorasPanel.h"
#include "topics/geometry/graph-topics/HeightTheoremPanel.h"
#include "topics/geometry/graph-topics/EuclidPanel.h"
#include "topics/geometry/graph-topics/ArchimedesCirclesPanel.h"
#include "topics/geometry/graph-topics/HippocratesLunePanel.h"

namespace kv {

namespace {

// The open parameter form of the mode whose figure the triangle carries.
TheoremParameterForm* FigureForm() {
    if (GraphMode == kModeHeightFormula) return gHeightTheoremPanel;
    if (GraphMode == kModeThales) return gThalesPanel;
    if (GraphMode == kModeArchimedeanCircles) return gArchimedesCirclesPanel;
    if (GraphMode == kModeLuneOfHippocrates) return gHippocratesLunePanel;
    if (GraphMode == kModePythagoras) return gPythagorasPanel;
    if (GraphMode == kModeEuclid) return gEuclidPanel;
    return nullptr;
}

// The triangle in the semicircle with the figure of the mode, whose form's
// size label follows its scroll bar.
IllustrationEnd TheoremBlock(Canvas& layer) {
    TheoremParameterForm* form = FigureForm();
    if (!form) {
        PaintRightTriangleSection(layer, nullptr);
        return IllustrationEnd::Continue;
    }
    form->Label2->SetCaption(form->SizeText());
    const TheoremFigureOptions figure{form->Chb_Punkte->Checked(), form->Chb_Koord->Checked(),
                                      form->Chb_Seiten && form->Chb_Seiten->Checked()};
    PaintRightTriangleSection(layer, &figure);
    if (GraphMode == kModeArchimedeanCircles) PaintArchimedesCirclesFigure(layer, figure, gArchimedesCirclesPanel->Chb_MP->Checked());
    if (GraphMode == kModeLuneOfHippocrates) PaintLuneFigure(layer, figure);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kTheoremForms[] = {
    WithTopicSlider(OwnParameterForm<ThalesPanel, gThalesPanel>(100, "Form254", kModeThales)),
    WithTopicSlider(OwnParameterForm<PythagorasPanel, gPythagorasPanel>(110, "Form255", kModePythagoras)),
    WithTopicSlider(OwnParameterForm<HeightTheoremPanel, gHeightTheoremPanel>(130, "Form257", kModeHeightFormula)),
    WithTopicSlider(OwnParameterForm<EuclidPanel, gEuclidPanel>(140, "Form258", kModeEuclid)),
};

}  // namespace

namespace {

constexpr std::uint8_t kTheoremModes[] = {kModeThales, kModePythagoras, kModeArbelos, kModeHeightFormula,
                                          kModeEuclid, kModeArchimedeanCircles, kModeLuneOfHippocrates};

// Point 1, the foot of the height, stays on the x axis within the diameter
// (the slider's radius on either side of the origin); at the release too.
void FootOnDiameter(int k, int X, int, QPoint& picker) {
    using namespace picker_grid;
    if (k != 1) return;
    picker.setY(AxisRow());
    const int left = Column(-TopicSliderValue), right = Column(TopicSliderValue);
    if (X <= left + kPlotLeft) picker.setX(left);
    if (X >= right + kPlotLeft) picker.setX(right);
}

}  // namespace

extern const GraphTopicRecord kTheoremsTopic{
    .Name = "Theorems on the triangle in a semicircle by GraphMode",
    .Illustration = {.Place = 10, .Runs = IsRightTriangleMode, .Paint = TheoremBlock},
    .ParameterForms = kTheoremForms,
    .Mouse = {.Place = 10, .Modes = kTheoremModes, .RefreshesPickers = true, .Drag = FootOnDiameter, .Release = FootOnDiameter},
};
const GraphTopicRegistration kTheoremsTopicRegistration{kTheoremsTopic};

}  // namespace kv
