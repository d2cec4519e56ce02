// C structs as gcc reads them on x86-64 Linux: `struct tag __attribute__((packed)) { char c;
// int a[4], *p; struct { short s; } n; }`.
#include <algorithm>
#include <string>

#include "core/analysis/CzechText.h"
#include "core/records/DeclarationBuilder.h"

namespace bajty::records {
namespace {

// These words alone can form a scalar type. TypeWords stops at the first word outside the list, so
// in `unsigned x;` x is left over as the member's name.
constexpr std::u16string_view kTypeWords[] = {u"void",  u"char",   u"short",  u"int",      u"long",
                                              u"float", u"double", u"signed", u"unsigned", u"_Bool"};

bool IsTypeWord(std::u16string_view word) {
    return std::find(std::begin(kTypeWords), std::end(kTypeWords), word) != std::end(kTypeWords);
}

// Recursive descent over the reader's tokens: Struct reads a body by calling Members, which calls
// Struct again for a nested struct, while Dimensions wraps a member's type in its arrays. The list
// of enclosing tags is passed down by reference, so a struct containing itself can be told from an
// unknown one. Every wrong form ends in a refusal by the reader, so the code after a check relies
// on it having held.
class TCStructParser {
public:
    explicit TCStructParser(TDeclarationReader& reader) : build_(reader), read_(reader) {}

    TRecordDeclaration Parse() {
        std::vector<std::u16string_view> tags;
        const auto type = Struct(tags);
        // RefuseTagOnly does not return, so type holds a node below. No struct is open at this
        // level, so the refusal here is the one for an unknown type.
        if (!type) RefuseTagOnly(tags);
        TRecordDeclaration declaration{TNotation::C, *type};
        // The semicolon is optional after the outermost struct, unlike after a member. Anything
        // further, such as a variable name or a second struct, is refused.
        read_.Take(u";");
        if (read_.Peek().Kind != TToken::TKind::End) read_.Expected(u"konec deklarace");
        return declaration;
    }

private:
    // Reads at most one attribute and tells whether it was there. Both pairs of parentheses are
    // required, and exactly one word may stand between them.
    bool Packed() {
        if (!read_.Take(u"__attribute__")) return false;
        read_.Expect(u"(");
        read_.Expect(u"(");
        const TToken word = read_.ExpectWord(u"„packed“");
        if (word.Text != u"packed" && word.Text != u"__packed__")
            read_.Fail(word, u"atribut " + analysis::Quoted(word.Text) + u" program nezná, zná jen packed");
        read_.Expect(u")");
        read_.Expect(u")");
        return true;
    }

    // A struct with its members, or nothing for a struct named by its tag alone (its tag is then
    // in tagOnly_), which only a pointer may name.
    std::optional<TTypeNode> Struct(std::vector<std::u16string_view>& tags) {
        const TToken start = read_.Expect(u"struct");
        bool packed = Packed();
        std::optional<TToken> tag;
        // __attribute__ is a word token too, so without this check it would be taken for the tag.
        if (read_.Peek().Kind == TToken::TKind::Word && !read_.At(u"__attribute__")) tag = read_.Next();
        // Packed() has to stand on the left: with packed already true, the short circuit would
        // leave a second attribute unread. The same holds after the closing brace.
        packed = Packed() || packed;
        if (!read_.At(u"{")) {
            if (!tag) read_.Expected(u"„{“ nebo jméno struktury");
            // Kept for the refusal, which comes only once the caller knows that no star follows.
            tagOnly_ = *tag;
            return std::nullopt;
        }
        read_.Expect(u"{");
        // Entered only after the return for a lone tag, so that each Enter here meets its Leave
        // below.
        build_.Enter(start);
        // The tag is listed only while its own members are read. A later sibling that names it by
        // tag alone therefore gets the unknown type refusal, not the one about containing itself.
        if (tag) tags.push_back(tag->Text);
        std::vector<TRecordField> fields;
        // Runs parallel to fields: names[i] is the token of fields[i], which gives Record a place
        // in the text for each member.
        std::vector<TToken> names;
        while (!read_.Take(u"}")) Members(tags, fields, names);
        packed = Packed() || packed;
        if (tag) tags.pop_back();
        build_.Leave();
        // packed reaches the struct's own members only: a nested struct keeps its own layout.
        return build_.Record(std::move(fields), packed ? 1 : kNoCap, start, names);
    }

    [[noreturn]] void RefuseTagOnly(const std::vector<std::u16string_view>& tags) {
        const std::u16string name = u"struct " + std::u16string(tagOnly_.Text);
        // Matches any enclosing struct, not just the innermost: in `struct a { struct { struct a
        // x; } y; }` the tag a is still listed.
        if (std::find(tags.begin(), tags.end(), tagOnly_.Text) != tags.end())
            read_.Fail(tagOnly_, name + u" nemůže obsahovat sama sebe, byla by nekonečně velká (ukazatel na ni může)");
        read_.Fail(tagOnly_, u"neznámý typ " + name + u"; vnořenou strukturu napište celou: struct { … } jméno;");
    }

    // One member declaration: a type, then names with their stars and array sizes, then ";".
    void Members(std::vector<std::u16string_view>& tags, std::vector<TRecordField>& fields,
                 std::vector<TToken>& names) {
        const TToken start = read_.Peek();
        // Three outcomes are told apart below: base set for a struct with a body, baseName set for
        // a scalar, and neither for a struct named by its tag alone. TypeWords never returns an
        // empty name.
        std::optional<TTypeNode> base;
        std::u16string baseName;
        if (read_.At(u"struct")) {
            base = Struct(tags);
        } else {
            baseName = TypeWords();
        }
        do {
            // Stars belong to one name, not to the declaration: in `int *p, a` only p is a
            // pointer. Hence the count starts anew for each name.
            std::uint32_t stars = 0;
            while (read_.Take(u"*")) ++stars;
            const TToken name = read_.ExpectWord(u"jméno členu struktury");
            names.push_back(name);
            if (stars == 0 && !base && baseName == u"void") read_.Fail(start, u"void nemá žádné bajty, jen void *");
            if (stars == 0 && !base && baseName.empty()) RefuseTagOnly(tags);
            // Stars are tested first because every pointer is the same scalar, whatever it points
            // to; that is how `void *` and `struct node *` get through. base is copied, not moved,
            // since further names may need it.
            TTypeNode type = stars > 0 ? ScalarNode(Find(kCPointerName)) : base ? *base : ScalarNode(Find(baseName));
            fields.push_back({std::u16string(name.Text), Dimensions(std::move(type), name)});
        } while (read_.Take(u","));
        read_.Expect(u";");
    }

    // `a[2][3]`: an array of 2 arrays of 3.
    TTypeNode Dimensions(TTypeNode type, const TToken& name) {
        std::vector<std::int64_t> counts;
        while (read_.Take(u"[")) {
            const TToken digits = read_.ExpectNumber(u"počet prvků");
            // The limit precedes the conversion, so count stays at or below 999999999 and the sum
            // cannot overflow.
            if (digits.Text.size() > 9) read_.Fail(digits, u"počet prvků má nejvýše 9 číslic");
            std::int64_t count = 0;
            for (const char16_t c : digits.Text) count = 10 * count + (c - u'0');
            counts.push_back(count);
            read_.Expect(u"]");
            // One Enter for each dimension, before any array is built; the loop below leaves once
            // for each.
            build_.Enter(name);
        }
        // From the last size to the first, since the rightmost one is innermost: `a[2][3]` first
        // makes an array of 3, then an array of 2 of those.
        for (std::size_t i = counts.size(); i-- > 0;) {
            type = build_.Array(std::move(type), 0, counts[i], name);
            build_.Leave();
        }
        return type;
    }

    // "unsigned long int" as the table names it, "unsigned long"; void for a pointer's base.
    std::u16string TypeWords() {
        // Kept so that a refused combination is reported at its first word, after all of them have
        // been consumed.
        const TToken first = read_.Peek();
        std::vector<std::u16string_view> words;
        while (read_.Peek().Kind == TToken::TKind::Word && IsTypeWord(read_.Peek().Text))
            words.push_back(read_.Next().Text);
        if (words.empty()) {
            if (read_.Peek().Kind == TToken::TKind::Word)
                read_.Fail(read_.Peek(),
                           u"neznámý typ " + analysis::Quoted(read_.Peek().Text) + u"; struktura zná " + KnownTypes());
            read_.Expected(u"typ členu nebo „}“");
        }
        // Words are counted, not matched in sequence, because C allows them in any order: `long
        // unsigned int` and `unsigned int long` give the same counts.
        const auto count = [&](std::u16string_view w) { return std::count(words.begin(), words.end(), w); };
        const auto longs = count(u"long");
        const bool isUnsigned = count(u"unsigned") > 0;
        const bool isSigned = count(u"signed") > 0;
        // Stays int when no base word is typed, so `unsigned`, `short` or `long long` alone are
        // complete types.
        std::u16string_view base = u"int";
        std::size_t bases = 0;
        for (const std::u16string_view w : {u"void", u"char", u"int", u"float", u"double", u"_Bool"})
            if (count(w) > 0) {
                base = w;
                // Adds the number of occurrences, so both `int int` and `char int` reach 2 and
                // fail the check below.
                bases += static_cast<std::size_t>(count(w));
            }
        const bool shortType = count(u"short") > 0;
        const bool valid = bases <= 1 && count(u"short") <= 1 && longs <= 2 &&
                           count(u"unsigned") + count(u"signed") <= 1 && !(shortType && longs > 0) &&
                           ((base == u"int") || (base == u"char" && !shortType && longs == 0) ||
                            (base == u"double" && longs <= 1 && !shortType && !isSigned && !isUnsigned) ||
                            ((base == u"float" || base == u"_Bool" || base == u"void") && words.size() == 1));
        if (!valid) {
            std::u16string typed;
            for (const auto w : words) typed += (typed.empty() ? u"" : u" ") + std::u16string(w);
            read_.Fail(first, u"slova " + analysis::Quoted(typed) + u" nejsou žádný typ jazyka C");
        }
        // signed leaves no trace in the name except with char, where plain, signed and unsigned
        // are three distinct types. So `signed long int` becomes "long".
        const std::u16string sign = isUnsigned ? u"unsigned " : u"";
        if (base == u"char") return (isSigned ? u"signed " : sign) + u"char";
        if (base == u"double") return longs == 1 ? u"long double" : u"double";
        if (base != u"int") return std::u16string(base);
        if (shortType) return sign + u"short";
        if (longs == 2) return sign + u"long long";
        if (longs == 1) return sign + u"long";
        return isUnsigned ? u"unsigned" : u"int";
    }

    // Built from the table, so a new row shows up in the refusal by itself. The pointer's row is
    // skipped because the closing words describe pointers by their syntax.
    static std::u16string KnownTypes() {
        std::u16string known;
        for (const TFieldType& type : kCTypes)
            if (type.Name != kCPointerName) known += std::u16string(type.Name) + u", ";
        return known + u"ukazatele (typ *jméno), pole prvků (typ jméno[počet]) a vnořené struct { … } jméno";
    }

    // There is no result for a missing name: it must be a row of kCTypes, or the end iterator
    // would be dereferenced. Each spelling TypeWords can return, void aside, therefore needs its
    // row.
    static const TFieldType& Find(std::u16string_view name) {
        return *std::find_if(kCTypes.begin(), kCTypes.end(), [&](const TFieldType& t) { return t.Name == name; });
    }

    TDeclarationBuilder build_;
    // Held by reference and shared with build_, so the reader must outlive the parser.
    TDeclarationReader& read_;
    // Meaningful only right after Struct has returned nothing; the next lone tag overwrites it.
    TToken tagOnly_;
};

}  // namespace

// A new parser for each call, so no tag or nesting carries over; only the reader's position moves
// on.
TRecordDeclaration ParseCStruct(TDeclarationReader& reader) { return TCStructParser(reader).Parse(); }

}  // namespace bajty::records
