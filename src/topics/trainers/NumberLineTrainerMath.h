// The number line trainer without widgets: drawing three different numbers,
// whether a card lies in a box, and the judgement of an arrangement.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// Three pairwise different whole numbers from 0 to 99, drawn together from
// the dice until they differ.
std::array<std::int32_t, 3> DrawNumberLineTask();

// A card lies in a box when it is strictly inside it: no shared edge.
bool CardInBox(const QRect& card, const QRect& box);

// "Correct !" when the smallest number lies in the first box, the middle one
// in the second and the largest in the third; "Not correct !" when every
// card lies in some box otherwise; "" while a card is outside all boxes.
QString JudgeNumberLine(const std::array<std::int32_t, 3>& numbers, const std::array<QRect, 3>& cards,
                        const std::array<QRect, 3>& boxes);

}  // namespace kv
