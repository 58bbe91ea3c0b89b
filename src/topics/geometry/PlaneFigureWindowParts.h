// What the plane figure windows ("Quadrilateral", "Circular segment -
// Circular section", "Coordinate systems - Euler's triangle") share: reading
// their measure edits, the catalogue messages they refuse inputs with, and
// the display group's samples of the topic's graph style.
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

class Image;
class MaskEdit;

inline constexpr int kTooFewValues = 95;    // with the count needed
inline constexpr int kTooManyValues = 96;   // with the count allowed
inline constexpr int kInfinite = 98;        // "Infinite quantity of results"
inline constexpr int kNoResult = 101;
inline constexpr int kNotExact = 104;

// The number an edit holds; none when it is empty. A text that is no finite
// number throws its conversion error (ConvertError).
std::optional<long double> TypedMeasure(const MaskEdit* edit);

// The numbers of the first N edits, as TypedMeasure reads them.
template <std::size_t N>
std::array<std::optional<long double>, N> TypedMeasures(const std::vector<MaskEdit*>& edits) {
    std::array<std::optional<long double>, N> values;
    for (std::size_t k = 0; k < N; ++k) values[k] = TypedMeasure(edits[k]);
    return values;
}

// The edits that hold a text, counted; with `shownIn`, only those shown in
// that window.
std::uint16_t CountTypedEdits(const std::vector<MaskEdit*>& edits, const QWidget* shownIn = nullptr);

// The display group at the window's creation: the pen samples of slots 1 to
// 3 of the topic's graph style and the swatch of its fill colour; the style is
// saved, for the examples to bring it back.
void ShowFigureStyle(Image& pen1, Image& pen2, Image& pen3, Image& fillSwatch, std::int32_t fillColour);

}  // namespace kv
