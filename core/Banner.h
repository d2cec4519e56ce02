// The banner line that runs along the bottom of the window and of the web page, one character
// at a time: one text for both front ends.
#pragma once

#include <string_view>

namespace bajty {

inline constexpr std::u16string_view BannerText = u"Paměť je řada bajtů.";
static_assert(BannerText.size() == 20);

}  // namespace bajty
