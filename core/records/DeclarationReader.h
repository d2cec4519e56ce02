// The words, numbers and signs of a declaration, each with the column it starts at, and the
// refusal that names the place of a fault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::records {

// A declaration refused: the Czech text says what and where.
struct TDeclarationRefusal {
    std::u16string Message;
};

struct TToken {
    enum class TKind { Word, Number, Sign, Directive, End };
    TKind Kind = TKind::End;
    std::u16string_view Text;
    std::uint32_t Column = 0;  // 1 for the first character of the declaration
};

class TDeclarationReader {
public:
    // Raises TDeclarationRefusal for a character that no token starts with.
    explicit TDeclarationReader(std::u16string_view text);

    const TToken& Peek() const { return tokens_[next_]; }
    TToken Next();
    // Whether the next token is this word or sign (words compared as the notation compares them).
    bool At(std::u16string_view text) const;
    // Takes the next token when it is this word or sign.
    bool Take(std::u16string_view text);
    // Takes it, or refuses: "chyba ve sloupci 9: čeká se „:“, ale je tam „Byte“".
    TToken Expect(std::u16string_view text);
    TToken ExpectWord(std::u16string_view what);
    TToken ExpectNumber(std::u16string_view what);

    // Refuses with "chyba ve sloupci N: " and the text.
    [[noreturn]] void Fail(const TToken& at, std::u16string_view what) const;
    [[noreturn]] void Expected(std::u16string_view what) const;

    void IgnoreCase() { ignoreCase_ = true; }
    bool SameWord(std::u16string_view a, std::u16string_view b) const;

private:
    std::vector<TToken> tokens_;
    std::size_t next_ = 0;
    bool ignoreCase_ = false;
};

// "sloupec 9" as the texts name a place.
std::u16string ColumnText(std::uint32_t column);

}  // namespace bajty::records
