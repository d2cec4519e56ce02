// Little-endian values in memory: the least significant byte at the lowest address, whatever
// the host's own byte order is.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace bajty {

// The value of `count` bytes (0 to 8), the first the least significant.
constexpr std::uint64_t LoadLittleEndian(const std::uint8_t* bytes, std::size_t count) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        // One load where the count is known, rather than a byte at a time.
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, count);
        return value;
    }
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

constexpr std::uint16_t LoadLittleEndian16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(LoadLittleEndian(bytes, 2));
}

constexpr std::uint32_t LoadLittleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(LoadLittleEndian(bytes, 4));
}

// The low `count` bytes (0 to 8) of value, least significant first.
constexpr void StoreLittleEndian(std::uint64_t value, std::size_t count, std::uint8_t* bytes) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        // One store where the count is known; the bytes a byte at a time would be read back
        // as a word more slowly.
        std::memcpy(bytes, &value, count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i, value >>= 8) bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
}

// The same into an array of its own.
template <std::size_t Count>
constexpr std::array<std::uint8_t, Count> LittleEndianBytes(std::uint64_t value) {
    static_assert(Count <= 8);
    std::array<std::uint8_t, Count> bytes{};
    StoreLittleEndian(value, Count, bytes.data());
    return bytes;
}

}  // namespace bajty
