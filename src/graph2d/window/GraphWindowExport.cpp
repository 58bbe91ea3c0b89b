// Graph window: the picture in files, on the clipboard and on paper. Every
// transfer is a pixel copy between the paint boxes, the picture layer and a
// temporary bitmap; T is the top of the main paint box, W and H its size and
// R the top reserve of the layout.
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/forms/FormHelpers.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/GraphPrintPage.h"
#include "graph2d/window/PickRangeDialog.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Clipboard.h"
#include "platform/gfx/GifWriter.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/WmfReader.h"
#include "platform/gfx/WmfWriter.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

// Takes the graph out of the window and brings pictures into it by saving, copying, pasting,
// loading and printing. The build methods create menu items and dialogs, and
// BindPictureAndHelpCommands must run after them because it dereferences the items. Saving and
// copying fill a temporary bitmap from one of the paint boxes; pasting and loading write to the
// main one, loading also to GraphPicture if it exists. Handlers that open a file dialog or print
// hide the parameter forms meanwhile through a HiddenParameterForms object. The preview keeps the
// graph in PrintBitmap, from which the paint box is filled again afterwards.
MenuItem* Item(QObject* parent, const char* name, const QString& caption) {
    return Make<MenuItem>(parent, name, QRect(), caption);
}

// Hides the shown parameter forms of the topic while a picture is printed and
// shows them again afterwards.
// The parameter forms are hidden while a modal dialog of the window is open
// and shown again after it, when one of them was visible before.
class HiddenParameterForms {
public:
    HiddenParameterForms() : hidden_(ToggleTopicForm(false)) {}
    ~HiddenParameterForms() {
        // Only the result 1 brings the forms back; after any other result they stay as they are.
        if (hidden_ == 1) ToggleTopicForm(true);
    }
    // A copy would run the destructor a second time and show the forms while the first object
    // still wants them hidden.
    HiddenParameterForms(const HiddenParameterForms&) = delete;
    HiddenParameterForms& operator=(const HiddenParameterForms&) = delete;

private:
    int hidden_;
};

// The source is read from its upper left corner, so a positive y leaves the first rows of the
// target untouched and a negative y cuts the first rows of the source.
void Copy(Canvas& target, int x, int y, int width, int height, const Canvas& source) {
    BitBlt(target, x, y, width, height, source, 0, 0, RasterOp::SrcCopy);
}

// A path that does not exist yet passes without a question. For an existing file only Yes counts
// as consent; every other way out of the box means no.
bool OverwriteConfirmed(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    return AskCatalogueMessage(26, {path}, MsgDlgType::Warning, mbYes | mbNo) == mrYes;
}

}  // namespace

// Each submenu is created before its entries, because Item takes it as their parent. The entries
// do nothing until BindPictureAndHelpCommands sets their handlers.
void GraphWindow::BuildPictureMenu() {
    M_Bildspeichern = Item(Speichern1, "M_Bildspeichern", QStringLiteral("Save image"));
    M_Ges_Bmp = Item(M_Bildspeichern, "M_Ges_Bmp", QStringLiteral("Complete"));
    M_Darst_BMP = Item(M_Bildspeichern, "M_Darst_BMP", QStringLiteral("Graphic"));
    M_Bildkopieren = Item(Speichern1, "M_Bildkopieren", QStringLiteral("Copy image"));
    M_kopieren_Ges = Item(M_Bildkopieren, "M_kopieren_Ges", QStringLiteral("Complete"));
    M_kopieren_Ges->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_C));
    M_kopieren_Darst = Item(M_Bildkopieren, "M_kopieren_Darst", QStringLiteral("Graphic"));
    M_Bildeinfuegen = Item(Speichern1, "M_Bildeinfuegen", QStringLiteral("Implement image"));
    M_Bmp_Voll = Item(M_Bildeinfuegen, "M_Bmp_Voll", QStringLiteral("solid"));
    M_Bmp_Trans = Item(M_Bildeinfuegen, "M_Bmp_Trans", QStringLiteral("&transparent"));
    M_Bildladen = Item(Speichern1, "M_Bildladen", QStringLiteral("Load image"));
    Bmp1 = Item(M_Bildladen, "Bmp1", QStringLiteral("as &Bitmap (*.bmp)"));
    WMF = Item(M_Bildladen, "WMF", QStringLiteral("as Windows &Metafile (*.wmf)"));

    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    // The order of the filters is tied to the switch in M_Ges_BmpClick: 2 is GIF, 3 JPG, 4
    // metafile, and the bitmap falls under default. A filter inserted in between needs the cases
    // renumbered.
    SaveDialog1->Filter =
        QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|Metafile(*.wmf)|*.wmf");
    SaveDialog1->FilterIndex = 1;
    SaveDialog1->FileName = QStringLiteral("*.bmp");
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Bitmap file *.bmp|*.bmp");
    OpenDialog5 = new OpenDialog(this);
    OpenDialog5->setObjectName(QStringLiteral("OpenDialog5"));
    OpenDialog5->Title = QStringLiteral("Open WMF file");
    OpenDialog5->Filter = QStringLiteral("WMF file *.wmf|*.wmf");
}

void GraphWindow::BuildPrintMenu() {
    DruckenmitVorschau1 = Item(M_Drucken, "DruckenmitVorschau1", QStringLiteral("Print with preview"));
    DruckenmitVorschau1->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Drucken1 = Item(M_Drucken, "Drucken1", QStringLiteral("Print"));
}

void GraphWindow::BindPictureAndHelpCommands() {
    // Both entries of a pair share one handler, which tells them apart by Sender. It tests for one
    // of the two, so any other sender is treated like the first entry of the pair.
    for (MenuItem* m : {M_Ges_Bmp, M_Darst_BMP}) m->OnClick = [this](QObject* s) { M_Ges_BmpClick(s); };
    for (MenuItem* m : {M_kopieren_Ges, M_kopieren_Darst})
        m->OnClick = [this](QObject* s) { M_BildkopierenClick(s); };
    for (MenuItem* m : {M_Bmp_Voll, M_Bmp_Trans}) m->OnClick = [this](QObject* s) { M_Bmp_VollClick(s); };
    Bmp1->OnClick = [this](QObject* s) { Bmp1Click(s); };
    WMF->OnClick = [this](QObject* s) { WMFClick(s); };
    DruckenmitVorschau1->OnClick = [this](QObject* s) { DruckenmitVorschau1Click(s); };
    Sp_Btn_Drucken->OnClick = [this](QObject* s) { DruckenmitVorschau1Click(s); };
    Drucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Sp_Btn_Hilfe->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    M_Text->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_T));
    M_Text->OnClick = [this](QObject* s) { Btn_TextClick(s); };
    Btn_Text->OnClick = [this](QObject* s) { Btn_TextClick(s); };
    Optionen1->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Optionen1->OnClick = [](QObject*) { OpenScalingSettings(); };
    Sp_Btn_Einstellungen->OnClick = [](QObject*) { OpenScalingSettings(); };
    M_Fang->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_M));
    M_Fang->OnClick = [](QObject*) { OpenPickRangeForm(); };
    DisableCommandsNotBuilt();
}

void GraphWindow::DisableCommandsNotBuilt() {
    DisableObjectCommandsNotBuilt();
}

// The pixels are taken before the dialog opens, so the file shows the graph as it was at the
// click, whatever the dialog covers or causes to be redrawn.
void GraphWindow::M_Ges_BmpClick(QObject* Sender) {
    const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
    const int R = PaintBoxReserve;
    Bitmap picture;
    if (Sender == M_Darst_BMP) {
        picture.SetSize(W - 1, Pb_PaintBox2->Height() + 2);
        // The graphic keeps its horizontal place in the window: with a Left of 50, the first 50
        // columns of the bitmap stay unfilled.
        Copy(picture.Canvas(), Pb_PaintBox2->Left(), Pb_PaintBox2->Top() - R - 28, W, Pb_PaintBox2->Height() + 2,
             PaintBox2Canvas());
    } else {
        picture.SetSize(W - 1, H);
        Copy(picture.Canvas(), 0, T - R - 28, W, H - R, PaintBox1Canvas());
    }
    SaveDialog1->Title = QStringLiteral("Save image");
    SaveDialog1->InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    bool chosen = false;
    {
        // The block ends the guard as soon as the dialog closes, so the forms are back before the
        // overwrite question and before any error message.
        HiddenParameterForms hidden;
        chosen = SaveDialog1->Execute();
    }
    if (!chosen) return;
    const QString path = SaveDialog1->FileName;
    if (!OverwriteConfirmed(path)) return;
    try {
        // The selected filter picks the writer, not the extension: plot.gif saved under filter 3
        // goes through JpegCodec.
        switch (SaveDialog1->FilterIndex) {
        case 2: GifWriter::Save(picture.Image(), path); break;
        case 3: JpegCodec::Save(picture.Image(), path, 100); break;
        case 4: WmfWriter::Save(picture.Image(), path); break;
        default: picture.SaveToFile(path); break;
        }
    } catch (const Error& e) {
        ShowErrorMessage(e.Message());
    }
}

void GraphWindow::M_BildkopierenClick(QObject* Sender) {
    try {
        const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
        const int R = PaintBoxReserve;
        Bitmap picture(W - 1, H);
        if (Sender == M_kopieren_Darst) {
            Copy(picture.Canvas(), Pb_PaintBox2->Left(), Pb_PaintBox2->Top() - R - 28, Pb_PaintBox2->Width() + 1,
                 Pb_PaintBox2->Height() + 1, PaintBox2Canvas());
        } else {
            Copy(picture.Canvas(), 0, T - R - 28, W, H - R, PaintBox1Canvas());
        }
        SetClipboardImage(picture.Image());
        // Reached only when the clipboard call did not throw, so a failed copy neither sets the
        // flag nor enables the paste menu.
        ImageCopied = 1;
        M_Bildeinfuegen->SetEnabled(true);
    } catch (...) {
        // copying is best effort: a failure leaves the clipboard as it was
    }
}

void GraphWindow::M_Bmp_VollClick(QObject* Sender) {
    // Without a picture on the clipboard there is nothing to put in.
    if (!ClipboardHasImage()) return;
    const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
    const int R = PaintBoxReserve;
    Bitmap picture(W, H);
    // Drawn without a target size into a bitmap as large as the paint box, so whatever lies beyond
    // W x H is cut off.
    picture.Canvas().Draw(0, 0, ClipboardImage());
    // With AND, white areas of the pasted picture let the graph show through (80 & 255 is 80); a
    // plain copy covers the graph with them.
    const RasterOp op = Sender == M_Bmp_Trans ? RasterOp::SrcAnd : RasterOp::SrcCopy;
    BitBlt(PaintBox1Canvas(), 0, T - R - 20, W, H - R, picture.Canvas(), 0, 0, op);
    ClipboardImagePasted = 1;
}

void GraphWindow::Bmp1Click(QObject* Sender) {
    (void)Sender;
    const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
    const int R = PaintBoxReserve;
    OpenDialog1->InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    bool chosen = false;
    {
        HiddenParameterForms hidden;
        chosen = OpenDialog1->Execute();
    }
    if (!chosen) return;
    const QString path = OpenDialog1->FileName;
    // Checked again after the dialog, so that a missing file gets the catalogue message instead of
    // a load error.
    if (!QFileInfo::exists(path)) {
        ShowCatalogueMessage(156, {}, MsgDlgType::Error);
        return;
    }
    Bitmap loaded(W, H);
    try {
        // Loading comes before any drawing on the window, so a file that cannot be read leaves the
        // graph and the picture layer unchanged.
        loaded.LoadFromFile(path);
    } catch (const Error& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    Bitmap combined(W, H);
    combined.Canvas().Brush.SetColor(GraphMainColor);
    // The copy that follows is offset and R rows shorter than the bitmap; the rows it does not
    // reach keep this colour.
    combined.Canvas().FillRect(0, 0, W, H);
    Copy(combined.Canvas(), 0, T - R - 22, W, H - R, loaded.Canvas());
    Copy(PaintBox1Canvas(), 0, T - R - 22, W, H - R, combined.Canvas());
    // The layer gets the picture four rows higher than the paint box, matching
    // CaptureGraphToBuffer, which copies the layer back to row 4. With T 60 and R 10 that is row
    // 24 here and row 28 there.
    if (GraphPicture) Copy(GraphPicture->Canvas(), 0, T - R - 26, W, H - R, combined.Canvas());
    ClipboardImagePasted = 1;
}

void GraphWindow::WMFClick(QObject* Sender) {
    (void)Sender;
    const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
    const int R = PaintBoxReserve;
    OpenDialog5->InitialDir = ProgramFolder + QStringLiteral("/WMF");
    bool chosen = false;
    {
        HiddenParameterForms hidden;
        chosen = OpenDialog5->Execute();
    }
    if (!chosen) return;
    const QString path = OpenDialog5->FileName;
    if (!QFileInfo::exists(path)) {
        ShowCatalogueMessage(156, {}, MsgDlgType::Error);
        return;
    }
    QImage metafile;
    try {
        // As with bitmaps, a failed load returns before the paint box or the layer is touched.
        metafile = WmfReader::Load(path);
    } catch (const Error& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    // The unfilled bitmap starts white, as every new bitmap does.
    Bitmap picture(W, H);
    picture.Canvas().Draw(0, 0, metafile);
    Copy(PaintBox1Canvas(), 0, T - R - 20, W, H - R, picture.Canvas());
    if (GraphPicture) Copy(GraphPicture->Canvas(), 0, T - R - 26, W, H - R, picture.Canvas());
    ClipboardImagePasted = 1;
}

void GraphWindow::DruckenmitVorschau1Click(QObject* Sender) {
    (void)Sender;
    const int W = Pb_PaintBox1->Width(), H = Pb_PaintBox1->Height(), T = Pb_PaintBox1->Top();
    const int R = PaintBoxReserve, R2 = PaintBoxReserve2;
    // Unlike in the file handlers, the guard lasts for the whole method: the forms return only
    // after the preview has closed and the paint box has been filled again.
    HiddenParameterForms hidden;
    // Remembers whether this call hides the panel, so that a panel the user had already hidden is
    // not shown at the end. It must be gone before the paint box is copied.
    const bool panelHidden =
        (ConicSectionMode || PyramidSectionMode || SineCosineMode) && Pan_Trigon && Pan_Trigon->isVisible();
    if (panelHidden) Btn_EinblendClick(Btn_Einblend);

    PrintBitmap = std::make_unique<Bitmap>(W, H);
    Copy(PrintBitmap->Canvas(), 0, T - R - 24, W, H - R, PaintBox1Canvas());

    // Has to come before the first use of gGraphPrintPage, whose image is set up next.
    CreateReportForm(gGraphPrintPage, 0);
    ReportImage* image = gGraphPrintPage->QRImage1;
    image->Left = 20;
    image->Top = 60;
    image->Width = 1080;
    image->Height = 640;
    // The page shows the picture in a box of 1080 x 640 layout units (1/96
    // inch). A picture larger than that is not shrunk to the box's 1080 x 640
    // pixels, which would drop whole rows and columns of it: axes, grid lines
    // and the strokes of the numbers. The box's picture keeps every pixel,
    // k pixels to a layout unit, and the page scales it smoothly to the
    // printer's resolution.
    const bool hypothesis = CurrentWindowTopics().OwnGraphFrame;
    // The cut starts at row 5. For H 600 the hypothesis graph takes 575 rows, 5 to 579, or 565
    // rows when HypothesisTestGraph is not 0.
    const QImage part = hypothesis ? PrintBitmap->Image().copy(0, 5, W - R2 - 5, HypothesisTestGraph == 0 ? H - 25 : H - 35)
                                   : PrintBitmap->Image().copy(0, 5, W - R2 - 2, H - R - 10);
    // The hypothesis graph is stretched over the box from its sixth row,
    // five units short of its right edge; the others keep their proportions.
    const double spanWidth = hypothesis ? image->Width - 5 : image->Width, spanHeight = image->Height;
    // The larger ratio decides, and the lower limit of 1 keeps small pictures from being enlarged.
    // A part of 2160 x 900 gives 2 and 1.41, so k is 2 and the box's picture becomes 2160 x 1280.
    const double k = std::max({1.0, part.width() / spanWidth, part.height() / spanHeight});
    const int pictureWidth = static_cast<int>(std::ceil(image->Width * k));
    const int pictureHeight = static_cast<int>(std::ceil(image->Height * k));
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the part need not cover it all.
    picture.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is moved away; a QImage must not
        // be given up while a painter is still active on it.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (hypothesis) {
            painter.drawImage(QRectF(0, 5 * k, spanWidth * k, spanHeight * k), part);
        } else if (k > 1.0) {
            // Centred across the box.
            painter.drawImage(QPointF(std::round((pictureWidth - part.width()) / 2.0), 0), part);
        } else {
            // A picture that fits is centred by the paint box's width.
            painter.drawImage(QPointF(std::round((image->Width - W) / 2.0), 0), part);
        }
    }
    image->Picture().AdoptImage(std::move(picture));
    // Needed because the picture may have k times the pixels of the box; stretching fits it back
    // into 1080 x 640 units.
    image->Stretch = true;
    PreviewReport(gGraphPrintPage, gGraphPrintPage->Rep);

    // The preview may have covered the window: the picture comes back unchanged.
    if (PrintBitmap) Copy(PaintBox1Canvas(), 0, T - R - 24, W, H - R, PrintBitmap->Canvas());
    if (panelHidden) {
        Pan_Trigon->Show();
        Btn_Einblenden->Hide();
    }
}

// Prints the window directly, without PrintBitmap or the report page. The guard keeps the forms
// hidden until PrintWindow returns.
void GraphWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    HiddenParameterForms hidden;
    PrintWindow(*this);
}

}  // namespace kv
