# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CalculusTopicFrame.cpp FormulaLibraryCallers.cpp FormulaListPicker.cpp
  CurveDiscussionGraphTopic.cpp CurveFamilyGraphTopic.cpp DerivativesGraphTopic.cpp FourierGraphTopic.cpp FunctionsIIGraphTopic.cpp HarmonicSynthesisGraphTopic.cpp IntegralGraphTopic.cpp IntegrationMethodsGraphTopic.cpp IntersectionGraphTopic.cpp ParametricGraphTopic.cpp PiecewiseGraphTopic.cpp SumsGraphTopic.cpp TangentNormalGraphTopic.cpp TaylorGraphTopic.cpp ZerosGraphTopic.cpp IntegrationMethodsGraph.cpp Unit10.cpp Unit108.cpp Unit108Run.cpp Unit10Formulas.cpp
  Unit10Graph.cpp Unit111.cpp Unit111Graph.cpp Unit113.cpp Unit117.cpp Unit117Graph.cpp Unit14.cpp
  Unit184.cpp Unit20.cpp Unit20Graph.cpp Unit223.cpp Unit223Calc.cpp Unit32.cpp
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
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  PolynomialsIIGraphTopic.cpp RunningPointGraphTopic.cpp SineCosineGraphTopic.cpp Unit271.cpp Unit296.cpp Unit307.cpp
  Unit326.cpp
)
# The figures of the interactive modes on the graph window's object layer.
kv_widgets(
  PolynomialsIIFigure.cpp
)
# The logarithm curves and the bell-shaped curve: their parameter forms,
# figures and records.
kv_widgets(
  LogarithmCurve.cpp LogarithmGraphTopic.cpp Unit272.cpp
)
# The rolling curves and the star curves: their parameter forms, curves and
# records.
kv_widgets(
  RollingCurvePanel.cpp RollingCurves.cpp RollingCurvesGraphTopic.cpp StarCurve.cpp Unit266.cpp Unit267.cpp
  Unit268.cpp Unit316.cpp
)
# The simulation control of the running point along a graph or a curve.
kv_widgets(
  Unit250.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  LogisticFigure.cpp LogisticGraphTopic.cpp Unit312.cpp
)
