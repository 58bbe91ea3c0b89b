// The analysis of two parabolas or straight lines and the texts it writes.
#include "topics/algebra/ParabolaLineMath.h"

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The number text of every result.
QString N(long double v) { return FormatResultNumber(true, v); }

// An edit's text without trailing zeros, and its value.
struct TypedNumber {
    QString Text;
    long double Value;
};
// Text and value come from the same trimmed string, so the sign decisions made on Value fit the
// Text that is printed. A text that is no number leaves by ConvertError.
TypedNumber Typed(const QString& trimmed) {
    const QString text = TrimTrailingZeros(trimmed);
    return {text, StrToFloat(text)};
}

// Gives a term with its joining sign: 3 becomes "+3", -3 already carries its minus, and 0 gives an
// empty text so that the whole term drops out of the equation.
QString Signed(const TypedNumber& n) {
    if (n.Value > 0) return u'+' + n.Text;
    if (n.Value < 0) return n.Text;
    return QString();
}

// The four cases by which of the two functions are parabolas.
enum class PairCase { TwoParabolas = 1, LineAndParabola = 2, ParabolaAndLine = 3, TwoLines = 4 };

// The order of the tests matters: once the first two have failed, a parabola in f1 implies that f2
// is a line, so the third needs to look at f1 only.
PairCase CaseOf(const QuadraticCoefficients& f1, const QuadraticCoefficients& f2) {
    if (f1.A != 0 && f2.A != 0) return PairCase::TwoParabolas;
    if (f1.A == 0 && f2.A != 0) return PairCase::LineAndParabola;
    if (f1.A != 0) return PairCase::ParabolaAndLine;
    return PairCase::TwoLines;
}

// What is computed of one function; 0 where the computation did not get so far.
struct FunctionValues {
    long double D = 0, XS = 0, YS = 0, Z1 = 0, Z2 = 0;
};

// How the two functions meet.
enum class Meeting { TwoOrNone, One, None, Congruent, Parallel };

struct PairValues {
    FunctionValues F[2];
    Meeting How = Meeting::None;
    long double E = 0;                   // TwoOrNone: the points exist when E >= 0
    long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Divides by a first, so D belongs to x^2 + px + q and is not b^2 - 4ac. For 2x^2 - 4x - 6: p =
// -2, q = -3, D = 1 + 3 = 4, vertex (1 / -8), zeros 1 + 2 = 3 and 1 - 2 = -1. The caller must have
// made sure that a is not 0.
void ComputeParabola(const QuadraticCoefficients& f, FunctionValues& v) {
    const long double p = CheckedDiv(f.B, f.A), q = CheckedDiv(f.C, f.A);
    v.D = CheckFinite((p / 2) * (p / 2) - q);
    v.XS = CheckedDiv(-f.B, 2 * f.A);
    v.YS = CheckFinite(f.A * v.XS * v.XS + f.B * v.XS + f.C);
    // With D = 0 both zeros get the same value; with D below 0 they keep their initial 0, so a
    // reader must test D before using them.
    if (v.D >= 0) {
        const long double root = CheckedSqrt(v.D);
        v.Z1 = -p / 2 + root;
        v.Z2 = -p / 2 - root;
    }
}

// A line's zero -c/b; -c when b is 0 (then no zero is reported).
void ComputeLine(const QuadraticCoefficients& f, FunctionValues& v) {
    // Subtracting from 0 gives a plain 0 for c = 0, where a negation would give a negative zero.
    // For y = 5 the stored value is -5, which is not a zero of the line; LineBlock therefore tests
    // b before it reports Z1.
    v.Z1 = f.B != 0 ? CheckedDiv(-f.C, f.B) : 0 - f.C;
}

// The points where a parabola meets the other function, a1 and a2 differing.
void ComputeQuadraticMeeting(const QuadraticCoefficients& f1, const QuadraticCoefficients& f2, PairValues& v) {
    v.How = Meeting::TwoOrNone;
    // Setting f1 = f2 and dividing by the difference of the a values gives x^2 + Px + Q = 0. For
    // f1 = x^2 and f2 = x + 2: P = -1, Q = -2, E = 0.25 + 2 = 2.25, so x = 0.5 + 1.5 = 2 and x =
    // 0.5 - 1.5 = -1, with y = 4 and y = 1 taken from f2.
    const long double P = CheckedDiv(f2.B - f1.B, f2.A - f1.A), Q = CheckedDiv(f2.C - f1.C, f2.A - f1.A);
    v.E = CheckFinite((P / 2) * (P / 2) - Q);
    if (v.E < 0) return;
    const long double root = CheckedSqrt(v.E);
    v.X1 = -P / 2 + root;
    v.Y1 = CheckFinite(f2.A * v.X1 * v.X1 + f2.B * v.X1 + f2.C);
    v.X2 = -P / 2 - root;
    v.Y2 = CheckFinite(f2.A * v.X2 * v.X2 + f2.B * v.X2 + f2.C);
}

// The one point of two functions with the same a and different b.
void ComputeOnePoint(const QuadraticCoefficients& f1, const QuadraticCoefficients& f2, PairValues& v) {
    v.How = Meeting::One;
    // Equal a values cancel, which leaves b1*x + c1 = b2*x + c2; this serves two lines and two
    // parabolas of the same a alike. For 2x + 1 and -x + 4: x = 3 / 3 = 1, y = 3. The callers have
    // checked that b1 and b2 differ, so the divisor is not 0.
    v.X1 = CheckedDiv(f2.C - f1.C, f1.B - f2.B);
    v.Y1 = CheckFinite(f1.A * v.X1 * v.X1 + f1.B * v.X1 + f1.C);
}

// Computes a case; an arithmetic fault ends the computation, the values
// obtained so far stay.
PairValues ComputePair(PairCase c, const QuadraticCoefficients& f1, const QuadraticCoefficients& f2) {
    PairValues v;
    // Exact comparison of all three coefficients, without a tolerance.
    const bool congruent = f1 == f2;
    try {
        // Each function is computed on its own before the meeting, since the blocks of the report
        // need these values even when the two never meet.
        if (f1.A != 0) ComputeParabola(f1, v.F[0]);
        else ComputeLine(f1, v.F[0]);
        if (f2.A != 0) ComputeParabola(f2, v.F[1]);
        else ComputeLine(f2, v.F[1]);
        if (c == PairCase::TwoLines) {
            if (congruent) v.How = Meeting::Congruent;
            else if (f1.B != f2.B) ComputeOnePoint(f1, f2, v);
            else v.How = Meeting::Parallel;
        } else if (f1.A != f2.A) {
            // A line with a parabola always comes here, since one a is 0 and the other is not.
            ComputeQuadraticMeeting(f1, f2, v);
        } else if (f1.B != f2.B) {
            ComputeOnePoint(f1, f2, v);
        } else {
            // Same a and b but a different c means one parabola is the other moved up or down, so
            // they share no point.
            v.How = congruent ? Meeting::Congruent : Meeting::None;
        }
    } catch (const MathError&) {
        // The texts are written from what was computed.
    }
    return v;
}

class TextWriter {
public:
    // Keeps a reference only, so the result must outlive the writer.
    explicit TextWriter(ParabolaLineResult& r) : r_(r) {}

    void Line(const QString& text) { r_.Memo << text; }
    // A memo line that the legend shows as well, without its first blank.
    void Line(const QString& text, QStringList& legend) {
        r_.Memo << text;
        // Drops the first character whatever it is, so a text passed here has to begin with a
        // blank or the legend loses a letter.
        legend << text.mid(1);
    }
    // Marks are written with FloatToStr and not with the result format N, because the graph reads
    // them back as numbers to place its circles.
    void Zero(long double x) { r_.Marks[2] << FloatToStr(x); }
    // Both coordinates are added in one step, which keeps Marks[0] and Marks[1] equally long;
    // DrawMarks pairs them by index and gives up when the sizes differ.
    void Point(long double x, long double y) {
        r_.Marks[0] << FloatToStr(x);
        r_.Marks[1] << FloatToStr(y);
    }

private:
    ParabolaLineResult& r_;
};

struct BlockContext {
    PairCase Case;
    int Index;               // 0 function 1, 1 function 2
    QString EquationText;
    // Points to Legend2 or Legend3 of the result being written, so each block fills the list of
    // its own function.
    QStringList* Legend;
};

QString EquationLine(const BlockContext& b) {
    // Only the first of two parabolas gets two blanks after the equals sign.
    const bool wide = b.Case == PairCase::TwoParabolas && b.Index == 0;
    return (wide ? QStringLiteral(" Equation: Y  =  ") : QStringLiteral(" Equation: Y  = ")) + b.EquationText;
}

QString AxisLine(const QuadraticCoefficients& f) {
    return QStringLiteral(" Intersection point with y-axis: IP(0 / ") + N(f.C) + u')';
}

// Lines given the legend list appear in memo and legend, the others (type, equation, missing
// zeros, opening) in the memo alone.
void ParabolaBlock(TextWriter& w, const BlockContext& b, const QuadraticCoefficients& f, const FunctionValues& v) {
    w.Line(QStringLiteral(" Type: Parabola"));
    w.Line(EquationLine(b));
    w.Line(QStringLiteral(" Vertex point: V(") + N(v.XS) + QStringLiteral(" / ") + N(v.YS) + u')', *b.Legend);
    w.Line(QStringLiteral(" Discriminant: D= ") + N(v.D), *b.Legend);
    if (v.D >= 0) {
        w.Line(QStringLiteral(" Zeros: Z1(") + N(v.Z1) + QStringLiteral(" / ") + QStringLiteral("0)") +
                   QStringLiteral(" , Z2(") + N(v.Z2) + QStringLiteral(" / ") + QStringLiteral("0)"),
               *b.Legend);
        // Both zeros are listed even when D = 0, so a touching parabola such as x^2 - 2x + 1 puts
        // 1 into the marks twice.
        w.Zero(v.Z1);
        w.Zero(v.Z2);
    } else {
        w.Line(b.Case == PairCase::LineAndParabola ? QStringLiteral(" None zero") : QStringLiteral(" None zeros"));
    }
    w.Line(AxisLine(f), *b.Legend);
    // f.A is not 0 here, because AnalyseParabolaLine sends a function with a = 0 to LineBlock; the
    // second text therefore means a below 0.
    w.Line(f.A > 0 ? QStringLiteral(" Opened upwards") : QStringLiteral(" Opened downwards"));
}

void LineBlock(TextWriter& w, const BlockContext& b, const QuadraticCoefficients& f, const FunctionValues& v) {
    w.Line(QStringLiteral(" Type: Straight line"));
    w.Line(EquationLine(b));
    // Built before b is tested, but used only in the branch where b is not 0 and Z1 is a real
    // zero.
    const QString point = N(v.Z1) + QStringLiteral(" / ") + QStringLiteral("0)");
    if (f.B != 0) {
        if (b.Case != PairCase::TwoLines) {
            w.Line(QStringLiteral(" Zero: Z1(") + point, *b.Legend);
        } else if (b.Index == 0) {
            w.Line(QStringLiteral(" Zero: Z(") + point, *b.Legend);
        } else {
            // The memo names the second line's zero N, the legend Z.
            w.Line(QStringLiteral(" Zero: N(") + point);
            *b.Legend << QStringLiteral("Zero: Z(") + point;
        }
        w.Zero(v.Z1);
    } else {
        w.Line(b.Case == PairCase::LineAndParabola ? QStringLiteral(" Line has none zero")
                                                   : QStringLiteral(" Straight line has none zero"));
    }
    w.Line(AxisLine(f), *b.Legend);
}

// Writes the text and the marks of the points together, so the graph marks exactly the
// intersections that the memo names.
void PointLines(TextWriter& w, const PairValues& v, QStringList& legend) {
    const auto point = [](long double x, long double y) { return N(x) + QStringLiteral(" / ") + N(y) + u')'; };
    if (v.How == Meeting::One) {
        w.Line(QStringLiteral(" Intersection point: IP(") + point(v.X1, v.Y1), legend);
        w.Point(v.X1, v.Y1);
        return;
    }
    // E has a meaning only for TwoOrNone, so How is tested first; a negative E means that the
    // quadratic for x has no real solution.
    if (v.How != Meeting::TwoOrNone || v.E < 0) {
        w.Line(QStringLiteral(" None intersection points"));
        return;
    }
    w.Line(QStringLiteral(" Intersection point: IP1(") + point(v.X1, v.Y1), legend);
    w.Point(v.X1, v.Y1);
    // For x^2 and 2x - 1, E is 0 and both points are (1 / 1); only the line named IP1 and one mark
    // are then written.
    if (v.X2 == v.X1 && v.Y2 == v.Y1) return;   // the two touch
    w.Line(QStringLiteral(" Intersection point: IP2(") + point(v.X2, v.Y2), legend);
    w.Point(v.X2, v.Y2);
}

void IntersectionPart(TextWriter& w, PairCase c, const PairValues& v, QStringList& legend) {
    const QString heading = QStringLiteral("INTERSECTION POINTS OF BOTH FUNCTIONS");
    w.Line(QString());
    w.Line(QString());
    // Congruent parabolas are reported without the heading and leave at once, while congruent
    // lines get their sentence below it.
    if (c == PairCase::TwoParabolas && v.How == Meeting::Congruent) {
        w.Line(QStringLiteral(" Parabolas are congruent "), legend);
        return;
    }
    w.Line(heading);
    w.Line(QString());
    if (c == PairCase::TwoLines && v.How == Meeting::Congruent) {
        w.Line(QStringLiteral(" Straight lines are congruent "), legend);
    } else if (c == PairCase::TwoLines && v.How == Meeting::Parallel) {
        w.Line(QStringLiteral(" Straight lines are parallel"));
    } else {
        PointLines(w, v, legend);
    }
}

}  // namespace

QString QuadraticEquationText(QuadraticForm form, const QString& aText, const QString& bText, const QString& cText) {
    // All three texts are converted before the form is looked at, so the first one must be a
    // number even in the normal and vertex forms, which do not print it.
    const TypedNumber a = Typed(aText), b = Typed(bText), c = Typed(cText);
    QString partA, partB;
    switch (form) {
    case QuadraticForm::General: partA = a.Value != 0 ? a.Text : QString(); break;
    case QuadraticForm::Normal: partA = QStringLiteral("1"); break;
    case QuadraticForm::Vertex: partA = QStringLiteral("(X"); break;
    }
    // The vertex form keeps a zero shift, giving "(X+0)^2", whereas the other forms leave out a
    // zero term.
    if (form == QuadraticForm::Vertex) partB = (b.Value >= 0 ? u'+' + b.Text : b.Text) + QStringLiteral(")^2");
    else partB = Signed(b);
    const QString partC = Signed(c);
    QString text;
    if (form == QuadraticForm::Vertex) {
        text = partA + partB + partC;
    } else {
        // The general form with the text "1" takes this path too and shows "X^2" without a factor.
        // A factor 1 before X is kept, as in "1*X".
        if (partA == u"1") text = QStringLiteral("X^2");
        else if (!partA.isEmpty()) text = partA + QStringLiteral("*X^2");
        if (!partB.isEmpty()) text += partB + QStringLiteral("*X");
        text += partC;
    }
    // The plus is left over when the leading term is missing: a = 0, b = 3, c = -2 gives "+3*X-2"
    // and then "3*X-2".
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

QuadraticCoefficients QuadraticFromInput(QuadraticForm form, long double first, long double second,
                                         long double third) {
    switch (form) {
    case QuadraticForm::General: return {first, second, third};
    case QuadraticForm::Normal: return {1, second, third};
    // Expands the square: d = 2 and e = -1 give 1, 4 and 3, that is x^2 + 4x + 3.
    case QuadraticForm::Vertex: return {1, 2 * second, second * second + third};
    }
    // Reached only by a value outside the enum; the zero coefficients then count as an undefined
    // function.
    return {};
}

std::uint8_t UndefinedFunctionOf(const QuadraticCoefficients& first, const QuadraticCoefficients& second) {
    const QuadraticCoefficients none{};
    // Must come before the single tests. With both functions all zero the result is 0, so both are
    // analysed as the line y = 0 and reported as congruent.
    if (first == none && second == none) return 0;
    if (first == none) return 1;
    if (second == none) return 2;
    return 0;
}

// Computes everything first and then writes the memo from top to bottom, filling legends and marks
// on the way. An undefined function is computed too, but its block is replaced by one sentence.
ParabolaLineResult AnalyseParabolaLine(const QuadraticCoefficients& first, const QuadraticCoefficients& second,
                                       const QString& firstText, const QString& secondText) {
    ParabolaLineResult r;
    const PairCase c = CaseOf(first, second);
    const PairValues v = ComputePair(c, first, second);
    const std::uint8_t undefined = UndefinedFunctionOf(first, second);
    const QuadraticCoefficients* f[2] = {&first, &second};
    for (int k = 0; k < 2; ++k) {
        // Function k owns the slots 2k and 2k + 1, so function 2 starts at index 2. A line fills
        // only the first of its pair.
        r.Roots[static_cast<std::size_t>(2 * k)] = v.F[k].Z1;
        if (f[k]->A != 0) r.Roots[static_cast<std::size_t>(2 * k + 1)] = v.F[k].Z2;
    }

    TextWriter w(r);
    const bool lines = c == PairCase::TwoLines;
    w.Line(lines ? QStringLiteral("FUNCTION ANALYSIS - FUNCTION 1") : QStringLiteral("FUNCTIONAL ANALYSIS - FUNCTION 1"));
    w.Line(QString());
    const BlockContext block1{c, 0, firstText, &r.Legend2};
    if (undefined == 1) w.Line(QStringLiteral(" Function not defined"));
    else if (first.A != 0) ParabolaBlock(w, block1, first, v.F[0]);
    else LineBlock(w, block1, first, v.F[0]);

    w.Line(QString());
    w.Line(QString());
    w.Line(lines ? QStringLiteral("FUNCTION ANALYSIS - FUNCTION 2") : QStringLiteral("FUNCTIONAL ANALYSIS - FUNCTION 2"));
    w.Line(QString());
    const BlockContext block2{c, 1, secondText, &r.Legend3};
    if (undefined == 2) w.Line(QStringLiteral(" Function not defined"));
    else if (second.A != 0) ParabolaBlock(w, block2, second, v.F[1]);
    else LineBlock(w, block2, second, v.F[1]);

    // With one function undefined there is nothing to intersect; Legend1 and the point lists in
    // Marks stay empty.
    if (undefined == 0) IntersectionPart(w, c, v, r.Legend1);
    return r;
}

}  // namespace kv
