// The banner line and the arrow on the window's canvas, through repaints and resizes.
#include <QPainter>
#include <QScreen>
#include <algorithm>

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

// What the canvas keeps, alone, over an area larger than any size the window took.
QImage KeptDrawing() {
    QImage kept(1400, 1000, QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QPainter painter(&kept);
    Form1->Canvas().PaintOnto(painter, kept.rect());
    return kept;
}

int InkOf(const QImage& kept, const QRect& area) {
    int count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), kept.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), kept.width() - 1); ++x)
            count += qAlpha(kept.pixel(x, y)) != 0;
    return count;
}

// Resizes, maximise and restore, and at the end a change of the frame alone (on Qt's offscreen
// platform a full-screen window loses its frame of 2 pixels, and one as large as the screen
// keeps its client size), with ticks that come before the window has taken in each change.
TEST_F(DrawingTest, AfterResizesAndFrameChangesTheBannerStandsOnceWhereTheOuterSizePutsIt) {
    const QSize screen = Form1->Surface()->screen()->size();
    const auto settle = [] { QTest::qWait(30); };
    Tick(25);
    Form1->SetWidth(1000);
    Form1->SetHeight(700);
    Tick(3);
    Form1->Surface()->showMaximized();
    Tick(1);
    settle();
    Tick(2);
    Form1->Surface()->showNormal();
    settle();
    Form1->SetClientWidth(screen.width());
    Form1->SetClientHeight(screen.height());
    settle();
    Tick(2);
    const QSize framed(Form1->Width(), Form1->Height());
    Form1->Surface()->showFullScreen();
    Tick(1);
    settle();
    ASSERT_NE(QSize(Form1->Width(), Form1->Height()), framed) << "the frame did not change";
    ASSERT_EQ(Form1->ClientWidth(), screen.width()) << "the client area changed too";
    Tick(20);

    // The line's characters where the rule puts them now, each in its exact extent.
    const QImage kept = KeptDrawing();
    vcl::TCanvas& canvas = Form1->Canvas();
    int inLine = 0;
    for (int position = 1; position <= 20; ++position) {
        const std::u16string_view character = BannerText.substr(static_cast<std::size_t>(position - 1), 1);
        const vcl::TRect extent =
            canvas.TextExtentAt(Form1->Width() / 2 - 150 + 14 * position, Form1->Height() - 48, character);
        const int ink = InkOf(kept, QRect(extent.Left, extent.Top, extent.Width(), extent.Height()));
        if (character != u" ") {
            EXPECT_GT(ink, 0) << position;
        }
        inLine += ink;
    }
    EXPECT_EQ(InkOf(kept, kept.rect()), inLine) << "banner characters linger outside the line";
}

}  // namespace
}  // namespace bajty::testing
