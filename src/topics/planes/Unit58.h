// "Intersection angle / intersection line of two planes in N-Form": two
// planes, each by a normal vector and a point; their angle and common line,
// shown in a result box and in the 3D window.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/planes/PlanePair.h"

namespace kv {

class BitBtn;
class CheckBox;
class GroupBox;
class Image;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;

class TForm58 : public Form {
public:
    explicit TForm58(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    MenuItem *Details1 = nullptr, *DetailsEbene11 = nullptr, *DetailsEbene12 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr,
             *Beispiel4 = nullptr, *BesipielDetails1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphAutosimulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // GraphLayout11, 21, 51, 61, 71, 81, 91, 101
    MenuItem *Drucken12 = nullptr, *Ausdrucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    Panel *Pan_Mitte = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox6 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr, *Ed_10 = nullptr, *Ed_11 = nullptr,
             *Ed_12 = nullptr;
    CheckBox* Chb_Werte = nullptr;
    Image* Image3 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // Results of the last computation.
    double IntersectionAngle = 0;
    double LineDirectionX = 0, LineDirectionY = 0, LineDirectionZ = 0;
    double PlaneConstant1 = 0, PlaneConstant2 = 0;
    std::uint8_t LayoutActive = 0;
    std::uint8_t LayoutBlackBackground = 0;
    std::uint8_t ShowResults = 0;   // 1: the computation ends with the result box

    std::vector<MaskEdit*> InputEdits() const;   // Ed_1 .. Ed_12
    NormalFormPlane Plane1() const;              // n1 = Ed_4..Ed_6, r1 = Ed_1..Ed_3
    NormalFormPlane Plane2() const;              // n2 = Ed_10..Ed_12, r2 = Ed_7..Ed_9

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void ComputeIntersection();
    void ShowIntersectionResult();
    void DetailsEbene11Click(QObject* Sender);
    void DetailsEbene12Click(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void BesipielDetails1Click(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildControls();
    void BindHandlers();
    void WriteExample(int number);
    bool NormalsDefined();
    void LoadPlanePairColours();
};

inline constinit TForm58* Form58 = nullptr;

}  // namespace kv
