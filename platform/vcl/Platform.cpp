// Setting up the process once, before any form is built.
#include "platform/vcl/Platform.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <string>

#include "platform/rtl/Random.h"
#include "platform/vcl/Accessibility.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Graphics.h"

namespace bajty::vcl {
namespace {

QColor Rgb(TColor color) { return QColor::fromRgb(ColorToRgb(color)); }

// The controls in the light grey of buttons and dialogs, whatever desktop theme is set.
void SetLook() {
    if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, Rgb(clBtnFace));
    palette.setColor(QPalette::Button, Rgb(clBtnFace));
    palette.setColor(QPalette::Base, Rgb(clWindow));
    palette.setColor(QPalette::WindowText, Rgb(clWindowText));
    palette.setColor(QPalette::Text, Rgb(clWindowText));
    palette.setColor(QPalette::ButtonText, Rgb(clWindowText));
    QApplication::setPalette(palette);
}

}  // namespace

TPlatformStartup::TPlatformStartup(const char* programPath) {
    rtl::Randomize();
    static std::string program;
    static char* arguments[2] = {nullptr, nullptr};
    static int count = 1;
    program = programPath ? programPath : "bajty";
    arguments[0] = program.data();
    application_ = std::make_unique<QApplication>(count, arguments);
    AddSubstituteFontsToConfiguration();
    RegisterSubstituteFonts();
    InstallFormAccessibility();
    SetLook();
    QApplication::setFont(QtFont(TFontData{}));
}

TPlatformStartup::~TPlatformStartup() {
    // The forms' windows must go while the Qt application they belong to still exists.
    Application.DestroyForms();
}

}  // namespace bajty::vcl
