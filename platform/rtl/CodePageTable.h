// The tables of one code page for a build without ICU (WebAssembly): made from the native
// converter by asking it for every character, byte and byte pair, kept in a file of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Storage.h"

namespace bajty::rtl {

// The code pages that have tables: the Windows pages, the DOS pages Windows maps, the East Asian
// double-byte pages.
inline constexpr std::uint32_t kTabledCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258,
                                                     437, 737,  775,  850,  852,  855,  857,  860,  861,  862,
                                                     863, 864,  865,  866,  869,  932,  936,  949,  950};

// What the bytes at a place read as: Consumed bytes (1 or 2) give Count units (0 to 2).
struct TDecodedBytes {
    std::uint8_t Count = 0;
    std::uint8_t Consumed = 1;
    char16_t Units[2] = {};
    bool operator==(const TDecodedBytes&) const = default;
};

struct TCodePageTable {
    std::uint32_t CodePage = 0;
    bool DoubleByte = false;
    // Each BMP code unit's bytes on its own: one byte below $100, else lead byte and trail byte.
    std::vector<std::uint16_t> UnitBytes;
    // The characters beyond the BMP that do not become "?", by code point, ascending.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> Supplementary;
    // Single: a byte read as the last of the bytes. Pairs (double-byte pages): a byte read with
    // the next one after it, 256 entries for each first byte.
    std::vector<TDecodedBytes> Single;
    std::vector<TDecodedBytes> Pairs;
    bool operator==(const TCodePageTable&) const = default;
};

// The tables of a conversion, asked of it character by character, byte by byte and pair by pair.
// Nothing where its answers do not fit the tables (a byte giving more than two units).
std::optional<TCodePageTable> MakeCodePageTable(const TAnsiConversion& conversion);

// The file's bytes, little-endian; and back, nothing for bytes that are not such a file.
std::string WriteCodePageTable(const TCodePageTable& table);
std::optional<TCodePageTable> ReadCodePageTable(std::string_view bytes);

// "code-page-1250.bin"
std::string CodePageTableFileName(std::uint32_t codePage);
// The tables of the code page from its file in the folder; nothing where there is none or it
// is not such a file.
std::optional<TCodePageTable> ReadCodePageTableFile(const std::string& folder, std::uint32_t codePage);

}  // namespace bajty::rtl
