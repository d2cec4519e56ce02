// The decimal separator named in the report of a real number that could not be read.
#include "ui/SeparatorNote.h"

#include <cstdio>

#include "core/VariableKinds.h"

namespace bajty {
namespace {

// "čárka, U+002C": the character's Czech name where it has a common one, and its code.
std::u16string Described(char16_t separator) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(separator));
    std::u16string described;
    if (separator == u',') described = u"čárka, ";
    if (separator == u'.') described = u"tečka, ";
    if (separator == u'\u066B') described = u"arabský desetinný oddělovač, ";
    for (const char* c = code; *c != '\0'; ++c) described += static_cast<char16_t>(*c);
    return described;
}

}  // namespace

std::optional<std::u16string> SeparatorNote(TVariableKind kind, std::u16string_view text, char16_t separator) {
    if (KindFacts(kind).Family != TKindFamily::RealNumber) return std::nullopt;
    const bool foreign = (separator != u'.' && text.find(u'.') != std::u16string_view::npos) ||
                         (separator != u',' && text.find(u',') != std::u16string_view::npos);
    if (!foreign) return std::nullopt;
    const std::u16string shown(1, separator);
    return u"Program čte desetinná čísla s oddělovačem „" + shown + u"“ (" + Described(separator) +
           u"), jak ho určuje regionální nastavení systému; napište například 1" + shown + u"5.";
}

}  // namespace bajty
