// Splitting a declaration into tokens and naming the place of a fault.
#include "core/records/DeclarationReader.h"

#include "core/analysis/CzechText.h"

namespace bajty::records {
namespace {

// Turns the whole declaration into a token list in the constructor, then lets a parser walk it
// with one token of lookahead. The character tests here decide where a token starts and stops, and
// they know ASCII only. The tokens are views into the caller's text, so that text must outlive the
// reader and its tokens. The list ends in an End token that the cursor never passes, which keeps
// peeking valid at any point. A mismatch leaves by throwing TDeclarationRefusal, so code after a
// failed expectation does not run.
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// A character as a refusal names it: itself, or its code where it shows as nothing.
std::u16string Shown(char16_t c) {
    // Control characters, the space, and 0x7F to 0xA0, which ends with the no-break space, would
    // be invisible between quotes, so they go out by code.
    if (c < 0x21 || (c >= 0x7F && c <= 0xA0)) return analysis::CodeUnitName(c);
    return analysis::Quoted(std::u16string(1, c));
}

std::u16string Shown(const TToken& token) {
    // End has an empty text, so quoting it would tell the reader nothing; it gets its own wording.
    if (token.Kind == TToken::TKind::End) return u"deklarace tam končí";
    return u"je tam " + analysis::Quoted(token.Text);
}

}  // namespace

std::u16string ColumnText(std::uint32_t column) { return u"sloupec " + analysis::DecimalUnsigned(column); }

// Reads "a: Byte" as the word a at column 1, the sign : at 2, the word Byte at 4 and End at 8.
// Columns count UTF-16 units from 1, blanks included.
TDeclarationReader::TDeclarationReader(std::u16string_view text) {
    std::size_t i = 0;
    const auto column = [](std::size_t at) { return static_cast<std::uint32_t>(at + 1); };
    while (i < text.size()) {
        const char16_t c = text[i];
        const std::size_t start = i;
        TToken::TKind kind = TToken::TKind::Sign;
        if (IsBlank(c)) {
            ++i;
            continue;
        } else if (IsLetter(c)) {
            kind = TToken::TKind::Word;
            while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]))) ++i;
        } else if (IsDigit(c)) {
            // Digits stop at the first other character, so "0..3" gives the number 0, the sign
            // ".." and the number 3. A minus is a separate sign that the parser has to join to its
            // number.
            kind = TToken::TKind::Number;
            while (i < text.size() && IsDigit(text[i])) ++i;
        } else if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'$') {
            // Must be tested before the single signs, because a plain { is one of them. The token
            // keeps its braces and "{$", and AlignmentSetting relies on that when it cuts them
            // off.
            kind = TToken::TKind::Directive;
            const std::size_t close = text.find(u'}', i);
            if (close == std::u16string_view::npos)
                throw TDeclarationRefusal{u"chyba ve sloupci " + analysis::DecimalUnsigned(column(i)) +
                                          u": nastavení {$…} nemá konec „}“"};
            i = close + 1;
        } else if (c == u'.' && i + 1 < text.size() && text[i + 1] == u'.') {
            // Two dots form one sign. A lone dot is not in the list below and is refused.
            i += 2;
        } else if (std::u16string_view(u";:,[]()*-{}").find(c) != std::u16string_view::npos) {
            ++i;
        } else {
            throw TDeclarationRefusal{u"chyba ve sloupci " + analysis::DecimalUnsigned(column(i)) + u": znak " +
                                      Shown(c) + u" do deklarace nepatří"};
        }
        tokens_.push_back({kind, text.substr(start, i - start), column(start)});
    }
    // End sits one past the last character, so a refusal at the end of the text still has a column
    // to name.
    tokens_.push_back({TToken::TKind::End, {}, column(text.size())});
}

TToken TDeclarationReader::Next() {
    const TToken token = tokens_[next_];
    // The cursor stays on End, so repeated calls keep returning it.
    if (token.Kind != TToken::TKind::End) ++next_;
    return token;
}

// Letter case is ignored only after IgnoreCase(), and then only for A to Z. Until that call
// "Record" and "record" differ.
bool TDeclarationReader::SameWord(std::u16string_view a, std::u16string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ignoreCase_ ? Lower(a[i]) != Lower(b[i]) : a[i] != b[i]) return false;
    return true;
}

bool TDeclarationReader::At(std::u16string_view text) const {
    const TToken& token = Peek();
    // The kind is checked first so that the empty text of End cannot match an empty argument.
    return token.Kind != TToken::TKind::End && SameWord(token.Text, text);
}

bool TDeclarationReader::Take(std::u16string_view text) {
    if (!At(text)) return false;
    // Stepping on needs no bounds check: At() is false on End, so another token follows.
    ++next_;
    return true;
}

TToken TDeclarationReader::Expect(std::u16string_view text) {
    // Expected() throws, so Next() is reached only when the token matches.
    if (!At(text)) Expected(analysis::Quoted(text));
    return Next();
}

TToken TDeclarationReader::ExpectWord(std::u16string_view what) {
    if (Peek().Kind != TToken::TKind::Word) Expected(what);
    return Next();
}

TToken TDeclarationReader::ExpectNumber(std::u16string_view what) {
    if (Peek().Kind != TToken::TKind::Number) Expected(what);
    return Next();
}

void TDeclarationReader::Fail(const TToken& at, std::u16string_view what) const {
    // The common exit for a fault found after tokenizing; ParseDeclaration catches it and hands
    // the message on.
    throw TDeclarationRefusal{u"chyba ve sloupci " + analysis::DecimalUnsigned(at.Column) + u": " +
                              std::u16string(what)};
}

void TDeclarationReader::Expected(std::u16string_view what) const {
    Fail(Peek(), u"čeká se " + std::u16string(what) + u", ale " + Shown(Peek()));
}

}  // namespace bajty::records
