// The lines of a checked answer: a byte a line with ✓ or ✗, a ^ under each wrong bit.
#include "core/teaching/CheckText.h"

#include "core/MemoryView.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::teaching {
namespace {

using analysis::Bytes;
using analysis::DecimalUnsigned;

constexpr std::size_t kHexWidth = 5;  // "  $3F"

std::u16string Heading(std::int32_t position, std::u16string_view text) {
    return u"Kontrola odpovědi: " + TypeLine(*TypeAt(position)) + u", " +
           (text.empty() ? u"prázdný text" : u"zadaný text " + analysis::Quoted(text));
}

std::u16string HexColumn(std::uint8_t value) {
    std::u16string hex = HexText(value);
    hex.resize(kHexWidth, u' ');
    return hex;
}

std::u16string Offset(std::size_t i, std::size_t count) {
    std::u16string number = DecimalUnsigned(i);
    number.insert(0, DecimalUnsigned(count - 1).size() - number.size(), u' ');
    return u"bajt " + number + u"  ";
}

std::u16string Carets(std::uint8_t wrong) {
    std::u16string out;
    for (int bit = 7; bit >= 0; --bit) out += (wrong >> bit) & 1u ? u'^' : u' ';
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

std::u16string ByteLine(const TAnswerCheck& check, std::size_t i) {
    const std::size_t count = check.ByteCount();
    std::u16string line = Offset(i, count);
    if (i < check.Given.size())
        line += BitsText(check.Given[i]) + HexColumn(check.Given[i]);
    else
        line += u"--------" + std::u16string(kHexWidth, u' ');
    if (check.WrongBits(i) == 0) return line + u"  ✓";
    line += u"  ✗  ";
    if (i >= check.Given.size()) return line + u"chybí, správně " + BitsText(check.Right[i]) + HexText(check.Right[i]);
    if (i >= check.Right.size()) return line + u"navíc, správná odpověď má " + Bytes(check.Right.size());
    return line + u"správně " + BitsText(check.Right[i]) + HexText(check.Right[i]);
}

// "špatně je 1 bajt, správně 2 bajty", "špatně jsou všechny 4 bajty", "špatně je všech 5 bajtů":
// the verb and the pronoun agree with the count.
std::u16string WrongAndRight(std::size_t wrong, std::size_t right) {
    const std::u16string verb(analysis::CountedNoun(wrong, u"je", u"jsou", u"je"));
    if (right == 0)
        return wrong == 1
                   ? u"špatně je jediný bajt"
                   : u"špatně " + verb + u" " +
                         std::u16string(analysis::CountedNoun(wrong, u"", u"všechny", u"všech")) + u" " + Bytes(wrong);
    return u"špatně " + verb + u" " + Bytes(wrong) + u", správně " + Bytes(right);
}

std::u16string Summary(const TAnswerCheck& check) {
    if (check.IsRight()) return u"Odpověď je správná.";
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < check.ByteCount(); ++i) wrong += check.WrongBits(i) != 0 ? 1 : 0;
    std::u16string out = u"Odpověď je chybná: ";
    if (check.Given.size() != check.Right.size())
        out += u"má " + Bytes(check.Given.size()) + u", správná odpověď má " + Bytes(check.Right.size()) + u"; ";
    return out + WrongAndRight(wrong, check.ByteCount() - wrong) + u".";
}

std::u16string Diagnosis(std::int32_t position, const TAnswerCheck& check) {
    if (check.IsRight()) return {};
    if (check.Diagnosis.empty()) {
        const std::vector<std::u16string> fields = WrongFields(check, position);
        std::u16string out =
            u"Žádná ze známých chyb tuto odpověď nedává." + std::u16string(fields.empty() ? u"" : u" Liší se:") + u"\n";
        for (const std::u16string& line : fields) out += u"  " + line + u"\n";
        return out;
    }
    std::u16string out = check.Diagnosis.size() == 1 ? u"Nejspíš: " + check.Diagnosis[0]->Name + u".\n"
                                                     : u"Nejspíš dvě chyby: " + check.Diagnosis[0]->Name + u" a " +
                                                           check.Diagnosis[1]->Name + u".\n";
    for (const std::u16string& explanation : check.Explanations) out += u"  " + explanation + u"\n";
    return out;
}

}  // namespace

std::u16string CheckText(std::int32_t position, std::u16string_view text, const TAnswerCheck& check) {
    std::u16string out = Heading(position, text) + u"\n";
    if (IsReferenceKind(*CatalogueEntryAt(position).Kind) && check.Right.size() > kReferenceSize)
        out += u"(u odkazu se kontroluje řetězec na haldě: hlavička řetězce, znaky a ukončovací nula)\n";
    for (std::size_t i = 0; i < check.ByteCount(); ++i) {
        out += ByteLine(check, i) + u"\n";
        if (check.WrongBits(i) != 0)
            out += std::u16string(Offset(i, check.ByteCount()).size(), u' ') + Carets(check.WrongBits(i)) + u"\n";
    }
    out += Summary(check) + u"\n" + Diagnosis(position, check);
    if (!check.IsRight()) out += u"Správně: " + analysis::HexBytes(check.Right.data(), check.Right.size()) + u"\n";
    return out;
}

}  // namespace bajty::teaching
