// The tables of the results report form. Only kinds whose topic windows exist
// have rows; each table keeps the order in which its rows must be tried.
#include "reports/ResultsReportKinds.h"

#include <algorithm>

#include "topics/calculus/Unit1.h"
#include "reports/BinomialCoefficientLists.h"
#include "reports/CalculusResultLists.h"
#include "reports/CircleLineSheet.h"
#include "reports/CombinatoricsLists.h"
#include "reports/ConditionalProbabilityLists.h"
#include "reports/CorrelationLists.h"
#include "reports/CramerRuleLists.h"
#include "reports/DifferentialEquationLists.h"
#include "reports/DifferentiationLists.h"
#include "reports/EquationResultLists.h"
#include "reports/EquationsWindowLists.h"
#include "reports/FormulaListings.h"
#include "reports/Integrals3DLists.h"
#include "reports/IntegrationMethodLists.h"
#include "reports/NormalDistributionLists.h"
#include "reports/ParabolaLineLists.h"
#include "reports/PlaneFigureLists.h"
#include "reports/RegressionLists.h"
#include "reports/ResultsReportState.h"
#include "reports/SpecialEquationLists.h"
#include "reports/TangentResultLists.h"
#include "reports/UpperLowerSumLists.h"
#include "reports/SurfaceValueLists.h"
#include "reports/ValueTableLists.h"
#include "topics/algebra/Unit107.h"
#include "topics/algebra/Unit114.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit233.h"
#include "topics/algebra/Unit80.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit10.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit14.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit223.h"
#include "topics/calculus/Unit23.h"
#include "topics/calculus/Unit236.h"
#include "topics/calculus/Unit32.h"
#include "topics/calculus/Unit39.h"
#include "topics/calculus/Unit55.h"
#include "topics/calculus/Unit67.h"
#include "topics/calculus/Unit75.h"
#include "topics/forms3d/Unit182.h"
#include "topics/forms3d/Unit90.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "topics/geometry/Unit70.h"
#include "topics/stochastics/Unit227.h"
#include "topics/stochastics/Unit30.h"
#include "topics/stochastics/Unit304.h"
#include "topics/stochastics/Unit338.h"
#include "topics/stochastics/Unit37.h"
#include "topics/stochastics/Unit92.h"

namespace kv {

namespace {

// The two reports of "Differentiation": its result lists and one analysed value.
constexpr TReportKind kDifferentiationValues = 52;
constexpr TReportKind kIndividualValueAnalysis = 57;

template <std::unique_ptr<QStringList>* List>
QString WorkList(int index) {
    return WorkListEntry(*List, index);
}

QString WorkList1WithoutTab(int index) { return WithoutFirstTab(WorkListEntry(ReportList1, index)); }

// The content blocks in the order of the collection: with two windows open,
// the entries of the earlier block come first.
constexpr ContentBlock kBlocks[] = {
    {[] { return IsFormAssigned(Form304); }, &CorrelationLines},
    {[] { return IsFormAssigned(Form227); }, &ConditionalProbabilityLines},
    {[] { return IsFormAssigned(Form30) && ReportTopic == kReportNormalTable; }, &NormalTableLines},
    {[] { return IsFormAssigned(Form107); }, &EquationRootLines},
    {[] { return IsFormAssigned(Form113); }, &FormulaLibraryLines},
    {[] { return IsFormAssigned(Form92); }, &CombinatoricsLines},
    {[] { return IsFormAssigned(Form114); }, &SpecialEquationLines},
    {[] { return IsFormAssigned(Form338); }, &BinomialCoefficientLines},
    {[] { return IsFormAssigned(Form70); }, &EllipsePolygonLines},
    {[] { return IsFormAssigned(Form69); }, &GeneralTriangleLines},
    {[] { return IsFormAssigned(Form68); }, &RightTriangleLines},
    {[] { return IsFormAssigned(Form116) && !IsFormAssigned(Form23); }, &FirstOrderEquationLines},
    {[] { return IsFormAssigned(Form233) && !IsFormAssigned(Form236); }, &EquationSystemLines},
    {[] { return IsFormAssigned(Form94); }, &CramerRuleLines},
    {[] { return IsFormAssigned(Form80); }, &ParabolaLineLines},
    {[] { return IsFormAssigned(Form75); }, &EquationsWindowLines},
    {[] { return IsFormAssigned(Form108); }, &IntegralsLines},
    {[] { return IsFormAssigned(Form90) && ReportTopic == 84; }, &Integrals3DLines},
    {[] { return IsFormAssigned(Form32); }, &UpperLowerSumLines},
    {[] { return IsFormAssigned(Form55); }, &TangentLines},
    {[] { return IsFormAssigned(Form39); }, &ZerosLines},
    {[] { return IsFormAssigned(Form223); }, &IntegrationMethodLines},
    {[] { return IsFormAssigned(Form67); }, &ValueTableLines},
    {[] { return IsFormAssigned(Form182); }, &SurfaceValueLines},
    {[] { return IsFormAssigned(Form111) && ReportTopic == kDifferentiationValues; }, &DifferentiationValueLines},
    {[] { return IsFormAssigned(Form37); }, &RegressionLines},
};

constexpr ResultsReportKind kKinds[] = {
    {0, RowSource::FormulaList, &FunctionsIIFormulas, &FunctionsIIListingHeader, nullptr},
    {1, RowSource::FormulaList, &FunctionsIFormulas, &FunctionsIListingHeader, nullptr},
    {2, RowSource::FormulaList, &ParametricFormulas, &ParametricListingHeader, nullptr},
    {3, RowSource::WorkList1, nullptr, &IntegralsHeader, nullptr},
    {4, RowSource::WorkList1, nullptr, &TangentHeader, nullptr},
    {5, RowSource::WorkList2, nullptr, &ValueTableHeader, nullptr},
    {6, RowSource::WorkList1, nullptr, &EquationsWindowHeader, nullptr},
    {7, RowSource::WorkList1, nullptr, &ParabolaLineHeader, nullptr},
    {10, RowSource::WorkList1, nullptr, &CramerRuleHeader, nullptr},
    {12, RowSource::WorkList2, nullptr, &FirstOrderEquationHeader, nullptr},
    {13, RowSource::WorkList1, nullptr, &RightTriangleHeader, nullptr},
    {14, RowSource::WorkList1, nullptr, &GeneralTriangleHeader, nullptr},
    {15, RowSource::WorkList1, nullptr, &EllipsePolygonHeader, nullptr},
    {23, RowSource::WorkList1, nullptr, &EquationRootsHeader, nullptr},
    {25, RowSource::WorkList1, nullptr, &SpecialEquationsHeader, nullptr},
    {kReportCombinatorics, RowSource::WorkList1, nullptr, &CombinatoricsHeader, nullptr},
    {46, RowSource::OnePass, nullptr, nullptr, &CircleLineSheet},
    {kDifferentiationValues, RowSource::WorkList2, nullptr, &DifferentiationValuesHeader, nullptr},
    {55, RowSource::WorkList2, nullptr, &RegressionHeader, nullptr},
    {56, RowSource::WorkList1, nullptr, &FormulaLibraryHeader, nullptr},
    {kIndividualValueAnalysis, RowSource::OnePass, nullptr, &IndividualValueAnalysisHeader, nullptr},
    {61, RowSource::FormulaList, &AllSavedFormulas, &AllSavedFormulasHeader, nullptr},
    {kReportNormalTable, RowSource::WorkList1, nullptr, &NormalTableHeader, nullptr},
    {kReportNormalIndividual, RowSource::OnePass, nullptr, &NormalIndividualHeader, nullptr},
    {68, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr},
    {69, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr},
    {83, RowSource::WorkList1, nullptr, &UpperLowerSumHeader, nullptr},
    {79, RowSource::WorkList1, nullptr, &SurfaceValuesHeader, nullptr},
    {84, RowSource::WorkList1, nullptr, &Integrals3DHeader, nullptr},
    {91, RowSource::FormulaList, &DifferentialEquationFormulas, &DifferentialEquationFormulasHeader, nullptr},
    {92, RowSource::FormulaList, &Integrals3DFormulas, &Integrals3DFormulasHeader, nullptr},
    {93, RowSource::FormulaList, &ExplicitSurfaceFormulas, &ExplicitSurfacesHeader, nullptr},
    {94, RowSource::FormulaList, &ParametricSurfaceFormulas, &ParametricSurfacesHeader, nullptr},
    {95, RowSource::FormulaList, &ParametricCurveFormulas, &ParametricCurvesHeader, nullptr},
    {96, RowSource::FormulaList, &ImplicitFunctionFormulas, &ImplicitFunctionsHeader, nullptr},
    {kReportConditionalProbability, RowSource::WorkList2, nullptr, &ConditionalProbabilityHeader, nullptr},
    {101, RowSource::WorkList2, nullptr, &EquationSystemHeader, nullptr},
    {102, RowSource::FormulaList, &EquationSystemFormulas, &EquationSystemFormulasHeader, nullptr},
    {103, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr},
    {104, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr},
    {kReportBinomialCoefficients, RowSource::WorkList1, nullptr, &BinomialCoefficientsHeader, nullptr},
    {kReportCorrelation, RowSource::WorkList2, nullptr, &CorrelationHeader, nullptr},
};

// Column 1. With several windows open the later row wins.
constexpr CellRow kColumn1[] = {
    {[] { return IsFormAssigned(Form227); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form338); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form182); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form304) && ReportTopic == kReportCorrelation; }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form30) && ReportTopic == kReportNormalTable; }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form111) && ReportTopic == kDifferentiationValues; }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form92); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form107); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form70); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form69); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form68); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form94); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form75); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form80); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form23); }, &DifferentialEquationFormula},
    {[] { return IsFormAssigned(Form236); }, &EquationSystemFormula},
    {[] { return IsFormAssigned(Form10) && !IsFormAssigned(Form14); }, &FunctionsIIFormula},
    {[] { return IsFormAssigned(Form14); }, &AllSavedFormula},
    {[] { return IsFormAssigned(Form1) && !IsFormAssigned(Form14); }, &FunctionsIFormula},
    {[] { return IsFormAssigned(Form90) && ReportTopic == 92; }, &Integrals3DFormula},
    {[] { return ReportTopic == 93; }, &ExplicitSurfaceFormula},
    {[] { return ReportTopic == 94; }, &ParametricSurfaceFormula},
    {[] { return ReportTopic == 95; }, &ParametricCurveFormula},
    {[] { return ReportTopic == 96; }, &ImplicitFunctionFormula},
    {[] { return IsFormAssigned(Form20) && !IsFormAssigned(Form14); }, &ParametricFormula},
    {[] { return IsFormAssigned(Form108) && !IsFormAssigned(Form14); }, &WorkList1WithoutTab},
    {[] { return IsFormAssigned(Form32) && !IsFormAssigned(Form14); }, &WorkList1WithoutTab},
    {[] { return IsFormAssigned(Form90) && ReportTopic == 84; }, &WorkList1WithoutTab},
    {[] { return IsFormAssigned(Form55); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form67); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form39); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form223); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form116) && !IsFormAssigned(Form23); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form233) && !IsFormAssigned(Form236); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form114); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form113); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form37) && ReportTopic == kReportRegression; }, &WorkList<&ReportList2>},
};

// Column 2.
constexpr CellRow kColumn2[] = {
    {[] { return IsFormAssigned(Form227); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form304); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form338); }, &WorkList<&ReportList3>},
    {[] { return ReportTopic == 79; }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form30) && ReportTopic == kReportNormalTable; }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form67); }, &WorkList<&ReportList2>},
    {[] { return IsFormAssigned(Form116) && !IsFormAssigned(Form23); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form233) && !IsFormAssigned(Form236); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form111) && ReportTopic == kDifferentiationValues; }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form37) && ReportTopic == kReportRegression; }, &WorkList<&ReportList3>},
};

// Column 3.
constexpr CellRow kColumn3[] = {
    {[] { return ReportTopic == kReportCorrelation; }, &WorkList<&ReportList4>},
    {[] { return ReportTopic == 79; }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form39); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form223); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form30) && ReportTopic == kReportNormalTable; }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form67); }, &WorkList<&ReportList3>},
    {[] { return IsFormAssigned(Form233) && !IsFormAssigned(Form236); }, &WorkList<&ReportList4>},
    {[] { return IsFormAssigned(Form111) && ReportTopic == kDifferentiationValues; }, &WorkList<&ReportList4>},
};

// Column 4.
constexpr CellRow kColumn4[] = {
    {[] { return ReportTopic == kReportCorrelation && WorkListCount(ReportList5) > 0; }, &WorkList<&ReportList5>},
};

// Column 5 of the six-column layout.
constexpr CellRow kColumn5[] = {
    {[] { return IsFormAssigned(Form30) && ReportTopic == kReportNormalTable; }, &WorkList<&ReportList5>},
};

}  // namespace

std::span<const ContentBlock> ContentBlocks() { return kBlocks; }

const ResultsReportKind* FindResultsReportKind(TReportKind kind) {
    const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [kind](const ResultsReportKind& k) { return k.Kind == kind; });
    return found == std::end(kKinds) ? nullptr : found;
}

std::span<const CellRow> CellRows(DetailColumn column) {
    switch (column) {
    case DetailColumn::Column1: return kColumn1;
    case DetailColumn::Column2: return kColumn2;
    case DetailColumn::Column3: return kColumn3;
    case DetailColumn::Column4: return kColumn4;
    case DetailColumn::Column5: return kColumn5;
    default: return {};
    }
}

}  // namespace kv
