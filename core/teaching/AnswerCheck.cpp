// Finding the mistake behind a wrong answer by making each known mistake on the right bytes.
#include "core/teaching/AnswerCheck.h"

#include <algorithm>

#include "core/TypeCatalogue.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RowFieldNames.h"
#include "core/real/RealFormats.h"

namespace bajty::teaching {
namespace {

using analysis::Counted;
using analysis::DecimalUnsigned;

// Bit 0 is the lowest bit of the first byte, so bit 12 is bit 4 of byte 1. The caller keeps bit /
// 8 inside the bytes.
unsigned BitOf(const TBytes& bytes, unsigned bit) { return (bytes[bit / 8] >> (bit % 8)) & 1u; }

std::u16string BitsOf(const TBytes& bytes, const TLayoutField& field) {
    std::u16string out;
    // Highest bit first: bits 4 to 7 of a byte 0xA5 come out as 1010. Testing before the decrement
    // lets the unsigned counter reach bit 0 and still stop.
    for (unsigned bit = field.High + 1; bit-- > field.Low;) out += BitOf(bytes, bit) ? u'1' : u'0';
    return out;
}

// Fields of up to this many bits are shown whole, both as given and as they should be.
constexpr unsigned kShownFieldBits = 16;

// A line that gives the bit's value, which may be 0, names Extended's integer bit by what it is:
// "bit celé části (explicitní jednička)", never "explicitní jednička … 0".
std::u16string_view FieldName(TVariableKind kind, const TLayoutField& field) {
    const TRealFormat* layout = KindFacts(kind).RealFormat;
    if (layout != nullptr && layout->ExplicitIntegerBit() && field.Low == layout->IntegerBit.Low)
        return u"bit celé části (explicitní jednička)";
    return field.Nominative;
}

std::u16string FieldLine(const TAnswerCheck& check, TVariableKind kind, const TLayoutField& field) {
    unsigned wrong = 0;
    for (unsigned bit = field.Low; bit <= field.High; ++bit)
        wrong += BitOf(check.Right, bit) != BitOf(check.Given, bit) ? 1 : 0;
    if (wrong == 0) return {};
    const unsigned width = field.High - field.Low + 1;
    std::u16string line = std::u16string(FieldName(kind, field)) +
                          (width == 1 ? u": bit je opačný"
                                      : u" (" + Counted(width, u"bit", u"bity", u"bitů") + u"): špatně " +
                                            Counted(wrong, u"bit", u"bity", u"bitů"));
    if (width <= kShownFieldBits)
        line += u", v odpovědi " + BitsOf(check.Given, field) + u", správně " + BitsOf(check.Right, field);
    return line;
}

// The bytes of a heap string as the answer of a reference kind lists them.
std::u16string HeapStringByteName(const TBytes& right, std::size_t offset) {
    const std::u16string prefix = u"bajt " + DecimalUnsigned(offset) + u": ";
    if (right.size() <= THeapStringHeader::Size) return prefix + u"odkaz";
    if (offset < 4) return prefix + u"hlavička řetězce, velikost znaku";
    if (offset < THeapStringHeader::Size) return prefix + u"hlavička řetězce, délka";
    const std::uint32_t elementSize = ReadHeapStringHeader(right.data()).ElementSize;
    if (offset + elementSize >= right.size()) return prefix + u"ukončovací nula";
    // A character may take several bytes or two code units: the bytes are counted as stored.
    return prefix + DecimalUnsigned((offset - THeapStringHeader::Size) / std::max<std::uint32_t>(elementSize, 1) + 1) +
           (elementSize == 2 ? u". kódová jednotka UTF-16" : u". bajt textu");
}

std::u16string ByteName(std::int32_t position, const TBytes& right, std::size_t offset) {
    const TVariableKind kind = *CatalogueEntryAt(position).Kind;
    if (IsReferenceKind(kind)) return HeapStringByteName(right, offset);
    // The window's names of ShortString's bytes say that a byte counts only below the length;
    // the answer's length is known, so its bytes are named as the text's.
    if (kind == vkShortText)
        return u"bajt " + DecimalUnsigned(offset) + u": " +
               (offset == 0 ? std::u16string(u"bajt délky (počet bajtů textu)")
                            : DecimalUnsigned(offset) + u". bajt textu");
    return RowFieldNames(position, static_cast<std::uint32_t>(offset));
}

// A run of wrong bytes that share one name.
struct TByteRun {
    std::size_t First;
    std::size_t Last;
    std::u16string Name;  // without its "bajt N: "
};

// Consecutive wrong bytes of one name as one line: "bajty 0 až 3: hlavička řetězce, velikost znaku".
std::vector<std::u16string> WrongByteLines(const TAnswerCheck& check, std::int32_t position, std::size_t common) {
    std::vector<TByteRun> runs;
    for (std::size_t i = 0; i < common; ++i) {
        if (check.WrongBits(i) == 0) continue;
        std::u16string name = ByteName(position, check.Right, i);
        name.erase(0, name.find(u": ") + 2);
        if (!runs.empty() && runs.back().Last + 1 == i && runs.back().Name == name)
            runs.back().Last = i;
        else
            runs.push_back({i, i, std::move(name)});
    }
    std::vector<std::u16string> lines;
    for (const TByteRun& run : runs) lines.push_back(analysis::ByteRun(run.First, run.Last) + u": " + run.Name);
    return lines;
}

// The bytes past the shorter of the two: "bajt 1 chybí", "bajty 4 až 7 jsou navíc".
std::u16string MissingOrExtra(const TAnswerCheck& check, std::size_t from) {
    const std::size_t last = check.ByteCount() - 1;
    const bool missing = check.Given.size() < check.Right.size();
    return analysis::ByteRun(from, last) + (missing ? u" chybí" : from == last ? u" je navíc" : u" jsou navíc");
}

}  // namespace

std::uint8_t TAnswerCheck::WrongBits(std::size_t i) const {
    // A byte that either side lacks counts as wrong in all eight bits; otherwise the set bits mark
    // the differences, so 0x41 against 0x43 gives 0x02.
    if (i >= Right.size() || i >= Given.size()) return 0xFF;
    return static_cast<std::uint8_t>(Right[i] ^ Given[i]);
}

TAnswerCheck CheckAnswer(const TBytes& right, const TBytes& given, const TMistakeContext& context) {
    TAnswerCheck check{right, given, {}, {}};
    if (check.IsRight()) return check;
    for (const TMistake& mistake : Mistakes()) {
        if (const auto made = mistake.Apply(right, context); made && *made == given) {
            check.Diagnosis = {&mistake};
            check.Explanations = {ExplanationFor(mistake, right, context)};
            return check;
        }
    }
    for (const TMistake& mistake : Mistakes()) {
        if (mistake.OnTop) continue;
        const auto made = mistake.Apply(right, context);
        if (!made) continue;
        for (const TMistake& order : Mistakes()) {
            if (!order.OnTop) continue;
            if (const auto both = order.Apply(*made, context); both && *both == given) {
                check.Diagnosis = {&mistake, &order};
                check.Explanations = {ExplanationFor(mistake, right, context), ExplanationFor(order, *made, context)};
                return check;
            }
        }
    }
    return check;
}

std::vector<std::u16string> WrongFields(const TAnswerCheck& check, std::int32_t position) {
    const TVariableKind kind = *CatalogueEntryAt(position).Kind;
    std::vector<std::u16string> lines;
    const std::vector<TLayoutField> fields = LayoutFields(kind);
    if (!fields.empty() && check.Right.size() == check.Given.size() && !IsReferenceKind(kind)) {
        for (auto field = fields.rbegin(); field != fields.rend(); ++field)
            if (auto line = FieldLine(check, kind, *field); !line.empty()) lines.push_back(std::move(line));
        return lines;
    }
    const std::size_t common = std::min(check.Right.size(), check.Given.size());
    lines = WrongByteLines(check, position, common);
    if (common < check.ByteCount()) lines.push_back(MissingOrExtra(check, common));
    return lines;
}

}  // namespace bajty::teaching
