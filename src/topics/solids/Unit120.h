// "Sphere - Sphere": two spheres, the first in normal or four-point form, the
// second in normal form; the plane, centre and radius of their intersection
// circle, and both spheres in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "topics/solids/SphereFourPoints.h"
#include "topics/solids/SphereInputGroup.h"

namespace kv {

class BitBtn;
class CheckBox;
class Edit;
class GroupBox;
class Label;
class MaskEdit;
class MenuItem;
class RadioButton;

// The plane a X + b Y + c Z = d of the last intersection circle; read by the plane details sheet.
struct SphereCutPlaneRecord {
    double A = 0, B = 0, C = 0, D = 0;
};
inline constinit SphereCutPlaneRecord SphereSphereCutPlane{};
inline constinit std::array<double, 3> CircleCentreFoot{};     // centre of the intersection circle
// Sphere 1 as Calculate read or computed it: the centre, and r (four points) or r squared (normal form).
inline constinit SphereTriple FirstSphereCentre{};
inline constinit long double FirstSphereRadiusValue = 0;
inline constinit SphereFourPointWorkRecord SphereFourPointWork{};

class TForm120 : public SpaceTopicForm {
public:
    explicit TForm120(QWidget* parent = nullptr);

    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    RadioButton *Rb_Normal = nullptr, *Rb_Punkteform = nullptr;
    MaskEdit *Ed_Norm_X_1 = nullptr, *Ed_Norm_Y_1 = nullptr, *Ed_Norm_Z_1 = nullptr, *Ed_Norm_Rad_1 = nullptr;
    std::array<MaskEdit*, 12> PointEdits{};   // Ed_Ax_1, Ed_Ay_1, Ed_Az_1, Ed_Bx_1 .. Ed_Dz_1
    Edit *EX = nullptr, *EY = nullptr, *EZ = nullptr, *ERAD = nullptr;
    MaskEdit *Ed_Norm_X_2 = nullptr, *Ed_Norm_Y_2 = nullptr, *Ed_Norm_Z_2 = nullptr, *Ed_Norm_Rad_2 = nullptr;
    Label *Lbl_Schnitt = nullptr, *Lbl_MP = nullptr, *Lbl_SR_Li = nullptr, *Lbl_Rad = nullptr, *Lbl_SE = nullptr,
          *Lbl_Gleich = nullptr, *Label5 = nullptr;
    BitBtn* Btn_Zeigen = nullptr;
    CheckBox *Chb_Fuellen = nullptr, *Chb_Werte = nullptr;
    BitBtn *Btn_Ebene_Berechnen = nullptr, *Btn_Loeschen = nullptr;

    // The sphere input group the controls above were taken from.
    SphereInputGroup SphereInput{};
    std::uint8_t LayoutChoice = 0;
    std::uint8_t BlackBackground = 0;
    std::uint8_t ResultValid = 0;
    std::uint8_t ForceShowScaling = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_Ebene_BerechnenClick(QObject* Sender);
    void Btn_ZeigenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);

    // The 20 input edits: centre and r squared of both spheres, the twelve points.
    std::vector<MaskEdit*> InputEdits() const;
    // The 18 coordinate edits (all but the two r squared edits).
    std::vector<MaskEdit*> CoordinateEdits() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void BindHandlers();
    void SetInputMasks();
    // The failure of an undefined sphere: results hidden, Show disabled, message 137.
    void SphereUndefined();
    // Sphere 1 into the sphere variables (and for four points the edits). False: Calculate stops.
    bool ReadFirstSphere();
    void NoIntersection();
    void RunNumericExample(bool first);
    void LoadSphereSettings();
};

inline constinit TForm120* Form120 = nullptr;

}  // namespace kv
