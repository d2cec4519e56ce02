// e2e_shaped_text: a text drawn by Qt in the window's font ("Tahoma", 11 pixels, no kerning),
// black on white, shaped as a plain widget draws it or, with "unshaped", glyph by glyph, into a
// PNG picture: what the end-to-end test compares the window's text with.
// Usage: e2e_shaped_text OUTPUT.png TEXT [unshaped]   (on Qt's offscreen platform)
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Platform.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: e2e_shaped_text OUTPUT.png TEXT [unshaped]\n");
        return 2;
    }
    bajty::vcl::TPlatformStartup platform(argv[0]);
    QFont font = bajty::vcl::QtFont(bajty::vcl::TFontData{});
    const bool unshaped = argc > 3 && std::strcmp(argv[3], "unshaped") == 0;
    font.setStyleStrategy(unshaped ? QFont::PreferNoShaping : QFont::PreferDefault);
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 20, QString::fromUtf8(argv[2]));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
