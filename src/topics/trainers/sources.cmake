# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  TangramWindow.cpp HanoiWindow.cpp SlidingPuzzleWindow.cpp NumberLineTrainerWindow.cpp RomanNumeralsWindow.cpp WrittenAdditionWindow.cpp WrittenDivisionWindow.cpp WrittenMultiplicationWindow.cpp WrittenExponentiationWindow.cpp
  WrittenTrainerFrame.cpp
)
# Chinese solitaire, the checker board and min-max paths.
kv_widgets(PegSolitaireWindow.cpp CheckersWindow.cpp MinMaxPathsWindow.cpp)
