/*
 * Drives the editor's menu commands that lead to a dialog (open, save as, close, font, print,
 * printer setup) and checks what reaches the window, its text and the disk. Answers are queued in
 * a DialogScript before the command is triggered, because the dialog is answered while Trigger
 * runs. Tests that need the dialog object itself, or the unscripted path, swap the handler with
 * SetDialogHandler and put the former one back. Settle follows the commands that open or close a
 * window, before the windows are counted. Formatting is read back through Probe as runs of text
 * with their font, and saved or printed output from the files written.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QPrinter>
#include <QTimer>
#include <QTextBlock>

#include "platform/print/Printer.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/richtext/RichTextProbe.h"
#include "platform/print/PdfPages.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "texteditor/EditorFixture.h"

namespace kv::test {

using namespace kv::texteditor;
namespace {

using TextEditorDialogs = TextEditorTest;

// Open and Save as are both checked against this one string, so the two dialogs have to offer the
// same file types.
const QString kFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

TEST_F(TextEditorDialogs, OpenShowsTheFileInANewWindowPlainTextUnformatted) {
    // Two lines, each ended by a line break, load as three paragraphs: "Milch", "Brot" and the
    // empty one behind the last break, hence the count of 3 below.
    WriteFile(QStringLiteral("liste.txt"), "Milch\r\nBrot\r\n");
    DialogScript dialogs;
    // Answers are used up in order: the file goes to the first Oeffnen1, the cancel to the second
    // one at the end of the test.
    dialogs.Open(FilePath(QStringLiteral("liste.txt"))).Cancel();
    Trigger(Document(), "Oeffnen1");
    Settle();
    ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, kFilter);
    EXPECT_EQ(dialogs.ShownDialogs()[0].DefaultExt, QStringLiteral("txt"));
    ASSERT_EQ(DocumentCount(), 2u);
    // Index 0 is still the window the command was given in; the file opens beside it at index 1.
    TextDocumentWindow& opened = Document(1);
    EXPECT_EQ(opened.Caption(), QStringLiteral("liste.txt"));
    EXPECT_EQ(gTextEditorWindow->ActiveDocument(), &opened);
    const auto paragraphs = Probe(*opened.RichEdit1->document());
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].Runs.at(0), TextRun(QStringLiteral("Milch"), QStringLiteral("MS Sans Serif"), 8));

    Trigger(opened, "Oeffnen1");   // cancelled: no window
    Settle();
    EXPECT_EQ(DocumentCount(), 2u);
}

// Save as starts with the document's path ("Untitled" for a new one); a typed name without extension
// gets ".txt"; an existing file is replaced without a question.
TEST_F(TextEditorDialogs, SaveAsNamesTheDocumentAndWritesRichText) {
    WriteFile(QStringLiteral("brief.txt"), "older letter");
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("Lieber Max"));
    DialogScript dialogs;
    // The cancel answers Speichernals1 and must leave name, path and change mark alone; the name
    // without extension answers the later Speichern1.
    dialogs.Cancel().Save(FilePath(QStringLiteral("brief")));
    Trigger(document, "Speichernals1");
    EXPECT_EQ(document.Caption(), QStringLiteral("Untitled"));
    // Path and caption differ for a document without a file: the path holds "ohne Namen", while
    // the caption and the name offered in the dialog read "Untitled".
    EXPECT_EQ(document.DocumentPath, QStringLiteral("ohne Namen"));
    EXPECT_TRUE(document.RichEdit1->Modified());

    MessageBoxScript boxes;   // no question may come
    Trigger(document, "Speichern1");   // no file yet: as Save as
    ASSERT_EQ(dialogs.ShownDialogs().size(), 2u);
    for (const DialogScript::Shown& shown : dialogs.ShownDialogs()) {
        EXPECT_EQ(shown.Kind, DialogKind::Save);
        EXPECT_EQ(shown.FileName, QStringLiteral("Untitled"));
        EXPECT_EQ(shown.Filter, kFilter);
        EXPECT_EQ(shown.DefaultExt, QStringLiteral("txt"));
    }
    // The missing box alone would not show that the dialog itself is told not to ask, so its
    // option is checked too.
    EXPECT_FALSE(document.SaveDialog1->Options & ofOverwritePrompt);
    EXPECT_EQ(document.DocumentPath, FilePath(QStringLiteral("brief.txt")));
    EXPECT_EQ(document.Caption(), QStringLiteral("brief.txt"));
    EXPECT_FALSE(document.RichEdit1->Modified());
    // The extension does not decide the format: a .txt name still receives rich text, and the
    // older letter is gone.
    EXPECT_TRUE(ReadFile(QStringLiteral("brief.txt")).startsWith("{\\rtf1"));
    EXPECT_TRUE(ReadFile(QStringLiteral("brief.txt")).contains("Lieber Max"));
    EXPECT_TRUE(boxes.Shown().empty());
}

// Each alignment chosen from the menu comes back when the document, saved
// under a name ending in .txt, is opened again.
TEST_F(TextEditorDialogs, AlignmentsComeBackAfterSaveAsTxtAndOpen) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("Titel\nrechts\nlinks"));
    const struct {
        int paragraph;
        const char* item;
        Qt::Alignment alignment;
    } chosen[] = {{0, "Zentriert1", Qt::AlignHCenter}, {1, "Rechts1", Qt::AlignRight}, {2, "Links1", Qt::AlignLeft}};
    for (const auto& c : chosen) {
        // A caret without a selection is enough: the menu item then aligns the paragraph the caret
        // stands in.
        QTextCursor caret(document.RichEdit1->document()->findBlockByNumber(c.paragraph));
        document.RichEdit1->setTextCursor(caret);
        Trigger(document, c.item);
    }
    DialogScript dialogs;
    dialogs.Save(FilePath(QStringLiteral("mitte.txt"))).Open(FilePath(QStringLiteral("mitte.txt")));
    Trigger(document, "Speichernals1");
    // \qc is the RTF mark for a centred paragraph. Checking it before reopening tells a fault in
    // saving from one in loading.
    ASSERT_TRUE(ReadFile(QStringLiteral("mitte.txt")).contains("\\qc"));
    Trigger(document, "Oeffnen1");
    Settle();
    ASSERT_EQ(DocumentCount(), 2u);
    RichEdit& edit = *Document(1).RichEdit1;
    QTextDocument& opened = *edit.document();
    EXPECT_EQ(opened.toPlainText(), QStringLiteral("Titel\nrechts\nlinks"));
    // The lines stand where their alignment puts them in the window's width
    // (without word wrap, as a new window starts).
    ASSERT_FALSE(edit.WordWrap());
    const qreal width = edit.viewport()->width(), margin = opened.documentMargin();
    for (const auto& c : chosen) {
        SCOPED_TRACE(c.item);
        const QTextBlock block = opened.findBlockByNumber(c.paragraph);
        // The mask drops vertical flags, so that only the horizontal part is compared.
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        const QRectF place = opened.documentLayout()->blockBoundingRect(block);
        ASSERT_GT(block.layout()->lineCount(), 0);
        // A line's rectangle is relative to its block, so it is moved by the block's place in the
        // document before it is compared with the viewport. The natural rectangle covers just the
        // text; the line's full width would look the same for every alignment.
        const QRectF line = block.layout()->lineAt(0).naturalTextRect().translated(place.topLeft());
        // With a viewport 600 wide and a margin of 4, for example, the centred line has its middle
        // near 300, the right one ends near 596 and the left one starts near 4, each within 2
        // pixels.
        switch (c.alignment) {
        case Qt::AlignHCenter: EXPECT_NEAR(line.center().x(), width / 2, 2); break;
        case Qt::AlignRight: EXPECT_NEAR(line.right(), width - margin, 2); break;
        default: EXPECT_NEAR(line.left(), margin, 2); break;
        }
    }
}

// Yes in the close question of a document without a file asks for a name;
// cancelling that keeps the window with its text.
TEST_F(TextEditorDialogs, YesWithoutAFileAsksForANameAndItsCancelKeepsTheWindow) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("wichtig"));
    {
        // The inner scope ends both scripts of the cancelled attempt before the second attempt
        // sets up its own, so no answer or record carries over.
        MessageBoxScript boxes;
        boxes.Answer(mrYes);
        DialogScript dialogs;
        dialogs.Cancel();
        Trigger(document, "Schliessen1");
        Settle();
        ASSERT_EQ(DocumentCount(), 1u);
        EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("wichtig"));
        EXPECT_TRUE(document.RichEdit1->Modified());
    }
    MessageBoxScript boxes;
    boxes.Answer(mrYes);
    DialogScript dialogs;
    dialogs.Save(FilePath(QStringLiteral("wichtig.txt")));
    Trigger(document, "Schliessen1");
    Settle();
    // The window is closed by now, so the result is read from the count and the file and no longer
    // through document.
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_TRUE(ReadFile(QStringLiteral("wichtig.txt")).contains("wichtig"));
}

// The font dialog starts with the control's font; its choice goes to the
// selection, or without one to the text typed next.
TEST_F(TextEditorDialogs, FontGoesToTheSelectionOrTheTextTypedNext) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("alt neu"));
    std::vector<QFont> offered;
    QFont chosen(QStringLiteral("Arial"), 14);
    chosen.setBold(true);
    TColor color = clRed;
    // The lambda holds chosen and color by reference, so the values assigned before the second
    // Font1 are the ones it hands out then. It refers to locals, so the former handler must be
    // back before the test ends.
    const DialogHandler previous = SetDialogHandler([&](CommonDialog& dialog) {
        auto* font = dynamic_cast<FontDialog*>(&dialog);
        if (font == nullptr) return false;
        offered.push_back(font->Font);
        font->Font = chosen;
        font->FontColor = color;
        return true;
    });
    // Positions 4 to 7 of "alt neu" cover "neu".
    Select(document, 4, 7);
    Trigger(document, "Font1");
    // Moving to the end also drops the selection, so the second choice applies to the "!" typed
    // next and leaves "neu" in Arial.
    document.RichEdit1->moveCursor(QTextCursor::End);
    chosen = QFont(QStringLiteral("Courier New"), 10);
    chosen.setItalic(true);
    color = clBlue;
    Trigger(document, "Font1");
    Type(document, QStringLiteral("!"));
    SetDialogHandler(previous);

    ASSERT_EQ(offered.size(), 2u);
    // The second dialog too is offered 8-point MS Sans Serif, although the caret then stands
    // behind "neu" in 14-point Arial.
    for (const QFont& font : offered) {
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(font.pointSize(), 8);
    }
    const std::vector<ProbeRun> expected{
        TextRun(QStringLiteral("alt "), QStringLiteral("MS Sans Serif"), 8),
        TextRun(QStringLiteral("neu"), QStringLiteral("Arial"), 14, "b", QColor(255, 0, 0)),
        TextRun(QStringLiteral("!"), QStringLiteral("Courier New"), 10, "i", QColor(0, 0, 255)),
    };
    EXPECT_EQ(Probe(*document.RichEdit1->document()).at(0).Runs, expected);
}

// The font dialog the user sees lists colours among its effects; the one
// picked there colours the selection.
TEST_F(TextEditorDialogs, FontDialogOffersTheTextColour) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("rot"));
    Select(document, 0, 3);
    const DialogHandler previous = SetDialogHandler(nullptr);   // the real dialog
    QString startColour;
    QTimer picker;
    // Trigger does not return while the modal dialog is open, so this timer works from inside the
    // dialog's event loop. It tries every 10 ms until the font dialog is the active modal window,
    // and stops before accepting so that it acts once.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        picker.stop();
        auto* colours = dialog->findChild<QComboBox*>(QStringLiteral("FontColor"));
        // Without the colour box the dialog is still accepted: startColour stays empty and the
        // comparison with "Black" fails, rather than the test hanging.
        if (colours != nullptr) {
            startColour = colours->currentText();
            colours->setCurrentIndex(colours->findText(QStringLiteral("Red")));
        }
        Snapshot(*dialog, QStringLiteral("font-dialog"));
        dialog->accept();
    });
    picker.start(10);
    Trigger(document, "Font1");
    SetDialogHandler(previous);

    EXPECT_EQ(startColour, QStringLiteral("Black"));
    const auto runs = Probe(*document.RichEdit1->document()).at(0).Runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Text, QStringLiteral("rot"));
    EXPECT_EQ(runs[0].Color, QColor(255, 0, 0));
    // The dialog lists installed faces: it offers the one shown for the control's font.
    EXPECT_EQ(runs[0].Family, QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
    EXPECT_EQ(runs[0].Points, 8);
    EXPECT_FALSE(runs[0].Bold);
}

bool PdfHasTitle(const QByteArray& pdf, const QString& title) {
    QByteArray utf16BigEndian;
    // Each character goes in as two bytes, high one first: "U" (0x55) becomes 00 55. The empty
    // QByteArray in front makes the plus signs append; two chars alone would be added up as
    // numbers.
    for (const QChar c : title) utf16BigEndian += QByteArray() + char(c.unicode() >> 8) + char(c.unicode() & 0xFF);
    return pdf.contains("/Title") && pdf.contains(utf16BigEndian);
}

// A new document prints with the job title "Untitled", as its caption reads;
// a cancelled print dialog prints nothing.
TEST_F(TextEditorDialogs, PrintSendsTheWholeTextAsAJobNamedAfterTheDocument) {
    const QString pdf = FilePath(QStringLiteral("druck.pdf"));
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("Seite eins"));
    DialogScript dialogs;
    // One answer for each command below: the first Drucken1 is cancelled, the second accepted,
    // then the printer setup accepted.
    dialogs.Cancel().Accept().Accept();
    Trigger(document, "Drucken1");
    // Checked between the two print commands, since the second one writes to the same path.
    EXPECT_FALSE(QFile::exists(pdf));
    Trigger(document, "Drucken1");
    Trigger(document, "Druckereinrichten1");
    SetPrintOutputHook(previous);

    ASSERT_EQ(dialogs.ShownDialogs().size(), 3u);
    EXPECT_EQ(dialogs.ShownDialogs()[1].Kind, DialogKind::Print);
    EXPECT_EQ(dialogs.ShownDialogs()[2].Kind, DialogKind::PrinterSetup);
    const QByteArray bytes = ReadFile(QStringLiteral("druck.pdf"));
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfHasTitle(bytes, QStringLiteral("Untitled")));
    EXPECT_EQ(document.Caption(), QStringLiteral("Untitled"));
}

// The print dialog the user confirms is the only one: the job goes where it chose.
TEST_F(TextEditorDialogs, PrintAsksForThePrinterOnce) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("Seite eins"));
    const QString pdf = FilePath(QStringLiteral("gewaehlt.pdf"));
    int asked = 0;
    const DialogHandler previousDialogs = SetDialogHandler(nullptr);   // the real print command
    // Stands in for the user's choice in the print dialog by turning the printer into a PDF
    // writer. A second request would raise asked to 2.
    const PrintDialogHandler previousPrint = SetPrintDialogHandler([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Trigger(document, "Drucken1");
    SetPrintDialogHandler(previousPrint);
    SetDialogHandler(previousDialogs);
    EXPECT_EQ(asked, 1);
    // A page at this path shows that the settings made in the handler reached the job.
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

}  // namespace
}  // namespace kv::test
