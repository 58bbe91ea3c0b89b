# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CramerGraphTopic.cpp DirectionFieldsGraphTopic.cpp EquationSystemGraphTopic.cpp EquationsGraphTopic.cpp FirstOrderEquationGraphTopic.cpp NewtonGraphTopic.cpp ParabolaLineGraphTopic.cpp PolynomialDivisionGraphTopic.cpp PolynomialsIGraphTopic.cpp RationalFunctionsGraphTopic.cpp SecondOrderEquationGraphTopic.cpp LinearSystemGrids.cpp ParabolaLineGraph.cpp SquareSystemForm.cpp Unit107.cpp
  Unit114.cpp Unit116.cpp Unit15.cpp Unit16.cpp Unit233.cpp Unit234.cpp Unit235.cpp Unit33.cpp
  Unit33Files.cpp Unit34.cpp Unit80.cpp Unit80Calc.cpp Unit82.cpp Unit94.cpp
  ColumnListings.cpp CramerRuleLists.cpp ExampleMenuItems.cpp DifferentialEquationLists.cpp EquationFormulaListings.cpp Unit23.cpp Unit236.cpp EquationResultLists.cpp ParabolaLineLists.cpp BinomialExpansionLists.cpp
  # the complex and the overdetermined linear set of equations
  Unit202.cpp Unit232.cpp
)
# Rational functions: the window, its graph marks and legend, its report.
kv_widgets(Unit22.cpp RationalFunctionLists.cpp)
# Newton interpolation: the window and its reports.
kv_widgets(Unit86.cpp NewtonInterpolationLists.cpp)
# Polynomials I: the window, its analysis and its report.
kv_widgets(Unit297.cpp PolynomialsILists.cpp)
# Polynomial functions: the window and its sheet.
kv_widgets(Unit87.cpp PolynomialFunctionsLists.cpp)
# Differential equations of second order, their systems and direction fields.
kv_widgets(Unit132.cpp Unit133.cpp Unit224.cpp OdeWindowSupport.cpp OdeTopicForm.cpp)
# Calculation with fractions: the window and its sheet.
kv_widgets(Unit78.cpp FractionSheet.cpp)
# Numerical vector addition: the window and its sheet.
kv_widgets(Unit17.cpp VectorAdditionSheet.cpp)
# The straight line and a point: its parameter form, figure and record.
kv_widgets(
  LinePointGraphTopic.cpp LinePointMath.cpp Unit298.cpp
)
# Intersection of two straight lines: its parameter form, figure and record.
kv_widgets(
  TwoLinesGraphTopic.cpp Unit253.cpp
)
# Parabola - Straight line with the mouse: its parameter form, figure and record.
kv_widgets(
  ParabolaLineMouseGraphTopic.cpp Unit295.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  ParabolaThreePointsGraphTopic.cpp Unit347.cpp
)
