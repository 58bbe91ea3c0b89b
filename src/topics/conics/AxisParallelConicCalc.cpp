// "Conic sections in axis-parallel position": "&Calculate", "&Graph", the
// examples and the standard commands.
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/HelpSystem.h"
#include "topics/conics/ConicSectionMath.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/ConicSectionTexts.h"
#include "topics/conics/ConicWindowParts.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

namespace {

// Turns the input fields, or in a graph mode the points of the graph, into an AxisConic, has its
// characteristics and its analysis at x0 computed, and leaves the results in labels and in the
// shared AxisConic and ConicAxisFig variables. Btn_GraphClick runs Btn_BerechnenClick first,
// learns from AxisConicInputRejected whether it succeeded, and then builds parametric formulas in
// K from the half-axes or the field texts. The examples fill the fields and go through the same
// two handlers. Unreadable numbers travel as ConvertError, which both handlers catch and show as a
// message.
long double Number(const MaskEdit* edit, bool stripped) {
    const long double v = StrToFloat(stripped ? StripBlanks(edit->Text()) : Trim(edit->Text()));
    // Tested as a double because the conic is computed in double: where long double is wider,
    // 1e400 is finite there but becomes infinite here.
    if (!std::isfinite(static_cast<double>(v)))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Trim(edit->Text())));
    return v;
}

// Appends to both lists or to neither, so that equal indexes always belong to the same point.
void AddPoint(ConicPoint p) {
    if (!AxisConicPointListX || !AxisConicPointListY) return;
    AxisConicPointListX->append(FloatToStr(p.X));
    AxisConicPointListY->append(FloatToStr(p.Y));
}

}  // namespace

// AxisConicInputRejected reports the outcome: 1 after a refusal, 0 once a real conic is found. Two
// early returns leave it untouched, namely a parabola with neither opening button checked and an
// unreal conic in a graph mode, so a caller that needs the answer must set it to 1 beforehand.
void AxisParallelConicWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (AxisConicPointListX) AxisConicPointListX->clear();
    if (AxisConicPointListY) AxisConicPointListY->clear();
    // The lists and these values are reset before any field is read, so a refused run keeps no
    // points of the one before.
    AxisConicFlagA = 1;
    AxisConicPointBuffer[0] = 0;
    AxisConicPoints[0] = AxisConicPoints[1] = 0;
    const QWidget* page = PageControl1->ActivePage();
    const bool hyperbola = page == TabSheet1 || page == TabSheet3;
    const bool ellipse = page == TabSheet2 || page == TabSheet4;
    // On TabSheet1 and TabSheet2 the fields hold coefficients and a right-hand number; on
    // TabSheet3 and TabSheet4 they hold the half-axes themselves.
    const bool explicitForm = page == TabSheet1 || page == TabSheet2;
    const QString name = hyperbola ? QStringLiteral("no hyperbola")
                         : ellipse ? QStringLiteral("no ellipse")
                                   : QStringLiteral("no parabola");
    const std::vector<QWidget*> characteristics{Lbl_Halb_a,  Lbl_Halb_b,   Lbl_Param,   Lbl_Exz,
                                                Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2};
    // A refused input leaves no result of an earlier run on show: the
    // characteristics and the analysis at x0 are hidden and emptied.
    auto clearResults = [&] {
        std::vector<QWidget*> results = characteristics;
        results.insert(results.end(), Values.begin(), Values.end());
        results.insert(results.end(), {Lbl_Punkt1, Lbl_Punkt2});
        SetControlsVisible(false, results);
        ClearFields(this, results);
    };
    // For values that can be read but give no such curve. The flag is set as well as the message
    // shown, since Btn_GraphClick stops on the flag.
    auto refuse = [&] {
        AxisConicInputRejected = 1;
        clearResults();
        ShowCatalogueMessage(121, {name}, MsgDlgType::Error, 0);
    };
    // In a graph mode the conic comes from PointX and PointY. The number fields below are still
    // converted, so an unreadable one ends the run there too.
    const bool mouse = GraphMode != kModeNone;
    AxisConic conic;
    double x0 = 0;
    try {
        // A parabola page converts just one of these three, Ed_Zahl on TabSheet5 and Ed_B on
        // TabSheet6. The others stay 0, so text left over in them cannot refuse the input.
        const long double a = (hyperbola || ellipse) ? Number(Ed_A, false) : 0;
        const long double b = (hyperbola || ellipse || page == TabSheet6) ? Number(Ed_B, false) : 0;
        const long double z = (hyperbola || ellipse || page == TabSheet5) ? Number(Ed_Zahl, false) : 0;
        if (!mouse) {
            // The explicit form divides by z, so z must not be 0 there. TabSheet3 and TabSheet4
            // divide by 1 and need only a and b.
            const bool zero = explicitForm ? (a == 0 || b == 0 || z == 0)
                              : page == TabSheet5 ? z == 0
                              : page == TabSheet6 ? b == 0
                                                  : (a == 0 || b == 0);
            if (zero) {
                refuse();
                return;
            }
        }
        // A parabola has one defining point less, so its indexes move down by one: vertex at 2 and
        // x0 at 3, against centre at 3 and x0 at 4 for the other conics.
        const bool panelParabola = ConicPanelParabola != 0;
        x0 = mouse ? PointX[panelParabola ? 3 : 4] : static_cast<double>(Number(Ed_P1X, true));
        conic.CentreX = mouse ? PointX[panelParabola ? 2 : 3] : static_cast<double>(Number(Ed_C, true));
        conic.CentreY = mouse ? PointY[panelParabola ? 2 : 3] : static_cast<double>(Number(Ed_D, true));
        if (hyperbola || ellipse) {
            conic.Kind = hyperbola ? ConicKind::Hyperbola : ConicKind::Ellipse;
            // A2 and B2 are squares of half-axes. On TabSheet1, a = 2, b = 1 and z = 0.5 give A2 =
            // 4 and B2 = 2; on TabSheet3, a = 2 and b = 1 give 4 and 1.
            double l = explicitForm ? a : a * a, h = explicitForm ? b : b * b, r = explicitForm ? z : 1;
            if (mouse) {
                // Half-axes from the points: point 2 counts by its horizontal distance from the
                // centre, point 1 by its vertical one. This replaces the field values whatever the
                // page.
                l = std::pow(PointX[2] - PointX[3], 2);
                h = std::pow(PointY[1] - PointY[3], 2);
                r = 1;
            }
            conic.A2 = l / r;
            conic.B2 = h / r;
        } else {
            if (!Rb_Parab1->Checked() && !Rb_Parab2->Checked()) return;
            const double sign = Rb_Parab2->Checked() ? -1 : 1;
            // TabSheet5 gives p directly. TabSheet6 gives the factor b of x = K^2, y = b*K, so y^2
            // = b^2*x = 2*p*x and p = b^2/2: b = 3 gives 4.5, or -4.5 with Rb_Parab2 checked.
            double p = page == TabSheet5 ? sign * z : sign * b * b / 2;
            if (mouse && page == TabSheet6) {
                p = (PointX[1] - PointX[2]) / 2;
                // Keeps the parabola from collapsing when points 1 and 2 have the same x.
                if (p == 0) p = 1e-10;
            }
            conic.Kind = ConicKind::Parabola;
            conic.Q = p;
        }
    } catch (const ConvertError& error) {
        AxisConicInputRejected = 1;
        clearResults();
        ShowErrorMessage(error.Message());
        return;
    }
    const ConicCharacteristics ch = CharacteristicsOf(conic);
    // In a graph mode this ends without a message, and the labels keep their last values.
    if (!ch.Real) {
        // Signs that leave no real curve (a negative square) give no result.
        if (!mouse) refuse();
        return;
    }
    Label50->setVisible(true);
    AxisConicSwitch = 0;
    // From here on the input counts as accepted, even if the curve has no usable point at x0.
    AxisConicInputRejected = 0;
    const double c = conic.CentreX, d = conic.CentreY;
    if (conic.Kind == ConicKind::Parabola) {
        Lbl_Param->SetCaption(ConicNumber(ch.Parameter));
        Lbl_Param->setVisible(true);
    } else {
        // Kept for Btn_GraphClick, which builds the hyperbola and ellipse formulas from them.
        AxisConicHalfAxisA = ch.HalfAxisA;
        AxisConicHalfAxisB = ch.HalfAxisB;
    }

    // The analysis at x0.
    std::vector<QWidget*> analysis(Values.begin(), Values.begin() + 10);
    analysis.insert(analysis.end(), {Lbl_Punkt1, Lbl_Punkt2});
    // Hidden first because the case at the new x0 may fill fewer labels than the last one did.
    SetControlsVisible(false, analysis);
    const ConicAnalysis an = AnalyseAt(conic, x0);
    const ConicAnalysisLabels analysisLabels{Values, Lbl_Punkt1, Lbl_Punkt2};
    const bool isEllipse = conic.Kind == ConicKind::Ellipse;
    // Only the analysis is dropped: no point enters the lists, but the characteristics further
    // down are still shown.
    if (an.Case == AnalysisCase::NoPoint || an.Case == AnalysisCase::OnePoint) {
        AxisConicFlagA = 0;
        Lbl_Punkt1->SetCaption(QStringLiteral("Function at pos. X = ") + StripBlanks(Ed_P1X->Text()) +
                               QStringLiteral(" not defined"));
        Lbl_Punkt1->setVisible(true);
        SetControlsVisible(false, {Lbl_Punkt2, Label50, Value(46), Value(47)});
    } else {
        AxisConicFlagB = 0;
        AxisConicFlagC = 0;
        if (an.Case == AnalysisCase::Regular) {
            const ConicLine lines[4] = {an.Tangent1, an.Tangent2, an.Normal1, an.Normal2};
            // Slots 1 to 8 hold slope and intercept in turn: tangents in 1/2 and 3/4, normals in
            // 5/6 and 7/8. Slot 0 is left for the special cases below.
            for (int k = 0; k < 4; ++k) {
                AxisConicPointBuffer[1 + 2 * k] = lines[k].Slope;
                AxisConicPointBuffer[2 + 2 * k] = lines[k].Intercept;
            }
            // The x and y of a point are not neighbours here: the first curve point is in 2 and 4,
            // the foot of the tangent on the line y = d in 3 and 5, the second curve point in 6
            // and 7.
            AxisConicPoints[2] = x0;
            AxisConicPoints[4] = an.Point1.Y;
            AxisConicPoints[3] = an.TangentFootX;
            AxisConicPoints[5] = d;
            AxisConicPoints[6] = x0;
            AxisConicPoints[7] = an.Point2.Y;
            // The same two curve points with the foot of the normal between them, again on y = d.
            ConicAxisFig1X = x0;
            ConicAxisFig1Y = an.Point1.Y;
            ConicAxisFig2X = an.NormalFootX;
            ConicAxisFig2Y = d;
            ConicAxisFig3X = x0;
            ConicAxisFig3Y = an.Point2.Y;
        } else if (an.Case == AnalysisCase::Vertex) {
            // One contact point only. The four line slots are cleared so that nothing of an
            // earlier run stays, and slot 0 carries d, the height of the axis.
            AxisConicFlagC = 1;
            for (int k = 1; k <= 4; ++k) AxisConicPointBuffer[k] = 0;
            AxisConicPoints[2] = x0;
            AxisConicPoints[4] = an.Point1.Y;
            AxisConicPointBuffer[0] = d;
        } else {
            // Both tangents are horizontal: with slope 0 the intercept is also the y of the
            // contact point, which is why it goes into AxisConicPoints too. Slot 0 carries c, the
            // x of the centre.
            AxisConicFlagB = 1;
            AxisConicPointBuffer[1] = AxisConicPointBuffer[3] = 0;
            AxisConicPointBuffer[2] = an.Tangent1.Intercept;
            AxisConicPointBuffer[4] = an.Tangent2.Intercept;
            AxisConicPoints[2] = AxisConicPoints[3] = x0;
            AxisConicPoints[4] = an.Tangent1.Intercept;
            AxisConicPoints[5] = an.Tangent2.Intercept;
            AxisConicPointBuffer[0] = c;
        }
        ShowConicAnalysis(analysisLabels, an, x0, c, d, isEllipse);
        AddPoint(an.Point1);
        // Points that coincide, having the same x0 and the same y, are listed once.
        if (an.Point1.Y != an.Point2.Y) AddPoint(an.Point2);
    }
    if (conic.Kind != ConicKind::Parabola) {
        Lbl_Halb_a->SetCaption(ConicNumber(ch.HalfAxisA));
        Lbl_Halb_b->SetCaption(ConicNumber(ch.HalfAxisB));
        Lbl_Param->SetCaption(ConicNumber(ch.Parameter));
        Lbl_Exz->SetCaption(ConicNumber(ch.LinearEccentricity));
        Lbl_Num_Exz->SetCaption(ConicNumber(ch.NumericalEccentricity));
        SetControlsVisible(true, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz});
        if (conic.Kind == ConicKind::Hyperbola) {
            SetControlsVisible(true, {Lbl_Asympt_1, Lbl_Asympt_2});
            AxisConicValueA = ch.AsymptoteSlope;
            AxisConicValueB = -ch.AsymptoteSlope;
            // Stored negated because the asymptotes read Y = k*(X - c) + d, the form the captions
            // below also use.
            AxisConicPoints[0] = -c;
            AxisConicPoints[1] = d;
            const QString k = ConicNumber(ch.AsymptoteSlope);
            const double sx = -c, sy = d;
            QString x = QStringLiteral("X");
            // A negative number brings its own minus, a positive one needs the plus, and 0 leaves
            // a plain X. With c = -1 and d = 1 the line has the form k*(X+1)+1, with c = 1 the
            // bracket becomes (X-1).
            if (sx < 0) x = QStringLiteral("(X") + ConicNumber(sx) + u')';
            if (sx > 0) x = QStringLiteral("(X+") + ConicNumber(sx) + u')';
            QString y;
            if (sy > 0) y = u'+' + ConicNumber(sy);
            if (sy < 0) y = ConicNumber(sy);
            Lbl_Asympt_1->SetCaption(QStringLiteral("Y = ") + k + u'*' + x + y);
            Lbl_Asympt_2->SetCaption(QStringLiteral("Y = -") + k + u'*' + x + y);
        }
    }
    MarkMissingSecondPoint(analysisLabels);
}

// --- graph ------------------------------------------------------------------------------

namespace {

// "+text", the text itself when it carries a minus, nothing for 0.
QString ShiftTerm(const MaskEdit* edit) {
    // The value only decides about the sign; the text goes into the formula as typed, without
    // rounding. Text that is no number throws ConvertError, which Btn_GraphClick catches.
    const long double v = StrToFloat(StripBlanks(edit->Text()));
    if (v == 0) return {};
    const QString text = Trim(edit->Text());
    return v > 0 ? u'+' + text : text;
}

}  // namespace

// Recalculates before drawing, so the formulas fit the fields as they are now and not the last
// press of the calculate button.
void AxisParallelConicWindow::Btn_GraphClick(QObject* Sender) {
    SetLinearScalingForGraph();
    const QWidget* page = PageControl1->ActivePage();
    const bool hyperbola = page == TabSheet1 || page == TabSheet3;
    AxisConicShowAsymptotes = hyperbola && Chb_Asypmptoten->Checked() ? 1 : 0;
    // Assumes a refusal, since some returns of Btn_BerechnenClick do not set the flag; only a
    // completed check of the conic clears it.
    AxisConicInputRejected = 1;
    Btn_BerechnenClick(Sender);
    if (AxisConicInputRejected == 1) return;
    QStringList formulas;
    try {
        const QString sc = ShiftTerm(Ed_C), sd = ShiftTerm(Ed_D);
        const QString a8 = ConicFormulaNumber(AxisConicHalfAxisA), b8 = ConicFormulaNumber(AxisConicHalfAxisB);
        if (hyperbola) {
            // Formulas come in pairs, x(K) then y(K). COSH(K) is at least 1 and so reaches one
            // branch only, hence a second pair with the opposite sign: for half-axis 2 the
            // branches start at c - 2 and c + 2 at K = 0.
            formulas << a8 + QStringLiteral("*(-COSH(K))") + sc << b8 + QStringLiteral("*SINH(K)") + sd
                     << a8 + QStringLiteral("*COSH(K)") + sc << b8 + QStringLiteral("*SINH(K)") + sd;
        } else if (page == TabSheet2 || page == TabSheet4) {
            formulas << a8 + QStringLiteral("*COS(K)") + sc << b8 + QStringLiteral("*SIN(K)") + sd;
        } else if (page == TabSheet5) {
            const long double p = StrToFloat(StripBlanks(Ed_Zahl->Text()));
            // With x = K^2 the factor of K must be sqrt(2*|p|) to satisfy y^2 = 2*p*x; p = 3 gives
            // about 2.449. A negative p turns the sign of K^2 instead, as the root needs a
            // positive number.
            const QString p8 = ConicFormulaNumber(std::sqrt(2 * std::fabs(static_cast<double>(p))));
            formulas << (p > 0 ? QStringLiteral("K^2") : QStringLiteral("-K^2")) + sc << p8 + QStringLiteral("*K") + sd;
        } else {
            // Here the field is already the factor of K, so its text is used directly. Eight
            // characters are the full length of the mask 9999,999.
            const QString t8 = StripBlanks(Ed_B->Text()).left(8);
            formulas << (Rb_Parab2->Checked() ? QStringLiteral("-K^2") : QStringLiteral("K^2")) + sc
                     << t8 + QStringLiteral("*K") + sd;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    AxisParallelConicLineGraph = 0;
    SetConicParameterRange();
    GraphHandOff handOff;
    handOff.Formulas = formulas;
    handOff.FormulaListMode = GraphFormulaListMode;
    // The ellipse passes K to COS and SIN as an angle in radians.
    handOff.Radian = 1;
    handOff.Items = {QStringLiteral("0")};
    if (Chb_Asypmptoten->Checked()) handOff.Items.append(QStringLiteral("2"));
    ShowInGraphWindow(handOff);
    // Reset only after the call, so that the hand-off still finds the asymptote switch set while
    // later graphs do not inherit it.
    AxisParallelConicLineGraph = 0;
    ParametricCurveMode = 0;
    AxisConicShowAsymptotes = 0;
}

// --- examples ---------------------------------------------------------------------------

namespace {

// The numbers are texts because they go into edit fields; they are written with a point, which
// Decimal adapts. The page is the number in the tab sheet's name, 1 to 6, and indexes pages in
// RunNumericExample.
struct AxisExample {
    int page;   // index into the pages in tab order 1, 2, 5, 3, 4, 6 by their number
    const char* a;
    const char* b;
    const char* zahl;
    const char* c;
    const char* d;
    const char* x0;
};

// The position in this table is the example's position in the menu, not its page: entry 1 opens
// TabSheet3 and entry 2 opens TabSheet2.
constexpr AxisExample kExamples[6] = {
    {1, "2", "1", "0.5", "-1", "1", "5"},       {3, "2", "1", "3", "-1", "-1", "8"},
    {2, "4", "4", "0.5", "1", "-1", "0.5"},     {4, "3", "5", "0.5", "-0.5", "1", "1"},
    {5, "2", "1", "3", "-0.5", "1", "3"},       {6, "2", "3", "-0.5", "-0.5", "-0.5", "-2"},
};

// With DecimalComma at 1, 0.5 becomes 0,5, so the text fits the comma of the edit masks.
QString Decimal(const char* text) {
    QString t = QString::fromLatin1(text);
    if (DecimalComma == 1) t.replace(u'.', u',');
    return t;
}

}  // namespace

// Takes 0 to 5, unchecked. Page, buttons and texts must all be set before the calculation at the
// end, which reads them from the controls.
void AxisParallelConicWindow::RunNumericExample(int example) {
    const AxisExample& e = kExamples[example];
    SetEditMasks({Ed_A, Ed_B, Ed_Zahl}, QStringLiteral("9999,999;1; "));
    // The # position takes a sign, which the shifts and x0 need, as in -0.5.
    SetEditMasks({Ed_C, Ed_D, Ed_P1X}, QStringLiteral("#9999,999;1; "));
    TabSheet* pages[7] = {nullptr, TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    PageControl1->SetActivePage(pages[e.page]);
    PageControl1Change(this);
    // A window that is not on show yet gets its page laid out here.
    if (!isVisible()) LayOutPage();
    // Entry 5 is the parabola with the negative parameter: its b = 3 gives p = -4.5 only with
    // Rb_Parab2 checked. The click handler is called directly with that button as sender.
    if (example == 5) {
        Rb_Parab2->SetChecked(true);
        Rb_Parab1Click(Rb_Parab2);
    }
    for (CheckBox* box : {Chb_Sub, Chb_Asypmptoten, Chb_Norm, Chb_Tang}) box->SetChecked(true);
    Chb_Werte->SetChecked(false);
    Chb_Ubereich->SetChecked(false);
    const std::pair<MaskEdit*, const char*> texts[] = {{Ed_A, e.a}, {Ed_B, e.b}, {Ed_Zahl, e.zahl},
                                                       {Ed_C, e.c}, {Ed_D, e.d}, {Ed_P1X, e.x0}};
    for (const auto& [edit, text] : texts) edit->SetText(Decimal(text));
    AlignMaskEditNumbers({Ed_A, Ed_B, Ed_C, Ed_D, Ed_P1X, Ed_Zahl});
    Btn_BerechnenClick(this);
    // The focus moves only to a panel that can take it.
    if (Pan_oben->isVisible() && Pan_oben->isEnabled()) Pan_oben->setFocus(Qt::OtherFocusReason);
}

// Examples holds twelve menu items: 0 to 5 only calculate, 6 to 11 run the same six entries and
// draw them, so item 8 draws entry 2. Any other sender is ignored.
void AxisParallelConicWindow::ExampleClick(QObject* Sender) {
    int index = 0;
    while (index < 12 && Examples[index] != Sender) ++index;
    if (index == 12) return;
    if (index < 6) {
        RunNumericExample(index);
        return;
    }
    // The example colours must be in place before the graph is built, and RestoreTopicStyle comes
    // last, after the hand-off has used them.
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    if (index == 6) Chb_Werte->SetChecked(false);
    Chb_PunktText->SetChecked(true);
    RunNumericExample(index - 6);
    // Set after RunNumericExample, which unchecks both boxes. The odd items 7, 9 and 11 draw with
    // them checked, the even ones without.
    const bool values = index % 2 == 1;
    Chb_Werte->SetChecked(values);
    Chb_Ubereich->SetChecked(values);
    Btn_GraphClick(Sender);
    RestoreTopicStyle();
}

// --- the standard commands --------------------------------------------------------------

void AxisParallelConicWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(HelpContext);
}

}  // namespace kv
