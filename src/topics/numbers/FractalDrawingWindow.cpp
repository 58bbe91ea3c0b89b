// The drawing window of "Mandelbrot and Julia sets".
#include "topics/numbers/FractalDrawingWindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "core/forms/FormHelpers.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/window/GraphPrintPage.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/FractalMath.h"
#include "topics/numbers/FractalsWindow.h"

namespace kv {

namespace {

constexpr TopicFrameValues kValues131{
    .Unit = 131,
    .HelpContext = 8000,
    .HasBusy = true,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"",
    .FocusPanel = nullptr,
    .Name = "Form131",
};

constexpr int kWidth = 760, kBarHeight = 28, kPictureHeight = 520;
// The picture is shown again after this long while it is drawn, and the
// events that came meanwhile (a key, "Close Graph") are handled.
constexpr qint64 kShowEveryMs = 40;
// The smallest half height "Zoom in" leaves. The resolution holds thousandths
// and a zoom takes whole units, so a half height left over is 0 or at least
// 0.001: at 0 every pixel is the same point of the plane (a picture of one
// colour), below 0 the picture would stand upside down.
constexpr double kSmallestHalfHeight = 0.0005;

QString BitmapFilter() { return QStringLiteral("Bitmap files *.bmp|*.bmp"); }

}  // namespace

FractalDrawingWindow::FractalDrawingWindow(QWidget* parent) : TopicFrame(parent, kValues131) {
    FrameMenu menu;
    // The frame's own close item is left out because AddMenus adds "Close" to the bar itself.
    menu.CloseItem = false;
    menu.AddMenus = [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        Speichern2 = Make<MenuItem>(Datei1, "Speichern2", {}, QStringLiteral("Save"));
        Laden1 = Make<MenuItem>(Datei1, "Laden1", {}, QStringLiteral("Load"));
        M_Zoom = Make<MenuItem>(bar, "M_Zoom", {}, QStringLiteral("&Zoom"));
        M_Zoom_Kleiner = Make<MenuItem>(M_Zoom, "M_Zoom_Kleiner", {}, QStringLiteral("Zoom in"));
        M_Zoom_Groesser = Make<MenuItem>(M_Zoom, "M_Zoom_Groesser", {}, QStringLiteral("Zoom out"));
        M_Zoom_Ursprung = Make<MenuItem>(M_Zoom, "M_Zoom_Ursprung", {}, QStringLiteral("Reset view to default"));
        Schlieen1 = Make<MenuItem>(bar, "Schlieen1", {}, QStringLiteral("Close"));
    };
    menu.AddPrintItems = [this](MenuItem* print) {
        M_Drucken = Make<MenuItem>(print, "M_Drucken", {}, QStringLiteral("Print"));
    };
    // Must come before the handlers are set below: the menu items they are attached to are made by
    // the two callbacks handed over here.
    BuildFrameMenu(menu);
    SetClientSize(kWidth, kBarHeight + kPictureHeight);

    Pan_Buttons = MakeTopicPanel(this, "Pan_Buttons", {0, 0, kWidth, kBarHeight}, Align::Top);
    int x = 4;
    // Places the buttons from left to right, 27 pixels apart, with x carried on between calls. The
    // extra 8 pixels set off groups, so the buttons start at 4, 31, 58, then 93, 120, then 155.
    const auto button = [&](const char* name, const QString& hint, GraphGlyph glyph) {
        auto* b = Make<SpeedButton>(Pan_Buttons, name, {x, 2, 25, 25});
        b->SetGlyph(GraphGlyphIcon(glyph));
        b->SetHint(hint);
        x += 27;
        return b;
    };
    Sp_Btn_Zoom_Kleiner = button("Sp_Btn_Zoom_Kleiner", QStringLiteral("Zoom in"), GraphGlyph::ZoomIn);
    Sp_Btn_Zoom_Groesser = button("Sp_Btn_Zoom_Groesser", QStringLiteral("Zoom out"), GraphGlyph::ZoomOut);
    Sp_Btn_Zoom_Ursprung = button("Sp_Btn_Zoom_Ursprung", QStringLiteral("Reset view to default"), GraphGlyph::ResetView);
    x += 8;
    Sp_Btn_Drucken = button("Sp_Btn_Drucken", QStringLiteral("Print"), GraphGlyph::Print);
    Sp_Btn_Hilfe = button("Sp_Btn_Hilfe", QStringLiteral("Help"), GraphGlyph::Help);
    x += 8;
    Btn_Beenden = button("Btn_Beenden", QStringLiteral("Close Graph"), GraphGlyph::Close);
    Sp_Btn_Zoom_Ursprung->SetEnabled(false);

    PaintBox1 = Make<PaintBox>(this, "PaintBox1", {0, kBarHeight, kWidth, kPictureHeight});
    PaintBox1->OnPaint = [this](QObject*) { ShowPicture(); };

    PopupMenu1 = Make<PopupMenu>(this, "PopupMenu1");
    // Kept in a member, unlike the other popup items, because UpdateZoomCommands has to switch it
    // together with the button and the menu item.
    MenuItem* popIn = Zoomin1 = Make<MenuItem>(PopupMenu1, "Zoomin1", {}, QStringLiteral("Zoom in"));
    MenuItem* popOut = Make<MenuItem>(PopupMenu1, "Zoomout1", {}, QStringLiteral("Zoom out"));
    MenuItem* popReset = Make<MenuItem>(PopupMenu1, "Zoomreset1", {}, QStringLiteral("Reset view to default"));
    MenuItem* popClose = Make<MenuItem>(PopupMenu1, "Beenden2", {}, QStringLiteral("Close"));
    PaintBox1->SetPopupMenu(PopupMenu1);

    for (auto* item : {M_Zoom_Kleiner, popIn}) item->OnClick = [this](QObject* s) { Sp_Btn_Zoom_KleinerClick(s); };
    for (auto* item : {M_Zoom_Groesser, popOut}) item->OnClick = [this](QObject* s) { Sp_Btn_Zoom_GroesserClick(s); };
    for (auto* item : {M_Zoom_Ursprung, popReset}) item->OnClick = [this](QObject* s) { Sp_Btn_Zoom_UrsprungClick(s); };
    for (auto* item : {Schlieen1, popClose}) item->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Sp_Btn_Zoom_Kleiner->OnClick = [this](QObject* s) { Sp_Btn_Zoom_KleinerClick(s); };
    Sp_Btn_Zoom_Groesser->OnClick = [this](QObject* s) { Sp_Btn_Zoom_GroesserClick(s); };
    Sp_Btn_Zoom_Ursprung->OnClick = [this](QObject* s) { Sp_Btn_Zoom_UrsprungClick(s); };
    Sp_Btn_Drucken->OnClick = [this](QObject* s) { M_DruckenClick(s); };
    Sp_Btn_Hilfe->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Beenden->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Speichern2->OnClick = [this](QObject* s) { Speichern2Click(s); };
    Laden1->OnClick = [this](QObject* s) { Laden1Click(s); };
    M_Drucken->OnClick = [this](QObject* s) { M_DruckenClick(s); };
}

FractalDrawingWindow::~FractalDrawingWindow() {
    // The global may already point to another window, which must stay registered when this one
    // goes.
    if (gFractalDrawingWindow == this) gFractalDrawingWindow = nullptr;
}

// The view is held as a negative edge whose amount is the half height: a resolution of 2 starts at
// -2. Without the settings window the start is -2 as well.
double FractalDrawingWindow::StartEdge() const { return gFractalsWindow ? -gFractalsWindow->Resolution() : -2.0; }

// Tests the half height that would be left after the zoom. From -2 one zoom leaves 1 and is
// allowed; from -1 it would leave 0 and is refused.
bool FractalDrawingWindow::CanZoomIn() const { return -(ViewEdge + 1) >= kSmallestHalfHeight; }

// "Reset view to default" while the view differs from the start view; the
// three "Zoom in" commands while a zoom leaves a part of the plane to draw.
void FractalDrawingWindow::UpdateZoomCommands() {
    // The start edge is asked for anew at each update, so it is compared with what the settings
    // window reports now, not with the value the drawing began with.
    Sp_Btn_Zoom_Ursprung->SetEnabled(ViewEdge != StartEdge());
    const bool zoomIn = CanZoomIn();
    Sp_Btn_Zoom_Kleiner->SetEnabled(zoomIn);
    M_Zoom_Kleiner->SetEnabled(zoomIn);
    Zoomin1->SetEnabled(zoomIn);
}

void FractalDrawingWindow::FormCreate() {
    TopicFrame::FormCreate();
    StopRequested = false;
    RestoreOnPaint = false;
    // Holds the copy shown while a dialog or the print preview is open. It is made here so that
    // the handlers can assign to it without a check.
    SavedPicture = std::make_unique<Bitmap>(PaintBox1->Width(), PaintBox1->Height());
    Picture = std::make_unique<Bitmap>(PaintBox1->Width(), PaintBox1->Height());
    Picture->Canvas().FillSolid(0, 0, Picture->Width(), Picture->Height(), clWhite);
    Picture->Canvas().End();
    // The edge has to be set before the commands are updated, since both of their conditions are
    // worked out from it.
    ViewEdge = StartEdge();
    UpdateZoomCommands();
    SetCaption(FractalKind == 2 ? QStringLiteral("Julia sets") : QStringLiteral("Mandelbrot sets"));
}

void FractalDrawingWindow::FormShow() {
    TopicFrame::FormShow();
    // The picture is drawn once the window is up. A return to the window
    // from a dialog or the preview shows the picture as it is (a loaded
    // picture stays); the zoom commands draw it again.
    QPointer<FractalDrawingWindow> self(this);
    QTimer::singleShot(10, this, [self] {
        if (!self || self->drawnOnce_ || !self->isVisible()) return;
        // Set before the drawing starts, because DrawPicture handles events on its way and the
        // window could be shown again meanwhile.
        self->drawnOnce_ = true;
        // Keeps the still white picture, taken before the first drawing. Laden1Click lays it under
        // a loaded picture.
        self->BackgroundPicture = std::make_unique<Bitmap>(self->PaintBox1->Width(), self->PaintBox1->Height());
        self->BackgroundPicture->Assign(self->Picture->Image());
        self->DrawPicture();
    });
}

void FractalDrawingWindow::FormClose(CloseAction& action) {
    // A drawing may be under way when the window closes; its next check sees this flag and ends
    // it.
    StopRequested = true;
    TopicFrame::FormClose(action);
    action = CloseAction::Free;
}

void FractalDrawingWindow::FormKeyDown(std::uint16_t& key, ShiftState) {
    // Any key ends a running drawing, and Esc closes the window as well. With no drawing under way
    // the flag does nothing, as DrawPicture clears it before it starts.
    StopRequested = true;
    if (key == VK_ESCAPE) {
        key = 0;
        Close();
    }
}

void FractalDrawingWindow::Beenden1Click(QObject*) {
    StopRequested = true;
    Close();
}

void FractalDrawingWindow::ShowPicture() {
    // While RestoreOnPaint is set, the saved copy is shown instead of the picture. Before
    // FormCreate has made the bitmaps there is nothing to show, and a paint event passes without
    // effect.
    const Bitmap* shown = RestoreOnPaint && SavedPicture ? SavedPicture.get() : Picture.get();
    if (!shown) return;
    Canvas& canvas = PaintBox1->Canvas();
    canvas.Draw(0, 0, *shown);
    PaintBox1->EndCanvas();
    PaintBox1->PixelsChanged();
}

// Locks the commands that would change, save or print a half-drawn picture. Btn_Beenden and the
// "Close" menu item are not in the lists, so the window can still be closed while it draws.
void FractalDrawingWindow::SetDrawingControls(bool enabled) {
    SetControlsEnabled({Sp_Btn_Zoom_Groesser, Sp_Btn_Zoom_Kleiner, Sp_Btn_Zoom_Ursprung, Sp_Btn_Drucken, Sp_Btn_Hilfe},
                       {M_Zoom, PrintMenu, Datei1, Hilfe1}, enabled);
    PaintBox1->SetPopupMenu(enabled ? PopupMenu1 : nullptr);
    // A duration of 1 millisecond practically hides the hints during the drawing; -1 is Qt's
    // default, which derives the time from the length of the text.
    for (SpeedButton* b : {Sp_Btn_Zoom_Groesser, Sp_Btn_Zoom_Kleiner, Sp_Btn_Zoom_Ursprung, Sp_Btn_Drucken, Sp_Btn_Hilfe,
                           Btn_Beenden})
        b->setToolTipDuration(enabled ? -1 : 1);
    // The call above has enabled all zoom commands alike, so those that do not apply to the
    // present view are switched off again afterwards.
    if (enabled) UpdateZoomCommands();
}

bool FractalDrawingWindow::DrawPicture() {
    // ProcessMessages below can deliver an event that leads back here; drawing_ keeps a second
    // drawing from starting inside the first.
    if (drawing_ || !gFractalsWindow || !Picture) return false;
    FractalSettings settings;
    try {
        // The settings are read before anything is locked, so a field that holds no number ends
        // the call with a message and nothing to undo.
        settings = gFractalsWindow->Settings(ViewEdge);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    drawing_ = true;
    StopRequested = false;
    SetDrawingControls(false);
    SetScreenCursor(CursorShape::HourGlass);
    // Turns null if the window is destroyed while events are handled, which is the only way to
    // tell that the members are gone.
    QPointer<FractalDrawingWindow> self(this);
    // The drawing's own pixels: the picture is shown from them as it grows.
    QImage image = Picture->Image().convertToFormat(QImage::Format_RGB32);
    // The stride is counted in pixels, not bytes: a Format_RGB32 pixel takes 4 bytes.
    const FractalPixels pixels{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
                               image.width(), image.height()};
    const int width = PaintBox1->Width(), height = PaintBox1->Height();
    QElapsedTimer shown;
    shown.start();
    // Handed to DrawFractal as its question whether to stop. Within 40 ms of the last showing it
    // just says no; after that it shows the picture so far, handles the waiting events and then
    // answers.
    const auto stop = [&]() {
        if (shown.elapsed() < kShowEveryMs) return false;
        Picture->Assign(image);
        ShowPicture();
        ProcessMessages();
        shown.restart();
        // self is tested first: once the window is gone, reading StopRequested would touch a
        // destroyed object.
        return !self || StopRequested;
    };
    const bool finished = DrawFractal(settings, width, height, pixels, stop);
    // Nothing of the window may be used from here on if it was destroyed during the drawing.
    if (!self) return false;
    // Takes over the rows drawn since the last showing. This also happens after a stop, so the
    // unfinished picture stays visible.
    Picture->Assign(image);
    ShowPicture();
    StopRequested = false;
    SetDrawingControls(true);
    SetScreenCursor(CursorShape::Default);
    drawing_ = false;
    return finished;
}

void FractalDrawingWindow::Zoomed() {
    UpdateZoomCommands();
    DrawPicture();
}

void FractalDrawingWindow::Sp_Btn_Zoom_KleinerClick(QObject*) {
    // The limit is tested here too, so the view keeps a positive half height however the handler
    // is reached.
    if (drawing_ || !CanZoomIn()) return;
    // Each zoom moves the edge by one whole unit: from -2 the half height goes from 2 to 1, and
    // "Zoom out" takes it to 3. Zooming out has no limit.
    ViewEdge += 1;
    Zoomed();
}

void FractalDrawingWindow::Sp_Btn_Zoom_GroesserClick(QObject*) {
    if (drawing_) return;
    ViewEdge -= 1;
    Zoomed();
}

void FractalDrawingWindow::Sp_Btn_Zoom_UrsprungClick(QObject*) {
    if (drawing_) return;
    ViewEdge = StartEdge();
    UpdateZoomCommands();
    DrawPicture();
}

void FractalDrawingWindow::Speichern2Click(QObject*) {
    if (drawing_ || !Picture) return;
    // From here until the flag is cleared, paint events draw the copy made in the next line, so
    // the window keeps its picture while the dialog lies over it. The same frame surrounds loading
    // and printing.
    RestoreOnPaint = true;
    SavedPicture->Assign(Picture->Image());
    SaveDialog dialog(this);
    dialog.Title = QStringLiteral("Save image file");
    dialog.Filter = BitmapFilter();
    dialog.DefaultExt = QStringLiteral("bmp");
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    if (dialog.Execute()) {
        const QString path = dialog.FileName;
        const bool exists = QFileInfo::exists(path);
        // Only an existing file needs the question. Any answer but yes leaves that file as it is
        // and ends the command without a second dialog.
        if (!exists || AskCatalogueMessage(26, {path}, MsgDlgType::Warning, mbYes | mbNo) == mrYes) {
            try {
                Picture->SaveToFile(path);
            } catch (const Error& error) {
                ShowErrorMessage(error.Message());
            }
        }
    }
    RestoreOnPaint = false;
    ShowPicture();
}

void FractalDrawingWindow::Laden1Click(QObject*) {
    if (drawing_ || !Picture) return;
    RestoreOnPaint = true;
    SavedPicture->Assign(Picture->Image());
    OpenDialog dialog(this);
    dialog.Title = QStringLiteral("Open bitmap file");
    dialog.Filter = BitmapFilter();
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    if (dialog.Execute()) {
        const QString path = dialog.FileName;
        if (!QFileInfo::exists(path)) {
            ShowCatalogueMessage(156, {}, MsgDlgType::Error);
        } else {
            Bitmap loaded;
            try {
                // Loads into a bitmap of its own first: if that throws, the picture has not been
                // touched and stays as it was.
                loaded.LoadFromFile(path);
                // The background first, then the loaded picture over it from
                // the top left corner: a smaller picture leaves the rest.
                QImage& image = Picture->Image();
                // Paints straight into the picture's image, so its size is kept and a larger
                // loaded picture is cut off at the right and bottom. ViewEdge does not change: the
                // next zoom starts from the view drawn before.
                QPainter painter(&image);
                if (BackgroundPicture) painter.drawImage(0, 0, BackgroundPicture->Image());
                painter.drawImage(0, 0, loaded.Image());
            } catch (const Error& error) {
                ShowErrorMessage(error.Message());
            }
        }
    }
    RestoreOnPaint = false;
    ShowPicture();
}

void FractalDrawingWindow::M_DruckenClick(QObject*) {
    if (drawing_ || !Picture) return;
    RestoreOnPaint = true;
    SavedPicture->Assign(Picture->Image());
    const int W = PaintBox1->Width(), H = PaintBox1->Height();
    CreateReportForm(gGraphPrintPage, 0);
    ReportImage* image = gGraphPrintPage->QRImage1;
    image->Left = 20;
    image->Top = 60;
    image->Width = 1080;
    image->Height = 640;
    // The picture from its sixth row, stretched over 1075 x 600 of the box.
    QImage page(1080, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the page is moved into the report; an image must not
        // be handed on while it is being painted.
        QPainter painter(&page);
        // At 760 by 520 the part taken is 755 by 505. It is widened by about 1.42 but heightened
        // by about 1.19, so the print does not keep the proportions of the screen.
        painter.drawImage(QRectF(0, 5, 1075, 600), Picture->Image(), QRectF(0, 5, W - 5, H - 15));
    }
    image->Picture().AdoptImage(std::move(page));
    PreviewReport(gGraphPrintPage, gGraphPrintPage->Rep);
    // Cleared before ShowPicture, which would otherwise draw the saved copy once more.
    RestoreOnPaint = false;
    ShowPicture();
}

}  // namespace kv
