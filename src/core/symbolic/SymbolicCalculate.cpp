// The symbolic call: reads the call text, translates the formula into the
// computer-algebra library's syntax through our own parser (so nothing but
// formula-language tokens ever reaches the library), runs it and writes the
// answer into the caller's buffer.
#include "core/symbolic/SymbolicCalculate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/symbolic/GiacSession.h"

namespace kv {

namespace {

constexpr std::size_t kMaxInputLength = 1200;   // longer texts are not school functions
constexpr int kMaxDepth = 60;                   // bracket and operator nesting
constexpr int kMaxTaylorOrder = 30;

// A one-argument function of the formula language (or the library's own
// spelling of it) and the library text it becomes, "%" standing for the argument.
struct FunctionRow {
    std::string_view Name;
    std::string_view Pattern;
};
constexpr FunctionRow kFunctions[] = {
    {"ABS", "abs(%)"},       {"ACOS", "acos(%)"},       {"ACOSH", "acosh(%)"},     {"ACOT", "acot(%)"},
    {"ARCCOS", "acos(%)"},   {"ARCOSH", "acosh(%)"},    {"ARCOT", "acot(%)"},      {"ARCCOT", "acot(%)"},
    {"ARCOTH", "atanh(1/(%))"}, {"ARCSIN", "asin(%)"},  {"ARCTAN", "atan(%)"},     {"ARSINH", "asinh(%)"},
    {"ARTANH", "atanh(%)"},  {"ASIN", "asin(%)"},       {"ASINH", "asinh(%)"},     {"ATAN", "atan(%)"},
    {"ATANH", "atanh(%)"},   {"COS", "cos(%)"},         {"COSH", "cosh(%)"},       {"COT", "cot(%)"},
    {"COTH", "coth(%)"},     {"CSC", "(1/sin(%))"},     {"EXP", "exp(%)"},         {"LD", "(ln(%)/ln(2))"},
    {"LG", "log10(%)"},      {"LN", "ln(%)"},           {"LOG", "log10(%)"},       {"SEC", "(1/cos(%))"},
    {"SGN", "sign(%)"},      {"SIGN", "sign(%)"},       {"SIN", "sin(%)"},         {"SINH", "sinh(%)"},
    {"SQR", "((%)^2)"},      {"SQRT", "sqrt(%)"},       {"TAN", "tan(%)"},         {"TANH", "tanh(%)"},
};

struct BadInput {};
// A number in the formula would have more digits than the library can hold
// without aborting the program: the operation is left undone.
struct TooLarge {};

// The most decimal digits a number worked out from the formula's constants
// may come to. Far above what an answer can show, and far below the size at
// which the number library gives up and ends the program.
constexpr double kMaxConstantDigits = 1e6;

// A translated part of the formula, with a bound on the decimal digits of
// the exact number it stands for when it holds no x: numerator and
// denominator together, so that 10^Digits also bounds its value.
struct Piece {
    std::string Text;
    bool Constant = true;
    double Digits = 0;
};

// Recursive descent over the formula language: + - left to right, then * /,
// then unary minus, then ^ read from the left (2^3^2 is 64), then numbers,
// names, function calls and brackets. Every operation comes out bracketed.
class FormulaTranslator {
public:
    explicit FormulaTranslator(std::string_view text) : text_(text) {}

    std::string Translate() {
        Piece out = Expression();
        if (pos_ != text_.size()) throw BadInput{};
        return std::move(out.Text);
    }

private:
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void Enter() {
        if (++depth_ > kMaxDepth) throw BadInput{};
    }

    // Two parts joined by + - * /: the digits of an exact result add up at most.
    static Piece Joined(Piece left, char op, const Piece& right) {
        Piece out;
        out.Text = "(" + left.Text + op + right.Text + ")";
        out.Constant = left.Constant && right.Constant;
        out.Digits = Checked(left.Digits + right.Digits + 1);
        return out;
    }

    static double Checked(double digits) {
        if (!(digits <= kMaxConstantDigits)) throw TooLarge{};
        return digits;
    }

    Piece Expression() {
        Enter();
        Piece left = Term();
        while (Peek() == '+' || Peek() == '-') {
            const char op = text_[pos_++];
            left = Joined(std::move(left), op, Term());
        }
        --depth_;
        return left;
    }

    Piece Term() {
        Piece left = Unary();
        while (Peek() == '*' || Peek() == '/') {
            const char op = text_[pos_++];
            left = Joined(std::move(left), op, Unary());
        }
        return left;
    }

    Piece Unary() {
        if (Peek() == '-' || Peek() == '+') {
            const char op = text_[pos_++];
            Enter();
            Piece inner = Unary();
            --depth_;
            if (op == '-') inner.Text = "(-" + inner.Text + ")";
            return inner;
        }
        return PowerChain();
    }

    Piece PowerChain() {
        Piece left = Primary();
        while (Peek() == '^') {
            ++pos_;
            const Piece exponent = Exponent();
            left.Text = "(" + left.Text + "^" + exponent.Text + ")";
            if (exponent.Constant) {
                // A constant exponent is at most 10^Digits: the library works
                // a constant base's power out in full, and brings the
                // exponent down in front of a power of x.
                const double bound = std::pow(10.0, exponent.Digits);
                left.Digits = left.Constant ? Checked(left.Digits * bound) : Checked(left.Digits + exponent.Digits);
            } else {
                left.Constant = false;
                left.Digits = Checked(left.Digits + exponent.Digits + 1);
            }
        }
        return left;
    }

    Piece Exponent() {
        if (Peek() == '-' || Peek() == '+') {
            const char op = text_[pos_++];
            Enter();
            Piece inner = Exponent();
            --depth_;
            if (op == '-') inner.Text = "(-" + inner.Text + ")";
            return inner;
        }
        return Primary();
    }

    Piece Primary() {
        const char c = Peek();
        if (c == '(') {
            ++pos_;
            Piece inner = Expression();
            if (Peek() != ')') throw BadInput{};
            ++pos_;
            inner.Text = "(" + inner.Text + ")";
            return inner;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
        if (std::isalpha(static_cast<unsigned char>(c))) return NameOrCall();
        throw BadInput{};
    }

    // A decimal number becomes an exact fraction, so results stay exact.
    Piece Number() {
        std::string digits;
        std::size_t decimals = 0;
        bool point = false;
        while (std::isdigit(static_cast<unsigned char>(Peek())) || (Peek() == '.' && !point)) {
            if (Peek() == '.') {
                point = true;
            } else {
                digits += Peek();
                if (point) ++decimals;
            }
            ++pos_;
        }
        if (digits.empty() || digits.size() > 40) throw BadInput{};
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        Piece out;
        out.Digits = std::log10(std::stod(digits) + 1) + static_cast<double>(decimals);
        if (decimals == 0) {
            out.Text = digits;
        } else {
            out.Text = "(" + digits + "/1" + std::string(decimals, '0') + ")";
        }
        return out;
    }

    Piece NameOrCall() {
        std::string name;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(Peek())));
            ++pos_;
        }
        if (Peek() != '(') {
            Piece out;
            out.Digits = 1;   // pi and e are below 10
            if (name == "X") {
                out.Text = "x";
                out.Constant = false;
            } else if (name == "PI") {
                out.Text = "pi";
            } else if (name == "E") {
                out.Text = "e";
            } else {
                throw BadInput{};
            }
            return out;
        }
        for (const FunctionRow& row : kFunctions) {
            if (row.Name != name) continue;
            ++pos_;
            Piece argument = Expression();
            if (Peek() != ')') throw BadInput{};
            ++pos_;
            std::string out(row.Pattern);
            const std::size_t at = out.find('%');
            out.replace(at, 1, argument.Text);
            argument.Text = std::move(out);
            argument.Digits = Checked(argument.Digits + 1);
            return argument;
        }
        throw BadInput{};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

std::string Translate(std::string_view formula) {
    return FormulaTranslator(formula).Translate();
}

// Splits "name(a,b,...)" at its top-level commas.
std::optional<std::vector<std::string_view>> SplitCall(std::string_view text, std::string_view head) {
    if (text.size() < head.size() + 2 || text.substr(0, head.size()) != head || text[head.size()] != '(' ||
        text.back() != ')') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(head.size() + 1, text.size() - head.size() - 2);
    std::vector<std::string_view> parts;
    int level = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '(') ++level;
        if (inner[i] == ')' && --level < 0) return std::nullopt;
        if (inner[i] == ',' && level == 0) {
            parts.push_back(inner.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(inner.substr(start));
    return parts;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool IsVariableX(std::string_view s) {
    s = Trimmed(s);
    return s == "x" || s == "X";
}

std::int32_t Answer(const std::string& text, std::int32_t result, char* Output, std::int32_t Size) {
    if (Output == nullptr || Size <= 0) return -1;
    if (static_cast<std::int64_t>(text.size()) >= Size) {
        // A result longer than the buffer is too complex to show.
        Output[0] = '\0';
        return 0;
    }
    std::memcpy(Output, text.c_str(), text.size() + 1);
    return result;
}

// A number as the formula printer writes one: digits with an optional sign,
// point and exponent, nothing else.
bool IsNumberText(const std::string& text) {
    if (text.empty()) return false;
    bool digit = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'E' && c != 'e') return false;
    }
    return digit;
}

// Whether the printed answer is a polynomial in X of at most the order:
// its derivative of the next order vanishes.
bool IsPolynomialOfOrder(const std::string& text, int order) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    try {
        const GiacOutcome check = RunGiacCommand(
            "normal(diff(" + Translate(upper) + ",x," + std::to_string(order + 1) + "))", SymbolicTimeLimitMs);
        return check.Status == GiacStatus::Done && check.Text == "0";
    } catch (const BadInput&) {
        return false;
    } catch (const TooLarge&) {
        return false;
    }
}

}  // namespace

std::int32_t symbolic_calculate(const char* Input, char* Output, std::int32_t Size) {
    if (Input == nullptr) return Answer({}, -1, Output, Size);
    const std::string_view input = Trimmed(std::string_view(Input, strnlen(Input, kMaxInputLength + 1)));
    if (input.size() > kMaxInputLength) return Answer({}, -1, Output, Size);

    std::string command;
    std::string undone;   // what the answer says when the operation stays undone
    int taylorOrder = 0;  // the order of a Taylor polynomial asked for
    try {
        if (auto parts = SplitCall(input, "diff"); parts && parts->size() == 2 && IsVariableX((*parts)[1])) {
            undone = "diff(" + std::string(Trimmed((*parts)[0])) + ",x)";
            command = "diff(" + Translate(Trimmed((*parts)[0])) + ",x)";
        } else if (auto parts = SplitCall(input, "int"); parts && parts->size() == 2 && IsVariableX((*parts)[1])) {
            undone = "int(" + std::string(Trimmed((*parts)[0])) + ",x)";
            command = "integrate(" + Translate(Trimmed((*parts)[0])) + ",x)";
        } else if (auto parts = SplitCall(input, "TAYLOR"); parts && parts->size() == 4 && IsVariableX((*parts)[1])) {
            const std::string_view order = Trimmed((*parts)[3]);
            if (order.empty() || order.size() > 2 ||
                !std::all_of(order.begin(), order.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
                std::stoi(std::string(order)) > kMaxTaylorOrder) {
                return Answer({}, -1, Output, Size);
            }
            undone = "diff(" + std::string(Trimmed((*parts)[0])) + ",x)";
            // The order goes as a plain decimal: the library reads a number
            // with a leading zero ("09") by a path that reads the name of the
            // locale it set aside after freeing it.
            const std::string point = Translate(Trimmed((*parts)[2]));
            // The library's expansion about a point that is no finite number
            // (0/0, 1/0, LN(0)) reports its error by printing an invalid value,
            // which ends the program; such a point is answered before.
            const GiacOutcome value = RunGiacCommand("evalf(" + point + ")", SymbolicTimeLimitMs);
            if (value.Status == GiacStatus::Undefined) return Answer("0/0", 0, Output, Size);
            if (value.Status != GiacStatus::Done || !IsNumberText(value.Text)) return Answer(undone, 0, Output, Size);
            taylorOrder = std::stoi(std::string(order));
            command = "taylor(" + Translate(Trimmed((*parts)[0])) + ",x=" + point + "," +
                      std::to_string(taylorOrder) + ")";
        } else {
            return Answer({}, -1, Output, Size);
        }
    } catch (const BadInput&) {
        return Answer({}, -1, Output, Size);
    } catch (const TooLarge&) {
        return Answer(undone, 0, Output, Size);
    }

    GiacOutcome outcome = RunGiacCommand(command, SymbolicTimeLimitMs);
    // An expansion about a point where the function has no derivatives
    // (LN(X) or X^(1/3) at 0) comes back as the function itself or with
    // powers that are not whole: a polynomial of the order has a vanishing
    // derivative of the next order, anything else is no Taylor polynomial.
    if (taylorOrder > 0 && outcome.Status == GiacStatus::Done && !IsPolynomialOfOrder(outcome.Text, taylorOrder))
        outcome.Status = GiacStatus::NotCarried;
    switch (outcome.Status) {
    case GiacStatus::Done: return Answer(outcome.Text, static_cast<std::int32_t>(outcome.Text.size()), Output, Size);
    case GiacStatus::NotCarried:
    case GiacStatus::Unusable: return Answer(undone, 0, Output, Size);
    case GiacStatus::Undefined: return Answer("0/0", 0, Output, Size);
    case GiacStatus::Failed: break;
    }
    return Answer({}, -1, Output, Size);
}

}  // namespace kv
