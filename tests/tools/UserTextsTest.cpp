// The slips of a text a user reads: a backtick for an apostrophe and two
// blanks between words, found where they are slips and passed over in the
// primes of a derivative, the minutes of an angle, a legend's formula, the
// fields and columns of a line and the ends of a text; the catalogue read by
// number, and the sources' literals with adjacent ones read as one text.
#include <gtest/gtest.h>

#include "UserTexts.h"

namespace kv::user_texts {
namespace {

TEST(UserTexts, FindsTheSlipsOfAText) {
    struct Case {
        const char16_t* text;
        QStringList slips;
    };
    const Case kCases[] = {
        {u"Coordinate systems - Eulers` triangle", {"a backtick for an apostrophe: \"Eulers`\""}},
        {u"Jordan`s elementary time", {"a backtick for an apostrophe: \"Jordan`s\""}},
        {u"Plane in  Coordinate-Form", {"two blanks between words: \"in  Coordinate-Form\""}},
        {u"3D-Vector graphics -  Straight line in space ", {"two blanks between words: \"-  Straight\""}},
        {u"Deltoid  24 surfaces", {"two blanks between words: \"Deltoid  24\""}},
        {u"With these input values  %s is defined !", {"two blanks between words: \"values  %s\""}},
        {u"<Date from>  must be before <Date till> !", {"two blanks between words: \"from>  must\""}},
        {u"Mathematical terms  German - English\nDon`t", {"a backtick for an apostrophe: \"Don`t\"",
                                                         "two blanks between words: \"terms  German\""}},
        // meant: primes, minutes of an angle, a formula or symbol after its name, columns, the ends
        {u"1st derivative f`(x), 2nd derivative f``(x), g`(x), image point P`", {}},
        {u"Results of differential equation:  f`` = x", {}},
        {u"0\u00B00`0``", {}},
        {u"Representation of the functions  f1(x) = x", {}},
        {u"Length straight line  a = A-B = 5", {}},
        {u"  Area circular sector  Aext = 2", {}},
        {u"Centre point of line AB  MP1(1/2)", {}},
        {u"Der Buchstabe  X  ist nicht zugelassen !", {}},
        {u"Y = M*X+N            linear", {}},
        {u"Tosses: 0   Crosses: 0", {}},
        {u"-       Negation", {}},
        {u"1.000    2.000", {}},
        {u"Plane in space   -6.000 <= X", {}},
        {u"Formel :  %s \n\r \n\rist", {}},
        {u"P%1:   a%1 x + b%1 y + c%1 z = d%1        (Coordinate form)", {}},
        {u" Mathematical terms ", {}},
        {u"values  \n  for", {}},
    };
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextSlips(text), c.slips);
    }
}

TEST(UserTexts, ReadsTheCatalogueByNumber) {
    const QStringList catalogue{QStringLiteral("Value is too high !"),
                                         QStringLiteral("This set of %s equations does not have an exact result !"),
                                         QStringLiteral("Range too small to find  %s !%fDelete  all ?")};
    EXPECT_EQ(CatalogueSlips(catalogue),
              QStringList({"message 2: two blanks between words: \"find  %s\"",
                           "message 2: two blanks between words: \"Delete  all\""}));
}

TEST(UserTexts, ReadsTheLiteralsOfTheSourcesAsTheUserSeesThem) {
    const std::map<std::string, std::string> sources{
        {"src/a/Window.cpp",
         "// a comment: \"Eulers` triangle\"\n"
         "Make<Button>(Client(), \"Btn_1\", {}, QStringLiteral(\"Example  A&rithmetic series\"));\n"
         "const char16_t* k = u\"Cousin - Prime numbers\";\n"
         "Label1->SetCaption(u\"Mathematical terms \"\n"
         "                   u\" German - English\");   /* \"x  y\" */\n"
         "QString s = QStringLiteral(\"Eulers`\") + QStringLiteral(\" triangle\");\n"},
        {"src/core/messages/MessageTexts.h", "u\"With these input values  %s is defined !\","},
    };
    EXPECT_EQ(SourceSlips(sources, {"src/core/messages/MessageTexts.h"}),
              QStringList({"src/a/Window.cpp:2: two blanks between words: \"Example  Arithmetic\"",
                           "src/a/Window.cpp:4: two blanks between words: \"terms  German\"",
                           "src/a/Window.cpp:6: a backtick for an apostrophe: \"Eulers`\""}));
}

}  // namespace
}  // namespace kv::user_texts
