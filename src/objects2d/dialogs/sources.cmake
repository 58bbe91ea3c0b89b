# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ArrowDialogs.cpp CircleDialogs.cpp CircleSectionDialogs.cpp CircleSegmentDialog.cpp LineDialogs.cpp
  ObjectDialogFrame.cpp ObjectDialogRecords.cpp ObjectDialogs.cpp ObjectStyleBoxes.cpp RangeDialogs.cpp
  SeriesDialogs.cpp TextDialogs.cpp Unit141.cpp Unit142.cpp Unit143.cpp Unit147.cpp Unit148.cpp
  Unit249.cpp
)
