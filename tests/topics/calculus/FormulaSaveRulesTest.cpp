// What "Save formula" stores, refuses or reports, for the one-edit, two-edit,
// parametric, polar and curve-family rules, and the kinds of stored lines.
#include <gtest/gtest.h>

#include "topics/calculus/FormulaStore.h"

namespace kv {
namespace {

// The expected refusal: message 74 takes the formula's name and a tail. The tail is a parameter
// because the equations and polar family rules word it differently in some cases.
SaveStep Msg74(const QString& name, const QString& tail = QStringLiteral(". This formula cannot be saved")) {
    return {SaveStep::Kind::Message, 74, {name, tail}, MsgDlgType::Error, {}};
}
// Expected when the line to be stored, after any change of variable, is already in the store.
SaveStep Msg75() { return {SaveStep::Kind::Message, 75, {}, MsgDlgType::Information, {}}; }
// Expected from the pair rule when neither edit has the focus, so that it cannot tell which
// formula is meant.
SaveStep Msg142() { return {SaveStep::Kind::Message, 142, {}, MsgDlgType::Information, {}}; }
// An append carries its text in the last field; the message number stays 0 and the argument list
// empty.
SaveStep Add(const QString& line) { return {SaveStep::Kind::Append, 0, {}, MsgDlgType::Information, line}; }

// A store reader over fixed lines that counts its reads.
struct FakeStore {
    QStringList lines;
    int reads = 0;
    // The reader captures this, so the FakeStore must outlive the rule it is passed to and must
    // not be moved in between. Reads are counted in the object itself, which lets a test look at
    // the count after the call.
    StoreReader Reader() {
        return [this] {
            ++reads;
            return lines;
        };
    }
};

// Turns a plan into text for failure output, for example "append X^2; message 75 ; ". An empty
// plan gives an empty string, which the last test in this file compares against.
std::string Describe(const SavePlan& plan) {
    std::string text;
    for (const SaveStep& s : plan) {
        text += s.What == SaveStep::Kind::Append ? "append " + s.Line.toStdString()
                                                 : "message " + std::to_string(s.Message) + " " +
                                                       s.Args.join(u'|').toStdString();
        text += "; ";
    }
    return text;
}

TEST(FormulaSaveRules, OneFormulaEdit) {
    const QString f = QStringLiteral("Function f(x)");
    struct Case {
        const char* text;
        SaveItem item;
        QStringList store;
        SavePlan expected;
        // Whether the rule may ask for the store at all: a formula refused by its check must end
        // before the reader is called.
        bool storeRead;
    } cases[] = {
        {"SIN(X)*X", SaveItem::Current, {}, {Add("SIN(X)*X")}, true},
        {"  SIN(X)*X ", SaveItem::Polar, {}, {Add("SIN(W)*W")}, true},
        {"SIN(X)*X", SaveItem::Parametric, {}, {Add("SIN(K)*K")}, true},
        {"LN(X)", SaveItem::Current, {"X^2", "LN(X)"}, {Msg75()}, true},
        // the duplicate test compares after the conversion
        {"LN(X)", SaveItem::Polar, {"LN(X)"}, {Add("LN(W)")}, true},
        {"LN(X)", SaveItem::Polar, {"LN(W)"}, {Msg75()}, true},
        // case counts: a line in other letters is no duplicate
        {"2*PI", SaveItem::Current, {"2*pi"}, {Add("2*PI")}, true},
        {"", SaveItem::Current, {}, {Msg74(f)}, false},
        {"   ", SaveItem::Current, {}, {Msg74(f)}, false},
        {"SIN(X", SaveItem::Current, {}, {Msg74(f)}, false},
        {"SIN(K)", SaveItem::Current, {}, {Msg74(f)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeStore store{c.store};
        // SingleTarget turns the menu item into the letter the line is stored with: Current keeps
        // X, Polar gives W, Parametric gives K. So "  SIN(X)*X " saved as Polar loses its outer
        // blanks and becomes SIN(W)*W. The formula itself may use only X, hence SIN(K) is refused
        // even though K is a possible target.
        const SavePlan plan = PlanSaveSingle(QString::fromLatin1(c.text), {QStringLiteral("X")}, f,
                                             SingleTarget(c.item), store.Reader());
        EXPECT_EQ(plan, c.expected) << Describe(plan);
        // One read has to serve both the duplicate test and the decision to append.
        EXPECT_EQ(store.reads, c.storeRead ? 1 : 0);
    }
}

TEST(FormulaSaveRules, TwoFormulaEditsOfTheIntegralsWindow) {
    const QString n1 = QStringLiteral("Function f1(x)"), n2 = QStringLiteral("Function f2(x)");
    struct Case {
        const char* first;
        const char* second;
        // 0 means no edit has the focus, 1 the first, 2 the second. The focus decides what is
        // checked: with an empty first edit, focus 1 gives a refusal naming f1, while focus 2
        // skips that edit and appends X.
        int focused;
        QStringList store;
        SavePlan expected;
    } cases[] = {
        {"X^2", "X", 0, {}, {Msg142()}},
        {"X^2", "X", 1, {}, {Add("X^2"), Add("X")}},
        {"X^2", "", 2, {}, {Msg74(n2)}},
        {"", "X", 1, {}, {Msg74(n1)}},
        {"", "X", 2, {}, {Add("X")}},
        {"X^(", "X", 1, {}, {Msg74(n1)}},
        // the faulty second edit is not focused: only the first is stored
        {"X^2", "X^(", 1, {}, {Add("X^2")}},
        {"X^2", "X", 1, {"X^2"}, {Msg75(), Add("X")}},
        // a duplicate of the edit without the focus is not reported
        {"X^2", "X", 2, {"X^2"}, {Add("X")}},
        {"X^2", "X", 2, {"X^2", "X"}, {Msg75()}},
        {"X^2", "X", 1, {"X^2", "X"}, {Msg75()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second + " focus " + std::to_string(c.focused));
        FakeStore store{c.store};
        // The final false selects the integrals rule; n1 and n2 are the names that come back in
        // message 74.
        PairSaveInput input{QString::fromLatin1(c.first), QString::fromLatin1(c.second), n1, n2, c.focused, false};
        const SavePlan plan = PlanSavePair(input, u'X', store.Reader());
        EXPECT_EQ(plan, c.expected) << Describe(plan);
    }
}

// Here the edits have no names of their own, so refusals speak of "Formula". Two empty edits give
// a slightly different text from a faulty one: the blank sits after the name instead of after the
// full stop. A single empty edit is simply skipped, as in "" and "X", which appends X.
TEST(FormulaSaveRules, TwoFormulaEditsOfTheEquationsWindow) {
    struct Case {
        const char* first;
        const char* second;
        int focused;
        QStringList store;
        SavePlan expected;
    } cases[] = {
        {"", "", 1, {}, {Msg74(QStringLiteral("Formula "), QStringLiteral(".This formula cannot be saved"))}},
        {"X^(", "X", 1, {}, {Msg74(QStringLiteral("Formula"))}},
        {"", "X", 1, {}, {Add("X")}},
        // both duplicates are reported whatever has the focus
        {"X^2", "X", 2, {"X^2", "X"}, {Msg75(), Msg75()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        FakeStore store{c.store};
        // The final true selects the equations rule, and the two names are left empty because it
        // does not use them in its messages.
        PairSaveInput input{QString::fromLatin1(c.first), QString::fromLatin1(c.second), {}, {}, c.focused, true};
        EXPECT_EQ(PlanSavePair(input, u'X', store.Reader()), c.expected);
    }
}

TEST(FormulaSaveRules, ParametricPair) {
    const QString nx = QStringLiteral("Function f(k) = x"), ny = QStringLiteral("Function f(k) = y");
    struct Case {
        const char* x;
        const char* y;
        // 1 stores the x edit, 2 the y edit. The edit that is not chosen still counts: SIN(W) in y
        // refuses the save of a good x. An empty y is let through when x is chosen, so that case
        // gets as far as the duplicate test.
        int chosen;
        // The item names are relative to the window: Current keeps K, Parametric writes X and
        // Polar writes W. X typed in place of K is accepted too, so SIN(X) is stored as SIN(K).
        SaveItem item;
        QStringList store;
        SavePlan expected;
    } cases[] = {
        {"COS(K)", "SIN(K)", 1, SaveItem::Current, {}, {Add("COS(K)")}},
        {"COS(K)", "SIN(X)", 2, SaveItem::Current, {}, {Add("SIN(K)")}},
        {"COS(K)", "SIN(K)", 2, SaveItem::Parametric, {}, {Add("SIN(X)")}},   // "in explicit form"
        {"COS(K)", "SIN(K)", 1, SaveItem::Polar, {}, {Add("COS(W)")}},
        {"", "SIN(K)", 1, SaveItem::Current, {}, {Msg74(nx)}},
        // the x edit is checked first, also when the y edit is chosen
        {"COS(", "SIN(K)", 2, SaveItem::Current, {}, {Msg74(nx)}},
        {"COS(K)", "SIN(W)", 1, SaveItem::Current, {}, {Msg74(ny)}},
        {"COS(K)", "", 1, SaveItem::Current, {"COS(K)"}, {Msg75()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        FakeStore store{c.store};
        EXPECT_EQ(PlanSaveParametric(QString::fromLatin1(c.x), QString::fromLatin1(c.y), c.chosen,
                                     ParametricTarget(c.item), store.Reader()),
                  c.expected);
    }
}

TEST(FormulaSaveRules, PolarFunction) {
    const QString n = QStringLiteral("Function f(w)");
    struct Case {
        const char* text;
        // Current stores W, Parametric X and Polar K. An X in the edit is read as W, whereas K is
        // refused in the input although it can be the target letter.
        SaveItem item;
        QStringList store;
        SavePlan expected;
    } cases[] = {
        {"1+COS(W)", SaveItem::Current, {}, {Add("1+COS(W)")}},
        {"1+COS(X)", SaveItem::Current, {}, {Add("1+COS(W)")}},
        {"1+COS(W)", SaveItem::Parametric, {}, {Add("1+COS(X)")}},   // "in explicit form"
        {"1+COS(W)", SaveItem::Polar, {}, {Add("1+COS(K)")}},        // "in parametric form"
        {"K*W", SaveItem::Current, {}, {Msg74(n)}},
        {"", SaveItem::Current, {}, {Msg74(n)}},
        {"W*Y", SaveItem::Current, {}, {Msg74(n)}},
        {"2*W", SaveItem::Current, {"2*W"}, {Msg75()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeStore store{c.store};
        EXPECT_EQ(PlanSavePolar(QString::fromLatin1(c.text), PolarTarget(c.item), store.Reader()), c.expected);
    }
}

TEST(FormulaSaveRules, CurveFamilies) {
    struct Case {
        const char* text;
        // The letter the family is written in, X, K or W; it also picks the name in the refusal,
        // such as "Function f(p,k)" for K.
        char16_t kind;
        // The letter the stored line uses. P*SIN(X) with target W becomes P*SIN(W): only the
        // variable changes, the parameter P does not.
        char16_t target;
        SavePlan expected;
    } cases[] = {
        // P is read as X for the check, PI stays the constant; the line keeps P
        {"P*SIN(X)+PI", u'X', u'X', {Add("P*SIN(X)+PI")}},
        {"P*SIN(X)", u'X', u'W', {Add("P*SIN(W)")}},
        {"P*SIN(K", u'X', u'X', {Msg74(QStringLiteral("Function f(p,x)"))}},
        {"P*COS(K)", u'K', u'K', {Add("P*COS(K)")}},
        {"P*COS(K)", u'K', u'X', {Add("P*COS(X)")}},
        {"", u'K', u'K', {Msg74(QStringLiteral("Function f(p,k)"))}},
        {"P+COS(W)", u'W', u'W', {Add("P+COS(W)")}},
        // the polar kind leaves the tail out, except for an empty formula
        {"P+K", u'W', u'W', {Msg74(QStringLiteral("Function f(p,w)"), QString())}},
        {"P+COS(", u'W', u'W', {Msg74(QStringLiteral("Function f(p,w)"), QString())}},
        {"", u'W', u'W', {Msg74(QStringLiteral("Function f(p,w)"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts empty for each case, so no duplicate can turn up and the outcome depends on the
        // formula and the two letters alone.
        FakeStore store;
        EXPECT_EQ(PlanSaveFamily(QString::fromLatin1(c.text), c.kind, c.target, store.Reader()), c.expected);
    }
}

// Classes follow from the letters in a line: X, K or W for the variable, and P in addition for the
// families. A line without a variable fits several classes, so 2*PI belongs to all six. P alone
// fits only the three families, and PI*P shows that the P inside PI does not count as the
// parameter. Y fits no class.
TEST(FormulaStoreLines, KindsByLetters) {
    using C = FormulaLineClass;
    struct Case {
        const char* line;
        // The cases fill these flags by position, so their order has to match the columns below.
        bool explicitLine, explicitFamily, parametric, parametricFamily, polar, polarFamily;
    } cases[] = {
        {"SIN(X)*X", true, true, false, false, false, false},
        {"2*PI", true, true, true, true, true, true},
        {"P*SIN(X)", false, true, false, false, false, false},
        {"PI*P", false, true, false, true, false, true},
        {"COS(K)", false, false, true, true, false, false},
        {"P*COS(K)", false, false, false, true, false, false},
        {"1+COS(W)", false, false, false, false, true, true},
        {"X*Y", false, false, false, false, false, false},
        {"P", false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(LineIsOfClass(line, C::Explicit), c.explicitLine);
        EXPECT_EQ(LineIsOfClass(line, C::ExplicitFamily), c.explicitFamily);
        EXPECT_EQ(LineIsOfClass(line, C::Parametric), c.parametric);
        EXPECT_EQ(LineIsOfClass(line, C::ParametricFamily), c.parametricFamily);
        EXPECT_EQ(LineIsOfClass(line, C::Polar), c.polar);
        EXPECT_EQ(LineIsOfClass(line, C::PolarFamily), c.polarFamily);
    }
}

// A store that cannot be read (its reader has shown the file's message)
// stops every rule once the formula has passed its checks: nothing is
// appended to a file whose contents are unknown.
TEST(FormulaSaveRules, AStoreThatCannotBeReadStopsTheSave) {
    int reads = 0;
    // No value stands for a failed read, which is different from an empty list: an empty store
    // would let the formulas be appended.
    const StoreReader unreadable = [&reads]() -> std::optional<QStringList> {
        ++reads;
        return std::nullopt;
    };
    PairSaveInput pair;
    pair.First = QStringLiteral("X^2");
    pair.Second = QStringLiteral("X");
    // Without a focus the integrals rule answers with message 142, and the plan would not be
    // empty.
    pair.Focused = 1;
    // The formulas are valid for their rules, so an empty plan can only come from the failed read
    // and not from a refusal, which would put message 74 into the plan.
    const SavePlan plans[] = {
        PlanSaveSingle(QStringLiteral("SIN(X)"), {QStringLiteral("X")}, QStringLiteral("Function f(x)"), u'X',
                       unreadable),
        PlanSavePair(pair, u'X', unreadable),
        PlanSaveParametric(QStringLiteral("COS(K)"), QStringLiteral("SIN(K)"), 1, u'K', unreadable),
        PlanSavePolar(QStringLiteral("2*W"), u'W', unreadable),
        PlanSaveFamily(QStringLiteral("P*X^2"), u'X', u'X', unreadable),
    };
    for (const SavePlan& plan : plans) EXPECT_EQ(Describe(plan), "");
    // Five rules, five reads: the pair rule must not ask again for its second formula after the
    // first read has failed, since the reader would then show its message twice.
    EXPECT_EQ(reads, 5);
}

}  // namespace
}  // namespace kv
