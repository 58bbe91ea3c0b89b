// Paint program text editor: the lines the text tool writes into the picture,
// and their font.
#pragma once
#include "platform/gfx/Canvas.h"
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class Button;
class FontDialog;
class GroupBox;
class Memo;
class Panel;

namespace paint {

class TEditor : public Form {
public:
    explicit TEditor(QWidget* parent = nullptr);

    GroupBox* GroupBox1;
    Memo* Memo1;
    GroupBox* GroupBox2;
    Button* Btn_Col1;
    Panel* Panel1;
    BitBtn* BtnOK;
    BitBtn* Btn_Fertig;
    FontDialog* FontDialog1;

    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    // The font of the memo, with its colour.
    const CanvasFont& MemoFont() const { return memoFont_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void SetMemoFont(const CanvasFont& font);
    CanvasFont memoFont_;
};

inline constinit TEditor* Editor = nullptr;

// The font a font dialog chose, with its colour, as the canvas uses it.
CanvasFont CanvasFontOf(const QFont& font, TColor color);

// Writes text lines with their top-left corners at (x, y + i × h) on a canvas,
// h being the height of "Äquator" in the canvas's font; the background stays.
void WriteTextLines(Canvas& canvas, int x, int y, const QStringList& lines);

}  // namespace paint
}  // namespace kv
