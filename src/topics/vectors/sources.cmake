# Vector algebra in the plane, shown in the 2D graph window: straight lines
# and vectors, the linear combination, the vector addition and the resultant,
# and the line, circle and relation in vector form.
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  LinearCombinationGraphTopic.cpp LinesAndVectorsGraphTopic.cpp VectorAdditionGraphTopic.cpp
)
# The forms of a straight line and the point and vector figures: their
# parameter forms, figures and records.
kv_widgets(
  VectorFigures.cpp VectorFiguresGraphTopic.cpp VectorFormPanels.cpp
)
# The vectorial linear combination: its side panel and figure.
kv_widgets(
  LinearCombinationPanel.cpp
)
# The straight line with its vectors and the slope of a straight line: their
# side panels.
kv_widgets(
  LineVectorsPanel.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  VectorAddition2DPanel.cpp VectorChainFigure.cpp VectorChainGraphTopic.cpp
)
