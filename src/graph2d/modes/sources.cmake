# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  GraphTopicCommands.cpp AdditionSubtractionGraphTopic.cpp CircleLinePointMouseGraphTopic.cpp PolynomialsIIGraphTopic.cpp RegularPolygonMouseGraphTopic.cpp TheoremsGraphTopic.cpp AuxConstructionGraphTopic.cpp CircleConicNumberModesGraphTopic.cpp CircleTangentsGraphTopic.cpp ConeSectionGraphTopic.cpp CurveGrowthModesGraphTopic.cpp FiguresGraphicallyGraphTopic.cpp FunctionsIGraphTopic.cpp InteractiveModesGraphTopic.cpp LineSlopeGraphTopic.cpp LinearCombinationGraphTopic.cpp LinesAndVectorsGraphTopic.cpp ObjectConstructionGraphTopic.cpp PanelModesGraphTopic.cpp PyramidSectionGraphTopic.cpp RunningPointGraphTopic.cpp SineCosineGraphTopic.cpp TangentCotangentGraphTopic.cpp TheoremParameterForm.cpp TopicRedraw.cpp TopicSidePanel.cpp
  Unit1.cpp Unit1Formulas.cpp Unit1Graph.cpp Unit245.cpp Unit246.cpp Unit252.cpp Unit254.cpp Unit257.cpp
  Unit271.cpp Unit279.cpp Unit292.cpp Unit293.cpp Unit294.cpp Unit296.cpp Unit307.cpp Unit322.cpp Unit325.cpp
  Unit326.cpp Unit329.cpp Unit93.cpp
)
