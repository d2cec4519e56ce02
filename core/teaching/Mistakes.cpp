// The table of mistakes: each one's name and Czech explanation, and the function that makes it.
#include "core/teaching/Mistakes.h"

#include <functional>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/teaching/MistakeExamples.h"
#include "core/teaching/MistakeMakers.h"

namespace bajty::teaching {
namespace {

using analysis::DecimalUnsigned;
using make::TApply;

// Every mistake answers only with bytes that differ from the right ones.
TApply OnlyChanges(TApply apply) {
    return [apply = std::move(apply)](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        auto out = apply(right, context);
        if (out && *out == right) return std::nullopt;
        return out;
    };
}

std::u16string Bias(const TRealFormat& layout) { return analysis::Decimal(layout.Bias); }

TMistake BiasOf(const TRealFormat& other, std::u16string_view type) {
    return {u"exponent s posunem jiného typu (" + Bias(other) + u")",
            u"Ke skutečnému exponentu je přičten posun (bias) " + Bias(other) + u", který patří typu " +
                std::u16string(type) + u". Každý typ má svůj posun: Single " + Bias(kBinary32) + u", Real a Double " +
                Bias(kBinary64) + u", Extended " + Bias(kExtended80) + u", Real48 " + Bias(kReal48) +
                u"; uložený exponent = skutečný exponent + posun.",
            make::WithBiasOf(other)};
}

// The complement written in the given count of bytes (0: the fewest that hold the number),
// where the type has more.
TMistake SignNotExtended(std::size_t bytes) {
    return {u"chybí rozšíření znaménka",
            u"Dvojkový doplněk je spočítán v menším počtu bajtů, než má typ, a vyšší bajty jsou zapsány jako $0. "
            u"Záporné číslo se ve dvojkovém doplňku zapisuje v celé šířce typu: bity nad těmi, které číslo "
            u"potřebuje, jsou kopie znaménkového bitu (rozšíření znaménka), vyšší bajty záporného čísla jsou "
            u"tedy $FF.",
            make::SignNotExtendedFrom(bytes), false, example::SignExtended};
}

TMistake CodePageMistake(std::uint32_t codePage, std::u16string_view name) {
    const std::u16string number = DecimalUnsigned(codePage);
    return {u"znaky v kódové stránce " + number + u" (" + std::u16string(name) + u")",
            u"Znaky jsou zapsány v kódové stránce " + number + u" (" + std::u16string(name) +
                u"), ne v kódové stránce systému. Znaky mimo ASCII mají v různých kódových stránkách různé bajty; "
                u"AnsiString a ShortString používají kódovou stránku systému.",
            make::InCodePage(codePage), false, example::SystemCodePage};
}

std::vector<TMistake> BuildMistakes() {
    using namespace std::placeholders;
    std::vector<TMistake> table = {
        {u"bajty kódové jednotky UTF-16 prohozené",
         u"Kódová jednotka UTF-16 zabírá 2 bajty a ukládá se v pořadí little-endian: nejnižší bajt první "
         u"(č = $10D se uloží jako $D $1).",
         make::Utf16Swapped},
        {u"Char zapsaný jako jeden bajt",
         u"Char zabírá 2 bajty, i když okno ukazuje jen bajt 0: ukládá kódovou jednotku UTF-16 v pořadí "
         u"little-endian, nejnižší bajt první. I znak z ASCII zabírá oba bajty: A = $41 se uloží jako $41 $0.",
         make::CharAsOneByte, true},
        {u"Char zapsaný v kódové stránce systému",
         u"Znak je zapsán bajtem kódové stránky systému, jak ho ukládají AnsiString a ShortString. Char na kódové "
         u"stránce nezávisí, ukládá kódovou jednotku UTF-16 (2 bajty, nejnižší bajt první).",
         make::CharInSystemCodePage, false, example::CharInSystemCodePage},
        {u"Char zapsaný v UTF-8",
         u"Znak je zapsán v UTF-8. Char ukládá kódovou jednotku UTF-16 (2 bajty, nejnižší bajt první).",
         make::CharInUtf8, false, example::CharInUtf8},
        {u"číslice zapsaná jako číslo místo kódu znaku",
         u"Zapsána je hodnota číslice, ne kód jejího znaku. Char ukládá kód znaku (kódovou jednotku UTF-16): "
         u"číslice 0 až 9 mají kódy $30 až $39.",
         make::DigitAsNumber, false, example::CharCode},
        {u"True zapsané jako $FF",
         u"Boolean ukládá True jako $1 a False jako $0. $FF (všech 8 bitů 1, ve dvojkovém doplňku -1) znamená pravdu "
         u"v některých jiných jazycích, v typu Boolean ne.",
         make::TrueAsAllOnes},
        {u"hodnota nezkrácená na šířku typu",
         u"Zapsány jsou všechny bajty hodnoty, i ty, které se do proměnné nevejdou. Proměnná má jen tolik bajtů, "
         u"kolik je šířka typu: uloží se nejnižší bajty, ostatní se zahodí.",
         make::NotCutToWidth, false, example::NotCutToWidth},
        // Before the ones' complement: Comp -2,5 rounded as at school is -3, which is also -2
        // with its bits inverted, and the half in the text is the likelier cause.
        {u"polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu",
         u"Číslo (u Currency hodnota × 10000) leží přesně uprostřed mezi dvěma celými čísly a odpověď ho "
         u"zaokrouhluje od nuly, jak se to učí ve škole (2,5 na 3). Comp a Currency ale zaokrouhlují polovinu "
         u"k sudému číslu: v Comp se 2,5 uloží jako 2, 3,5 jako 4 a -2,5 jako -2.",
         make::HalfAwayFromZero},
        {u"přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku",
         u"Záporné číslo je zapsáno jako absolutní hodnota s nastaveným znaménkovým bitem. Celá čísla se ukládají "
         u"ve dvojkovém doplňku: obrátíme všechny bity absolutní hodnoty (0 na 1, 1 na 0) a přičteme 1.",
         make::SignAndMagnitude},
        {u"jedničkový doplněk místo dvojkového doplňku",
         u"Bity absolutní hodnoty jsou obrácené, chybí však přičtení 1. Dvojkový doplněk: obrátíme všechny bity "
         u"(0 na 1, 1 na 0) a přičteme 1.",
         make::OnesComplement},
        {u"chybí znaménko minus",
         u"Odpověď patří číslu bez znaménka minus, jeho absolutní hodnotě. Celá čísla, Comp a Currency ukládají "
         u"záporné číslo ve dvojkovém doplňku: obrátíme všechny bity absolutní hodnoty (0 na 1, 1 na 0) a přičteme "
         u"1. SmallInt -2 se tak uloží jako $FE $FF, ne $2 $0.",
         make::MinusLeftOut},
        {u"chybí znaménko minus (znaménkový bit 0)",
         u"Odpověď patří číslu bez znaménka minus, jeho absolutní hodnotě. Reálné číslo ukládá znaménko zvlášť, "
         u"v nejvyšším bitu (znaménkový bit: 0 kladné, 1 záporné); ostatní bity záporného čísla jsou stejné jako "
         u"u jeho absolutní hodnoty.",
         make::SignBitLeftOut},
        // In the fewest bytes that hold the number, in 16 bits, in the 32 bits a text is read in.
        SignNotExtended(0),
        SignNotExtended(2),
        SignNotExtended(4),
        {u"desítkové číslice zapsané jako šestnáctkové",
         u"Desítkové číslice čísla jsou zapsány, jako by byly šestnáctkové. Číslo je třeba nejdřív převést do "
         u"šestnáctkové soustavy.",
         make::DecimalDigitsAsHex, false, example::DecimalDigitsAsHex},
        {u"exponent bez posunu",
         u"Do exponentu je zapsán skutečný exponent. Ukládá se exponent s posunem (bias): uložený exponent = "
         u"skutečný exponent + posun.",
         make::WithoutBias},
        BiasOf(kBinary32, u"Single"),
        BiasOf(kBinary64, u"Double"),
        // Extended's bias fits no narrower exponent field, and Extended's own field takes the
        // others' biases: it is no mistake of its own.
        BiasOf(kReal48, u"Real48"),
        {u"řádová čárka před první jedničkou (exponent o 1 větší)",
         u"Číslo je zapsáno v tvaru 0,1… (dvojkově) × 2^e, s řádovou čárkou před první jedničkou, a uložený "
         u"exponent je proto o 1 větší. Single, Double, Extended i Real48 ukládají číslo v tvaru 1,… (dvojkově) "
         u"× 2^e: první jednička stojí před řádovou čárkou.",
         make::PointBeforeTheOne, false, example::TrueExponent},
        {u"skrytá jednička uložena",
         u"Do mantisy je zapsána i jednička před řádovou čárkou. U normalizovaného čísla je vždy 1, proto se "
         u"neukládá (skrytá jednička): mantisa obsahuje jen bity za řádovou čárkou.",
         make::HiddenOneStored},
        {u"explicitní jednička vynechána",
         u"Mantisa je zapsána jako u typu Double, bez jedničky před řádovou čárkou. Extended ji ukládá: "
         u"nejvyšší bit bajtu 7 je explicitní jednička (bit celé části).",
         make::ExplicitOneLeftOut},
        {u"zaokrouhlení k nule místo k nejbližší hodnotě",
         u"V odpovědi je zahozeno, co se do typu nevejde, jako by se zaokrouhlovalo k nule. Program ale ukládá "
         u"hodnotu zaokrouhlenou k nejbližší hodnotě typu, a tou je tady sousední hodnota dál od nuly.",
         make::Truncated},
        {u"polovina zaokrouhlená k nule",
         u"Zadané číslo leží přesně uprostřed mezi dvěma sousedními hodnotami typu a odpověď ho zaokrouhluje "
         u"k nule. Program zaokrouhluje polovinu v Single, Double a Extended k sudé mantise, v Real48 od nuly "
         u"a v Comp a Currency k sudému číslu (v Comp se 3,5 uloží jako 4, 2,5 jako 2); tady je to hodnota "
         u"dál od nuly.",
         make::HalfTowardZero},
        {u"chybí bajt délky", u"ShortString začíná bajtem délky: bajt 0 udává, kolik bajtů znaků následuje.",
         make::LengthByteLeftOut},
        {u"ukončovací nula započtena do bajtu délky",
         u"ShortString nemá ukončovací nulu: za znaky se nic nepíše a bajt délky počítá jen bajty znaků.",
         std::bind(make::ZeroAfterShortText, _1, _2, true)},
        {u"ukončovací nula připsána za znaky",
         u"ShortString nemá ukončovací nulu: jeho konec určuje bajt délky, za znaky se nic nepíše.",
         std::bind(make::ZeroAfterShortText, _1, _2, false)},
        {u"řetězec jazyka C místo ShortString",
         u"Znaky jsou zapsány jako řetězec jazyka C: bez bajtu délky a s ukončovací nulou. ShortString začíná "
         u"bajtem délky (bajt 0 udává, kolik bajtů znaků následuje) a ukončovací nulu nemá.",
         make::ShortTextAsCString},
        {u"prázdný řetězec zapsaný s hlavičkou místo nulového odkazu",
         u"Prázdný text se na haldu neukládá: jeho odkaz je nulový odkaz (nil), 4 bajty $0, a žádný řetězec "
         u"s hlavičkou a ukončovací nulou neexistuje.",
         make::EmptyWithHeader},
        {u"chybí hlavička řetězce",
         u"Odkaz ukazuje na první znak řetězce na haldě; před ním, na nižších adresách, leží hlavička řetězce: "
         u"4 bajty velikosti znaku a 4 bajty délky.",
         make::HeaderLeftOut},
        {u"ukončovací nula započtena do délky",
         u"Délka v hlavičce řetězce počítá jen bajty znaků (v UnicodeString kódové jednotky UTF-16); ukončovací "
         u"nula za posledním znakem se do ní nepočítá.",
         make::ZeroInLength},
        {u"délka UnicodeString počítaná v bajtech",
         u"Délka v hlavičce řetězce UnicodeString počítá kódové jednotky UTF-16, ne bajty: „čau“ má délku 3, "
         u"i když jeho znaky zabírají 6 bajtů. Ukončovací nula se do délky nepočítá.",
         make::LengthInBytes},
        {u"délka UnicodeString počítaná ve znacích",
         u"Délka v hlavičce řetězce UnicodeString počítá kódové jednotky UTF-16, ne znaky: znak mimo základní "
         u"rovinu Unicode zabírá náhradní pár, dvě kódové jednotky, a do délky se počítá dvakrát (😀 má délku 2).",
         make::LengthInCharacters},
        {u"bajty typu UnicodeString",
         u"Znaky jsou zapsány v UTF-16 s velikostí znaku 2, jak je ukládá UnicodeString. AnsiString ukládá znaky "
         u"v kódové stránce systému: velikost znaku je 1, délka počítá bajty znaků a ukončovací nula má 1 bajt.",
         make::StringStoredAs(vkWideRef)},
        {u"bajty typu AnsiString",
         u"Znaky jsou zapsány v kódové stránce systému s velikostí znaku 1, jak je ukládá AnsiString. "
         u"UnicodeString ukládá kódové jednotky UTF-16: velikost znaku je 2, každá kódová jednotka zabírá 2 bajty, "
         u"délka je počet kódových jednotek a ukončovací nula má 2 bajty.",
         make::StringStoredAs(vkAnsiRef)},
        {u"chybí ukončovací nula",
         u"Za posledním znakem řetězce na haldě leží ukončovací nula: jeden znak s kódem 0, v AnsiString "
         u"1 bajt $0, v UnicodeString 2 bajty $0 $0.",
         make::ZeroLeftOut},
        CodePageMistake(1250, u"Windows-1250"),
        CodePageMistake(1252, u"Windows-1252"),
        CodePageMistake(28592, u"ISO 8859-2"),
        CodePageMistake(852, u"DOS Latin 2"),
        CodePageMistake(make::kUtf8CodePage, u"UTF-8"),
        {u"šestnáctkový zápis čísla přepsaný do bajtů zleva",
         u"Šestnáctkové číslice čísla jsou přepsány do bajtů tak, jak se čtou, od nejvyšších, a zbylé bajty "
         u"doplněny $0. Procesor x86 ukládá vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese (bajt 0) "
         u"je nejnižší bajt.",
         make::HexDigitsFromTheLeft, true, example::HexDigitsFromTheLeft},
        {u"Currency bez násobení 10000",
         u"Zapsána je hodnota sama, zaokrouhlená na celé číslo. Currency ukládá hodnotu × 10000 jako celé číslo "
         u"(pevná řádová čárka).",
         make::CurrencyNotScaled, false, example::CurrencyScaled},
        {u"Currency bez násobení 10000, desetinná místa zahozena",
         u"Zapsána je jen celá část hodnoty, desetinná místa jsou zahozena. Currency ukládá hodnotu × 10000 jako "
         u"celé číslo (pevná řádová čárka, 4 desetinná místa).",
         make::CurrencyNotScaledCut, false, example::CurrencyScaled},
        {u"číslice opsané bez desetinného oddělovače místo násobení 10000",
         u"Zapsány jsou číslice hodnoty bez desetinného oddělovače. Currency má vždy 4 desetinná místa a ukládá "
         u"hodnotu × 10000 jako celé číslo.",
         make::CurrencySeparatorLeftOut, false, example::CurrencyScaled},
        {u"Real zapsaný jako Real48",
         u"Zapsány jsou bajty šestibajtového typu Real48. Real je tady totéž co Double: 8 bajtů ve formátu "
         u"IEEE 754 s posunem 1023.",
         make::StoredAs(vkFloat48, {u"Real"})},
        {u"bajty typu Double",
         u"Zapsány jsou bajty, které by hodnota měla v typu Double (8 bajtů, IEEE 754). Každý typ má svůj formát: "
         u"Single zabírá 4 bajty, Extended 10 bajtů s explicitní jedničkou, Comp ukládá celé číslo a Currency "
         u"hodnotu × 10000 jako celé číslo, obojí v 8 bajtech ve dvojkovém doplňku.",
         make::StoredAs(vkFloat64, {u"Single", u"Extended", u"Comp", u"Currency"})},
        {u"bajty typu Single",
         u"Zapsány jsou bajty, které by hodnota měla v typu Single (4 bajty, IEEE 754). Real a Double zabírají "
         u"8 bajtů s posunem 1023, Extended 10 bajtů s posunem 16383.",
         make::StoredAs(vkFloat32, {u"Real", u"Double", u"Extended"})},
        {u"bajty v opačném pořadí (big-endian)",
         u"Bajty jsou zapsány od nejvyššího: nejvyšší bajt stojí na nejnižší adrese. Procesor x86 ukládá "
         u"vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese (bajt 0) je nejnižší bajt.",
         make::Reversed, true},
    };
    for (TMistake& mistake : table) mistake.Apply = OnlyChanges(std::move(mistake.Apply));
    return table;
}

}  // namespace

std::u16string ExplanationFor(const TMistake& mistake, const TBytes& right, const TMistakeContext& context) {
    if (!mistake.Example) return mistake.Explanation;
    const auto made = mistake.Apply(right, context);
    if (!made) return mistake.Explanation;
    return mistake.Explanation + u" " + mistake.Example(right, *made, context);
}

const std::vector<TMistake>& Mistakes() {
    static const std::vector<TMistake> table = BuildMistakes();
    return table;
}

TBytes AnswerBytes(TVariableKind kind, const std::uint8_t* stored, const THeap& heap) {
    if (kind == vkShortText) return TBytes(stored, stored + 1 + stored[0]);
    if (!IsReferenceKind(kind)) return TBytes(stored, stored + KindFacts(kind).StorageSize);
    const std::uint32_t address = LoadLittleEndian32(stored);
    if (address == 0) return TBytes(stored, stored + kReferenceSize);
    const THeapStringHeader header = heap.StringHeader(address);
    const std::uint8_t* first = heap.Resolve(address) - THeapStringHeader::Size;
    return TBytes(first, first + HeapStringBytes(header.Length, header.ElementSize));
}

}  // namespace bajty::teaching
