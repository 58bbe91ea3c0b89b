// The sheet of the conic-section windows: the conic of the window with
// midpoint formula (with its straight line, or its characteristics at the
// analysed position) or of the window in axis-parallel position, its
// equation rebuilt from the window's edits and the result labels copied.
#include <cmath>
#include <vector>

#include "core/forms/NumberFieldText.h"
#include "core/forms/ReportKind.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

namespace {

// Text is the usual form for numbers printed as typed. Raw keeps trailing zeros and is used for
// the slope and intercept of the straight line, so those two appear exactly as entered apart from
// outer blanks.
QString Text(const MaskEdit* edit) { return TrimTrailingZeros(Trim(edit->Text())); }
QString Raw(const MaskEdit* edit) { return Trim(edit->Text()); }
// Goes through StripBlanks where ValueOf only uses Trim; NText is the text counterpart of this
// one. The parabola pages read their shifts with this pair, the ellipse and hyperbola pages with
// ValueOf and Text, so a number and its printed text go through the same blank handling.
double NumberOf(const MaskEdit* edit) { return static_cast<double>(StrToFloat(StripBlanks(edit->Text()))); }
double ValueOf(const MaskEdit* edit) { return static_cast<double>(StrToFloat(Trim(edit->Text()))); }
QString General(double v) { return FloatToStr(v); }
QString NText(const MaskEdit* edit) { return TrimTrailingZeros(StripBlanks(edit->Text())); }
// Drops the sign because the caller has already written it: a shift of -3 becomes "+" followed by
// "3".
QString Amount(double v) { return TrimTrailingZeros(General(std::fabs(v))); }
QString Caption(const Label* label) { return label->Caption(); }

// What the two windows share on the page of the analysis.
struct AnalysisWindow {
    // A non-owning view of one window, so that KindOf and AnalysisPage serve both window classes.
    // Values is a reference into the window, so the view must not outlive it; the callers only
    // build it as a temporary. The Of overloads fill it by position, so a change in member order
    // has to be made there as well.
    const PageControl* Pages;
    const TabSheet *Sheet1, *Sheet2, *Sheet3, *Sheet4, *Sheet5, *Sheet6;
    const MaskEdit* P1X;
    const Label *HalbA, *HalbB, *Param, *Exz, *NumExz, *Punkt1, *Punkt2;
    const std::array<Label*, 12>& Values;
};

enum class Kind { Hyperbola, Ellipse, Parabola };

// The active page alone decides the kind: sheets 1 and 3 are the equation and the parametric form
// of the hyperbola, 2 and 4 those of the ellipse. Everything else, sheets 5 and 6 included, counts
// as a parabola.
Kind KindOf(const AnalysisWindow& w) {
    const QWidget* page = w.Pages->ActivePage();
    if (page == w.Sheet1 || page == w.Sheet3) return Kind::Hyperbola;
    if (page == w.Sheet2 || page == w.Sheet4) return Kind::Ellipse;
    return Kind::Parabola;
}

void TitleAndType(ReportSurface& page, const QString& title, Kind kind, bool axisParallel) {
    page.CentreLabel(21);
    page.SetLabelText(21, title);
    page.SetLabelText(108, kind == Kind::Hyperbola ? (axisParallel ? QStringLiteral("Type : HYPERBOLA")
                                                                   : QStringLiteral("Type : HYPERBOLA"))
                           : kind == Kind::Ellipse ? QStringLiteral("Type : ELLIPSE")
                                                   : QStringLiteral("Type : PARABOLA"));
}

// The page of the analysis (the second variant and the axis-parallel window).
void AnalysisPage(ReportSurface& page, const AnalysisWindow& w, bool axisParallel) {
    // The label numbers are fixed slots of the report page whose meaning changes with the sheet:
    // slot 19 takes the parameter of a parabola here, but axis b of the other kinds.
    const Kind kind = KindOf(w);
    const QString x0 = Text(w.P1X);
    auto set = [&page](int number, const QString& text) { page.SetLabelText(number, text); };
    // Results are addressed by numbers 36 to 47, mapped to indices 0 to 11 of the twelve labels:
    // value(36) reads Values[0], value(47) reads Values[11]. The index is unchecked, so a number
    // outside that range would read past the array.
    auto value = [&w](int number) { return Caption(w.Values[static_cast<std::size_t>(number - 36)]); };
    set(75, QStringLiteral("Analysed pos. : X = ") + x0);
    const bool spaced = axisParallel && kind == Kind::Parabola;
    set(17, (spaced ? QStringLiteral("Point 1 : ") : QStringLiteral("Point1 : ")) + Caption(w.Punkt1) +
                (spaced ? QStringLiteral("  Point 2 : ") : QStringLiteral("  Point2 : ")) + Caption(w.Punkt2));
    // Collects the slots to enable while the texts are set. A slot that is filled but missing from
    // this list is not enabled here, so a new text needs its number added as well.
    std::vector<int> enabled{21, 108, 74, 75, 17, 19, 59, 20, 22, 51, 101, 66, 67, 68, 69, 70, 71};
    if (kind == Kind::Parabola) {
        set(19, QStringLiteral("Parameter 2p: ") + Caption(w.Param));
    } else {
        set(18, QStringLiteral("Axis a: ") + Caption(w.HalbA));
        set(19, QStringLiteral("Axis b: ") + Caption(w.HalbB));
        set(90, QStringLiteral("Parameter 2p: ") + Caption(w.Param));
        set(94, QStringLiteral("Eccentricity: ") + Caption(w.Exz));
        set(58, QStringLiteral("Num. eccentricity: ") + Caption(w.NumExz));
        // These four slots carry the values that the parabola branch leaves out, so they join the
        // list only for ellipse and hyperbola.
        enabled.insert(enabled.end(), {18, 90, 94, 58});
    }
    // Only the wording differs: the equation page of the axis-parallel parabola spells the heading
    // out, while its parametric page, sheet 6, keeps the short form.
    const bool characters = axisParallel && w.Pages->ActivePage() == w.Sheet5;
    set(59, (characters ? QStringLiteral("Characters at pos. X = ") : QStringLiteral("Charact. at pos. X = ")) + x0);
    page.AddLabelFontStyle(59, fsBold | fsUnderline);
    const bool shortCurvature = axisParallel && kind != Kind::Parabola;
    const std::pair<int, QString> lines[] = {
        {20, QStringLiteral("Tangent 1: ") + value(36)},
        {22, QStringLiteral("Tangent 2: ") + value(37)},
        {51, QStringLiteral("Normal 1: ") + value(38)},
        {101, QStringLiteral("Normal 2: ") + value(39)},
        {66, QStringLiteral("Tangent length: ") + value(40)},
        {67, QStringLiteral("Normal length: ") + value(41)},
        {68, QStringLiteral("Subnormal: ") + value(42)},
        {69, QStringLiteral("Subtangent: ") + value(43)},
        {70, (shortCurvature ? QStringLiteral("Radius of curv: ") : QStringLiteral("Radius of curv.: ")) + value(44)},
        {71, (shortCurvature ? QStringLiteral("Centre of curv: ") : QStringLiteral("Centre of curv.: ")) + value(45)},
    };
    for (const auto& [number, text] : lines) set(number, text);
    // Only the ellipse is closed, so perimeter and area exist for it alone. The slots run against
    // the order of the results: 115 takes value 47, 116 takes value 46.
    if (kind == Kind::Ellipse) {
        set(115, QStringLiteral("Perimeter p: ") + value(47));
        set(116, QStringLiteral("Area A: ") + value(46) + (axisParallel ? QStringLiteral(" SU") : QString()));
        enabled.insert(enabled.end(), {115, 116});
    }
    for (int number : enabled) page.SetLabelsEnabled({number}, true);
}

// Both overloads list the members in the order in which AnalysisWindow declares them. Several
// neighbours have the same type, so two swapped labels would still compile and print under the
// wrong caption.
AnalysisWindow Of(const MidpointConicWindow& w) {
    return {w.PageControl1, w.TabSheet1, w.TabSheet2, w.TabSheet3, w.TabSheet4, w.TabSheet5, w.TabSheet6, w.Ed_P1X,
            w.Lbl_Halb_a, w.Lbl_Halb_b, w.Lbl_Param, w.Lbl_Exz,   w.Lbl_Num_Exz, w.Lbl_Punkt1, w.Lbl_Punkt2, w.Values};
}

AnalysisWindow Of(const AxisParallelConicWindow& w) {
    return {w.PageControl1, w.TabSheet1, w.TabSheet2, w.TabSheet3, w.TabSheet4, w.TabSheet5, w.TabSheet6, w.Ed_P1X,
            w.Lbl_Halb_a, w.Lbl_Halb_b, w.Lbl_Param, w.Lbl_Exz,   w.Lbl_Num_Exz, w.Lbl_Punkt1, w.Lbl_Punkt2, w.Values};
}

// The midpoint equation of the window with midpoint formula.
QString MidpointEquation(const MidpointConicWindow& w) {
    // Picks the form by page: sheets 1, 2 and 5 give the implicit equation, the others the
    // parametric one. With 9, 4 and 1 in the edits, sheet 1 gives " X^2/9 - Y^2/4 = 1".
    const QWidget* p = w.PageControl1->ActivePage();
    if (p == w.TabSheet1)
        return QStringLiteral(" X^2/") + Text(w.Ed_A) + QStringLiteral(" - Y^2/") + Text(w.Ed_B) +
               QStringLiteral(" = ") + Text(w.Ed_Zahl);
    if (p == w.TabSheet2)
        return QStringLiteral(" X^2/") + Text(w.Ed_A) + QStringLiteral(" + Y^2/") + Text(w.Ed_B) +
               QStringLiteral(" = ") + Text(w.Ed_Zahl);
    if (p == w.TabSheet3)
        return QStringLiteral(" X = +/-") + Text(w.Ed_A) + QStringLiteral("*COSH(K)    Y = ") + Text(w.Ed_B) +
               QStringLiteral("*SINH(K)");
    if (p == w.TabSheet4)
        return QStringLiteral(" X = ") + Text(w.Ed_A) + QStringLiteral("*COS(K)    Y = ") + Text(w.Ed_B) +
               QStringLiteral("*SIN(K)");
    if (p == w.TabSheet5) {
        // The hidden buttons of the opposite openings print with the sign of their parameter.
        const bool vertical = w.Rb_Parab3->Checked() || w.Rb_Parab4->Checked();
        // Options 2 and 4 negate the parameter, options 3 and 4 swap the axes. Option 4 with 1.5
        // entered gives -1 * 2 * 1.5 = -3, hence " X^2 = -3*Y".
        const double sign = (w.Rb_Parab2->Checked() || w.Rb_Parab4->Checked()) ? -1 : 1;
        const QString twice = TrimTrailingZeros(General(sign * 2 * NumberOf(w.Ed_Zahl)));
        return vertical ? QStringLiteral(" X^2 = ") + twice + QStringLiteral("*Y")
                        : QStringLiteral(" Y^2 = ") + twice + QStringLiteral("*X");
    }
    // Reached for the parametric parabola. The factor is parsed and formatted again instead of
    // being copied as typed. The first option has no test of its own: it is the final return,
    // taken when none of the other three is checked.
    const QString t = General(NumberOf(w.Ed_B));
    if (w.Rb_Parab2->Checked()) return QStringLiteral(" X = -K^2      Y = ") + t + QStringLiteral("*K");
    if (w.Rb_Parab3->Checked()) return QStringLiteral(" Y = K^2      X = ") + t + QStringLiteral("*K");
    if (w.Rb_Parab4->Checked()) return QStringLiteral(" Y = -K^2      X = ") + t + QStringLiteral("*K");
    return QStringLiteral(" X = K^2      Y = ") + t + QStringLiteral("*K");
}

void MidpointSheet(ReportSurface& page, const MidpointConicWindow& w) {
    // Variant 2 has been handled by ConicSectionSheet before this call, so any value other than 0
    // means the analysis page here.
    const bool line = ConicSectionVariant == 0;
    const Kind kind = KindOf(Of(w));
    TitleAndType(page,
                 line ? QStringLiteral("Conic section with midpoint formula - Straight line")
                      : QStringLiteral("Conic sections with midpoint formula"),
                 kind, false);
    page.SetLabelText(74, MidpointEquation(w));
    if (!line) {
        // AnalysisPage enables its own slots, including 21, 108 and 74 filled above, so nothing is
        // left to do after it.
        AnalysisPage(page, Of(w), false);
        return;
    }
    QString lineText;
    // The line is described the way it was entered, by slope and intercept or by two points. If
    // neither option is checked, lineText stays empty and its slot prints blank.
    if (w.Rb_Steigung->Checked()) {
        // A negative intercept brings its own sign, otherwise a plus is put in front: slope 3 with
        // "2" gives "Y = 3 *X +2", with "-2" it gives "Y = 3 *X -2".
        const QString b = w.Ed_Ger_B->Text().contains(u'-') ? Raw(w.Ed_Ger_B) : u'+' + Raw(w.Ed_Ger_B);
        lineText = QStringLiteral("Y = ") + Raw(w.Ed_Ger_X) + QStringLiteral(" *X ") + b;
    } else if (w.Rb_Zweipkt->Checked()) {
        lineText = QStringLiteral("Line through P1(") + Text(w.Ed_P1X) + QStringLiteral(" / ") + Text(w.Ed_P1Y) +
                   u')' + (kind == Kind::Parabola ? QStringLiteral(" and P2(") : QStringLiteral(" and P2(")) +
                   Text(w.Ed_P2X) + QStringLiteral(" / ") + Text(w.Ed_P2Y) + u')';
    }
    const QString heading = kind == Kind::Hyperbola ? QStringLiteral("Intersection points Hyperbola - Straight line:  ")
                            : kind == Kind::Ellipse ? QStringLiteral("Intersection points Ellipse - Straight line:  ")
                                                    : QStringLiteral("Intersection points Parabola - Straight line:  ");
    // The points are copied from the window's labels, not computed here, so the sheet shows
    // whatever the window displays at that moment.
    const QString cuts = heading + Caption(w.Lbl_Schnittp_1) + QStringLiteral("    ") + Caption(w.Lbl_Schnittp_2);
    // A parabola has no half axes and its eccentricities are not printed, so the line block moves
    // up: its heading takes slot 19, and slots 90 and 94 hold the line and the intersections
    // instead of axis b and the parameter.
    if (kind == Kind::Parabola) {
        page.SetLabelText(17, QStringLiteral("Parameter 2p: ") + Caption(w.Lbl_Param));
        page.SetLabelText(19, QStringLiteral("LINE:"));
        page.AddLabelFontStyle(19, fsBold | fsUnderline);
        page.SetLabelText(90, lineText);
        page.SetLabelText(94, cuts);
        page.SetLabelsEnabled({21, 108, 74, 17, 19, 90, 94}, true);
        return;
    }
    page.SetLabelText(19, QStringLiteral("Axis a: ") + Caption(w.Lbl_Halb_a));
    page.SetLabelText(90, QStringLiteral("Axis b: ") + Caption(w.Lbl_Halb_b));
    page.SetLabelText(94, QStringLiteral("Parameter 2p: ") + Caption(w.Lbl_Param));
    page.SetLabelText(58, QStringLiteral("Eccentricity: ") + Caption(w.Lbl_Exz));
    page.SetLabelText(59, QStringLiteral("Num. eccentricity: ") + Caption(w.Lbl_Num_Exz));
    // Set to an empty text for the ellipse, because slot 20 is enabled below for both kinds and
    // must not show asymptotes there.
    page.SetLabelText(20, kind == Kind::Hyperbola ? QStringLiteral("Asymptotes : ") + Caption(w.Lbl_Asympt_1) +
                                                        QStringLiteral("      ") + Caption(w.Lbl_Asympt_2)
                                                  : QString());
    page.SetLabelText(51, QStringLiteral("LINE:"));
    page.AddLabelFontStyle(51, fsBold | fsUnderline);
    page.SetLabelText(101, lineText);
    page.SetLabelText(66, cuts);
    page.SetLabelsEnabled({21, 108, 74, 19, 90, 94, 58, 59, 20, 51, 101, 66}, true);
}

// One shift of the explicit pages: nothing at 0, "(V-c)" for c > 0, "(V+|c|)" below.
QString ShiftedSquare(const QString& variable, double shift, const QString& positive) {
    // The parameter positive is the text as typed and is used only when shift > 0; a negative
    // shift is printed from the number through Amount. For X, 3 gives "(X-3)" and -3 gives
    // "(X+3)". The caller appends the exponent, so a zero shift leaves a plain "X^2".
    if (shift == 0) return variable;
    if (shift > 0) return u'(' + variable + u'-' + positive + u')';
    return u'(' + variable + u'+' + Amount(shift) + u')';
}

// For the parametric forms, where the shift is added to the coordinate, so the sign is not
// reversed as in ShiftedSquare. A negative text already starts with its minus: 3 gives "+3", -3
// gives "-3", and 0 adds nothing.
QString SignedShift(double shift, const QString& text) {
    if (shift == 0) return {};
    return shift > 0 ? u'+' + text : text;
}

QString AxisParallelEquation(const AxisParallelConicWindow& w) {
    const QWidget* p = w.PageControl1->ActivePage();
    if (p == w.TabSheet1 || p == w.TabSheet2) {
        const double c = ValueOf(w.Ed_C), d = ValueOf(w.Ed_D);
        const QString x = ShiftedSquare(QStringLiteral("X"), c, Text(w.Ed_C)) + QStringLiteral("^2/") + Text(w.Ed_A);
        const QString y = ShiftedSquare(QStringLiteral("Y"), d, Text(w.Ed_D)) + QStringLiteral("^2/") + Text(w.Ed_B);
        // With A = 9, B = 4, C = 2, D = -1 and right side 1, sheet 2 gives "(X-2)^2/9+(Y+1)^2/4 =
        // 1".
        return x + (p == w.TabSheet1 ? u'-' : u'+') + y + QStringLiteral(" = ") + Text(w.Ed_Zahl);
    }
    if (p == w.TabSheet3 || p == w.TabSheet4) {
        const double c = ValueOf(w.Ed_C), d = ValueOf(w.Ed_D);
        const bool hyperbola = p == w.TabSheet3;
        return (hyperbola ? QStringLiteral("X = +/-") : QStringLiteral("X = ")) + Text(w.Ed_A) +
               (hyperbola ? QStringLiteral("*COSH(K)") : QStringLiteral("*COS(K)")) + SignedShift(c, Text(w.Ed_C)) +
               QStringLiteral("   Y = ") + Text(w.Ed_B) + (hyperbola ? QStringLiteral("*SINH(K)") : QStringLiteral("*SIN(K)")) +
               SignedShift(d, Text(w.Ed_D));
    }
    // On sheet 5 the roles of the two edits are exchanged: C shifts Y and D shifts X. On sheet 6,
    // as on the ellipse and hyperbola pages, C belongs to X and D to Y.
    const double c = NumberOf(w.Ed_C), d = NumberOf(w.Ed_D);
    if (p == w.TabSheet5) {
        // The edit holds half the printed factor. With 2 entered, C = 1 and D = -3 the result is
        // "(Y-1)^2 = 4*(X+3)".
        const QString twice = General(2 * NumberOf(w.Ed_Zahl));
        QString y = QStringLiteral("Y^2");
        if (c != 0) y = ShiftedSquare(QStringLiteral("Y"), c, NText(w.Ed_C)) + QStringLiteral("^2");
        return y + QStringLiteral(" = ") + twice + u'*' + ShiftedSquare(QStringLiteral("X"), d, NText(w.Ed_D));
    }
    const QString x = (w.Rb_Parab2->Checked() ? QStringLiteral("X = -K^2") : QStringLiteral("X = K^2")) +
                      SignedShift(c, NText(w.Ed_C));
    return x + QStringLiteral("   Y = ") + NText(w.Ed_B) + QStringLiteral("*K") + SignedShift(d, NText(w.Ed_D));
}

// Chooses the window by the global variant: 2 is the axis-parallel window, everything else the
// midpoint window. If the chosen window does not exist, the page is left untouched.
void ConicSectionSheet(ReportSurface& page) {
    if (ConicSectionVariant == 2) {
        if (!gAxisParallelConicWindow) return;
        const AxisParallelConicWindow& w = *gAxisParallelConicWindow;
        TitleAndType(page, QStringLiteral("Conic sections in x-parallel position"), KindOf(Of(w)), true);
        page.SetLabelText(74, AxisParallelEquation(w));
        AnalysisPage(page, Of(w), true);
        return;
    }
    if (gMidpointConicWindow) MidpointSheet(page, *gMidpointConicWindow);
}

// ConicSectionSheet is not called by name anywhere in this file; it is handed over as a function
// pointer while this namespace-scope object is initialised. Removing the object would cut the
// sheet off from its report kind.
const ReportRegistration kKind{
    ResultsReportKind{kReportConicSection, RowSource::OnePass, nullptr, nullptr, &ConicSectionSheet}};

}  // namespace

}  // namespace kv
