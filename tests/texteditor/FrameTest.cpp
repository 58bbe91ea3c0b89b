/*
 * Checks the editor's frame from outside: each test starts with the one untitled document the
 * fixture opens, triggers menu commands by object name or sends keys, and then reads which
 * documents, menus and window positions result. Settle lets deferred deletes and queued menu
 * changes run before counts and menus are read. Menu entries are compared by action pointer, so
 * equal titles in two documents cannot be confused. Tests that expect a question script the
 * answers before the command that asks.
 */
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "platform/richtext/RichEdit.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "texteditor/EditorFixture.h"

namespace kv::test {

using namespace kv::texteditor;
namespace {

QStringList MenuTitles(const QMenuBar* bar) {
    QStringList titles;
    for (const QAction* action : bar->actions()) titles << action->text();
    return titles;
}

// A document's parent is the sub-window that the MDI area moves and arranges, so positions are
// read there. The cast gives null for any other parent, and the callers rely on a sub-window being
// there.
QMdiSubWindow* WindowOf(TextDocumentWindow& document) { return qobject_cast<QMdiSubWindow*>(document.parentWidget()); }

using TextEditorFrame = TextEditorTest;

TEST_F(TextEditorFrame, StartsWithOneUntitledDocumentWhoseMenuTheFrameShows) {
    EXPECT_EQ(gTextEditorWindow->Caption(), QStringLiteral("Kalvoria Text editor"));
    EXPECT_EQ(gTextEditorWindow->HelpContext, 13100);
    ASSERT_EQ(DocumentCount(), 1u);
    TextDocumentWindow& document = Document();
    EXPECT_EQ(document.Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(document.DocumentPath, QStringLiteral("ohne Namen"));
    EXPECT_EQ(document.RichEdit1->Font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(document.RichEdit1->Font().pointSize(), 8);
    EXPECT_FALSE(document.RichEdit1->WordWrap());
    EXPECT_EQ(document.RichEdit1->ScrollBars(), RichEdit::ScrollStyle::None);
    EXPECT_TRUE(document.Links1->Checked());
    EXPECT_FALSE(document.RichEdit1->Modified());

    EXPECT_EQ(MenuTitles(gTextEditorWindow->ShownMenu()),
              (QStringList{"&File", "&Edit", "&Character", "&Window", "&Help"}));
    // Equal titles could come from any bar; the same action pointer proves that this document's
    // own entry is shown.
    EXPECT_EQ(gTextEditorWindow->ShownMenu()->actions().at(0), document.Datei1->Action());
    EXPECT_TRUE(gTextEditorWindow->ShownMenu()->isVisible());
    EXPECT_FALSE(gTextEditorWindow->MainMenu1->isVisible());
    EXPECT_FALSE(document.MainMenu1->isVisible());
}

TEST_F(TextEditorFrame, HelpOpensTheEditorsPageOfTheHelpFileBelowTheStartFolder) {
    HelpRecorder help;
    Trigger(Document(), "Hilfe1");
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].What, HelpRequest::Kind::Context);
    EXPECT_EQ(help.Requests()[0].Context, 13100);
    EXPECT_EQ(help.Requests()[0].HelpFile, QDir::currentPath() + QStringLiteral("/Help/KVHelp.hlp"));
    EXPECT_EQ(BaseFolder, QDir::currentPath());
}

TEST_F(TextEditorFrame, FrameMenuReturnsWhenTheLastDocumentCloses) {
    Trigger(Document(), "Schliessen1");
    Settle();
    EXPECT_EQ(DocumentCount(), 0u);
    // While a document is open the shown bar is neither of the two MainMenu1, as both are hidden;
    // with none left it is the frame's own bar itself, with just its File menu.
    EXPECT_EQ(gTextEditorWindow->ShownMenu(), gTextEditorWindow->MainMenu1);
    EXPECT_TRUE(gTextEditorWindow->MainMenu1->isVisible());
    EXPECT_EQ(MenuTitles(gTextEditorWindow->ShownMenu()), QStringList{"&File"});

    Trigger(*gTextEditorWindow, "Neu1");
    Settle();
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(gTextEditorWindow->ShownMenu()->actions().at(0), Document().Datei1->Action());
}

TEST_F(TextEditorFrame, ActiveDocumentsMenuIsShown) {
    Trigger(Document(), "Neu1");   // the document's New acts as the frame's
    Settle();
    ASSERT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(gTextEditorWindow->ActiveDocument(), &Document(1));
    EXPECT_EQ(gTextEditorWindow->ShownMenu()->actions().at(1), Document(1).Bearbeiten1->Action());

    // No Settle follows, so the bar has to change within the activation itself, not in a queued
    // event.
    gTextEditorWindow->findChild<QMdiArea*>()->setActiveSubWindow(WindowOf(Document(0)));
    EXPECT_EQ(gTextEditorWindow->ShownMenu()->actions().at(1), Document(0).Bearbeiten1->Action());

    Trigger(Document(0), "Schliessen1");
    Settle();
    // Documents are listed oldest first, so after the first one closes, Document(0) means the
    // window that was Document(1), and its Bearbeiten1 must now be in the bar.
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(gTextEditorWindow->ShownMenu()->actions().at(1), Document(0).Bearbeiten1->Action());
}

// A new window does not hide the titles of those before it.
TEST_F(TextEditorFrame, NewDocumentsOpenBelowAndRightOfTheOnesBefore) {
    Trigger(*gTextEditorWindow, "Neu1");
    // Document(1) is asked for without a Settle in between: the list has to hold the new document
    // as soon as the command returns, since at() throws for an index out of range.
    Trigger(Document(1), "Neu1");
    Settle();
    ASSERT_EQ(DocumentCount(), 3u);
    EXPECT_EQ(WindowOf(Document(0))->pos(), QPoint(0, 0));
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QPoint before = WindowOf(Document(i - 1))->pos();
        const QPoint now = WindowOf(Document(i))->pos();
        EXPECT_GT(now.x(), before.x());
        EXPECT_GE(now.y(), before.y() + 16);   // at least a title bar lower
        EXPECT_EQ(now.x() - before.x(), now.y() - before.y());
    }
}

TEST_F(TextEditorFrame, TileAndCascadeArrangeTheDocuments) {
    Trigger(*gTextEditorWindow, "Neu1");
    Trigger(*gTextEditorWindow, "Neu1");
    Settle();
    ASSERT_EQ(DocumentCount(), 3u);
    Trigger(Document(), "Neben1");
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(WindowOf(Document(i))->geometry().intersects(WindowOf(Document(j))->geometry()));
        }
    }
    Trigger(Document(), "Hinter1");
    std::vector<QPoint> corners;
    for (std::size_t i = 0; i < 3; ++i) corners.push_back(WindowOf(Document(i))->pos());
    // The test does not presume in which order the documents are cascaded, so the corners are
    // sorted from top to bottom before neighbours are compared.
    std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    EXPECT_LT(corners[0].x(), corners[1].x());
    EXPECT_LT(corners[1].x(), corners[2].x());
    EXPECT_LT(corners[0].y(), corners[1].y());
}

// Two documents with formatted text, tiled side by side (a picture for people
// to look at under KV_SHOTS).
TEST_F(TextEditorFrame, TwoFormattedDocumentsTiled) {
    WriteFile(QStringLiteral("brief.rtf"),
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red200\\green0\\blue0;}"
              "\\pard\\qc\\f0\\fs32\\b Einladung\\b0\\par\\pard\\f1\\fs24 Liebe Gr\\'fc\\'dfe an "
              "{\\i\\cf1 alle} Sch\\'fcler,\\par\\pard\\qr\\f0\\fs20\\ul Kalvoria\\ulnone\\par}");
    Document().LoadDocument(FilePath(QStringLiteral("brief.rtf")));
    Trigger(*gTextEditorWindow, "Neu1");
    Settle();
    Type(Document(1), QStringLiteral("Zweites Dokument\nmit zwei Zeilen"));
    Trigger(Document(1), "Neben1");
    Settle();
    const QRect first = WindowOf(Document(0))->geometry();
    const QRect second = WindowOf(Document(1))->geometry();
    EXPECT_FALSE(first.intersects(second));
    EXPECT_TRUE(gTextEditorWindow->findChild<QMdiArea*>()->rect().contains(first.united(second)));
    // The file ends three paragraphs with \par, and the count of 3 shows that the last one adds no
    // empty paragraph behind it.
    EXPECT_EQ(Document(0).RichEdit1->document()->blockCount(), 3);
    Snapshot(*gTextEditorWindow, QStringLiteral("two-documents"));
}

TEST_F(TextEditorFrame, EscClosesTheDocumentItIsTypedIn) {
    Trigger(*gTextEditorWindow, "Neu1");
    Settle();
    // This reference dies with the document during the Settle below; afterwards only the count and
    // the frame are read.
    TextDocumentWindow& second = Document(1);
    second.RichEdit1->setFocus();
    QTest::keyClick(second.RichEdit1, Qt::Key_Escape);
    Settle();
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_TRUE(gTextEditorWindow->isVisible());
}

// What a user reads of a new document is English: the pop-up menu has the
// captions of the edit menu, every menu caption of the document and the frame
// is free of German, and the question on closing names it "Untitled", as its
// caption does, not by the marker it carries in place of a path.
TEST_F(TextEditorFrame, ANewDocumentSpeaksEnglish) {
    TextDocumentWindow& document = Document();
    const struct {
        const char* name;
        const char* caption;
    } rows[] = {
        {"Ausschneiden2", "&Cut"}, {"Kopieren2", "&Copy"}, {"Einfuegen2", "&Paste"},
        {"Ausschneiden1", "&Cut"}, {"Kopieren1", "&Copy"}, {"Einfuegen1", "&Paste"},
    };
    for (const auto& r : rows) EXPECT_EQ(Caption(document, r.name), QString::fromLatin1(r.caption)) << r.name;
    // The search is case-sensitive and finds parts of words, so the three lower-case umlauts also
    // catch words that are not listed, and "ohne Namen" catches the path marker should it reach a
    // caption.
    const char16_t* const german[] = {u"Datei", u"Speichern", u"\u00d6ffnen", u"Drucken", u"Ausschneiden", u"Kopieren",
                                      u"Einf\u00fcgen", u"Alle", u"ohne Namen", u"\u00e4", u"\u00f6", u"\u00fc"};
    QStringList captions{document.Caption(), gTextEditorWindow->Caption()};
    for (const QObject* root : {static_cast<const QObject*>(&document), static_cast<const QObject*>(gTextEditorWindow)})
        for (const MenuItem* item : root->findChildren<MenuItem*>()) captions << item->Caption();
    for (const QString& caption : captions)
        for (const char16_t* word : german)
            EXPECT_FALSE(caption.contains(QString::fromUtf16(word))) << caption.toStdString();

    Type(document, QStringLiteral("Notiz"));
    MessageBoxScript boxes;
    // Cancel keeps the document open, so the reference taken at the start is still valid when its
    // path is read at the end.
    boxes.Answer(mrCancel);
    Trigger(document, "Schliessen1");
    Settle();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Save changes to Untitled?"));
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(document.DocumentPath, QStringLiteral("ohne Namen"));
}

// Closing the frame asks about each changed document; one Cancel keeps all.
TEST_F(TextEditorFrame, ClosingTheFrameAsksEveryChangedDocument) {
    Trigger(*gTextEditorWindow, "Neu1");
    Settle();
    Type(Document(0), QStringLiteral("first"));
    Type(Document(1), QStringLiteral("second"));
    {
        MessageBoxScript boxes;
        // No lets the closing go on to the second document, whose Cancel then stops it for both:
        // the first document stays open too, although it was answered with No.
        boxes.Answer(mrNo).Answer(mrCancel);
        Trigger(Document(), "Beenden1");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Save changes to Untitled?"));
        EXPECT_EQ(boxes.Shown()[0].Buttons, mbYes | mbNo | mbCancel);
        EXPECT_TRUE(gTextEditorWindow->isVisible());
        EXPECT_EQ(DocumentCount(), 2u);
    }
    // The block above ended the first script, so this one counts its own questions. Both documents
    // are asked about again, as the earlier No did not mark the first one as unchanged, and
    // answering No twice lets the frame close.
    MessageBoxScript boxes;
    boxes.Answer(mrNo).Answer(mrNo);
    gTextEditorWindow->setFocus();
    QTest::keyClick(gTextEditorWindow, Qt::Key_Escape);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_FALSE(gTextEditorWindow->isVisible());
}

}  // namespace
}  // namespace kv::test
