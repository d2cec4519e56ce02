// The rows of a display in either byte order: a fresh block holding the bytes, and where the order
// was asked for, a heading and each row's byte of the value ("nejvyšší bajt" first for big-endian).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commandline/CliOptions.h"
#include "core/Storage.h"

namespace bajty::cli {

// The orders a display is shown in: both for Both, else the one.
std::vector<TByteOrder> DisplayOrders(TByteOrder order);

// A value's little-endian bytes in the order's address order: reversed for big-endian.
std::vector<std::uint8_t> InByteOrder(std::vector<std::uint8_t> bytes, TByteOrder order);

// The pointer line and a row per byte of a fresh block holding the bytes (at most 10); with
// named, first the order's heading and after each row which byte of the value it holds.
std::string OrderedRows(const std::vector<std::uint8_t>& bytes, TByteOrder order, bool named,
                        const TEncodingEnvironment& env);

}  // namespace bajty::cli
