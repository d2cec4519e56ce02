// What bajty-cli prints for --decode: given bytes shown as the display shows them, then what they
// mean, the text that stores them and the analysis, in Czech.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Storage.h"
#include "core/analysis/Decoding.h"

namespace bajty::cli {

// The rows of a fresh block holding the bytes, then the value, its class, the text that stores
// exactly these bytes (or why none does) and the analysis with the fields of each shown row.
// Raises EConvertError for a byte text that is not the position's bytes; a position without a
// kind prints the list of positions. bigEndianText, where it is not empty, is the text the bytes
// were given in before they were turned into x86's order: the heading quotes what was given.
std::string FormatDecoding(std::int32_t position, std::u16string_view bytesText, const TEncodingEnvironment& env,
                           std::u16string_view bigEndianText = {});

// The lines of one decoding, "  label: value" each: the value, its class, the text that stores
// exactly these bytes (or why none does), then the analysis of the bytes.
std::string FormatDecodedLines(const TDecodedValue& decoded);

// The bytes read as every type whose bytes they can be, as one table: type, value, its kind and
// the text that stores them. Raises EConvertError for a byte text that is no bytes, or bytes
// that are no type's.
std::string FormatDecodedAllTypes(std::u16string_view bytesText, const TEncodingEnvironment& env);

// Appends the answer to one --batch --decode request, "POSITION<TAB>BYTES" (without its line
// break), and a LF: the text that stores exactly these bytes at that position; where none does,
// the class ("+infinity", "quiet NaN", "unnormal", "reference", …) or "unreachable" for a value
// that no text gives; "none" for a position without a kind; "error: " and the report's text.
void AnswerDecodeLine(std::string_view line, const TEncodingEnvironment& env, std::string& out);

}  // namespace bajty::cli
