// Windows' own mappings of the bytes where ICU's IBM tables for the DOS code pages and 932 differ.
#include "platform/rtl/WindowsByteMappings.h"

#include <span>

namespace bajty::rtl {

namespace {

// ICU opens IBM's tables for these code pages, and IBM's carry the "PC data" rotation of three
// control characters (byte 1A is U+001C, 1C is U+007F, 7F is U+001A); Windows maps each to itself.
constexpr TByteMapping kControls[] = {{0x1A, 0x001A}, {0x1C, 0x001C}, {0x7F, 0x007F}};

// Printable characters that Windows' table has both ways and IBM's has otherwise: as another
// character (the Greek mu for the micro sign, the acute accent for the Greek tonos), only one way (from
// Unicode), or not at all.
constexpr TByteMapping kMicro[] = {{0xE6, 0x00B5}};
constexpr TByteMapping k852[] = {{0xAA, 0x00AC}};
constexpr TByteMapping k864[] = {{0x25, 0x066A}, {0x9F, kNoCharacter}, {0xD7, 0xFEC1}, {0xD8, 0xFEC5}, {0xF1, 0x0651}};
constexpr TByteMapping k869[] = {{0x88, 0x00B7}, {0xEF, 0x0384}};

struct TPageMappings {
    std::uint32_t CodePage;
    std::span<const TByteMapping> Printable;
};

// Every page here has the rotated controls; 932 has nothing else.
constexpr TPageMappings kPages[] = {
    {437, kMicro}, {737, {}},     {775, {}},     {850, {}},   {852, k852},   {855, {}}, {857, {}},   {860, kMicro},
    {861, kMicro}, {862, kMicro}, {863, kMicro}, {864, k864}, {865, kMicro}, {866, {}}, {869, k869}, {932, {}},
};

}  // namespace

std::vector<TByteMapping> WindowsByteMappings(std::uint32_t codePage) {
    for (const TPageMappings& page : kPages) {
        if (page.CodePage != codePage) continue;
        std::vector<TByteMapping> mappings(std::begin(kControls), std::end(kControls));
        mappings.insert(mappings.end(), page.Printable.begin(), page.Printable.end());
        return mappings;
    }
    return {};
}

}  // namespace bajty::rtl
