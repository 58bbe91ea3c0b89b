// Caption texts of the graph window.
#include "graph2d/window/CaptionTexts.h"

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Pairs a topic mode with its caption. The captions point at string literals, which live as long
// as the program, so a row owns nothing and the table can be built at compile time.
struct ModeCaption {
    int mode;
    const char16_t* caption;
};

// The modes need not be consecutive, because TopicModeCaption compares numbers instead of
// indexing: 41, 48, 66 to 68, 71 and 72 have no row and give a null text. A second row for a mode
// already listed would not be reached, since the first match wins.
constexpr ModeCaption kModeCaptions[] = {
    {1, u"Thales's theorem"},
    {2, u"Theorem of Pythagoras"},
    {3, u"Arbelos' theorem"},
    {4, u"Height formula"},
    {5, u"Euclid's theorem"},
    {6, u"Archimedean circles"},
    {7, u"Lune of Hippocrates"},
    {8, u"Soddy circles"},
    {9, u"Interior angles of a triangle"},
    {10, u"Theorem of intersecting lines"},
    {11, u"Polygons"},
    {12, u"Angles and parallels"},
    {13, u"Ellipse"},
    {14, u"Trapezoid"},
    {15, u"Parallelogram"},
    {16, u"Deltoid"},
    {17, u"Rectangle"},
    {18, u"Circle segment"},
    {19, u"Circle sector"},
    {20, u"Straight line - Perpendicular form"},
    {21, u"Varignon parallelogram"},
    {22, u"Cycloids"},
    {23, u"Hypocycloid"},
    {24, u"Epicycloid"},
    {25, u"Circle in vector form"},
    {26, u"Vectorial relation"},
    {27, u"Parabola - Straight line"},
    {28, u"Parameters Sine - Cosine"},
    {29, u"Logarithmic function"},
    {30, u"Straight line - Slope intersection form"},
    {31, u"Straight line - Point slope form"},
    {32, u"Straight line - Two point form"},
    {33, u"Shearing of a rectangle"},
    {34, u"Angles in a circle"},
    {35, u"Conic sections"},
    {36, u"Irrational numbers"},
    {37, u"Addition - Subtraction"},
    {38, u"Binomial distribution"},
    {39, u"Poisson distribution"},
    {40, u"Hypergeometric distribution"},
    {42, u"Normal distribution"},
    {43, u"Integration methods"},
    {44, u"Upper and lower sums"},
    {45, u"Triangle graphically"},
    {46, u"Quadrilateral graphically"},
    {47, u"Circle - Straight line - Point"},
    {49, u"Tangent - Secant"},
    {50, u"Intersection of two straight lines"},
    {51, u"Straight line - Point"},
    {52, u"Interest calculation graphically"},
    {53, u"Square roots"},
    {54, u"Decimal fraction"},
    {55, u"Complex numbers - Primitive root"},
    {56, u"Display formats of complex numbers"},
    {57, u"Bell-shaped curve "},
    {58, u"Polynomials II"},
    {59, u"Conic sections with midpoint formula - Straight line"},
    {60, u"Conic sections with midpoint formula"},
    {61, u"Conic sections in axis-parallel position"},
    {62, u"Circle coordinates"},
    {63, u"Logistic equation I"},
    {64, u"Logistic equation II"},
    {65, u"Star curves"},
    {69, u"Motions in the plane"},
    {70, u"Affine maps"},
    {73, u"Vector addition in plane"},
    {74, u"Parabola through three points"},
    {75, u"Resultant"},
};

// A row for one item kind with a wording for each of the two functions; the flag passed to
// FunctionKindCaption picks the column.
struct KindCaption {
    const char16_t* kind;
    const char16_t* f;
    const char16_t* g;
};

// For "0" to "8" the two columns differ. "9" and "91" carry the same wording in both, F(x) of f(x)
// in one row and G(x) of g(x) in the other, so there the kind alone decides and the flag has no
// effect.
constexpr KindCaption kKindCaptions[] = {
    {u"0", u"Representation of function f(x) = ", u"Representation of function g(x) = "},
    {u"1", u"Representation of 1st derivative of function f(x) = ",
     u"Representation of 1st derivative of function g(x) = "},
    {u"2", u"Representation of 2nd derivative of function f(x) = ",
     u"Representation of 2nd derivative of function g(x) = "},
    {u"3", u"Representation of inverse function of function f(x) = ",
     u"Representation of inverse function of function g(x) = "},
    {u"4", u"Representation of curvature function of function f(x) = ",
     u"Representation of curvature function of function g(x) = "},
    {u"5", u"Representation of function f(-x) of function f(x) = ",
     u"Representation of function g(-x) of function g(x) = "},
    {u"6", u"Representation of function -f(x) of function f(x) = ",
     u"Representation of function -g(x) of function g(x) = "},
    {u"7", u"Representation of function -f(-x) of function f(x) = ",
     u"Representation of function -g(-x) of function g(x) = "},
    {u"8", u"Representation of function f(f(x)) of function f(x) = ",
     u"Representation of function g(g(x)) of function g(x) = "},
    {u"9", u"Representation of primitive F(x) of function f(x) = ",
     u"Representation of primitive F(x) of function f(x) = "},
    {u"91", u"Representation of primitive G(x) of function g(x) = ",
     u"Representation of primitive G(x) of function g(x) = "},
};

// The three texts of a row belong to the three values of ConicCaptionColumn. A further variant
// needs a field here, an enumerator in the header and a case in ConicSectionCaption.
struct ConicCaption {
    const char16_t* page;
    const char16_t* midpointLine;
    const char16_t* midpoint;
    const char16_t* axisParallel;
};

// Rows are found by page name, so their order, with TabSheet3 before TabSheet2, has no effect. A
// renamed page loses its caption until the name here follows.
constexpr ConicCaption kConicCaptions[] = {
    {u"TabSheet1", u"Conic sections - Hyperbola with midpoint formula (explicit form) - Straight line",
     u"Conic sections - Hyperbola with midpoint formula (explicit form)",
     u"Conic sections - Hyperbola in axis-parallel position (explicit form)"},
    {u"TabSheet3", u"Conic sections - Hyperbola with midpoint formula (parabolic form) - Straight line",
     u"Conic sections - Hyperbola with midpoint formula (parametric form)",
     u"Conic sections - Hyperbola in axis-parallel position (parametric form)"},
    {u"TabSheet2", u"Conic sections - Ellipse with midpoint formula (explicit form) - Straight line",
     u"Conic sections - Ellipse with midpoint formula (explicit form)",
     u"Conic sections - Ellipse in axis-parallel position (explicit form)"},
    {u"TabSheet4", u"Conic sections - Ellipse with midpoint formula (parametric form) - Straight line",
     u"Conic sections - Ellipse with midpoint formula (parametric form)",
     u"Conic sections - Ellipse in axis-parallel position (parametric form)"},
    {u"TabSheet5", u"Parabola with midpoint formula (explicit form) - Straight line",
     u"Conic sections - Parabola with midpoint formula (explicit form)",
     u"Conic sections - Parabola in axis-parallel position (explicit form)"},
    {u"TabSheet6", u"Parabola with midpoint formula (parametric form) - Straight line",
     u"Conic sections - Parabola with midpoint formula (parametric form)",
     u"Conic sections - Parabola in axis-parallel position (parametric form)"},
};

// Fixed point with 5 decimals; the signed form adds "+" to positive values
// and gives nothing for 0.
QString Fixed5(long double v) {
    // 12 is the precision in significant digits, 5 the number of decimals. Trailing zeros stay, so
    // 2 is written with five zeros behind the decimal separator.
    return FloatToStrF(v, ffFixed, 12, 5);
}

QString Signed5(long double v) {
    // An exact zero drops the whole term from the formula. The test is made before rounding:
    // 0.000001 is not zero and comes out as a plus sign followed by a zero with five decimals.
    if (v == 0) return QString();
    // A negative number brings its own minus sign from Fixed5, so either result can be appended
    // directly to the term before it.
    return v > 0 ? QStringLiteral("+") + Fixed5(v) : Fixed5(v);
}

}  // namespace

QString TopicModeCaption(int mode) {
    for (const ModeCaption& c : kModeCaptions) {
        // No length is passed, so fromUtf16 reads up to the literal's terminating zero and copies
        // the characters; the returned text does not depend on the table.
        if (c.mode == mode) return QString::fromUtf16(c.caption);
    }
    return QString();
}

QString FunctionKindCaption(const QString& kind, bool f) {
    for (const KindCaption& c : kKindCaptions) {
        // The whole text is compared, not a number or a prefix: "91" does not stop at the row for
        // "9", and "09" finds no row.
        if (kind == QString::fromUtf16(c.kind)) return QString::fromUtf16(f ? c.f : c.g);
    }
    return QString();
}

QString ConicSectionCaption(const QString& page, ConicCaptionColumn column) {
    for (const ConicCaption& c : kConicCaptions) {
        if (page != QString::fromUtf16(c.page)) continue;
        // There is no default case. The three enumerators return at once; any other value would
        // leave the switch, pass the remaining rows and end at the null text below.
        switch (column) {
        case ConicCaptionColumn::MidpointLine: return QString::fromUtf16(c.midpointLine);
        case ConicCaptionColumn::Midpoint: return QString::fromUtf16(c.midpoint);
        case ConicCaptionColumn::AxisParallel: return QString::fromUtf16(c.axisParallel);
        }
    }
    return QString();
}

QString DerivativeCaption(bool first, bool second, bool third) {
    QString which;
    // The combinations are tested from three marks down to one, because a test for a single mark
    // is also true when more are set. With first and third set, the first two tests fail and the
    // fourth line of the chain is not needed: the result is "1st and 3rd". Moving the single tests
    // up would hide the pairs.
    if (first && second && third) which = QStringLiteral("1st, 2nd and 3rd");
    else if (first && second) which = QStringLiteral("1st and 2nd");
    else if (first && third) which = QStringLiteral("1st and 3rd");
    else if (second && third) which = QStringLiteral("2nd and 3rd");
    else if (first) which = QStringLiteral("1st");
    else if (second) which = QStringLiteral("2nd");
    else if (third) which = QStringLiteral("3rd");
    // With no derivative checked the text is the same as the one for kind "0" of the first
    // function.
    if (which.isEmpty()) return QStringLiteral("Representation of function f(x) = ");
    return QStringLiteral("Representation of function and ") + which + QStringLiteral(" derivative : f(x) = ");
}

// In kinds 0, 1, 3 and 5 the coefficient A is written by Fixed5, so a zero stays visible, while
// the constant B goes through Signed5, which supplies the joining sign or removes the term.
QString RegressionCaption(int kind, long double A, long double B) {
    switch (kind) {
    // With A = 2 and B = -3 this ends in 2.00000*X-3.00000, given a point as decimal separator;
    // with B = 0 it ends after *X.
    case 0: return QStringLiteral("Linear regression : f(x) = ") + Fixed5(A) + QStringLiteral("*X") + Signed5(B);
    case 1:
        return QStringLiteral("Logarithmical regression : f(x) = ") + Fixed5(A) + QStringLiteral("*LN(X)") + Signed5(B);
    case 2:
        // Here the roles change: B is the factor in front and A the exponent. The brackets hold
        // the exponent together with its sign, so B = 3 and A = -2 give 3.00000*X^(-2.00000).
        return QStringLiteral("Geometrical regression : f(x) = ") + Fixed5(B) + QStringLiteral("*X^(") + Signed5(A) +
               QStringLiteral(")");
    case 3: return QStringLiteral("Reciprocal regression : f(x) = ") + Fixed5(A) + QStringLiteral("/X") + Signed5(B);
    // The model A*B^X: the fit hands the base B over as A and the factor A as B,
    // so the caption writes them as the legend and the regression window do.
    case 4:
        // Neither coefficient is an added constant, so both use Fixed5 and no sign is put in: A =
        // 2 and B = 3 give 3.00000*2.00000^X.
        return QStringLiteral("Exponential regression : f(x) = ") + Fixed5(B) + QStringLiteral("*") + Fixed5(A) +
               QStringLiteral("^X");
    case 5:
        return QStringLiteral("Trigonometrical regression : f(x) = ") + Fixed5(A) + QStringLiteral("*SIN(X)") +
               Signed5(B);
    default: return QString();
    }
}

}  // namespace kv
