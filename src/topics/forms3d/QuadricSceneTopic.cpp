// What the 3D window asks of the topic 3D - Second order surfaces (gQuadricSurfacesWindow),
// and the surface's line in the description block of the picture.
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/QuadricScene.h"
#include "topics/forms3d/QuadricSurfacesWindow.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

// Connects the second-order surfaces topic to the 3D window through a record of callbacks. The
// Graph command leaves its inputs in QuadricSceneInput; BuildSurface builds the line segments from
// a copy of them, and DrawSurface and AddSurfaceArray fetch the result through SurfaceArray. The
// snapshot's Fine flag picks the array, so it has to stay the same between a build and the drawing
// that follows. The legend writer runs beside this path and combines the live edit texts with the
// stored denominators.
constexpr TSceneKind kKinds[] = {kSceneSecondOrderSurfaces};

SegmentSpan SurfaceArray() { return QuadricArray(QuadricSceneInput.Fine); }

// The surface is built on the window's full redraws, not on its repaints.
SceneBuildOutcome BuildSurface(const ScenePicture& picture, const ScenePanelValues& panel) {
    if (!gQuadricSurfacesWindow) return {};
    // Works on a copy, so the bar position stays out of the snapshot and the next build starts
    // again from what the Graph command stored.
    QuadricSurfaceInput input = QuadricSceneInput;
    input.ZoomPosition = panel.FirstBar;
    return {BuildQuadricSurface(picture, input).Caption};
}

void DrawSurface(Bitmap& picture) { DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceArray()); }

void AddSurfaceArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(SurfaceArray()); }

// The surface's arrays are emptied with the window's others.
void EmptySurfaceArrays() {
    // Both arrays are emptied whatever Fine says now, as an earlier build may have used the other
    // resolution.
    QuadricSegments.clear();
    QuadricFineSegments.clear();
}

ScenePanelRequest SurfacePanel() {
    if (SceneKind != kSceneSecondOrderSurfaces || !gQuadricSurfacesWindow) return {};
    return PanelRequestOf(ScenePanelLayout::Coordinates);
}

// The denominators as the Graph command stored them, in the builders' slots.
std::array<double, 3> StoredDenominators(bool firstForm) {
    // The legend tests these for zero and nothing else, so the sign change the Graph command makes
    // for some cylinders does not alter which terms appear.
    const auto& k = QuadricSceneInput.Coefficients;
    if (firstForm) return {k[kA1], k[kB1], k[kC1]};
    return {k[kA2], k[kB2], k[kC2]};
}

bool WriteQuadricLine(SceneLegendPage& page) {
    if (!gQuadricSurfacesWindow) return true;
    const bool first = gQuadricSurfacesWindow->Rb_Oben->Checked();
    const std::array<MaskEdit*, 8> edits = gQuadricSurfacesWindow->CoefficientEdits();
    const std::size_t at = first ? 0 : 4;
    std::array<QString, 4> texts;
    // The typed text is shown, not the stored number: a cylinder entered with a = 4 but drawn from
    // -4 is still labelled with 4.
    for (std::size_t k = 0; k < 4; ++k) texts[k] = TrimTrailingZeros(edits[at + k]->Text().trimmed());
    const QString line = QuadricLegendLine(first, texts, StoredDenominators(first));
    if (line.isEmpty()) return true;
    page.Canvas().Font.Color = Graph3DObjectColor1;
    page.WriteCentred(line, 210);
    return true;
}

}  // namespace

QString QuadricLegendLine(bool firstForm, const std::array<QString, 4>& texts, const std::array<double, 3>& denominators) {
    int zeros = 0;
    for (double d : denominators) zeros += d == 0;
    if (zeros >= 2) return {};
    const QString heads[3] = {QStringLiteral("(X^2/"), QStringLiteral("+ (Y^2/"),
                              firstForm ? QStringLiteral("+ (Z^2/") : QStringLiteral("+ (Z/")};
    QString line;
    for (std::size_t k = 0; k < 3; ++k) {
        if (denominators[k] == 0) continue;
        // A term that opens the line has no "+ " before it.
        QString head = heads[k];
        // In form 1 with denominators 0, 2, 3 and right-hand side 1, X is skipped, Y loses its "+
        // " and the line reads (Y^2/2)+ (Z^2/3) = 1.
        if (line.isEmpty() && k > 0) head = head.mid(2);
        line += head + texts[k] + QStringLiteral(")");
    }
    return line + QStringLiteral(" = ") + texts[3];
}

void SetQuadricLegend(bool on) {
    SetSceneLegendWriter(SceneLegendSlot::SecondOrderSurfaces, on ? SceneLegendWriter(WriteQuadricLine) : nullptr);
}

extern const SceneTopicRecord kQuadricScene{
    .Name = "3D - Second order surfaces (Form36)",
    .Places = {.Help = 15, .Layout = 15},
    .Kinds = kKinds,
    .HelpContext = [] { return gQuadricSurfacesWindow ? 1027 : 0; },
    .PanelLayout = SurfacePanel,
    .QuietWhileOpening = [](int) { return true; },
    .WindowClosing = EmptySurfaceArrays,
    .Build = BuildSurface,
    .Draw = DrawSurface,
    .AddArrays = AddSurfaceArray,
    .DrawnBeneathAxes = true,
    .OptionsTopic = [] { return SceneOptionsTopic{.FunctionDesignations = true}; },
};
// Stays below the record: objects of one translation unit are initialised in the order of their
// definitions, and this one takes the record.
const SceneTopicRegistration kQuadricSceneRegistration{kQuadricScene};

}  // namespace kv
