// The four pictures of the grid's pen styles that the pen style dialog and
// the global settings dialog show: each in a small panel, a short black line
// of its style on white.
#pragma once
#include <array>
#include <cstdint>

class QWidget;

namespace kv {

class Image;
class Panel;

// The pen style (0 solid, 1 dashed, 2 dotted, 3 dash-dot) each picture
// Image1 .. Image4 shows: solid, dotted, dashed, dash-dot.
inline constexpr std::array<std::uint8_t, 4> kPenPictureStyles = {0, 2, 1, 3};

// The picture (0 .. 3) that shows the pen style, -1 for any other value.
int PenPictureOfStyle(std::uint8_t style);

struct PenStylePictures {
    std::array<Panel*, 4> panels{};
    std::array<Image*, 4> images{};
};

// Makes Panel1/Image1 .. Panel4/Image4 on parent, panel k at tops[k], and
// draws the lines.
PenStylePictures MakePenStylePictures(QWidget* parent, int left, const std::array<int, 4>& tops);

}  // namespace kv
