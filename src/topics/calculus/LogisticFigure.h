// The figures of the logistic equation on the graph window's object layer:
// the cobweb diagram of "Logistic equation I" and the iterates of
// "Logistic equation II".
#pragma once

namespace kv {

class Canvas;

struct LogisticCobwebSettings {
    long double p = 3.2;   // the height of the dragged point
    int steps = 20;        // the scroll bar
    bool markPoint = false;
};

struct LogisticSequenceSettings {
    int position = 310;    // 100 p
    int start = 5;         // 100 x0
};

void PaintLogisticCobweb(Canvas& c, const LogisticCobwebSettings& s);
void PaintLogisticSequence(Canvas& c, const LogisticSequenceSettings& s);

}  // namespace kv
