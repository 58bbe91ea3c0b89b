/*
 * Turns the formula and ranges of the open topic window into a sampled grid, loads it into a 3D
 * plot and keeps that plot centred as the window changes size. FormCreate fixes the grid size,
 * then FormShow fills the plot and opens the control panel, in that order. The plot calls back
 * into the view for the hidden marks in Grid and for the formula text, so Grid and ShownFormula
 * have to come from the same fill.
 */
#include "topics/forms3d/FilledSurfaceView.h"

#include <QPainter>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/Timer.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfacePanel.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27, kKeyInsert = 45;

// The masked field can hold blanks around or between the digits, so they are removed before the
// strict conversion. Text that is still no number leaves here as ConvertError.
double RangeOf(const MaskEdit* edit) { return static_cast<double>(StrToFloat(StripBlanks(edit->Text()))); }

}  // namespace

// The explicit form wins when both topic windows are open; FormCreate tests the two pointers in
// the same order. With neither open the input keeps its default values.
FilledSurfaceInput FilledSurfaceInputOfTopic() {
    FilledSurfaceInput in;
    if (gFilledSurfacesWindow) {
        in.Formula = gFilledSurfacesWindow->Ed_Formel->Text().trimmed();
        in.RangeX = RangeOf(gFilledSurfacesWindow->Edit2);
        in.RangeY = RangeOf(gFilledSurfacesWindow->Edit3);
        in.Count = 40;
    } else if (gImplicitFunctionsWindow) {
        in.Formula = gImplicitFunctionsWindow->Ed_Formel->Text().trimmed();
        in.RangeX = RangeOf(gImplicitFunctionsWindow->Edit2);
        in.RangeY = RangeOf(gImplicitFunctionsWindow->Edit3);
        in.Implicit = true;
        // Without one of these three buttons checked the count is 40, the same as for the explicit
        // form.
        in.Count = gImplicitFunctionsWindow->RadioButton3->Checked()   ? 30
                   : gImplicitFunctionsWindow->RadioButton5->Checked() ? 50
                   : gImplicitFunctionsWindow->RadioButton6->Checked() ? 80
                                                      : 40;
    }
    return in;
}

FilledSurfaceView::FilledSurfaceView(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form349"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    KeyPreview = true;
    Plot3D1 = new SurfacePlot3D(Client());
    Plot3D1->setObjectName(QStringLiteral("Plot3D1"));
    SurfacePlotSettings& s = Plot3D1->Settings;
    s.BoundBoxStyle = BoundBox::Frame;
    s.ColorBakGnd = clNavy;
    s.ColorCubeFrame = 0x404040;
    s.ColorCubeHidLin = 0xB0B0B0;
    s.ColorCubeFaceLow = clSilver;
    s.ColorCubeFaceHigh = 0xFEEEEE;
    s.ColorXCoords = clWhite;
    s.ColorYCoords = clYellow;
    s.ColorZCoords = clFuchsia;
    s.ColorMesh = clMaroon;
    s.ColorHigh = clYellow;
    s.ColorMid = clWhite;
    s.ColorLow = clFuchsia;
    s.ColorScaleHigh = 14.0;
    s.ColorScaleLow = -1.0;
    s.DecPlaceX = 1;
    s.DecPlaceY = 0;
    s.DecPlaceZ = 2;
    s.MeshVisible = true;
    s.Magnification = 1.0;
    s.MouseAction = PlotMouseAction::Rotate;
    s.ViewAngleX = 66;
    s.ViewAngleZ = 135;
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(5);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](QObject* sender) { Timer1Timer(sender); };

    popMenMouse = new PopupMenu(this);
    popMenMouse->setObjectName(QStringLiteral("popMenMouse"));
    const struct {
        MenuItem** item;
        const char* name;
        const char16_t* caption;
        PlotMouseAction action;
    } items[] = {{&Rotate1, "Rotate1", u"Rotate", PlotMouseAction::Rotate},
                 {&Transform1, "Transform1", u"Transform", PlotMouseAction::Pan},
                 {&Zoom1, "Zoom1", u"Zoom", PlotMouseAction::Zoom},
                 {&RotateX1, "RotateX1", u"Rotate by x-axis", PlotMouseAction::RotXOnly},
                 {&RotateY1, "RotateY1", u"Rotate by y-axis", PlotMouseAction::RotZOnly}};
    for (const auto& i : items) {
        *i.item = Make<MenuItem>(popMenMouse, i.name, {}, QString::fromUtf16(i.caption));
        // The handler outlives the constructor and the local table, so it keeps its own copy of
        // the action instead of a reference to the row.
        const PlotMouseAction action = i.action;
        (*i.item)->OnClick = [this, action](QObject*) { Plot3D1->Settings.MouseAction = action; };
    }
    detail::AttachPopupMenu(Plot3D1, popMenMouse);
    // The plot counts cells from 0, the grid from 1: column 0, row 0 asks for IsHidden(1, 1). A
    // cell outside the grid, or any cell before the first fill while Hidden is empty, counts as
    // not hidden, which keeps the lookup inside the stored marks.
    Plot3D1->OnBeforeRenderPolygon = [this](int column, int row) {
        const int s = column + 1, j = row + 1;
        if (s > Grid.CountX || j > Grid.CountY || Grid.Hidden.empty()) return false;
        return Grid.IsHidden(s, j);
    };
    Plot3D1->OnMouseMoveOverPlot = [this] { Plot3D1->Redraw(); };
    Plot3D1->OnDataRendered = [this](QPainter& painter) { WriteFormulaText(painter); };
    // The whole frame on the screen, as a maximised window takes it: the
    // plot fills the work area less the title bar and borders.
    FillWorkAreaWithFrame(*this);
    // Takes the client size after the frame has been fitted to the work area; read earlier, the
    // plot would get the size from before the fit.
    Plot3D1->setGeometry(0, 0, ClientWidth(), ClientHeight());
}

void FilledSurfaceView::FormCreate() {
    // It belongs to the topic window that opens it, and its panel to it: the
    // window manager keeps them above that window and minimises them together.
    SetOwnerWindow(OpeningWindow(this));
    ReuseBracketCount = 0;
    RadianMode = 1;
    // Puts the surface in the middle of the plot as it is now. FormResize only shifts this centre,
    // so it needs this starting value.
    Plot3D1->Settings.CentX = Plot3D1->width() / 2;
    Plot3D1->Settings.CentY = Plot3D1->height() / 2;
    GridCountX = GridCountY = 40;
    // Only the implicit form offers a choice of grid size. The choice is read once here, so later
    // fills keep it.
    if (gImplicitFunctionsWindow && !gFilledSurfacesWindow) {
        const FilledSurfaceInput in = FilledSurfaceInputOfTopic();
        GridCountX = GridCountY = in.Count;
    }
}

void FilledSurfaceView::FillSurfaceGrid() {
    FilledSurfaceInput in = FilledSurfaceInputOfTopic();
    // Replaces the count just read from the topic by the view's own, so a refill uses the grid
    // size held in the view and not the form's radio buttons.
    in.Count = GridCountX;
    ShownFormula = in.Formula;
    Grid = FillFilledSurfaceGrid(in);
    SurfacePlotSettings& s = Plot3D1->Settings;
    s.RangeXLow = Grid.RangeXLow;
    s.RangeXHigh = Grid.RangeXHigh;
    s.RangeYLow = Grid.RangeYLow;
    s.RangeYHigh = Grid.RangeYHigh;
    // The matrix gets its size before its elements are written. The grid counts from 1 and the
    // matrix from 0, so Value(1, 1) goes to element (0, 0) and, with 40 points, Value(40, 40) to
    // (39, 39).
    Plot3D1->SetMatrixSize(Grid.CountX, Grid.CountY);
    for (int c = 1; c <= Grid.CountX; ++c)
        for (int r = 1; r <= Grid.CountY; ++r) Plot3D1->SetElement(c - 1, r - 1, Grid.Value(c, r));
    // The height range is symmetrical about zero: a ZMax of 5 gives -5 to 5, whatever the lowest
    // value of the surface is.
    s.RangeZHigh = Grid.ZMax;
    s.RangeZLow = -Grid.ZMax;
    // Each fill sets these two colours again, so the values given in the constructor last only
    // until the first fill.
    s.ColorCubeFrame = 0xE0E0E0;
    s.ColorCubeHidLin = 0x505050;
    s.BoundBoxStyle = BoundBox::Frame;
    SetCaption(Grid.Caption);
    Plot3D1->Redraw();
}

void FilledSurfaceView::FormShow() {
    // The fill comes before the panel, so the panel opens over a finished plot, and a ConvertError
    // from a range ends the method before a panel is created.
    FillSurfaceGrid();
    CreateFormIfNeeded(gFilledSurfacePanel);
    ShowFormModal(gFilledSurfacePanel, 0);
}

void FilledSurfaceView::WriteFormulaText(QPainter& painter) const {
    if (!gFilledSurfacePanel || !gFilledSurfacePanel->CheckBox1->Checked()) return;
    const QString text = QStringLiteral("Z = f(X,Y) = ") + ShownFormula;
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(font);
    // Centres the text by its measured width: a plot 1000 wide and a text 300 wide give x = 350.
    const int x = static_cast<int>(std::lround(Plot3D1->width() / 2.0 - metrics.horizontalAdvance(text) / 2.0));
    // The top of the text lies a fixed 220 pixels below the middle, so a plot 900 high gives 670.
    // drawText expects the baseline, hence the ascent added in the call.
    const int y = static_cast<int>(std::lround(Plot3D1->height() / 2.0)) + 220;
    painter.drawText(x, y + metrics.ascent(), text);
}

void FilledSurfaceView::Timer1Timer(QObject* Sender) {
    (void)Sender;
    // Keeps the angle from going below 0: from 0 the step gives -1, which becomes 359.
    double angle = Plot3D1->Settings.ViewAngleZ - 1;
    if (angle < 0) angle += 360;
    Plot3D1->Settings.ViewAngleZ = angle;
    Plot3D1->Redraw();
}

void FilledSurfaceView::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Esc ends the control panel, which ends the view; Ins brings a faded
    // out panel back.
    if (key == kKeyEscape) {
        // A key that has been handled is set to 0, so nothing after this handler acts on it again.
        // Ins without a panel is left untouched.
        key = 0;
        if (gFilledSurfacePanel) gFilledSurfacePanel->Close();
        else Close();
    } else if (key == kKeyInsert && gFilledSurfacePanel) {
        key = 0;
        gFilledSurfacePanel->FadeIn();
    }
}

void FilledSurfaceView::FormClose(CloseAction& action) {
    // The timer stops first, so no further rotation step redraws a plot that is about to go.
    Timer1->SetEnabled(false);
    if (gFilledSurfacePanel) gFilledSurfacePanel->Release();
    // The fixed colours an example asked for end with the view.
    Graph3DFixedColors = 0;
    action = CloseAction::Free;
}

// The window takes its frame's size once the window manager has framed it:
// the surface keeps its place in the middle of the plot.
void FilledSurfaceView::FormResize() {
    if (!Plot3D1 || !Client()) return;
    const QSize before = Plot3D1->size();
    Plot3D1->setGeometry(0, 0, Client()->width(), Client()->height());
    // Moves the centre by half the growth instead of setting it anew, which keeps a shift the user
    // has made: from 800 to 1000 wide, CentX grows by 100.
    Plot3D1->Settings.CentX += (Plot3D1->width() - before.width()) / 2;
    Plot3D1->Settings.CentY += (Plot3D1->height() - before.height()) / 2;
}

}  // namespace kv
