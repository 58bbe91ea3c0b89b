// Building and binding the sphere input group the sphere windows share.
#include "topics/solids/SphereInputGroup.h"

#include "core/forms/NumberFields.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The edits are masked and padded with blanks, so these go before parsing; text that then holds no
// number ends in a ConvertError for the caller.
long double ReadEdit(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// AlignMaskEditNumbers is handed a vector here, so the fixed array is copied into one; only
// pointers are copied, the controls stay the same.
std::vector<MaskEdit*> NormalEditList(const SphereInputGroup& group) {
    return {group.NormalEdits.begin(), group.NormalEdits.end()};
}

}  // namespace

SphereInputGroup BuildSphereInputGroup(QWidget* parent, const SphereInputLayout& layout) {
    // Left edges shared by the normal-form row and the point rows, which keeps x, y and z under
    // their heads. The fourth column is used by r squared alone.
    static constexpr int kColumns[4] = {150, 240, 330, 420};
    SphereInputGroup group;
    group.Box = Make<GroupBox>(parent, "GroupBox1", layout.Box, layout.Caption);
    static constexpr const char* kHeads[4] = {"X", "Y", "Z", "(r^2)"};
    for (int k = 0; k < 4; ++k) {
        // The heads number on from FirstHeadNumber: a value of 5 names them Label5 to Label8.
        const QByteArray name = "Label" + QByteArray::number(layout.FirstHeadNumber + k);
        Make<Label>(group.Box, name.constData(), {kColumns[k] + 4, layout.NormalTop - 18, 70, 16},
                    QString::fromLatin1(kHeads[k]));
    }
    group.Normal =
        Make<RadioButton>(group.Box, "Rb_Normal", {10, layout.NormalTop + 2, 130, 20}, layout.NormalCaption);
    // Chosen before BindSphereInputGroup has set any handler, so no OnClick of the group can run
    // during building.
    group.Normal->SetChecked(true);
    static constexpr const char* kNormalNames[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
    for (std::size_t k = 0; k < 4; ++k) {
        const QByteArray name = kNormalNames[k] + layout.NameSuffix;
        group.NormalEdits[k] =
            Make<MaskEdit>(group.Box, name.constData(), {kColumns[k], layout.NormalTop, 80, 22});
    }
    group.FourPoint = Make<RadioButton>(group.Box, "Rb_Punkteform", {10, layout.PointTop + 2, 130, 20},
                                        QStringLiteral("4-Point-Form"));
    static constexpr const char* kPoints = "ABCD";
    static constexpr const char* kAxes = "xyz";
    for (int p = 0; p < 4; ++p) {
        // With the default layout the rows of A to D stand at 70, 95, 120 and 145.
        const int top = layout.PointTop + layout.PointStep * p;
        const QByteArray labelName = "Lbl_Punkt" + QByteArray(1, kPoints[p]);
        QString caption{QChar(kPoints[p])};
        if (layout.PointColons) caption += QLatin1Char(':');
        Make<Label>(group.Box, labelName.constData(), {kColumns[0] - 24, top + 4, 20, 16}, caption);
        for (int a = 0; a < 3; ++a) {
            const QByteArray name = "Ed_" + QByteArray(1, kPoints[p]) + QByteArray(1, kAxes[a]) + layout.NameSuffix;
            // Point after point, three axes each: the y of C (p = 2, a = 1) lands at index 7.
            // ReadSpherePoints relies on this order.
            group.PointEdits[static_cast<std::size_t>(3 * p + a)] =
                Make<MaskEdit>(group.Box, name.constData(), {kColumns[a], top, 80, 22});
        }
    }
    return group;
}

// Needs group.Box, so BuildSphereInputGroup has to come first. Until this has run the four
// HiddenEdits are null.
void AddHiddenSphereEdits(SphereInputGroup& group, const std::array<QRect, 4>& places, bool captions) {
    static constexpr const char* kNames[4] = {"EX", "EY", "EZ", "ERAD"};
    for (std::size_t k = 0; k < 4; ++k) {
        const QString caption = captions ? QString::fromLatin1(kNames[k]) : QString();
        group.HiddenEdits[k] = Make<Edit>(group.Box, kNames[k], places[k], caption);
    }
    for (Edit* e : group.HiddenEdits) e->SetVisible(false);
}

// The fields of `members` are references, so the assignments reach the window's own pointers
// although `members` is const. Call it after AddHiddenSphereEdits; before that, the four hidden
// pointers are handed out as null.
void HandOutSphereInputGroup(const SphereInputGroup& group, const SphereInputMembers& members) {
    members.Box = group.Box;
    members.Normal = group.Normal;
    members.FourPoint = group.FourPoint;
    members.X = group.NormalEdits[0];
    members.Y = group.NormalEdits[1];
    members.Z = group.NormalEdits[2];
    members.RadiusSquared = group.NormalEdits[3];
    members.Points = group.PointEdits;
    members.HiddenX = group.HiddenEdits[0];
    members.HiddenY = group.HiddenEdits[1];
    members.HiddenZ = group.HiddenEdits[2];
    members.HiddenRadiusSquared = group.HiddenEdits[3];
}

// The handlers capture the control pointers by value and not the group, so the group struct may go
// out of scope while the controls live on.
void BindSphereInputGroup(const SphereInputGroup& group, CheckBox* pointsShown) {
    RadioButton* normal = group.Normal;
    RadioButton* fourPoint = group.FourPoint;
    for (MaskEdit* e : group.NormalEdits) {
        e->OnClick = [normal, pointsShown](QObject* s) {
            SelectAllMaskEdit(s);
            normal->SetChecked(true);
            // This line changes only whether the box can be used. Clearing its tick is left to the
            // OnClick of the normal-form button, set further down.
            if (pointsShown) pointsShown->SetEnabled(false);
        };
    }
    for (MaskEdit* e : group.PointEdits) {
        e->OnClick = [fourPoint, pointsShown](QObject* s) {
            SelectAllMaskEdit(s);
            fourPoint->SetChecked(true);
            if (pointsShown) pointsShown->SetEnabled(true);
        };
    }
    // Covers reaching a row without a click, such as by the Tab key; this handler leaves the check
    // box alone.
    group.NormalEdits[0]->OnEnter = [normal](QObject*) { normal->SetChecked(true); };
    group.PointEdits[0]->OnEnter = [fourPoint](QObject*) { fourPoint->SetChecked(true); };
    // A window without the check box gets no OnClick on its two radio buttons from here.
    if (!pointsShown) return;
    normal->OnClick = [pointsShown](QObject*) {
        pointsShown->SetEnabled(false);
        pointsShown->SetChecked(false);
    };
    fourPoint->OnClick = [pointsShown](QObject*) { pointsShown->SetEnabled(true); };
}

// The fields are read from A to D, x before y before z; the first one without a number throws, so
// no half-filled result is returned.
std::array<SphereTriple, 4> ReadSpherePoints(const SphereInputGroup& group) {
    const auto& e = group.PointEdits;
    std::array<SphereTriple, 4> points;
    for (std::size_t p = 0; p < 4; ++p)
        points[p] = {ReadEdit(e[3 * p]), ReadEdit(e[3 * p + 1]), ReadEdit(e[3 * p + 2])};
    return points;
}

// Dereferences the hidden edits, so AddHiddenSphereEdits must have run before.
void ShowFourPointSphere(const SphereInputGroup& group, const FourPointSphere& sphere) {
    const SphereEditTexts shown = VisibleSphereTexts(sphere);
    const QString shownTexts[4] = {shown.X, shown.Y, shown.Z, shown.RadiusSquared};
    for (std::size_t k = 0; k < 4; ++k) group.NormalEdits[k]->SetText(shownTexts[k]);
    const SphereEditTexts hidden = HiddenSphereTexts(sphere);
    const QString hiddenTexts[4] = {hidden.X, hidden.Y, hidden.Z, hidden.RadiusSquared};
    for (std::size_t k = 0; k < 4; ++k) group.HiddenEdits[k]->SetText(hiddenTexts[k]);
    // New texts differ in length, so the visible numbers are aligned again; the hidden edits need
    // no such step.
    AlignMaskEditNumbers(NormalEditList(group));
}

// The point edits keep what was typed, so the user can correct the four points.
void ZeroSphereEdits(const SphereInputGroup& group) {
    const QString zero = FloatToStr(0);
    for (MaskEdit* e : group.NormalEdits) e->SetText(zero);
    for (Edit* e : group.HiddenEdits) e->SetText(zero);
    AlignMaskEditNumbers(NormalEditList(group));
}

}  // namespace kv
