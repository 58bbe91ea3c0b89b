// "Conic sections with midpoint formula": "&Calculate" (the straight line
// or the analysis at a position), "&Graph", the examples and the standard
// commands.
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/HelpSystem.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/ConicSectionTexts.h"
#include "topics/conics/ConicWindowParts.h"
#include "topics/conics/MidpointConicWindow.h"

namespace kv {

namespace {

// The number of an edit, trimmed or with every blank removed; a text that is
// no finite number throws ConvertError.
double Number(const MaskEdit* edit, bool stripped) {
    // Trim cuts only the ends, so "-   3" with blanks behind the sign is readable only when
    // stripped. Stripping also joins digits: "1 2" becomes 12.
    const long double v = StrToFloat(stripped ? StripBlanks(edit->Text()) : Trim(edit->Text()));
    // Checked after narrowing to double, so a value beyond the range of double is refused too.
    if (!std::isfinite(static_cast<double>(v)))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Trim(edit->Text())));
    return static_cast<double>(v);
}

// Both lists are needed or nothing is added, which keeps the x and y entries at the same index.
void AddPoint(ConicPoint p) {
    if (!ConicPointListX || !ConicPointListY) return;
    ConicPointListX->append(FloatToStr(p.X));
    ConicPointListY->append(FloatToStr(p.Y));
}

// While this is true, the conic and the line take their measures from the points PointX and PointY
// and no longer from the edits.
bool Mouse() { return GraphMode != kModeNone; }

}  // namespace

// Resets the shared state, reads the numbers the page needs, builds the conic about the origin and
// passes it on: variant 0 cuts it with a line, variant 1 analyses a position. ConicInputRejected
// carries the outcome: refusals set it to 1, and the two variant methods set it to 0 before they
// read their own input. Btn_GraphClick relies on this.
void MidpointConicWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // Emptied before anything can fail, so a refused input leaves no points of an earlier run
    // behind.
    if (ConicPointListX) ConicPointListX->clear();
    if (ConicPointListY) ConicPointListY->clear();
    ConicAnalysisValid = 1;
    ConicAuxValue = 0;
    AsymptoteShiftX = AsymptoteShiftY = 0;
    const QWidget* page = PageControl1->ActivePage();
    const bool hyperbola = HyperbolaPage(), ellipse = EllipsePage();
    const bool explicitForm = page == TabSheet1 || page == TabSheet2;
    const QString name = hyperbola ? QStringLiteral("no hyperbola")
                         : ellipse ? QStringLiteral("no ellipse")
                                   : QStringLiteral("no parabola");
    // The flag and the labels are dealt with before the message appears, so no old result stands
    // behind it.
    auto refuse = [&](const QString& what) {
        ConicInputRejected = 1;
        ClearResults();
        ShowCatalogueMessage(121, {what}, MsgDlgType::Error, 0);
    };
    AxisConic conic;
    try {
        // An edit the page does not use counts as 0 and is not read, so unreadable text in it
        // cannot stop the calculation.
        const double a = (hyperbola || ellipse) ? Number(Ed_A, false) : 0;
        const double b = (hyperbola || ellipse || page == TabSheet6) ? Number(Ed_B, false) : 0;
        const double z = (explicitForm || page == TabSheet5) ? Number(Ed_Zahl, false) : 0;
        // With the mouse the sizes come from points, so zeros in the edits do not matter.
        if (!Mouse()) {
            // Each page tests just the numbers it uses. For the first two pages this also guards
            // the divisions by z below.
            const bool zero = explicitForm ? (a == 0 || b == 0 || z == 0)
                              : page == TabSheet5 ? z == 0
                              : page == TabSheet6 ? b == 0
                                                  : (a == 0 || b == 0);
            if (zero) {
                refuse(name);
                return;
            }
        }
        if (hyperbola || ellipse) {
            conic.Kind = hyperbola ? ConicKind::Hyperbola : ConicKind::Ellipse;
            if (Mouse()) {
                // The centre is the origin, so the x of point 2 and the y of point 1 are the
                // half-axes themselves.
                conic.A2 = PointX[2] * PointX[2];
                conic.B2 = PointY[1] * PointY[1];
            } else {
                // A2 and B2 are squares that keep their sign: a = 2, b = 1, z = 0.5 gives 4 and 2,
                // while a = -8 with z = 2 gives -4. CharacteristicsOf then says whether a real
                // curve is left.
                conic.A2 = explicitForm ? a / z : a * a;
                conic.B2 = explicitForm ? b / z : b * b;
            }
        } else {
            conic.Kind = ConicKind::Parabola;
            // Two independent choices sit in the four buttons: 3 and 4 make the parabola vertical,
            // 2 and 4 make its parameter negative.
            conic.Vertical = Rb_Parab3->Checked() || Rb_Parab4->Checked() ||
                             (Mouse() && ConicPanelParabolaVertical != 0);
            const double sign = (Rb_Parab2->Checked() || Rb_Parab4->Checked()) ? -1 : 1;
            // Q is the signed p of Y^2 = 2*p*X. One page gives p directly, the other the factor b
            // of Y = b*K with X = K^2, hence p = b^2/2: b = 2 with the second button gives Q = -2,
            // that is Y^2 = -4*X.
            conic.Q = page == TabSheet5 ? sign * z : sign * b * b / 2;
            // Here the sign comes from the point and not from the buttons, since the coordinate
            // replaces the whole of Q.
            if (Mouse() && page == TabSheet6) conic.Q = (conic.Vertical ? PointY[1] : PointX[1]) / 2;
        }
    } catch (const ConvertError& error) {
        ConicInputRejected = 1;
        ClearResults();
        ShowErrorMessage(error.Message());
        return;
    }
    const ConicCharacteristics ch = CharacteristicsOf(conic);
    if (!ch.Real) {
        // Signs that leave no real curve (a negative square) give no result.
        if (Mouse()) ConicInputRejected = 1;
        else refuse(name);
        return;
    }
    // Kept only once the curve is known to be real; Btn_GraphClick builds its formulas from it.
    lastConic_ = conic;
    // An earlier position without a curve point hides this caption in AnalysePosition, so it is
    // brought back before each new analysis.
    if (ConicSectionVariant == 1) Label50->setVisible(true);
    if (ConicSectionVariant == 0) IntersectWithLine(conic, ch);
    if (ConicSectionVariant == 1) AnalysePosition(conic, ch);
}

// Fills labels and globals together. A parabola leaves after its parameter, so the half-axis and
// asymptote globals keep their former values and must not be used for it.
void MidpointConicWindow::ShowCharacteristics(const AxisConic& conic, const ConicCharacteristics& ch) {
    Lbl_Param->SetCaption(ConicNumber(ch.Parameter));
    Lbl_Param->setVisible(true);
    if (conic.Kind == ConicKind::Parabola) return;
    ConicHalfAxisA = ch.HalfAxisA;
    ConicHalfAxisB = ch.HalfAxisB;
    Lbl_Halb_a->SetCaption(ConicNumber(ch.HalfAxisA));
    Lbl_Halb_b->SetCaption(ConicNumber(ch.HalfAxisB));
    Lbl_Exz->SetCaption(ConicNumber(ch.LinearEccentricity));
    Lbl_Num_Exz->SetCaption(ConicNumber(ch.NumericalEccentricity));
    SetControlsVisible(true, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Exz, Lbl_Num_Exz});
    // The half-axes 2 and 1.4142 give 0.7071. The slopes are stored for an ellipse as well, but
    // written to the labels only for a hyperbola.
    const double slope = ch.HalfAxisB / ch.HalfAxisA;
    AsymptoteSlope1 = slope;
    AsymptoteSlope2 = -slope;
    if (conic.Kind != ConicKind::Hyperbola) return;
    // The minus of the second equation is part of the text, so both lines count on a positive
    // slope.
    Lbl_Asympt_1->SetCaption(QStringLiteral("Y = ") + ConicNumber(slope) + QStringLiteral("*X"));
    Lbl_Asympt_2->SetCaption(QStringLiteral("Y = -") + ConicNumber(slope) + QStringLiteral("*X"));
    SetControlsVisible(true, {Lbl_Asympt_1, Lbl_Asympt_2});
}

// Brings every way of giving the line to one form, slope and intercept or a vertical x, then
// stores it for the graph and writes the meeting points. Nothing is stored or shown before the
// line has passed its checks.
void MidpointConicWindow::IntersectWithLine(const AxisConic& conic, const ConicCharacteristics& ch) {
    ConicNoAsymptotes = 0;
    ConicInputRejected = 0;
    ConicPoint p1, p2;
    double slope = 0, intercept = 0;
    try {
        if (Mouse()) {
            // A parabola uses only point 1 for its shape, while the other conics use points 1 and
            // 2. The line therefore starts at point 2 for a parabola and at point 3 otherwise.
            const bool parabola = ConicPanelParabola != 0 || ConicPanelParabolaVertical != 0;
            p1 = {PointX[parabola ? 2 : 3], PointY[parabola ? 2 : 3]};
            p2 = {PointX[parabola ? 3 : 4], PointY[parabola ? 3 : 4]};
            slope = ConicPanelSlope;
            intercept = p1.Y - slope * p1.X;
        } else {
            // Both points are read even when slope and intercept define the line, so each of the
            // four edits has to hold a number.
            p1 = {Number(Ed_P1X, true), Number(Ed_P1Y, true)};
            p2 = {Number(Ed_P2X, true), Number(Ed_P2Y, true)};
            if (Rb_Steigung->Checked()) {
                slope = Number(Ed_Ger_X, false);
                intercept = Number(Ed_Ger_B, false);
            }
        }
    } catch (const ConvertError& error) {
        ConicInputRejected = 1;
        ShowErrorMessage(error.Message());
        return;
    }
    const bool twoPoints = Rb_Zweipkt->Checked();
    // One point fixes no line. This must come before the test for equal x, which would take the
    // pair for a vertical line.
    if (!Mouse() && twoPoints && p1.X == p2.X && p1.Y == p2.Y) {
        RefuseLine();
        return;
    }
    ConicLine line{.Slope = slope, .Intercept = intercept};
    // Two points overrule the slope and intercept read above. The points (-3, 1) and (2, -1) give
    // the slope -2/5 = -0.4 and the intercept 1 - 0.4*3 = -0.2.
    if (twoPoints) {
        // Equal x would divide by zero in the slope, so such a line is described by its x alone.
        if (p1.X == p2.X) {
            line = ConicLine{.Vertical = true, .X = p1.X};
        } else {
            line.Slope = (p2.Y - p1.Y) / (p2.X - p1.X);
            line.Intercept = p1.Y - line.Slope * p1.X;
        }
    }
    // Checked before the globals are written, so a refused line leaves the stored slope and
    // intercept as they were.
    if (!std::isfinite(line.Slope) || !std::isfinite(line.Intercept)) {
        RefuseLine();
        return;
    }
    ConicLineSlope = line.Slope;
    ConicLineIntercept = line.Intercept;
    if (ConicPointListX) ConicPointListX->clear();
    if (ConicPointListY) ConicPointListY->clear();
    ShowCharacteristics(conic, ch);
    if (line.Vertical) ConicNoAsymptotes = 1;

    const LineIntersection cut = IntersectLine(conic, line);
    const QString kind = conic.Kind == ConicKind::Hyperbola ? QStringLiteral("hyperbola")
                         : conic.Kind == ConicKind::Ellipse ? QStringLiteral("ellipse")
                                                            : QStringLiteral("parabola");
    const bool hyperbola = conic.Kind == ConicKind::Hyperbola;
    auto write = [](Label* label, const QString& text) {
        label->SetCaption(text);
        label->setVisible(true);
    };
    // Hidden first, because several of the cases below write only the first label.
    Lbl_Schnittp_2->setVisible(false);
    switch (cut.Meeting) {
    case LineMeeting::TwoPoints:
        write(Lbl_Schnittp_1, ConicPointText("IP1 (", cut.Points[0]));
        write(Lbl_Schnittp_2, ConicPointText("IP2 (", cut.Points[1]));
        AddPoint(cut.Points[0]);
        AddPoint(cut.Points[1]);
        break;
    case LineMeeting::Tangent:
        AddPoint(cut.Points[0]);
        // A vertical tangent leaves here with its point listed once; a sloping one goes on and
        // lists it a second time.
        if (line.Vertical) {
            write(Lbl_Schnittp_1, ConicPointText("IP1 (", cut.Points[0]));
            break;
        }
        // A touching line counts its point twice.
        AddPoint(cut.Points[0]);
        if (hyperbola) {
            write(Lbl_Schnittp_1, ConicPointText("IP1 (", cut.Points[0]));
            write(Lbl_Schnittp_2, QStringLiteral("Straight line touches hyperbola"));
        } else {
            write(Lbl_Schnittp_1, ConicPointText("Tangent in P (", cut.Points[0]));
        }
        break;
    // Such a line meets the curve once without touching it: Y = 2 cuts Y^2 = 4*X only at (1, 2),
    // and a parallel to an asymptote cuts a hyperbola once.
    case LineMeeting::ParallelToAxis:
        AddPoint(cut.Points[0]);
        write(Lbl_Schnittp_1, ConicPointText("IP1 (", cut.Points[0]));
        if (hyperbola) write(Lbl_Schnittp_2, QStringLiteral("Straight line lies parallel with asymptote"));
        break;
    // An asymptote has no point in common with the curve, so the point lists stay empty.
    case LineMeeting::IsAsymptote:
        write(Lbl_Schnittp_1, QStringLiteral("Straight line is asymptote"));
        break;
    case LineMeeting::None:
        write(Lbl_Schnittp_1, QStringLiteral("Straight line does not cut ") + kind);
        break;
    }
}

void MidpointConicWindow::ClearResults() {
    // The characteristics are hidden and emptied, the intersection points
    // emptied; the analysis at x0 is hidden and emptied as well, so that no
    // result of an earlier run stays on show beside a refusal.
    std::vector<QWidget*> hidden{Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2};
    hidden.insert(hidden.end(), Values.begin(), Values.end());
    hidden.insert(hidden.end(), {Lbl_Punkt1, Lbl_Punkt2});
    SetControlsVisible(false, hidden);
    std::vector<QWidget*> emptied = hidden;
    emptied.insert(emptied.end(), {Lbl_Schnittp_1, Lbl_Schnittp_2});
    ClearFields(this, emptied);
}

// Does for the line what the refusal in Btn_BerechnenClick does for the conic; the flag also keeps
// Btn_GraphClick from opening the graph.
void MidpointConicWindow::RefuseLine() {
    ConicInputRejected = 1;
    ClearResults();
    ShowCatalogueMessage(121, {QStringLiteral("no straight line")}, MsgDlgType::Error, 0);
}

// Finds the curve points at x0 and spreads the result over labels and globals by case. The two
// cases without a full analysis return early; the other three share the steps at the end.
void MidpointConicWindow::AnalysePosition(const AxisConic& conic, const ConicCharacteristics& ch) {
    ConicNoAsymptotes = 0;
    ConicInputRejected = 0;
    double x0 = 0;
    try {
        x0 = Mouse() ? PointX[ConicPanelParabola ? 2 : 3] : Number(Ed_P1X, true);
    } catch (const ConvertError& error) {
        ConicInputRejected = 1;
        ShowErrorMessage(error.Message());
        return;
    }
    SetControlsVisible(false, {Lbl_Schnittp_1, Lbl_Schnittp_2});
    ShowCharacteristics(conic, ch);
    std::vector<QWidget*> analysis(Values.begin(), Values.end());
    analysis.insert(analysis.end(), {Lbl_Punkt1, Lbl_Punkt2});
    // The cases below show different sets of labels, so all of them are hidden first and each case
    // brings back its own.
    SetControlsVisible(false, analysis);
    const ConicAnalysisLabels labels{Values, Lbl_Punkt1, Lbl_Punkt2};
    const ConicAnalysis an = AnalyseAt(conic, x0);
    if (an.Case == AnalysisCase::OnePoint) {
        AddPoint(an.Point1);
        Lbl_Punkt1->SetCaption(ConicPointText("IP1 (", an.Point1));
        Lbl_Punkt1->setVisible(true);
        MarkMissingSecondPoint(labels);
        return;
    }
    // The position is off the curve, as x0 = 3 is for an ellipse with half-axis 2 along x.
    // ConicAnalysisValid drops to 0 but ConicInputRejected stays 0, so "Graph" still draws the
    // conic.
    if (an.Case == AnalysisCase::NoPoint) {
        ConicAnalysisValid = 0;
        Lbl_Punkt1->SetCaption((conic.Kind == ConicKind::Hyperbola ? QStringLiteral("Function not defined at x =  ")
                                                                    : QStringLiteral("Function not defined at x = ")) +
                               StripBlanks(Ed_P1X->Text()));
        Lbl_Punkt1->setVisible(true);
        SetControlsVisible(false, {Lbl_Punkt2, Label50, Value(46), Value(47)});
        return;
    }
    // At most one of the two flags is 1; a regular point leaves both at 0.
    ConicFirstPairVoid = an.Case == AnalysisCase::Vertex ? 1 : 0;
    ConicSecondPairVoid = an.Case == AnalysisCase::VerticalNormal ? 1 : 0;
    ConicTangentLines = {an.Tangent1.Slope, an.Tangent1.Intercept, an.Tangent2.Slope, an.Tangent2.Intercept};
    ConicNormalLines = {an.Normal1.Slope, an.Normal1.Intercept, an.Normal2.Slope, an.Normal2.Intercept};
    ConicFigA1X = x0;
    ConicFigA1Y = an.Point1.Y;
    // Both triangles have the two curve points at x0 as corners; the third corner is the foot of
    // the tangents or of the normals on the x axis. For Q = 4 and x0 = 2 the curve is Y^2 = 8*X
    // with the points (2, 4) and (2, -4), and the feet lie at x = -2 and x = 6.
    if (an.Case == AnalysisCase::Regular) {
        ConicFigA2X = an.TangentFootX;
        ConicFigA2Y = 0;
        ConicFigA3X = x0;
        ConicFigA3Y = an.Point2.Y;
        ConicFigB1X = x0;
        ConicFigB1Y = an.Point1.Y;
        ConicFigB2X = an.NormalFootX;
        ConicFigB2Y = 0;
        ConicFigB3X = x0;
        ConicFigB3Y = an.Point2.Y;
    } else if (an.Case == AnalysisCase::Vertex) {
        // The tangent at a vertex is vertical and has no slope, so the values stored above are
        // replaced by zeros.
        ConicTangentLines = {0, 0, 0, 0};
    } else {
        // The tangents are horizontal through the two points, the normal is the y axis.
        ConicFigA2X = x0;
        // The intercept of a horizontal tangent is its height, so these corners lie on the two
        // tangents at x0. The normals are vertical here and get zeros for want of a slope.
        ConicFigA1Y = an.Tangent1.Intercept;
        ConicFigA2Y = an.Tangent2.Intercept;
        ConicNormalLines = {0, 0, 0, 0};
    }
    // The zeros are the centre: a conic of this window lies about the origin.
    ShowConicAnalysis(labels, an, x0, 0, 0, conic.Kind == ConicKind::Ellipse);
    AddPoint(an.Point1);
    // Where the two points coincide, the lists take the point once.
    if (an.Point1.Y != an.Point2.Y) AddPoint(an.Point2);
    // Has to follow ShowConicAnalysis, because it puts its dashes over texts written there.
    MarkMissingSecondPoint(labels);
}

// --- graph ------------------------------------------------------------------------------

void MidpointConicWindow::Btn_GraphClick(QObject* Sender) {
    SetLinearScalingForGraph();
    const QWidget* page = PageControl1->ActivePage();
    // The comparison of page and check box is made as a whole before the choice, so asymptotes are
    // asked for on hyperbola pages only.
    ConicShowAsymptotes = HyperbolaPage() && Chb_Asypmptoten->Checked() ? 1 : 0;
    // Set to 1 beforehand, so that each way out of the calculation that does not reach a line or a
    // position counts as a refusal. Only IntersectWithLine and AnalysePosition set it to 0.
    ConicInputRejected = 1;
    Btn_BerechnenClick(Sender);
    if (ConicInputRejected != 0) return;
    const AxisConic& conic = lastConic_;
    QStringList formulas;
    const QString a8 = ConicFormulaNumber(ConicHalfAxisA), b8 = ConicFormulaNumber(ConicHalfAxisB);
    // Each branch needs its own pair of formulas, since COSH(K) never changes sign; COSH^2 -
    // SINH^2 = 1 keeps the points on the curve. The sign of A2 tells which axis the branches open
    // along.
    if (conic.Kind == ConicKind::Hyperbola) {
        // Left branch, then right branch; a hyperbola opening up and down has
        // its branches below and above.
        if (conic.A2 > 0)
            formulas << a8 + QStringLiteral("*(-COSH(K))") << b8 + QStringLiteral("*SINH(K)")
                     << a8 + QStringLiteral("*COSH(K)") << b8 + QStringLiteral("*SINH(K)");
        else
            formulas << a8 + QStringLiteral("*SINH(K)") << b8 + QStringLiteral("*(-COSH(K))")
                     << a8 + QStringLiteral("*SINH(K)") << b8 + QStringLiteral("*COSH(K)");
    } else if (conic.Kind == ConicKind::Ellipse) {
        formulas << a8 + QStringLiteral("*COS(K)") << b8 + QStringLiteral("*SIN(K)");
    } else {
        // The opening follows the signed parameter: "Y^2 = 2*p*X" with a
        // negative p opens to the left like "Y^2 = -2*p*X".
        const QString factor = page == TabSheet5 ? ConicFormulaNumber(std::sqrt(2 * std::fabs(conic.Q)))
                                                 : StripBlanks(Ed_B->Text()).left(8);
        // X = K^2 and Y = f*K give Y^2 = f^2*X. A given p of 1 leads to f = sqrt(2) = 1.414; on
        // the other page the typed b is already f.
        const QString square = conic.Q > 0 ? QStringLiteral("K^2") : QStringLiteral("-K^2");
        const QString linear = factor + QStringLiteral("*K");
        // A vertical parabola is the same curve with x and y exchanged, so only the order of the
        // two formulas changes.
        if (conic.Vertical) formulas << linear << square;
        else formulas << square << linear;
    }
    // The analysis variant works with a position and not with a line, so the box is cleared before
    // the graph opens.
    if (ConicSectionVariant == 1) Chb_Gerade->SetChecked(false);
    GraphHandOff handOff;
    handOff.Formulas = formulas;
    handOff.FormulaListMode = GraphFormulaListMode;
    handOff.Radian = 1;
    handOff.Items = ConicSectionVariant == 0 ? QStringList{QStringLiteral("0"), QStringLiteral("1")}
                                             : QStringList{QStringLiteral("0")};
    if (Chb_Asypmptoten->Checked()) handOff.Items.append(QStringLiteral("2"));
    // The line travels to the graph in globals, not in the hand-off. Slope and intercept come from
    // the calculation run above, and the mark is cleared again after the call so that it does not
    // reach the next graph.
    ConicLineGraph = 0;
    if (ConicSectionVariant == 0 && Chb_Gerade->Checked()) {
        ConicLineGraph = 1;
        ConicLineValue1 = ConicLineSlope;
        ConicLineValue2 = ConicLineIntercept;
    }
    // The range of K has to be set before the window draws with it.
    SetConicParameterRange();
    ShowInGraphWindow(handOff);
    ConicLineGraph = 0;
    ParametricCurveMode = 0;
    ConicShowAsymptotes = 0;
}

// --- examples ---------------------------------------------------------------------------

namespace {

// Numbers are kept as texts with a decimal point, as they go into edits. twoPoints decides which
// half of the line data counts, though all of it is written to the edits.
struct LineExample {
    const char *a, *b, *zahl, *slope, *intercept, *p1x, *p1y, *p2x, *p2y;
    bool twoPoints;
};
// x0 goes into Ed_P1X, the edit AnalysePosition reads.
struct AnalysisExample {
    const char *a, *b, *zahl, *x0;
    bool values, position;   // "Show values", "Mark analysis pos."
};

// The rows follow the page order in RunNumericExample. The first gives A2 = 2/0.5 = 4 and B2 =
// 1/0.5 = 2 with the line Y = -3*X + 4.
constexpr LineExample kLineExamples[6] = {
    {"2", "1", "0.5", "-3", "4", "0", "0", "0", "0", false},   {"8", "4", "6", "1", "9", "0", "0", "0", "0", false},
    {"6", "1", "0.2", "0", "0", "-3", "1", "2", "-1", true},   {"3", "5", "0", "0", "0", "5", "5", "2", "5", true},
    {"0", "0", "1", "0", "0", "1", "1", "0.5", "-1", true},    {"3", "2", "0", "-1", "-2", "0", "0", "0", "0", false},
};
constexpr AnalysisExample kAnalysisExamples[6] = {
    {"2", "1", "0.5", "8", false, false}, {"2", "1", "6", "2", true, false}, {"2", "3", "0.1", "1.5", true, true},
    {"8", "8", "0", "4", true, true},     {"0", "0", "4", "2", true, true},  {"1", "2", "0", "-1", true, true},
};

// Brings the point of the tables to the separator in force, so that the masks and the conversion
// accept the text.
QString Decimal(const char* text) {
    QString t = QString::fromLatin1(text);
    if (DecimalComma == 1) t.replace(u'.', u',');
    return t;
}

}  // namespace

// Sets up a page as if typed by hand and calculates it. The order matters: the page and its
// buttons first, then the texts, then their alignment, and the calculation last.
void MidpointConicWindow::RunNumericExample(int example) {
    // The conic's own numbers get a mask without a sign, the line and point edits one with a sign.
    // The masks are in place before the texts are written.
    SetEditMasks({Ed_A, Ed_B, Ed_Zahl}, QStringLiteral("99999,999;1; "));
    SetEditMasks({Ed_Ger_X, Ed_Ger_B, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y}, QStringLiteral("#99999,999;1; "));
    // The example order is not the order of the sheet numbers: the second example uses TabSheet3
    // and the third TabSheet2.
    TabSheet* pages[6] = {TabSheet1, TabSheet3, TabSheet2, TabSheet4, TabSheet5, TabSheet6};
    PageControl1->SetActivePage(pages[example]);
    PageControl1Change(this);
    if (!isVisible()) LayOutPage();
    // Example 4 (variant 0) and example 6 choose the second parabola button.
    if ((example == 3 && ConicSectionVariant == 0) || example == 5) Rb_Parab2->SetChecked(true);
    // The fifth example needs the positive opening, which an earlier choice of button could have
    // changed.
    if (example == 4) Rb_Parab1->SetChecked(true);
    RelabelParabola();
    std::vector<std::pair<MaskEdit*, const char*>> texts;
    if (ConicSectionVariant == 0) {
        const LineExample& e = kLineExamples[example];
        (e.twoPoints ? Rb_Zweipkt : Rb_Steigung)->SetChecked(true);
        Chb_Asypmptoten->SetChecked(true);
        Chb_Gerade->SetChecked(true);
        Chb_Werte->SetChecked(false);
        texts = {{Ed_A, e.a},           {Ed_B, e.b},     {Ed_Zahl, e.zahl}, {Ed_Ger_X, e.slope}, {Ed_Ger_B, e.intercept},
                 {Ed_P1X, e.p1x},       {Ed_P1Y, e.p1y}, {Ed_P2X, e.p2x},   {Ed_P2Y, e.p2y}};
    } else {
        const AnalysisExample& e = kAnalysisExamples[example];
        for (CheckBox* box : {Chb_Sub, Chb_Asypmptoten, Chb_Norm, Chb_Tang}) box->SetChecked(true);
        Chb_Werte->SetChecked(e.values);
        Chb_Ubereich->SetChecked(e.position);
        // Edits this variant does not need get "0", so that nothing from a previous entry remains
        // in them.
        texts = {{Ed_A, e.a},      {Ed_B, e.b},      {Ed_Zahl, e.zahl}, {Ed_Ger_X, "0"}, {Ed_Ger_B, "0"},
                 {Ed_P1X, e.x0},   {Ed_P1Y, "0"},    {Ed_P2X, "0"},     {Ed_P2Y, "0"}};
    }
    for (const auto& [edit, text] : texts) edit->SetText(Decimal(text));
    AlignMaskEditNumbers(Edits());
    Btn_BerechnenClick(this);
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// The place of the menu item among the twelve examples selects the action: 0 to 5 only calculate,
// 6 to 11 also draw. A sender that is not in the list does nothing.
void MidpointConicWindow::ExampleClick(QObject* Sender) {
    int index = 0;
    while (index < 12 && Examples[index] != Sender) ++index;
    if (index == 12) return;
    if (index < 6) RunNumericExample(index);
    else RunGraphicalExample(index, Sender);
}

// Runs the numeric example six places earlier and then the graph. The example colours are applied
// before drawing, and RestoreTopicStyle comes after it.
void MidpointConicWindow::RunGraphicalExample(int index, QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    if (index == 6) Chb_Werte->SetChecked(false);
    if (index == 7) Chb_Werte->SetChecked(true);
    Chb_Gerade->SetChecked(true);
    Chb_PunktText->SetChecked(true);
    RunNumericExample(index - 6);
    // Must follow RunNumericExample, which writes this box itself, and precede the graph.
    if (index >= 8) Chb_Werte->SetChecked(true);
    // This calculates the example once more, from the texts just filled in.
    Btn_GraphClick(Sender);
    RestoreTopicStyle();
}

// --- the standard commands --------------------------------------------------------------

void MidpointConicWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    // Opens help for the two variants 0 and 1; with another variant the command does nothing.
    if (ConicSectionVariant <= 1) HelpSystem::ShowContext(HelpContext);
}

}  // namespace kv
