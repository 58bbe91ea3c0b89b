// View, scaling and topic state of the 2D graph window. The topic forms write
// it before they open the window; the painters, the mouse code and the
// window's commands read it directly.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "graph2d/state/StateList.h"

namespace kv {

// The state below is declared from lists (StateList.h);
// ResetGraphWindowState() puts every listed variable back to its start value,
// so tests that run the window in one process start alike.

// --- view range and scales ---------------------------------------------------
#define KV_GRAPH_VIEW_STATE(X)                                                                                \
    X(double, ViewXMin, 0) /* visible world rectangle */                                                       \
    X(double, ViewXMax, 0)                                                                                     \
    X(double, ViewYMin, 0)                                                                                     \
    X(double, ViewYMax, 0)                                                                                     \
    X(double, ViewScaleX, 0)           /* world x units per pixel */                                           \
    X(double, ViewScaleY, 0)           /* world y units per pixel */                                           \
    X(double, ViewYTop, 0)             /* copy of ViewYMax taken after every range change */                   \
    X(double, ViewOriginX, 0)          /* pixel of the world origin in the plot; set by the painters */        \
    X(double, ViewOriginY, 0)                                                                                  \
    X(double, ViewXRange, 0)           /* ViewXMax - ViewXMin as last stored by the painters and the layout */ \
    X(double, ViewYRange, 0)                                                                                   \
    X(std::int32_t, PlotWidth, 0)      /* plot area in pixels */                                               \
    X(std::int32_t, PlotHeight, 0)                                                                             \
    X(std::int32_t, PlotBottomPixel, 0)   /* bottom row of the plot; set by the painters */                    \
    X(std::int32_t, PaintBoxWidth, 0)     /* size of the main paint box (the screen size after a layout pass) */ \
    X(std::int32_t, PaintBoxHeight, 0)                                                                         \
    X(std::int32_t, PaintBoxReserve, 20)  /* top reserve of the layout */                                      \
    X(std::int32_t, PaintBoxReserve2, 0)  /* left offset of the main paint box */                              \
    X(std::uint8_t, GraphTopOffset, 0)    /* pixels added to every computed y: 5 in linear scaling, else 4 */  \
    /* The linear-scaling default range as last computed from the settings file. */                            \
    X(double, SavedViewXMin, 0)                                                                                \
    X(double, SavedViewXMax, 0)                                                                                \
    X(double, SavedViewYMin, 0)                                                                                \
    X(double, SavedViewYMax, 0)                                                                                \
    X(double, SavedXMin, 0)            /* "XL-Gleich" / "YU-Gleich" as read */                                 \
    X(double, SavedYMin, 0)                                                                                    \
    X(double, GridStepX, 0)                                                                                    \
    X(double, GridStepY, 0)                                                                                    \
    /* The range at the end of window creation. */                                                             \
    X(double, StartViewXMin, 0)                                                                                \
    X(double, StartViewXMax, 0)                                                                                \
    X(double, StartViewYMin, 0)                                                                                \
    X(double, StartViewYMax, 0)
KV_GRAPH_VIEW_STATE(KV_DECLARE_STATE)

// --- scaling state -------------------------------------------------------------
#define KV_GRAPH_SCALING_STATE(X)                                                                              \
    X(std::uint8_t, LinearScaling, 0)        /* 1: the same unit on both axes, square plot */                  \
    X(std::uint8_t, AxisResolutionMode, 0)   /* 0 "LIN", 1 "NOTLIN-X", 2 "NOTLIN-Y", 3 "STANDARD" */           \
    X(std::uint8_t, TopicLayout, 0)          /* layout of the interactive topics */                            \
    X(std::uint8_t, MouseZoomExact, 0)       /* the mouse zoom rectangle is applied exactly */                 \
    X(std::uint8_t, GraphStepWidth, 0)       /* pixel step between computed curve points */                    \
    X(std::int32_t, SnapRange, 0)            /* pick range of the mouse in pixels */
KV_GRAPH_SCALING_STATE(KV_DECLARE_STATE)

// The same unit on both axes for the next graph when the axis resolution
// setting asks for it ("NOTLIN-X" or "STANDARD").
inline void SetLinearScalingForGraph() {
    if (AxisResolutionMode == 1 || AxisResolutionMode == 3) LinearScaling = 1;
}
// Equal units off again when the setting is "LIN" or "STANDARD".
inline void ResetLinearScalingAfterGraph() {
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
}

// --- topic state the window reads ------------------------------------------------
#define KV_GRAPH_TOPIC_STATE(X)                                                                                \
    X(std::uint8_t, GraphMode, 0)            /* topic 1..75 (GraphModes.h); 0 a calculation topic or none */    \
    X(std::uint8_t, TopicFormOpen, 0)        /* a parameter form accompanies the window */                     \
    X(std::uint8_t, TopicRedrawByMausOperation, 0)                                                             \
    X(std::uint8_t, ParametricCurveMode, 0)  /* repaints go to the curve painter */                            \
    X(std::uint8_t, ConicSectionMode, 0)                                                                       \
    X(std::uint8_t, PyramidSectionMode, 0)                                                                     \
    X(std::uint8_t, SineCosineMode, 0)                                                                         \
    X(std::uint8_t, TangentCotangentMode, 0)                                                                   \
    X(std::uint8_t, LineSlopeMode, 0)                                                                          \
    X(std::uint8_t, LinesAndVectorsMode, 0)                                                                    \
    X(std::uint8_t, LinearCombinationMode, 0)                                                                  \
    X(std::uint8_t, LargeNumbersMode, 0)                                                                       \
    X(std::uint8_t, ObjectConstructionMode, 0)                                                                 \
    X(std::uint8_t, AuxConstructionMode, 0)                                                                    \
    X(std::uint8_t, AuxObjectsMode, 0)                                                                         \
    X(std::uint8_t, ConstructionExample, 0)  /* example drawing 1..7 to load at creation */                    \
    X(std::uint8_t, ExampleRunning, 0)                                                                         \
    X(std::uint8_t, ExampleGraphView, 0)                                                                       \
    X(std::uint8_t, ExampleViewFlag, 0)                                                                        \
    X(std::uint8_t, ExampleWithObjectFile, 0)                                                                  \
    X(std::uint8_t, ExampleLoadsObjects, 0)                                                                    \
    X(std::uint8_t, ExampleFileLoaded, 0)                                                                      \
    X(std::uint8_t, GraphLayoutApplied, 0)                                                                     \
    X(std::uint8_t, LayoutLinearScaling, 0)                                                                    \
    X(std::uint8_t, GraphShowText, 0)        /* analysis texts shown */                                        \
    X(std::uint8_t, GraphShowValues, 0)                                                                        \
    X(std::uint8_t, PickersEnabled, 0)       /* the topic points are preset and picked */                      \
    X(std::uint8_t, ConicSectionVariant, 0)                                                                    \
    X(std::uint8_t, IntegralGraph, 0)                                                                          \
    X(double, IntegralFrom, 0)               /* integration range of the "Integrals" graph */                  \
    X(double, IntegralTo, 0)                                                                                   \
    X(std::uint8_t, IntegralAreaMode, 0)     /* the integral area is filled in GraphFillColor (mask mode) */   \
    X(std::uint8_t, IntegralOnlyRange, 0)    /* the integrand is drawn only inside the integration range */    \
    X(std::uint8_t, TriangleGraph, 0)                                                                          \
    X(std::uint8_t, AffineMapPlot, 0)                                                                          \
    X(std::uint8_t, CircleLinePointGraph, 0)                                                                   \
    X(std::uint8_t, PolygonGraph, 0)                                                                           \
    X(std::uint8_t, DerivativeOrder, 0)                                                                        \
    X(std::uint8_t, GraphFormulaListMode, 0)                                                                   \
    X(QString, GraphFunctionTerm, QString())
KV_GRAPH_TOPIC_STATE(KV_DECLARE_STATE)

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
#define KV_GRAPH_HANDED_LISTS(X)                                \
    X(std::unique_ptr<QStringList>, GraphFormulaList, nullptr) \
    X(std::unique_ptr<QStringList>, GraphItemList, nullptr)    \
    X(std::unique_ptr<QStringList>, GraphItemKinds, nullptr)
KV_GRAPH_HANDED_LISTS(KV_DECLARE_STATE)

// Every variable of the four lists above back at its start value; the
// appearance and picture-command values keep theirs.
inline void ResetGraphWindowState() {
    KV_GRAPH_VIEW_STATE(KV_RESET_STATE)
    KV_GRAPH_SCALING_STATE(KV_RESET_STATE)
    KV_GRAPH_TOPIC_STATE(KV_RESET_STATE)
    KV_GRAPH_HANDED_LISTS(KV_RESET_STATE)
}

}  // namespace kv
