// A label that draws its caption raised, recessed or with a drop shadow, and
// reports when the mouse leaves it. The start screen's captions use it.
#pragma once
#include <cstdint>

#include "platform/ui/TextControls.h"

namespace kv {

enum class T3DEffect : std::uint8_t { Normal3d = 0, Resit3d = 1, Raised3d = 2, Shadowed3d = 3 };

class TmyLabel3d : public Label {
public:
    explicit TmyLabel3d(QWidget* parent = nullptr);

    T3DEffect AStyle3D() const { return style3D_; }
    void SetAStyle3D(T3DEffect style);
    TColor AShadeRightBottom() const { return shadeRightBottom_; }
    void SetAShadeRightBottom(TColor color);
    TColor AShadeLeftTop() const { return shadeLeftTop_; }
    // Ignored while AShadeLTSet holds the upper-left shade at white.
    void SetAShadeLeftTop(TColor color);
    int AHShadeOffSet() const { return hShadeOffset_; }
    void SetAHShadeOffSet(int offset);
    int AVShadeOffSet() const { return vShadeOffset_; }
    void SetAVShadeOffSet(int offset);
    bool AShadeLTSet() const { return shadeLTSet_; }
    // True locks the upper-left shade at white and keeps the old one to put back.
    void SetAShadeLTSet(bool set);

    void SetFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }

    NotifyEvent OnMouseOut;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DoDrawText(QPainter& painter, const QRect& rect, int flags);

    T3DEffect style3D_ = T3DEffect::Normal3d;
    TColor shadeRightBottom_ = 0x808080;
    TColor shadeLeftTop_ = 0xFFFFFF;
    int hShadeOffset_ = 5;
    int vShadeOffset_ = -5;
    bool shadeLTSet_ = false;
    TColor savedShadeLeftTop_ = 0xFFFFFF;
    TColor fontColor_ = clWindowText;
};

}  // namespace kv
