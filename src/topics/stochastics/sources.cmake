# The widget-free files of the stochastics topics.
kv_model(MeasuredValueStatistics.cpp)
