/*
 * Takes the choices of a scaling dialog and carries them into the style record, the ini file, the
 * visible range and the graph window's switches. StoreGraphOptions runs these stages in that
 * order, so the styles are already stored when the range is parsed, and a refused or unreadable
 * range does not undo them. The linear dialog derives a square range from three numbers, while the
 * non-linear one takes four limits as typed. WriteStyleSection is the counterpart of
 * ReloadTopicStyle and has to agree with it on keys and pen codes. The swatch painters show the
 * current fill colours and pens on an image.
 */
#include "graph2d/styles/GraphOptionsStore.h"

#include <utility>

#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

// Catalogue number of the message Refuse shows, with the names of the two limits filled in.
constexpr int kRangeNotAscending = 85;

QString Numbered(const char* key, int n) { return QString::fromLatin1(key) + QString::number(n); }

QString Decimal(std::int32_t value) { return QString::number(value); }

// Stores the current shared colour, not one from the style record; entry must be a valid
// FillColours index.
void WriteFill(IniFile* ini, const QString& section, const char* key, int entry) {
    IniWriteString(ini, section, QString::fromLatin1(key), Decimal(FillColours[static_cast<std::size_t>(entry)]));
}

}  // namespace

void PaintFillSwatch(Image* image, int entry) {
    if (!image) return;
    image->PictureBitmap().Transparent = false;
    Canvas& canvas = image->Canvas();
    canvas.Brush.SetColor(FillColours[static_cast<std::size_t>(entry)]);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    // The rectangle reaches one pixel past the image on each side, so no unpainted edge remains.
    canvas.FillRect(-1, -1, image->Width() + 1, image->Height() + 1);
    canvas.End();
}

void PaintPenSwatch(Image* image, std::uint8_t slot) {
    if (image) DrawPenPreview(*image, slot);
}

namespace {

// The section of the interactive topic on show, and the fill keys its record
// gives, which are written also when the options are not kept.
void WriteModeSection(IniFile* ini, const TopicGraphStyle& w, const GraphOptionsChoice& choice) {
    // The section follows the global mode, not the record's index. Modes outside the range or
    // among the exclusions below write nothing, fill keys included.
    const int mode = GraphMode;
    const bool linear = choice.dialog == ScalingDialogKind::Linear;
    // The modes from Thales's theorem to the circle coordinates have a section
    // each, and in the linear dialog four later ones.
    const bool inRange = (mode >= kModeThales && mode <= kModeCircleCoordinates) ||
                         (linear && (mode == kModeStarCurves || mode == kModeCircleTangents ||
                                     mode == kModeVectorAddition || mode == kModeResultant));
    if (!inRange || mode == kModeConicSections || mode == kModeIrrationalNumbers || mode == kModeBinomialDistribution)
        return;
    // The two vector topics keep the section numbers 67 and 68.
    const int number = mode == kModeVectorAddition ? 67 : mode == kModeResultant ? 68 : mode;
    // A mode without a fixed number uses its own value, so mode n gives "BF" followed by n, while
    // vector addition gives "BF67".
    const QString section = QStringLiteral("BF") + QString::number(number);
    if (choice.savePermanently) WriteStyleSection(ini, section, w, 3);
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        if (!topic->StyleSection.ModeFills) continue;
        for (const StyleFillKey& fill : topic->StyleSection.ModeFills(linear))
            WriteFill(ini, section, fill.Key, fill.Entry);
    }
}

// The sections of the open topic windows (and of the interactive topics on
// show), each with the same record, in the order of the records' places.
void WriteTopicSections(IniFile* ini, const TopicGraphStyle& w, ScalingDialogKind dialog, const StyleTopics& topics) {
    const bool linear = dialog == ScalingDialogKind::Linear;
    for (const GraphTopicRecord* topic : StyleSectionTopics()) {
        const GraphTopicStyleSection& row = topic->StyleSection;
        // A topic with its own Open test decides for itself and may depend on the dialog; the
        // others count as open when the topic list says so.
        if (row.Open ? !row.Open(topics, linear) : !topics.Topics.Open(*topic)) continue;
        const QString section = QString::fromLatin1(row.Section);
        WriteStyleSection(ini, section, w, row.SlotCount);
        for (const StyleFillKey& fill : row.Fills) WriteFill(ini, section, fill.Key, fill.Entry);
    }
}

// Text that is no number raises ConvertError, which StoreGraphOptions turns into NotANumber.
// Callers therefore parse their fields before changing any view limit.
double RangeNumber(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

// Returns the outcome as well as showing the message, so a range check can refuse in a single
// return statement.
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
    // These modes fix the horizontal limits and the top. Here edLi carries the right limit and
    // edRe the left, the reverse of StoreNonLinearRange.
    if (mode == 0 || mode == 1 || mode == 3) {
        const double right = RangeNumber(choice.edLi), left = RangeNumber(choice.edRe);
        // Written as a negated comparison so that equal limits and NaN are refused too, not just
        // reversed ones.
        if (!(right > left)) return Refuse("XL", "XR");
        const double top = RangeNumber(choice.edPar);
        ViewXMax = right;
        ViewXMin = left;
        SavedXMin = ViewXMin;
        GridStepX = (ViewXMax - ViewXMin) / 10;
        ViewYMax = top;
        // The height is made equal to the width: left -5, right 5 and top 3 give a grid step of 1
        // and a bottom of -7.
        ViewYMin = ViewYMax - (ViewXMax - ViewXMin);
        // The topics' hooks run after the new limits are set and before SaveRange, so a limit
        // changed by a hook is saved in its changed form.
        for (const GraphTopicRecord* topic : RegisteredGraphTopics())
            if (topic->Scaling.LinearRange) topic->Scaling.LinearRange(topics);
        SaveRange();
    } else if (mode == 2) {
        // Mode 2 fixes the vertical limits and the left edge instead; the right edge follows from
        // the height.
        const double top = RangeNumber(choice.edLi), bottom = RangeNumber(choice.edRe);
        if (!(top > bottom)) return Refuse("YB", "YT");
        const double left = RangeNumber(choice.edPar);
        ViewYMax = top;
        ViewYMin = bottom;
        // Has to be taken before ViewYMin is moved below, since it keeps the bottom limit as
        // entered.
        SavedYMin = ViewYMin;
        GridStepY = (ViewYMax - ViewYMin) / 6;
        // The entered span covers six grid steps and the view is extended downwards to ten. Top 6
        // and bottom 0 give a step of 1, a view bottom of -4 and a width of 10.
        ViewYMin = ViewYMax - 10 * GridStepY;
        ViewXMin = left;
        ViewXMax = ViewXMin + (ViewYMax - ViewYMin);
        SaveRange();
    }
    if (gGraphWindow && gGraphWindow->Pb_PaintBox1) {
        PlotWidth = gGraphWindow->Pb_PaintBox1->Width() - 67;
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
        // Scales are range units per pixel: a span of 10 over 500 pixels gives 0.02. With equal
        // spans on a square plot both scales agree, so circles stay round.
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    ViewYTop = ViewYMax;
    return GraphOptionsOutcome::Stored;
}

// The four limits of the non-linear dialog, with the plot area as it is.
GraphOptionsOutcome StoreNonLinearRange(const GraphOptionsChoice& choice) {
    // Both pairs are parsed and checked before the first assignment, so a refusal or a conversion
    // error leaves the old view whole. Unlike the linear branches, this does not call SaveRange.
    const double left = RangeNumber(choice.edLi), right = RangeNumber(choice.edRe);
    if (!(right > left)) return Refuse("XL", "XR");
    const double bottom = RangeNumber(choice.edUnt), top = RangeNumber(choice.edOb);
    if (!(top > bottom)) return Refuse("YB", "YT");
    ViewXMin = left;
    ViewXMax = right;
    ViewYMin = bottom;
    ViewYMax = top;
    // Width and height are tested separately because the plot need not be square here, and either
    // one is a divisor.
    if (PlotWidth != 0 && PlotHeight != 0) {
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    ViewYTop = ViewYMax;
    return GraphOptionsOutcome::Stored;
}

}  // namespace

// Translates a record's pen style into the code kept in the ini file, swapping 2 and 3. The result
// -1 means the style has no code.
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
    // A record has 24 slots, so a larger slotCount is cut off there.
    for (int n = 1; n <= slotCount && n <= 24; ++n) {
        IniWriteString(ini, section, Numbered("Color", n), Decimal(record.Colors[n - 1]));
        const int code = StoredPenStyleCode(record.Styles[n - 1]);
        // A style without a code leaves the key alone, so an earlier value in the file survives.
        if (code >= 0) IniWriteString(ini, section, Numbered("Style", n), QString::number(code));
        IniWriteBool(ini, section, Numbered("Bold", n), record.Bold[n - 1] == 1);
    }
    // TextZeig is written from the record although StoreGraphOptions does not set it from the
    // dialog, so it carries whatever the working copy held.
    const std::pair<const char*, std::uint8_t> switches[] = {
        {"KoordZeig", record.KoordZeig},   {"KoordSkal", record.KoordSkal},   {"KoordBeschr", record.KoordBeschr},
        {"TextZeig", record.TextZeig},     {"RasterZeig", record.RasterZeig}, {"Koordvorn", record.Koordvorn},
        {"KoordInnen", record.KoordInnen}};
    for (const auto& [key, value] : switches) IniWriteBool(ini, section, QString::fromLatin1(key), value != 0);
    IniWriteString(ini, section, QStringLiteral("KoordCol"), Decimal(record.KoordCol));
}

GraphOptionsOutcome StoreGraphOptions(GraphOptionsChoice& choice) {
    // Fetched once at the start and passed on, so the section writing and the range hooks work
    // from the same topics.
    const StyleTopics topics = CurrentStyleTopics();
    // The switches of the dialog into the working copy.
    ExampleViewFlag = 0;
    GraphShowValues = choice.showValues ? 1 : 0;
    if (choice.scale) choice.showAxes = true;   // scale marks need shown axes
    TopicGraphStyle& w = choice.working;
    // The remembered colour goes in first; inside axes then replace it below, so unticking them
    // brings the earlier colour back.
    w.KoordCol = choice.rememberedAxisColour;
    if (choice.inside) {
        // Changed in choice itself, not just in the record, because the window switches at the end
        // read these fields again. Ticking inside alone therefore turns on axes, scale and labels
        // in both places.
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
        // The update object spans both writers, and its scope ends before the range is handled, so
        // a bad range does not hold back the styles.
        IniUpdate update(*ini);
        WriteModeSection(ini, w, choice);
        // Without permanent saving the record stays in memory, and just the fill keys from
        // WriteModeSection may reach the file.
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
    // A refused range returns here, so the zoom button and the window's switches below keep their
    // state, although GraphShowValues and the record have already changed.
    if (outcome != GraphOptionsOutcome::Stored) return outcome;

    // The graph window's switches.
    if (gGraphWindow && gGraphWindow->Sp_Btn_Zoom_Ursprung) gGraphWindow->Sp_Btn_Zoom_Ursprung->SetEnabled(true);
    GraphShowAxes = choice.showAxes ? 1 : 0;
    GraphShowAxisLabels = choice.mark ? 1 : 0;
    GraphShowGrid = choice.grid ? 1 : 0;
    GraphShowScale = choice.scale ? 1 : 0;
    return GraphOptionsOutcome::Stored;
}

}  // namespace kv
