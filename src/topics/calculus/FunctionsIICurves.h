// "Mathematical functions II" without its window: the curves its check boxes
// stand for, the three parallel lists its Graph command hands to the graph
// window, and the checks of its two formulas.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

// Whose formula a curve is drawn from.
enum class CurveSource : std::uint8_t { F, G, Both };

struct FunctionsIICurve {
    const char* Box;             // the check box
    const char16_t* Caption;     // its caption
    CurveSource Source;
    const char16_t* Kind;        // what the painter computes (GraphItemKinds)
    const char16_t* Item;        // the colour slot (GraphItemList)
};

inline constexpr int kFunctionsIICurveCount = 24;
inline constexpr int kFirstGCurve = 10;            // rows 10 .. 19 draw from g
inline constexpr int kFirstCombinedCurve = 20;     // rows 20 .. 23 need both formulas

// The curves in the order they are appended to the lists.
inline constexpr std::array<FunctionsIICurve, kFunctionsIICurveCount> kFunctionsIICurves{{
    {"Chb_1", u"Function f(x)", CurveSource::F, u"0", u"0"},
    {"Chb_2", u"1st derivative f'(x)", CurveSource::F, u"1", u"1"},
    {"Chb_3", u"2nd derivative f''(x)", CurveSource::F, u"2", u"2"},
    {"Chb_4", u"Inverse function", CurveSource::F, u"3", u"3"},
    {"Chb_5", u"Curvature function", CurveSource::F, u"4", u"4"},
    {"Chb_6", u"f(-x)", CurveSource::F, u"5", u"5"},
    {"Chb_7", u"-f(x)", CurveSource::F, u"6", u"6"},
    {"Chb_8", u"-f(-x)", CurveSource::F, u"7", u"7"},
    {"Chb_9", u"f(f(x))", CurveSource::F, u"8", u"8"},
    {"Chb_15", u"Primitive F(x)", CurveSource::F, u"9", u"22"},
    {"Chb_1_2", u"Function g(x)", CurveSource::G, u"0", u"9"},
    {"Chb_2_2", u"1st derivative g'(x)", CurveSource::G, u"1", u"10"},
    {"Chb_3_2", u"2nd derivative g''(x)", CurveSource::G, u"2", u"11"},
    {"Chb_4_2", u"Inverse function", CurveSource::G, u"3", u"12"},
    {"Chb_5_2", u"Curvature function", CurveSource::G, u"4", u"13"},
    {"Chb_6_2", u"g(-x)", CurveSource::G, u"5", u"14"},
    {"Chb_7_2", u"-g(x)", CurveSource::G, u"6", u"15"},
    {"Chb_8_2", u"-g(-x)", CurveSource::G, u"7", u"16"},
    {"Chb_9_2", u"g(g(x))", CurveSource::G, u"8", u"17"},
    {"Chb_15_2", u"Primitive G(x)", CurveSource::G, u"91", u"23"},
    {"Chb_10", u"f(x) + g(x)", CurveSource::Both, u"10", u"18"},
    {"Chb_11", u"f(x) - g(x)", CurveSource::Both, u"11", u"19"},
    {"Chb_12", u"f(x) * g(x)", CurveSource::Both, u"12", u"20"},
    {"Chb_13", u"f(x) / g(x)", CurveSource::Both, u"13", u"21"},
}};

// Which boxes are ticked, by row of kFunctionsIICurves.
using FunctionsIIBoxes = std::array<bool, kFunctionsIICurveCount>;

// The formula handed over for a row: f, g, or "(f)" joined to "(g)" by the
// row's operator.
QString FunctionsIIFormula(int row, const QString& f, const QString& g);

// 1 when none of the g boxes and none of the combinations is ticked.
std::uint8_t OnlyFunctionFOf(const FunctionsIIBoxes& ticked);

struct FunctionsIILists {
    QStringList Formulas, Kinds, Items;
    std::uint8_t InverseG = 0;   // the inverse function of g was appended
};

// The curves of the ticked boxes, in table order: the f rows while f is not
// empty, the g rows while g is not empty, the combinations while both are
// not. `f` and `g` are the trimmed formula texts.
FunctionsIILists BuildFunctionsIILists(const QString& f, const QString& g, const FunctionsIIBoxes& ticked);

// Why the Graph command draws nothing: no formula (message 76), or f or g is
// no formula in X (message 74 with the name of the faulty one).
struct FunctionsIIRefusal {
    int Message = 0;          // 0: none
    QString Name;             // "Function f1(x)" or "Function g(x)" for message 74
};
FunctionsIIRefusal CheckFunctionsIIFormulas(const QString& f, const QString& g);

}  // namespace kv
