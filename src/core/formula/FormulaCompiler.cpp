// The compiler of the evaluator's fast path: it runs the text algorithm's
// bracket reduction (ReduceBrackets) with a ReductionSteps that records the
// tokens of every level instead of evaluating them, each written-back value
// standing as a marker with its pass number.
#include <algorithm>
#include <charconv>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaFunctions.h"
#include "core/formula/FormulaPasses.h"
#include "core/formula/FormulaReduction.h"
#include "core/formula/FormulaTokenSplit.h"

namespace kv::formula_program {

namespace {

// Parses "[sign]<marker>index<end>[!]"; false for any other token holding a marker.
bool ParseReference(QStringView token, Operand& op) {
    qsizetype i = 0;
    op.Negate = false;
    if (!token.isEmpty() && (token[0] == u'-' || token[0] == u'+')) op.Negate = token[i++] == u'-';
    if (i >= token.size() || token[i] != kMarker) return false;
    ++i;
    std::int64_t index = 0;
    const qsizetype digitsStart = i;
    while (i < token.size() && token[i] >= u'0' && token[i] <= u'9' && index < 100000000) {
        index = index * 10 + (token[i].unicode() - u'0');
        ++i;
    }
    if (i == digitsStart || i >= token.size() || token[i] != kMarkerEnd) return false;
    ++i;
    op.Kind = OperandKind::Ref;
    if (i < token.size() && token[i] == u'!') {
        op.Kind = OperandKind::RefFactorial;
        ++i;
    }
    op.Index = static_cast<std::int32_t>(index);
    return i == token.size();
}

class Compiler : public ReductionSteps {
public:
    Compiler(FormulaVariant variant, QStringView namedLetters)
        : kinds_(static_cast<std::size_t>(ParamsOf(variant).Slots), SlotKind::Other), namedLetters_(namedLetters) {}
    Program Result;

    bool Reduce(QStringView inner, int function, QString& valueText) override {
        Pass pass;
        pass.Function = function;
        if (!Build(inner, pass.Tokens)) return false;
        const bool ends = pass.Tokens.End != LevelEnd::Runs;
        // The marker, the pass number and the end marker, written in one piece.
        char16_t reference[24];
        std::size_t length = 0;
        reference[length++] = kMarker;
        char digits[20];
        const auto written = std::to_chars(digits, digits + sizeof digits, Result.Passes.size()).ptr;
        for (const char* d = digits; d != written; ++d) reference[length++] = static_cast<char16_t>(*d);
        reference[length++] = kMarkerEnd;
        valueText = QString(reinterpret_cast<const QChar*>(reference), static_cast<qsizetype>(length));
        Result.Passes.push_back(std::move(pass));
        return !ends;
    }
    void Finish(QStringView text) override {
        if (Build(text, Result.Final)) Result.Finished = true;
    }

private:
    // One token of a level: a piece of the level's text, or a text of its
    // own where a sign joins a written-back value.
    struct Token {
        QStringView Piece;
        QString Joined;
        bool IsJoined = false;
        QStringView Text() const { return IsJoined ? QStringView(Joined) : Piece; }
    };

    // False when the level cannot be compiled. The tokens are those the text
    // algorithm makes; only the kinds of the slots they leave behind are
    // kept (kinds_), which is all the rows read of slots beyond a level.
    bool Build(QStringView text, Level& level) {
        const int maxTokens = static_cast<int>(kinds_.size()) - 2;
        tokens_.clear();
        bool overflow = false;
        token_split::SplitTokens(text, [&](QStringView piece, char16_t sign) {
            if (static_cast<int>(tokens_.size()) >= maxTokens) {
                overflow = true;
                return false;
            }
            Token& token = tokens_.emplace_back();
            if (sign != 0) {
                token.Joined = token_split::SignedToken(piece, sign);
                token.IsJoined = true;
            } else {
                token.Piece = piece;
            }
            return true;
        });
        if (overflow) {
            level.End = LevelEnd::Overflow;
            return true;
        }
        const int n = static_cast<int>(tokens_.size());
        // A written-back value that shares its slot with other characters is
        // split into more tokens by the text algorithm than here: such a level
        // is left to the text algorithm before any slot can end it early.
        for (const Token& token : tokens_) {
            Operand probe;
            if (token.Text().contains(QChar(kMarker)) && !ParseReference(token.Text(), probe)) {
                Result.Compiled = false;
                return false;
            }
        }
        level.Operands.resize(static_cast<std::size_t>(n) + 2);
        level.Texts.reserve(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            const QStringView slot = tokens_[static_cast<std::size_t>(i) - 1].Text();
            SlotKind& kind = kinds_[static_cast<std::size_t>(i)];
            Operand& op = level.Operands[static_cast<std::size_t>(i)];
            // A slot whose text is cleared once read is of no kind.
            kind = SlotKind::Other;
            if (slot.contains(QChar(kMarker))) {
                ParseReference(slot, op);
                continue;
            }
            switch (ClassifyToken(slot)) {
            case TokenClass::Number:
                op.Kind = OperandKind::Value;
                ReadTokenNumber(slot, op.Value);
                break;
            case TokenClass::Operator:
                op.Kind = OperandKind::NotANumber;
                op.Index = static_cast<std::int32_t>(level.Texts.size());
                level.Texts.push_back(token_split::OperatorToken(slot[0]));
                kind = KindOf(slot);
                break;
            case TokenClass::KParameter:
                op.Kind = OperandKind::KParameter;
                break;
            case TokenClass::Pi:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(3.1415926535897932385L);
                break;
            case TokenClass::Euler:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(2.7182818284590452354L);
                break;
            case TokenClass::Factorial: {
                long double x = 0;
                const QStringView operand = slot.chopped(1);
                if (ReadTokenNumber(operand, x) == 1) {
                    level.End = LevelEnd::Throws;
                    level.Texts.assign(1, operand.toString());
                    return true;
                }
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(Factorial(false, x));
                break;
            }
            case TokenClass::Variable: {
                const qsizetype letter = slot.size() == 1 ? namedLetters_.indexOf(slot[0]) : -1;
                if (letter >= 0) {
                    op.Kind = OperandKind::Named;
                    op.Index = static_cast<std::int32_t>(letter);
                } else {
                    op.Kind = OperandKind::Variable;
                }
                break;
            }
            }
        }
        kinds_[0] = SlotKind::Plus;
        kinds_[static_cast<std::size_t>(n) + 1] = SlotKind::End;
        Operand& end = level.Operands[static_cast<std::size_t>(n) + 1];
        end.Kind = OperandKind::NotANumber;
        end.Index = static_cast<std::int32_t>(level.Texts.size());
        level.Texts.push_back(QStringLiteral("ende"));
        level.Count = n + 1;
        const int size = static_cast<int>(kinds_.size());
        level.Kinds.reserve(static_cast<std::size_t>(n) + 3);
        for (int i = 0; i <= n + 2; ++i) {
            level.Kinds.push_back(i < size ? kinds_[static_cast<std::size_t>(i)] : SlotKind::Other);
        }
        return true;
    }
    std::vector<SlotKind> kinds_;  // the kind of each slot's text, as the last level left it
    std::vector<Token> tokens_;
    QStringView namedLetters_;   // letters read as numbers handed over, not as the variable
};

}  // namespace

Program CompilePasses(const QString& Formula, std::int64_t Passes, FormulaVariant Variant,
                      QStringView NamedLetters) {
    Compiler compiler(Variant, NamedLetters);
    if (Formula.contains(QChar(kMarker)) || Formula.contains(QChar(kMarkerEnd))) {
        compiler.Result.Compiled = false;
    } else {
        // Every pass made reduces a ")" of the text.
        const qsizetype closing = Formula.count(u')');
        compiler.Result.Passes.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(Passes, 0, closing)));
        ReduceBrackets(Formula, Passes, compiler);
    }
    return std::move(compiler.Result);
}

}  // namespace kv::formula_program
