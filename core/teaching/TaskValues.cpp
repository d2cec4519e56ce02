// The pools of teaching values, one per family.
#include "core/teaching/TaskValues.h"

namespace bajty::teaching {
namespace {

// Returned by reference for a kind that has no pool, so it must outlive the call, as must every
// pool here.
const std::vector<TTaskValue> kNone;

const std::vector<TTaskValue> kTruth = {
    {u"true", true}, {u"True"}, {u"TRUE"}, {u"tRUE"}, {u"1", true}, {u"01"}, {u"false"}, {u"true "}, {u"yes"},
};

const std::vector<TTaskValue> kWhole8 = {
    {u"0", true}, {u"1", true}, {u"-1"}, {u"127"}, {u"-128"}, {u"100"}, {u"-5"}, {u"$7F"}, {u"42"},
};
// $ABCD is 43981, above 32767, so its sign bit is set and a signed reading gives -21555.
const std::vector<TTaskValue> kWhole16 = {
    {u"1", true}, {u"-1"}, {u"255"}, {u"256"}, {u"1000"}, {u"-1000"}, {u"32767"}, {u"-32768"}, {u"$ABCD"},
};
// 1000 is $3E8, stored as $E8 $3 $0 $0; the two zero bytes above let HexDigitsFromTheLeft apply,
// which in 16 bits it can't.
const std::vector<TTaskValue> kWhole32 = {
    {u"1", true}, {u"-1"},         {u"256"},         {u"1000"},      {u"65536"},
    {u"-2"},      {u"2147483647"}, {u"-2147483648"}, {u"$12345678"}, {u"1000000"},
};
const std::vector<TTaskValue> kWhole64 = {
    {u"1", true}, {u"-1"}, {u"-2"}, {u"2147483647"}, {u"-2147483648"}, {u"$80000000"}, {u"1000"},
};

// 16777217 is 2^24 + 1, one bit too long for the significand. 1,4E-45 and 1E-40 are denormals,
// which IsNormal turns away, so the exponent mistakes don't apply to them.
const std::vector<TTaskValue> kFloat32 = {
    {u"1", true},      {u"0", true}, {u"0,5"},   {u"1,5"},      {u"-2,5"},     {u"0,1"},
    {u"0,2"},          {u"0,75"},    {u"0,375"}, {u"100"},      {u"1E10"},     {u"-0"},
    {u"3,4028235E38"}, {u"1,4E-45"}, {u"1E-40"}, {u"16777217"}, {u"123,4567"},
};
// 0,1 is stored slightly above the number typed and 0,3 slightly below, so Truncated changes the
// first and not the second.
const std::vector<TTaskValue> kFloat64 = {
    {u"1", true},
    {u"0", true},
    {u"0,5"},
    {u"1,5"},
    {u"-2,5"},
    {u"0,1"},
    {u"0,3"},
    {u"0,125"},
    {u"1E10"},
    {u"-0"},
    {u"1,7976931348623157E308"},
    {u"5E-324"},
    {u"9007199254740993"},
    {u"123,4567"},
};
const std::vector<TTaskValue> kFloat48 = {
    {u"1", true}, {u"0,5"}, {u"-2,5"}, {u"0,1"}, {u"1E10"}, {u"1,7E38"}, {u"3E-39"}, {u"-0"}, {u"123,4567"},
};
const std::vector<TTaskValue> kFloat80 = {
    {u"1", true}, {u"0,5"}, {u"-2,5"}, {u"0,1"}, {u"1E10"}, {u"-0"}, {u"1E4932"}, {u"123,4567"}, {u"0,375"},
};
// Halves go to the even neighbour: 0,5 gives 0, 1,5 and 2,5 both give 2. HalfAwayFromZero
// therefore differs for 2,5 (3) but not for 1,5. The last value is just under a half, and the
// exact fraction there keeps it from counting as one.
const std::vector<TTaskValue> kRounded = {
    {u"1", true}, {u"0,5"}, {u"1,5"}, {u"2,5"}, {u"3,5"}, {u"-2,5"}, {u"2,7"}, {u"0,49999999999999999999"},
};
// The halves appear after the factor 10000: 0,00025 becomes 2,5 and is stored as 2, 1,00005
// becomes 10000,5 and is stored as 10000.
const std::vector<TTaskValue> kScaled = {
    {u"1", true}, {u"0,1"}, {u"0,00005"}, {u"0,00015"}, {u"0,00025"}, {u"1,00005"}, {u"-2,5"}, {u"123,4567"},
};
const std::vector<TTaskValue> kChar = {
    {u"A", true}, {u"a"}, {u"1"}, {u"č"}, {u"€"}, {u"Ž"}, {u"ß"}, {u" "}, {u"Ahoj"}, {u"😀"},
};
const std::vector<TTaskValue> kTexts = {
    {u"Ahoj"}, {u"čau"}, {u"", true}, {u"€"}, {u"ab"}, {u"Žluť"}, {u"ñ"},
};

// Each sets the sign bit of what is stored, so that the types with and without a sign read two
// different numbers from it, and each gives a pattern of its own.
const std::vector<TTaskValue> kWrap8 = {
    {u"200"}, {u"1000"}, {u"128"}, {u"255"}, {u"-300"}, {u"400"}, {u"500"},
};
// 100000 is $186A0 and keeps $86A0: 34464 without a sign, -31072 with one.
const std::vector<TTaskValue> kWrap16 = {
    {u"40000"}, {u"100000"}, {u"65535"}, {u"50000"}, {u"32768"}, {u"-70000"},
};

// No single ANSI code page has the letters of all these texts, Greek beside Polish for instance.
const std::vector<TTaskValue> kCodePageTexts = {
    {u"Ärger über Straße"}, {u"Crème brûlée"}, {u"Łódź a Kraków"}, {u"Ñandú"},  {u"Smörgåsbord"},   {u"Ελλάδα"},
    {u"5 € a ½ litru"},     {u"naïve café"},   {u"São Paulo"},     {u"Ørsted"}, {u"Žluťoučký kůň"}, {u"Ĉu vi parolas?"},
};

}  // namespace

const std::vector<TTaskValue>& TeachingValues(TVariableKind kind) {
    switch (kind) {
    case vkBoolean:
        return kTruth;
    case vkInt8:
        return kWhole8;
    case vkInt16:
        return kWhole16;
    case vkInt32:
        return kWhole32;
    case vkInt64:
        return kWhole64;
    case vkFloat32:
        return kFloat32;
    case vkFloat48:
        return kFloat48;
    case vkFloat64:
        return kFloat64;
    case vkFloat80:
        return kFloat80;
    case vkRounded64:
        return kRounded;
    case vkScaled64:
        return kScaled;
    case vkChar16:
        return kChar;
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        return kTexts;
    }
    // Reached by a kind without a case above; the caller gets an empty list.
    return kNone;
}

// Only the widths below the 32 bits that NotCutToWidth takes as read have values here.
const std::vector<TTaskValue>& WrapAroundValues(TVariableKind kind) {
    if (kind == vkInt8) return kWrap8;
    if (kind == vkInt16) return kWrap16;
    return kNone;
}

const std::vector<TTaskValue>& CodePageTexts() { return kCodePageTexts; }

}  // namespace bajty::teaching
