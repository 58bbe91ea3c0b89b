// What the 2D graph window asks of the topic Curve family (Form25).
#include <algorithm>
#include <array>
#include <optional>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphObjects.h"
#include "platform/gfx/Color.h"
#include "platform/ui/EscapeKey.h"
#include "topics/calculus/CurveLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/ParameterCurves.h"
#include "topics/calculus/Unit25.h"

namespace kv {

using namespace captions;

namespace {

constexpr int kFamilyRecord = 4;
constexpr int kEscapePollSteps = 512;   // steps between two looks at the Esc key

// The colours of the curves of a multi-coloured family, curve i in entry i mod 15.
constexpr std::array<TColor, 15> kCurveFamilyColours{
    TColor{clBlack}, TColor{clNavy}, TColor{clGreen}, TColor{clTeal},    TColor{clMaroon},
    TColor{clPurple}, TColor{clOlive}, TColor{clSilver}, TColor{clGray}, TColor{clBlue},
    TColor{clLime},  TColor{clAqua},  TColor{clRed},   TColor{clFuchsia}, TColor{clYellow}};

// What the curve painter takes of the window once per pass.
struct CurveFamilyCurves {
    bool Parametric = false, Polar = false;
    bool MultiColoured = false;
};

void CurveFamilyCaption(QString& caption) {
    if (!(Form25 && (GraphMode == kModeNone || GraphMode == kModeFunctionParameters))) return;
    const QString what = GraphMode == kModeNone ? QStringLiteral("the curve family") : QStringLiteral("the functions");
    if (Checked(Form25->Rb_Normal))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" f(x,p) = ") + T(Form25->Ed_Formel);
    if (Checked(Form25->Rb_Param))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" x = f(k,p) = ") + T(Form25->Ed_X) +
                  QStringLiteral("  and  y = f(k,p) = ") + T(Form25->Ed_Y);
    if (Checked(Form25->Rb_Polar))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" r = f(w,p) = ") + T(Form25->Ed_Polar);
}

}  // namespace

extern const GraphTopicRecord kCurveFamilyTopic;

namespace {

void ReadCurveFamilyCurves(CurveTopics& topics) {
    if (!Form25) return;
    topics.SgnLineCurves = true;
    topics.Topics.Put<CurveFamilyCurves>(kCurveFamilyTopic) = CurveFamilyCurves{
        Checked(Form25->Rb_Param), Checked(Form25->Rb_Polar), Checked(Form25->Chb_Farbig)};
}

// Curve j of an explicit family: with "Multi-coloured" the colour of its
// entry, the style and width of the family's slot; else the slot's pen.
void CurveFamilyPen(Canvas& canvas, int j, std::uint8_t&) {
    if (!Form25) return;
    PenFromStyle(canvas, kFamilyRecord, CurveItem(0));
    if (Checked(Form25->Chb_Farbig)) canvas.Pen.Color = kCurveFamilyColours[static_cast<std::size_t>(j % 15)];
}

void ReadCurveFamilyWindow(WindowTopics& topics) {
    if (Form25) topics.ParametricWithoutDerivative = true;
}

int CurveFamilyHelp() { return Form25 ? 1045 : 0; }

void ReadCurveFamilyLegend(LegendTopics& topics) {
    if (!Form25) return;
    using Form = CurveFamilyLegendValues::Form;
    CurveFamilyLegendValues v;
    v.Shape = Checked(Form25->Rb_Param) ? Form::Parametric : Checked(Form25->Rb_Polar) ? Form::Polar : Form::Explicit;
    v.MultiColoured = Checked(Form25->Chb_Farbig);
    v.From = NumberText(Form25->Ed_Von_Norm);
    v.To = NumberText(Form25->Ed_Bis_Norm);
    v.Step = NumberText(Form25->Ed_SW_Norm);
    v.KFrom = NumberText(Form25->Ed_K_Von);
    v.KTo = NumberText(Form25->Ed_K_Bis);
    v.Formula = T(Form25->Ed_Formel);
    v.X = T(Form25->Ed_X);
    v.Y = T(Form25->Ed_Y);
    v.R = T(Form25->Ed_Polar);
    topics.Topics.Put<CurveFamilyLegendValues>(kCurveFamilyTopic) = v;
}

void AddCurveFamilyLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (GraphMode != kModeNone) return;
    if (const auto* values = topics.Topics.Find<CurveFamilyLegendValues>(kCurveFamilyTopic))
        AddCurveFamilyLegend(items, *values);
}

void RedrawCurveFamilySwatches() {
    if (Form25) PaintPenSwatch(Form25->Image1, 1);
}

// Curve i of a parametric or polar family; false when Esc ended it.
bool FamilyCurve(FigureCanvas& figure, const CurveFamilyCurves& family, int i) {
    Canvas& canvas = figure.Curves();
    PenFromStyle(canvas, kFamilyRecord, CurveItem(0));
    if (family.MultiColoured) canvas.Pen.Color = kCurveFamilyColours[static_cast<std::size_t>(i % 15)];
    canvas.Pen.Mode = PenMode::Copy;
    QStringList formulas;
    if (family.Parametric) {
        if (!CurveFamilyFormulas1 || !CurveFamilyFormulas2 || i >= CurveFamilyFormulas1->size() ||
            i >= CurveFamilyFormulas2->size())
            return true;
        formulas = {CurveFamilyFormulas1->at(i), CurveFamilyFormulas2->at(i)};
    } else {
        if (!GraphFormulaList || i >= GraphFormulaList->size()) return true;
        formulas = {GraphFormulaList->at(i)};
    }
    figure.MoveTo(ViewOriginX, ViewOriginY);
    if (i == 0) GraphObjects().UpdatePickerPositions();
    ParameterStepper steps(WithoutZeroEnd(CurveParamFrom), WithoutZeroEnd(CurveParamTo), 360);
    long double previousX = 0, previousY = 0;
    bool first = true, gap = false;
    int sinceEscape = 0;
    while (const std::optional<long double> t = steps.Next()) {
        if (++sinceEscape == kEscapePollSteps) {
            sinceEscape = 0;
            if (EscapeKeyDown()) return false;
        }
        CurvePoint point;
        try {
            point = EvaluateCurvePoint(formulas, family.Polar, false, *t);
        } catch (const MathError&) {
            point.Valid = false;
        }
        if (!point.Valid) {
            // A point the formula does not define breaks the curve.
            gap = true;
            continue;
        }
        const long double px = ClampCurvePixel(point.X / ViewScaleX + ViewOriginX);
        const long double py = ClampCurvePixel(-point.Y / ViewScaleY + ViewOriginY);
        if (first || gap || CurveSegmentBroken(previousX, previousY, point.X, point.Y)) figure.MoveTo(px, py);
        else figure.LineTo(px, py);
        first = gap = false;
        previousX = point.X;
        previousY = point.Y;
    }
    return true;
}

FigureStep CurveFamilyCurvesStep(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CurveFamilyCurves* family = topics.Topics.Find<CurveFamilyCurves>(kCurveFamilyTopic);
    if (!family || !(family->Parametric || family->Polar)) return FigureStep::Continue;
    const QStringList* lines = family->Parametric ? CurveFamilyFormulas1.get() : GraphFormulaList.get();
    const int count = lines ? static_cast<int>(lines->size()) : 0;
    DerivativeOrder = 0;
    for (int i = 0; i < count; ++i) {
        if (EscapeKeyDown()) return FigureStep::EndLoop;
        if (!FamilyCurve(canvas, *family, i)) return FigureStep::EndLoop;
    }
    return FigureStep::Continue;
}

void ReadCurveFamilyStyles(StyleTopics& topics) {
    if (Form25) topics.Topics.SetOpen(kCurveFamilyTopic);
}

// The colour list stays for the family's curve ("Multi-coloured" counts as
// unchecked until the window has it).
void CurveFamilyListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kCurveFamilyTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::ColourList, true);
    dialog.ShowPart(ScalingDialogLayout::Part::ColourCaption, true);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCurveFamilyLayout{
    &FrameLayoutItems<Form25>,
    &RunExampleWithSender<Form25, &TForm25::Beispiell11Click>, 4, u"U25", 1, {}, TopicLayoutRow(5)};
extern const GraphTopicRecord kCurveFamilyTopic{
    .Name = "Curve family (Form25)",
    .Places = {.Readers = 310, .Caption = 640, .CurvePen = 40, .Help = 270, .Layout = 45, .Example = 45},
    .Caption = CurveFamilyCaption,
    .ReadCurveTopics = ReadCurveFamilyCurves,
    .CurvePen = CurveFamilyPen,
    .ReadWindowTopics = ReadCurveFamilyWindow,
    .ReadLegendTopics = ReadCurveFamilyLegend,
    .Legend = {.Place = 245, .Add = AddCurveFamilyLegendBlock},
    .ReadStyleTopics = ReadCurveFamilyStyles,
    .RedrawStyleSwatches = RedrawCurveFamilySwatches,
    .Layout = &kCurveFamilyLayout,
    .IsColourExample = &IsOpenTopicItem<Form25, &TForm25::Beispiell11, &TForm25::Beispiel21, &TForm25::Beispiel31,
                                        &TForm25::Beispiel2Parameterform1, &TForm25::Beispiel1Parameterform2,
                                        &TForm25::Beispiel2Polarform1>,
    .HelpContext = CurveFamilyHelp,
    .ExampleStyleRecord = 4,
    .StyleSection = {.Place = 50, .Section = "U25", .SlotCount = 1},
    .Scaling = {.ListLayout = {10, CurveFamilyListLayout}},
    .ParameterCurves = {20, CurveFamilyCurvesStep},
};
const GraphTopicRegistration kCurveFamilyTopicRegistration{kCurveFamilyTopic};

}  // namespace kv
