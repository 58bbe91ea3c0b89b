// "Harmonic synthesis": partial sums of a series whose terms are one formula
// f(x, k), shown in the graph window as the complete sum, the last (or
// first) few partial sums or up to five chosen ones.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class MenuItem;

// The step numbers of the selected single functions (decimal texts), filled
// by the window's graph button.
inline constinit std::unique_ptr<QStringList> HarmonicLegend{};

class HarmonicSynthesisWindow : public CalculusTopicForm {
public:
    explicit HarmonicSynthesisWindow(QWidget* parent = nullptr);

    // --- fields the graph window reads ---------------------------------------------------
    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Von = nullptr;          // summation range
    MaskEdit* Ed_Bis = nullptr;
    RadioButton* Rb_Gesamt = nullptr;    // "Complete function"
    RadioButton* Rb_Einzel = nullptr;    // "Single function No.:"
    RadioButton* Rb_Auswahl = nullptr;   // "Single function(s):"
    SpinEdit* Sp_Anz = nullptr;          // number of single functions

    // --- controls and menus ------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox6 = nullptr, *Groupbox7 = nullptr, *Groupbox8 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiel31 = nullptr, *Beispiel1HarmonischeSynthese1 = nullptr;

    std::array<MaskEdit*, 5> IndexEdits() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5}; }

    // --- handlers ----------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void Sp_AnzChange(QObject* Sender);
    void Sp_AnzEnter(QObject* Sender);
    void Ed_1Enter(QObject* Sender);
    void Ed_FormelClick(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    // "Example &1"; the graph layouts run it too.
    void Beispiel31Click(QObject* Sender);
    void Beispiel1HarmonischeSynthese1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BindHandlers();
    void RunSynthesisExample(QObject* Sender, bool colours, const char16_t* formula,
                             std::initializer_list<const char16_t*> indices);
};

inline constinit HarmonicSynthesisWindow* gHarmonicSynthesisWindow = nullptr;

}  // namespace kv
