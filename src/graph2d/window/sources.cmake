# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  GraphHandOff.cpp GraphMouse.cpp GraphMouseSection.cpp PaintBoxCanvas.cpp ParameterForms.cpp
  GraphWindow.cpp GraphPrintPage.cpp GraphWindowCaption.cpp GraphWindowCommands.cpp GraphWindowControls.cpp
  GraphWindowDraw.cpp GraphWindowExport.cpp GraphWindowHelp.cpp GraphWindowLayout.cpp GraphWindowPaint.cpp GraphWindowPanels.cpp
  GraphWindowTopicForms.cpp GraphWindowZoom.cpp
)
# The topic redraw, the section topics' cutting line and the typed measuring
# points.
kv_widgets(SectionLines.cpp TopicRedraw.cpp MeasurePointsDialog.cpp)
# The pick range form of the mouse.
kv_widgets(PickRangeDialog.cpp)
# "Get function" of the calculation topics.
kv_widgets(GraphWindowFunctionFetch.cpp)
