# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  CircleConicNumberModesGraphTopic.cpp CurveGrowthModesGraphTopic.cpp GraphTopicCommands.cpp InteractiveModesGraphTopic.cpp PanelModesGraphTopic.cpp SectionTopicCommands.cpp TopicSidePanel.cpp Unit325.cpp
)
# The forms of a straight line and the point and vector figures: their
# parameter forms, figures and records.
kv_widgets(
  FigureTexts.cpp PointsParameterForm.cpp
)
# The mouse rules of the topic points that follow no rule of their own.
kv_widgets(
  PointPickerModesGraphTopic.cpp
)
