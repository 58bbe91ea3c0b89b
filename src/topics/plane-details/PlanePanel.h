// The texts of one panel of the plane details sheet: the visible panel with
// fixed three-decimal numbers, or one of the two hidden value panels whose
// numbers are result-number texts. The fill steps write and read back these
// texts; the sheet copies them into its labels.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

enum class PlanePanelKind : std::uint8_t { Visible, Hidden };

// The value labels every panel holds, by the name of the visible label
// without its "Lbl_" prefix.
enum class PlaneLabel : std::uint8_t {
    A_X, A_Y, A_Z, B_X, B_Y, B_Z, C_X, C_Y, C_Z,   // three points of the plane
    X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3,            // point and two directions
    NX, NY, NZ, RX, RY, RZ,                        // normal form
    SX, SY, SZ,                                    // points on the axes
    Formel, Ursprung,                              // coordinate form, distance from the origin
    NormX, NormY, NormZ, Betrag_Norm,              // normal vector and its length
    Count
};
inline constexpr std::size_t kPlaneLabelCount = static_cast<std::size_t>(PlaneLabel::Count);

// "A_X", "NX", "Betrag_Norm": the label's name is "Lbl_" + base + suffix.
QString PlaneLabelBase(PlaneLabel label);

struct PlanePanel {
    // Suffix "" for the visible panel, "Graph" for Panel1, "Graph2" for Panel2.
    PlanePanel(PlanePanelKind kind, const QString& suffix);
    PlanePanelKind Kind;
    QString Suffix;
    std::array<QString, kPlaneLabelCount> Texts;   // empty until a fill step writes them
    QString& operator[](PlaneLabel label) { return Texts[static_cast<std::size_t>(label)]; }
    const QString& operator[](PlaneLabel label) const { return Texts[static_cast<std::size_t>(label)]; }
    QString LabelName(PlaneLabel label) const { return QStringLiteral("Lbl_") + PlaneLabelBase(label) + Suffix; }
};

// --- number and equation texts -----------------------------------------------------------
// Fixed point, three decimals, precision 10; no minus sign before a zero.
QString DetailsFixed(long double x);
// The result-number text (FormatResultNumber with ShowZero).
QString DetailsResult(long double x);
QString DetailsNumber(PlanePanelKind kind, long double x);
// The literal 0 and 1 of a panel: "0,000"/"0.000"/"0", "1,000"/"1.000"/"1".
QString DetailsZero(PlanePanelKind kind);
QString DetailsOne(PlanePanelKind kind);
// a * X + b * Y + c * Z  = d with the joining literals chosen by the signs of b and c.
QString CoordinateFormText(PlanePanelKind kind, double a, double b, double c, double d);
// "X - S" for v >= 0, else "X + " and S without its first character; axis 0, 1, 2.
QString PointPartText(int axis, const QString& S, long double v);
// The point where the plane meets axis 0, 1 or 2: d / coefficient, or the
// failure text of that axis when the division fails.
QString AxisPointText(PlanePanelKind kind, int axis, double d, double coefficient);
QString OriginDistanceText(PlanePanelKind kind, double distance);

}  // namespace kv
