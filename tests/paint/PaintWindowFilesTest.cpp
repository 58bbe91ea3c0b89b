// Pictures and files in the main window: save as and open give the same
// pixels, damaged files leave the picture alone, unsaved changes are asked
// about, and the new-picture dialog makes the size chosen.
#include "PaintWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>

#include "paint/PaintOpenDialog.h"
#include "paint/PaintNewPictureDialog.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

using namespace kv::paint;
namespace {

// Gives each test a fresh folder beside the window: the member is made with the fixture object and
// removed, files included, when that object is destroyed, which is after TearDown has freed the
// forms.
class PaintWindowFiles : public PaintWindowTest {
protected:
    // The base goes first, since it creates the window and the picture. A failed assertion here
    // makes the test framework skip the test body, so no test writes to a path without a folder.
    void SetUp() override {
        PaintWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
    }
    // Joins the names and neither creates nor checks anything. That is why a test can pass
    // missing-folder/x.bmp to get a save that must fail.
    QString PathOf(const char* name) const { return folder_.path() + u'/' + QString::fromLatin1(name); }

    // A few colours, so that a wrong pixel format or row order shows.
    static void PaintSample() {
        // The corners are those of the 200 x 150 picture of the default ShowWindow, so a test that
        // shows another size needs other points. RGB(12, 34, 56) has three different channels,
        // which makes swapped red and blue visible.
        Canvas& c = Picture->Canvas();
        c.SetPixel(0, 0, clRed);
        c.SetPixel(199, 0, clLime);
        c.SetPixel(0, 149, clBlue);
        c.SetPixel(199, 149, RGB(12, 34, 56));
        c.MoveTo(10, 10);
        c.LineTo(120, 90);
    }
    // Opens a file of the folder through the open dialog.
    void OpenThroughDialog(ModalScript& modal, const char* name) {
        // Registers the handler and returns: it runs inside the later Trigger, once the dialog is
        // up. Call this before the Trigger and keep modal and the text behind name alive until
        // then.
        modal.Expect("LadenDialog", [this, name](Form& form) {
            auto& dialog = static_cast<TLadenDialog&>(form);
            dialog.SetDirectory(folder_.path());
            const auto items = dialog.FileListBox1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            // Looks the row up by name, because it depends on the other files in the folder. The
            // index is set without the click that Choose plays:
            // DamagedFilesAreRefusedAndThePictureStays counts a single box, the one that follows
            // BtnOK, whereas a Choose on a damaged file brings up the preview's own message.
            dialog.FileListBox1->SetItemIndex(dialog.FileListBox1->row(items.first()));
            Click(dialog, "BtnOK");
        });
    }

    QTemporaryDir folder_;
};

TEST_F(PaintWindowFiles, ASavedPictureOpensPixelIdentical) {
    PaintSample();
    PictureModified = true;
    // A deep copy, as QImage shares its pixels between plain copies; the comparisons below need
    // pixels that later drawing cannot reach.
    const QImage drawn = Picture->Image().copy();
    {
        DialogScript dialogs;
        dialogs.Save(PathOf("sample.bmp"));
        Trigger(Window(), "Sichernals1");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save picture"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Bitmap *.bmp|*.bmp"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].DefaultExt, QStringLiteral("bmp"));
    }
    EXPECT_FALSE(PictureModified);
    EXPECT_EQ(PictureFileName, PathOf("sample.bmp"));

    Picture->Canvas().FillRect(0, 0, 200, 150);   // white again, unsaved
    Picture->Canvas().SetPixel(5, 5, clBlack);
    PictureModified = true;
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    ModalScript modal;
    OpenThroughDialog(modal, "sample.bmp");
    Trigger(Window(), "Laden1");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Do you want to save changes ?"));
    EXPECT_EQ(boxes.Shown()[0].Caption, QStringLiteral("Question"));
    EXPECT_EQ(Picture->Image(), drawn);
    EXPECT_FALSE(PictureModified);
    EXPECT_EQ(PictureFileName, PathOf("sample.bmp"));
    EXPECT_EQ(ViewAt(199, 149), RGB(12, 34, 56));

    // The stroke gives undo something to take back. Undo must lead to the opened picture and not
    // to the white one with the black dot that was there before it.
    Drag({{50, 50}, {60, 60}});
    Trigger(Window(), "Rueckgaengig1");   // the undo copy was taken at opening
    EXPECT_EQ(Picture->Image(), drawn);
}

TEST_F(PaintWindowFiles, SaveWritesToTheFileOfThePicture) {
    PaintSample();
    {
        DialogScript dialogs;
        dialogs.Save(PathOf("first.bmp"));
        Trigger(Window(), "Sichern1");   // no file yet: asks for one
        EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
    }
    // Set after the first save, and off the sample's line, which passes x = 100 near y = 75.
    // Finding it red in the file therefore proves that the second save wrote.
    Picture->Canvas().SetPixel(100, 100, clRed);
    PictureModified = true;
    QTest::keyClick(View(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(PictureModified);
    Bitmap reread;
    reread.LoadFromFile(PathOf("first.bmp"));
    EXPECT_EQ(reread.Canvas().Pixel(100, 100), clRed);
}

TEST_F(PaintWindowFiles, CancellingTheSaveDialogSavesNothing) {
    PictureModified = true;
    DialogScript dialogs;
    dialogs.Cancel();
    Click(Window(), "SpeedButton7");
    EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
    EXPECT_TRUE(PictureModified);
    EXPECT_TRUE(PictureFileName.isEmpty());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(PaintWindowFiles, AFailedSaveIsReportedAndKeepsTheChanges) {
    PictureModified = true;
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Save(PathOf("missing-folder/x.bmp"));
    Trigger(Window(), "Sichernals1");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_TRUE(PictureModified);
    // The chosen name stays with the picture although nothing was written; the flag still set is
    // what marks the picture as unsaved.
    EXPECT_EQ(PictureFileName, PathOf("missing-folder/x.bmp"));
}

TEST_F(PaintWindowFiles, DamagedFilesAreRefusedAndThePictureStays) {
    QByteArray good;
    {
        Bitmap small(4, 3);
        small.SaveToFile(PathOf("good.bmp"));
        QFile file(PathOf("good.bmp"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    struct Damage { const char* name; QByteArray bytes; const char* reason; };
    QByteArray hugeHeader = good;
    // The bitmap's info header begins at byte 14 with its own size, lowest byte first. F0 FF FF FF
    // reads as 0xFFFFFFF0 = 4294967280, the number in the expected message.
    hugeHeader[14] = '\xF0';
    hugeHeader[15] = hugeHeader[16] = hugeHeader[17] = '\xFF';
    const Damage damages[] = {
        {"truncated.bmp", good.left(good.size() - 5), "The file is truncated: part of the picture is missing."},
        {"header.bmp", hugeHeader, "The bitmap header is damaged: it claims 4294967280 bytes."},
        {"text.bmp", QByteArray("this is no picture at all"), "The file is not a bitmap (BMP) file."},
    };
    PaintSample();
    // Unmodified, so no question about changes comes up and the one box counted below is the
    // error. The file name is a mark to be found unchanged; no such file is needed.
    PictureModified = false;
    PictureFileName = QStringLiteral("/somewhere/old.bmp");
    const QImage before = Picture->Image().copy();
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QFile file(PathOf(d.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(d.bytes);
        file.close();
        MessageBoxScript boxes;
        ModalScript modal;
        OpenThroughDialog(modal, d.name);
        Trigger(Window(), "Laden1");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("The picture \"%1\" cannot be opened.\n%2")
                                             .arg(PathOf(d.name), QString::fromLatin1(d.reason)));
        EXPECT_EQ(Picture->Image(), before);
        EXPECT_EQ(PictureFileName, QStringLiteral("/somewhere/old.bmp"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A file that is no bitmap, or a damaged one, is named in the preview's
// message with the reason; the dialog stays open.
TEST_F(PaintWindowFiles, ThePreviewShowsAFileAndComplainsAboutADamagedOne) {
    Bitmap small(7, 5);
    small.SaveToFile(PathOf("a.bmp"));
    struct Refused { const char* name; QByteArray bytes; const char* reason; };
    // The first has the letters BM but ends after 9 bytes, less than the 14 of a bitmap's file
    // header; the second is long enough but does not begin with BM. So the two reach different
    // reasons.
    const Refused refused[] = {
        {"b.bmp", "BM-broken", "The file is too short to be a bitmap."},
        {"notes.bmp", "These are notes, written as text\r\nand saved under a picture's name.\r\n",
         "The file is not a bitmap (BMP) file."},
    };
    for (const Refused& r : refused) {
        QFile file(PathOf(r.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(r.bytes);
    }
    MessageBoxScript boxes;
    ModalScript modal;
    modal.Expect("LadenDialog", [this, &boxes, &refused](Form& form) {
        auto& dialog = static_cast<TLadenDialog&>(form);
        dialog.SetDirectory(folder_.path());
        ASSERT_EQ(dialog.FileListBox1->count(), 3);
        Choose(dialog, "FileListBox1", 0);
        EXPECT_EQ(dialog.Image1->Picture().size(), QSize(7, 5));
        // Row 0 is a.bmp and the refused files follow in name order, so row 1 belongs to
        // refused[0] and row 2 to refused[1]. The check of the item's text guards that order.
        for (int row = 1; row <= 2; ++row) {
            const Refused& r = refused[row - 1];
            SCOPED_TRACE(r.name);
            ASSERT_EQ(dialog.FileListBox1->item(row)->text(), QString::fromLatin1(r.name));
            Choose(dialog, "FileListBox1", row);
            ASSERT_EQ(boxes.Shown().size(), static_cast<std::size_t>(row));
            const MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.Text, QStringLiteral("The picture \"%1\" could not be read!\n%2")
                                    .arg(PathOf(r.name), QString::fromLatin1(r.reason)));
            EXPECT_EQ(box.Caption, QStringLiteral("Problem"));
            EXPECT_EQ(box.Type, MsgDlgType::Error);
            EXPECT_TRUE(dialog.isVisible());   // the dialog stays open
        }
        Click(dialog, "Btn_Fertig");
    });
    const QImage before = Picture->Image().copy();
    Trigger(Window(), "Laden1");
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(ChosenPath.isEmpty());
    EXPECT_EQ(Picture->Image(), before);
}

// A file refused after a good picture: the preview no longer shows that
// picture beside the refused file's name, but is empty, as in a new dialog;
// the good file clicked again shows once more.
TEST_F(PaintWindowFiles, ARefusedFileEmptiesThePreviewOfTheFileBefore) {
    Bitmap good(300, 400);   // larger than the preview, which then scrolls
    good.Canvas().Brush.SetColor(clRed);
    good.Canvas().FillRect(0, 0, 300, 400);
    good.SaveToFile(PathOf("a.bmp"));
    QFile notes(PathOf("notes.bmp"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("These are notes, written as text\r\nand saved under a picture's name.\r\n");
    // Closed by hand, since notes lives to the end of the test and its text could otherwise still
    // be in the buffer when the dialog reads the file.
    notes.close();
    MessageBoxScript boxes;
    ModalScript modal;
    modal.Expect("LadenDialog", [this, &boxes](Form& form) {
        auto& dialog = static_cast<TLadenDialog&>(form);
        dialog.SetDirectory(folder_.path());
        ASSERT_EQ(dialog.FileListBox1->count(), 2);
        // Taken before a file is chosen: the reference for what a cleared preview looks like.
        const QImage empty = dialog.ScrollBox1->grab().toImage();
        Choose(dialog, "FileListBox1", 0);
        const QImage picture = dialog.ScrollBox1->grab().toImage();
        EXPECT_TRUE(picture != empty) << "the good picture is not shown";
        EXPECT_EQ(picture.pixelColor(40, 40), QColor(Qt::red));
        Choose(dialog, "FileListBox1", 1);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(PathOf("notes.bmp")));
        EXPECT_EQ(dialog.FileListBox1->currentItem()->text(), QStringLiteral("notes.bmp"));
        EXPECT_TRUE(dialog.ScrollBox1->grab().toImage() == empty) << "the preview still shows a picture";
        Choose(dialog, "FileListBox1", 0);
        // The whole box is compared, scroll bars included, so the picture must come back at the
        // same scroll position as at first.
        EXPECT_TRUE(dialog.ScrollBox1->grab().toImage() == picture) << "the good picture is not shown again";
        Click(dialog, "Btn_Fertig");
    });
    Trigger(Window(), "Laden1");
    EXPECT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(PaintWindowFiles, InsertFromFloatsAFileAsSelection) {
    // Floating at the view's corner, the file covers columns 0 to 2 and rows 0 to 1. So (2, 1) is
    // its last pixel, and (3, 1) beside it must stay white.
    Bitmap red(3, 2);
    red.Canvas().Brush.SetColor(clRed);
    red.Canvas().FillRect(0, 0, 3, 2);
    red.SaveToFile(PathOf("red.bmp"));
    ModalScript modal;
    OpenThroughDialog(modal, "red.bmp");
    Trigger(Window(), "Einfuegenaus1");
    ASSERT_TRUE(SelectionActive);
    EXPECT_TRUE(PictureModified);
    EXPECT_EQ(ViewAt(2, 1), clRed);
    Drag({{100, 100}});
    EXPECT_EQ(At(2, 1), clRed);
    EXPECT_EQ(At(3, 1), clWhite);
}

TEST_F(PaintWindowFiles, NewAsksAboutChangesAndMakesThePictureSizeChosen) {
    struct Case { int choice; const char* width; const char* height; QSize size; };
    // Choice 3 takes the size from the two fields, starting from 800 x 600. An empty height keeps
    // the width given, 640 x 600, while an empty width leaves 800 x 600 even with 300 as height.
    const Case cases[] = {{0, "", "", {640, 480}}, {3, "640", "", {640, 600}}, {3, "", "300", {800, 600}},
                          {3, "321", "123", {321, 123}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choice << " " << c.width << " x " << c.height);
        PictureModified = true;
        MessageBoxScript boxes;
        boxes.Answer(mrNo);
        ModalScript modal;
        modal.Expect("DateiNeu", [&c](Form& form) {
            auto& dialog = static_cast<TDateiNeu&>(form);
            EXPECT_EQ(dialog.ComboBox1->Text(), QStringLiteral("800 x 600"));
            EXPECT_FALSE(dialog.Edit1->isVisible());
            Choose(dialog, "ComboBox1", c.choice);
            EXPECT_EQ(dialog.Edit1->isVisible(), c.choice == 3);
            dialog.Edit1->SetText(QString::fromLatin1(c.width));
            dialog.Edit2->SetText(QString::fromLatin1(c.height));
            Click(dialog, "BtnOK");
        });
        Click(Window(), "SpeedButton1");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Caption, QStringLiteral("Question"));
        EXPECT_EQ(QSize(Picture->Width(), Picture->Height()), c.size);
        // The undo copy has to change size too, otherwise undo would bring back a picture of the
        // old size.
        EXPECT_EQ(QSize(UndoPicture->Width(), UndoPicture->Height()), c.size);
        EXPECT_EQ(At(c.size.width() - 1, c.size.height() - 1), clWhite);
        EXPECT_FALSE(PictureModified);
    }
}

TEST_F(PaintWindowFiles, NewLeftWithAbortKeepsThePixelsButForgetsTheFile) {
    PaintSample();
    PictureFileName = PathOf("old.bmp");
    PictureModified = false;
    const QImage before = Picture->Image().copy();
    ModalScript modal;
    modal.Expect("DateiNeu", [](Form& form) { Click(form, "Btn_Fertig"); });
    Trigger(Window(), "Neu1");
    EXPECT_EQ(Picture->Image(), before);
    // The name goes even though the dialog was left without a new picture, so the next save cannot
    // overwrite old.bmp unasked.
    EXPECT_TRUE(PictureFileName.isEmpty());
    DialogScript dialogs;
    dialogs.Cancel();
    Trigger(Window(), "Sichern1");   // asks for a file name again
    EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
}

TEST_F(PaintWindowFiles, ClosingWithChangesSavesWhenAnsweredYes) {
    PaintSample();
    // The picture already has a file name, so the answer Yes saves without a save dialog.
    PictureFileName = PathOf("closing.bmp");
    PictureModified = true;
    MessageBoxScript boxes;
    boxes.Answer(mrYes);
    Trigger(Window(), "Beenden1");
    // The form is deleted later through the event queue; without running that, Hauptformular would
    // still be set.
    ProcessDeferredDeletes();
    EXPECT_EQ(Hauptformular, nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Caption, QStringLiteral("Question"));
    EXPECT_TRUE(QFile::exists(PathOf("closing.bmp")));
}

}  // namespace
}  // namespace kv::test
