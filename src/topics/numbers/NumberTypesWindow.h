// "Conversion of number types": one whole number in decimal, hexadecimal,
// binary, octal and Roman notation; the field marked as the source is
// converted into the other four.
#pragma once
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/NumberTypes.h"

namespace kv {

class NumberTypesWindow : public TopicFrame {
public:
    explicit NumberTypesWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox1 = nullptr;
    RadioButton *Rb_Dezi = nullptr, *Rb_Hex = nullptr, *Rb_Bin = nullptr, *Rb_Okt = nullptr, *Rb_Roem = nullptr;
    MaskEdit *Ed_Dezi = nullptr, *Ed_Hex = nullptr, *Ed_Bin = nullptr, *Ed_Okt = nullptr, *Ed_Roem = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image2 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr;

    void Btn_BerechnenClick(QObject* Sender);

protected:
    void FormClose(CloseAction& action) override;

private:
    MaskEdit* Field(NumberType type) const;
    RadioButton* KindButton(NumberType type) const;
    void RunExample(NumberType type, const char16_t* text);
};

inline constinit NumberTypesWindow* gNumberTypesWindow = nullptr;

}  // namespace kv
