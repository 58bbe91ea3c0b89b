// View, scaling and topic state of the 2D graph window. The topic forms write
// it before they open the window; the painters, the mouse code and the
// window's commands read it directly.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

// --- view range and scales ---------------------------------------------------
inline constinit double ViewXMin = 0, ViewXMax = 0, ViewYMin = 0, ViewYMax = 0;   // visible world rectangle
inline constinit double ViewScaleX = 0;      // world x units per pixel
inline constinit double ViewScaleY = 0;      // world y units per pixel
inline constinit double ViewYTop = 0;        // copy of ViewYMax taken after every range change
inline constinit double ViewOriginX = 0;     // pixel of the world origin in the plot; set by the painters
inline constinit double ViewOriginY = 0;
inline constinit double ViewXRange = 0;      // ViewXMax - ViewXMin as last stored by the painters and the layout
inline constinit double ViewYRange = 0;
inline constinit std::int32_t PlotWidth = 0;         // plot area in pixels
inline constinit std::int32_t PlotHeight = 0;
inline constinit std::int32_t PlotBottomPixel = 0;   // bottom row of the plot; set by the painters
inline constinit std::int32_t PaintBoxWidth = 0;     // size of the main paint box (the screen size after a layout pass)
inline constinit std::int32_t PaintBoxHeight = 0;
inline constinit std::int32_t PaintBoxReserve = 20;  // top reserve of the layout
inline constinit std::int32_t PaintBoxReserve2 = 0;  // left offset of the main paint box
inline constinit std::uint8_t GraphTopOffset = 0;    // pixels added to every computed y: 5 in linear scaling, else 4

// The linear-scaling default range as last computed from the settings file.
inline constinit double SavedViewXMin = 0, SavedViewXMax = 0, SavedViewYMin = 0, SavedViewYMax = 0;
inline constinit double SavedXMin = 0, SavedYMin = 0;   // "XL-Gleich" / "YU-Gleich" as read
inline constinit double GridStepX = 0, GridStepY = 0;
// The range at the end of window creation.
inline constinit double StartViewXMin = 0, StartViewXMax = 0, StartViewYMin = 0, StartViewYMax = 0;

// --- scaling state -------------------------------------------------------------
inline constinit std::uint8_t LinearScaling = 0;        // 1: the same unit on both axes, square plot
inline constinit std::uint8_t AxisResolutionMode = 0;   // 0 "LIN", 1 "NOTLIN-X", 2 "NOTLIN-Y", 3 "STANDARD"

// The same unit on both axes for the next graph when the axis resolution
// setting asks for it ("NOTLIN-X" or "STANDARD").
inline void SetLinearScalingForGraph() {
    if (AxisResolutionMode == 1 || AxisResolutionMode == 3) LinearScaling = 1;
}
// Equal units off again when the setting is "LIN" or "STANDARD".
inline void ResetLinearScalingAfterGraph() {
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
}
inline constinit std::uint8_t TopicLayout = 0;          // layout of the interactive topics
inline constinit std::uint8_t MouseZoomExact = 0;       // the mouse zoom rectangle is applied exactly
inline constinit std::uint8_t GraphStepWidth = 0;       // pixel step between computed curve points
inline constinit std::int32_t SnapRange = 0;            // pick range of the mouse in pixels

// --- topic state the window reads ------------------------------------------------
inline constinit std::uint8_t GraphMode = 0;                 // interactive topic 1..75; 0 a calculation topic or none
inline constinit std::uint8_t TopicFormOpen = 0;             // a parameter form accompanies the window
inline constinit std::uint8_t TopicRedrawByMausOperation = 0;
inline constinit std::uint8_t ParametricCurveMode = 0;       // repaints go to the curve painter
inline constinit std::uint8_t ConicSectionMode = 0, PyramidSectionMode = 0, SineCosineMode = 0,
                              TangentCotangentMode = 0, LineSlopeMode = 0, LinesAndVectorsMode = 0,
                              LinearCombinationMode = 0, LargeNumbersMode = 0;
inline constinit std::uint8_t ObjectConstructionMode = 0, AuxConstructionMode = 0, AuxObjectsMode = 0;
inline constinit std::uint8_t ConstructionExample = 0;       // example drawing 1..7 to load at creation
inline constinit std::uint8_t ExampleRunning = 0, ExampleGraphView = 0, ExampleViewFlag = 0;
inline constinit std::uint8_t ExampleWithObjectFile = 0;
inline constinit std::uint8_t ExampleLoadsObjects = 0;
inline constinit std::uint8_t ExampleFileLoaded = 0;
inline constinit std::uint8_t GraphLayoutApplied = 0, LayoutLinearScaling = 0;
inline constinit std::uint8_t GraphShowText = 0;             // analysis texts shown
inline constinit std::uint8_t GraphShowValues = 0;
inline constinit std::uint8_t PickersEnabled = 0;            // the topic points are preset and picked
inline constinit std::uint8_t ConicSectionVariant = 0;
inline constinit std::uint8_t IntegralGraph = 0;
inline constinit std::uint8_t TriangleGraph = 0;
inline constinit std::uint8_t AffineMapPlot = 0, CircleLinePointGraph = 0, PolygonGraph = 0;
inline constinit std::uint8_t DerivativeOrder = 0;
inline constinit std::uint8_t GraphFormulaListMode = 0;
inline constinit QString GraphFunctionTerm{};

// --- appearance of the 2D graphs (Global.ini [Graph] and the topic's style record) ---
// Both are 0 until the main window reads Global.ini at start (white and red by default).
inline constinit std::int32_t GraphMainColor = 0;          // background of the picture layers
inline constinit std::int32_t GraphAxisColor = 0;          // colour of axes, heads and captions
inline constinit QString GraphXAxisText{};                 // axis captions, at most 20 characters
inline constinit QString GraphYAxisText{};
inline constinit std::uint8_t GraphShowAxes = 1;           // style switch "KoordZeig"
inline constinit std::uint8_t GraphShowAxisLabels = 1;     // style switch "KoordBeschr"
inline constinit std::uint8_t GraphAxesInFront = 0;        // style switch "Koordvorn"

// --- picture commands ----------------------------------------------------------------
inline constinit std::uint8_t ImageCopied = 0;             // a picture was copied: it can be put into the graph
inline constinit std::uint8_t ClipboardImagePasted = 0;

// Formula terms and item codes handed to the window; created and freed by the openers.
inline constinit std::unique_ptr<QStringList> GraphFormulaList{};
inline constinit std::unique_ptr<QStringList> GraphItemList{};
inline constinit std::unique_ptr<QStringList> GraphItemKinds{};

}  // namespace kv
