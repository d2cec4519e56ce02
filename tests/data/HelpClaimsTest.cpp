// The help texts tell the truth about the program: each example stands in its text as
// written here, and the real encoders, heap and code pages give exactly the bytes it names;
// each error message a text explains is the program's own; the locale rules a text states
// are the ones the run-time layer follows.
#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/EncodeValue.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/TypeCatalogue.h"
#include "platform/rtl/AnsiCodePage.h"
#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/DecimalSeparator.h"
#include "platform/rtl/Runtime.h"
#include "platform/rtl/TextFile.h"
#include "platform/vcl/Strings.h"
#include "tests/support/ScopedEnvironment.h"

namespace bajty {
namespace {

// The macro has to come from the build as a string literal; each File name in the claims is joined
// to this folder.
const std::filesystem::path DataFolder = BAJTY_DATA_DIR;

// Turns UTF-16 into UTF-8 so that test messages and comparisons work on plain strings. One code
// unit needs at most three bytes: č takes 2, € takes 3, and an emoji takes 4 for its two units, so
// three times the length is enough room.
std::string Utf8(std::u16string_view text) {
    std::string out(text.size() * 3, '\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &length, text.data(),
                static_cast<std::int32_t>(text.size()), &status);
    // When the text fills the buffer exactly, as a lone € does, ICU reports a missing terminator
    // as a warning; U_SUCCESS accepts warnings, so the text is kept. A real error, such as half a
    // surrogate pair, gives an empty string.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

// The file's text, as it is written.
std::u16string TextOf(std::string_view name) {
    // Binary mode keeps the carriage returns, which ProseOf and the digits test look for. A file
    // that cannot be opened reads as empty text, so the searches in the tests fail and name it.
    std::ifstream file(DataFolder / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Skips a UTF-8 byte order mark, which would otherwise become the first character. The view
    // points into bytes, so both must stay in the same scope until the conversion is done.
    const std::string_view body = std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    // UTF-16 never needs more units than UTF-8 has bytes: one to three bytes become one unit, four
    // bytes become two. The text is cut to its real length afterwards.
    std::u16string text(body.size(), u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), static_cast<std::int32_t>(text.size()), &length, body.data(),
                  static_cast<std::int32_t>(body.size()), &status);
    // Text that is not valid UTF-8 comes back empty as a whole, not up to the bad byte.
    text.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return text;
}

// The file's text with each line break (and the indent after it) read as the blank it
// stands for, so that a sentence wrapped over two lines is found whole.
std::u16string ProseOf(std::string_view name) {
    const std::u16string text = TextOf(name);
    std::u16string prose;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return and line feed count as a break when they stand together; either one
        // alone is copied as it is. Two breaks in a row give two blanks, so a fragment with single
        // blanks does not match across an empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            prose += u' ';
            // The first step moves i onto the line feed, the rest over the indent, and the outer
            // loop then steps to the next character. In "a", CR, LF, two blanks, "b", i goes from
            // 1 to 4 and the result is "a b".
            for (++i; i + 1 < text.size() && text[i + 1] == u' ';) ++i;  // the indent of a list item's next line
        } else {
            prose += text[i];
        }
    }
    return prose;
}

// Capitals only, as the window writes its digits. A lower-case letter therefore ends a number, and
// the words of the Czech text are not taken for digits.
bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// The bytes a fragment names, as the window writes them: "$C0" (one or two digits; "$3E8"
// is a number, not a byte), and the bit patterns it names: "11000000".
struct TNamedBytes {
    std::vector<std::u16string> Hex;
    std::vector<std::u16string> Bits;
};

// Collects both lists in one pass, in the order of the text. That order matters, since the claims
// compare the lists with the bytes from the lowest offset up.
TNamedBytes NamedBytes(std::u16string_view fragment) {
    TNamedBytes named;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        if (fragment[i] == u'$') {
            std::size_t end = i + 1;
            while (end < fragment.size() && IsHexDigit(fragment[end])) ++end;
            // The length is counted without the dollar sign. "300 = $12C uloží jako $2C" thus
            // yields just $2C, because $12C has three digits and stands for the number and not for
            // a byte in memory.
            if (end - i - 1 >= 1 && end - i - 1 <= 2) named.Hex.emplace_back(fragment.substr(i, end - i));
            // Continues after the digits, so that a run of zeros and ones behind a dollar sign is
            // not read again as a bit pattern. For a lone dollar sign end is i + 1, and i stays
            // where it is.
            i = end - 1;
        } else if ((fragment[i] == u'0' || fragment[i] == u'1') && (i == 0 || !IsHexDigit(fragment[i - 1]))) {
            std::size_t end = i;
            while (end < fragment.size() && (fragment[end] == u'0' || fragment[end] == u'1')) ++end;
            const bool bounded = end == fragment.size() || !IsHexDigit(fragment[end]);
            // Exactly eight digits make a byte: 1000 is too short and 100000000 too long. The
            // bounded check also turns down eight binary digits that run on into another hex
            // digit.
            if (end - i == 8 && bounded) named.Bits.emplace_back(fragment.substr(i, 8));
            i = end - 1;
        }
    }
    return named;
}

std::vector<std::u16string> SplitBlanks(std::u16string_view text) {
    std::vector<std::u16string> parts;
    for (std::size_t start = 0; start < text.size();) {
        // The last part has no blank after it, so find returns npos; taking the smaller value ends
        // it at the end of the text. Without that, end + 1 would wrap round to 0 and the loop
        // would start again.
        const std::size_t end = std::min(text.find(u' ', start), text.size());
        // Blanks in a row give no empty parts, and an empty text gives an empty list.
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Puts one blank between the parts and none at the ends, so two lists can be compared as single
// strings and a failure shows both byte rows whole.
std::u16string Joined(const std::vector<std::u16string>& parts) {
    std::u16string out;
    for (const std::u16string& part : parts) out += (out.empty() ? u"" : u" ") + part;
    return out;
}

// Drops whatever the display text has before the dollar sign, so that the result has the same form
// as the bytes in the claims. A text without that sign would make substr throw.
std::u16string WindowHex(std::uint8_t value) {
    const std::u16string text = HexText(value).Text();
    return text.substr(text.find(u'$'));
}

// Where a claim takes its bytes from. For č in Char the display shows $D alone, while the variable
// holds $D $1; for a long string the variable holds just a reference and the letters lie on the
// heap.
enum class TWhere {
    Shown,       // the rows of the display, as the window shows them
    Stored,      // every byte of the variable, the rows the window leaves out included
    HeapString,  // the bytes at the address that the reference holds
};

// One example of a help text with the input that proves it. The expected result is Refusal if that
// is set, else Bytes, else the bytes spelled out in Fragment. The private part holds no data, so
// the struct stays an aggregate and the rows can be written in braces. The views do not own their
// text, so they may point only to literals or to constants that outlive the table.
struct TClaim {
    const char* File;
    std::u16string_view Fragment;  // as the text says it
    // The position of the type in the catalogue; it picks the type for ShowVariable and for
    // CatalogueEntryAt alike. In the claims 2 is Integer, 7 is Byte, 13 is Single and 22 is
    // ShortString, so a change in the catalogue's order has to be followed here.
    std::int32_t Position;
    // The input as a user would type it. An empty text is a real input here, not a missing one.
    std::u16string_view Value;
    TWhere Where = TWhere::Shown;
    // Counted within the bytes that Where selects. For Int64, From(4) looks at the upper half
    // alone, where -2147483648 has $FF four times and 2147483647 has $0 four times.
    std::size_t FirstByte = 0;
    std::u16string_view Bytes = {};    // when the fragment does not spell the bytes out
    std::u16string_view Refusal = {};  // the program's message instead of bytes
    // The code page for the strings of this claim. The rows that speak of another page override
    // it: in 1252 č becomes the letter c, $63, while in 1250 it is $E8.
    std::uint32_t CodePage = 1250;

    // This and the next four return a changed copy, so they can be chained on a temporary inside
    // the table in any order. An empty Bytes means that the fragment spells the bytes out, so it
    // cannot be used to expect no bytes.
    TClaim Showing(std::u16string_view bytes) const { return With(&TClaim::Bytes, bytes); }
    TClaim From(std::size_t firstByte) const { return With(&TClaim::FirstByte, firstByte); }
    TClaim In(TWhere where) const { return With(&TClaim::Where, where); }
    TClaim Refused(std::u16string_view message) const { return With(&TClaim::Refusal, message); }
    TClaim UnderCodePage(std::uint32_t codePage) const { return With(&TClaim::CodePage, codePage); }

private:
    // Sets one field through a pointer to member. The field's type and the value's type are
    // deduced separately, so they need not be the same as long as one can be assigned to the
    // other.
    template <typename T, typename V>
    TClaim With(T TClaim::*field, V value) const {
        TClaim claim = *this;
        claim.*field = value;
        return claim;
    }
};

// What the claim's position makes of its value, in the window's notation from FirstByte on.
struct TOutcome {
    std::vector<std::u16string> Hex;
    std::vector<std::u16string> Bits;
    std::u16string Message;
};

// Runs the value through the program's own encoder and gathers either the bytes or the message of
// the refusal. Every claim goes through ShowVariable first, whatever its Where says.
TOutcome OutcomeOf(const TClaim& claim) {
    const rtl::TCodePageConversion ansi(claim.CodePage);
    // The separator is fixed as a comma, since the help texts write 1,5, and the code page comes
    // from the claim; neither is read from the locale of the machine that runs the test.
    const TEncodingEnvironment env{rtl::ProcessHeap(), ansi, u','};
    TOutcome outcome;
    try {
        std::vector<std::uint8_t> bytes;
        const TMemoryView view = ShowVariable(claim.Position, claim.Value, env).value();
        for (const TMemoryRow& row : view.Rows) bytes.push_back(row.Value);
        // The display may leave rows out, so the value is encoded once more into a block of its
        // own and read from there. The block is obtained by BlockSize, but only the StorageSize
        // bytes of the variable itself are compared.
        if (claim.Where == TWhere::Stored) {
            const TCatalogueEntry entry = CatalogueEntryAt(claim.Position);
            const TStorageBlock block = rtl::ProcessHeap().ObtainBlock(entry.BlockSize);
            EncodeValue(*entry.Kind, claim.Value, block, env);
            bytes.assign(block.Bytes, block.Bytes + entry.StorageSize);
        } else if (claim.Where == TWhere::HeapString) {
            // The reference is stored with its lowest byte first: $78 $56 $34 $12 means $12345678.
            // The top byte is cast before the shift, because a plain int would run into its sign
            // bit. The claim needs a text that is not empty, as an empty one is stored as nil.
            const std::uint32_t address =
                bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
            // Read after ShowVariable has returned, so this relies on the string still being on
            // the heap at that point.
            const std::uint8_t* string = rtl::ProcessHeap().Resolve(address);
            // A fixed length is enough because the test compares only as many bytes as the claim
            // names; the longest heap claim, čau in UTF-16, names six. A claim about a byte past
            // the sixteenth would need a larger number here.
            bytes.assign(string, string + 16);
        }
        // Both notations are filled side by side, so the same index means the same byte in each. A
        // FirstByte past the end leaves both lists empty.
        for (std::size_t i = claim.FirstByte; i < bytes.size(); ++i) {
            outcome.Hex.push_back(WindowHex(bytes[i]));
            outcome.Bits.push_back(BitsText(bytes[i]).Text());
        }
    } catch (const Exception& error) {
        // A refusal is a result, not a failure of the test: the lists stay empty and the message
        // tells the caller that no bytes were given.
        outcome.Message = error.Message();
    }
    return outcome;
}

// The claims hold views of these three strings, so they must be defined above the table: objects
// in one source file are initialised in the order in which they stand. Three hundred letters are
// 45 over the limit of 255.
const std::u16string ThreeHundredLetters(300, u'a');
// The emoji takes units 254 and 255, so it just fits under the cut at 255 units and the b, unit
// 256, falls off. With one letter more the cut would go through the middle of the emoji.
const std::u16string EmojiAtTheCut = std::u16string(253, u'a') + u"\U0001F600b";
// Each kana takes two bytes in code page 932, 400 in all. The expected length byte $FF means 127
// whole characters and the first byte of the next one.
const std::u16string TwoHundredKana(200, u'あ');

// One fragment may stand in several rows, once for each input it speaks of. A row with no Showing,
// no Refused and no byte in its fragment, such as 3,395E38 for Single, proves just that the value
// is accepted; the row with 3,405E38 beside it proves that the limit lies between the two.
const TClaim Claims[] = {
    // The introduction.
    {"UvodPromenne.txt", u"Okno píše bajt bez úvodních nul: $3 je bajt 00000011", 7, u"3"},
    {"UvodPromenne.txt", u"například 41E31002  11000000  $C0", 7, u"192"},
    {"UvodPromenne.txt", u"Integer (4 B, tedy 4 bajty) s hodnotou 1000 = $3E8 má proto shora dolů bajty $E8 $3 $0 $0",
     2, u"1000"},
    // Truth values.
    {"PrBoolean.txt", u"Hodnota False se ukládá jako bajt $0 (00000000)", 0, u"False"},
    {"PrBoolean.txt", u"hodnota True jako bajt $1 (00000001)", 0, u"True"},
    TClaim{"PrBoolean.txt", u"True jen pro texty TRUE, True, true a 1", 0, u"TRUE"}.Showing(u"$1"),
    TClaim{"PrBoolean.txt", u"True jen pro texty TRUE, True, true a 1", 0, u"1"}.Showing(u"$1"),
    TClaim{"PrBoolean.txt", u"false, 0, 2, 01, ano, tRUE, prázdný text i true s mezerou na konci", 0, u"tRUE"}.Showing(
        u"$0"),
    TClaim{"PrBoolean.txt", u"false, 0, 2, 01, ano, tRUE, prázdný text i true s mezerou na konci", 0, u""}.Showing(
        u"$0"),
    TClaim{"PrBoolean.txt", u"false, 0, 2, 01, ano, tRUE, prázdný text i true s mezerou na konci", 0, u"true "}.Showing(
        u"$0"),
    {"PrBoolean.txt", u"true (bajt $1)", 0, u"true"},
    {"PrBoolean.txt", u"False (bajt $0)", 0, u"False"},
    TClaim{"PrBoolean.txt", u"1 a 01 (první dá $1, druhý $0)", 0, u"01"}.Showing(u"$0"),
    TClaim{"PrBoolean.txt", u"Program porovnává texty, ne čísla: 01 není text 1", 0, u"+1"}.Showing(u"$0"),
    // Whole numbers.
    {"PrInteger.txt", u"po přičtení 1 je -5 = 11111011 = $FB", 3, u"-5"},
    {"PrInteger.txt", u"-1 v bajtu jako 255 = 11111111 = $FF", 3, u"-1"},
    {"PrInteger.txt", u"-128 jako 128 = $80", 3, u"-128"},
    {"PrInteger.txt", u"1000 = $3E8 má ve Word bajty $E8 $3", 8, u"1000"},
    {"PrInteger.txt", u"číslo 256 bajty $0 $1", 8, u"256"},
    TClaim{"PrInteger.txt", u"desítkově (-25, +7, 007)", 3, u"-25"}.Showing(u"$E7"),
    TClaim{"PrInteger.txt", u"desítkově (-25, +7, 007)", 3, u"+7"}.Showing(u"$7"),
    TClaim{"PrInteger.txt", u"desítkově (-25, +7, 007)", 3, u"007"}.Showing(u"$7"),
    TClaim{"PrInteger.txt", u"s předponou $, x nebo 0x, i s velkým X ($FF, x1F, 0X1F, -$10)", 7, u"$FF"}.Showing(
        u"$FF"),
    TClaim{"PrInteger.txt", u"s předponou $, x nebo 0x, i s velkým X ($FF, x1F, 0X1F, -$10)", 7, u"x1F"}.Showing(
        u"$1F"),
    TClaim{"PrInteger.txt", u"s předponou $, x nebo 0x, i s velkým X ($FF, x1F, 0X1F, -$10)", 7, u"0X1F"}.Showing(
        u"$1F"),
    TClaim{"PrInteger.txt", u"s předponou $, x nebo 0x, i s velkým X ($FF, x1F, 0X1F, -$10)", 3, u"-$10"}.Showing(
        u"$F0"),
    TClaim{"PrInteger.txt", u"Mezery smějí být jen před číslem", 3, u"  5"}.Showing(u"$5"),
    TClaim{"PrInteger.txt", u"Mezery smějí být jen před číslem", 3, u"5 "}.Refused(
        u"''5 '' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"znaménko musí stát těsně před číslem", 3, u"- 5"}.Refused(
        u"''- 5'' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"úvodní nuly se nepočítají", 2, u"$000000001"}.Showing(u"$1 $0 $0 $0"),
    TClaim{"PrInteger.txt", u"šestnáctkově nejvýše 8 platných číslic", 2, u"$100000000"}.Refused(
        u"''$100000000'' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"$FFFFFFFF je -1", 2, u"$FFFFFFFF"}.Showing(u"$FF $FF $FF $FF"),
    TClaim{"PrInteger.txt", u"$FFFFFFFF je -1", 2, u"-1"}.Showing(u"$FF $FF $FF $FF"),
    TClaim{"PrInteger.txt", u"$80000000 je -2147483648", 2, u"$80000000"}.Showing(u"$0 $0 $0 $80"),
    TClaim{"PrInteger.txt", u"$80000000 je -2147483648", 2, u"-2147483648"}.Showing(u"$0 $0 $0 $80"),
    {"PrInteger.txt", u"Byte přijme -1 a uloží $FF", 7, u"-1"},
    {"PrInteger.txt", u"300 = $12C uloží jako $2C", 7, u"300"},
    TClaim{"PrInteger.txt", u"Int64 přijme jen tento 32bitový rozsah", 6, u"2147483648"}.Refused(
        u"''2147483648'' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"u záporného čísla jsou $FF, jinak $0", 6, u"-2147483648"}.From(4).Showing(
        u"$FF $FF $FF $FF"),
    TClaim{"PrInteger.txt", u"u záporného čísla jsou $FF, jinak $0", 6, u"2147483647"}.From(4).Showing(u"$0 $0 $0 $0"),
    TClaim{"PrInteger.txt", u"má -1 v Int64 osm bajtů $FF", 6, u"-1"}.Showing(u"$FF $FF $FF $FF $FF $FF $FF $FF"),
    TClaim{"PrInteger.txt", u"Hodnotu typu Cardinal větší než 2147483647 program v desítkovém zápisu odmítne", 9,
           u"4294967295"}
        .Refused(u"''4294967295'' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"Hodnotu typu Cardinal větší než 2147483647 program v desítkovém zápisu odmítne", 9,
           u"2147483648"}
        .Refused(u"''2147483648'' is not a valid integer value"),
    TClaim{"PrInteger.txt", u"největší (4294967295) jako $FFFFFFFF", 9, u"$FFFFFFFF"}.Showing(u"$FF $FF $FF $FF"),
    {"PrInteger.txt", u"-5 v ShortInt ($FB)", 3, u"-5"},
    {"PrInteger.txt", u"-1 v Integer ($FF $FF $FF $FF)", 2, u"-1"},
    {"PrInteger.txt", u"$12345678 v LongInt ($78 $56 $34 $12)", 5, u"$12345678"},
    // Real numbers: the table's smallest positive values, as typed, give the type's smallest value;
    // its largest ones are rounded to three digits: half a step below is taken, half a step above
    // is refused.
    TClaim{"PrReal.txt", u"1,40E-45 až 3,40E38", 13, u"1,40E-45"}.Showing(u"$1 $0 $0 $0"),
    {"PrReal.txt", u"1,40E-45 až 3,40E38", 13, u"3,395E38"},
    TClaim{"PrReal.txt", u"1,40E-45 až 3,40E38", 13, u"3,405E38"}.Refused(u"Floating point overflow"),
    TClaim{"PrReal.txt", u"4,94E-324 až 1,80E308", 11, u"4,94E-324"}.Showing(u"$1 $0 $0 $0 $0 $0 $0 $0"),
    {"PrReal.txt", u"4,94E-324 až 1,80E308", 14, u"1,795E308"},
    TClaim{"PrReal.txt", u"4,94E-324 až 1,80E308", 14, u"1,805E308"}.Refused(u"Floating point overflow"),
    TClaim{"PrReal.txt", u"3,65E-4951 až 1,19E4932", 15, u"3,65E-4951"}.Showing(u"$1 $0 $0 $0 $0 $0 $0 $0 $0 $0"),
    {"PrReal.txt", u"3,65E-4951 až 1,19E4932", 15, u"1,185E4932"},
    TClaim{"PrReal.txt", u"3,65E-4951 až 1,19E4932", 15, u"1,195E4932"}.Refused(
        u"'1,195E4932' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"2,94E-39 až 1,70E38", 12, u"2,94E-39"}.Showing(u"$1"),
    TClaim{"PrReal.txt", u"2,94E-39 až 1,70E38", 12, u"2,93E-39"}.Showing(u"$0 $0 $0 $0 $0 $0"),
    {"PrReal.txt", u"2,94E-39 až 1,70E38", 12, u"1,695E38"},
    TClaim{"PrReal.txt", u"2,94E-39 až 1,70E38", 12, u"1,705E38"}.Refused(u"Floating point overflow"),
    {"PrReal.txt", u"1 až 9,22E18", 16, u"9,215E18"},
    TClaim{"PrReal.txt", u"1 až 9,22E18", 16, u"9,225E18"}.Refused(u"Invalid floating point operation"),
    TClaim{"PrReal.txt", u"0,0001 až 9,22E14", 17, u"0,0001"}.Showing(u"$1 $0 $0 $0 $0 $0 $0 $0"),
    {"PrReal.txt", u"0,0001 až 9,22E14", 17, u"9,215E14"},
    TClaim{"PrReal.txt", u"0,0001 až 9,22E14", 17, u"9,225E14"}.Refused(u"Invalid floating point operation"),
    // Real numbers: the worked examples.
    TClaim{"PrReal.txt", u"1,5 = 0 | 01111111 | 100…0 ($0 $0 $C0 $3F)", 13, u"1,5"}.Showing(u"$0 $0 $C0 $3F"),
    TClaim{"PrReal.txt", u"(m = 0; -0 je záporná nula)", 13, u"-0"}.Showing(u"$0 $0 $0 $80"),
    TClaim{"PrReal.txt", u"Real48 má z nich jen nulu", 12, u"-0"}.Showing(u"$0 $0 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"Real48 má z nich jen nulu", 12, u"1E-40"}.Showing(u"$0 $0 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"(Single má 24 platných bitů: 0,75 ano, 16777217 ne)", 13, u"0,75"}.Showing(u"$0 $0 $40 $3F"),
    TClaim{"PrReal.txt", u"(Single má 24 platných bitů: 0,75 ano, 16777217 ne)", 13, u"16777217"}.Showing(
        u"$0 $0 $80 $4B"),
    {"PrReal.txt", u"Single uloží e = -4 + 127 = 123 a hodnotu 0,100000001490116… ($CD $CC $CC $3D)", 13, u"0,1"},
    TClaim{"PrReal.txt", u"celé číslo ve dvojkovém doplňku (2,5 dá 2, 3,5 dá 4)", 16, u"2,5"}.Showing(
        u"$2 $0 $0 $0 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"celé číslo ve dvojkovém doplňku (2,5 dá 2, 3,5 dá 4)", 16, u"3,5"}.Showing(
        u"$4 $0 $0 $0 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"polovina k sudé mantise či k sudému číslu", 16, u"0,5"}.Showing(u"$0 $0 $0 $0 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"polovina k sudé mantise či k sudému číslu", 16, u"-1,5"}.Showing(
        u"$FE $FF $FF $FF $FF $FF $FF $FF"),
    TClaim{"PrReal.txt", u"Currency 0,00025 dá 0,0002", 17, u"0,00025"}.Showing(u"$2 $0 $0 $0 $0 $0 $0 $0"),
    // Halves away from zero in Real48: 2^40 + 1 lies halfway between 2^40 and 2^40 + 2.
    TClaim{"PrReal.txt", u"(Real48 od nuly", 12, u"1099511627777"}.Showing(u"$A9 $1 $0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"Zápis: -1,5E-3 = -1,5 × 10^-3", 13, u"-1,5E-3"}.Showing(u"$A6 $9B $C4 $BA"),
    // Which texts reach the nearest value. The nearest values were worked out apart, exactly (Python's
    // fractions): 123,456 and 5E-27 store them in Extended; 1,031559185066238278E-10 (exponent -10
    // minus 18 places) misses $C3 $35 $A0 $C2 $98 $9E $D7 $E2 $DD $3F, 6,4790395572079283E8 in Double
    // misses $F1 $42 $DC $69 $1D $4F $C3 $41, and Comp's nearest to 2,3219995099508558853871E17 is
    // 232199950995085589.
    TClaim{"PrReal.txt", u"jehož exponent minus počet desetinných míst je -27 až 27", 15, u"123,456"}.Showing(
        u"$46 $B6 $F3 $FD $D4 $78 $E9 $F6 $5 $40"),
    TClaim{"PrReal.txt", u"jehož exponent minus počet desetinných míst je -27 až 27", 15, u"5E-27"}.Showing(
        u"$DB $9D $58 $76 $25 $6 $12 $C6 $A7 $3F"),
    TClaim{"PrReal.txt", u"jiným často ne", 15, u"1,031559185066238278E-10"}.Showing(
        u"$C4 $35 $A0 $C2 $98 $9E $D7 $E2 $DD $3F"),
    TClaim{"PrReal.txt", u"nejbližší hodnotu mine v Double asi 1 text z několika tisíc", 14, u"6,4790395572079283E8"}
        .Showing(u"$F0 $42 $DC $69 $1D $4F $C3 $41"),
    TClaim{"PrReal.txt", u"v Comp a Currency asi 1 z 60 textů nad 19 platných číslic", 16,
           u"2,3219995099508558853871E17"}
        .In(TWhere::Stored)
        .Showing(u"$14 $D9 $EC $B $A0 $F0 $38 $3"),
    // Real numbers: what the reports mean.
    TClaim{"PrReal.txt", u"mezera, písmeno v čísle", 13, u"1 5"}.Refused(u"'1 5' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"mezera, písmeno v čísle", 13, u" 1,5 "}.Showing(u"$0 $0 $C0 $3F"),
    TClaim{"PrReal.txt", u"číslo mimo rozsah Extended, exponent mimo -4999 až 4999", 13, u"1,2E4932"}.Refused(
        u"'1,2E4932' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"číslo mimo rozsah Extended, exponent mimo -4999 až 4999", 13, u"1E-5000"}.Refused(
        u"'1E-5000' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"číslo mimo rozsah Extended, exponent mimo -4999 až 4999", 13, u"1E-4999"}.Showing(
        u"$0 $0 $0 $0"),
    TClaim{"PrReal.txt", u"číslo v absolutní hodnotě pro typ příliš velké", 13, u"-1E400"}.Refused(
        u"Floating point overflow"),
    TClaim{"PrReal.txt", u"či NaN (není číslo); ty zadat nelze", 14, u"NaN"}.Refused(
        u"'NaN' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"či NaN (není číslo); ty zadat nelze", 15, u"Inf"}.Refused(
        u"'Inf' is not a valid floating point value"),
    TClaim{"PrReal.txt", u"blízké nule dá tiše nulu", 14, u"-1E-330"}.Showing(u"$0 $0 $0 $0 $0 $0 $0 $80"),
    TClaim{"PrReal.txt", u"blízké nule dá tiše nulu", 12, u"-1E-40"}.Showing(u"$0 $0 $0 $0 $0 $0"),
    {"PrReal.txt", u"1E-45 ($1 $0 $0 $0)", 13, u"1E-45"},
    // Characters.
    {"PrChar.txt", u"A = $41 (65)", 19, u"A"},
    {"PrChar.txt", u"a = $61", 19, u"a"},
    {"PrChar.txt", u"mezera = $20", 19, u" "},
    {"PrChar.txt", u"číslice 1 = $31", 19, u"1"},
    TClaim{"PrChar.txt", u"á = $E1", 19, u"á"}.In(TWhere::Stored).Showing(u"$E1 $0"),
    TClaim{"PrChar.txt", u"č = $10D má bajty $D $1", 19, u"č"}.In(TWhere::Stored),
    TClaim{"PrChar.txt", u"€ = $20AC", 19, u"€"}.In(TWhere::Stored).Showing(u"$AC $20"),
    TClaim{"PrChar.txt", u"U znaků z ASCII je bajt 1 vždy $0, u č je to $1", 19, u"~"}
        .In(TWhere::Stored)
        .From(1)
        .Showing(u"$0"),
    TClaim{"PrChar.txt", u"z Ahoj zbude A", 19, u"Ahoj"}.Showing(u"$41"),
    TClaim{"PrChar.txt", u"do Char se uloží jen první z nich ($D800 až $DBFF)", 19, u"😀"}
        .In(TWhere::Stored)
        .Showing(u"$3D $D8"),
    {"PrChar.txt", u"Vyzkoušejte: A (okno ukáže $41)", 19, u"A"},
    {"PrChar.txt", u", a ($61), 1", 19, u"a"},
    {"PrChar.txt", u", 1 ($31), mezeru", 19, u"1"},
    {"PrChar.txt", u"mezeru ($20)", 19, u" "},
    TClaim{"PrChar.txt", u"č (okno ukáže jen bajt 0, $D; kód je $10D)", 19, u"č"}.Showing(u"$D"),
    TClaim{"PrChar.txt", u"€ (bajt 0 $AC, kód $20AC)", 19, u"€"}.In(TWhere::Stored).Showing(u"$AC $20"),
    TClaim{"PrChar.txt", u"dvěma kódy (e a samostatná čárka nad ním) dá jen e", 19, u"e\u0301"}
        .In(TWhere::Stored)
        .Showing(u"$65 $0"),
    // Strings.
    TClaim{"PrStr.txt", u"Prázdnému textu odpovídá nulový odkaz (nil): čtyři bajty $0", 20, u""}.Showing(
        u"$0 $0 $0 $0"),
    TClaim{"PrStr.txt", u"Prázdnému textu odpovídá nulový odkaz (nil): čtyři bajty $0", 21, u""}.Showing(
        u"$0 $0 $0 $0"),
    TClaim{"PrStr.txt", u"Ahoj jako $41 $68 $6F $6A", 20, u"Ahoj"}.In(TWhere::HeapString),
    TClaim{"PrStr.txt", u"čau jako $E8 $61 $75", 20, u"čau"}.In(TWhere::HeapString),
    TClaim{"PrStr.txt", u"za posledním znakem ukončovací nula", 20, u"čau"}
        .In(TWhere::HeapString)
        .From(3)
        .Showing(u"$0"),
    TClaim{"PrStr.txt", u"čau jako $D $1 $61 $0 $75 $0", 21, u"čau"}.In(TWhere::HeapString),
    TClaim{"PrStr.txt", u"Uloží se nejvýše 255 bajtů textu", 22, ThreeHundredLetters}.Showing(u"$FF $61"),
    // 253 letters and an emoji are 255 code units, which become 254 bytes; the last letter is lost.
    TClaim{"PrStr.txt", u"nejdřív na 255 kódových jednotek UTF-16 (emoji se počítá za dvě)", 22, EmojiAtTheCut}.Showing(
        u"$FE $61"),
    TClaim{"PrStr.txt", u"a co se ani pak do 255 bajtů nevejde, zahodí", 22, TwoHundredKana}
        .Showing(u"$FF $82 $A0")
        .UnderCodePage(932),
    TClaim{"PrStr.txt", u"ve stránce 1252 dá č písmeno c (čau se uloží jako $63 $61 $75)", 22, u"čau"}
        .From(1)
        .UnderCodePage(1252),
    TClaim{"PrStr.txt", u"ř dá r a Ł dá ?", 22, u"řŁ"}.Showing(u"$2 $72 $3F").UnderCodePage(1252),
    TClaim{"PrStr.txt", u"stránka 1250 nemá například řecká písmena (dají ?)", 22, u"Ωλ"}.Showing(u"$2 $3F $3F"),
    {"PrStr.txt", u"Ahoj a čau v ShortString ($4 $41 $68 $6F $6A", 22, u"Ahoj"},
    {"PrStr.txt", u"a $3 $E8 $61 $75)", 22, u"čau"},
    TClaim{"PrStr.txt", u"prázdný text v AnsiString (čtyři $0)", 20, u""}.Showing(u"$0 $0 $0 $0"),
};

// Checks two things for each claim: that the help text still says the fragment word for word, and
// that the program does what it says. A change to either side therefore has to be carried over to
// the table.
TEST(HelpClaims, EveryExampleGivesWhatItsTextSays) {
    for (const TClaim& claim : Claims) {
        // A failure inside the loop would otherwise point to the same few lines for every claim;
        // the trace names the file, the fragment and the input.
        SCOPED_TRACE(std::string(claim.File) + ": " + Utf8(claim.Fragment) + " [" + Utf8(claim.Value) + "]");
        EXPECT_NE(ProseOf(claim.File).find(claim.Fragment), std::u16string::npos) << "not in the text";
        const TOutcome outcome = OutcomeOf(claim);
        if (!claim.Refusal.empty()) {
            // The whole message must match, including the quoted input. If the program accepts the
            // value, the message is empty and the comparison fails.
            EXPECT_EQ(Utf8(outcome.Message), Utf8(claim.Refusal));
            continue;
        }
        // A fatal check, as there are no bytes to compare after a refusal. Like the other ASSERT
        // lines in this loop it leaves the whole test, so the claims further down are not tried in
        // that run.
        ASSERT_EQ(Utf8(outcome.Message), "") << "refused";
        const TNamedBytes named = NamedBytes(claim.Fragment);
        const std::vector<std::u16string> hex = claim.Bytes.empty() ? named.Hex : SplitBlanks(claim.Bytes);
        // Must come before the next line, which takes the first hex.size() entries through
        // iterators and would run past the end of a shorter list.
        ASSERT_LE(hex.size(), outcome.Hex.size());
        // Compares the start only, so a claim may name fewer bytes than the variable has: $E8 $61
        // $75 is enough for čau, whatever follows on the heap.
        EXPECT_EQ(Utf8(Joined(hex)), Utf8(Joined({outcome.Hex.begin(), outcome.Hex.begin() + hex.size()})));
        // Bit patterns count only where the fragment also supplies the bytes. In "1,5 = 0 |
        // 01111111 | 100…0" the eight digits are the exponent field, which straddles two bytes,
        // and the first byte in memory is $0; that row gives its bytes with Showing and so skips
        // this check.
        if (claim.Bytes.empty() && !named.Bits.empty()) {
            ASSERT_LE(named.Bits.size(), outcome.Bits.size());
            EXPECT_EQ(Utf8(Joined(named.Bits)),
                      Utf8(Joined({outcome.Bits.begin(), outcome.Bits.begin() + named.Bits.size()})));
        }
    }
}

// Guards the reader of fragments itself: if it overlooked bytes, claims would pass with nothing
// compared.
TEST(HelpClaims, ReadsTheBytesAndBitsAFragmentNames) {
    // Holds the near misses next to the real ones: 1000 is too short for a pattern, $3E8 has three
    // digits, 100000000 has nine, and the single 0 and 1 stand beside a true group of eight.
    const TNamedBytes named = NamedBytes(u"1000 = $3E8: $E8 $3, -5 = 11111011 = $FB, 100000000, 0 | 01111111 | 1");
    EXPECT_EQ(Utf8(Joined(named.Hex)), "$E8 $3 $FB");
    EXPECT_EQ(Utf8(Joined(named.Bits)), "11111011 01111111");
}

// The column of significant digits in the table of real types: a type of p significant bits
// holds p × log10(2) decimal digits, written as the whole numbers either side ("7 až 8" for
// Single's 24 bits). The bits come from the table's own fields: the mantissa and the one before
// it (hidden, or Extended's explicit one); Comp and Currency, 63 bits and the sign.
TEST(HelpClaims, TheDigitsOfEachRealTypeAreWhatItsBitsHold) {
    // The raw text is needed here, since ProseOf would join the rows and lose the columns.
    // Counting in UTF-16 units keeps the columns straight, as letters with accents take one unit
    // just like plain ones.
    const std::u16string text = TextOf("PrReal.txt");
    const std::size_t heading = text.find(u"platné číslice");
    ASSERT_NE(heading, std::u16string::npos);
    const std::size_t lineBreak = text.rfind(u'\n', heading);
    // The distance of the heading from the start of its line; the cells below are expected to
    // begin at the same distance. A heading in the very first line has no line break before it,
    // and its position is already the column.
    const std::size_t column = heading - (lineBreak == std::u16string::npos ? 0 : lineBreak + 1);
    std::size_t rows = 0;
    // Walks the six lines right below the heading, from one line feed to the next. A line put
    // between the heading and the first type would be taken for a row.
    for (std::size_t at = text.find(u'\n', heading); at != std::u16string::npos && rows < 6;
         at = text.find(u'\n', at + 1), ++rows) {
        const std::u16string line = text.substr(at + 1, text.find(u'\r', at + 1) - at - 1);
        SCOPED_TRACE(Utf8(line));
        const std::size_t mantissa = line.find(u"mantisa ");
        // The number starts 8 units on, after "mantisa " with its blank, and stoul stops at the
        // first character that is not a digit, so three characters serve for one, two or three
        // digits. A mantissa of 23 gives 24 bits; a row without the word is taken as 63.
        const unsigned bits = mantissa == std::u16string::npos
                                  ? 63u
                                  : 1u + static_cast<unsigned>(std::stoul(Utf8(line.substr(mantissa + 8, 3))));
        // 24 bits give 7.22, so 7 and 8; 63 bits give 18.96, so 18 and 19. The product is never a
        // whole number, so adding one to the floor is the same as rounding up.
        const auto fewest = static_cast<unsigned>(std::floor(bits * std::log10(2.0)));
        // A row too short to reach the column would make substr throw or give an empty cell; this
        // stops with the row's text in the trace.
        ASSERT_GT(line.size(), column);
        // Two blanks end the cell, because single ones occur inside it. In the last column there
        // may be none, and then the cell runs to the end of the line.
        EXPECT_EQ(Utf8(line.substr(column, line.find(u"  ", column) - column)),
                  std::to_string(fewest) + " až " + std::to_string(fewest + 1));
    }
    // Without this, a text that breaks off after the heading would pass with no row checked.
    EXPECT_EQ(rows, 6u);
}

// Provokes a refusal and returns the program's own words for it, under the same comma and code
// page 1250 that the claims use by default.
std::u16string MessageOf(std::int32_t position, std::u16string_view value) {
    const rtl::TCodePageConversion ansi(1250);
    try {
        ShowVariable(position, value, {rtl::ProcessHeap(), ansi, u','});
    } catch (const Exception& error) {
        return error.Message();
    }
    // Must not be empty: an empty string is found in every text, so an input that is suddenly
    // accepted would count as explained.
    return u"(no message)";
}

// The first words of the message for a file that cannot be opened, up to its quoted path.
std::u16string OpenFailurePrefix() {
    try {
        // The name is relative, so no file called this may lie in the folder where the tests run.
        rtl::ReadTextFile(u"no such help text.txt");
    } catch (const Exception& error) {
        // The path after the quotation mark differs from case to case, so the help text can be
        // held only to the words before it; the mark itself is kept.
        return error.Message().substr(0, error.Message().find(u'"') + 1);
    }
    return u"(the file could be read)";
}

TEST(HelpClaims, EachExplainedMessageIsTheProgramsOwn) {
    // The messages are produced by the program when the test runs, not copied here, so a new
    // wording in the code shows up as a help text left behind. Number messages quote the input, so
    // the text has to explain the same samples, 12,5 and 1.5. Message is a string of its own
    // because the exceptions it is taken from are temporaries.
    const struct {
        const char* File;
        std::u16string Message;
    } explained[] = {
        {"PrInteger.txt", MessageOf(2, u"12,5")},
        {"PrReal.txt", MessageOf(13, u"1.5")},
        {"PrReal.txt", MessageOf(13, u"1E39")},
        {"PrReal.txt", MessageOf(16, u"1E19")},
        {"PrChar.txt", MessageOf(19, u"")},
        {"PrStr.txt", EOutOfMemory().Message()},
        {"UvodPromenne.txt", EOutOfMemory().Message()},
        {"UvodPromenne.txt", OpenFailurePrefix()},
        {"UvodPromenne.txt", std::u16string(vcl::MemoCapacityMessage)},
    };
    // Looks in the joined prose, since a long message may be wrapped over two lines in its file.
    for (const auto& [file, message] : explained) {
        SCOPED_TRACE(file);
        EXPECT_NE(ProseOf(file).find(message), std::u16string::npos) << "does not explain " << Utf8(message);
    }
}

// Each half first makes sure that the text states the rule and then asks the run-time layer for
// the same answers, so neither can change alone.
TEST(HelpClaims, LocaleRulesAreTheRunTimeLayers) {
    const std::u16string real = ProseOf("PrReal.txt");
    EXPECT_NE(real.find(u"Čárku dá české nastavení (LC_ALL=cs_CZ.UTF-8 bajty), tečku anglické a nastavení C"),
              std::u16string::npos);
    // The setting C goes with English here and gives a point, but with Czech for the code page
    // further down, where it gives 1250. The two rules must not be merged into one.
    EXPECT_EQ(rtl::DecimalSeparatorOfLocale("cs_CZ.UTF-8"), u',');
    EXPECT_EQ(rtl::DecimalSeparatorOfLocale("en_US.UTF-8"), u'.');
    EXPECT_EQ(rtl::DecimalSeparatorOfLocale("C"), u'.');
    {
        // The command the text gives wins over an English setting of the other variables.
        testing::TScopedEnvironment environment;
        // Both weaker variables are set against the strongest one. If either of them won, the
        // result would be a point, as en_US gives above, and the check would fail.
        environment.Set("LANG", "en_US.UTF-8");
        environment.Set("LC_NUMERIC", "en_US.UTF-8");
        environment.Set("LC_ALL", "cs_CZ.UTF-8");
        EXPECT_EQ(rtl::ReadDecimalSeparatorSetting(), u',');
    }

    const std::u16string strings = ProseOf("PrStr.txt");
    // The order in the fragment, LC_ALL, then LC_CTYPE, then LANG, is checked as wording only; the
    // calls below pass the locale name directly and prove the three code pages.
    EXPECT_NE(strings.find(u"(LC_ALL, jinak LC_CTYPE, jinak LANG): čeština 1250, angličtina 1252, nastavení bez "
                           u"jazyka (C) 1250"),
              std::u16string::npos);
    EXPECT_EQ(rtl::AnsiCodePageForLocale("cs_CZ.UTF-8"), 1250u);
    EXPECT_EQ(rtl::AnsiCodePageForLocale("en_US.UTF-8"), 1252u);
    EXPECT_EQ(rtl::AnsiCodePageForLocale("C"), 1250u);
}

}  // namespace
}  // namespace bajty
