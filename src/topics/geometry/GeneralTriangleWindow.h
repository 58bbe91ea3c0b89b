// "General triangle": the triangle from three of its sides and angles or from
// its three vertices, with its radii, medians, bisectors, altitudes and
// circle centres, and its hand-off to the 2D graph window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/GeneralTriangleMath.h"
#include "topics/geometry/TriangleForm.h"

namespace kv {

// Vertices of the triangle shown (entries 1 to 3): B, C, A for the elements,
// A, B, C for the points.
inline constinit std::array<double, 4> GeneralTriangleX{}, GeneralTriangleY{};

// The six elements of the last calculation (sides a, b, c, angles in degrees).
inline constinit GeneralTriangleElements GeneralTriangleStored{};

class GeneralTriangleWindow : public TriangleForm {
public:
    explicit GeneralTriangleWindow(QWidget* parent = nullptr);

    // --- menus: the standard items are the frame's, the first examples the triangles' --
    MenuItem *Beispiel5 = nullptr, *Beispiel4 = nullptr, *Beispiel6 = nullptr;

    // --- controls -----------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    RadioButton* Rg_Linie_Winkel = nullptr;
    RadioButton* Rg_Drei_Punkte = nullptr;
    MaskEdit *Ed_a = nullptr, *Ed_b = nullptr, *Ed_c = nullptr, *Ed_alpha = nullptr, *Ed_Beta = nullptr,
             *Ed_Gamma = nullptr;
    MaskEdit *Ed_A_X = nullptr, *Ed_A_Y = nullptr, *Ed_B_X = nullptr, *Ed_B_Y = nullptr, *Ed_C_X = nullptr,
             *Ed_C_Y = nullptr;
    Image* Image20 = nullptr;
    Label *Lbl_Umfang = nullptr, *Lbl_Flaeche = nullptr, *Lbl_Inkreis = nullptr, *Lbl_Umkreis = nullptr,
          *Lbl_MP_In = nullptr, *Lbl_MP_UM = nullptr;
    Label *Lbl_WH_A = nullptr, *Lbl_WH_B = nullptr, *Lbl_WH_C = nullptr;            // bisectors
    Label *Lbl_SH_A = nullptr, *Lbl_SH_B = nullptr, *Lbl_SH_C = nullptr;            // medians
    Label *Lbl_Ankr_A = nullptr, *Lbl_Ankr_B = nullptr, *Lbl_Ankr_C = nullptr;      // exradii
    Label *Lbl_Ankr_AMP = nullptr, *Lbl_Ankr_BMP = nullptr, *Lbl_Ankr_CMP = nullptr;   // excentres
    Label *Lbl_Hoehe_A = nullptr, *Lbl_Hoehe_B = nullptr, *Lbl_Hoehe_C = nullptr;   // altitudes
    // "Display": Image1 .. Image7 and Image9 are the pens of style slots 1 to 8.
    // "Graph - Options": the fill sample
    Image* Image8 = nullptr;
    BitBtn *Btn_Linie = nullptr, *Btn_Punkte = nullptr;

    // True while the last calculation succeeded.
    bool ComputationValid = false;

    // --- handlers ---------------------------------------------------------------------
    void Rg_Linie_WinkelClick(QObject* Sender);
    void Ed_aEnter(QObject* Sender);
    void Ed_A_XEnter(QObject* Sender);
    void Ed_aClick(QObject* Sender);
    void Ed_A_XClick(QObject* Sender);
    void Ed_aExit(QObject* Sender);
    void Ed_A_XExit(QObject* Sender);
    void Ed_aKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_LeerenClick(QObject* Sender) override;
    void Btn_LinieClick(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void Beispiel1Click(QObject* Sender) override;
    void Beispiel2Click(QObject* Sender) override;
    void Beispiel3Click(QObject* Sender) override;
    void Beispiel4Click(QObject* Sender);
    void Beispiel5Click(QObject* Sender);
    void Beispiel6Click(QObject* Sender);

    // The number of element edits that hold text.
    int CountGivenElements() const;
    void ClearTriangleResults();
    std::vector<MaskEdit*> ElementEdits() const;
    std::vector<MaskEdit*> PointEdits() const;   // A x, B x, C x, A y, B y, C y

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildInputs();
    void BuildResults();
    void BuildDisplay();
    void BuildBottomPanel();
    void BindHandlers();
    void ShowMeasures(const GeneralTriangleMeasures& m);
    void ShowElementResults(const GeneralTriangleMeasures& m);
    void ShowPointResults(const GeneralTriangleMeasures& m);
    void EmptyEdits(const std::vector<MaskEdit*>& edits);
    // The display boxes in the order bisectors, medians, incircle,
    // circumcircle, altitudes, perpendiculars, excircles.
    std::array<CheckBox*, 7> DisplayBoxes() const;
    struct Example {
        std::array<bool, 7> display;
        bool fill, values;
    };
    void SetDisplay(const Example& example);
    void SetPoints(const std::array<const char16_t*, 6>& texts);   // A x, A y, B x, B y, C x, C y
};

inline constinit GeneralTriangleWindow* gGeneralTriangleWindow = nullptr;

}  // namespace kv
