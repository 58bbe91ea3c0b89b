// Working state of the 2D graph window that its creation resets; most of it
// belongs to the mouse and object commands.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

inline constinit std::uint8_t ShowAllPickers = 0, PickersVisible = 0, ReferencePointsOn = 0, FirstPaint = 0;
inline constinit std::uint8_t PickersFilled = 0;
inline constinit std::uint8_t PickerShapeRect = 1, PickerShapeCircle = 0;
inline constinit std::uint8_t MeasureClickCount = 0, MeasureWithMouse = 0, ShowAllCoordinates = 0;
inline constinit std::uint8_t FrontObjectKind = 0, BackObjectKind = 0;
inline constinit std::uint8_t ObjectTrapMarking = 0, ObjectTrapRangeSet = 0, SingleObjectTrap = 0;
inline constinit std::uint8_t SimulationRunning = 0, SimulationPaused = 0, SimulationEnded = 0;
inline constinit std::uint8_t ObjectFileLoading = 0, AuxLinesHidden = 0, AuxLinesVisible = 0;
inline constinit std::uint8_t ChooseGroupForProperties = 0, ObjectsAtOpen = 0, ShowObjectLabels = 0;
inline constinit std::uint8_t FactorScrollBusy = 0, VectorDisplayBusy = 0;
// 1 while the reference points of the operations are hidden, so that the
// next click of their switch shows them; the window starts with them hidden.
inline constinit std::uint8_t ReferencePointsHidden = 1;
inline constinit QString ObjectFileName{};
// The image points of the polygon maps 1 to 4 as text: points 1-4, 5-8, 9-12.
inline constinit std::array<QString, 3> Map1Points{}, Map2Points{}, Map3Points{}, Map4Points{};
inline constinit std::int32_t GrabbedPickerSpare = -1, GrabbedPickerKRE = -1, GrabbedCentreKRE = -1;
inline constinit double MouseDragLength = 20.0;
inline constinit std::uint8_t ResizePending = 0;       // the first resize request runs the layout
inline constinit std::uint8_t VectorCombDefaults = 0;  // one-shot: the first layout presets the topic points
inline constinit double CombFactorS = 0, CombFactorR = 0;

}  // namespace kv
