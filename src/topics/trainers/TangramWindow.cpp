// "Tangram" window: levels, figure stepping, new start, the solution, the F key
// that flips the held piece, and the board that paints the pieces and follows
// the mouse.
#include "topics/trainers/TangramWindow.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>

#include "core/files/LineScrambler.h"
#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

constexpr int kClientWidth = 675;
constexpr int kClientHeight = 440;   // 20 more after the topic layout
constexpr int kBottomHeight = 55;
constexpr const char* kListNames[] = {"Mittel.tgr", "Leicht.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"};
// Indexed by the item of RadioGroup1, so the order must match its captions: item 0 "Easy" gives
// Leicht.tgr, item 1 "Medium" gives Mittel.tgr. This is not the order of kListNames.
constexpr const char* kLevelLists[] = {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr"};

// The lowest byte is red, the reverse of the usual RGB notation: 0x0000FF becomes QColor(255, 0,
// 0).
QColor ToQColor(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Takes the first VertexCount of the five point slots; the unused ones would otherwise add a
// corner. The outline is left open because drawPolygon closes it.
QPolygon ScreenPolygon(const TangramPiece& p) {
    QPolygon poly;
    for (int k = 0; k < p.VertexCount; ++k) poly << QPoint(p.ScreenPoints[k].x, p.ScreenPoints[k].y);
    return poly;
}

// Without a name this is the folder itself, which RemovePlainCopies checks for.
QString TempPath(const QString& name = {}) {
    return name.isEmpty() ? ProgramFolder + QStringLiteral("/Temp") : ProgramFolder + QStringLiteral("/Temp/") + name;
}

// The stored list a plain copy is made of: what a message about the list names.
QString StoredListPath(const char* name) { return ProgramFolder + QStringLiteral("/Lists/") + QString::fromLatin1(name); }

}  // namespace

// --- the board ------------------------------------------------------------------------

tTangram::tTangram(QWidget* owner, const QRect& bounds)
    : QWidget(owner), Model(bounds.width(), bounds.height()) {
    setObjectName(QStringLiteral("Tangram"));
    setGeometry(bounds);
    // A piece is picked up by one click and dropped by another, with no button down in between.
    // Without tracking, Qt reports moves only while a button is pressed and the held piece would
    // stand still.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Has to be set before the first figure list is loaded, since the model looks for the piece
    // set there too.
    Model.ProgramFileFolder = ProgramFolder;
    // A child made after its parent is on screen stays hidden until it is shown.
    show();
}

void tTangram::LoadFigureList(const QString& path, const QString& shownName) {
    const QString message = Model.LoadFigureList(path, shownName);
    update();
    // The model changes nothing when a list or its piece set fails, so the board goes on with the
    // figures it had after the message.
    if (!message.isEmpty()) ShowMessage(message);
}

// The number is passed on unchecked. Callers that display it read CurrentFigure back instead of
// trusting what they asked for.
void tTangram::SelectFigure(int n) {
    Model.SelectFigure(n);
    update();
}

void tTangram::ResetPieces() {
    Model.ResetPieces();
    update();
}

void tTangram::ShowSolution() {
    Model.ShowSolution();
    update();
}

void tTangram::FlipPiece() {
    Model.FlipHeldPiece();
    update();
}

void tTangram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xDE, 0xDF, 0xDE));
    // A one-pixel pen draws the right and bottom edges at the far coordinate, so the size less one
    // fits exactly: a width of 100 covers columns 0 to 99. This filled rectangle is also what
    // erases the previous picture.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.drawLine(Model.DividerX, 0, Model.DividerX, height());
    // Figure 0 means that none is chosen, and the silhouette is left out. It is painted before the
    // pieces so that they cover it.
    if (Model.CurrentFigure > 0) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.setBrush(QColor(0x80, 0x80, 0x80));
        for (const TangramPiece& s : Model.Silhouette) painter.drawPolygon(ScreenPolygon(s));
    }
    // Uses the piece's screen points as they stand, so the model must have updated them before a
    // repaint. A selected piece is marked by the thicker outline.
    auto draw = [&](const TangramPiece& p) {
        if (!p.Visible) return;
        painter.setPen(QPen(Qt::black, p.Selected ? 2 : 1));
        painter.setBrush(ToQColor(p.Colour));
        painter.drawPolygon(ScreenPolygon(p));
    };
    // lower indexes lie on top; the held piece is drawn last
    for (int i = static_cast<int>(Model.Pieces.size()) - 1; i >= 0; --i) {
        // The held piece is skipped here, as it would otherwise be painted twice and show up
        // beneath pieces with lower indexes too.
        if (i != Model.HeldPiece) draw(Model.Pieces[static_cast<std::size_t>(i)]);
    }
    // HeldPiece is -1 when nothing is held, and the upper limit keeps the index inside the current
    // piece set.
    if (Model.HeldPiece >= 0 && Model.HeldPiece < static_cast<int>(Model.Pieces.size())) {
        draw(Model.Pieces[static_cast<std::size_t>(Model.HeldPiece)]);
    }
}

void tTangram::mousePressEvent(QMouseEvent* e) {
    const TangramButton button = e->button() == Qt::LeftButton    ? TangramButton::Left
                                 : e->button() == Qt::RightButton ? TangramButton::Right
                                                                  : TangramButton::Other;
    const QPoint at = e->position().toPoint();
    const TangramPressOutcome out = Model.MouseDown(button, at.x(), at.y());
    // The model works in board pixels while QCursor takes screen coordinates, hence the mapping.
    if (out.movePointer) QCursor::setPos(mapToGlobal(QPoint(out.pointerAt.x, out.pointerAt.y)));
    // repaint() draws at once, where update() would only queue the painting. The dropped piece is
    // therefore in place before the beep and the message box.
    if (out.repaint) repaint();
    if (out.beep) Beep();
    if (out.solved) ShowMessage(QStringLiteral("You did it !"));
}

void tTangram::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // The model drags in whole grid steps, so small movements of the mouse often change nothing
    // and cost no painting.
    if (Model.MouseMove(at.x(), at.y())) repaint();
}

// --- the window -----------------------------------------------------------------------

TangramWindow::TangramWindow(QWidget* parent) : TopicWindow(parent, 27200, u" Tangram") {
    setObjectName(QStringLiteral("Form340"));
    SetCaption(QStringLiteral("Tangram"));
    BuildStandardMenu();
    SetClientSize(kClientWidth, kClientHeight);

    Label1 = Make<Label>(this, "Label1", {144, 2, 120, 16}, QStringLiteral("Target figure"));
    Label2 = Make<Label>(this, "Label2", {400, 2, 100, 16}, QStringLiteral("Selection"));
    for (Label* label : {Label1, Label2}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->SetAutoSize(false);
        label->resize(130, 17);
    }
    // The height is 440 - 55 - 23 = 362, so the panel ends at 382, three pixels above Panel2 at
    // 385. FormActivate computes it again from the final client height.
    Panel1 = Make<Panel>(this, "Panel1", {536, 20, 137, kClientHeight - kBottomHeight - 23});
    Lbl_Fig = Make<Label>(Panel1, "Lbl_Fig", {10, 8, 117, 18}, QStringLiteral("Figure "));
    {
        QFont bold = Lbl_Fig->font();
        bold.setBold(true);
        Lbl_Fig->setFont(bold);
    }
    BitBtn1 = Make<BitBtn>(Panel1, "BitBtn1", {10, 32, 117, 26}, QStringLiteral("&Next"));
    BitBtn1->OnClick = [this](QObject* s) { NextBtnClick(s); };
    BitBtn2 = Make<BitBtn>(Panel1, "BitBtn2", {10, 62, 117, 26}, QStringLiteral("&Previous"));
    BitBtn2->OnClick = [this](QObject* s) { PrevBtnClick(s); };
    BitBtn4 = Make<BitBtn>(Panel1, "BitBtn4", {10, 92, 117, 26}, QStringLiteral("N&ew start"));
    BitBtn4->OnClick = [this](QObject* s) { RestartBtnClick(s); };
    BitBtn3 = Make<BitBtn>(Panel1, "BitBtn3", {10, 122, 117, 26}, QStringLiteral("&Solution"));
    BitBtn3->OnClick = [this](QObject* s) { SolveBtnClick(s); };
    RadioGroup1 = Make<RadioGroup>(Panel1, "RadioGroup1", {10, 156, 117, 108}, QStringLiteral("Selection"));
    for (const char* level : {"Easy", "Medium", "Hard", "Vary hard"}) RadioGroup1->Items().Add(QString::fromLatin1(level));
    // Preselects "Medium", the level FormActivate loads. The handler is attached afterwards, so
    // this call does not reach LoadLevel.
    RadioGroup1->SetItemIndex(1);
    RadioGroup1->OnClick = [this](QObject* s) { RadioGroup1Click(s); };
    Memo1 = Make<Memo>(Panel1, "Memo1", {6, 270, 125, 104});
    {
        QFont small = Memo1->font();
        small.setPointSize(7);
        Memo1->setFont(small);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    for (const char* line : {"Left click to pick up or ", "drop a piece.", "Move mouse to drag", "selected piece",
                             "Right click to rotate"}) {
        Memo1->Lines().Add(QString::fromLatin1(line));
    }
    Memo1->SetReadOnly(true);
    // Entering the memo hands the focus on to Panel1, so the help text does not keep it.
    Memo1->OnEnter = [this](QObject* s) { Memo1Click(s); };

    Panel2 = Make<Panel>(this, "Panel2", {0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight});
    Panel2->SetAlign(Align::Bottom);
    Btn_Fertig = Make<Button>(Panel2, "Btn_Fertig", {kClientWidth - 160, 14, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image9 = Make<Image>(Panel2, "Image9", {kClientWidth - 36, 17, 22, 22});
    Image9->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image9);
    Image9->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void TangramWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {});
}

void TangramWindow::FormActivate() {
    if (Board) return;   // later activations change nothing
    // Measured here and not in the constructor because the topic layout has changed the client
    // height by now: 460 - 55 - 3 = 402.
    const int bottom = ClientHeight() - Panel2->height() - 3;
    // A QRect built from two points includes both corners, hence the extra -1. With Panel1 at 536
    // the board spans columns 2 to 533 and leaves two pixels free.
    Board = new tTangram(Client(), QRect(QPoint(2, 20), QPoint(Panel1->x() - 2 - 1, bottom - 1)));
    Panel1->setGeometry(Panel1->x(), 20, Panel1->width(), ClientHeight() - Panel2->height() - 23);
    // Must stay the list of the item preselected in RadioGroup1.
    LoadLevel("Mittel.tgr");
}

void TangramWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // Key 70 is F. When no piece is held, the key goes to the base class like any other.
    if (key == 70 && Board && Board->HeldPiece() >= 0) {
        Board->FlipPiece();
        return;
    }
    TopicWindow::FormKeyDown(key, shift);
}

void TangramWindow::FormClose(CloseAction& action) {
    // Deleted and cleared before the base class runs, so the handlers' checks for Board hold from
    // here on. An activation after this would build a new board.
    delete Board;
    Board = nullptr;
    TopicWindow::FormClose(action);
    // Another window may have been stored there meanwhile, and its pointer must survive.
    if (gTangramWindow == this) gTangramWindow = nullptr;
}

void TangramWindow::ShowFigureNumber() {
    if (Board) Lbl_Fig->SetCaption(QStringLiteral("Figure ") + IntToStr(Board->CurrentFigure()));
}

bool TangramWindow::MakePlainCopies() {
    // A work folder that cannot be made gives the copies below the reason
    // of their failed save.
    QString reason;
    MakeProgramFolder(ProgramFolder + QStringLiteral("/Temp"), reason);
    for (const char* name : kListNames) {
        // Made anew for each name, so no lines of the previous list can slip into this copy. A
        // list without lines is still written as an empty copy, and the loop goes on.
        QStringList lines;
        // The stored lists are never empty: an empty one is as defect as
        // one that cannot be read.
        if (LoadScrambledListFileChecked(StoredListPath(name), lines) && lines.isEmpty())
            ShowListFileDefect(StoredListPath(name));
        // A copy that cannot be written is told and ends the copying: the
        // board would find no figures and say nothing.
        if (!SaveListFileChecked(TempPath(QString::fromLatin1(name)), lines)) return false;
    }
    // Means that all six copies were written, not that all of them have content.
    return true;
}

void TangramWindow::RemovePlainCopies() {
    for (const char* name : kListNames) {
        const QString path = TempPath(QString::fromLatin1(name));
        // After a failed MakePlainCopies some copies may not exist, since it stops at the first
        // that cannot be written.
        if (QFile::exists(path)) QFile::remove(path);
    }
    // the folder stays when it holds other files
    if (QDir(TempPath()).exists()) QDir(ProgramFolder).rmdir(QStringLiteral("Temp"));
}

void TangramWindow::LoadLevel(const char* name) {
    if (!Board) return;
    // Without its copies the board keeps what it shows.
    if (MakePlainCopies()) {
        // The board reads the copy, but a message names the stored list, because the copy is gone
        // by the time the user could look for it.
        Board->LoadFigureList(TempPath(QString::fromLatin1(name)), StoredListPath(name));
        Board->SelectFigure(1);
        ShowFigureNumber();
    }
    // Runs after success and failure alike, and only once the board has read its files, so no
    // plain copy outlasts the call.
    RemovePlainCopies();
}

void TangramWindow::NextBtnClick(QObject*) {
    if (!Board) return;
    Board->SelectFigure(Board->CurrentFigure() + 1);
    ShowFigureNumber();
}

void TangramWindow::PrevBtnClick(QObject*) {
    if (!Board) return;
    Board->SelectFigure(Board->CurrentFigure() - 1);
    ShowFigureNumber();
}

void TangramWindow::RestartBtnClick(QObject*) {
    if (Board) Board->ResetPieces();
}

void TangramWindow::SolveBtnClick(QObject*) {
    if (Board) Board->ShowSolution();
}

void TangramWindow::RadioGroup1Click(QObject*) {
    const int index = RadioGroup1->ItemIndex();
    // ItemIndex can be -1 when nothing is chosen; the upper limit is the length of kLevelLists.
    if (index >= 0 && index < 4) LoadLevel(kLevelLists[index]);
}

void TangramWindow::Memo1Click(QObject*) {
    if (Panel1->isVisible() && Panel1->isEnabled()) Panel1->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
