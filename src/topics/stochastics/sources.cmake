# The widget-free files of the stochastics topics.
kv_model(DiscreteDistributions.cpp)
kv_model(RegressionMath.cpp)
kv_model(MeasuredValueStatistics.cpp)
kv_model(NormalDistributionMath.cpp)
kv_model(MeasurementSeriesStatistics.cpp)
kv_model(CorrelationMath.cpp)
