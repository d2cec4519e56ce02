// What every family's procedure writes the same way: the numbered steps and their lines, the
// division by two, the bits grouped into bytes and the bytes in memory order.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/real/RealFormats.h"
#include "core/steps/Steps.h"

namespace bajty::steps {

// At most this many lines of one repeated calculation (a division, a doubling) are shown; the
// rest is counted.
inline constexpr std::size_t kShownRepeatedLines = 16;

class TStepWriter {
public:
    explicit TStepWriter(std::vector<std::u16string>& lines) : lines_(lines) {}
    // "  3. text": the next step.
    void Step(std::u16string_view text);
    // A line under the step, indented to its text.
    void More(std::u16string_view text);
    // A line of a calculation within the step, indented a little deeper.
    void Calculation(std::u16string_view text);

private:
    std::vector<std::u16string>& lines_;
    unsigned step_ = 0;
};

// The lines "n : 2 = q, zbytek r" of a whole number down to zero, at most kShownRepeatedLines of
// them (the first and the last ones, with the count of those left out between them); then the
// remainders read from the bottom, the number in binary. Zero writes "0 = 0 (dvojkově)".
void WriteDivisionByTwo(TStepWriter& writer, const mpz_class& value);

// The same by sixteen, "300 : 16 = 18, zbytek 12 = C", the remainders being the hexadecimal digits
// (at most 16 lines for 64 bits).
void WriteDivisionBySixteen(TStepWriter& writer, std::uint64_t value);

// The binary digits of a whole number (not negative), most significant first; "0" for zero.
std::u16string BinaryDigits(const mpz_class& value);

// A field written into a layout's little-endian bytes.
void PutField(std::vector<std::uint8_t>& bytes, TBitField field, std::uint64_t value);

// "Bity po bajtech od nejvyššího: 01000000 10111000 … = $40 $B8 …", then the bytes in address
// order, the lowest byte at the lowest address.
void WriteBytesInMemory(TStepWriter& writer, const std::vector<std::uint8_t>& bytes);

// The closing step: the program stored exactly the bytes of the procedure, or other ones, which
// are shown beside them (the lines that say why follow from the caller).
void WriteComparison(TStepWriter& writer, THandProcedure& procedure, const std::uint8_t* stored, std::size_t count);

// "$0 $0 $C0 $3F".
std::u16string ByteList(const std::uint8_t* bytes, std::size_t count);
// At most this many bytes of a long run are listed.
inline constexpr std::size_t kShownBytes = 48;
// The same, cut after kShownBytes with the count of all: "$1 $0 … (celkem 30009 bajtů)".
std::u16string ShownBytes(const std::uint8_t* bytes, std::size_t count);

}  // namespace bajty::steps
