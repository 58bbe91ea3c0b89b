// The towers of Hanoi without the window: three pegs of up to 20 discs (disc
// 1 the largest), the recursive solution and the places of the discs in the
// picture.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

inline constexpr int kMaxHanoiDiscs = 20;

// The colour of disc k (1 to 20); red for any other k.
TColor DiscColour(int k);

struct HanoiTowers {
    std::int32_t DiscCount = 0;                                        // n of the current run
    std::array<std::int32_t, 3> PegCount{};                            // discs on pegs 1 .. 3
    std::array<std::array<std::int32_t, kMaxHanoiDiscs>, 3> Pegs{};   // disc per level, level 1 at index 0
    std::array<std::array<TColor, kMaxHanoiDiscs>, 3> PegColours{};
    std::int32_t DiscHeight = 0;
    std::int32_t HanoiMoveCount = 0;   // steps of the recursion begun in the current run
    bool HanoiStopped = false;

    // Peg 1 holds discs 1 to n; the other pegs are empty; the disc height is
    // Round(350 / n); the colours are the discs' own.
    void Reset(int n);

    // What a solution does besides moving discs: let pending window messages
    // run, log a move, show the step count.
    struct Hooks {
        std::function<void()> pump;
        std::function<void(int from, int to)> moved;          // after a disc moved
        std::function<void(int from, int to)> moving;         // before a disc moves (the log lines)
        std::function<void()> counted;                        // as each step ends
    };
    // The recursion: k discs from peg `from` to peg `to` over `via`; every
    // step counts, steps after a stop only count.
    void SolveHanoi(int k, int from, int via, int to, const Hooks& hooks);
    // One move: the top disc of `from` with its colour onto `to`.
    void MoveDisc(int from, int to, const Hooks& hooks);
};

// The rectangle of disc s on level k of peg p (0 to 2) with n discs.
QRect DiscRectangle(int s, int k, int p, int n, int discHeight);

// The log lines of a move: the line of the first list (numbered after `lines`
// lines) and the three lines of the second.
QString HanoiMoveLine(int lines, int from, int to);
std::array<QString, 3> HanoiLevelLines(int from, int to, int fromLevel, int toLevel);

}  // namespace kv
