// "Sphere - Plane": a sphere in normal or four-point form, a plane by its
// normal vector and a point, and a point P; the foot of the perpendicular
// from the centre, the intersection circle, the plane of P and the tangent
// planes in the four points, and all of it in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/solids/SphereFourPoints.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SphereTopicWindow.h"
#include "view3d/builders/SphereScenes.h"

namespace kv {

class Label;

// The sphere as Calculate read or computed it: the centre, and r (four points) or r squared.
inline constinit SphereTriple PlaneSphereCentre{};
inline constinit long double PlaneSphereRadiusValue = 0;
inline constinit SphereFourPointWorkRecord PlaneSphereFourPointWork{};
// The foot of the perpendicular from the centre to the plane.
inline constinit std::array<double, 3> PlaneFootPoint{};
// For the scene: the sphere (x negated, radius), the foot point and the point P.
inline constinit SphereRecord SpherePlaneSphere{};
inline constinit std::array<double, 3> SpherePlaneFootPoint{};
inline constinit std::array<double, 3> SpherePlanePoint{};

class SpherePlaneWindow : public SphereTopicWindow {
public:
    explicit SpherePlaneWindow(QWidget* parent = nullptr);

    MenuItem *Beispiel31 = nullptr, *BeispielDetailsEbene1 = nullptr, *Beispiel3graphisch1 = nullptr,
             *DetailsEbene1 = nullptr;

    GroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    MaskEdit *Ed_Norm_X = nullptr, *Ed_Norm_Y = nullptr, *Ed_Norm_Z = nullptr, *Ed_Norm_Rad = nullptr;
    std::array<MaskEdit*, 6> PlaneEdits{};    // Ed_Eb_Norm_1 .. 3 the normal n, 4 .. 6 the point r1
    BitBtn* Btn_Andere = nullptr;
    MaskEdit *Ed_Pkt_X = nullptr, *Ed_Pkt_Y = nullptr, *Ed_Pkt_Z = nullptr;
    Label* Lbl_Pol_Tang = nullptr;
    std::array<Label*, 4> Lbl_Ebene{};        // Lbl_Ebene_1 .. 4: "Tangential plane in point A:" ..
    std::array<Label*, 4> Lbl_Erg_Eb{};       // Lbl_Erg_Eb_1 .. 4
    Label *Label5 = nullptr, *Lbl_Punkt = nullptr, *Lbl_Lotfuss = nullptr, *Lbl_Lot_Erg = nullptr,
          *Lbl_Schnittkreis = nullptr, *Lbl_Schnitt_Erg = nullptr, *Lbl_Schnitt = nullptr;
    CheckBox* Chb_Normvektor = nullptr;
    CheckBox *Chb_Punkt_Dist = nullptr, *Chb_Punkt = nullptr, *Chb_Kugel_Pkt = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_LoeschenClick(QObject* Sender) override;
    void Btn_AndereClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void DetailsEbene1Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void BeispielDetailsEbene1Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender) override;
    void Beispiel2graphisch1Click(QObject* Sender) override;
    void Beispiel3graphisch1Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender) override;
    void GraphLayoutClick(QObject* Sender) override;

    // The 25 input edits in their Enter order: sphere, points, plane, P.
    std::vector<MaskEdit*> InputEdits() const;

protected:
    void FormCreate() override;

private:
    void BuildControls();
    void BindHandlers();
    void SetInputMasks();
    void HideValueLabels();
    void SphereFailed(bool fourPoints);
    // Empties every result line and hides the values, as in a new window.
    void ClearResults() override;
    void Calculate() override;
    void RunNumericExample(int number) override;
    void RunGraphicalExample(int number, QObject* Sender);
    void LoadSpherePlaneSettings(QObject* Sender);
};

inline constinit SpherePlaneWindow* gSpherePlaneWindow = nullptr;

}  // namespace kv
