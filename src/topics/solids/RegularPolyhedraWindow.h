// "Regular polyhedrons": volume, area, in- and circumradius, counts and the
// angle between faces of the five Platonic solids from their edge length;
// one solid filled or several as edges in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/space-parts/SpaceTopicFrame.h"

namespace kv {

class RegularPolyhedraWindow : public SpaceTopicForm {
public:
    explicit RegularPolyhedraWindow(QWidget* parent = nullptr);

    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *BeispielIkosaeder = nullptr, *BeispielGraph = nullptr;

    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    RadioGroup* Rg_Auswahl = nullptr;
    MaskEdit* Ed_Kante = nullptr;
    CheckBox *Chb_1 = nullptr, *Chb_2 = nullptr, *Chb_3 = nullptr, *Chb_4 = nullptr, *Chb_5 = nullptr;
    CheckBox* Chb_Fuellen = nullptr;
    Label *Lbl_Vol = nullptr, *Lbl_Flaeche = nullptr, *Lbl_Inkugel = nullptr, *Lbl_Umkugel = nullptr,
          *Lbl_Ecken = nullptr, *Lbl_Kanten = nullptr, *Lbl_Flaechen = nullptr, *Lbl_Kanten_Flaeche = nullptr,
          *Lbl_Kanten_Ecke = nullptr, *Lbl_Winkel = nullptr;

    std::uint8_t LayoutChoice = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Rg_AuswahlClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);   // Calculate
    void Btn_GraphClick(QObject* Sender);
    void Chb_FuellenClick(QObject* Sender);
    void Chb_1Click(QObject* Sender);     // also Chb_2 .. Chb_5
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void BeispielIkosaederClick(QObject* Sender);
    void BeispielGraphClick(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphAutosimulation2Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);   // the eight layout items

    // The "Show together" boxes, tetrahedron first.
    std::array<CheckBox*, 5> SolidBoxes() const { return {Chb_1, Chb_2, Chb_3, Chb_4, Chb_5}; }
    std::vector<QWidget*> ResultLabels() const;

protected:
    void FormCreate() override;

private:
    void BuildControls();
    void BindHandlers();
    void LoadPolyhedraSettings();
};

inline constinit RegularPolyhedraWindow* gRegularPolyhedraWindow = nullptr;

}  // namespace kv
