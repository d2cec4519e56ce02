// The analyses of each family of kinds, which AnalyseValue dispatches to. Each is told the
// type the list position stands for, so that its texts name what the pupil picked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Storage.h"
#include "core/analysis/RealLayouts.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

// The text the bytes were stored from; nothing for bytes that no typed text produced (the
// decoding of given bytes), whose analysis then leaves out every line about a text.
using TTypedText = std::optional<std::u16string_view>;

TValueAnalysis AnalyseWholeNumber(const TTypeFacts& type, TTypedText text, const std::uint8_t* stored);
TValueAnalysis AnalyseBoolean(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseChar16(const TTypeFacts& type, TTypedText text, const std::uint8_t* stored);

// Real, Real48, Single, Double and Extended from their stored bytes. extended, when given,
// holds the ten bytes of the 80-bit value the text was read into, which the narrower
// layouts were rounded from.
TValueAnalysis AnalyseBinaryReal(const TTypeFacts& type, TTypedText text, const std::uint8_t* stored,
                                 char16_t separator, const std::uint8_t* extended = nullptr);

// What the analysis of a binary real calls its layout: a type of the list, or a format described
// on the command line ("formát binary16"): the name, the noun and the noun's genitive, which the
// labels and texts use ("Rozsah typu", "nejmenší kladná hodnota formátu binary16"), and the first line.
struct TRealSubject {
    std::u16string Name;
    std::u16string Noun;    // "typ", "formát"
    std::u16string OfNoun;  // "typu", "formátu"
    std::u16string Line;
    // The list's types read a text into 80 bits first; a described format rounds the typed number.
    bool ReadThrough80 = true;
    std::u16string OfName() const { return OfNoun + u" " + Name; }
};

// Any binary real layout from its stored bytes, named by the subject; extended as above, given only
// where the value was rounded from an 80-bit one. Type and Kind are left empty.
TValueAnalysis AnalyseRealLayout(const TRealFormat& layout, const TRealSubject& subject, TTypedText text,
                                 const std::uint8_t* stored, char16_t separator,
                                 const std::uint8_t* extended = nullptr);

// The class of a binary real's bytes in Czech: "normalizované číslo", "záporná nula", …
std::u16string RealClassName(const TRealFormat& layout, const TRealFields& fields);

// Comp and Currency: extended holds the ten bytes of the 80-bit value the text was read
// into, the value before any rounding to a whole number; both or neither are given.
TValueAnalysis AnalyseRoundedInteger(const TTypeFacts& type, TTypedText text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator);

// AnsiString, UnicodeString and ShortString.
TValueAnalysis AnalyseText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env);

}  // namespace bajty::analysis
