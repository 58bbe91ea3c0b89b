/*
 * Holds the state of three pegs and solves the puzzle by recursion, reporting through hooks so
 * that it needs no window. Reset must come before SolveHanoi, which hands every single move to
 * MoveDisc. Pegs are numbered 1 to 3 in calls but indexed from 0 in the arrays. A caller stops a
 * run by setting HanoiStopped, usually from inside the pump hook, and clears that flag and the
 * step count itself, as Reset leaves both alone.
 */
#include "topics/trainers/HanoiTowers.h"

#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

TColor DiscColour(int k) {
    static constexpr TColor kColours[kMaxHanoiDiscs] = {
        0x008000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x808080, 0x00FF00, 0x000080, 0x800000, 0x008080, 0x800080,
        0xC0C0C0, 0x808000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x008000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x808080};
    if (k < 1 || k > kMaxHanoiDiscs) return 0x0000FF;
    return kColours[static_cast<std::size_t>(k - 1)];
}

// n must lie in 1 to 20, as it fills the first peg and divides the height. Five discs are 70
// pixels high each.
void HanoiTowers::Reset(int n) {
    DiscCount = n;
    for (auto& peg : Pegs) peg.fill(0);
    for (std::size_t p = 0; p < 3; ++p) {
        for (int k = 1; k <= kMaxHanoiDiscs; ++k) PegColours[p][static_cast<std::size_t>(k - 1)] = DiscColour(k);
    }
    for (int k = 1; k <= n; ++k) Pegs[0][static_cast<std::size_t>(k - 1)] = k;
    PegCount = {n, 0, 0};
    DiscHeight = static_cast<std::int32_t>(Round(350.0L / n));
}

// k must be at least 1, the case that ends the recursion. Three discs take 7 steps and 7 moves,
// 2^k - 1 in general.
void HanoiTowers::SolveHanoi(int k, int from, int via, int to, const Hooks& hooks) {
    if (hooks.pump) hooks.pump();
    ++HanoiMoveCount;
    if (!HanoiStopped) {
        if (k == 1) {
            MoveDisc(from, to, hooks);
        } else {
            SolveHanoi(k - 1, from, to, via, hooks);
            MoveDisc(from, to, hooks);
            SolveHanoi(k - 1, via, from, to, hooks);
        }
    }
    if (hooks.counted) hooks.counted();
}

// The stop is tested after the pump, which may have set it. The moving hook still sees the old peg
// counts, the moved hook the new ones.
void HanoiTowers::MoveDisc(int from, int to, const Hooks& hooks) {
    if (hooks.pump) hooks.pump();
    if (HanoiStopped) return;
    if (hooks.moving) hooks.moving(from, to);
    auto& source = PegCount[static_cast<std::size_t>(from - 1)];
    auto& target = PegCount[static_cast<std::size_t>(to - 1)];
    const auto level = static_cast<std::size_t>(source - 1);
    const std::int32_t disc = Pegs[static_cast<std::size_t>(from - 1)][level];
    const TColor colour = PegColours[static_cast<std::size_t>(from - 1)][level];
    Pegs[static_cast<std::size_t>(from - 1)][level] = 0;
    --source;
    ++target;
    Pegs[static_cast<std::size_t>(to - 1)][static_cast<std::size_t>(target - 1)] = disc;
    PegColours[static_cast<std::size_t>(to - 1)][static_cast<std::size_t>(target - 1)] = colour;
    if (hooks.moved) hooks.moved(from, to);
}

// Discs of a peg share one centre. With n = 4 on peg 0, disc 1 has x 35 and width 130, disc 4 has
// x 65 and width 70; both are centred on 100.
QRect DiscRectangle(int s, int k, int p, int n, int discHeight) {
    const auto x = static_cast<int>(Round(s * 50.0L / (n + 1) + 25)) + 175 * p;
    const auto w = static_cast<int>(Round(150.0L - s * 100.0L / (n + 1)));
    const int y = 410 - k * discHeight;
    return QRect(x, y, w, discHeight);
}

QString HanoiMoveLine(int lines, int from, int to) {
    return IntToStr(lines + 1) + QStringLiteral(". move : from ") + IntToStr(from) + QStringLiteral(" to ") +
           IntToStr(to);
}

// The empty third line separates one move from the next in the list.
std::array<QString, 3> HanoiLevelLines(int from, int to, int fromLevel, int toLevel) {
    return {QStringLiteral("From field\t[") + IntToStr(from) + QStringLiteral(" - ") + IntToStr(fromLevel) +
                QStringLiteral(" ]"),
            QStringLiteral("to field\t[") + IntToStr(to) + QStringLiteral(" - ") + IntToStr(toLevel) +
                QStringLiteral(" ]"),
            QString()};
}

}  // namespace kv
