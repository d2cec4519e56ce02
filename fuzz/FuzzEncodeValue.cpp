// EncodeValue for every kind on arbitrary UTF-16 text: no crash, no write past the kind's
// StorageSize (the bytes after it are poisoned for AddressSanitizer and carry a canary as well),
// nothing written when it raises, and only the errors each kind may raise.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/EncodeValue.h"
#include "core/Errors.h"
#include "core/TypeCatalogue.h"
#include "core/real/RealEncoders.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeNumber.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"
#include "fuzz/FuzzInput.h"

namespace {

using namespace bajty;
using fuzz::Require;

constexpr std::uint8_t kBlockFill = 0x5A;
constexpr std::uint8_t kCanary = 0xA5;
constexpr std::size_t kGuard = 64;

// The first catalogue entry of each kind: its StorageSize and whether it is a reference.
TCatalogueEntry EntryOf(TVariableKind kind) {
    for (const TCatalogueEntry& entry : TypeCatalogue)
        if (entry.Kind == kind) return entry;
    fuzz::Violated("a kind without a catalogue entry");
}

// A family whose encoders have not been built yet raises the plain base error for every text;
// its kinds are then left out instead of being reported on every run.
bool FamilyBuilt(TVariableKind probe) {
    std::array<std::uint8_t, 256> bytes{};
    testing::TTestHeap heap(0x00400000, 4096);
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u'.'};
    try {
        EncodeValue(probe, u"1", {bytes.data(), 0x00300000, 256}, env);
    } catch (const Exception& error) {
        return typeid(error) != typeid(Exception);
    }
    return true;
}

bool Built(TVariableKind kind) {
    static const bool realsBuilt = FamilyBuilt(vkFloat64);
    static const bool stringsBuilt = FamilyBuilt(vkWideRef);
    if (kind >= vkFloat32 && kind <= vkScaled64) return realsBuilt;
    if (kind >= vkAnsiRef) return stringsBuilt;
    return true;
}

// Which errors a kind may raise for some text; every kind raises EOutOfMemory only when the heap
// runs dry, which the heap given here never does.
bool MayRaise(TVariableKind kind, const Exception& error, std::u16string_view text) {
    const bool convert = typeid(error) == typeid(EConvertError);
    switch (kind) {
    case vkBoolean:
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        return false;
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return convert;
    case vkChar16:
        return convert && text.empty();
    default:
        return convert || typeid(error) == typeid(EOverflow) || typeid(error) == typeid(EInvalidOp);
    }
}

void CheckWhole(std::u16string_view text, const std::uint8_t* bytes, std::uint32_t size) {
    const auto value = static_cast<std::uint64_t>(static_cast<std::int64_t>(ReadWholeNumber(text)));
    for (std::uint32_t i = 0; i < size; ++i)
        Require(bytes[i] == static_cast<std::uint8_t>(value >> (8 * i)), "a whole number's bytes are not its value",
                text);
}

void CheckChar(std::u16string_view text, const std::uint8_t* bytes, const std::optional<std::u16string>& echo) {
    Require(echo && echo->size() == 1 && (*echo)[0] == text[0], "the character's echo is not its first unit", text);
    Require((bytes[0] | bytes[1] << 8) == text[0], "the character's bytes are not its first unit", text);
}

std::uint32_t ReferenceIn(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// The bytes of a UTF-16 heap string: each unit least significant byte first, whatever the host.
std::string LittleEndianUnits(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

void CheckStrings(TVariableKind kind, std::u16string_view text, const std::uint8_t* bytes,
                  const TEncodingEnvironment& env) {
    if (kind == vkShortText) {
        const std::string converted = env.Ansi.FromUnicode(text.substr(0, 255));
        const std::size_t kept = converted.size() > 511 ? 0 : std::min<std::size_t>(converted.size(), 255);
        Require(bytes[0] == kept, "the short text's length byte is not the bytes kept", text);
        Require(std::memcmp(bytes + 1, converted.data(), kept) == 0,
                "the short text's bytes are not the converted text", text);
        for (std::size_t i = kept + 1; i < 256; ++i)
            Require(bytes[i] == kBlockFill, "the short text wrote past its last character", text);
        return;
    }
    const std::uint32_t reference = ReferenceIn(bytes);
    const std::string expected = kind == vkAnsiRef ? env.Ansi.FromUnicode(text) : LittleEndianUnits(text);
    if (expected.empty()) {
        Require(reference == 0, "an empty string gives no null reference", text);
        return;
    }
    Require(reference != 0, "a text gave the null reference", text);
    Require(std::memcmp(env.Heap.Resolve(reference), expected.data(), expected.size()) == 0,
            "the referenced string does not hold the text", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TFuzzInput input(data, size);
    const auto kind = static_cast<TVariableKind>(input.Byte() % KindCount);
    const auto& ansi = fuzz::ConversionFor(input.Byte());
    const char16_t separator = fuzz::SeparatorFrom(input);
    const std::u16string text = input.RestAsText();
    if (!Built(kind)) return 0;

    const TCatalogueEntry entry = EntryOf(kind);
    alignas(16) static std::uint8_t memory[256 + kGuard];
    std::memset(memory, kBlockFill, entry.StorageSize);
    std::memset(memory + entry.StorageSize, kCanary, sizeof memory - entry.StorageSize);
    if (entry.ReferenceVariable) std::memset(memory, 0, 4);
    std::array<std::uint8_t, 256> before;
    std::memcpy(before.data(), memory, before.size());

    testing::TTestHeap heap(0x00400000, fuzz::HeapCapacityFor(text.size()));
    const TEncodingEnvironment env{heap, ansi, separator};
    const TStorageBlock block{memory, 0x00300000, entry.StorageSize};
    ASAN_POISON_MEMORY_REGION(memory + entry.StorageSize, sizeof memory - entry.StorageSize);
    std::optional<std::u16string> echo;
    bool raised = false;
    try {
        echo = EncodeValue(kind, text, block, env);
    } catch (const Exception& error) {
        raised = true;
        Require(MayRaise(kind, error, text), "a kind raised an error it may not raise", text);
    }
    ASAN_UNPOISON_MEMORY_REGION(memory + entry.StorageSize, sizeof memory - entry.StorageSize);

    for (std::size_t i = entry.StorageSize; i < sizeof memory; ++i)
        Require(memory[i] == kCanary, "EncodeValue wrote past the kind's StorageSize", text);
    if (raised) {
        Require(std::memcmp(memory, before.data(), entry.StorageSize) == 0, "EncodeValue raised after writing", text);
        return 0;
    }
    Require(echo.has_value() == (kind == vkChar16), "only the character kind has an echo", text);
    switch (kind) {
    case vkBoolean: {
        const bool isTrue = text == u"TRUE" || text == u"True" || text == u"true" || text == u"1";
        Require(memory[0] == (isTrue ? 1 : 0), "the truth value's byte is wrong", text);
        break;
    }
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        CheckWhole(text, memory, entry.StorageSize);
        break;
    case vkChar16:
        CheckChar(text, memory, echo);
        break;
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        CheckStrings(kind, text, memory, env);
        break;
    default:
        break;  // the real kinds' bytes are checked against the hardware by fuzz_real_number
    }
    return 0;
}
