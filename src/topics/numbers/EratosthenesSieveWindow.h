// "Sieve of Eratosthenes": the numbers 1 to 1000000 in sections of 100 as a
// grid of 10 by 10 cells, the primes on white and every other number crossed
// out, optionally showing the prime that crosses it out.
#pragma once
#include <QImage>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class EratosthenesSieveWindow : public TopicWindow {
public:
    explicit EratosthenesSieveWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr, *Panel1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Lbl_Scroll = nullptr, *Lbl_Anz = nullptr;
    CheckBox* Chb_Teiler = nullptr;
    Image* PaintBox1 = nullptr;   // shows the off-screen picture of the section
    Button* bsSkinButton1 = nullptr;
    Image* Image3 = nullptr;

    // The picture of the section shown.
    const QImage& SieveBitmap() const { return sieveBitmap_; }
    // Where the cell of number 100 s + 10 r + c + 1 lies in the picture.
    static QRect CellRect(int row, int column);

    void DrawSieveSection(int s);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    QImage sieveBitmap_;
};

inline constinit EratosthenesSieveWindow* gEratosthenesSieveWindow = nullptr;

}  // namespace kv
