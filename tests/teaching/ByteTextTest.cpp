// The byte texts a pupil or a teacher types: the three forms, and what is wrong with the others.
#include <gtest/gtest.h>

#include "core/teaching/ByteText.h"
#include "tests/support/HexBytes.h"

namespace bajty::testing {
namespace {

struct TByteCase {
    const char* Text;
    const char* Bytes;  // as hex pairs; empty when refused
    const char* Error;  // a piece of the message
};

TEST(ByteText, ReadsTheThreeFormsAndNamesWhatIsWrong) {
    const TByteCase cases[] = {
        {"00 00 C0 3F", "00 00 C0 3F", ""},
        {"$0 $0 $C0 $3F", "00 00 C0 3F", ""},
        {"0000C03F", "00 00 C0 3F", ""},
        {"  0 c0\t3f ", "00 C0 3F", ""},
        {"$FF", "FF", ""},
        {"7", "07", ""},
        {"", "", "no bytes"},
        {"   ", "", "no bytes"},
        {"00 0G", "", "'0G' is not a byte: 'G' is not a hex digit"},
        {"$", "", "no hex digits after $"},
        {"$100", "", "at most two hex digits"},
        {"000 00", "", "at most two hex digits"},
        {"000", "", "odd number of hex digits"},
        {"0x3F", "", "'x' is not a hex digit"},
        {"3F,C0", "", "',' is not a hex digit"},
    };
    for (const TByteCase& c : cases) {
        const teaching::TByteText read = teaching::ReadByteText(c.Text);
        EXPECT_EQ(HexBytes(read.Bytes.data(), read.Bytes.size()), c.Bytes) << c.Text;
        if (*c.Error == '\0')
            EXPECT_EQ(read.Error, "") << c.Text;
        else
            EXPECT_NE(read.Error.find(c.Error), std::string::npos) << c.Text << ": " << read.Error;
    }
}

}  // namespace
}  // namespace bajty::testing
