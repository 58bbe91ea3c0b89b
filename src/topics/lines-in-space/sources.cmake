# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  LineFrame.cpp
)

# The vector calculators.
kv_widgets(
  Unit18.cpp Unit19.cpp Unit38.cpp Unit43.cpp Unit83.cpp VectorCalculatorFrame.cpp VectorOperationSheets.cpp
)
