// "Prime numbers": lists, for a range of whole numbers, the primes, prime
// twins, quadruplets, the factors of the odd numbers, Euler's function, the
// 4n+1 primes as sums of two squares, the cousin and the sexy primes; any
// key stops a long run.
#pragma once
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/PrimeNumbers.h"

namespace kv {

class PrimeNumbersWindow : public TopicFrame {
public:
    explicit PrimeNumbersWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Lbl_Anzeige = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    RadioButton *Rb_Prim1 = nullptr, *Rb_Prim2 = nullptr, *Rb_Prim3 = nullptr, *Rb_Prim4 = nullptr,
                *Rb_Euler = nullptr, *Rb_4n = nullptr, *Rb_Cousin = nullptr, *Rb_Sexy = nullptr;
    Label *Label1 = nullptr, *Lbl_Prim = nullptr, *Lbl_Untersuch = nullptr, *Lbl_Count = nullptr;
    ListBox* Lb_Prim = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem* Beispiele1 = nullptr;
    MenuItem* Examples[8] = {};

    // The kind of the radio button that is checked.
    PrimeListKind SelectedKind() const;

    void Btn_BerechnenClick(QObject* Sender);
    void RadioButtonClick(QObject* Sender);
    void ExampleClick(int index);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    RadioButton* KindButton(PrimeListKind kind) const;
};

inline constinit PrimeNumbersWindow* gPrimeNumbersWindow = nullptr;

}  // namespace kv
