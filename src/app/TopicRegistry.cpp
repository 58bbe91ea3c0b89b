// The table of the built topic windows and graph topic commands.
#include "app/TopicRegistry.h"

#include <cstring>

#include "construction3d/Construction3DEntry.h"
#include "graph2d/styles/GlobalGraphSettingsDialog.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/BinomialDiophantineWindow.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/VectorAdditionWindow.h"
#include "topics/algebra/ComplexSystemWindow.h"
#include "topics/algebra/OverdeterminedSystemWindow.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/DirectionFieldsWindow.h"
#include "topics/algebra/NewtonInterpolationWindow.h"
#include "topics/algebra/GaussianAlgorithmWindow.h"
#include "topics/algebra/PolynomialsIWindow.h"
#include "topics/algebra/MatricesWindow.h"
#include "topics/algebra/FractionsWindow.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"
#include "topics/algebra/DeterminantsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FourierSeriesWindow.h"
#include "topics/calculus/TaylorSeriesWindow.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/GeneralConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "topics/forms3d/QuadricSurfacesWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/AffineMapsWindow.h"
#include "topics/geometry/CircleAnglesWindow.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"
#include "topics/geometry/CoordinateSystemsWindow.h"
#include "topics/geometry/PolygonsWindow.h"
#include "topics/graph-topic-commands/GraphTopicCommands.h"
#include "topics/graph-topic-commands/SectionTopicCommands.h"
#include "topics/numbers/CalculatorWindow.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/numbers/AnnualInterestWindow.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/CalendarWindow.h"
#include "topics/numbers/NumberSeriesWindow.h"
#include "topics/numbers/CryptographyWindow.h"
#include "topics/numbers/MaterialConstantsWindow.h"
#include "topics/numbers/LogicalConnectivesWindow.h"
#include "topics/numbers/FractalsWindow.h"
#include "topics/numbers/BitByteWindow.h"
#include "topics/numbers/GlossaryWindow.h"
#include "topics/numbers/NumbersWindow.h"
#include "topics/numbers/ValueSystemsWindow.h"
#include "topics/numbers/DefinedPairsDialog.h"
#include "topics/numbers/DiagramsWindow.h"
#include "topics/numbers/PropositionalLogicWindow.h"
#include "topics/numbers/AngleMeasureWindow.h"
#include "topics/numbers/PhysicalQuantitiesWindow.h"
#include "topics/numbers/ComplexCalculatorWindow.h"
#include "topics/numbers/ContinuedFractionWindow.h"
#include "topics/numbers/LongArithmeticWindow.h"
#include "topics/numbers/InterceptTheoremWindow.h"
#include "topics/numbers/InterestCalculationWindow.h"
#include "topics/numbers/PrimeNumbersWindow.h"
#include "topics/numbers/EratosthenesSieveWindow.h"
#include "topics/numbers/NumberAnalysisWindow.h"
#include "topics/numbers/NumberTypesWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/ScalarProductWindow.h"
#include "topics/lines-in-space/ParallelepipedalProductWindow.h"
#include "topics/lines-in-space/VectorProductWindow.h"
#include "topics/lines-in-space/VectorProjectionWindow.h"
#include "topics/lines-in-space/TripleProductWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/TwoPlanesWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "topics/solids/SphereLineWindow.h"
#include "topics/solids/SphereSphereWindow.h"
#include "topics/solids/GraphicalVectorAdditionWindow.h"
#include "topics/solids/CurvedSolidsWindow.h"
#include "topics/space-grids/SpaceGridWindow.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "topics/solids/ArchimedeanSolidsWindow.h"
#include "topics/solids/JohnsonPolyhedraWindow.h"
#include "topics/solids/SpaceFiguresWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/ConditionalProbabilityWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"
#include "topics/stochastics/BinomialCoefficientsWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/PathRuleWindow.h"
#include "topics/stochastics/MonteCarloPiWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"
#include "topics/stochastics/CombinatoricsWindow.h"
#include "topics/trainers/TangramWindow.h"
#include "topics/trainers/HanoiWindow.h"
#include "topics/trainers/SlidingPuzzleWindow.h"
#include "topics/trainers/MinMaxPathsWindow.h"
#include "topics/trainers/PegSolitaireWindow.h"
#include "topics/trainers/CheckersWindow.h"
#include "topics/trainers/NumberLineTrainerWindow.h"
#include "topics/trainers/RomanNumeralsWindow.h"
#include "topics/trainers/WrittenAdditionWindow.h"
#include "topics/trainers/WrittenDivisionWindow.h"
#include "topics/trainers/WrittenMultiplicationWindow.h"
#include "topics/trainers/WrittenExponentiationWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Maps form numbers to the functions that open topic windows, and menu item names to the functions
// that run graph commands. Two constant tables hold the pairs; the finders walk them from the top
// and hand back the function or null, and the caller does the opening or running. Topics have one
// more step: once SetTopicLookup has installed a lookup, FindTopicOpener asks that instead of the
// table. The installed lookup is the only state here that changes, and it is reached through
// gLookup. Graph commands are found in their table alone.
struct BuiltTopic {
    // The number a caller passes to FindTopicOpener. The rows are not sorted by it: 22 stands
    // between 17 and 18, and 314 and 315 stand between 77 and 78. A new row can therefore go
    // anywhere, but a number entered twice would reach only its upper row.
    int form;
    // Null marks a row that opens nothing and is skipped by the search. Most rows take an instance
    // of OpenTopic, with the window class and the global variable of that window as template
    // arguments, so the two must belong together in a row. Form 186 uses a function of its own,
    // OpenConstruction3D, which fits the same type. Because the table is constexpr, the entries
    // are fixed at compile time and ready before any code runs.
    TopicOpener open;
};

// Topic windows the menu can open, by number.
constexpr BuiltTopic kBuiltTopics[] = {
    {0, nullptr},   // (keeps the table non-empty)
    {1, &OpenTopic<FunctionsIWindow, gFunctionsIWindow>},
    {3, &OpenTopic<Selfbuild3DWindow, gSelfbuild3DWindow>},
    {5, &OpenTopic<PropositionalLogicWindow, gPropositionalLogicWindow>},
    {10, &OpenTopic<FunctionsIIWindow, gFunctionsIIWindow>},
    {11, &OpenTopic<MeasuredValuesWindow, gMeasuredValuesWindow>},
    {12, &OpenTopic<CalculatorWindow, gCalculatorWindow>},
    {15, &OpenTopic<LinearSystemWindow, gLinearSystemWindow>},
    {17, &OpenTopic<VectorAdditionWindow, gVectorAdditionWindow>},
    {22, &OpenTopic<RationalFunctionsWindow, gRationalFunctionsWindow>},
    {18, &OpenTopic<ScalarProductWindow, gScalarProductWindow>},
    {19, &OpenTopic<ParallelepipedalProductWindow, gParallelepipedalProductWindow>},
    {20, &OpenTopic<ParametricFunctionsWindow, gParametricFunctionsWindow>},
    {25, &OpenTopic<CurveFamiliesWindow, gCurveFamiliesWindow>},
    {26, &OpenTopic<BinomialDistributionWindow, gBinomialDistributionWindow>},
    {28, &OpenTopic<PoissonDistributionWindow, gPoissonDistributionWindow>},
    {29, &OpenTopic<HypergeometricDistributionWindow, gHypergeometricDistributionWindow>},
    {30, &OpenTopic<NormalDistributionWindow, gNormalDistributionWindow>},
    {32, &OpenTopic<UpperLowerSumsWindow, gUpperLowerSumsWindow>},
    {33, &OpenTopic<MatricesWindow, gMatricesWindow>},
    {36, &OpenTopic<QuadricSurfacesWindow, gQuadricSurfacesWindow>},
    {37, &OpenTopic<RegressionWindow, gRegressionWindow>},
    {38, &OpenTopic<VectorProductWindow, gVectorProductWindow>},
    {39, &OpenTopic<RootFindingWindow, gRootFindingWindow>},
    {42, &OpenTopic<View3DWindow, gView3DWindow>},   // the 3D window of the rotation paraboloid
    {44, &OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>},
    {46, &OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>},
    {43, &OpenTopic<VectorProjectionWindow, gVectorProjectionWindow>},
    // (44 and 46, the straight lines in space, wait for their dialogs, details
    // sheet and 3D picture: until then their menu commands stay disabled)
    {47, &OpenTopic<PlanePointDirectionWindow, gPlanePointDirectionWindow>},
    {48, &OpenTopic<PlaneThreePointWindow, gPlaneThreePointWindow>},
    {53, &OpenTopic<TwoPlanesWindow, gTwoPlanesWindow>},
    {55, &OpenTopic<TangentNormalWindow, gTangentNormalWindow>},
    {56, &OpenTopic<PlaneNormalWindow, gPlaneNormalWindow>},
    {57, &OpenTopic<GraphicalVectorAdditionWindow, gGraphicalVectorAdditionWindow>},
    {64, &OpenTopic<PlaneCoordinateWindow, gPlaneCoordinateWindow>},
    {67, &OpenTopic<ValueTablesWindow, gValueTablesWindow>},
    {68, &OpenTopic<RightTriangleWindow, gRightTriangleWindow>},
    {69, &OpenTopic<GeneralTriangleWindow, gGeneralTriangleWindow>},
    {70, &OpenTopic<EllipsePolygonWindow, gEllipsePolygonWindow>},
    {99, &OpenTopic<AffineMapsWindow, gAffineMapsWindow>},
    {71, &OpenTopic<CircleAnglesWindow, gCircleAnglesWindow>},
    {74, &OpenTopic<QuadrilateralWindow, gQuadrilateralWindow>},
    {76, &OpenTopic<CircularSectionWindow, gCircularSectionWindow>},
    {88, &OpenTopic<CoordinateSystemsWindow, gCoordinateSystemsWindow>},
    {96, &OpenTopic<PolygonsWindow, gPolygonsWindow>},
    {73, &OpenTopic<AngleMeasureWindow, gAngleMeasureWindow>},
    {75, &OpenTopic<EquationsWindow, gEquationsWindow>},
    {72, &OpenTopic<CurvedSolidsWindow, gCurvedSolidsWindow>},
    {77, &OpenTopic<RegularPolyhedraWindow, gRegularPolyhedraWindow>},
    {314, &OpenTopic<ArchimedeanSolidsWindow, gArchimedeanSolidsWindow>},
    {315, &OpenTopic<JohnsonPolyhedraWindow, gJohnsonPolyhedraWindow>},
    {78, &OpenTopic<FractionsWindow, gFractionsWindow>},
    {79, &OpenTopic<PhysicalQuantitiesWindow, gPhysicalQuantitiesWindow>},
    {80, &OpenTopic<ParabolaLineWindow, gParabolaLineWindow>},
    {82, &OpenTopic<DeterminantsWindow, gDeterminantsWindow>},
    {83, &OpenTopic<TripleProductWindow, gTripleProductWindow>},
    {85, &OpenTopic<ComplexCalculatorWindow, gComplexCalculatorWindow>},
    {89, &OpenTopic<InterestCalculationWindow, gInterestCalculationWindow>},
    {86, &OpenTopic<NewtonInterpolationWindow, gNewtonInterpolationWindow>},
    {87, &OpenTopic<PolynomialFunctionsWindow, gPolynomialFunctionsWindow>},
    {90, &OpenTopic<Integrals3DWindow, gIntegrals3DWindow>},
    {91, &OpenTopic<ContinuousDistributionsWindow, gContinuousDistributionsWindow>},
    {92, &OpenTopic<CombinatoricsWindow, gCombinatoricsWindow>},
    {94, &OpenTopic<CramersRuleWindow, gCramersRuleWindow>},
    {95, &OpenTopic<InterceptTheoremWindow, gInterceptTheoremWindow>},
    {97, &OpenTopic<CircleLinePointWindow, gCircleLinePointWindow>},
    {185, &OpenTopic<AxisParallelConicWindow, gAxisParallelConicWindow>},
    {104, &OpenTopic<MidpointConicWindow, gMidpointConicWindow>},
    {105, &OpenTopic<GeneralConicWindow, gGeneralConicWindow>},
    {98, &OpenTopic<SpaceFiguresWindow, gSpaceFiguresWindow>},
    {101, &OpenTopic<SpherePlaneWindow, gSpherePlaneWindow>},
    {107, &OpenTopic<PolynomialEquationsWindow, gPolynomialEquationsWindow>},
    {108, &OpenTopic<IntegralsWindow, gIntegralsWindow>},
    {109, &OpenTopic<PrimeNumbersWindow, gPrimeNumbersWindow>},
    {231, &OpenTopic<EratosthenesSieveWindow, gEratosthenesSieveWindow>},
    {81, &OpenTopic<NumberAnalysisWindow, gNumberAnalysisWindow>},
    {84, &OpenTopic<NumberTypesWindow, gNumberTypesWindow>},
    {110, &OpenTopic<ExplicitSurfacesWindow, gExplicitSurfacesWindow>},
    {111, &OpenTopic<DifferentiationWindow, gDifferentiationWindow>},
    {112, &OpenTopic<ImplicitFunctionsWindow, gImplicitFunctionsWindow>},
    {114, &OpenTopic<BinomialDiophantineWindow, gBinomialDiophantineWindow>},
    {115, &OpenTopic<FourierSeriesWindow, gFourierSeriesWindow>},
    {116, &OpenTopic<FirstOrderOdeWindow, gFirstOrderOdeWindow>},
    {132, &OpenTopic<SecondOrderOdeWindow, gSecondOrderOdeWindow>},
    {133, &OpenTopic<OdeSystemWindow, gOdeSystemWindow>},
    {224, &OpenTopic<DirectionFieldsWindow, gDirectionFieldsWindow>},
    {240, &OpenTopic<TaylorSeriesWindow, gTaylorSeriesWindow>},
    {241, &OpenTopic<HarmonicSynthesisWindow, gHarmonicSynthesisWindow>},
    {117, &OpenTopic<PiecewiseFunctionsWindow, gPiecewiseFunctionsWindow>},
    {118, &OpenTopic<ParametricCurvesWindow, gParametricCurvesWindow>},
    {119, &OpenTopic<SphereLineWindow, gSphereLineWindow>},
    {120, &OpenTopic<SphereSphereWindow, gSphereSphereWindow>},
    {121, &OpenTopic<GlobalGraphSettingsDialog, gGlobalGraphSettingsDialog>},
    {124, &OpenTopic<NumberSequencesWindow, gNumberSequencesWindow>},
    {125, &OpenTopic<SelfDefinedLibraryWindow, gSelfDefinedLibraryWindow>},
    {129, &OpenTopic<DefinedPairsDialog, gDefinedPairsDialog>},
    {134, &OpenTopic<DiagramsWindow, gDiagramsWindow>},
    {179, &OpenTopic<MeasurementSeriesWindow, gMeasurementSeriesWindow>},
    {186, &OpenConstruction3D},   // the 3D window with the construction's tools
    {201, &OpenTopic<ParametricSurfacesWindow, gParametricSurfacesWindow>},
    {202, &OpenTopic<ComplexSystemWindow, gComplexSystemWindow>},
    {221, &OpenTopic<CurveFamilies3DWindow, gCurveFamilies3DWindow>},
    {222, &OpenTopic<NumberSeriesWindow, gNumberSeriesWindow>},
    {223, &OpenTopic<IntegrationMethodsWindow, gIntegrationMethodsWindow>},
    {225, &OpenTopic<AnnualInterestWindow, gAnnualInterestWindow>},
    {220, &OpenTopic<HypothesisTestWindow, gHypothesisTestWindow>},
    {227, &OpenTopic<ConditionalProbabilityWindow, gConditionalProbabilityWindow>},
    {228, &OpenTopic<PathRuleWindow, gPathRuleWindow>},
    {232, &OpenTopic<OverdeterminedSystemWindow, gOverdeterminedSystemWindow>},
    {229, &OpenTopic<CalendarWindow, gCalendarWindow>},
    {230, &OpenTopic<CryptographyWindow, gCryptographyWindow>},
    {331, &OpenTopic<MaterialConstantsWindow, gMaterialConstantsWindow>},
    {332, &OpenTopic<LogicalConnectivesWindow, gLogicalConnectivesWindow>},
    {130, &OpenTopic<FractalsWindow, gFractalsWindow>},
    {333, &OpenTopic<BitByteWindow, gBitByteWindow>},
    {336, &OpenTopic<GlossaryWindow, gGlossaryWindow>},
    {234, &OpenTopic<GaussianAlgorithmWindow, gGaussianAlgorithmWindow>},
    {237, &OpenTopic<NumbersWindow, gNumbersWindow>},
    {238, &OpenTopic<MonteCarloPiWindow, gMonteCarloPiWindow>},
    {242, &OpenTopic<ValueSystemsWindow, gValueSystemsWindow>},
    {297, &OpenTopic<PolynomialsIWindow, gPolynomialsIWindow>},
    {304, &OpenTopic<CorrelationWindow, gCorrelationWindow>},
    {337, &OpenTopic<ContinuedFractionWindow, gContinuedFractionWindow>},
    {338, &OpenTopic<BinomialCoefficientsWindow, gBinomialCoefficientsWindow>},
    {339, &OpenTopic<LongArithmeticWindow, gLongArithmeticWindow>},
    {348, &OpenTopic<FilledSurfacesWindow, gFilledSurfacesWindow>},
    {340, &OpenTopic<TangramWindow, gTangramWindow>},
    {318, &OpenTopic<SpaceGridWindow, gSpaceGridWindow>},
    {342, &OpenTopic<HanoiWindow, gHanoiWindow>},
    {343, &OpenTopic<SlidingPuzzleWindow, gSlidingPuzzleWindow>},
    {344, &OpenTopic<MinMaxPathsWindow, gMinMaxPathsWindow>},
    {345, &OpenTopic<PegSolitaireWindow, gPegSolitaireWindow>},
    {346, &OpenTopic<CheckersWindow, gCheckersWindow>},
    {352, &OpenTopic<NumberLineTrainerWindow, gNumberLineTrainerWindow>},
    {353, &OpenTopic<RomanNumeralsWindow, gRomanNumeralsWindow>},
    {354, &OpenTopic<WrittenAdditionWindow, gWrittenAdditionWindow>},
    {355, &OpenTopic<WrittenDivisionWindow, gWrittenDivisionWindow>},
    {356, &OpenTopic<WrittenMultiplicationWindow, gWrittenMultiplicationWindow>},
    {357, &OpenTopic<WrittenExponentiationWindow, gWrittenExponentiationWindow>},
};

// The counterpart of BuiltTopic for commands that are known by the name of their menu item instead
// of a number. A row ties the two together, so adding a command means adding one row;
// FindGraphCommand needs no change for it.
struct BuiltGraphCommand {
    // Points to a string literal, which lives as long as the program, so the row owns nothing and
    // frees nothing. The spelling must equal the name the caller passes, letter for letter and in
    // the same case: "M_SinCos" and "M_SinusCosinus" are two separate commands, and a mistyped
    // name shows up only as a null result at run time.
    const char* item;
    // Set in all rows but the first, whose null keeps it from ever being a result. A row entered
    // without a function would be skipped in the same way, as if its name were not in the table.
    GraphCommand run;
};

// Graph topic commands, by menu item name.
constexpr BuiltGraphCommand kBuiltGraphCommands[] = {
    {"", nullptr},   // (keeps the table non-empty)
    {"M_AddSub", &RunAdditionSubtractionGraph},
    {"M_Arbelos", &RunArbelosGraph},
    {"M_Archimedes", &RunArchimedesCirclesGraph},
    {"M_BinomialGraph", &RunBinomialChartGraph},
    {"M_Bewegungen", &RunPlaneMotionsGraph},
    {"M_AffinMaus", &RunAffineMapsMouseGraph},
    {"M_DreieckMaus", &RunTriangleGraph},
    {"M_Einheitswurzel", &RunRootsOfUnityGraph},
    {"M_Euklid", &RunEuclidGraph},
    {"M_EllipseMaus", &RunEllipseGraph},
    {"M_GeradePunkt", &RunLinePointGraph},
    {"M_GeradePunktSteigung", &RunLinePointSlopeGraph},
    {"M_GeradeSenkrecht", &RunLinePerpendicularGraph},
    {"M_GeradeSteigung", &RunLineSlopeInterceptGraph},
    {"M_GeradeZweiPunkt", &RunLineTwoPointGraph},
    {"M_GeradenVektoren", &RunLinesAndVectorsGraph},
    {"M_Glockenkurve", &RunBellCurveGraph},
    {"M_NormalGraph", &RunNormalDistributionGraph},
    {"M_KomplexFormen", &RunComplexFormatsGraph},
    {"M_Logistisch1", &RunLogisticEquationIGraph},
    {"M_Logistisch2", &RunLogisticEquationIIGraph},
    {"M_VektorAddition2D", &RunVectorAdditionGraph},
    {"M_Resultante", &RunResultantGraph},
    {"M_ParabelDreiPunkte", &RunParabolaThreePointsGraph},
    {"M_Hippokrates", &RunLuneGraph},
    {"M_HypergeoGraph", &RunHypergeometricChartGraph},
    {"M_Hoehensatz", &RunHeightFormulaGraph},
    {"M_Hypozykloide", &RunHypocycloidGraph},
    {"M_Innenwinkel", &RunInteriorAnglesGraph},
    {"M_Irrational", &RunIrrationalNumbersGraph},
    {"M_KegelschnittGraph", &RunConicSectionGraph},
    {"M_KonstrBsp1", &RunConstructionExample1Graph},
    {"M_KonstrBsp2", &RunConstructionExample2Graph},
    {"M_KonstrBsp3", &RunConstructionExample3Graph},
    {"M_KonstrHilf1", &RunAuxConstructionGraph},
    {"M_KonstrHilfBsp1", &RunAuxConstructionExample1Graph},
    {"M_KonstrHilfBsp2", &RunAuxConstructionExample2Graph},
    {"M_KonstrHilfBsp3", &RunAuxConstructionExample3Graph},
    {"M_Konstruktion1", &RunObjectConstructionGraph},
    {"M_KreisGeradePunktMaus", &RunCircleLinePointGraph},
    {"M_Kreiskoordinaten", &RunCircleCoordinatesGraph},
    {"M_Linearkombination", &RunLinearCombinationGraph},
    {"M_Logarithmus", &RunLogarithmGraph},
    {"M_KreiseTangenten", &RunCircleTangentsGraph},
    {"M_KSAchseMaus", &RunAxisParallelConicsMouseGraph},
    {"M_KSMittelMaus", &RunMidpointConicsMouseGraph},
    {"M_KSGeradeMaus", &RunMidpointLineConicsMouseGraph},
    {"M_KSMaus", &RunConicSectionsMouseGraph},
    {"M_PoissonGraph", &RunPoissonChartGraph},
    {"M_Polynome2", &RunPolynomialsIIGraph},
    {"M_PyramidenschnittGraph", &RunPyramidSectionGraph},
    {"M_Pythagoras", &RunPythagorasGraph},
    {"M_SinCos", &RunSineCosineConstructionGraph},
    {"M_SinusCosinus", &RunSineCosineGraph},
    {"M_Soddy", &RunSoddyCirclesGraph},
    {"M_TanCot", &RunTangentCotangentGraph},
    {"M_Thales", &RunThalesGraph},
    {"M_VektorBeziehung", &RunVectorialRelationGraph},
    {"M_KreisVektorform", &RunCircleVectorFormGraph},
    {"M_GeradeSteigungGraph", &RunLineSlopeGraph},
    {"M_VieleckMaus", &RunPolygonGraph},
    {"M_WinkelKreisGraph", &RunCircleAnglesGraph},
    {"M_ViereckMaus", &RunQuadrilateralGraph},
    {"M_WinkelParallelen", &RunAnglesAndParallelsGraph},
    {"M_Zykloide", &RunCycloidGraph},
    {"M_ZinsenGraph", &RunInterestGraph},
    {"M_Quadratwurzeln", &RunSquareRootsGraph},
    {"M_Dezimalbruch", &RunDecimalFractionGraph},
    {"M_GeradenSchnitt", &RunLineIntersectionGraph},
    {"M_ParabelGeradeMaus", &RunParabolaLineMouseGraph},
};

// Null until the first SetTopicLookup call, then the address of the lookup held inside that
// function. constinit makes the compiler guarantee that null is in place before any dynamic
// initialisation, so a search made while other globals are still being set up sees null and uses
// the table. There is no lock, so a lookup must not be installed while another thread is
// searching.
inline constinit TopicLookup* gLookup = nullptr;

// Searches the table only and knows nothing of an installed lookup; FindTopicOpener decides
// between the two. It creates no window and changes no state, so asking whether a form has an
// opener has no side effect, and asking again gives the same answer.
TopicOpener BuiltTopicOpener(int form) {
    // A plain walk from the top, because the unsorted numbers rule out a binary search. For 22 it
    // passes the rows 0 to 17 and stops at the next one, although 18 to 20 come after it. The
    // table is short enough for this to cost little.
    for (const BuiltTopic& t : kBuiltTopics) {
        // The opener is tested along with the number, so form 0 does not stop at the first row:
        // the number matches, but the null opener makes the loop go on to the end.
        if (t.open && t.form == form) return t.open;
    }
    // Reached for a number without a usable row, such as 2, which the table leaves out. Null is
    // the normal answer for an unknown form, not an error, and no message is shown.
    return nullptr;
}

}  // namespace

// Gives the function that opens a form, or null when there is none, so the caller has to test the
// result before calling it. The answer holds for the moment of the call: installing another lookup
// later can change what the same number gives.
TopicOpener FindTopicOpener(int form) {
    // Two tests are needed: gLookup is null before the first installation, and afterwards the
    // lookup it points to may itself be empty. A usable lookup replaces the table completely. If
    // it returns null for form 12, null goes back to the caller, although the table has a row for
    // 12. A lookup must not pass its question on to FindTopicOpener while it is installed, because
    // the call would come straight back to it.
    if (gLookup && *gLookup) return (*gLookup)(form);
    // The usual way when no lookup is in force, whether none was ever installed or the current one
    // is empty.
    return BuiltTopicOpener(form);
}

// itemName must point to a null-terminated string, since it goes to strcmp unchecked and a null
// pointer is not allowed there. The string is only read during the call and not kept, so the
// caller may free it afterwards. SetTopicLookup has no influence on this search.
GraphCommand FindGraphCommand(const char* itemName) {
    // Goes from the top to the first match, so with a name entered twice the lower row would never
    // run. The order of the rows has no other meaning.
    for (const BuiltGraphCommand& c : kBuiltGraphCommands) {
        // strcmp compares the characters; == would compare addresses and could fail for equal
        // names stored in different places. The test of c.run comes first, so a row without a
        // function is passed over before its name is looked at. For "M_Thales" the loop ends at
        // that row and returns &RunThalesGraph.
        if (c.run && std::strcmp(c.item, itemName) == 0) return c.run;
    }
    // No row carries the name, which includes a name that differs only in case, such as
    // "m_thales". As with the topics, the caller must check for null before running the result.
    return nullptr;
}

// Installs a lookup for FindTopicOpener and returns the one it replaces, so a caller can change it
// for a while and then put the old one back: keep the result of the first call and pass it to a
// second. Nested changes must be undone in reverse order, or an inner lookup comes back after its
// owner has finished with it. The running lookup must not call this itself, as that would
// overwrite the object being executed.
TopicLookup SetTopicLookup(TopicLookup lookup) {
    // Built on the first call and then kept until the program ends, so the address given to
    // gLookup stays valid after this function returns. A normal local variable would leave that
    // pointer dangling.
    static TopicLookup current;
    // Has to come before the assignment below, which overwrites the old lookup. On the first call
    // it takes a default-constructed one.
    TopicLookup previous = current;
    // The parameter is this function's own object, so its content can be moved out rather than
    // copied. It is not used again below.
    current = std::move(lookup);
    // Only the first call changes anything here, from null to the address of the static. Later
    // calls store the same address again, since a new lookup goes into the same object. gLookup
    // never returns to null.
    gLookup = &current;
    // Returned by value, so the caller's lookup is independent of the static and is not altered by
    // later installations.
    return previous;
}

}  // namespace kv
