# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  GraphHandOff.cpp GraphMouse.cpp GraphMouseSection.cpp PaintBoxCanvas.cpp ParameterForms.cpp
  Unit2.cpp Unit24.cpp Unit2Caption.cpp Unit2Commands.cpp Unit2Controls.cpp
  Unit2Draw.cpp Unit2Export.cpp Unit2Help.cpp Unit2Layout.cpp Unit2Paint.cpp Unit2Panels.cpp
  Unit2TopicForms.cpp Unit2Zoom.cpp
)
# The topic redraw, the section topics' cutting line and the typed measuring
# points.
kv_widgets(SectionLines.cpp TopicRedraw.cpp Unit329.cpp)
# The pick range form of the mouse.
kv_widgets(Unit4.cpp)
# "Get function" of the calculation topics.
kv_widgets(Unit2FunctionFetch.cpp)
