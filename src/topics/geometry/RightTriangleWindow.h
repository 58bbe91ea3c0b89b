// "Right-angled triangle": the triangle with its right angle at C from two of
// its nine measures, with its radii, medians, bisectors and circle centres.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "topics/geometry/TriangleForm.h"
#include "topics/geometry/RightTriangleMath.h"

namespace kv {

// Vertices B, C and A (entries 1 to 3) of the triangle shown.
inline constinit std::array<double, 4> RightTriangleX{}, RightTriangleY{};

// The nine measures of the last calculation; they outlive the window, and a
// measure not given keeps its value from the calculation before.
inline constinit RightTriangleValues RightTriangleStored{};

class RightTriangleWindow : public TriangleForm {
public:
    explicit RightTriangleWindow(QWidget* parent = nullptr);

    // --- menus: the standard items are the frame's, the first examples the triangles' --
    MenuItem* Beispiel4 = nullptr;

    // --- controls -----------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;   // inputs, image, result, display, graph options
    MaskEdit *Ed_a = nullptr, *Ed_b = nullptr, *Ed_c = nullptr, *Ed_h = nullptr, *Ed_p = nullptr, *Ed_q = nullptr,
             *Ed_alpha = nullptr, *Ed_Beta = nullptr, *Ed_Flaeche = nullptr;
    Image* Img_Dreieck = nullptr;
    Label *Lbl_Umfang = nullptr, *Lbl_Inkreis = nullptr, *Lbl_Umkreis = nullptr, *Lbl_MP_In = nullptr,
          *Lbl_MP_UM = nullptr;
    Label *Lbl_WH_A = nullptr, *Lbl_WH_B = nullptr, *Lbl_WH_C = nullptr;         // bisectors (from A, B, C)
    Label *Lbl_SH_A = nullptr, *Lbl_SH_B = nullptr, *Lbl_SH_C = nullptr;         // medians
    Label *Lbl_Ankr_A = nullptr, *Lbl_Ankr_B = nullptr, *Lbl_Ankr_C = nullptr;   // exradii
    Label *Lbl_Ankr_AMP = nullptr, *Lbl_Ankr_BMP = nullptr, *Lbl_Ankr_CMP = nullptr;   // excircle centres
    // "Graph - Options": the fill sample
    Image* Img_Fuellung = nullptr;
    BitBtn* Btn_Berechnen = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Ed_aEnter(QObject* Sender);
    void Ed_aExit(QObject* Sender);
    void Ed_aClick(QObject* Sender);
    void Ed_aKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_LeerenClick(QObject* Sender) override;
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void Beispiel1Click(QObject* Sender) override;
    void Beispiel2Click(QObject* Sender) override;
    void Beispiel3Click(QObject* Sender) override;
    void Beispiel4Click(QObject* Sender);

    // The number of the nine edits that hold text.
    std::uint16_t CountRightTriangleInputs() const;
    void ClearRightTriangleResults();
    void ShowRightTriangleResults(const RightTriangleMeasures& m);
    // The nine edits in the order of the measures: a, b, c, h, p, q, alpha, beta, A.
    std::vector<MaskEdit*> MeasureEdits() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildInputs();
    void BuildResults();
    void BuildDisplay();
    void BuildBottomPanel();
    void BindHandlers();
    void RunNumericExample(const QString& a, const QString& c);
    // The graphical examples: the display boxes as listed (bisectors,
    // medians, incircle, circumcircle, altitudes, perpendiculars), the
    // values, the fill, then the triangle of hypotenuse c and leg a drawn.
    struct GraphExample {
        bool lines[6];
        bool values;
        bool fill;
        const char16_t* a;
    };
    void RunGraphExample(const GraphExample& example);
};

inline constinit RightTriangleWindow* gRightTriangleWindow = nullptr;

}  // namespace kv
