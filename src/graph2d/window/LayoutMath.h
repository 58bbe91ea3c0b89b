// Sizes that the graph window's layout pass and reset command derive from the
// client area, the screen and the topic flags.
#pragma once

namespace kv {

// The screen-size count that places the trigonometry panel: 12 unless the
// screen is one of the tuned sizes.
int ScreenCountN(int screenWidth, int screenHeight);

// Height of the vertical scroll bar: the client height less the tool bar, the
// horizontal bar, the coordinate panel and the top reserve (20 while the
// hypothesis test is shown), with more room on some screens in the topic layout.
int VerticalBarHeight(int clientHeight, int buttonsHeight, int horBarHeight, int coordPanelHeight,
                      int screenWidth, int screenHeight);

// Plot size of a layout pass from PaintBoxWidth and PaintBoxHeight.
void LayoutPlotSize(int screenWidth, int screenHeight);
// The square plot of a layout pass in linear scaling; the reserve is taken
// from both sides once more.
void LayoutLinearPlotSize(int screenWidth, int screenHeight);
// Plot size of the reset command from PaintBoxWidth and PaintBoxHeight; in
// linear scaling also the saved linear range.
void ResetPlotSize(int screenWidth, int screenHeight);

// ViewYRange := ViewYMax - ViewYMin and the provisional ViewScaleY :=
// ViewYRange / PlotWidth of the fixed-range topics; a plot without width
// leaves the scale as it was.
void ProvisionalScaleY();

struct PanelGeometry {
    int left = 0, top = 0, width = 0, height = 0;
};
// The trigonometry panel under the plot: in the section topics (40 high) and
// in the sine-cosine topic (80 high). paintBoxWidth is the main paint box's.
PanelGeometry SectionPanelGeometry(int paintBoxWidth, int screenWidth, int screenHeight);
PanelGeometry SineCosinePanelGeometry(int paintBoxWidth, int screenWidth, int screenHeight);

}  // namespace kv
