// Fuzz target: any bytes as any kind through the way back from bytes to a value. The decoding
// never fails for bytes of the kind's size and always says why when it finds no text; the text it
// finds stores exactly these bytes again through the real encoders; the bytes written in the
// window's notation read back as the same bytes, and any text given as bytes is read or refused
// with a conversion error.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"
#include "fuzz/FuzzInput.h"

namespace {

using namespace bajty;
using fuzz::Require;

// The kind's bytes from the input: its size, or for ShortString a length that the bytes after it
// fill.
std::vector<std::uint8_t> BytesOfKind(TVariableKind kind, std::string_view rest) {
    const std::size_t size = KindFacts(kind).StorageSize;
    std::vector<std::uint8_t> bytes(rest.begin(), rest.begin() + static_cast<long>(std::min(rest.size(), size)));
    if (kind != vkShortText) {
        bytes.resize(size, 0);
        return bytes;
    }
    if (bytes.empty()) bytes.push_back(0);
    bytes[0] = static_cast<std::uint8_t>(std::min<std::size_t>(bytes[0], bytes.size() - 1));
    return bytes;
}

// How many of the bytes a text's display must give: the length byte and the characters, the
// reference, or the whole variable.
std::size_t StoredPart(TVariableKind kind, const std::vector<std::uint8_t>& bytes) {
    return kind == vkShortText ? std::size_t{1} + bytes[0] : KindFacts(kind).StorageSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TFuzzInput input(data, size);
    const std::uint8_t pick = input.Byte();
    const TTypeFacts type = *TypeAt(FirstPositionOf(static_cast<TVariableKind>(pick % KindCount)));
    // Now and then the other type of the same width: Byte for ShortInt.
    const TTypeFacts chosen = (pick & 0x80) && CounterpartOf(type) ? *CounterpartOf(type) : type;
    const TVariableKind kind = chosen.Kind;
    const auto& ansi = fuzz::ConversionFor(input.Byte());
    const std::string_view rest = input.RestAsBytes();
    const std::vector<std::uint8_t> bytes = BytesOfKind(kind, rest);
    CheckStoredBytes(chosen, bytes);
    Require(ReadByteText(analysis::HexBytes(bytes.data(), bytes.size())) == bytes,
            "the bytes in the window's notation read back as the same bytes");

    const TDecodedValue decoded = DecodeStoredBytes(chosen, bytes, u',', ansi);
    Require(decoded.ReadBackText.has_value() == decoded.Unreachable.empty(), "either a text or why there is none");
    if (decoded.ReadBackText) {
        testing::TTestHeap heap(0x00400000, fuzz::HeapCapacityFor(decoded.ReadBackText->size()));
        const TEncodingEnvironment env{heap, ansi, u','};
        const auto view = ShowVariable(chosen.Position, *decoded.ReadBackText, env);
        const std::uint8_t* stored = heap.Resolve(view->BlockAddress);
        Require(std::equal(bytes.begin(), bytes.begin() + static_cast<long>(StoredPart(kind, bytes)), stored),
                "the text found stores the same bytes", *decoded.ReadBackText);
    }

    // Whatever is typed as bytes: read, or refused with a message.
    try {
        (void)ReadByteText(std::u16string(rest.begin(), rest.end()));
    } catch (const EConvertError&) {}
    return 0;
}
