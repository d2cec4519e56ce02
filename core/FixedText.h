// A short UTF-16 text kept in place, with no memory of its own to obtain: the texts of a display.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace bajty {

// Capacity counts UTF-16 code units, not characters. The units lie inside the object, so a copy is
// a text of its own.
template <std::size_t Capacity>
class TFixedText {
public:
    constexpr TFixedText() = default;
    constexpr TFixedText(std::u16string_view text) { *this += text; }

    // The view points into this object and must not outlive it; text appended later does not show
    // in a view taken earlier.
    constexpr std::u16string_view View() const { return {units_.data(), size_}; }
    constexpr operator std::u16string_view() const { return View(); }
    operator std::u16string() const { return Text(); }
    std::u16string Text() const { return std::u16string(View()); }
    // A position beyond size() throws std::out_of_range, as the view's substr does; a count that
    // reaches too far is cut to the end.
    std::u16string substr(std::size_t position, std::size_t count = std::u16string_view::npos) const {
        return std::u16string(View().substr(position, count));
    }
    constexpr std::size_t size() const { return size_; }
    constexpr char16_t operator[](std::size_t i) const { return units_[i]; }

    constexpr TFixedText& operator+=(std::u16string_view text) {
        // Fitting is the caller's duty: Capacity must be chosen for the longest text, as nothing
        // here grows or truncates.
        assert(size_ + text.size() <= Capacity);
        for (const char16_t unit : text) units_[size_++] = unit;
        return *this;
    }
    constexpr TFixedText& operator+=(char16_t unit) {
        assert(size_ < Capacity);
        units_[size_++] = unit;
        return *this;
    }

    // Taking the left side by value lets a chain of additions go on appending to one string.
    friend std::u16string operator+(std::u16string a, const TFixedText& b) { return a.append(b.View()); }
    friend std::u16string operator+(const TFixedText& a, std::u16string_view b) { return a.Text().append(b); }
    friend constexpr bool operator==(const TFixedText& a, const TFixedText& b) { return a.View() == b.View(); }
    friend constexpr bool operator==(const TFixedText& a, std::u16string_view b) { return a.View() == b; }

private:
    // Only the first size_ units are text. A full array has no terminating zero, so readers must
    // go by the size.
    std::array<char16_t, Capacity> units_{};
    std::size_t size_ = 0;
};

}  // namespace bajty
