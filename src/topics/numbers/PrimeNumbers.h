// Prime numbers and their relatives over a range of whole numbers: the
// primes, prime twins, quadruplets, cousin and sexy primes, the factor texts
// of the odd numbers, Euler's function and the primes of the form 4n+1 as a
// sum of two squares; and the cells of the sieve of the numbers 1 to 1000000.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace kv {

// Whether `a` is prime: no number below 2 is, 2 is, and otherwise no prime
// up to the square root of `a` divides it.
bool IsPrimeNumber(std::int32_t a);

// The smallest prime factor of `a` (a >= 2); `a` itself for a prime.
std::int32_t SmallestPrimeFactor(std::int32_t a);

// The smallest odd divisor of n from 3 up to the odd number at or just above
// its square root; 0 where there is none.
std::int32_t SmallestOddDivisorToRoot(std::int32_t n);

// The factors of n (n >= 1) joined by "*", in ascending order: an even n is
// "2*" and the text of n / 2, an odd n its first odd divisor up to its square
// root, "*" and the text of the rest, or n itself. A power of two therefore
// ends in "*1" (8 gives 2*2*2*1), 1 gives "1".
QString PrimeFactorText(std::int32_t n);

// Euler's function of m (m >= 1) from the factor text: the first factor and
// every factor greater than all before it count one less, repeated factors
// count whole, the ones are dropped and the rest multiplied. phi(1) = phi(2) = 1.
std::int32_t EulerPhi(std::int32_t m);

// The first i <= j (from 1, up to round(sqrt(c)) + 1) with i^2 + j^2 = c; false when there is none.
bool SumOfTwoSquares(std::int32_t c, std::int32_t& i, std::int32_t& j);

// The eight kinds of list, in the order of the window's radio buttons.
enum class PrimeListKind : std::uint8_t { Primes, Twins, Quadruplets, Factors, Euler, FourNPlusOne, Cousins, Sexy };

// The outcome of one list: its rows (fields split by tabs) and count, or the
// message that refused the range.
struct PrimeListOutcome {
    int Message = 0;               // 0: the list was made; else the catalogue message
    QString MessageArgument;       // the text of message 127
    QStringList Rows;
    int Count = 0;                 // the rows found; "Calculation aborted" not counted
    bool Aborted = false;          // the last row is "Calculation aborted"
};

// Makes the list of `kind` for the range from .. to. `step` is called with
// every number walked before it is looked at and returns true to stop;
// `row` (may be empty) is called with every row and the count so far.
PrimeListOutcome ComputePrimeList(PrimeListKind kind, std::int32_t from, std::int32_t to,
                                  const std::function<bool(std::int32_t)>& step = {},
                                  const std::function<void(const QString&, int)>& row = {});

// --- the sieve -------------------------------------------------------------------------

inline constexpr int kSieveSections = 10000;   // sections of 100 numbers: 1 .. 1000000

// One cell of a section: its number, whether it is prime, and the text it
// shows with the crossing primes shown (its smallest prime factor, the
// number itself for a prime, nothing for 1).
struct SieveCell {
    std::int32_t Number = 0;
    bool Prime = false;
    QString CrossingText;
};

// The 100 cells of section s (0 .. 9999), row by row.
std::array<SieveCell, 100> SieveSection(int s);

// "1 - 100" for section 0.
QString SieveSectionText(int s);

}  // namespace kv
