// ReadRealNumber and every real store, through EncodeRealValue, against the x87 reference:
// the same bytes or the same error (and message) for every kind, nothing written past the
// kind's StorageSize nor on failure, and the unit's control word and flags left as they were.
#include <sanitizer/asan_interface.h>

#include <array>
#include <cfenv>
#include <cstring>
#include <string>
#include <typeinfo>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/real/RealEncoders.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"
#include "fuzz/FuzzInput.h"
#include "tests/reference/X87Reference.h"

namespace {

using namespace bajty;
using fuzz::Require;
using reference::TReferenceOutcome;

// Each input becomes a separator and a text, and CheckKind puts that pair through the reference
// and the engine for every kind in this list. The reference runs first, so its own work on the
// floating-point unit stays out of the state comparison around the engine's call. Afterwards the
// checks go from side effects to result: unit state, bytes past the kind's size, outcome, the
// byte-text entry point, and last the stored bytes.
constexpr std::array<TVariableKind, 6> kRealKinds = {vkFloat32, vkFloat48,   vkFloat64,
                                                     vkFloat80, vkRounded64, vkScaled64};
// The buffer is filled with this before each kind, so a byte that differs afterwards must have
// been written.
constexpr std::uint8_t kFill = 0x5A;

// Both floating-point units are covered: the x87 control and status words, and MXCSR for SSE.
struct TUnitState {
    std::uint16_t ControlWord;
    std::uint16_t StatusFlags;
    std::uint32_t Mxcsr;
    bool operator==(const TUnitState&) const = default;
};

TUnitState UnitState() {
    TUnitState state{};
    asm volatile("fnstcw %0" : "=m"(state.ControlWord));
    asm volatile("fnstsw %0" : "=m"(state.StatusFlags));
    asm volatile("stmxcsr %0" : "=m"(state.Mxcsr));
    // Keeps the six exception flags and drops the stack top and condition codes, which ordinary
    // x87 work moves: 3820 (hex) becomes 20.
    state.StatusFlags &= 0x3F;
    return state;
}

// Compares the exact dynamic type, so a class derived from one of the three does not pass for it.
TReferenceOutcome OutcomeOf(const Exception& error) {
    if (typeid(error) == typeid(EConvertError)) return TReferenceOutcome::ConvertError;
    if (typeid(error) == typeid(EOverflow)) return TReferenceOutcome::Overflow;
    if (typeid(error) == typeid(EInvalidOp)) return TReferenceOutcome::InvalidOp;
    fuzz::Violated("a real kind raised an error outside its three");
}

void CheckKind(TVariableKind kind, std::u16string_view text, char16_t separator) {
    const reference::TReferenceStore expected = reference::X87EncodeRealValue(kind, text, separator);
    const std::uint32_t size = KindFacts(kind).StorageSize;
    alignas(16) static std::uint8_t memory[32];
    std::memset(memory, kFill, sizeof memory);
    const TUnitState before = UnitState();
    // The sanitizer stops instrumented code at the stray access itself; the fill check below also
    // finds writes by code it does not instrument, such as inline assembly.
    ASAN_POISON_MEMORY_REGION(memory + size, sizeof memory - size);
    TReferenceOutcome outcome = TReferenceOutcome::Stored;
    try {
        EncodeRealValue(kind, text, separator, memory);
    } catch (const Exception& error) {
        outcome = OutcomeOf(error);
        if (outcome == TReferenceOutcome::ConvertError)
            Require(error.Message() == u"'" + std::u16string(text) + u"' is not a valid floating point value",
                    "the real-number message does not quote the text", text);
    }
    // The handler does not rethrow, so stored and failed runs both get here. The tail must be
    // accessible again before the loop below reads it and before the next kind refills the static
    // buffer.
    ASAN_UNPOISON_MEMORY_REGION(memory + size, sizeof memory - size);
    Require(UnitState() == before, "EncodeRealValue changed the floating-point unit's state", text);
    for (std::size_t i = size; i < sizeof memory; ++i)
        Require(memory[i] == kFill, "a real kind wrote past its StorageSize", text);
    if (outcome != expected.Outcome) {
        // Indexed by the outcome's numeric value, so the order must follow TReferenceOutcome.
        static constexpr const char* names[] = {"stored", "EConvertError", "EOverflow", "EInvalidOp"};
        std::fprintf(stderr, "\n%s: the engine gave %s, the x87 unit %s\n", std::string(KindName(kind)).c_str(),
                     names[static_cast<int>(outcome)], names[static_cast<int>(expected.Outcome)]);
        fuzz::Violated("a real kind's outcome differs from the x87 unit's", text);
    }
    // The batch stores an ASCII text from its bytes: the same outcome, the same bytes.
    const std::string bytes = Utf16ToUtf8(text);
    if (IsAscii(bytes)) {
        alignas(16) std::uint8_t fromBytes[32];
        std::memcpy(fromBytes, memory, sizeof fromBytes);
        const TOutcome byteOutcome = TryEncodeRealValue(kind, std::string_view(bytes), separator, fromBytes);
        Require(byteOutcome.Ok() == (outcome == TReferenceOutcome::Stored) &&
                    std::memcmp(fromBytes, memory, sizeof fromBytes) == 0,
                "the bytes of an ASCII text are stored otherwise", text);
    }
    // The outcomes agree by now, so a failure has no reference bytes to compare; the buffer must
    // still be all fill.
    if (outcome != TReferenceOutcome::Stored) {
        for (std::size_t i = 0; i < size; ++i) Require(memory[i] == kFill, "a real kind raised after writing", text);
        return;
    }
    if (std::memcmp(memory, expected.Bytes.data(), size) != 0) {
        std::fprintf(stderr, "\n%s: engine", std::string(KindName(kind)).c_str());
        for (std::size_t i = 0; i < size; ++i) std::fprintf(stderr, " %02X", memory[i]);
        std::fprintf(stderr, ", x87");
        for (std::size_t i = 0; i < size; ++i) std::fprintf(stderr, " %02X", expected.Bytes[i]);
        fuzz::Violated("a real kind's bytes differ from the x87 unit's", text);
    }
}

}  // namespace

// The separator has to be taken first, because RestAsText uses up the input. The bytes 2C 31 2C 35
// give a comma and the text "1,5"; 07 20 AC gives U+20AC and an empty text. Empty input still
// tests the empty text with a comma.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TFuzzInput input(data, size);
    const char16_t separator = fuzz::SeparatorFrom(input);
    const std::u16string text = input.RestAsText();
    for (const TVariableKind kind : kRealKinds) CheckKind(kind, text, separator);
    return 0;
}
