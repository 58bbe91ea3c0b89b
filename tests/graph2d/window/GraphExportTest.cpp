// The graph window's picture in files, on the clipboard and on paper, its
// help command and its text toggle.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "../../platform/print/PdfPages.h"
#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphHelp.h"
#include "graph2d/window/GraphPrintPage.h"
#include "platform/gfx/Clipboard.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/WmfReader.h"
#include "platform/gfx/WmfWriter.h"
#include "platform/print/Printer.h"
#include "platform/print/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/PolynomialsIWindow.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/TaylorSeriesWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

// What the paint box shows: the surface pixels under it.
QImage BoxPixels(GraphWindow& graph, PaintBox* box) {
    // Every box other than Pb_PaintBox2 is read from the first canvas, so a caller passes one of
    // these two boxes and nothing else.
    Canvas& canvas = box == graph.Pb_PaintBox2 ? graph.PaintBox2Canvas() : graph.PaintBox1Canvas();
    const QImage* surface = canvas.Image();
    // A canvas that has no surface yet gives a null image. Reading pixels from that is invalid, so
    // the first test asserts on isNull before it compares anything.
    if (!surface) return {};
    // The box need not begin at the surface's corner: the canvas origin is taken as its top left
    // pixel, and only the box's own width and height are cut out. The fixed RGB32 format lets two
    // pictures be compared with == as well as pixel by pixel.
    return surface->copy(QRect(canvas.Origin(), QSize(box->Width(), box->Height())))
        .convertToFormat(QImage::Format_RGB32);
}

// The area must lie inside the image, since pixel() has no valid result outside it. QRect's bottom
// and right are inclusive, hence the <= in both loops; an empty area runs neither loop and counts
// 0.
int NonWhite(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++count;
    return count;
}

// The largest channel difference of picture(x, y) and source(x + dx, y + dy)
// over the area of the picture, and how many pixels differ at all.
struct Difference {
    int largest = 0;
    // A count of zero here is the test for an exact copy; the mean below is for lossy formats,
    // where single pixels may be off.
    long differing = 0;
    double mean = 0;
};
// The area is given in the picture's coordinates and the offsets lead from there into the source:
// with dy = 4, picture row 0 is held against source row 4. The shifted area has to lie inside the
// source too.
Difference Compare(const QImage& picture, const QImage& source, const QRect& area, int dx, int dy) {
    Difference d;
    double sum = 0;
    long n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = picture.pixel(x, y), b = source.pixel(x + dx, y + dy);
            // The worst of the three colour channels counts and alpha is ignored. For (10, 20, 30)
            // against (12, 20, 25) the differences are 2, 0 and 5, so the pixel counts as 5.
            const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            d.largest = std::max(d.largest, diff);
            if (diff) ++d.differing;
            sum += diff;
            ++n;
        }
    }
    // An empty area gives a mean of 0 and no differing pixels, which looks like a perfect match.
    // That is why tests also check that the compared area is not blank.
    d.mean = n ? sum / double(n) : 0;
    return d;
}

// A file that cannot be opened and a file without content both come back empty, so a check on the
// first bytes fails for either.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns format, width and height, such as "BMP 799 600", from ImageMagick's identify. An empty
// result means the tool is not installed or gave no output; the caller then skips the check
// instead of failing.
QString Identify(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
    // The output is complete only once the process has ended, so this wait has to come before the
    // read. It is limited to ten seconds to keep a hanging tool from blocking the test run.
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

class GraphExportTest : public GraphWindowTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each test gets its own empty
    // folder, which is deleted with the object. Counting the files in it is therefore meaningful.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(GraphExportTest, SavedPicturesHoldTheScreenPixelsInEachFormat) {
    const struct {
        // Counted from 1, in the order of the dialog's filter string: 3 is the JPG entry, 4 the
        // metafile.
        int filterIndex;
        const char* file;
        const char* format;   // as identify names it; empty: not checked there
        // Zero asks for identical pixels. Only JPEG, which is lossy, is allowed a small mean
        // deviation.
        int tolerance;        // largest mean channel difference
    } cases[] = {
        {1, "graph.bmp", "BMP", 0},
        {2, "graph.gif", "GIF", 0},
        {3, "graph.jpg", "JPEG", 2},
        {4, "graph.wmf", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Path(QString::fromLatin1(c.file));
        // Each format gets a window of its own. An ASSERT inside the lambda leaves only the
        // lambda, so the loop still goes on to the next format.
        RunGraphWindow([&](GraphWindow& graph) {
            const QImage box = BoxPixels(graph, graph.Pb_PaintBox1);
            ASSERT_FALSE(box.isNull());
            const int W = graph.Pb_PaintBox1->Width(), H = graph.Pb_PaintBox1->Height();
            test::DialogScript dialogs;
            // The answer has to be queued before the click, because the dialog is shown and the
            // file written by the time Click returns.
            dialogs.Save(path, c.filterIndex);
            graph.M_Ges_Bmp->Click();
            // This has to be an ASSERT, as the following checks read element 0.
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save image"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Bitmaps"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter,
                      QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|Metafile(*.wmf)|*.wmf"));
            // QImage has no reader for metafiles, so the fourth case goes through the program's
            // own WmfReader; the other three are read by Qt, independently of the code that wrote
            // them.
            const QImage saved =
                (c.filterIndex == 4 ? WmfReader::Load(path) : QImage(path)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(saved.isNull());
            // One pixel narrower than the box; the picture is lifted by 4
            // pixels (the box top lies 24 below the reserve, the copy 28).
            EXPECT_EQ(saved.width(), W - 1);
            // The height stays that of the box although the content is lifted, so the bottom rows
            // have no counterpart in the box and are left out of the comparison below.
            EXPECT_EQ(saved.height(), H);
            // Picture rows 0 to H - PaintBoxReserve - 5 are held against box rows 4 to H -
            // PaintBoxReserve - 1. With H = 600 and a reserve of 30, these would be rows 0 to 565
            // and 4 to 569.
            const QRect area(0, 0, W - 1, H - PaintBoxReserve - 4);
            ASSERT_GT(NonWhite(box, area.translated(0, 4)), 100);   // the axes are in it
            const Difference d = Compare(saved, box, area, 0, 4);
            if (c.tolerance == 0) {
                EXPECT_EQ(d.differing, 0);
            } else {
                // JPEG can deviate strongly at single pixels beside thin lines, so the average
                // over the area is judged, not the number of differing pixels.
                EXPECT_LE(d.mean, c.tolerance);
            }
            // The metafile case has an empty name and is not given to the tool.
            if (*c.format) {
                const QString identified = Identify(path);
                if (!identified.isEmpty()) {
                    EXPECT_TRUE(identified.startsWith(QLatin1String(c.format))) << identified.toStdString();
                    // Section 1 onwards is all that follows the first blank: "BMP 799 600" leaves
                    // "799 600".
                    EXPECT_EQ(identified.section(u' ', 1), QStringLiteral("%1 %2").arg(W - 1).arg(H));
                }
            }
        });
    }
}

// Saves the plot alone and looks for it in the file: its columns stay where they are in the
// window, its rows move up, and the strip to its left has to be white.
TEST_F(GraphExportTest, TheGraphicPartIsThePlotBoxAtItsPlace) {
    const QString path = Path(QStringLiteral("plot.bmp"));
    RunGraphWindow([&](GraphWindow& graph) {
        // Taken before the save, so the file is compared with what the plot box showed when the
        // command was given.
        const QImage plot = BoxPixels(graph, graph.Pb_PaintBox2);
        PaintBox* box2 = graph.Pb_PaintBox2;
        test::DialogScript dialogs;
        dialogs.Save(path, 1);
        graph.M_Darst_BMP->Click();
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.width(), graph.Pb_PaintBox1->Width() - 1);
        EXPECT_EQ(saved.height(), box2->Height() + 2);
        // The plot box sits at its own left edge, lifted as the whole picture.
        const int lift = box2->Top() - PaintBoxReserve - 28;
        // The plot box may reach past the right edge of the file, which is one pixel narrower than
        // the outer box. With a file width of 799, Left 45 and a box width of 760, the last common
        // column is min(799, 805) - 1 = 798.
        const int right = std::min(saved.width(), box2->Left() + box2->Width()) - 1;
        // A QRect made from two points includes both. For a plot box whose top lies 24 below the
        // reserve, lift is 24 - 28 = -4, so the area ends at row Height - 5, which shows the last
        // row of the plot.
        const QRect area(QPoint(box2->Left(), 0), QPoint(right, box2->Height() + lift - 1));
        // The offsets undo the placement: file column Left is plot column 0, and with a lift of -4
        // file row 0 is plot row 4.
        EXPECT_EQ(Compare(saved, plot, area, -box2->Left(), -lift).differing, 0);
        EXPECT_EQ(NonWhite(saved, QRect(0, 0, box2->Left(), saved.height())), 0);   // left of the plot
    });
}

// Four saves in one window: refused, confirmed, cancelled, and one with a name that has no
// extension. The file count at the end covers all of them together.
TEST_F(GraphExportTest, SavingAsksBeforeOverwritingAndAddsTheExtensionOfTheKind) {
    const QString existing = Path(QStringLiteral("old.jpg"));
    const QString bare = Path(QStringLiteral("noextension"));
    {
        // The inner scope closes the file, so "old" is on the disk before the window looks for it.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    RunGraphWindow([&](GraphWindow& graph) {
        {
            // Each step has scripts of its own in its own scope, so an answer queued for one step
            // cannot be used up by the next.
            test::DialogScript dialogs;
            test::MessageBoxScript boxes;
            dialogs.Save(existing, 3);
            boxes.Answer(mrNo);
            graph.M_Ges_Bmp->Click();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(existing));
            // After No the old content has to be intact, which also shows that the file is not
            // opened for writing before the question is answered.
            EXPECT_EQ(ReadBytes(existing), QByteArray("old"));
        }
        {
            test::DialogScript dialogs;
            test::MessageBoxScript boxes;
            dialogs.Save(existing, 3);
            boxes.Answer(mrYes);
            graph.M_Ges_Bmp->Click();
            EXPECT_EQ(boxes.Shown().size(), 1u);
            // FF D8 is the marker every JPEG stream starts with, so the old text is gone and the
            // filter index has chosen the format.
            EXPECT_TRUE(ReadBytes(existing).startsWith("\xFF\xD8"));   // a JPEG now
        }
        {
            test::DialogScript dialogs;
            // No name is given here; that nothing was written shows only in the file count at the
            // end.
            dialogs.Cancel();
            graph.M_Ges_Bmp->Click();
        }
        {
            test::DialogScript dialogs;
            dialogs.Save(bare, 1);
            graph.M_Ges_Bmp->Click();
            // The first filter entry adds ".bmp" to the bare name, and "BM" is the signature at
            // the start of a bitmap file.
            EXPECT_TRUE(ReadBytes(bare + QStringLiteral(".bmp")).startsWith("BM"));
        }
    });
    // The two files are old.jpg and noextension.bmp. A file left under the bare name would be a
    // third.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);   // the cancelled save wrote nothing
}

TEST_F(GraphExportTest, CopyGivesTheSavedPictureAndEnablesImplement) {
    const QString path = Path(QStringLiteral("graph.bmp"));
    // The flag is global and outlives the window. It is cleared before the window opens because
    // the insert command is expected to start disabled, and again at the end so that later tests
    // start without a copied picture.
    ImageCopied = 0;
    RunGraphWindow([&](GraphWindow& graph) {
        EXPECT_FALSE(graph.M_Bildeinfuegen->Enabled());
        test::DialogScript dialogs;
        dialogs.Save(path, 1);
        // Saving and copying follow each other with no change to the graph between them, so the
        // file can serve as the reference for the clipboard.
        graph.M_Ges_Bmp->Click();
        graph.M_kopieren_Ges->Click();
        EXPECT_EQ(ImageCopied, 1);
        EXPECT_TRUE(graph.M_Bildeinfuegen->Enabled());
        const QImage copied = ClipboardImage().convertToFormat(QImage::Format_RGB32);
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        // Compare reads both images at the same coordinates, so different sizes have to end the
        // test here.
        ASSERT_EQ(copied.size(), saved.size());
        EXPECT_EQ(Compare(copied, saved, copied.rect(), 0, 0).differing, 0);
    });
    ImageCopied = 0;
}

// Puts the same clipboard picture in twice. Solid, its white covers the graph; transparent, its
// white lets the graph through and only the black square is drawn.
TEST_F(GraphExportTest, ImplementedPicturesReplaceOrLetTheGraphShowThroughWhite) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "solid");
        RunGraphWindow([&](GraphWindow& graph) {
            const QImage before = BoxPixels(graph, graph.Pb_PaintBox1);
            // White with a black square at (100, 100).
            QImage pasted(before.size(), QImage::Format_RGB32);
            // The white is what tells the two commands apart; the square shows that the picture
            // arrived, and where.
            pasted.fill(Qt::white);
            for (int y = 100; y < 120; ++y)
                for (int x = 100; x < 120; ++x) pasted.setPixel(x, y, qRgb(0, 0, 0));
            SetClipboardImage(pasted);
            // Set to 0 so that the 1 expected after the click can only come from the click.
            ClipboardImagePasted = 0;
            (transparent ? graph.M_Bmp_Trans : graph.M_Bmp_Voll)->Click();
            EXPECT_EQ(ClipboardImagePasted, 1);
            const QImage after = BoxPixels(graph, graph.Pb_PaintBox1);
            // Put in 4 pixels lower: the box top lies 24 below the reserve, the copy 20.
            EXPECT_EQ(after.pixel(105, 108) & 0xFFFFFF, 0u);
            // Starts at row 4, where the inserted picture begins, and ends before the reserve at
            // the bottom of the box.
            const QRect area(0, 4, before.width(), before.height() - PaintBoxReserve - 4);
            const int graphPixels = NonWhite(before, area);
            // With a blank graph both branches below would pass whatever the command did.
            ASSERT_GT(graphPixels, 100);
            if (transparent) {
                // Outside the square the graph is unchanged.
                long changed = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        if (!(x >= 100 && x < 120 && y >= 104 && y < 124) && after.pixel(x, y) != before.pixel(x, y))
                            ++changed;
                // The square painted in rows 100 to 119 appears in rows 104 to 123 of the box,
                // which is why the loop leaves out y from 104 to 123.
                EXPECT_EQ(changed, 0);
            } else {
                // The square has 400 pixels, so at most 400 non-white ones may remain; a graph
                // still showing beside it would exceed that.
                EXPECT_LT(NonWhite(after, area), 20 * 20 + 1);   // only the square is left
            }
        });
    }
}

// Loads a small green picture as bitmap and as metafile and finds its edges by single pixels, in
// the paint box and in the picture layer.
TEST_F(GraphExportTest, LoadedPicturesGoIntoTheBoxAndThePictureLayer) {
    // Green is a colour tested for exactly, so white, axes and text do not count as part of the
    // picture. Its 60 by 40 pixels make column 59 the last green one.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 0));
    const QString bmp = Path(QStringLiteral("green.bmp"));
    const QString wmf = Path(QStringLiteral("green.wmf"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    // The metafile is made from the same image, so both cases differ only in the way they are
    // loaded.
    WmfWriter::Save(picture, wmf);
    // The box top lies 24 pixels below the reserve. A bitmap goes into a
    // filled picture 2 rows down and that picture 2 rows further into the box
    // and 2 rows up into the layer; a metafile goes 4 rows down into the box
    // and 2 rows up into the layer.
    const struct {
        const char* name;
        QString path;
        // Both kinds fill box rows 4 to 43, that is 40 rows. In the layer the bitmap starts at 2 -
        // 2 = 0 and ends at 39; the metafile starts at -2, loses its two top rows and ends at 37.
        int boxFirst, boxLast, layerFirst, layerLast;   // the green rows
    } cases[] = {
        {"bitmap", bmp, 4, 43, 0, 39},
        {"metafile", wmf, 4, 43, 0, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunGraphWindow([&](GraphWindow& graph) {
            test::DialogScript dialogs;
            dialogs.Open(c.path, 1);
            ClipboardImagePasted = 0;
            (QString::fromLatin1(c.name) == QStringLiteral("bitmap") ? graph.Bmp1 : graph.WMF)->Click();
            EXPECT_EQ(ClipboardImagePasted, 1);
            // Each kind has its own start folder, so the dialog for metafiles must not open in the
            // one for bitmaps.
            EXPECT_EQ(dialogs.ShownDialogs().at(0).InitialDir,
                      ProgramFolder + (c.path == bmp ? QStringLiteral("/Bitmaps") : QStringLiteral("/WMF")));
            const QImage after = BoxPixels(graph, graph.Pb_PaintBox1);
            const QImage& layer = GraphPicture->Image();
            // The mask drops the alpha byte; (0, 128, 0) is then 0x008000.
            auto green = [](const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0x008000u; };
            // The checks come in pairs on both sides of an edge: the row before the first and the
            // first, column 59 and column 60, the last row and the one after it. A shift by a
            // single pixel fails one of them.
            EXPECT_FALSE(green(after, 10, c.boxFirst - 1));
            EXPECT_TRUE(green(after, 10, c.boxFirst));
            EXPECT_TRUE(green(after, 59, c.boxLast));
            EXPECT_FALSE(green(after, 60, c.boxLast));
            EXPECT_FALSE(green(after, 10, c.boxLast + 1));
            EXPECT_TRUE(green(layer, 10, c.layerFirst));
            EXPECT_TRUE(green(layer, 10, c.layerLast));
            // For the metafile this is row 38, which would be green if the picture had been put
            // into the layer without being moved up.
            EXPECT_FALSE(green(layer, 10, c.layerLast + 1));
        });
    }
}

// Both load commands are given a name for which no file exists: one message, and the box has to
// stay pixel for pixel the same.
TEST_F(GraphExportTest, AMissingFileIsReportedAndChangesNothing) {
    for (const char* item : {"Bmp1", "WMF"}) {
        SCOPED_TRACE(item);
        RunGraphWindow([&](GraphWindow& graph) {
            const QImage before = BoxPixels(graph, graph.Pb_PaintBox1);
            test::DialogScript dialogs;
            test::MessageBoxScript boxes;
            dialogs.Open(Path(QStringLiteral("missing.bmp")), 1);
            // The menu items are found by object name, so the strings in the loop have to match
            // the names set on the form.
            graph.findChild<MenuItem*>(QString::fromLatin1(item))->Click();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("A file with this name does not exist !")));
            EXPECT_EQ(BoxPixels(graph, graph.Pb_PaintBox1), before);
        });
    }
}

// "Load image" with a file that is there but holds no picture of its kind:
// the message names the file and says why, and the box keeps its picture.
TEST_F(GraphExportTest, AFileThatIsNoPictureIsNamedWithTheReason) {
    // A metafile header (no total size given) and its window extent, but no
    // end record.
    const QByteArray unended("\x01\x00\x09\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                             "\x05\x00\x00\x00\x0c\x02\x40\x00\x40\x00",
                             28);
    // Each case gets past the checks of the cases before it and fails at a later one: wrong
    // signature, no content, right signature with unusable data, and a valid metafile header whose
    // records stop too early. The %1 in a message stands for the full path.
    const struct {
        const char* item;
        const char* file;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"Bmp1", "notes.bmp", "Plain text, saved under a picture's name.\r\n",
         "Bitmap image \"%1\" is not valid. The file is not a bitmap (BMP) file."},
        {"Bmp1", "empty.bmp", "", "Bitmap image \"%1\" is not valid. The file is empty."},
        {"Bmp1", "damaged.bmp", QByteArray("BM") + QByteArray(60, '\x7f'),
         "Bitmap image \"%1\" is not valid. The bitmap is damaged or of a kind that cannot be read."},
        {"WMF", "notes.wmf", "Plain text, saved under a picture's name.\r\n",
         "Metafile \"%1\" is not valid. The file is not a metafile (WMF) file, or its header is damaged."},
        {"WMF", "unended.wmf", unended, "Metafile \"%1\" is not valid. The records of the metafile are damaged or incomplete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Path(QString::fromLatin1(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes the buffered bytes out, so the window reads the complete file. For the
        // empty case, opening alone has created it.
        file.close();
        RunGraphWindow([&](GraphWindow& graph) {
            const QImage before = BoxPixels(graph, graph.Pb_PaintBox1);
            test::DialogScript dialogs;
            test::MessageBoxScript boxes;
            dialogs.Open(path, 1);
            graph.findChild<MenuItem*>(QString::fromLatin1(c.item))->Click();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Text, QString::fromLatin1(c.message).arg(path));
            // The type is checked as well as the text, so that the message is shown as an error
            // and not as a mere notice.
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            // A failed load must not leave a cleared or half drawn box behind.
            EXPECT_EQ(BoxPixels(graph, graph.Pb_PaintBox1), before);
        });
    }
}

// The checks on the page run inside the preview hook, while the page exists; those on the window
// run after the click has returned.
TEST_F(GraphExportTest, ThePreviewPageHoldsTheGraphAndTheBoxComesBackUnchanged) {
    int previews = 0;
    const QString pdf = Path(QStringLiteral("page.pdf"));
    // The hook captures this by reference. It is filled before the print button is clicked, so the
    // hook compares against the box as it was before printing.
    QImage box;
    // The hook runs once per preview, so all its checks are made for the button and again for the
    // menu command. The earlier hook is kept to be put back at the end.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
        ++previews;
        // Checked first because the next line takes an address through this pointer.
        ASSERT_NE(gGraphPrintPage, nullptr);
        EXPECT_EQ(&report, &gGraphPrintPage->Rep);
        ASSERT_EQ(document.PageCount(), 1);
        // The second preview writes the same file again, so the page count at the end is that of
        // the later one.
        document.SaveAsPdf(pdf);
        // The caption is cleared before the page is printed.
        EXPECT_TRUE(document.TextsOf(QStringLiteral("QRLbl_Graph")).isEmpty());
        const ReportPage& page = document.Pages[0];
        ASSERT_EQ(page.Images.size(), 1u);
        const PlacedImage& placed = page.Images[0];
        EXPECT_EQ(placed.Box.size(), QSizeF(1080, 640));
        EXPECT_LE(placed.Box.right(), document.PaperSize.width());   // the picture stays on the paper
        const QImage picture = placed.Image.convertToFormat(QImage::Format_RGB32);
        // The box from its sixth row, W - R2 - 2 wide and H - R - 10 high, at
        // (1080 - W) / 2 across the image; scaled down only when it is larger.
        const int width = box.width() - PaintBoxReserve2 - 2, height = box.height() - PaintBoxReserve - 10;
        // Up to this size the picture is placed unscaled and can be compared exactly.
        if (width <= 1080 && height <= 640) {
            // The box is centred in the 1080 pixels: a box 1000 wide begins at column 40. An odd
            // rest is rounded away from zero, so 999 gives 40.5 and then 41.
            const int shift = static_cast<int>(std::lround((1080 - box.width()) / 2.0));
            const QRect area(shift, 0, width, height);
            // With a shift of 40, picture pixel (40, 0) has to equal box pixel (0, 5), the first
            // pixel of the box's sixth row.
            EXPECT_EQ(Compare(picture, box, area, -shift, 5).differing, 0);
            EXPECT_EQ(NonWhite(picture, QRect(0, 0, shift, 640)), 0);
        } else {
            // Scaling blends neighbouring pixels, so no exact comparison is possible here; the
            // branch only makes sure that something was drawn.
            EXPECT_GT(NonWhite(picture, picture.rect()), 100);
        }
    });
    RunGraphWindow([&](GraphWindow& graph) {
        box = BoxPixels(graph, graph.Pb_PaintBox1);
        test::Click(graph, "Sp_Btn_Drucken");
        EXPECT_EQ(previews, 1);
        EXPECT_EQ(gGraphPrintPage, nullptr);   // the page is released when the preview closes
        // Printing must not leave traces on the screen, so the whole box is compared with the copy
        // taken before.
        EXPECT_EQ(BoxPixels(graph, graph.Pb_PaintBox1), box);
        ASSERT_NE(PrintBitmap, nullptr);
        EXPECT_EQ(PrintBitmap->Width(), box.width());
        EXPECT_EQ(PrintBitmap->Height(), box.height());
        graph.DruckenmitVorschau1->Click();   // a fresh page again
        EXPECT_EQ(previews, 2);
        EXPECT_EQ(gGraphPrintPage, nullptr);
    });
    // The hook refers to local variables of this test, so it has to be taken out before they go
    // out of scope.
    SetReportPreviewHook(previous);
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
}

// Where lines run through an area of an image: the columns (vertical) or
// rows (horizontal) in which at least a quarter of the pixels along the area
// are dark; neighbouring ones count as one line, at their middle.
std::vector<double> Lines(const QImage& image, const QRect& area, bool vertical) {
    std::vector<double> found;
    // One loop serves both directions: i steps across the lines and j runs along them, so for
    // vertical lines i is a column and for horizontal ones a row.
    const int first = vertical ? area.left() : area.top(), last = vertical ? area.right() : area.bottom();
    const int from = vertical ? area.top() : area.left(), to = vertical ? area.bottom() : area.right();
    int runStart = -1;
    // Goes one step past the area. That extra step is never a line, so a run that touches the edge
    // is still closed and recorded.
    for (int i = first; i <= last + 1; ++i) {
        int dark = 0;
        // The extra step must not read pixels, as it may lie outside the image.
        if (i <= last) {
            for (int j = from; j <= to; ++j) dark += qGray(vertical ? image.pixel(i, j) : image.pixel(j, i)) < 200;
        }
        // Multiplying by four avoids the rounding of a division: along 200 pixels, 50 dark ones
        // make a line and 49 do not. A dashed or dotted line can pass this way, while short
        // strokes such as digits fall below it.
        const bool line = i <= last && dark * 4 >= to - from + 1;
        if (line && runStart < 0) runStart = i;
        if (!line && runStart >= 0) {
            // At this point i is the first index after the run. Columns 10 to 12 are closed at i =
            // 13 and give (10 + 13 - 1) / 2 = 11; columns 10 and 11 give 10.5.
            found.push_back((runStart + i - 1) / 2.0);
            runStart = -1;
        }
    }
    return found;
}

// Each line of the screen maps onto a line of the page, the outermost onto
// the outermost.
void ExpectSameLines(const std::vector<double>& screen, const std::vector<double>& page, const char* what) {
    SCOPED_TRACE(what);
    // Enough lines are needed for the comparison to mean something, and with several distinct
    // lines the divisor of the scale cannot be 0.
    ASSERT_GE(screen.size(), 5u);
    // One line missing or added would shift all later pairs, so the loop only runs with equal
    // counts.
    ASSERT_EQ(page.size(), screen.size());
    // The outermost lines fix scale and offset, and the inner ones are checked against them. If
    // the screen runs from 50 to 1250 and the page from 100 to 2100, the scale is 5/3, and a
    // screen line at 290 is expected at 500, give or take 3 pixels.
    const double scale = (page.back() - page.front()) / (screen.back() - screen.front());
    for (std::size_t i = 0; i < screen.size(); ++i)
        EXPECT_NEAR(page[i], page.front() + (screen[i] - screen.front()) * scale, 3) << "line " << i;
}

// A graph window wider than the page's picture box: the printed page shows
// every grid line and the y axis where the window shows them, checked on the
// PDF page rendered at a printer's resolution.
TEST_F(GraphExportTest, APrintedPageShowsEveryLineOfTheGraph) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Unlike identify in the first test, this tool is required: without it nothing would be
    // checked, so the test fails.
    ASSERT_FALSE(pdftoppm.isEmpty()) << "the test renders the page with pdftoppm (poppler-utils)";
    // The screen is enlarged before the window is built, so that the client size of 1600 by 970
    // set below fits on it.
    const auto previousScreen = SetScreenOverride(ScreenMetrics{1600, 1000, 32, 96});
    // The axes and the grid shown.
    const TopicGraphStyle savedStyle = GraphStyles[GraphStyleIndex];
    // The entry of the current style index was copied above and is put back whole later, as these
    // styles are shared with the other tests.
    GraphStyles[GraphStyleIndex].KoordZeig = 1;
    GraphStyles[GraphStyleIndex].RasterZeig = 1;
    const QString pdf = Path(QStringLiteral("graph.pdf"));
    // Filled in the hook, because the document is available only while the preview runs.
    QRectF placedBox;
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report&, const ReportDocument& document) {
        ASSERT_EQ(document.PageCount(), 1);
        ASSERT_EQ(document.Pages[0].Images.size(), 1u);
        placedBox = document.Pages[0].Images[0].Box;
        document.SaveAsPdf(pdf);
    });
    // These values are taken inside the lambda and used after the window is gone, so they are
    // declared out here.
    QImage printed;   // the part of the paint box the page takes
    int plotBottom = 0, plotRight = 0;
    RunGraphWindow([&](GraphWindow& graph) {
        // The window is put into its normal state first, so that the size set next is the one it
        // takes.
        graph.SetWindowState(WindowState::Normal);
        graph.SetClientSize(1600, 970);
        // Lets the pending resize and paint events run; without this the box could still hold the
        // picture of the old size.
        QCoreApplication::processEvents();
        const QImage box = BoxPixels(graph, graph.Pb_PaintBox1);
        // The same cut the page makes: from the sixth row, without the reserve at the right and at
        // the bottom. The line positions on the screen are therefore relative to what is printed.
        printed = box.copy(0, 5, box.width() - PaintBoxReserve2 - 2, box.height() - PaintBoxReserve - 10);
        plotBottom = PlotBottomPixel;
        plotRight = 45 + PlotWidth;
        test::Click(graph, "Sp_Btn_Drucken");
    });
    // Hook, screen and style are put back before the next ASSERT of the test body, since a failing
    // one returns at once and would leave them changed for later tests.
    SetReportPreviewHook(previous);
    SetScreenOverride(previousScreen);
    GraphStyles[GraphStyleIndex] = savedStyle;
    test::Snapshot(printed, QStringLiteral("printed-part-of-the-window"));
    // Only a picture wider than 1080 is scaled down, and lines lost in scaling are what this test
    // looks for.
    ASSERT_GT(printed.width(), 1080) << "the window must be wider than the picture box";

    constexpr int kDpi = 200;
    QProcess render;
    // The option -singlefile leaves the page number out of the name, so the output is page.png, as
    // read below.
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, Path(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(Path(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // The placed box is measured in units of 1/96 inch. At 200 dots per inch one unit is about
    // 2.083 pixels, so a box 1080 wide takes 2250 pixels of the rendered page.
    const double toPage = kDpi / 96.0;
    const QRect boxOnPage(static_cast<int>(placedBox.left() * toPage), static_cast<int>(placedBox.top() * toPage),
                          static_cast<int>(placedBox.width() * toPage), static_cast<int>(placedBox.height() * toPage));
    // Lines reads pixels without checking bounds, so the box has to lie completely on the rendered
    // page.
    ASSERT_TRUE(page.rect().contains(boxOnPage));
    test::Snapshot(page, QStringLiteral("printed-page"));

    // On the screen: the grid's columns and the y axis within the plot, the
    // grid's rows above the x numbers.
    const std::vector<double> screenColumns = Lines(printed, QRect(40, 10, plotRight - 35, plotBottom - 20), true);
    // The area takes columns 50 to plotRight - 11 and rows 0 to plotBottom - 4. It stays inside
    // the plot at both sides, so that the numbers along the edges do not weaken or imitate a row.
    const std::vector<double> screenRows = Lines(printed, QRect(50, 0, plotRight - 60, plotBottom - 3), false);
    // On the page, the same picture is scaled into the box; its plot fills
    // at least the middle band of the box's height.
    const std::vector<double> pageColumns =
        Lines(page, boxOnPage.adjusted(0, boxOnPage.height() / 10, 0, -boxOnPage.height() * 4 / 10), true);
    // front() and back() below are undefined on an empty vector.
    ASSERT_FALSE(pageColumns.empty());
    // The rows are searched between the outermost columns just found, drawn in by ten units, about
    // 21 pixels, at each side. This keeps the area within the plot without knowing its exact place
    // on the page.
    const double rowsFrom = pageColumns.front() + 10 * toPage, rowsTo = pageColumns.back() - 10 * toPage;
    // Takes the upper 85 percent of the box, while the columns were searched from 10 to 60 percent
    // of its height.
    const std::vector<double> pageRows = Lines(
        page, QRect(static_cast<int>(rowsFrom), boxOnPage.top(), static_cast<int>(rowsTo - rowsFrom),
                    boxOnPage.height() * 85 / 100), false);
    ExpectSameLines(screenColumns, pageColumns, "vertical lines");
    ExpectSameLines(screenRows, pageRows, "horizontal lines");
}

TEST_F(GraphExportTest, PrintSendsTheWindowToOnePage) {
    const QString pdf = Path(QStringLiteral("window.pdf"));
    // The hook supplies the output file and holds its own copy of the path, so it does not depend
    // on this function's variable.
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    RunGraphWindow([&](GraphWindow& graph) { graph.Drucken1->Click(); });
    SetPrintOutputHook(previous);
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
}

TEST_F(GraphExportTest, HelpAsksForThePageOfTheTopicOnShow) {
    // The section topics leave their style index behind when they end: the
    // topics shown after them do not ask for the section's page.
    const struct {
        const char* name;
        // All six values are set in every case, so nothing carries over from the case before. The
        // section cases show that the style index alone asks for nothing: 25 with the conic switch
        // gives 1056, 25 without it gives no page.
        std::uint8_t mode, styleIndex, pickers, sineCosine, conicSection, pyramidSection;
        std::vector<int> pages;
    } cases[] = {
        {"cycloid", 22, 0, 0, 0, 0, 0, {30001}},
        {"conic section", 0, 25, 0, 0, 1, 0, {1056}},
        {"pyramid section", 0, 26, 0, 0, 0, 1, {1057}},
        {"pickers in mode 46", 46, 0, 1, 0, 0, 0, {1014, 3800}},
        {"sine and cosine", 0, 0, 0, 1, 0, 0, {1015}},
        {"sine and cosine after the pyramid section", 0, 26, 0, 1, 0, 0, {1015}},
        {"a topic after the conic section", 0, 25, 0, 0, 0, 0, {}},
        {"no topic", 0, 0, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphMode = c.mode;
        GraphStyleIndex = c.styleIndex;
        PickersEnabled = c.pickers;
        SineCosineMode = c.sineCosine;
        ConicSectionMode = c.conicSection;
        PyramidSectionMode = c.pyramidSection;
        // The function is called directly, without a window, because it works from these global
        // values. Comparing vectors checks the order of the pages as well as their numbers.
        EXPECT_EQ(GraphHelpContexts(), c.pages);
    }
    // These are globals, so they would reach into the next test if left set.
    GraphMode = GraphStyleIndex = PickersEnabled = SineCosineMode = ConicSectionMode = PyramidSectionMode = 0;
}

// Several topics can be on show at once (topic windows beside a graph mode or
// a topic switch): every one of them asks for its page, in one fixed order.
TEST_F(GraphExportTest, HelpAsksForEveryTopicOnShowInTheFixedOrder) {
    // Collects the forms a case opens, so that the loop can free them without knowing which ones
    // they are.
    std::vector<Form*> opened;
    // Takes the global form pointer by reference, so that creating the form can set the pointer
    // itself; the form is then read back from it for the list.
    auto open = [&opened](auto*& form) {
        CreateFormIfNeeded(form);
        opened.push_back(form);
    };
    const struct {
        const char* name;
        std::function<void()> setUp;
        // Position matters: page 30053 of the correlation window stands before 30054 in one case
        // and after 30040 in another. Equal pages are not merged either, so the binomial window
        // together with its mode gives 1020 twice.
        std::vector<int> pages;
    } cases[] = {
        {"general triangle after functions II", [&] { open(gGeneralTriangleWindow); open(gFunctionsIIWindow); }, {1002, 1009}},
        {"triangle graph without its windows", [] { TriangleGraph = 1; }, {1013}},
        {"triangle graph of the right triangle", [&] { TriangleGraph = 1; open(gRightTriangleWindow); }, {1052}},
        // The parabola-line window kept hidden behind another topic asks for
        // nothing: the topic on show names its own page.
        {"parabola window in a graph mode", [&] { open(gParabolaLineWindow); GraphMode = kModeCycloids; }, {30001}},
        {"parabola window behind its mouse topic", [&] { open(gParabolaLineWindow); GraphMode = kModeParabolaLine; },
         {30000}},
        {"parabola window behind the three-point parabola",
         [&] { open(gParabolaLineWindow); GraphMode = kModeParabolaThreePoints; }, {30038}},
        {"parabola window alone", [&] { open(gParabolaLineWindow); }, {1086}},
        {"recursive sequences", [&] { open(gNumberSequencesWindow); RecursiveSequenceMode = 1; }, {30005}},
        {"conics, first variant", [&] { open(gMidpointConicWindow); }, {1059}},
        {"conics, second variant", [&] { open(gMidpointConicWindow); ConicSectionVariant = 1; }, {1058}},
        {"slope before a later mode", [] { LineSlopeMode = 1; GraphMode = kModeComplexRoots; }, {30037, 30047}},
        {"tangent after an early mode", [] { TangentCotangentMode = 1; GraphMode = kModeCycloids; }, {30001, 24200}},
        {"statistics window before the last modes", [&] { open(gCorrelationWindow); GraphMode = kModeBellCurve; },
         {30053, 30054}},
        {"statistics window after a later mode", [&] { open(gCorrelationWindow); GraphMode = kModeCircleTangents; },
         {30040, 30053}},
        {"polynomials and Taylor after a last mode", [&] {
             open(gTaylorSeriesWindow);
             open(gPolynomialsIWindow);
             GraphMode = kModeInterest;
         },
         {26100, 30063, 1087}},
        {"construction between regression and piecewise", [&] {
             // The windows are opened in the opposite order to the one the case name gives, so the
             // result cannot simply follow the order of opening.
             open(gPiecewiseFunctionsWindow);
             open(gRegressionWindow);
             GraphStyleIndex = kStyleObjectConstruction;
         },
         {1023, 1037, 1044}},
        {"windows and switches of the middle rows", [&] {
             // Three windows and three switches at once: each of the six adds exactly one page.
             open(gContinuousDistributionsWindow);
             open(gOdeSystemWindow);
             open(gTangentNormalWindow);
             LinearCombinationMode = LargeNumbersMode = LinesAndVectorsMode = 1;
         },
         {1048, 1064, 1068, 5720, 5930, 6020}},
        {"binomial window with its mode", [&] { open(gBinomialDistributionWindow); GraphMode = kModeBinomialDistribution; }, {1020, 1020}},
        {"triangle graphically with pickers", [] { PickersEnabled = 1; GraphMode = kModeTriangleGraphically; },
         {3700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        EXPECT_EQ(GraphHelpContexts(), c.pages);
        // The forms have to be gone before the next case, since a window left open would add its
        // page there. The list is cleared with them, or the next round would free them again.
        for (Form* form : opened) form->Free();
        opened.clear();
        RecursiveSequenceMode = GraphStyleIndex = 0;   // neither is graph window state
        test::ResetGraphState();
    }
}

TEST_F(GraphExportTest, HelpFromMenuButtonAndF1WhileTheWindowIsModal) {
    // The binomial distribution form with its graph mode: both rows match.
    CreateFormIfNeeded(gBinomialDistributionWindow);
    GraphMode = 38;
    // Created before the window opens, so that it records the requests of all three ways of asking
    // for help.
    test::HelpRecorder help;
    RunGraphWindow([&](GraphWindow& graph) {
        graph.Hilfe1->Click();
        test::Click(graph, "Sp_Btn_Hilfe");
        // The key goes to the window itself, not to a menu item, so this checks the window's own
        // handling of F1.
        QTest::keyClick(&graph, Qt::Key_F1);
    });
    std::vector<int> contexts;
    for (const HelpRequest& r : help.Requests()) contexts.push_back(r.Context);
    // Three ways of asking, each with two matching rows, make six requests. A way that does
    // nothing, or drops the second row, changes the count.
    EXPECT_EQ(contexts, std::vector<int>({1020, 1020, 1020, 1020, 1020, 1020}));
    GraphMode = 0;
    gBinomialDistributionWindow->Free();
    // Deletion may be put off until events are handled; running it here keeps the form from
    // lasting into the next test.
    test::ProcessDeferredDeletes();
}

TEST_F(GraphExportTest, TheTopicsBuiltSoFarHaveAShippedHelpPage) {
    // The graph window's pages of the function form, the ellipse window, the
    // two section topics and the two theorems, the formula store windows, the
    // scaling dialogs' pages, and the ellipse window's own page.
    const struct {
        // The number is also the file name: 1001 is looked up as 1001.html in the KVHelp folder.
        int context;
        const char* title;
    } cases[] = {
        {1001, "Mathematical functions I"},
        {1010, "Ellipse - Regular polygon"},
        {1051, "Calculation of zeros"},
        {1056, "Conic section graphically"},
        {1057, "Pyramid section graphically"},
        {1500, "Formula library and saved formulae"},
        {1940, "Settings - Linear scaling"},
        {1949, "Settings - Non-linear scaling"},
        {2210, "Symbolic differentiation"},
        {2400, "Integrals"},
        {2500, "Differentiation"},
        {2820, "Calculation of zeros"},
        {2840, "Value tables"},
        {2910, "Right-angled triangle"},
        {3000, "Ellipse - Regular polygon"},
        {10100, "Analytical analysis of a primitive"},
        {30016, "Thales's theorem"},
        {30018, "Height formula"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        const QByteArray page = ReadBytes(test::DataDir() + QStringLiteral("/Help/KVHelp/%1.html").arg(c.context));
        ASSERT_FALSE(page.isEmpty());
        // The title has to follow the heading tag directly, so a page that merely mentions the
        // topic in its text does not pass. On failure the first 200 bytes are printed.
        EXPECT_TRUE(page.contains(QByteArray("<h2>") + c.title)) << page.left(200).toStdString();
    }
    EXPECT_FALSE(ReadBytes(test::DataDir() + QStringLiteral("/Help/KVHelp/graphwindow.html")).isEmpty());
}

TEST_F(GraphExportTest, TheTextButtonTogglesTheSwitchAndTheStoredByteAndTheCaption) {
    // The switch and the stored byte start out equal and are set before the window is built,
    // because the first check reads the caption without any click.
    GraphShowText = 1;
    GraphStyles.at(GraphStyleIndex).TextZeig = 1;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.M_Text->Caption(), QStringLiteral("Hide text"));
        // The button switches off and the menu item switches on again, so both ways have to change
        // the same two values and the caption together.
        test::Click(graph, "Btn_Text");
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_EQ(GraphStyles.at(GraphStyleIndex).TextZeig, 0);
        EXPECT_EQ(graph.M_Text->Caption(), QStringLiteral("Show text"));
        graph.M_Text->Click();
        EXPECT_EQ(GraphShowText, 1);
        EXPECT_EQ(GraphStyles.at(GraphStyleIndex).TextZeig, 1);
        EXPECT_EQ(graph.M_Text->Caption(), QStringLiteral("Hide text"));
    });
}

TEST_F(GraphExportTest, CommandsOfFormsNotYetBuiltAreDisabledTheOthersReachable) {
    // Checks the commands as they stand right after the window opens, before any click has changed
    // their state.
    RunGraphWindow([](GraphWindow& graph) {
        for (MenuItem* m : {graph.M_Blockspeichern, graph.M_Objektdateispeichernunter})
            EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        // The pick range is offered where it is shown (the section topics).
        EXPECT_EQ(graph.M_Fang->Enabled(), graph.M_Fang->Visible());
        EXPECT_TRUE(graph.Sp_Btn_Einstellungen->isEnabled());
        // Asks Reachable and not just Enabled for the menu commands, and names the item on
        // failure, since the loop alone would not show which one it was.
        for (MenuItem* m : {graph.Optionen1, graph.M_Ges_Bmp, graph.M_Darst_BMP, graph.M_kopieren_Ges, graph.M_kopieren_Darst,
                            graph.Bmp1, graph.WMF, graph.DruckenmitVorschau1, graph.Drucken1, graph.M_Text})
            EXPECT_TRUE(m->Reachable()) << m->Name().toStdString();
        EXPECT_TRUE(graph.Sp_Btn_Drucken->isEnabled());
        EXPECT_TRUE(graph.Sp_Btn_Hilfe->isEnabled());
    });
}

}  // namespace
}  // namespace kv
