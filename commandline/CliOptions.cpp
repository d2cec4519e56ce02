// Parsing bajty-cli's options; every refusal names what was wrong.
#include "commandline/CliOptions.h"

#include <unicode/uchar.h>

#include <charconv>
#include <cstdio>

#include "commandline/ShownText.h"
#include "core/Text.h"

namespace bajty::cli {

namespace {

// Turns the words of a bajty-cli command line into one TCliOptions, or throws TUsageError with a
// Czech sentence saying what does not fit. ParseCliOptions walks the words once, collecting modes,
// flags, values and operands, then checks the combination and reads the operands the chosen mode
// needs. TGivenValues remembers the values during the walk, so a repeated option is accepted only
// with the same value. main puts the separator and the code page in force only after parsing has
// succeeded, and the help text then names the separator in force.
constexpr std::string_view kUsage =
    "Použití: bajty-cli [--separator Z] [--codepage N] POZICE TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --explain POZICE TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --explain --short POZICE TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --steps POZICE TEXT\n"
    "         bajty-cli [--separator Z] --calc POZICE A OP B\n"
    "         bajty-cli [--separator Z] [--codepage N] --all TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --batch\n"
    "         bajty-cli [--separator Z] [--codepage N] --decode POZICE BAJTY\n"
    "         bajty-cli [--separator Z] [--codepage N] --decode --all BAJTY\n"
    "         bajty-cli [--separator Z] [--codepage N] --batch --decode\n"
    "         bajty-cli [--separator Z] [--byte-order P] [--explain] --format F TEXT\n"
    "         bajty-cli [--separator Z] [--byte-order P] --format F --decode BAJTY\n"
    "         bajty-cli [--separator Z] --range F\n"
    "         bajty-cli [--separator Z] --help\n"
    "\n"
    "Uloží TEXT do nové proměnné typu z pozice POZICE seznamu typů (0 až 22)\n"
    "a ukáže, jak proměnná leží v paměti: řádek „Pointer ukazuje na adresu: $…“\n"
    "a za ním jeden řádek na každý zobrazený bajt s jeho adresou, bity\n"
    "a šestnáctkovou hodnotou, přesně jako okno. Pro pozici bez typu (1, 10, 18\n"
    "a čísla mimo 0 až 22) vypíše seznam pozic a jejich typů. U odkazů na řetězce\n"
    "na haldě (AnsiString 20 a UnicodeString 21) ukáže poslední řádek řetězec, na\n"
    "který odkaz ukazuje. TEXT, který začíná „--“, napište za dvě pomlčky, aby se\n"
    "nečetl jako volba: bajty-cli 2 -- --5\n"
    "\n"
    "  --explain       ukáže totéž a pod tím česky rozbor uložené hodnoty: u celých\n"
    "                  čísel typ a jeho rozsah, zadané a přečtené číslo, zda leží\n"
    "                  v rozsahu typu a co se uložilo; u reálných čísel znaménkový\n"
    "                  bit, exponent a posun, skrytou jedničku, mantisu, druh čísla,\n"
    "                  přesnou uloženou hodnotu (dlouhou hodnotu nejdřív\n"
    "                  zaokrouhlenou na několik platných číslic), její chybu, tedy\n"
    "                  o kolik se liší od zadaného čísla, a nejbližší menší a větší\n"
    "                  hodnotu typu; u Comp a Currency hodnotu před zaokrouhlením\n"
    "                  a jak se zaokrouhlila; u typů Boolean a Char, co se z textu\n"
    "                  uložilo a proč; u řetězců řetězec na haldě s hlavičkou, nebo\n"
    "                  bajt délky a zkrácení, a znaky, které kódová stránka nemá.\n"
    "                  Čísla píše s platným desetinným oddělovačem, aby je šlo\n"
    "                  zadat zpět. Když program hodnotu odmítne, napíše pod\n"
    "                  hlášení česky, co hlášení znamená.\n"
    "                  Příklad: bajty-cli --separator , --explain 13 0,1\n"
    "  --short         s --explain (nebo samo) vypíše jen to, na co se ptá test:\n"
    "                  pole bitů, uloženou hodnotu a její chybu; celý rozbor dá\n"
    "                  --explain bez --short.\n"
    "  --steps         ukáže totéž a pod tím postup, jak převod napsat na papír:\n"
    "                  u celých čísel dělení dvěma, dvojkový doplněk, zkrácení na\n"
    "                  šířku typu a bajty; u reálných čísel celou část dělením,\n"
    "                  desetinnou část násobením dvěma (i s opakující se skupinou\n"
    "                  bitů), normalizaci, exponent s posunem, zaokrouhlení mantisy,\n"
    "                  pole a bajty; u Comp a Currency zaokrouhlení a × 10000;\n"
    "                  u textů kód každého znaku, hlavičku nebo bajt délky. Kde\n"
    "                  program uloží jiné bajty než postup na papíře, řekne proč.\n"
    "                  Příklad: bajty-cli --separator , --steps 13 5,75\n"
    "  --calc          POZICE A OP B: uloží A i B do typu z pozice POZICE a spočítá\n"
    "                  A OP B v přesnosti toho typu; OP je +, -, * nebo / (hvězdičku\n"
    "                  dejte do uvozovek). Vypíše výpočet ve dvojkové soustavě,\n"
    "                  bajty výsledku a co se stalo: u celých čísel přenosy,\n"
    "                  příznaky přenosu a přetečení a přetečení výsledku, u reálných\n"
    "                  čísel zarovnání exponentů, zaokrouhlení a jeho chybu. U celých\n"
    "                  čísel je / celočíselné dělení (div) a zbytek se zahodí. Jen\n"
    "                  pro celá čísla a pro Real, Real48, Single, Double a Extended.\n"
    "                  Příklad: bajty-cli --separator , --calc 13 0,1 + 0,2\n"
    "  --all           uloží TEXT do proměnných všech typů seznamu a vypíše tabulku:\n"
    "                  typ, bajty v pořadí adres, uloženou hodnotu a zda je přesná;\n"
    "                  pod tabulkou řekne, co znamenají její sloupce.\n"
    "                  Příklad: bajty-cli --separator , --all 0,1\n"
    "  --batch         čte požadavky ze standardního vstupu, jeden na řádek: pozici,\n"
    "                  tabulátor a text hodnoty (zbytek řádku, UTF-8). Na každý\n"
    "                  požadavek vypíše jeden řádek ve strojovém tvaru pro skripty:\n"
    "                  zobrazené bajty šestnáctkově („00 00 C0 3F“), „error: “\n"
    "                  a text hlášení, nebo „none“.\n"
    "                  Odpověď je vždy jeden řádek: kde hlášení cituje text, zapíše\n"
    "                  znaky, které končí řádek (CR, LF, VT, FF, U+0085, U+2028\n"
    "                  a U+2029), jako \\r, \\n, \\v, \\f, \\u0085, \\u2028 a \\u2029.\n"
    "                  Značku pořadí bajtů UTF-8 na začátku vstupu přeskočí. Na\n"
    "                  požadavek, pro který dojde paměť, a na řádek delší než 1 GiB\n"
    "                  odpoví „error: Out of memory.“ a pokračuje dál. Odpovědi\n"
    "                  zapíše vždy, když čeká na další vstup. Blok paměti a řetězce\n"
    "                  na haldě vrátí po každém požadavku, jakmile na něj odpoví,\n"
    "                  takže dávce jakékoli délky stačí stejná paměť; adresy na\n"
    "                  haldě v bajtech odkazů (20 a 21) se proto mohou mezi\n"
    "                  požadavky opakovat, na rozdíl od okna. Odpovědi a hlášení\n"
    "                  dávky (i s --decode) jsou anglicky, jak je skripty čtou.\n"
    "  --decode        opačný směr: BAJTY jsou bajty proměnné v pořadí adres, jak je\n"
    "                  ukazuje okno: „00 00 C0 3F“, „$0 $0 $C0 $3F“ nebo „0000C03F“.\n"
    "                  Právě tolik bajtů, kolik má typ (u Char 2, u odkazu 4);\n"
    "                  u ShortString bajt délky a aspoň tolik bajtů znaků. Vypíše\n"
    "                  řádky nového bloku s těmito bajty, hodnotu, kterou bajty\n"
    "                  obsahují (přesně, nebo zaokrouhlenou za „≈“), její druh,\n"
    "                  text, který program uloží přesně do těchto bajtů (nebo proč\n"
    "                  žádný): u reálných čísel ten s nejmenším počtem platných\n"
    "                  číslic, u celých čísel hodnotu z rozsahu typu, šestnáctkově\n"
    "                  tam, kde ji program desítkově nepřečte; a česky rozbor bajtů.\n"
    "                  Příklad: bajty-cli --separator , --decode 13 \"00 00 C0 3F\"\n"
    "                  S --all přečte bajty jako každý typ, jehož bajty to mohou být.\n"
    "                  S --batch čte požadavky „POZICE<tabulátor>BAJTY“ a na každý\n"
    "                  odpoví tím textem, a kde žádný text bajty nedá, druhem\n"
    "                  („+infinity“, „quiet NaN“, „unnormal“, „reference“, …) nebo\n"
    "                  „unreachable“; „none“ a „error: “ jako u --batch.\n"
    "  --format F      uloží TEXT do formátu F místo typu ze seznamu, do nového\n"
    "                  bloku paměti, a ukáže jeho bajty; s --explain i rozbor\n"
    "                  (pole, přesnou hodnotu, chybu a nejbližší hodnoty formátu),\n"
    "                  s --decode rozebere zadané BAJTY formátu. Formát F je:\n"
    "                  binary16, bfloat16;\n"
    "                  float:E:M[:POSUN] – znaménkový bit, E bitů exponentu (2 až\n"
    "                  15) a M bitů mantisy, nejvýše 64 bitů, posun 2^(E-1) - 1,\n"
    "                  není-li zadán, s denormalizovanými čísly, nekonečny a NaN\n"
    "                  jako IEEE 754; :nodenormals na konci je vynechá, exponent 0\n"
    "                  pak znamená nulu, :nospecials vynechá nekonečna a NaN,\n"
    "                  exponent ze samých jedniček pak nese čísla;\n"
    "                  int:N:KÓD – celé číslo o N bitech (2 až 64), KÓD je\n"
    "                  „unsigned“ (bez znaménka), „twos“ (dvojkový doplněk), „ones“\n"
    "                  (jedničkový doplněk) nebo „sign“ (přímý kód).\n"
    "                  Text se přečte přesně a zaokrouhlí jednou k nejbližší\n"
    "                  hodnotě formátu, polovina k sudé mantise; co se zaokrouhlí\n"
    "                  za největší hodnotu, přeteče na nekonečno (bez nekonečen\n"
    "                  formát číslo odmítne); celé číslo mimo rozsah formát odmítne.\n"
    "                  Příklad: bajty-cli --separator , --explain --format float:4:3 0,3\n"
    "  --range F       vypíše všechny hodnoty formátu F o nejvýše 8 bitech: bity,\n"
    "                  šestnáctkově a přesnou hodnotu.\n"
    "  --byte-order P  pořadí bajtů zobrazení a --decode: little (little-endian,\n"
    "                  nejnižší bajt na nejnižší adrese, jako x86; bez této volby),\n"
    "                  big (big-endian, nejvyšší bajt na nejnižší adrese) nebo both\n"
    "                  (obě pod sebou); u každého řádku řekne, který bajt to je.\n"
    "  --separator Z   desetinný oddělovač reálných čísel (jeden znak; ne číslice,\n"
    "                  znaménko, E ani e, $, mezera, tabulátor, řídicí znak ani\n"
    "                  znak, který není vidět);\n"
    "                  bez této volby ho určí regionální nastavení (LC_ALL, jinak\n"
    "                  LC_NUMERIC, jinak LANG).\n"
    "  --codepage N    kódová stránka textů AnsiString a ShortString (například 1250,\n"
    "                  1252, 932); bez této volby ji určí regionální nastavení\n"
    "                  (LC_ALL, jinak LC_CTYPE, jinak LANG).\n"
    "  --help          tento text.\n"
    "\n"
    "Návratový kód: 0 po zobrazení; 1, když program hodnotu odmítl, došla paměť nebo\n"
    "selhal standardní vstup či výstup (s jedním řádkem hlášení na standardním\n"
    "chybovém výstupu, u --explain ještě s řádkem rozboru); 2 pro chybný příkazový\n"
    "řádek.\n";

// Pads to four digits, so a comma becomes U+002C. The longest result, such as U+200B, is six
// characters and fits the eight-byte buffer with its terminating zero.
std::string CodeOf(char16_t c) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

std::string Quoted(char16_t c) { return "„" + Utf16ToUtf8(std::u16string(1, c)) + "“"; }

// Typed text passes through ShownArgument before it enters a message, because main prints usage
// errors with Complain, which does no quoting of its own.
std::string Quoted(const std::string& text) { return "„" + ShownArgument(text) + "“"; }

bool IsControl(char16_t c) { return c < u' ' || (c >= 0x7F && c <= 0x9F); }

// Characters that show as nothing or as a plain blank (U+FEFF, U+200B, U+00A0, U+2028), and
// marks that join the character before them (U+0301): "1", one of them and "5" reads as "15".
std::optional<std::string_view> WhyUnseen(char16_t c) {
    // The Unicode general category decides, so no list of characters has to be kept here. The
    // plain blank falls under U_SPACE_SEPARATOR as well, while tab and line feed are control
    // characters and end in the default; IsControl catches those.
    switch (u_charType(c)) {
    case U_FORMAT_CHAR:
        return "neviditelný formátovací znak";
    case U_SPACE_SEPARATOR:
        return "znak mezery";
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return "znak, který zalomí řádek";
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
        return "kombinující znak, který se připojí k předchozímu znaku";
    default:
        return std::nullopt;
    }
}

// A character as a message names it: quoted where it can be seen, else by its code.
std::string Named(char16_t c) { return c == u' ' || IsControl(c) || WhyUnseen(c) ? CodeOf(c) : Quoted(c); }

}  // namespace

// Only a clause, with neither program name nor line end: main puts "bajty-cli: " before it and the
// help hint after it. ParseCodePage checks the number alone, so a well-formed number can still
// lead here.
std::string CodePageUnavailable(std::uint32_t codePage) {
    return "kódová stránka " + std::to_string(codePage) +
           " není v tomto systému k dispozici (k dispozici jsou například 1250, 1252 a 932)";
}

std::string PositionWithoutType(std::int32_t position) {
    return "na pozici " + std::to_string(position) + " není v seznamu typů žádný typ";
}

// The separator is the one in force when help is printed and origin says where it came from, so
// main applies --separator before calling. With a comma the text shows „,“ (U+002C) and the
// example 1,5; the closing example with a point stays the same for any separator.
std::string HelpText(char16_t separator, std::string_view origin) {
    const std::string shown = Utf16ToUtf8(std::u16string(1, separator));
    return std::string(kUsage) + "\nPlatný desetinný oddělovač: " + Quoted(separator) + " (" + CodeOf(separator) +
           "), " + std::string(origin) + ".\nReálná čísla se píší s ním a s číslicemi 0 až 9, například 1" + shown +
           "5.\nJiný oddělovač nastaví --separator, například bajty-cli --separator . 13 1.5\n";
}

namespace {

// Characters that numbers are typed with, or that the reading skips or splits lines at.
std::optional<std::string_view> WhyNumbersBreak(char16_t c) {
    // The first match supplies the reason, so the order matters: tab stands before IsControl,
    // which would accept it too and call it merely a control character. nullopt says only that no
    // rule here is broken; whether the character can be seen is WhyUnseen's question.
    if (c >= u'0' && c <= u'9') return "číslice";
    if (c == u'+' || c == u'-') return "znaménko";
    if (c == u'E' || c == u'e') return "písmeno exponentu";
    if (c == u'$') return "značka šestnáctkového čísla";
    if (c == u' ') return "mezera, kterou čtení kolem čísla přeskakuje";
    if (c == u'\t') return "tabulátor, který v --batch odděluje pozici od textu";
    if (IsControl(c)) return "řídicí znak";
    return std::nullopt;
}

}  // namespace

// Gives the reason for a refusal, or nullopt when the character may serve as separator. The number
// rules go first, so a blank is refused as something the reading skips and not as a mere kind of
// space. ParseSeparator asks the same two questions in the same order but apart, since each has
// its own sentence.
std::optional<std::string_view> WhyNoSeparator(char16_t c) {
    if (const auto why = WhyNumbersBreak(c)) return why;
    return WhyUnseen(c);
}

// Takes the whole word as a decimal number or nothing. "13" gives 13 and "-1" gives -1; "13a"
// stops before the letter, so end is not last, and "2147483648" overflows, so error is set: both
// give nullopt. from_chars skips no blanks, so " 13" fails too. Whether the list has a type there
// is not asked; ShowOne prints the catalogue for a position without one.
std::optional<std::int32_t> ParsePosition(std::string_view text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last || *first == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

namespace {

char16_t ParseSeparator(const std::string& argument) {
    const auto text = Utf8ToUtf16(argument);
    // The length counts UTF-16 units, since the separator is kept as one char16_t: a comma passes,
    // while an empty word, "1," and a character outside the basic plane, which takes two units,
    // are refused. The null test stands first because text holds nothing for invalid UTF-8.
    if (!text || text->size() != 1) throw TUsageError("--separator musí být právě jeden znak, ne " + Quoted(argument));
    // Such a separator would make numbers that read back as other numbers, or none at all.
    if (const auto why = WhyNumbersBreak((*text)[0]))
        throw TUsageError("--separator nemůže být " + Named((*text)[0]) + " (" + std::string(*why) +
                          "), čísla psaná s ním by program četl jako jiná čísla, nebo by je nepřečetl vůbec");
    if (const auto why = WhyUnseen((*text)[0]))
        throw TUsageError("--separator nemůže být " + Named((*text)[0]) + " (" + std::string(*why) +
                          "), oddělovač by nebyl vidět jako samostatný znak a čísla psaná s ním by vypadala jako jiná "
                          "čísla");
    return (*text)[0];
}

// Accepts 1 to 65535 in decimal digits: "1250" passes; "0", "65536", "1250x", "-1" and an empty
// word do not, as from_chars reads no sign into an unsigned value. Whether the system has the page
// is left to main, which asks once parsing is over.
std::uint32_t ParseCodePage(const std::string& argument) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || value == 0 ||
        value > 65535)
        throw TUsageError("--codepage musí být číslo kódové stránky, ne " + Quoted(argument));
    return value;
}

// Takes the word after the option as its value and moves i onto it, so the caller's loop goes on
// behind the value. The next word is taken whatever it looks like: in "--separator -- 13" the
// value is "--", which ParseSeparator then refuses as two characters.
const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& i, TGivenValues& given) {
    if (i + 1 >= arguments.size()) throw TUsageError("za " + arguments[i] + " chybí hodnota");
    given.Take(arguments[i], arguments[i + 1]);
    return arguments[++i];
}

// What people type for help out of habit; in the place of POZICE it can mean nothing else.
bool AsksForHelp(const std::vector<std::string>& operands) {
    // One dash does not make an option in ParseCliOptions, so these words arrive as operands. Only
    // the first is looked at; "2 -h" keeps -h as the TEXT.
    return !operands.empty() && (operands[0] == "-h" || operands[0] == "-help" || operands[0] == "-?");
}

// --batch, --explain and --all each choose what the program does: only one of them.
void SetMode(TCliOptions& options, TCliMode mode, const std::string& argument) {
    // Show is the starting value and stands for no choice yet, so the first mode option is taken
    // and the same one may be repeated. A second, different one is refused in either order;
    // --range comes through here as well.
    if (options.Mode != TCliMode::Show && options.Mode != mode)
        throw TUsageError(argument + " nelze spojit s další z voleb --batch, --explain, --all, --steps a --calc");
    options.Mode = mode;
}

// ", ale navíc je „světe“ (text s mezerou dejte do uvozovek)": the operands past the expected ones.
std::string Surplus(const std::vector<std::string>& operands, std::size_t expected, bool bytes) {
    // Callers make sure there are more operands than expected, otherwise the unsigned difference
    // below would wrap. With expected 1 and the operands 00, C0 and 3F for bytes, it yields „C0“
    // „3F“ after the plural wording, then the hint on quoting bytes.
    std::string extra;
    for (std::size_t i = expected; i < operands.size(); ++i) extra += (extra.empty() ? "" : " ") + Quoted(operands[i]);
    return std::string(operands.size() - expected == 1 ? ", ale navíc je " : ", ale navíc jsou ") + extra +
           (bytes ? " (bajty oddělené mezerami dejte do uvozovek)" : " (text s mezerou dejte do uvozovek)");
}

std::u16string TextOperand(const std::string& operand, bool bytes) {
    const auto text = Utf8ToUtf16(operand);
    if (!text) throw TUsageError(bytes ? "BAJTY nejsou platné UTF-8" : "TEXT není platné UTF-8");
    return *text;
}

// --short goes with --explain (which it implies) and nothing else; --steps and --calc take no --decode.
void CheckTeachingModes(TCliOptions& options) {
    // The implied mode has to be set first, since the next test demands Explain: --short alone
    // becomes --explain --short, while --short with --all keeps All and is refused.
    if (options.Short && options.Mode == TCliMode::Show) options.Mode = TCliMode::Explain;
    if (options.Short && (options.Mode != TCliMode::Explain || options.Decode || options.Format))
        throw TUsageError("--short zkrátí rozbor volby --explain a s ostatními volbami nejde");
    if (options.Decode && (options.Mode == TCliMode::Steps || options.Mode == TCliMode::Calc))
        throw TUsageError("--decode nelze spojit s --steps ani s --calc, ty vycházejí ze zadaného textu");
}

// POZICE A OP B, the operation one of + - * /.
TCliOptions WithCalcOperands(TCliOptions options, const std::vector<std::string>& operands) {
    // The count is checked before any operand is indexed. A lone dash and a negative number reach
    // this list as operands, so --calc 3 5 - 7 gives position 3, the texts 5 and 7 and the
    // operation -.
    if (operands.size() < 4)
        throw TUsageError("--calc potřebuje čtyři argumenty, POZICE A OP B (například bajty-cli --calc 3 127 + 1)");
    if (operands.size() > 4)
        throw TUsageError("--calc má právě čtyři argumenty, POZICE A OP B" + Surplus(operands, 4, false));
    const auto position = ParsePosition(operands[0]);
    if (!position) throw TUsageError("POZICE musí být celé číslo, ne " + Quoted(operands[0]));
    const std::string& op = operands[2];
    if (op != "+" && op != "-" && op != "*" && op != "/")
        throw TUsageError("OP musí být jedno ze znamének +, -, * a /, ne " + Quoted(op) +
                          " (hvězdičku dejte do uvozovek, jinak ji shell rozvine)");
    options.Position = *position;
    options.Text = TextOperand(operands[1], false);
    options.Operation = static_cast<char16_t>(op[0]);
    options.SecondText = TextOperand(operands[3], false);
    return options;
}

// Matches the exact lower-case words. Without the option ByteOrder stays empty, which is not quite
// the same as little: decoding and formats treat both alike, but ShowOne prints the plain display
// when it is empty and FormatPositionInOrder's text when it is set.
TByteOrder ParseByteOrder(const std::string& argument) {
    if (argument == "little") return TByteOrder::Little;
    if (argument == "big") return TByteOrder::Big;
    if (argument == "both") return TByteOrder::Both;
    throw TUsageError("--byte-order musí být little, big nebo both, ne " + Quoted(argument));
}

// --format, --range and --byte-order: true when the argument was one of them.
bool TakeFormatOption(const std::vector<std::string>& arguments, std::size_t& i, TGivenValues& given,
                      TCliOptions& options) {
    // Refers to the option's own element, so it still names the option after ValueOf has moved i
    // onto the value.
    const std::string& argument = arguments[i];
    if (argument == "--byte-order") {
        options.ByteOrder = ParseByteOrder(ValueOf(arguments, i, given));
        return true;
    }
    if (argument != "--format" && argument != "--range") return false;
    // Both options fill the one Format field, so the field alone cannot tell which was given; the
    // record in given can. The same option twice passes here and is judged by Take.
    if (options.Format && given.Has(argument == "--format" ? "--range" : "--format"))
        throw TUsageError("--format a --range nelze spojit");
    const auto description = Utf8ToUtf16(ValueOf(arguments, i, given));
    if (!description) throw TUsageError(argument + " musí být platné UTF-8");
    // The description is kept as typed; whether it names a usable format shows only in RunFormat.
    options.Format = *description;
    // --range is a mode of its own and clashes with --explain or --all through SetMode, whichever
    // comes first. --format leaves the mode alone, so FormatOperands checks that later.
    if (argument == "--range") SetMode(options, TCliMode::Range, argument);
    return true;
}

// The operands of --format and --range, once the mode is known.
TCliOptions FormatOperands(TCliOptions options, const std::vector<std::string>& operands) {
    if (options.Mode == TCliMode::Range) {
        if (options.Decode) throw TUsageError("--range vypíše hodnoty formátu sám a nelze ho spojit s --decode");
        if (!operands.empty()) throw TUsageError("za --range patří jen FORMÁT" + Surplus(operands, 0, false));
        return options;
    }
    // Only the plain display and --explain work with a format. ParseCliOptions calls this before
    // its branches for --calc, --batch and --all, so the combination is refused here and not taken
    // as one of those modes.
    if (options.Mode != TCliMode::Show && options.Mode != TCliMode::Explain)
        throw TUsageError("--format nelze spojit s --batch, --all, --steps ani --calc");
    const std::string operand = options.Decode ? "BAJTY" : "TEXT";
    if (operands.empty()) throw TUsageError("za --format FORMÁT chybí " + operand);
    if (operands.size() > 1)
        throw TUsageError("za --format FORMÁT patří právě jeden argument, " + operand +
                          Surplus(operands, 1, options.Decode));
    options.Text = TextOperand(operands[0], options.Decode);
    return options;
}

}  // namespace

bool TGivenValues::Has(const std::string& option) const { return values_.count(option) != 0; }

void TGivenValues::Take(const std::string& option, const std::string& value) {
    // emplace leaves an existing entry as it is and returns it, so given->second is the earlier
    // value when added is false. The comparison is by text: --codepage 1250 twice passes, but 1250
    // and 01250 count as different although both read as 1250. The value is recorded before it is
    // parsed.
    const auto [given, added] = values_.emplace(option, value);
    if (!added && given->second != value)
        throw TUsageError("volba " + option + " je zadána dvakrát s různými hodnotami (" + Quoted(given->second) +
                          " a " + Quoted(value) + "), platit může jen jedna");
}

// Runs in two stages. The loop sorts the words and throws at the first one it cannot take; the
// checks after it need the final mode, so that options may come in any order. A TUsageError is
// left to the caller, and main turns it into exit status 2. The operand texts are only converted
// to UTF-16 here; what they mean is judged when the command runs.
TCliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
    TCliOptions options;
    TGivenValues given;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    bool help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option starts with two dashes, so -5, a lone - and an empty word are operands. That
        // lets a negative number be typed as TEXT without any marker.
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            operands.push_back(argument);
        } else if (argument == "--") {
            // The first "--" is dropped; from then on each word is an operand, a second "--"
            // included.
            optionsEnded = true;
        } else if (argument == "--help") {
            // Only noted, so that a --separator standing after --help still counts and an unknown
            // option is still refused.
            help = true;
        } else if (argument == "--batch") {
            SetMode(options, TCliMode::Batch, argument);
        } else if (argument == "--explain") {
            SetMode(options, TCliMode::Explain, argument);
        } else if (argument == "--all") {
            SetMode(options, TCliMode::All, argument);
        } else if (argument == "--steps") {
            SetMode(options, TCliMode::Steps, argument);
        } else if (argument == "--calc") {
            SetMode(options, TCliMode::Calc, argument);
        } else if (argument == "--short") {
            options.Short = true;
        } else if (argument == "--decode") {
            options.Decode = true;
        } else if (TakeFormatOption(arguments, i, given, options)) {
        } else if (argument == "--separator") {
            options.Separator = ParseSeparator(ValueOf(arguments, i, given));
        } else if (argument == "--codepage") {
            options.CodePage = ParseCodePage(ValueOf(arguments, i, given));
        } else {
            throw TUsageError("neznámá volba " + argument +
                              " (TEXT, který začíná „--“, napište za dvě pomlčky, například bajty-cli 2 -- --5)");
        }
    }
    // --help shows the separator that the other options set; it needs no operands.
    if (help || (options.Mode != TCliMode::All && options.Mode != TCliMode::Batch && AsksForHelp(operands))) {
        // Returns before the combination checks, so --help --decode --explain still shows the
        // help. Two clashing modes do not get this far, as SetMode has already thrown. With --all
        // and --batch a first operand like -h is not a request for help: for --all it is the TEXT.
        options.Mode = TCliMode::Help;
        return options;
    }
    // Stands before CheckTeachingModes, so --decode --explain --short is refused with this
    // sentence and not with the one about --short.
    if (options.Decode && options.Mode == TCliMode::Explain)
        throw TUsageError("--decode bajty rozebere samo a nelze ho spojit s --explain");
    CheckTeachingModes(options);
    // Comes after CheckTeachingModes, where --short may have turned Show into Explain. Plain
    // --decode still has the mode Show and passes; --decode --all has All and is refused.
    if (options.ByteOrder && options.Mode != TCliMode::Show && options.Mode != TCliMode::Explain)
        throw TUsageError(
            "--byte-order platí jen pro zobrazení jedné proměnné a pro --decode, ne pro --all, --batch, "
            "--range, --steps ani --calc");
    if (options.Format) return FormatOperands(options, operands);
    if (options.Mode == TCliMode::Calc) return WithCalcOperands(options, operands);
    if (options.Mode == TCliMode::Batch) {
        if (!operands.empty())
            throw TUsageError("--batch čte požadavky ze standardního vstupu a další argumenty nepřijímá");
        return options;
    }
    if (options.Mode == TCliMode::All) {
        const std::string operand = options.Decode ? "BAJTY" : "TEXT";
        const std::string option = options.Decode ? "--decode --all" : "--all";
        if (operands.empty()) throw TUsageError("za " + option + " chybí " + operand);
        if (operands.size() > 1)
            throw TUsageError("za " + option + " patří právě jeden argument, " + operand +
                              Surplus(operands, 1, options.Decode));
        options.Text = TextOperand(operands[0], options.Decode);
        return options;
    }
    // Left here are Show, Explain and Steps, with --decode possible only for Show, and they share
    // the operands POZICE and one text.
    const std::string operand = options.Decode ? "BAJTY" : "TEXT";
    if (operands.empty()) throw TUsageError("chybí POZICE a " + operand);
    if (operands.size() == 1) throw TUsageError("za POZICÍ chybí " + operand);
    if (operands.size() > 2)
        throw TUsageError("argumenty jsou právě dva, POZICE a " + operand + Surplus(operands, 2, options.Decode));
    const auto position = ParsePosition(operands[0]);
    if (!position) throw TUsageError("POZICE musí být celé číslo, ne " + Quoted(operands[0]));
    // Any 32-bit number is accepted, so 99 is no usage error: without --decode, ShowOne answers it
    // with the list of positions and status 0.
    options.Position = *position;
    options.Text = TextOperand(operands[1], options.Decode);
    return options;
}

// Opens the rules of the unnamed namespace to parsers outside it; a refusal throws TUsageError.
// Repeated options are not noticed here, as that check lies in ValueOf.
char16_t SeparatorOption(const std::string& argument) { return ParseSeparator(argument); }
std::uint32_t CodePageOption(const std::string& argument) { return ParseCodePage(argument); }

}  // namespace bajty::cli
