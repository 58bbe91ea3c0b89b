/*
 * Draws the three numbers of a task and judges where their cards lie, from rectangles alone and
 * without keeping a result between calls.
 */
#include "topics/trainers/NumberLineTrainerMath.h"

#include <algorithm>

#include "platform/base/Clock.h"

namespace kv {

std::array<std::int32_t, 3> DrawNumberLineTask() {
    std::array<std::int32_t, 3> n{};
    // A repeated number discards the whole triple: 7, 7, 3 is drawn again in full.
    do {
        for (std::int32_t& v : n) v = Random(100);
    } while (n[0] == n[1] || n[0] == n[2] || n[1] == n[2]);
    return n;
}

bool CardInBox(const QRect& card, const QRect& box) {
    // Adds left and width because QRect::right() is one less than that sum.
    return box.left() < card.left() && card.left() + card.width() < box.left() + box.width() &&
           box.top() < card.top() && card.top() + card.height() < box.top() + box.height();
}

QString JudgeNumberLine(const std::array<std::int32_t, 3>& numbers, const std::array<QRect, 3>& cards,
                        const std::array<QRect, 3>& boxes) {
    QString verdict;
    const bool allInBoxes = std::all_of(cards.begin(), cards.end(), [&boxes](const QRect& card) {
        return std::any_of(boxes.begin(), boxes.end(), [&card](const QRect& box) { return CardInBox(card, box); });
    });
    if (allInBoxes) verdict = QStringLiteral("Not correct !");
    std::array<std::size_t, 3> order{0, 1, 2};
    // Sorts card indices, not numbers: 40, 7, 93 gives the order 1, 0, 2, so the second card
    // belongs in the first box.
    std::sort(order.begin(), order.end(), [&numbers](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    if (CardInBox(cards[order[0]], boxes[0]) && CardInBox(cards[order[1]], boxes[1]) &&
        CardInBox(cards[order[2]], boxes[2]))
        verdict = QStringLiteral("Correct !");
    return verdict;
}

}  // namespace kv
