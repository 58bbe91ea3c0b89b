// "Quadrilateral": the calculation as the window runs it, the hand-off of
// the figure to the graph window and the twelve examples.
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/PlaneFigureWindowParts.h"
#include "topics/geometry/QuadrilateralMath.h"
#include "topics/geometry/QuadrilateralWindow.h"

namespace kv {

namespace {

// Turns typed measures into results, a figure for the graph window and ready-made examples.
// Btn_BerechnenClick reads the visible edits, calls the solver for the checked kind and passes a
// solved result to Store, which keeps it in the shared Quad variables. These link the steps: they
// stand in for edits left empty in a later calculation and give Btn_GraphClick its measures, so
// the graph needs a calculation first. RunExample fills the edits and calls the same two button
// handlers.
constexpr int kNoComputation = 105;
constexpr int kAngleTooLarge = 106;
constexpr int kDeltoidAngle = 107;

QString Number(long double value) { return FormatResultNumber(true, value); }

// Rectangle is the fallback, so it is also the answer while none of the four buttons is checked.
QuadrilateralKind KindOf(const QuadrilateralWindow& w) {
    if (w.RG_Parallel->Checked()) return QuadrilateralKind::Parallelogram;
    if (w.RG_Trapez->Checked()) return QuadrilateralKind::Trapezoid;
    if (w.RG_Drachen->Checked()) return QuadrilateralKind::Deltoid;
    return QuadrilateralKind::Rectangle;
}

// Copies only the measures the kind supplies; the others keep their values from earlier
// calculations. The early returns go from the fewest measures to the most: rectangle, then
// deltoid, then trapezoid and parallelogram.
void Store(const QuadrilateralMeasures& m, QuadrilateralKind kind) {
    QuadSideA = static_cast<double>(m.A);
    // For a rectangle a B of 0 leaves the previous side in place; the other kinds store B as it
    // is.
    if (kind != QuadrilateralKind::Rectangle || m.B != 0) QuadSideB = static_cast<double>(m.B);
    QuadDiagonalE = static_cast<double>(m.E);
    QuadDiagonalF = static_cast<double>(m.F);
    QuadArea = static_cast<double>(m.Area);
    // QuadAux carries the perimeter on to ShowParallelogramResults.
    QuadAux = static_cast<double>(m.Perimeter);
    if (kind == QuadrilateralKind::Rectangle) return;
    QuadAlpha = static_cast<double>(m.Alpha);
    if (kind == QuadrilateralKind::Deltoid) return;
    QuadHeight = static_cast<double>(m.H);
    QuadAngle = static_cast<double>(m.Angle);
    if (kind == QuadrilateralKind::Trapezoid) QuadParallelSide = static_cast<double>(m.C);
    else QuadHeightB = static_cast<double>(m.HeightB);
}

}  // namespace

std::uint16_t QuadrilateralWindow::CountFilledEdits() const { return CountTypedEdits(Edits(), this); }

// Empties the result labels before the message, so no earlier result stands beside a refusal. The
// argument carries, for example, the number of values needed.
void QuadrilateralWindow::Refuse(int message, const QString& argument) {
    ClearFields(this, {Lbl_Diag_E, Lbl_Diag_F, Lbl_Flaeche, LbL_Umfang, Lbl_Hb, Lbl_DiagWinkel});
    ShowCatalogueMessage(message, {argument},
                         message == kNoComputation ? MsgDlgType::Error : MsgDlgType::Information, 0);
}

// The area label stands for the whole result, so this has to be called after the labels are
// filled.
void QuadrilateralWindow::ApplyGraphButtonRule() {
    Btn_Graph->SetEnabled(!Lbl_Flaeche->Caption().isEmpty() && Lbl_Flaeche->isVisibleTo(this));
}

// Works in the order read, solve, store, show. Every exit before Store leaves the shared measures
// as they were, so a refused input does not alter what a later calculation falls back on.
void QuadrilateralWindow::Btn_BerechnenClick(QObject*) {
    const QuadrilateralKind kind = KindOf(*this);
    const int given = CountFilledEdits();
    // Indexed like Edits(). The entry of a hidden edit stays empty, so text left over from another
    // kind is not used.
    std::array<std::optional<long double>, kParallelogramMeasureCount> typed;
    try {
        const std::vector<MaskEdit*> edits = Edits();
        for (std::size_t k = 0; k < edits.size(); ++k)
            if (edits[k]->isVisibleTo(this)) typed[k] = TypedMeasure(edits[k]);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // an empty edit leaves the measure as the last calculation left it
    const auto value = [&typed](std::size_t k, double kept) { return typed[k].value_or(kept); };
    QuadrilateralResult r;
    switch (kind) {
    // The count goes along with the values because a kept measure looks just like a typed one to
    // the solver.
    case QuadrilateralKind::Rectangle: r = SolveRectangle(given, value(0, QuadSideA), value(1, QuadSideB)); break;
    case QuadrilateralKind::Trapezoid:
        r = SolveTrapezoid(given, value(0, QuadSideA), value(1, QuadParallelSide), value(2, QuadHeight),
                           value(3, QuadAlpha));
        break;
    case QuadrilateralKind::Deltoid: r = SolveDeltoid(given, value(0, QuadSideA), value(1, QuadSideB), value(2, QuadAlpha)); break;
    case QuadrilateralKind::Parallelogram: {
        // This solver is told which measures are given, so the unknown ones go in as 0 and no kept
        // value is used. Sides 2 and 6 with angle 60 set flags 0, 1 and 3.
        ParallelogramGiven which{};
        std::array<long double, kParallelogramMeasureCount> values{};
        for (std::size_t k = 0; k < values.size(); ++k) {
            which[k] = typed[k].has_value();
            values[k] = typed[k].value_or(0);
        }
        r = SolveParallelogram(which, values);
        break;
    }
    }
    switch (r.Outcome) {
    case QuadrilateralOutcome::TooFew: return Refuse(kTooFewValues, QString::number(r.Needed));
    case QuadrilateralOutcome::TooMany: return Refuse(kTooManyValues, QString::number(r.Needed));
    case QuadrilateralOutcome::AngleTooLarge: return Refuse(kAngleTooLarge);
    case QuadrilateralOutcome::DeltoidAngle: return Refuse(kDeltoidAngle);
    case QuadrilateralOutcome::Infinite: return Refuse(kInfinite);
    case QuadrilateralOutcome::NoComputation: return Refuse(kNoComputation);
    case QuadrilateralOutcome::Solved: break;
    }
    const QuadrilateralMeasures& m = r.Measures;
    Store(m, kind);
    if (kind == QuadrilateralKind::Parallelogram) return ShowParallelogramResults();
    Lbl_Diag_E->SetCaption(Number(m.E));
    Lbl_Diag_F->SetCaption(Number(m.F));
    Lbl_Flaeche->SetCaption(Number(m.Area));
    LbL_Umfang->SetCaption(Number(m.Perimeter));
    if (kind != QuadrilateralKind::Rectangle) {
        Lbl_DiagWinkel->SetVisible(true);
        Lbl_DiagWinkel->SetCaption(Number(m.Angle) + u'\u00B0');
    }
    ApplyGraphButtonRule();
}

// Writes all six measures back into the edits, the given ones included. It reads the shared
// variables and not the solver's result, so Store must have run. Only QuadAlpha keeps its sign;
// the rest are shown as magnitudes.
void QuadrilateralWindow::ShowParallelogramResults() {
    SetEditMasks(Edits(), QString::fromUtf16(kMeasureEditMask));
    Ed_1->SetText(FloatToStr(std::fabs(QuadSideA)));
    Ed_2->SetText(FloatToStr(std::fabs(QuadSideB)));
    Ed_3->SetText(FloatToStr(std::fabs(QuadHeight)));
    Ed_4->SetText(FloatToStr(QuadAlpha));
    Ed_Diag_E->SetText(FloatToStr(std::fabs(QuadDiagonalE)));
    Ed_Diag_F->SetText(FloatToStr(std::fabs(QuadDiagonalF)));
    Lbl_Hb->SetVisible(true);
    Lbl_DiagWinkel->SetVisible(true);
    Lbl_Hb->SetCaption(Number(std::fabs(QuadHeightB)));
    LbL_Umfang->SetCaption(Number(std::fabs(QuadAux)));
    Lbl_Flaeche->SetCaption(Number(std::fabs(QuadArea)));
    Lbl_DiagWinkel->SetCaption(Number(std::fabs(QuadAngle)) + u'\u00B0');
    AlignMaskEditNumbersOrClear(Edits());
    ApplyGraphButtonRule();
}

void QuadrilateralWindow::Btn_GraphClick(QObject*) {
    SetLinearScalingForGraph();
    const QuadrilateralKind kind = KindOf(*this);
    QuadrilateralMeasures m;
    m.A = QuadSideA;
    m.B = QuadSideB;
    m.C = QuadParallelSide;
    m.H = QuadHeight;
    m.Alpha = QuadAlpha;
    m.E = QuadDiagonalE;
    m.F = QuadDiagonalF;
    long double a = 0, alpha = 0;
    if (kind == QuadrilateralKind::Deltoid) {
        // the calculation leaves 90 in the angle: the deltoid's own comes from its edits
        if (!TryStrToFloat(StripBlanks(Ed_1->Text()), a) || !TryStrToFloat(StripBlanks(Ed_3->Text()), alpha)) return;
    }
    const QuadrilateralCorners corners = QuadrilateralCornersOf(kind, m, a, alpha);
    for (std::size_t k = 0; k < 4; ++k) {
        QuadrilateralArrayA[k] = static_cast<double>(corners.X[k]);
        QuadrilateralArrayB[k] = static_cast<double>(corners.Y[k]);
    }
    // Item 0 is always handed over. Either box adds 1 and 2, so Chb_Alles covers what Chb_Diag
    // adds.
    QStringList items{QStringLiteral("0")};
    if (Chb_Diag->Checked() || Chb_Alles->Checked()) items << QStringLiteral("1") << QStringLiteral("2");
    // the graph window knows the topic by its form variable: no flag
    GraphHandOff handOff;
    handOff.Items = items;
    ShowInGraphWindow(handOff);
    ResetLinearScalingAfterGraph();
}

// --- examples --------------------------------------------------------------------------

void QuadrilateralWindow::RunExample(QObject* Sender, const Example& example) {
    // Parallelogram examples set the flags even when they are purely numerical.
    const bool withFlags = example.graphical || example.kind == 1;
    if (withFlags) {
        ExampleRunning = 1;
        GraphShowText = example.showText ? 1 : 0;
    }
    if (example.graphical) {
        ApplyExampleColours(Sender);
        CheckBox* boxes[] = {Chb_Werte, Chb_Color, Chb_Punkt, Chb_Diag, Chb_Alles};
        for (std::size_t k = 0; k < 5; ++k) boxes[k]->SetChecked(example.display[k]);
    } else if (example.kind == 1) {
        Chb_Werte->SetChecked(true);
    }
    FocusTopPanel();
    RadioButton* buttons[] = {RG_Rechteck, RG_Parallel, RG_Trapez, RG_Drachen};
    // The kind is an index into buttons: 0 rectangle, 1 parallelogram, 2 trapezoid, 3 deltoid.
    // Choosing it and calling Btn_LoeschenClick come before the values are written, so neither can
    // overwrite them.
    buttons[example.kind]->SetChecked(true);
    Btn_LoeschenClick(Sender);
    const std::vector<MaskEdit*> edits = {Ed_1, Ed_2, Ed_3, Ed_4};
    // Only edits that get a value are collected: {"2", "6", nullptr, "60"} gives Ed_1, Ed_2 and
    // Ed_4.
    std::vector<MaskEdit*> filled;
    for (std::size_t k = 0; k < 4; ++k)
        if (example.values[k]) filled.push_back(edits[k]);
    // A rectangle gets its masks before the texts, the other kinds only after the calculation has
    // read them.
    if (example.kind == 0) SetEditMasks(filled, QString::fromUtf16(kMeasureEditMask));
    for (std::size_t k = 0; k < 4; ++k)
        if (example.values[k]) edits[k]->SetText(QString::fromLatin1(example.values[k]));
    Btn_BerechnenClick(Sender);
    if (example.kind != 0) SetEditMasks(filled, QString::fromUtf16(kMeasureEditMask));
    AlignMaskEditNumbers(filled);
    if (example.graphical) {
        // The graph opens only if its button is enabled, but the style is restored either way, as
        // the counterpart of ApplyExampleColours.
        if (Btn_Graph->Enabled()) Btn_GraphClick(Sender);
        RestoreTopicStyle();
    }
}

namespace {
// The flags follow the order Chb_Werte, Chb_Color, Chb_Punkt, Chb_Diag, Chb_Alles.
constexpr std::array<bool, 5> kPlain{false, true, true, false, false};   // fill and points
constexpr std::array<bool, 5> kMarked{true, false, false, false, true};  // values and all marks
// Fills the field for numerical examples; RunExample reads display only when graphical is set.
constexpr std::array<bool, 5> kUnset{};
}  // namespace

// The fields are kind, texts for Ed_1 to Ed_4, graphical, display and showText. By geometry, sides
// 8 and 6 have a diagonal of 10, an area of 48 and a perimeter of 28.
void QuadrilateralWindow::Beispiel1Click(QObject* S) { RunExample(S, {0, {"8", "6", nullptr, nullptr}, false, kUnset, false}); }
void QuadrilateralWindow::Beispiel3Click(QObject* S) { RunExample(S, {0, {"4", "8", nullptr, nullptr}, true, kPlain, false}); }
void QuadrilateralWindow::Beispiel2Rechteckgraphisch1Click(QObject* S) {
    RunExample(S, {0, {"8", "6", nullptr, nullptr}, true, kMarked, true});
}
// The height is left open. Although no graph is drawn, showText takes effect because kind 1 sets
// the flags.
void QuadrilateralWindow::Beispiel2Click(QObject* S) { RunExample(S, {1, {"2", "6", nullptr, "60"}, false, kUnset, true}); }
void QuadrilateralWindow::Beispiel4Click(QObject* S) { RunExample(S, {1, {"10", "8", nullptr, "70"}, true, kPlain, false}); }
void QuadrilateralWindow::Beispiel2ParallGraphClick(QObject* S) { RunExample(S, {1, {"10", "7", nullptr, "30"}, true, kMarked, true}); }
void QuadrilateralWindow::BeispielParallelogrammnumerisch1Click(QObject* S) {
    // The trapezoid takes all four values: side 13, parallel side 4, height 7, angle 40.
    RunExample(S, {2, {"13", "4", "7", "40"}, false, kUnset, false});
}
void QuadrilateralWindow::BeispielTrapezgraphisch1Click(QObject* S) { RunExample(S, {2, {"10", "6", "7", "80"}, true, kPlain, false}); }
void QuadrilateralWindow::Beispiel2Trapezgraphisch1Click(QObject* S) { RunExample(S, {2, {"6", "8", "5", "60"}, true, kMarked, true}); }
void QuadrilateralWindow::BeispielDrachenvierecknumerisch1Click(QObject* S) {
    // A deltoid has its angle in the third edit, where Btn_GraphClick reads it again, so the
    // fourth stays empty.
    RunExample(S, {3, {"6", "12", "30", nullptr}, false, kUnset, false});
}
void QuadrilateralWindow::BeispielDrachenviereckgraphisch1Click(QObject* S) {
    RunExample(S, {3, {"5", "15", "60", nullptr}, true, kPlain, false});
}
void QuadrilateralWindow::Beispiel2Drachenviereckgraphisch1Click(QObject* S) {
    // As in the other kinds, kMarked goes with showText on and kPlain with showText off.
    RunExample(S, {3, {"10", "8", "80", nullptr}, true, kMarked, true});
}

}  // namespace kv
