// Numerical vector addition: c = l1 * a + l2 * b or c = l1 * a - l2 * b for
// two vectors of space, with the lengths of a, b and c; c can be taken over
// as the new a, so that several vectors are added one after another.
#pragma once
#include <array>

#include "topics/stochastics/TopicFormFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class VectorAdditionWindow : public TopicForm {
public:
    explicit VectorAdditionWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    // a (Ed_1 .. Ed_3), b (Ed_4 .. Ed_6), the factors of a (Ed_7) and b (Ed_8).
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr;
    ComboBox* Cb_Addi = nullptr;
    Label *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl_Z = nullptr;
    Label *Lbl_Betrag1 = nullptr, *Lbl_Betrag2 = nullptr, *Lbl_BetragGes = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Ergebnis = nullptr, *Btn_Alles_Loesch = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_ErgebnisClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Cb_AddiChange(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    std::vector<MaskEdit*> EditsInOrder() const;
    void SetMasks();
};

inline constinit VectorAdditionWindow* gVectorAdditionWindow = nullptr;

}  // namespace kv
