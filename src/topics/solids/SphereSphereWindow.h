// "Sphere - Sphere": two spheres, the first in normal or four-point form, the
// second in normal form; the plane, centre and radius of their intersection
// circle, and both spheres in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/solids/SphereFourPoints.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SphereTopicWindow.h"

namespace kv {

class Label;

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

class SphereSphereWindow : public SphereTopicWindow {
public:
    explicit SphereSphereWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_Norm_X_1 = nullptr, *Ed_Norm_Y_1 = nullptr, *Ed_Norm_Z_1 = nullptr, *Ed_Norm_Rad_1 = nullptr;
    MaskEdit *Ed_Norm_X_2 = nullptr, *Ed_Norm_Y_2 = nullptr, *Ed_Norm_Z_2 = nullptr, *Ed_Norm_Rad_2 = nullptr;
    Label *Lbl_Schnitt = nullptr, *Lbl_MP = nullptr, *Lbl_SR_Li = nullptr, *Lbl_Rad = nullptr, *Lbl_SE = nullptr,
          *Lbl_Gleich = nullptr, *Label5 = nullptr;
    BitBtn* Btn_Zeigen = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_LoeschenClick(QObject* Sender) override;
    void Btn_Ebene_BerechnenClick(QObject* Sender) override;
    void Btn_ZeigenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void Beispiel1graphisch1Click(QObject* Sender) override;
    void Beispiel2graphisch1Click(QObject* Sender) override;
    void GraphLayoutClick(QObject* Sender) override;

    // The 20 input edits: centre and r squared of both spheres, the twelve points.
    std::vector<MaskEdit*> InputEdits() const;
    // The 18 coordinate edits (all but the two r squared edits).
    std::vector<MaskEdit*> CoordinateEdits() const;

protected:
    void FormCreate() override;

private:
    void BuildControls();
    void BindHandlers();
    void SetInputMasks();
    // Empties the centre, radius and plane of the circle and hides them, Show disabled.
    void ClearResults() override;
    // The failure of an undefined sphere: results emptied and hidden, Show disabled, message 137.
    void SphereUndefined();
    // Sphere 1 into the sphere variables (and for four points the edits). False: Calculate stops.
    bool ReadFirstSphere();
    void NoIntersection();
    void RunNumericExample(int number) override;
    void LoadSphereSettings();
};

inline constinit SphereSphereWindow* gSphereSphereWindow = nullptr;

}  // namespace kv
