# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  DistributionWindow.cpp BinomialGraphTopic.cpp DistributionFunctionsGraphTopic.cpp HypergeometricGraphTopic.cpp HypothesisTestGraphGraphTopic.cpp HypothesisTestGraphTopic.cpp LargeNumbersGraphTopic.cpp MeasuredValuesGraphTopic.cpp MeasuredValuesIIGraphTopic.cpp MeasurementSeriesGraphTopic.cpp NormalDistributionGraphTopic.cpp PoissonGraphTopic.cpp RegressionGraphTopic.cpp TopicFormFrame.cpp Unit11.cpp Unit179.cpp Unit227.cpp
  Unit26.cpp Unit27.cpp Unit28.cpp Unit29.cpp Unit30.cpp Unit304.cpp Unit338.cpp Unit35.cpp Unit37.cpp
  Unit37Calc.cpp Unit37Files.cpp Unit92.cpp Unit91.cpp ContinuousDistributionLists.cpp Unit220.cpp Unit228.cpp Unit238.cpp
  BinomialCoefficientLists.cpp CombinatoricsLists.cpp ConditionalProbabilityLists.cpp CorrelationLists.cpp NormalDistributionLists.cpp RegressionLists.cpp StochasticsListings.cpp
)
# The class-width panel of the measured values' histogram.
kv_widgets(Unit292.cpp)
# DistributionBars.cpp polls the Esc key, which pumps the events of the widgets.
kv_widgets(DistributionBars.cpp)
# The interactive normal distribution: its panel, figure and record.
kv_widgets(NormalCurveFigure.cpp NormalDistributionModeGraphTopic.cpp Unit288.cpp)
# The logarithm curves and the bell-shaped curve: their parameter forms,
# figures and records.
kv_widgets(
  BellCurveFigure.cpp BellCurveGraphTopic.cpp Unit306.cpp
)
# The charts of the binomial, Poisson and hypergeometric distributions: their
# side panels, figure and record.
kv_widgets(
  DistributionChartFigure.cpp DistributionChartPanels.cpp DistributionChartsGraphTopic.cpp
)
