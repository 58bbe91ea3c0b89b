// The sheet of "Circle - Straight line - Point": which result lines print
// while the window's labels still carry their own names, and the labels the
// sheet shows.
#include <gtest/gtest.h>

#include <map>

#include "../../reports/ReportFormFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "topics/conics/CircleLinePointWindow.h"

namespace kv {
namespace {

// Fills the window with inputs and captions, then prints the sheet through a preview capture, so
// the tests compare the text that reaches the page and not the state of the report form.
class CircleLineSheetReport : public testing::Test {
protected:
    void SetUp() override {
        CreateFormIfNeeded(gCircleLinePointWindow);
        CircleLinePointWindow& w = *gCircleLinePointWindow;
        // The fields for circle 1 all describe one circle with centre (1/-2) and r^2 = 9: A, B and
        // C lie 3 away from the centre, and the last coefficient is 1 + 4 - 9 = -4. The blanks in
        // " 1 " must be gone from the printed 1.000.
        const std::pair<MaskEdit*, const char*> edits[] = {
            {w.Ed_Koord_X, " 1 "}, {w.Ed_Koord_Y, "-2"},  {w.Ed_Koord_Rad, "9"},   {w.Ed_Vek_X, "-2"},
            {w.Ed_Vek_Y, "4"},     {w.Ed_Vek_Zahl, "-4"}, {w.Ed_AX, "4"},          {w.Ed_AY, "-2"},
            {w.Ed_BX, "1"},        {w.Ed_BY, "1"},        {w.Ed_CX, "-2"},         {w.Ed_CY, "-2"},
            {w.Ed_Punkt_X, "7"},   {w.Ed_Punkt_Y, "0"},   {w.Ed_Ger_X_L, "0"},     {w.Ed_Ger_Y_L, "0"},
            {w.Ed_Ger_X_R, "1"},   {w.Ed_Ger_Y_R, "1"},   {w.Ed_Kreis_X, "3"},     {w.Ed_Kreis_Y, "0"},
            {w.Ed_Kreis_Rad, "4"},
        };
        std::vector<MaskEdit*> fields;
        for (const auto& [edit, text] : edits) {
            edit->SetText(QString::fromLatin1(text));
            fields.push_back(edit);
        }
        // As the window leaves typed numbers: under their masks, three decimals.
        AlignMaskEditNumbers(fields);
        // The three-point line of the sheet depends on this choice, so the test that expects
        // QRLabel18 relies on it.
        w.Rb_3Punkte->SetChecked(true);
        // Before its first calculation the window's result labels show their own names.
        for (Label* label : {w.Lbl_Punkt, w.Lbl_Tangenten1, w.Lbl_Tangenten2, w.Lbl_Beruehrpkt1, w.Lbl_Beruehrpkt2,
                             w.Lbl_Schnittpunkt, w.Lbl_SP_KK})
            label->SetCaption(label->objectName());
    }
    void TearDown() override {
        // The report form goes before the window, and the deferred deletes run last so that they
        // include what the two steps before have queued.
        test::DropReportForm();
        if (gCircleLinePointWindow) gCircleLinePointWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // The printed text of every sheet label, by label name.
    static std::map<QString, PlacedText> PrintSheet() {
        CreateReportForm(gResultsReportForm, 46);
        // Has to exist before the preview starts, as it collects the documents that PreviewReport
        // produces.
        test::PreviewCapture capture;
        PreviewReport(gResultsReportForm, gResultsReportForm->Rep_2);
        std::map<QString, PlacedText> texts;
        // An ASSERT macro returns without a value, which a function returning a map cannot do, so
        // the failure is recorded by hand and the empty map goes back to the caller.
        if (capture.documents.size() != 1u) {
            ADD_FAILURE() << "no sheet printed";
            return texts;
        }
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        EXPECT_EQ(capture.documents[0].PageCount(), 1);
        // A label that prints nothing gets no entry here, so the tests recognise an empty line by
        // its name being absent from the map.
        for (const PlacedText& text : capture.documents[0].Pages[0].Texts) texts[text.Name] = text;
        return texts;
    }
};

TEST_F(CircleLineSheetReport, PrintsTheInputsOfTheWindowInItsFormula) {
    const std::map<QString, PlacedText> texts = PrintSheet();
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel21", "Circle - Straight line - Point"},
        {"QRLabel108", "CIRCLE 1:"},
        {"QRLabel102", "1.000"},
        {"QRLabel75", "Vectorial form :    X  - "},
        {"QRLabel103", "-----------"},
        {"QRLabel88", "="},
        {"QRLabel106", "9.000"},
        {"QRLabel104", "-2.000"},
        {"QRLabel18", "3-Point-Form :   A (4.000/-2.000)  B (1.000/1.000)  C (-2.000/-2.000)"},
        {"QRLabel19", "Cartesic form :   X^2 + Y^2 -2.000*X +4.000*Y -4.000 = 0"},
        {"QRLabel90", "POINT:"},
        {"QRLabel94", "P (7.000/0.000)"},
        {"QRLabel22", "LINE:"},
        {"QRLabel51", "P1 (0.000/0.000)    P2 (1.000/1.000)"},
        {"QRLabel66", "CIRCLE 2:"},
        {"QRLabel109", "3.000"},
        {"QRLabel77", " X  - "},
        {"QRLabel156", "-----------"},
        {"QRLabel111", "="},
        {"QRLabel112", "4.000"},
        {"QRLabel110", "0.000"},
    };
    for (const auto& [name, text] : expected) {
        const auto found = texts.find(QString::fromLatin1(name));
        // Must stop the test on a missing label, because the next lines dereference the iterator.
        ASSERT_NE(found, texts.end()) << name;
        EXPECT_EQ(found->second.Text, QString::fromLatin1(text)) << name;
        // A heading ends in a colon and has no lower-case letters: "CIRCLE 1:" qualifies,
        // "Cartesic form : ..." does not. The title QRLabel21 fails both conditions and is
        // therefore named below. The comparison works both ways, so an underlined ordinary label
        // fails too.
        const bool heading = found->second.Text.endsWith(u':') && found->second.Text == found->second.Text.toUpper();
        EXPECT_EQ((found->second.Font.Style & fsUnderline) != 0, heading || found->first == QLatin1String("QRLabel21"))
            << name;
    }
    // Nothing but the sheet's labels and the page number prints.
    EXPECT_EQ(texts.size(), std::size(expected) + 2);
}

// The result lines of one state of the window's labels.
struct ResultCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Captions;   // label of the window, caption
    std::vector<std::pair<const char*, const char*>> Printed;    // sheet label, its text ("" prints nothing)
};

// A caption equal to the label's own name means not yet calculated, and its line stays off the
// sheet. Letter case is ignored for Lbl_Punkt, Lbl_Tangenten1 and Lbl_SP_KK but counts for
// Lbl_Schnittpunkt, whose capitals print as a result in the third state. An empty caption counts
// as calculated, so QRLabel71 then prints its lead text alone. Blanks around " (3.00/4.00) " are
// trimmed.
const ResultCase kResults[] = {
    {"labels at their own names, letter case aside",
     {{"Lbl_Punkt", "LBL_PUNKT"}, {"Lbl_Tangenten1", "lbl_tangenten1"}, {"Lbl_Beruehrpkt1", "Lbl_Beruehrpkt1"},
      {"Lbl_Schnittpunkt", "Lbl_Schnittpunkt"}, {"Lbl_SP_KK", "LBL_SP_KK"}},
     {{"QRLabel58", ""}, {"QRLabel59", ""}, {"QRLabel20", ""}, {"QRLabel101", ""}, {"QRLabel71", ""}}},
    {"calculated with P outside and both circles cut",
     {{"Lbl_Punkt", "Point lies extern"}, {"Lbl_KreisTang", "Tangents through P :"},
      {"Lbl_Tangenten1", "y = 1.5x - 2"}, {"Lbl_Tangenten2", "x = 7"}, {"Lbl_Ber_Pkt", "Touch point :"},
      {"Lbl_Beruehrpkt1", "(4/4)"}, {"Lbl_Beruehrpkt2", "(7/1)"},
      {"Lbl_Schnittpunkt", "(0.00/0.00) ; (1.00/1.00)"}, {"Lbl_SP_KK", " (3.00/4.00) "}},
     {{"QRLabel58", "Point lies extern"},
      {"QRLabel59", "Tangents through P :   y = 1.5x - 2         x = 7"},
      {"QRLabel20", "Touch point :   (4/4)        (7/1)"},
      {"QRLabel101", "Intersection point(s) :     (0.00/0.00) ; (1.00/1.00)"},
      {"QRLabel71", "Intersection point(s) C1/C2:  (3.00/4.00)"}}},
    {"calculated without a second circle, the line's text in capitals",
     {{"Lbl_Punkt", "Point lies on circle"}, {"Lbl_KreisTang", "Touch point : (4/-2)"}, {"Lbl_Tangenten1", ""},
      {"Lbl_Tangenten2", ""}, {"Lbl_Schnittpunkt", "LBL_SCHNITTPUNKT"}, {"Lbl_SP_KK", ""}},
     {{"QRLabel58", "Point lies on circle"},
      {"QRLabel59", "Touch point : (4/-2)            "},
      {"QRLabel101", "Intersection point(s) :     LBL_SCHNITTPUNKT"},
      {"QRLabel71", "Intersection point(s) C1/C2:  "}}},
};

TEST_F(CircleLineSheetReport, ResultLinesPrintOnceTheWindowHasComputedThem) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.Name);
        CreateFormIfNeeded(gCircleLinePointWindow);
        // Sets only the labels a state lists; the loop does not put the others back. The third
        // state gives no touch point captions and accordingly expects nothing of QRLabel20. The
        // names must be object names of the window's labels, since findChild returns null for an
        // unknown one.
        for (const auto& [label, caption] : c.Captions)
            gCircleLinePointWindow->findChild<Label*>(QString::fromLatin1(label))->SetCaption(QString::fromLatin1(caption));
        const std::map<QString, PlacedText> texts = PrintSheet();
        for (const auto& [name, text] : c.Printed) {
            const auto found = texts.find(QString::fromLatin1(name));
            // An empty expected text asks for the label to be absent, not for a label printed with
            // no characters.
            if (*text == '\0') {
                EXPECT_EQ(found, texts.end()) << name;
            } else {
                ASSERT_NE(found, texts.end()) << name;
                EXPECT_EQ(found->second.Text, QString::fromLatin1(text)) << name;
            }
        }
    }
}

TEST_F(CircleLineSheetReport, TheThreePointLineIsEmptyForTheOtherForms) {
    gCircleLinePointWindow->Rb_Koord->SetChecked(true);
    const std::map<QString, PlacedText> texts = PrintSheet();
    EXPECT_EQ(texts.count(QStringLiteral("QRLabel18")), 0u);
    // The count of 0 above would also hold for a blank sheet; finding the point's line shows that
    // the rest still printed.
    EXPECT_EQ(texts.at(QStringLiteral("QRLabel94")).Text, QStringLiteral("P (7.000/0.000)"));
}

}  // namespace
}  // namespace kv
