# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  Unit340.cpp Unit342.cpp Unit343.cpp Unit352.cpp Unit353.cpp Unit354.cpp Unit355.cpp Unit356.cpp Unit357.cpp
  WrittenTrainerFrame.cpp
)
# Chinese solitaire, the checker board and min-max paths.
kv_widgets(Unit345.cpp Unit346.cpp Unit344.cpp)
