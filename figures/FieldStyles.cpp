// One light colour and one hatch per role; no two roles that meet in one figure share a hatch.
#include "figures/FieldStyles.h"

namespace bajty::figures {
namespace {

// Maps a field's role to its look: StyleOf holds the one table, and FillOf and InkOf read it, so
// cells, brackets and connecting lines of a role agree. Roles may share a style, which then tells
// them apart only by place and label. A new role needs a case in StyleOf, or it falls through to
// plain grey.
struct TStyle {
    TColor Light;
    TColor Ink;
    THatch Hatch;
};

constexpr TColor kRedLight{248, 204, 204}, kRedInk{190, 30, 45};
constexpr TColor kBlueLight{204, 222, 242}, kBlueInk{40, 90, 160};
constexpr TColor kGreenLight{206, 236, 200}, kGreenInk{40, 130, 60};
constexpr TColor kOrangeLight{253, 218, 176}, kOrangeInk{190, 95, 10};
constexpr TColor kPurpleLight{222, 218, 238}, kPurpleInk{100, 80, 160};
constexpr TColor kGreyLight{236, 236, 236}, kGreyInk{120, 120, 120};

TStyle StyleOf(TFieldRole role) {
    switch (role) {
    case TFieldRole::Sign:
    case TFieldRole::SignExtension:
    case TFieldRole::TerminatingZero:
        return {kRedLight, kRedInk, THatch::Cross};
    case TFieldRole::Exponent:
    case TFieldRole::Address:
        return {kBlueLight, kBlueInk, THatch::Diagonal};
    case TFieldRole::Fraction:
        return {kGreenLight, kGreenInk, THatch::BackDiagonal};
    case TFieldRole::IntegerBit:
    case TFieldRole::ElementSize:
        return {kOrangeLight, kOrangeInk, THatch::Vertical};
    case TFieldRole::Number:
    case TFieldRole::CodeUnit:
        return {kBlueLight, kBlueInk, THatch::Horizontal};
    case TFieldRole::TruthValue:
    case TFieldRole::Length:
        return {kPurpleLight, kPurpleInk, THatch::Horizontal};
    case TFieldRole::LengthByte:
        return {kPurpleLight, kPurpleInk, THatch::Vertical};
    case TFieldRole::Characters:
        return {kGreenLight, kGreenInk, THatch::Dots};
    case TFieldRole::RestOfBlock:
        return {kGreyLight, kGreyInk, THatch::None};
    }
    return {kGreyLight, kGreyInk, THatch::None};
}

// The hatch drawn between the light fill and the ink, so that the bits' digits stay readable.
TColor Softened(TColor ink) {
    // Averages the channel with two parts of white, then darkens it by 30. Red ink 190, 30, 45
    // becomes 203, 150, 155. Results stay between 140 and 225, so the narrowing to a byte loses
    // nothing.
    const auto mix = [](std::uint8_t c) { return static_cast<std::uint8_t>((c + 2 * 255) / 3 - 30); };
    return {mix(ink.R), mix(ink.G), mix(ink.B)};
}

}  // namespace

TFill FillOf(TFieldRole role) {
    const TStyle style = StyleOf(role);
    return {style.Light, style.Hatch, Softened(style.Ink)};
}

// The full ink, unlike the softened one in the hatch, for outlines and lines.
TColor InkOf(TFieldRole role) { return StyleOf(role).Ink; }

}  // namespace bajty::figures
