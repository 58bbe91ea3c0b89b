// The checks of the curve families window: its member count, the refusals
// of its Graph command in their order, and of "Save formula".
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "topics/forms3d/CurveFamilyChecks.h"

namespace kv {
namespace {

TEST(CurveFamilyChecks, MemberCounts) {
    const struct {
        double from, to, step;
        int count;
    } cases[] = {
        {-3, 3, 1, 7}, {-2, 2, 0.5, 9}, {0, 19, 1, 20}, {-10, 10, 1, 21},   // the count stops one past 20
        {-999.999, 999.999, 0.001, 21}, {3, -3, 1, 0}, {1, 2, 0, -1},      {1, 2, -0.5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(CurveFamilyMemberCount(c.from, c.to, c.step), c.count);
    }
}

TEST(CurveFamilyChecks, GraphRefusals) {
    // The k bounds as the window opens with them, unless given.
    const auto input = [](const char* x, const char* from, const char* to, const char* step,
                          const char* kFrom = "  -3.14159", const char* kTo = "   3.14159") {
        return CurveFamilyFormInput{QString::fromLatin1(x),     "SIN(P+K)",
                                    "K",                        QString::fromLatin1(from),
                                    QString::fromLatin1(to),    QString::fromLatin1(step),
                                    QString::fromLatin1(kFrom), QString::fromLatin1(kTo)};
    };
    const struct {
        CurveFamilyFormInput in;
        int message;
        QString name;
    } cases[] = {
        {input("", "-3", "3", "1"), 162, {}},
        {input("COS(K)+Y", "-3", "3", "1"), 74, "Function x = f(k)"},
        {input("SIN(K*PI)", "-10", "10", "1"), 208, {}},
        {input("SIN(K*PI)", "0", "19", "1"), 0, {}},
        {input("P*COS(K)", " 3.000", "-3", "1"), 0, {}},   // no member: accepted
        {input("P*COS(K)", "-3", "3", "  0.000"), 208, {}},
        {input("P*COS(K)", "-3", "3", "-1"), 208, {}},
        // The curves run from k from up to k to: the bounds the other way round, or equal, draw none.
        {input("P*COS(K)", "-3", "3", "1", "3.14159", "-3.14159"), 85, {}},
        {input("P*COS(K)", "-3", "3", "1", "1", "1"), 85, {}},
        {input("P*COS(K)", "-3", "3", "1", "0.5", "0.75"), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.X.toStdString() + " " + c.in.PStep.toStdString());
        const CurveRefusal r = CheckCurveFamilyGraph(c.in);
        EXPECT_EQ(r.Message, c.message);
        if (!c.name.isEmpty()) {
            EXPECT_EQ(r.Args, (QStringList{c.name, QString()}));
        }
    }
    CurveFamilyFormInput z = input("COS(K)", "-3", "3", "1");
    z.Z = QStringLiteral("SIN(");
    EXPECT_EQ(CheckCurveFamilyGraph(z).Args.value(0), QStringLiteral("Function z = f(k)"));
    // A p text that is no number ends the command with the conversion error.
    EXPECT_THROW(CheckCurveFamilyGraph(input("COS(K)", "   .   ", "3", "1")), ConvertError);
}

TEST(CurveFamilyChecks, SaveRefusals) {
    EXPECT_EQ(CheckCurveFamilyFormulaToSave(QStringLiteral("P*COS(K)"), 0).Message, 0);
    EXPECT_EQ(CheckCurveFamilyFormulaToSave(QStringLiteral("SIN(K*PI)"), 2).Message, 0);
    const struct {
        const char* formula;
        int row;
        const char* name;
    } cases[] = {{"", 0, "Function x = f(p,k)"}, {"COS(K", 1, "Function y = f(k)"}, {"W+K", 2, "Function z = f(k)"}};
    for (const auto& c : cases) {
        const CurveRefusal r = CheckCurveFamilyFormulaToSave(QString::fromLatin1(c.formula), c.row);
        EXPECT_EQ(r.Message, 74);
        EXPECT_EQ(r.Args, (QStringList{QString::fromLatin1(c.name), QStringLiteral(". This formula cannot be saved")}));
    }
}

}  // namespace
}  // namespace kv
