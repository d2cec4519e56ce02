// --byte-order for a list position: the stored value shown, or given bytes read, in either byte
// order. A value of several bytes (a whole or real number, Comp, Currency, a reference, Char's
// UTF-16 unit) is reversed as one; the bytes of Boolean and ShortString are each one byte of
// their own, which no byte order changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commandline/CliOptions.h"
#include "core/MemoryView.h"
#include "core/Storage.h"

namespace bajty::cli {

// The variable's bytes, as the display stored them, in the order or orders asked for; each row
// says which byte of the value it holds.
std::string FormatPositionInOrder(std::int32_t position, const TMemoryView& view, TByteOrder order,
                                  const TEncodingEnvironment& env);

// Bytes given in big-endian address order as the little-endian bytes the decoding reads (the
// same text for the little-endian order and for the kinds no order changes). Raises EConvertError
// for a text that is no bytes.
std::u16string LittleEndianBytesText(std::int32_t position, std::u16string_view bytesText, TByteOrder order);

// Whether the byte order turns the position's bytes around (a kind of one value of several bytes).
bool ByteOrderTurns(std::int32_t position);

}  // namespace bajty::cli
