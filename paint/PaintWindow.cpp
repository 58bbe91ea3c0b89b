// Paint program main window: construction, layout, painting of the view,
// keys, help and closing.
#include "paint/PaintWindow.h"

#include <QCursor>
#include <QDir>

#include "paint/PaintGeometry.h"
#include "paint/PaintGlyphs.h"
#include "paint/PaintSelection.h"
#include "paint/ToolCursors.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv::paint {

namespace {

// The window's design counts the menu bar inside the client area; ours sits
// above it, so design positions below the menu are this much higher here.
constexpr int kMenuBarHeight = 22;

// Makes a flat button with picture and hint; the caller still has to connect its OnClick.
SpeedButton* ToolBarButton(Panel* panel, const char* name, int left, const QString& hint, PaintGlyph glyph) {
    auto* button = Make<SpeedButton>(panel, name, {left, 3, 23, 22});
    button->SetFlat(true);
    button->SetHint(hint);
    button->SetGlyph(PaintGlyphIcon(glyph));
    return button;
}

// A thin sunken line between button groups.
void Separator(Panel* panel, const char* name, int left) {
    auto* bevel = Make<Bevel>(panel, name, {left, 3, 2, 23});
    bevel->SetShape(BevelShape::LeftLine);
}

}  // namespace

bool AskYes(const QString& text, const QString& caption) {
    MessageBoxRequest request;
    request.Text = text;
    request.Type = MsgDlgType::Confirmation;
    request.Buttons = mbYes | mbNo;
    request.Caption = caption;
    // Only Yes counts as consent. Any other result, including one that is neither button, gives
    // false.
    return ShowMessageBox(request) == mrYes;
}

bool AskNo(const QString& text, const QString& caption) {
    MessageBoxRequest request;
    request.Text = text;
    request.Type = MsgDlgType::Confirmation;
    request.Buttons = mbYes | mbNo;
    request.Caption = caption;
    // Not the opposite of AskYes: a result that is neither Yes nor No makes both return false, so
    // choose the one whose false is the harmless answer.
    return ShowMessageBox(request) == mrNo;
}

void LayoutPaintForms(Form& form) {
    // findChildren goes through nested controls as well, so this has to run after the form's
    // controls exist. The forms here call it from FormCreate, when their constructors are done.
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<Label*>(child)) {
            label->SetColor(kFaceColor);
        } else if (auto* panel = qobject_cast<Panel*>(child)) {
            panel->SetColor(kFaceColor);
        } else if (auto* group = qobject_cast<GroupBox*>(child)) {
            group->SetColor(kFaceColor);
        } else if (auto* check = qobject_cast<CheckBox*>(child)) {
            check->SetColor(kFaceColor);
        }
        // Edits and scroll bars are flat already in the program's style: a
        // single line frame, no sunken border.
    }
}

THauptformular::THauptformular(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Hauptformular"));
    SetCaption(QStringLiteral("KALVORIA-Paint"));
    HelpContext = 13000;
    KeyPreview = true;
    // The size is set before the bars and the view are built, as their positions are worked out
    // from the client width and height.
    SetClientSize(800, 560);
    BuildMenu();
    BuildToolBars();
    BuildView();
}

void THauptformular::BuildToolBars() {
    bsSkinPanel1 = Make<Panel>(this, "bsSkinPanel1", {0, 0, ClientWidth(), 29});
    bsSkinPanel1->SetAlign(Align::Top);
    SpeedButton1 = ToolBarButton(bsSkinPanel1, "SpeedButton1", 1, QStringLiteral("New file"), PaintGlyph::NewFile);
    SpeedButton7 = ToolBarButton(bsSkinPanel1, "SpeedButton7", 25, QStringLiteral("Save file"), PaintGlyph::SaveFile);
    Separator(bsSkinPanel1, "Bevel1", 58);
    SpeedButton2 = ToolBarButton(bsSkinPanel1, "SpeedButton2", 65, QStringLiteral("Erase"), PaintGlyph::Erase);
    SpeedButton3 = ToolBarButton(bsSkinPanel1, "SpeedButton3", 89, QStringLiteral("Copy"), PaintGlyph::Copy);
    SpeedButton6 = ToolBarButton(bsSkinPanel1, "SpeedButton6", 113, QStringLiteral("Insert"), PaintGlyph::Insert);
    Separator(bsSkinPanel1, "Bevel2", 144);
    // The larger square shows the background colour. The pen's square is made after it and so lies
    // on top, leaving a rim of the background visible. The two start colours match the defaults of
    // DrawBrush and DrawPen.
    hintergrund = Make<Shape>(bsSkinPanel1, "hintergrund", {152, 3, 25, 23});
    hintergrund->SetHint(QStringLiteral("Pen color"));
    hintergrund->SetBrushColor(clWhite);
    vordergrund = Make<Shape>(bsSkinPanel1, "vordergrund", {157, 7, 15, 15});
    vordergrund->SetHint(QStringLiteral("Pen color"));
    vordergrund->SetBrushColor(clBlack);
    SpeedButton5 = ToolBarButton(bsSkinPanel1, "SpeedButton5", 177, QStringLiteral("Pen style"), PaintGlyph::PenStyle);
    Separator(bsSkinPanel1, "Bevel3", 208);
    SpeedButton9 = ToolBarButton(bsSkinPanel1, "SpeedButton9", 217, QStringLiteral("Raster"), PaintGlyph::Raster);
    SpeedButton9->SetGroupIndex(1);
    // A group of one that may be all up works as a switch: one click sets the grid, the next takes
    // it away.
    SpeedButton9->SetAllowAllUp(true);
    gitter = Make<ComboBox>(bsSkinPanel1, "gitter", {256, 4, 57, 21});
    gitter->SetHint(QStringLiteral("Raster size"));
    // This style takes typed sizes besides the listed ones, which is why ReadGridSize has to check
    // the text.
    gitter->SetStyle(ComboStyle::DropDown);
    for (const char* size : {"1", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"})
        gitter->Items().Add(QString::fromLatin1(size));
    zoom = Make<ComboBox>(bsSkinPanel1, "zoom", {320, 4, 70, 21});   // wide enough for "Twice" in our font
    zoom->SetHint(QStringLiteral("Zoom factor"));
    zoom->SetStyle(ComboStyle::DropDownList);
    // The order is fixed, because zoomChange takes the index plus 1 as the zoom factor: Single is
    // 0 and gives 1, Twice is 1 and gives 2.
    zoom->Items().Add(QStringLiteral("Single"));
    zoom->Items().Add(QStringLiteral("Twice"));
    anzeige = Make<Panel>(bsSkinPanel1, "anzeige", {ClientWidth() - 94, 4, 89, 20});
    anzeige->SetBevelOuter(BevelCut::Lowered);
    QFont bold = anzeige->font();
    bold.setBold(true);
    anzeige->setFont(bold);

    SpeedButton1->OnClick = [this](QObject* s) { Neu1Click(s); };
    SpeedButton7->OnClick = [this](QObject* s) { Sichern1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { Ausschneiden1Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { Kopieren1Click(s); };
    SpeedButton6->OnClick = [this](QObject* s) { Einfuegen1Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton5Click(s); };
    SpeedButton9->OnClick = [this](QObject* s) { SpeedButton9Click(s); };
    hintergrund->OnMouseUp = [this](QObject* s, MouseButton b, ShiftState sh, int x, int y) { FarbeMouseUp(s, b, sh, x, y); };
    // Both squares share one handler, so a click on either does the same kind of work, with the
    // sender telling them apart.
    vordergrund->OnMouseUp = hintergrund->OnMouseUp;
    gitter->OnChange = [this](QObject* s) { gitterChange(s); };
    gitter->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState sh) { gitterKeyDown(s, key, sh); };
    zoom->OnChange = [this](QObject* s) { zoomChange(s); };

    toolbar = Make<Panel>(this, "toolbar", {0, 29, 29, ClientHeight() - 29});
    toolbar->SetAlign(Align::Left);
    struct ToolButton { SpeedButton** button; const char* name; TPaintTool tool; const char* hint; };
    // Each row ties a button member to its tool, so that a new tool needs just one more row here
    // besides its enum value, glyph and drawing code.
    const ToolButton tools[] = {
        {&tool_schere, "tool_schere", TPaintTool::Select, "Select"},
        {&tool_freihand, "tool_freihand", TPaintTool::Freehand, "Freehand line"},
        {&tool_linie, "tool_linie", TPaintTool::Line, "Line"},
        {&tool_kreis, "tool_kreis", TPaintTool::Circle, "Circle"},
        {&tool_rechteck, "tool_rechteck", TPaintTool::Rectangle, "Rectangle"},
        {&tool_RndRect, "tool_RndRect", TPaintTool::RoundRect, "Rounded rectangle"},
        {&tool_spray, "tool_spray", TPaintTool::Spray, "Spray"},
        {&tool_radiergummi, "tool_radiergummi", TPaintTool::Eraser, "Eraser"},
        {&Tool_gText, "Tool_gText", TPaintTool::Text, "Text"},
    };
    int top = 2;
    for (const ToolButton& t : tools) {
        auto* button = Make<SpeedButton>(toolbar, t.name, {2, top, 25, 25});
        // Buttons of 25 pixels with a gap of 1: the first stands at 2, the ninth at 2 + 8 × 26 =
        // 210.
        top += 26;
        button->SetFlat(true);
        button->SetHint(QString::fromLatin1(t.hint));
        button->SetGlyph(ToolGlyphIcon(t.tool));
        // One group for all the tools, so pressing one releases the others. It differs from the
        // grid button's group 1, which must stay independent.
        button->SetGroupIndex(2);
        // The tag carries the tool's enum value, which lets a single click handler serve the whole
        // bar.
        button->SetTag(static_cast<int>(t.tool));
        button->OnClick = [this](QObject* s) { tool_schereClick(s); };
        *t.button = button;
    }
    // Must agree with the start value of CurrentTool, as setting the button here does not go
    // through the click handler's code.
    tool_freihand->SetDown(true);
}

void THauptformular::BuildView() {
    // The design's 52 less the menu's 22 gives a top of 30, just below the tool bar. Width and
    // height are provisional; FormResize sets the real ones once there is a picture.
    blatt = Make<PaintBox>(this, "blatt", {30, 52 - kMenuBarHeight, 400, 300});
    blatt->OnPaint = [this](QObject* s) { blattPaint(s); };
    blatt->OnMouseDown = [this](QObject* s, MouseButton b, ShiftState sh, int x, int y) { blattMouseDown(s, b, sh, x, y); };
    blatt->OnMouseMove = [this](QObject* s, ShiftState sh, int x, int y) { blattMouseMove(s, sh, x, y); };
    blatt->OnMouseUp = [this](QObject* s, MouseButton b, ShiftState sh, int x, int y) { blattMouseUp(s, b, sh, x, y); };
    Vscroll = Make<ScrollBar>(this, "Vscroll", {ClientWidth() - 17, 52 - kMenuBarHeight, 16, 300});
    Vscroll->SetVertical(true);
    Vscroll->SetLargeChange(8);
    hscroll = Make<ScrollBar>(this, "hscroll", {30, ClientHeight() - 17, 400, 17});
    hscroll->SetVertical(false);
    hscroll->SetLargeChange(8);
    // Moving a bar just repaints, since the painting reads the scroll positions from the bars
    // themselves.
    Vscroll->OnChange = [this](QObject* s) { blattPaint(s); };
    hscroll->OnChange = [this](QObject* s) { blattPaint(s); };
    SaveDialog1 = Make<SaveDialog>(this, "SaveDialog1");
    SaveDialog1->DefaultExt = QStringLiteral("bmp");
    SaveDialog1->Filter = QStringLiteral("Bitmap *.bmp|*.bmp");
    SaveDialog1->Title = QStringLiteral("Save picture");
    SaveDialog1->Options = ofOverwritePrompt | ofPathMustExist | ofHideReadOnly;
}

void THauptformular::FormCreate() {
    // A font that is already set is kept.
    if (!TextFont) TextFont = std::make_unique<CanvasFont>();   // the default font of the text tool
    SetWindowState(WindowState::Maximized);
    // Read once at the start, so the help file is still found if the current folder changes later.
    BaseFolder = QDir::currentPath();
    const QString helpFile = BaseFolder + QStringLiteral("/Hilfe/KVHilfe.hlp");
    if (App()) App()->HelpFile = helpFile;
    HelpSystem::SetHelpFile(helpFile);
    LayoutPaintForms(*this);
}

void THauptformular::FormShow() {
    // Waiting window messages are handled before the picture is made and the view is laid out from
    // the window's size.
    Application::ProcessMessages();
    // The first picture is as large as the screen. From here on Picture exists, which the painting
    // and the layout wait for.
    Picture = std::make_unique<Bitmap>(ScreenWidth(), ScreenHeight());
    Picture->Canvas().Pen.Color = clBlack;
    zoom->SetItemIndex(0);
    SetToolCursor();
    gitter->SetItemIndex(0);
    // Undo has a blank picture of the same size to return to before anything has been drawn.
    UndoPicture = std::make_unique<Bitmap>(Picture->Width(), Picture->Height());
    // Resizes that came before the picture was made had no effect, so the layout has to be worked
    // out here.
    FormResize();
}

int THauptformular::HPos() const { return hscroll->Position(); }
int THauptformular::VPos() const { return Vscroll->Position(); }

// Fits the scroll bars and the view to the window, the picture and the zoom. It does not repaint
// the picture, so zoomChange calls blattPaint after it.
void THauptformular::FormResize() {
    if (!Picture || !blatt) return;
    // The layout is computed in design coordinates, which include the menu bar. Its height is
    // therefore added to the client height here and taken off the resulting tops below.
    const ViewLayout l = ComputeViewLayout(ClientWidth(), ClientHeight() + kMenuBarHeight, Picture->Width(),
                                           Picture->Height(), ZoomFactor);
    anzeige->SetLeft(l.DisplayLeft);
    hscroll->SetBounds(30, l.HScrollTop - kMenuBarHeight, l.HScrollWidth, 17);
    Vscroll->SetBounds(l.VScrollLeft, 52 - kMenuBarHeight, 16, l.VScrollHeight);
    const QSize oldView = blatt->size();
    blatt->SetWidth(l.ViewWidth);
    blatt->SetHeight(l.ViewHeight);
    hscroll->SetEnabled(l.HScrollEnabled);
    // A disabled bar goes back to 0, because HPos feeds the painting and a leftover offset would
    // cut off the picture's left side.
    if (l.HScrollEnabled) hscroll->SetMax(l.HScrollMax); else hscroll->SetPosition(0);
    Vscroll->SetEnabled(l.VScrollEnabled);
    if (l.VScrollEnabled) Vscroll->SetMax(l.VScrollMax); else Vscroll->SetPosition(0);
    // A smaller view would leave the old picture on the window around it.
    if (blatt->size() != oldView) ClientSurface()->RefillNow();
}

Canvas& THauptformular::ViewCanvas() { return blatt->Canvas(); }

void THauptformular::ShowSelection() { ShowSelectionAt(SelectionLeft, SelectionTop); }

// Draws at a given place without changing SelectionLeft or SelectionTop, and onto the view alone;
// the picture stays untouched.
void THauptformular::ShowSelectionAt(int x, int y) {
    DrawSelection(ViewCanvas(), x, y);
    blatt->PixelsChanged();
}

// Shows the visible part of the picture and leaves a floating selection afloat, unlike blattPaint.
// The caller draws the selection again where it is wanted.
void THauptformular::PaintPictureOnView(const QRect& keepOut) {
    if (!Picture) return;
    const int z = ZoomFactor;
    // Only whole picture pixels are shown: a view 401 wide at zoom 2 takes 200 of them and fills
    // 400 view pixels.
    const int w = blatt->Width() / z;
    const int h = blatt->Height() / z;
    // Without a host image or with a view smaller than one picture pixel there is nothing to draw
    // on.
    if (!blatt->HostImage() || w <= 0 || h <= 0) return;
    Canvas& view = ViewCanvas();
    view.CopyMode = RasterOp::SrcCopy;
    // The pixels inside keepOut stay as they are on the screen: they are
    // taken aside and put back after the picture has been drawn.
    const QRect kept = keepOut.intersected(QRect(0, 0, blatt->Width(), blatt->Height()));
    QImage saved;
    if (!kept.isEmpty()) saved = view.SourcePixels(kept);
    // The source is in picture pixels and starts at the scroll position, while the target is in
    // view pixels, z times as large.
    view.CopyRect(QRect(0, 0, w * z, h * z), Picture->Canvas(), QRect(HPos(), VPos(), w, h));
    if (!saved.isNull()) view.Draw(kept.left(), kept.top(), saved);
    blatt->PixelsChanged();
}

// The full repaint, and the end of a floating selection: it is placed into the picture first, so
// that the view then shows it there. Code that wants to keep the selection afloat must call
// PaintPictureOnView instead.
void THauptformular::blattPaint(QObject*) {
    if (!Picture) return;
    if (SelectionActive) CommitSelection(HPos(), VPos());
    PaintPictureOnView();
    // Grid points appear only at single zoom and from a spacing of 10. They are set on the view
    // alone, so they do not get into the picture or a saved file.
    if (SpeedButton9->Down() && GridSize >= 10 && ZoomFactor == 1) {
        Canvas& view = ViewCanvas();
        // Points start one step in from the view's corner: a size of 20 marks 20, 40, 60 and so
        // on, both ways.
        for (int y = GridSize; y < blatt->Height(); y += GridSize)
            for (int x = GridSize; x < blatt->Width(); x += GridSize) view.SetPixel(x, y, clBlack);
    }
    blatt->PixelsChanged();
}

void THauptformular::CommitByRepaint() {
    // Without a selection there is nothing to place, and the repaint is saved.
    if (SelectionActive) blattPaint(this);
}

void THauptformular::SpeedButton9Click(QObject*) { blattPaint(this); }

void THauptformular::ReadGridSize() {
    bool valid = false;
    GridSize = GridSizeFromText(gitter->Text(), &valid);
    // Text that gives no valid size puts the box back on its first entry, "1", which means no
    // snapping.
    if (!valid) gitter->SetItemIndex(0);
}

void THauptformular::gitterChange(QObject*) {
    ReadGridSize();
    blattPaint(this);
}

void THauptformular::gitterKeyDown(QObject*, std::uint16_t& Key, ShiftState) {
    if (Key != VK_RETURN) return;
    ReadGridSize();
    blattPaint(this);
    // The Enter key is used up here and passed on to nobody else.
    Key = 0;
}

void THauptformular::zoomChange(QObject*) {
    // Has to happen under the old zoom, in which the selection's place is counted: view column 60
    // at zoom 2 is picture column 30, but would be read as 60 at zoom 1.
    if (SelectionActive) CommitSelection(HPos(), VPos());
    ZoomFactor = zoom->ItemIndex() + 1;
    // The scroll ranges depend on the zoom, so they are renewed before the repaint reads the
    // positions.
    FormResize();
    blattPaint(this);
}

void THauptformular::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    if (key == VK_ESCAPE) {
        Close();
        return;
    }
    if (key == VK_F1) {
        Hilfe1Click(this);
        key = 0;
        return;
    }
    // With the text tool the arrow keys are left alone.
    if (CurrentTool == TPaintTool::Text) return;
    // Shift by itself moves by 8; together with Ctrl or Alt the step stays at 1.
    const int step = (shift & (ssShift | ssCtrl | ssAlt)) == ssShift ? 8 : 1;
    QPoint move;
    switch (key) {
    case VK_LEFT: move = {-step, 0}; break;
    case VK_UP: move = {0, -step}; break;
    case VK_RIGHT: move = {step, 0}; break;
    case VK_DOWN: move = {0, step}; break;
    // Other keys return here with their value kept, so the focused control still receives them.
    default: return;
    }
    // Moves the real mouse pointer, in screen pixels, so a figure being drawn follows the keys as
    // it would the mouse. At zoom 2 a step of 1 is half a picture pixel.
    QCursor::setPos(QCursor::pos() + move);
    key = 0;
}

void THauptformular::Beenden1Click(QObject*) { Close(); }

void THauptformular::Hilfe1Click(QObject*) { HelpSystem::ShowContext(HelpContext); }

void THauptformular::FormClose(CloseAction& action) {
    // A floating selection is placed before the question, so that saving includes it.
    CommitByRepaint();
    // An answer other than Yes does not stop the closing; the changes are then dropped.
    if (PictureModified && AskYes(QStringLiteral("Do you want to save changes ?"))) Sichern1Click(this);
    action = CloseAction::Free;
}

}  // namespace kv::paint
