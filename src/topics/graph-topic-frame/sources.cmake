# What every interactive graph topic shares, whatever its area: the frame of
# the side panels and their rows of scroll bars, the parameter form of the
# dragged points, the point coordinates form, the steps a form takes with its
# topic, the figure texts, the column-sampled curve and the mouse rules of the
# topic points that follow no rule of their own. No file here includes an
# area's folder.
# The files here that use widgets; every other file here goes to kv_model.
kv_widgets(
  FigureTexts.cpp PointPickerModesGraphTopic.cpp PointsParameterForm.cpp ScrollBarRows.cpp TopicFormSteps.cpp
  TopicSidePanel.cpp TopicPointsDialog.cpp PointCoordinateFields.cpp
)
