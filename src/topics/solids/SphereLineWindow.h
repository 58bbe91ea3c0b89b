// "Sphere - Straight line": a sphere in normal or four-point form and a
// straight line in point-direction or two-point form; the points where they
// meet and the chord between them, and both in the 3D window.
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

// 1 while the last Calculate found the intersection points; the 3D window then marks them.
inline constinit std::uint8_t SphereLineCutFound = 0;
// The sphere of the scene: the centre's x negated, y, z, and the radius.
inline constinit SphereRecord SphereLineSphere{};
// The sphere as Calculate read or computed it: the centre, and r (four points) or r squared.
inline constinit SphereTriple LineSphereCentre{};
inline constinit double LineSphereRadiusValue = 0;
inline constinit SphereFourPointWorkRecord LineSphereFourPointWork{};

class SphereLineWindow : public SphereTopicWindow {
public:
    explicit SphereLineWindow(QWidget* parent = nullptr);

    MenuItem *BeispielDetailsGerade1 = nullptr, *GeradeDetails1 = nullptr;

    GroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_Norm_X = nullptr, *Ed_Norm_Y = nullptr, *Ed_Norm_Z = nullptr, *Ed_Norm_Rad = nullptr;
    CheckBox *Chb_Punkte = nullptr;
    CheckBox *Chb_PR = nullptr, *Chb_2P = nullptr;
    std::array<MaskEdit*, 6> PointDirectionEdits{};   // Ed_Eb_Norm_1 .. Ed_Eb_Norm_6: p, then a
    std::array<MaskEdit*, 6> TwoPointEdits{};         // Ed_P_Ax, Ed_P_AY, Ed_P_AZ, Ed_P_BX, Ed_P_BY, Ed_P_BZ
    Label *Label13 = nullptr, *Lbl_SP1 = nullptr, *Lbl_SP2 = nullptr, *Lbl_Sehn_Laeng = nullptr, *Lbl_Sehne = nullptr;

    // the intersection points S1 (index 0) and S2 (index 1)
    std::array<double, 2> IntersectionX{}, IntersectionY{}, IntersectionZ{};

    // --- handlers ---------------------------------------------------------------------------
    void Btn_LoeschenClick(QObject* Sender) override;
    void Btn_GraphClick(QObject* Sender) override;
    void GeradeDetails1Click(QObject* Sender);
    void BeispielDetailsGerade1Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender) override;
    void Beispiel2graphisch1Click(QObject* Sender) override;
    void GraphLayoutClick(QObject* Sender) override;

    // The six edits of the chosen line form: p and a, or P1 and P2.
    std::vector<MaskEdit*> LineEdits() const;
    bool TwoPointForm() const;
    // The 28 input edits: centre, r squared, the twelve points, both line forms.
    std::vector<MaskEdit*> InputEdits() const;
    // The 27 coordinate edits (all but r squared).
    std::vector<MaskEdit*> CoordinateEdits() const;

protected:
    void FormCreate() override;

private:
    void BuildControls();
    void BindHandlers();
    void SetInputMasks();
    void ClearInputs();
    // Empties the intersection points and the chord and hides them.
    void ClearResults() override;
    // r squared zero or four points without a sphere: message 137.
    void SphereUndefined(bool clearCut);
    // The four-point sphere into the sphere variables and the edits; false: Calculate stops.
    bool SolveFourPoints();
    // The line of the chosen form is defined (a direction, two different points).
    bool LineDefined();
    void Calculate() override;
    void RunNumericExample(int number) override;
    void LoadSphereLineSettings();
    QObject* currentGraphSender_ = nullptr;   // the Graph press's Sender while Graph.ini is read
};

inline constinit SphereLineWindow* gSphereLineWindow = nullptr;

}  // namespace kv
