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
#include "core/LittleEndian.h"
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

// Takes a kind, a conversion, a separator and a text from the input and lets EncodeValue write
// into a block with a guarded area behind it. An exception must be of a type that MayRaise allows
// and must leave the block untouched. Otherwise the bytes of truth values, whole numbers,
// characters and strings are compared with a simpler calculation of the same result.
constexpr std::uint8_t kBlockFill = 0x5A;
constexpr std::uint8_t kCanary = 0xA5;
constexpr std::size_t kGuard = 64;

// Which errors a kind may raise for some text; every kind raises EOutOfMemory only when the heap
// runs dry, which the heap given here never does.
bool MayRaise(TVariableKind kind, const Exception& error, std::u16string_view text) {
    // typeid compares the exact type, so a class derived from an allowed error does not pass.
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
        // Only an empty text has no first unit to store.
        return convert && text.empty();
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
        return convert || typeid(error) == typeid(EOverflow) || typeid(error) == typeid(EInvalidOp);
    }
}

// Reads the number with ReadWholeNumber again, so this checks how the value is stored and not how
// the text is parsed.
void CheckWhole(std::u16string_view text, const std::uint8_t* bytes, std::uint32_t size) {
    const auto value = static_cast<std::uint64_t>(static_cast<std::int64_t>(ReadWholeNumber(text)));
    // The value is cut to the kind's width: -1 in two bytes is $FFFF. Eight bytes are a case of
    // their own, because shifting a 64-bit one by 64 is undefined.
    Require(LoadLittleEndian(bytes, size) == (size == 8 ? value : value & ((std::uint64_t{1} << (8 * size)) - 1)),
            "a whole number's bytes are not its value", text);
}

// Just the first UTF-16 unit counts, so a surrogate pair leaves its first half in both the echo
// and the bytes.
void CheckChar(std::u16string_view text, const std::uint8_t* bytes, const std::optional<std::u16string>& echo) {
    Require(echo && echo->size() == 1 && (*echo)[0] == text[0], "the character's echo is not its first unit", text);
    Require(LoadLittleEndian16(bytes) == text[0], "the character's bytes are not its first unit", text);
}

// The bytes of a UTF-16 heap string's elements: each unit little-endian, whatever the host.
std::string WideStringBytes(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        StoreLittleEndian(text[i], 2, reinterpret_cast<std::uint8_t*>(bytes.data()) + 2 * i);
    return bytes;
}

// A short text lies in the block itself, a length byte and then the characters; for the other two
// kinds the block holds a 32-bit reference to a string on the heap.
void CheckStrings(TVariableKind kind, std::u16string_view text, const std::uint8_t* bytes,
                  const TEncodingEnvironment& env) {
    if (kind == vkShortText) {
        const std::string converted = env.Ansi.FromUnicode(text.substr(0, 255));
        // The text is first cut to 255 units, then converted. If these give 510 bytes, 255 are
        // kept; if they give 765, which is over 511, the expected length is 0.
        const std::size_t kept = converted.size() > 511 ? 0 : std::min<std::size_t>(converted.size(), 255);
        Require(bytes[0] == kept, "the short text's length byte is not the bytes kept", text);
        Require(std::memcmp(bytes + 1, converted.data(), kept) == 0,
                "the short text's bytes are not the converted text", text);
        // The rest of the 256 bytes must still hold the fill from before the call.
        for (std::size_t i = kept + 1; i < 256; ++i)
            Require(bytes[i] == kBlockFill, "the short text wrote past its last character", text);
        return;
    }
    const std::uint32_t reference = LoadLittleEndian32(bytes);
    const std::string expected = kind == vkAnsiRef ? env.Ansi.FromUnicode(text) : WideStringBytes(text);
    // Decided by the converted bytes, not by the text's own length.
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

    const TCatalogueEntry entry = CatalogueEntryAt(FirstPositionOf(kind));
    // The largest block, 256 bytes, and 64 of guard behind it; a smaller kind has the rest of the
    // array as its guard.
    alignas(16) static std::uint8_t memory[256 + kGuard];
    std::memset(memory, kBlockFill, entry.StorageSize);
    // The canary also shows writes from code that AddressSanitizer does not instrument.
    std::memset(memory + entry.StorageSize, kCanary, sizeof memory - entry.StorageSize);
    // A reference variable starts as null, not as the fill pattern, which would look like an
    // address.
    if (entry.ReferenceVariable) std::memset(memory, 0, 4);
    // Kept to show, after an exception, that the block was not touched.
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
        // Only noted here: the memory has to be unpoisoned before the checks can go on.
        raised = true;
        Require(MayRaise(kind, error, text), "a kind raised an error it may not raise", text);
    }
    // The array is static, so without this both the canary loop below and the next input's memset
    // would be reported as errors.
    ASAN_UNPOISON_MEMORY_REGION(memory + entry.StorageSize, sizeof memory - entry.StorageSize);

    for (std::size_t i = entry.StorageSize; i < sizeof memory; ++i)
        Require(memory[i] == kCanary, "EncodeValue wrote past the kind's StorageSize", text);
    if (raised) {
        // After an exception there is no value to compare, so the run ends here.
        Require(std::memcmp(memory, before.data(), entry.StorageSize) == 0, "EncodeValue raised after writing", text);
        return 0;
    }
    Require(echo.has_value() == (kind == vkChar16), "only the character kind has an echo", text);
    switch (kind) {
    case vkBoolean: {
        // Exactly these four texts are true. Any other, such as "tRUE" or an empty one, must store
        // 0 and raises nothing.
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
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
        break;  // the real kinds' bytes are checked against the hardware by fuzz_real_number
    }
    return 0;
}
