// The three steps of one bracket level: tokens, prepared tokens, value.
#include <algorithm>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaTokenSplit.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

using token_split::IsArithmetic;
using token_split::IsOperatorOrBracket;
using token_split::OperatorToken;
using token_split::SplitTokens;

namespace {

// Emptied token tables of this thread, any size. A few suffice: lists are
// made one at a time.
constexpr std::size_t kSpareTables = 4;
std::vector<std::vector<QString>>& SpareTables() {
    thread_local std::vector<std::vector<QString>> spare;
    return spare;
}

}  // namespace

TokenList::TokenList(int slotCount) {
    const auto size = static_cast<std::size_t>(slotCount);
    auto& spare = SpareTables();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->size() == size) {
            Slots = std::move(*it);
            spare.erase(it);
            return;
        }
    }
    Slots.resize(size);
}

TokenList::~TokenList() {
    // Only the slots written can hold text: emptying them gives the table
    // back exactly as a new one.
    const std::size_t written = std::min(Slots.size(), static_cast<std::size_t>(std::max(Extent, 0)));
    for (std::size_t i = 0; i < written; ++i) Slots[i] = QString();
    auto& spare = SpareTables();
    if (Slots.empty() || spare.size() >= kSpareTables) return;
    try {
        spare.push_back(std::move(Slots));
    } catch (...) {
        // Without room for it the table is simply freed.
    }
}

namespace {

// The text of a token: an operator or bracket shares its constant text.
QString TokenText(QStringView piece, char16_t sign) {
    if (sign != 0) return token_split::SignedToken(piece, sign);
    if (piece.size() == 1 && IsOperatorOrBracket(piece[0])) return OperatorToken(piece[0]);
    return piece.toString();
}

// Stores a token in the next slot; false, with Overflow set, when the
// slots are full.
bool StoreToken(TokenList& List, QString token) {
    const int maxTokens = static_cast<int>(List.Slots.size()) - 2;
    if (List.Count >= maxTokens) {
        List.Overflow = true;
        return false;
    }
    List.Slots[static_cast<std::size_t>(++List.Count)] = std::move(token);
    // The prepared list takes one slot further, the "ende".
    List.Extent = std::max(List.Extent, List.Count + 2);
    return true;
}

// What a prepared list holds in place of a name. The texts are written
// once and shared by every slot of that name: a level may hold the
// variable many times.
struct NameTexts {
    long double K, V;
    FormulaVariant Variant;
    QString KText, PiText, EText, VariableText;

    static const QString& Shared(QString& text, auto&& write) {
        if (text.isNull()) text = write();
        return text;
    }
    // The slot's prepared text for Token of class Class; false for a
    // factorial whose operand is no number.
    bool Prepare(TokenClass Class, QStringView Token, QString& Slot) {
        switch (Class) {
        case TokenClass::Number:
        case TokenClass::Operator:
            return true;
        case TokenClass::KParameter:
            Slot = Shared(KText, [&] { return GeneralText(K); });
            return true;
        case TokenClass::Pi:
            Slot = Shared(PiText, [] { return GeneralText(3.1415926535897932385L); });
            return true;
        case TokenClass::Euler:
            Slot = Shared(EText, [] { return GeneralText(2.7182818284590452354L); });
            return true;
        case TokenClass::Factorial: {
            long double x = 0;
            if (ReadTokenNumber(Token.chopped(1), x) == 1) return false;
            Slot = GeneralText(Factorial(false, x));
            return true;
        }
        case TokenClass::Variable:
        default:
            Slot = Shared(VariableText, [&] {
                return ParamsOf(Variant).PreciseVariable ? FixedText(V, 18, 18) : GeneralText(V);
            });
            return true;
        }
    }
};

// Sets slot 0 to "+" and appends "ende".
void CloseTokenList(TokenList& List) {
    List.Slots[0] = QStringLiteral("+");
    ++List.Count;
    List.Slots[static_cast<std::size_t>(List.Count)] = QStringLiteral("ende");
}

}  // namespace

void TokenizePreparedExpression(TokenList& List, QStringView Text, long double KParameterValue,
                                long double VariableValue, FormulaVariant Variant) {
    List.Count = 0;
    List.Overflow = false;
    NameTexts names{KParameterValue, VariableValue, Variant, {}, {}, {}, {}};
    // The first factorial whose operand is no number: its slot keeps the token.
    int unreadFactorial = 0;
    SplitTokens(Text, [&](QStringView piece, char16_t sign) {
        // A name takes its number text at once, without a text of its own.
        QString token;
        QStringView view = piece;
        if (sign != 0) {
            token = TokenText(piece, sign);
            view = token;
        }
        const TokenClass cls = ClassifyToken(view);
        QString slot;
        switch (cls) {
        case TokenClass::Number:
            slot = sign != 0 ? std::move(token) : piece.toString();
            break;
        case TokenClass::Operator:
            slot = TokenText(piece, sign);
            break;
        default:
            if (!names.Prepare(cls, view, slot) && unreadFactorial == 0) {
                if (!StoreToken(List, view.toString())) return false;
                unreadFactorial = List.Count;
                return true;
            }
            break;
        }
        return StoreToken(List, std::move(slot));
    });
    if (List.Overflow) return;
    if (unreadFactorial > 0) {
        ThrowNotANumber(QStringView(List.Slots[static_cast<std::size_t>(unreadFactorial)]).chopped(1));
    }
    CloseTokenList(List);
}

int ReadTokenNumber(QStringView Token, long double& Value) {
    // A number holds one separator at most, so the first "," read as "."
    // is the same as "," read as the separator where the token has no ".",
    // and a token with both is no number either way.
    const bool comma = Token.contains(u',');
    const bool point = Token.contains(u'.');
    if (comma && point) return 1;
    const int result = ReadNumber(Token.data(), Token.size(), comma ? u',' : u'.', Value);
    if (result == 2) {
        Value = Token.front() == u'-' ? -std::numeric_limits<long double>::infinity()
                                      : std::numeric_limits<long double>::infinity();
    }
    return result;
}

bool TokenIsNumber(QStringView Token) {
    const bool comma = Token.contains(u',');
    const bool point = Token.contains(u'.');
    return !(comma && point) && IsNumberText(Token.data(), Token.size(), comma ? u',' : u'.');
}

void ThrowNotANumber(QStringView Token) {
    throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Token));
}

TokenClass ClassifyToken(QStringView Token) {
    // The names are told apart by their length first: most tokens are none of them.
    const qsizetype n = Token.size();
    const QChar* const t = Token.data();
    if (n == 1 && IsOperatorOrBracket(t[0])) return TokenClass::Operator;
    if (n > 0 && TokenIsNumber(Token)) return TokenClass::Number;
    if (n == 1 && t[0] == u'K') return TokenClass::KParameter;
    if (n == 2 && t[0] == u'P' && t[1] == u'I') return TokenClass::Pi;
    if (n == 1 && t[0] == u'E') return TokenClass::Euler;
    if (n > 0 && t[n - 1] == u'!') return TokenClass::Factorial;
    return TokenClass::Variable;
}

SlotKind KindOf(QStringView Slot) {
    if (Slot.size() == 1) {
        switch (Slot[0].unicode()) {
        case u'+': return SlotKind::Plus;
        case u'-': return SlotKind::Minus;
        case u'*': return SlotKind::Times;
        case u'/': return SlotKind::Divide;
        case u'^': return SlotKind::Power;
        default: return SlotKind::Other;
        }
    }
    return Slot.size() == 4 && Slot == u"ende" ? SlotKind::End : SlotKind::Other;
}

namespace {

// The numbers of the last few texts read in one list. The slots of a name
// share one text, so characters at the same place are the same text, read
// once; the list is not changed while it is read.
struct ReadMemo {
    static constexpr int kEntries = 4;
    const QChar* Data[kEntries] = {};
    qsizetype Size[kEntries] = {-1, -1, -1, -1};
    long double Value[kEntries] = {};
    int Next = 0;
    bool Find(QStringView text, long double& value) const {
        for (int k = 0; k < kEntries; ++k) {
            if (Data[k] == text.data() && Size[k] == text.size()) {
                value = Value[k];
                return true;
            }
        }
        return false;
    }
    void Add(QStringView text, long double value) {
        Data[Next] = text.data();
        Size[Next] = text.size();
        Value[Next] = value;
        Next = (Next + 1) % kEntries;
    }
};

}  // namespace

long double EvaluateTokenList(const TokenList& List) {
    const int size = static_cast<int>(List.Slots.size());
    return RunTokenRows(
        List.Count,
        [&](int i) { return i < size ? KindOf(List.Slots[static_cast<std::size_t>(i)]) : SlotKind::Other; },
        [&, memo = ReadMemo{}](int i) mutable {
            const QStringView slot = i < size ? QStringView(List.Slots[static_cast<std::size_t>(i)]) : QStringView();
            long double v = 0;
            if (memo.Find(slot, v)) return v;
            if (ReadTokenNumber(slot, v) == 1) ThrowNotANumber(slot);
            memo.Add(slot, v);
            return v;
        });
}

long double RaiseToPower(long double Base, long double Exponent) {
    constexpr long double kFault = 1e100L;
    if (Exponent == 0) return 1;
    if (Base == 0 && Exponent > 0) return 0;
    if (IsIntegerExponent(Exponent)) return RaiseToIntegerPower(Base, static_cast<std::int64_t>(Exponent));
    // exp(Exponent * ln(base)); false on an overflow of the product or the power.
    auto power = [&](long double base, long double& r) {
        const long double p = Exponent * std::log(base);
        if (!std::isfinite(p)) return false;
        r = std::exp(p);
        return std::isfinite(r);
    };
    long double r = 0;
    if (Base >= 0 || Exponent >= 1) {
        if (Base <= 0) return kFault;  // the logarithm of 0 or of a negative base
        return power(Base, r) ? r : kFault;
    }
    // A negative base with a fractional exponent below 1: the real odd root.
    const long double inverse = 1 / Exponent;
    const long double whole = std::trunc(inverse);
    const long double f = std::fabs(inverse - whole);
    const long double whole2 = std::trunc(inverse - 1);
    if (std::fabs(whole) >= 9.2e18L || std::fabs(whole2) >= 9.2e18L) return kFault;  // beyond an integer
    const bool oddRoot = (f < 0.00001L && static_cast<std::int64_t>(whole) % 2 != 0) ||
                         (f > 0.9999L && static_cast<std::int64_t>(whole2) % 2 != 0);
    if (oddRoot) return power(-Base, r) ? -r : kFault;
    EvaluationError = 1;
    return 0;
}

long double Factorial(bool ShowError, long double X) {
    long double result = 1;
    while (X > 1) {
        result *= X;
        if (!std::isfinite(result)) {
            if (ShowError) ShowCatalogueMessage(68, {QString()}, MsgDlgType::Error);
            return 0;
        }
        X -= 1;
    }
    return result;
}

}  // namespace kv
