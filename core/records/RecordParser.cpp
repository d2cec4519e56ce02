// The door to both parsers and the checks they share.
#include "core/records/RecordParser.h"

#include "core/analysis/CzechText.h"
#include "core/records/DeclarationBuilder.h"

namespace bajty::records {

// Holds the limits that keep a declaration's nesting and size bounded, and the entry point that
// turns a text into a result. A parser calls Enter on the way into a record or array and Leave on
// the way out, then has Array or Record build the node, which is checked before it is returned. A
// failed check throws through the reader, and ParseDeclaration converts that into a refusal text.
// After a throw the depth is not restored, so a builder serves one parse only.
void TDeclarationBuilder::Enter(const TToken& at) {
    // Counted before comparing, so exactly kMaxNesting levels pass and the next one is refused.
    if (++depth_ > kMaxNesting)
        reader_.Fail(at, u"vnoření je příliš hluboké, záznamy a pole prvků smějí být vnořené nejvýše do " +
                             analysis::DecimalUnsigned(kMaxNesting) + u" úrovní");
}

void TDeclarationBuilder::CheckSize(std::uint64_t size, const TToken& at, std::u16string_view subject,
                                    std::u16string_view detail) {
    // A size equal to the limit still fits. The 64-bit parameter lets callers pass a product that
    // might not fit 32 bits.
    if (size > kMaxRecordSize)
        reader_.Fail(at, std::u16string(subject) + u" " + analysis::Bytes(size) + std::u16string(detail) +
                             u", blok paměti pro záznam má ale nejvýše " + analysis::Bytes(kMaxRecordSize));
}

TTypeNode TDeclarationBuilder::Array(TTypeNode element, std::int64_t lowBound, std::int64_t count, const TToken& name) {
    const std::u16string array = u"pole prvků " + std::u16string(name.Text);
    // Must come before the conversions to unsigned below, where a negative count would turn into a
    // huge one.
    if (count < 1) reader_.Fail(name, array + u" musí mít aspoň jeden prvek");
    const std::u16string elements = analysis::Counted(static_cast<std::uint64_t>(count), u"prvek", u"prvky", u"prvků");
    // Every element takes a byte at least: past the block's bytes the product need not be formed.
    if (count > kMaxRecordSize)
        reader_.Fail(name, array + u" má " + elements + u" a do bloku paměti pro záznam (nejvýše " +
                               analysis::Bytes(kMaxRecordSize) + u") se nevejde");
    // A thousand Doubles pass the count check above but take 8000 bytes, so the product needs its
    // own check.
    CheckSize(static_cast<std::uint64_t>(count) * element.Size, name, array + u" by zabíralo",
              u" (" + elements + u" × " + analysis::Bytes(element.Size) + u")");
    // The narrowing loses nothing: the count is by now between 1 and kMaxRecordSize.
    return ArrayNode(std::move(element), lowBound, static_cast<std::uint32_t>(count));
}

TTypeNode TDeclarationBuilder::Record(std::vector<TRecordField> fields, std::uint32_t cap, const TToken& at,
                                      const std::vector<TToken>& names) {
    if (fields.empty()) reader_.Fail(at, u"záznam nemá žádné pole");
    // Compares a name with the earlier ones only, so the refusal points at the repetition and not
    // at the first use. Whether "A" and "a" clash depends on the reader's case setting.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (reader_.SameWord(names[i].Text, names[j].Text))
                reader_.Fail(names[i], u"pole " + std::u16string(names[i].Text) + u" už v záznamu je");
    TTypeNode record = RecordNode(std::move(fields), cap);
    // Checked on the built node, so padding counts towards the limit as well.
    CheckSize(record.Size, at, u"záznam by zabíral", u"");
    return record;
}

TParsedDeclaration ParseDeclaration(std::u16string_view text) {
    // Tested before the reader exists, so an overlong text is never split into tokens.
    if (text.size() > kMaxDeclarationLength)
        return {std::nullopt, u"deklarace je příliš dlouhá: má " + analysis::DecimalUnsigned(text.size()) +
                                  u" znaků, nejvýše smí mít " + analysis::DecimalUnsigned(kMaxDeclarationLength)};
    try {
        // Stays inside the try because the constructor already refuses bad characters and unclosed
        // directives.
        TDeclarationReader reader(text);
        // The reader still minds case here, so only a lower-case "struct" selects C; "Struct" goes
        // to the record notation and is refused there.
        if (reader.At(u"struct")) return {ParseCStruct(reader), {}};
        return {ParseRecordNotation(reader), {}};
    } catch (const TDeclarationRefusal& refusal) {
        return {std::nullopt, refusal.Message};
    }
}

}  // namespace bajty::records
