// 3D window: the redraw ("Original state" and every repaint), the scene of
// the current kind by its record, and the main axes cross.
#include <QTimer>

#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneArraysOfKind.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kMsgNotRepresentable = 140;   // "This surface is not representable !"

// Copies the picture into the kept one, which follows the picture window's
// size (the window manager may size it after the panel made the bitmap).
void KeepPicture(const Bitmap& picture) {
    if (!SceneBackBitmap) return;
    if (SceneBackBitmap->Width() != picture.Width() || SceneBackBitmap->Height() != picture.Height())
        SceneBackBitmap->SetSize(picture.Width(), picture.Height());
    SceneBackBitmap->Canvas().Draw(0, 0, picture);
}

}  // namespace

void DrawMainAxesCross(Bitmap& picture) {
    if (!Graph3DShowMainAxes || !gView3DPictureWindow) return;
    const int w = gView3DPictureWindow->PaintBox1->Width();
    const int h = gView3DPictureWindow->PaintBox1->Height();
    const auto cx = static_cast<int>(Round(w / 2.0L));
    const auto cy = static_cast<int>(Round(h / 2.0L));
    Canvas& c = picture.Canvas();
    c.Pen.Color = clRed;
    c.Font.Color = clRed;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.MoveTo(0, cy);
    c.LineTo(w, cy);
    c.TextOut(10, cy - 25, QStringLiteral("-Y"));
    c.TextOut(w - 25, cy - 25, QStringLiteral("Y"));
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
        if (Graph3DFrameStyle == 3) Graph3DFramePass = 1;
        DrawSegmentLines(picture, Graph3DFrameColor, ScaleFrameSegments);
        if (Graph3DFrameStyle == 3) Graph3DFramePass = 0;
    } else if (Graph3DFrameStyle == 2) {
        DrawSegmentLines(picture, Graph3DFrameColor, FrameBoxSegments);
    }
}

// The scene of the current kind, drawn by its record.
void DrawKindScene(Bitmap& picture) {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    if (scene && scene->Draw) scene->Draw(picture);
}

namespace {

bool SceneFilledNow(const SceneTopicRecord* scene) { return scene && scene->Filled && scene->Filled(); }

// The frame through the scene renderer, beneath a filled scene: the scale
// frame by the frame pass (faces and labels), the box of style 2 whole.
void RenderedFrame(Bitmap& picture) {
    Graph3DFillPass = 0;
    if (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3) {
        Graph3DFramePass = 1;
        RenderSegments(picture, Graph3DFrameStyle == 1 ? Graph3DFrameColor : Graph3DFrameColor2, ScaleFrameSegments);
        Graph3DFramePass = 0;
    } else if (Graph3DFrameStyle == 2) {
        // The box has no faces of its own to test: its twelve edges are
        // drawn whole beneath the scene (a plain line pass).
        Graph3DFillPass = 1;
        Graph3DFillSuppressed = 1;
        RenderSegments(picture, Graph3DFrameColor, FrameBoxSegments);
        Graph3DFillSuppressed = 0;
        Graph3DFillPass = 0;
    }
}

}  // namespace

void PaintRenderedFramePass(Bitmap& picture) {
    RenderedFrame(picture);
    if (Graph3DShowCoordAxes) RenderSegments(picture, Graph3DScaleColor, AxesSegments);
    Graph3DFillPass = 1;
}

void PaintCoverPass(Bitmap& picture) {
    Graph3DFillPass = 0;
    Graph3DFramePass = 0;
    // The frame lines of the faces that lie in front of the scene.
    if (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3)
        RenderSegments(picture, Graph3DFrameStyle == 1 ? Graph3DFrameColor : Graph3DFrameColor2, ScaleFrameSegments);
    Graph3DFillPass = 1;
    Graph3DFillSuppressed = 1;
    if (Graph3DShowCoordAxes) RenderSegments(picture, Graph3DScaleColor, AxesSegments);
    Graph3DFillPass = 0;
    Graph3DFillSuppressed = 0;
}

void View3DWindow::BuildScene() {
    const ScenePicture picture = gView3DPictureWindow->Picture();
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    BuildScaleFrame(picture);
    BuildFrameBox(picture);
    if (scene && scene->IntegralAxes) BuildIntegralAxes(picture);
    else BuildCoordinateAxes(picture);
    if (!scene || !scene->Build) return;
    const SceneBuildOutcome outcome = scene->Build(picture, {ScrollBar1->Position(), ScrollBar2->Position(), ScrollBar3->Position()});
    if (!outcome.Caption.isEmpty()) gView3DPictureWindow->SetCaption(outcome.Caption);
    // A scene that gives no point to draw is no picture: once the paint
    // that built it is over, the 3D window closes, and the message says why
    // over the topic window, with no empty picture left behind it.
    if (Graph3DOpening && outcome.NotRepresentable) {
        QTimer::singleShot(0, this, [this] {
            BitBtn14Click(BitBtn14);
            if (gView3DPictureWindow) gView3DPictureWindow->hide();
            hide();
            ShowCatalogueMessage(kMsgNotRepresentable, {}, MsgDlgType::Error);
        });
    }
}

void View3DWindow::ApplyStartView() { ApplySceneTopicStartViews(); }

void View3DWindow::PaintScene(Bitmap& picture) {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    const bool turnsOpening = scene && scene->OpeningTurn;
    const bool beneathAxes = scene && scene->DrawnBeneathAxes;
    const bool filled = SceneFilledNow(scene);
    if (filled) {
        if (Graph3DFrameOn) RenderedFrame(picture);
        Graph3DFillPass = 1;
    }
    if (Graph3DFrameOn && !turnsOpening) DrawLineFrame(picture);
    if (Graph3DRelRotation && Graph3DOpening) ApplyStartView();
    if (turnsOpening) {
        if (Graph3DOpening) scene->OpeningTurn();
        if (Graph3DFrameOn) DrawLineFrame(picture);
    }
    if (beneathAxes) DrawKindScene(picture);
    Graph3DFillPass = 0;
    if (Graph3DShowCoordAxes) DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
    Graph3DFillPass = 1;
    if (!beneathAxes) DrawKindScene(picture);
    if (filled && Graph3DShowCoordAxes) DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
    DrawMainAxesCross(picture);
}

void View3DWindow::Button1Click(QObject* Sender) {
    WorldFactor = 80.0;
    ZoomSteps = 0;
    const bool full = Sender == Button1;
    if (full) SceneBuilt3D = 0;
    Scr_Winkel->Show();
    RotationStep3D = static_cast<std::uint8_t>(Scr_Winkel->Position());
    RedrawDone3D = 1;
    TranslateTotalX = TranslateTotalY = TranslateTotalZ = 0;
    if (SimulationActive3D && full) StopSimulation();
    if (!SimulationActive3D) Chb_Auswahl->SetEnabled(true);
    if (!gView3DPictureWindow) return;
    if (SceneBuilt3D == 0) {
        SceneBuilt3D = 1;
        LoopRunning3D = 1;
        BuildScene();
    }
    Bitmap picture(gView3DPictureWindow->Width(), gView3DPictureWindow->Height());
    picture.Canvas().Brush.SetColor(clWhite);
    picture.Canvas().FillRect(0, 0, picture.Width(), picture.Height());
    FillVerticalGradient(picture, Graph3DBackColor1, Graph3DBackColor2);
    PaintScene(picture);
    gView3DPictureWindow->ShowPicture(picture);
    KeepPicture(picture);
}

void View3DWindow::PaintLoopFrame() {
    if (!gView3DPictureWindow) return;
    Bitmap frame(gView3DPictureWindow->Width(), gView3DPictureWindow->Height());
    FillVerticalGradient(frame, Graph3DBackColor1, Graph3DBackColor2);
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    const bool filled = SceneFilledNow(scene);
    // The frame and axes as lines before the scene, unless a filled scene leaves them out.
    if (!filled || !scene->LoopSkipsLineFrameWhenFilled) {
        if (Graph3DFrameStyle != 0) DrawLineFrame(frame);
        if (Graph3DShowCoordAxes) DrawSegmentLines(frame, Graph3DScaleColor, AxesSegments);
    }
    if (filled) PaintRenderedFramePass(frame);
    DrawKindScene(frame);
    if (filled) PaintCoverPass(frame);
    DrawMainAxesCross(frame);
    gView3DPictureWindow->ShowPicture(frame);
    KeepPicture(frame);
}

}  // namespace kv
