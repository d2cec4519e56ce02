// The table of mistakes against the engine: each case stores a text as the program does, feeds
// a pupil's bytes to the check, and names the mistake it must find.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ByteText.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/teaching/AnswerCheck.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/Glossary.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {
namespace {

using teaching::TBytes;

// Drives the answer check with a table of texts and pupil's bytes and compares the mistakes it
// diagnoses with the expected ones. The fixture stores the text in a test heap as the program
// would, derives the right bytes from that memory and passes both answers to the check; a helper
// then turns the diagnosis into one string. The same table is run a second time to prove that the
// listed mistakes can be found at all. Answers with no known mistake, and text with a wrong
// character, go through the naming of wrong fields instead.
struct TCase {
    // Must be a position that has a type, because Check dereferences the kind of its catalogue
    // entry.
    std::int32_t Position;
    const char16_t* Text;
    const char* Given;  // the pupil's bytes
    // The mistakes found, joined with " + ": "" for none, "=" for a right answer.
    const char* Diagnosis;
};

const TCase kCases[] = {
    {2, u"1", "01 00 00 00", "="},
    {2, u"1000", "00 00 03 E8", "bajty v opačném pořadí (big-endian)"},
    {2, u"1000", "03 E8 00 00", "šestnáctkový zápis čísla přepsaný do bajtů zleva"},
    {9, u"$12345", "01 23 45 00", "šestnáctkový zápis čísla přepsaný do bajtů zleva"},
    {17, u"1", "01 00 00 00 00 00 00 00", "Currency bez násobení 10000"},
    {17, u"2,5", "02 00 00 00 00 00 00 00", "Currency bez násobení 10000"},
    {17, u"-3,5", "FC FF FF FF FF FF FF FF", "Currency bez násobení 10000"},
    {13, u"1,5", "3F C0 00 00", "bajty v opačném pořadí (big-endian)"},
    {3, u"-5", "85", "přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku"},
    {4, u"-2", "02 80", "přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku"},
    {3, u"-5", "FA", "jedničkový doplněk místo dvojkového doplňku"},
    {7, u"-56", "C7", "jedničkový doplněk místo dvojkového doplňku"},
    // A positive number stored with its highest bit set is no negative number to complement.
    {7, u"200", "C7", ""},
    {7, u"200", "B8", ""},
    {8, u"65535", "FE FF", ""},
    {3, u"200", "C7", ""},
    {6, u"-1", "FE FF FF FF FF FF FF FF", "jedničkový doplněk místo dvojkového doplňku"},
    {3, u"300", "2C 01", "hodnota nezkrácená na šířku typu"},
    {3, u"-129", "7F FF", "hodnota nezkrácená na šířku typu"},
    {4, u"70000", "70 11 01", "hodnota nezkrácená na šířku typu"},
    {13, u"1,5", "00 00 40 00", "exponent bez posunu"},
    {11, u"1,5", "00 00 00 00 00 00 F8 07", "exponent s posunem jiného typu (127)"},
    {13, u"1,5", "00 00 C0 40", "exponent s posunem jiného typu (129)"},
    {15, u"1,5", "00 00 00 00 00 00 00 C0 FF 03", "exponent s posunem jiného typu (1023)"},
    {13, u"1,5", "00 00 E0 3F", "skrytá jednička uložena"},
    {13, u"0,5", "00 00 80 3F", "řádová čárka před první jedničkou (exponent o 1 větší)"},
    {14, u"-2,5", "00 00 00 00 00 00 14 C0", "řádová čárka před první jedničkou (exponent o 1 větší)"},
    {12, u"100", "88 00 00 00 00 48", "řádová čárka před první jedničkou (exponent o 1 větší)"},
    {15, u"1,5", "00 00 00 00 00 00 00 C0 00 40", "řádová čárka před první jedničkou (exponent o 1 větší)"},
    {12, u"1,5", "81 00 00 00 00 60", "skrytá jednička uložena"},
    {15, u"1,5", "00 00 00 00 00 00 00 80 FF 3F", "explicitní jednička vynechána"},
    {13, u"0,1", "CC CC CC 3D", "zaokrouhlení k nule místo k nejbližší hodnotě"},
    {11, u"0,1", "99 99 99 99 99 99 B9 3F", "zaokrouhlení k nule místo k nejbližší hodnotě"},
    {16, u"2,7", "02 00 00 00 00 00 00 00", "zaokrouhlení k nule místo k nejbližší hodnotě"},
    {17, u"0,00017", "01 00 00 00 00 00 00 00", "zaokrouhlení k nule místo k nejbližší hodnotě"},
    // Exactly halfway, the neighbour toward zero is as near as the value stored.
    {16, u"3,5", "03 00 00 00 00 00 00 00", "polovina zaokrouhlená k nule"},
    {16, u"-1,5", "FF FF FF FF FF FF FF FF", "polovina zaokrouhlená k nule"},
    {17, u"0,00015", "01 00 00 00 00 00 00 00", "polovina zaokrouhlená k nule"},
    {13, u"16777219", "01 00 80 4B", "polovina zaokrouhlená k nule"},
    {12, u"1099511627777", "A9 00 00 00 00 00", "polovina zaokrouhlená k nule"},
    // Read twice rounded, the value stored lies farther from the number typed than its
    // neighbour toward zero, which is then no mistake.
    {13, u"1,000000178813934326158322472843931194574906839989125728607177734375", "01 00 80 3F", ""},
    {19, u"č", "01 0D", "bajty kódové jednotky UTF-16 prohozené"},
    {21, u"čau", "02 00 00 00 03 00 00 00 01 0D 00 61 00 75 00 00", "bajty kódové jednotky UTF-16 prohozené"},
    {22, u"čau", "E8 61 75", "chybí bajt délky"},
    {22, u"čau", "04 E8 61 75 00", "ukončovací nula započtena do bajtu délky"},
    {22, u"čau", "03 E8 61 75 00", "ukončovací nula připsána za znaky"},
    {20, u"čau", "E8 61 75 00", "chybí hlavička řetězce"},
    {20, u"čau", "01 00 00 00 04 00 00 00 E8 61 75 00", "ukončovací nula započtena do délky"},
    {21, u"ab", "02 00 00 00 02 00 00 00 61 00 62 00", "chybí ukončovací nula"},
    {22, u"čau", "04 C4 8D 61 75", "znaky v kódové stránce 65001 (UTF-8)"},
    {22, u"čau", "03 9F 61 75", "znaky v kódové stránce 852 (DOS Latin 2)"},
    {20, u"Straße", "01 00 00 00 06 00 00 00 53 74 72 61 DF 65 00", "="},
    {20, u"čau", "01 00 00 00 03 00 00 00 63 61 75 00", "znaky v kódové stránce 1252 (Windows-1252)"},
    {12, u"1,5", "7F 00 00 00 00 40", "exponent s posunem jiného typu (127)"},
    // The mistakes pupils make most.
    {4, u"1234", "34 12", "desítkové číslice zapsané jako šestnáctkové"},
    {2, u"1000", "00 10 00 00", "desítkové číslice zapsané jako šestnáctkové"},
    {3, u"-12", "EE", "desítkové číslice zapsané jako šestnáctkové"},
    {4, u"-2", "02 00", "chybí znaménko minus"},
    {2, u"-1000", "E8 03 00 00", "chybí znaménko minus"},
    {3, u"-200", "C8", "chybí znaménko minus"},
    {13, u"-1,5", "00 00 C0 3F", "chybí znaménko minus (znaménkový bit 0)"},
    {12, u"-1,5", "81 00 00 00 00 40", "chybí znaménko minus (znaménkový bit 0)"},
    {15, u"-0", "00 00 00 00 00 00 00 00 00 00", "chybí znaménko minus (znaménkový bit 0)"},
    {16, u"-7", "07 00 00 00 00 00 00 00", "chybí znaménko minus"},
    {17, u"-1,5", "98 3A 00 00 00 00 00 00", "chybí znaménko minus"},
    {16, u"2,5", "03 00 00 00 00 00 00 00", "polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu"},
    {16, u"-2,5", "FD FF FF FF FF FF FF FF", "polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu"},
    {17, u"0,00025", "03 00 00 00 00 00 00 00", "polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu"},
    {16, u"3,5", "04 00 00 00 00 00 00 00", "="},
    {17, u"1,5", "0F 00 00 00 00 00 00 00", "číslice opsané bez desetinného oddělovače místo násobení 10000"},
    {17, u"-1,25", "83 FF FF FF FF FF FF FF", "číslice opsané bez desetinného oddělovače místo násobení 10000"},
    {17, u"1,5", "01 00 00 00 00 00 00 00", "Currency bez násobení 10000, desetinná místa zahozena"},
    {17, u"-3,75", "FD FF FF FF FF FF FF FF", "Currency bez násobení 10000, desetinná místa zahozena"},
    {6, u"-3", "FD FF FF FF 00 00 00 00", "chybí rozšíření znaménka"},
    {6, u"$80000000", "00 00 00 80 00 00 00 00", "chybí rozšíření znaménka"},
    {6, u"-3", "FD 00 00 00 00 00 00 00", "chybí rozšíření znaménka"},
    {4, u"-3", "FD 00", "chybí rozšíření znaménka"},
    {2, u"-1000", "18 FC 00 00", "chybí rozšíření znaménka"},
    {8, u"-3", "FD 00", "chybí rozšíření znaménka"},
    {16, u"-7", "F9 FF FF FF 00 00 00 00", "chybí rozšíření znaménka"},
    {6, u"-70000", "90 EE FE 00 00 00 00 00", "chybí rozšíření znaménka"},
    {2, u"-3", "FD FF 00 00", "chybí rozšíření znaménka"},
    {17, u"-1,5", "68 C5 00 00 00 00 00 00", "chybí rozšíření znaménka"},
    // Bytes above a positive number are zeros: $FF $0 is no missing extension of 65535.
    {8, u"65535", "FF 00", ""},
    {4, u"-200", "38 00", ""},
    {19, u"ž", "9E 00", "Char zapsaný v kódové stránce systému"},
    {19, u"€", "80 00", "Char zapsaný v kódové stránce systému"},
    {19, u"ž", "C5 BE", "Char zapsaný v UTF-8"},
    {19, u"€", "E2 82 AC", "Char zapsaný v UTF-8"},
    {19, u"A", "41", "Char zapsaný jako jeden bajt"},
    {19, u"č", "0D", "Char zapsaný jako jeden bajt"},
    {19, u"ž", "9E", "Char zapsaný v kódové stránce systému + Char zapsaný jako jeden bajt"},
    {22, u"čau", "E8 61 75 00", "řetězec jazyka C místo ShortString"},
    {21, u"čau", "02 00 00 00 06 00 00 00 0D 01 61 00 75 00 00 00", "délka UnicodeString počítaná v bajtech"},
    {21, u"😀a", "02 00 00 00 02 00 00 00 3D D8 00 DE 61 00 00 00", "délka UnicodeString počítaná ve znacích"},
    {21, u"ab", "02 00 00 00 01 00 00 00 61 00 62 00 00 00", ""},
    {20, u"Šíře", "02 00 00 00 04 00 00 00 60 01 ED 00 59 01 65 00 00 00", "bajty typu UnicodeString"},
    {21, u"řeka", "01 00 00 00 04 00 00 00 F8 65 6B 61 00", "bajty typu AnsiString"},
    {0, u"true", "FF", "True zapsané jako $FF"},
    {19, u"7", "07 00", "číslice zapsaná jako číslo místo kódu znaku"},
    {20, u"", "01 00 00 00 00 00 00 00 00", "prázdný řetězec zapsaný s hlavičkou místo nulového odkazu"},
    {21, u"", "02 00 00 00 00 00 00 00 00 00", "prázdný řetězec zapsaný s hlavičkou místo nulového odkazu"},
    // A type taken for another.
    {11, u"1,5", "81 00 00 00 00 40", "Real zapsaný jako Real48"},
    {14, u"1,5", "81 00 00 00 00 40", ""},
    {16, u"1000", "00 00 00 00 00 40 8F 40", "bajty typu Double"},
    {17, u"1,5", "00 00 00 00 00 00 F8 3F", "bajty typu Double"},
    {13, u"0,1", "9A 99 99 99 99 99 B9 3F", "bajty typu Double"},
    {15, u"1,5", "00 00 00 00 00 00 F8 3F", "bajty typu Double"},
    {14, u"0,1", "CD CC CC 3D", "bajty typu Single"},
    {11, u"0,1", "3D CC CC CD", "bajty typu Single + bajty v opačném pořadí (big-endian)"},
    {0, u"false", "FF", ""},
    // One UnicodeString character counted in bytes is also the zero counted: the first names it.
    {21, u"a", "02 00 00 00 02 00 00 00 61 00 00 00", "ukončovací nula započtena do délky"},
    // Two mistakes at once: the hidden one stored, then the bytes written from the top.
    {13, u"-1,5", "BF E0 00 00", "skrytá jednička uložena + bajty v opačném pořadí (big-endian)"},
    {4, u"-2", "80 02",
     "přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku + bajty v opačném pořadí (big-endian)"},
    {4, u"1234", "12 34", "desítkové číslice zapsané jako šestnáctkové + bajty v opačném pořadí (big-endian)"},
    {2, u"1234", "12 34 00 00",
     "desítkové číslice zapsané jako šestnáctkové + šestnáctkový zápis čísla přepsaný do bajtů zleva"},
    {13, u"-1,5", "3F C0 00 00", "chybí znaménko minus (znaménkový bit 0) + bajty v opačném pořadí (big-endian)"},
    // No known mistake: the fields that differ are named instead.
    {13, u"1,5", "00 00 C1 3F", ""},
    {2, u"1", "02 00 00 00", ""},
};

// The hex literals of these tests are plain ASCII, so the conversion has a value to dereference.
TBytes Parse(const char* hex) { return ReadByteText(*Utf8ToUtf16(hex)); }

// What in a Czech text of the check the glossary forbids: a word never used, a byte or a number
// not in the window's notation, a minus that cannot be typed; empty when nothing.
std::string CzechFault(std::u16string_view text) {
    static const std::vector<std::u16string> never = NeverUsedWords(BAJTY_GLOSSARY);
    if (const std::u16string word = ForbiddenWordIn(text, never); !word.empty()) return Utf16ToUtf8(word);
    if (std::string fault = DollarNotationFault(text); !fault.empty()) return fault;
    return text.find(u'\u2212') == std::u16string::npos ? "" : "U+2212";
}

// Gives a string in the form of TCase::Diagnosis. A wrong answer without a known mistake gives "",
// which stays distinct from the "=" of a right one. Names keep the order of the diagnosis: -1,5
// with the hidden one stored is 00 00 E0 BF, and reversing that gives BF E0 00 00, so the hidden
// one is named first.
std::string Named(const teaching::TAnswerCheck& check) {
    if (check.IsRight()) return "=";
    std::string out;
    for (const teaching::TMistake* mistake : check.Diagnosis)
        out += (out.empty() ? "" : " + ") + Utf16ToUtf8(mistake->Name);
    return out;
}

class MistakesTest : public ::testing::Test {
protected:
    // The bytes a pupil should write: what the program stores for the text.
    TBytes Right(std::int32_t position, std::u16string_view text) {
        const TEncodingEnvironment env{heap_, ansi_, u','};
        const auto view = ShowVariable(position, text, env);
        const TVariableKind kind = *CatalogueEntryAt(position).Kind;
        return teaching::AnswerBytes(kind, heap_.Resolve(view->BlockAddress), heap_);
    }

    teaching::TMistakeContext Context(std::int32_t position, std::u16string_view text) {
        return {*TypeAt(position), text, u',', 1250, [this](std::uint32_t codePage) {
                    auto& conversion = others_[codePage];
                    if (!conversion) conversion = std::make_unique<rtl::TCodePageConversion>(codePage);
                    return conversion.get();
                }};
    }

    teaching::TAnswerCheck Check(const TCase& c) {
        return teaching::CheckAnswer(Right(c.Position, c.Text), Parse(c.Given), Context(c.Position, c.Text));
    }

    TTestHeap heap_;
    rtl::TCodePageConversion ansi_{1250};
    std::map<std::uint32_t, std::unique_ptr<rtl::TCodePageConversion>> others_;
};

TEST_F(MistakesTest, EachCaseFindsItsMistake) {
    for (const TCase& c : kCases) {
        const auto check = Check(c);
        // The whole string is compared, so an additional mistake or another order fails the case
        // too.
        EXPECT_EQ(Named(check), c.Diagnosis)
            << "position " << c.Position << ", text " << Utf16ToUtf8(c.Text) << ", given " << c.Given << ", right "
            << HexBytes(check.Right.data(), check.Right.size());
    }
}

// A mistake that no case finds is a mistake nobody has seen work.
TEST_F(MistakesTest, EveryMistakeOfTheTableHasACase) {
    // Collects what the check really reports, not what the table expects, so a wrong Diagnosis
    // text cannot make a mistake count as covered.
    std::set<std::string> found;
    for (const TCase& c : kCases)
        for (const teaching::TMistake* mistake : Check(c).Diagnosis) found.insert(Utf16ToUtf8(mistake->Name));
    for (const teaching::TMistake& mistake : teaching::Mistakes()) {
        const std::string name = Utf16ToUtf8(mistake.Name);
        // The code page the right bytes are made in cannot be a mistake, and ISO 8859-2 has č
        // where 1250 has it: those two are never found from code page 1250.
        if (name.find("1250") != std::string::npos || name.find("28592") != std::string::npos) continue;
        // A mistake added to the engine's table fails here until kCases has a row that triggers
        // it.
        EXPECT_TRUE(found.count(name)) << name;
    }
}

// Over values of every kind: the right bytes are never named a mistake, no mistake makes them,
// and what the check names gives exactly the pupil's bytes when it is made on the right ones.
TEST_F(MistakesTest, TheRightAnswerIsNoMistakeAndEachDiagnosisGivesThePupilsBytes) {
    const std::vector<const char16_t*> wholeTexts = {
        u"0",     u"1",     u"-1",    u"12",         u"-12",         u"200", u"-200",      u"300", u"1234",
        u"-1234", u"65535", u"70000", u"2147483647", u"-2147483648", u"$FF", u"$FFFFFFFD", u"-$5"};
    const std::vector<const char16_t*> realTexts = {u"0",    u"-0",  u"1,5",   u"-1,5",    u"0,1",     u"2,5",
                                                    u"-2,5", u"3,5", u"1E-45", u"-1E-310", u"0,00025", u"-123456,78"};
    const std::vector<const char16_t*> charTexts = {u"A", u"ž", u"€", u"č", u"😀", u" ", u"7"};
    const std::vector<const char16_t*> stringTexts = {u"", u"a", u"čau", u"Straße", u"ž€", u"😀"};
    std::set<const teaching::TMistake*> made;
    for (std::int32_t position = 0; position < CataloguePositionCount; ++position) {
        const auto kind = CatalogueEntryAt(position).Kind;
        if (!kind) continue;
        const TKindFamily family = KindFacts(*kind).Family;
        const auto& texts = *kind == vkBoolean                   ? std::vector<const char16_t*>{u"true", u"false"}
                            : *kind == vkChar16                  ? charTexts
                            : family == TKindFamily::Text        ? stringTexts
                            : family == TKindFamily::WholeNumber ? wholeTexts
                                                                 : realTexts;
        for (const char16_t* text : texts) {
            const teaching::TMistakeContext context = Context(position, text);
            const TBytes right = Right(position, text);
            const auto same = teaching::CheckAnswer(right, right, context);
            EXPECT_TRUE(same.IsRight() && same.Diagnosis.empty()) << position << " " << Utf16ToUtf8(text);
            for (const teaching::TMistake& mistake : teaching::Mistakes()) {
                const auto given = mistake.Apply(right, context);
                if (!given) continue;
                made.insert(&mistake);
                const std::string where = std::to_string(position) + " „" + Utf16ToUtf8(text) + "“, " +
                                          Utf16ToUtf8(mistake.Name) + ": " + HexBytes(given->data(), given->size());
                EXPECT_NE(*given, right) << where;
                const auto check = teaching::CheckAnswer(right, *given, context);
                ASSERT_FALSE(check.Diagnosis.empty()) << where;
                std::optional<TBytes> again = right;
                for (const teaching::TMistake* named : check.Diagnosis)
                    if (again) again = named->Apply(*again, context);
                EXPECT_EQ(again, given) << where << ", named " << Named(check);
                ASSERT_EQ(check.Explanations.size(), check.Diagnosis.size()) << where;
                for (const std::u16string& explanation : check.Explanations)
                    EXPECT_EQ(CzechFault(explanation), "") << where << ": " << Utf16ToUtf8(explanation);
            }
        }
    }
    // The sweep reaches every mistake but the one of the code page the right bytes are made in.
    for (const teaching::TMistake& mistake : teaching::Mistakes()) {
        if (Utf16ToUtf8(mistake.Name).find("1250") == std::string::npos) {
            EXPECT_TRUE(made.count(&mistake)) << Utf16ToUtf8(mistake.Name);
        }
    }
}

// The names and explanations are the check's own Czech: the glossary's words and its notation.
TEST(MistakeTexts, FollowTheGlossary) {
    for (const teaching::TMistake& mistake : teaching::Mistakes())
        for (const std::u16string& text : {mistake.Name, mistake.Explanation})
            EXPECT_EQ(CzechFault(text), "") << Utf16ToUtf8(text);
}

TEST_F(MistakesTest, WithoutAMistakeTheWrongFieldsAreNamed) {
    const auto fraction = Check({13, u"1,5", "00 00 C1 3F", ""});
    const auto fields = teaching::WrongFields(fraction, 13);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_NE(Utf16ToUtf8(fields[0]).find("(23 bitů): špatně 1 bit"), std::string::npos) << Utf16ToUtf8(fields[0]);

    const auto signAndExponent = Check({13, u"1,5", "00 00 C0 BE", ""});
    const auto named = teaching::WrongFields(signAndExponent, 13);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(Utf16ToUtf8(named[1]).rfind(
                  "uložený exponent (8 bitů): špatně 1 bit, v odpovědi 01111101, správně 01111111", 0),
              0u)
        << Utf16ToUtf8(named[1]);

    // Bytes of one name are one run; a UnicodeString's are counted in code units, an
    // AnsiString's in bytes, as a character may take more than one; fields by their names.
    struct TNamedBytes {
        TCase Answer;
        const char* Lines;  // the lines joined with "|"
    };
    const TNamedBytes answers[] = {
        {{20, u"abc", "03 61 62 63", ""}, "bajty 0 až 3: hlavička řetězce, velikost znaku|bajty 4 až 11 chybí"},
        {{21, u"😀", "02 00 00 00 02 00 00 00 3D D8 00 DD 00 00", ""}, "bajt 11: 2. kódová jednotka UTF-16"},
        {{21, u"😀", "02 00 00 00 01 00 00 00 F0 9F 98 80 00 00", ""},
         "bajt 4: hlavička řetězce, délka|bajty 8 až 9: 1. kódová jednotka UTF-16|bajty 10 až 11: 2. kódová "
         "jednotka UTF-16"},
        {{20, u"čau", "01 00 00 00 03 00 00 00 0D 61 75 00", ""}, "bajt 8: 1. bajt textu"},
        // The answer's length byte is known: no "only where the length byte is at least 1".
        {{22, u"abc", "03 00 61 00 62 00 63 00", ""},
         "bajt 1: 1. bajt textu|bajt 2: 2. bajt textu|bajt 3: 3. bajt textu|bajty 4 až 7 jsou navíc"},
        // A line that gives the integer bit's value names it by what it is.
        {{15, u"1,5", "00 00 00 00 00 00 00 40 FF 3F", ""},
         "bit celé části (explicitní jednička): bit je opačný, v odpovědi 0, správně 1"},
    };
    for (const TNamedBytes& c : answers) {
        std::string joined;
        for (const std::u16string& line : teaching::WrongFields(Check(c.Answer), c.Answer.Position))
            joined += (joined.empty() ? "" : "|") + Utf16ToUtf8(line);
        EXPECT_EQ(joined, c.Lines) << c.Answer.Given;
    }

    const auto text = Check({22, u"čau", "03 E8 62 75", ""});
    const auto bytes = teaching::WrongFields(text, 22);
    ASSERT_EQ(bytes.size(), 1u);
    EXPECT_EQ(Utf16ToUtf8(bytes[0]).rfind("bajt 2:", 0), 0u) << Utf16ToUtf8(bytes[0]);
}

}  // namespace
}  // namespace bajty::testing
