// "Towers of Hanoi": the window that animates the recursive solution.
#pragma once
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "topics/numbers/TopicWindow.h"
#include "topics/trainers/HanoiTowers.h"

namespace kv {

// Forward declarations are enough because the class holds these controls by pointer only; a source
// file that calls into one needs its full definition.
class Button;
class CheckBox;
class GroupBox;
class Image;
class Label;
class ListBox;
class Panel;
class PaintBox;
class ScrollBar;

// The towers, the move delay and the first-start flag of the window.
inline HanoiTowers Hanoi;
// Inline at namespace scope, so the source files that include this header share one delay, and its
// value outlives a single window object.
inline constinit std::int32_t MoveDelay = 0;
inline constinit bool HanoiFirstStart = true;
// Starts empty and owns its bitmap: assigning a new one deletes the old. Bitmap.h is included in
// full because the deleter needs the complete type.
inline std::unique_ptr<Bitmap> HanoiBitmap;

class HanoiWindow : public TopicWindow {
public:
    explicit HanoiWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    ScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;   // delay, discs
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    CheckBox* CheckBox1 = nullptr;
    ListBox *ListBox1 = nullptr, *ListBox2 = nullptr;
    Panel* Pan_Unten = nullptr;
    Button *Button1 = nullptr, *Button2 = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    void Button1Click(QObject* Sender);   // "St&art"
    void Button2Click(QObject* Sender);   // "St&op"
    void Btn_FertigClick(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void ScrollBar2Change(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);
    void DrawTowers();

    // Gives outside code a read-only view of the flag, which is private and so can be changed only
    // from within the class.
    bool Running() const { return running_; }

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void PaintTowers();
    bool running_ = false;
    bool closeAfterRun_ = false;   // a close came while the solution ran
};

inline constinit HanoiWindow* gHanoiWindow = nullptr;

}  // namespace kv
