/*
 * Turns the numbers of a plane into the texts that a details panel holds, and gives each panel
 * label its name. The panel kind picks the format throughout: fixed decimals for the visible
 * panel, result-number texts for the hidden ones. The equation and point builders get their
 * numbers through DetailsNumber, so a change of format there reaches them all.
 */
#include "topics/plane-details/PlanePanel.h"

#include <exception>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Indexed by PlaneLabel, so the order must be that of the enum. The assertion below compares only
// the counts; two swapped entries would compile and give two labels each other's names.
constexpr const char* kBases[] = {"A_X", "A_Y", "A_Z", "B_X", "B_Y", "B_Z", "C_X", "C_Y", "C_Z",
                                  "X1",  "Y1",  "Z1",  "X2",  "Y2",  "Z2",  "X3",  "Y3",  "Z3",
                                  "NX",  "NY",  "NZ",  "RX",  "RY",  "RZ",  "SX",  "SY",  "SZ",
                                  "Formel", "Ursprung", "NormX", "NormY", "NormZ", "Betrag_Norm"};
static_assert(std::size(kBases) == kPlaneLabelCount);

constexpr const char16_t* kNoAxisPoint[] = {u"No intersection point with x-axis",
                                            u"No intersection point with y-axis",
                                            u"No intersection point with z-axis"};

}  // namespace

QString PlaneLabelBase(PlaneLabel label) { return QString::fromLatin1(kBases[static_cast<std::size_t>(label)]); }

PlanePanel::PlanePanel(PlanePanelKind kind, const QString& suffix) : Kind(kind), Suffix(suffix) {}

QString DetailsFixed(long double x) { return FloatToStrF(x, ffFixed, 10, 3); }

QString DetailsResult(long double x) { return FormatResultNumber(true, x); }

QString DetailsNumber(PlanePanelKind kind, long double x) {
    return kind == PlanePanelKind::Visible ? DetailsFixed(x) : DetailsResult(x);
}

QString DetailsZero(PlanePanelKind kind) {
    if (kind == PlanePanelKind::Hidden) return QStringLiteral("0");
    // DecimalComma is read at each call, so a text built earlier keeps the separator it was made
    // with.
    return DecimalComma ? QStringLiteral("0,000") : QStringLiteral("0.000");
}

QString DetailsOne(PlanePanelKind kind) {
    if (kind == PlanePanelKind::Hidden) return QStringLiteral("1");
    return DecimalComma ? QStringLiteral("1,000") : QStringLiteral("1.000");
}

// A negative coefficient brings its own minus sign, so the joint before it leaves out the plus.
// With a = 1, b = -2, c = 3, d = 4 and a decimal point, the visible text is "1.000 * X -2.000 * Y
// + 3.000 * Z  = 4.000".
QString CoordinateFormText(PlanePanelKind kind, double a, double b, double c, double d) {
    const QString j1 = b >= 0 ? QStringLiteral(" * X + ") : QStringLiteral(" * X ");
    const QString j2 = c >= 0 ? QStringLiteral(" * Y + ") : QStringLiteral(" * Y ");
    return DetailsNumber(kind, a) + j1 + DetailsNumber(kind, b) + j2 + DetailsNumber(kind, c) +
           QStringLiteral(" * Z  = ") + DetailsNumber(kind, d);
}

// S must be the text of v, and for a negative v it must start with the minus sign, because mid(1)
// drops the first character. Axis 0 with v = -2 and S = "-2.000" gives "X + 2.000".
QString PointPartText(int axis, const QString& S, long double v) {
    static constexpr char16_t kLetters[] = u"XYZ";
    const QString letter = QString(QChar(kLetters[axis]));
    if (v >= 0) return letter + QStringLiteral(" - ") + S;
    return letter + QStringLiteral(" + ") + S.mid(1);
}

QString AxisPointText(PlanePanelKind kind, int axis, double d, double coefficient) {
    QString value;
    try {
        // The division raises for a zero coefficient (also 0 / 0) and on overflow.
        value = DetailsNumber(kind, static_cast<double>(CheckedDiv(d, coefficient)));
    } catch (const std::exception&) {
        // A plane parallel to the axis has coefficient 0 and ends here. A plane that contains the
        // axis (0 / 0) gets the same text.
        return QString::fromUtf16(kNoAxisPoint[axis]);
    }
    const QString zero = DetailsZero(kind);
    // The two other coordinates of an axis point are zero. For axis 1, d = 6 and coefficient 2,
    // the visible text is "(0.000/3.000/0.000)".
    switch (axis) {
    case 0: return QStringLiteral("(") + value + QStringLiteral("/") + zero + QStringLiteral("/") + zero + QStringLiteral(")");
    case 1: return QStringLiteral("(") + zero + QStringLiteral("/") + value + QStringLiteral("/") + zero + QStringLiteral(")");
    default: return QStringLiteral("(") + zero + QStringLiteral("/") + zero + QStringLiteral("/") + value + QStringLiteral(")");
    }
}

QString OriginDistanceText(PlanePanelKind kind, double distance) {
    return QStringLiteral("d = ") + DetailsNumber(kind, distance);
}

}  // namespace kv
