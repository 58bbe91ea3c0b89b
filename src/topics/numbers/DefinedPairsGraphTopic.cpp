// What the 2D graph window asks of the topic Defined pairs (gDefinedPairsDialog).
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/DefinedPairsStyleSwitches.h"
#include "topics/numbers/DefinedPairsDialog.h"

namespace kv {

using namespace captions;

namespace {

// Supplies the graph window with the title, picture, legend, layouts and style settings for the
// defined pairs. Control arrives through the function pointers of kDefinedPairsTopic: reader
// functions copy the window's buttons, the shared pair lists and the colours into value structs
// stored under that record, and the painting, legend and scaling functions later look the structs
// up by the same record. A null gDefinedPairsDialog means the topic is not open; the readers then
// store nothing and their partners step aside. Style record 40 and the fill slots 31 (points) and
// 32 (bars) are shared with the dialog's swatches.
void DefinedPairsCaption(QString& caption) {
    if (!gDefinedPairsDialog) return;
    QString representation;
    for (const RadioButton* b : {gDefinedPairsDialog->Rb_1, gDefinedPairsDialog->Rb_2, gDefinedPairsDialog->Rb_3, gDefinedPairsDialog->Rb_4, gDefinedPairsDialog->Rb_5,
                                 gDefinedPairsDialog->Rb_6, gDefinedPairsDialog->Rb_7, gDefinedPairsDialog->Rb_8, gDefinedPairsDialog->Rb_9, gDefinedPairsDialog->Rb_10})
        if (Checked(b)) representation = b->Caption();
    caption = QStringLiteral("Defined pairs - ") + representation;
}

// Pairs drawn as arrows.
void ReadDefinedPairsWindow(WindowTopics& topics) {
    // The flag is only raised, never lowered, so a value set elsewhere survives. Rb_4 is
    // PointsWithArrows and Rb_5 PositionVectors; the displays Arrows and ArrowsToMean do not raise
    // it.
    if (gDefinedPairsDialog && (Checked(gDefinedPairsDialog->Rb_4) || Checked(gDefinedPairsDialog->Rb_5))) topics.NoScalingCommand = true;
}

// Gives 0 while the window is closed.
int DefinedPairsHelp() { return gDefinedPairsDialog ? 1067 : 0; }

}  // namespace

// Declared ahead because the functions below use the record as their key, while its definition at
// the end needs their addresses. The extern also gives the constant external linkage.
extern const GraphTopicRecord kDefinedPairsTopic;

namespace {

// The same record as kStyleRecord in the dialog; the 40 in kDefinedPairsLayout and in
// ExampleStyleRecord must agree with it.
constexpr int kPairsRecord = 40;

// What the pairs' picture needs of the window, the lists and the styles.
void ReadDefinedPairsCurves(CurveTopics& topics) {
    // Without an entry DefinedPairsFigure finds nothing and lets the paint continue.
    if (!gDefinedPairsDialog) return;
    DefinedPairsPicture& p = topics.Topics.Put<DefinedPairsPicture>(kDefinedPairsTopic);
    p.Open = true;
    // The lists hold pairs only while Btn_GraphClick is showing the graph window, so they are
    // taken over anew at each reading.
    p.X = DefinedPairsX;
    p.Y = DefinedPairsY;
    p.Keys = DefinedPairsKeys;
    p.Mean = DefinedPairsMean;
    p.Display = gDefinedPairsDialog->Display();
    p.Labels = gDefinedPairsDialog->Chb_Text->Checked();
    p.MeanLine = gDefinedPairsDialog->Chb_Mittel->Checked();
    // Index 0 of the record is the line pen and index 1 the arrow pen, the same order as the
    // captions in DefinedPairsLineCaptions.
    const TopicGraphStyle& style = GraphStyles[kPairsRecord];
    p.LineColour = style.Colors[0];
    p.LineStyle = style.Styles[0];
    p.LineBold = style.Bold[0] != 0;
    p.ArrowColour = style.Colors[1];
    p.ArrowStyle = style.Styles[1];
    p.ArrowBold = style.Bold[1] != 0;
    p.PointColour = FillColours[31];
    p.BarColour = FillColours[32];
}

// All pairs at once, before the first curve; then the paint is finished.
FigureStep DefinedPairsFigure(FigureCanvas& canvas, const CurveTopics& topics, int j) {
    const DefinedPairsPicture* p = topics.Topics.Find<DefinedPairsPicture>(kDefinedPairsTopic);
    // The pairs are no curves, so everything is drawn in the step with j = 0. Any other step, or a
    // missing entry, passes the paint on.
    if (!p || !p->Open || j != 0) return FigureStep::Continue;
    PaintDefinedPairs(canvas.Curves(), *p, canvas.PlotBoxWidth());
    // Finish ends the paint here, so the canvases are closed before it is returned.
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void ReadDefinedPairsLegend(LegendTopics& topics) {
    if (!gDefinedPairsDialog) return;
    // The legend needs both: the open mark for the topic and the values that
    // AddDefinedPairsLegendBlock looks up.
    topics.Topics.SetOpen(kDefinedPairsTopic);
    DefinedPairsLegendValues& v = topics.Topics.Put<DefinedPairsLegendValues>(kDefinedPairsTopic);
    v.Open = true;
    v.Display = gDefinedPairsDialog->Display();
    v.ShowValues = gDefinedPairsDialog->Chb_Werte->Checked();
    v.X = DefinedPairsX;
    v.Y = DefinedPairsY;
    v.PointColour = FillColours[31];
    v.BarColour = FillColours[32];
    v.LineColour = GraphStyles[kPairsRecord].Colors[0];
    v.ArrowColour = GraphStyles[kPairsRecord].Colors[1];
}

void AddDefinedPairsLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* v = topics.Topics.Find<DefinedPairsLegendValues>(kDefinedPairsTopic))
        AddDefinedPairsLegend(items, *v);
}

// A style change repaints the window's four swatches.
void RedrawDefinedPairsSwatches() {
    if (gDefinedPairsDialog) gDefinedPairsDialog->DrawSwatches();
}

TopicItems<4> DefinedPairsLayoutItems() {
    if (!gDefinedPairsDialog) return {};
    return {gDefinedPairsDialog->GraphLayout11, gDefinedPairsDialog->GraphLayout21, gDefinedPairsDialog->GraphLayout31, gDefinedPairsDialog->GraphLayout41};
}

// Every layout shows "Example &2".
void RunDefinedPairsExample(int, QObject*) {
    // The menu item is passed as sender because ExampleClick picks its example by the sender's
    // object name. The call fills the window's edits and shows the graph.
    if (gDefinedPairsDialog) gDefinedPairsDialog->ExampleClick(gDefinedPairsDialog->Beispiele21);
}

}  // namespace

// The fill names and slots repeat those of kDefinedPairsFills, and the section is the one in the
// record's StyleSection; a change here has to be made there as well.
constexpr GraphLayoutTopic kDefinedPairsLayout{&DefinedPairsLayoutItems, &RunDefinedPairsExample, 40, u"U129", 2,
                                               {LayoutFillKey{u"Fill1", 31}, LayoutFillKey{u"Fill2", 32}},
                                               TopicLayoutRow(50)};

namespace {

// The window is open, and which of its ten representation buttons are
// checked.
void ReadDefinedPairsStyles(StyleTopics& topics) {
    if (!gDefinedPairsDialog) return;
    // Open mark and switches are set together, so the scaling functions below may take an open
    // topic as proof that the switches exist.
    topics.Topics.SetOpen(kDefinedPairsTopic);
    DefinedPairsStyleSwitches& v = topics.Topics.Put<DefinedPairsStyleSwitches>(kDefinedPairsTopic);
    const RadioButton* buttons[] = {gDefinedPairsDialog->Rb_1, gDefinedPairsDialog->Rb_2, gDefinedPairsDialog->Rb_3, gDefinedPairsDialog->Rb_4, gDefinedPairsDialog->Rb_5,
                                    gDefinedPairsDialog->Rb_6, gDefinedPairsDialog->Rb_7, gDefinedPairsDialog->Rb_8, gDefinedPairsDialog->Rb_9, gDefinedPairsDialog->Rb_10};
    // Representation counts from 0, one less than the PairDisplay value: Rb_6 (Bars) is entry 5.
    for (std::size_t i = 0; i < v.Representation.size(); ++i) v.Representation[i] = Checked(buttons[i]);
}

constexpr StyleFillKey kDefinedPairsFills[] = {{"Fill1", 31}, {"Fill2", 32}};

// Expects the entry to be there, so callers ask Open first; in DefinedPairsObjectBrush the &&
// takes care of that order.
const DefinedPairsStyleSwitches& Switches(const StyleTopics& t) {
    return t.Topics.Get<DefinedPairsStyleSwitches>(kDefinedPairsTopic);
}

// A representation that draws points with a brush: button 1 (slot 31), 6 or
// 10 (slot 32).
bool PairsWithPointBrush(const DefinedPairsStyleSwitches& v) {
    // Entries 0, 5 and 9 are Points, Bars and BarsToMean, which have no line or arrow pen to set.
    return v.Representation[0] || v.Representation[5] || v.Representation[9];
}

// The brush of the points, in the place of the lines.
void DefinedPairsLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (!t.Topics.Open(kDefinedPairsTopic)) return;
    // The caption is set for every representation, before the return below, because the displays
    // with lines show a brush row too.
    dialog.SetObjectBrushCaption(linear ? QStringLiteral("Brush color points")
                                        : QStringLiteral("Brush color of points"));
    if (!PairsWithPointBrush(Switches(t))) return;
    dialog.BrushAtTop();
    // Points uses slot 31; Bars and BarsToMean, the only others to get this far, use slot 32.
    dialog.ShowObjectSlot(Switches(t).Representation[0] ? 31 : 32);
}

// The other representations keep their lines and the brush row below them.
bool DefinedPairsObjectBrush(const StyleTopics& t, bool) {
    // The exact opposite of the test in DefinedPairsLayout, so a display has its brush either in
    // place of the lines or below them, not both.
    return t.Topics.Open(kDefinedPairsTopic) && !PairsWithPointBrush(Switches(t));
}

void DefinedPairsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Slot 31 fits the displays for which DefinedPairsObjectBrush says yes, since neither bar
    // display is among them.
    if (t.Topics.Open(kDefinedPairsTopic)) dialog.ShowObjectSlot(31);
}

void DefinedPairsBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (!t.Topics.Open(kDefinedPairsTopic)) return;
    const DefinedPairsStyleSwitches& v = Switches(t);
    // The || binds before the question mark: BarsToMean stores in 32, Points and Arrows in 31. It
    // has to be the slot the dialog showed, or the chosen colour would land on the other figure.
    FillColours[v.Representation[5] || v.Representation[9] ? 32 : 31] = colour;
}

// The captions of the topic's lines, by item number.
void DefinedPairsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kDefinedPairsTopic))
        PutCaption(captions, NthCaption({u"Line ", u"Arrow "}, item));
}

}  // namespace

// Readers and users belong together: ReadCurveTopics feeds Figure, ReadLegendTopics feeds
// Legend.Add, and ReadStyleTopics feeds the Scaling functions. Removing a reader silently turns
// its partner off.
extern const GraphTopicRecord kDefinedPairsTopic{
    .Name = "Defined pairs (Form129)",
    .Places = {.Readers = 570, .Caption = 10, .Help = 480, .Layout = 175, .Example = 265},
    .Caption = DefinedPairsCaption,
    .ReadCurveTopics = ReadDefinedPairsCurves,
    .ReadWindowTopics = ReadDefinedPairsWindow,
    .ReadLegendTopics = ReadDefinedPairsLegend,
    .Legend = {.Place = 275, .Add = AddDefinedPairsLegendBlock},
    .ReadStyleTopics = ReadDefinedPairsStyles,
    .RedrawStyleSwatches = RedrawDefinedPairsSwatches,
    .Layout = &kDefinedPairsLayout,
    .IsColourExample = &IsOpenTopicItem<gDefinedPairsDialog, &DefinedPairsDialog::Beispiele11, &DefinedPairsDialog::Beispiele21, &DefinedPairsDialog::Beispiele31>,
    .HelpContext = DefinedPairsHelp,
    .ExampleStyleRecord = 40,
    .StyleSection = {.Place = 530, .Section = "U129", .SlotCount = 2, .Fills = kDefinedPairsFills},
    .Scaling = {.Layout = {100, DefinedPairsLayout}, .ObjectBrush = DefinedPairsObjectBrush,
                .BrushLayout = {10, DefinedPairsBrushLayout}, .LineCaptions = {550, DefinedPairsLineCaptions},
                .ObjectBrushChosen = DefinedPairsBrushChosen},
    .Figure = {15, DefinedPairsFigure},
};
// Registers the record during static initialisation. It stands after the record because objects of
// one source file are initialised in the order of their definitions.
const GraphTopicRegistration kDefinedPairsTopicRegistration{kDefinedPairsTopic};

}  // namespace kv
