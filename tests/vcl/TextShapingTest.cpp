// Arabic letters join in the controls' text: each control draws the text as Qt draws it shaped
// in a plain widget of the same font, and that differs from the letters drawn unjoined.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/vcl/Edit.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Checks Arabic shaping by comparing pixels. Each test puts the same text into one control of a
// shown form, grabs what the control draws and compares it with a reference built from plain Qt
// classes with the control's own font and size. The reference is made twice, with Qt's default
// strategy and with shaping turned off. The first must equal the control's image and the second
// must differ from the first.
class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

// "Arabic decimal separator" in Arabic: letters that join on both sides.
constexpr std::u16string_view Arabic = u"فاصل عشري عربي";

// The strategy set here replaces whatever QtFont chose. PreferNoShaping makes Qt leave out the
// joining of letters where it can.
QFont Shaped(const TFontData& font, QFont::StyleStrategy strategy = QFont::PreferDefault) {
    QFont qt = QtFont(font);
    qt.setStyleStrategy(strategy);
    return qt;
}

// QImage counts images of different formats as unequal, so all grabs are brought to one format,
// without alpha, before they are compared.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class TextShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    TPlainForm form;
};

TEST_F(TextShapingTest, AnEditDrawsArabicAsAPlainLineEditShapesIt) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(8, 80, 201, 21);
    edit->SetText(Arabic);
    const auto plain = [&](QFont::StyleStrategy strategy) {
        QLineEdit line;
        line.setTextMargins(0, 0, 0, 0);
        line.setFont(Shaped(edit->Font().Data(), strategy));
        line.resize(edit->Width(), edit->Height());
        line.setText(ToQString(Arabic));
        // A line edit scrolls its text to keep the cursor in view, so the reference takes the same
        // cursor position.
        line.setCursorPosition(edit->LineEdit()->cursorPosition());
        return Grab(&line);
    };
    // The reference line never has the focus; a caret in the edit would make the images differ.
    edit->LineEdit()->clearFocus();
    EXPECT_EQ(Grab(edit->Widget()), plain(QFont::PreferDefault));
    // Without this difference the comparison above would also pass for unjoined letters.
    EXPECT_NE(plain(QFont::PreferDefault), plain(QFont::PreferNoShaping));
}

TEST_F(TextShapingTest, ThePanelDrawsArabicAsAPlainTextEditShapesIt) {
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(8, 100, 300, 100);
    memo->Lines().SetText(Arabic);
    const auto plain = [&](QFont::StyleStrategy strategy) {
        QPlainTextEdit text;
        // Qt's default margin is 4; another margin than the panel's would shift the text and break
        // the equality.
        text.document()->setDocumentMargin(2);
        text.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text.setFont(Shaped(memo->Font().Data(), strategy));
        text.resize(memo->Width(), memo->Height());
        text.setPlainText(ToQString(Arabic));
        return Grab(text.viewport());
    };
    EXPECT_EQ(Grab(memo->TextEdit()->viewport()), plain(QFont::PreferDefault));
    EXPECT_NE(plain(QFont::PreferDefault), plain(QFont::PreferNoShaping));
}

TEST_F(TextShapingTest, ALabelPaintsArabicAsQtShapesIt) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAutoSize(false);
    label->SetBounds(8, 8, 200, 16);
    label->SetCaption(Arabic);
    const auto painted = [&](QFont::StyleStrategy strategy) {
        QImage image(label->Width(), label->Height(), QImage::Format_RGB32);
        image.fill(QColor::fromRgb(ColorToRgb(clBtnFace)));
        QPainter painter(&image);
        painter.setFont(Shaped(label->Font().Data(), strategy));
        painter.setPen(QColor::fromRgb(ColorToRgb(label->Font().Color())));
        // drawText takes the baseline, so the ascent as y puts the top of the text at the image's
        // top edge.
        painter.drawText(0, MetricsOf(label->Font().Data()).Ascent, ToQString(Arabic));
        return image;
    };
    // The label is painted on the form's surface, so its 200 by 16 rectangle is cut out of the
    // form's image.
    const QImage window = Grab(form.Surface()).copy(label->Left(), label->Top(), label->Width(), label->Height());
    EXPECT_EQ(window, painted(QFont::PreferDefault));
    EXPECT_NE(painted(QFont::PreferDefault), painted(QFont::PreferNoShaping));
}

}  // namespace
}  // namespace bajty::vcl
