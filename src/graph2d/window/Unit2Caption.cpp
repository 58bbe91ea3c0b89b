// Graph window: the caption names the topic that opened the window and, for
// the calculation topics, quotes the formula drawn. It is one cascade of
// independent tests in a fixed order; the last test that holds decides.
#include <QFileInfo>

#include "core/forms/NumberFieldText.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/TopicForms.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv {

namespace {

// A control that does not exist counts as unchecked, so the cascade can pass control pointers
// without testing them first.
bool Checked(const CheckBox* box) {
    return box && box->Checked();
}

bool Checked(const RadioButton* button) {
    return button && button->Checked();
}

// For text quoted in a caption: only the ends go through Trim, and a missing edit gives an empty
// string, so the caption then ends after its fixed words.
QString T(const Edit* edit) {
    return edit ? Trim(edit->Text()) : QString();
}

// A missing list or an index past its end gives an empty string, so a caption can ask for Line(1)
// when only one formula is present. Negative indices are not caught; the callers here pass 0 or 1.
QString Line(int index) {
    if (!GraphFormulaList || index >= GraphFormulaList->size()) return QString();
    return GraphFormulaList->at(index);
}

// A missing list counts as empty, which lets the callers compare the count without a null test.
qsizetype LineCount() {
    return GraphFormulaList ? GraphFormulaList->size() : 0;
}

// Unlike T this goes through StripBlanks, and it serves both for quoting a term and for deciding
// whether an edit holds anything at all.
QString S(const Edit* edit) {
    return edit ? StripBlanks(edit->Text()) : QString();
}

// The result is the page's object name, not the title on its tab, so it can be compared with fixed
// names such as "TabSheet1". Without a control or a current page it is empty and matches none of
// them.
QString ActivePage(const QTabWidget* pages) {
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// Only the first entry matters, because the caller asks for the kind when exactly one formula is
// listed.
QString ItemKind() {
    return GraphItemKinds && !GraphItemKinds->isEmpty() ? GraphItemKinds->first() : QString();
}

// The polynomial of the equation form: the coefficients that are not 0, with
// their powers of X; the number in every coefficient edit is read, so an
// empty one throws.
QString EquationPolynomial(const TForm107& form) {
    // The edits and the powers run in parallel from the highest power down to the constant, so
    // both arrays must keep the same order and length.
    const Edit* edits[] = {form.Ed_4, form.Ed_3, form.Ed_2, form.Ed_1, form.Ed_0};
    const char* powers[] = {"*X^4", "*X^3", "*X^2", "*X", ""};
    QString polynomial;
    for (int i = 0; i < 5; ++i) {
        // The number only decides whether the term appears and which sign it needs; the text shown
        // comes from the edit itself, so the caption keeps the user's own way of writing the
        // number.
        const long double value = StrToFloat(T(edits[i]));
        if (value == 0) continue;
        QString piece = TrimTrailingZeros(T(edits[i])) + QString::fromLatin1(powers[i]);
        // A negative coefficient brings its own minus sign, so only positive ones need a joining
        // plus: the coefficients 2, 0, -3, 1, 0 become 2*X^4-3*X^2+1*X.
        if (i > 0 && value > 0) piece.prepend(u'+');
        polynomial += piece;
    }
    // A plus is left in front when the highest powers were skipped: 0, 0, 1, 0, -4 gives +1*X^2-4
    // and is cut to 1*X^2-4. If all coefficients are 0 the result is empty.
    if (polynomial.startsWith(u'+')) polynomial.remove(0, 1);
    return polynomial;
}

// The numerator or denominator of the rational-functions form: the
// coefficients whose edits are not empty, with their powers of X.
QString RationalPolynomial(const Edit* const (&edits)[6]) {
    const char* powers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
    QString polynomial;
    for (int i = 0; i < 6; ++i) {
        const QString stripped = S(edits[i]);
        // An empty edit means that the power is absent, so it is skipped before any conversion
        // could throw on it.
        if (stripped.isEmpty()) continue;
        QString piece = TrimTrailingZeros(T(edits[i])) + QString::fromLatin1(powers[i]);
        // Only the sign of the number is needed here. Text that cannot be converted throws out of
        // this function and through RationalCaption, up to the handler in UpdateGraphCaption.
        if (i > 0 && StrToFloat(stripped) > 0) piece.prepend(u'+');
        polynomial += piece;
    }
    if (polynomial.startsWith(u'+')) polynomial.remove(0, 1);
    return polynomial;
}

QString RationalCaption(const TForm22& form) {
    const Edit* const numerator[6] = {form.Ed_A_1, form.Ed_A_2, form.Ed_A_3, form.Ed_A_4, form.Ed_A_5, form.Ed_A_6};
    const Edit* const denominator[6] = {form.Ed_B_1, form.Ed_B_2, form.Ed_B_3, form.Ed_B_4, form.Ed_B_5, form.Ed_B_6};
    const QString term =
        QStringLiteral("(") + RationalPolynomial(numerator) + QStringLiteral(")/(") + RationalPolynomial(denominator) +
        QStringLiteral(")");
    const CheckBox* boxes[7] = {form.Chb_Funktion, form.Chb_Ab_1, form.Chb_Ab_2, form.Chb_Asymp,
                                form.Chb_Pol, form.Chb_Oben, form.Chb_Unten};
    // The variable only ends up as the index of the last checked box, so it identifies the choice
    // only when the count is exactly 1.
    int checked = 0, only = -1;
    for (int i = 0; i < 7; ++i) {
        if (boxes[i] && boxes[i]->Checked()) {
            ++checked;
            only = i;
        }
    }
    // With no box or several boxes checked, no single curve describes the picture, so the caption
    // stays general.
    if (checked != 1) return QStringLiteral("Rational functions");
    switch (only) {
    case 0: return QStringLiteral("Representation of function f(x) = ") + term;
    case 1: return QStringLiteral("Representation of 1st derivative of f(x) = ") + term;
    case 2: return QStringLiteral("Representation of 2nd derivative of f(x) = ") + term;
    case 3: return QStringLiteral("Representation of asymptotes of function f(x) = ") + term;
    case 4: return QStringLiteral("Representation of pole lines of function f(x) = ") + term;
    // Indices 5 and 6, Chb_Oben and Chb_Unten, have no wording of their own and share the general
    // caption.
    default: return QStringLiteral("Rational functions");
    }
}

QString ObjectFileCaption(const QString& prefix) {
    // Without a file name the brackets are left out altogether. Otherwise only the name without
    // its directory is shown: a path ending in /work/tri.dat adds [tri.dat] to the prefix.
    if (ObjectFileName.isEmpty()) return prefix;
    return prefix + QStringLiteral(" [") + QFileInfo(ObjectFileName).fileName() + QStringLiteral("]");
}

}  // namespace

void TForm2::UpdateGraphCaption() {
    // The cascade starts from the caption now on the window, so that one remains if no test holds.
    QString caption = Caption();
    // Each rule writes only to the local text; the window's own caption is set once at the end, or
    // in the handler, so overruled captions never appear on it.
    auto set = [&caption](const QString& text) { caption = text; };
    try {
        // A form's global pointer doubles as the test for whether its topic is present: a null
        // pointer skips the block, and the form's controls are read only behind that test.
        if (Form129) {
            QString representation;
            // If several buttons were checked the last in the list would win; with none, the
            // caption ends after the dash.
            for (const RadioButton* b : {Form129->Rb_1, Form129->Rb_2, Form129->Rb_3, Form129->Rb_4, Form129->Rb_5,
                                         Form129->Rb_6, Form129->Rb_7, Form129->Rb_8, Form129->Rb_9, Form129->Rb_10})
                if (Checked(b)) representation = b->Caption();
            set(QStringLiteral("Defined pairs - ") + representation);
        }
        // A null string means that the mode has no caption of its own. The test stands near the
        // top so that the more specific form and flag tests below can overrule it.
        if (const QString mode = TopicModeCaption(GraphMode); !mode.isNull()) set(mode);
        if (Form304) set(QStringLiteral("Statistical analysis of measured values"));
        if (Form297) set(QStringLiteral("Polynomials I"));
        if (Form179) set(QStringLiteral("Series of measurements"));
        if (LargeNumbersMode) set(QStringLiteral("Law of great numbers"));
        // If both construction flags are set, the next line overrules this one, so their order
        // decides which wording appears.
        if (AuxConstructionMode) set(ObjectFileCaption(QStringLiteral("Construction with objects and auxiliary lines")));
        if (ObjectConstructionMode) set(ObjectFileCaption(QStringLiteral("Construction with objects")));
        if (LinearCombinationMode) set(QStringLiteral("Vectorial linear combination"));
        if (LinesAndVectorsMode) set(QStringLiteral("Straight lines and vectors"));
        if (TangentCotangentMode) set(QStringLiteral("Tangent - Cotangent graphically"));
        if (LineSlopeMode) set(QStringLiteral("Slope of a straight line"));
        if (Form124) {
            set((RecursiveSequenceMode ? QStringLiteral("Recursive sequences of numbers   a(K) = ")
                                       : QStringLiteral("Sequences of numbers     a(K) = ")) +
                T(Form124->Ed_Formel));
        }
        if (Form222) {
            // A missing label yields an empty equation, and the captions then end after the equals
            // sign.
            const QString equation = Form222->Lbl_Gleichung ? Trim(Form222->Lbl_Gleichung->Caption()) : QString();
            // The two buttons are tested separately; if neither is checked, the caption from the
            // earlier tests stays.
            if (Checked(Form222->Rb_1)) set(QStringLiteral("Arithmetic series    a(K) = ") + equation);
            if (Checked(Form222->Rb_2)) set(QStringLiteral("Geometric series    a(K) = ") + equation);
        }
        if (Form71) set(QStringLiteral("Angles and triangles in a circle"));
        if (Form10) {
            // One formula gets a caption that quotes it, several get a caption with their number,
            // and an empty list leaves the caption as it was.
            if (LineCount() == 1) {
                const CheckBox* boxes[] = {Form10->Chb_1, Form10->Chb_2, Form10->Chb_3, Form10->Chb_4, Form10->Chb_5,
                                           Form10->Chb_6, Form10->Chb_7, Form10->Chb_8, Form10->Chb_9};
                const QString kind = ItemKind();
                bool ok = false;
                const int k = kind.toInt(&ok);
                // A single digit from 0 to 8 picks the check box of that index, so kind "3" asks
                // Chb_4. Any other kind, such as "12" or an empty one, passes true. The size test
                // also keeps out text like "03", which converts to a valid number, and the range
                // test protects the array access.
                const bool f = ok && kind.size() == 1 && k >= 0 && k <= 8 ? Checked(boxes[k]) : true;
                // A null prefix means that the kind has no wording, and the caption is then left
                // alone.
                if (const QString prefix = FunctionKindCaption(kind, f); !prefix.isNull()) set(prefix + Line(0));
            }
            if (LineCount() > 1)
                set(QStringLiteral("Representation of ") + IntToStr(LineCount()) +
                    QStringLiteral(" mathematical functions "));
        }
        if (Form20) {
            // The derivative box applies to both kinds of curve below, so it is read once ahead of
            // them.
            const bool derivative = Checked(Form20->Chb_Ableit);
            if (Checked(Form20->Rb_Param)) {
                set(derivative ? QStringLiteral("Representation of 1st derivative of parametric functions X(k) = ") +
                                     T(Form20->Ed_X) + QStringLiteral(" ; Y(k) = ") + T(Form20->Ed_Y)
                               : QStringLiteral("Representation of parametric functions X(k) = ") + T(Form20->Ed_X) +
                                     QStringLiteral("  and  Y(k) = ") + T(Form20->Ed_Y));
            }
            if (Checked(Form20->Rb_Polar)) {
                set((derivative ? QStringLiteral("Representation of 1st derivative of polar function r = f(w) = ")
                                : QStringLiteral("Representation of polar function r = f(w) = ")) +
                    T(Form20->Ed_Polar));
            }
        }
        // How the three boxes combine is decided in DerivativeCaption; this rule only appends the
        // formula text to its answer.
        if (Form111) {
            set(DerivativeCaption(Checked(Form111->Chb_2), Checked(Form111->Chb_3), Checked(Form111->Chb_4)) +
                T(Form111->Ed_Formel));
        }
        if (Form108) {
            const QString page = ActivePage(Form108->PageControl1);
            if (page == QStringLiteral("TabSheet1")) {
                const QString prefix = QStringLiteral("Representation of the integral of function f(x) = ");
                // Outside list mode the term comes from the edits, in list mode from the first two
                // lines of the formula list.
                if (!GraphFormulaListMode) {
                    if (!S(Form108->Ed_Oben).isEmpty()) set(prefix + S(Form108->Ed_Oben));
                    // This test comes second, so Ed_Unten is quoted when both edits are filled. If
                    // both are blank the earlier caption stays.
                    if (!S(Form108->Ed_Unten).isEmpty()) set(prefix + S(Form108->Ed_Unten));
                } else {
                    set(QStringLiteral("Representation of the integral of functions f1(x) = ") + Line(0) +
                        QStringLiteral("  and  f2(x) = ") + Line(1));
                }
            }
            if (page == QStringLiteral("TabSheet2"))
                set(QStringLiteral("Representation of the integral of function r = f(w) = ") + S(Form108->Ed_Polar));
        }
        // Unlike the rule for Form10, anything but exactly one formula gets the general wording
        // here, an empty list included.
        if (Form1)
            set(LineCount() == 1 ? QStringLiteral("Representation of functions f(x) = ") + Line(0)
                                 : QStringLiteral("Representation of different functions"));
        if (Form67) set(QStringLiteral("Representation of function f(x) = ") + Line(0));
        // The fallback to GraphFunctionTerm depends on the list object being absent, not on its
        // being empty: an empty list gives a caption without a term.
        if (Form55) {
            set(QStringLiteral("Tangent and normal of the function f(x) = ") +
                (GraphFormulaList ? Line(0) : GraphFunctionTerm));
            // This must follow the general caption above, which it replaces while
            // TangentNormalGraph is set.
            if (TangentNormalGraph) set(QStringLiteral("Tangent - Secant  f(x) = ") + GraphFunctionTerm);
        }
        if (Form75) {
            // The bools are added as numbers, so only how many boxes are checked counts, not which
            // ones. With none checked, no rule below applies.
            const int checked = int(Checked(Form75->Chb_Li)) + int(Checked(Form75->Chb_Re)) + int(Checked(Form75->Chb_Beide));
            if (checked == 2)
                set(QStringLiteral("Representation of the functions f1(x) = ") + Line(0) +
                    QStringLiteral("  and  f2(x) = ") + Line(1));
            if (checked == 1) set(QStringLiteral("Representation of the function f(x) = ") + Line(0));
            if (checked == 3) set(QStringLiteral("Representation of separate functions and equation f(x) = ") + Line(0));
        }
        if (Form39) set(QStringLiteral("Zero analysis of function f(x) = ") + T(Form39->Ed_Formel));
        if (Form86) set(QStringLiteral("Representation of the function f(x) = ") + NewtonPolynomialText);
        if (Form87) set(QStringLiteral("Representation of the separate functions of polynomial division and results"));
        if (Form94) {
            if (CramerSecondNonzero && !CramerFirstNonzero) set(QStringLiteral("Representation of function f(x) = ") + Line(1));
            if (CramerFirstNonzero && !CramerSecondNonzero) set(QStringLiteral("Representation of function f(x) = ") + Line(0));
            if (!CramerFirstNonzero && !CramerSecondNonzero) set(QStringLiteral("Graph"));
            if (CramerFirstNonzero && CramerSecondNonzero)
                set(QStringLiteral("Representation of functions  f1(x) = ") + Line(0) + QStringLiteral("  and  f2(x) = ") +
                    Line(1));
        }
        if (Form115) set(QStringLiteral("Representation of the Fourier serie of f(x) = ") + T(Form115->Ed_Analyse));
        if (Form241) set(QStringLiteral("Harmonic synthesis with f(x,k) =  ") + T(Form241->Ed_Formel));
        if (Form240) set(QStringLiteral("Taylor series f(x) = ") + T(Form240->Ed_Formel));
        if (Form116) set(QStringLiteral("Representation of the results of differential equation dy = ") + T(Form116->Ed_Formel));
        // The two acute accents, built from their character code, stand as the double prime of y´´
        // for the second derivative.
        if (Form132)
            set(QStringLiteral("Representation of the results of differential equation y") + QString(2, QChar(0x00B4)) +
                QStringLiteral(" = ") + T(Form132->Ed_Formel1));
        if (Form133) set(QStringLiteral("Representation of the results of a differential equation system (1. order)"));
        if (Form68) set(QStringLiteral("Representation of a right-angled triangle"));
        if (Form69) set(QStringLiteral("Representation of a general triangle"));
        // The buttons are tested one by one here and in the next two blocks; where none is
        // checked, an earlier caption survives.
        if (Form70) {
            if (Checked(Form70->Rb_Ellipse)) set(QStringLiteral("Representation of an ellipse"));
            if (Checked(Form70->Rb_N_Eck)) set(QStringLiteral("Representation of a polygon"));
        }
        if (Form76) {
            if (Checked(Form76->Rb_Ausschnitt)) set(QStringLiteral("Representation of a circular section"));
            if (Checked(Form76->Rb_Segment)) set(QStringLiteral("Representation of a circular segment"));
        }
        if (Form74) {
            if (Checked(Form74->RG_Rechteck)) set(QStringLiteral("Representation of a rectangle"));
            if (Checked(Form74->RG_Parallel)) set(QStringLiteral("Representation of a parallelogram"));
            if (Checked(Form74->RG_Trapez)) set(QStringLiteral("Representation of a trapezoid"));
            if (Checked(Form74->RG_Drachen)) set(QStringLiteral("Representation of a deltoid"));
        }
        // These shorter captions replace the ones just set for the same two forms, so this block
        // has to stay below them.
        if (TriangleGraph) {
            if (Form68) set(QStringLiteral("Right-angled triangle"));
            if (Form69) set(QStringLiteral("General triangle"));
        }
        // The mode was already looked up near the top, but a form test may have replaced its
        // caption since; with the pickers enabled this puts the topic's own name back.
        if (PickersEnabled && GraphMode == kModeTriangleGraphically) set(QStringLiteral("Triangle"));
        if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) set(QStringLiteral("General quadrilateral"));
        if (Form97) set(QStringLiteral("Circle - Straight line - Point in plane"));
        if (GraphMode == kModeCircleTangents) set(QStringLiteral("Circles - Tangents"));
        // Variant 0 takes the MidpointLine wording and variant 1 the Midpoint wording; higher
        // values skip the rule. The name of the active page then selects the section, and a null
        // answer leaves the caption unchanged.
        if (GraphMode == kModeNone && Form104 && ConicSectionVariant <= 1) {
            const auto column = ConicSectionVariant == 0 ? ConicCaptionColumn::MidpointLine : ConicCaptionColumn::Midpoint;
            if (const QString c = ConicSectionCaption(ActivePage(Form104->PageControl1), column); !c.isNull()) set(c);
        }
        // Coming after the rule for Form104, this one wins when both forms exist and the page has
        // a wording.
        if (GraphMode == kModeNone && Form185) {
            const QString c = ConicSectionCaption(ActivePage(Form185->PageControl1), ConicCaptionColumn::AxisParallel);
            if (!c.isNull()) set(c);
        }
        if (Form22) set(RationalCaption(*Form22));   // the term is read first: a bad coefficient stops here
        if (Form96) set(QStringLiteral("Representation of polygons"));
        if (Form99) set(QStringLiteral("Representation of affine maps"));
        if (ConicSectionMode) set(QStringLiteral("Representation of section Plane - Cone"));
        if (PyramidSectionMode) set(QStringLiteral("Representation of section Plane - Pyramid"));
        if (SineCosineMode) set(QStringLiteral("Sine - Cosine"));
        if (Form224) set(QStringLiteral("Direction fields of differential equations  f(x,y) = ") + T(Form224->Ed_Formel));
        // The polynomial is built before set is called, so a coefficient that cannot be read
        // leaves the caption of the earlier rules in place and skips the rest of the cascade.
        if (Form107) set(QStringLiteral("Representation of function f(x) = ") + EquationPolynomial(*Form107));
        // All three captions quote the same edit, Ed_Oben; the buttons change only the words in
        // front of it.
        if (Form32) {
            if (Checked(Form32->Rb_Oben)) set(QStringLiteral("Upper sums f(x) = ") + T(Form32->Ed_Oben));
            if (Checked(Form32->Rb_Unten)) set(QStringLiteral("Lower sums f(x) = ") + T(Form32->Ed_Oben));
            if (Checked(Form32->Rb_Beide)) set(QStringLiteral("Upper and lower sums f(x) = ") + T(Form32->Ed_Oben));
        }
        if (Form223) {
            const QString page = ActivePage(Form223->Pagecontrol1);
            if (page == QStringLiteral("TabSheet1")) {
                const QString f = T(Form223->Ed_Oben);
                // The check box takes precedence over the method buttons: while it is checked, no
                // single method is named.
                if (Checked(Form223->Chb_Kontrolle)) {
                    set(QStringLiteral("Integration methods f(x) = ") + f);
                } else {
                    if (Checked(Form223->Rb_Rechteck)) set(QStringLiteral("Integration methods - Rectangular method f(x) = ") + f);
                    if (Checked(Form223->Rb_Trapez)) set(QStringLiteral("Integration methods - Trapezoidal method f(x) = ") + f);
                    if (Checked(Form223->Rb_Simpson)) set(QStringLiteral("Integration methods - Simpson method f(x) = ") + f);
                }
            }
            if (page == QStringLiteral("TabSheet2")) set(QStringLiteral("Integration methods f(x) = ") + T(Form223->Ed_Verfahren));
        }
        if (Form11) set(QStringLiteral("Statistical analysis of measured values"));
        // In this rule and the next two, ShowDensity chooses between the density and the
        // distribution wording of the same form.
        if (Form26)
            set(ShowDensity ? QStringLiteral("Binomial distribution - Density ") : QStringLiteral("Binomial distribution - Distribution "));
        if (Form28)
            set(ShowDensity ? QStringLiteral("Poisson distribution - Density") : QStringLiteral("Poisson distribution - Distribution "));
        if (Form29)
            set(ShowDensity ? QStringLiteral("Hypergeometric distribution - Density ")
                            : QStringLiteral("Hypergeometric distribution - Distribution"));
        if (Form220)
            set(HypothesisTestGraph ? QStringLiteral("Binomial distribution - Hypothesis test - Error 2. kind")
                                    : QStringLiteral("Binomial distribution - Hypothesis test "));
        if (Form30) set(QStringLiteral("Normal distribution - Density / Distribution"));
        // The list is tested along with the form because its current row selects the wording; the
        // two coefficients are passed on for the text. A null answer keeps the caption.
        if (Form37 && Form37->Lb_Regress_Art) {
            const QString c = RegressionCaption(Form37->Lb_Regress_Art->currentRow(), RegressionCoefA, RegressionCoefB);
            if (!c.isNull()) set(c);
        }
        if (Form91) {
            const QString page = ActivePage(Form91->Pg_Cont_1);
            const Label* formulas[] = {Form91->Lbl_Formel1, Form91->Lbl_Formel2, Form91->Lbl_Formel3,
                                       Form91->Lbl_Formel4, Form91->Lbl_Formel5, Form91->Lbl_Formel6};
            for (int i = 0; i < 6; ++i) {
                // Array index and page name differ by one: i = 2 belongs to TabSheet3 and
                // Lbl_Formel3. At most one page name can match, and a missing label leaves the
                // caption alone.
                if (page == QStringLiteral("TabSheet") + IntToStr(i + 1) && formulas[i])
                    set(QStringLiteral("Representation of the distribution function  f(x) = ") + formulas[i]->Caption());
            }
        }
        // Only these two modes are described from the form's edits; in any other mode the caption
        // already found stays, even while the form exists.
        if (Form25 && (GraphMode == kModeNone || GraphMode == kModeFunctionParameters)) {
            // The wording is chosen once because the three kinds of function below share it and
            // differ only in the formula part.
            const QString what =
                GraphMode == kModeNone ? QStringLiteral("the curve family") : QStringLiteral("the functions");
            if (Checked(Form25->Rb_Normal))
                set(QStringLiteral("Representation of ") + what + QStringLiteral(" f(x,p) = ") + T(Form25->Ed_Formel));
            if (Checked(Form25->Rb_Param))
                set(QStringLiteral("Representation of ") + what + QStringLiteral(" x = f(k,p) = ") + T(Form25->Ed_X) +
                    QStringLiteral("  and  y = f(k,p) = ") + T(Form25->Ed_Y));
            if (Checked(Form25->Rb_Polar))
                set(QStringLiteral("Representation of ") + what + QStringLiteral(" r = f(w,p) = ") + T(Form25->Ed_Polar));
        }
        if (Form117) set(QStringLiteral("Piecewise defined functions"));
        // The same test stands further up, but the form rules in between can overrule it; repeated
        // as the last rule, it makes this mode win over every form.
        if (GraphMode == kModeCircleTangents) set(QStringLiteral("Circles - Tangents"));
    } catch (const ConvertError& error) {
        // A coefficient that is no number ends the cascade; the caption keeps
        // what the rules before it set, and the user learns why.
        SetCaption(caption);
        ShowErrorMessage(error.Message());
        return;
    }
    SetCaption(caption);
}

}  // namespace kv
