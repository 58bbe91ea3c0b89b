// "Towers of Hanoi" window: the settings, the run of the solution with its
// move log, and the picture of the towers.
#include "topics/trainers/HanoiWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr int kClientWidth = 820;
constexpr int kTopHeight = 462;
constexpr int kBottomHeight = 48;
constexpr TColor kFace = 0xDEDFDE;
constexpr TColor kYellow = 0x00FFFF;

}  // namespace

// The picture is not made here but in FormCreate, which is why the paint handler has to cope with
// a missing bitmap.
HanoiWindow::HanoiWindow(QWidget* parent) : TopicWindow(parent, 27100, u" Towers of Hanoi") {
    setObjectName(QStringLiteral("Form342"));
    SetCaption(QStringLiteral("Towers of Hanoi"));
    BuildStandardMenu();
    // "&Close" stops a running solution first
    Beenden1->OnClick = [this](QObject* s) { Btn_FertigClick(s); };
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 8, 566, 446}, QStringLiteral("Display"));
    PaintBox1 = Make<PaintBox>(GroupBox1, "PaintBox1", {12, 12, 540, 420});
    PaintBox1->OnPaint = [this](QObject* s) { PaintBox1Paint(s); };

    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {582, 8, 230, 150});
    Label1 = Make<Label>(GroupBox2, "Label1", {10, 14, 60, 16}, QStringLiteral("Discs:"));
    ScrollBar2 = Make<ScrollBar>(GroupBox2, "ScrollBar2", {10, 34, 160, 18});
    // Starts at 5 discs within 3 to 20. The upper limit must not exceed kMaxHanoiDiscs, the size
    // of the peg arrays that Reset fills.
    ScrollBar2->SetParams(5, 3, 20);
    ScrollBar2->SetSmallChange(1);
    Label4 = Make<Label>(GroupBox2, "Label4", {178, 35, 44, 16});
    Label2 = Make<Label>(GroupBox2, "Label2", {10, 62, 60, 16}, QStringLiteral("Delay:"));
    ScrollBar1 = Make<ScrollBar>(GroupBox2, "ScrollBar1", {10, 82, 160, 18});
    ScrollBar1->SetParams(50, 2, 5000);
    ScrollBar1->SetSmallChange(1);
    Label5 = Make<Label>(GroupBox2, "Label5", {178, 83, 50, 16});
    CheckBox1 = Make<CheckBox>(GroupBox2, "CheckBox1", {10, 114, 200, 20}, QStringLiteral("Rounded discs"));
    ScrollBar1->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    ScrollBar2->OnChange = [this](QObject* s) { ScrollBar2Change(s); };

    GroupBox3 = Make<GroupBox>(this, "GroupBox3", {582, 166, 230, 288}, QStringLiteral("Results"));
    ListBox1 = Make<ListBox>(GroupBox3, "ListBox1", {8, 20, 214, 110});
    ListBox2 = Make<ListBox>(GroupBox3, "ListBox2", {8, 136, 214, 116});
    Label3 = Make<Label>(GroupBox3, "Label3", {8, 260, 214, 18});
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetAlign(Align::Bottom);
    Button1 = Make<Button>(Pan_Unten, "Button1", {8, 10, 100, 28}, QStringLiteral("St&art"));
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
    Button2 = Make<Button>(Pan_Unten, "Button2", {116, 10, 100, 28}, QStringLiteral("St&op"));
    Button2->OnClick = [this](QObject* s) { Button2Click(s); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth - 144, 10, 100, 28}, QStringLiteral("&Close"));
    Btn_Fertig->OnClick = [this](QObject* s) { Btn_FertigClick(s); };
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 34, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void HanoiWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
    Label3->SetCaption(QString());
    HanoiFirstStart = true;
    Hanoi.HanoiMoveCount = 0;
    Hanoi.HanoiStopped = false;
    Hanoi.PegCount = {0, 0, 0};
    PaintBox1->setGeometry(12, 12, 540, 420);
    // The same size as the paint box, so that it can be copied to 0, 0 without scaling.
    HanoiBitmap = std::make_unique<Bitmap>(540, 420);
    HanoiBitmap->Canvas().Brush.SetColor(kFace);
    HanoiBitmap->Canvas().FillRect(0, 0, 540, 420);
    HanoiBitmap->Canvas().End();
    // The scroll bars got their values before their handlers were set, so the two labels are
    // filled by calling the handlers here.
    ScrollBar1Change(ScrollBar1);
    ScrollBar2Change(ScrollBar2);
}

// The first activation goes through Button1Click with HanoiFirstStart still set, which draws the
// starting towers without solving. That call clears the flag, so later activations start nothing.
void HanoiWindow::FormActivate() {
    WriteStatusText();
    if (HanoiFirstStart) Button1Click(Button1);
}

// Closing during a run is refused at first, because Button1Click is still on the call stack and
// uses this window. It calls Close again at its end, and then running_ is false and the answer is
// yes.
bool HanoiWindow::FormCloseQuery() {
    // a running solution ends before the window and its picture go away: the
    // window closes once the run has unwound
    Hanoi.HanoiStopped = true;
    if (running_) closeAfterRun_ = true;
    return !running_;
}

void HanoiWindow::FormClose(CloseAction& action) {
    Hanoi.HanoiStopped = true;
    // DrawTowers and PaintBox1Paint test for the missing bitmap, so a late paint does nothing.
    HanoiBitmap.reset();
    TopicWindow::FormClose(action);
    if (gHanoiWindow == this) gHanoiWindow = nullptr;
}

// Escape takes the same way out as the close button, including the stop of a running solution.
void HanoiWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != 27) return;
    key = 0;
    Btn_FertigClick(this);
}

void HanoiWindow::ScrollBar1Change(QObject*) { Label5->SetCaption(IntToStr(ScrollBar1->Position()) + QStringLiteral("ms")); }
void HanoiWindow::ScrollBar2Change(QObject*) { Label4->SetCaption(IntToStr(ScrollBar2->Position())); }

// Runs the whole solution inside the click handler; the window stays usable because messages are
// processed between the steps. That is also how Stop and Close get through during a run.
void HanoiWindow::Button1Click(QObject*) {
    // a second start while a solution runs is refused
    if (running_) return;
    running_ = true;
    Hanoi.HanoiMoveCount = 0;
    // Cleared before messages are processed, so that a stop arriving in the next line stays in
    // force: the towers are then not redrawn and the solution ends after one counted step.
    Hanoi.HanoiStopped = false;
    Application::ProcessMessages();
    ListBox1->Clear();
    ListBox2->Clear();
    // Delay and number of discs are read once. Moving the scroll bars during a run changes their
    // labels but not the run.
    MoveDelay = ScrollBar1->Position();
    Hanoi.Reset(ScrollBar2->Position());
    DrawTowers();
    Sleep(MoveDelay);
    if (!HanoiFirstStart && gHanoiWindow == this) {
        HanoiTowers::Hooks hooks;
        hooks.pump = [] { Application::ProcessMessages(); };
        // Called before the peg counts change, hence the + 1 for the target. The first move of 5
        // discs goes from peg 1, level 5, to peg 3, level 1.
        hooks.moving = [this](int from, int to) {
            ListBox1->Items().Add(HanoiMoveLine(ListBox1->Items().Count(), from, to));
            const auto lines = HanoiLevelLines(from, to, Hanoi.PegCount[static_cast<std::size_t>(from - 1)],
                                               Hanoi.PegCount[static_cast<std::size_t>(to - 1)] + 1);
            for (const QString& line : lines) ListBox2->Items().Add(line);
        };
        // The wait comes before the drawing, so each move shows after the delay. Five discs at 50
        // ms take 31 moves and at least 1550 ms.
        hooks.moved = [this](int, int) {
            Sleep(MoveDelay);
            DrawTowers();
        };
        hooks.counted = [this] {
            Label3->SetCaption(QStringLiteral("Number of moves: ") + IntToStr(Hanoi.HanoiMoveCount));
        };
        Hanoi.SolveHanoi(Hanoi.DiscCount, 1, 2, 3, hooks);
    }
    HanoiFirstStart = false;
    // Must be cleared before Close, or FormCloseQuery would refuse again and the window would stay
    // open.
    running_ = false;
    if (closeAfterRun_) Close();
}

// Only sets flags; the run notices at its next test, after any Sleep in progress, and unwinds.
// With HanoiFirstStart cleared, the next start solves instead of merely drawing.
void HanoiWindow::Button2Click(QObject*) {
    Hanoi.HanoiStopped = true;
    HanoiFirstStart = false;
}

void HanoiWindow::Btn_FertigClick(QObject* Sender) {
    Button2Click(Sender);
    Close();
}

// Messages are processed before the test, since they may bring a stop or take the bitmap away.
void HanoiWindow::DrawTowers() {
    Application::ProcessMessages();
    if (Hanoi.HanoiStopped || !HanoiBitmap) return;
    PaintTowers();
}

void HanoiWindow::PaintTowers() {
    Canvas& c = HanoiBitmap->Canvas();
    c.Brush.SetColor(kFace);
    // Clears from y = 50, the top of the highest possible stack: 20 discs of 18 pixels reach from
    // 410 up to 50.
    c.FillRect(15, 50, 540, 465);
    c.Pen.Color = clBlack;
    for (int p = 0; p < 3; ++p) {
        for (int k = 1; k <= Hanoi.PegCount[static_cast<std::size_t>(p)]; ++k) {
            const int s = Hanoi.Pegs[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)];
            c.Brush.SetColor(Hanoi.PegColours[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)]);
            const QRect r = DiscRectangle(s, k, p, Hanoi.DiscCount, Hanoi.DiscHeight);
            // left() + width() is used because QRect::right() lies one pixel further left. The
            // check box is read at each drawing, so it takes effect during a run.
            if (CheckBox1->Checked()) c.RoundRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), 10, 10);
            else c.Rectangle(r);
        }
    }
    // Drawn after the discs, so the rods stand in front of them. The bases begin at y = 410, where
    // the discs of level 1 end.
    c.Brush.SetColor(kYellow);
    for (const QRect& rod : {QRect(95, 20, 10, 400), QRect(269, 20, 10, 400), QRect(445, 20, 10, 400),
                             QRect(25, 410, 150, 10), QRect(199, 410, 150, 10), QRect(375, 410, 150, 10)}) {
        c.Rectangle(rod);
    }
    c.End();
    Canvas& box = PaintBox1->Canvas();
    box.Draw(0, 0, *HanoiBitmap);
    PaintBox1->EndCanvas();
    PaintBox1->PixelsChanged();
}

// Copies the finished picture without consulting the pegs, so an uncovered window shows the last
// drawn position even in the middle of a move.
void HanoiWindow::PaintBox1Paint(QObject*) {
    if (!HanoiBitmap) return;
    Canvas& box = PaintBox1->Canvas();
    box.Draw(0, 0, *HanoiBitmap);
    PaintBox1->EndCanvas();
}

}  // namespace kv
