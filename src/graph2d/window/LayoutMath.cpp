// Layout arithmetic of the graph window.
#include "graph2d/window/LayoutMath.h"

#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Both dimensions must match exactly; a screen of nearly the same size falls through to the
// general rule.
bool Screen(int w, int h, int width, int height) {
    return w == width && h == height;
}

// The screen-width rule of the interactive topics' layout.
void TopicScreenPlotSize(int screenWidth, int screenHeight) {
    // At other screen widths the plot size set by the caller stays as it is.
    if (screenWidth == 800) {
        PlotWidth = 800 - PaintBoxReserve;
        PlotHeight = 600 - PaintBoxReserve;
    } else if (screenWidth == 1024) {
        PlotWidth = 1000 - PaintBoxReserve;
        PlotHeight = screenHeight - PaintBoxReserve;
    }
}

// Top of the panel: N plot widths / 20 below the plot's top, rounded half to even.
int PanelTop(int screenWidth, int screenHeight) {
    // Uses the current PlotWidth, so the plot size must be set first. With a count of 10, a width
    // of 931 gives 466.5 and rounds to 466, while 933 gives 467.5 and rounds to 468.
    const long double t = static_cast<long double>(ScreenCountN(screenWidth, screenHeight)) * PlotWidth / 20 + 1;
    return static_cast<int>(std::llrint(t));
}

}  // namespace

// A width of 1024 counts at any height; the other rows need the exact pair. Unlisted screens such
// as 1920 x 1080 get 12.
int ScreenCountN(int w, int h) {
    if (w == 1024) return 13;
    if (Screen(w, h, 1152, 864)) return 13;
    if (Screen(w, h, 1280, 720)) return 9;
    if (Screen(w, h, 1280, 768)) return 10;
    if (Screen(w, h, 1280, 960)) return 13;
    if (Screen(w, h, 1280, 1024)) return 14;
    if (Screen(w, h, 1360, 768)) return 9;
    if (Screen(w, h, 1600, 900)) return 9;
    if (Screen(w, h, 1600, 1024)) return 11;
    if (Screen(w, h, 1600, 1200)) return 13;
    return 12;
}

int VerticalBarHeight(int clientHeight, int buttonsHeight, int horBarHeight, int coordPanelHeight,
                      int screenWidth, int screenHeight) {
    const int frame = clientHeight - buttonsHeight - horBarHeight - coordPanelHeight;
    int height = frame - (HypothesisTestGraph ? 20 : PaintBoxReserve);
    // These screens compute the height anew from the frame, so they also replace the allowance of
    // 20 for HypothesisTestGraph.
    if (TopicLayout) {
        if (Screen(screenWidth, screenHeight, 1280, 960) || Screen(screenWidth, screenHeight, 1360, 1024) ||
            Screen(screenWidth, screenHeight, 1600, 900))
            height = frame - PaintBoxReserve + 100;
        if (Screen(screenWidth, screenHeight, 1360, 768)) height = frame - PaintBoxReserve + 60;
    }
    return height;
}

void LayoutPlotSize(int screenWidth, int screenHeight) {
    PlotWidth = PaintBoxWidth - 67;
    PlotHeight = PaintBoxHeight - 40 - PaintBoxReserve;
    if (TopicLayout) TopicScreenPlotSize(screenWidth, screenHeight);
    // Comes last so that the plot is square even where the topic rule has set a height of its own.
    if (LinearScaling) PlotHeight = PlotWidth;
}

// Continues from the PlotWidth left by LayoutPlotSize and shrinks it in place, so it may run only
// once per layout pass. The height is copied from the width again after the topic rule, which may
// change both.
void LayoutLinearPlotSize(int screenWidth, int screenHeight) {
    PlotHeight = PlotWidth;
    if (TopicLayout) TopicScreenPlotSize(screenWidth, screenHeight);
    PlotHeight = PlotWidth;
    PlotWidth -= PaintBoxReserve;
    PlotHeight -= PaintBoxReserve;
}

void ResetPlotSize(int screenWidth, int screenHeight) {
    PlotWidth = PaintBoxWidth - 67;
    PlotHeight = PaintBoxHeight - 40;
    if (TopicLayout) TopicScreenPlotSize(screenWidth, screenHeight);
    PlotHeight -= PaintBoxReserve;
    // Yields the same square as LayoutPlotSize followed by LayoutLinearPlotSize, and also restores
    // the saved range.
    if (LinearScaling) {
        PlotWidth -= PaintBoxReserve;
        PlotHeight = PlotWidth;
        SetViewRange(SavedViewXMin, SavedViewXMax, SavedViewYMin, SavedViewYMax);
    }
}

// Divides by the plot's width, not its height, so y gets the units per pixel of an equally long x
// range: -9.8 to 4.2 over 700 pixels gives 0.02. An unusable scale leaves ViewScaleY unchanged,
// though ViewYRange is already new.
void ProvisionalScaleY() {
    ViewYRange = ViewYMax - ViewYMin;
    const double scale = ViewYRange / PlotWidth;
    if (UsableScale(scale)) ViewScaleY = scale;
}

PanelGeometry SectionPanelGeometry(int paintBoxWidth, int screenWidth, int screenHeight) {
    PanelGeometry g;
    g.left = PaintBoxReserve2 + 45;
    // PaintBoxReserve2 moves the left edge and is taken off the width, so the right edge stays 21
    // pixels inside the given paint box width.
    g.width = paintBoxWidth - 66 - PaintBoxReserve2;
    if (Screen(screenWidth, screenHeight, 1024, 768)) g.width = paintBoxWidth - 80 - PaintBoxReserve2;
    if (Screen(screenWidth, screenHeight, 1152, 864)) g.width = paintBoxWidth - 86 - PaintBoxReserve2;
    g.height = 40;
    g.top = PanelTop(screenWidth, screenHeight) - 3;
    return g;
}

PanelGeometry SineCosinePanelGeometry(int paintBoxWidth, int screenWidth, int screenHeight) {
    PanelGeometry g;
    g.left = PaintBoxReserve2 + 45;
    g.width = paintBoxWidth - 66 - PaintBoxReserve2;
    if (Screen(screenWidth, screenHeight, 1024, 768) || Screen(screenWidth, screenHeight, 1152, 864))
        g.width = paintBoxWidth - 96 - PaintBoxReserve2;
    g.height = 80;
    g.top = PanelTop(screenWidth, screenHeight) - 3;
    // On this screen the panel sits 12 pixels higher than the general rule puts it.
    if (Screen(screenWidth, screenHeight, 1024, 768)) g.top = PanelTop(screenWidth, screenHeight) - 15;
    return g;
}

}  // namespace kv
