#include "topics/conics/ConicLegend.h"

#include "core/forms/NumberFieldText.h"
#include "graph2d/state/GraphModes.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kRecord = kStyleConicSections;
constexpr TColor kGreen = 0x008000;

// An edit's text without the blanks around it and the zeros ending its fraction.
QString Edit(const QString& text) { return TrimTrailingZeros(Trim(text)); }

// Text that does not parse counts as 0, so an unreadable shift is treated as no shift.
long double Value(const QString& text) {
    long double v = 0;
    return TryStrToFloat(Trim(text), v) ? v : 0;
}
long double BlankFreeValue(const QString& text) {
    long double v = 0;
    return TryStrToFloat(StripBlanks(text), v) ? v : 0;
}

// Pages 1 and 3 are hyperbolas, 2 and 4 ellipses, 5 and 6 parabolas; 1, 2 and 5 show an equation
// in X and Y, the others a parameter form in K.
bool HyperbolaPage(int page) { return page == 1 || page == 3; }
bool EllipsePage(int page) { return page == 2 || page == 4; }
bool ParabolaPage(int page) { return page == 5 || page == 6; }

// "X^2/A", "(X-c)^2/A" or "(X+|c|)^2/A".
QString ShiftedSquare(QChar letter, const QString& shift, const QString& divisor) {
    // The sign is folded into the bracket: shift -2 with divisor 9 gives (X+2)^2/9, shift 2 gives
    // (X-2)^2/9. A negative shift is printed from the negated number, since its text would bring a
    // second sign.
    const long double c = Value(shift);
    const QString x(letter);
    if (c == 0) return x + QStringLiteral("^2/") + Edit(divisor);
    if (c > 0) return u'(' + x + u'-' + Edit(shift) + QStringLiteral(")^2/") + Edit(divisor);
    return u'(' + x + u'+' + TrimTrailingZeros(FloatToStr(-c)) + QStringLiteral(")^2/") + Edit(divisor);
}

// A term followed by the shift: nothing for 0, the number with its own sign
// when negative, "+" and the number when positive.
QString Shifted(const QString& term, long double shift, const QString& text) {
    // shift must be the value of text, because the sign is judged by one and the digits come from
    // the other: K^2 with 2 gives K^2+2, with -1 it gives K^2-1.
    if (shift == 0) return term;
    return term + (shift > 0 ? QStringLiteral("+") : QString()) + text;
}

// Keeps references to the item list and the values, so both must outlive it. A second Run would
// append the whole block again.
class Block {
public:
    Block(std::vector<LegendItem>& items, const ConicLegendValues& w) : items_(items), w_(w) {}

    void Run() {
        CurveLine();
        if (w_.Variant == 2) {
            AxisParallelRest();
            return;
        }
        if (w_.Line) StraightLine();
        if (HyperbolaPage(w_.Page) && w_.Asymptotes) {
            line_ = w_.Line ? 2 : 1;
            Key(w_.Slots[w_.Variant == 0 ? 2 : 1], QStringLiteral("Asymptotes"));
        }
        if (!w_.Values) return;
        if (w_.Variant == 0) {
            Characteristics();
            ++line_;
            if (w_.Line && !Trim(w_.Cut1).isEmpty()) Black(Trim(w_.Cut1));
            ++line_;
            if (w_.Line && w_.Cut2Shown && !Trim(w_.Cut2).isEmpty()) Black(Trim(w_.Cut2));
            return;
        }
        AnalysisKeys(QStringLiteral("Subnormals"), QStringLiteral("Subtangents"));
        Characteristics();
        if (w_.AnalysisValid) AnalysedPosition(QStringLiteral("Sub normal sn = "), QStringLiteral("Sub tangent st = "));
    }

private:
    void Key(int slot, const QString& text, LegendKey key = LegendKey::Line) {
        LegendItem item{.Line = line_, .Text = text, .Record = kRecord, .Slot = slot, .Key = key};
        if (key == LegendKey::Ellipse) item.Box = {67, 15, 83, 23};
        items_.push_back(item);
    }
    void Black(const QString& text, int x = 105, bool greek = false) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .TextX = x, .TextColour = clBlack, .Greek = greek});
    }
    void Coloured(const QString& text, TColor colour, int x = 105) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .TextX = x, .TextColour = colour});
    }
    void ColourKey(TColor colour, const QString& text) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .KeyColour = colour, .ThinSolidKey = true});
    }
    void ShortKey(TColor colour, int x1, int x2) {
        items_.push_back(LegendItem{.Line = line_, .Key = LegendKey::Segment,
                                    .Box = {x1, 15 * line_ + 18, x2, 15 * line_ + 18},
                                    .KeyColour = colour, .ThinSolidKey = true});
    }
    // Bold letters run wider, so pieces placed side by side on one row need their x moved right to
    // clear the text before them.
    int Bold(int plain, int bold) const { return w_.TextBold ? bold : plain; }

    void CurveLine() {
        line_ = 0;
        const int page = w_.Page;
        // In the midpoint variants a parabola gets the ellipse-shaped key too; in the
        // axis-parallel variant only the ellipse pages do.
        const bool ellipseKey = w_.Variant == 2 ? EllipsePage(page) : !HyperbolaPage(page);
        const QString text = w_.Variant == 2 ? AxisParallelEquation() : MidpointEquation();
        Key(w_.Slots[0], text, ellipseKey ? LegendKey::Ellipse : LegendKey::Line);
    }

    QString MidpointEquation() const {
        const QString a = Edit(w_.A), b = Edit(w_.B), z = Edit(w_.Zahl);
        switch (w_.Page) {
            case 1: return QStringLiteral("Hyperbola :  X^2/") + a + QStringLiteral(" - Y^2/") + b + QStringLiteral(" = ") + z;
            case 3: return QStringLiteral("Hyperbola : X = +/-") + a + QStringLiteral("*COSH(K)    Y = ") + b + QStringLiteral("*SINH(K)");
            case 2: return QStringLiteral("Ellipse :  X^2/") + a + QStringLiteral(" + Y^2/") + b + QStringLiteral(" = ") + z;
            case 4: return QStringLiteral("Ellipse : X = ") + a + QStringLiteral("*COS(K)    Y = ") + b + QStringLiteral("*SIN(K)");
            case 5: {
                // The doubled number is the coefficient and brings its own sign: 3 gives Y^2 =
                // 6*X, -3 gives Y^2 = -6*X.
                const QString v = TrimTrailingZeros(FloatToStr(2 * BlankFreeValue(w_.Zahl)));
                if (w_.Parabola == 1) return QStringLiteral("Parabola :  Y^2 = ") + v + QStringLiteral("*X");
                if (w_.Parabola == 3) return QStringLiteral("Parabola :  X^2 = ") + v + QStringLiteral("*Y");
                return QString();
            }
            case 6: {
                const QString k = FloatToStr(BlankFreeValue(w_.B));
                switch (w_.Parabola) {
                    case 1: return QStringLiteral("Parabola : X = K^2      Y = ") + k + QStringLiteral("*K");
                    case 2: return QStringLiteral("Parabola : X = -K^2      Y = ") + k + QStringLiteral("*K");
                    case 3: return QStringLiteral("Parabola : Y = K^2      X = ") + k + QStringLiteral("*K");
                    case 4: return QStringLiteral("Parabola : Y = -K^2      X = ") + k + QStringLiteral("*K");
                    default: return QString();
                }
            }
            default: return QString();
        }
    }

    QString AxisParallelEquation() const {
        const long double c = Value(w_.C), d = Value(w_.D);
        const QString a = Edit(w_.A), b = Edit(w_.B);
        switch (w_.Page) {
            case 1:
                return QStringLiteral("Hyperbola : ") + ShiftedSquare(u'X', w_.C, w_.A) + u'-' +
                       ShiftedSquare(u'Y', w_.D, w_.B) + QStringLiteral(" = ") + Edit(w_.Zahl);
            case 2:
                return QStringLiteral("Ellipse : ") + ShiftedSquare(u'X', w_.C, w_.A) + u'+' +
                       ShiftedSquare(u'Y', w_.D, w_.B) + QStringLiteral(" = ") + Edit(w_.Zahl);
            case 3:
                return QStringLiteral("Hyperbola : ") +
                       Shifted(QStringLiteral("X = +/-") + a + QStringLiteral("*COSH(K)"), c, Edit(w_.C)) +
                       QStringLiteral("   ") + Shifted(QStringLiteral("Y = ") + b + QStringLiteral("*SINH(K)"), d, Edit(w_.D));
            case 4:
                return QStringLiteral("Ellipse : ") +
                       Shifted(QStringLiteral("X = ") + a + QStringLiteral("*COS(K)"), c, Edit(w_.C)) +
                       QStringLiteral("   ") + Shifted(QStringLiteral("Y = ") + b + QStringLiteral("*SIN(K)"), d, Edit(w_.D));
            case 5: {
                // On this page C is the shift of Y and D that of X, the reverse of pages 1 to 4.
                // With Zahl 2, C 1 and D -3 the result is (Y-1)^2 = 4*(X+3).
                const QString m = FloatToStr(2 * BlankFreeValue(w_.Zahl));
                const long double cz = BlankFreeValue(w_.C), dz = BlankFreeValue(w_.D);
                const QString y = cz == 0   ? QStringLiteral("Y^2")
                                  : cz < 0 ? QStringLiteral("(Y+") + TrimTrailingZeros(FloatToStr(-cz)) + QStringLiteral(")^2")
                                           : QStringLiteral("(Y-") + Z(w_.C) + QStringLiteral(")^2");
                const QString x = dz == 0   ? QStringLiteral("X")
                                  : dz < 0 ? QStringLiteral("(X+") + TrimTrailingZeros(FloatToStr(-dz)) + u')'
                                           : QStringLiteral("(X-") + Z(w_.D) + u')';
                return QStringLiteral("Parabola :  ") + y + QStringLiteral(" = ") + m + u'*' + x;
            }
            case 6: {
                // Only orientations 1 and 2 have a text. Orientation 1 with B 3, C 2 and D -1
                // gives X = K^2+2 and Y = 3*K-1, so here C is X's shift again.
                if (w_.Parabola != 1 && w_.Parabola != 2) return QString();
                const long double cz = BlankFreeValue(w_.C), dz = BlankFreeValue(w_.D);
                const QString x = Shifted(w_.Parabola == 1 ? QStringLiteral("X = K^2") : QStringLiteral("X = -K^2"), cz, Z(w_.C));
                const QString y = Shifted(QStringLiteral("Y = ") + Z(w_.B) + QStringLiteral("*K"), dz, Z(w_.D));
                return QStringLiteral("Parabola : ") + x + QStringLiteral("   ") + y;
            }
            default: return QString();
        }
    }
    static QString Z(const QString& text) { return TrimTrailingZeros(StripBlanks(text)); }

    void StraightLine() {
        line_ = 1;
        QString text;
        if (w_.SlopeForm) {
            // A zero intercept also gets the plus sign; a negative one brings its own: slope 2 and
            // intercept -1 give Y = 2*X-1.
            text = QStringLiteral("Straight line : Y = ") + Edit(w_.LineM) + QStringLiteral("*X") +
                   (Value(w_.LineB) >= 0 ? QStringLiteral("+") : QString()) + Edit(w_.LineB);
        } else if (w_.TwoPoints) {
            text = QStringLiteral("Straight line through P1(") + Edit(w_.P1X) + QStringLiteral(" / ") + Edit(w_.P1Y) +
                   QStringLiteral(")  P2(") + Edit(w_.P2X) + QStringLiteral(" / ") + Edit(w_.P2Y) + u')';
        }
        Key(w_.Slots[1], text);
    }

    // The tangents', normals' and sub lines' keys, each on a line of its own.
    void AnalysisKeys(const QString& subnormals, const QString& subtangents) {
        if (w_.Tangents) {
            ++line_;
            ColourKey(clBlue, QStringLiteral("Tangents"));
        }
        if (w_.Normals) {
            ++line_;
            ColourKey(kGreen, QStringLiteral("Normals"));
        }
        if (w_.Subs) {
            ++line_;
            // Five items share this row. Their x positions are fixed, so a longer first word would
            // run into the slash.
            ShortKey(kGreen, 55, 70);
            Coloured(subnormals, kGreen);
            ShortKey(clBlue, 80, 95);
            Black(QStringLiteral("/"), Bold(170, 180));
            Coloured(subtangents, clBlue, Bold(180, 190));
        }
    }

    // Takes one row for a parabola, five for an ellipse and seven for a hyperbola; whatever
    // follows moves down by that amount.
    void Characteristics() {
        if (!ParabolaPage(w_.Page)) {
            ++line_;
            Black(QStringLiteral("Half axis a = ") + Trim(w_.HalfA));
            ++line_;
            Black(QStringLiteral("Half axis b = ") + Trim(w_.HalfB));
            ++line_;
            Black(QStringLiteral("Parameter 2p = ") + Trim(w_.Param));
            ++line_;
            Black(QStringLiteral("Eccentricity e = ") + Trim(w_.Exz));
            ++line_;
            Black(QStringLiteral("Num. eccentricity "));
            // The e is drawn in the Greek font to show an epsilon. An item has one font setting
            // for its whole text, so the row needs three items.
            Black(QStringLiteral("e ="), Bold(192, 209), true);
            Black(Trim(w_.NumExz), Bold(205, 222));
        } else {
            ++line_;
            Black(QStringLiteral("Parameter 2p = ") + Trim(w_.Param));
        }
        if (HyperbolaPage(w_.Page)) {
            ++line_;
            Black(QStringLiteral("Asymptote 1 : ") + Trim(w_.Asymptote1));
            ++line_;
            Black(QStringLiteral("Asymptote 2 : ") + Trim(w_.Asymptote2));
        }
    }

    // Takes the window's label number and maps 36 to 47 onto index 0 to 11, so 40 reads entry 4.
    // The index is not checked, so label must stay in that range.
    const QString& Result(int label) const { return w_.Results[static_cast<std::size_t>(label - 36)]; }

    // A length that may be infinite: the Symbol font's infinity sign alone
    // in that font.
    void Length(const QString& words, int label, int symbolX) {
        ++line_;
        const QString text = Trim(Result(label));
        // In an ordinary font this character is a yen sign, so the value is split from its words
        // and placed at symbolX; a finite length stays in one piece.
        if (text.contains(QChar(0xA5))) {
            Black(words);
            Black(text, symbolX, true);
        } else {
            Black(words + text);
        }
    }

    void AnalysedPosition(const QString& subnormal, const QString& subtangent) {
        line_ += 2;
        Black(QStringLiteral("Analysed pos.: X = ") + Trim(w_.P1X));
        line_ += 2;
        Black(QStringLiteral("Point 1: ") + Trim(w_.Point1));
        // Dashes mark a second result that does not exist. Its row is then left out altogether,
        // not kept blank, so the rows below move up.
        if (!Trim(w_.Point2).contains(QStringLiteral("---"))) {
            ++line_;
            Black(QStringLiteral("Point 2: ") + Trim(w_.Point2));
        }
        ++line_;
        Black(QStringLiteral("Tangent 1: ") + Trim(Result(36)));
        if (!Result(37).contains(QStringLiteral("---"))) {
            ++line_;
            Black(QStringLiteral("Tangent 2: ") + Trim(Result(37)));
        }
        ++line_;
        Black(QStringLiteral("Normal 1: ") + Trim(Result(38)));
        if (!Result(39).contains(QStringLiteral("---"))) {
            ++line_;
            Black(QStringLiteral("Normal 2: ") + Trim(Result(39)));
        }
        Length(QStringLiteral("Tangent length t = "), 40, Bold(200, 221));
        Length(QStringLiteral("Normal length n = "), 41, Bold(200, 219));
        ++line_;
        Black(subnormal + Trim(Result(42)));
        ++line_;
        Black(subtangent + Trim(Result(43)));
        ++line_;
        Black(QStringLiteral("Radius of curv. "));
        Black(QStringLiteral("r = "), Bold(195, 210), true);
        Black(Trim(Result(44)), Bold(215, 230));
        ++line_;
        Black(QStringLiteral("Centre of curv.: ") + Trim(Result(45)));
        if (EllipsePage(w_.Page)) {
            ++line_;
            Black(QStringLiteral("Area A = ") + Trim(Result(46)) + QStringLiteral(" SU"));
            ++line_;
            Black(QStringLiteral("Perimeter p = ") + Trim(Result(47)) + QStringLiteral(" LU"));
        }
    }

    void AxisParallelRest() {
        if (HyperbolaPage(w_.Page) && w_.Asymptotes) {
            line_ = 1;
            Key(w_.Slots[1], QStringLiteral("Asymptotes"));
        }
        AnalysisKeys(QStringLiteral("Sub normals"), QStringLiteral("Sub tangents"));
        if (!w_.Values) return;
        Characteristics();
        if (w_.AnalysisValid) AnalysedPosition(QStringLiteral("Subnormal sn = "), QStringLiteral("Subtangent st = "));
    }

    std::vector<LegendItem>& items_;
    const ConicLegendValues& w_;
    int line_ = 0;
};

}  // namespace

// Appends to whatever items already holds. Default values have Open false and add nothing.
void AddConicLegend(std::vector<LegendItem>& items, const ConicLegendValues& window) {
    if (window.Open) Block(items, window).Run();
}

}  // namespace kv
