// "Affine maps": a figure of up to twelve points A to L and its image under
// one affine map, typed as matrix and column vector or picked from the
// standard maps; the point-list file, the examples and the hand-off of both
// figures to the 2D graph window; "Multiple transformation" opens the
// composition window on the same figure.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/geometry/AffineMapMath.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

class AffineMapsWindow : public PlaneGeometryForm {
public:
    explicit AffineMapsWindow(QWidget* parent = nullptr);

    // --- menus ----------------------------------------------------------------------
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr, *N1 = nullptr,
             *Beispiel1graphisch1 = nullptr, *Beispiel1graphisch2 = nullptr, *Beispiel3graphisch1 = nullptr,
             *Beispiel4graphisch1 = nullptr, *N2 = nullptr, *Beispiel1Mehrfachtransformation1 = nullptr,
             *Beispiel2Mehrfachtransformation1 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    SpinEdit* Sp_Punktezahl = nullptr;
    std::array<MaskEdit*, kAffinePoints> Ed_X{}, Ed_Y{};   // Ed_X_1 .. Ed_X_12, Ed_Y_1 .. Ed_Y_12
    MaskEdit *Ed_Matrix_A1 = nullptr, *Ed_Matrix_B1 = nullptr, *Ed_Matrix_A2 = nullptr, *Ed_Matrix_B2 = nullptr,
             *Ed_Vektor_C1 = nullptr, *Ed_Vektor_C2 = nullptr;
    Label *LbL_Li_Ob = nullptr, *LbL_Re_Ob = nullptr, *LbL_Li_Un = nullptr, *LbL_Re_Un = nullptr;
    ListBox *Lb_Trans_art = nullptr, *Lb_Ausgabe = nullptr;
    Image *Image3 = nullptr, *Image4 = nullptr;
    CheckBox *Chb_Hilfslinie = nullptr, *Chb_Punkt = nullptr, *Chb_Fuell = nullptr, *Chb_Kontur = nullptr,
             *Chb_Werte = nullptr;
    BitBtn *Btn_Mehrfach = nullptr, *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr,
           *Btn_Fertig = nullptr;
    Image* Img_Hilfe = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // The lines of the point-list file last read or written.
    QStringList AffineFileList;

    // --- handlers -----------------------------------------------------------------------
    void Lb_Trans_artClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Sp_PunktezahlChange(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_MehrfachClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Chb_KonturClick(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Speichern1Click(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel1graphisch2Click(QObject* Sender);
    void Beispiel3graphisch1Click(QObject* Sender);
    void Beispiel4graphisch1Click(QObject* Sender);
    void Beispiel1Mehrfachtransformation1Click(QObject* Sender);
    void Beispiel2Mehrfachtransformation1Click(QObject* Sender);

    // The thirty number edits: x1..x12, y1..y12, a11, a12, a21, a22, c1, c2.
    std::vector<MaskEdit*> NumberEdits() const;
    std::vector<MaskEdit*> PointEdits() const;
    bool RotationMode() const;
    // Writes the texts of a figure: points (x, y), every other point edit "0".
    void SetFigure(std::initializer_list<std::pair<const char*, const char*>> points);
    // The start of the composition window's third example: the figure F4
    // with count 5 and the map [[1, 1], [0.5, 1]] + (2, 0), aligned; nothing
    // is selected or calculated.
    void SetFigure4WithMap();

    // The point-list file: the 25 lines of the edits and the count; the
    // lines of a file, checked.
    void SaveAffineFile(const QString& fileName);
    bool LoadAffineFile(const QString& fileName);

    // The swatches of the origin and the transformed object: filled squares
    // while a fill box is ticked, else the pen samples of slots 1 and 3.
    void PaintSwatches();
    // Reads the map from the six edits (angles in rotation mode).
    PlaneAffineMap ReadMap() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildCoefficients();
    void BuildMatrix();
    void BuildLists();
    void BuildDisplay();
    void BuildBottomPanel();
    void BindHandlers();
    // Places AffineFileList into the edits and the spin box.
    void PlaceFileLines();
    void RunNumericExample(int example);
    void RunGraphExample(QObject* Sender, int numeric, bool showText, bool values, bool contours);
    void SetChecked(CheckBox* box, bool checked);
};

inline constinit AffineMapsWindow* gAffineMapsWindow = nullptr;

}  // namespace kv
