# Widget-free files of the numerical analysis of objects: the text lines of
# every analysable kind.
kv_model(AnalysisText.cpp CornerShapeCharacteristics.cpp LinearCharacteristics.cpp ObjectAnalysis.cpp
         RoundShapeCharacteristics.cpp)
