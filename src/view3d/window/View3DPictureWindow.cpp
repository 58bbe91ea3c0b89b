// 3D picture window.
#include "view3d/window/View3DPictureWindow.h"

#include "core/forms/WindowCapture.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/Surface.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

View3DPictureWindow::View3DPictureWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form41"));
    SetCaption(QStringLiteral("3D-Vector graphics"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetColor(clTeal);
    KeyPreview = true;
    PaintBox1 = Make<PaintBox>(this, "PaintBox1", {0, 0, ScreenWidth(), ScreenHeight()});
    PaintBox1->SetAlign(Align::Client);
    // The whole frame on the screen, as a maximised window takes it: the
    // client area is the work area less the title bar and borders.
    FillWorkAreaWithFrame(*this);
}

View3DPictureWindow::~View3DPictureWindow() = default;

void View3DPictureWindow::ShowHelp() {
    if (gView3DWindow) return gView3DWindow->ShowHelp();
    Form::ShowHelp();
}

void View3DPictureWindow::FormCreate() {
    SetColor(Graph3DBackColor1);
    FirstPaintPending = 1;
    PictureBackBitmap = std::make_unique<Bitmap>(ScreenWidth(), ScreenHeight());
    FillVerticalGradient(*PictureBackBitmap, Graph3DBackColor1, Graph3DBackColor2);
}

ScenePicture View3DPictureWindow::Picture() const {
    return ScenePicture{PaintBox1->Width(), PaintBox1->Height(), &PaintBox1->Canvas()};
}

void View3DPictureWindow::ShowPicture(const Bitmap& picture) {
    FormCanvas().Draw(0, 0, picture);
    ClientSurface()->PixelsChanged();
}

// The window takes its frame's size once the window manager has framed it,
// which can come after the scene was built for the size before: the scene
// is projected around the middle of the new picture.
void View3DPictureWindow::FormResize() {
    ScreenCentreX = static_cast<std::int32_t>(Round(PaintBox1->Width() / 2.0L));
    ScreenCentreY = static_cast<std::int32_t>(Round(PaintBox1->Height() / 2.0L));
}

void View3DPictureWindow::FormPaint() {
    if (FirstPaintPending == 1 && PictureBackBitmap) {
        FormCanvas().Draw(0, 0, *PictureBackBitmap);
        PaintBox1->Canvas().Draw(0, 0, *PictureBackBitmap);
    }
    FirstPaintPending = 0;
    if (!gView3DWindow) return;
    if (RotationLoopStarted == 0) {
        gView3DWindow->BitBtn13Click(this);
    } else {
        RebuildScene3D = 0;
        gView3DWindow->Button1Click(this);
        RebuildScene3D = 1;
    }
}

void View3DPictureWindow::FormClose(CloseAction& action) {
    PictureBackBitmap.reset();
    // The two windows live and die together: closing the picture closes the
    // panel, whose release frees this window.
    if (gView3DWindow) {
        action = CloseAction::None;
        gView3DWindow->BitBtn14Click(this);
    }
}

}  // namespace kv
