// 3D picture window.
#include "view3d/window/Unit41.h"

#include "core/forms/WindowCapture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Surface.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/Unit42.h"

namespace kv {

TForm41::TForm41(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form41"));
    SetCaption(QStringLiteral("3D-Vektorgraphik"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetColor(clTeal);
    KeyPreview = true;
    // The window and its paint box start at the full screen size; from then on the client
    // alignment makes the box follow the window.
    SetClientSize(ScreenWidth(), ScreenHeight());
    PaintBox1 = Make<PaintBox>(this, "PaintBox1", {0, 0, ScreenWidth(), ScreenHeight()});
    PaintBox1->SetAlign(Align::Client);
    SetWindowState(WindowState::Maximized);
}

TForm41::~TForm41() = default;

void TForm41::ShowHelp() {
    if (Form42) return Form42->ShowHelp();
    Form::ShowHelp();
}

void TForm41::FormCreate() {
    SetColor(Graph3DBackColor1);
    FirstPaintPending = 1;
    PictureBackBitmap = std::make_unique<Bitmap>(ScreenWidth(), ScreenHeight());
    FillVerticalGradient(*PictureBackBitmap, Graph3DBackColor1, Graph3DBackColor2);
}

ScenePicture TForm41::Picture() const {
    // The result holds a pointer to the paint box's canvas, so it must not outlive this window.
    return ScenePicture{PaintBox1->Width(), PaintBox1->Height(), &PaintBox1->Canvas()};
}

void TForm41::ShowPicture(const Bitmap& picture) {
    FormCanvas().Draw(0, 0, picture);
    ClientSurface()->PixelsChanged();
}

void TForm41::FormPaint() {
    // The first paint shows the prepared gradient at once, before the scene, which may take longer
    // to build, is drawn over it.
    if (FirstPaintPending == 1 && PictureBackBitmap) {
        FormCanvas().Draw(0, 0, *PictureBackBitmap);
        PaintBox1->Canvas().Draw(0, 0, *PictureBackBitmap);
    }
    FirstPaintPending = 0;
    if (!Form42) return;
    // The first branch runs the panel's own start. The second passes this window as the sender, so
    // Button1Click does not take it for a press of its button and keeps the built scene;
    // RebuildScene3D is 0 just for that call.
    if (RotationLoopStarted == 0) {
        Form42->BitBtn13Click(this);
    } else {
        RebuildScene3D = 0;
        Form42->Button1Click(this);
        RebuildScene3D = 1;
    }
}

void TForm41::FormClose(CloseAction& action) {
    // FormPaint tests this pointer, so a late paint does without the gradient.
    PictureBackBitmap.reset();
    // The two windows live and die together: closing the picture closes the
    // panel, whose release frees this window.
    if (Form42) {
        action = CloseAction::None;
        Form42->BitBtn14Click(this);
    }
}

}  // namespace kv
