#include "graph2d/styles/GraphOptionsStore.h"

#include <functional>
#include <vector>
#include <utility>

#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Containers.h"
#include "graph2d/state/CalculusGraphState.h"

namespace kv {

namespace {

constexpr int kRangeNotAscending = 85;

QString Numbered(const char* key, int n) { return QString::fromLatin1(key) + QString::number(n); }

QString Decimal(std::int32_t value) { return QString::number(value); }

struct FillKey {
    const char* key;
    int entry;   // FillColours index
};

// One section of the topic windows that the options are written to when the
// user asks to keep them; the condition names the open window (or mode).
struct SectionRow {
    std::function<bool(const StyleTopics&, ScalingDialogKind)> open;
    const char* section;
    int slotCount;
    std::vector<FillKey> fills;
};

bool Mode(int mode) { return GraphMode == mode; }

// The windows in the order their sections are written. Windows the program
// does not have yet (the second affine maps window and the side panels) never
// count as open.
const std::vector<SectionRow>& SectionRows() {
    using K = ScalingDialogKind;
    static const std::vector<SectionRow> rows = {
        {[](const StyleTopics& t, K) { return t.FunctionsI; }, "U1", 8, {}},
        {[](const StyleTopics& t, K) { return t.FunctionsII; }, "U10", 24, {}},
        {[](const StyleTopics& t, K) { return t.Parametric; }, "U20", 2, {}},
        {[](const StyleTopics& t, K) { return t.Piecewise; }, "U117", 5, {}},
        {[](const StyleTopics& t, K) { return t.CurveFamily; }, "U25", 1, {}},
        {[](const StyleTopics& t, K) { return t.Derivatives; }, "UKD", 5, {}},
        {[](const StyleTopics& t, K) { return t.PolynomialsI; }, "U297", 3, {}},
        {[](const StyleTopics& t, K) { return t.MeasuredValuesII; }, "U304", 1, {}},
        {[](const StyleTopics& t, K) { return t.ParabolaLine; }, "U80", 2, {}},
        {[](const StyleTopics& t, K) { return t.RationalFunctions; }, "U22", 7, {}},
        {[](const StyleTopics& t, K) { return t.PolynomialDivision; }, "U87", 6, {}},
        {[](const StyleTopics& t, K) { return t.Newton; }, "U86", 1, {}},
        {[](const StyleTopics& t, K) { return t.TangentNormal; }, "U55", 4, {}},
        {[](const StyleTopics& t, K) { return t.Fourier; }, "U115", 2, {}},
        {[](const StyleTopics& t, K) { return t.Taylor; }, "U240", 1, {}},
        {[](const StyleTopics& t, K) { return t.HarmonicSynthesis; }, "U241", 1, {}},
        {[](const StyleTopics& t, K) { return t.Sequences; }, "U124", 1, {}},
        {[](const StyleTopics& t, K) { return t.Series; }, "U222", 1, {}},
        {[](const StyleTopics& t, K) { return t.Sums; }, "U32", 3, {}},
        {[](const StyleTopics& t, K) { return t.Zeros; }, "U39", 1, {}},
        {[](const StyleTopics& t, K) { return t.GeneralTriangle; }, "U69", 8, {{"Fill", 0}}},
        {[](const StyleTopics& t, K) { return t.RightTriangle; }, "U68", 8, {{"Fill", 1}}},
        {[](const StyleTopics& t, K) { return t.EllipsePolygon; }, "U70", 3, {{"Fill1", 2}, {"Fill2", 3}}},
        {[](const StyleTopics& t, K) { return t.CircleSection; }, "U76", 3, {{"Fill", 4}}},
        {[](const StyleTopics& t, K) { return t.Quadrilaterals; }, "U74", 3, {{"Fill", 5}}},
        {[](const StyleTopics& t, K) { return t.IntegrationMethods; }, "U223", 1, {{"Fill", 35}}},
        {[](const StyleTopics& t, K) { return t.DirectionFields; }, "U224", 1, {}},
        {[](const StyleTopics& t, K) { return t.CircleAngles; }, "U71", 1, {}},
        {[](const StyleTopics& t, K k) { return t.AffineMaps || (k == K::Linear && Mode(kModeAffineMaps)); }, "U99", 15,
         {{"Fill1", 6}, {"Fill2", 7}, {"Fill3", 8}, {"Fill4", 9}, {"Fill5", 10}, {"Fill6", 11}, {"Fill7", 12},
          {"Fill8", 13}, {"Fill9", 14}, {"Fill10", 15}, {"Fill11", 16}, {"Fill12", 17}, {"Fill13", 18}}},
        {[](const StyleTopics& t, K k) { return t.Polygons || (k == K::Linear && Mode(kModePlaneMotions)); }, "U96", 6,
         {{"Fill1", 19}, {"Fill2", 20}, {"Fill3", 21}, {"Fill4", 22}, {"Fill5", 23}}},
        {[](const StyleTopics&, K) { return PickersEnabled && Mode(kModeTriangleGraphically); }, "UD", 7, {{"Fill", 36}}},
        {[](const StyleTopics&, K) { return PickersEnabled && Mode(kModeQuadrilateralGraphically); }, "UV", 2, {{"Fill", 37}}},
        {[](const StyleTopics&, K) { return ConicSectionMode != 0; }, "UK", 6, {{"Fill", 24}}},
        {[](const StyleTopics&, K) { return PyramidSectionMode != 0; }, "UP", 5, {{"Fill", 25}}},
        {[](const StyleTopics& t, K) { return t.CircleLinePoint; }, "U97", 5, {}},
        {[](const StyleTopics& t, K) { return t.MidpointConics || t.AxisParallelConics; }, "U104", 3, {}},
        {[](const StyleTopics& t, K) { return t.Equations; }, "U107", 1, {}},
        {[](const StyleTopics& t, K) { return t.Integral; }, "U108", 2, {{"Fill", 46}}},
        {[](const StyleTopics& t, K) { return t.Intersection; }, "U75", 3, {}},
        {[](const StyleTopics& t, K) { return t.LinearSystems; }, "U94", 2, {}},
        {[](const StyleTopics& t, K) { return t.FirstOrderEquation; }, "U116", 1, {}},
        {[](const StyleTopics& t, K) { return t.SecondOrderEquation; }, "U132", 2, {}},
        {[](const StyleTopics& t, K) { return t.EquationSystem; }, "U133", 3, {}},
        {[](const StyleTopics& t, K) { return t.MeasuredValues; }, "U11", 1, {}},
        {[](const StyleTopics& t, K) { return t.Binomial || Mode(kModeBinomialDistribution); }, "U26", 1, {{"Fill", 27}}},
        {[](const StyleTopics& t, K) { return t.Poisson || Mode(kModePoissonDistribution); }, "U28", 1, {{"Fill", 28}}},
        {[](const StyleTopics& t, K) { return t.Hypergeometric || Mode(kModeHypergeometricDistribution); }, "U29", 1, {{"Fill", 29}}},
        {[](const StyleTopics& t, K) { return t.HypothesisTest; }, "U220", 1, {{"Fill1", 33}, {"Fill2", 34}}},
        {[](const StyleTopics& t, K) { return t.NormalDistribution || Mode(kModeNormalDistribution); }, "U30", 2, {}},
        {[](const StyleTopics& t, K) { return t.DistributionFunctions; }, "U91", 1, {}},
        {[](const StyleTopics& t, K) { return t.Regression; }, "U37", 1, {{"Fill", 30}}},
        {[](const StyleTopics& t, K) { return t.DefinedPairs; }, "U129", 2, {{"Fill1", 31}, {"Fill2", 32}}},
        {[](const StyleTopics&, K) { return ObjectConstructionMode != 0; }, "OBO", 0, {}},
        {[](const StyleTopics&, K) { return AuxConstructionMode != 0; }, "OBM", 0, {}},
        {[](const StyleTopics& t, K) { return t.MeasurementSeries; }, "U179", 0, {}},
    };
    return rows;
}

void WriteFill(IniFile* ini, const char* section, const char* key, int entry) {
    IniWriteString(ini, QString::fromLatin1(section), QString::fromLatin1(key),
                   Decimal(FillColours[static_cast<std::size_t>(entry)]));
}

}  // namespace

void PaintFillSwatch(Image* image, int entry) {
    if (!image) return;
    image->PictureBitmap().Transparent = false;
    Canvas& canvas = image->Canvas();
    canvas.Brush.SetColor(FillColours[static_cast<std::size_t>(entry)]);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(-1, -1, image->Width() + 1, image->Height() + 1);
    canvas.End();
}

void PaintPenSwatch(Image* image, std::uint8_t slot) {
    if (image) DrawPenPreview(*image, slot);
}

namespace {

// The section of the interactive topic on show, and its fill keys, which
// are written also when the options are not kept.
void WriteModeSection(IniFile* ini, const TopicGraphStyle& w, const GraphOptionsChoice& choice) {
    const int mode = GraphMode;
    const bool linear = choice.dialog == ScalingDialogKind::Linear;
    // The modes from Thales's theorem to the circle coordinates have a section
    // each, and in the linear dialog four later ones.
    const bool inRange = (mode >= kModeThales && mode <= kModeCircleCoordinates) ||
                         (linear && (mode == kModeStarCurves || mode == kModeCircleTangents ||
                                     mode == kModeVectorAddition || mode == kModeResultant));
    if (!inRange || mode == kModeConicSections || mode == kModeIrrationalNumbers || mode == kModeBinomialDistribution)
        return;
    if (choice.savePermanently) {
        // The two vector topics keep the section numbers 67 and 68.
        const int number = mode == kModeVectorAddition ? 67 : mode == kModeResultant ? 68 : mode;
        WriteStyleSection(ini, QStringLiteral("BF") + QString::number(number), w, 3);
    }
    switch (mode) {
    case kModeCycloids: WriteFill(ini, "BF22", "Fill", 38); break;
    case kModeHypocycloid:
        WriteFill(ini, "BF23", "Fill1", 39);
        WriteFill(ini, "BF23", "Fill2", 40);
        break;
    case kModeEpicycloid:
        WriteFill(ini, "BF24", "Fill1", 41);
        WriteFill(ini, "BF24", "Fill2", 42);
        break;
    case kModeCircleTangents:
        if (linear) WriteFill(ini, "BF66", "Fill", 45);
        break;
    default: break;
    }
}

// The sections of the open topic windows, each with the same record.
void WriteTopicSections(IniFile* ini, const TopicGraphStyle& w, ScalingDialogKind dialog, const StyleTopics& topics) {
    for (const SectionRow& row : SectionRows()) {
        if (!row.open(topics, dialog)) continue;
        WriteStyleSection(ini, QString::fromLatin1(row.section), w, row.slotCount);
        for (const FillKey& fill : row.fills) WriteFill(ini, row.section, fill.key, fill.entry);
    }
}

double RangeNumber(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

GraphOptionsOutcome Refuse(const char* lower, const char* upper) {
    ShowCatalogueMessage(kRangeNotAscending, {QString::fromLatin1(lower), QString::fromLatin1(upper)},
                         MsgDlgType::Error, 0);
    return GraphOptionsOutcome::RangeRefused;
}

void SaveRange() {
    SavedViewXMin = ViewXMin;
    SavedViewXMax = ViewXMax;
    SavedViewYMin = ViewYMin;
    SavedViewYMax = ViewYMax;
}

// The range of the linear dialog, by the axis resolution, and a square plot.
GraphOptionsOutcome StoreLinearRange(const GraphOptionsChoice& choice, const StyleTopics& topics) {
    const int mode = AxisResolutionMode;
    if (mode == 0 || mode == 1 || mode == 3) {
        const double right = RangeNumber(choice.edLi), left = RangeNumber(choice.edRe);
        if (!(right > left)) return Refuse("XL", "XR");
        const double top = RangeNumber(choice.edPar);
        ViewXMax = right;
        ViewXMin = left;
        SavedXMin = ViewXMin;
        GridStepX = (ViewXMax - ViewXMin) / 10;
        ViewYMax = top;
        ViewYMin = ViewYMax - (ViewXMax - ViewXMin);
        if (mode != 1 && topics.TangentNormal && TangentNormalGraph) ViewYMin = -7;
        SaveRange();
    } else if (mode == 2) {
        const double top = RangeNumber(choice.edLi), bottom = RangeNumber(choice.edRe);
        if (!(top > bottom)) return Refuse("YB", "YT");
        const double left = RangeNumber(choice.edPar);
        ViewYMax = top;
        ViewYMin = bottom;
        SavedYMin = ViewYMin;
        GridStepY = (ViewYMax - ViewYMin) / 6;
        ViewYMin = ViewYMax - 10 * GridStepY;
        ViewXMin = left;
        ViewXMax = ViewXMin + (ViewYMax - ViewYMin);
        SaveRange();
    }
    if (Form2 && Form2->Pb_PaintBox1) {
        PlotWidth = Form2->Pb_PaintBox1->Width() - 67;
        if (TopicLayout) {
            if (ScreenWidth() == 800) {
                PlotWidth = 800 - PaintBoxReserve;
                PlotHeight = 600 - PaintBoxReserve;
            } else if (ScreenWidth() == 1024) {
                PlotWidth = 1000 - PaintBoxReserve;
                PlotHeight = ScreenHeight() - PaintBoxReserve;
            }
        }
        PlotWidth = PlotWidth - PaintBoxReserve;
        PlotHeight = PlotWidth;   // a square plot area
    }
    // A plot without width keeps the scales it had.
    if (PlotWidth != 0) {
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    ViewYTop = ViewYMax;
    return GraphOptionsOutcome::Stored;
}

// The four limits of the non-linear dialog, with the plot area as it is.
GraphOptionsOutcome StoreNonLinearRange(const GraphOptionsChoice& choice) {
    const double left = RangeNumber(choice.edLi), right = RangeNumber(choice.edRe);
    if (!(right > left)) return Refuse("XL", "XR");
    const double bottom = RangeNumber(choice.edUnt), top = RangeNumber(choice.edOb);
    if (!(top > bottom)) return Refuse("YB", "YT");
    ViewXMin = left;
    ViewXMax = right;
    ViewYMin = bottom;
    ViewYMax = top;
    if (PlotWidth != 0 && PlotHeight != 0) {
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    ViewYTop = ViewYMax;
    return GraphOptionsOutcome::Stored;
}

}  // namespace

int StoredPenStyleCode(std::uint8_t style) {
    switch (style) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 3;   // dotted is the fourth row of the line type lists
    case 3: return 2;   // dash-dot the third
    default: return -1;
    }
}

void WriteStyleSection(IniFile* ini, const QString& section, const TopicGraphStyle& record, int slotCount) {
    if (!ini) return;
    for (int n = 1; n <= slotCount && n <= 24; ++n) {
        IniWriteString(ini, section, Numbered("Color", n), Decimal(record.Colors[n - 1]));
        const int code = StoredPenStyleCode(record.Styles[n - 1]);
        if (code >= 0) IniWriteString(ini, section, Numbered("Style", n), QString::number(code));
        IniWriteBool(ini, section, Numbered("Bold", n), record.Bold[n - 1] == 1);
    }
    const std::pair<const char*, std::uint8_t> switches[] = {
        {"KoordZeig", record.KoordZeig},   {"KoordSkal", record.KoordSkal},   {"KoordBeschr", record.KoordBeschr},
        {"TextZeig", record.TextZeig},     {"RasterZeig", record.RasterZeig}, {"Koordvorn", record.Koordvorn},
        {"KoordInnen", record.KoordInnen}};
    for (const auto& [key, value] : switches) IniWriteBool(ini, section, QString::fromLatin1(key), value != 0);
    IniWriteString(ini, section, QStringLiteral("KoordCol"), Decimal(record.KoordCol));
}

GraphOptionsOutcome StoreGraphOptions(GraphOptionsChoice& choice) {
    const StyleTopics topics = CurrentStyleTopics();
    // The switches of the dialog into the working copy.
    ExampleViewFlag = 0;
    GraphShowValues = choice.showValues ? 1 : 0;
    if (choice.scale) choice.showAxes = true;   // scale marks need shown axes
    TopicGraphStyle& w = choice.working;
    w.KoordCol = choice.rememberedAxisColour;
    if (choice.inside) {
        choice.scale = choice.mark = choice.showAxes = true;
        w.KoordCol = choice.insideAxisColour;
    }
    w.KoordZeig = choice.showAxes ? 1 : 0;
    w.KoordSkal = choice.scale ? 1 : 0;
    w.KoordBeschr = choice.mark ? 1 : 0;
    w.RasterZeig = choice.grid ? 1 : 0;
    w.Koordvorn = choice.axesInFront ? 1 : 0;
    w.KoordInnen = choice.inside ? 1 : 0;

    // The record, the swatches showing it, and the backups.
    GraphStyles[GraphStyleIndex] = w;
    RedrawTopicStyleSwatches();
    GraphStylesSaved[GraphStyleIndex] = w;
    FillColoursSaved = FillColours;

    // Col.ini, saved once for all keys so that a failed save
    // leaves the old file whole.
    if (IniFile* ini = ColIni.get()) {
        IniUpdate update(*ini);
        WriteModeSection(ini, w, choice);
        if (choice.savePermanently) WriteTopicSections(ini, w, choice.dialog, topics);
    }

    // The range and the scales.
    GraphOptionsOutcome outcome;
    try {
        outcome = choice.dialog == ScalingDialogKind::Linear ? StoreLinearRange(choice, topics)
                                                              : StoreNonLinearRange(choice);
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return GraphOptionsOutcome::NotANumber;
    }
    if (outcome != GraphOptionsOutcome::Stored) return outcome;

    // The graph window's switches.
    if (Form2 && Form2->Sp_Btn_Zoom_Ursprung) Form2->Sp_Btn_Zoom_Ursprung->SetEnabled(true);
    GraphShowAxes = choice.showAxes ? 1 : 0;
    GraphShowAxisLabels = choice.mark ? 1 : 0;
    GraphShowGrid = choice.grid ? 1 : 0;
    GraphShowScale = choice.scale ? 1 : 0;
    return GraphOptionsOutcome::Stored;
}

}  // namespace kv
