// The "Right-angled triangle" window opened from the main menu and driven as
// a user would: the examples, the refusals, Delete, the excircle options and
// the printed list of its values.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "ResultCaptions.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/RightTriangleWindow.h"

namespace kv {
namespace {

class RightTriangleWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        RightTriangleStored = {};
    }
    // Opens the window from the Geometry menu, runs `steps` on it and closes it.
    void WithWindow(const std::function<void(RightTriangleWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
            steps(static_cast<RightTriangleWindow&>(form));
            if (gRightTriangleWindow) test::Click(*gRightTriangleWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_RechtwDreieck");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form68")});
        test::ProcessDeferredDeletes();
    }
    std::vector<int> Messages() const { return boxes.Numbers(); }
};

TEST_F(RightTriangleWindowTest, TheFirstExampleFillsEveryEditAndResult) {
    QString status;
    WithWindow([&](RightTriangleWindow& w) {
        w.Repaint();
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Right-angled triangle"));
        EXPECT_EQ(GraphStyleIndex, 16);
        EXPECT_TRUE(w.Chb_Text->Checked());
        EXPECT_TRUE(w.Chb_HL->isHidden());
        test::Trigger(w, "Beispiel1");
        const std::pair<MaskEdit*, const char*> edits[] = {
            {w.Ed_a, "6.000"},  {w.Ed_b, "10.392"}, {w.Ed_c, "12.000"}, {w.Ed_h, "5.196"},  {w.Ed_p, "3.000"},
            {w.Ed_q, "9.000"}, {w.Ed_alpha, "30.000"}, {w.Ed_Beta, "60.000"}, {w.Ed_Flaeche, "31.177"},
        };
        for (const auto& [edit, text] : edits) EXPECT_EQ(Trim(edit->Text()), QString::fromLatin1(text)) << text;
        // The bisector from A (on side a) stands under "of side a", the one from B under "of side b".
        EXPECT_TRUE(w.Lbl_WH_A->Caption().startsWith(QStringLiteral("10.7589")));
        EXPECT_TRUE(w.Lbl_WH_B->Caption().startsWith(QStringLiteral("6.9282")));
        EXPECT_TRUE(w.Lbl_Umkreis->Caption().startsWith(QStringLiteral("6")));
        EXPECT_EQ(w.Lbl_MP_In->Caption(), QStringLiteral("(8.196/2.196)"));
        EXPECT_EQ(w.Lbl_Ankr_CMP->Caption(), QStringLiteral("(3.804/-14.196)"));
        EXPECT_DOUBLE_EQ(RightTriangleAngle, 60);
        test::Snapshot(w, QStringLiteral("example-1"));

        // Delete empties the edits and results; the stored values stay.
        test::Click(w, "Btn_Loeschen");
        EXPECT_TRUE(w.Ed_a->Text().isEmpty());
        EXPECT_TRUE(w.Lbl_Umfang->Caption().isEmpty());
        EXPECT_DOUBLE_EQ(RightTriangleStored[kRightLegB], 10.392304845413264);
    });
    EXPECT_EQ(status, QStringLiteral(" Right-angled triangle"));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(gRightTriangleWindow, nullptr);
}

// Legs a = 3 and b = 4 (c = 5, right angle at C): every result under the
// captions a user reads beside it. By hand, with A(0|0), B(5|0), C(3.2|2.4):
// bisectors on a, b, c (from A, B, C): sqrt(bc((b+c)^2 - a^2))/(b+c) =
// 4.21637, then 3.35410 and 2.42437; medians on a, b, c: sqrt(2b^2 + 2c^2 -
// a^2)/2 = 4.27200, 3.60555 and 2.5; exradii 6/(s - a) = 2, 3 and 6;
// incentre (s - a|r) = (3|1), circumcentre (c/2|0); excentres (6|2), (-1|3),
// (2|-6) opposite A, B, C.
TEST_F(RightTriangleWindowTest, EachValueStandsUnderTheCaptionsThatNameIt) {
    WithWindow([&](RightTriangleWindow& w) {
        w.Ed_a->SetText(QStringLiteral("3"));
        w.Ed_b->SetText(QStringLiteral("4"));
        test::Click(w, "Btn_Berechnen");
        test::Snapshot(w, QStringLiteral("legs-three-four"));
        const struct {
            const Label* label;
            const char* row;
            const char* column;
            double value;       // a number within 5e-4, or
            const char* text;   // a point as written
        } cases[] = {
            {w.Lbl_Umfang, "Perimeter p:", "", 12, nullptr},
            {w.Lbl_Inkreis, "Inradius r:", "", 1, nullptr},
            {w.Lbl_Umkreis, "Circumradius R:", "", 2.5, nullptr},
            {w.Lbl_MP_In, "Incentre I:", "", 0, "(3.000/1.000)"},
            {w.Lbl_MP_UM, "Circumcentre O:", "", 0, "(2.500/0.000)"},
            {w.Lbl_WH_A, "Bisectors:", "of side a", 4.21637, nullptr},
            {w.Lbl_WH_B, "Bisectors:", "of side b", 3.35410, nullptr},
            {w.Lbl_WH_C, "Bisectors:", "of side c", 2.42437, nullptr},
            {w.Lbl_SH_A, "Medians:", "of side a", 4.27200, nullptr},
            {w.Lbl_SH_B, "Medians:", "of side b", 3.60555, nullptr},
            {w.Lbl_SH_C, "Medians:", "of side c", 2.5, nullptr},
            {w.Lbl_Ankr_A, "Exradius:", "of side a", 2, nullptr},
            {w.Lbl_Ankr_B, "Exradius:", "of side b", 3, nullptr},
            {w.Lbl_Ankr_C, "Exradius:", "of side c", 6, nullptr},
            {w.Lbl_Ankr_AMP, "Excentres:", "of side a", 0, "(6.000/2.000)"},
            {w.Lbl_Ankr_BMP, "Excentres:", "of side b", 0, "(-1.000/3.000)"},
            {w.Lbl_Ankr_CMP, "Excentres:", "of side c", 0, "(2.000/-6.000)"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label->objectName().toStdString());
            EXPECT_EQ(test::RowCaption(*c.label), QString::fromLatin1(c.row));
            EXPECT_EQ(test::ColumnCaption(*c.label), QString::fromLatin1(c.column));
            if (c.text) EXPECT_EQ(c.label->Caption(), QString::fromLatin1(c.text));
            else EXPECT_NEAR(static_cast<double>(StrToFloat(Trim(c.label->Caption()))), c.value, 5e-4);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RightTriangleWindowTest, RefusalsShowTheirMessages) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
    };
    const Case cases[] = {
        {"one value", {{"Ed_a", "6"}}, 95},
        {"three values", {{"Ed_a", "6"}, {"Ed_b", "8"}, {"Ed_c", "10"}}, 96},
        {"angle sum", {{"Ed_a", "5"}, {"Ed_alpha", "200"}}, 97},
        // With the right angle at C an angle of 90 or more at A or B leaves no
        // triangle (a = 3, alpha = 150 would give b = 3/tan 150 < 0).
        {"obtuse alpha", {{"Ed_a", "3"}, {"Ed_alpha", "150"}}, 97},
        {"right alpha", {{"Ed_b", "4"}, {"Ed_alpha", "90"}}, 97},
        {"obtuse beta", {{"Ed_c", "5"}, {"Ed_Beta", "95"}}, 97},
        {"both angles", {{"Ed_alpha", "30"}, {"Ed_Beta", "50"}}, 98},
        {"leg as long as the hypotenuse", {{"Ed_a", "12"}, {"Ed_c", "12"}}, 99},
    };
    WithWindow([&](RightTriangleWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            RightTriangleStored = {};
            test::Click(w, "Btn_Loeschen");
            for (const auto& [edit, text] : c.texts) test::SetText(w, edit, QString::fromLatin1(text));
            const std::size_t before = boxes.Shown().size();
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            if (c.message == 95 || c.message == 96) {
                EXPECT_TRUE(boxes.Shown().back().Text.contains(u'2'));
            }
            EXPECT_TRUE(w.Lbl_Inkreis->Caption().isEmpty());
            EXPECT_FALSE(w.Btn_Graph->Enabled());
        }
    });
}

// An angle refused in one calculation does not refuse the next one, where it
// is not given: a = 5, beta = 150 is refused; then a = 5, alpha = 40 is the
// triangle with b = 5/tan 40 deg and beta = 50.
TEST_F(RightTriangleWindowTest, ARefusedAngleDoesNotRefuseTheNextCalculation) {
    WithWindow([&](RightTriangleWindow& w) {
        test::SetText(w, "Ed_a", QStringLiteral("5"));
        test::SetText(w, "Ed_Beta", QStringLiteral("150"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Messages(), std::vector<int>{97});
        EXPECT_TRUE(w.Lbl_Inkreis->Caption().isEmpty());

        test::Click(w, "Btn_Loeschen");
        test::SetText(w, "Ed_a", QStringLiteral("5"));
        test::SetText(w, "Ed_alpha", QStringLiteral("40"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Messages(), std::vector<int>{97}) << "no second message";
        const double b = 5 / std::tan(40 * std::numbers::pi / 180);
        EXPECT_EQ(Trim(w.Ed_b->Text()), QString::number(b, 'f', 3));
        EXPECT_EQ(Trim(w.Ed_Beta->Text()), QStringLiteral("50.000"));
        EXPECT_EQ(Trim(w.Ed_Flaeche->Text()), QString::number(5 * b / 2, 'f', 3));
        EXPECT_TRUE(w.Btn_Graph->Enabled());
    });
}

TEST_F(RightTriangleWindowTest, ExcirclesShowAndHideTheLedgers) {
    WithWindow([](RightTriangleWindow& w) {
        test::Click(w, "Chb_Ankreise");
        EXPECT_FALSE(w.Chb_HL->isHidden());
        w.Chb_HL->SetChecked(true);
        test::Click(w, "Chb_Ankreise");
        EXPECT_TRUE(w.Chb_HL->isHidden());
        EXPECT_FALSE(w.Chb_HL->Checked());
        // The graphical examples and the layouts that run them are offered.
        EXPECT_TRUE(w.Beispiel3->Enabled());
        EXPECT_TRUE(w.Beispiel4->Enabled());
        EXPECT_TRUE(w.GraphLayout11->Enabled());
    });
}

// Legs typed so that a result needs more places than its field has, or
// fewer decimals: each field shows its number at three decimals or nothing,
// the printout prints what the fields show, and a Calculate from the fields
// as they stand never reads the number a field could not hold.
// a 2000, b 3000: c = sqrt(4e6 + 9e6) = 3605.5513, h = ab/c = 1664.1006,
// p = a^2/c = 1109.4004, q = b^2/c = 2496.1509, alpha = atan(2/3) =
// 33.6901, beta = 56.3099, A = ab/2 = 3000000 (seven places, the field has
// six: empty, message 81).
// a 10, b 0.01: c = sqrt(100.0001) = 10.000005, h = 0.1/c = 0.0099999950,
// p = 100/c = 9.999995, q = 0.0001/c = 0.0000099999950 (0.000 at three
// decimals: the window shows no zero), alpha = atan(1000) = 89.9427, beta =
// 0.0573, A = 0.05.
TEST_F(RightTriangleWindowTest, ResultsTheFieldsCannotHoldAreShownAsTheyAreOrNotAtAll) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        std::array<const char*, 9> shown;   // a, b, c, h, p, q, alpha, beta, A; "" empty
        std::vector<int> messages;
        std::vector<const char*> printed;
        // The fields left as they are for the next Calculate (the others are
        // emptied as a user does), and its messages.
        std::vector<const char*> kept;
        std::vector<int> nextMessages;
    };
    const Case cases[] = {
        {"a 2000, b 3000", "2000", "3000",
         {"2000.000", "3000.000", "3605.551", "1664.101", "1109.400", "2496.151", "33.690", "56.310", ""},
         {81},
         {"Side a: 2000.000", "Side c: 3605.551", "Hyp. segment q: 2496.151", "Area A:  SU"},
         // a and A: the area is empty, not a number; one value is too few.
         {"Ed_a", "Ed_Flaeche"},
         {95}},
        {"a 10, b 0.01", "10", "0.01",
         {"10.000", "0.010", "10.000", "0.010", "10.000", "", "89.943", "0.057", "0.050"},
         {},
         {"Side b: 0.010", "Hyp. segment p: 10.000", "Hyp. segment q: ", "Angle beta: 0.057\u00B0", "Area A: 0.050 SU"},
         // p and q: q is empty, neither 9.999 nor 0; one value is too few.
         {"Ed_p", "Ed_q"},
         {95}},
    };
    // The catalogue numbers of the boxes one user command shows.
    WithWindow([&](RightTriangleWindow& w) {
        const std::vector<MaskEdit*> edits = w.MeasureEdits();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            test::Click(w, "Btn_Loeschen");
            test::TypeInto(w, "Ed_a", QString::fromLatin1(c.a));
            test::TypeInto(w, "Ed_b", QString::fromLatin1(c.b));
            EXPECT_EQ(test::MessagesOf([&] { test::Click(w, "Btn_Berechnen"); }), c.messages);
            for (std::size_t k = 0; k < edits.size(); ++k)
                EXPECT_EQ(Trim(edits[k]->Text()), QString::fromLatin1(c.shown[k])) << edits[k]->objectName().toStdString();
            EXPECT_TRUE(w.Btn_Graph->Enabled());

            test::PreviewCapture capture;
            test::Trigger(w, "Ausdrucken1");
            ASSERT_EQ(capture.documents.size(), 1u);
            QStringList printed;
            for (const QString& line : capture.documents[0].TextsOf(QStringLiteral("QRLabel2"))) printed << line.mid(1);
            QStringList expected;
            for (const char* line : c.printed) expected << QString::fromUtf8(line);
            test::ExpectInOrder(printed, expected);

            std::vector<QString> before;
            for (MaskEdit* edit : edits) {
                before.push_back(Trim(edit->Text()));
                const bool kept = std::any_of(c.kept.begin(), c.kept.end(),
                                              [edit](const char* name) { return edit->objectName() == QLatin1String(name); });
                if (!kept) test::TypeInto(w, edit->objectName().toLatin1().constData(), QString());
            }
            EXPECT_EQ(test::MessagesOf([&] { test::Click(w, "Btn_Berechnen"); }), c.nextMessages);
            for (std::size_t k = 0; k < edits.size(); ++k) {
                const bool kept = std::any_of(c.kept.begin(), c.kept.end(), [&](const char* name) {
                    return edits[k]->objectName() == QLatin1String(name);
                });
                EXPECT_EQ(Trim(edits[k]->Text()), kept ? before[k] : QString()) << edits[k]->objectName().toStdString();
            }
        }
    });
}

TEST_F(RightTriangleWindowTest, PrintPreviewListsTheValuesOfTheSecondExample) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("triangle.pdf"));
    test::PreviewShown shown;
    WithWindow([&](RightTriangleWindow& w) {
        test::Trigger(w, "Beispiel2");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Right-angled rectangle"));
    const QStringList expected = {
        QStringLiteral("Side a: 6.000"), QStringLiteral("Side c: 8.000"),
        QStringLiteral("Hyp. segment p: 4.500"), QStringLiteral("Angle alpha: 48.590\u00B0"),
        QStringLiteral("Area A: 15.875 SU"), QStringLiteral("Incentre I(3.646/1.646)"),
        QStringLiteral("Circumcentre O(4.000/0.000)"), QStringLiteral("Exradius side c rc: 9.64575"),
    };
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString();
        if (found >= 0) at = found;
    }
}

}  // namespace
}  // namespace kv
