// Paint program new-picture dialog: a preset size or a freely typed one.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class ComboBox;
class GroupBox;
class Label;
class MaskEdit;

namespace paint {

class TDateiNeu : public Form {
public:
    explicit TDateiNeu(QWidget* parent = nullptr);

    GroupBox* GroupBox1;
    ComboBox* ComboBox1;
    Label* Label1;
    MaskEdit* Edit1;
    Label* Label2;
    MaskEdit* Edit2;
    BitBtn* BtnOK;
    BitBtn* Btn_Fertig;

    void ComboBox1Change(QObject* Sender);
    void Edit1Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;

private:
    void ShowFreeSize();
};

inline constinit TDateiNeu* DateiNeu = nullptr;

}  // namespace paint
}  // namespace kv
