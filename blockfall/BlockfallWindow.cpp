// Falling-blocks game window: the board, the next-piece preview, level and
// score, the game buttons and the keys.
#include "blockfall/BlockfallWindow.h"

#include <QDir>

#include "blockfall/BlockfallGlyphs.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv::blockfall {

// Game receives this window as its view before any widget exists. That works because the
// constructor of BlockfallGame merely stores the reference; a view call made there would meet null
// Timer1 and label pointers.
BlockfallWindow::BlockfallWindow(QWidget* parent) : Form(parent), Game(*this, [](int range) { return Random(range); }) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Kalvoria - Blockfall"));
    SetPosition(FormPosition::ScreenCenter);
    HelpContext = 26900;
    KeyPreview = true;

    QWidget* client = Client();
    Bevel3 = Make<Bevel>(client, "Bevel3", {1, 2, 148, 330});
    Bevel4 = Make<Bevel>(client, "Bevel4", {173, 104, 44, 31});
    Bevel1 = Make<Bevel>(client, "Bevel1", {164, 233, 62, 18});
    Bevel2 = Make<Bevel>(client, "Bevel2", {164, 268, 62, 17});
    struct ButtonSpec {
        // A pointer to member lets the loop below store each new button in its own field.
        SpeedButton* BlockfallWindow::*member;
        const char* name;
        QRect place;
        const char16_t* caption;
        const char16_t* hint;
    };
    const ButtonSpec buttons[] = {
        {&BlockfallWindow::SpeedButton5, "SpeedButton5", {162, 4, 62, 25}, u"&Start", u"Start game"},
        {&BlockfallWindow::SpeedButton6, "SpeedButton6", {162, 34, 62, 25}, u"&Pause", u"Pause"},
        {&BlockfallWindow::SpeedButton7, "SpeedButton7", {162, 65, 62, 25}, u"&Reset", u"Reset"},
        {&BlockfallWindow::SpeedButton1, "SpeedButton1", {152, 149, 24, 25}, u"", u"Move left"},
        {&BlockfallWindow::SpeedButton2, "SpeedButton2", {182, 149, 24, 25}, u"", u"Rotate"},
        {&BlockfallWindow::SpeedButton3, "SpeedButton3", {212, 149, 24, 25}, u"", u"Move right"},
        {&BlockfallWindow::SpeedButton4, "SpeedButton4", {182, 180, 24, 25}, u"", u"Set"},
        {&BlockfallWindow::SpeedButton8, "SpeedButton8", {162, 300, 65, 25}, u"&Exit", u"Exit"},
    };
    for (const ButtonSpec& b : buttons) {
        SpeedButton* button = Make<SpeedButton>(client, b.name, b.place, QString::fromUtf16(b.caption));
        button->SetHint(QString::fromUtf16(b.hint));
        // Without focus a clicked button does not take the keyboard, so Space and the arrow keys
        // still reach the game instead of operating the button.
        button->setFocusPolicy(Qt::NoFocus);
        this->*b.member = button;
    }
    SpeedButton1->SetGlyph(ArrowGlyph(ArrowDirection::Left));
    SpeedButton2->SetGlyph(TurnGlyph());
    SpeedButton3->SetGlyph(ArrowGlyph(ArrowDirection::Right));
    SpeedButton4->SetGlyph(ArrowGlyph(ArrowDirection::Down));
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](QObject* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](QObject* s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](QObject* s) { SpeedButton8Click(s); };
    // The state before a game: the piece, pause and reset buttons wait for a click on
    // SpeedButton5.
    SetPieceButtonsEnabled(false);
    SpeedButton6->SetEnabled(false);
    SpeedButton7->SetEnabled(false);

    QFont bold = font();
    bold.setBold(true);
    // The font goes first, so that the labels fit their bold captions.
    Label1 = Make<Label>(client, "Label1", {164, 219, 40, 13});
    Label2 = Make<Label>(client, "Label2", {164, 254, 40, 13});
    Label1->SetFont(bold);
    Label2->SetFont(bold);
    Label1->SetCaption(QStringLiteral("Level"));
    Label2->SetCaption(QStringLiteral("Sum"));
    Label3 = Make<Label>(client, "Label3", {168, 236, 40, 13}, QStringLiteral("1"));
    Label4 = Make<Label>(client, "Label4", {168, 271, 40, 13}, QStringLiteral("0"));

    Timer1 = Make<Timer>(this, "Timer1");
    // Stays off until SpeedButton5Click, so no tick runs before the player starts.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(kStartFallInterval);
    Timer1->OnTimer = [this](QObject* s) { Timer1Timer(s); };
}

void BlockfallWindow::FormCreate() {
    HelpSystem::SetHelpFile(QDir::currentPath() + QStringLiteral("/Hilfe/KVHilfe.hlp"));
    // PaintedBoard starts with zeros, the code of an empty cell. Without this fill a painting of
    // changed cells alone would take the empty board as already drawn and leave out its navy
    // squares.
    PaintedBoard.fill(kRepaintCell);
    RepaintAll = true;
    LayOut();
    Game.Level = 1;
    Game.FallInterval = kStartFallInterval;
    Timer1->SetInterval(Game.FallInterval);
    Game.Score = 0;
    Game.TickBusy = false;
    Game.KeyBusy = false;
    Game.PieceInPlay = false;
    Label3->SetCaption(QStringLiteral("1"));
    Label4->SetCaption(QStringLiteral("0"));
    Randomize();
    // Drawn after Randomize and before the first tick, because the preview already shows this
    // piece and NewPiece takes it over.
    Game.DrawNextPiece();
}

// Everything is placed relative to the board frame.
void BlockfallWindow::LayOut() {
    // The frame leaves 4 pixels around the cells, which span x 5..144 and y 6..327. CellLeft and
    // CellTop are fixed formulas, so moving or resizing the frame does not move the cells.
    Bevel3->SetBounds(1, 2, 148, 330);
    const int frameWidth = Bevel3->Width();
    // With a frame of 148 x 330 and a button width of 62 this gives 237 x 338.
    SetClientSize(frameWidth + SpeedButton5->Width() + 27, Bevel3->Height() + 8);
    SpeedButton1->SetLeft(frameWidth + 4);
    SpeedButton2->SetLeft(frameWidth + 34);
    SpeedButton3->SetLeft(frameWidth + 64);
    SpeedButton4->SetLeft(frameWidth + 34);
    const int buttonColumn = frameWidth + 14;
    for (SpeedButton* b : {SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8}) b->SetLeft(buttonColumn);
    Label1->SetLeft(frameWidth + 16);
    Label2->SetLeft(frameWidth + 16);
    Bevel1->SetLeft(frameWidth + 16);
    Bevel2->SetLeft(frameWidth + 16);
    // Bevel1 and Bevel2 must already be in place, because the level and score labels are set
    // inside them from their current corners.
    Label3->SetLeft(Bevel1->Left() + 4);
    Label3->SetTop(Bevel1->Top() + 3);
    Label4->SetLeft(Bevel2->Left() + 4);
    Label4->SetTop(Bevel2->Top() + 3);
    PreviewTop = 108;
    PreviewLeft = buttonColumn + 15;
    // The preview is 36 pixels wide, so 4 pixels on either side fill the 44 of Bevel4.
    Bevel4->SetLeft(PreviewLeft - 4);
    Bevel4->SetTop(PreviewTop - 4);
    // A fixed single border without caption buttons.
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
}

// RepaintAll is true except during PaintChangedCells, so a painting from elsewhere draws the whole
// board and does not rely on what the surface still shows.
void BlockfallWindow::FormPaint() {
    PaintBlockfall(FormCanvas(), Game, PaintedBoard, RepaintAll, PreviewLeft, PreviewTop);
}

// Lowers RepaintAll for a single FormPaint call, so a falling piece costs a few squares instead of
// all 230. The flag must go back to true for the paintings that do not come from the rules.
void BlockfallWindow::PaintChangedCells() {
    RepaintAll = false;
    FormPaint();
    RepaintAll = true;
}

// Paints nothing itself; the next PaintChangedCells then draws each cell although RepaintAll is
// false.
void BlockfallWindow::MarkAllCellsForRepaint() { PaintedBoard.fill(kRepaintCell); }

void BlockfallWindow::StopFallTimer() { Timer1->SetEnabled(false); }

void BlockfallWindow::StartFallTimer() { Timer1->SetEnabled(true); }

void BlockfallWindow::SetFallInterval(int milliseconds) { Timer1->SetInterval(milliseconds); }

// Runs on each tick, so a caption is set only when its text differs. Tick calls it before moving
// the piece, which is why landing points appear one tick later.
void BlockfallWindow::ShowLevelAndScore() {
    const QString level = IntToStr(Game.Level), score = IntToStr(Game.Score);
    if (Label3->Caption() != level) Label3->SetCaption(level);
    if (Label4->Caption() != score) Label4->SetCaption(score);
}

void BlockfallWindow::SetPieceButtonsEnabled(bool enabled) {
    for (SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) b->SetEnabled(enabled);
}

// The reverse of the button changes in SpeedButton5Click; the timer is not touched here, as
// GameOver stops it itself.
void BlockfallWindow::ShowButtonsBeforeGame() {
    SpeedButton5->SetEnabled(true);
    SetPieceButtonsEnabled(false);
    SpeedButton6->SetEnabled(false);
    SpeedButton7->SetEnabled(false);
}

void BlockfallWindow::Timer1Timer(QObject*) { Game.Tick(); }

// Changes no game state. On the first start no piece is in play and the first tick brings one;
// after a game over the piece already on the board begins to fall.
void BlockfallWindow::SpeedButton5Click(QObject*) {
    Timer1->SetEnabled(true);
    SetPieceButtonsEnabled(true);
    SpeedButton6->SetEnabled(true);
    SpeedButton7->SetEnabled(true);
    SpeedButton5->SetEnabled(false);
}

void BlockfallWindow::SpeedButton6Click(QObject*) {
    // The timer's own state tells whether the game is paused; there is no separate flag to keep in
    // step.
    if (Timer1->Enabled()) {
        Timer1->SetEnabled(false);
        SpeedButton6->SetCaption(QStringLiteral("&Continue"));
        // These buttons and the reset button end in StartFallTimer. Left enabled, they would set
        // the piece falling again while SpeedButton6 still offers to continue.
        SetPieceButtonsEnabled(false);
        SpeedButton7->SetEnabled(false);
    } else {
        SpeedButton6->SetCaption(QStringLiteral("&Pause"));
        Timer1->SetEnabled(true);
        SetPieceButtonsEnabled(true);
        SpeedButton7->SetEnabled(true);
    }
}

// Reset switches the timer on again, so the new game begins without SpeedButton5 and the buttons
// stay as they are.
void BlockfallWindow::SpeedButton7Click(QObject*) { Game.Reset(); }

void BlockfallWindow::SpeedButton8Click(QObject*) {
    Game.Reset();
    Close();
}

// Clicks go through ButtonCommand and restart the fall countdown; the keys in FormKeyDown use
// KeyCommand, which leaves it running.
void BlockfallWindow::SpeedButton1Click(QObject*) { Game.ButtonCommand(PieceCommand::Left); }
void BlockfallWindow::SpeedButton2Click(QObject*) { Game.ButtonCommand(PieceCommand::Rotate); }
void BlockfallWindow::SpeedButton3Click(QObject*) { Game.ButtonCommand(PieceCommand::Right); }
void BlockfallWindow::SpeedButton4Click(QObject*) { Game.ButtonCommand(PieceCommand::Drop); }

// Setting `key` to 0 marks it as used. The default branch returns before that, so a key the game
// does not know keeps its value for the caller.
void BlockfallWindow::FormKeyDown(std::uint16_t& key, ShiftState) {
    switch (key) {
    case VK_ESCAPE:
        key = 0;
        Close();
        return;
    case VK_F1: HelpSystem::ShowContext(HelpContext); break;
    case VK_SPACE:
    case VK_DOWN: Game.KeyCommand(PieceCommand::Drop); break;
    case VK_LEFT: Game.KeyCommand(PieceCommand::Left); break;
    case VK_UP: Game.KeyCommand(PieceCommand::Rotate); break;
    case VK_RIGHT: Game.KeyCommand(PieceCommand::Right); break;
    default: return;
    }
    key = 0;
}

}  // namespace kv::blockfall
