# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  FormulaLibraryDialog.cpp DefinedPairsGraphTopic.cpp SequencesGraphTopic.cpp SeriesGraphTopic.cpp TopicWindow.cpp Unit12.cpp Unit125.cpp Unit125Commands.cpp
  Unit125Library.cpp Unit126.cpp Unit127.cpp Unit128.cpp Unit5.cpp Unit79.cpp
  NumberListings.cpp
)
# The diagram tool: its data window and the six diagram windows.
kv_widgets(Unit134.cpp DiagramWindows.cpp)
# The defined pairs window.
kv_widgets(Unit129.cpp)
