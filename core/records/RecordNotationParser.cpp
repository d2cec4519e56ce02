// The record notation: `{$A4} packed record a, b: Byte; w: array[0..3] of Word; end`.
#include <charconv>
#include <string>

#include "core/analysis/CzechText.h"
#include "core/records/DeclarationBuilder.h"

namespace bajty::records {
namespace {

// Reads the record notation by recursive descent and builds the type tree from the inside out.
// Type chooses by the next token and calls Record or Array, which call Type again for their fields
// or elements. The alignment cap travels down as an argument, while finished nodes with their
// sizes travel back up. Limits on nesting, size and duplicate names are left to the shared
// builder, which reads from the same reader. Any refusal is an exception that abandons the whole
// parse.
class TRecordNotationParser {
public:
    // Switches the shared reader to ignoring case before the first token is compared, so keywords,
    // type names and duplicate field names are all matched that way.
    explicit TRecordNotationParser(TDeclarationReader& reader) : build_(reader), read_(reader) { read_.IgnoreCase(); }

    TRecordDeclaration Parse() {
        std::uint32_t cap = kNoCap;
        while (read_.Peek().Kind == TToken::TKind::Directive) cap = AlignmentSetting(read_.Next());
        // The outermost type must be a record, though Type itself would also accept an array or a
        // scalar. The text mentions struct because anything not starting with that word is sent
        // here.
        if (!read_.At(u"record") && !read_.At(u"packed")) read_.Expected(u"„record“, „packed record“ nebo „struct“");
        TRecordDeclaration declaration{TNotation::Record, Type(cap, read_.Peek())};
        read_.Take(u";");
        if (read_.Peek().Kind != TToken::TKind::End) read_.Expected(u"konec deklarace");
        return declaration;
    }

private:
    // {$A4}, {$ALIGN 4}, {$PACKRECORDS 4}: the cap of every record of the declaration.
    std::uint32_t AlignmentSetting(const TToken& directive) {
        // Cuts "{$" and "}": of the 5 characters of {$A4}, the 2 from position 2 remain, "A4". The
        // shortest directive, {$}, gives an empty text and is refused.
        std::u16string text(directive.Text.substr(2, directive.Text.size() - 3));
        for (char16_t& c : text)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        for (const std::u16string_view name : {u"PACKRECORDS", u"ALIGN", u"A"}) {
            // "ALIGN 4" also begins with "A", but there the rest would be "LIGN 4", which equals
            // no setting. A name that fails on its value simply leads to the next one.
            if (text.rfind(name, 0) != 0) continue;
            std::u16string_view value(text);
            value.remove_prefix(name.size());
            while (!value.empty() && value.front() == u' ') value.remove_prefix(1);
            for (const std::uint32_t setting : {1u, 2u, 4u, 8u})
                if (value == analysis::DecimalUnsigned(setting)) return setting;
        }
        read_.Fail(directive, u"nastavení " + analysis::Quoted(directive.Text) +
                                  u" program nezná; zarovnání záznamu nastaví {$A1}, {$A2}, {$A4}, {$A8} nebo "
                                  u"{$PACKRECORDS 1} až {$PACKRECORDS 8}");
    }

    // A record inherits the cap of the one it lies in: inside a packed record, every record is packed.
    TTypeNode Type(std::uint32_t cap, const TToken& name) {
        // Kept because Take moves past the word, and a nesting refusal in Array should point at
        // where the type starts.
        const TToken start = read_.Peek();
        if (read_.Take(u"packed")) {
            if (!read_.At(u"record")) read_.Expected(u"„record“ (packed smí stát jen před record)");
            // Replaces whatever cap was inherited, and Record passes the 1 on to the types inside.
            return Record(1);
        }
        if (read_.At(u"record")) return Record(cap);
        if (read_.Take(u"array")) return Array(cap, name, start);
        const TToken word = read_.ExpectWord(u"typ");
        for (const TFieldType& type : kRecordNotationTypes)
            if (read_.SameWord(word.Text, type.Name)) return ScalarNode(type);
        std::u16string known;
        for (const TFieldType& type : kRecordNotationTypes)
            known += (known.empty() ? u"" : u", ") + std::u16string(type.Name);
        read_.Fail(word, u"neznámý typ " + analysis::Quoted(word.Text) + u"; záznam zná typy " + known +
                             u", pole prvků „array[…] of …“ a vnořený záznam „record … end“");
    }

    TTypeNode Record(std::uint32_t cap) {
        const TToken start = read_.Expect(u"record");
        build_.Enter(start);
        std::vector<TRecordField> fields;
        std::vector<TToken> names;
        // An empty body leaves the loop at once; the builder then refuses the record for having no
        // fields.
        while (!read_.Take(u"end")) {
            // Marks where this group begins in `names`, which gathers the whole record's names for
            // the duplicate check. In "a, b: Byte; c: Word" the second group starts at 2.
            const std::size_t first = names.size();
            do names.push_back(read_.ExpectWord(u"jméno pole nebo „end“"));
            while (read_.Take(u","));
            read_.Expect(u":");
            const TTypeNode type = Type(cap, names[first]);
            // The names of a group get separate copies of one type, so `fields` stays parallel to
            // `names`.
            for (std::size_t i = first; i < names.size(); ++i) fields.push_back({std::u16string(names[i].Text), type});
            // The semicolon may be left out only before "end".
            if (!read_.Take(u";") && !read_.At(u"end")) read_.Expected(u"„;“ nebo „end“");
        }
        build_.Leave();
        return build_.Record(std::move(fields), cap, start, names);
    }

    // array[0..1, 0..2] of T is an array of arrays.
    TTypeNode Array(std::uint32_t cap, const TToken& name, const TToken& start) {
        build_.Enter(start);
        read_.Expect(u"[");
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        do {
            const std::int64_t low = Bound();
            read_.Expect(u"..");
            const std::int64_t high = Bound();
            ranges.push_back({low, high});
        } while (read_.Take(u","));
        read_.Expect(u"]");
        read_.Expect(u"of");
        // The first range was entered above; the others are entered before the element type is
        // read, so nesting inside it is counted on top of them.
        for (std::size_t i = 1; i < ranges.size(); ++i) build_.Enter(start);
        TTypeNode node = Type(cap, name);
        // Goes from the last range to the first, since the last is the innermost. For [0..1, 0..2]
        // of Word, 3 elements make 6 bytes, then 2 of those make 12. One level is left per range,
        // matching the Enter calls.
        for (std::size_t i = ranges.size(); i-- > 0;) {
            // Both bounds belong to the range, hence the + 1. Reversed bounds such as 3..0 give
            // -2, which the builder refuses.
            node = build_.Array(std::move(node), ranges[i].first, ranges[i].second - ranges[i].first + 1, name);
            build_.Leave();
        }
        return node;
    }

    // A bound of up to 9 digits, so that every difference of two fits.
    std::int64_t Bound() {
        const bool negative = read_.Take(u"-");
        const TToken digits = read_.ExpectNumber(u"mez indexu (celé číslo)");
        // Leading zeros count as digits too. The widest range, -999999999..999999999, has
        // 1999999999 elements.
        if (digits.Text.size() > 9) read_.Fail(digits, u"mez indexu má nejvýše 9 číslic");
        std::int64_t value = 0;
        for (const char16_t c : digits.Text) value = 10 * value + (c - u'0');
        return negative ? -value : value;
    }

    TDeclarationBuilder build_;
    TDeclarationReader& read_;
};

}  // namespace

TRecordDeclaration ParseRecordNotation(TDeclarationReader& reader) { return TRecordNotationParser(reader).Parse(); }

}  // namespace bajty::records
