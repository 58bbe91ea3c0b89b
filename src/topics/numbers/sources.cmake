# The widget-free computations of the number topics.
kv_model(CalculatorEngine.cpp PhysicalUnits.cpp PropositionalLogic.cpp FormulaLibrary.cpp FormulaLibraryFiles.cpp)
