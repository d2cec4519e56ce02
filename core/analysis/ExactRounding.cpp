// Round-to-nearest-even on GMP rationals.
#include "core/analysis/ExactRounding.h"

#include <algorithm>
#include <cassert>

#include "core/analysis/ExactDecimal.h"

namespace bajty::analysis {

// Rounds down for negative values too: -5/2 gives -3, not -2. RoundHalfEven relies on this to get
// a remainder from 0 up to but not including 1.
mpz_class Floor(const mpq_class& value) {
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

mpz_class RoundHalfEven(const mpq_class& value) {
    const mpz_class below = Floor(value);
    const mpq_class rest = value - below;
    const mpq_class half(1, 2);
    // For -5/2 the floor is -3 and the remainder 1/2; -3 is odd, so the result is -2.
    if (rest > half || (rest == half && mpz_odd_p(below.get_mpz_t()))) return below + 1;
    return below;
}

long FloorLog2(const mpq_class& value) {
    assert(sgn(value) != 0);
    const mpq_class magnitude = abs(value);
    // The bit lengths give the answer to within one; the comparisons settle it.
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
    while (magnitude < PowerOfTwo(exponent)) --exponent;
    while (magnitude >= PowerOfTwo(exponent + 1)) ++exponent;
    return exponent;
}

mpq_class RoundToPrecision(const mpq_class& value, long precision, long lowestQuantum) {
    if (sgn(value) == 0) return value;
    // The value is counted in whole quanta, so halves go to an even last bit. With precision 24,
    // 1/10 has FloorLog2 -4 and a quantum of 2^-27, unless lowestQuantum is larger.
    const mpq_class quantum = PowerOfTwo(std::max(FloorLog2(value) - (precision - 1), lowestQuantum));
    return mpq_class(RoundHalfEven(value / quantum)) * quantum;
}

}  // namespace bajty::analysis
