# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CramerGraphTopic.cpp DirectionFieldsGraphTopic.cpp EquationSystemGraphTopic.cpp EquationsGraphTopic.cpp FirstOrderEquationGraphTopic.cpp NewtonGraphTopic.cpp ParabolaLineGraphTopic.cpp PolynomialDivisionGraphTopic.cpp PolynomialsIGraphTopic.cpp RationalFunctionsGraphTopic.cpp SecondOrderEquationGraphTopic.cpp LinearSystemGrids.cpp ParabolaLineGraph.cpp SquareSystemForm.cpp PolynomialEquationsWindow.cpp
  BinomialDiophantineWindow.cpp FirstOrderOdeWindow.cpp LinearSystemWindow.cpp LinearSystemResultsWindow.cpp NonLinearSystemWindow.cpp GaussianAlgorithmWindow.cpp GaussianStepsWindow.cpp MatricesWindow.cpp
  MatricesFiles.cpp MatrixResultWindow.cpp ParabolaLineWindow.cpp ParabolaLineCalc.cpp DeterminantsWindow.cpp CramersRuleWindow.cpp
  ColumnListings.cpp CramerRuleLists.cpp ExampleMenuItems.cpp DifferentialEquationLists.cpp EquationFormulaListings.cpp OdeFormulaPicker.cpp NonLinearFormulaPicker.cpp EquationResultLists.cpp ParabolaLineLists.cpp BinomialExpansionLists.cpp
  # the complex and the overdetermined linear set of equations
  ComplexSystemWindow.cpp OverdeterminedSystemWindow.cpp
)
# Rational functions: the window, its graph marks and legend, its report.
kv_widgets(RationalFunctionsWindow.cpp RationalFunctionLists.cpp)
# Newton interpolation: the window and its reports.
kv_widgets(NewtonInterpolationWindow.cpp NewtonInterpolationLists.cpp)
# Polynomials I: the window, its analysis and its report.
kv_widgets(PolynomialsIWindow.cpp PolynomialsILists.cpp)
# Polynomial functions: the window and its sheet.
kv_widgets(PolynomialFunctionsWindow.cpp PolynomialFunctionsLists.cpp)
# Differential equations of second order, their systems and direction fields.
kv_widgets(SecondOrderOdeWindow.cpp OdeSystemWindow.cpp DirectionFieldsWindow.cpp OdeWindowSupport.cpp OdeTopicForm.cpp)
# Calculation with fractions: the window and its sheet.
kv_widgets(FractionsWindow.cpp FractionSheet.cpp)
# Numerical vector addition: the window and its sheet.
kv_widgets(VectorAdditionWindow.cpp VectorAdditionSheet.cpp)
# The straight line and a point: its parameter form, figure and record.
kv_widgets(
  LinePointGraphTopic.cpp LinePointMath.cpp LinePointPanel.cpp
)
# Intersection of two straight lines: its parameter form, figure and record.
kv_widgets(
  TwoLinesGraphTopic.cpp LineIntersectionPanel.cpp TopicPointLabels.cpp
)
# Parabola - Straight line with the mouse: its parameter form, figure and record.
kv_widgets(
  ParabolaLineMouseGraphTopic.cpp ParabolaLinePanel.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  ParabolaThreePointsGraphTopic.cpp ThreePointParabolaPanel.cpp
)
