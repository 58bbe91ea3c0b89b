// The one place that runs the computer-algebra library: a text in its input
// language in, the result printed in the formula language out. Only plain
// standard types cross this header, so its users never see the library's
// heavy headers.
#pragma once
#include <string>

namespace kv {

enum class GiacStatus {
    Done,         // Text holds the result in the formula language
    NotCarried,   // the operation stayed undone (an integral without closed form)
    Unusable,     // the result holds something the formula language cannot say
    Undefined,    // the result is undefined (0/0, infinity)
    Failed,       // the library raised an error or the time limit ran out
};

struct GiacOutcome {
    GiacStatus Status = GiacStatus::Failed;
    std::string Text;
};

// Evaluates Command (the library's own syntax, built by our translator from
// checked tokens only) in the one kept context, stopped after TimeLimitMs.
// Never throws.
GiacOutcome RunGiacCommand(const std::string& Command, int TimeLimitMs);

}  // namespace kv
