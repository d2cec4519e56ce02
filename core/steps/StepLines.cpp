// The lines every procedure shares.
#include "core/steps/StepLines.h"

#include <algorithm>
#include <cstring>

#include "core/analysis/CzechText.h"

namespace bajty::steps {

using analysis::DecimalUnsigned;
using analysis::Widen;

// The count lives in the writer and the first step gets 1, so one writer must serve the whole
// procedure; a second one over the same lines would start again at 1. The heading, pushed straight
// into the vector, takes no number.
void TStepWriter::Step(std::u16string_view text) {
    ++step_;
    lines_.push_back(u"  " + DecimalUnsigned(step_) + u". " + std::u16string(text));
}

void TStepWriter::More(std::u16string_view text) { lines_.push_back(u"     " + std::u16string(text)); }

void TStepWriter::Calculation(std::u16string_view text) { lines_.push_back(u"       " + std::u16string(text)); }

std::u16string BinaryDigits(const mpz_class& value) { return Widen(value.get_str(2)); }

// The value must not be negative, because GMP gives the remainder the sign of the dividend.
void WriteDivisionByTwo(TStepWriter& writer, const mpz_class& value) {
    if (value == 0) {
        writer.More(u"0 = 0 (dvojkově)");
        return;
    }
    // For base 2 the size is exact and equals the number of divisions until the quotient is zero:
    // 6 is 110, three divisions. For zero it would be 1, which is why zero has returned already.
    const std::size_t count = mpz_sizeinbase(value.get_mpz_t(), 2);
    // The first lines and the last ones; between them the count of those left out.
    const std::size_t head = count <= kShownRepeatedLines ? count : kShownRepeatedLines - 4;
    const std::size_t tailFrom = count <= kShownRepeatedLines ? count : count - 4;
    mpz_class n = value;
    for (std::size_t i = 0; i < count; ++i) {
        const mpz_class q = n / 2;
        const mpz_class r = n % 2;
        if (i < head || i >= tailFrom)
            writer.Calculation(Widen(n.get_str()) + u" : 2 = " + Widen(q.get_str()) + u", zbytek " +
                               Widen(r.get_str()));
        else if (i == head)
            writer.Calculation(u"… (dalších " + DecimalUnsigned(tailFrom - head) + u" dělení stejně)");
        // The division goes on through the lines left out too, otherwise the last lines would show
        // wrong numbers.
        n = q;
    }
    writer.More(u"Zbytky čtené odspodu nahoru: " + BinaryDigits(value) + u" (dvojkově)");
}

void WriteDivisionBySixteen(TStepWriter& writer, std::uint64_t value) {
    std::u16string digits;
    std::uint64_t n = value;
    // The test comes after the body so that zero still yields one line and the digit 0.
    do {
        const std::uint64_t q = n / 16, r = n % 16;
        const char16_t digit = static_cast<char16_t>(r < 10 ? u'0' + r : u'A' + (r - 10));
        writer.Calculation(DecimalUnsigned(n) + u" : 16 = " + DecimalUnsigned(q) + u", zbytek " + DecimalUnsigned(r) +
                           (r >= 10 ? u" = " + std::u16string(1, digit) : std::u16string()));
        // The first remainder is the lowest digit, so each new one goes in front: 300 leaves 12, 2
        // and 1, which reads $12C.
        digits.insert(digits.begin(), digit);
        n = q;
    } while (n != 0);
    writer.More(u"Zbytky čtené odspodu nahoru: $" + digits + u", po čtveřicích bitů je to totéž číslo");
}

// Bits are only set and never cleared, so the field must be zero beforehand, and the vector must
// reach its top bit. Bits of the value above the field's width are dropped. A field may cross
// bytes: Low 7, Bits 2 and value 3 set bit 7 of byte 0 and bit 0 of byte 1.
void PutField(std::vector<std::uint8_t>& bytes, TBitField field, std::uint64_t value) {
    for (unsigned i = 0; i < field.Bits; ++i)
        if (((value >> i) & 1) != 0) {
            const unsigned bit = field.Low + i;
            bytes[bit / 8] = static_cast<std::uint8_t>(bytes[bit / 8] | (1u << (bit % 8)));
        }
}

std::u16string ByteList(const std::uint8_t* bytes, std::size_t count) { return analysis::HexBytes(bytes, count); }

std::u16string ShownBytes(const std::uint8_t* bytes, std::size_t count) {
    const std::size_t shown = std::min(count, kShownBytes);
    return ByteList(bytes, shown) + (shown < count ? u" … (celkem " + analysis::Bytes(count) + u")" : u"");
}

void WriteBytesInMemory(TStepWriter& writer, const std::vector<std::uint8_t>& bytes) {
    std::u16string bits;
    std::u16string hex;
    // Runs from the last byte to the first, since the layout keeps the highest byte last; the
    // decrement inside the test ends the loop before the unsigned index can wrap.
    for (std::size_t i = bytes.size(); i-- > 0;) {
        bits += (bits.empty() ? u"" : u" ") + analysis::Binary(bytes[i], 8);
        hex += (hex.empty() ? u"" : u" ") + analysis::HexNumber(bytes[i]);
    }
    writer.Step(u"Bity po bajtech od nejvyššího: " + bits + u" = " + hex);
    writer.More(u"V paměti leží bajty v pořadí little-endian, nejnižší bajt na nejnižší adrese: " +
                ByteList(bytes.data(), bytes.size()));
}

void WriteComparison(TStepWriter& writer, THandProcedure& procedure, const std::uint8_t* stored, std::size_t count) {
    // The size is compared first, so memcmp runs only when PaperBytes holds count bytes.
    // PaperBytes must be complete before this call, and stored must have count readable bytes.
    procedure.SameAsStored =
        procedure.PaperBytes.size() == count && std::memcmp(procedure.PaperBytes.data(), stored, count) == 0;
    if (procedure.SameAsStored) {
        writer.Step(u"Program uložil právě tyto bajty: " + ShownBytes(stored, count));
        return;
    }
    writer.Step(u"Program uložil jiné bajty: " + ShownBytes(stored, count) + u" (postup na papíře dal " +
                ShownBytes(procedure.PaperBytes.data(), procedure.PaperBytes.size()) + u")");
}

}  // namespace bajty::steps
