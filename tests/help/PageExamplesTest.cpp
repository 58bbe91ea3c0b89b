// The reading of a page's example markup: the way to the window, the steps,
// the marked values as a reader sees them, and the faults of the markup.
#include <gtest/gtest.h>

#include "help/PageExamples.h"

namespace kv::test {
namespace {

// The page is deliberately untidy: uneven blanks around the semicolons, one semicolon too many, a
// line break inside a value, entities and a <br>. The errors list must still stay empty, so all of
// this counts as valid markup.
TEST(PageExamples, ReadsTheWayTheStepsAndTheMarkedValues) {
    const QString html = QStringLiteral(
        "<html><body>\n<p>Text.</p>\n"
        "<div class=\"example\" data-open=\"M_Integrale; Btn_Graph\" data-do=\"Ed_Oben=X^2 ; Ed_Von=0;click Btn_Berechnen;\">\n"
        "<p>The list shows <span class=\"shown\" data-control=\"Lb_Ausgabe[0]\">A(a) =\n 9</span> and\n"
        "<span class=\"shown\" data-control=\"Form272.StringGrid1[2,3]\">&minus;1.5&deg;</span>,\n"
        "<span class=\"message\">The function is<br>not defined !</span>\n"
        "<span class=\"point\" data-xy=\"8 -3.5\" data-pen=\"2\">(8 | -3.5)</span></p>\n</div>\n"
        "<div class=\"example\" data-open=\"M_Logarithmus\"><span class=\"point\" data-xy=\"1 0\">(1 | 0)</span></div>\n"
        "</body></html>");
    QStringList errors;
    const std::vector<PageExample> examples = ParsePageExamples(html, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(examples.size(), 2u);
    const PageExample& first = examples[0];
    EXPECT_EQ(first.Line, 3);
    EXPECT_EQ(first.Open, (QStringList{"M_Integrale", "Btn_Graph"}));
    // Blanks around a step are trimmed, and the semicolon at the end adds no empty fourth step.
    EXPECT_EQ(first.Do, (QStringList{"Ed_Oben=X^2", "Ed_Von=0", "click Btn_Berechnen"}));
    ASSERT_EQ(first.Checks.size(), 4u);
    EXPECT_EQ(first.Checks[0].What, ExampleCheck::Kind::Shown);
    EXPECT_EQ(first.Checks[0].Control, "Lb_Ausgabe[0]");
    EXPECT_EQ(first.Checks[0].Text, "A(a) = 9");
    EXPECT_EQ(first.Checks[1].Control, "Form272.StringGrid1[2,3]");
    // The entity &minus; becomes U+2212, not the ASCII hyphen, so a control has to show that very
    // character to match.
    EXPECT_EQ(first.Checks[1].Text, QStringLiteral(u"\u22121.5\u00b0"));
    EXPECT_EQ(first.Checks[2].What, ExampleCheck::Kind::Message);
    // The <br> reads as a blank; dropped without one, the text would run together as "isnot".
    EXPECT_EQ(first.Checks[2].Text, "The function is not defined !");
    EXPECT_EQ(first.Checks[3].What, ExampleCheck::Kind::Point);
    // Exact comparison works here because 8 and -3.5 have exact binary forms.
    EXPECT_EQ(first.Checks[3].X, 8);
    EXPECT_EQ(first.Checks[3].Y, -3.5);
    EXPECT_EQ(first.Checks[3].Pen, 2);
    const PageExample& second = examples[1];
    EXPECT_EQ(second.Line, 10);
    EXPECT_TRUE(second.Do.isEmpty());
    ASSERT_EQ(second.Checks.size(), 1u);
    // The second point has no data-pen, which means slot 0 and is not an error.
    EXPECT_EQ(second.Checks[0].Pen, 0);
}

TEST(PageExamples, NamesTheFaultsOfTheMarkup) {
    struct Case {
        const char* what;
        const char* html;
        const char* error;
    };
    const Case kCases[] = {
        {"no window", "<div class=\"example\" data-do=\"click A\"><span class=\"message\">x</span></div>",
         "line 1: the example names no data-open"},
        {"nothing to compare", "<div class=\"example\" data-open=\"M_A\"><p>3</p></div>",
         "line 1: the example shows nothing to compare"},
        {"a value without its control", "<div class=\"example\" data-open=\"M_A\">\n<span class=\"shown\">3</span></div>",
         "line 2: a shown value names no data-control"},
        {"a point without coordinates", "<div class=\"example\" data-open=\"M_A\"><span class=\"point\" data-xy=\"1\">1</span></div>",
         "line 1: a point needs data-xy=\"x y\""},
        {"an open block", "<div class=\"example\" data-open=\"M_A\"><span class=\"message\">x</span>", "an example block is not closed with </div>"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QStringList errors;
        ParsePageExamples(QString::fromUtf8(c.html), errors);
        // The whole list is compared, so a follow-up message fails the case too: the bad shown
        // span must not also be reported as an example with nothing to compare.
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)});
    }
}

}  // namespace
}  // namespace kv::test
