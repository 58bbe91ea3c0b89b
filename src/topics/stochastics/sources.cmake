# The widget-free files of the stochastics topics.
kv_model(DiscreteDistributions.cpp)
kv_model(RegressionMath.cpp)
kv_model(MeasuredValueStatistics.cpp)
kv_model(CombinatoricsMath.cpp)
kv_model(ConditionalProbability.cpp)
kv_model(BinomialCoefficients.cpp)
