// The arithmetic in the type against the machine: the whole numbers against C++'s fixed-width
// integers and the compiler's overflow checks, Single and Double against float and double (SSE),
// Extended against long double (the x87 unit), Real48 against MPFR rounding to 64 bits and then
// to the 6-byte real; Single, Double and Extended against MPFR in their own precision and range
// too; random operands of every class, each operation.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/LittleEndian.h"
#include "core/TypeNames.h"
#include "core/steps/Calculation.h"
#include "tests/reference/MpfrFloat48.h"
#include "tests/reference/X87Reference.h"

namespace bajty {
namespace {

// Each check draws this many operand pairs and runs every pair through the four operations below,
// so one type position gets 4000 * 4 = 16000 calculations.
constexpr int kRounds = 4000;
constexpr TOperation kOperations[] = {TOperation::Add, TOperation::Subtract, TOperation::Multiply, TOperation::Divide};

// The result of TypeAt is dereferenced unchecked, so the position must be one that has a type.
// Only pointers are passed for the operands, so each must point at as many bytes as that type
// reads.
TCalculation CalculateIn(std::int32_t position, const std::uint8_t* a, TOperation operation, const std::uint8_t* b) {
    return Calculate(*TypeAt(position), {a, {}, b, {}}, operation, u',');
}

// Results are compared as this text rather than as raw vectors, so a failure prints readable
// bytes: 0x5A gives "5A" and a space.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (const std::uint8_t b : bytes) out += "0123456789ABCDEF"[b >> 4], out += "0123456789ABCDEF"[b & 15], out += ' ';
    return out;
}

// A pattern of the width whose high bits are often all zeros or all ones, so that small and
// negative values and the limits come up.
std::uint64_t RandomPattern(std::mt19937_64& random, unsigned bits) {
    std::uint64_t value = random();
    // One draw in four keeps only the low byte, one in four sets every bit above it, and the rest
    // stay as drawn. At 16 bits a low byte of 0x80 becomes 0x0080 or 0xFF80, that is 128 or -128.
    // At 8 bits the final mask makes all cases alike.
    switch (random() % 4) {
    case 0:
        value &= 0xFF;
        break;
    case 1:
        value |= ~std::uint64_t{0xFF};
        break;
    default:
        break;
    }
    // Shifting a 64-bit value by 64 is undefined, so the full width is returned before the mask is
    // built.
    return bits >= 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
}

// The position must name a type as wide as TSigned. Whether it is signed is asked of the type at
// run time, so one instantiation serves both kinds, with the same bits viewed as ua and ub or as
// sa and sb.
template <typename TSigned, typename TUnsigned>
void CheckWhole(std::int32_t position, std::mt19937_64& random) {
    constexpr unsigned bits = 8 * sizeof(TSigned);
    const bool unsignedType = TypeAt(position)->Unsigned();
    for (int i = 0; i < kRounds; ++i) {
        const auto ua = static_cast<TUnsigned>(RandomPattern(random, bits));
        const auto ub = static_cast<TUnsigned>(RandomPattern(random, bits));
        const auto sa = static_cast<TSigned>(ua), sb = static_cast<TSigned>(ub);
        const auto a = LittleEndianBytes<sizeof(TSigned)>(ua), b = LittleEndianBytes<sizeof(TSigned)>(ub);
        for (const TOperation operation : kOperations) {
            SCOPED_TRACE(std::to_string(position) + " " + std::to_string(ua) + " op" +
                         std::to_string(static_cast<int>(operation)) + " " + std::to_string(ub));
            const TCalculation c = CalculateIn(position, a.data(), operation, b.data());
            TUnsigned expected = 0;
            bool carry = false, overflow = false;
            TSigned signedResult;
            TUnsigned unsignedResult;
            switch (operation) {
            case TOperation::Add:
                // Two's complement addition gives the same bits for both views, so one expected
                // value is enough and only the flags differ. In 8 bits 0xFF + 0x01 gives 0x00 with
                // carry but no overflow, while 0x7F + 0x01 gives 0x80 with overflow but no carry.
                carry = __builtin_add_overflow(ua, ub, &unsignedResult);
                overflow = __builtin_add_overflow(sa, sb, &signedResult);
                expected = unsignedResult;
                break;
            case TOperation::Subtract:
                // Carry means a borrow here: 0x00 - 0x01 gives 0xFF with carry set, yet as signed
                // numbers 0 - 1 = -1 fits and overflow stays clear.
                carry = __builtin_sub_overflow(ua, ub, &unsignedResult);
                overflow = __builtin_sub_overflow(sa, sb, &signedResult);
                expected = unsignedResult;
                break;
            case TOperation::Multiply:
                // Both flags are expected to say the same thing, that the product did not fit, and
                // this depends on the signedness. In 8 bits 0xFF * 0xFF is 255 * 255 = 65025,
                // which keeps 0x01 and sets both, but signed it is -1 * -1 = 1 and sets neither.
                if (unsignedType) {
                    carry = overflow = __builtin_mul_overflow(ua, ub, &unsignedResult);
                    expected = unsignedResult;
                } else {
                    carry = overflow = __builtin_mul_overflow(sa, sb, &signedResult);
                    expected = static_cast<TUnsigned>(signedResult);
                }
                break;
            case TOperation::Divide:
                // These quotients have no value in the type: division by zero, and the signed
                // minimum by -1, as -128 / -1 = 128 in 8 bits. Leaving here also keeps the test's
                // own division below from undefined behaviour. Unsigned, the same bits are the
                // ordinary 128 / 255 = 0.
                if (ub == 0 || (!unsignedType && sb == -1 && sa == std::numeric_limits<TSigned>::min())) {
                    EXPECT_FALSE(c.Refusal.empty());
                    EXPECT_TRUE(c.Bytes.empty());
                    continue;
                }
                // Signed division truncates toward zero, so -7 / 2 is expected to be -3. The
                // signed quotient is then turned into its bit pattern for the comparison.
                expected = unsignedType ? static_cast<TUnsigned>(ua / ub) : static_cast<TUnsigned>(sa / sb);
                break;
            }
            // A wrong size must stop the test here, because the next line reads sizeof(TSigned)
            // bytes from the result.
            ASSERT_EQ(c.Bytes.size(), sizeof(TSigned));
            EXPECT_EQ(static_cast<TUnsigned>(LoadLittleEndian(c.Bytes.data(), sizeof(TSigned))), expected);
            if (operation != TOperation::Divide) {
                EXPECT_EQ(c.Carry, carry);
                EXPECT_EQ(c.Overflow, overflow);
            }
        }
    }
}

TEST(Calculation, WholeNumbersAsTheMachineComputesThemWithTheirFlags) {
    // The seed is fixed and the one generator runs on through all the calls, so a failure repeats;
    // adding or reordering calls changes the operands of those that follow.
    std::mt19937_64 random(1);
    CheckWhole<std::int8_t, std::uint8_t>(3, random);
    CheckWhole<std::int8_t, std::uint8_t>(7, random);
    CheckWhole<std::int16_t, std::uint16_t>(4, random);
    CheckWhole<std::int16_t, std::uint16_t>(8, random);
    CheckWhole<std::int32_t, std::uint32_t>(2, random);
    CheckWhole<std::int32_t, std::uint32_t>(9, random);
    CheckWhole<std::int64_t, std::uint64_t>(6, random);
}

// A finite value of the type from random bits: every exponent, denormals and zeros included.
template <typename TFloat>
TFloat RandomFinite(std::mt19937_64& random) {
    // Infinities and NaNs are drawn again until a finite value comes, so callers can take any
    // infinity in a result as made by the operation.
    for (;;) {
        TFloat value{};
        if constexpr (sizeof(TFloat) <= 8) {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } else {
            // The 80-bit format: the integer bit set exactly where the exponent is not 0, as the
            // unit makes its numbers (no unnormals, no pseudo-denormals).
            std::array<std::uint8_t, 10> bytes{};
            // Eight bytes of significand come first, then two with the 15-bit exponent and the
            // sign in the topmost bit. Any type wider than 8 bytes is filled this way, so it has
            // to be the 80-bit format.
            StoreLittleEndian(random(), 8, bytes.data());
            StoreLittleEndian(random(), 2, bytes.data() + 8);
            // The mask drops the sign, so a negative number with exponent 0 still counts as a
            // denormal.
            const bool normal = (bytes[9] & 0x7F) != 0 || bytes[8] != 0;
            bytes[7] = static_cast<std::uint8_t>(normal ? bytes[7] | 0x80 : bytes[7] & 0x7F);
            std::memcpy(&value, bytes.data(), bytes.size());
        }
        // Now and then a small whole number, whose results are often exact or halfway.
        if (random() % 4 == 0) value = static_cast<TFloat>(static_cast<int>(random() % 41) - 20);
        if (std::isfinite(value)) return value;
    }
}

template <typename TFloat>
TFloat Apply(TFloat a, TOperation operation, TFloat b) {
    switch (operation) {
    case TOperation::Add:
        return a + b;
    case TOperation::Subtract:
        return a - b;
    case TOperation::Multiply:
        return a * b;
    case TOperation::Divide:
        break;
    }
    return a / b;
}

// r = x op y rounded to nearest in r's precision; returns MPFR's ternary value.
int MpfrApply(mpfr_t r, const mpfr_t x, TOperation operation, const mpfr_t y) {
    // The operation is computed as if exactly and rounded once, to the precision r was initialised
    // with; the precision of x and y plays no part in that.
    switch (operation) {
    case TOperation::Add:
        return mpfr_add(r, x, y, MPFR_RNDN);
    case TOperation::Subtract:
        return mpfr_sub(r, x, y, MPFR_RNDN);
    case TOperation::Multiply:
        return mpfr_mul(r, x, y, MPFR_RNDN);
    case TOperation::Divide:
        break;
    }
    return mpfr_div(r, x, y, MPFR_RNDN);
}

// The result as MPFR rounds it in the format: its precision, its exponent range, its denormals.
template <typename TFloat>
TFloat MpfrResult(TFloat a, TOperation operation, TFloat b) {
    constexpr int digits = std::numeric_limits<TFloat>::digits;
    // MPFR's significands lie in [0.5, 1), so the smallest denormal needs this exponent. For float
    // it is -125 - 24 + 1 = -148, and 0.5 * 2^-148 = 2^-149.
    constexpr long lowest = std::numeric_limits<TFloat>::min_exponent - digits + 1;
    // The exponent range is MPFR's global state, not a property of a variable. It is saved here
    // and put back at the end, or later calculations would run in this format's narrow range.
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(lowest);
    mpfr_set_emax(std::numeric_limits<TFloat>::max_exponent);
    mpfr_t x, y, r;
    mpfr_inits2(digits, x, y, r, nullptr);
    mpfr_set_ld(x, a, MPFR_RNDN);
    mpfr_set_ld(y, b, MPFR_RNDN);
    // Denormals have fewer digits than r, so a result among them must be rounded again. The
    // ternary value tells which way the first rounding went, which lets MPFR avoid a double
    // rounding error.
    mpfr_subnormalize(r, MpfrApply(r, x, operation, y), MPFR_RNDN);
    const auto result = static_cast<TFloat>(mpfr_get_ld(r, MPFR_RNDN));
    mpfr_clears(x, y, r, nullptr);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}

template <typename TFloat>
void CheckAgainstHardware(std::int32_t position, std::mt19937_64& random) {
    for (int i = 0; i < kRounds; ++i) {
        const TFloat a = RandomFinite<TFloat>(random), b = RandomFinite<TFloat>(random);
        std::array<std::uint8_t, sizeof(TFloat)> ab{}, bb{};
        std::memcpy(ab.data(), &a, sizeof a);
        std::memcpy(bb.data(), &b, sizeof b);
        for (const TOperation operation : kOperations) {
            const TCalculation c = CalculateIn(position, ab.data(), operation, bb.data());
            // Storing through a volatile forces the result into TFloat's own format, so no extra
            // precision kept in a register can reach the comparison.
            const volatile TFloat result = Apply(a, operation, b);
            SCOPED_TRACE(std::to_string(position) + " " + Hex({ab.begin(), ab.end()}) + " op" +
                         std::to_string(static_cast<int>(operation)) + " " + Hex({bb.begin(), bb.end()}));
            // This must come before the test for infinity, since 0 / 0 is a NaN and would pass it.
            // The comparison with 0 holds for negative zero as well.
            if (operation == TOperation::Divide && b == 0) {
                EXPECT_FALSE(c.Refusal.empty());
                continue;
            }
            // Both operands are finite and a zero divisor is already handled, so an infinity can
            // only mean that the result is too large for the format.
            if (std::isinf(result)) {
                EXPECT_FALSE(c.Refusal.empty()) << "overflow";
                continue;
            }
            const TFloat copy = result;
            std::vector<std::uint8_t> expected(c.Bytes.size());
            // The Extended value has 10 bytes while a long double is padded to more. The check
            // also guards the copy below, which takes its length from the result.
            ASSERT_EQ(c.Bytes.size(), position == 15 ? 10u : sizeof(TFloat));
            std::memcpy(expected.data(), &copy, expected.size());
            EXPECT_EQ(Hex(c.Bytes), Hex(expected));
            // MPFR agrees with the unit (a zero's sign aside, which MPFR keeps as IEEE 754 says too).
            const TFloat judged = MpfrResult(a, operation, b);
            std::vector<std::uint8_t> mpfrBytes(c.Bytes.size());
            std::memcpy(mpfrBytes.data(), &judged, mpfrBytes.size());
            EXPECT_EQ(Hex(c.Bytes), Hex(mpfrBytes)) << "MPFR";
        }
    }
}

TEST(Calculation, SingleDoubleAndExtendedAsTheUnitsRoundThem) {
    std::mt19937_64 random(2);
    CheckAgainstHardware<float>(13, random);
    CheckAgainstHardware<double>(14, random);
    CheckAgainstHardware<double>(11, random);
    // RandomFinite builds a long double from the bytes of the 80-bit format, which long double
    // does not have on every platform, so this check is conditional.
    if (reference::HasX87Unit()) CheckAgainstHardware<long double>(15, random);
}

// The 6-byte real's value from its bytes, by its fields alone.
void Float48Value(mpfr_t value, const std::array<std::uint8_t, 6>& bytes) {
    // The upper five bytes hold the sign in bit 39 and 39 fraction bits below it; byte 0 is the
    // exponent, biased by 129. The bytes 81 00 00 00 00 00 give 2^39 * 2^(129 - 129 - 39) = 1.
    const std::uint64_t high = LoadLittleEndian(bytes.data() + 1, 5);
    // An exponent byte of 0 means zero whatever the other bytes hold.
    if (bytes[0] == 0) {
        mpfr_set_zero(value, 1);
        return;
    }
    // The leading one is not stored, as its place is taken by the sign, so it is put in here to
    // make 40 significant bits.
    const std::uint64_t significand = (high & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
    mpfr_set_uj_2exp(value, significand, bytes[0] - 129 - 39, MPFR_RNDN);
    if ((high >> 39) != 0) mpfr_neg(value, value, MPFR_RNDN);
}

TEST(Calculation, Real48ThroughEightyBitsAsMpfrRoundsIt) {
    std::mt19937_64 random(3);
    mpfr_t a, b, result;
    // With 128 bits the 40-bit operands are held exactly, so the only roundings are to the 64 bits
    // of the result and then to the 6-byte real. Rounding straight to 40 bits could differ where
    // the first step lands on a halfway value.
    mpfr_inits2(128, a, b, nullptr);
    mpfr_init2(result, 64);
    for (int i = 0; i < kRounds; ++i) {
        std::array<std::uint8_t, 6> ab{}, bb{};
        for (auto* bytes : {&ab, &bb}) {
            StoreLittleEndian(random(), 6, bytes->data());
            // Only the exponent byte is cleared, so these zeros mostly carry leftover sign and
            // fraction bits, which the calculation must ignore.
            if (random() % 8 == 0) (*bytes)[0] = 0;
        }
        Float48Value(a, ab);
        Float48Value(b, bb);
        for (const TOperation operation : kOperations) {
            const TCalculation c = CalculateIn(12, ab.data(), operation, bb.data());
            SCOPED_TRACE(Hex({ab.begin(), ab.end()}) + " op" + std::to_string(static_cast<int>(operation)) + " " +
                         Hex({bb.begin(), bb.end()}));
            if (operation == TOperation::Divide && mpfr_zero_p(b)) {
                EXPECT_FALSE(c.Refusal.empty());
                continue;
            }
            MpfrApply(result, a, operation, b);
            const auto expected = reference::MpfrFloat48(result);
            // An empty value from MpfrFloat48 is taken as a result too large for the 6 bytes, and
            // the calculation has to refuse it as well.
            if (!expected) {
                EXPECT_FALSE(c.Refusal.empty()) << "overflow";
                continue;
            }
            EXPECT_EQ(Hex(c.Bytes), Hex({expected->begin(), expected->end()}));
        }
    }
    mpfr_clears(a, b, result, nullptr);
}

}  // namespace
}  // namespace bajty
