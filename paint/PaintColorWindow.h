// Paint program colour window: a 16-colour grid; a left click picks the pen
// colour, a right click the background colour.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class GroupBox;

namespace paint {

class ColorGrid;

class TFarbeinstellung : public Form {
public:
    explicit TFarbeinstellung(QWidget* parent = nullptr);

    GroupBox* GroupBox1;
    ColorGrid* ColorGrid1;
    BitBtn* BtnOK;

    void ColorGrid1Change(QObject* Sender);
    void BtnOKClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit TFarbeinstellung* Farbeinstellung = nullptr;

}  // namespace paint
}  // namespace kv
