# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ArrowDialogs.cpp CircleDialogs.cpp CircleSectionDialogs.cpp CircleSegmentDialog.cpp LineDialogs.cpp
  ObjectDialogFrame.cpp ObjectDialogRecords.cpp ObjectDialogs.cpp ObjectStyleBoxes.cpp RangeDialogs.cpp
  SeriesDialogs.cpp TextDialogs.cpp RectangleObjectDialog.cpp TriangleObjectDialog.cpp RegularPolygonObjectDialog.cpp EllipseObjectDialog.cpp PointObjectDialog.cpp
  ObjectPaletteWindow.cpp
)
