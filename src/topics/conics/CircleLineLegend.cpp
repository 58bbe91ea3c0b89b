// The circle - straight line - point legend: keys in the pens of the topic's
// style record, the objects' equations in their colours and the results in
// black.
#include "topics/conics/CircleLineLegend.h"

#include <QFontMetrics>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/SymbolText.h"

namespace kv {

namespace {

constexpr int kRecord = kStyleCircleLinePoint;   // 0 C1, 1 C2, 2 g, 3 P and tangents, 4 chordale

// Field indices, in tab order.
enum : std::size_t {
    // The order must match CircleLineLegendValues::Fields, because Field() uses these names as
    // plain indices; the 21 names fill that array exactly.
    kCentreX, kCentreY, kRadius2, kCoeffA, kCoeffB, kCoeffC, kAX, kAY, kBX, kBY, kCX, kCY,
    kPointX, kPointY, kLeftX, kLeftY, kRightX, kRightY, kCircle2X, kCircle2Y, kCircle2Radius2
};

// A field's text without blanks and without the zeros that end its fraction.
QString Number(const QString& text) {
    return TrimTrailingZeros(Trim(text));
}

// The same with "+" before a number that is 0 or greater.
QString Signed(const QString& text) {
    long double value = 0;
    // A text that is not a number gets no plus. "3.500" becomes "+3.5" and "-2.000" becomes "-2",
    // so the terms of an equation can be joined without further signs.
    const bool plus = TryStrToFloat(Trim(text), value) && value >= 0;
    return (plus ? QStringLiteral("+") : QString()) + Number(text);
}

TColor SlotColour(int slot) {
    return GraphStyles[kRecord].Colors[slot];
}

// The width of a text in the font the legend is written with.
int LegendTextWidth(const QString& text) {
    // Name, size and bold are taken over only where the settings hold them; otherwise the defaults
    // of CanvasFont stay. Run places the lambda and the direction by this width, so a font other
    // than the one drawn would shift them.
    CanvasFont font;
    if (!GraphFontName.isEmpty()) font.Name = GraphFontName;
    if (GraphFontSize > 0) font.SetSize(GraphFontSize);
    if (GraphTextBold) font.Style = static_cast<FontStyles>(font.Style | fsBold);
    return QFontMetrics(font.ToQFont()).horizontalAdvance(text);
}

class Block {
public:
    Block(std::vector<LegendItem>& items, const CircleLineLegendValues& w) : items_(items), w_(w) {}

    void Run();

private:
    const QString& Field(std::size_t k) const { return w_.Fields[k]; }
    // A circle key on line L in the pen of the slot.
    void CircleKey(int slot, const QString& text) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .Record = kRecord, .Slot = slot,
                                    .Key = LegendKey::Ellipse,
                                    .Box = {72, 15 * line_ + 12, 81, 15 * line_ + 21},
                                    .TextDY = -2});
        colour_ = SlotColour(slot);
    }
    // The standard line key of the slot.
    void LineKey(int slot, const QString& text, int dy) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .Record = kRecord, .Slot = slot, .TextDY = dy});
        colour_ = SlotColour(slot);
    }
    // A value line in the colour of the last key.
    void Value(const QString& text, int x = 105, int dy = -2, bool greek = false) {
        items_.push_back(LegendItem{.Line = line_, .Text = text, .TextX = x, .TextColour = colour_, .Greek = greek,
                                    .TextDY = dy});
    }

    std::vector<LegendItem>& items_;
    const CircleLineLegendValues& w_;
    int line_ = 0;
    TColor colour_ = clBlack;
};

void Block::Run() {
    const bool two = w_.Circle2;
    CircleKey(0, two ? QStringLiteral("Circle 1") : QStringLiteral("Circle"));
    if (w_.Values) {
        ++line_;
        // Signed supplies the sign between the terms: a = -4, b = 0 and c = 3 give
        // X^2+Y^2-4*X+0*Y+3 = 0.
        Value((two ? QStringLiteral("C1: X^2+Y^2") : QStringLiteral("C : X^2+Y^2")) + Signed(Field(kCoeffA)) +
              QStringLiteral("*X") + Signed(Field(kCoeffB)) + QStringLiteral("*Y") + Signed(Field(kCoeffC)) +
              QStringLiteral(" = 0"));
        ++line_;
        Value((two ? QStringLiteral("C1: (X - (") : QStringLiteral("C: (X - (")) + Number(Field(kCentreX)) +
              u'|' + Number(Field(kCentreY)) + QStringLiteral("))^2 = ") + Number(Field(kRadius2)));
        if (w_.ThreePoints) {
            ++line_;
            Value((two ? QStringLiteral("C1 through A(") : QStringLiteral("C through A(")) + Number(Field(kAX)) +
                  u'/' + Number(Field(kAY)) + u')' + QStringLiteral(" B(") + Number(Field(kBX)) + u'/' +
                  Number(Field(kBY)) + u')' + QStringLiteral(" C(") + Number(Field(kCX)) + u'/' +
                  Number(Field(kCY)) + u')');
        }
    }
    // Both line forms share one key and the same four fields, which hold either a point and a
    // direction or two points.
    if (w_.PointDirection || w_.TwoPoints) {
        ++line_;
        LineKey(2, QStringLiteral("Straight line"), -2);
        if (w_.Values && w_.PointDirection) {
            ++line_;
            // Point, then lambda and the asterisk, then the direction.
            const QString first = QStringLiteral("s: (") + Number(Field(kLeftX)) + u'|' + Number(Field(kLeftY)) +
                                  QStringLiteral(") +   ");
            // The lambda is an item of its own because only it is marked as Greek. If the first
            // text is 100 wide and the lambda part 12, w is 105, the lambda starts at 203 and the
            // direction at 222.
            const int w = LegendTextWidth(first) + 5;
            const QString lambda = QStringLiteral("l *");
            // Measured on the converted text, since the letter l and the lambda can differ in
            // width.
            const int d = LegendTextWidth(SymbolToUnicode(lambda));
            Value(first);
            Value(lambda, 98 + w, -2, true);
            Value(u'(' + Number(Field(kRightX)) + u'|' + Number(Field(kRightY)) + u')', 105 + w + d);
        }
        if (w_.Values && w_.TwoPoints) {
            ++line_;
            Value(QStringLiteral("s through P1(") + Number(Field(kLeftX)) + u'/' + Number(Field(kLeftY)) + u')' +
                  QStringLiteral(" and P2(") + Number(Field(kRightX)) + u'/' + Number(Field(kRightY)) + u')');
        }
    }
    if (w_.Point) {
        ++line_;
        LineKey(3, QStringLiteral("Point/Tangent"), -2);
        if (w_.Values) {
            ++line_;
            Value(QStringLiteral("P (") + Number(Field(kPointX)) + u'/' + Number(Field(kPointY)) + u')');
        }
    }
    if (two) {
        ++line_;
        CircleKey(1, QStringLiteral("Circle 2"));
        if (w_.Values) {
            ++line_;
            Value(QStringLiteral("C2: (X - (") + Number(Field(kCircle2X)) + u'|' + Number(Field(kCircle2Y)) +
                  QStringLiteral("))^2 = ") + Number(Field(kCircle2Radius2)));
        }
        // The radical axis gets a key only if its box is on and the circles are not apart; unlike
        // the equations it does not depend on Values.
        if (!w_.CirclesApart && w_.Chordale) {
            ++line_;
            LineKey(4, QStringLiteral("Radical axis"), 0);
        }
    }
    if (!w_.Values) return;
    ++line_;   // an empty line before the results
    // Each pair points to a caption and carries the words put before it. The first tangent is
    // called t while the second caption is empty, and t1 as soon as there is a t2.
    const std::pair<const QString*, QString> results[] = {
        {&w_.Tangent1, Trim(w_.Tangent2).isEmpty() ? QStringLiteral("Circle tangent t : ")
                                                   : QStringLiteral("Circle tangent t1 : ")},
        {&w_.Tangent2, QStringLiteral("Circle tangent t2 : ")},
        {&w_.Touch1, QStringLiteral("Touch point ")},
        {&w_.Touch2, QStringLiteral("Touch point  ")},
        {&w_.CircleCuts, QStringLiteral("Intersection point(s) C1/C2 : ")},
        {&w_.LineCuts, QStringLiteral("Intersection point(s) IP1/IP2 : ")},
    };
    for (const auto& [caption, text] : results) {
        const QString value = Trim(*caption);
        // An empty caption is skipped before the line is raised, so it leaves no gap between the
        // results.
        if (value.isEmpty()) continue;
        ++line_;
        items_.push_back(LegendItem{.Line = line_, .Text = text + value, .TextColour = clBlack});
    }
}

}  // namespace

void AddCircleLineLegend(std::vector<LegendItem>& items, const CircleLineLegendValues& window) {
    // Without the topic window the list stays as it was; otherwise the lines are appended to what
    // it already holds.
    if (!window.Open) return;
    Block(items, window).Run();
}

}  // namespace kv
