// What the 2D graph window asks of the topic Section Plane - Pyramid.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/modes/GraphTopicHelpers.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/painters/SectionFigures.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/Unit2.h"

namespace kv {

using namespace captions;

namespace {

void PyramidSectionCaption(QString& caption) {
    if (PyramidSectionMode) caption = QStringLiteral("Representation of section Plane - Pyramid");
}

// Calls SectionRange at each stage except Creation, and only in this mode; the forms argument is
// ignored.
void PyramidSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (PyramidSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

// Tests GraphStyleIndex, whereas the caption, view and figure functions test PyramidSectionMode,
// so a change to one of these alone does not switch the other.
int PyramidSectionHelp() { return GraphStyleIndex == kStylePyramidSection ? 1057 : 0; }

// The pyramid and its section are drawn instead of the curves.
FigureStep PyramidSectionFigure(FigureCanvas& canvas, const CurveTopics&, int) {
    // Outside this mode nothing is drawn and Continue is returned.
    if (!PyramidSectionMode) return FigureStep::Continue;
    // With Form2 null the drawing is skipped, yet the step still returns Finish, so the result
    // depends on the mode alone.
    if (Form2) DrawPyramidSection(canvas, *Form2);
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kPyramidSectionTopic{
    .Name = "Section Plane - Pyramid",
    .Places = {.Readers = 150, .Caption = 500, .CreationSectionView = 20, .ResetView = 20, .Help = 390},
    .Caption = PyramidSectionCaption,
    .ViewPreset = PyramidSectionView,
    .HelpContext = PyramidSectionHelp,
    .Figure = {180, PyramidSectionFigure},
};
const GraphTopicRegistration kPyramidSectionTopicRegistration{kPyramidSectionTopic};

}  // namespace kv
