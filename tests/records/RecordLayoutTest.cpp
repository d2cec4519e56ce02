// The layout rules on declarations that each show one rule, and the refusals with their places.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/records/RecordLayout.h"
#include "core/records/RecordParser.h"

namespace bajty::records {
namespace {

// Parses and lays out in one step for the tests that expect a valid declaration. A refusal is
// recorded as a failure with its text, and an empty layout is returned, so callers that index into
// the result must first assert its size or counts.
TRecordLayout LayOutText(std::u16string_view text) {
    const TParsedDeclaration parsed = ParseDeclaration(text);
    if (!parsed.Declaration) ADD_FAILURE() << Utf16ToUtf8(parsed.Refusal);
    return parsed.Declaration ? LayOut(*parsed.Declaration) : TRecordLayout{};
}

// "a@0 b@8 | 24": every scalar field's offset, then the size.
std::string Summary(const TRecordLayout& layout) {
    std::string out;
    for (const TLaidField& field : layout.Fields)
        out += Utf16ToUtf8(field.Path) + "@" + std::to_string(field.Offset) + " ";
    // The size after the bar shows the padding at the end, which no field's offset reveals: in
    // "a@0 n.x@4 n.y@8 | 12" the last field ends exactly at 12, in "c@16 | 20" two bytes follow
    // the Char.
    return out + "| " + std::to_string(layout.Size);
}

struct TLayoutCase {
    const char16_t* Declaration;
    const char* Expected;
};

class LayoutRules : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(LayoutRules, OffsetsAndSize) { EXPECT_EQ(Summary(LayOutText(GetParam().Declaration)), GetParam().Expected); }

// A field goes to the next multiple of its alignment, capped by the setting, and the size is
// rounded up to the strictest alignment used. Under {$A2} the Double moves from 8 to 2; under
// {$PACKRECORDS 4} the ten bytes of the Extended run from 4 to 14, and the size becomes 16.
// Packing differs by notation: a packed record also packs the record inside it (n.y@2), while a
// packed struct only places the inner one without a gap and keeps its own padding (n.x@1, n.y@5).
INSTANTIATE_TEST_SUITE_P(
    EachRule, LayoutRules,
    ::testing::Values(TLayoutCase{u"record a: Byte; b: Double; c: ShortString; end", "a@0 b@8 c@16 | 272"},
                      TLayoutCase{u"packed record a: Byte; b: Double; end", "a@0 b@1 | 9"},
                      TLayoutCase{u"{$A2} record a: Byte; b: Double; end", "a@0 b@2 | 10"},
                      TLayoutCase{u"{$PACKRECORDS 4} RECORD a: byte; e: extended; END", "a@0 e@4 | 16"},
                      TLayoutCase{u"record a: Byte; e: Extended; end", "a@0 e@16 | 32"},
                      TLayoutCase{u"record a: Byte; w: array[0..2] of Word; end", "a@0 w[0]@2 w[1]@4 w[2]@6 | 8"},
                      TLayoutCase{u"record a: Byte; n: record x: Byte; y: LongInt; end; end", "a@0 n.x@4 n.y@8 | 12"},
                      TLayoutCase{u"packed record a: Byte; n: record x: Byte; y: LongInt; end; end",
                                  "a@0 n.x@1 n.y@2 | 6"},
                      TLayoutCase{u"record r: array[1..2] of record i: Integer; b: Byte; end; c: Char end",
                                  "r[1].i@0 r[1].b@4 r[2].i@8 r[2].b@12 c@16 | 20"},
                      TLayoutCase{u"record m: array[0..1, -1..0] of Byte; s: AnsiString; end",
                                  "m[0][-1]@0 m[0][0]@1 m[1][-1]@2 "
                                  "m[1][0]@3 s@4 | 8"},
                      TLayoutCase{u"struct { char c; int i; double d; }", "c@0 i@4 d@8 | 16"},
                      TLayoutCase{u"struct { char c; long double x; };", "c@0 x@16 | 32"},
                      TLayoutCase{u"struct __attribute__((packed)) { char c; struct { char x; int y; } n; double d; }",
                                  "c@0 n.x@1 n.y@5 d@9 | 17"},
                      TLayoutCase{u"struct s { _Bool b; char *p, q[3]; struct s *next; } __attribute__((packed))",
                                  "b@0 p@1 q[0]@9 q[1]@10 q[2]@11 next@12 | 20"},
                      TLayoutCase{u"struct { unsigned short int u; long long l; short m[2][2]; }",
                                  "u@0 l@8 m[0][0]@16 m[0][1]@18 m[1][0]@20 m[1][1]@22 | 24"}));

TEST(RecordLayout, EveryByteHasItsOwnerAndPaddingItsReason) {
    // The bytes run: c at 0, padding 1 to 7, d at 8 to 15, f at 16, padding 17 to 31, x at 32 to
    // 47, e at 48, padding 49 to 63. The strictest alignment is the 16 of the long double, so 49
    // is rounded up to 64.
    const TRecordLayout layout = LayOutText(u"struct { char c; double d; char f; long double x; char e; }");
    // These two checks stop the test before the lines below index Paddings and Bytes.
    ASSERT_EQ(layout.Size, 64u);
    ASSERT_EQ(layout.Paddings.size(), 3u);
    // The reasons are compared whole, so a change of wording in the layout code has to be repeated
    // here.
    EXPECT_EQ(layout.Paddings[0].Reason, u"zarovnání pole d na 8 bajtů");
    EXPECT_EQ(layout.Paddings[1].Reason, u"zarovnání pole x na 16 bajtů");
    EXPECT_EQ(layout.Paddings[2].Reason, u"konec záznamu, velikost zaokrouhlená na násobek 16");
    EXPECT_EQ(layout.Paddings[2].Offset, 49u);
    EXPECT_EQ(layout.Paddings[2].Size, 15u);
    // The long double's bytes past its 80-bit value belong to it, unused.
    EXPECT_EQ(layout.Bytes[41].What, TByteOwner::TWhat::Field);
    EXPECT_EQ(layout.Bytes[42].What, TByteOwner::TWhat::Unused);
    // Byte 47 is 32 + 15: the count inside a field starts at its offset and goes on through its
    // unused bytes.
    EXPECT_EQ(layout.Bytes[47].ByteInField, 15u);
    EXPECT_EQ(layout.Bytes[48].What, TByteOwner::TWhat::Field);
    EXPECT_EQ(layout.Bytes[17].What, TByteOwner::TWhat::Padding);
    // FieldsEnd is the offset just past the last field, before the closing padding, and so equals
    // that padding's offset.
    EXPECT_EQ(layout.FieldsEnd, 49u);
}

TEST(RecordLayout, NestedPaddingIsNamedByItsPath) {
    // Each element takes four bytes, x at 0, a gap at 1 and y at 2, so the gaps lie at 1 and 5 and
    // none is left at the end. The reason names the element by its index, and the noun follows the
    // Czech plural: "2 bajty", but "8 bajtů".
    const TRecordLayout layout = LayOutText(u"record p: array[0..1] of record x: Byte; y: Word; end; end");
    ASSERT_EQ(layout.Paddings.size(), 2u);
    EXPECT_EQ(layout.Paddings[1].Reason, u"zarovnání pole p[1].y na 2 bajty");
    ASSERT_EQ(layout.Named.size(), 1u) << "the elements of an array are listed as the array";
}

// Refusal is the complete message with its column. Columns count from 1, and a declaration that
// stops too early is reported one past its last character: "record a: Byte;" has 15 characters and
// is refused at 16.
struct TRefusalCase {
    const char16_t* Declaration;
    const char16_t* Refusal;
};

class Refusals : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusals, SayWhatAndWhere) {
    const TParsedDeclaration parsed = ParseDeclaration(GetParam().Declaration);
    EXPECT_FALSE(parsed.Declaration);
    // Both sides are turned into UTF-8 so that a mismatch prints as readable Czech text.
    EXPECT_EQ(Utf16ToUtf8(parsed.Refusal), Utf16ToUtf8(GetParam().Refusal));
}

// The column points at what is to blame: the field's name for an array too large, the type's first
// word for an impossible type, the tag for a struct holding itself. Column 1 is used when the
// record as a whole is at fault: 16 ShortStrings take exactly 4096 bytes and are accepted alone,
// and only the next field brings the sum to 4352. The outermost record counts as a level, so the
// ninth "record", at column 8 × 10 + 1 = 81, is the first one too deep. Pascal field names are
// compared without regard to case, hence a and A collide.
INSTANTIATE_TEST_SUITE_P(
    EachFault, Refusals,
    ::testing::Values(
        TRefusalCase{u"record a: Byte b: Word; end", u"chyba ve sloupci 16: čeká se „;“ nebo „end“, ale je tam „b“"},
        TRefusalCase{u"record a: Byte;",
                     u"chyba ve sloupci 16: čeká se jméno pole nebo „end“, ale deklarace tam končí"},
        TRefusalCase{
            u"record a: Bajt; end",
            u"chyba ve sloupci 11: neznámý typ „Bajt“; záznam zná typy Boolean, Integer, ShortInt, SmallInt, "
            u"LongInt, Int64, Byte, Word, Cardinal, Real, Real48, Single, Double, Extended, Comp, Currency, "
            u"Char, AnsiString, UnicodeString, ShortString, pole prvků „array[…] of …“ a vnořený záznam „record … end“"},
        TRefusalCase{u"struct { int i; string s; }",
                     u"chyba ve sloupci 17: neznámý typ „string“; struktura zná char, "
                     u"signed char, unsigned char, _Bool, short, unsigned short, int, "
                     u"unsigned, long, unsigned long, long long, unsigned long long, "
                     u"float, double, long double, ukazatele (typ *jméno), pole prvků "
                     u"(typ jméno[počet]) a vnořené struct { … } jméno"},
        TRefusalCase{u"record w: array[0..4095] of Word; end",
                     u"chyba ve sloupci 8: pole prvků w by zabíralo 8192 bajtů (4096 prvků × 2 bajty), blok paměti pro "
                     u"záznam má ale nejvýše 4096 bajtů"},
        TRefusalCase{u"struct { char big[999999999]; }",
                     u"chyba ve sloupci 15: pole prvků big má 999999999 prvků a do bloku paměti pro záznam (nejvýše "
                     u"4096 bajtů) se nevejde"},
        TRefusalCase{u"record a, b: array[1..0] of Byte; end",
                     u"chyba ve sloupci 8: pole prvků a musí mít aspoň jeden prvek"},
        TRefusalCase{u"record s: array[0..15] of ShortString; t: ShortString; end",
                     u"chyba ve sloupci 1: záznam by zabíral 4352 bajtů, blok paměti pro záznam má ale nejvýše 4096 "
                     u"bajtů"},
        TRefusalCase{u"struct node { int v; struct node n; }",
                     u"chyba ve sloupci 29: struct node nemůže obsahovat sama sebe, byla by nekonečně velká (ukazatel "
                     u"na ni může)"},
        TRefusalCase{u"record a: record b: record c: record d: record e: record f: record g: record h: record i: "
                     u"Byte end end end end end end end end end",
                     u"chyba ve sloupci 81: vnoření je příliš hluboké, záznamy a pole prvků smějí být vnořené "
                     u"nejvýše do 8 úrovní"},
        TRefusalCase{u"record a: Byte; A: Word; end", u"chyba ve sloupci 17: pole A už v záznamu je"},
        TRefusalCase{u"record end", u"chyba ve sloupci 1: záznam nemá žádné pole"},
        TRefusalCase{u"{$A3} record a: Byte; end",
                     u"chyba ve sloupci 1: nastavení „{$A3}“ program nezná; zarovnání záznamu nastaví {$A1}, {$A2}, "
                     u"{$A4}, {$A8} nebo {$PACKRECORDS 1} až {$PACKRECORDS 8}"},
        TRefusalCase{u"struct { unsigned float f; }",
                     u"chyba ve sloupci 10: slova „unsigned float“ nejsou žádný typ jazyka C"},
        TRefusalCase{u"struct { int i; } x", u"chyba ve sloupci 19: čeká se konec deklarace, ale je tam „x“"},
        TRefusalCase{u"record a: Byte; end # b", u"chyba ve sloupci 21: znak „#“ do deklarace nepatří"},
        TRefusalCase{u"union { int i; }",
                     u"chyba ve sloupci 1: čeká se „record“, „packed record“ nebo „struct“, ale "
                     u"je tam „union“"}));

TEST(RecordParser, RefusesADeclarationTooLongToRead) {
    // The declaration is valid and only blanks follow it, so nothing but the length can cause the
    // refusal: 19 + 16384 = 16403 characters, blanks included.
    const std::u16string text = u"record a: Byte; end" + std::u16string(kMaxDeclarationLength, u' ');
    EXPECT_EQ(ParseDeclaration(text).Refusal, u"deklarace je příliš dlouhá: má 16403 znaků, nejvýše smí mít 16384");
}

}  // namespace
}  // namespace bajty::records
