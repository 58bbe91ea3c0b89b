// "Puzzle 15" window: the size choice, scrambling, the solution and the tile
// board whose tiles slide into the empty cell.
#include "topics/trainers/SlidingPuzzleWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr int kClientWidth = 515;
constexpr int kTopHeight = 346;
constexpr int kBottomHeight = 48;
constexpr int kSolvedMessage = 235;
constexpr TColor kBoardColor = 0xFF0000;   // blue

}  // namespace

// --- the board ------------------------------------------------------------------------

TSliderBoard::TSliderBoard(Panel& placeholder, int rows, int cols)
    : Panel(placeholder.parentWidget()), Model(cols) {
    (void)rows;   // the board is square
    setObjectName(QStringLiteral("SliderBoard"));
    // Only the placeholder's width counts, and the division drops the remainder: a width of 305
    // with 4 columns gives tiles of 76 pixels and a board of 304 x 304.
    TileSize = placeholder.width() / cols;
    setGeometry(placeholder.x(), placeholder.y(), cols * TileSize, cols * TileSize);
    SetColor(placeholder.Color());
    SetBevelOuter(BevelCut::None);
    // Slot 0 stays null because 0 stands for the empty cell in the model. A tile number therefore
    // indexes its panel directly, and loops over Tiles must skip the null entry.
    Tiles.assign(static_cast<std::size_t>(cols * cols), nullptr);
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(18);
    for (int tile = 1; tile < cols * cols; ++tile) {
        // The board is the Qt parent of its tiles, so deleting the board frees them too.
        auto* panel = new Panel(this);
        panel->setObjectName(QStringLiteral("Tile%1").arg(tile));
        panel->resize(TileSize, TileSize);
        panel->SetColor(kBoardColor);
        panel->SetBevelWidth(3);
        panel->setFont(font);
        panel->SetCaption(IntToStr(tile));
        // The tag holds the tile number, not its cell, so it stays right however often the tile
        // moves; TileClick asks the model where the tile is.
        panel->SetTag(tile);
        panel->OnClick = [this](QObject* sender) { TileClick(sender); };
        panel->show();
        Tiles[static_cast<std::size_t>(tile)] = panel;
    }
    SetToGoal();
    Model.MoveCount = 0;
    show();
}

void TSliderBoard::PlaceTile(int tile, int cell) {
    Panel* panel = Tiles[static_cast<std::size_t>(tile)];
    panel->move(Model.ColOf[static_cast<std::size_t>(cell)] * TileSize,
                Model.RowOf[static_cast<std::size_t>(cell)] * TileSize);
    panel->repaint();
}

// The model is reset first because the panels are then placed from its Board. MoveCount is left
// alone, so callers that need a fresh count clear it themselves.
void TSliderBoard::SetToGoal() {
    Model.SetToGoal();
    for (std::size_t cell = 0; cell < Model.Board.size(); ++cell) {
        if (Model.Board[cell] != 0) PlaceTile(Model.Board[cell], static_cast<int>(cell));
    }
}

void TSliderBoard::MoveTile(int cell) {
    const int tile = Model.Board[static_cast<std::size_t>(cell)];
    Panel* panel = Tiles[static_cast<std::size_t>(tile)];
    // The target comes from EmptyIndex and must be worked out before ShiftTile makes the tile's
    // old cell the empty one.
    const int targetX = Model.ColOf[Model.EmptyIndex] * TileSize, targetY = Model.RowOf[Model.EmptyIndex] * TileSize;
    // The count is raised here and ShiftTile is used at the end, instead of Model.MoveTile, so
    // that OnMove sees the new count while the tile still stands in its old cell.
    ++Model.MoveCount;
    if (OnMove) OnMove(this);
    if (!NoAnimation) {
        // Integer division drops the remainder: for a distance of 76 pixels each step is 3, twenty
        // steps cover 60, and the direct move after the loop closes the last 16.
        const int stepX = (targetX - panel->x()) / 20, stepY = (targetY - panel->y()) / 20;
        // ProcessMessages lets clicks and close requests arrive in the middle of the loop. The
        // handlers test this flag, which keeps a second move, a new board or a scramble from
        // starting while this board and panel are in use.
        Sliding = true;
        for (int k = 0; k < 20; ++k) {
            panel->move(panel->x() + stepX, panel->y() + stepY);
            panel->repaint();
            Application::ProcessMessages();
        }
        Sliding = false;
    }
    panel->move(targetX, targetY);
    panel->repaint();
    Model.ShiftTile(cell);
}

void TSliderBoard::TileClick(QObject* tile) {
    if (Sliding) return;
    auto* panel = qobject_cast<Panel*>(tile);
    if (!panel) return;
    const int cell = Model.CellOfTile(static_cast<int>(panel->Tag()));
    // A tile that is not found gives cell -1, which TileCanMove rejects, so MoveTile gets a valid
    // cell next to the gap.
    if (Model.TileCanMove(cell)) MoveTile(cell);
    if (Model.IsSolved()) {
        // This clears the model's count but not the window's label, which keeps the final number
        // until the next move or button press.
        Model.MoveCount = 0;
        ShowCatalogueMessage(kSolvedMessage, {}, MsgDlgType::Information, 0);
    }
}

void TSliderBoard::EndScramble() {
    NoAnimation = false;
    for (Panel* panel : Tiles) {
        if (panel) panel->repaint();
    }
}

// --- the window -----------------------------------------------------------------------

SlidingPuzzleWindow::SlidingPuzzleWindow(QWidget* parent) : TopicWindow(parent, 27000, u" Puzzle 15") {
    setObjectName(QStringLiteral("Form343"));
    SetCaption(QStringLiteral("Puzzle 15"));
    BuildStandardMenu();
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 8, 321, 330}, QStringLiteral("Display"));
    Panel1 = Make<Panel>(GroupBox1, "Panel1", {8, 18, 305, 289});
    Panel1->SetColor(kBoardColor);
    // The hidden panel is a placeholder: each new board takes over its position, width and colour.
    Panel1->SetVisible(false);

    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {337, 8, 170, 330});
    SizeGrp = Make<RadioGroup>(GroupBox2, "SizeGrp", {8, 10, 154, 150}, QStringLiteral("Fields"));
    for (const char* size : {"2 x 2", "3 x 3", "4 x 4", "5 x 5", "6 x 6"}) SizeGrp->Items().Add(QString::fromLatin1(size));
    // Index 2 is "4 x 4". It is set before OnClick is assigned, so this call cannot build a board;
    // FormCreate builds the first one.
    SizeGrp->SetItemIndex(2);
    SizeGrp->OnClick = [this](QObject* s) { SizeGrpClick(s); };
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 174, 70, 20}, QStringLiteral("Moves:"));
    Label2 = Make<Label>(GroupBox2, "Label2", {86, 174, 70, 20}, QStringLiteral("0"));
    for (Label* label : {Label1, Label2}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->SetAutoSize(false);
        label->resize(70, 20);
    }
    Memo1 = Make<Memo>(GroupBox2, "Memo1", {8, 210, 154, 50});
    Memo1->Lines().Add(QStringLiteral("Move by clicking "));
    Memo1->Lines().Add(QStringLiteral("numbers"));
    Memo1->SetReadOnly(true);
    Memo1->OnEnter = [this](QObject* s) { Memo1Enter(s); };

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetAlign(Align::Bottom);
    BitBtn4 = Make<BitBtn>(Pan_Unten, "BitBtn4", {8, 10, 110, 28}, QStringLiteral("&Scramble"));
    BitBtn4->OnClick = [this](QObject* s) { PlayBtnClick(s); };
    BitBtn3 = Make<BitBtn>(Pan_Unten, "BitBtn3", {126, 10, 110, 28}, QStringLiteral("S&olution"));
    BitBtn3->OnClick = [this](QObject* s) { StopBtnClick(s); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth - 154, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 34, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void SlidingPuzzleWindow::FormCreate() {
    // The layout runs before the first board is built because the board copies Panel1's geometry
    // once and does not follow later changes.
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")});
    SizeGrpClick(SizeGrp);
    Label2->SetCaption(QStringLiteral("0"));
}

bool SlidingPuzzleWindow::FormCloseQuery() {
    // the board is not freed while one of its tiles slides
    return !(Board && Board->Sliding);
}

void SlidingPuzzleWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // The global is cleared only if it points to this window, so closing one window does not lose
    // track of another.
    if (gSlidingPuzzleWindow == this) gSlidingPuzzleWindow = nullptr;
}

void SlidingPuzzleWindow::SizeGrpClick(QObject*) {
    if (Board && Board->Sliding) return;
    delete Board;
    // The list starts at 2 x 2, so index 0 gives n = 2 and index 4 gives n = 6.
    const int n = SizeGrp->ItemIndex() + 2;
    Board = new TSliderBoard(*Panel1, n, n);
    // The handler reads Board when it is called, not when it is assigned, and MoveTile has already
    // raised the count by then.
    Board->OnMove = [this](QObject*) { Label2->SetCaption(IntToStr(Board->Model.MoveCount)); };
    Board->SetToGoal();
}

void SlidingPuzzleWindow::PlayBtnClick(QObject*) {
    if (!Board || Board->Sliding) return;
    Randomize();
    SizeGrp->SetEnabled(false);
    Board->BeginScramble();
    // The model calls this before each of its moves. The tile is therefore still in its cell,
    // EmptyIndex is still the target, and the count is one behind, hence the + 1 below.
    Board->Model.Scramble([this](int cell) {
        // the board's tiles follow the model's moves
        const int tile = Board->Model.Board[static_cast<std::size_t>(cell)];
        Panel* panel = Board->Tiles[static_cast<std::size_t>(tile)];
        panel->move(Board->Model.ColOf[Board->Model.EmptyIndex] * Board->TileSize,
                    Board->Model.RowOf[Board->Model.EmptyIndex] * Board->TileSize);
        Label2->SetCaption(IntToStr(Board->Model.MoveCount + 1));
    });
    Board->EndScramble();
    SizeGrp->SetEnabled(true);
    // The scramble counted its own 30 moves in the model; the player starts from 0.
    Board->Model.MoveCount = 0;
    Label2->SetCaption(QStringLiteral("0"));
}

void SlidingPuzzleWindow::StopBtnClick(QObject*) {
    if (!Board || Board->Sliding) return;
    // The tiles jump straight to the goal order without retracing moves, and no solved message
    // appears because that test belongs to TileClick.
    Board->SetToGoal();
    Board->Model.MoveCount = 0;
    Label2->SetCaption(QStringLiteral("0"));
}

void SlidingPuzzleWindow::Memo1Enter(QObject*) {
    if (Panel1->isVisible() && Panel1->isEnabled()) Panel1->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
