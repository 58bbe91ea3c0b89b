// Graph window: the help command and the text toggle.
#include <initializer_list>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphHelp.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/ui/HelpSystem.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "graph2d/modes/Unit1.h"
#include "topics/algebra/Unit107.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit22.h"
#include "topics/algebra/Unit224.h"
#include "topics/algebra/Unit297.h"
#include "topics/algebra/Unit80.h"
#include "topics/algebra/Unit86.h"
#include "topics/algebra/Unit87.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit10.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit115.h"
#include "topics/calculus/Unit117.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit223.h"
#include "topics/calculus/Unit240.h"
#include "topics/calculus/Unit25.h"
#include "topics/calculus/Unit32.h"
#include "topics/calculus/Unit39.h"
#include "topics/calculus/Unit55.h"
#include "topics/calculus/Unit75.h"
#include "topics/conics/Unit104.h"
#include "topics/conics/Unit185.h"
#include "topics/conics/Unit97.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "topics/geometry/Unit70.h"
#include "topics/geometry/Unit71.h"
#include "topics/geometry/Unit74.h"
#include "topics/geometry/Unit76.h"
#include "topics/geometry/Unit96.h"
#include "topics/geometry/Unit99.h"
#include "topics/numbers/Unit124.h"
#include "topics/numbers/Unit129.h"
#include "topics/numbers/Unit222.h"
#include "topics/stochastics/Unit11.h"
#include "topics/stochastics/Unit179.h"
#include "topics/stochastics/Unit220.h"
#include "topics/stochastics/Unit26.h"
#include "topics/stochastics/Unit28.h"
#include "topics/stochastics/Unit29.h"
#include "topics/stochastics/Unit30.h"
#include "topics/stochastics/Unit304.h"
#include "topics/stochastics/Unit37.h"
#include "topics/stochastics/Unit91.h"

namespace kv {

namespace {

// Graph modes and their pages, tested in this order.
constexpr std::pair<int, int> kModePages[] = {
    {kModeCycloids, 30001}, {kModeHypocycloid, 30002}, {kModeEpicycloid, 30003}, {kModeStarCurves, 30004},
    {kModeSineCosineParameters, 30006}, {kModeLogarithmicFunction, 30007}, {kModeEllipse, 30008},
    {kModePolygons, 30009}, {kModeRectangle, 30010}, {kModeParallelogram, 30011}, {kModeTrapezoid, 30012},
    {kModeDeltoid, 30013}, {kModeCircleSector, 30014}, {kModeCircleSegment, 30015}, {kModeThales, 30016},
    {kModePythagoras, 30017}, {kModeHeightFormula, 30018}, {kModeEuclid, 30019}, {kModeTriangleAngles, 30020},
    {kModeAnglesAndParallels, 30021}, {kModeCircleAngles, 30022}, {kModeArbelos, 30023},
    {kModeArchimedeanCircles, 30024}, {kModeLuneOfHippocrates, 30025}, {kModeSoddyCircles, 30026},
    {kModeVarignonParallelogram, 30027}, {kModeRectangleShearing, 30028}, {kModeAffineMaps, 30029},
    {kModePlaneMotions, 30030}, {kModeLineSlopeIntercept, 30031}, {kModeLinePointSlope, 30032},
    {kModeLineTwoPoint, 30033}, {kModeLinePerpendicularForm, 30034}, {kModeLineIntersection, 30035},
    {kModeLinePoint, 30036},
};
// These pages are tested after the line-slope and tangent/cotangent flags, which are not GraphMode
// values. A separate table lets GraphHelpContexts put those two tests in between and keep the page
// order. Most numbers continue the 300xx run, but four rows point to 25xxx pages, so a page can't
// be computed from its row.
constexpr std::pair<int, int> kLaterModePages[] = {
    {kModeCircleLinePoint, 30039}, {kModeCircleTangents, 30040}, {kModeCircleCoordinates, 30041},
    {kModeCircleVectorForm, 30042}, {kModeConicMidpoint, 30043}, {kModeConicAxisParallel, 30044},
    {kModeConicMidpointLine, 30045}, {kModeConicSections, 30046}, {kModeComplexRoots, 30047},
    {kModeComplexFormats, 30048}, {kModeAdditionSubtraction, 25300}, {kModeIrrationalNumbers, 30050},
    {kModeSquareRoots, 25500}, {kModeDecimalFraction, 25600},
};
// Tested after the Form304 page, which is why these rows are not simply appended to the table
// above.
constexpr std::pair<int, int> kLastModePages[] = {
    {kModeBellCurve, 30054}, {kModeVectorialRelation, 30055}, {kModeInterest, 26100},
    {kModeLogisticEquationI, 26200}, {kModeLogisticEquationII, 26300},
};

}  // namespace

// Builds the list from independent tests, not an if/else chain, so several topics can contribute
// at once. The order of the calls is the order in which Hilfe1Click shows the pages. The list is
// empty when nothing matches, and a page can occur twice because duplicates are not removed.
std::vector<int> GraphHelpContexts() {
    std::vector<int> pages;
    // Form variables are passed directly as the condition, so a form counts as soon as its
    // variable converts to true. Both arguments are evaluated on every call, even when the page is
    // not added.
    auto add = [&pages](bool match, int page) {
        if (match) pages.push_back(page);
    };
    // Generic because the three tables are arrays of different lengths and therefore of different
    // types. The loop runs to the end of the table without stopping at the first hit.
    auto modes = [&pages](const auto& table) {
        for (const auto& [mode, page] : table)
            if (GraphMode == mode) pages.push_back(page);
    };
    add(Form1, 1001);
    add(Form10, 1002);
    add(Form20, 1003);
    add(Form108, 1004);
    add(Form111, 1005);
    // The page depends on whether a graph mode is active as well. With Form80 set and GraphMode at
    // kModeEllipse, the list gets 30000 here and 30008 later from the mode table.
    add(Form80, GraphMode != kModeNone ? 30000 : 1006);
    add(Form87, 1007);
    // RecursiveSequenceMode only selects the page; without Form124 neither page is added. Page
    // 30005 is the number left out between 30004 and 30006 in kModePages.
    add(Form124, RecursiveSequenceMode ? 30005 : 1008);
    add(Form69, 1009);
    add(Form70, 1010);
    add(Form71, 1011);
    add(Form99, 1012);
    // Form68 and Form69 contribute their own pages, 1052 and 1009, so the general triangle page is
    // held back while either is set.
    add(TriangleGraph && !Form68 && !Form69, 1013);
    add(SineCosineMode, 1015);
    // The same mode also adds 3800 near the end, so with the pickers enabled the list holds both
    // 1014 and 3800.
    add(PickersEnabled && GraphMode == kModeQuadrilateralGraphically, 1014);
    add(Form97, 1016);
    add(Form75, 1017);
    add(Form94, 1018);
    add(Form179, 1019);
    add(Form26, 1020);
    add(Form28, 1021);
    add(Form29, 1022);
    add(Form37, 1023);
    // This test and the other style tests look at the selected graph style, not at a form or at
    // GraphMode, so they can match alongside either.
    add(GraphStyleIndex == kStyleObjectConstruction, 1037);
    add(GraphStyleIndex == kStyleAuxConstruction, 1073);
    add(Form117, 1044);
    add(Form25, 1045);
    add(Form22, 1046);
    add(Form86, 1047);
    add(Form55, 1048);
    add(Form115, 1049);
    add(Form32, 1050);
    add(Form39, 1051);
    add(Form68, 1052);
    add(Form76, 1053);
    add(Form74, 1054);
    add(Form96, 1055);
    add(GraphStyleIndex == kStyleConeSection, 1056);
    add(GraphStyleIndex == kStylePyramidSection, 1057);
    // The variant chooses between two pages, 0 giving 1059 and 1 giving 1058. Any other value adds
    // no conic page here.
    add(Form104 && ConicSectionVariant == 0, 1059);
    add(Form104 && ConicSectionVariant == 1, 1058);
    add(Form185, 1060);
    add(Form107, 1061);
    add(Form116, 1062);
    add(Form132, 1063);
    add(Form133, 1064);
    add(Form11, 1065);
    add(Form30, 1066);
    add(Form129, 1067);
    add(LinearCombinationMode, 1068);
    add(Form91, 5720);
    add(Form222, 1082);
    add(Form224, 1083);
    add(Form223, 1084);
    add(Form220, 1085);
    add(LargeNumbersMode, 5930);
    add(LinesAndVectorsMode, 6020);
    modes(kModePages);
    add(LineSlopeMode, 30037);
    add(TangentCotangentMode, 24200);
    modes(kLaterModePages);
    add(Form304, 30053);
    modes(kLastModePages);
    add(Form297, 30063);
    add(GraphMode == kModePolynomialsII, 30064);
    add(GraphMode == kModeVectorAddition, 30065);
    // The four distribution modes reuse the pages of Form26, Form28, Form29 and Form30. If Form26
    // is set while the binomial mode is active, 1020 is in the list twice.
    add(GraphMode == kModeBinomialDistribution, 1020);
    add(GraphMode == kModePoissonDistribution, 1021);
    add(GraphMode == kModeHypergeometricDistribution, 1022);
    add(GraphMode == kModeNormalDistribution, 1066);
    add(GraphMode == kModeTriangleGraphically, 3700);
    add(GraphMode == kModeQuadrilateralGraphically, 3800);
    add(Form240, 1087);
    return pages;
}

void TForm2::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    // Makes one ShowContext call per page, in list order. With an empty list the command does
    // nothing.
    for (int page : GraphHelpContexts()) HelpSystem::ShowContext(page);
}

// Flips both switches first, then updates the caption, then redraws, so the drawing code already
// finds the new values.
void TForm2::Btn_TextClick(QObject* Sender) {
    // The window's switch and the topic's stored switch are toggled each on
    // its own: they need not agree.
    GraphShowText = !GraphShowText;
    // Bound by reference, so the toggle on the next line changes the entry in GraphStyles itself
    // and not a local copy.
    std::uint8_t& stored = GraphStyles.at(GraphStyleIndex).TextZeig;
    // Logical negation stores only 0 or 1: a stored 0 becomes 1, and any nonzero value becomes 0.
    stored = !stored;
    // The caption names what the next click will do and follows the window's switch, not the
    // stored one. When GraphShowText has just become true, it reads "Hide text".
    M_Text->SetCaption(GraphShowText ? QStringLiteral("Hide text") : QStringLiteral("Show text"));
    // The two vector flags are tested first and take precedence over GraphMode. Next come topics
    // with an active mode, unless TopicRedrawByMausOperation sends them to the last branch, which
    // also serves kModeNone.
    if (LinearCombinationMode || LinesAndVectorsMode)
        PaintGraph(Pb_PaintBox1);
    else if (GraphMode != kModeNone && !TopicRedrawByMausOperation)
        Scr_ZyklBewegungChangeChange(Sender);
    else
        MausOperation(Sender);
}

}  // namespace kv
