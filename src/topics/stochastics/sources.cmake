# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  DistributionWindow.cpp BinomialGraphTopic.cpp DistributionFunctionsGraphTopic.cpp HypergeometricGraphTopic.cpp HypothesisTestGraphGraphTopic.cpp HypothesisTestGraphTopic.cpp LargeNumbersGraphTopic.cpp MeasuredValuesGraphTopic.cpp MeasuredValuesIIGraphTopic.cpp MeasurementSeriesGraphTopic.cpp NormalDistributionGraphTopic.cpp PoissonGraphTopic.cpp RegressionGraphTopic.cpp TopicFormFrame.cpp MeasuredValuesWindow.cpp MeasurementSeriesWindow.cpp ConditionalProbabilityWindow.cpp
  BinomialDistributionWindow.cpp DiscreteResultsWindow.cpp PoissonDistributionWindow.cpp HypergeometricDistributionWindow.cpp NormalDistributionWindow.cpp CorrelationWindow.cpp BinomialCoefficientsWindow.cpp DistributionReportPage.cpp RegressionWindow.cpp
  RegressionCalc.cpp RegressionFiles.cpp CombinatoricsWindow.cpp ContinuousDistributionsWindow.cpp ContinuousDistributionLists.cpp HypothesisTestWindow.cpp PathRuleWindow.cpp MonteCarloPiWindow.cpp
  BinomialCoefficientLists.cpp CombinatoricsLists.cpp ConditionalProbabilityLists.cpp CorrelationLists.cpp NormalDistributionLists.cpp RegressionLists.cpp StochasticsListings.cpp
)
# The class-width panel of the measured values' histogram.
kv_widgets(MeasuredValuesPanel.cpp)
# DistributionBars.cpp polls the Esc key, which pumps the events of the widgets.
kv_widgets(DistributionBars.cpp)
# The interactive normal distribution: its panel, figure and record.
kv_widgets(NormalCurveFigure.cpp NormalDistributionModeGraphTopic.cpp NormalDistributionPanel.cpp)
# The logarithm curves and the bell-shaped curve: their parameter forms,
# figures and records.
kv_widgets(
  BellCurveFigure.cpp BellCurveGraphTopic.cpp BellCurvePanel.cpp
)
# The charts of the binomial, Poisson and hypergeometric distributions: their
# side panels, figure and record.
kv_widgets(
  DistributionChartFigure.cpp DistributionChartPanels.cpp DistributionChartsGraphTopic.cpp
)
