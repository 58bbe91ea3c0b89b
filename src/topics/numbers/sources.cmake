# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  FormulaLibraryDialog.cpp DefinedPairsGraphTopic.cpp SequencesGraphTopic.cpp SeriesGraphTopic.cpp TopicWindow.cpp Unit12.cpp Unit125.cpp Unit125Commands.cpp
  Unit125Library.cpp Unit126.cpp Unit127.cpp Unit128.cpp Unit5.cpp Unit79.cpp
  NumberListings.cpp
  # the number topics, value systems and cryptography windows and their reports
  Unit230.cpp Unit237.cpp Unit242.cpp NumberTopicLists.cpp
)
# The long arithmetic, continued fraction and complex calculator windows.
kv_widgets(Unit339.cpp Unit337.cpp Unit85.cpp)
# Angle measure, intersecting lines and calendar windows.
kv_widgets(Unit73.cpp Unit95.cpp Unit229.cpp)
# The frame of the sequence and series windows.
kv_widgets(TermTableForm.cpp)
# Sequences of numbers.
kv_widgets(Unit124.cpp SequenceLists.cpp)
# Arithmetic and geometric series.
kv_widgets(Unit222.cpp SeriesLists.cpp)
# Interest calculation and annual interest calculation
kv_widgets(Unit89.cpp Unit225.cpp Unit226.cpp InterestLists.cpp InterestWindow.cpp)
# The parts the number windows build alike: bold labels, panels, the foot row.
kv_widgets(NumberWindowParts.cpp NumberReportParts.cpp)
# The diagram tool: its data window and the six diagram windows.
kv_widgets(Unit134.cpp DiagramWindows.cpp DiagramDecor.cpp)
# The defined pairs window.
kv_widgets(Unit129.cpp)
# Prime numbers, sieve of Eratosthenes, number analysis and conversion of number types.
kv_widgets(Unit109.cpp Unit231.cpp Unit81.cpp Unit84.cpp PrimeNumberLists.cpp)
# The material constants window and its report.
kv_widgets(Unit331.cpp MaterialConstantsList.cpp)
# Mandelbrot and Julia sets: the parameter and the drawing window.
kv_widgets(Unit130.cpp Unit131.cpp)
# The text options window of the diagram windows.
kv_widgets(Unit205.cpp)
# The glossary of mathematical terms and its report.
kv_widgets(Unit336.cpp GlossaryList.cpp)
# The bit windows: bit, byte and integer, and the logical connectives.
kv_widgets(Unit333.cpp Unit332.cpp BitCellRow.cpp)
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  AdditionSubtractionGraphTopic.cpp
)
# Irrational numbers: the square root spiral, its side panel and record.
kv_widgets(
  IrrationalNumbersGraphTopic.cpp SquareRootSpiralFigure.cpp Unit277.cpp
)
# Addition - Subtraction: the number line, its side panel.
kv_widgets(
  AdditionSubtractionFigure.cpp Unit276.cpp
)
# Complex primitive root: the roots of unity, their side panel and record.
kv_widgets(
  RootsOfUnityFigure.cpp RootsOfUnityGraphTopic.cpp Unit302.cpp
)
# Interest, square roots and decimal fraction: the number figures, their side
# panels and records.
kv_widgets(
  NumberFigures.cpp NumberFiguresGraphTopic.cpp Unit299.cpp Unit300.cpp Unit301.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  ComplexFormatsFigure.cpp ComplexFormatsGraphTopic.cpp Unit303.cpp
)
