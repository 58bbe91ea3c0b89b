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
#include "topics/geometry/graph-topics/Unit254.h"
#include "topics/geometry/graph-topics/Unit255.h"
#include "topics/geometry/graph-topics/Unit257.h"
#include "topics/geometry/graph-topics/Unit258.h"
#include "topics/geometry/graph-topics/Unit259.h"
#include "topics/geometry/graph-topics/Unit260.h"

namespace kv {

namespace {

// The open parameter form of the mode whose figure the triangle carries.
TheoremParameterForm* FigureForm() {
    if (GraphMode == kModeHeightFormula) return Form257;
    if (GraphMode == kModeThales) return Form254;
    if (GraphMode == kModeArchimedeanCircles) return Form259;
    if (GraphMode == kModeLuneOfHippocrates) return Form260;
    if (GraphMode == kModePythagoras) return Form255;
    if (GraphMode == kModeEuclid) return Form258;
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
    if (GraphMode == kModeArchimedeanCircles) PaintArchimedesCirclesFigure(layer, figure, Form259->Chb_MP->Checked());
    if (GraphMode == kModeLuneOfHippocrates) PaintLuneFigure(layer, figure);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kTheoremForms[] = {
    WithTopicSlider(OwnParameterForm<TForm254, Form254>(100, "Form254", kModeThales)),
    WithTopicSlider(OwnParameterForm<TForm255, Form255>(110, "Form255", kModePythagoras)),
    WithTopicSlider(OwnParameterForm<TForm257, Form257>(130, "Form257", kModeHeightFormula)),
    WithTopicSlider(OwnParameterForm<TForm258, Form258>(140, "Form258", kModeEuclid)),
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
