// "Ellipse - Regular polygon": the ellipse from two of its measures and the
// regular polygon from its corner count and circumradius, with the hand-off of
// either figure to the 2D graph window.
#pragma once
#include <array>
#include <cstdint>

#include "platform/ui/Controls.h"

namespace kv {

inline constinit std::uint8_t EllipseGraph = 0;          // set while the ellipse is shown
inline constinit std::uint8_t RegularPolygonGraph = 0;   // set while the regular polygon is shown
inline constinit std::uint8_t PolygonCirclesShown = 0;   // "Incircle / Excircle" checked

// The ellipse values that outlive the window: e, the numerical eccentricity
// and the half parameter p (in this order), the area and the perimeter. The
// figure painter's ellipse demonstration reads and writes them too.
inline constinit std::array<double, 3> EllipseEccentricities{};
inline constinit double EllipseArea = 0;
inline constinit double EllipseCircumference = 0;

class TForm70 : public Form {
public:
    using Form::Form;

    // --- menus ------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel1 = nullptr, *Beispiel3 = nullptr,
             *Beispiel2Ellipsegraphisch1 = nullptr, *N1 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr,
             *Beispiel2Vieleckgraphisch1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;
    MenuItem *Drucken1 = nullptr, *Ausdrucken1 = nullptr, *N2 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;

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
};

inline constinit TForm70* Form70 = nullptr;

}  // namespace kv
