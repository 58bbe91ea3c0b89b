// The calculation of "Circle - Straight line - Point": converts the circle C1
// between its three forms, places the point P relative to it with the two
// tangents from P, cuts a straight line g with C1 and intersects C1 with a
// second circle C2 through their chordale. It works on the texts of the
// window's number fields (each value is read from its field whenever it is
// needed, so values the conversions wrote with three decimals are used
// rounded) and on a copy of the topic's shared values; the window shows the
// outcome. No widget is touched here.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "topics/conics/CircleLineState.h"

namespace kv {

// The 21 number fields in tab order.
enum CircleLineField : std::uint8_t {
    kFieldCentreX,      // Ed_Koord_X
    kFieldCentreY,      // Ed_Koord_Y
    kFieldRadius2,      // Ed_Koord_Rad: r², not r
    kFieldCoeffA,       // Ed_Vek_X
    kFieldCoeffB,       // Ed_Vek_Y
    kFieldCoeffC,       // Ed_Vek_Zahl
    kFieldAX, kFieldAY, kFieldBX, kFieldBY, kFieldCX, kFieldCY,
    kFieldPointX,       // Ed_Punkt_X
    kFieldPointY,       // Ed_Punkt_Y
    kFieldLineLeftX,    // Ed_Ger_X_L: point, or first point of g
    kFieldLineLeftY,
    kFieldLineRightX,   // Ed_Ger_X_R: direction, or second point of g
    kFieldLineRightY,
    kFieldCircle2X,     // Ed_Kreis_X
    kFieldCircle2Y,
    kFieldCircle2Radius2,   // Ed_Kreis_Rad: r2²
    kCircleLineFieldCount
};

// The result labels the calculation writes.
enum CircleLineLabel : std::uint8_t {
    kLabelPoint,          // Lbl_Punkt
    kLabelTangentHead,    // Lbl_KreisTang
    kLabelTouchCaption,   // Lbl_Ber_Pkt: only shown or hidden
    kLabelTangent1,       // Lbl_Tangenten1
    kLabelTangent2,       // Lbl_Tangenten2
    kLabelTouch1,         // Lbl_Beruehrpkt1
    kLabelTouch2,         // Lbl_Beruehrpkt2
    kLabelLineCuts,       // Lbl_Schnittpunkt
    kLabelCircleCuts,     // Lbl_SP_KK
    kCircleLineLabelCount
};

enum class CircleInputForm : std::uint8_t { Vectorial, Cartesic, ThreePoints };

struct CircleLineInput {
    std::array<QString, kCircleLineFieldCount> Fields{};
    CircleInputForm Form = CircleInputForm::Vectorial;
    bool LinePointDirection = false;   // "P- D- Form" ticked
    bool LineTwoPoints = false;        // "2-P-Form" ticked
    bool UsePoint = false;             // CircleLineShowPoint
    bool UseCircle2 = false;           // CircleLineShowCircle2
};

// Every shared value the calculation writes.
struct CircleLineValues {
    std::uint8_t ResultValid = 0, ShowLine = 0;
    long double CentreX = 0, CentreY = 0, Radius = 0;
    long double PointX = 0, PointY = 0, PointDistance = 0;
    long double Touch1X = 0, Touch1Y = 0, Touch2X = 0, Touch2Y = 0;
    std::array<long double, 4> LineValues{}, LineCuts{};
    std::uint8_t NoCut1 = 0, NoCut2 = 0;
    long double Chord = 0;
    long double CentreDistance = 0, Centre2X = 0, Centre2Y = 0, Radius2 = 0;
    std::array<long double, 6> Inputs{};
    std::array<long double, 4> ChordalePoints{};   // x1, y1, x2, y2
    std::array<long double, 4> CirclesCuts{};
    std::uint8_t CirclesNoCut1 = 0, CirclesNoCut2 = 0;
};

// The shared values now, and storing them back.
CircleLineValues CurrentCircleLineValues();
void StoreCircleLineValues(const CircleLineValues& values);

// A catalogue message that stopped the run.
struct CircleLineMessage {
    int Index = 0;   // 101 information, 121 error
    QString Argument;
};

struct CircleLineOutcome {
    // The field texts after the run: the conversions write theirs unaligned.
    std::array<QString, kCircleLineFieldCount> Fields{};
    // Fields the conversions wrote or emptied, to be aligned afterwards.
    std::array<bool, kCircleLineFieldCount> Align{};
    // The numbers the conversions wrote into the fields, as computed.
    std::array<std::optional<long double>, kCircleLineFieldCount> Written{};
    // The centre and r² fields were emptied: their masks are to be set again.
    bool CentreFieldsReset = false;
    // Label texts (the touch caption keeps its text) and visibility changes.
    std::array<QString, kCircleLineLabelCount> Labels{};
    std::array<std::optional<bool>, kCircleLineLabelCount> Visible{};
    std::optional<CircleLineMessage> Message;
    // A field that holds no number where the run needed one: the conversion's
    // own text; the run stopped there.
    QString ConvertFailure;
    CircleLineValues Values{};
};

// Runs the whole calculation on the inputs, starting from the shared values
// `before` (values the run does not write keep theirs).
CircleLineOutcome CalculateCircleLine(const CircleLineInput& input, const CircleLineValues& before);

// The quadratic rule every solve uses: A t² + B t + C = 0 with p = B/A,
// q = C/A, D = (p/2)² - q taken as 0 when |D| < 1e-10. Roots -p/2 - sqrt D and
// -p/2 + sqrt D; nothing when D < 0 or a value is not finite.
std::optional<std::array<long double, 2>> SolveCircleQuadratic(long double A, long double B, long double C);

// The chord of contact A*X + B*Y + C = 0 of the two tangents from a point
// to the circle about (mx, my) with r2 = r^2: that circle less the Thales
// circle about (tx, ty) with rho2, both in general form. Coefficients the
// two circles share, and a difference that comes to 0, are moved by 1e-20
// so that the chord can be divided by A and by B.
struct ChordOfContact {
    long double A, B, C;
};
ChordOfContact ChordOfContactOf(long double mx, long double my, long double r2, long double tx, long double ty,
                                long double rho2);

// The point texts of the labels: "(%f/%f)" with two decimals.
QString CirclePointText(long double x, long double y);

}  // namespace kv
