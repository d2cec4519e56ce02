// bajty-cli's help names list positions in words; they must be the catalogue's.
#include <gtest/gtest.h>

#include <string>

#include "commandline/CliOptions.h"
#include "core/TypeCatalogue.h"

namespace bajty::testing {
namespace {

// Collects, in catalogue order, the positions whose Kind tests false, joined as the help text
// writes them: with a comma and a space.
std::string KindlessPositions() {
    std::string list;
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        if (entry.Kind) continue;
        if (!list.empty()) list += ", ";
        list += std::to_string(entry.Position);
    }
    return list;
}

TEST(CliHelp, NamesThePositionsTheCatalogueHas) {
    const std::string help = cli::HelpText(u',', "z nastavení systému");
    // Positions start at 0, so the last one is the count less one.
    const std::string last = std::to_string(CataloguePositionCount - 1);
    EXPECT_NE(help.find("seznamu typů (0 až " + last + ")"), std::string::npos);
    // The newline is part of the expected text: the help must break its line right after the last
    // listed position, so rewrapping it fails here.
    EXPECT_NE(help.find("(" + KindlessPositions() + "\na čísla mimo 0 až " + last + ")"), std::string::npos);
    EXPECT_NE(help.find("AnsiString " + std::to_string(FirstPositionOf(vkAnsiRef))), std::string::npos);
    EXPECT_NE(help.find("UnicodeString " + std::to_string(FirstPositionOf(vkWideRef))), std::string::npos);
}

}  // namespace
}  // namespace bajty::testing
