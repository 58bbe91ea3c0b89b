// Paint program text editor: the lines the text tool writes into the picture,
// and their font.
#include "paint/PaintTextWindow.h"

#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace kv::paint {

// Leaves the canvas with a clear brush and a transparent background, so a caller that needs other
// settings must set them again.
void WriteTextLines(Canvas& canvas, int x, int y, const QStringList& lines) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.SetTransparentBackground();
    // One height serves all lines, measured on a word with an accented capital and a descender.
    // With h = 16 and y = 10 the third line starts at 42, and an empty line still takes its 16
    // pixels.
    const int h = canvas.TextHeight(QStringLiteral("Äquator"));
    for (int i = 0; i < lines.size(); ++i) canvas.TextOut(x, y + i * h, lines.at(i));
}

CanvasFont CanvasFontOf(const QFont& font, TColor color) {
    CanvasFont result;
    result.Name = font.family();
    // A QFont sized in points reports a pixel size of -1, so this test picks the measure that is
    // actually set.
    if (font.pixelSize() > 0)
        result.SetHeight(-font.pixelSize());
    else
        result.SetSize(static_cast<int>(Round(font.pointSizeF())));
    result.Style = static_cast<FontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                           (font.underline() ? fsUnderline : 0) |
                                           (font.strikeOut() ? fsStrikeOut : 0));
    result.Color = color;
    return result;
}

TEditor::TEditor(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Editor"));
    SetCaption(QStringLiteral("Text editor"));
    SetClientSize(429, 403);
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    // Lets the form see keys before the memo does, which FormKeyDown needs to catch Escape.
    KeyPreview = true;
    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 4, 413, 268}, QStringLiteral("Text"));
    Memo1 = Make<Memo>(GroupBox1, "Memo1", {10, 20, 393, 236});
    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {8, 278, 413, 62}, QStringLiteral("Options"));
    Btn_Col1 = Make<Button>(GroupBox2, "Btn_Col1", {10, 22, 90, 28}, QStringLiteral("&Font"));
    Panel1 = Make<Panel>(this, "Panel1", {0, 350, 429, 53});
    Panel1->SetAlign(Align::Bottom);
    BtnOK = Make<BitBtn>(Panel1, "BtnOK", {230, 12, 90, 28}, QStringLiteral("&Use"));
    Btn_Fertig = Make<BitBtn>(Panel1, "Btn_Fertig", {328, 12, 90, 28}, QStringLiteral("&Abort"));
    FontDialog1 = Make<FontDialog>(this, "FontDialog1");
    FontDialog1->Title = QStringLiteral("Font");

    Btn_Col1->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    BtnOK->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { BitBtn2Click(s); };
}

void TEditor::FormCreate() { LayoutPaintForms(*this); }

// Keeps memoFont_ and the memo alike. The colour is passed separately because a QFont carries
// none.
void TEditor::SetMemoFont(const CanvasFont& font) {
    memoFont_ = font;
    Memo1->SetFont(font.ToQFont());
    Memo1->SetFontColor(font.Color);
}

// Each showing starts with an empty memo. If TextFont is not set, the font of the last showing
// stays.
void TEditor::FormShow() {
    if (TextFont) SetMemoFont(*TextFont);
    Memo1->Clear();
    Memo1->SetFocus();
}

void TEditor::SpeedButton4Click(QObject*) {
    FontDialog1->Font = memoFont_.ToQFont();
    FontDialog1->FontColor = memoFont_.Color;
    if (!FontDialog1->Execute()) return;
    // The chosen font becomes the text tool's font at once and remains so even if the editor is
    // then aborted.
    TextFont = std::make_unique<CanvasFont>(CanvasFontOf(FontDialog1->Font, FontDialog1->FontColor));
    SetMemoFont(*TextFont);
}

void TEditor::BitBtn1Click(QObject*) {
    // The text goes to StartX and StartY, in picture pixels, so those must still hold the wanted
    // place when the editor closes.
    if (Picture) {
        Canvas& canvas = Picture->Canvas();
        // Must precede WriteTextLines, which measures its line height in the canvas's font.
        canvas.Font = memoFont_;
        // PreparePictureCanvas leaves the not-xor mode behind for the text tool; this returns the
        // pen to plain copying.
        canvas.Pen.Mode = PenMode::Copy;
        WriteTextLines(canvas, StartX, StartY, Memo1->Text().split(u'\n'));
    }
    // The text so far stands in the picture alone; the repaint brings it onto the view.
    if (Hauptformular) Hauptformular->blattPaint(this);
    TextFont = std::make_unique<CanvasFont>(memoFont_);
    SetModalResult(mrOk);
}

void TEditor::BitBtn2Click(QObject*) { SetModalResult(mrCancel); }

void TEditor::FormKeyDown(std::uint16_t& key, ShiftState) {
    if (key != VK_ESCAPE) return;
    // A key of 0 counts as handled, so Escape goes no further.
    key = 0;
    SetModalResult(mrCancel);
}

}  // namespace kv::paint
