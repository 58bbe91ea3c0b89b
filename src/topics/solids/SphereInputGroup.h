// The sphere input group of the sphere windows ("Sphere - Plane", "Sphere -
// Straight line", "Sphere - Sphere"): the centre and r squared in normal form,
// the four points A to D, the two radio buttons that choose between them, and
// the four hidden edits that keep a four-point sphere at full precision.
#pragma once
#include <array>

#include <QByteArray>
#include <QRect>
#include <QString>

#include "platform/ui/ControlClasses.h"
#include "topics/solids/SphereFourPoints.h"

class QWidget;

namespace kv {

// The masks of a coordinate edit and of an r squared edit.
inline const QString kSphereCoordinateMask = QStringLiteral("#99999,999;1; ");
inline const QString kSphereRadiusMask = QStringLiteral("99999,999;1; ");

// Where the group's controls stand and how they are named and captioned.
struct SphereInputLayout {
    QRect Box;                 // the group box in its parent
    QString Caption;           // the group box's caption
    int FirstHeadNumber = 1;   // the heads "X", "Y", "Z", "(r^2)" are "Label<n>" .. "Label<n+3>"
    int NormalTop = 36;        // top of the normal-form edits; the heads stand 18 above
    int PointTop = 70;         // top of the row of point A
    int PointStep = 25;        // from one point row to the next
    QString NormalCaption;     // the normal-form radio button's caption
    bool PointColons = true;   // the point labels read "A:" (else "A")
    QByteArray NameSuffix;     // appended to every edit's name ("_1" for the first of two spheres)
};

struct SphereInputGroup {
    GroupBox* Box = nullptr;
    RadioButton *Normal = nullptr, *FourPoint = nullptr;
    std::array<MaskEdit*, 4> NormalEdits{};   // Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad
    std::array<MaskEdit*, 12> PointEdits{};   // Ed_Ax, Ed_Ay, Ed_Az, Ed_Bx .. Ed_Dz
    std::array<Edit*, 4> HiddenEdits{};       // EX, EY, EZ, ERAD
};

// The group box with its heads, the normal-form row, the four point rows and
// their labels; normal form is chosen. The hidden edits come separately, so
// that a window may place controls of its own before them.
SphereInputGroup BuildSphereInputGroup(QWidget* parent, const SphereInputLayout& layout);
// The hidden edits EX, EY, EZ, ERAD at `places`, captioned with their names where `captions` says.
void AddHiddenSphereEdits(SphereInputGroup& group, const std::array<QRect, 4>& places, bool captions);

// The window's own names of the group's controls, each filled by HandOutSphereInputGroup.
struct SphereInputMembers {
    GroupBox*& Box;
    RadioButton*& Normal;
    RadioButton*& FourPoint;
    MaskEdit*& X;
    MaskEdit*& Y;
    MaskEdit*& Z;
    MaskEdit*& RadiusSquared;
    std::array<MaskEdit*, 12>& Points;
    Edit*& HiddenX;
    Edit*& HiddenY;
    Edit*& HiddenZ;
    Edit*& HiddenRadiusSquared;
};
void HandOutSphereInputGroup(const SphereInputGroup& group, const SphereInputMembers& members);

// A click in a normal-form edit chooses normal form, one in a point edit the
// four-point form (both select the edit's text); entering the first edit of
// either row chooses its form too. `pointsShown`, where the window has one, is
// the check box that shows the four points: enabled with the four-point form
// only, and cleared when normal form is clicked.
void BindSphereInputGroup(const SphereInputGroup& group, CheckBox* pointsShown);

// The four points A to D as their edits hold them; a field without a number throws ConvertError.
std::array<SphereTriple, 4> ReadSpherePoints(const SphereInputGroup& group);
// A four-point sphere into the normal-form edits (rounded) and the hidden ones (full).
void ShowFourPointSphere(const SphereInputGroup& group, const FourPointSphere& sphere);
// Four points that give no sphere: zero in the normal-form edits and the hidden ones.
void ZeroSphereEdits(const SphereInputGroup& group);

}  // namespace kv
