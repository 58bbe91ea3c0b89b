# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  LineFrame.cpp
)
# The point distance dialog, its scene and its sheet.
kv_widgets(
  PointDistanceCommands.cpp PointDistanceGraph.cpp PointDistanceSheet.cpp PointLineSceneTopic.cpp PointLineDistanceDialog.cpp
)
# The second straight line dialog, its scene and its sheet.
kv_widgets(
  LinePairSceneTopic.cpp LinePairSheet.cpp LineSecondLine.cpp SecondLineDialog.cpp SecondLineGraph.cpp
)
# The details sheet, the graph hand-off, the scene and its description.
kv_widgets(
  LineDetailsCallers.cpp LineDetailsSheet.cpp LineGraph.cpp LineLegend.cpp LineSceneTopic.cpp LineDetailsWindow.cpp
)
# The relation dialogs of a line beside a plane or a second line, and their scene.
kv_widgets(LineRelationDialog.cpp LineRelationGraph.cpp LinePlaneSceneTopic.cpp)

# The vector calculators.
kv_widgets(
  ScalarProductWindow.cpp ParallelepipedalProductWindow.cpp VectorProductWindow.cpp VectorProjectionWindow.cpp TripleProductWindow.cpp VectorCalculatorFrame.cpp VectorOperationSheets.cpp
)
# The sheets of the line relation dialogs.
kv_widgets(LineRelationSheet.cpp)
# The point distance dialog beside a plane: its plane cases, its scene, its sheet and description.
kv_widgets(PointPlaneGraph.cpp PointPlaneSceneTopic.cpp PointPlaneSheet.cpp PointPlaneLegend.cpp)
# The plane windows' line relation buttons and examples, and their point distance button and its example.
kv_widgets(OnePlaneLines.cpp PointPlaneCommands.cpp)
