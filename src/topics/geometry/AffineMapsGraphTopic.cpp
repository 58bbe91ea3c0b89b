// What the 2D graph window asks of the topic Affine maps (gAffineMapsWindow).
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "topics/geometry/AffineMapFigure.h"
#include "topics/geometry/AffineMapLegend.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

using namespace captions;

// Connects the affine maps to the 2D graph window through one record of callbacks. Reader
// callbacks copy switches, texts and shared state into topic sets under the key kAffineMapsTopic;
// the view, figure, legend and style callbacks then look their copy up by that key. The record is
// declared ahead because the readers need it as a key while it is itself built from them at the
// end. Some callbacks also serve the interactive maps, which are recognised by GraphMode and not
// by an open window.
extern const GraphTopicRecord kAffineMapsTopic;

namespace {

void AffineMapsCaption(QString& caption) {
    // Without the window the caption passed in stays untouched, so what another topic has put
    // there survives.
    if (gAffineMapsWindow) caption = QStringLiteral("Representation of affine maps");
}

void ReadAffineMapsForms(ViewPresetForms& forms) {
    if (gAffineMapsWindow) forms.Topics.SetOpen(kAffineMapsTopic);
}

// The running example's range; on reset only in linear scaling.
void AffineMapsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // The mark comes from ReadAffineMapsForms, so that reader has to run before this callback.
    // Without a running example the range is left alone.
    if (!(forms.Topics.Open(kAffineMapsTopic) && ExampleRunning)) return;
    // Both spans are 10 units, -5 to 5 across and -7 to 3 upwards, so the figure sits above the
    // lower part of the plane where images may fall.
    if (stage == ViewPresetStage::Creation || (stage == ViewPresetStage::Reset && LinearScaling))
        SetViewRange(-5, 5, -7, 3);
}

void AffineMapsStartingPoints() {
    if (GraphMode != kModeAffineMaps) return;
    // A rectangle 8 wide and 4 high, from (2, 2) to (10, 6). PointCount must agree with the number
    // of pairs given here.
    SetTopicPoints({{2, 6}, {2, 2}, {10, 2}, {10, 6}});
    PointCount = 4;
}

int AffineMapsHelp() { return gAffineMapsWindow ? 1012 : 0; }

// The figure's switches, read once per paint: the composition window's boxes
// decide the fill while it is open.
void ReadAffineMapsCurves(CurveTopics& topics) {
    // With no plot of this topic nothing is put into the set, and AffineMapsFigure then finds no
    // settings and lets the painting continue.
    if (!AffineMapPlot) return;
    AffineFigureSettings& s = topics.Topics.Put<AffineFigureSettings>(kAffineMapsTopic);
    s.SingleMap = AffineMapFromForm99 != 0;
    s.Points = AffinePointCount;
    s.Steps = AffineMapGraph;
    if (gAffineMapsWindow) {
        // Contours imply filling: with only the contour box checked, both Fill and Contours are
        // true; with only the fill box, Contours stays false.
        s.Fill = Checked(gAffineMapsWindow->Chb_Fuell) || Checked(gAffineMapsWindow->Chb_Kontur);
        s.Contours = Checked(gAffineMapsWindow->Chb_Kontur);
        s.Labels = Checked(gAffineMapsWindow->Chb_Punkt);
        s.AuxiliaryLines = Checked(gAffineMapsWindow->Chb_Hilfslinie);
    }
    // Comes second so that its values replace those of the maps window. Fill follows the
    // composition window whenever that is open, but contours, labels and auxiliary lines do so
    // only while the steps are shown; a single map keeps the maps window's choice for these three.
    if (gAffineOperationsWindow) {
        s.Fill = Checked(gAffineOperationsWindow->Chb_Fuell) || Checked(gAffineOperationsWindow->Chb_Kontur);
        if (!s.SingleMap) {
            s.Contours = Checked(gAffineOperationsWindow->Chb_Kontur);
            s.Labels = Checked(gAffineOperationsWindow->Chb_Punkt);
            s.AuxiliaryLines = Checked(gAffineOperationsWindow->Chb_Hilfslinie);
        }
    }
}

// The figures are drawn instead of the curves.
FigureStep AffineMapsFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const AffineFigureSettings* s = topics.Topics.Find<AffineFigureSettings>(kAffineMapsTopic);
    // Continue passes the paint on to the curves; Finish below ends it, so the figures take the
    // curves' place.
    if (!s) return FigureStep::Continue;
    PaintAffineMapPoints(canvas.PlotBox(), *s);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void ReadAffineMapsLegend(LegendTopics& topics) {
    if (!gAffineMapsWindow) return;
    topics.Topics.SetOpen(kAffineMapsTopic);
    AffineLegendValues& v = topics.Topics.Put<AffineLegendValues>(kAffineMapsTopic);
    // The legend counts as a composition as soon as that window exists, whereas the figure decides
    // by AffineMapFromForm99.
    v.Composition = gAffineOperationsWindow != nullptr;
    v.Steps = AffineMapGraph;
    const AffineMapsWindow& w = *gAffineMapsWindow;
    v.Filled = Checked(w.Chb_Kontur) || Checked(w.Chb_Fuell);
    // The open composition window replaces the value just read, as it does for the figure's fill,
    // so legend and figure agree on filling.
    if (gAffineOperationsWindow) v.Filled = Checked(gAffineOperationsWindow->Chb_Kontur) || Checked(gAffineOperationsWindow->Chb_Fuell);
    v.Rotation = w.Lb_Trans_art->ItemIndex() == kAffineRotationIndex;
    // Texts are copied, not numbers, in row order a11, a12, a21, a22 and then the vector.
    // AffineMapCoefficients keeps a21 before a12, so the two must not be mixed by index.
    v.Entries = {w.Ed_Matrix_A1->Text(), w.Ed_Matrix_B1->Text(), w.Ed_Matrix_A2->Text(),
                 w.Ed_Matrix_B2->Text(), w.Ed_Vektor_C1->Text(), w.Ed_Vektor_C2->Text()};
    // These are the lines of the last calculation; a cleared list gives none.
    for (int k = 0; k < w.Lb_Ausgabe->count(); ++k) v.Lines << w.Lb_Ausgabe->Items()[k];
}

void AddAffineMapsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // No values were put when the maps window was closed, and then no legend item is added.
    if (const auto* v = topics.Topics.Find<AffineLegendValues>(kAffineMapsTopic)) AddAffineMapLegend(items, *v);
}

// The composition window's graphic examples take the first preset of record
// 21 (grid on); the "Affine maps" window writes its own, the second one, from
// its example handlers.
bool AffineExampleItem(const QObject* item) {
    return IsOpenTopicItem<gAffineOperationsWindow, &AffineOperationsWindow::Beispiel1graphisch1, &AffineOperationsWindow::Beispiel1graphisch2,
                           &AffineOperationsWindow::Beispiel3graphisch1, &AffineOperationsWindow::cc1>(item);
}

// Layouts 1, 2 and 4 show the first graphical example, layout 3 the third.
void RunAffineLayout(int layout, QObject* Sender) {
    if (!gAffineMapsWindow) return;
    if (layout == 3) gAffineMapsWindow->Beispiel3graphisch1Click(Sender);
    else gAffineMapsWindow->Beispiel1graphisch1Click(Sender);
}

void RedrawAffineMapsSwatches() {
    if (gAffineMapsWindow) gAffineMapsWindow->PaintSwatches();
}

}  // namespace

extern const GraphTopicRecord kAffineMapsTopic;

namespace {

void ReadAffineMapsStyles(StyleTopics& topics) {
    if (gAffineMapsWindow) topics.Topics.SetOpen(kAffineMapsTopic);
}

// Each key's number lies 5 below its colour index: Fill1 is colour 6 and Fill13 is colour 18.
// Colours 6 and 7 are the origin and the transformed object, as in PaintSwatches.
constexpr StyleFillKey kAffineMapsFills[] = {
    {"Fill1", 6},  {"Fill2", 7},  {"Fill3", 8},   {"Fill4", 9},   {"Fill5", 10},  {"Fill6", 11}, {"Fill7", 12},
    {"Fill8", 13}, {"Fill9", 14}, {"Fill10", 15}, {"Fill11", 16}, {"Fill12", 17}, {"Fill13", 18}};

// The window, or its interactive maps in the linear dialog.
bool AffineMapsSectionOpen(const StyleTopics& t, bool linear) {
    return t.Topics.Open(kAffineMapsTopic) || (linear && GraphMode == kModeAffineMaps);
}

// The window's fill switches count as unchecked until it has them: its brush
// row folds. The interactive maps choose the fill of the origin or of the
// transformed object.
void AffineMapsLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    // This has to stand before the interactive part: if the window is open and the interactive
    // maps are active too, the row is switched off here and on again below.
    if (t.Topics.Open(kAffineMapsTopic)) dialog.BrushRowOff();
    if (!linear || GraphMode != kModeAffineMaps) return;
    dialog.LinesOn();
    dialog.BrushRowOn();
    dialog.FillChooser({QStringLiteral("Origin"), QStringLiteral("Transf. object")});
}

void AffineMapsFillEntries(const StyleTopics& t, bool linear, std::vector<ScalingFillEntry>& entries) {
    if (!AffineMapsSectionOpen(t, linear)) return;
    // The indices must stay those of Fill1 and Fill2 in the table above, or the dialog would offer
    // one colour and the figure's swatches show another.
    entries.push_back({QStringLiteral("Origin"), 6});
    entries.push_back({QStringLiteral("Transf. object"), 7});
}

// The window's lines, and the auxiliary line of the interactive maps.
void AffineMapsLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    // The two conditions are independent and may both hold. The window has three lines chosen by
    // item, while the interactive maps give the same caption for every item.
    if (t.Topics.Open(kAffineMapsTopic))
        PutCaption(captions, NthCaption({u"Origin ", u"Auxiliary line ", u"Transf. object "}, item));
    if (linear && GraphMode == kModeAffineMaps) PutCaption(captions, QStringLiteral("Auxiliary line "));
}

}  // namespace

// The four menu items are listed in layout order, which is how RunAffineLayout gets its number.
// Section U99, the 15 slots and the first two fill keys occur again in the record's StyleSection,
// so a change here has to be made there as well.
constexpr GraphLayoutTopic kAffineMapsLayout{
    &OpenTopicItems<4, gAffineMapsWindow, &AffineMapsWindow::GraphLayout11, &AffineMapsWindow::GraphLayout21, &AffineMapsWindow::GraphLayout31,
                    &AffineMapsWindow::GraphLayout41>,
    &RunAffineLayout, kStyleAffineMaps, u"U99", 15, {{{u"Fill1", 6}, {u"Fill2", 7}}}, TopicLayoutRow(29)};

// A const object at namespace scope is otherwise local to its file; extern gives it the linkage of
// the declarations above. The designated initialisers must follow the order of the record's
// members, so a new entry cannot be put just anywhere.
extern const GraphTopicRecord kAffineMapsTopic{
    .Name = "Affine maps (Form99)",
    .Places = {.Readers = 480, .Caption = 480, .CreationView = 120, .ResetView = 140, .StartingPoints = 50,
               .Help = 120, .Layout = 290, .Example = 290},
    .Caption = AffineMapsCaption,
    .ReadViewForms = ReadAffineMapsForms,
    .ViewPreset = AffineMapsView,
    .ReadCurveTopics = ReadAffineMapsCurves,
    .StartingPoints = AffineMapsStartingPoints,
    .ReadLegendTopics = ReadAffineMapsLegend,
    .Legend = {.Place = 295, .Add = AddAffineMapsLegend},
    .ReadStyleTopics = ReadAffineMapsStyles,
    .RedrawStyleSwatches = RedrawAffineMapsSwatches,
    .Layout = &kAffineMapsLayout,
    .IsColourExample = &AffineExampleItem,
    .HelpContext = AffineMapsHelp,
    .ExampleStyleRecord = kStyleAffineMaps,
    .StyleSection = {.Place = 290, .Section = "U99", .SlotCount = 15, .Fills = kAffineMapsFills,
                     .Open = AffineMapsSectionOpen},
    .Scaling = {.Layout = {160, AffineMapsLayout}, .LineCaptions = {320, AffineMapsLineCaptions},
                .FillEntries = {20, AffineMapsFillEntries}},
    .Figure = {290, AffineMapsFigure},
};
// Constructed during static initialisation, which is how the topic becomes known without a call
// from elsewhere. It stands after the record because objects of one file are initialised in order
// of definition.
const GraphTopicRegistration kAffineMapsTopicRegistration{kAffineMapsTopic};

}  // namespace kv
