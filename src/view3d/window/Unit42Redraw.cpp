// 3D window: the redraw ("Original state" and every repaint), the scene of
// each kind, and the main axes cross.
#include <QTimer>

#include "construction3d/ObjectWindows3D.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/Unit110.h"
#include "topics/forms3d/Unit118.h"
#include "view3d/builders/ExplicitSurface.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/CurveSelfbuildScenes.h"
#include "view3d/window/IntegralScene.h"
#include "view3d/window/PlaneScenes.h"
#include "view3d/window/SceneArraysOfKind.h"
#include "view3d/window/SolidTopicScenes.h"
#include "view3d/window/SurfaceTopicScenes.h"
#include "view3d/window/Unit41.h"
#include "view3d/window/Unit42.h"

namespace kv {

namespace {

constexpr int kMsgNotRepresentable = 140;   // "This surface is not representable !"

// What the surface builders read of the topic window and the panel.
ExplicitSurfaceInput SurfaceInputOf(const TForm42& panel) {
    ExplicitSurfaceInput input;
    // Without the topic window the input keeps its default values.
    if (!Form110) return input;
    input.Formula = Form110->Ed_Formel->Text();
    input.Formula2 = Form110->Ed_Formel2->Text();
    input.RangeText = Form110->Ed_1->Text();
    input.ShowSegment = Form110->Chb_2->Checked();
    input.ParameterMode = Form110->RadioButton2->Checked();
    // The two positions come from the panel's scroll bars, all the rest from the topic window.
    input.StretchPosition = panel.ScrollBar1->Position();
    input.ParameterPosition = panel.ScrollBar2->Position();
    return input;
}

// Copies the picture into the kept one, which follows the picture window's
// size (the window manager may size it after the panel made the bitmap).
void KeepPicture(const Bitmap& picture) {
    // Without a kept bitmap there is nothing to follow, and the picture is only shown.
    if (!SceneBackBitmap) return;
    if (SceneBackBitmap->Width() != picture.Width() || SceneBackBitmap->Height() != picture.Height())
        SceneBackBitmap->SetSize(picture.Width(), picture.Height());
    SceneBackBitmap->Canvas().Draw(0, 0, picture);
}

}  // namespace

// Building and drawing both ask this, so the segment frame is drawn under the same condition as it
// is built: one of the two boxes checked, and the frame box as well.
bool SurfaceFrameShown() {
    return Form110 && (Form110->Chb_1->Checked() || Form110->Chb_2->Checked()) && Form110->Chb_Seg->Checked();
}

// Draws the red cross through the middle of the paint box, with Y to the right and Z upwards. A
// box of 800 by 600 puts the centre at (400, 300).
void DrawMainAxesCross(Bitmap& picture) {
    if (!Graph3DShowMainAxes || !Form41) return;
    const int w = Form41->PaintBox1->Width();
    const int h = Form41->PaintBox1->Height();
    const auto cx = static_cast<int>(Round(w / 2.0L));
    const auto cy = static_cast<int>(Round(h / 2.0L));
    Canvas& c = picture.Canvas();
    c.Pen.Color = clRed;
    c.Font.Color = clRed;
    // The clear brush leaves the picture visible behind the letters.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.MoveTo(0, cy);
    c.LineTo(w, cy);
    c.TextOut(10, cy - 25, QStringLiteral("-Y"));
    c.TextOut(w - 25, cy - 25, QStringLiteral("Y"));
    // Each arrowhead is two strokes from the tip, 10 pixels back and 5 to either side.
    c.MoveTo(0, cy);
    c.LineTo(10, cy + 5);
    c.MoveTo(0, cy);
    c.LineTo(10, cy - 5);
    c.MoveTo(w, cy);
    c.LineTo(w - 10, cy + 5);
    c.MoveTo(w, cy);
    c.LineTo(w - 10, cy - 5);
    c.MoveTo(cx, 0);
    c.LineTo(cx, 2 * cy);
    c.MoveTo(cx, 0);
    c.LineTo(cx + 5, 10);
    c.MoveTo(cx, 0);
    c.LineTo(cx - 5, 10);
    c.MoveTo(cx, h);
    c.LineTo(cx - 5, h - 10);
    c.MoveTo(cx, h);
    c.LineTo(cx + 5, h - 10);
    c.TextOut(cx + 10, h - 25, QStringLiteral("-Z"));
    c.TextOut(cx + 10, 10, QStringLiteral("Z"));
}

// The frame as lines: the three back faces for styles 1 and 3 (filled in
// style 3), the box for style 2.
void DrawLineFrame(Bitmap& picture) {
    if (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3) {
        // The frame pass is 1 only while the faces of style 3 are drawn; left at 1, it would also
        // reach the segments drawn next.
        if (Graph3DFrameStyle == 3) Graph3DFramePass = 1;
        DrawSegmentLines(picture, Graph3DFrameColor, ScaleFrameSegments);
        if (Graph3DFrameStyle == 3) Graph3DFramePass = 0;
    } else if (Graph3DFrameStyle == 2) {
        DrawSegmentLines(picture, Graph3DFrameColor, FrameBoxSegments);
    }
}

// The scene of the kinds built so far, in the order of their renderers.
void DrawKindScene(Bitmap& picture) {
    if (SceneKind == kSceneObjects) DrawObjectsScene3D(picture);
    // This is called for every kind, unlike its neighbours, which are picked by SceneKind here.
    DrawPlaneScene(picture);
    if (IsSolidTopicKind(SceneKind)) DrawSolidTopicScene(picture);
    if (SceneKind == kSceneIntegrals) DrawIntegralScene(picture);
    if (IsSurfaceTopicKind(SceneKind)) DrawSurfaceTopicScene(picture);
    if (IsCurveOrSelfbuildKind(SceneKind)) DrawCurveOrSelfbuildScene(picture);
    if (SceneKind != kSceneExplicitSurface) return;
    switch (SurfaceGrid) {
    case 1:
        // The second surface is drawn first, so the first one lies over it where they cross.
        if (SurfaceTwoSurfaces) DrawSegmentLines(picture, Graph3DObjectColor2, SecondSurfaceCoarseSegments);
        DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceCoarseSegments);
        break;
    case 2:
        if (SurfaceTwoSurfaces) DrawSegmentLines(picture, Graph3DObjectColor2, SecondSurfaceMediumSegments);
        DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceMediumSegments);
        break;
    // The fine grid has one surface only, and no segment frame either.
    case 3: DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceFineSegments); break;
    default: break;
    }
    if ((SurfaceGrid == 1 || SurfaceGrid == 2) && SurfaceFrameShown())
        DrawSegmentLines(picture, clWhite, SurfaceFrameSegments);
}

// Frame, box and axes are built first for every kind, then the scene of the kind. Which surface
// arrays are filled depends on SurfaceGrid, and DrawKindScene picks its arrays by the same number,
// so the two switches must stay in step.
void TForm42::BuildScene() {
    const ScenePicture picture = Form41->Picture();
    BuildScaleFrame(picture);
    BuildFrameBox(picture);
    if (SceneKind == kSceneIntegrals) BuildIntegralAxes(picture);
    else BuildCoordinateAxes(picture);
    if (SceneKind == kSceneObjects) {
        try {
            BuildObjectsScene();
        } catch (const std::exception&) {
            // A damaged object name ends the build; what was built is shown.
        }
    }
    // A true result ends the build here; the other kinds are tried only after a false one.
    if (BuildPlaneScene(picture)) return;
    if (IsSolidTopicKind(SceneKind)) BuildSolidTopicScene(picture);
    if (SceneKind == kSceneIntegrals) BuildIntegralScene(picture, *this);
    if (IsSurfaceTopicKind(SceneKind)) BuildSurfaceTopicScene(picture);
    if (IsCurveOrSelfbuildKind(SceneKind)) BuildCurveOrSelfbuildScene(picture, *this);
    if (SceneKind != kSceneExplicitSurface || !Form110) return;
    const ExplicitSurfaceInput input = SurfaceInputOf(*this);
    ExplicitSurfaceOutcome first;
    switch (SurfaceGrid) {
    case 1:
        // The outcome of the second surface is not kept: the caption and the test for an undefined
        // surface below rest on the first one alone.
        if (SurfaceTwoSurfaces) BuildSecondExplicitSurfaceCoarse(picture, input);
        first = BuildExplicitSurfaceCoarse(picture, input);
        break;
    case 2:
        if (SurfaceTwoSurfaces) BuildSecondExplicitSurfaceMedium(picture, input);
        first = BuildExplicitSurfaceMedium(picture, input);
        break;
    case 3: first = BuildExplicitSurfaceFine(picture, input); break;
    default: break;
    }
    if ((SurfaceGrid == 1 || SurfaceGrid == 2) && SurfaceFrameShown()) BuildSurfaceSegmentFrame(picture);
    // An empty caption leaves the window's title as it is.
    if (!first.Caption.isEmpty()) Form41->SetCaption(first.Caption);
    // A surface that gives no point to draw is no picture: once the paint
    // that built it is over, the 3D window closes, and the message says why
    // over the topic window, with no empty picture left behind it.
    if (Graph3DOpening && first.UndefinedEverywhere()) {
        // The panel is the context object of the timer, so the call is dropped if the panel is
        // destroyed before the event loop reaches it. Form41 is tested again when it runs, as
        // BitBtn14Click has come in between.
        QTimer::singleShot(0, this, [this] {
            BitBtn14Click(BitBtn14);
            if (Form41) Form41->hide();
            hide();
            ShowCatalogueMessage(kMsgNotRepresentable, {}, MsgDlgType::Error);
        });
    }
}

void TForm42::ApplyStartView() {
    if (Form118) {
        SegmentSpan curve = ParamCurveArrayOfResolution();
        // Nineteen steps of 1.01 enlarge by 1.01^19, about 1.21. Frame, box, axes and curve take
        // the same factor and so keep their proportions.
        for (int k = 0; k < 19; ++k) {
            ScaleSegments(ScaleFrameSegments, 1.01);
            ScaleSegments(FrameBoxSegments, 1.01);
            ScaleSegments(AxesSegments, 1.01);
            ScaleSegments(curve, 1.01);
        }
    }
    if (!Form110) return;
    SegmentSpan surface = SurfaceArrayOfGrid();
    // Fourteen steps give 1.01^14, about 1.15, for the surface and all that surrounds it.
    for (int k = 0; k < 14; ++k) {
        ScaleSegments(ScaleFrameSegments, 1.01);
        ScaleSegments(FrameBoxSegments, 1.01);
        ScaleSegments(AxesSegments, 1.01);
        ScaleSegments(surface, 1.01);
    }
    // Only the surface turns, against a frame and axes that stay. The second axis comes before the
    // third: turns about different axes give another view when their order is swapped.
    for (int k = 0; k < 11; ++k) RotateSegments(surface, 0, 1, 0);
    for (int k = 0; k < 11; ++k) RotateSegments(surface, 0, 0, -1);
}

// The order of the calls decides what covers what: the explicit surface and the implicit lattice
// go under the coordinate axes, every other scene over them, and the main axes cross over
// everything.
void TForm42::PaintScene(Bitmap& picture) {
    // The implicit kind is left out because PaintImplicitLattice draws the frame itself, after its
    // opening turns.
    if (Graph3DFrameOn && SceneKind != kSceneImplicitFunction) DrawLineFrame(picture);
    if (Graph3DRelRotation && Graph3DOpening) ApplyStartView();
    if (SceneKind == kSceneImplicitFunction) PaintImplicitLattice(picture);
    if (SceneKind == kSceneExplicitSurface) DrawKindScene(picture);
    // The axes are drawn with the fill pass at 0; it is 1 again for the scenes that follow.
    Graph3DFillPass = 0;
    if (Graph3DShowCoordAxes) DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
    Graph3DFillPass = 1;
    if (SceneKind != kSceneExplicitSurface && SceneKind != kSceneImplicitFunction) DrawKindScene(picture);
    DrawMainAxesCross(picture);
}

// Only a press of Button1 itself counts as a full redraw, which builds the scene anew and stops a
// running simulation. Other callers pass themselves as the sender and get the built scene painted
// again, though the zoom and shift counters are reset for them too.
void TForm42::Button1Click(QObject* Sender) {
    WorldFactor = 80.0;
    ZoomSteps = 0;
    const bool full = Sender == Button1;
    if (full) SceneBuilt3D = 0;
    Scr_Winkel->Show();
    RotationStep3D = static_cast<std::uint8_t>(Scr_Winkel->Position());
    RedrawDone3D = 1;
    TranslateTotalX = TranslateTotalY = TranslateTotalZ = 0;
    if (SimulationActive3D && full) StopSimulation();
    // Tested after the stop above, so that a simulation just ended no longer keeps the choice
    // disabled.
    if (!SimulationActive3D) Chb_Auswahl->SetEnabled(true);
    if (!Form41) return;
    if (SceneBuilt3D == 0) {
        // The flag is set before the build, so a redraw that comes in while it runs does not start
        // a second one.
        SceneBuilt3D = 1;
        LoopRunning3D = 1;
        BuildScene();
    }
    // Everything is drawn into a bitmap first and shown in one step, so no half-drawn scene
    // appears.
    Bitmap picture(Form41->Width(), Form41->Height());
    picture.Canvas().Brush.SetColor(clWhite);
    picture.Canvas().FillRect(0, 0, picture.Width(), picture.Height());
    FillVerticalGradient(picture, Graph3DBackColor1, Graph3DBackColor2);
    PaintScene(picture);
    Form41->ShowPicture(picture);
    // The options window takes its snapshot from this kept copy.
    KeepPicture(picture);
}

// Paints one frame from the segment arrays as they stand: nothing is built and no counter is
// reset, so the turns of the loop add up. The axes come before the scene for every kind here.
void TForm42::PaintLoopFrame() {
    if (!Form41) return;
    Bitmap frame(Form41->Width(), Form41->Height());
    FillVerticalGradient(frame, Graph3DBackColor1, Graph3DBackColor2);
    // Function scenes other than the integrals: the frame and axes as lines, then the scene.
    if (Graph3DFrameStyle != 0) DrawLineFrame(frame);
    if (Graph3DShowCoordAxes) DrawSegmentLines(frame, Graph3DScaleColor, AxesSegments);
    DrawKindScene(frame);
    DrawMainAxesCross(frame);
    Form41->ShowPicture(frame);
    KeepPicture(frame);
}

}  // namespace kv
