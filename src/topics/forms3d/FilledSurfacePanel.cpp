// The control panel of the filled surface view: every control changes a
// setting of the view's plot at once.
#include "topics/forms3d/FilledSurfacePanel.h"

#include "core/settings/ProgramFolder.h"
#include "platform/gfx/Screen.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/Timer.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/PictureFile.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27, kKeyInsert = 45, kKeyDelete = 46;
// Off-screen left position that doubles as the faded state: FormActivate and Ausblenden1Click
// compare Left() with it, so no separate flag exists.
constexpr int kFadedLeft = 5000;
// Wide enough for the captions of the frame modes and the coordinate boxes,
// and for the title on a window manager's title bar beside its buttons.
constexpr int kClientWidth = 320, kClientHeight = 408;
// Leaves an 8 pixel margin on both sides: 320 - 16 = 304.
constexpr int kBarWidth = kClientWidth - 16;
constexpr int kChoicesLeft = 152;   // the coordinate boxes and the right-hand buttons
constexpr TColor kPanelColour = 0xDEDFDE;

}  // namespace

// The controls are built and given their start values before BindHandlers runs, so none of those
// SetParams, SetItemIndex or SetChecked calls reaches a handler. KeyPreview lets FormKeyDown see
// Esc, Ins and Del while a child control has the focus.
FilledSurfacePanel::FilledSurfacePanel(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form350"));
    SetCaption(QStringLiteral("3D - Surfaces in explicit form"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    SetColor(kPanelColour);
    SetClientSize(kClientWidth, kClientHeight);
    BuildBars();
    BuildChoices();
    BuildMenu();
    BindHandlers();
}

void FilledSurfacePanel::BuildBars() {
    QWidget* c = Client();
    // A row ties the member to fill to its captions and range; the last three numbers are
    // position, minimum and maximum. The captions swap X and Y against the plot: the bar labelled
    // "Stretching X" is ScrBarSclY and drives the plot's Y scale.
    const struct {
        ScrollBar** bar;
        const char* name;
        const char* label;
        const char16_t* caption;
        int position, min, max;
    } bars[] = {{&ScrBarColorHigh, "ScrBarColorHigh", "Label1", u"Contrast", 90, 0, 200},
                {&ScrBarAngleX, "ScrBarAngleX", "Label2", u"Rotation by y-axis", 66, 0, 360},
                {&ScrBarAngleZ, "ScrBarAngleZ", "Label3", u"Rotation by z-axis", 135, 0, 360},
                {&ScrBarMagnif, "ScrBarMagnif", "Label4", u"Zoom", 100, 0, 200},
                {&ScrBarSclY, "ScrBarSclY", "Label5", u"Stretching X", 100, 20, 200},
                {&ScrBarSclX, "ScrBarSclX", "Label6", u"Stretching Y", 100, 20, 200},
                {&ScrBarSclZ, "ScrBarSclZ", "Label7", u"Stretching Z", 100, 20, 200}};
    int top = 4;
    for (const auto& b : bars) {
        Make<Label>(c, b.label, {8, top, kBarWidth, 16}, QString::fromUtf16(b.caption));
        *b.bar = Make<ScrollBar>(c, b.name, {8, top + 17, kBarWidth, 16});
        (*b.bar)->SetVertical(false);
        (*b.bar)->SetParams(b.position, b.min, b.max);
        (*b.bar)->SetSmallChange(1);
        (*b.bar)->SetLargeChange(1);
        // A row takes 37 pixels: a 16 pixel label, the bar 17 below its top, and a gap of 4. Seven
        // rows end at 4 + 7 * 37 = 263, just above the frame group at 264, so another bar means
        // moving everything below.
        top += 37;
    }
}

void FilledSurfacePanel::BuildChoices() {
    QWidget* c = Client();
    RGFrameMode = Make<RadioGroup>(c, "RGFrameMode", {8, 264, kChoicesLeft - 16, 86}, QStringLiteral("Frame"));
    RGFrameMode->Items().Add(QStringLiteral("Without frame"));
    RGFrameMode->Items().Add(QStringLiteral("With frame"));
    RGFrameMode->Items().Add(QStringLiteral("With faces"));
    // Only marks the entry; with no handler bound yet, nothing is written to the plot.
    RGFrameMode->SetItemIndex(1);

    const struct {
        CheckBox** box;
        const char* name;
        const char16_t* caption;
        Shape** shape;
        const char* shapeName;
        TColor colour;
    } coords[] = {{&CBoxYCoords, "CBoxYCoords", u"x-coordinates", &Shape1, "Shape1", clYellow},
                  {&CBoxXCoords, "CBoxXCoords", u"y-coordinates", &Shape2, "Shape2", clWhite},
                  {&CBoxZcoords, "CBoxZcoords", u"z-coordinates", &Shape3, "Shape3", clFuchsia}};
    // The rows start at 272, 296 and 320, so the last box ends at 340, level with the frame group
    // beside it, which ends at 350.
    int top = 272;
    for (const auto& k : coords) {
        *k.box = Make<CheckBox>(c, k.name, {kChoicesLeft, top, kClientWidth - kChoicesLeft - 30, 20}, QString::fromUtf16(k.caption));
        (*k.box)->SetChecked(true);
        *k.shape = Make<Shape>(c, k.shapeName, {kClientWidth - 24, top + 3, 16, 14});
        (*k.shape)->SetBrushColor(k.colour);
        top += 24;
    }
    CheckBox1 = Make<CheckBox>(c, "CheckBox1", {8, 354, 80, 20}, QStringLiteral("Text"));
    CheckBox2 = Make<CheckBox>(c, "CheckBox2", {kChoicesLeft, 354, 80, 20}, QStringLiteral("Sim."));
    Button4 = Make<Button>(c, "Button4", {8, 378, kChoicesLeft - 16, 24}, QStringLiteral("Origin state"));
    Button1 = Make<Button>(c, "Button1", {kChoicesLeft, 378, kClientWidth - kChoicesLeft - 8, 24}, QStringLiteral("Exit"));
}

void FilledSurfacePanel::BuildMenu() {
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ausblenden1 = Make<MenuItem>(PopupMenu1, "Ausblenden1", {},
                                 QStringLiteral("Fade out control panel (<Del>) / (Fade in with (<Ins>)"));
    Make<MenuItem>(PopupMenu1, "N1", {}, QStringLiteral("-"));
    Kontrastfarbe1 = Make<MenuItem>(PopupMenu1, "Kontrastfarbe1", {}, QStringLiteral("Contrast colour 1"));
    Kontrastfarbe2 = Make<MenuItem>(PopupMenu1, "Kontrastfarbe2", {}, QStringLiteral("Contrast colour 2"));
    Linienfarbe1 = Make<MenuItem>(PopupMenu1, "Linienfarbe1", {}, QStringLiteral("Line colour"));
    Make<MenuItem>(PopupMenu1, "N2", {}, QStringLiteral("-"));
    Hintergrundfarbe1 = Make<MenuItem>(PopupMenu1, "Hintergrundfarbe1", {}, QStringLiteral("Background colour"));
    Make<MenuItem>(PopupMenu1, "N3", {}, QStringLiteral("-"));
    Speichern1 = Make<MenuItem>(PopupMenu1, "Speichern1", {}, QStringLiteral("Save graphic"));
    detail::AttachPopupMenu(Client(), PopupMenu1);

    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save 3D-Image file");
    // The order of the formats determines the FilterIndex that Speichern1Click hands to
    // SavePictureFile, so an entry inserted or moved here changes the number passed for those
    // after it.
    SaveDialog1->Filter = QStringLiteral(
        "Bitmap-Format (*.bmp)|*.BMP|GIF-Format (*.gif)|*.gif|JPG-Format (*.jpg)|*.jpg|Metafile-Format (*.wmf)|*.wmf");
}

// Controls of one kind share a handler, which tells them apart by comparing Sender with the
// members. A new bar, shape or colour item therefore needs both an entry here and a branch in its
// handler.
void FilledSurfacePanel::BindHandlers() {
    for (ScrollBar* bar : {ScrBarColorHigh, ScrBarAngleX, ScrBarAngleZ, ScrBarMagnif, ScrBarSclY, ScrBarSclX, ScrBarSclZ})
        bar->OnChange = [this](QObject* s) { ScrBarChange(s); };
    RGFrameMode->OnClick = [this](QObject* s) { RGFrameModeClick(s); };
    for (CheckBox* box : {CBoxYCoords, CBoxXCoords, CBoxZcoords}) box->OnClick = [this](QObject* s) { CoordBoxClick(s); };
    // The mouse button and position are dropped, so ShapeMouseDown treats every button alike.
    for (Shape* shape : {Shape1, Shape2, Shape3})
        shape->OnMouseDown = [this](QObject* s, MouseButton, ShiftState, int, int) { ShapeMouseDown(s); };
    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](QObject* s) { CheckBox2Click(s); };
    Button4->OnClick = [this](QObject* s) { Button4Click(s); };
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    Ausblenden1->OnClick = [this](QObject* s) { Ausblenden1Click(s); };
    for (MenuItem* item : {Kontrastfarbe1, Kontrastfarbe2, Linienfarbe1, Hintergrundfarbe1})
        item->OnClick = [this](QObject* s) { ColourItemClick(s); };
    Speichern1->OnClick = [this](QObject* s) { Speichern1Click(s); };
}

// Looked up anew on each call instead of being stored, and null when there is no view; callers
// have to test the result before using it.
SurfacePlot3D* FilledSurfacePanel::Plot() const { return gFilledSurfaceView ? gFilledSurfaceView->Plot3D1 : nullptr; }

void FilledSurfacePanel::Redraw() const {
    if (SurfacePlot3D* plot = Plot()) plot->Redraw();
}

void FilledSurfacePanel::FormCreate() {
    // The filled surfaces window wins if both topic windows exist; with neither, the context is 0.
    HelpContext = gFilledSurfacesWindow ? 30069 : gImplicitFunctionsWindow ? 30068 : 0;
    if (gFilledSurfaceView) SetOwnerWindow(gFilledSurfaceView);
    // At the screen's lower right corner, its whole frame on the screen.
    PlaceFrameOnScreen(*this, QPoint(ScreenWidth() - Width(), ScreenHeight() - Height()),
                       gFilledSurfaceView ? static_cast<const QWidget&>(*gFilledSurfaceView) : *this);
    // Gives FadeIn a valid place to return to even before the panel has been activated or faded.
    FilledPanelSavedLeft = Left();
    FilledPanelSavedTop = Top();
    // The contrast bar got its position before the handlers were bound, so its value is pushed to
    // the plot here: position 90 gives a high colour scale of 9.0 and a low one of -6.0. The other
    // bars are not pushed.
    ScrBarChange(ScrBarColorHigh);
    // The presets of the layout items, each through its control's handler.
    switch (FilledSurfaceLayout) {
    // Goes through RGFrameModeClick, which also clears the three coordinate boxes.
    case 1: RGFrameMode->SetItemIndex(0); break;
    case 2: RGFrameMode->SetItemIndex(2); break;
    // Position 58 becomes a colour scale from -9.2 to 5.8.
    case 3: ScrBarColorHigh->SetPosition(58); break;
    case 4:
        for (CheckBox* box : {CBoxYCoords, CBoxXCoords, CBoxZcoords}) box->SetChecked(false);
        CheckBox1->SetChecked(true);
        // These colours have no control holding their value, so they are written straight into the
        // settings and need the explicit Redraw below.
        if (SurfacePlot3D* plot = Plot()) {
            plot->Settings.ColorLow = 0x00FFFF;
            plot->Settings.ColorHigh = 0x808000;
            plot->Settings.ColorMesh = 0x000026;
        }
        Redraw();
        break;
    // Ticking the box starts the view's timer through CheckBox2Click.
    case 5: CheckBox2->SetChecked(true); break;
    default: break;
    }
}

void FilledSurfacePanel::FormActivate() {
    // A faded panel can still be activated. Saving its position then would replace the visible
    // place with 5000, and Ins could no longer bring the panel back.
    if (Left() == kFadedLeft) return;
    FilledPanelSavedLeft = Left();
    FilledPanelSavedTop = Top();
}

// Transfers only the bar named by Sender, then redraws. FormCreate calls it directly with the
// contrast bar, so it must not rely on a real scroll event.
void FilledSurfacePanel::ScrBarChange(QObject* Sender) {
    SurfacePlot3D* plot = Plot();
    if (!plot) return;
    SurfacePlotSettings& s = plot->Settings;
    if (Sender == ScrBarColorHigh) {
        s.ColorScaleHigh = ScrBarColorHigh->Position() / 10.0;
        // The two ends stay 15 apart and the bar shifts both: position 0 gives -15 to 0, position
        // 200 gives 5 to 20.
        s.ColorScaleLow = s.ColorScaleHigh - 15;
    } else if (Sender == ScrBarAngleX) {
        // Angles are taken over unscaled, 0 to 360.
        s.ViewAngleX = ScrBarAngleX->Position();
    } else if (Sender == ScrBarAngleZ) {
        s.ViewAngleZ = ScrBarAngleZ->Position();
    } else if (Sender == ScrBarMagnif) {
        // Zoom and stretching are percentages, so position 100 means factor 1.0. Zoom can go down
        // to 0, while the stretching bars stop at 20, which keeps their factors at 0.2 or more.
        s.Magnification = ScrBarMagnif->Position() / 100.0;
    } else if (Sender == ScrBarSclY) {
        s.ScaleFactY = ScrBarSclY->Position() / 100.0;
    } else if (Sender == ScrBarSclX) {
        s.ScaleFactX = ScrBarSclX->Position() / 100.0;
    } else if (Sender == ScrBarSclZ) {
        s.ScaleFactZ = ScrBarSclZ->Position() / 100.0;
    }
    plot->Redraw();
}

void FilledSurfacePanel::RGFrameModeClick(QObject* Sender) {
    (void)Sender;
    SurfacePlot3D* plot = Plot();
    if (!plot) return;
    // Unticking the coordinate boxes below runs CoordBoxClick for them, and each run asks for a
    // redraw. Those requests fall inside the suspended stretch, and one redraw follows at the end.
    // Every branch must reach the matching SuspendRedraw(false), so do not return from inside the
    // switch.
    plot->SuspendRedraw(true);
    SurfacePlotSettings& s = plot->Settings;
    switch (RGFrameMode->ItemIndex()) {
    case 0:
        s.BoundBoxStyle = BoundBox::None;
        // The coordinates go together with the frame. Choosing a frame again later does not tick
        // the boxes again.
        for (CheckBox* box : {CBoxYCoords, CBoxXCoords, CBoxZcoords}) box->SetChecked(false);
        break;
    case 1:
        s.ColorCubeFrame = 0xE0E0E0;
        s.ColorCubeHidLin = 0x505050;
        s.BoundBoxStyle = BoundBox::Frame;
        break;
    case 2:
        // The greys are turned round compared with the plain frame: dark frame lines and light
        // hidden lines when the faces are drawn.
        s.ColorCubeFrame = 0x404040;
        s.ColorCubeHidLin = 0xB0B0B0;
        s.BoundBoxStyle = BoundBox::Faces;
        break;
    default: break;
    }
    plot->SuspendRedraw(false);
    plot->Redraw();
}

// Copies all three boxes whichever one was clicked, so the plot matches the panel after any single
// call.
void FilledSurfacePanel::CoordBoxClick(QObject* Sender) {
    (void)Sender;
    SurfacePlot3D* plot = Plot();
    if (!plot) return;
    // "x-coordinates" is the plot's y axis and "y-coordinates" its x axis.
    plot->Settings.VisibleYCoords = CBoxYCoords->Checked();
    plot->Settings.VisibleXCoords = CBoxXCoords->Checked();
    plot->Settings.VisibleZCoords = CBoxZcoords->Checked();
    plot->Redraw();
}

void FilledSurfacePanel::ShapeMouseDown(QObject* Sender) {
    auto* shape = qobject_cast<Shape*>(Sender);
    SurfacePlot3D* plot = Plot();
    if (!shape || !plot) return;
    TColor* target = shape == Shape1   ? &plot->Settings.ColorXCoords
                     : shape == Shape2 ? &plot->Settings.ColorYCoords
                                       : &plot->Settings.ColorZCoords;
    // The dialog opens on the current colour, and cancelling it leaves both the setting and the
    // coloured shape unchanged.
    ColorDialog1->Color = *target;
    if (!ColorDialog1->Execute()) return;
    *target = ColorDialog1->Color;
    shape->SetBrushColor(ColorDialog1->Color);
    plot->Redraw();
}

void FilledSurfacePanel::ColourItemClick(QObject* Sender) {
    SurfacePlot3D* plot = Plot();
    if (!plot) return;
    SurfacePlotSettings& s = plot->Settings;
    // The last branch stands for Hintergrundfarbe1, the only other item bound to this handler. A
    // further colour item would change the background unless it gets its own comparison.
    TColor* target = Sender == Kontrastfarbe1   ? &s.ColorLow
                     : Sender == Kontrastfarbe2 ? &s.ColorHigh
                     : Sender == Linienfarbe1   ? &s.ColorMesh
                                                : &s.ColorBakGnd;
    ColorDialog1->Color = *target;
    if (!ColorDialog1->Execute()) return;
    *target = ColorDialog1->Color;
    plot->Redraw();
}

void FilledSurfacePanel::CheckBox1Click(QObject* Sender) {
    (void)Sender;
    // Writes no setting of the plot; it only asks for a new picture.
    Redraw();
}

void FilledSurfacePanel::CheckBox2Click(QObject* Sender) {
    (void)Sender;
    // The view's timer runs exactly as the box is ticked or cleared here; without a view the click
    // has no effect.
    if (gFilledSurfaceView) gFilledSurfaceView->Timer1->SetEnabled(CheckBox2->Checked());
}

void FilledSurfacePanel::Button4Click(QObject* Sender) {
    (void)Sender;
    if (SurfacePlot3D* plot = Plot()) {
        plot->Reset();
        plot->Redraw();
    }
}

void FilledSurfacePanel::Button1Click(QObject* Sender) {
    (void)Sender;
    // Ends the view too, since FormClose closes it.
    Close();
}

void FilledSurfacePanel::Ausblenden1Click(QObject* Sender) {
    (void)Sender;
    // Pressing Del twice must not store the off-screen position, so the place is saved only while
    // the panel is visible.
    if (Left() != kFadedLeft) {
        FilledPanelSavedLeft = Left();
        FilledPanelSavedTop = Top();
    }
    // The form is moved away rather than hidden, so it stays open and Ins can still bring it back
    // through FormKeyDown.
    SetLeft(kFadedLeft);
}

// Has no check for the faded state: on a visible panel it restores the place last saved on
// creation, activation or fading.
void FilledSurfacePanel::FadeIn() {
    SetLeft(FilledPanelSavedLeft);
    SetTop(FilledPanelSavedTop);
}

void FilledSurfacePanel::Speichern1Click(QObject* Sender) {
    (void)Sender;
    SurfacePlot3D* plot = Plot();
    if (!plot) return;
    // Rendered before the dialog opens, so the saved picture is the one from the moment of the
    // command, even if the view's timer keeps turning the plot meanwhile. Cancelling discards it.
    const QImage picture = plot->RenderToImage();
    SaveDialog1->InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    SaveDialog1->FileName = QStringLiteral("*.bmp");
    if (!SaveDialog1->Execute()) return;
    SavePictureFile(picture, SaveDialog1->FilterIndex, SaveDialog1->FileName);
}

// Handled keys are set to 0 so that the focused control does not act on them as well; other keys
// pass through unchanged.
void FilledSurfacePanel::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    switch (key) {
    case kKeyEscape:
        key = 0;
        Close();
        break;
    case kKeyInsert:
        key = 0;
        FadeIn();
        break;
    case kKeyDelete:
        key = 0;
        Ausblenden1Click(this);
        break;
    default: break;
    }
}

void FilledSurfacePanel::FormClose(CloseAction& action) {
    // Global drawing state, cleared here so that it does not outlast the panel.
    Graph3DFixedColors = 0;
    // The form is destroyed once it has closed, so pointers to the panel must not be used
    // afterwards.
    action = CloseAction::Free;
    // The view ends with its panel.
    if (gFilledSurfaceView) gFilledSurfaceView->Close();
}

}  // namespace kv
