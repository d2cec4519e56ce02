// The form's surface: what the canvas draws stays through repaints, lies over labels and
// under windowed controls; the outer size, the tab order, fonts and label sizing.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QFile>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/vcl/Edit.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

using bajty::testing::CountPixels;
using bajty::testing::CountPixelsOtherThan;

// Empty-area checks count the pixels that differ from this colour, so they hold only while the
// form paints its own surface with clBtnFace.
const QColor Face = QColor::fromRgb(ColorToRgb(clBtnFace));
const QColor Red = QColor::fromRgb(ColorToRgb(clRed));

class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

class FormTest : public ::testing::Test {
protected:
    // The size is fixed before the window is shown because the tests below use absolute
    // coordinates within 400 by 300. A failed ASSERT here keeps the test body from running, so no
    // test reads pixels of a window that was never exposed.
    void SetUp() override {
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    // grab() has the widget and its children paint themselves into a new pixmap. Each call is
    // therefore a repaint of its own, unlike reading the window's backing store, which shows what
    // is already there.
    QImage Grab() const { return form.Surface()->grab().toImage(); }
    // The line runs leftwards from x = 300 to x = 20, both ends drawn, so its middle row holds 300
    // - 20 + 1 = 281 red pixels. A width of 3 centred on y covers the rows y - 1 to y + 1. The pen
    // keeps its colour and width afterwards.
    void DrawRedLine(int y) {
        form.Canvas().Pen.Color = clRed;
        form.Canvas().Pen.Width = 3;
        form.Canvas().MoveTo(300, y);
        form.Canvas().LineTo(20, y);
    }
    TPlainForm form;
};

TEST_F(FormTest, DrawingStaysThroughRepaintsAndHiding) {
    DrawRedLine(100);
    EXPECT_EQ(CountPixels(Grab(), QRect(20, 100, 281, 1), Red), 281);
    // Hiding, minimizing and restoring each give the window a reason to paint anew, so a drawing
    // that lived only in the last painted frame would be gone by the next grab.
    form.Surface()->hide();
    form.Surface()->showMinimized();
    form.Surface()->showNormal();
    form.Surface()->repaint();
    const QImage after = Grab();
    EXPECT_EQ(CountPixels(after, QRect(20, 100, 281, 1), Red), 281);
    // The outer rows may lose a few pixels at the ends of the line: more than 275 of 281 lets at
    // most 5 be missing. Rows 96 and 97 lie clear of the line's rows 99 to 101 and must hold no
    // red.
    EXPECT_GT(CountPixels(after, QRect(20, 99, 281, 1), Red), 275);
    EXPECT_EQ(CountPixels(after, QRect(20, 96, 281, 2), Red), 0);
}

TEST_F(FormTest, DrawingLiesOverLabelsAndUnderWindowedControls) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(u"WWWWWWWWWWWWWWWWWWWW");
    label->SetTop(95);
    label->SetLeft(20);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    // The edit covers x 200 to 279 and y 90 to 110, so the line at y = 100 has to pass beneath it.
    // The counts below therefore look at 170 pixels left of it, at its whole area, and at 15
    // pixels to its right.
    edit->SetBounds(200, 90, 80, 21);
    DrawRedLine(100);
    label->SetCaption(u"MMMMMMMMMMMMMMMMMMMMMMM");  // the label paints again
    const QImage image = Grab();
    EXPECT_EQ(CountPixels(image, QRect(20, 100, 170, 1), Red), 170);
    EXPECT_EQ(CountPixels(image, QRect(200, 90, 80, 21), Red), 0);
    EXPECT_EQ(CountPixels(image, QRect(285, 100, 15, 1), Red), 15);
}

// The canvas draws onto the window itself, as a device context does: what the window shows
// has the drawing before any event is handled, and still not over a windowed control.
TEST_F(FormTest, DrawingIsShownAtOnceWithoutAPaintEvent) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(200, 90, 80, 21);
    // The new edit's pending events are handled first. From here until the backing store is read
    // no event runs, so red pixels found there come from the canvas calls themselves.
    QCoreApplication::processEvents();
    DrawRedLine(100);
    form.Canvas().Font.Color = clRed;
    form.Canvas().Brush.Color = clWhite;
    form.Canvas().TextOut(50, 200, u"W");
    // The cast succeeds only where the window's backing store paints into a QImage, as raster
    // stores do; the ASSERT stops the test on any other paint device instead of reading through a
    // null pointer.
    const auto* shown = dynamic_cast<const QImage*>(form.Surface()->backingStore()->paintDevice());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(CountPixels(*shown, QRect(20, 100, 170, 1), Red), 170);
    EXPECT_EQ(CountPixels(*shown, QRect(285, 100, 15, 1), Red), 15);
    EXPECT_EQ(CountPixels(*shown, QRect(200, 90, 80, 21), Red), 0);
    // The extent is asked for at the same point and for the same text as TextOut, so it bounds
    // both the brush's white background and the glyph. Glyph edges may be blended with the
    // background, which is why the ink is counted as reddish and not as exact red.
    const TRect extent = form.Canvas().TextExtentAt(50, 200, u"W");
    const QRect text(extent.Left, extent.Top, extent.Width(), extent.Height());
    EXPECT_GT(CountPixels(*shown, text, Qt::white), 0);
    EXPECT_GT(bajty::testing::CountReddish(*shown, text), 0);
    // A repaint shows the very same pixels.
    const QImage shownText = shown->copy(text).convertToFormat(QImage::Format_RGB32);
    // Both images are brought to one format because QImage treats images of different formats as
    // unequal even when they look the same.
    EXPECT_EQ(shownText, Grab().copy(text).convertToFormat(QImage::Format_RGB32));
}

TEST_F(FormTest, TextIsDrawnOnTheBrushAndEraseGivesTheSurfaceBack) {
    TCanvas& canvas = form.Canvas();
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clWhite;
    // Ž carries its mark above a capital, so the extent has to reach that high too: Erase gets
    // only this rectangle, and the check after it reads the same one.
    canvas.TextOut(50, 200, u"Ž");
    const TRect extent = canvas.TextExtentAt(50, 200, u"Ž");
    const QRect area(extent.Left, extent.Top, extent.Width(), extent.Height());
    const QImage drawn = Grab();
    EXPECT_GT(CountPixels(drawn, area, Qt::white), 0);
    EXPECT_GT(bajty::testing::CountReddish(drawn, area), 0);
    canvas.Erase(extent);
    EXPECT_EQ(CountPixelsOtherThan(Grab(), area, Face), 0);
}

TEST_F(FormTest, TheCanvasGrowsWithTheFormAndKeepsWhatItHolds) {
    DrawRedLine(100);
    // At a client width of 200 the part of the line from x = 200 to 300 is outside the form. All
    // 281 pixels must be back after the form grows again, so narrowing may not cut the stored
    // drawing.
    form.SetClientWidth(200);
    form.SetClientWidth(500);
    // The second line lies beyond the first width of 400, where the canvas had no room before. The
    // pen is still 3 wide from DrawRedLine, hence the three rows from 249.
    form.Canvas().Pen.Color = clRed;
    form.Canvas().MoveTo(480, 250);
    form.Canvas().LineTo(490, 250);
    const QImage image = Grab();
    EXPECT_EQ(CountPixels(image, QRect(20, 100, 281, 1), Red), 281);
    EXPECT_GT(CountPixels(image, QRect(480, 249, 11, 3), Red), 0);
}

TEST_F(FormTest, WidthAndHeightAreTheOuterSize) {
    form.SetWidth(320);
    form.SetHeight(240);
    const QRect frame = form.Surface()->frameGeometry();
    EXPECT_EQ(form.Width(), 320);
    EXPECT_EQ(form.Height(), 240);
    EXPECT_EQ(frame.width(), 320);
    // What the frame adds is taken from the window itself, so the check holds for a frame of any
    // width, even none.
    EXPECT_EQ(form.ClientWidth(), 320 - (frame.width() - form.Surface()->width()));
}

// Qt's offscreen windows have a frame of 2 pixels that a full-screen window loses; a window
// as large as the screen keeps its client size then, and only its frame changes.
TEST_F(FormTest, AChangeOfTheFrameAloneRaisesOnResize) {
    const QSize screen = form.Surface()->screen()->size();
    form.SetClientWidth(screen.width());
    form.SetClientHeight(screen.height());
    // Size events of the two calls above get time to arrive before the handler is set, so that
    // what is reported later comes from the change of state.
    QTest::qWait(50);
    std::vector<QSize> reported;
    form.OnResize = [&](TObject*) { reported.emplace_back(form.Width(), form.Height()); };
    const QSize framed(form.Width(), form.Height());
    // Without a frame the outer size would not change on going full screen, and the waits below
    // would have nothing to wait for.
    ASSERT_GT(framed.width(), screen.width()) << "the offscreen window has no frame";
    form.Surface()->showFullScreen();
    // Several reports may come while the window changes state, so the last one is compared and not
    // their number. The emptiness check is needed only here: once this wait has succeeded, the
    // list has a last element for the second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.empty() && reported.back() == screen; }, 2000));
    EXPECT_EQ(form.ClientWidth(), screen.width());
    form.Surface()->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.back() == framed; }, 2000));
    EXPECT_EQ(form.ClientWidth(), screen.width());
}

// Ink per letter of a heading against a plain label of the same text: a bold face that
// draws as thin as the regular one is drawn emboldened.
TEST_F(FormTest, BoldLabelsCarryMoreInkPerLetterThanPlainOnes) {
    const std::u16string caption = u"Adresa paměti";
    // Two labels that differ only in style and height on the form; the style is set before the
    // caption, so the label takes its size from the final font.
    const auto addLabel = [&](int top, TFontStyles style) {
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->Font().SetStyle(style);
        label->SetTop(top);
        label->SetLeft(10);
        label->SetCaption(caption);
        return label;
    };
    const TLabel* plain = addLabel(10, 0);
    const TLabel* bold = addLabel(40, fsBold);
    const QImage image = Grab();
    // Darkness is summed as 255 minus the grey value, so a black pixel adds 255 and a white one
    // nothing. One column past the right edge is included, which catches strokes that reach just
    // beyond the label's bounds.
    const auto ink = [&](const TLabel* label) {
        double dark = 0;
        const TRect b = label->BoundsRect();
        for (int y = b.Top; y < b.Bottom; ++y)
            for (int x = b.Left; x < b.Right + 1; ++x) dark += 255 - qGray(image.pixel(x, y));
        return dark / 12;  // letters of the caption
    };
    EXPECT_GT(ink(bold), 1.35 * ink(plain));
    // This part means something only where the name resolves to Tahoma itself; with a substitute
    // font the embolden decision may differ.
    if (FamilyFor(u"Tahoma") == QStringLiteral("Tahoma")) {
        // Wine's Tahoma Bold has the regular outlines at bold advances.
        EXPECT_TRUE(ResolveFont(bold->Font().Data()).Embolden);
        EXPECT_GT(bold->Width(), plain->Width());
    }
    EXPECT_FALSE(ResolveFont(plain->Font().Data()).Embolden);
    // A bold face whose strokes are bold is drawn once, as it stands.
    if (QRawFont::fromFont(QtFont(TFontData{u"DejaVu Sans", -11, clWindowText, fsBold})).familyName() ==
        QStringLiteral("DejaVu Sans")) {
        EXPECT_FALSE(ResolveFont(TFontData{u"DejaVu Sans", -11, clWindowText, fsBold}).Embolden);
    }
}

TEST_F(FormTest, TabOrderMovesTheOthersAlongAndHiddenControlsTakeNoFocus) {
    auto* a = new TEdit(&form);
    auto* b = new TEdit(&form);
    auto* c = new TEdit(&form);
    for (TEdit* edit : {a, b, c}) edit->SetParent(&form);
    EXPECT_EQ(c->TabOrder(), 2);
    // The edits start as a 0, b 1, c 2. Moving c to 0 pushes the others back by one, giving c, a,
    // b. Tab from c thus reaches a, and with b hidden the next Tab wraps round to c.
    c->SetTabOrder(0);
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    c->SetFocus();
    QTest::keyClick(c->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(a->Focused());
    b->SetVisible(false);
    QTest::keyClick(a->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(c->Focused());
}

TEST_F(FormTest, ControlsTakeTheFormsFontUntilGivenTheirOwn) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    form.Font().SetHeight(-13);
    EXPECT_EQ(label->Font().Height(), -13);
    // Setting only the name ends the link to the form's font as a whole: the label keeps the
    // height of -13 it had at that moment, and the later -11 reaches the canvas but not the label.
    label->Font().SetName(u"Courier");
    form.Font().SetHeight(-11);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Font().Height(), -13);
    EXPECT_EQ(form.Canvas().Font.Height, -11);
}

TEST(FontMappingTest, CourierNamesGetAMonospacedFontAndUnknownOnesASans) {
    EXPECT_EQ(FamilyFor(u"Courier"), FamilyFor(u"Courier New"));
    EXPECT_TRUE(QFontInfo(QtFont(TFontData{u"Courier", -11, clBlack, 0})).fixedPitch());
    EXPECT_FALSE(QFontInfo(QtFont(TFontData{u"No Such Font", -11, clBlack, 0})).fixedPitch());
    // The checks on the real Tahoma faces run only where Wine's font file is installed.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(FamilyFor(u"Tahoma"), QStringLiteral("Tahoma"));
        // The files added to the font configuration at start-up are the faces Qt draws with,
        // the bold one for bold text.
        EXPECT_EQ(QFontInfo(QtFont(TFontData{u"Tahoma", -11, clBlack, 0})).family(), QStringLiteral("Tahoma"));
        // QRawFont tells which face is really used. Its weight shows that bold text gets the bold
        // file and not the regular one under a bold request.
        const QRawFont bold = QRawFont::fromFont(QtFont(TFontData{u"Tahoma", -11, clBlack, fsBold}));
        EXPECT_EQ(bold.familyName(), QStringLiteral("Tahoma"));
        EXPECT_GE(bold.weight(), QFont::Bold);
    }
}

TEST(FontMappingTest, TahomaIsThirteenPixelsHighAtMinusEleven) {
    if (FamilyFor(u"Tahoma") != QStringLiteral("Tahoma")) GTEST_SKIP() << "Tahoma (fonts-wine) is not installed";
    // A negative height asks for the em size, as in Windows, so the line is taller than 11: 13
    // pixels, 11 of them above the baseline.
    const TTextMetrics metrics = MetricsOf(TFontData{u"Tahoma", -11, clBlack, 0});
    EXPECT_EQ(metrics.Height(), 13);
    EXPECT_EQ(metrics.Ascent, 11);
}

TEST_F(FormTest, LabelsSizeThemselvesOrWrapInTheirFixedSize) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(u"Vyberte typ proměnné");
    EXPECT_EQ(label->Width(), TextWidthOf(label->Font().Data(), u"Vyberte typ proměnné"));
    EXPECT_EQ(label->Height(), MetricsOf(label->Font().Data()).Height());
    auto* fixed = new TLabel(&form);
    fixed->SetParent(&form);
    // Automatic sizing goes off before the bounds and caption are set; otherwise the caption would
    // size the label, and the 40 by 40 box would not stay.
    fixed->SetAutoSize(false);
    fixed->SetBounds(100, 0, 40, 40);
    fixed->SetCaption(u"Obsah binárně");
    fixed->SetWordWrap(true);
    EXPECT_EQ(fixed->Width(), 40);
    EXPECT_EQ(fixed->Height(), 40);
    const QImage image = Grab();
    const int lineHeight = MetricsOf(fixed->Font().Data()).Height();
    // Ink in both the first and the second line's height shows that the text was wrapped, and the
    // clean strip from x = 140 to 159 shows that none of it runs out past the right edge.
    EXPECT_GT(CountPixelsOtherThan(image, QRect(100, 0, 40, lineHeight), Face), 0);
    EXPECT_GT(CountPixelsOtherThan(image, QRect(100, lineHeight, 40, lineHeight), Face), 0);
    EXPECT_EQ(CountPixelsOtherThan(image, QRect(140, 0, 20, 40), Face), 0);
}

}  // namespace
}  // namespace bajty::vcl
