// "Polygons": a polygon of 3 to 12 points and a chain of up to four maps of
// the plane, tested and either computed in the window or handed to the 2D
// graph window, which draws the polygon and its images.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"
#include "topics/geometry/PolygonPointListFile.h"

namespace kv {

class OpenDialog;
class SaveDialog;

class PolygonsWindow : public PlaneGeometryForm {
public:
    explicit PolygonsWindow(QWidget* parent = nullptr);

    // --- menus ---------------------------------------------------------------------------
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr, *Beispiel41 = nullptr,
             *Beispiel51 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // --- controls ------------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    std::array<MaskEdit*, 12> Ed_X{}, Ed_Y{};   // Ed_X_1 .. Ed_X_12, Ed_Y_1 .. Ed_Y_12
    SpinEdit* Sp_Punktezahl = nullptr;

    // One map row: its switch, kind list, the captions of its four edits and the edits.
    struct MapRow {
        CheckBox* Chb = nullptr;
        ComboBox* Combo = nullptr;
        Label *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl_Faktor = nullptr, *Lbl_Winkel = nullptr;
        MaskEdit *Li = nullptr, *Li_2 = nullptr, *Mi = nullptr, *Re = nullptr;
    };
    std::array<MapRow, 4> Rows{};
    CheckBox *&Chb_1 = Rows[0].Chb, *&Chb_2 = Rows[1].Chb, *&Chb_3 = Rows[2].Chb, *&Chb_4 = Rows[3].Chb;
    ComboBox *&Combo_1 = Rows[0].Combo, *&Combo_2 = Rows[1].Combo, *&Combo_3 = Rows[2].Combo,
             *&Combo_4 = Rows[3].Combo;

    CheckBox *Chb_Nummer = nullptr, *Chb_Fuell = nullptr, *Chb_Kontur = nullptr, *Chb_Linieobjekt = nullptr,
             *Chb_Werte = nullptr, *Chb_Hilfslinien = nullptr, *Chb_Beschrift = nullptr, *Chb_BezugsPkt = nullptr;
    Label *Lbl_Umfang = nullptr, *Lbl_Flaeche = nullptr, *Lbl_EckenSP = nullptr;
    ListBox* Lb_Koord = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // The lines of the point-list file last written or read.
    QStringList PolygonFileList;

    // --- handlers -----------------------------------------------------------------------
    void Combo_1Change(QObject* Sender);
    void Chb_1Click(QObject* Sender);
    void Chb_HilfslinienClick(QObject* Sender);
    void Sp_PunktezahlEnter(QObject* Sender);
    void Ed_X_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Ed_X_1Click(QObject* Sender);
    void Ed_X_1Exit(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);   // also the graph layouts
    void Beispiel31Click(QObject* Sender);
    void Beispiel41Click(QObject* Sender);
    void Beispiel51Click(QObject* Sender);

    // The measures, the images of the accepted chain and their texts: the
    // result labels, the map lines of the coordinate list while they are
    // pending, and the map texts the sheet prints.
    void ComputePolygonMaps();
    // Writes the point-list file from the edits and the point count; false,
    // after its message, when it cannot be written.
    bool SavePolygonFile(const QString& FileName);
    // Reads the file into PolygonFileList; false when it cannot be read.
    // False, changing nothing, for a file that cannot be read or is no point
    // list; the caller tells the user.
    bool LoadPolygonFile(const QString& FileName, PointListContent& content);
    // The forty number edits: the 24 point edits, then the rows' edits.
    std::vector<MaskEdit*> NumberEdits() const;
    std::vector<MaskEdit*> PointEdits() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildCoordinates();
    void BuildOperations();
    void BuildDisplayAndResults();
    void BuildBottomPanel();
    void BindHandlers();
    void SetupMapInputs(ComboBox* Combo);
    bool AcceptInput();
    void FillPolygonExampleA();
    void FillPolygonExampleB();
    void FillPolygonExampleC();
    void RunExample(QObject* Sender, int count, const std::array<bool, 8>& display, void (PolygonsWindow::*fill)());

    std::uint8_t PolygonInputValid = 0;
};

inline constinit PolygonsWindow* gPolygonsWindow = nullptr;

}  // namespace kv
