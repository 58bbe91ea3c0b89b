# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  FormulaLibraryDialog.cpp DefinedPairsGraphTopic.cpp SequencesGraphTopic.cpp SeriesGraphTopic.cpp TopicWindow.cpp CalculatorWindow.cpp SelfDefinedLibraryWindow.cpp SelfDefinedLibraryCommands.cpp
  SelfDefinedLibraryLibrary.cpp VariableDefinitionDialog.cpp FormulaDesignationDialog.cpp LibraryOptionsDialog.cpp PropositionalLogicWindow.cpp PhysicalQuantitiesWindow.cpp
  NumberListings.cpp
  # the number topics, value systems and cryptography windows and their reports
  CryptographyWindow.cpp NumbersWindow.cpp ValueSystemsWindow.cpp NumberTopicLists.cpp
)
# The long arithmetic, continued fraction and complex calculator windows.
kv_widgets(LongArithmeticWindow.cpp ContinuedFractionWindow.cpp ComplexCalculatorWindow.cpp)
# Angle measure, intersecting lines and calendar windows.
kv_widgets(AngleMeasureWindow.cpp InterceptTheoremWindow.cpp CalendarWindow.cpp)
# The frame of the sequence and series windows.
kv_widgets(TermTableForm.cpp)
# Sequences of numbers.
kv_widgets(NumberSequencesWindow.cpp SequenceLists.cpp)
# Arithmetic and geometric series.
kv_widgets(NumberSeriesWindow.cpp SeriesLists.cpp)
# Interest calculation and annual interest calculation
kv_widgets(InterestCalculationWindow.cpp AnnualInterestWindow.cpp AnnualInterestResultsWindow.cpp InterestLists.cpp InterestWindow.cpp)
# The parts the number windows build alike: bold labels, panels, the foot row.
kv_widgets(NumberWindowParts.cpp NumberReportParts.cpp)
# The diagram tool: its data window and the six diagram windows.
kv_widgets(DiagramsWindow.cpp DiagramWindows.cpp DiagramDecor.cpp)
# The defined pairs window.
kv_widgets(DefinedPairsDialog.cpp)
# Prime numbers, sieve of Eratosthenes, number analysis and conversion of number types.
kv_widgets(PrimeNumbersWindow.cpp EratosthenesSieveWindow.cpp NumberAnalysisWindow.cpp NumberTypesWindow.cpp PrimeNumberLists.cpp)
# The material constants window and its report.
kv_widgets(MaterialConstantsWindow.cpp MaterialConstantsList.cpp)
# Mandelbrot and Julia sets: the parameter and the drawing window.
kv_widgets(FractalsWindow.cpp FractalDrawingWindow.cpp)
# The text options window of the diagram windows.
kv_widgets(DiagramTextOptionsDialog.cpp)
# The glossary of mathematical terms and its report.
kv_widgets(GlossaryWindow.cpp GlossaryList.cpp)
# The bit windows: bit, byte and integer, and the logical connectives.
kv_widgets(BitByteWindow.cpp LogicalConnectivesWindow.cpp BitCellRow.cpp)
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  AdditionSubtractionGraphTopic.cpp
)
# Irrational numbers: the square root spiral, its side panel and record.
kv_widgets(
  IrrationalNumbersGraphTopic.cpp SquareRootSpiralFigure.cpp IrrationalNumbersPanel.cpp
)
# Addition - Subtraction: the number line, its side panel.
kv_widgets(
  AdditionSubtractionFigure.cpp AdditionSubtractionPanel.cpp
)
# Complex primitive root: the roots of unity, their side panel and record.
kv_widgets(
  RootsOfUnityFigure.cpp RootsOfUnityGraphTopic.cpp RootsOfUnityPanel.cpp
)
# Interest, square roots and decimal fraction: the number figures, their side
# panels and records.
kv_widgets(
  NumberFigures.cpp NumberFiguresGraphTopic.cpp CompoundInterestPanel.cpp SquareRootsPanel.cpp DecimalFractionPanel.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  ComplexFormatsFigure.cpp ComplexFormatsGraphTopic.cpp ComplexFormatsPanel.cpp
)
