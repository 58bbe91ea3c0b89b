// Creation, placing order and release of the graph topics' parameter forms.
#include "graph2d/window/ParameterForms.h"

#include <QString>
#include <array>
#include <iterator>

#include "graph2d/modes/TopicParameterForm.h"
#include "graph2d/modes/Unit245.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/modes/Unit250.h"
#include "graph2d/modes/Unit252.h"
#include "graph2d/modes/Unit254.h"
#include "graph2d/modes/Unit257.h"
#include "graph2d/modes/Unit271.h"
#include "graph2d/modes/Unit279.h"
#include "graph2d/modes/Unit292.h"
#include "graph2d/modes/Unit293.h"
#include "graph2d/modes/Unit294.h"
#include "graph2d/modes/Unit296.h"
#include "graph2d/modes/Unit307.h"
#include "graph2d/modes/Unit322.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/ui/FramePlacement.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit55.h"

namespace kv {

namespace {

struct ParameterFormRow {
    std::uint8_t mode;         // the GraphMode the form accompanies; kModeNone for the others
    const char* name;          // object name of a form without controls of its own
    const char16_t* caption;   // its caption
    bool (*opens)();           // when a form opens apart from its mode; nullptr: only for its mode
    // A form with controls of its own lives in its own module; the table
    // creates, orders and releases it through these.
    Form* (*current)();
    void (*create)();
    void (*release)();
};

template <class F>
void ReleaseForm(F*& form) {
    if (!form) return;
    F* released = form;
    form = nullptr;
    released->Release();
}

constexpr ParameterFormRow Mode(std::uint8_t mode, const char* name, const char16_t* caption) {
    return {mode, name, caption, nullptr, nullptr, nullptr, nullptr};
}

constexpr ParameterFormRow Flag(const char* name, const char16_t* caption, bool (*opens)()) {
    return {kModeNone, name, caption, opens, nullptr, nullptr, nullptr};
}

template <class F, F*& Variable>
constexpr ParameterFormRow Own(bool (*opens)()) {
    return {kModeNone,
            nullptr,
            nullptr,
            opens,
            []() -> Form* { return Variable; },
            [] { CreateFormIfNeeded(Variable); },
            [] { ReleaseForm(Variable); }};
}

// The object palette of the construction with objects, which the objects
// register with the window.
constexpr ParameterFormRow ObjectPalette() {
    return {kModeNone,
            nullptr,
            nullptr,
            nullptr,
            [] { return GraphObjects().Palette(); },
            [] { GraphObjects().CreatePalette(); },
            [] { GraphObjects().ReleasePalette(); }};
}

// A form with controls of its own that opens for its GraphMode.
template <class F, F*& Variable>
constexpr ParameterFormRow OwnMode(std::uint8_t mode) {
    ParameterFormRow row = Own<F, Variable>(nullptr);
    row.mode = mode;
    return row;
}

bool TangentCotangentFormOpens() { return TangentCotangentMode != 0; }
bool LineSlopeFormOpens() { return LineSlopeMode != 0; }
bool LinesAndVectorsFormOpens() { return LinesAndVectorsMode != 0; }
bool LinearCombinationFormOpens() { return LinearCombinationMode != 0; }
bool RunningPointFormOpens() { return (Form55 || Form20) && RunningPointMode; }
bool TangentSecantFormOpens() { return CurrentWindowTopics().TangentSecantAnalysis; }

// Every parameter form the graph window can open, in the order the layout
// places them and the window releases them. A topic whose form has no
// controls yet is one Mode row (its GraphMode, object name and caption) and
// gets the generic TopicParameterForm; Flag rows open with a topic switch
// instead of a mode. The day a form gets controls of its own it moves into
// its own module and its row becomes an Own row naming its class and variable.
constexpr ParameterFormRow kParameterForms[] = {
    ObjectPalette(),
    Flag("Form244", u"Tangent - Cotangent", TangentCotangentFormOpens),
    OwnMode<TForm245, Form245>(kModeTriangleGraphically),
    OwnMode<TForm246, Form246>(kModeQuadrilateralGraphically),
    Flag("Form247", u"Slope of a straight line", LineSlopeFormOpens),
    Flag("Form248", u"Straight line and vectors", LinesAndVectorsFormOpens),
    Own<TForm250, Form250>(RunningPointFormOpens),
    Flag("Form251", u"Vectorial linear combination", LinearCombinationFormOpens),
    Own<TForm252, Form252>(TangentSecantFormOpens),
    OwnMode<TForm254, Form254>(kModeThales),
    Mode(kModePythagoras, "Form255", u"Theorem of Pythagoras"),
    Mode(kModeArbelos, "Form256", u"Arbelos' theorem"),
    OwnMode<TForm257, Form257>(kModeHeightFormula),
    Mode(kModeEuclid, "Form258", u"Euclid's theorem"),
    Mode(kModeArchimedeanCircles, "Form259", u"Archimedes' circles"),
    Mode(kModeLuneOfHippocrates, "Form260", u"Lune of Hippocrates"),
    Mode(kModeSoddyCircles, "Form261", u"Soddy circles"),
    Mode(kModeTriangleAngles, "Form262", u"Interior angles of a triangle"),
    Mode(kModeAnglesAndParallels, "Form263", u"Angles and parallels"),
    Mode(kModeLinePerpendicularForm, "Form264", u"Perpendicular form"),
    Mode(kModeVarignonParallelogram, "Form265", u"Varignon Parallelogram"),
    Mode(kModeCycloids, "Form266", u"Cycloid"),
    Mode(kModeHypocycloid, "Form267", u"Hypocycloid"),
    Mode(kModeEpicycloid, "Form268", u"Epicycloid"),
    Mode(kModeCircleVectorForm, "Form269", u"Circle in vector form"),
    Mode(kModeCircleCoordinates, "Form311", u"Circle coordinates"),
    Mode(kModeLogisticEquationI, "Form312", u"Logistic equation I"),
    Mode(kModeLogisticEquationII, "Form313", u"Logistic equation II"),
    Mode(kModeStarCurves, "Form316", u"Star curves"),
    Mode(kModeVectorialRelation, "Form270", u"Vectorial relation"),
    Mode(kModeResultant, "Form351", u"Resultand"),
    OwnMode<TForm271, Form271>(kModeSineCosineParameters),
    Mode(kModeLogarithmicFunction, "Form272", u"Logarithmic functions"),
    Mode(kModeLineSlopeIntercept, "Form273", u"Slope intersection form "),
    Mode(kModeLinePointSlope, "Form274", u"Point slope form"),
    Mode(kModeLineTwoPoint, "Form275", u"Two point form"),
    Mode(kModeAdditionSubtraction, "Form276", u"Addition - Subtraction"),
    Mode(kModeIrrationalNumbers, "Form277", u"Irrational numbers"),
    Mode(kModeRectangleShearing, "Form278", u"Sharing of a rectangle"),
    OwnMode<TForm279, Form279>(kModePolygons),
    Mode(kModeEllipse, "Form280", u"Ellipse"),
    Mode(kModeTrapezoid, "Form281", u"Trapezoid"),
    Mode(kModeParallelogram, "Form282", u"Parallelogram"),
    Mode(kModeDeltoid, "Form283", u"Deltoid"),
    Mode(kModeRectangle, "Form284", u"Rectangle"),
    Mode(kModeCircleSegment, "Form285", u"Circle segment"),
    Mode(kModeCircleSector, "Form286", u"Circle sector"),
    Mode(kModeCircleAngles, "Form287", u"Angles in a circle"),
    Mode(kModeNormalDistribution, "Form288", u"Normal distribution"),
    Mode(kModeBinomialDistribution, "Form289", u"Binomial distribution"),
    Mode(kModePoissonDistribution, "Form290", u"Poisson distribution"),
    Mode(kModeHypergeometricDistribution, "Form291", u"Hypergeometric distribution"),
    OwnMode<TForm292, Form292>(kModeMeasuredValues),
    OwnMode<TForm293, Form293>(kModeUpperLowerSums),
    OwnMode<TForm294, Form294>(kModeIntegrationMethods),
    Mode(kModeParabolaLine, "Form295", u"Parabola - Straight line"),
    Mode(kModeLineIntersection, "Form253", u"Intersection of two straight lines"),
    Mode(kModeLinePoint, "Form298", u"Straight line - Point"),
    Mode(kModeInterest, "Form299", u"Interest - Compounded interest"),
    Mode(kModeSquareRoots, "Form300", u"Square roots"),
    Mode(kModeDecimalFraction, "Form301", u"Decimal fraction"),
    Mode(kModeComplexRoots, "Form302", u"Complex primitive root"),
    Mode(kModeComplexFormats, "Form303", u"Display formats of complex numbers"),
    Mode(kModeConicSections, "Form305", u"Conic sections"),
    Mode(kModeBellCurve, "Form306", u"Bell-shaped curve "),
    OwnMode<TForm307, Form307>(kModePolynomialsII),
    Mode(kModeConicMidpointLine, "Form308", u"Conic sections with midpoint formula - Straight line"),
    Mode(kModeConicMidpoint, "Form309", u"Conic section with midpoint formula"),
    Mode(kModeConicAxisParallel, "Form310", u"Conic sections in axis-parallel position"),
    Mode(kModeFunctionParameters, "Form319", u"Function parameters"),
    OwnMode<TForm322, Form322>(kModePiecewiseFunctions),
    Mode(kModeIntegration, "Form323", u"Integration"),
    OwnMode<TForm296, Form296>(kModeCircleLinePoint),
    Mode(kModePlaneMotions, "Form320", u"Motions in the plane"),
    Mode(kModeAffineMaps, "Form321", u"Affine maps"),
    Mode(kModeCircleTangents, "Form317", u"Circles - Tangents"),
    Mode(kModeVectorAddition, "Form330", u"2D-Vector addition"),
    Mode(kModeParabolaThreePoints, "Form347", u"Parabola through three points"),
};

constexpr std::size_t kRowCount = std::size(kParameterForms);

// The forms of the rows without a module of their own, by row.
std::array<TopicParameterForm*, kRowCount> GenericForms{};

bool Opens(const ParameterFormRow& row) {
    if (row.opens) return row.opens();
    return row.mode != kModeNone && GraphMode == row.mode;
}

void CreateGenericForm(std::size_t index) {
    TopicParameterForm*& slot = GenericForms[index];
    if (slot) return;
    const ParameterFormRow& row = kParameterForms[index];
    auto* form = new TopicParameterForm(ParentForNewForm(), row.name, QString::fromUtf16(row.caption));
    slot = form;
    form->ResetOnDestroy([&slot, form] {
        if (slot == form) slot = nullptr;
    });
    form->RunCreate();
}

Form* CurrentForm(std::size_t index) {
    const ParameterFormRow& row = kParameterForms[index];
    return row.current ? row.current() : GenericForms[index];
}

}  // namespace

void PlaceParameterForm(Form& form, const Form& graph, int left, int top) {
    PlaceFrameOnScreen(form, graph.pos() + QPoint(left, top), graph);
}

void CreateTopicParameterForms() {
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const ParameterFormRow& row = kParameterForms[i];
        if (!Opens(row)) continue;
        if (row.create) row.create();
        else CreateGenericForm(i);
    }
}

void ReleaseTopicParameterForms() {
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const ParameterFormRow& row = kParameterForms[i];
        if (row.release) row.release();
        else ReleaseForm(GenericForms[i]);
    }
}

std::vector<Form*> ParameterFormsInLayoutOrder() {
    std::vector<Form*> forms;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        if (Form* form = CurrentForm(i)) forms.push_back(form);
    }
    return forms;
}

Form* ParameterFormOfMode(std::uint8_t mode) {
    if (mode == kModeNone) return nullptr;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        if (kParameterForms[i].mode == mode) return CurrentForm(i);
    }
    return nullptr;
}

Form* ParameterFormNamed(QStringView name) {
    for (std::size_t i = 0; i < kRowCount; ++i) {
        Form* form = CurrentForm(i);
        if (form && form->objectName() == name) return form;
    }
    return nullptr;
}

}  // namespace kv
