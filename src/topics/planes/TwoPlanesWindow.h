// "Operations with two planes": the chooser of the two plane forms, which
// opens the window of intersection angle and line for the chosen pair.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class TwoPlanesWindow : public Form {
public:
    explicit TwoPlanesWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    RadioGroup *Rg_Ebene1 = nullptr, *Rg_Ebene2 = nullptr;
    Button *Btn_Weiter = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    void Btn_WeiterClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // "&Next" is enabled while the chosen pair's window exists in this program.
    void UpdateNext();
};

inline constinit TwoPlanesWindow* gTwoPlanesWindow = nullptr;

// The two-plane window of a pair of plane forms (0 normal, 1 point-direction,
// 2 coordinate form), in either order: 58 .. 63.
int PlanePairForm(int first, int second);

}  // namespace kv
