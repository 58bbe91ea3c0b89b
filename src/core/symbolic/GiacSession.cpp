// The computer-algebra session: one kept context, a watchdog that interrupts
// a long computation, and our own printer from the library's expression tree
// to the formula language. This file is compiled as C++17: the library's
// headers do not compile as C++20.
#include "core/symbolic/GiacSession.h"

#include <giac/config.h>
#include <giac/giac.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace kv {

namespace {

// The optional simplification of a result may take this share of the time
// limit of the call: 250 ms of the program's 4 s.
constexpr int kSimplifyShare = 16;

giac::context* SessionContext() {
    // Created on the first call and kept: every call starts from the same
    // fresh state because no command we send assigns anything.
    static giac::context* context = new giac::context;
    return context;
}

// Stops the library from outside: it polls ctrl_c in its long loops and
// throws when it finds it set. The stop can be brought forward while the
// watch runs (Shorten), for a step that may take less time than the whole.
class Watchdog {
public:
    using Clock = std::chrono::steady_clock;

    explicit Watchdog(int limitMs)
        : deadline_(Clock::now() + std::chrono::milliseconds(limitMs)), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        thread_.join();
        giac::ctrl_c = false;
        giac::interrupted = false;
    }

    // The library is stopped LimitMs from now at the latest.
    void Shorten(int limitMs) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (deadline >= deadline_) return;
            deadline_ = deadline;
        }
        changed_.notify_all();
    }

    // Whether the library was told to stop.
    bool Fired() {
        std::lock_guard<std::mutex> lock(mutex_);
        return fired_;
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!finished_) {
            if (Clock::now() >= deadline_) {
                fired_ = true;
                giac::ctrl_c = true;
                return;
            }
            changed_.wait_until(lock, deadline_);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool finished_ = false;
    bool fired_ = false;
    Clock::time_point deadline_;
    std::thread thread_;
};

// Binding strength of a printed piece: a piece is put in brackets where the
// place it goes needs more than it has.
enum Level { kSum = 1, kProduct = 2, kUnary = 3, kPower = 4, kAtom = 5 };

struct Piece {
    std::string Text;
    int Strength = kAtom;
};

struct PrintStop {
    GiacStatus Status;
};

class FormulaPrinter {
public:
    explicit FormulaPrinter(giac::context* context) : context_(context) {}

    Piece Print(const giac::gen& g) {
        switch (g.type) {
        case giac::_INT_:
        case giac::_ZINT: return Integer(g);
        case giac::_FRAC: return Fraction(g);
        case giac::_DOUBLE_: return Decimal(g._DOUBLE_val);
        case giac::_IDNT: return Name(g);
        case giac::_SYMB: return Symbolic(g);
        default: throw PrintStop{GiacStatus::Unusable};
        }
    }

private:
    static std::string Wrap(const Piece& p, int need) {
        return p.Strength < need ? "(" + p.Text + ")" : p.Text;
    }

    static bool IsNegativeNumber(const giac::gen& g) {
        if (g.type == giac::_INT_ || g.type == giac::_ZINT || g.type == giac::_FRAC || g.type == giac::_DOUBLE_) {
            return giac::is_strictly_positive(-g, nullptr);
        }
        return false;
    }

    Piece Integer(const giac::gen& g) {
        const std::string s = g.print(context_);
        // The library prints an integer beyond its display limit as a
        // placeholder word, which is no number.
        const std::size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
        if (first == s.size() || s.find_first_not_of("0123456789", first) != std::string::npos) {
            throw PrintStop{GiacStatus::Unusable};
        }
        return {s, first == 0 ? kAtom : kUnary};
    }

    Piece Fraction(const giac::gen& g) {
        const Piece num = Integer(g._FRACptr->num);
        const Piece den = Integer(g._FRACptr->den);
        return {num.Text + "/" + den.Text, num.Strength == kUnary ? kUnary : kProduct};
    }

    static Piece Decimal(double v) {
        if (!std::isfinite(v)) throw PrintStop{GiacStatus::Undefined};
        if (v != 0 && (std::fabs(v) < 1e-6 || std::fabs(v) >= 1e15)) throw PrintStop{GiacStatus::Unusable};
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 12);
        std::string s(buf, res.ptr);
        // Trailing zeros of the fraction say nothing.
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return {s, s[0] == '-' ? kUnary : kAtom};
    }

    static Piece Name(const giac::gen& g) {
        const std::string name = g._IDNTptr->id_name;
        if (name == "x") return {"X", kAtom};
        if (name == "pi") return {"PI", kAtom};
        if (name == "e") return {"E", kAtom};
        if (name == "undef" || name == "infinity") throw PrintStop{GiacStatus::Undefined};
        throw PrintStop{GiacStatus::Unusable};
    }

    static const giac::vecteur& Arguments(const giac::gen& g, giac::vecteur& single) {
        const giac::gen& f = g._SYMBptr->feuille;
        if (f.type == giac::_VECT) return *f._VECTptr;
        single = giac::vecteur(1, f);
        return single;
    }

    Piece Symbolic(const giac::gen& g) {
        const std::string op = g._SYMBptr->sommet.ptr()->s;
        giac::vecteur single;
        const giac::vecteur& args = Arguments(g, single);
        if (op == "+") return Sum(args);
        if (op == "*") return Product(args);
        if (op == "-" && args.size() == 1) return Negation(args[0]);
        if (op == "inv" && args.size() == 1) return Quotient({}, {args[0]});
        if (op == "^" && args.size() == 2) return Power(args[0], args[1]);
        if (op == "integrate" || op == "derive" || op == "diff") throw PrintStop{GiacStatus::NotCarried};
        if (args.size() != 1) throw PrintStop{GiacStatus::Unusable};
        if (op == "acot") {
            // The formula language has no inverse cotangent: pi/2 - arctan.
            return {"(PI/2-atan(" + Print(args[0]).Text + "))", kAtom};
        }
        static const char* const kNames[][2] = {
            {"sin", "sin"},       {"cos", "cos"},       {"tan", "tan"},       {"cot", "cot"},
            {"asin", "asin"},     {"acos", "acos"},     {"atan", "atan"},     {"exp", "exp"},
            {"ln", "ln"},         {"log10", "lg"},      {"abs", "abs"},       {"sign", "sign"},
            {"sqrt", "sqrt"},     {"sinh", "sinh"},     {"cosh", "cosh"},     {"tanh", "tanh"},
            {"coth", "coth"},     {"asinh", "arsinh"},  {"acosh", "arcosh"},  {"atanh", "artanh"},
        };
        for (const auto& row : kNames) {
            if (op == row[0]) return {std::string(row[1]) + "(" + Print(args[0]).Text + ")", kAtom};
        }
        throw PrintStop{GiacStatus::Unusable};
    }

    static bool IsOrderTerm(const giac::gen& g) {
        if (g.type != giac::_SYMB) return false;
        if (std::strcmp(g._SYMBptr->sommet.ptr()->s, "order_size") == 0) return true;
        const giac::gen& f = g._SYMBptr->feuille;
        if (f.type == giac::_VECT) {
            for (const giac::gen& a : *f._VECTptr) {
                if (IsOrderTerm(a)) return true;
            }
            return false;
        }
        return IsOrderTerm(f);
    }

    Piece Sum(const giac::vecteur& terms) {
        std::string text;
        for (const giac::gen& t : terms) {
            if (IsOrderTerm(t)) continue;   // the remainder term of a series
            const Piece p = Print(t);
            if (text.empty()) {
                text = p.Text;
            } else if (p.Text[0] == '-') {
                text += p.Text;
            } else {
                text += "+" + p.Text;
            }
        }
        if (text.empty()) return {"0", kAtom};
        return {text, kSum};
    }

    Piece Negation(const giac::gen& inner) {
        const Piece p = Print(inner);
        if (p.Strength < kProduct || p.Text[0] == '-') return {"-(" + p.Text + ")", kUnary};
        return {"-" + p.Text, kUnary};
    }

    static bool IsExactNumber(const giac::gen& g) {
        return g.type == giac::_INT_ || g.type == giac::_ZINT || g.type == giac::_FRAC;
    }

    // Factors with a negative numeric exponent and inverses go below the
    // line; the exact numbers on both sides fold into one coefficient, so
    // that 2*inv(2)*x prints as X, not 2/2*X.
    Piece Product(const giac::vecteur& factors) {
        std::vector<giac::gen> top;
        std::vector<giac::gen> bottom;
        giac::gen coefficient(1);
        for (const giac::gen& f : factors) {
            if (IsExactNumber(f)) {
                coefficient = coefficient * f;
            } else if (f.type == giac::_SYMB && std::strcmp(f._SYMBptr->sommet.ptr()->s, "inv") == 0) {
                const giac::gen& d = f._SYMBptr->feuille;
                if (IsExactNumber(d) && !giac::is_zero(d, nullptr)) {
                    coefficient = coefficient / d;
                } else {
                    bottom.push_back(d);
                }
            } else if (f.type == giac::_SYMB && std::strcmp(f._SYMBptr->sommet.ptr()->s, "^") == 0 &&
                       f._SYMBptr->feuille.type == giac::_VECT && f._SYMBptr->feuille._VECTptr->size() == 2 &&
                       IsNegativeNumber((*f._SYMBptr->feuille._VECTptr)[1])) {
                const giac::vecteur& be = *f._SYMBptr->feuille._VECTptr;
                bottom.push_back(giac::symbolic(giac::at_pow, giac::makesequence(be[0], -be[1])));
            } else {
                top.push_back(f);
            }
        }
        if (!IsExactNumber(coefficient)) throw PrintStop{GiacStatus::Unusable};
        top = Gathered(top);
        bottom = Gathered(bottom);
        giac::gen num = coefficient;
        giac::gen den(1);
        if (coefficient.type == giac::_FRAC) {
            num = coefficient._FRACptr->num;
            den = coefficient._FRACptr->den;
        }
        if (giac::is_zero(num, nullptr)) return {"0", kAtom};
        const bool negative = IsNegativeNumber(num);
        if (negative) num = -num;
        if (!giac::is_one(num) || top.empty()) top.insert(top.begin(), num);
        if (!giac::is_one(den)) bottom.insert(bottom.begin(), den);
        return Quotient(top, bottom, negative);
    }

    // Equal factors as one power: sin(x)*sin(x) prints as SIN(X)^2.
    static std::vector<giac::gen> Gathered(const std::vector<giac::gen>& factors) {
        std::vector<giac::gen> bases;
        std::vector<int> counts;
        for (const giac::gen& f : factors) {
            std::size_t k = 0;
            while (k < bases.size() && !(bases[k] == f)) ++k;
            if (k == bases.size()) {
                bases.push_back(f);
                counts.push_back(1);
            } else {
                ++counts[k];
            }
        }
        std::vector<giac::gen> out;
        for (std::size_t k = 0; k < bases.size(); ++k) {
            out.push_back(counts[k] == 1 ? bases[k]
                                         : giac::symbolic(giac::at_pow, giac::makesequence(bases[k], giac::gen(counts[k]))));
        }
        return out;
    }

    Piece Quotient(const std::vector<giac::gen>& top, const std::vector<giac::gen>& bottom, bool negative = false) {
        if (top.size() == 1 && bottom.empty() && !negative) return Print(top[0]);
        std::string text;
        for (const giac::gen& f : top) {
            const Piece p = Print(f);
            if (text.empty()) {
                text = p.Strength < kProduct ? "(" + p.Text + ")" : p.Text;
            } else {
                text += "*" + Wrap(p, kPower);
            }
        }
        if (text.empty()) text = "1";
        for (const giac::gen& f : bottom) {
            text += "/" + Wrap(Print(f), kPower);
        }
        if (negative) text = (text[0] == '-' ? "-(" + text + ")" : "-" + text);
        return {text, text[0] == '-' ? kUnary : kProduct};
    }

    Piece Power(const giac::gen& base, const giac::gen& exponent) {
        if (exponent.type == giac::_FRAC && exponent._FRACptr->num == 1 && exponent._FRACptr->den == 2) {
            return {"sqrt(" + Print(base).Text + ")", kAtom};
        }
        if (IsNegativeNumber(exponent)) {
            return Quotient({}, {giac::symbolic(giac::at_pow, giac::makesequence(base, -exponent))});
        }
        if (exponent == 1) return Print(base);
        const Piece b = Print(base);
        const Piece e = Print(exponent);
        // A power as base is bracketed too: the formula language reads a^b^c
        // from the left, which is easy to misread.
        return {Wrap(b, kAtom) + "^" + Wrap(e, kAtom), kPower};
    }

    giac::context* context_;
};

// Whether the library's "undefined" stands anywhere in g: a result such as
// [undef,x] is undefined as a whole.
bool ContainsUndefined(const giac::gen& g) {
    switch (g.type) {
    case giac::_IDNT: return std::strcmp(g._IDNTptr->id_name, "undef") == 0;
    case giac::_VECT:
        for (const giac::gen& a : *g._VECTptr) {
            if (ContainsUndefined(a)) return true;
        }
        return false;
    case giac::_SYMB: return ContainsUndefined(g._SYMBptr->feuille);
    default: return false;
    }
}

// The remainder term of a series, or a product or negation of it.
bool IsRemainderOnly(const giac::gen& g) {
    if (g.type != giac::_SYMB) return false;
    const char* op = g._SYMBptr->sommet.ptr()->s;
    const giac::gen& f = g._SYMBptr->feuille;
    if (std::strcmp(op, "order_size") == 0) return true;
    if (std::strcmp(op, "neg") == 0) return IsRemainderOnly(f);
    if (std::strcmp(op, "*") != 0 || f.type != giac::_VECT) return false;
    for (const giac::gen& factor : *f._VECTptr) {
        if (factor.type == giac::_SYMB && std::strcmp(factor._SYMBptr->sommet.ptr()->s, "order_size") == 0)
            return true;
    }
    return false;
}

GiacOutcome PrintResult(const giac::gen& result, giac::context* context) {
    if (ContainsUndefined(result)) return {GiacStatus::Undefined, {}};
    // A series whose terms up to the order all vanish is its remainder alone.
    if (IsRemainderOnly(result)) return {GiacStatus::Done, "0"};
    try {
        FormulaPrinter printer(context);
        return {GiacStatus::Done, printer.Print(result).Text};
    } catch (const PrintStop& stop) {
        return {stop.Status, {}};
    }
}

}  // namespace

GiacOutcome RunGiacCommand(const std::string& Command, int TimeLimitMs) {
    giac::context* context = SessionContext();
    try {
        Watchdog watchdog(TimeLimitMs);
        giac::ctrl_c = false;
        giac::interrupted = false;
        const giac::gen input(Command, context);
        const giac::gen result = giac::eval(input, 1, context);
        // A computation told to stop may hand back what it had so far.
        if (watchdog.Fired()) return {GiacStatus::Failed, {}};
        GiacOutcome best = PrintResult(result, context);
        if (best.Status != GiacStatus::Done) return best;
        // The library leaves many results unsimplified; the simplified form
        // is kept when it prints shorter. Simplifying can take far longer
        // than the computation (a Taylor polynomial at x0 = 5 seventy times
        // as long, a derivative of SIN(X)^5^E*X five thousand times, both to
        // print longer), so it gets a share of the limit only.
        watchdog.Shorten(TimeLimitMs / kSimplifyShare);
        try {
            const giac::gen simplified = giac::simplify(result, context);
            const GiacOutcome simpler = watchdog.Fired() ? GiacOutcome{} : PrintResult(simplified, context);
            if (simpler.Status == GiacStatus::Done && simpler.Text.size() < best.Text.size()) best = simpler;
        } catch (...) {
            // Simplifying is optional; the plain result stands.
        }
        return best;
    } catch (...) {
        return {GiacStatus::Failed, {}};
    }
}

}  // namespace kv
