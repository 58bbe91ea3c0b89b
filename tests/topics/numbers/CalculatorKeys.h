// Key sequences for the calculator engine, written as a user reads the keys:
// numbers ("12.5", "." is the separator key), operators "+ - * / ^", "=",
// "(", ")", "C", "CE", "pi", "e", "+/-", "Min", "M+", "MR", "MC", "rad",
// "deg" and the function keys by their captions ("SIN", "!", "sqrt", "x2",
// "1/x", "10^x", "e^x"). Blanks separate the keys.
#pragma once
#include <QString>
#include <QStringList>

#include "topics/numbers/CalculatorEngine.h"

namespace kv::test {

inline void PressKeys(CalculatorEngine& engine, const char* keys) {
    using F = CalculatorFunction;
    struct Named {
        const char* key;
        F function;
    };
    static constexpr Named kFunctions[] = {
        {"SIN", F::Sin},       {"COS", F::Cos},         {"TAN", F::Tan},         {"COT", F::Cot},
        {"ARCSIN", F::ArcSin}, {"ARCCOS", F::ArcCos},   {"ARCTAN", F::ArcTan},   {"SINH", F::Sinh},
        {"COSH", F::Cosh},     {"TANH", F::Tanh},       {"ARSINH", F::ArSinh},   {"ARCOSH", F::ArCosh},
        {"ARTANH", F::ArTanh}, {"LN", F::Ln},           {"LOG", F::Log},         {"10^x", F::TenPower},
        {"e^x", F::ExpPower},  {"x2", F::Square},       {"sqrt", F::Root},       {"1/x", F::Invert},
        {"!", F::Factorial},
    };
    const QStringList tokens = QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts);
    for (const QString& t : tokens) {
        if (t == u"+") engine.Plus();
        else if (t == u"-") engine.Minus();
        else if (t == u"*") engine.Multiply();
        else if (t == u"/") engine.Divide();
        else if (t == u"^") engine.Power();
        else if (t == u"=") engine.Equals();
        else if (t == u"(") engine.OpenBracket();
        else if (t == u")") engine.CloseBracket();
        else if (t == u"C" || t == u"CE") engine.ClearAll();
        else if (t == u"pi") engine.Pi();
        else if (t == u"e") engine.E();
        else if (t == u"+/-") engine.ChangeSign();
        else if (t == u"Min") engine.MemoryIn();
        else if (t == u"M+") engine.MemoryAdd();
        else if (t == u"MR") engine.MemoryRecall();
        else if (t == u"MC") engine.MemoryClear();
        else if (t == u"rad") engine.SetAngleRadians(true);
        else if (t == u"deg") engine.SetAngleRadians(false);
        else {
            bool named = false;
            for (const Named& n : kFunctions) {
                if (t == QString::fromLatin1(n.key)) {
                    engine.Function(n.function);
                    named = true;
                }
            }
            if (named) continue;
            for (QChar c : t) {
                if (c == u'.') engine.Separator();
                else engine.Digit(c);
            }
        }
    }
}

}  // namespace kv::test
