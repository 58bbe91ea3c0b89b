// 3D window: the control panel, its set-up per scene kind and its closing.
#include "view3d/window/View3DWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FramePlacement.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DOptionsWindow.h"
#include "view3d/window/ViewControls.h"

namespace kv {

namespace {

constexpr int kClientWidth = 203;
constexpr int kDesignHeight = 311;
constexpr int kClientHeight = 297;   // the panel's height unless the scene's record asks for another
constexpr int kIdleInterval = 20;   // ms between passes while no command is held

BitBtn* ViewButton(QWidget* parent, const char* name, QRect bounds, const QString& caption, const QString& hint) {
    BitBtn* button = Make<BitBtn>(parent, name, bounds, caption);
    button->SetHint(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(false);
    return button;
}

}  // namespace

View3DWindow::View3DWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form42"));
    SetCaption(QStringLiteral(" Vector-Graph"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    KeyPreview = true;
    SetClientSize(kClientWidth, kDesignHeight);
    QFont font = this->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    BuildControls();
    BuildLowerControls();
    BindHandlers();
    LoopTimer = Make<Timer>(this, "LoopTimer");
    LoopTimer->SetEnabled(false);
    LoopTimer->SetInterval(kIdleInterval);
    LoopTimer->OnTimer = [this](QObject*) { RotationPass(); };
    qApp->installEventFilter(this);
}

View3DWindow::~View3DWindow() { qApp->removeEventFilter(this); }

void View3DWindow::BuildControls() {
    QWidget* c = Client();
    Bevel1 = Make<Bevel>(c, "Bevel1", {2, 2, 98, 110});
    Bevel2 = Make<Bevel>(c, "Bevel2", {102, 2, 99, 110});
    BitBtn1 = ViewButton(c, "BitBtn1", {6, 5, 42, 22}, QStringLiteral("+"), QStringLiteral("Enlarge"));
    BitBtn2 = ViewButton(c, "BitBtn2", {52, 5, 42, 22}, QStringLiteral("-"), QStringLiteral("Shrink"));
    Lbl_1 = Make<Label>(c, "Lbl_1", {10, 36, 14, 16}, QStringLiteral("X"));
    Lbl_2 = Make<Label>(c, "Lbl_2", {10, 62, 14, 16}, QStringLiteral("Y"));
    Lbl_3 = Make<Label>(c, "Lbl_3", {10, 88, 14, 16}, QStringLiteral("Z"));
    BitBtn7 = ViewButton(c, "BitBtn7", {28, 32, 32, 22}, QStringLiteral("+"), QString());
    BitBtn8 = ViewButton(c, "BitBtn8", {62, 32, 32, 22}, QStringLiteral("-"), QString());
    BitBtn5 = ViewButton(c, "BitBtn5", {28, 58, 32, 22}, QStringLiteral("+"), QString());
    BitBtn6 = ViewButton(c, "BitBtn6", {62, 58, 32, 22}, QStringLiteral("-"), QString());
    BitBtn3 = ViewButton(c, "BitBtn3", {28, 84, 32, 22}, QStringLiteral("+"), QString());
    BitBtn4 = ViewButton(c, "BitBtn4", {62, 84, 32, 22}, QStringLiteral("-"), QString());

    Chb_Auswahl = Make<CheckBox>(c, "Chb_Auswahl", {106, 5, 94, 20}, QStringLiteral("Rel. rotation"));
    Chb_Auswahl->setFocusPolicy(Qt::NoFocus);
    BitBtn9 = ViewButton(c, "BitBtn9", {138, 30, 28, 24}, QStringLiteral("\u2191"), QString());
    BitBtn16 = ViewButton(c, "BitBtn16", {170, 30, 28, 24}, QStringLiteral("\u2197"), QString());
    BitBtn10 = ViewButton(c, "BitBtn10", {106, 56, 28, 24}, QStringLiteral("\u2190"), QString());
    BitBtn11 = ViewButton(c, "BitBtn11", {170, 56, 28, 24}, QStringLiteral("\u2192"), QString());
    BitBtn15 = ViewButton(c, "BitBtn15", {106, 82, 28, 24}, QStringLiteral("\u2199"), QString());
    BitBtn12 = ViewButton(c, "BitBtn12", {138, 82, 28, 24}, QStringLiteral("\u2193"), QString());

    Lbl_5 = Make<Label>(c, "Lbl_5", {110, 36, 14, 16}, QStringLiteral("X"));
    Lbl_6 = Make<Label>(c, "Lbl_6", {110, 62, 14, 16}, QStringLiteral("Y"));
    Lbl_7 = Make<Label>(c, "Lbl_7", {110, 88, 14, 16}, QStringLiteral("Z"));
    BitBtn17 = ViewButton(c, "BitBtn17", {128, 32, 32, 22}, QStringLiteral("+"), QString());
    BitBtn18 = ViewButton(c, "BitBtn18", {164, 32, 32, 22}, QStringLiteral("-"), QString());
    BitBtn19 = ViewButton(c, "BitBtn19", {128, 58, 32, 22}, QStringLiteral("+"), QString());
    BitBtn20 = ViewButton(c, "BitBtn20", {164, 58, 32, 22}, QStringLiteral("-"), QString());
    BitBtn21 = ViewButton(c, "BitBtn21", {128, 84, 32, 22}, QStringLiteral("+"), QString());
    BitBtn22 = ViewButton(c, "BitBtn22", {164, 84, 32, 22}, QStringLiteral("-"), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_5, Lbl_6, Lbl_7, BitBtn17, BitBtn18, BitBtn19, BitBtn20,
                                                      BitBtn21, BitBtn22})
        w->hide();

    BitBtn14 = Make<BitBtn>(c, "BitBtn14", {4, 116, 96, 24}, QStringLiteral("Close"));
    Button1 = Make<Button>(c, "Button1", {104, 116, 96, 24}, QStringLiteral("Original state"));
    Btn_Sim = Make<Button>(c, "Btn_Sim", {4, 144, 96, 24}, QStringLiteral("Simul. start"));
    Btn_Option = Make<Button>(c, "Btn_Option", {104, 144, 96, 24}, QStringLiteral("Options"));
    // Below the simulation state, clear of the speed bar: the construction
    // shows it, in a panel made taller, while its tools are hidden.
    Btn_Tool = Make<Button>(c, "Btn_Tool", {104, 222, 96, 24}, QStringLiteral("Show tools"));
    Btn_Tool->hide();
    Btn_Funktion = Make<Button>(c, "Btn_Funktion", {168, 174, 32, 22}, QStringLiteral("f"));
    Btn_Funktion->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn14, Button1, Btn_Sim, Btn_Option})
        w->setFocusPolicy(Qt::NoFocus);

    Bevel3 = Make<Bevel>(c, "Bevel3", {2, 170, 199, 46});
    Bevel4 = Make<Bevel>(c, "Bevel4", {2, 114, 199, 56});
    Bevel5 = Make<Bevel>(c, "Bevel5", {2, 172, 199, 22});
    // The frames lie beneath the buttons and bars they surround, which take the clicks.
    for (Bevel* b : {Bevel3, Bevel4, Bevel5}) b->lower();
    Chb_Text = Make<CheckBox>(c, "Chb_Text", {6, 174, 70, 18}, QStringLiteral("Scaling"));
    Chb_Text->setFocusPolicy(Qt::NoFocus);
    Label1 = Make<Label>(c, "Label1", {80, 176, 14, 16}, QStringLiteral("v:"));
    Scr_Winkel = Make<ScrollBar>(c, "Scr_Winkel", {96, 175, 100, 16});
    Scr_Winkel->SetParams(1, 1, 10);
    Scr_Winkel->SetSmallChange(1);
    Scr_Winkel->SetLargeChange(1);
    Scr_Winkel->setFocusPolicy(Qt::NoFocus);
    Chb_AutoSim = Make<CheckBox>(c, "Chb_AutoSim", {150, 198, 50, 18}, QStringLiteral("Auto."));
    Chb_AutoSim->hide();
    Label2 = Make<Label>(c, "Label2", {6, 198, 100, 16}, QStringLiteral("Simulation state: "));
    Lbl_Stat = Make<Label>(c, "Lbl_Stat", {106, 198, 90, 16}, QStringLiteral("inactive"));
    Lbl_Stat->SetFontColor(clRed);
    QFont bold = Lbl_Stat->font();
    bold.setBold(true);
    Lbl_Stat->setFont(bold);
}

void View3DWindow::BuildLowerControls() {
    QWidget* c = Client();
    Bevel6 = Make<Bevel>(c, "Bevel6", {2, 218, 199, 44});
    Label3 = Make<Label>(c, "Label3", {6, 222, 80, 16}, QStringLiteral("Stretching y :"));
    ScrollBar1 = Make<ScrollBar>(c, "ScrollBar1", {88, 221, 110, 16});
    ScrollBar1->SetParams(100, 0, 200);
    Label4 = Make<Label>(c, "Label4", {6, 242, 80, 16}, QStringLiteral("Stretching x :"));
    ScrollBar2 = Make<ScrollBar>(c, "ScrollBar2", {88, 241, 110, 16});
    ScrollBar2->SetParams(100, 0, 200);
    Label5 = Make<Label>(c, "Label5", {6, 264, 80, 16}, QStringLiteral("Cylinders:"));
    Label5->hide();
    ScrollBar3 = Make<ScrollBar>(c, "ScrollBar3", {88, 263, 110, 16});
    ScrollBar3->SetParams(20, 2, 101);
    ScrollBar3->hide();
    ScrollBar4 = Make<ScrollBar>(c, "ScrollBar4", {88, 221, 110, 16});
    ScrollBar4->SetParams(0, 0, 180);
    ScrollBar4->hide();
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4}) {
        bar->SetSmallChange(1);
        bar->SetLargeChange(1);
        bar->SetVertical(false);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    Chb_Scal = Make<CheckBox>(c, "Chb_Scal", {0, 0, 10, 10});
    Edit1 = Make<Edit>(c, "Edit1", {0, 0, 10, 10});
    Edit2 = Make<Edit>(c, "Edit2", {0, 0, 10, 10});
    Edit3 = Make<Edit>(c, "Edit3", {0, 0, 10, 10});
    Ed_X_Zoom = Make<Edit>(c, "Ed_X_Zoom", {0, 0, 10, 10});
    Ed_Y_Zoom = Make<Edit>(c, "Ed_Y_Zoom", {0, 0, 10, 10});
    for (QWidget* w : std::initializer_list<QWidget*>{Chb_Scal, Edit1, Edit2, Edit3, Ed_X_Zoom, Ed_Y_Zoom}) w->hide();

    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->Title = QStringLiteral("Save 3D files");
    SaveDialog1->Filter =
        QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|Metafile-Format (*.wmf)|*.wmf");
    SaveDialog1->FileName = QStringLiteral("*.bmp");
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Kopieren1 = Make<MenuItem>(PopupMenu1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Speichern1 = Make<MenuItem>(PopupMenu1, "Speichern1", {}, QStringLiteral("Save graphic"));
    Ausblenden1 = Make<MenuItem>(PopupMenu1, "Ausblenden1", {},
                                 QStringLiteral("Fade out control panel (<Del>) / (Fade in with (<Ins>)"));
    detail::AttachPopupMenu(Client(), PopupMenu1);
}

void View3DWindow::BindHandlers() {
    for (BitBtn* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10,
                      BitBtn11, BitBtn12, BitBtn15, BitBtn16, BitBtn17, BitBtn18, BitBtn19, BitBtn20, BitBtn21,
                      BitBtn22}) {
        b->OnMouseDown = [this](QObject* Sender, MouseButton, ShiftState, int, int) { ViewButtonMouseDown(Sender); };
        b->OnMouseUp = [this](QObject* Sender, MouseButton, ShiftState, int, int) { ViewButtonMouseUp(Sender); };
    }
    for (BitBtn* b : {BitBtn1, BitBtn2, BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn15, BitBtn16})
        b->OnClick = [this](QObject* Sender) { MoveButtonClick(Sender); };
    for (BitBtn* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn17, BitBtn18, BitBtn19, BitBtn20,
                      BitBtn21, BitBtn22})
        b->OnClick = [this](QObject* Sender) { RotateButtonClick(Sender); };
    BitBtn14->OnClick = [this](QObject* Sender) { BitBtn14Click(Sender); };
    Button1->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    Btn_Sim->OnClick = [this](QObject* Sender) { Btn_SimClick(Sender); };
    Chb_Auswahl->OnClick = [this](QObject* Sender) { Chb_AuswahlClick(Sender); };
    Chb_Text->OnClick = [this](QObject* Sender) { Chb_TextClick(Sender); };
    ScrollBar1->OnChange = [this](QObject* Sender) { ScrollBar1Change(Sender); };
    ScrollBar3->OnChange = [this](QObject* Sender) { ScrollBar1Change(Sender); };
    ScrollBar2->OnChange = [this](QObject* Sender) { ScrollBar2Change(Sender); };
    ScrollBar4->OnChange = [this](QObject* Sender) { ScrollBar4Change(Sender); };
    Kopieren1->OnClick = [this](QObject* Sender) { Kopieren1Click(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    Ausblenden1->OnClick = [this](QObject* Sender) { Ausblenden1Click(Sender); };
    Btn_Funktion->OnClick = [this](QObject* Sender) { Button2Click(Sender); };
    // The options open once; a second click while they are open does nothing.
    Btn_Option->OnClick = [](QObject*) {
        if (IsFormAssigned(gView3DOptionsWindow)) return;
        CreateFormIfNeeded(gView3DOptionsWindow);
        ShowFormModal(gView3DOptionsWindow, 0);
    };
    Btn_Tool->OnClick = [](QObject*) {
        const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
        if (scene && scene->ShowTools) scene->ShowTools();
    };
}

void View3DWindow::FormCreate() {
    InitialSceneExtent = SceneExtent;
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    if (scene && scene->WindowCreated) scene->WindowCreated();
    // Help by the topic window that is open.
    if (const int page = SceneTopicHelpContext()) HelpContext = page;
    ZoomSteps = 0;
    ApplyLayout();
    FitWidthToControlsAndTitle();
    RotationStep3D = Graph3DStartSimulation ? 5 : 1;
    Scr_Winkel->SetPosition(RotationStep3D);
    RedrawDone3D = 0;
    TranslateTotalX = TranslateTotalY = TranslateTotalZ = 0;
    RebuildScene3D = 1;
    RotationLoopStarted = 0;
    SimulationActive3D = 0;
    CreateFormIfNeeded(gView3DPictureWindow);
    // The picture belongs to the window that opens the 3D window, the panel
    // to the picture: the window manager keeps the picture above that
    // window and the panel above the picture, and minimises them together.
    if (gView3DPictureWindow) {
        gView3DPictureWindow->SetOwnerWindow(OpeningWindow(this));
        SetOwnerWindow(gView3DPictureWindow);
    }
    ShowFormModal(gView3DPictureWindow, 0);
    // At the screen's lower right corner, its whole frame on the screen.
    PlaceFrameOnScreen(*this, QPoint(ScreenWidth() - Width(), ScreenHeight() - Height()),
                       gView3DPictureWindow ? static_cast<const QWidget&>(*gView3DPictureWindow) : *this);
    SceneBackBitmap = std::make_unique<Bitmap>(gView3DPictureWindow->Width(), gView3DPictureWindow->Height());
    Lbl_1->SetCaption(QStringLiteral("X"));
    Lbl_2->SetCaption(QStringLiteral("Y"));
    Lbl_3->SetCaption(QStringLiteral("Z"));
    Lbl_5->SetCaption(QStringLiteral("X"));
    Lbl_6->SetCaption(QStringLiteral("Y"));
    Lbl_7->SetCaption(QStringLiteral("Z"));
    Chb_Auswahl->SetVisible(SceneTopicOffersRelativeRotation());
    // "f": the stored formulas of the open topic, when it offers any.
    if (SceneTopicFunctionPicker()) {
        Btn_Funktion->Show();
        Bevel5->SetWidth(160);
        // The speed bar ends inside the narrower frame, beside the button.
        Scr_Winkel->SetWidth(Bevel5->Left() + Bevel5->Width() - 4 - Scr_Winkel->Left());
    }
    UpdateGraph3DCaptions();
}

// The panel is as wide as its controls with the margin they keep from its
// left edge on the right as well, or as its caption needs to be shown whole
// in the title bar where that is wider; the controls keep their places.
void View3DWindow::FitWidthToControlsAndTitle() {
    int left = ClientWidth(), right = 0;
    for (const QWidget* w : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        left = std::min(left, w->x());
        right = std::max(right, w->x() + w->width());
    }
    if (right > 0) SetClientSize(std::max(right + left, TitleClientWidth(OwnCaption())), ClientHeight());
}

QString View3DWindow::OwnCaption() const {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    const QString own = scene && scene->PanelCaption ? scene->PanelCaption() : QString();
    return own.isEmpty() ? PanelCaption(SceneKind) : own;
}

void View3DWindow::Button2Click(QObject* Sender) {
    (void)Sender;
    if (const SceneFunctionPicker* picker = SceneTopicFunctionPicker(); picker && picker->Open) picker->Open();
}

void View3DWindow::CoordinatesLayout() {
    ScrollBar1->SetTop(ScrollBar1->Top() + 12);
    Label3->SetTop(Label3->Top() + 12);
    ScrollBar1->Show();
    Label3->Show();
    ScrollBar2->Hide();
    Label4->Hide();
    Label3->SetCaption(QStringLiteral("Coordinates:"));
    ScrollBar1->SetParams(100, 10, 200);
    SetClientHeight(350);
}

void View3DWindow::ApplyLayout() {
    // The scene's height first; then the lower panel each open topic asks
    // for, in the order of the records: a later request may change what an
    // earlier one set.
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    const bool noBars = scene && scene->HidesStretchBars;
    if (noBars) HideStretchBars();
    // A scene that gives a height of its own keeps it.
    if (scene && scene->ClientHeight != 0) SetClientHeight(scene->ClientHeight);
    else if (!noBars) SetClientHeight(kClientHeight);
    Graph3DOpening = 1;
    bool rangeLaidOut = false;
    for (const SceneTopicRecord* topic : SceneTopicsAt(&SceneTopicPlaces::Layout)) {
        if (!topic->PanelLayout) continue;
        const ScenePanelRequest request = topic->PanelLayout();
        switch (request.Layout) {
        case ScenePanelLayout::Design: break;
        case ScenePanelLayout::Coordinates: CoordinatesLayout(); break;
        case ScenePanelLayout::Parameter: ParameterLayout(request); break;
        case ScenePanelLayout::Cylinders: CylindersLayout(); break;
        case ScenePanelLayout::Stretching: StretchingLayout(); break;
        case ScenePanelLayout::NoStretchBars: HideStretchBars(); break;
        case ScenePanelLayout::Range:
            if (!rangeLaidOut) RangeLayout();
            rangeLaidOut = true;
            break;
        }
    }
    // A later request that shows a bar again shows its frame with it.
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4})
        if (!bar->isHidden()) Bevel6->show();
}

// The coordinates bar and the parameter bar of p.
void View3DWindow::ParameterLayout(const ScenePanelRequest& request) {
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, Label3, Label4}) w->show();
    Label3->SetCaption(QStringLiteral("Coordinates:"));
    Label4->SetCaption(QStringLiteral("p = ") + request.ParameterText);
    ScrollBar1->SetParams(100, 10, 200);
    SetClientHeight(350);
    SetUpParameterBar(request);
}

// Height, width and number of cylinders of the rotation paraboloid: the
// third bar below the two others, the three 20 pixels narrower and further
// right. Setting the positions fires the bars' handlers, which leave the
// scene alone while the window opens.
void View3DWindow::CylindersLayout() {
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, ScrollBar3, Label3, Label4, Label5})
        w->show();
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) bar->setGeometry(108, bar->y(), 90, bar->height());
    ScrollBar3->SetTop(ScrollBar2->Top() + 23);
    Label5->SetLeft(Label3->Left());
    Label5->SetTop(Label4->Top() + 23);
    Label3->SetCaption(QStringLiteral("Height:"));
    Label4->SetCaption(QStringLiteral("Width:"));
    ScrollBar1->SetPosition(0);
    ScrollBar2->SetPosition(150);
    ScrollBar3->SetPosition(6);
    Bevel6->SetHeight(74);
    SetClientHeight(372);
}

// A scene that no stretch bar changes shows none: a bar that moved and did
// nothing would pass for one that works. Their frame goes with them, and the
// panel ends below the simulation state with the margin it has at the top.
void View3DWindow::HideStretchBars() {
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, Label3, Label4, Bevel6}) w->hide();
    SetClientHeight(Bevel3->Top() + Bevel3->Height() + Bevel1->Top());
}

// The size bar of the solid scenes alone.
void View3DWindow::StretchingLayout() {
    ScrollBar1->SetTop(ScrollBar1->Top() + 2);
    Label3->SetTop(Label3->Top() + 2);
    ScrollBar1->Show();
    Label3->Show();
    ScrollBar2->Hide();
    Label4->Hide();
    Label3->SetCaption(QStringLiteral("Stretching:"));
    ScrollBar1->SetPosition(160);
    Bevel6->SetHeight(32);
    SetClientHeight(330);
}

// The range bar of the space-geometry topics in place of the stretch bars.
void View3DWindow::RangeLayout() {
    ScrollBar4->SetTop(ScrollBar1->Top() + 2);
    ScrollBar4->Show();
    Label3->SetTop(Label3->Top() + 2);
    ScrollBar1->Hide();
    ScrollBar2->Hide();
    Label4->Hide();
    Label3->Show();
    Label3->SetCaption(QStringLiteral("Range:"));
    ScrollBar4->SetPosition(0);
    Bevel6->SetHeight(44);
    SetClientHeight(330);
}

void View3DWindow::FormShow() {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    if (scene && scene->WindowShown) scene->WindowShown();
}

void View3DWindow::FormActivate() {
    PanelSavedLeft = Left();
    PanelSavedTop = Top();
    Chb_Text->SetVisible(Graph3DFrameStyle == 3);
    Chb_Text->SetChecked(Graph3DShowScaling != 0);
}

void View3DWindow::UpdateGraph3DCaptions() {
    SetCaption(OwnCaption());
    if (!gView3DPictureWindow) return;
    const double range = CaptionRangeIsAxisExtent(SceneKind) ? AxisExtent : AxisLabelRange;
    const QString caption = PictureCaption(SceneKind, range, Graph3DShowCoordAxes != 0, Graph3DFrameStyle != 0);
    if (!caption.isEmpty()) gView3DPictureWindow->SetCaption(caption);
}

void View3DWindow::BitBtn14Click(QObject* Sender) {
    (void)Sender;
    CloseSceneTopicFunctionPickers();
    LoopRunning3D = 0;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void View3DWindow::FormClose(CloseAction& action) {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    if (scene && scene->WindowClosing) scene->WindowClosing();
    if (IsFormAssigned(gView3DOptionsWindow)) gView3DOptionsWindow->Close();
    Graph3DFixedColors = 0;
    Graph3DRelRotation = 0;
    Graph3DSimulationRunning = 0;
    Chb_Auswahl->SetEnabled(false);
    Chb_Auswahl->SetChecked(false);
    SimulationActive3D = 0;
    RotationCommand3D = 0;
    RelRotationCommand3D = 0;
    SceneBackBitmap.reset();
    LoopRunning3D = 0;
    LoopTimer->SetEnabled(false);
    loopActive_ = false;
    Graph3DStartSimulation = 0;
    EmptySceneArrays();
    EmptyParamCurveArrays();
    SelfbuildSegments.clear();
    action = CloseAction::Free;
}

void View3DWindow::FormDestroy() {
    qApp->removeEventFilter(this);
    if (gView3DPictureWindow) {
        gView3DPictureWindow->Free();
        gView3DPictureWindow = nullptr;
    }
}

}  // namespace kv
