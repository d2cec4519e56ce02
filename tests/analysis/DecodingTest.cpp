// From bytes back to the value: the class, the value and the text that stores the bytes, for
// every class of every layout and for the kinds that are not numbers.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/analysis/Decoding.h"
#include "core/real/RealEncoders.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

using testing::BytesOf;

// The bytes as the type at a list position reads them.
TDecodedValue DecodeAt(std::int32_t position, std::string_view hex) {
    static const testing::TAsciiConversion ansi;
    return DecodeStoredBytes(*TypeAt(position), BytesOf(hex), u',', ansi);
}

// The bytes as the first type of the kind reads them (Real for binary64, ShortInt for 8 bits).
TDecodedValue Decode(TVariableKind kind, std::string_view hex) { return DecodeAt(FirstPositionOf(kind), hex); }

std::string TextOf(const TDecodedValue& d) { return d.ReadBackText ? Utf16ToUtf8(*d.ReadBackText) : "<none>"; }

// The read-back text through the encoder itself: the bytes it stores from that text.
std::string StoredFrom(TVariableKind kind, const std::u16string& text) {
    std::uint8_t bytes[10] = {};
    EncodeRealValue(kind, text, u',', bytes);
    return testing::HexBytes(bytes, KindFacts(kind).StorageSize);
}

struct TRealCase {
    TVariableKind Kind;
    const char* Bytes;
    TDecodedClass Class;
    const char* ClassName;
    const char* Text;   // "<none>" when no text gives the bytes
    const char* Exact;  // the beginning of the exact value; "" where there is none
};

// The edges of each layout and each class of its encodings. The binary32 and binary64 texts are
// the shortest decimals that round to the value, as every correct printer writes them.
const TRealCase kRealCases[] = {
    {vkFloat32, "00 00 C0 3F", TDecodedClass::Value, "normalizované číslo", "1,5", "1,5"},
    {vkFloat32, "00 00 00 00", TDecodedClass::Value, "nula", "0", "0"},
    {vkFloat32, "00 00 00 80", TDecodedClass::Value, "záporná nula", "-0", "-0"},
    {vkFloat32, "01 00 00 00", TDecodedClass::Value, "denormalizované číslo", "1E-45",
     "1,40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125E-45"},
    {vkFloat32, "FF FF 7F 00", TDecodedClass::Value, "denormalizované číslo", "1,1754942E-38", "1,17549421069244107"},
    {vkFloat32, "00 00 80 00", TDecodedClass::Value, "normalizované číslo", "1,1754944E-38", "1,17549435082228750"},
    {vkFloat32, "FF FF 7F 7F", TDecodedClass::Value, "normalizované číslo", "3,4028235E38",
     "340282346638528859811704183484516925440"},
    {vkFloat32, "00 00 80 7F", TDecodedClass::Infinity, "kladné nekonečno", "<none>", ""},
    {vkFloat32, "00 00 80 FF", TDecodedClass::Infinity, "záporné nekonečno", "<none>", ""},
    {vkFloat32, "00 00 C0 7F", TDecodedClass::QuietNaN, "tichý NaN (quiet NaN), obsah (payload) $0", "<none>", ""},
    {vkFloat32, "01 00 C0 FF", TDecodedClass::QuietNaN, "tichý NaN (quiet NaN), obsah (payload) $1", "<none>", ""},
    {vkFloat32, "01 00 80 7F", TDecodedClass::SignallingNaN, "signalizační NaN (signalling NaN), obsah (payload) $1",
     "<none>", ""},
    {vkFloat32, "FF FF BF 7F", TDecodedClass::SignallingNaN,
     "signalizační NaN (signalling NaN), obsah (payload) $3FFFFF", "<none>", ""},
    {vkFloat64, "9A 99 99 99 99 99 B9 3F", TDecodedClass::Value, "normalizované číslo", "0,1",
     "0,1000000000000000055511151231257827021181583404541015625"},
    {vkFloat64, "01 00 00 00 00 00 00 00", TDecodedClass::Value, "denormalizované číslo", "5E-324",
     "4,9406564584124654"},
    {vkFloat64, "FF FF FF FF FF FF EF 7F", TDecodedClass::Value, "normalizované číslo", "1,7976931348623157E308",
     "1,7976931348623157081"},
    // The shortest decimal nearest to ...15 is 60,66566261158383, which the reader's 80-bit value
    // rounds, a tie, to ...14: ...15 takes a digit more.
    {vkFloat64, "14 76 B5 6E 34 55 4E 40", TDecodedClass::Value, "normalizované číslo", "60,66566261158383",
     "60,665662611583826446803868748247623443603515625"},
    {vkFloat64, "15 76 B5 6E 34 55 4E 40", TDecodedClass::Value, "normalizované číslo", "60,665662611583834",
     "60,66566261158383355223122634924948215484619140625"},
    {vkFloat64, "00 00 00 00 00 00 F0 FF", TDecodedClass::Infinity, "záporné nekonečno", "<none>", ""},
    {vkFloat64, "00 00 00 00 00 00 F8 FF", TDecodedClass::QuietNaN, "tichý NaN (quiet NaN), obsah (payload) $0",
     "<none>", ""},
    {vkFloat80, "CD CC CC CC CC CC CC CC FB 3F", TDecodedClass::Value, "normalizované číslo", "0,1",
     "0,1000000000000000000013552527156068805425093160010874271392822265625"},
    {vkFloat80, "01 00 00 00 00 00 00 00 00 00", TDecodedClass::Value, "denormalizované číslo", "4E-4951",
     "3,6451995318824746025"},
    {vkFloat80, "FF FF FF FF FF FF FF FF FE 7F", TDecodedClass::Value, "normalizované číslo",
     "1,1897314953572317651E4932", "1,1897314953572317650212"},
    // 1E400 reads one place below the value nearest to 10^400; that one takes 19 digits, whose
    // scaling goes by other powers of ten.
    {vkFloat80, "E5 F9 9F CB C8 3F 76 DA 2F 45", TDecodedClass::Value, "normalizované číslo", "1E400", "9,99999"},
    {vkFloat80, "E6 F9 9F CB C8 3F 76 DA 2F 45", TDecodedClass::Value, "normalizované číslo",
     "1,000000000000000000E400", "1,0000000000000000000281"},
    // No decimal of up to 40 digits reads as this value.
    {vkFloat80, "65 1E 99 40 A8 A1 26 CA 63 5A", TDecodedClass::Value, "normalizované číslo", "<none>",
     "9,0597543965382429365722720"},
    {vkFloat80, "00 00 00 00 00 00 00 40 FF 3F", TDecodedClass::Unnormal,
     "nenormalizované číslo, jednotka x87 ho jako operand odmítne", "<none>", "0,5"},
    {vkFloat80, "00 00 00 00 00 00 00 00 01 00", TDecodedClass::Unnormal,
     "nenormalizované číslo, jednotka x87 ho jako operand odmítne", "<none>", "0"},
    {vkFloat80, "01 00 00 00 00 00 00 80 00 00", TDecodedClass::PseudoDenormal,
     "pseudodenormalizované číslo, exponent 0 a přece explicitní jednička 1", "<none>", "3,3621031431120935066"},
    {vkFloat80, "00 00 00 00 00 00 00 00 FF 7F", TDecodedClass::PseudoInfinity,
     "pseudonekonečno, exponent ze samých jedniček bez explicitní jedničky; jednotka x87 ho jako operand "
     "odmítne",
     "<none>", ""},
    {vkFloat80, "01 00 00 00 00 00 00 00 FF FF", TDecodedClass::PseudoNaN,
     "pseudo-NaN, exponent ze samých jedniček bez explicitní jedničky; jednotka x87 ho jako operand odmítne", "<none>",
     ""},
    {vkFloat80, "00 00 00 00 00 00 00 80 FF 7F", TDecodedClass::Infinity, "kladné nekonečno", "<none>", ""},
    {vkFloat80, "00 00 00 00 00 00 00 C0 FF FF", TDecodedClass::QuietNaN, "tichý NaN (quiet NaN), obsah (payload) $0",
     "<none>", ""},
    {vkFloat80, "01 00 00 00 00 00 00 80 FF 7F", TDecodedClass::SignallingNaN,
     "signalizační NaN (signalling NaN), obsah (payload) $1", "<none>", ""},
    {vkFloat48, "81 00 00 00 00 00", TDecodedClass::Value, "normalizované číslo", "1", "1"},
    {vkFloat48, "7D CD CC CC CC 4C", TDecodedClass::Value, "normalizované číslo", "0,1",
     "0,1000000000000227373675443232059478759765625"},
    {vkFloat48, "01 00 00 00 00 00", TDecodedClass::Value, "normalizované číslo", "2,938735877056E-39",
     "2,93873587705571876992184134305561419454666389193021880377187926569604314863681793212890625E-39"},
    {vkFloat48, "FF FF FF FF FF 7F", TDecodedClass::Value, "normalizované číslo", "1,701411834603E38",
     "170141183460314489226776631181521715200"},
    {vkFloat48, "00 00 00 00 00 00", TDecodedClass::Value, "nula", "0", "0"},
    // Exponent 0 is zero whatever the rest holds; only six zero bytes are the zero the store writes.
    {vkFloat48, "00 12 34 56 78 9A", TDecodedClass::Value, "nula", "<none>", "0"},
    {vkRounded64, "FF FF FF FF FF FF FF 7F", TDecodedClass::Value, "celé číslo se znaménkem, 64 bitů",
     "9223372036854775807", "9223372036854775807"},
    {vkRounded64, "00 00 00 00 00 00 00 80", TDecodedClass::Value, "celé číslo se znaménkem, 64 bitů",
     "-9223372036854775808", "-9223372036854775808"},
    {vkScaled64, "10 27 00 00 00 00 00 00", TDecodedClass::Value,
     "číslo s pevnou řádovou čárkou (64bitové celé číslo děleno 10000)", "1", "1"},
    {vkScaled64, "58 9E FF FF FF FF FF FF", TDecodedClass::Value,
     "číslo s pevnou řádovou čárkou (64bitové celé číslo děleno 10000)", "-2,5", "-2,5"},
    {vkScaled64, "FF FF FF FF FF FF FF 7F", TDecodedClass::Value,
     "číslo s pevnou řádovou čárkou (64bitové celé číslo děleno 10000)", "922337203685477,5807",
     "922337203685477,5807"},
    // Read to 64 bits and multiplied by 10000 with one more rounding, no text gives this odd integer.
    {vkScaled64, "B5 25 FA 9C 6B 9C A0 6E", TDecodedClass::Value,
     "číslo s pevnou řádovou čárkou (64bitové celé číslo děleno 10000)", "<none>", "797154332645485,0997"},
};

TEST(DecodeStoredBytes, EveryClassOfEveryRealLayout) {
    for (const TRealCase& c : kRealCases) {
        SCOPED_TRACE(std::string(KindName(c.Kind)) + " " + c.Bytes);
        const TDecodedValue d = Decode(c.Kind, c.Bytes);
        EXPECT_EQ(d.Class, c.Class);
        EXPECT_EQ(Utf16ToUtf8(d.ClassName), c.ClassName);
        EXPECT_EQ(TextOf(d), c.Text);
        EXPECT_EQ(Utf16ToUtf8(d.ExactValue).substr(0, std::string_view(c.Exact).size()), c.Exact);
        if (d.ReadBackText) {
            EXPECT_EQ(StoredFrom(c.Kind, *d.ReadBackText), c.Bytes);
            EXPECT_TRUE(d.Unreachable.empty());
        } else {
            EXPECT_FALSE(d.Unreachable.empty());
        }
    }
}

TEST(DecodeStoredBytes, TheAnalysisOfStoredBytesHasNoLineAboutATypedText) {
    const TDecodedValue d = Decode(vkFloat32, "CD CC CC 3D");
    const std::string lines = testing::AllLines({d.Type, d.Kind, d.Lines, {}, {}});
    EXPECT_NE(lines.find("Uložená hodnota přesně: 0,100000001490116119384765625"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Nejbližší větší hodnota typu Single přesně: 0,10000000894069671630859375"),
              std::string::npos);
    EXPECT_EQ(lines.find("Zadaný text"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Chyba"), std::string::npos) << lines;
    // The unit's invalid encodings have no neighbours in the layout, but say what the unit does.
    const TDecodedValue unnormal = Decode(vkFloat80, "00 00 00 00 00 00 00 40 FF 3F");
    const std::string unnormalLines = testing::AllLines({unnormal.Type, unnormal.Kind, unnormal.Lines, {}, {}});
    EXPECT_EQ(unnormalLines.find("Nejbližší"), std::string::npos) << unnormalLines;
    EXPECT_NE(unnormalLines.find("Invalid floating point operation"), std::string::npos) << unnormalLines;
    const TDecodedValue currency = Decode(vkScaled64, "58 9E FF FF FF FF FF FF");
    const std::string currencyLines = testing::AllLines({currency.Type, currency.Kind, currency.Lines, {}, {}});
    EXPECT_NE(currencyLines.find("Hodnota typu Currency: -25000 / 10000 = -2,5"), std::string::npos) << currencyLines;
}

// Only a normal number has the hidden one; infinity and NaN are never called normal.
TEST(DecodeStoredBytes, TheHiddenOneOfEachClass) {
    const struct {
        TVariableKind kind;
        const char* bytes;
        const char* line;
    } cases[] = {
        {vkFloat32, "00 00 C0 3F", "Skrytá jednička: 1 (neukládá se; normalizované číslo ji má vždy)"},
        {vkFloat32, "00 00 80 7F", "Skrytá jednička: u nekonečna a NaN nemá význam (exponent ze samých jedniček)"},
        {vkFloat32, "01 00 80 7F", "Skrytá jednička: u nekonečna a NaN nemá význam (exponent ze samých jedniček)"},
        {vkFloat64, "00 00 00 00 00 00 F8 7F",
         "Skrytá jednička: u nekonečna a NaN nemá význam (exponent ze samých jedniček)"},
        {vkFloat64, "00 00 00 00 00 00 F0 FF",
         "Skrytá jednička: u nekonečna a NaN nemá význam (exponent ze samých jedniček)"},
        {vkFloat32, "00 00 00 00", "Skrytá jednička: není (neukládá se a nula ji nemá)"},
    };
    for (const auto& c : cases) {
        const TDecodedValue d = Decode(c.kind, c.bytes);
        const std::string lines = testing::AllLines({d.Type, d.Kind, d.Lines, {}, {}});
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        EXPECT_EQ(lines.find("normalizované číslo ji má") != std::string::npos, &c == &cases[0]) << lines;
    }
}

TEST(DecodeStoredBytes, WholeNumbersAsTheSignedAndTheUnsignedTypeReadThem) {
    struct Case {
        std::int32_t position;
        const char* bytes;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {3, "FF", "-1", "-1"},             // ShortInt
        {7, "FF", "255", "255"},           // Byte
        {4, "40 9C", "-25536", "-25536"},  // SmallInt
        {8, "40 9C", "40000", "40000"},    // Word
        {9, "FF FF FF 7F", "2147483647", "2147483647"},
        // The program reads whole numbers as signed 32-bit numbers: 4294967295 is not one.
        {9, "FF FF FF FF", "4294967295", "$FFFFFFFF"},
        {5, "FF FF FF FF", "-1", "-1"},
        {6, "00 00 00 80 FF FF FF FF", "-2147483648", "-2147483648"},
        // Upper bytes that are no sign extension of the lower four: no 32-bit reading stores them.
        {6, "00 00 00 80 00 00 00 00", "2147483648", "<none>"},
        {6, "00 00 00 00 01 00 00 00", "4294967296", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.bytes);
        const TDecodedValue d = DecodeAt(c.position, c.bytes);
        EXPECT_EQ(Utf16ToUtf8(d.Value), c.value);
        EXPECT_EQ(TextOf(d), c.text);
        EXPECT_EQ(d.Unreachable.empty(), d.ReadBackText.has_value());
    }
    const TDecodedValue smallInt = DecodeAt(4, "40 9C");
    const std::string lines = testing::AllLines({smallInt.Type, smallInt.Kind, smallInt.Lines, {}, {}});
    EXPECT_NE(lines.find("Uložená hodnota: -25536"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Tytéž bajty čtené jako Word: 40000"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Zadané"), std::string::npos) << lines;
}

TEST(DecodeStoredBytes, TruthValueCharacterAndTexts) {
    struct Case {
        TVariableKind kind;
        const char* bytes;
        TDecodedClass type;
        std::u16string value;
        std::optional<std::u16string> text;
    };
    const Case cases[] = {
        {vkBoolean, "00", TDecodedClass::Value, u"False", u"False"},
        {vkBoolean, "01", TDecodedClass::Value, u"True", u"True"},
        {vkBoolean, "02", TDecodedClass::Value, u"ani False, ani True (bajt $2)", std::nullopt},
        {vkChar16, "0D 01", TDecodedClass::Value, u"č = $10D", u"č"},
        {vkChar16, "09 00", TDecodedClass::ControlCharacter, u"řídicí znak $9", u"\t"},
        // A high surrogate is stored by any character whose pair starts with it.
        {vkChar16, "3D D8", TDecodedClass::SurrogateHalf, u"horní náhradní jednotka $D83D", u"\U0001F400"},
        {vkChar16, "00 DC", TDecodedClass::SurrogateHalf, u"dolní náhradní jednotka $DC00", std::nullopt},
        {vkAnsiRef, "00 00 00 00", TDecodedClass::Reference, u"nil", u""},
        {vkWideRef, "C8 B4 A3 02", TDecodedClass::Reference, u"odkaz $02A3B4C8", std::nullopt},
        {vkShortText, "03 41 68 6F", TDecodedClass::Value, u"„Aho“", u"Aho"},
        {vkShortText, "00", TDecodedClass::Value, u"„“", u""},
        {vkShortText, "01 41 42 43", TDecodedClass::Value, u"„A“", u"A"},
        // A byte without a character in the code page (the test's ASCII one) reads as U+FFFD.
        {vkShortText, "02 41 80", TDecodedClass::Value, u"„A\uFFFD“", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.bytes);
        const TDecodedValue d = Decode(c.kind, c.bytes);
        EXPECT_EQ(d.Class, c.type);
        EXPECT_EQ(Utf16ToUtf8(d.Value), Utf16ToUtf8(c.value));
        EXPECT_EQ(d.ReadBackText, c.text);
        EXPECT_EQ(d.Unreachable.empty(), d.ReadBackText.has_value());
    }
    const TDecodedValue wide = Decode(vkWideRef, "C8 B4 A3 02");
    const std::string reference = testing::AllLines({wide.Type, wide.Kind, wide.Lines, {}, {}});
    EXPECT_NE(reference.find("Odkaz (bajty 0 až 3): $02A3B4C8"), std::string::npos) << reference;
    EXPECT_NE(reference.find("nic přečíst nedá"), std::string::npos) << reference;
    const TDecodedValue shortText = Decode(vkShortText, "01 41 42 43");
    const std::string text = testing::AllLines({shortText.Type, shortText.Kind, shortText.Lines, {}, {}});
    EXPECT_NE(text.find("Znaky (bajt 1): $41 = „A“"), std::string::npos) << text;
    EXPECT_NE(text.find("Za textem (bajty 2 až 3): $42 $43 jsou nevyužité bajty proměnné, k textu nepatří; program "
                        "je při uložení textu nezapisuje, a tak v nich zůstane, co v paměti bylo předtím"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace bajty
