// "Sieve of Eratosthenes" window: the scroll bar over the 10000 sections,
// the grid drawn off screen and shown in one piece, the count of primes.
#include "topics/numbers/EratosthenesSieveWindow.h"

#include <QFont>
#include <QPainter>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/PrimeNumbers.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Shows one section of 100 numbers at a time as a ten by ten grid, with primes on white and the
// others crossed out. The scroll bar's position is the section index, and moving it or toggling
// the check box calls DrawSieveSection, as FormCreate does for the first picture. That method
// redraws sieveBitmap_ from scratch, counts the primes on the way and then hands the finished
// image to PaintBox1.
constexpr int kClientWidth = 660;
constexpr int kClientHeight = 500;
constexpr int kBottomHeight = 48;
constexpr int kCellWidth = 60;
constexpr int kCellHeight = 30;
// Ten cells plus 2 pixels: the first cell starts at pixel 2 and the last one ends at 599, so 2
// pixels stay free on either side of the 602.
constexpr int kBitmapWidth = 10 * kCellWidth + 2;
constexpr int kBitmapHeight = 10 * kCellHeight + 2;

}  // namespace

EratosthenesSieveWindow::EratosthenesSieveWindow(QWidget* parent) : TopicWindow(parent, 4710, u" Sieve of Eratosthenes") {
    setObjectName(QStringLiteral("Form231"));
    SetCaption(QStringLiteral("Sieve of Eratosthenes"));
    KeyPreview = true;
    BuildStandardMenu();

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 644, 86}, QStringLiteral("Options"));
    ScrollBar1 = Make<ScrollBar>(GroupBox1, "ScrollBar1", {12, 22, 300, 18});
    ScrollBar1->SetVertical(false);
    // Positions are zero-based section indices, so the last valid one is kSieveSections - 1.
    ScrollBar1->SetParams(0, 0, kSieveSections - 1);
    ScrollBar1->SetSmallChange(1);
    ScrollBar1->SetLargeChange(1);
    // Connected only after the range is set, because DrawSieveSection uses labels, the check box
    // and the bitmap, which are created further down.
    ScrollBar1->OnChange = [this](QObject*) { DrawSieveSection(ScrollBar1->Position()); };
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 50, 120, 16}, QStringLiteral("Number of section:"));
    Lbl_Scroll = Make<Label>(GroupBox1, "Lbl_Scroll", {136, 50, 170, 16});
    Label2 = Make<Label>(GroupBox1, "Label2", {330, 22, 170, 16}, QStringLiteral("Count of primes in section:"));
    Lbl_Anz = Make<Label>(GroupBox1, "Lbl_Anz", {504, 22, 40, 16});
    Label3 = Make<Label>(GroupBox1, "Label3", {330, 50, 170, 16}, QStringLiteral("Color of prime numbers:"));
    Panel1 = Make<Panel>(GroupBox1, "Panel1", {504, 48, 40, 20});
    // A sample of the colour that DrawSieveSection uses for primes. It is set separately there, so
    // a change must be made in both places.
    Panel1->SetColor(clWhite);
    Chb_Teiler = Make<CheckBox>(GroupBox1, "Chb_Teiler", {12, 66, 200, 18}, QStringLiteral("Show crossed numbers"));
    Chb_Teiler->OnClick = [this](QObject*) { DrawSieveSection(ScrollBar1->Position()); };
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Scroll), static_cast<QWidget*>(Lbl_Anz)}) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 100, 644, 340});
    PaintBox1 = Make<Image>(GroupBox2, "PaintBox1", {20, 22, kBitmapWidth, kBitmapHeight});
    sieveBitmap_ = QImage(kBitmapWidth, kBitmapHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything can show it.
    sieveBitmap_.fill(ToQColor(kTopicFaceColor));

    bsSkinButton1 = Make<Button>(Pan_Unten, "bsSkinButton1", {kClientWidth / 2 - 50, 10, 100, 28},
                                 QStringLiteral("&Close"));
    bsSkinButton1->SetModalResult(mrCancel);
    BindCloseButton(bsSkinButton1);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 36, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    BindHelpPicture(Image3);
}

void EratosthenesSieveWindow::FormCreate() {
    TopicWindow::FormCreate();
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")});
    // Nothing has moved the scroll bar yet, so the first section has to be drawn explicitly.
    DrawSieveSection(ScrollBar1->Position());
}

// Only the status text is written here; the grid needs no painting because PaintBox1 holds the
// finished picture.
void EratosthenesSieveWindow::FormPaint() { WriteStatusText(); }

void EratosthenesSieveWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Clears the global only if it refers to this window, so closing one instance leaves a pointer
    // to another intact.
    if (gEratosthenesSieveWindow == this) gEratosthenesSieveWindow = nullptr;
}

// Row 1, column 2 gives left 122, top 32 and size 58 by 28, so the cell ends at pixel 179, 59. The
// next cell starts at 182, which leaves a gap of 2 pixels.
QRect EratosthenesSieveWindow::CellRect(int row, int column) {
    // The corners (60 c + 2, 30 r + 2) and (60 (c + 1), 30 (r + 1)), the second one outside the cell.
    return QRect(kCellWidth * column + 2, kCellHeight * row + 2, kCellWidth - 2, kCellHeight - 2);
}

void EratosthenesSieveWindow::DrawSieveSection(int s) {
    Lbl_Scroll->SetCaption(SieveSectionText(s));
    const QColor face = ToQColor(kTopicFaceColor);
    // Wipes the previous section, whose crosses and texts would otherwise show through.
    sieveBitmap_.fill(face);
    QPainter p(&sieveBitmap_);
    p.setPen(QPen(Qt::black, 1));
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    const bool crossing = Chb_Teiler->Checked();
    int primes = 0;
    const auto cells = SieveSection(s);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // The section is a flat list in reading order: row 3, column 4 is entry 34.
            const SieveCell& cell = cells[static_cast<std::size_t>(10 * r + c)];
            if (cell.Prime) ++primes;
            const QRect box = CellRect(r, c);
            p.setBrush(cell.Prime ? QColor(Qt::white) : face);
            // A stroked rectangle covers one pixel more than its size: the
            // outline runs from the cell's first pixel to its last.
            p.drawRect(QRect(box.topLeft(), box.size() - QSize(1, 1)));
            if (!cell.Prime) {
                // In the top left cell this diagonal runs from (2, 2) to (59, 29), and the second
                // one from (59, 3) to (2, 29). Both ends stay within the cell's outline.
                p.drawLine(QPoint(kCellWidth * c + 2, kCellHeight * r + 2),
                           QPoint(kCellWidth * (c + 1), kCellHeight * (r + 1) - 1));
                p.drawLine(QPoint(kCellWidth * (c + 1) - 1, kCellHeight * r + 3),
                           QPoint(kCellWidth * c + 2, kCellHeight * (r + 1) - 1));
            }
            // With the check box on, the cell shows its CrossingText in place of the number; an
            // empty one leaves the box without text.
            const QString text = crossing ? cell.CrossingText : IntToStr(cell.Number);
            if (!text.isEmpty())
                p.drawText(QRect(kCellWidth * c + 7, kCellHeight * r + 6, kCellWidth - 8, kCellHeight - 8),
                           Qt::AlignLeft | Qt::AlignTop, text);
        }
    // Drawing has to be finished before the image is passed on; otherwise the painter would stay
    // active on it until the method returns.
    p.end();
    Lbl_Anz->SetCaption(IntToStr(primes));
    PaintBox1->SetPicture(sieveBitmap_);
}

}  // namespace kv
