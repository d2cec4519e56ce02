// The worked examples of the six real kinds: the bytes of five texts in every layout, with the
// comma as the separator. The engine's tests and the reference's own test both hold to them.
#pragma once

#include <string_view>

#include "core/VariableKinds.h"

namespace bajty::testing {

struct TRealWorkedExample {
    TVariableKind Kind;
    std::u16string_view Text;
    std::string_view Bytes;  // in address order
};

inline constexpr TRealWorkedExample kRealWorkedExamples[] = {
    {vkFloat32, u"1", "00 00 80 3F"},
    {vkFloat32, u"-2,5", "00 00 20 C0"},
    {vkFloat32, u"0,1", "CD CC CC 3D"},
    {vkFloat32, u"1E10", "F9 02 15 50"},
    {vkFloat32, u"123,4567", "D5 E9 F6 42"},
    {vkFloat48, u"1", "81 00 00 00 00 00"},
    {vkFloat48, u"-2,5", "82 00 00 00 00 A0"},
    {vkFloat48, u"0,1", "7D CD CC CC CC 4C"},
    {vkFloat48, u"1E10", "A2 00 00 F9 02 15"},
    {vkFloat48, u"123,4567", "87 18 95 D4 E9 76"},
    {vkFloat64, u"1", "00 00 00 00 00 00 F0 3F"},
    {vkFloat64, u"-2,5", "00 00 00 00 00 00 04 C0"},
    {vkFloat64, u"0,1", "9A 99 99 99 99 99 B9 3F"},
    {vkFloat64, u"1E10", "00 00 00 20 5F A0 02 42"},
    {vkFloat64, u"123,4567", "53 05 A3 92 3A DD 5E 40"},
    {vkFloat80, u"1", "00 00 00 00 00 00 00 80 FF 3F"},
    {vkFloat80, u"-2,5", "00 00 00 00 00 00 00 A0 00 C0"},
    {vkFloat80, u"0,1", "CD CC CC CC CC CC CC CC FB 3F"},
    {vkFloat80, u"1E10", "00 00 00 00 00 F9 02 95 20 40"},
    {vkFloat80, u"123,4567", "31 99 2A 18 95 D4 E9 F6 05 40"},
    {vkRounded64, u"1", "01 00 00 00 00 00 00 00"},
    {vkRounded64, u"-2,5", "FE FF FF FF FF FF FF FF"},
    {vkRounded64, u"0,1", "00 00 00 00 00 00 00 00"},
    {vkRounded64, u"1E10", "00 E4 0B 54 02 00 00 00"},
    {vkRounded64, u"123,4567", "7B 00 00 00 00 00 00 00"},
    {vkScaled64, u"1", "10 27 00 00 00 00 00 00"},
    {vkScaled64, u"-2,5", "58 9E FF FF FF FF FF FF"},
    {vkScaled64, u"0,1", "E8 03 00 00 00 00 00 00"},
    {vkScaled64, u"1E10", "00 40 7A 10 F3 5A 00 00"},
    {vkScaled64, u"123,4567", "87 D6 12 00 00 00 00 00"},
};

}  // namespace bajty::testing
