// The sheets of the five vector calculators: what each prints after its
// first example and before any calculation, where the columns stand, and the
// printed PDF's text (pdftotext joins or spaces close texts as it reads them).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/ScalarProductWindow.h"
#include "topics/lines-in-space/ParallelepipedalProductWindow.h"
#include "topics/lines-in-space/VectorProductWindow.h"
#include "topics/lines-in-space/VectorProjectionWindow.h"
#include "topics/lines-in-space/TripleProductWindow.h"

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Arrow texts are recognised by this text and not by a label name, so the first test counts them
// and keeps them out of its name lookup.
const QString kArrow = QStringLiteral("\u2192");

// One row drives a whole run: Item is triggered in the main window, Form is the window the modal
// script waits for, and the rest is what the page must hold. Printed has to be complete, because
// the number of texts on the page is compared too: a label left out here fails the test just as a
// wrong one does.
struct SheetCase {
    const char* Item;
    const char* Form;
    bool Example;         // Example 1 first, else the window as it opens
    Texts Printed;        // every label of the sheet but the arrows ("": enabled, prints nothing)
    int Arrows;
    int SecondColumnShift;   // from the first input column (QRLabel26) to the second (QRLabel29)
};

const SheetCase kSheets[] = {
    {"M_Vektorprodukt", "Form38", true,
     {{"QRLabel21", "Vector product"}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel14", "a X b"},
      {"QRLabel26", "8.000"}, {"QRLabel27", "4.000"}, {"QRLabel28", "-1.000"}, {"QRLabel23", "X"},
      {"QRLabel29", "2.000"}, {"QRLabel36", "-2.000"}, {"QRLabel37", "-1.000"}, {"QRLabel24", "="},
      {"QRLabel38", "-6"}, {"QRLabel39", "6"}, {"QRLabel40", "-24"},
      {"QRLabel58", "Area of the parallelepiped : 25.4558 SU"},
      {"QRLabel59", "Angle between these vectors :70.53 °"}},
     4, 144},
    {"M_Vektorprodukt", "Form38", false,
     {{"QRLabel21", "Vector product"}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel14", "a X b"},
      {"QRLabel26", "0.000"}, {"QRLabel27", "0.000"}, {"QRLabel28", "0.000"}, {"QRLabel23", "X"},
      {"QRLabel29", "0.000"}, {"QRLabel36", "0.000"}, {"QRLabel37", "0.000"}, {"QRLabel24", "="},
      {"QRLabel38", ""}, {"QRLabel39", ""}, {"QRLabel40", ""},
      {"QRLabel58", "Area of the parallelepiped : "}, {"QRLabel59", "Angle between these vectors :"}},
     4, 144},
    {"M_Skalarprodukt", "Form18", true,
     {{"QRLabel21", "Scalar product"}, {"QRLabel11", "a"}, {"QRLabel13", "b"},
      {"QRLabel26", "-4.000"}, {"QRLabel27", "1.000    * "}, {"QRLabel28", "4.000"},
      {"QRLabel18", "1.000    * "}, {"QRLabel23", "1.000    * "},
      {"QRLabel29", "-2.000"}, {"QRLabel36", "-3.000"}, {"QRLabel37", "5.000"},
      {"QRLabel58", "Scalar product: 25"}, {"QRLabel59", "Length 1. vector: 5.745"},
      {"QRLabel20", "Length 2. vector: 6.164"}, {"QRLabel22", "Angle between these vectors: 45.09 °"}},
     2, 144},
    {"M_Spatprodukt", "Form19", true,
     {{"QRLabel21", "Parallelepipedal product"}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel14", "c"},
      {"QRLabel26", "1.000"}, {"QRLabel27", "2.000"}, {"QRLabel28", "-4.000"},
      {"QRLabel29", "2.000"}, {"QRLabel36", "4.000"}, {"QRLabel37", "1.000"},
      {"QRLabel38", "2.000"}, {"QRLabel39", "-3.000"}, {"QRLabel40", "-1.000"},
      {"QRLabel58", "Parallelepipedal product a * (b x c) : 63.000"},
      {"QRLabel59", "Volume of parallelepipedal : 63.000"}, {"QRLabel20", ""}},
     3, 144},
    {"M_Projektion", "Form43", true,
     {{"QRLabel21", "Vectorial projection"}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel14", "ba"},
      {"QRLabel26", "8.000"}, {"QRLabel27", "4.000"}, {"QRLabel28", "-1.000"},
      {"QRLabel29", "2.000"}, {"QRLabel36", "1.000"}, {"QRLabel37", "-1.000"},
      {"QRLabel38", "7"}, {"QRLabel39", "3.5"}, {"QRLabel40", "-3.5"}},
     4, 144},
    {"M_Dreifachprodukt", "Form83", true,
     {{"QRLabel21", "Triple product"}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel14", "c"},
      {"QRLabel26", "1.000"}, {"QRLabel27", "2.000"}, {"QRLabel28", "-4.000"},
      {"QRLabel29", "2.000"}, {"QRLabel36", "4.000"}, {"QRLabel37", "1.000"},
      {"QRLabel38", "2.000"}, {"QRLabel39", "-3.000"}, {"QRLabel40", "-1.000"},
      {"QRLabel12", "(a X b) X c"}, {"QRLabel15", "(a X c) X b"},
      {"QRLabel41", "9"}, {"QRLabel42", "18"}, {"QRLabel43", "-36"},
      {"QRLabel44", "21"}, {"QRLabel45", "0"}, {"QRLabel46", "-42"}},
     9, 134},
};

class VectorOperationSheets : public test::TopicReportTest {
protected:
    // Opens the window of `item`, runs Example 1 when asked and the print command within `print`.
    void InWindow(const SheetCase& c, const std::function<void(Form&)>& print) {
        // The script has to be in place before the menu item is triggered, since the window opens
        // and runs within that Trigger call. When InWindow returns, `print` has finished, and
        // callers read what it captured.
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.Form), [&](Form& f) {
            // The example must come before the print command, as the sheet shows the state of the
            // window at that moment: the two Form38 rows differ in this step alone.
            if (c.Example) test::Trigger(f, "Beispiell11");
            print(f);
            f.Close();
        });
        test::Trigger(*gMainWindow, c.Item);
        // Form38 is opened twice in a row by the table, so a deferred deletion of the closed
        // window is carried out here, before the next case starts.
        test::ProcessDeferredDeletes();
    }
};

TEST_F(VectorOperationSheets, PrintTheWindowsInputsAndResults) {
    for (const SheetCase& c : kSheets) {
        // Form38 stands in two rows, so the form name alone would not tell which of them failed.
        SCOPED_TRACE(std::string(c.Form) + (c.Example ? " example 1" : " as opened"));
        // A new capture for each row keeps documents[0] and reports[0] tied to the row at hand. It
        // must exist before the print command runs.
        test::PreviewCapture capture;
        InWindow(c, [](Form& f) {
            EXPECT_TRUE(test::FindControl(f, "Btn_Berechnen") != nullptr);
            test::Trigger(f, "Ausdrucken1");
        });
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        const ReportDocument& doc = capture.documents[0];
        ASSERT_EQ(doc.PageCount(), 1);
        // Keyed by label name, so two texts of the same name would leave one entry. The size check
        // further down therefore counts distinct names.
        std::map<QString, PlacedText> texts;
        int arrows = 0;
        for (const PlacedText& t : doc.Pages[0].Texts) {
            if (t.Text == kArrow) ++arrows;
            else texts[t.Name] = t;
        }
        EXPECT_EQ(arrows, c.Arrows);
        std::size_t printed = 0;
        for (const auto& [name, text] : c.Printed) {
            const auto found = texts.find(QString::fromLatin1(name));
            // An empty expectation means that the label is absent from the page, not that it is
            // there with an empty text. Such rows do not add to `printed`.
            if (!*text) {
                EXPECT_EQ(found, texts.end()) << name;
                continue;
            }
            ++printed;
            // Stops the test here, because the next line dereferences the iterator.
            ASSERT_NE(found, texts.end()) << name;
            EXPECT_EQ(found->second.Text.toStdString(), text) << name;
        }
        // The labels of the table, the page footer's two texts, nothing else.
        EXPECT_EQ(texts.size(), printed + 2);
        // The columns stand side by side, their rows 32 units apart.
        const QRectF first = texts[QStringLiteral("QRLabel26")].Box, second = texts[QStringLiteral("QRLabel29")].Box;
        // The shift is taken between the left edges of the two columns' first rows: 144 units in
        // most sheets, 134 in Form83. The lookups by [] would add an empty entry for a missing
        // name, so they have to stay behind the size check.
        EXPECT_DOUBLE_EQ(second.left() - first.left(), c.SecondColumnShift);
        EXPECT_DOUBLE_EQ(texts[QStringLiteral("QRLabel27")].Box.top() - first.top(), 32);
        EXPECT_DOUBLE_EQ(second.top(), first.top());
    }
}

TEST_F(VectorOperationSheets, TheCoplanarityNotePrintsWhileShown) {
    // InWindow reads Item, Form and Example, so the expectation fields can stay empty here.
    const SheetCase c{"M_Spatprodukt", "Form19", false, {}, 0, 0};
    test::PreviewCapture capture;
    InWindow(c, [](Form& f) {
        auto& w = static_cast<ParallelepipedalProductWindow&>(f);
        // These four ones give a product of 0, which brings up the note. Changing Ed_11 to 3
        // afterwards makes the volume 3, and the note has to go.
        w.Ed_1->SetText(QStringLiteral("1"));
        w.Ed_5->SetText(QStringLiteral("1"));
        w.Ed_9->SetText(QStringLiteral("1"));
        w.Ed_10->SetText(QStringLiteral("1"));
        // The results and the note come from the calculation, so it is run again after the entry
        // changes and before the second print. Both prints happen in the same open window, which
        // shows that the note does not linger.
        w.Btn_SpatClick(nullptr);
        test::Trigger(f, "Ausdrucken1");
        w.Ed_11->SetText(QStringLiteral("3"));
        w.Btn_SpatClick(nullptr);
        test::Trigger(f, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel20")),
              QStringList{QStringLiteral("Vectors are coplanar")});
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel58")),
              QStringList{QStringLiteral("Parallelepipedal product a * (b x c) : 0.000")});
    // Empty list: the hidden label leaves no text at all in the second document, rather than an
    // empty one.
    EXPECT_TRUE(capture.documents[1].TextsOf(QStringLiteral("QRLabel20")).isEmpty());
    EXPECT_EQ(capture.documents[1].TextsOf(QStringLiteral("QRLabel59")),
              QStringList{QStringLiteral("Volume of parallelepipedal : 3.000")});
}

TEST_F(VectorOperationSheets, PrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The lines run across the columns: "8.000 2.000 -6" is the first component of a, b and a X b.
    // Row 1 of kSheets, the window as opened, has no case here.
    const struct {
        const SheetCase* Sheet;
        QStringList Lines;
    } cases[] = {
        {&kSheets[0],
         {"Vector product", "→ → → →", "a b aXb", "8.000 2.000 -6", "4.000 X -2.000 = 6", "-1.000 -1.000 -24",
          "Area of the parallelepiped : 25.4558 SU", "Angle between these vectors :70.53 °", "Page : 1"}},
        {&kSheets[2],
         {"Scalar product", "→ →", "a b", "-4.000 -2.000", "1.000 * 1.000 * 1.000 * -3.000", "4.000 5.000",
          "Scalar product: 25", "Length 1. vector: 5.745", "Length 2. vector: 6.164",
          "Angle between these vectors: 45.09 °", "Page : 1"}},
        {&kSheets[3],
         {"Parallelepipedal product", "→ → →", "a b c", "1.000 2.000 2.000", "2.000 4.000 -3.000",
          "-4.000 1.000 -1.000", "Parallelepipedal product a * (b x c) : 63.000",
          "Volume of parallelepipedal : 63.000", "Page : 1"}},
        {&kSheets[4],
         {"Vectorial projection", "→ → →", "a b ba", "8.000 2.000 7", "4.000 1.000 → 3.5", "-1.000 -1.000 -3.5",
          "Page : 1"}},
        {&kSheets[5],
         {"Triple product", "→ → →", "a b c", "1.000 2.000 2.000", "2.000 4.000 -3.000", "-4.000 1.000 -1.000",
          "→ → → → → →", "(a X b) X c (a X c) X b", "9 21", "18 0", "-36 -42", "Page : 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sheet->Form);
        // Created anew in each pass and removed at its end, so a PDF left by an earlier case
        // cannot be read in place of a missing one.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        test::PreviewShown shown;
        InWindow(*c.Sheet, [&](Form& f) {
            shown = test::PrintPreviewToPdf([&] { test::Trigger(f, "Ausdrucken1"); }, pdf,
                                            QStringLiteral("sheet-") + QString::fromLatin1(c.Sheet->Form));
        });
        EXPECT_EQ(shown.Windows, 1);
        // An assertion, so the text of page 1 is read only from a PDF that has exactly this one
        // page.
        ASSERT_EQ(test::PdfPageCount(pdf), 1);
        // Joining the lines compares number, order and content at once, and a failure shows the
        // whole page as readable text.
        EXPECT_EQ(test::PdfPageLines(pdf, 1).join(u'|').toStdString(), c.Lines.join(u'|').toStdString());
    }
}

}  // namespace
}  // namespace kv
