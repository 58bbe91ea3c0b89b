// "Series of measurements" opened from the Stochastics menu and driven as a
// user would: typing pairs into either series, the value buttons, Enter, the
// statistics of both series, the examples in both separators, the series
// files with their refusals, the points in the graph window and the print
// commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "StochasticsWindowFixture.h"
#include "../../reports/ListingReportFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"

namespace kv {
namespace {

using test::Lines;

// Both series have their own widgets under parallel names, so the helpers take a series number and
// pick a set. The numbers are not checked: Add treats all but 1 as series 2, XLabels treats all
// but 2 as series 1.
class SeriesWindow : public test::StochasticsWindowTest<MeasurementSeriesWindow> {
protected:
    SeriesWindow() : StochasticsWindowTest(gMeasurementSeriesWindow, "Form179", "M_Messreihen") {}
    // Types a pair into the edits of series 1 or 2 and adds it.
    static void Add(MeasurementSeriesWindow& w, int series, const char* x, const char* y) {
        // The click has to come before the typing, because clicking an edit makes its series the
        // active one. SetText alone sends no click.
        QTest::mouseClick(series == 1 ? w.Ed_A : w.Ed_C, Qt::LeftButton);
        (series == 1 ? w.Ed_A : w.Ed_C)->SetText(QString::fromLatin1(x));
        (series == 1 ? w.Ed_B : w.Ed_D)->SetText(QString::fromLatin1(y));
        // One Add button serves both series, so the pair lands in whichever series the click above
        // made active.
        test::Click(w, "Btn_Uebernehmen");
    }
    // Both branches return the labels in the same order: minimum, maximum, mean, median, variance,
    // standard deviation, geometric, harmonic and quadratic mean, coefficient of variation. The
    // expected lists below are compared by position, so a label moved in one branch would be
    // checked against the wrong value.
    static std::array<Label*, 10> XLabels(MeasurementSeriesWindow& w, int series) {
        if (series == 2)
            return {w.Lbl_MinX2, w.Lbl_MaxX2, w.Lbl_MittelX2, w.Lbl_MedianX2, w.Lbl_VarianzX2, w.Lbl_StandardX2,
                    w.LbL_GeomX2, w.LbL_HarmonX2, w.LbL_QuadratX2, w.LbL_KoeffX2};
        return {w.Lbl_Min,      w.Lbl_Max,  w.Lbl_Mittel, w.Lbl_Median,  w.Lbl_Varianz,
                w.Lbl_Standard, w.LbL_Geom, w.LbL_Harmon, w.LbL_Quadrat, w.LbL_Koeff};
    }
    // Joining the ten captions in one list lets a single comparison cover them, and a failure
    // prints the whole row.
    static QStringList Captions(const std::array<Label*, 10>& labels) {
        QStringList texts;
        for (Label* l : labels) texts << l->Caption();
        return texts;
    }
};

// The first opening follows the window from its empty state through one and three pairs to the
// results. The second opening checks that nothing of this is left.
TEST_F(SeriesWindow, TypedPairsAreCalculatedAndASecondOpeningStartsFresh) {
    QString status;
    WithWindow([&](MeasurementSeriesWindow& w) {
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Series of measurements"));
        EXPECT_TRUE(w.Rb_1->Checked());
        for (MaskEdit* edit : {w.Ed_A, w.Ed_B, w.Ed_C, w.Ed_D}) EXPECT_EQ(Trim(edit->Text()), QStringLiteral("1.000000"));
        for (Button* b : {w.Btn_Loeschen, w.Btn_Ersetzen, w.Btn_Alles_Loesch, w.Btn_Berechnen, w.Btn_Graph})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(w.M_Speichern->Enabled());
        EXPECT_FALSE(w.Lbl_Mittel->isVisible());
        Add(w, 1, "1.5", "2.25");
        // The list box entry carries leading blanks and a tab between the values, while the stored
        // series holds the bare number, already brought to six decimals.
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral("         1.500000\t2.250000")});
        EXPECT_EQ(*MeasureSeries1X, QStringList{QStringLiteral("1.500000")});
        EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QStringLiteral("1"));
        EXPECT_TRUE(w.Btn_Loeschen->isEnabled());
        EXPECT_TRUE(w.M_Speichern->Enabled());
        // One typed pair enables Delete and Save but not yet Calculate, which is found enabled
        // after the third pair.
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled()) << "one pair";
        Add(w, 1, "3", "1");
        Add(w, 1, "-2", "4");
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 2);
        EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
        // Enter moves between the edits and adds nothing.
        w.Ed_A->setFocus();
        QTest::keyClick(w.Ed_A, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_B);
        QTest::keyClick(w.Ed_B, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_A);
        EXPECT_EQ(w.Lb_Koord->count(), 3);
        // The remaining expected values follow from the same sums: the harmonic mean is 3 / (1/2)
        // = 6, the quadratic mean sqrt(15.25 / 3) = 2.254625. The variance divides by n - 1: the
        // squared deviations sum to 79/6, and half of that is 79/12 = 6.583333.
        test::Click(w, "Btn_Berechnen");
        // x: 1.5, 3, -2 by hand: mean 5/6, median 1.5, variance 79/12, the
        // reciprocals sum to 1/2, the squares to 15.25; the product is
        // negative, so no geometric mean; the coefficient of variation is the
        // standard deviation over the mean, (6/5) * sqrt(79/12).
        EXPECT_EQ(Captions(XLabels(w, 1)),
                  (QStringList{"-2.000000", "3.000000", "0.833333", "1.500000", "6.583333", "2.565801", "-----------",
                               "6.000000", "2.254625", "3.078961"}));
        // The y values 2.25, 1 and 4 sum to 7.25, and a third of that is 2.416667.
        EXPECT_EQ(w.Lbl_MittelY->Caption(), QStringLiteral("2.416667"));
        EXPECT_TRUE(w.Lbl_MittelY->isVisible());
        EXPECT_EQ(w.Lb_Ergebnisse->count(), 30);
        // The 30 result lines hold the x block first; the heading of the y block stands at index
        // 16.
        EXPECT_EQ(Lines(w.Lb_Ergebnisse)[16], QStringLiteral("Series of measurements 1: Results Y-Values :"));
        EXPECT_EQ(w.Lb_Ergebnisse2->count(), 0);
        EXPECT_FALSE(w.Lbl_MittelX2->isVisible());
        test::Snapshot(w, QStringLiteral("typed"));
    });
    EXPECT_EQ(status, QStringLiteral(" Series of measurements"));
    // The series are reached through pointers outside the window object, so pairs could outlive
    // the window. The list, the counter and the stored series are therefore all checked for being
    // empty.
    WithWindow([](MeasurementSeriesWindow& w) {
        EXPECT_EQ(w.Lb_Koord->count(), 0);
        EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QStringLiteral("0"));
        EXPECT_TRUE(MeasureSeries1X->isEmpty());
    });
    EXPECT_TRUE(Messages().empty());
}

// The buttons work on the series whose edit was clicked; one pair gives its
// count, minimum, maximum and mean, 0 for the rest and no coefficient.
TEST_F(SeriesWindow, TheValueButtonsWorkOnTheActiveSeries) {
    WithWindow([&](MeasurementSeriesWindow& w) {
        for (const auto& [x, y] : {std::pair{"1", "2"}, {"2", "4"}, {"3", "6"}}) Add(w, 1, x, y);
        QTest::mouseClick(w.Ed_C, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_2->Checked());
        // The buttons follow the active series: series 1 holds three pairs here, yet Delete is
        // disabled as soon as the empty series 2 is selected.
        EXPECT_FALSE(w.Btn_Loeschen->isEnabled()) << "series 2 is empty";
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
        Add(w, 2, "2.5", "7");
        EXPECT_EQ(w.Lbl_Anz_Pkt2->Caption(), QStringLiteral("1"));
        w.Ed_D->setFocus();
        QTest::keyClick(w.Ed_D, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_C);
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled()) << "series 2 holds one pair";
        QTest::mouseClick(w.Ed_A, Qt::LeftButton);   // series 1 holds three
        // Calculate works on both series at once. Series 2 gets its results here although its
        // single pair would not enable the button while it is active.
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Captions(XLabels(w, 2)),
                  (QStringList{"2.500000", "2.500000", "2.500000", "0.000000", "0.000000", "0.000000", "0.000000",
                               "0.000000", "0.000000", "-----------"}));
        EXPECT_EQ(Lines(w.Lb_Ergebnisse2)[2], QStringLiteral("Number of values :      1"));
        EXPECT_EQ(w.Lbl_Mittel->Caption(), QStringLiteral("2.000000"));

        // Delete selects the entry before; the last pair takes the buttons with it.
        const struct {
            // The rows run one after the other on the x values 1, 2, 3. Deleting index 2 leaves 1,
            // 2 and selects index 1. Deleting index 0 then leaves 2, and the selection stays at 0
            // because no entry comes before it. The first x shows which end was removed.
            int selected, remaining, selectedAfter;
            const char* firstX;
        } deletions[] = {{2, 2, 1, "1.000000"}, {0, 1, 0, "2.000000"}};
        for (const auto& d : deletions) {
            w.Lb_Koord->SetItemIndex(d.selected);
            test::Click(w, "Btn_Loeschen");
            EXPECT_EQ(w.Lb_Koord->count(), d.remaining);
            EXPECT_EQ(w.Lb_Koord->ItemIndex(), d.selectedAfter);
            EXPECT_EQ(MeasureSeries1X->first(), QString::fromLatin1(d.firstX));
            EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QString::number(d.remaining));
        }
        // One pair is left, which is too few for Calculate but still enough for Delete.
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
        EXPECT_TRUE(w.Btn_Loeschen->isEnabled());
        // Replace without a selection changes nothing; with one it keeps it.
        w.Lb_Koord->SetItemIndex(-1);
        w.Ed_A->SetText(QStringLiteral("9"));
        // Series 1 has been active since the click on its edit further up, so Replace acts on it.
        // The stored x staying 2.000000 shows that the 9 was not taken over.
        test::Click(w, "Btn_Ersetzen");
        EXPECT_EQ(*MeasureSeries1X, QStringList{QStringLiteral("2.000000")});
        w.Lb_Koord->SetItemIndex(0);
        w.Ed_A->SetText(QStringLiteral("9"));
        w.Ed_B->SetText(QStringLiteral("-0.5"));
        test::Click(w, "Btn_Ersetzen");
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral("         9.000000\t-0.500000")});
        EXPECT_EQ(*MeasureSeries1X, QStringList{QStringLiteral("9.000000")});
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 0);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(w.Lb_Koord->count(), 0);
        for (Button* b : {w.Btn_Loeschen, w.Btn_Ersetzen, w.Btn_Alles_Loesch}) EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(w.M_Speichern->Enabled());
        // Delete all on series 2 hides its results and disables the buttons.
        QTest::mouseClick(w.Ed_C, Qt::LeftButton);
        // Series 2 still holds the pair added earlier, so selecting it enables the buttons again
        // that the emptied series 1 had disabled.
        EXPECT_TRUE(w.Btn_Alles_Loesch->isEnabled());
        test::Click(w, "Btn_Alles_Loesch");
        // The x and y values are kept in two parallel lists, and an index means the same pair in
        // both, so both have to be emptied together.
        EXPECT_TRUE(MeasureSeries2X->isEmpty() && MeasureSeries2Y->isEmpty());
        EXPECT_EQ(w.Lbl_Anz_Pkt2->Caption(), QStringLiteral("0"));
        EXPECT_FALSE(w.Lbl_MittelX2->isVisible());
        EXPECT_FALSE(w.LbL_KoeffY2->isVisible());
        // Both series are empty by now, which leaves the graph nothing to show.
        EXPECT_FALSE(w.Btn_Graph->isEnabled());
    });
    EXPECT_TRUE(Messages().empty());
}

// A pair with an empty field is refused with message 128 on Add and on
// Replace: no 0 is listed in place of the missing value.
TEST_F(SeriesWindow, APairWithAnEmptyFieldIsRefused) {
    WithWindow([&](MeasurementSeriesWindow& w) {
        Add(w, 1, "1", "2");
        Messages();
        // The three attempts cover a missing x on Add, a missing y on Add and a missing x on
        // Replace, and each one gives its own message.
        Add(w, 1, "", "3");
        Add(w, 1, "4", "");
        w.Lb_Koord->SetItemIndex(0);
        w.Ed_A->SetText(QString());
        w.Ed_B->SetText(QStringLiteral("5"));
        test::Click(w, "Btn_Ersetzen");
        EXPECT_EQ(Messages(), (std::vector<int>{128, 128, 128}));
        EXPECT_EQ(w.Lb_Koord->count(), 1);
        EXPECT_EQ(*MeasureSeries1X, QStringList{QStringLiteral("1.000000")});
        // The y is still 2 and not the 5 typed for Replace: a refused pair must not be written by
        // halves, or the two lists would no longer match.
        EXPECT_EQ(*MeasureSeries1Y, QStringList{QStringLiteral("2.000000")});
    });
}

// Each pass opens a new window under one decimal separator and builds the expected texts from it.
// The first example fills series 1 only, with 8 pairs; the second fills both series with 44 pairs
// each and leaves series 2 active.
TEST_F(SeriesWindow, TheExamplesInBothSeparators) {
    for (char16_t separator : {u'.', u','}) {
        test::ScopedDecimalSeparator sep(separator);
        const QString s(separator);
        SCOPED_TRACE(static_cast<char>(separator));
        WithWindow([&](MeasurementSeriesWindow& w) {
            test::Trigger(w, "Beispiel11");
            EXPECT_TRUE(w.Rb_1->Checked());
            EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QStringLiteral("8"));
            EXPECT_EQ(w.Lbl_Anz_Pkt2->Caption(), QStringLiteral("0"));
            EXPECT_EQ(Lines(w.Lb_Koord)[1], QStringLiteral("         6") + s + QStringLiteral("660000\t1") + s +
                                                QStringLiteral("000000"));
            // The stored text keeps the three decimals of the example, while the list box shows
            // the same value with six. The separator is replaced in both.
            EXPECT_EQ(MeasureSeries1X->at(1), QStringLiteral("6") + s + QStringLiteral("660"));
            EXPECT_EQ(w.Lbl_Mittel->Caption(), QStringLiteral("4") + s + QStringLiteral("552500"));
            EXPECT_EQ(w.Lbl_MedianY->Caption(), QStringLiteral("5") + s + QStringLiteral("750000"));
            EXPECT_EQ(w.Lb_Ergebnisse2->count(), 0);
            EXPECT_TRUE(w.Btn_Graph->isEnabled());
            test::Trigger(w, "Beispiel2");
            EXPECT_TRUE(w.Rb_2->Checked());
            EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QStringLiteral("44"));
            EXPECT_EQ(w.Lbl_Anz_Pkt2->Caption(), QStringLiteral("44"));
            EXPECT_EQ(w.Lbl_MittelX2->Caption(), QStringLiteral("2") + s + QStringLiteral("123455"));
            EXPECT_EQ(w.Lbl_VarianzX2->Caption(), QStringLiteral("1") + s + QStringLiteral("861733"));
            EXPECT_EQ(w.Lbl_MedianY2->Caption(), QStringLiteral("1") + s + QStringLiteral("995000"));
            EXPECT_EQ(w.Lb_Ergebnisse->count(), 30);
            EXPECT_EQ(w.Lb_Ergebnisse2->count(), 30);
            // The snapshot name does not contain the separator, so only the pass with the point
            // takes one.
            if (separator == u'.') test::Snapshot(w, QStringLiteral("example-2"));
        });
    }
    EXPECT_TRUE(Messages().empty());
}

// Pairs typed with a comma are saved as typed and read back with points in
// a point locale; an existing file is overwritten only after Yes.
TEST_F(SeriesWindow, SavedSeriesOpenAgainInTheOtherSeries) {
    const QString file = FilePath("pairs.mwd");
    {
        // The comma holds for this block only; the window opened after it expects points again.
        test::ScopedDecimalSeparator comma(u',');
        WithWindow([&](MeasurementSeriesWindow& w) {
            Add(w, 1, "1,5", "2,25");
            Add(w, 1, "3", "-4");
            test::DialogScript dialogs;
            // The answer to the file dialog is queued before the menu item is triggered, since the
            // test cannot act while a modal dialog is open.
            dialogs.Save(file);
            test::Trigger(w, "M_Speichern");
            // An assertion and not an expectation, because the next lines index the first dialog
            // shown.
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Series of measurements files *.mwd|*.mwd"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder.Path() + QStringLiteral("/Files"));
        });
    }
    EXPECT_EQ(ReadTextLines(file), (QStringList{" 1,500000 2,250000 ", " 3,000000 -4,000000 "}));
    WithWindow([&](MeasurementSeriesWindow& w) {
        // The file is opened into the active series, so this click sends the pairs that were saved
        // from series 1 to series 2.
        QTest::mouseClick(w.Ed_C, Qt::LeftButton);
        test::DialogScript dialogs;
        dialogs.Open(file);
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Open series of measurements file"));
        EXPECT_EQ(*MeasureSeries2X, (QStringList{"1.500000", "3.000000"}));
        EXPECT_EQ(*MeasureSeries2Y, (QStringList{"2.250000", "-4.000000"}));
        EXPECT_EQ(Lines(w.Lb_Koord2), (QStringList{"         1.500000\t2.250000", "         3.000000\t-4.000000"}));
        EXPECT_EQ(w.Lb_Koord2->ItemIndex(), 0);
        EXPECT_EQ(w.Lbl_Anz_Pkt2->Caption(), QStringLiteral("2"));
        EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
        EXPECT_TRUE(w.M_Speichern->Enabled());
        // Opening a file into series 2 leaves series 1 as it was, here empty.
        EXPECT_TRUE(MeasureSeries1X->isEmpty());
        // Saving over the file: No keeps it, Yes replaces it.
        Add(w, 2, "7", "8");
        // Each save over the existing file takes one answer, in this order. The third pair added
        // above tells the outcomes apart: two lines in the file mean it was kept, three that it
        // was replaced.
        boxes.Answer(mrNo).Answer(mrYes);
        dialogs.Save(file).Save(file);
        test::Trigger(w, "M_Speichern");
        EXPECT_EQ(ReadTextLines(file).size(), 2);
        test::Trigger(w, "M_Speichern");
        EXPECT_EQ(ReadTextLines(file),
                  (QStringList{" 1.500000 2.250000 ", " 3.000000 -4.000000 ", " 7.000000 8.000000 "}));
    });
    // One question for each of the two saves over the existing file; the first save, to a new
    // file, asked nothing.
    EXPECT_EQ(Messages(), (std::vector<int>{26, 26}));
}

// A missing file, a folder, a line without its second value and a value the
// locale cannot read are refused and leave the series as it was; a single
// pair opens with Calculate and Graph; of a file of more than 1000 pairs the
// first 1000 are read, with message 138.
TEST_F(SeriesWindow, DamagedFilesAreRefused) {
    // The first line of this file and of the next is valid and the fault is in the second, so a
    // reader that stored pairs as it went would leave 1.5 and 2 behind.
    folder.WriteFile(QStringLiteral("Files/short.mwd"), " 1.5 2 \r\n 3 \r\n");
    folder.WriteFile(QStringLiteral("Files/letters.mwd"), " 1.5 2 \r\n abc 4 \r\n");
    folder.WriteFile(QStringLiteral("Files/one.mwd"), " 2.5 3.5 \r\n");
    QByteArray many;
    // The x values count from 0 to 1004, so the thousandth pair has x = 999. This is how the test
    // recognises where reading stopped.
    for (int k = 0; k < 1005; ++k) many += " " + QByteArray::number(k) + " 1 \r\n";
    folder.WriteFile(QStringLiteral("Files/many.mwd"), many);
    // If the folder could not be created, its name would only repeat the case of the missing file,
    // so the test stops here.
    ASSERT_TRUE(QDir(FilePath("")).mkdir(QStringLiteral("folder.mwd")));
    WithWindow([&](MeasurementSeriesWindow& w) {
        Add(w, 1, "1", "1");
        const QStringList entries = Lines(w.Lb_Koord);
        // These are copies taken before the refused files are opened; comparing the live lists
        // with themselves would prove nothing.
        const QStringList xs = *MeasureSeries1X, ys = *MeasureSeries1Y;
        // With an empty series the comparisons in the loop would also pass if the refusal had
        // cleared it.
        ASSERT_EQ(xs.size(), 1);
        for (const char* name : {"missing.mwd", "folder.mwd", "short.mwd", "letters.mwd"}) {
            SCOPED_TRACE(name);
            test::DialogScript dialogs;
            dialogs.Open(FilePath(name));
            test::Trigger(w, "ffnen1");
            EXPECT_EQ(*MeasureSeries1X, xs);
            EXPECT_EQ(*MeasureSeries1Y, ys);
            EXPECT_EQ(Lines(w.Lb_Koord), entries);
            ASSERT_FALSE(boxes.Shown().empty());
            // A value that is no number too: the file's message, not the number's error.
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The file ") + FilePath(name) +
                                                     QStringLiteral(" is missing or damaged !"));
        }
        test::DialogScript dialogs;
        dialogs.Open(FilePath("one.mwd"));
        test::Trigger(w, "ffnen1");
        // A successful open replaces the series instead of adding to it: the pair 1, 1 is gone.
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral("         2.500000\t3.500000")});
        // Unlike a single typed pair, a single pair read from a file enables Calculate.
        EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
        EXPECT_TRUE(w.Btn_Graph->isEnabled());
        // The count is taken first so that the check below can demand exactly one further message,
        // whatever the loop has shown.
        const std::size_t shown = boxes.Shown().size();
        dialogs.Open(FilePath("many.mwd"));
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(w.Lb_Koord->count(), 1000);
        EXPECT_EQ(MeasureSeries1X->size(), 1000);
        // Values from a file are stored as they were written, without the six decimals given to
        // typed ones.
        EXPECT_EQ(MeasureSeries1X->back(), QStringLiteral("999"));
        EXPECT_EQ(w.Lbl_Anz_Pkt->Caption(), QStringLiteral("1000"));
        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 138);
        // A file written with points cannot be read in a comma locale.
        dialogs.Open(FilePath("one.mwd"));
        test::Trigger(w, "ffnen1");
        test::ScopedDecimalSeparator comma(u',');
        // The same file was opened just before with points and left one known entry. Now it is
        // refused, and that entry has to stay as it was.
        dialogs.Open(FilePath("one.mwd"));
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral("         2.500000\t3.500000")});
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The file ") + FilePath("one.mwd") +
                                                 QStringLiteral(" is missing or damaged !"));
    });
}

// Series 1 as blue, series 2 as red discs in the graph window, no curve.
TEST_F(SeriesWindow, TheGraphShowsBothSeriesAsPoints) {
    // Counts the points checked inside the callback. Without it the test would also pass if the
    // graph never opened and no pixel was looked at.
    int probed = 0;
    WithWindow([&](MeasurementSeriesWindow& w) {
        Add(w, 1, "1", "1");
        Add(w, 1, "2", "3");
        // Series 2 lies at negative x and series 1 at positive x, so no disc covers one of the
        // other colour.
        Add(w, 2, "-2", "-1");
        Add(w, 2, "-3", "2");
        ProbeGraph(w, "Btn_Graph", [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Series of measurements"));
            ASSERT_NE(GraphItemList, nullptr);
            EXPECT_EQ(*GraphItemList, QStringList{QStringLiteral("0")});
            EXPECT_EQ(GraphFormulaListMode, 0);
            const Canvas& canvas = graph.PaintBox2Canvas();
            const struct {
                double x, y;
                TColor colour;
            } points[] = {{1, 1, clBlue}, {2, 3, clBlue}, {-2, -1, clRed}, {-3, 2, clRed}};
            for (const auto& p : points) {
                SCOPED_TRACE(p.x);
                // The pixel is computed from the graph's own mapping, so the test depends on no
                // fixed picture size or axis range.
                const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
                EXPECT_EQ(canvas.Pixel(px, py), p.colour);
                // Together with the centre pixel, the points 5 pixels to the right and 5 pixels up
                // bound the size of the disc: it must be there, but not reach that far.
                EXPECT_NE(canvas.Pixel(px + 5, py), p.colour) << "a disc of about 5 pixels";
                EXPECT_NE(canvas.Pixel(px, py - 5), p.colour);
                ++probed;
            }
            // Half way between two points of a series no line is drawn.
            EXPECT_NE(canvas.Pixel(WorldToPlotX(1.5), WorldToPlotY(2)), clBlue);
        });
    });
    EXPECT_EQ(probed, 4);
}

// The four print commands are run in turn and the captured documents read by label name: the pairs
// of series 1 and 2, then the results of series 1 and 2.
TEST_F(SeriesWindow, ThePrintCommandsListPairsAndResults) {
    WithWindow([&](MeasurementSeriesWindow& w) {
        test::Trigger(w, "Beispiel11");
        Add(w, 2, "4", "5");
        // Series 2 holds a single pair and would keep Calculate disabled, so series 1 is made
        // active again before the click.
        QTest::mouseClick(w.Ed_A, Qt::LeftButton);
        test::Click(w, "Btn_Berechnen");
        // The capture has to exist before the commands run, as it collects the documents they
        // produce.
        test::ListingCapture capture;
        for (const char* item :
             {"Kennzahlendrucken1", "Mewertreihe2drucken1", "Ergebnissedrucken1", "ErgebnisseMewertreihe2drucken1"})
            test::Trigger(w, item);
        ASSERT_EQ(capture.documents.size(), 4u);
        const auto texts = [&](int k, const char* label) {
            return capture.documents[static_cast<std::size_t>(k)].TextsOf(QString::fromLatin1(label));
        };
        EXPECT_EQ(texts(0, "QRLabel1"), QStringList{QStringLiteral("Series of measurements 1")});
        ASSERT_EQ(texts(0, "QRLabel2").size(), 8);
        // The print takes the stored text with a blank in front, so the example value keeps three
        // decimals, while the typed pair of series 2 prints with six.
        EXPECT_EQ(texts(0, "QRLabel2")[1], QStringLiteral(" 6.660"));
        EXPECT_EQ(texts(0, "QRLabel4")[1], QStringLiteral(" 1.000"));
        EXPECT_EQ(texts(1, "QRLabel1"), QStringList{QStringLiteral("Series of measurements 2")});
        EXPECT_EQ(texts(1, "QRLabel2"), QStringList{QStringLiteral(" 4.000000")});
        EXPECT_EQ(texts(1, "QRLabel4"), QStringList{QStringLiteral(" 5.000000")});
        EXPECT_EQ(texts(2, "QRLabel1"), QStringList{QStringLiteral("Results - Series of measurements 1")});
        EXPECT_EQ(texts(2, "QRLabel2").size(), 30);
        EXPECT_EQ(texts(2, "QRLabel2")[0], QStringLiteral(" Series of measurements 1: Results X-Values :"));
        EXPECT_EQ(texts(3, "QRLabel1"), QStringList{QStringLiteral("Results - Series of measurements 2")});
        EXPECT_EQ(texts(3, "QRLabel2")[2], QStringLiteral(" Number of values :      1"));
    });
}

// The graphic example and the layouts, which run example 2: the graph
// opens with both series, and the topic's style is restored afterwards.
TEST_F(SeriesWindow, TheGraphicExamplesAndTheLayouts) {
    for (const char* item : {"Beispiel1numerisch2", "Beispiel1numerisch3", "GraphLayout21"}) {
        SCOPED_TRACE(item);
        WithWindow([&](MeasurementSeriesWindow& w) {
            ASSERT_TRUE(w.GraphLayouts[1]->Enabled());
            // A copy, since a reference would compare the style with itself after the run.
            const TopicGraphStyle before = GraphStyles[kStyleMeasurementSeries];
            int pairs = 0;
            RunGraphicItem(w, item, [&] {
                // The pairs are counted while the graphic item runs. The start value 0 matches
                // neither expected sum, so the check further down also fails if this callback is
                // never called.
                pairs = static_cast<int>(MeasureSeries1X->size() + MeasureSeries2X->size());
            });
            // The first item loads only the 8 pairs of series 1; the other two load 44 pairs into
            // each series, 88 in all.
            EXPECT_EQ(pairs, std::string(item) == "Beispiel1numerisch2" ? 8 : 88);
            EXPECT_EQ(GraphStyleIndex, kStyleMeasurementSeries);
            EXPECT_EQ(std::memcmp(&before, &GraphStyles[kStyleMeasurementSeries], sizeof before), 0);
        });
    }
}

}  // namespace
}  // namespace kv
