// From bytes back to the value: what given bytes of a kind mean, which class of value they are,
// the text that the program would store as exactly these bytes, and the teacher's analysis of
// them, in Czech. The bytes need not come from a typed text: any bytes of the kind's size are
// read, and nothing is ever read through the address that a reference kind's bytes hold.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"
#include "core/TypeNames.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty {

// The class of value that a kind's bytes hold.
enum class TDecodedClass {
    // Zeros, denormal and normal numbers, whole numbers, truth values, characters, texts.
    Value,
    Infinity,
    QuietNaN,
    SignallingNaN,
    // The 80-bit format's encodings that the x87 unit never produces.
    PseudoDenormal,
    Unnormal,
    PseudoInfinity,
    PseudoNaN,
    // A character without a glyph (C0 and C1 controls, DEL), and a half of a surrogate pair.
    ControlCharacter,
    SurrogateHalf,
    // The address that a reference holds.
    Reference,
};

struct TDecodedValue {
    // The type whose bytes these are: the whole numbers are read as it reads them (SmallInt
    // signed, Word unsigned).
    TTypeFacts Type;
    TVariableKind Kind{};
    TDecodedClass Class = TDecodedClass::Value;
    bool Negative = false;  // the sign of a number (for a zero too)
    // What the bytes are, in Czech: "normalizované číslo", "záporná nula", "tichý NaN (quiet NaN),
    // obsah (payload) $0", "celé číslo", "znak", "nulový odkaz (nil)", …
    std::u16string ClassName;
    // The value in a few words, in Czech, with the decimal separator: "1,5", "≈ 0,1000000015",
    // "kladné nekonečno", "A = $41", "„Ahoj“", "odkaz $02A3B4C8". A number that is not written out
    // exactly has "≈ " before it; the text that reads back as the bytes is never given for it.
    std::u16string Value;
    // The exact value of the numeric kinds (reals with a value, whole numbers, the rounded and
    // scaled integers), with the decimal separator: "0,100000001490116119384765625"; else empty.
    std::u16string ExactValue;
    // The shortest text that the program stores as exactly these bytes (for the real kinds the
    // fewest significant digits; for the whole numbers the type's reading where the program reads
    // it; for ShortString the length and the characters, not the bytes after them). Nothing when
    // no text does; Unreachable then says why.
    std::optional<std::u16string> ReadBackText;
    std::u16string Unreachable;
    // The analysis: the fields, the class and why, the exact value, the neighbours in the layout.
    std::vector<TAnalysisLine> Lines;
};

// How much of a decoding to work out: all of it, or the class and the text that stores the
// bytes alone (what a batch answers), without Lines and, for the real kinds, ExactValue and Value.
enum class TDecodeDetail { Full, ClassAndText };

// bytes holds what CheckStoredBytes accepts for the type's kind. Texts use the separator; the
// characters of ShortString are read in the code page of ansi. Never raises for bytes of the
// right size.
TDecodedValue DecodeStoredBytes(const TTypeFacts& type, std::span<const std::uint8_t> bytes, char16_t separator,
                                const TAnsiConversion& ansi, TDecodeDetail detail = TDecodeDetail::Full);

// The text that stores the bytes as a line shows it to a person: a number as it is typed, a text
// in quotation marks, the empty text named; a character that shows as nothing is named, and one
// written by its code is told apart from the text of that code, which stores its first letter:
// "text z jediného znaku U+001F (napsaný text „U+001F“ uloží jen U = $55)". "žádný" when no text
// stores the bytes.
std::u16string ShownReadBackText(const TDecodedValue& value);

// The value and the text that stores it first, then the analysis: the lines bajty-cli --decode
// prints and the web page shows.
std::vector<TAnalysisLine> DecodedLines(const TDecodedValue& value);

// The types whose bytes these can be, in the list's order: those of exactly this size, and
// ShortString when its length byte agrees with them. Raises EConvertError, saying which sizes
// the types have, when they are no type's.
std::vector<TTypeFacts> TypesFilledBy(const std::vector<std::uint8_t>& bytes);

// The class as a script reads it, for the machine-readable answers: "+infinity", "quiet NaN",
// "pseudo-denormal", "unnormal", "control character", "reference", … ("value" for the rest).
std::string_view DecodedClassToken(const TDecodedValue& value);

}  // namespace bajty
