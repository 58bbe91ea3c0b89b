// Creation, placing order and release of the graph topics' parameter forms.
#include "graph2d/window/ParameterForms.h"

#include "graph2d/modes/Unit244.h"
#include "graph2d/modes/Unit247.h"
#include "graph2d/modes/Unit248.h"
#include "graph2d/modes/Unit250.h"
#include "graph2d/modes/Unit251.h"
#include "graph2d/modes/Unit252.h"
#include "graph2d/modes/Unit253.h"
#include "graph2d/modes/Unit254.h"
#include "graph2d/modes/Unit255.h"
#include "graph2d/modes/Unit256.h"
#include "graph2d/modes/Unit257.h"
#include "graph2d/modes/Unit258.h"
#include "graph2d/modes/Unit259.h"
#include "graph2d/modes/Unit260.h"
#include "graph2d/modes/Unit261.h"
#include "graph2d/modes/Unit262.h"
#include "graph2d/modes/Unit263.h"
#include "graph2d/modes/Unit264.h"
#include "graph2d/modes/Unit265.h"
#include "graph2d/modes/Unit266.h"
#include "graph2d/modes/Unit267.h"
#include "graph2d/modes/Unit268.h"
#include "graph2d/modes/Unit269.h"
#include "graph2d/modes/Unit270.h"
#include "graph2d/modes/Unit272.h"
#include "graph2d/modes/Unit273.h"
#include "graph2d/modes/Unit274.h"
#include "graph2d/modes/Unit275.h"
#include "graph2d/modes/Unit276.h"
#include "graph2d/modes/Unit277.h"
#include "graph2d/modes/Unit278.h"
#include "graph2d/modes/Unit279.h"
#include "graph2d/modes/Unit280.h"
#include "graph2d/modes/Unit281.h"
#include "graph2d/modes/Unit282.h"
#include "graph2d/modes/Unit283.h"
#include "graph2d/modes/Unit284.h"
#include "graph2d/modes/Unit285.h"
#include "graph2d/modes/Unit286.h"
#include "graph2d/modes/Unit287.h"
#include "graph2d/modes/Unit288.h"
#include "graph2d/modes/Unit289.h"
#include "graph2d/modes/Unit290.h"
#include "graph2d/modes/Unit291.h"
#include "graph2d/modes/Unit292.h"
#include "graph2d/modes/Unit293.h"
#include "graph2d/modes/Unit294.h"
#include "graph2d/modes/Unit295.h"
#include "graph2d/modes/Unit298.h"
#include "graph2d/modes/Unit299.h"
#include "graph2d/modes/Unit300.h"
#include "graph2d/modes/Unit301.h"
#include "graph2d/modes/Unit302.h"
#include "graph2d/modes/Unit303.h"
#include "graph2d/modes/Unit306.h"
#include "graph2d/modes/Unit311.h"
#include "graph2d/modes/Unit312.h"
#include "graph2d/modes/Unit313.h"
#include "graph2d/modes/Unit316.h"
#include "graph2d/modes/Unit317.h"
#include "graph2d/modes/Unit319.h"
#include "graph2d/modes/Unit320.h"
#include "graph2d/modes/Unit321.h"
#include "graph2d/modes/Unit323.h"
#include "graph2d/modes/Unit330.h"
#include "graph2d/modes/Unit347.h"
#include "graph2d/modes/Unit351.h"
#include "graph2d/styles/Unit245.h"
#include "graph2d/styles/Unit246.h"
#include "graph2d/styles/Unit271.h"
#include "graph2d/styles/Unit296.h"
#include "graph2d/styles/Unit307.h"
#include "graph2d/styles/Unit322.h"
#include "objects2d/dialogs/Unit249.h"
#include "topics/conics/Unit305.h"
#include "topics/conics/Unit308.h"
#include "topics/conics/Unit309.h"
#include "topics/conics/Unit310.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit55.h"

namespace kv {

namespace {

template <class F>
void Release(F*& form) {
    if (!form) return;
    F* released = form;
    form = nullptr;
    released->Release();
}

template <class... F>
void ReleaseAll(F*&... forms) {
    (Release(forms), ...);
}

}  // namespace

void CreateTopicParameterForms() {
    if (TangentCotangentMode) CreateFormIfNeeded(Form244);
    if (GraphMode == kModeTriangleGraphically) CreateFormIfNeeded(Form245);
    if (GraphMode == kModeQuadrilateralGraphically) CreateFormIfNeeded(Form246);
    if (LineSlopeMode) CreateFormIfNeeded(Form247);
    if (LinesAndVectorsMode) CreateFormIfNeeded(Form248);
    if (LinearCombinationMode) CreateFormIfNeeded(Form251);
    if ((Form55 || Form20) && RunningPointMode) CreateFormIfNeeded(Form250);
    if (Form55 && Form55->Rb_Analyse && Form55->Rb_Analyse->Checked()) CreateFormIfNeeded(Form252);
    switch (GraphMode) {
    case kModeThales: CreateFormIfNeeded(Form254); break;
    case kModePythagoras: CreateFormIfNeeded(Form255); break;
    case kModeArbelos: CreateFormIfNeeded(Form256); break;
    case kModeHeightFormula: CreateFormIfNeeded(Form257); break;
    case kModeEuclid: CreateFormIfNeeded(Form258); break;
    case kModeArchimedeanCircles: CreateFormIfNeeded(Form259); break;
    case kModeLuneOfHippocrates: CreateFormIfNeeded(Form260); break;
    case kModeSoddyCircles: CreateFormIfNeeded(Form261); break;
    case kModeTriangleAngles: CreateFormIfNeeded(Form262); break;
    case kModePolygons: CreateFormIfNeeded(Form279); break;
    case kModeAnglesAndParallels: CreateFormIfNeeded(Form263); break;
    case kModeEllipse: CreateFormIfNeeded(Form280); break;
    case kModeTrapezoid: CreateFormIfNeeded(Form281); break;
    case kModeParallelogram: CreateFormIfNeeded(Form282); break;
    case kModeDeltoid: CreateFormIfNeeded(Form283); break;
    case kModeRectangle: CreateFormIfNeeded(Form284); break;
    case kModeCircleSegment: CreateFormIfNeeded(Form285); break;
    case kModeCircleSector: CreateFormIfNeeded(Form286); break;
    case kModeLinePerpendicularForm: CreateFormIfNeeded(Form264); break;
    case kModeVarignonParallelogram: CreateFormIfNeeded(Form265); break;
    case kModeCycloids: CreateFormIfNeeded(Form266); break;
    case kModeHypocycloid: CreateFormIfNeeded(Form267); break;
    case kModeEpicycloid: CreateFormIfNeeded(Form268); break;
    case kModeCircleVectorForm: CreateFormIfNeeded(Form269); break;
    case kModeVectorialRelation: CreateFormIfNeeded(Form270); break;
    case kModeParabolaLine: CreateFormIfNeeded(Form295); break;
    case kModeSineCosineParameters: CreateFormIfNeeded(Form271); break;
    case kModeLogarithmicFunction: CreateFormIfNeeded(Form272); break;
    case kModeLineSlopeIntercept: CreateFormIfNeeded(Form273); break;
    case kModeLinePointSlope: CreateFormIfNeeded(Form274); break;
    case kModeLineTwoPoint: CreateFormIfNeeded(Form275); break;
    case kModeRectangleShearing: CreateFormIfNeeded(Form278); break;
    case kModeCircleAngles: CreateFormIfNeeded(Form287); break;
    case kModeConicSections: CreateFormIfNeeded(Form305); break;
    case kModeIrrationalNumbers: CreateFormIfNeeded(Form277); break;
    case kModeAdditionSubtraction: CreateFormIfNeeded(Form276); break;
    case kModeBinomialDistribution: CreateFormIfNeeded(Form289); break;
    case kModePoissonDistribution: CreateFormIfNeeded(Form290); break;
    case kModeHypergeometricDistribution: CreateFormIfNeeded(Form291); break;
    case kModeMeasuredValues: CreateFormIfNeeded(Form292); break;
    case kModeNormalDistribution: CreateFormIfNeeded(Form288); break;
    case kModeIntegrationMethods: CreateFormIfNeeded(Form294); break;
    case kModeUpperLowerSums: CreateFormIfNeeded(Form293); break;
    case kModeCircleLinePoint: CreateFormIfNeeded(Form296); break;
    case kModeLineIntersection: CreateFormIfNeeded(Form253); break;
    case kModeLinePoint: CreateFormIfNeeded(Form298); break;
    case kModeInterest: CreateFormIfNeeded(Form299); break;
    case kModeSquareRoots: CreateFormIfNeeded(Form300); break;
    case kModeDecimalFraction: CreateFormIfNeeded(Form301); break;
    case kModeComplexRoots: CreateFormIfNeeded(Form302); break;
    case kModeComplexFormats: CreateFormIfNeeded(Form303); break;
    case kModeBellCurve: CreateFormIfNeeded(Form306); break;
    case kModePolynomialsII: CreateFormIfNeeded(Form307); break;
    case kModeConicMidpointLine: CreateFormIfNeeded(Form308); break;
    case kModeConicMidpoint: CreateFormIfNeeded(Form309); break;
    case kModeConicAxisParallel: CreateFormIfNeeded(Form310); break;
    case kModeCircleCoordinates: CreateFormIfNeeded(Form311); break;
    case kModeLogisticEquationI: CreateFormIfNeeded(Form312); break;
    case kModeLogisticEquationII: CreateFormIfNeeded(Form313); break;
    case kModeStarCurves: CreateFormIfNeeded(Form316); break;
    case kModeCircleTangents: CreateFormIfNeeded(Form317); break;
    case kModeFunctionParameters: CreateFormIfNeeded(Form319); break;
    case kModePlaneMotions: CreateFormIfNeeded(Form320); break;
    case kModeAffineMaps: CreateFormIfNeeded(Form321); break;
    case kModePiecewiseFunctions: CreateFormIfNeeded(Form322); break;
    case kModeIntegration: CreateFormIfNeeded(Form323); break;
    case kModeVectorAddition: CreateFormIfNeeded(Form330); break;
    case kModeParabolaThreePoints: CreateFormIfNeeded(Form347); break;
    case kModeResultant: CreateFormIfNeeded(Form351); break;
    default: break;
    }
}

void ReleaseTopicParameterForms() {
    ReleaseAll(Form249, Form244, Form245, Form246, Form247, Form248, Form250, Form251, Form252, Form254,
               Form255, Form256, Form257, Form258, Form259, Form260, Form261, Form262, Form263, Form264,
               Form265, Form266, Form267, Form268, Form269, Form311, Form312, Form313, Form316, Form270,
               Form351, Form271, Form272, Form273, Form274, Form275, Form276, Form277, Form278, Form279,
               Form280, Form281, Form282, Form283, Form284, Form285, Form286, Form287, Form288, Form289,
               Form290, Form291, Form292, Form293, Form294, Form295, Form253, Form298, Form299, Form300,
               Form301, Form302, Form303, Form305, Form306, Form307, Form308, Form309, Form310, Form319,
               Form322, Form323, Form296, Form320, Form321, Form317, Form330, Form347);
}

std::vector<Form*> ParameterFormsInLayoutOrder() {
    std::vector<Form*> forms;
    for (Form* f : std::initializer_list<Form*>{Form249, Form244, Form245, Form246, Form247, Form248, Form250,
                                                Form251, Form252, Form254, Form255, Form256, Form257, Form258,
                                                Form259, Form260, Form261, Form262, Form263, Form264, Form265,
                                                Form266, Form267, Form268, Form269, Form311, Form312, Form313,
                                                Form316, Form270, Form351, Form271, Form272, Form273, Form274,
                                                Form275, Form276, Form277, Form278, Form279, Form280, Form281,
                                                Form282, Form283, Form284, Form285, Form286, Form287, Form288,
                                                Form289, Form290, Form291, Form292, Form293, Form294, Form295,
                                                Form253, Form298, Form299, Form300, Form301, Form302, Form303,
                                                Form305, Form306, Form307, Form308, Form309, Form310, Form319,
                                                Form322, Form323, Form296, Form320, Form321, Form317, Form330,
                                                Form347})
        if (f) forms.push_back(f);
    return forms;
}

}  // namespace kv
