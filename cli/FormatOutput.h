// What bajty-cli prints for the described formats: --format TEXT (with --explain), --format
// --decode BYTES and --range, in either byte order or both.
#pragma once

#include <string>
#include <string_view>

#include "commandline/CliOptions.h"
#include "core/Storage.h"

namespace bajty::cli {

// The value stored in a fresh block in the format: the pointer line and the rows, then with
// explain the Czech analysis. Raises EConvertError (Czech) for a description or a text refused.
std::string FormatStoredInFormat(std::u16string_view description, std::u16string_view text, bool explain,
                                 TByteOrder order, const TEncodingEnvironment& env);

// Given bytes in address order (in the byte order given), shown in a fresh block, then the value
// they hold and the analysis. Raises EConvertError as above, and for bytes that are not the
// format's.
std::string FormatDecodedFormat(std::u16string_view description, std::u16string_view bytesText, TByteOrder order,
                                const TEncodingEnvironment& env);

// Every pattern of a format of at most 8 bits, one a line: the bits (a float's fields apart),
// the pattern in hex and the exact value. Raises EConvertError for a wider format.
std::string FormatRangeListing(std::u16string_view description, char16_t separator);

}  // namespace bajty::cli
