// "Quadrilateral": the rectangle, parallelogram, trapezoid and deltoid from
// their measures, and the hand-off of the figure to the 2D graph window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

// The measures of the last calculation; they outlive the window and a
// kind keeps what an earlier calculation left where it computes nothing.
inline constinit double QuadSideA = 0, QuadSideB = 0, QuadParallelSide = 0, QuadHeight = 0, QuadAlpha = 0,
                        QuadDiagonalE = 0, QuadDiagonalF = 0, QuadAngle = 0, QuadArea = 0, QuadAux = 0,
                        QuadHeightB = 0;
// The corners of the figure the graph window draws, x and y, joined 0-1-2-3-0.
inline constinit std::array<double, 4> QuadrilateralArrayA{}, QuadrilateralArrayB{};

class QuadrilateralWindow : public PlaneGeometryForm {
public:
    explicit QuadrilateralWindow(QWidget* parent = nullptr);

    // --- menus ------------------------------------------------------------------------
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2Rechteckgraphisch1 = nullptr,
             *Beispiel2 = nullptr, *Beispiel4 = nullptr, *Beispiel2ParallGraph = nullptr,
             *BeispielParallelogrammnumerisch1 = nullptr, *BeispielTrapezgraphisch1 = nullptr,
             *Beispiel2Trapezgraphisch1 = nullptr, *BeispielDrachenvierecknumerisch1 = nullptr,
             *BeispielDrachenviereckgraphisch1 = nullptr, *Beispiel2Drachenviereckgraphisch1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox10 = nullptr;
    RadioButton* RG_Rechteck = nullptr;
    RadioButton* RG_Parallel = nullptr;
    RadioButton* RG_Trapez = nullptr;
    RadioButton* RG_Drachen = nullptr;
    Image *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_Diag_E = nullptr,
             *Ed_Diag_F = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Lbl_4 = nullptr, *Lbl_5 = nullptr,
          *Lbl_6 = nullptr, *Lbl_7 = nullptr, *Lbl_8 = nullptr, *Lbl_9 = nullptr, *Lbl_10 = nullptr;
    // result rows: caption and value
    Label *Lbl_Flaeche_Li = nullptr, *Lbl_Flaeche = nullptr, *LbL_DiagF_Links = nullptr, *Lbl_Diag_E = nullptr,
          *LbL_DiagE_Links = nullptr, *Lbl_Diag_F = nullptr, *Lbl_Umf_Li = nullptr, *LbL_Umfang = nullptr,
          *Lbl_Diag_Wi_Li = nullptr, *Lbl_DiagWinkel = nullptr, *Lbl_Hoehe = nullptr, *Lbl_Hb = nullptr;
    // display: pen samples of slots 1 to 3, the fill swatch
    Label *Label6 = nullptr, *Label1 = nullptr, *Label7 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    CheckBox *Chb_Color = nullptr, *Chb_Diag = nullptr, *Chb_Punkt = nullptr, *Chb_Alles = nullptr,
             *Chb_Werte = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void RG_RechteckClick(QObject* Sender);
    void RG_ParallelClick(QObject* Sender);
    void RG_TrapezClick(QObject* Sender);
    void RG_DrachenClick(QObject* Sender);
    void Ed_1Enter(QObject* Sender);
    void Ed_1Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    // The twelve examples, in menu order; the sixth also runs the layouts.
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Beispiel2Rechteckgraphisch1Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel4Click(QObject* Sender);
    void Beispiel2ParallGraphClick(QObject* Sender);
    void BeispielParallelogrammnumerisch1Click(QObject* Sender);
    void BeispielTrapezgraphisch1Click(QObject* Sender);
    void Beispiel2Trapezgraphisch1Click(QObject* Sender);
    void BeispielDrachenvierecknumerisch1Click(QObject* Sender);
    void BeispielDrachenviereckgraphisch1Click(QObject* Sender);
    void Beispiel2Drachenviereckgraphisch1Click(QObject* Sender);

    // The visible mask edits with a text, counted.
    std::uint16_t CountFilledEdits() const;
    // Writes the solved parallelogram into the edits and the result labels.
    void ShowParallelogramResults();
    std::vector<MaskEdit*> Edits() const;   // Ed_1 .. Ed_4, Ed_Diag_E, Ed_Diag_F

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildType();
    void BuildInputs();
    void BuildResults();
    void BuildDisplay();
    void BindHandlers();
    void SwitchKind(int kind);
    void Refuse(int message, const QString& argument = QString());
    void ApplyGraphButtonRule();
    struct Example {
        int kind;
        std::array<const char*, 4> values;   // Ed_1 .. Ed_4 (nullptr: left empty)
        bool graphical;
        std::array<bool, 5> display;         // values, fill, points, diagonals, all
        bool showText;
    };
    void RunExample(QObject* Sender, const Example& example);
};

inline constinit QuadrilateralWindow* gQuadrilateralWindow = nullptr;

}  // namespace kv
