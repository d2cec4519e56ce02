// Reading the design file format, line by line.
#include "platform/vcl/DesignFile.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace bajty::vcl {
namespace {

// Turns design text into a TDesign: sections in file order, each with its typed properties.
// ParseDesign cuts the text into trimmed lines, sends section headers to ReadSectionHeader and
// hands what follows the first equals sign to a TValueReader made for that line. Parsing checks
// form only; whether a class or property exists is left to the code that applies the design. The
// As accessors check the kind of a value later, and because a property carries its resource and
// line, they report faults in the same form as the parser.
bool IsNameStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
// The dot counts as part of a name, so Font.Style is one name, but neither a dot nor a digit can
// start one.
bool IsNameChar(char16_t c) { return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Carriage returns go too, so lines ending in CR LF read like those ending in LF. The result is a
// view into the same text, not a copy.
std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == u'\r')) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == u'\r')) text.remove_suffix(1);
    return text;
}

// Reads one value from the front of a line; what is left over is a fault.
class TValueReader {
public:
    // Keeps views only, so the line and the resource name must outlive the reader.
    TValueReader(std::u16string_view text, std::u16string_view resource, int line)
        : text_(text), resource_(resource), line_(line) {}

    // The value must fill the rest of the line: for "8 x" it reads 8, stops at the x and fails. A
    // # comment after a value is therefore a fault too.
    TDesignValue ReadValue() {
        SkipBlanks();
        TDesignValue value = Peek() == u'(' ? TDesignValue(ReadList()) : ToValue(ReadItem());
        SkipBlanks();
        if (pos_ != text_.size()) Fail(u"unexpected text after the value");
        return value;
    }

private:
    // TDesignItem and TDesignValue are separate variants, so the visit moves whichever alternative
    // is held into the wider one and keeps its kind.
    static TDesignValue ToValue(TDesignItem item) {
        return std::visit([](auto&& v) { return TDesignValue(std::move(v)); }, std::move(item));
    }

    // Expects pos_ on the opening parenthesis. Lists do not nest, because ReadItem accepts no
    // parenthesis, and a list must close on its own line.
    TDesignList ReadList() {
        ++pos_;
        TDesignList list;
        SkipBlanks();
        // Handled before the loop, which demands an item first: () is an empty list, while (1,)
        // fails because no item follows the comma.
        if (Peek() == u')') {
            ++pos_;
            return list;
        }
        while (true) {
            list.push_back(ReadItem());
            SkipBlanks();
            if (Peek() == u')') {
                ++pos_;
                return list;
            }
            if (Peek() != u',') Fail(u"a list needs \",\" between its items and \")\" at its end");
            ++pos_;
        }
    }

    // The first character alone decides the kind of item. At the end of the line Peek gives a zero
    // character, which matches no kind, so a missing value ends in Fail.
    TDesignItem ReadItem() {
        SkipBlanks();
        const char16_t c = Peek();
        if (c == u'"') return ReadString();
        if (c == u'-' || (c >= u'0' && c <= u'9')) return ReadInteger();
        if (IsNameStart(c)) return ReadName();
        Fail(u"a value must be a number, a string in double quotes, a name or a list");
    }

    std::u16string ReadString() {
        ++pos_;
        std::u16string out;
        while (pos_ < text_.size() && text_[pos_] != u'"') {
            if (text_[pos_] == u'\\') {
                // A backslash at the very end of the line leaves the loop with pos_ at the end,
                // and the check after the loop reports the string as not closed.
                if (++pos_ >= text_.size()) break;
                const char16_t escaped = text_[pos_];
                if (escaped == u'n')
                    out += u'\n';
                else if (escaped == u'"' || escaped == u'\\')
                    out += escaped;
                else
                    Fail(u"unknown escape in a string");
            } else {
                out += text_[pos_];
            }
            ++pos_;
        }
        if (pos_ >= text_.size()) Fail(u"a string is not closed");
        ++pos_;
        return out;
    }

    int ReadInteger() {
        const std::size_t start = pos_;
        if (Peek() == u'-') ++pos_;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') ++pos_;
        std::string digits;
        // The cast loses nothing, since the scan above let through only a minus sign and ASCII
        // digits.
        for (std::size_t i = start; i < pos_; ++i) digits += static_cast<char>(text_[i]);
        int value = 0;
        // Catches what the scan cannot: a lone minus sign has no digits, and a number outside the
        // range of int gives an error rather than wrapping round.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) Fail(u"not a whole number");
        return value;
    }

    // ReadItem has already seen a valid first character, so the name is never empty.
    TDesignName ReadName() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        return TDesignName{std::u16string(text_.substr(start, pos_ - start))};
    }

    char16_t Peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }
    [[noreturn]] void Fail(std::u16string_view what) const {
        throw EDesignError(DesignErrorText(resource_, line_, what));
    }

    std::u16string_view text_;
    std::u16string_view resource_;
    int line_;
    std::size_t pos_ = 0;
};

// Tests the whole text, where ReadName would stop at the first character that does not fit.
bool IsName(std::u16string_view text) {
    if (text.empty() || !IsNameStart(text.front())) return false;
    for (char16_t c : text) {
        if (!IsNameChar(c)) return false;
    }
    return true;
}

// Keeps empty lines so that line numbers stay true: "a", a line feed, another line feed and "b"
// give three lines, with "b" as the third. Empty text gives one empty line.
std::vector<std::u16string_view> SplitAtLineFeeds(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    while (true) {
        const std::size_t end = text.find(u'\n');
        lines.push_back(text.substr(0, end));
        if (end == std::u16string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

TDesignObject ReadSectionHeader(std::u16string_view line, std::u16string_view resource, int number) {
    const auto fail = [&] { throw EDesignError(DesignErrorText(resource, number, u"a section reads [Name: Class]")); };
    // The caller has seen the opening bracket, so the line is not empty. A lone [ fails here,
    // which leaves at least two characters for the cut below.
    if (line.back() != u']') fail();
    const std::u16string_view inner = line.substr(1, line.size() - 2);
    // For [Form1: TForm1] the colon is at index 5 of the inner text, giving Form1 and, once
    // trimmed, TForm1.
    const std::size_t colon = inner.find(u':');
    if (colon == std::u16string_view::npos) fail();
    const std::u16string_view name = Trim(inner.substr(0, colon));
    const std::u16string_view className = Trim(inner.substr(colon + 1));
    if (!IsName(name) || !IsName(className)) fail();
    return TDesignObject{std::u16string(name), std::u16string(className), number, {}};
}

}  // namespace

std::u16string DesignErrorText(std::u16string_view resource, int line, std::u16string_view what) {
    const std::string number = std::to_string(line);
    // The number consists of ASCII characters, so widening them one by one gives correct UTF-16.
    return u"Design " + std::u16string(resource) + u", line " + std::u16string(number.begin(), number.end()) + u": " +
           std::u16string(what);
}

TDesignProperty::TDesignProperty(std::u16string name, TDesignValue value, std::u16string resource, int line)
    : name_(std::move(name)), value_(std::move(value)), resource_(std::move(resource)), line_(line) {}

void TDesignProperty::Fail(std::u16string_view what) const {
    throw EDesignError(DesignErrorText(resource_, line_, what));
}

int TDesignProperty::AsInteger() const {
    if (const int* value = std::get_if<int>(&value_)) return *value;
    Fail(name_ + u" takes a whole number");
}

std::u16string TDesignProperty::AsString() const {
    if (const auto* value = std::get_if<std::u16string>(&value_)) return *value;
    Fail(name_ + u" takes a string in double quotes");
}

std::u16string TDesignProperty::AsName() const {
    if (const auto* value = std::get_if<TDesignName>(&value_)) return value->Text;
    Fail(name_ + u" takes a name");
}

// Switches are plain names in the file, without quotes, and the comparison is case-sensitive: True
// is refused.
bool TDesignProperty::AsBoolean() const {
    const std::u16string name = AsName();
    if (name == u"true") return true;
    if (name == u"false") return false;
    Fail(name_ + u" takes true or false");
}

// An empty list gives an empty vector, but one item of another kind fails the whole property.
std::vector<std::u16string> TDesignProperty::AsStrings() const {
    if (const auto* single = std::get_if<std::u16string>(&value_)) return {*single};
    std::vector<std::u16string> strings;
    if (const auto* list = std::get_if<TDesignList>(&value_)) {
        for (const TDesignItem& item : *list) {
            const auto* text = std::get_if<std::u16string>(&item);
            if (!text) Fail(name_ + u" takes a list of strings");
            strings.push_back(*text);
        }
        return strings;
    }
    Fail(name_ + u" takes a list of strings");
}

// Unlike AsStrings, this takes no single value: one name still needs its parentheses, as in
// (fsBold).
std::vector<std::u16string> TDesignProperty::AsNames() const {
    const auto* list = std::get_if<TDesignList>(&value_);
    if (!list) Fail(name_ + u" takes a list of names in parentheses");
    std::vector<std::u16string> names;
    for (const TDesignItem& item : *list) {
        const auto* name = std::get_if<TDesignName>(&item);
        if (!name) Fail(name_ + u" takes a list of names in parentheses");
        names.push_back(name->Text);
    }
    return names;
}

TDesign ParseDesign(std::u16string_view text, std::u16string_view resource) {
    TDesign design{std::u16string(resource), {}};
    int number = 0;
    for (const std::u16string_view rawLine : SplitAtLineFeeds(text)) {
        ++number;
        const std::u16string_view line = Trim(rawLine);
        // A # starts a comment only at the front of a line; inside a quoted string it is ordinary
        // text.
        if (line.empty() || line.front() == u'#') continue;
        if (line.front() == u'[') {
            design.Objects.push_back(ReadSectionHeader(line, resource, number));
            continue;
        }
        // The first equals sign splits the line, so a string value may contain more of them.
        const std::size_t equals = line.find(u'=');
        const std::u16string_view name = Trim(line.substr(0, std::min(equals, line.size())));
        if (equals == std::u16string_view::npos || !IsName(name))
            throw EDesignError(DesignErrorText(resource, number, u"a property reads Name = Value"));
        // Must come before the use of Objects.back() below, which needs at least one section.
        if (design.Objects.empty())
            throw EDesignError(DesignErrorText(resource, number, u"a property before the first section"));
        TValueReader reader(line.substr(equals + 1), resource, number);
        design.Objects.back().Properties.emplace_back(std::u16string(name), reader.ReadValue(),
                                                      std::u16string(resource), number);
    }
    if (design.Objects.empty()) throw EDesignError(DesignErrorText(resource, 1, u"the design has no form"));
    return design;
}

}  // namespace bajty::vcl
