// The mistakes pupils make when they write a value's bytes by hand, each one a function from
// the right bytes to the bytes that mistake gives, with its Czech explanation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"
#include "core/TypeNames.h"
#include "core/VariableKinds.h"

namespace bajty::teaching {

using TBytes = std::vector<std::uint8_t>;

// What a mistake may need besides the right bytes: the type and the text they were made from.
struct TMistakeContext {
    TTypeFacts
        Type;  // the type picked: its kind, its name as the list has it, its range (Byte and ShortInt share a kind)
    std::u16string_view Text;
    char16_t Separator = u',';
    std::uint32_t CodePage = 0;  // the ANSI code page the right bytes were made with
    // The conversion to another code page; nothing when that code page is not to be had.
    std::function<const TAnsiConversion*(std::uint32_t)> CodePageConversion;
};

struct TMistake {
    std::u16string Name;         // a few words: "bajty v opačném pořadí (big-endian)"
    std::u16string Explanation;  // what was done wrong and what the rule is
    // The bytes the mistake makes of the right bytes; nothing where it does not apply to the
    // kind or the value, or would change nothing.
    std::function<std::optional<TBytes>(const TBytes& right, const TMistakeContext& context)> Apply;
    // A mistake that is also tried on top of every other one: the byte order, a Char's byte 1
    // left out.
    bool OnTop = false;
    // The mistake shown on the pupil's own value, after the explanation: "Tady: 1000 = $3E8, …";
    // empty where the explanation's example serves. Given the right bytes and the mistake's.
    std::function<std::u16string(const TBytes& right, const TBytes& made, const TMistakeContext& context)> Example =
        nullptr;
};

// Every mistake, the more specific before the more general: where two give the same bytes
// (a UTF-16 unit's bytes swapped is a reversed order too), the first names it.
const std::vector<TMistake>& Mistakes();

// The explanation, and the example on the pupil's value where the mistake has one.
std::u16string ExplanationFor(const TMistake& mistake, const TBytes& right, const TMistakeContext& context);

// The bytes a pupil should write for a stored variable: the numeric kinds' StorageSize bytes
// (both of vkChar16), the length byte and the characters of vkShortText; for the reference
// kinds the heap string the reference points at (its header, the characters and the
// terminating zero), or the four zero bytes of the null reference.
TBytes AnswerBytes(TVariableKind kind, const std::uint8_t* stored, const THeap& heap);

}  // namespace bajty::teaching
