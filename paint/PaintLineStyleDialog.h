// Paint program line style window: the pen style and the pen width, each
// chosen from a list that shows the lines themselves.
#pragma once
#include <QRect>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class ComboBox;
class GroupBox;
class Label;

namespace paint {

class TLinientype : public Form {
public:
    explicit TLinientype(QWidget* parent = nullptr);

    GroupBox* GroupBox1;
    Label* Label1;
    ComboBox* linienart;
    Label* Label2;
    ComboBox* stiftbreite;
    BitBtn* BtnOK;

    // Draw one list item: the rectangle cleared, then a line across it in
    // the item's pen style, or with the item's pen width.
    static void linienartDrawItem(Canvas& canvas, int index, const QRect& rect);
    static void stiftbreiteDrawItem(Canvas& canvas, int index, const QRect& rect);
    void linienartClick(QObject* Sender);
    void stiftbreiteClick(QObject* Sender);
    void BtnOKClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit TLinientype* Linientype = nullptr;

}  // namespace paint
}  // namespace kv
