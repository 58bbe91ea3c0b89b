#include "graph2d/styles/GraphOptionsStore.h"

#include <functional>
#include <vector>
#include <utility>

#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicForms.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Containers.h"
#include "topics/calculus/CalculusGraphState.h"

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
    std::function<bool(ScalingDialogKind)> open;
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
        {[](K) { return Form1 != nullptr; }, "U1", 8, {}},
        {[](K) { return Form10 != nullptr; }, "U10", 24, {}},
        {[](K) { return Form20 != nullptr; }, "U20", 2, {}},
        {[](K) { return Form117 != nullptr; }, "U117", 5, {}},
        {[](K) { return Form25 != nullptr; }, "U25", 1, {}},
        {[](K) { return Form111 != nullptr; }, "UKD", 5, {}},
        {[](K) { return Form297 != nullptr; }, "U297", 3, {}},
        {[](K) { return Form304 != nullptr; }, "U304", 1, {}},
        {[](K) { return Form80 != nullptr; }, "U80", 2, {}},
        {[](K) { return Form22 != nullptr; }, "U22", 7, {}},
        {[](K) { return Form87 != nullptr; }, "U87", 6, {}},
        {[](K) { return Form86 != nullptr; }, "U86", 1, {}},
        {[](K) { return Form55 != nullptr; }, "U55", 4, {}},
        {[](K) { return Form115 != nullptr; }, "U115", 2, {}},
        {[](K) { return Form240 != nullptr; }, "U240", 1, {}},
        {[](K) { return Form241 != nullptr; }, "U241", 1, {}},
        {[](K) { return Form124 != nullptr; }, "U124", 1, {}},
        {[](K) { return Form222 != nullptr; }, "U222", 1, {}},
        {[](K) { return Form32 != nullptr; }, "U32", 3, {}},
        {[](K) { return Form39 != nullptr; }, "U39", 1, {}},
        {[](K) { return Form69 != nullptr; }, "U69", 8, {{"Fill", 0}}},
        {[](K) { return Form68 != nullptr; }, "U68", 8, {{"Fill", 1}}},
        {[](K) { return Form70 != nullptr; }, "U70", 3, {{"Fill1", 2}, {"Fill2", 3}}},
        {[](K) { return Form76 != nullptr; }, "U76", 3, {{"Fill", 4}}},
        {[](K) { return Form74 != nullptr; }, "U74", 3, {{"Fill", 5}}},
        {[](K) { return Form223 != nullptr; }, "U223", 1, {{"Fill", 35}}},
        {[](K) { return Form224 != nullptr; }, "U224", 1, {}},
        {[](K) { return Form71 != nullptr; }, "U71", 1, {}},
        {[](K k) { return Form99 != nullptr || (k == K::Linear && Mode(70)); }, "U99", 15,
         {{"Fill1", 6}, {"Fill2", 7}, {"Fill3", 8}, {"Fill4", 9}, {"Fill5", 10}, {"Fill6", 11}, {"Fill7", 12},
          {"Fill8", 13}, {"Fill9", 14}, {"Fill10", 15}, {"Fill11", 16}, {"Fill12", 17}, {"Fill13", 18}}},
        {[](K k) { return Form96 != nullptr || (k == K::Linear && Mode(69)); }, "U96", 6,
         {{"Fill1", 19}, {"Fill2", 20}, {"Fill3", 21}, {"Fill4", 22}, {"Fill5", 23}}},
        {[](K) { return PickersEnabled && Mode(45); }, "UD", 7, {{"Fill", 36}}},
        {[](K) { return PickersEnabled && Mode(46); }, "UV", 2, {{"Fill", 37}}},
        {[](K) { return ConicSectionMode != 0; }, "UK", 6, {{"Fill", 24}}},
        {[](K) { return PyramidSectionMode != 0; }, "UP", 5, {{"Fill", 25}}},
        {[](K) { return Form97 != nullptr; }, "U97", 5, {}},
        {[](K) { return Form104 != nullptr || Form185 != nullptr; }, "U104", 3, {}},
        {[](K) { return Form107 != nullptr; }, "U107", 1, {}},
        {[](K) { return Form108 != nullptr; }, "U108", 2, {{"Fill", 46}}},
        {[](K) { return Form75 != nullptr; }, "U75", 3, {}},
        {[](K) { return Form94 != nullptr; }, "U94", 2, {}},
        {[](K) { return Form116 != nullptr; }, "U116", 1, {}},
        {[](K) { return Form132 != nullptr; }, "U132", 2, {}},
        {[](K) { return Form133 != nullptr; }, "U133", 3, {}},
        {[](K) { return Form11 != nullptr; }, "U11", 1, {}},
        {[](K) { return Form26 != nullptr || Mode(38); }, "U26", 1, {{"Fill", 27}}},
        {[](K) { return Form28 != nullptr || Mode(39); }, "U28", 1, {{"Fill", 28}}},
        {[](K) { return Form29 != nullptr || Mode(40); }, "U29", 1, {{"Fill", 29}}},
        {[](K) { return Form220 != nullptr; }, "U220", 1, {{"Fill1", 33}, {"Fill2", 34}}},
        {[](K) { return Form30 != nullptr || Mode(42); }, "U30", 2, {}},
        {[](K) { return Form91 != nullptr; }, "U91", 1, {}},
        {[](K) { return Form37 != nullptr; }, "U37", 1, {{"Fill", 30}}},
        {[](K) { return Form129 != nullptr; }, "U129", 2, {{"Fill1", 31}, {"Fill2", 32}}},
        {[](K) { return ObjectConstructionMode != 0; }, "OBO", 0, {}},
        {[](K) { return AuxConstructionMode != 0; }, "OBM", 0, {}},
        {[](K) { return Form179 != nullptr; }, "U179", 0, {}},
    };
    return rows;
}

void WriteFill(IniFile* ini, const char* section, const char* key, int entry) {
    IniWriteString(ini, QString::fromLatin1(section), QString::fromLatin1(key),
                   Decimal(FillColours[static_cast<std::size_t>(entry)]));
}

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

// The pen and fill swatches of the open topic windows that show them.
void RedrawSwatches() {
    if (Form1) {
        Image* images[] = {Form1->Image1, Form1->Image2, Form1->Image3, Form1->Image4,
                           Form1->Image5, Form1->Image6, Form1->Image7, Form1->Image8};
        for (std::uint8_t slot = 1; slot <= 8; ++slot) PaintPenSwatch(images[slot - 1], slot);
    }
    if (Form70) {
        if (Form70->Rb_Ellipse && Form70->Rb_Ellipse->Checked()) {
            PaintPenSwatch(Form70->Image1, 1);
            PaintFillSwatch(Form70->Image2, 2);
        }
        if (Form70->Rb_N_Eck && Form70->Rb_N_Eck->Checked()) {
            PaintPenSwatch(Form70->Image3, 2);
            PaintPenSwatch(Form70->Image4, 3);
            PaintFillSwatch(Form70->Image5, 3);
        }
    }
    if (Form246 && PickersEnabled && GraphMode == kModeQuadrilateralGraphically) {
        PaintPenSwatch(Form246->Image17, 1);
        PaintPenSwatch(Form246->Image18, 2);
    }
}

// The section of the interactive topic on show, and its fill keys, which
// are written also when the options are not kept.
void WriteModeSection(IniFile* ini, const TopicGraphStyle& w, const GraphOptionsChoice& choice) {
    const int mode = GraphMode;
    const bool linear = choice.dialog == ScalingDialogKind::Linear;
    const bool inRange = (mode >= 1 && mode <= 62) || (linear && (mode == 65 || mode == 66 || mode == 73 || mode == 75));
    if (!inRange || mode == 35 || mode == 36 || mode == 38) return;
    if (choice.savePermanently) {
        const int number = mode == 73 ? 67 : mode == 75 ? 68 : mode;
        WriteStyleSection(ini, QStringLiteral("BF") + QString::number(number), w, 3);
    }
    switch (mode) {
    case 22: WriteFill(ini, "BF22", "Fill", 38); break;
    case 23:
        WriteFill(ini, "BF23", "Fill1", 39);
        WriteFill(ini, "BF23", "Fill2", 40);
        break;
    case 24:
        WriteFill(ini, "BF24", "Fill1", 41);
        WriteFill(ini, "BF24", "Fill2", 42);
        break;
    case 66:
        if (linear) WriteFill(ini, "BF66", "Fill", 45);
        break;
    default: break;
    }
}

// The sections of the open topic windows, each with the same record.
void WriteTopicSections(IniFile* ini, const TopicGraphStyle& w, ScalingDialogKind dialog) {
    for (const SectionRow& row : SectionRows()) {
        if (!row.open(dialog)) continue;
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
GraphOptionsOutcome StoreLinearRange(const GraphOptionsChoice& choice) {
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
        if (mode != 1 && Form55 && TangentNormalGraph) ViewYMin = -7;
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
    RedrawSwatches();
    GraphStylesSaved[GraphStyleIndex] = w;
    FillColoursSaved = FillColours;

    // Col.ini, saved once for all keys so that a failed save
    // leaves the old file whole.
    if (IniFile* ini = ColIni.get()) {
        IniUpdate update(*ini);
        WriteModeSection(ini, w, choice);
        if (choice.savePermanently) WriteTopicSections(ini, w, choice.dialog);
    }

    // The range and the scales.
    GraphOptionsOutcome outcome;
    try {
        outcome = choice.dialog == ScalingDialogKind::Linear ? StoreLinearRange(choice) : StoreNonLinearRange(choice);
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
