# The menu commands that set an interactive graph topic up and open the graph
# window for it, and the graph topic records that serve topics of several
# areas by GraphMode. These include the areas' folders; no area includes them.
# The files here that use widgets; every other file here goes to kv_model.
kv_widgets(
  CircleConicNumberModesGraphTopic.cpp CurveGrowthModesGraphTopic.cpp GraphTopicCommands.cpp
  InteractiveModesGraphTopic.cpp PanelModesGraphTopic.cpp SectionTopicCommands.cpp
)
