// What is drawn on the window's canvas: the pointer arrow and the banner line.
#include <array>

#include "platform/rtl/Random.h"
#include "ui/Unit1.h"

namespace bajty {

std::int32_t BannerPosition = 0;

namespace {

// Where each banner character was drawn and in which colour, so that the line can be moved
// when the window's outer size changes; index 0 stands for BannerText's first character.
struct TBannerCell {
    bool Drawn = false;
    int X = 0;
    int Y = 0;
    vcl::TColor Color = vcl::clWindowText;
};

std::array<TBannerCell, BannerText.size()> BannerCells;

// The line's place for the outer size the window has now: X of position 1 to 20 and Y.
struct TBannerPlace {
    int Left = 0;
    int Y = 0;
    int X(int position) const { return Left + 14 * position; }
};

TBannerPlace BannerPlace() { return TBannerPlace{Form1->Width() / 2 - 150, Form1->Height() - 48}; }

std::u16string_view BannerCharacter(int position) {
    return BannerText.substr(static_cast<std::size_t>(position - 1), 1);
}

}  // namespace

void DrawPointerArrow() {
    if (!PointerLabel) return;
    vcl::TCanvas& canvas = Form1->Canvas();
    const int left = PointerLabel->Left();
    const int top = PointerLabel->Top();
    canvas.Pen.Color = vcl::clRed;
    canvas.Pen.Width = 3;
    canvas.MoveTo(390, top + 6);
    canvas.LineTo(350, top + 6);
    canvas.MoveTo(left + 80, top + 6);
    canvas.LineTo(left + 72, top + 3);
    canvas.MoveTo(left + 80, top + 6);
    canvas.LineTo(left + 72, top + 9);
    canvas.Pen.Color = vcl::clBlack;
    canvas.Pen.Width = 1;
}

void DrawBannerStep() {
    // The frame can have changed the outer size since the last tick without the client area
    // changing: the characters drawn so far go to the line's new place first.
    MoveBannerLine();
    vcl::TCanvas& canvas = Form1->Canvas();
    canvas.Font.Name = u"Courier New";
    BannerPosition = BannerPosition + 1;
    if (BannerPosition > static_cast<std::int32_t>(BannerText.size())) {
        BannerPosition = 1;
        canvas.Font.Color = rtl::Random(256);
    }
    const TBannerPlace place = BannerPlace();
    canvas.TextOut(place.X(BannerPosition), place.Y, BannerCharacter(BannerPosition));
    BannerCells[static_cast<std::size_t>(BannerPosition - 1)] =
        TBannerCell{true, place.X(BannerPosition), place.Y, canvas.Font.Color};
}

void TForm1::Timer1Timer(TObject*) { DrawBannerStep(); }

void TForm1::FormResize(TObject*) { MoveBannerLine(); }

// All old places are cleared before any character is drawn again, so that an old place
// that overlaps a new one cannot wipe a character already moved.
void MoveBannerLine() {
    if (!Form1) return;
    vcl::TCanvas& canvas = Form1->Canvas();
    const TBannerPlace place = BannerPlace();
    std::array<bool, BannerText.size()> moving{};
    for (std::size_t i = 0; i < BannerCells.size(); ++i) {
        const TBannerCell& cell = BannerCells[i];
        const int position = static_cast<int>(i) + 1;
        moving[i] = cell.Drawn && (cell.X != place.X(position) || cell.Y != place.Y);
        if (moving[i]) canvas.Erase(canvas.TextExtentAt(cell.X, cell.Y, BannerCharacter(position)));
    }
    const vcl::TColor color = canvas.Font.Color;
    for (std::size_t i = 0; i < BannerCells.size(); ++i) {
        if (!moving[i]) continue;
        TBannerCell& cell = BannerCells[i];
        const int position = static_cast<int>(i) + 1;
        cell.X = place.X(position);
        cell.Y = place.Y;
        canvas.Font.Color = cell.Color;
        canvas.TextOut(cell.X, cell.Y, BannerCharacter(position));
    }
    canvas.Font.Color = color;
}

void ForgetBannerLine() {
    BannerPosition = 0;
    BannerCells.fill(TBannerCell{});
}

}  // namespace bajty
