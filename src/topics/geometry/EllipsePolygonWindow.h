// "Ellipse - Regular polygon": the ellipse from two of its measures and the
// regular polygon from its corner count and circumradius, with the hand-off of
// either figure to the 2D graph window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "graph2d/draw/PolygonTopicState.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

inline constinit std::uint8_t EllipseGraph = 0;          // set while the ellipse is shown
inline constinit std::uint8_t RegularPolygonGraph = 0;   // set while the regular polygon is shown

// The ellipse values that outlive the window: e, the numerical eccentricity
// and the half parameter p (in this order), the area and the perimeter. The
// figure painter's ellipse demonstration reads and writes them too.
inline constinit std::array<double, 3> EllipseEccentricities{};
inline constinit double EllipseArea = 0;
inline constinit double EllipseCircumference = 0;
// The half axes a and b of the last ellipse calculation.
inline constinit double EllipseHalfAxisA = 0;
inline constinit double EllipseHalfAxisB = 0;
// 1 while the last ellipse or polygon calculation the window started has not
// failed: only then does Graph open the graph window.
inline constinit std::uint8_t EllipsePolygonValid = 0;

class EllipsePolygonWindow : public PlaneGeometryForm {
public:
    explicit EllipsePolygonWindow(QWidget* parent = nullptr);

    // --- menus: the standard items are the frame's; these are the window's own --------
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2Ellipsegraphisch1 = nullptr, *N1 = nullptr,
             *Beispiel2 = nullptr, *Beispiel4 = nullptr, *Beispiel2Vieleckgraphisch1 = nullptr;
    // The frame's four graph layouts under their own names.
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox5 = nullptr;   // "Ellipse", "Regular polygon"
    RadioButton *Rb_Ellipse = nullptr, *Rb_N_Eck = nullptr;

    // ellipse inputs (tags 1 to 6) and result
    MaskEdit *Ed_Halb_A = nullptr, *Ed_Halb_B = nullptr, *Ed_Lin_Exz = nullptr, *Ed_Num_Exz = nullptr,
             *Ed_Flaeche_Ellipse = nullptr, *Ed_HalbParam = nullptr;
    Label* Lbl_Umfang_Ellipse = nullptr;

    // polygon inputs (tags 10, 11) and results
    MaskEdit *Ed_Ecken_n = nullptr, *Ed_Ru = nullptr;
    Label *Lbl_ri = nullptr, *Lbl_Seite = nullptr, *Lbl_Zentri = nullptr, *Lbl_Flaeche = nullptr,
          *LbL_Innenwinkelsumme = nullptr, *Lbl_Diag_Zahl = nullptr, *Lbl_Umfang = nullptr;

    // display: Image1, Image3 and Image4 are the pen previews of slots 1 to 3
    // (ellipse, polygon, circles); Image2 and Image5 the fill swatches of the
    // ellipse and the polygon
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    CheckBox *Chb_Color = nullptr, *Chb_Werte = nullptr;                              // "Fill ellipse", "Show values"
    CheckBox *Chb_Werte_Vieleck = nullptr, *Chb_Alles = nullptr, *Chb_Fuell = nullptr;   // polygon side

    // bottom panel
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Ellipse = nullptr, *Btn_Vieleck = nullptr,
           *Btn_Fertig = nullptr;
    Image* Img_Hilfe = nullptr;

    // the fixed pictures of the two figures, their groups and captions
    GroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox9 = nullptr;   // ellipse
    GroupBox *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr, *GroupBox10 = nullptr;  // polygon
    Image *Img_Ellipse = nullptr, *Img_Vieleck = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Ed_Halb_AEnter(QObject* Sender);
    void Ed_Halb_AClick(QObject* Sender);
    void Ed_Halb_AExit(QObject* Sender);
    void Ed_Halb_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Ed_Ecken_nEnter(QObject* Sender);
    void Ed_Ecken_nClick(QObject* Sender);
    void Ed_RuClick(QObject* Sender);
    void Ed_Ecken_nKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Rb_EllipseClick(QObject* Sender);
    void Rb_N_EckClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_EllipseClick(QObject* Sender);
    void Btn_VieleckClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiel1Click(QObject* Sender);                    // "Example &Ellipse numerically"
    void Beispiel3Click(QObject* Sender);                    // "Example &1 Ellipse graphically"
    void Beispiel2Ellipsegraphisch1Click(QObject* Sender);   // "Example &2 Ellipse graphically"
    void Beispiel2Click(QObject* Sender);                    // "Example &Polygon numerically"
    void Beispiel4Click(QObject* Sender);                    // "Example 1 P&olygon graphically"; also the layouts
    void Beispiel2Vieleckgraphisch1Click(QObject* Sender);   // "Example 2 Po&lygon graphically"

    // The mask edits of the form, counted whose text is not empty and whose tag is below 7.
    std::uint16_t CountEllipseInputs() const;
    // Computes the perimeter again and shows every ellipse value.
    void ShowEllipseResults();
    // Empties the eight result labels.
    void ClearEllipsePolygonResults();
    // The six ellipse edits in the order a, b, e, eps, p, A.
    std::vector<MaskEdit*> EllipseEdits() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildEllipseSide();
    void BuildPolygonSide();
    void BuildBottomPanel();
    void BuildMenus();
    void BindHandlers();
    // The six ellipse edits and the circumradius edit, which every calculation realigns.
    std::vector<MaskEdit*> RealignedEdits() const;
    void RefuseEllipse(int message);
    void RefusePolygon(int message);

    // One graphical example: the display boxes and inputs it sets before it
    // presses Graph in the example colours.
    struct GraphExample {
        bool ellipse;        // the ellipse side, else the polygon side
        bool showText;       // GraphShowText
        bool values;         // "Show values" of that side
        bool fill;           // "Fill ellipse" or "Fill polygon"
        bool circles;        // "Incircle / Excircle" (polygon side)
        const char* first;   // a or n
        const char* second;  // b or R, with a decimal point
    };
    void RunGraphExample(QObject* Sender, const GraphExample& example);
};

inline constinit EllipsePolygonWindow* gEllipsePolygonWindow = nullptr;

}  // namespace kv
