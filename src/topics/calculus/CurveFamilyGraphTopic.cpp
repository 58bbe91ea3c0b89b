// What the 2D graph window asks of the topic Curve family (gCurveFamiliesWindow).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <array>
#include <optional>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/CurveFamilyRules.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphObjects.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Color.h"
#include "platform/ui/EscapeKey.h"
#include "topics/calculus/CurveLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/CurvePointJoin.h"
#include "topics/calculus/ParameterCurves.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/FunctionParametersPanel.h"

namespace kv {

using namespace captions;

namespace {

// Supplies the 2D graph window with what it draws and shows for curve families, through a record
// of callbacks registered at program start. The readers copy the window's choices into topic
// stores under that record, and put in nothing while the window is closed; the painters and the
// legend look the values up there. Parametric and polar families are drawn here from formula lists
// that already hold the values of p, one line per curve, while explicit ones only get their pen
// here. In function parameter mode the illustration block builds a single curve from the edits and
// the panel's scroll bar and overwrites those lists with it.
constexpr int kFamilyRecord = 4;
// A curve with fewer steps than this is not interrupted midway; CurveFamilyCurvesStep also looks
// at the key before each curve.
constexpr int kEscapePollSteps = 512;   // steps between two looks at the Esc key

// The colours of the curves of a multi-coloured family, curve i in entry i mod 15.
constexpr std::array<TColor, 15> kCurveFamilyColours{
    TColor{clBlack}, TColor{clNavy}, TColor{clGreen}, TColor{clTeal},    TColor{clMaroon},
    TColor{clPurple}, TColor{clOlive}, TColor{clSilver}, TColor{clGray}, TColor{clBlue},
    TColor{clLime},  TColor{clAqua},  TColor{clRed},   TColor{clFuchsia}, TColor{clYellow}};

// What the curve painter takes of the window once per pass.
struct CurveFamilyCurves {
    // Both false stands for an explicit family, which CurveFamilyCurvesStep passes over.
    bool Parametric = false, Polar = false;
    bool MultiColoured = false;
};

// Leaves the caption as it came in when the window is closed or another graph mode is on, so
// captions set by others survive.
void CurveFamilyCaption(QString& caption) {
    if (!(gCurveFamiliesWindow && (GraphMode == kModeNone || GraphMode == kModeFunctionParameters))) return;
    const QString what = GraphMode == kModeNone ? QStringLiteral("the curve family") : QStringLiteral("the functions");
    if (Checked(gCurveFamiliesWindow->Rb_Normal))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" f(x,p) = ") + T(gCurveFamiliesWindow->Ed_Formel);
    if (Checked(gCurveFamiliesWindow->Rb_Param))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" x = f(k,p) = ") + T(gCurveFamiliesWindow->Ed_X) +
                  QStringLiteral("  and  y = f(k,p) = ") + T(gCurveFamiliesWindow->Ed_Y);
    if (Checked(gCurveFamiliesWindow->Rb_Polar))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" r = f(w,p) = ") + T(gCurveFamiliesWindow->Ed_Polar);
}

}  // namespace

// Declared ahead of its definition because the readers below use the record as the key of their
// stored values. The extern also gives the const object external linkage.
extern const GraphTopicRecord kCurveFamilyTopic;

namespace {

// Without the window no CurveFamilyCurves entry is put in, and CurveFamilyCurvesStep takes the
// missing entry as nothing to do.
void ReadCurveFamilyCurves(CurveTopics& topics) {
    if (!gCurveFamiliesWindow) return;
    topics.SgnLineCurves = true;
    // The values are matched to the fields by position, so their order must stay that of
    // CurveFamilyCurves: parametric, polar, multi-coloured.
    topics.Topics.Put<CurveFamilyCurves>(kCurveFamilyTopic) = CurveFamilyCurves{
        Checked(gCurveFamiliesWindow->Rb_Param), Checked(gCurveFamiliesWindow->Rb_Polar), Checked(gCurveFamiliesWindow->Chb_Farbig)};
}

// Curve j of an explicit family: with "Multi-coloured" the colour of its
// entry, the style and width of the family's slot; else the slot's pen.
void CurveFamilyPen(Canvas& canvas, int j, std::uint8_t&) {
    if (!gCurveFamiliesWindow) return;
    // The style has to be applied first, since the multi-coloured choice then replaces only the
    // colour. Curve 0 is black, curve 14 yellow and curve 15 black again.
    PenFromStyle(canvas, kFamilyRecord, CurveItem(0));
    if (Checked(gCurveFamiliesWindow->Chb_Farbig)) canvas.Pen.Color = kCurveFamilyColours[static_cast<std::size_t>(j % 15)];
}

void ReadCurveFamilyWindow(WindowTopics& topics) {
    if (gCurveFamiliesWindow) topics.ParametricWithoutDerivative = true;
}

int CurveFamilyHelp() { return gCurveFamiliesWindow ? 1045 : 0; }

// Takes the range fields as texts, so the legend needs no conversion and cannot fail on a field
// that holds no number. The ranges and all four formulas are copied whatever the form; Shape tells
// which of them apply.
void ReadCurveFamilyLegend(LegendTopics& topics) {
    if (!gCurveFamiliesWindow) return;
    using Form = CurveFamilyLegendValues::Form;
    CurveFamilyLegendValues v;
    v.Shape = Checked(gCurveFamiliesWindow->Rb_Param) ? Form::Parametric : Checked(gCurveFamiliesWindow->Rb_Polar) ? Form::Polar : Form::Explicit;
    v.MultiColoured = Checked(gCurveFamiliesWindow->Chb_Farbig);
    v.From = NumberText(gCurveFamiliesWindow->Ed_Von_Norm);
    v.To = NumberText(gCurveFamiliesWindow->Ed_Bis_Norm);
    v.Step = NumberText(gCurveFamiliesWindow->Ed_SW_Norm);
    v.KFrom = NumberText(gCurveFamiliesWindow->Ed_K_Von);
    v.KTo = NumberText(gCurveFamiliesWindow->Ed_K_Bis);
    v.Formula = T(gCurveFamiliesWindow->Ed_Formel);
    v.X = T(gCurveFamiliesWindow->Ed_X);
    v.Y = T(gCurveFamiliesWindow->Ed_Y);
    v.R = T(gCurveFamiliesWindow->Ed_Polar);
    topics.Topics.Put<CurveFamilyLegendValues>(kCurveFamilyTopic) = v;
}

// The legend belongs to the family graph alone: in function parameter mode FunctionParametersBlock
// writes its own text.
void AddCurveFamilyLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (GraphMode != kModeNone) return;
    if (const auto* values = topics.Topics.Find<CurveFamilyLegendValues>(kCurveFamilyTopic))
        AddCurveFamilyLegend(items, *values);
}

void RedrawCurveFamilySwatches() {
    if (gCurveFamiliesWindow) PaintPenSwatch(gCurveFamiliesWindow->Image1, 1);
}

// Curve i of a parametric or polar family; false when Esc ended it.
bool FamilyCurve(FigureCanvas& figure, const CurveFamilyCurves& family, int i) {
    Canvas& canvas = figure.Curves();
    PenFromStyle(canvas, kFamilyRecord, CurveItem(0));
    if (family.MultiColoured) canvas.Pen.Color = kCurveFamilyColours[static_cast<std::size_t>(i % 15)];
    canvas.Pen.Mode = PenMode::Copy;
    QStringList formulas;
    if (family.Parametric) {
        // The caller counts only the x list, so the y list needs its own bounds check here before
        // at(i).
        if (!CurveFamilyFormulas1 || !CurveFamilyFormulas2 || i >= CurveFamilyFormulas1->size() ||
            i >= CurveFamilyFormulas2->size())
            return true;
        formulas = {CurveFamilyFormulas1->at(i), CurveFamilyFormulas2->at(i)};
    } else {
        if (!GraphFormulaList || i >= GraphFormulaList->size()) return true;
        formulas = {GraphFormulaList->at(i)};
    }
    figure.MoveTo(ViewOriginX, ViewOriginY);
    // Done with the first curve only, so once per family and not once per curve.
    if (i == 0) GraphObjects().UpdatePickerPositions();
    ParameterStepper steps(WithoutZeroEnd(CurveParamFrom), WithoutZeroEnd(CurveParamTo), 360);
    CurvePointJoin join;
    int sinceEscape = 0;
    while (const std::optional<long double> t = steps.Next()) {
        // The counter goes back to 0 at each look, so the key is read at steps 512, 1024 and so on
        // of this curve.
        if (++sinceEscape == kEscapePollSteps) {
            sinceEscape = 0;
            if (EscapeKeyDown()) return false;
        }
        CurvePoint point;
        try {
            // A math error counts as an undefined point: it interrupts the line at this t, and the
            // rest of the curve is still drawn.
            point = EvaluateCurvePoint(formulas, family.Polar, false, *t);
        } catch (const MathError&) {
            point.Valid = false;
        }
        if (!point.Valid) {
            // The join must hear of the gap before the next valid point is placed, as it decides
            // between drawing a line and only moving the pen.
            join.Break();
            continue;
        }
        long double px = 0, py = 0;
        if (join.Place(point, px, py)) figure.LineTo(px, py);
        else figure.MoveTo(px, py);
    }
    return true;
}

// Draws the curves in list order, so the index also selects the colour. Esc, before or within a
// curve, ends the loop and leaves the curves drawn so far.
FigureStep CurveFamilyCurvesStep(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CurveFamilyCurves* family = topics.Topics.Find<CurveFamilyCurves>(kCurveFamilyTopic);
    if (!family || !(family->Parametric || family->Polar)) return FigureStep::Continue;
    // A polar family has one formula per curve in GraphFormulaList; a parametric one is counted by
    // its x formulas. A list that does not exist counts as empty.
    const QStringList* lines = family->Parametric ? CurveFamilyFormulas1.get() : GraphFormulaList.get();
    const int count = lines ? static_cast<int>(lines->size()) : 0;
    // Set before the first evaluation, so that the curves are not affected by an order left over
    // from an earlier graph.
    DerivativeOrder = 0;
    for (int i = 0; i < count; ++i) {
        if (EscapeKeyDown()) return FigureStep::EndLoop;
        if (!FamilyCurve(canvas, *family, i)) return FigureStep::EndLoop;
    }
    return FigureStep::Continue;
}

// --- the functions with a parameter: the one curve of the panel's p ---------------------------

bool IsFunctionParametersMode() { return GraphMode == kModeFunctionParameters && gCurveFamiliesWindow != nullptr; }

// Every P of the text becomes "(" + number + ")".
QString WithParameter(const QString& formula, const QString& number) {
    QString text;
    for (const QChar c : formula) text += c == u'P' ? u'(' + number + u')' : QString(c);
    return text;
}

// A chord of a parametric or polar curve from t to t + pi / 100, in pixels;
// false when an evaluation met an undefined step.
bool CurvePointAt(const QString& x, const QString& y, long double t, long double& px, long double& py) {
    EvaluationError = 0;
    // The parameter goes into both value arguments, as the polar caller appends COS(X) and SIN(X)
    // to a formula that may be written in w.
    const long double wx = EvaluateFormula(x, t, t);
    // Saved now, because the flag is cleared again for the y formula.
    const bool xFailed = EvaluationError != 0;
    EvaluationError = 0;
    // Negated because pixel rows grow downwards.
    const long double wy = -EvaluateFormula(y, t, t);
    if (xFailed || EvaluationError != 0) return false;
    px = ClampCurvePixel(wx / ViewScaleX + ViewOriginX);
    py = ClampCurvePixel(wy / ViewScaleY + ViewOriginY + GraphTopOffset);
    return true;
}

// Covers -pi to pi in 200 chords of pi / 100, whatever k range the window holds; the last one
// starts at 0.99 pi and ends at pi. Both ends are evaluated afresh for each chord, so an undefined
// point drops only the chords that touch it.
void ParameterCurveChords(Canvas& canvas, const QString& x, const QString& y) {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    for (int n = 0; n < 200; ++n) {
        const long double t = -kPi + n * kPi / 100;
        long double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CurvePointAt(x, y, t, x0, y0) || !CurvePointAt(x, y, t + kPi / 100, x1, y1)) continue;
        canvas.MoveTo(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
        canvas.LineTo(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    }
}

// Draws y = f(x) from the left edge in steps of 3 pixels. The column is turned into x, and the
// value into a row: with a top of 5, a scale of 0.02 and an offset of 1, y = 2 gives (5 - 2) /
// 0.02 + 1 = 151.
void FunctionColumns(Canvas& canvas, const QString& formula) {
    constexpr long double kRowLimit = 10000;
    ReuseBracketCount = 0;
    long double y = 0, row = 0;
    for (int c = 0; c <= PlotWidth + 2; c += 3) {
        const long double x = c * static_cast<long double>(ViewScaleX) + ViewXMin;
        // Must be read before the evaluation below, while the flag still tells of the previous
        // column.
        const bool previousFailed = EvaluationError != 0;
        try {
            y = EvaluateFormula(formula, 0, x);
        } catch (const Error&) {
            // a failure keeps the previous value
        }
        try {
            long double r = (ViewYTop - y) / ViewScaleY + GraphTopOffset;
            if (!LinearScaling) r += 1;
            // The clamp keeps the later conversion to int within range, however steep the function
            // is.
            row = std::clamp<long double>(std::round(CheckFinite(r)), -kRowLimit, kRowLimit);
        } catch (const Error&) {
            // a failure keeps the previous row
        }
        const int pixelRow = static_cast<int>(row);
        // After a failure, in this column or the one before, the pen only moves, so no line
        // bridges an undefined stretch. The first column has no predecessor to join to. A row at
        // the limit draws no line.
        if (EvaluationError != 0 || previousFailed || c == 0) canvas.MoveTo(c, pixelRow);
        else if (std::fabs(row) < kRowLimit) canvas.LineTo(c, pixelRow);
        ++ReuseBracketCount;
    }
    // Leaves the count at 0 for evaluations outside this loop.
    ReuseBracketCount = 0;
}

// A range edit of the panel as the text block shows it.
QString PanelNumber(const MaskEdit* edit) { return edit ? TrimTrailingZeros(Trim(edit->Text())) : QString(); }

// Paints the curve for the scroll bar's present p and then the text block. Besides painting, it
// updates the panel's label, the formula lists and, for parametric and polar curves, two graph
// settings.
IllustrationEnd FunctionParametersBlock(Canvas& canvas) {
    if (!gCurveFamiliesWindow) return IllustrationEnd::Continue;
    PenFromStyle(canvas, kFamilyRecord, CurveItem(0));
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const bool parametric = Checked(gCurveFamiliesWindow->Rb_Param), polar = Checked(gCurveFamiliesWindow->Rb_Polar);
    const int position = gFunctionParametersPanel ? gFunctionParametersPanel->ScrollBar1->Position() : 0;
    // Position 25 with scale 0.1 and offset -2 gives p = 0.5. Without the panel the position
    // counts as 0, so p is the offset.
    long double p = position * static_cast<long double>(FunctionParamScale) + FunctionParamOffset;
    const QString shown = FixedText(p, 12, 3);
    if (gFunctionParametersPanel) gFunctionParametersPanel->Label1->SetCaption(shown);
    // Keeps a number text with an exponent out of the formula. The label and the text block use
    // the text made before this, with three decimals.
    if (FloatToStr(p).contains(u'E')) p = 0;
    QString x, y, r, f;
    if (parametric) {
        // Pi has to be put in first, otherwise WithParameter would replace the P of PI too.
        x = WithParameter(WithPiValue(u'(' + T(gCurveFamiliesWindow->Ed_X) + u')'), FloatToStr(p));
        y = WithParameter(WithPiValue(u'(' + T(gCurveFamiliesWindow->Ed_Y) + u')'), FloatToStr(p));
        // The lists shrink to the one curve on show, so whoever reads them finds its formula with
        // p filled in.
        if (GraphFormulaList) *GraphFormulaList = {x};
        if (CurveFamilyFormulas1) *CurveFamilyFormulas1 = {x};
        if (CurveFamilyFormulas2) *CurveFamilyFormulas2 = {y};
        ParametricCurveMode = 1;
        // Set ahead of the chords, since CurvePointAt adds this offset to each row.
        GraphTopOffset = 1;
        ParameterCurveChords(canvas, x, y);
    } else if (polar) {
        // The outer brackets are needed because a factor is appended below: 1+P at p = 2 has to
        // become (1+(2))*COS(X), not 1+(2)*COS(X).
        r = WithParameter(WithPiValue(u'(' + T(gCurveFamiliesWindow->Ed_Polar) + u')'), FormatResultNumber(true, p));
        if (GraphFormulaList) *GraphFormulaList = {r};
        ParametricCurveMode = 1;
        GraphTopOffset = 1;
        ParameterCurveChords(canvas, r + QStringLiteral("*COS(X)"), r + QStringLiteral("*SIN(X)"));
    } else {
        f = WithParameter(WithPiValue(T(gCurveFamiliesWindow->Ed_Formel)), FormatResultNumber(true, p));
        if (GraphFormulaList) *GraphFormulaList = {f};
        FunctionColumns(canvas, f);
    }
    if (GraphShowText) {
        canvas.Font.Color = clBlack;
        canvas.Font.Style = fsBold;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        // The same fixed range that ParameterCurveChords runs through, shown as -3.14159 to
        // 3.14159.
        const QString range = FixedText(-std::numbers::pi_v<long double>, 12, 5) + QStringLiteral(" <= ");
        const QString end = QStringLiteral(" <= ") + FixedText(std::numbers::pi_v<long double>, 12, 5);
        canvas.TextOut(20, 20, QStringLiteral("Parameter range : ") + PanelNumber(gFunctionParametersPanel ? gFunctionParametersPanel->Ed_Von : nullptr) +
                                   QStringLiteral(" <= p <= ") + PanelNumber(gFunctionParametersPanel ? gFunctionParametersPanel->Ed_Bis : nullptr));
        canvas.TextOut(20, 40, QStringLiteral("p = ") + shown);
        if (parametric) {
            canvas.TextOut(20, 60, range + u'k' + end);
            canvas.TextOut(20, 100, QStringLiteral("x = f(k) = ") + x);
            canvas.TextOut(20, 120, QStringLiteral("y = f(k) = ") + y);
        } else if (polar) {
            canvas.TextOut(20, 60, range + u'w' + end);
            canvas.TextOut(20, 100, QStringLiteral("r = f(w) = ") + r);
        } else {
            canvas.TextOut(20, 60, QStringLiteral("f(x) = ") + f);
        }
        canvas.Font.Style = 0;
    }
    // Hands the canvas on with a black pen and a clear brush instead of the family's style.
    SetCanvasPen(canvas, clBlack, 0, 1);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kCurveFamilyForms[] = {
    OwnParameterForm<FunctionParametersPanel, gFunctionParametersPanel>(700, "Form319", kModeFunctionParameters),
};

void ReadCurveFamilyStyles(StyleTopics& topics) {
    if (gCurveFamiliesWindow) topics.Topics.SetOpen(kCurveFamilyTopic);
}

// The colour list stays for the family's curve ("Multi-coloured" counts as
// unchecked until the window has it).
void CurveFamilyListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Open holds only if ReadCurveFamilyStyles marked the topic, that is, while the window existed
    // at that reading.
    if (!t.Topics.Open(kCurveFamilyTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::ColourList, true);
    dialog.ShowPart(ScalingDialogLayout::Part::ColourCaption, true);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCurveFamilyLayout{
    &FrameLayoutItems<gCurveFamiliesWindow>,
    &RunExampleWithSender<gCurveFamiliesWindow, &CurveFamiliesWindow::Beispiell11Click>, 4, u"U25", 1, {}, TopicLayoutRow(5)};
// Ties the callbacks above to their places in the graph window. Designated initialisers must
// follow the order in which the struct declares its fields. The style record 4, the section U25
// and the slot count 1 also stand in kCurveFamilyLayout, and the record in kFamilyRecord, so a
// change has to be made in all of them.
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
    .IsColourExample = &IsOpenTopicItem<gCurveFamiliesWindow, &CurveFamiliesWindow::Beispiell11, &CurveFamiliesWindow::Beispiel21, &CurveFamiliesWindow::Beispiel31,
                                        &CurveFamiliesWindow::Beispiel2Parameterform1, &CurveFamiliesWindow::Beispiel1Parameterform2,
                                        &CurveFamiliesWindow::Beispiel2Polarform1>,
    .HelpContext = CurveFamilyHelp,
    .ExampleStyleRecord = 4,
    .Illustration = {.Place = 65, .Runs = IsFunctionParametersMode, .Paint = FunctionParametersBlock},
    .ParameterForms = kCurveFamilyForms,
    .StyleSection = {.Place = 50, .Section = "U25", .SlotCount = 1},
    .Scaling = {.ListLayout = {10, CurveFamilyListLayout}},
    .ParameterCurves = {20, CurveFamilyCurvesStep},
};
// Registers the record during static initialisation; it stands after the definition because
// objects of one source file are initialised in order.
const GraphTopicRegistration kCurveFamilyTopicRegistration{kCurveFamilyTopic};

}  // namespace kv
