// "General equation of a conic section": the window, its calculation and the
// hand-off to the graph window.
#include "topics/conics/GeneralConicWindow.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Make.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/ConicWindowParts.h"

namespace kv {

namespace {

// Reads the six coefficients of a*x^2 + b*xy + c*y^2 + d*x + e*y + f = 0 from masked edits, has
// the equation classified and lists the resulting numbers. Both buttons run through Calculate,
// which keeps the classified conic in last_ and copies its angle, centre and axes to globals.
// Btn_GraphClick then turns last_ into two formulas in K, replaces angle and centre by those of
// the curve and hands everything to the graph window. An unreadable number or a degenerate conic
// ends either path with GeneralConicValid at 0.
constexpr int kClientWidth = 659;
constexpr int kClientHeight = 374;
constexpr int kBottomHeight = 55;
constexpr int kEscape = 27;
constexpr int kEnter = 13;
constexpr int kHelpContext = 4040;

// Trims the blanks that the mask leaves around a number before converting it. A text that gives no
// finite double throws ConvertError, which Calculate catches and shows.
long double Number(const MaskEdit* edit) {
    const QString text = Trim(edit->Text());
    const long double v = StrToFloat(text);
    // The test looks at the value narrowed to double, because Calculate works in doubles: where
    // long double is wider, 1e400 is finite there but counts as infinite here.
    if (!std::isfinite(static_cast<double>(v)))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// A value that is zero up to rounding against the size of the terms it came
// from shows as 0.
double Shown(double value, double scale) { return NearZero(value, scale) ? 0.0 : value; }

// G leaves the number of decimals to FloatToStr and serves the raw values of the list; F fixes the
// decimals and serves the equation and the readable lines.
QString G(double value) { return FloatToStr(value); }
QString F(double value, int decimals) { return FloatToStrF(value, ffFixed, 10, decimals); }
// Writes the plus that a number does not bring along, so that terms can be strung together; a
// negative value already carries its minus, and zero gets a plus.
QString Signed(double value, int decimals) {
    return value >= 0 ? QStringLiteral("+") + F(value, decimals) : F(value, decimals);
}

// The default branch takes each kind outside the four proper ones, so Calculate can ask for the
// text before it refuses a degenerate conic.
QString KindText(GeneralConicKind kind) {
    switch (kind) {
    case GeneralConicKind::Ellipse: return QStringLiteral("Ellipse");
    case GeneralConicKind::Circle: return QStringLiteral("Circle");
    case GeneralConicKind::Hyperbola: return QStringLiteral("Hyperbola");
    case GeneralConicKind::Parabola: return QStringLiteral("Parabola");
    default: return QStringLiteral("Degenerate conic section");
    }
}

// There is no X*Y term, because the equation is written in the turned frame of the conic. With a
// decimal point, the arguments 6, 1, 0, -2, 15 give "6.000*X^2+1.000*Y^2+0.000*X-2.000*Y+15.000 =
// 0".
QString EquationText(double x2, double y2, double x, double y, double f) {
    return F(x2, 3) + QStringLiteral("*X^2") + Signed(y2, 3) + QStringLiteral("*Y^2") + Signed(x, 3) +
           QStringLiteral("*X") + Signed(y, 3) + QStringLiteral("*Y") + Signed(f, 3) + QStringLiteral(" = 0");
}

}  // namespace

// The list holds x first, then y, in the conic's own frame; turning and moving are left to the
// angle and centre globals. The hyperbola rests on 1/COS^2 - TAN^2 = 1, and since COS(K) changes
// sign between -pi and pi, one pair of formulas yields both branches. Factors 3 and 2 on an
// ellipse give 3*COS(K) and 2*SIN(K), which start at (3, 0) for K = 0.
QStringList GeneralConicFormulas(const GeneralConicCurve& curve) {
    const QString x = F(curve.XFactor, 5), y = F(curve.YFactor, 5);
    switch (curve.Shape) {
    case ConicCurveShape::Ellipse: return {x + QStringLiteral("*COS(K)"), y + QStringLiteral("*SIN(K)")};
    case ConicCurveShape::Hyperbola: return {x + QStringLiteral("/COS(K)"), y + QStringLiteral("*TAN(K)")};
    case ConicCurveShape::Parabola: return {x + QStringLiteral("*K^2"), y + QStringLiteral("*K")};
    }
    // Reached only by a value outside the three shapes; the caller then gets an empty list.
    return {};
}

// Creates the controls and fixes the tab order, then binds the handlers. BindHandlers has to stay
// last, because it goes through the pointers to edits, buttons and menu items that are set here.
// The edit masks are not set here but in PrepareEdits.
GeneralConicWindow::GeneralConicWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form105"));
    SetCaption(QStringLiteral("General equation of a conic section"));
    HelpContext = kHelpContext;
    KeyPreview = true;
    SetPosition(FormPosition::ScreenCenter);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(true, false, false);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
    Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example 1"));
    Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example 2"));
    Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example 3"));
    // The three examples have no content: they stay disabled.
    for (MenuItem* item : {Beispiel11, Beispiel21, Beispiel31}) item->SetEnabled(false);
    SetClientSize(kClientWidth, kClientHeight);   // below the menu bar

    // The two panels split the client height: the lower one starts at 374 - 55 = 319, and the
    // upper one fills what is above. The list box ends at 168 + 145 = 313, so a taller list needs
    // a taller window.
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight});
    Pan_Unten->SetAlign(Align::Bottom);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kClientWidth, kClientHeight - kBottomHeight});
    Pan_Oben->SetAlign(Align::Client);
    // The table holds the addresses of the member pointers, so the loop can fill the members
    // themselves. The same index k picks position and start text, so the three arrays must keep
    // the order A to F.
    const std::pair<MaskEdit**, const char*> edits[] = {{&Ed_A, "Ed_A"}, {&Ed_B, "Ed_B"}, {&Ed_C, "Ed_C"},
                                                        {&Ed_D, "Ed_D"}, {&Ed_E, "Ed_E"}, {&Ed_F, "Ed_F"}};
    const int lefts[] = {32, 144, 248, 344, 440, 560};
    // These texts stand for 5x^2 + 4xy + 2y^2 - 18x - 12y + 15 = 0, an ellipse: 4^2 - 4*5*2 = -24
    // is negative. Its centre is (1, 2), where the left side is -6; the squares have the factors 6
    // and 1 in the turned frame, so the semi-axes are 1 and sqrt(6).
    const char* const starts[] = {"5", "4", "2", "-18", "-12", "15"};
    for (int k = 0; k < 6; ++k) {
        *edits[k].first = Make<MaskEdit>(Pan_Oben, edits[k].second, {lefts[k], 24, 65, 21});
        (*edits[k].first)->SetText(QString::fromLatin1(starts[k]));
    }
    Label2 = Make<Label>(Pan_Oben, "Label2", {32, 72, 90, 16}, QStringLiteral("Equation:"));
    Lbl_Gleichung = Make<Label>(Pan_Oben, "Lbl_Gleichung", {128, 72, 500, 16});
    Label3 = Make<Label>(Pan_Oben, "Label3", {32, 104, 90, 16}, QStringLiteral("Kind:"));
    Lbl_Art = Make<Label>(Pan_Oben, "Lbl_Art", {128, 104, 400, 16});
    Label1 = Make<Label>(Pan_Oben, "Label1", {32, 144, 90, 16}, QStringLiteral("Results:"));
    Lb_Ergebnis = Make<ListBox>(Pan_Oben, "Lb_Ergebnis", {24, 168, 505, 145});
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {144, 15, 80, 25}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<Button>(Pan_Unten, "Btn_Graph", {280, 15, 80, 25}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {423, 15, 75, 25}, QStringLiteral("Cl&ose"));
    // This button has no click handler in BindHandlers; it carries mrOk instead, the way a button
    // ends a modal form.
    Btn_Fertig->SetModalResult(mrOk);
    // Links each edit to the next one, hence five links for six edits. Enter moves on with
    // focusNextChild, so this order also decides where Enter leads.
    for (int k = 0; k + 1 < 6; ++k) QWidget::setTabOrder(*edits[k].first, *edits[k + 1].first);
    QWidget::setTabOrder(Ed_F, Lb_Ergebnis);
    QWidget::setTabOrder(Btn_Berechnen, Btn_Graph);
    QWidget::setTabOrder(Btn_Graph, Btn_Fertig);
    BindHandlers();
}

// Each edit gets the same three handlers; they tell the edits apart by Sender.
void GeneralConicWindow::BindHandlers() {
    for (MaskEdit* edit : Edits()) {
        edit->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
        // Only the edit just left is aligned again, so the other edits keep their text untouched.
        edit->OnExit = [](QObject* Sender) {
            if (auto* e = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({e});
        };
        // Enter goes on to the next edit, from the last back to the first.
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState) {
            // Ed_F is treated apart, because the next control in its tab order is the result list
            // and not Ed_A. Other keys pass unchanged.
            if (Key != kEnter) return;
            if (Sender == Ed_F) Ed_A->setFocus(Qt::TabFocusReason);
            else focusNextChild();
        };
    }
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Beenden1->OnClick = [this](QObject*) { Close(); };
}

void GeneralConicWindow::FormCreate() { PrepareEdits(); }

// The coordinate mask (a point for the comma without a decimal comma) and
// the numbers aligned to it.
void GeneralConicWindow::PrepareEdits() {
    // The leading # admits a sign, which coefficients such as -18 need; the 1 keeps the separator
    // in the text, and the blank fills open places. The mask comes before the alignment, which
    // arranges the numbers within it.
    SetEditMasks(Edits(), QStringLiteral("#99999,999;1; "));
    AlignMaskEditNumbers(Edits());
}

// Masks and alignment are renewed at each activation, so they follow the decimal separator in
// force at that moment.
void GeneralConicWindow::FormActivate() {
    PrepareEdits();
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    // No result counts as valid after an activation until Calculate has run again.
    GeneralConicValid = 0;
}

void GeneralConicWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // KeyPreview, set in the constructor, is what lets the form see Escape while an edit has the
    // focus.
    if (key == kEscape) Close();
}

// The form is freed on closing, so the global pointer must not outlive it. The comparison leaves
// the pointer alone when it already names another window.
void GeneralConicWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gGeneralConicWindow == this) gGeneralConicWindow = nullptr;
}

void GeneralConicWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The return value can be dropped, because Calculate shows its own message when it refuses.
    Calculate();
}

// GeneralConicValid starts at 1 and falls back to 0 on the two refusals, unreadable input and a
// degenerate conic. The first leaves last_ as it was; the second has already replaced it.
bool GeneralConicWindow::Calculate() {
    GeneralConicValid = 1;
    Lb_Ergebnis->Clear();
    double v[6];
    try {
        const MaskEdit* edits[] = {Ed_A, Ed_B, Ed_C, Ed_D, Ed_E, Ed_F};
        // All six numbers are read before anything is classified, so one bad edit stops the run
        // before last_ or the angle changes.
        for (int k = 0; k < 6; ++k) v[k] = static_cast<double>(Number(edits[k]));
    } catch (const ConvertError& error) {
        GeneralConicValid = 0;
        ShowErrorMessage(error.Message());
        return false;
    }
    last_ = ClassifyGeneralConic(v[0], v[1], v[2], v[3], v[4], v[5]);
    const GeneralConic& g = last_;
    // Angle and QuadDet are stored even for a degenerate conic; centre and axes follow further
    // down, only for a proper conic that is no parabola.
    GeneralConicAngle = g.AngleDegrees;
    GeneralConicQuadDet = g.QuadDet;
    if (!IsProperConic(g.Kind)) {
        Lbl_Art->SetCaption(KindText(g.Kind));
        Lbl_Gleichung->SetCaption(QString());
        Lb_Ergebnis->Clear();
        GeneralConicValid = 0;
        ShowMessage(QStringLiteral("No calculation for degenerate conic sections !"));
        return false;
    }
    // The largest coefficient by amount is the yardstick for rounding leftovers. The start values
    // give s = 18.
    const double s = std::max({std::fabs(g.A), std::fabs(g.B), std::fabs(g.C), std::fabs(g.D), std::fabs(g.E),
                               std::fabs(g.F)});
    Strings& list = Lb_Ergebnis->Items();
    const bool parabola = g.Kind == GeneralConicKind::Parabola;
    if (parabola) {
        // Only the shown copies are smoothed to 0. Cosine and sine are measured against 1, as they
        // do not grow with the coefficients.
        const double xquad = Shown(g.XQuad, s), yquad = Shown(g.YQuad, s), xpar = Shown(g.XPar, s),
                     ypar = Shown(g.YPar, s), c = Shown(g.CosAngle, 1), sn = Shown(g.SinAngle, 1);
        const std::pair<const char*, double> block[] = {
            {"u1 ", c},          {"v1 ", sn},         {"u2 ", sn},      {"v2 ", c},       {"xquad_Par ", xquad},
            {"yquad_Par ", yquad}, {"x_Par ", xpar}, {"y_Par ", ypar}, {"f_Par ", g.F},
        };
        for (const auto& [text, value] : block) list.Add(QString::fromLatin1(text) + G(value));
        list.Add(QString());
        // The linear terms go in as they are here, whereas the equation of the other kinds doubles
        // its rotated ones.
        Lbl_Gleichung->SetCaption(EquationText(xquad, yquad, xpar, ypar, g.F));
    }
    const std::pair<const char*, double> coefficients[] = {{"a ", g.A}, {"b ", g.B}, {"c ", g.C},
                                                           {"d ", g.D}, {"e ", g.E}, {"f ", g.F}};
    for (const auto& [text, value] : coefficients) list.Add(QString::fromLatin1(text) + G(value));
    list.Add(QString());
    list.Add(QStringLiteral("Phi ") + G(g.AngleDegrees));
    // The scale follows the degree of the value: s^3 for Delta, s^2 for Sigma and s for Det. With
    // s = 18 these are 5832, 324 and 18, so a leftover is judged against terms of its own size.
    list.Add(QStringLiteral("Delta ") + G(Shown(g.Delta, s * s * s)));
    list.Add(QStringLiteral("Sigma ") + G(Shown(g.QuadDet, s * s)));
    list.Add(QStringLiteral("Det ") + G(Shown(g.W, s)));
    list.Add(QString());
    // Rounded once and used for the list and, unless the conic is a parabola, the equation, so the
    // two cannot disagree about a zero.
    const double l1 = Shown(g.Lambda1, s), l2 = Shown(g.Lambda2, s), d1 = Shown(g.DRotated, s),
                 e1 = Shown(g.ERotated, s);
    list.Add(QStringLiteral("at ") + G(l1));
    list.Add(QStringLiteral("ct ") + G(l2));
    list.Add(QStringLiteral("dt ") + G(d1));
    list.Add(QStringLiteral("et ") + G(e1));
    if (!parabola) {
        // The globals take the unrounded values; cx and cy below are smoothed for display only.
        GeneralConicCentreX = g.CentreX;
        GeneralConicCentreY = g.CentreY;
        GeneralConicSemiAxisA = g.SemiAxisA;
        GeneralConicSemiAxisB = g.SemiAxisB;
        GeneralConicSignedAxisA = g.SignedAxisA;
        GeneralConicSignedAxisB = g.SignedAxisB;
        const double cx = Shown(g.CentreX, 1), cy = Shown(g.CentreY, 1);
        list.Add(QString());
        list.Add(QStringLiteral("a0 new ") + G(-cx));
        list.Add(QStringLiteral("b0 new ") + G(cy));
        list.Add(QString());
        list.Add(QStringLiteral("anew ") + G(l2));
        list.Add(QStringLiteral("cnew ") + G(l1));
        list.Add(QStringLiteral("fnew ") + G(g.NormalConstant));
        list.Add(QString());
        list.Add(QStringLiteral("halfa ") + G(g.SemiAxisA));
        list.Add(QStringLiteral("halfb ") + G(g.SemiAxisB));
        list.Add(QString());
        list.Add(QStringLiteral("param ") + G(g.Parameter));
        list.Add(QStringLiteral("ecc ") + G(g.LinearEccentricity));
        list.Add(QStringLiteral("numecc ") + G(g.NumericalEccentricity));
        // From here on values from above return with four decimals for reading: a semi-axis of
        // sqrt(6) appears as 2.4495.
        list.Add(QStringLiteral("Rotation angle                      ") + F(g.AngleDegrees, 4));
        list.Add(QStringLiteral("Half axis a                       ") + F(g.SemiAxisA, 4));
        list.Add(QStringLiteral("Half axis b                       ") + F(g.SemiAxisB, 4));
        list.Add(QStringLiteral("Centre                             (") + F(cx, 4) + QStringLiteral(" / ") +
                 F(cy, 4) + QStringLiteral(")"));
        list.Add(QStringLiteral("Numerical eccentricity        ") + F(g.NumericalEccentricity, 4));
        list.Add(QStringLiteral("Linear eccentricity           ") + F(g.LinearEccentricity, 4));
        list.Add(QStringLiteral("Parameter 2p                  ") + F(g.Parameter, 4));
        // DRotated and ERotated enter doubled, because they are half the linear coefficients: d1 =
        // -3 shows as -6.000*X.
        Lbl_Gleichung->SetCaption(EquationText(l1, l2, 2 * d1, 2 * e1, g.F));
    } else {
        // A parabola has no centre, semi-axes or linear eccentricity; its
        // parameter, its eccentricity 1 and the angle of its frame are listed.
        list.Add(QString());
        list.Add(QStringLiteral("param ") + G(g.Parameter));
        list.Add(QStringLiteral("numecc ") + G(g.NumericalEccentricity));
        list.Add(QStringLiteral("Rotation angle                      ") + F(g.AngleDegrees, 4));
        list.Add(QStringLiteral("Numerical eccentricity        ") + F(g.NumericalEccentricity, 4));
        list.Add(QStringLiteral("Parameter 2p                  ") + F(g.Parameter, 4));
    }
    Lbl_Art->SetCaption(KindText(g.Kind));
    return true;
}

void GeneralConicWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    SetLinearScalingForGraph();
    // The equation is calculated afresh, so the graph follows what the edits hold now and not the
    // last press of "Calculate".
    if (!Calculate() || GeneralConicValid == 0) return;
    // The curve of the conic as the graph window draws it: in the conic's own
    // frame, turned and moved into place.
    const GeneralConicCurve curve = CurveOfGeneralConic(last_);
    // These replace what Calculate stored. For a parabola this is the first time in the run that
    // the centre is set, as Calculate gives it none.
    GeneralConicAngle = curve.AngleDegrees;
    GeneralConicCentreX = curve.CentreX;
    GeneralConicCentreY = curve.CentreY;
    // This mark and the range of K must be in place before ShowInGraphWindow, and the mark is
    // taken back afterwards so that a later graph is not treated as this conic.
    ConicSectionsGraph = 1;
    SetConicParameterRange();
    GraphHandOff handOff;
    handOff.Formulas = GeneralConicFormulas(curve);
    // K runs from -pi to pi, so COS, SIN and TAN have to take it in radians.
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
    ResetLinearScalingAfterGraph();
    ConicSectionsGraph = 0;
    ParametricCurveMode = 0;
}

}  // namespace kv
