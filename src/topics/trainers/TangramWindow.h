// "Tangram": the window with the board on which the player lays a figure out
// of polygon pieces, four levels of figure lists, and the board widget.
#pragma once
#include <QWidget>
#include <memory>

#include "platform/ui/Containers.h"
#include "topics/numbers/TopicWindow.h"
#include "topics/trainers/TangramBoard.h"

namespace kv {

class BitBtn;
class Button;
class Image;
class Label;
class Memo;
class RadioGroup;

// The board: paints the model and turns mouse presses and moves into its
// operations.
class tTangram : public QWidget {
public:
    tTangram(QWidget* owner, const QRect& bounds);

    TangramBoardModel Model;

    // Loads a figure list; a missing piece set or a damaged list is reported
    // in a message box that names shownName (the list itself when empty).
    void LoadFigureList(const QString& path, const QString& shownName = {});
    void SelectFigure(int n);
    void ResetPieces();
    void ShowSolution();
    void FlipPiece();
    int CurrentFigure() const { return Model.CurrentFigure; }
    int HeldPiece() const { return Model.HeldPiece; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class TangramWindow : public TopicWindow {
public:
    explicit TangramWindow(QWidget* parent = nullptr);

    Label *Label1 = nullptr, *Label2 = nullptr, *Lbl_Fig = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr;
    BitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    Memo* Memo1 = nullptr;
    Image* Image9 = nullptr;
    Button* Btn_Fertig = nullptr;
    tTangram* Board = nullptr;

    void NextBtnClick(QObject* Sender);
    void PrevBtnClick(QObject* Sender);
    void RestartBtnClick(QObject* Sender);
    void SolveBtnClick(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void Memo1Click(QObject* Sender);

    // The plain copies of the six list files in the folder Temp, and their
    // removal. False, once told, when a copy cannot be written.
    static bool MakePlainCopies();
    static void RemovePlainCopies();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void ShowFigureNumber();
    void LoadLevel(const char* name);
};

inline constinit TangramWindow* gTangramWindow = nullptr;

}  // namespace kv
