# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CalculusTopicFrame.cpp FormulaLibraryCallers.cpp FormulaListPicker.cpp
  CurveDiscussionGraphTopic.cpp CurveFamilyGraphTopic.cpp DerivativesGraphTopic.cpp FourierGraphTopic.cpp FunctionsIIGraphTopic.cpp HarmonicSynthesisGraphTopic.cpp IntegralGraphTopic.cpp IntegrationMethodsGraphTopic.cpp IntersectionGraphTopic.cpp ParametricGraphTopic.cpp PiecewiseGraphTopic.cpp SumsGraphTopic.cpp TangentNormalGraphTopic.cpp TaylorGraphTopic.cpp ZerosGraphTopic.cpp IntegrationMethodsGraph.cpp Unit10.cpp Unit108.cpp Unit108Run.cpp Unit10Formulas.cpp
  Unit10Graph.cpp Unit111.cpp Unit111Graph.cpp Unit113.cpp Unit117.cpp Unit117Graph.cpp Unit14.cpp
  Unit184.cpp Unit20.cpp Unit20Graph.cpp Unit223.cpp Unit223Calc.cpp Unit23.cpp Unit236.cpp Unit32.cpp
  Unit32Run.cpp Unit39.cpp Unit39Calc.cpp Unit55.cpp Unit55Graph.cpp Unit67.cpp Unit67Calc.cpp Unit75.cpp
  Unit75Calc.cpp
  # What several of these windows build or run the same way.
  BevelledTopicPanels.cpp CapitalFormulaEdits.cpp FormulaListGraph.cpp MarkerLineFields.cpp MethodComparisonFile.cpp
  SymbolicNameLists.cpp
  CalculusResultLists.cpp DerivativesListing.cpp DifferentiationLists.cpp EquationsWindowLists.cpp FormulaListings.cpp IntegrationMethodLists.cpp TangentResultLists.cpp UpperLowerSumLists.cpp ValueTableLists.cpp
)
# Functions I and the side panels of the graph modes the calculus windows start.
kv_widgets(
  FunctionsIGraphTopic.cpp Unit1.cpp Unit1Formulas.cpp Unit1Graph.cpp Unit252.cpp Unit293.cpp Unit294.cpp StepCountPanel.cpp
  Unit322.cpp ParameterRangePanel.cpp
)
# The curves in parameter form poll the Esc key, which pumps the events of the widgets.
kv_widgets(ParameterCurvesFigure.cpp CurvePointJoin.cpp)
# The graph window's figures of the piecewise function and of tangent and secant.
kv_widgets(PiecewiseFigure.cpp TangentSecantFigure.cpp)
# The Fourier series window and its report.
kv_widgets(Unit115.cpp FourierLists.cpp)
# The curve families window.
kv_widgets(Unit25.cpp Unit25Graph.cpp Unit319.cpp)
# The Taylor series and harmonic synthesis windows; the Taylor polynomials
# come from the symbolic library, which only the program links.
kv_widgets(Unit240.cpp Unit241.cpp TaylorSeries.cpp)
# "Functions", the chooser behind the graph window's "Get function".
kv_widgets(Unit328.cpp)
# The interactive integration: its parameter form, figure and record.
kv_widgets(IntegralFigure.cpp IntegrationGraphTopic.cpp Unit323.cpp)
