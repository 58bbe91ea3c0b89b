// The scan of the catalogue message calls: each way a call writes its
// message and its arguments, the look-alikes that are no call, and the check
// of the counts against the places of the texts.
#include <gtest/gtest.h>

#include "MessagePlaces.h"

namespace kv::message_places {
namespace {

// The part of a scanned MessageCall that the table test compares: its message numbers and its
// argument count, without file, line or routine. FoundIn reduces a whole scan to these, and
// PrintTo makes a mismatch readable.
struct Found {
    // Holds more than one number when the call chooses between constants: count < 3 ? kTooFew :
    // kTooMany gives {95, 96}, in source order, and the comparison depends on that order.
    std::vector<int> messages;
    // Counts the top-level elements of the braced list, so {} gives 0.
    int arguments;
    // EXPECT_EQ on two vectors of Found needs this element comparison.
    bool operator==(const Found&) const = default;
};

// Keeps the order of scan.Calls, so a row with several calls must list them as the scan returns
// them.
std::vector<Found> FoundIn(const Scan& scan) {
    std::vector<Found> found;
    for (const MessageCall& c : scan.Calls) found.push_back({c.Messages, c.Arguments});
    return found;
}

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Found. The choice between 95 and 96 with one argument prints as {95 96 | 1}.
void PrintTo(const Found& f, std::ostream* os) {
    *os << "{";
    for (int m : f.messages) *os << m << " ";
    *os << "| " << f.arguments << "}";
}

TEST(MessagePlaces, FindsEachWayACallWritesItsMessageAndArguments) {
    struct Case {
        const char* what;
        const char* source;
        std::vector<Found> found;
        // Calls that were recognised but whose number or arguments cannot be read from the source.
        // They are counted here and do not appear in found: the row with variables has four such
        // calls and an empty list.
        int unchecked;
    };
    // Each row isolates one way of reading a call. In the row for message 74 the five arguments
    // are the literal with "f(x, y)", Join(a, b), the lambda called in place, the QString of a
    // comma character and the number 1'000; splitting at every comma, or taking the digit
    // separator for an opening quote, would give another count.
    const Case kCases[] = {
        {"literal number", "void F() { ShowCatalogueMessage(156, {}, MsgDlgType::Error); }", {{{156}, 0}}, 0},
        {"constants of the file, several in one declaration",
         "constexpr int kMsgOverwrite = 26, kMsgFileError = 187;\nconstexpr int kWidth{787};\n"
         "void F(const QString& path) {\n  if (AskCatalogueMessage(kMsgOverwrite, {path}, MsgDlgType::Warning, mbYes | mbNo) != mrYes) return;\n"
         "  ShowCatalogueMessage(kMsgFileError, {QStringLiteral(\" Save \"), QStringLiteral(\" saved \")}, MsgDlgType::Error);\n}",
         {{{26}, 1}, {{187}, 2}}, 0},
        {"qualified constant, after return",
         "namespace kv { inline constexpr int kMessageNoDisplay = 76; }\n"
         "bool F() { return kv::ShowCatalogueMessage(kv::kMessageNoDisplay, {}, MsgDlgType::Error), false; }",
         {{{76}, 0}}, 0},
        {"a choice between two numbers",
         "constexpr int kTooFew = 95, kTooMany = 96;\n"
         "void F(int count) { ShowCatalogueMessage(count < 3 ? kTooFew : kTooMany, {QStringLiteral(\"S\")}, MsgDlgType::Error); }",
         {{{95, 96}, 1}}, 0},
        {"commas inside literals, calls and lambdas are no separators",
         "void F() { CatalogueMessageText(74, {QStringLiteral(\"f(x, y)\"), Join(a, b), [] { return g(1, 2); }(),\n"
         "  QString(QChar(',')), QString::number(1'000)}); }",
         {{{74}, 5}}, 0},
        {"in comments and strings, and declarations, no call",
         "// ShowCatalogueMessage(187, {a, b, c}, MsgDlgType::Error);\n/* AskCatalogueMessage(1, {}, t, b); */\n"
         "const char* k = \"ShowCatalogueMessage(2, {x}, t)\";\nconst auto raw = R\"(ShowCatalogueMessage(3, {}, t))\";\n"
         "void ShowCatalogueMessage(int Index, const QStringList& Args, MsgDlgType DlgType, int HelpCtx = 0);\n"
         "QString CatalogueMessageText(int Index, const QStringList& Args);",
         {}, 0},
        {"number or arguments through a variable",
         "void F(const Refusal& refusal, int message) {\n  ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);\n"
         "  ShowCatalogueMessage(message, {QString()}, MsgDlgType::Error);\n  ShowCatalogueMessage(12, args, MsgDlgType::Error);\n"
         "  ShowCatalogueMessage(message > 0 ? 12 : message, {}, MsgDlgType::Error);\n}",
         {}, 4},
        {"a constant function before a constant",
         "constexpr int Twice(int x) { return 2 * x; }\nconstexpr int kMsgNoFile = 156;\n"
         "void F() { ShowCatalogueMessage(kMsgNoFile, {}, MsgDlgType::Error); }",
         {{{156}, 0}}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each row is scanned as a program of one file, so constants of one row cannot resolve
        // names in another.
        const Scan scan = ScanSources({{"src/a/Window.cpp", c.source}});
        EXPECT_EQ(FoundIn(scan), c.found);
        EXPECT_EQ(scan.Unchecked, c.unchecked);
        // The streamed front() is evaluated only when the expectation fails, which means the list
        // has an element.
        EXPECT_TRUE(scan.Problems.empty()) << scan.Problems.front();
        for (const MessageCall& call : scan.Calls) EXPECT_EQ(call.File, "src/a/Window.cpp");
    }
}

// A constant is looked up in the file and the files it includes, beside it,
// below src/ or further down; a constant of a file it does not include is
// not seen, and a name of that form left unresolved is a problem.
TEST(MessagePlaces, FindsConstantsInIncludedFilesOnly) {
    // Store.cpp reaches the value 73 in two steps: Store.h lies beside it, and that header names
    // calc/Messages.h relative to src/. Other.cpp gives the same constant name the value 151, so a
    // lookup that ignored the includes could pick the wrong number.
    const std::map<std::string, std::string> sources = {
        {"src/calc/Messages.h", "#pragma once\ninline constexpr int kMessageDeleteOne = 73;\n"},
        {"src/calc/Store.h", "#pragma once\n#include \"calc/Messages.h\"\n"},
        {"src/calc/Store.cpp",
         "#include \"Store.h\"\n\nvoid F() {\n  AskCatalogueMessage(kMessageDeleteOne, {}, MsgDlgType::Confirmation, mbYes);\n}\n"},
        {"src/other/Other.cpp", "constexpr int kMessageDeleteOne = 151;\n"},
        {"src/other/Lost.cpp", "void G() {\n\n  ShowCatalogueMessage(kMessageLost, {}, MsgDlgType::Error);\n}\n"},
    };
    const Scan scan = ScanSources(sources);
    // Stops the test here on a wrong count, because the lines below index Calls[0].
    ASSERT_EQ(scan.Calls.size(), 1u);
    EXPECT_EQ(scan.Calls[0].File, "src/calc/Store.cpp");
    // Lines count from 1 and blank ones are included: the include, an empty line, the head of F,
    // then the call.
    EXPECT_EQ(scan.Calls[0].Line, 4);
    EXPECT_EQ(scan.Calls[0].Routine, "AskCatalogueMessage");
    EXPECT_EQ(scan.Calls[0].Messages, std::vector<int>{73});
    // The call with kMessageLost is counted as unchecked and also reported as a problem, whereas
    // an ordinary variable such as message in the table above is only counted.
    EXPECT_EQ(scan.Unchecked, 1);
    EXPECT_EQ(scan.Problems, std::vector<std::string>{
                                 "src/other/Lost.cpp:3: the message number kMessageLost is no constexpr integer of the "
                                 "file or of the files it includes"});
}

TEST(MessagePlaces, ReportsEachCallWhoseArgumentsDoNotFitThePlaces) {
    EXPECT_EQ(CountPlaces("Error while %s file. File could not be %s !"), 2);
    // A percent sign followed by another letter than s is no place.
    EXPECT_EQ(CountPlaces("100%f"), 0);
    // Message numbers index this list from 0, so 2 is the text with two places and 7 lies beyond
    // its end.
    const std::vector<std::string> catalogue = {"No place !", "File %s is missing !",
                                                "Error while %s file. File could not be %s !"};
    // The three-argument call of the 3D construction's file error, which
    // showed the path where "loaded" belonged.
    const char* source =
        "constexpr int kMsgFileError = 2;\n"
        "void ShowFileError(bool loading, const QString& path) {\n"
        "    ShowCatalogueMessage(kMsgFileError,\n"
        "                         {loading ? QStringLiteral(\" Load \") : QStringLiteral(\" Save \"),\n"
        "                          QLatin1Char(' ') + path + QLatin1Char(' '),\n"
        "                          loading ? QStringLiteral(\" loaded \") : QStringLiteral(\" saved \")},\n"
        "                         MsgDlgType::Error);\n"
        "    ShowCatalogueMessage(2, {QStringLiteral(\" Load \"), QStringLiteral(\" loaded \")}, MsgDlgType::Error);\n"
        "    ShowCatalogueMessage(1, {}, MsgDlgType::Error);\n"
        "    ShowCatalogueMessage(1, {path, path}, MsgDlgType::Error);\n"
        "    ShowCatalogueMessage(0, {QString()}, MsgDlgType::Error);\n"
        "    AskCatalogueMessage(7, {}, MsgDlgType::Error, mbYes);\n"
        "}\n";
    const Scan scan = ScanSources({{"src/Files.cpp", source}});
    ASSERT_TRUE(scan.Problems.empty());
    EXPECT_EQ(CheckCalls(scan.Calls, catalogue),
              (std::vector<std::string>{
                  "src/Files.cpp:3: ShowCatalogueMessage gives 3 arguments to message 2, whose text has 2 places: "
                  "\"Error while %s file. File could not be %s !\"",
                  "src/Files.cpp:9: ShowCatalogueMessage gives 0 arguments to message 1, whose text has 1 place: "
                  "\"File %s is missing !\"",
                  "src/Files.cpp:10: ShowCatalogueMessage gives 2 arguments to message 1, whose text has 1 place: "
                  "\"File %s is missing !\"",
                  "src/Files.cpp:12: AskCatalogueMessage shows message 7, which the catalogue does not hold",
              }));
}

}  // namespace
}  // namespace kv::message_places
