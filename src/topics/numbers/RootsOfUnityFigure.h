// The figure of "Complex primitive root": the unit circle with the n-th
// roots of unity as arrows from the origin, optionally joined to the n-gon
// and labelled, and their rows of text.
#pragma once

namespace kv {

class Canvas;

struct RootsOfUnitySettings {
    int n = 2;            // root exponent (scroll bar position)
    bool labels = false;  // "Text": Z0, Z1, ... at the roots
    bool polygon = false; // "n edges"
};

void PaintRootsOfUnity(Canvas& c, const RootsOfUnitySettings& s);

}  // namespace kv
