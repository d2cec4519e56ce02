// What the window shows and takes, for every front end made after it (the window and the web
// page): the fixed texts of its controls and the banner, and the lengths its edits take.
#pragma once

#include <string_view>

namespace bajty {

inline constexpr std::u16string_view WindowCaption = u"Datové typy proměnných";
inline constexpr std::u16string_view TypeListPrompt = u"Typ proměnné";
inline constexpr std::u16string_view TypeListLabel = u"Vyberte typ proměnné";
inline constexpr std::u16string_view ValueLabel = u"Napište obsah proměnné zvoleného typu";
inline constexpr std::u16string_view MemoryHeading = u"--------------  PAMĚŤ POČÍTAČE  -------------";
inline constexpr std::u16string_view AddressHeading = u"Adresa paměti";
inline constexpr std::u16string_view BitsHeading = u" Obsah binárně";
inline constexpr std::u16string_view HexHeading = u"Obsah  hexa";
inline constexpr std::u16string_view PointerCaption = u"Ukazatel";

// The banner line that runs along the bottom, one character at a time.
inline constexpr std::u16string_view BannerText = u"Paměť je řada bajtů.";
static_assert(BannerText.size() == 20);

// A byte's text is at most eight digits, with blanks around them: a paste of megabytes into a row
// edit is cut to this at once instead of being laid out whole.
inline constexpr int RowEditMaxLength = 64;
// The toolkit's own default: room for the longest exact value the analysis writes (Extended's
// smallest denormal has 11,495 significant digits), which a pupil may paste back. A paste costs the
// edit time that grows with the square of its length (a second for a quarter of a million
// characters), so without a limit a paste of megabytes would hold the window for minutes.
inline constexpr int ValueEditMaxLength = 32767;

}  // namespace bajty
