// Calculation with fractions: the four operations on two fractions of whole
// numbers, the unreduced and the shortened result and its decimal value;
// the shortened result can be taken over as the first fraction.
#pragma once
#include <cstdint>

#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The last operation calculated: 0 none since the window opened, 1 add,
// 2 subtract, 3 multiply, 4 divide. Read by the printed sheet.
inline constinit std::int32_t FractionOperation = 0;

class FractionsWindow : public TopicForm {
public:
    explicit FractionsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* Groupbox1 = nullptr;
    MaskEdit *Ed_Zaehl_Li = nullptr, *Ed_Nenn_Li = nullptr, *Ed_Zaehl_Re = nullptr, *Ed_Nenn_Re = nullptr;
    Button *Btn_Addi = nullptr, *Btn_Sub = nullptr, *bsSkinSpeedButton3 = nullptr, *Btn_Divi = nullptr;
    Label *Lbl_Op = nullptr, *Lbl_Erg_Zaehler_un = nullptr, *Lbl_Erg_Nenner_un = nullptr, *Lbl_Gleich = nullptr,
          *Lbl_Erg_Zaehler = nullptr, *Lbl_Erg_Nenner = nullptr, *Lbl_Erg_Num = nullptr;
    // The bars of the unreduced and the shortened result, and the "=" before
    // the decimal value.
    Label *Lbl_Bruch_un = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    Button *Btn_Loeschen = nullptr, *Btn_Uebernehmen = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    Image* Image2 = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr;

    // Operation 1 .. 4 on the four edits.
    void Calculate(int operation);
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void ExampleClick(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void ShowResults(bool shown);
};

inline constinit FractionsWindow* gFractionsWindow = nullptr;

}  // namespace kv
