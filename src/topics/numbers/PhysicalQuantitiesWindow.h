// "Conversion of important physical quantities": a kind of quantity, a unit
// on each side and a number give the relation between the two units.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class PhysicalQuantitiesWindow : public TopicWindow {
public:
    explicit PhysicalQuantitiesWindow(QWidget* parent = nullptr);

    std::uint8_t QuantityKind = 0;   // the kind the lists show; 0 until one is picked
    long double NumValue = 0;        // the number of the last computation

    MenuItem *Beispiele1 = nullptr, *BeispielMasse1 = nullptr, *BeispielLnge1 = nullptr, *BeispielWinkel1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    SpeedButton *SpeedButton15 = nullptr, *SpeedButton18 = nullptr, *SpeedButton28 = nullptr,
                *SpeedButton23 = nullptr, *SpeedButton25 = nullptr, *SpeedButton26 = nullptr,
                *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton19 = nullptr,
                *SpeedButton20 = nullptr, *SpeedButton22 = nullptr, *SpeedButton24 = nullptr,
                *SpeedButton27 = nullptr;
    ListBox *Lb_Links = nullptr, *Lb_Rechts = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    MaskEdit* Ed_Faktor = nullptr;
    Label *StaticText1 = nullptr, *StaticText2 = nullptr;   // "Conversion factor:", "Relation:"
    Button* Btn_Fertig = nullptr;
    Image* Image1 = nullptr;

    // A kind button: the kind is the button's tag.
    void KindButtonClick(QObject* Sender);
    void Lb_LinksClick(QObject* Sender);
    void Ed_FaktorClick(QObject* Sender);
    void Ed_FaktorChange(QObject* Sender);
    void Ed_FaktorExit(QObject* Sender);
    void BeispielMasse1Click(QObject* Sender);
    void BeispielLnge1Click(QObject* Sender);
    void BeispielWinkel1Click(QObject* Sender);

    // Shows the lists of `kind` with no selection and hides the displays.
    void PickKind(std::uint8_t kind);
    // Both displays from the selected rows; throws ConvertError for a number
    // edit that holds no number (the conversion factor is written first).
    void Recompute();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void PrepareNumberEdit();
    void LayOutConversionLine();
    void LoadExample(std::uint8_t kind, int left, int right);
    void ShowDisplays(bool visible);
};

inline constinit PhysicalQuantitiesWindow* gPhysicalQuantitiesWindow = nullptr;

}  // namespace kv
