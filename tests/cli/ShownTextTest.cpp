// What a message shows of an argument: every character the terminal would act on, or that is no
// UTF-8, by its number; everything else as typed.
#include "commandline/ShownText.h"

#include <gtest/gtest.h>

namespace bajty::testing {
namespace {

TEST(ShownArgument, ShowsWhatTheTerminalWouldActOnByItsNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"list.pdf", "list.pdf"},
        {"čeština 😀 ‹›", "čeština 😀 ‹›"},
        {"\x1B]0;title\x07\x1B[2J", "‹U+001B›]0;title‹U+0007›‹U+001B›[2J"},
        {"a\r\nb\tc\x7F", "a‹U+000D›‹U+000A›b‹U+0009›c‹U+007F›"},
        {"\xC2\x85\xC2\x9B\xE2\x80\xA8\xE2\x80\xA9", "‹U+0085›‹U+009B›‹U+2028›‹U+2029›"},
        // Not UTF-8: a stray byte, an overlong form, a surrogate, a cut sequence, beyond U+10FFFF.
        {"\xFF", "‹$FF›"},
        {"\xC0\x80", "‹$C0›‹$80›"},
        {"\xED\xA0\x80", "‹$ED›‹$A0›‹$80›"},
        {"x\xE2\x82", "x‹$E2›‹$82›"},
        {"\xF4\x90\x80\x80", "‹$F4›‹$90›‹$80›‹$80›"},
    };
    for (const auto& [argument, shown] : cases) EXPECT_EQ(cli::ShownArgument(argument), shown) << argument;
}

}  // namespace
}  // namespace bajty::testing
