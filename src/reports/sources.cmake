# Widget-free files of the reports: the state the results report keeps.
kv_model(ResultsReportState.cpp)
