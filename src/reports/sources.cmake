# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ListingReportKinds.cpp ReportBands.cpp ReportLabelLayout.cpp ReportPrinting.cpp ReportTextRules.cpp ResultsReportKinds.cpp ResultsReportForm.cpp
  ResultsReportLayout.cpp ListingReportForm.cpp ListingReportLayout.cpp
)
