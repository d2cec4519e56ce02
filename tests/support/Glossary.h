// What the tests read from the glossary of Czech terms (docs/czech-terms.md): the words no
// text of the program may use, and the whole-word search they are looked for with.
#pragma once

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::testing {

// Case-folded, so that "Zlomek" and "zlomek" are one word.
inline std::u16string Folded(std::u16string_view text) {
    std::u16string out(text.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = u_strFoldCase(out.data(), static_cast<std::int32_t>(out.size()), text.data(),
                                              static_cast<std::int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

// Where the phrase stands as whole words in the text (both already folded), or npos.
inline std::size_t FindWhole(std::u16string_view text, std::u16string_view phrase) {
    const auto letter = [](char16_t unit) { return u_isalpha(unit) != 0; };
    for (std::size_t at = text.find(phrase); at != std::u16string_view::npos; at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return at;
    }
    return std::u16string_view::npos;
}

// The first column of the glossary's table of words never used: "| `zlomek` | mantisa |",
// folded. A glossary without the table fails the test.
inline std::vector<std::u16string> NeverUsedWords(const std::filesystem::path& glossary) {
    std::ifstream file(glossary, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << glossary;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::u16string doc(bytes.size(), u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(doc.data(), static_cast<std::int32_t>(doc.size()), &length, bytes.data(),
                  static_cast<std::int32_t>(bytes.size()), &status);
    doc.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    const std::size_t section = doc.find(u"\n## Never in the texts");
    EXPECT_NE(section, std::u16string::npos) << "no such section in " << glossary;
    std::vector<std::u16string> words;
    if (section == std::u16string::npos) return words;
    const std::size_t sectionEnd = doc.find(u"\n## ", section + 1);
    for (std::size_t line = doc.find(u"\n| `", section); line < sectionEnd; line = doc.find(u"\n| `", line + 1)) {
        const std::size_t start = line + 4;
        words.push_back(Folded(std::u16string_view(doc).substr(start, doc.find(u'`', start) - start)));
    }
    EXPECT_GE(words.size(), 5u) << "the glossary's table was not found";
    return words;
}

// The first forbidden word the text holds, or nothing.
inline std::u16string ForbiddenWordIn(std::u16string_view text, const std::vector<std::u16string>& words) {
    const std::u16string folded = Folded(text);
    for (const std::u16string& word : words)
        if (FindWhole(folded, word) != std::u16string::npos) return word;
    return {};
}

// What is wrong with the first "$" number of the text as the window would write it, or nothing:
// upper-case digits; no leading zero, except in an address, which always has eight digits.
inline std::string DollarNotationFault(std::u16string_view text) {
    const auto hex = [](char16_t d) {
        return (d >= u'0' && d <= u'9') || (d >= u'A' && d <= u'F') || (d >= u'a' && d <= u'f');
    };
    for (std::size_t at = text.find(u'$'); at != std::u16string_view::npos; at = text.find(u'$', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && hex(text[end])) ++end;
        const std::u16string_view digits = text.substr(at + 1, end - at - 1);
        std::string shown = "$";
        for (const char16_t d : digits) shown += static_cast<char>(d);
        for (const char16_t d : digits)
            if (d >= u'a' && d <= u'f') return shown + ": lower-case digits";
        if (digits.size() > 1 && digits[0] == u'0' && digits.size() != 8) return shown + ": a leading zero";
    }
    return {};
}

}  // namespace bajty::testing
