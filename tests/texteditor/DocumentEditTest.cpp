#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

#include "platform/richtext/RichEdit.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "texteditor/EditorFixture.h"

namespace kv::test {

using namespace kv::texteditor;
namespace {

using TextEditorEditing = TextEditorTest;

void OpenEditMenu(TextDocumentWindow& document) { emit document.Bearbeiten1->SubMenu()->aboutToShow(); }

// Opening "&Edit" enables cut, copy and delete for a selection and paste for
// text on the clipboard; the pop-up menu keeps that state.
TEST_F(TextEditorEditing, EditMenuFollowsSelectionAndClipboard) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("Hallo Welt"));
    QApplication::clipboard()->clear();
    OpenEditMenu(document);
    for (MenuItem* item : {document.Ausschneiden1, document.Kopieren1, document.Loeschen1, document.Einfuegen1,
                           document.Ausschneiden2, document.Kopieren2, document.Einfuegen2}) {
        SCOPED_TRACE(item->Name().toStdString());
        EXPECT_FALSE(item->Enabled());
    }
    EXPECT_TRUE(document.Allesauswaehlen1->Enabled());

    Select(document, 0, 5);
    OpenEditMenu(document);
    Trigger(document, "Kopieren1");
    OpenEditMenu(document);
    for (MenuItem* item : {document.Ausschneiden1, document.Kopieren1, document.Loeschen1, document.Einfuegen1,
                           document.Ausschneiden2, document.Kopieren2, document.Einfuegen2}) {
        SCOPED_TRACE(item->Name().toStdString());
        EXPECT_TRUE(item->Enabled());
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hallo"));
}

TEST_F(TextEditorEditing, EditCommandsGoThroughTheClipboard) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("eins zwei"));
    Select(document, 0, 5);
    OpenEditMenu(document);
    Trigger(document, "Ausschneiden2");
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("zwei"));
    document.RichEdit1->moveCursor(QTextCursor::End);
    OpenEditMenu(document);
    Trigger(document, "Einfuegen1");
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("zweieins "));
    Select(document, 0, 4);
    OpenEditMenu(document);
    Trigger(document, "Loeschen1");
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("eins "));
    Trigger(document, "Allesauswaehlen1");
    EXPECT_EQ(document.RichEdit1->SelLength(), 5);
    EXPECT_TRUE(document.RichEdit1->Modified());
}

// Ins pastes through the menu's shortcut; Del removes the selection, or the
// character after the caret when nothing is selected.
TEST_F(TextEditorEditing, InsPastesAndDelDeletes) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    OpenEditMenu(document);
    Select(document, 1, 1);
    QTest::keyClick(document.RichEdit1, Qt::Key_Insert);
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("aXYbc"));
    Select(document, 0, 3);
    QTest::keyClick(document.RichEdit1, Qt::Key_Delete);
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("bc"));
    Select(document, 0, 0);
    QTest::keyClick(document.RichEdit1, Qt::Key_Delete);
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("c"));
}

TEST_F(TextEditorEditing, AlignmentItemsAlignTheSelectedParagraphsAndMoveTheCheckMark) {
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("one\ntwo\nthree"));
    Select(document, 2, 5);
    Trigger(document, "Zentriert1");
    EXPECT_TRUE(document.Zentriert1->Checked());
    EXPECT_FALSE(document.Links1->Checked());
    EXPECT_FALSE(document.Rechts1->Checked());
    QTextBlock block = document.RichEdit1->document()->firstBlock();
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(block.next().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(block.next().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    Select(document, 9, 9);
    Trigger(document, "Rechts1");
    EXPECT_TRUE(document.Rechts1->Checked());
    EXPECT_FALSE(document.Zentriert1->Checked());
    EXPECT_EQ(block.next().next().blockFormat().alignment(), Qt::AlignRight);
}

TEST_F(TextEditorEditing, WordWrapSwitchesTheScrollBars) {
    TextDocumentWindow& document = Document();
    Trigger(document, "Zeilenumbruch1");
    EXPECT_TRUE(document.RichEdit1->WordWrap());
    EXPECT_EQ(document.RichEdit1->ScrollBars(), RichEdit::ScrollStyle::Vertical);
    EXPECT_TRUE(document.Zeilenumbruch1->Checked());
    Trigger(document, "Zeilenumbruch1");
    EXPECT_FALSE(document.RichEdit1->WordWrap());
    EXPECT_EQ(document.RichEdit1->ScrollBars(), RichEdit::ScrollStyle::Both);
    EXPECT_FALSE(document.Zeilenumbruch1->Checked());
}

// Wrapped at the window's width, 200,000 words in a 200-point font would be
// taller than the editor can lay out: the switch is refused with an error box,
// and lines, scroll bars and check mark stay as they were.
TEST_F(TextEditorEditing, WordWrapThatWouldMakeTheTextTooTallIsRefused) {
    TextDocumentWindow& document = Document();
    WriteFile(QStringLiteral("lang.rtf"),
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs400 " + QByteArray("ab ").repeated(200000) + "}");
    document.LoadDocument(FilePath(QStringLiteral("lang.rtf")));
    const RichEdit::ScrollStyle scrollBars = document.RichEdit1->ScrollBars();
    MessageBoxScript boxes;
    Trigger(document, "Zeilenumbruch1");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("the text is too long to show: its lines are more than 33554431 pixels high"));
    EXPECT_FALSE(document.RichEdit1->WordWrap());
    EXPECT_EQ(document.RichEdit1->ScrollBars(), scrollBars);
    EXPECT_FALSE(document.Zeilenumbruch1->Checked());
    EXPECT_EQ(document.RichEdit1->document()->characterCount(), 3 * 200000 + 1);
}

// Wrapped, 100,000 words in a 200-point font just fit a window 600 pixels
// wide; made narrower, the window drops the wrap instead of laying the lines
// out where they cannot be reached: an error box says why, and the check mark
// and the scroll bars follow as if wrap had been switched off.
TEST_F(TextEditorEditing, NarrowingAWrappedWindowTooFarDropsTheWrap) {
    TextDocumentWindow& document = Document();
    Trigger(document, "Zeilenumbruch1");
    ASSERT_TRUE(document.RichEdit1->WordWrap());
    document.RichEdit1->setFixedWidth(600);
    WriteFile(QStringLiteral("lang.rtf"),
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs400 " + QByteArray("ab ").repeated(100000) + "}");
    document.LoadDocument(FilePath(QStringLiteral("lang.rtf")));
    QApplication::processEvents();
    ASSERT_TRUE(document.RichEdit1->WordWrap());

    MessageBoxScript boxes;
    document.RichEdit1->setFixedWidth(200);
    QApplication::processEvents();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("the text is too long to show: its lines are more than 33554431 pixels high"));
    EXPECT_FALSE(document.RichEdit1->WordWrap());
    EXPECT_EQ(document.RichEdit1->ScrollBars(), RichEdit::ScrollStyle::Both);
    EXPECT_FALSE(document.Zeilenumbruch1->Checked());
    EXPECT_EQ(document.RichEdit1->document()->characterCount(), 3 * 100000 + 1);
}

}  // namespace
}  // namespace kv::test
