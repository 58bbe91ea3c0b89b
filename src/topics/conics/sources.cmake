# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  AxisParallelConicsGraphTopic.cpp CircleLinePointGraphTopic.cpp MidpointConicsGraphTopic.cpp Unit97.cpp Unit97Calc.cpp
  CircleLineSheet.cpp
  Unit185.cpp Unit185Page.cpp Unit185Calc.cpp ConicWindowParts.cpp
  Unit104.cpp Unit104Page.cpp Unit104Calc.cpp ConicSectionSheet.cpp
  Unit105.cpp
)
