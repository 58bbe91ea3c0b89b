// "General equation of a conic section": the general equation
// a*x^2 + b*xy + c*y^2 + d*x + e*y + f = 0 of a conic section, classified with
// its rotation, centre, semi-axes and eccentricities; "Graph" hands the conic
// to the 2D graph window as a curve in parameter form with its rotation angle
// and centre.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TextControls.h"
#include "topics/conics/ConicSectionMath.h"

namespace kv {

class GeneralConicWindow : public Form {
public:
    explicit GeneralConicWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr,
             *Beispiel31 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_E = nullptr, *Ed_F = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Lbl_Gleichung = nullptr, *Lbl_Art = nullptr;
    ListBox* Lb_Ergebnis = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    std::vector<MaskEdit*> Edits() const { return {Ed_A, Ed_B, Ed_C, Ed_D, Ed_E, Ed_F}; }

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BindHandlers();
    void PrepareEdits();
    // Classifies the typed equation and shows it; false when the input was
    // refused or the conic has no curve to draw.
    bool Calculate();
    GeneralConic last_{};   // the last classified equation
};

inline constinit GeneralConicWindow* gGeneralConicWindow = nullptr;

// The two formulas x(K), y(K) that hand the curve to the graph window, with
// five decimals in the number format of the program.
QStringList GeneralConicFormulas(const GeneralConicCurve& curve);

}  // namespace kv
