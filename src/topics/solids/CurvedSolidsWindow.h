// "Cone - Sphere - Torus - Cylinder": the measures of ten curve-faced solids
// on the first page, the volume calculations of five bodies on the second,
// each solid shown in the 3D window and printed as a list.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/solids/CurvedSolidMeasures.h"
#include "topics/space-parts/SpaceTopicFrame.h"

namespace kv {

class CurvedSolidsWindow : public SpaceTopicForm {
public:
    explicit CurvedSolidsWindow(QWidget* parent = nullptr);

    // "&Examples I"
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *BeispielPrismanumerisch1 = nullptr,
             *BeispielPyramidenumerisch1 = nullptr, *BeispielKugelgraphisch1 = nullptr, *BeispielZyl = nullptr,
             *BeispielKegelgraphisch1 = nullptr, *BeispielPrismagraphisch1 = nullptr,
             *BeispielPyramidegraphisch1 = nullptr;
    MenuItem* GraphRelRotation1 = nullptr;   // "Graph - &Rel. Rotation"

    Panel* Pan_Oben = nullptr;
    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;

    // "Curve faced solids"
    RadioGroup* Rg_Koerper = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    std::array<Label*, 4> InputLabels{};   // Lbl_1 .. Lbl_4
    std::array<MaskEdit*, 4> Inputs{};     // Ed_1 .. Ed_4
    Label *Lbl_Volumen = nullptr, *Lbl_Oberfl = nullptr, *Lbl_Mantel = nullptr, *Lbl_Kreis_Seite = nullptr,
          *Lbl_Neigung = nullptr, *Lbl_Rho = nullptr;
    std::array<Label*, 4> Lefts{};    // Lbl_Links1 .. Lbl_Links4
    Label *Lbl_Vol_Result = nullptr, *Lbl_Ober_Result = nullptr, *Lbl_Mantel_Result = nullptr,
          *Lbl_Kreis_Seite_Result = nullptr, *Lbl_Neigung_Result = nullptr;
    std::array<Label*, 4> Rights{};   // Lbl_Rechts1 .. Lbl_Rechts4
    std::array<Image*, 15> Images{};  // Image1 .. Image15
    CheckBox* Chb_Fuellen = nullptr;

    // "Calculations with volumes"
    RadioGroup* Rg_Extra = nullptr;
    Label* Lbl_Eckenzahl = nullptr;
    SpinEdit* Sp_Ecken = nullptr;
    GroupBox *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    std::array<Label*, 7> VolumeInputLabels{};   // Lbl_Eingabe1 .. 7
    std::array<MaskEdit*, 7> VolumeInputs{};     // Ed_Extra1 .. 7
    std::array<Label*, 7> VolumeNames{};         // Lbl_Extra1 .. 7
    std::array<Label*, 7> VolumeResults{};       // Lbl_Erg1 .. 7

    std::uint8_t LayoutChoice = 0;
    std::uint8_t BlackBackground = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Rg_KoerperClick(QObject* Sender);
    void Rg_ExtraClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void BeispielPrismanumerisch1Click(QObject* Sender);
    void BeispielPyramidenumerisch1Click(QObject* Sender);
    void BeispielKugelgraphisch1Click(QObject* Sender);
    void BeispielZylClick(QObject* Sender);
    void BeispielKegelgraphisch1Click(QObject* Sender);
    void BeispielPrismagraphisch1Click(QObject* Sender);
    void BeispielPyramidegraphisch1Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphAutosimulation2Click(QObject* Sender);
    void GraphRelRotation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);   // the eight layout items

    bool VolumesPageActive() const;
    // The nine result labels of the first page.
    std::vector<QWidget*> ResultLabels() const;
    void ClearSolidResults();
    void HideSolidResults();
    // The title of the printed list: the active page's caption.
    QString ReportTitle() const;

protected:
    void FormCreate() override;

private:
    void BuildControls();
    void BuildSolidPage();
    void BuildVolumePage();
    void BindHandlers();
    void InputKeyDown(QObject* Sender, std::uint16_t& Key);
    void CalculateSolid();
    void CalculateVolumePage();
    void ResetVolumePage();
    void ShowPage(TabSheet* page);
    void ChooseBody(VolumeBody body);
    // Sets the edits' texts the way the examples do: masked, set, aligned.
    void SetMasked(const std::vector<std::pair<MaskEdit*, const char*>>& texts);
    void LoadCurvedSolidSettings();
    void DrawSolidPictures();
};

inline constinit CurvedSolidsWindow* gCurvedSolidsWindow = nullptr;

}  // namespace kv
