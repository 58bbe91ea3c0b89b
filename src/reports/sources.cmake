# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  BinomialCoefficientLists.cpp CalculusResultLists.cpp CircleLineSheet.cpp CombinatoricsLists.cpp
  ConditionalProbabilityLists.cpp CorrelationLists.cpp CramerRuleLists.cpp DifferentialEquationLists.cpp
  DifferentiationLists.cpp EquationResultLists.cpp EquationsWindowLists.cpp FormulaListings.cpp
  Integrals3DLists.cpp IntegrationMethodLists.cpp ListingReportKinds.cpp NormalDistributionLists.cpp
  ParabolaLineLists.cpp PlaneFigureLists.cpp RegressionLists.cpp ReportTextRules.cpp ResultsReportKinds.cpp
  SpecialEquationLists.cpp SurfaceValueLists.cpp TangentResultLists.cpp TopicPrintCommands.cpp Unit21.cpp
  Unit21Layout.cpp Unit7.cpp Unit7Layout.cpp UpperLowerSumLists.cpp ValueTableLists.cpp
)
