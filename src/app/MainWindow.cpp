// Main window: its controls, painting, keys, background switch, clock and close.
#include "app/MainWindow.h"

#include <QMenuBar>

#include "app/Mylabel.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/Clock.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The window colour where no picture is shown: the application workspace grey.
constexpr TColor kAppWorkspaceColor = 0xABABAB;

const QString kShowCaption = QStringLiteral("Show &background image");
const QString kHideCaption = QStringLiteral("&Hide background image");

TmyLabel3d* MakeCaption(QWidget* parent, const char* name, const QString& caption, int pixels, TColor colour) {
    auto* label = Make<TmyLabel3d>(parent, name);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(true);
    label->SetFont(font);
    label->SetFontColor(colour);
    label->SetCaption(caption);
    return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form106"));
    SetCaption(QStringLiteral("Kalvoria"));
    SetColor(kAppWorkspaceColor);
    KeyPreview = true;
    SetBounds(0, 0, 800, 600);

    bsSkinMainMenuBar1 = Make<MainMenu>(this, "bsSkinMainMenuBar1");
    bsSkinMainMenuBar1->OnMenuLeave = [this](QObject*) { bsSkinMainMenuBar1MouseLeave(); };
    BuildMenu();

    Pan_Werkzeug = Make<Panel>(this, "Pan_Werkzeug", {0, 0, 800, 33});
    Pan_Werkzeug->SetAlign(Align::Top);
    BuildToolbar();

    StatusBar1 = Make<StatusBar>(this, "StatusBar1");
    StatusBar1->SetHeight(25);
    StatusBar1->SetColor(0xDEDEDE);
    StatusBar1->AddPanel(110).SetText(QStringLiteral(" Kalvoria V 4.0"));
    StatusBar1->AddPanel(500);
    StatusBar1->AddPanel(50);
    // Topic windows write their text into panel 1 through this handler,
    // which reaches the main window while there is one.
    SetTopicStatusHandler([](const QString& text) {
        if (gMainWindow) gMainWindow->SetTopicStatus(text);
    });

    Pb_Hintergrund = Make<PaintBox>(this, "Pb_Hintergrund", {0, 33, 800, 542});
    Pb_Hintergrund->SetAlign(Align::Client);
    BuildStartScreen();

    Timer1 = Make<Timer>(this, "Timer1");
    Timer1->SetInterval(999);
    Timer1->OnTimer = [this](QObject*) { Timer1Timer(); };
    Timer1->SetEnabled(true);

    UpdateCommandStates();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildStartScreen() {
    myLabel3d1 = MakeCaption(Client(), "myLabel3d1", QStringLiteral("Kalvoria"), 64, clRed);
    myLabel3d1->SetAStyle3D(T3DEffect::Raised3d);
    myLabel3d1->SetAShadeRightBottom(clWhite);
    myLabel3d1->SetAShadeLeftTop(0x808080);
    myLabel3d2 = MakeCaption(Client(), "myLabel3d2", QStringLiteral("4.0"), 35, clWhite);
    myLabel3d3 = MakeCaption(Client(), "myLabel3d3", QStringLiteral("Mathematics interactive and dynamic"), 17,
                             clWhite);
    myLabel3d3->SetAShadeRightBottom(clWhite);
}

void MainWindow::SetTopicStatus(const QString& text) { StatusBar1->Panels(1).SetText(text); }

QString MainWindow::TopicStatus() const { return StatusBar1->Panels(1).Text(); }

// Caption left at R(W/2 - width/2); tops from T = R(H/2 - 329/2) - 95, with
// R rounding halves to the even neighbour.
void MainWindow::LayoutStartScreen() {
    const long double w = ScreenWidth();
    const long double h = ScreenHeight();
    for (TmyLabel3d* label : {myLabel3d1, myLabel3d2, myLabel3d3})
        label->SetLeft(static_cast<int>(Round(w / 2 - label->Width() / 2.0L)));
    const int t = static_cast<int>(Round(h / 2 - 329.0L / 2)) - 95;
    myLabel3d1->SetTop(t + 135);
    myLabel3d2->SetTop(t + 225);
    myLabel3d3->SetTop(t + 285);
}

void MainWindow::ShowBackground(bool visible) {
    Pb_Hintergrund->SetVisible(visible);
    myLabel3d1->SetVisible(visible);
    myLabel3d2->SetVisible(visible);
    myLabel3d3->SetVisible(visible);
    // The File item offers the other state.
    M_Hintergrund->SetCaption(visible ? kHideCaption : kShowCaption);
    Invalidate();
}

void MainWindow::FormPaint() {
    if (!Pb_Hintergrund->Visible() || !BackgroundBitmap || BackgroundBitmap->Empty()) return;
    FormCanvas().StretchDraw(QRect(0, 0, Width(), Height()), *BackgroundBitmap);
}

void MainWindow::M_HintergrundClick() {
    const bool visible = M_Hintergrund->Caption() == kShowCaption;
    ShowBackground(visible);
    IniWriteBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show"), visible);
}

// The clock: three blanks and the time in the locale's long time format.
void MainWindow::Timer1Timer() {
    const QTime now = Now().time();
    StatusBar1->Panels(2).SetText(QStringLiteral("   ") + now.toString(FormatSettings.LongTimeFormat));
}

void MainWindow::bsSkinMainMenuBar1MouseLeave() {
    // Qt's menu bar clears its highlight itself; repaint it as the skin did.
    bsSkinMainMenuBar1->update();
}

// Esc ends the program only after the user says so: an Esc meant for a menu
// or a window that has just closed must not end it unasked.
void MainWindow::FormKeyDown(std::uint16_t& key, ShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    MessageBoxRequest question;
    question.Text = QStringLiteral("Do you really want to end the program ?");
    question.Type = MsgDlgType::Confirmation;
    question.Buttons = mbYes | mbNo;
    if (ShowMessageBox(question) == mrYes) Close();
}

void MainWindow::M_BeendenClick() { Close(); }

// The end of the program: free what the start created for the whole run.
void MainWindow::FormClose(CloseAction& action) {
    BackgroundBitmap.reset();
    BackgroundJpeg.reset();
    ObjectNames.reset();
    MessageCatalogue.reset();
    GraphPicture.reset();
    GraphComposite.reset();
    GraphObjectLayer.reset();
    GraphCurveLayer.reset();
    GraphAuxLayer.reset();
    PrintBitmap.reset();
    action = CloseAction::Free;
    if (gMainWindow == this) gMainWindow = nullptr;
}

}  // namespace kv
