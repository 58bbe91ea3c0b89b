// What the 2D graph window asks of a topic, as one record the topic defines
// in its own folder. The record says where it stands in each cascade of the
// window (GraphTopicPlaces) and registers itself beside its definition
// (GraphTopicRegistration); the window runs each cascade over the registered
// records in the order of their places and names no topic window itself.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QObject;
class QPoint;

namespace kv {

class Canvas;
class Form;
class GraphWindow;
enum class MouseButton : std::uint8_t;
struct CurveTopics;
class FigureCanvas;
enum class FigureStep : std::uint8_t;
struct GraphLayoutTopic;
struct MarkArea;
struct CurveValueSource;
struct LegendItem;
struct LegendTopics;
class ScalingDialogLayout;
struct StyleTopics;
struct ViewPresetForms;
struct WindowTopics;

// When the window applies the topics' fixed view ranges: at creation before
// the plot size is known, at creation after it (the section topics), and on
// the reset command after the default range.
enum class ViewPresetStage { Creation, CreationSection, Reset };

// What the running-point animation shows on its simulation control: the
// example runs (pause and terminate offered) or a painted pass ended
// (terminate only).
enum class SimulationStage { ExampleRuns, PassEnded };

// One step of the running-point animation: the point of the curve in world
// coordinates, its pixel in the plot box, and the curve parameter (the
// abscissa for a function graph).
struct RunningPointStep {
    long double X = 0, Y = 0;
    long double PixelX = 0, PixelY = 0;
    long double T = 0;
};

// Where a record stands in each cascade of the window. A cascade runs its
// records in rising order of these numbers: where rules overwrite one
// another the last one that holds wins, so a new topic takes the number
// that puts it where it must win (leave gaps: today's places are multiples
// of 10). 0 leaves the record out of that cascade; two records never share
// a place in one cascade.
struct GraphTopicPlaces {
    int Readers = 0;              // the list of every record: the readers of the snapshots
                                  // (ReadViewForms .. ReadStyleTopics), the windows opened beside the
                                  // graph and the hand-back at close
    int Caption = 0;              // Caption
    int CreationView = 0;         // ViewPreset at creation, before the plot size is known
    int CreationSectionView = 0;  // ViewPreset at creation, after it
    int ResetView = 0;            // ViewPreset on the reset command
    int CurvePen = 0;             // CurvePen
    int StartingPoints = 0;       // StartingPoints
    int CurveValues = 0;          // CurveValues
    int Help = 0;                 // HelpContext: every page asked for is requested, in this order
    int TrianglePickers = 0;      // TrianglePickers
    int Simulation = 0;           // SimulationControlOpen and ShowSimulation
    int Layout = 0;               // Layout
    int Example = 0;              // IsColourExample with ExampleStyleRecord
};

// --- The legend (graph2d/legends LegendPainter.h) ---
// The topic's block of the legend. The legend runs the blocks in rising
// order of their places (leave gaps: today's places are multiples of 10),
// each from the snapshot the topics' readers filled, and a block writes over
// the lines an earlier one wrote. 0 leaves the record out; two records never
// share a place. A topic whose blocks stand at two places is two records.
struct GraphTopicLegend {
    int Place = 0;
    // Adds the block's lines while the snapshot holds the topic's values and
    // the block's rule holds (a mode, the window's boxes); adds nothing
    // otherwise.
    void (*Add)(std::vector<LegendItem>& items, const LegendTopics& topics) = nullptr;
    // Run where the legend is painted, before its lines are drawn, and not
    // where they are only collected: what the topic's window changes when its
    // legend is written (the graph window's caption).
    void (*Painting)(const LegendTopics& topics) = nullptr;
};

// --- interactive modes: the figure on the object layer, the parameter forms ---

// How a block of the interactive figure leaves the redraw: the next block
// follows, or the redraw ends there.
enum class IllustrationEnd : std::uint8_t { Continue, EndCall };

// A block of the interactive figure the window draws on its object layer
// (PaintIllustration, graph2d/painters Illustration.h). The blocks run in
// rising order of Place, each while Runs holds for the current GraphMode
// (always without Runs); 0 leaves the record out.
struct GraphTopicIllustration {
    int Place = 0;
    bool (*Runs)() = nullptr;
    IllustrationEnd (*Paint)(Canvas& layer) = nullptr;
};

// A parameter form the window creates beside the graph for a topic, at its
// place in the one list by which the window creates, places and releases
// every parameter form (ParameterForms.h): it opens for its GraphMode
// (Mode), or while Opens holds. Name is the form's object name. A form
// without controls of its own is the window's generic form with that name
// and Caption; a form of its own module says how the window finds, creates
// and releases it (Current, Create, Release; see OwnParameterForm).
struct GraphTopicParameterForm {
    int Place = 0;
    std::uint8_t Mode = 0;   // kModeNone: the form opens by Opens alone
    const char* Name = nullptr;
    const char16_t* Caption = nullptr;
    bool (*Opens)() = nullptr;
    Form* (*Current)() = nullptr;
    void (*Create)() = nullptr;
    void (*Release)() = nullptr;
    // The form's scroll bar "Scr_Radius" sets TopicSliderValue (of the open
    // forms, the last in the list wins).
    bool SetsTopicSlider = false;
    // The form stands at the upper right corner of the plot instead of the
    // lower right, where it would hide the right end of the x axis numbers.
    bool AtTop = false;
};

// --- The panel topics: their blocks of the panel painter (graph2d/painters PanelPainter.h) ---

// A topic block of the panel painter, which paints the four topics of a
// panel flag on layers of its own. The blocks run in rising order of Place,
// each while Runs holds, and draw on the painter's drawing layer; Sender is
// the control whose change asked for the paint (the graph window for a plain
// repaint). 0 leaves the record out.
struct GraphTopicPanelBlock {
    int Place = 0;
    bool (*Runs)() = nullptr;
    void (*Paint)(Canvas& drawing, QObject* sender) = nullptr;
    // The topic's share of the window's "show the vectors" step, run before
    // it repaints (outside the tangent and slope topics, with the painter
    // held): the topic sets the values and controls of its panel the paint
    // reads. nullptr: the topic has none.
    void (*ShowVectors)() = nullptr;
};

// --- Styles and scaling settings (graph2d/styles, graph2d/scaling) ---------

// A fill colour key of a Col.ini section and the FillColours entry written
// to it.
struct StyleFillKey {
    const char* Key;
    int Entry;
};

// The Col.ini section the topic's style record is written to when the user
// keeps the options of a scaling settings dialog ("Save options
// permanently"). The sections are written in the order of their places.
struct GraphTopicStyleSection {
    int Place = 0;
    const char* Section = nullptr;   // nullptr: the topic writes no section
    int SlotCount = 0;               // the pens "Color"n, "Style"n, "Bold"n of slots 1..SlotCount
    std::span<const StyleFillKey> Fills{};   // written after the switches, in this order
    // Whether the section is written; nullptr: while the record's window is
    // open in the snapshot.
    bool (*Open)(const StyleTopics& topics, bool linear) = nullptr;
    // The fill keys the interactive topic on show writes into its own section
    // ("BF" and its number), also when the options are not kept; none for
    // another topic.
    std::span<const StyleFillKey> (*ModeFills)(bool linear) = nullptr;
};

// A rule of one cascade of the scaling settings dialogs and its place there;
// a later rule overrides what an earlier one did.
template <class Rule>
struct GraphTopicStep {
    int Place = 0;
    Rule Run = nullptr;
};

// A fill chooser entry of the scaling settings dialogs and the FillColours
// entry it stands for.
struct ScalingFillEntry {
    QString Text;
    int Slot;
};

using ScalingLayoutRule = void (*)(ScalingDialogLayout& dialog, const StyleTopics& topics, bool linear);

// The topic's rules of the two scaling settings dialogs, run with the
// snapshot the dialog took when it was created and whether it is the linear
// one.
struct GraphTopicScaling {
    // The layout of the groups, choosers and swatches: first Layout; then,
    // when any record's ObjectBrush holds, the object brush row is shown and
    // BrushLayout runs; ListLayout last.
    GraphTopicStep<ScalingLayoutRule> Layout{};
    bool (*ObjectBrush)(const StyleTopics& topics, bool linear) = nullptr;
    GraphTopicStep<ScalingLayoutRule> BrushLayout{};
    GraphTopicStep<ScalingLayoutRule> ListLayout{};
    // Whether the interactive graph on show has lines of its own to style;
    // the linear dialog folds its lines group for an interactive graph
    // without.
    bool (*ModeOffersLines)() = nullptr;
    // Adds the captions of line row `row` (item number `item`, -1 for none)
    // with PutCaption; every rule that holds adds its own.
    GraphTopicStep<void (*)(const StyleTopics& topics, bool linear, int row, int item, QStringList& captions)>
        LineCaptions{};
    // The brush colour chosen with the object brush button: into the
    // FillColours entries of the topic's figure.
    void (*ObjectBrushChosen)(const StyleTopics& topics, bool linear, std::int32_t colour) = nullptr;
    // The fill chooser's entries and their FillColours entries; the chosen
    // colour goes to every entry of the text shown, and the swatch shows the
    // last one's.
    GraphTopicStep<void (*)(const StyleTopics& topics, bool linear, std::vector<ScalingFillEntry>& entries)>
        FillEntries{};
    // The colour chosen with the fill button besides the chooser's entries.
    void (*FillBrushChosen)(const StyleTopics& topics, std::int32_t colour) = nullptr;
    // Corrects the range the linear dialog set relative to the x-axis
    // before it is stored.
    void (*LinearRange)(const StyleTopics& topics) = nullptr;
};

// The curve pass: the topic's marks drawn before each curve of the function
// graph (graph2d/painters GraphMarks.h), at their place in the marks
// cascade. The routine draws for curve j while its topic asks for the
// marks, from the topic's values in the snapshot; a text that is no number
// throws ConvertError, which ends the pass.
struct GraphTopicMarks {
    int Place = 0;
    void (*Draw)(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) = nullptr;
};

// The curve pass: the topic's figure in the function painter's curve loop
// (graph2d/painters FigureCanvas.h), at its place in the figure cascade. The
// routine draws before curve j while its topic shows the figure, from the
// topic's values in the snapshot, and says how the paint goes on; a fault it
// does not swallow ends the pass body.
struct GraphTopicFigure {
    int Place = 0;
    FigureStep (*Paint)(FigureCanvas& canvas, const CurveTopics& topics, int j) = nullptr;
};

// --- The mouse over the graph (graph2d/mouse TopicMouseRules.h) ---
// What the window's mouse does while the topic is on show: the record holds
// while GraphMode is one of Modes, or while Holds holds. Of the records that
// hold, a flag one of them sets holds, and their rules run in rising order of
// Place (leave gaps: today's places are multiples of 10), so that a later
// rule works on the picker an earlier one left. 0 leaves the record out.
struct GraphTopicMouse {
    int Place = 0;
    std::span<const std::uint8_t> Modes{};
    bool (*Holds)() = nullptr;
    // The mouse does nothing over the graph: no point, picker, zoom or
    // coordinate read-out.
    bool Blocked = false;
    // The mouse only drags the topic's points: a press, move or release away
    // from them does nothing.
    bool PointOnly = false;
    // A dragged point takes its world position from its picker once the
    // rules have placed it, not from the mouse.
    bool FollowsPicker = false;
    // The painter's hand-over to the topic redraw recomputes the points'
    // pickers from their world positions.
    bool RefreshesPickers = false;
    // A zoom by the mouse leaves "Reset view to default" as it was.
    bool ZoomKeepsViewReset = false;
    // At every press while the pickers are on: the reference extents of the
    // figure (FigureRefX, FigureRefY) the drag rules read; without a rule
    // they are -8 and 6.
    void (*Press)() = nullptr;
    // A move of the grabbed point k to paint-box pixel (X, Y): `picker` comes
    // in at the mouse position clamped to the paint box, and the rule holds
    // it where the topic wants it; it may move other points with it.
    void (*Drag)(int k, int X, int Y, QPoint& picker) = nullptr;
    // The left release of point k at (X, Y), before its world position is
    // taken from its picker.
    void (*Release)(int k, int X, int Y, QPoint& picker) = nullptr;
    // Draws the topic's cutting line, whose two ends the mouse drags (drawn
    // in not-xor, so that drawing it again takes it away).
    void (*DrawCuttingLine)() = nullptr;
    // The topic keeps its grabbed point k where it stands: a move does
    // nothing at all.
    bool (*PointStays)(int k) = nullptr;
    // A right release at (X, Y) that the topic takes as its own click, before
    // the window zooms out or opens the context menu of a picker.
    bool (*TakesRightClick)(int X, int Y) = nullptr;
    // A click of the topic at the end of a release at (X, Y), before the
    // window ends a picker drag or a measurement: true when the topic took
    // the release.
    bool (*Click)(GraphWindow& form, MouseButton button, int X, int Y) = nullptr;
};

// --- The view of an interactive figure (graph2d/painters GraphSwitchPresets.h,
// CoordinateSystem.cpp; graph2d/window GraphWindowZoom.cpp) ---
// While GraphMode is one of Modes: the graph switches the topic presets after
// those of the style record, how the coordinate system writes the tick values
// of its figure, and whether "Reset view to default" keeps its state. The
// presets of the records that hold run in rising order of Place (leave gaps:
// today's places are multiples of 10); a flag one of them sets holds. 0 leaves
// the record out.
struct GraphTopicView {
    // A switch of the graph the topic sets; an empty one stays as it is.
    struct Switches {
        std::optional<std::uint8_t> Axes, AxisLabels, Grid, Scale, AxesInFront, AxesInside, Values;
        std::optional<std::int32_t> AxisColour;
    };
    int Place = 0;
    std::span<const std::uint8_t> Modes{};
    Switches Presets{};
    // The frame layout writes the x values without their decimals (whole years).
    bool WholeXValuesInFrame = false;
    // The equal-unit layout writes the x values without their decimals.
    bool WholeXValues = false;
    // The equal-unit layout cuts the y values two places after the point.
    bool TwoDecimalYValues = false;
    // The equal-unit layout writes only every third of the first twelve y values.
    bool EveryThirdYValue = false;
    // "Reset view to default" keeps the state it has while the figure shows.
    bool ResetViewStays = false;
};

// Every member but Name and Places may be nullptr: the topic then takes no
// part in that cascade.
struct GraphTopicRecord {
    const char* Name;   // the topic, for people reading the lists
    GraphTopicPlaces Places{};
    // Sets the window caption while the topic is shown: a rule that holds
    // overwrites what an earlier record set, one that does not leaves it. A
    // rule may throw ConvertError for a number it reads from its window.
    void (*Caption)(QString& caption) = nullptr;
    // Marks the topic's window open in the view-preset snapshot and puts
    // there what its own preset reads of it (a control or two) and the x
    // interval it shows its graph over; called where the window takes the
    // snapshot, never inside the preset rules.
    void (*ReadViewForms)(ViewPresetForms& forms) = nullptr;
    // Sets the topic's fixed view range at the given stage when its rule
    // holds, from the snapshot and the graph state; leaves it otherwise.
    void (*ViewPreset)(ViewPresetStage stage, const ViewPresetForms& forms) = nullptr;
    // Copies what the curve sources and the painter consult of the topic's
    // window into the snapshot the painter takes once per pass.
    void (*ReadCurveTopics)(CurveTopics& topics) = nullptr;
    // Sets colour, style and width of the pen of curve j while the topic's
    // window is open (a later topic in the pen list wins); may also set
    // PlotStep and the point-by-point mode. May throw ConvertError for an
    // item number that is no integer.
    void (*CurvePen)(Canvas& canvas, int j, std::uint8_t& dotMode) = nullptr;
    // Sets the starting points P1..Pn of the topic's draggable points,
    // PointCount and what the topic keeps beside them, when GraphMode is one
    // of the topic's modes; leaves them otherwise. Called when the window
    // opens, after the points every topic starts from are set.
    void (*StartingPoints)() = nullptr;
    // The topic's share of the curve values of a pass, chosen once from the
    // painter's snapshot in the single-function or the formula-list mode:
    // the rule run at every sample and whether the formulas are hidden.
    // Returns an empty source while the topic's window is closed.
    CurveValueSource (*CurveValues)(const CurveTopics& topics, bool formulaList) = nullptr;
    // Copies what the window's own commands, screen copy, mouse read-out and
    // print consult of the topic's window (open or not, a control or two)
    // into that snapshot.
    void (*ReadWindowTopics)(WindowTopics& topics) = nullptr;
    // Opens the windows the topic works with beside the graph; called when
    // the graph window is shown, before it creates the parameter forms.
    void (*GraphShown)() = nullptr;
    // Hands back to the topic's window what the graph window changed for it;
    // called when the graph window closes, after it released its parameter
    // forms, with the modes whose parameter forms were open.
    void (*GraphClosed)(std::span<const std::uint8_t> releasedFormModes) = nullptr;
    // Copies what the legend, and the texts a painter writes beside it,
    // consult of the topic's window into that snapshot, taken where the
    // legend or that painter starts; may also leave a callback there for
    // what the painter hands back to the window.
    void (*ReadLegendTopics)(LegendTopics& topics) = nullptr;
    // --- The legend: the topic's block and its place (GraphTopicLegend).
    GraphTopicLegend Legend{};
    // Marks the topic's window open in the snapshot the graph styles and the
    // scaling settings dialogs take (StyleTopics::Topics) and puts there the
    // switches of that window its StyleSection and Scaling rules read.
    void (*ReadStyleTopics)(StyleTopics& topics) = nullptr;
    // Repaints the pen and fill swatches the topic's window shows of its
    // style record; called after a scaling settings dialog stored it.
    void (*RedrawStyleSwatches)() = nullptr;
    // The window's graph layouts: its four layout items, the example each
    // shows, its style record and Col.ini section, and the values of the
    // four layouts (graph2d/styles GraphLayoutTopics.h).
    const GraphLayoutTopic* Layout = nullptr;
    // Whether the item is one of the open window's examples that start with
    // the example colours of the topic's style record.
    bool (*IsColourExample)(const QObject* item) = nullptr;
    // The help page the window's help command asks for while the topic is on
    // show, or 0. Every record of the help list that answers adds its page,
    // in the list's order.
    int (*HelpContext)() = nullptr;
    // While the triangle graph is shown and the topic's window is open: sets
    // the triangle's pickers (PickerX1 .. PickerY3) from that window when the
    // graph window resets its topic points, and returns true; returns false
    // while the window is closed. A later record of the list overwrites what
    // an earlier one set. May throw ConvertError for a typed coordinate that
    // is no number; the pickers read before it keep their new values.
    bool (*TrianglePickers)() = nullptr;
    // The topic's simulation control of the running-point animation: whether
    // it is open (an animated pass runs by it and ends without it), and
    // showing a stage of the animation on its buttons.
    bool (*SimulationControlOpen)() = nullptr;
    void (*ShowSimulation)(SimulationStage stage) = nullptr;
    // The pause between two steps of the animation in milliseconds, as the
    // open simulation control sets it; nullptr: the topic has no speed control.
    int (*SimulationDelay)() = nullptr;
    // The topic's share of one frame of the running point, drawn on the
    // object layer after the point itself (lines, values), while the topic's
    // window is open; the running point is the same in every frame.
    void (*RunningPointFrame)(Canvas& layer, const RunningPointStep& step) = nullptr;
    // The style record (index into GraphStyles) whose example colours the
    // window's colour examples (IsColourExample) start with; -1 for none.
    int ExampleStyleRecord = -1;

    // --- interactive modes: the figure on the object layer, the parameter forms ---
    // The topic's block of the interactive figure.
    GraphTopicIllustration Illustration{};
    // The parameter forms the window creates for the topic.
    std::span<const GraphTopicParameterForm> ParameterForms{};
    // --- Styles and scaling settings: the places are kept beside the rules.
    GraphTopicStyleSection StyleSection{};
    GraphTopicScaling Scaling{};

    // The curve pass (graph2d/painters): what the topic draws in the
    // function painter's passes, each at its place in its cascade.
    GraphTopicMarks Marks{};
    GraphTopicFigure Figure{};
    // The curves the painter of curves in parameter form draws
    // (graph2d/painters CurvePainter.h), at their place in its cascade; a
    // step that does not say Continue ends the curves. j is 0.
    GraphTopicFigure ParameterCurves{};

    // --- The graph switches (graph2d/painters GraphSwitchPresets.h) ---
    // Whether the example that drives the graph is the topic's own while the
    // window's example runs; the window's example preset then keeps the axes
    // out of the plot. The records are asked in the order of their places.
    GraphTopicStep<bool (*)()> OwnExample{};
    // The switches, tick values and reset-view state of the topic's figure.
    GraphTopicView View{};

    // --- The panel topics: the topic's block of the panel painter.
    GraphTopicPanelBlock PanelBlock{};

    // --- The curve illustrations: what both topic redraws draw on the object
    // layer after the blocks of the figure and before the pickers
    // (graph2d/window TopicRedraw.cpp, PaintCurveIllustrations), in rising
    // order of Place, each while Runs holds.
    GraphTopicIllustration CurveIllustration{};

    // --- The mouse: how the window's mouse treats the topic's points.
    GraphTopicMouse Mouse{};
};

// Lists a record in the cascades its places name. Each record file defines
// one beside every record, at namespace scope:
//     const GraphTopicRegistration kXTopicRegistration{kXTopic};
class GraphTopicRegistration {
public:
    explicit GraphTopicRegistration(const GraphTopicRecord& record);
};

}  // namespace kv
