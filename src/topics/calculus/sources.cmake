# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CalculusTopicFrame.cpp FormulaLibraryCallers.cpp FormulaListPicker.cpp
  CurveDiscussionGraphTopic.cpp CurveFamilyGraphTopic.cpp DerivativesGraphTopic.cpp FourierGraphTopic.cpp FunctionsIIGraphTopic.cpp HarmonicSynthesisGraphTopic.cpp IntegralGraphTopic.cpp IntegrationMethodsGraphTopic.cpp IntersectionGraphTopic.cpp ParametricGraphTopic.cpp PiecewiseGraphTopic.cpp SumsGraphTopic.cpp TangentNormalGraphTopic.cpp TaylorGraphTopic.cpp ZerosGraphTopic.cpp IntegrationMethodsGraph.cpp FunctionsIIWindow.cpp IntegralsWindow.cpp IntegralsRun.cpp FunctionsIIFormulas.cpp
  FunctionsIIGraph.cpp DifferentiationWindow.cpp DifferentiationGraph.cpp FormulaLibraryWindow.cpp PiecewiseFunctionsWindow.cpp PiecewiseFunctionsGraph.cpp FormulaListingWindow.cpp
  SymbolicDerivativeWindow.cpp ParametricFunctionsWindow.cpp ParametricFunctionsGraph.cpp IntegrationMethodsWindow.cpp IntegrationMethodsCalc.cpp UpperLowerSumsWindow.cpp
  UpperLowerSumsRun.cpp RootFindingWindow.cpp RootFindingCalc.cpp TangentNormalWindow.cpp TangentNormalGraph.cpp ValueTablesWindow.cpp ValueTablesCommands.cpp EquationsWindow.cpp
  EquationsCalc.cpp
  # What several of these windows build or run the same way.
  BevelledTopicPanels.cpp CapitalFormulaEdits.cpp FormulaListGraph.cpp MarkerLineFields.cpp MethodComparisonFile.cpp
  SymbolicNameLists.cpp
  CalculusResultLists.cpp DerivativesListing.cpp DifferentiationLists.cpp EquationsWindowLists.cpp FormulaListings.cpp IntegrationMethodLists.cpp TangentResultLists.cpp UpperLowerSumLists.cpp ValueTableLists.cpp
)
# Functions I and the side panels of the graph modes the calculus windows start.
kv_widgets(
  FunctionsIGraphTopic.cpp FunctionsIWindow.cpp FunctionsIFormulas.cpp FunctionsIGraph.cpp TangentSecantPanel.cpp UpperLowerSumsPanel.cpp IntegrationMethodsPanel.cpp StepCountPanel.cpp
  PiecewisePanel.cpp ParameterRangePanel.cpp
)
# The curves in parameter form poll the Esc key, which pumps the events of the widgets.
kv_widgets(ParameterCurvesFigure.cpp CurvePointJoin.cpp)
# The graph window's figures of the piecewise function and of tangent and secant.
kv_widgets(PiecewiseFigure.cpp TangentSecantFigure.cpp)
# The Fourier series window and its report.
kv_widgets(FourierSeriesWindow.cpp FourierLists.cpp)
# The curve families window.
kv_widgets(CurveFamiliesWindow.cpp CurveFamiliesGraph.cpp FunctionParametersPanel.cpp)
# The Taylor series and harmonic synthesis windows; the Taylor polynomials
# come from the symbolic library, which only the program links.
kv_widgets(TaylorSeriesWindow.cpp HarmonicSynthesisWindow.cpp TaylorSeries.cpp)
# "Functions", the chooser behind the graph window's "Get function".
kv_widgets(GetFunctionDialog.cpp)
# The interactive integration: its parameter form, figure and record.
kv_widgets(IntegralFigure.cpp IntegrationGraphTopic.cpp IntegrationPanel.cpp)
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  PolynomialsIIGraphTopic.cpp RunningPointGraphTopic.cpp SineCosineGraphTopic.cpp SineCosinePanel.cpp CircleLinePointPanel.cpp PolynomialsIIPanel.cpp
  CurvePointsDialog.cpp
)
# The figures of the interactive modes on the graph window's object layer.
kv_widgets(
  PolynomialsIIFigure.cpp
)
# The logarithm curves and the bell-shaped curve: their parameter forms,
# figures and records.
kv_widgets(
  LogarithmCurve.cpp LogarithmGraphTopic.cpp LogarithmPanel.cpp
)
# The rolling curves and the star curves: their parameter forms, curves and
# records.
kv_widgets(
  RollingCurvePanel.cpp RollingCurves.cpp RollingCurvesGraphTopic.cpp StarCurve.cpp CycloidPanel.cpp HypocycloidPanel.cpp
  EpicycloidPanel.cpp StarCurvesPanel.cpp
)
# The simulation control of the running point along a graph or a curve.
kv_widgets(
  RunningPointPanel.cpp
)
# The logistic equation, the vector addition and the resultant, the display
# formats of complex numbers: their parameter forms, figures and records.
kv_widgets(
  LogisticFigure.cpp LogisticGraphTopic.cpp LogisticPanel.cpp
)
