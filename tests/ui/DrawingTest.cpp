// The banner line and the arrow on the window's canvas, through repaints and resizes.
#include "platform/rtl/Random.h"
#include "platform/vcl/FontMapping.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

const QColor Face = QColor::fromRgb(vcl::ColorToRgb(vcl::clBtnFace));

class DrawingTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        StartWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Width() == 800 && Form1->Height() == 600; }, 2000));
    }
    static void Tick(int count) {
        for (int i = 0; i < count; ++i) Form1->Timer1Timer(Form1->Timer1);
    }
    // The cell of banner position 1 to 20 below the text panel, where nothing else is drawn.
    static QRect Cell(int position) {
        const int height = vcl::MetricsOf(Form1->Canvas().Font).Height();
        return QRect(Form1->Width() / 2 - 150 + 14 * position, Form1->Height() - 48 + 2, 12, height - 2);
    }
    static int Ink(const QImage& image, const QRect& cell) { return CountPixelsOtherThan(image, cell, Face); }
};

// The share of red over green and blue: high for the shades of red, 0 for black and grey.
int RedInk(const QImage& image, const QRect& cell) {
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > c.green() + 60;
        }
    }
    return count;
}

TEST_F(DrawingTest, TheFirstColourChangeComesWithTick21) {
    rtl::RandSeed = 0x1234567;
    const std::uint32_t state = 0x1234567u * 134775813u + 1u;
    const vcl::TColor red = state >> 24;
    ASSERT_GT(red, 150u);
    for (int tick = 1; tick <= 20; ++tick) {
        Tick(1);
        EXPECT_EQ(BannerPosition, tick);
        EXPECT_EQ(Form1->Canvas().Font.Color, vcl::clWindowText);
        EXPECT_EQ(Form1->Canvas().Font.Name, u"Courier New");
    }
    const QImage black = Grab();
    EXPECT_GT(Ink(black, Cell(1)), 0);
    EXPECT_EQ(RedInk(black, Cell(1)), 0);
    Tick(1);
    EXPECT_EQ(BannerPosition, 1);
    EXPECT_EQ(Form1->Canvas().Font.Color, red);
    const QImage shaded = Grab();
    EXPECT_GT(RedInk(shaded, Cell(1)), 0);
    EXPECT_EQ(RedInk(shaded, Cell(2)), 0);
    EXPECT_GT(Ink(shaded, Cell(2)), 0);
}

TEST_F(DrawingTest, BannerCharactersStandAtTheirPitchBelowThePanel) {
    Tick(3);
    const QImage image = Grab();
    for (int position = 1; position <= 3; ++position) EXPECT_GT(Ink(image, Cell(position)), 0) << position;
    EXPECT_EQ(Ink(image, Cell(4)), 0);
    EXPECT_EQ(Cell(1).left(), 264);
    EXPECT_EQ(Cell(1).top(), 554);
}

TEST_F(DrawingTest, TheArrowAndTheBannerSurviveARepaint) {
    Show(2, u"1");
    Tick(20);
    Form1->Surface()->showMinimized();
    Form1->Surface()->showNormal();
    Form1->Surface()->repaint();
    const QImage image = Grab();
    for (int x = 350; x <= 390; ++x) EXPECT_TRUE(IsReddish(image.pixelColor(x, 59))) << "x = " << x;
    for (int position = 1; position <= 20; ++position) {
        if (BannerText[static_cast<std::size_t>(position - 1)] != u' ') {
            EXPECT_GT(Ink(image, Cell(position)), 0) << position;
        }
    }
}

TEST_F(DrawingTest, AResizeMovesTheBannerLineAndLeavesNothingAtTheOldPlace) {
    rtl::RandSeed = 0x1234567;  // a bright shade for the characters after the first wrap
    Tick(25);
    const QRect oldLine = Cell(1).united(Cell(20));
    Form1->SetWidth(1000);
    Form1->SetHeight(700);
    ASSERT_EQ(Form1->Width(), 1000);
    const QImage image = Grab();
    EXPECT_EQ(Ink(image, oldLine), 0);
    for (int position = 1; position <= 20; ++position) {
        if (BannerText[static_cast<std::size_t>(position - 1)] != u' ') {
            EXPECT_GT(Ink(image, Cell(position)), 0) << position;
        }
    }
    EXPECT_GT(RedInk(image, Cell(1).united(Cell(5))), 0);
    Tick(2);
    EXPECT_GT(Ink(Grab(), Cell(7)), 0);
}

}  // namespace
}  // namespace bajty::testing
