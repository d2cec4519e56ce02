// bajty-snapshot: renders the window after a sample display into a PNG picture, for the
// README. Runs in the folder of the data files, on Qt's offscreen platform.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "platform/rtl/Random.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Platform.h"
#include "ui/Unit1.h"

namespace {

// The list position and the value of the sample display, and how far the banner has run.
constexpr int SamplePosition = 5;
constexpr char16_t SampleValue[] = u"-2";
constexpr int BannerTicks = 34;

void ShowSample() {
    using bajty::Form1;
    Form1->Timer1->SetEnabled(false);
    Form1->ComboBox1->SetItemIndex(SamplePosition);
    Form1->ComboBox1Change(Form1->ComboBox1);
    Form1->Edit1->SetText(SampleValue);
    Form1->Button1Click(Form1->Button1);
    bajty::rtl::RandSeed = 7;
    for (int tick = 0; tick < BannerTicks; ++tick) Form1->Timer1Timer(Form1->Timer1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bajty-snapshot OUTPUT.png  (run in the folder of the data files)\n");
        return 2;
    }
    using bajty::vcl::Application;
    bajty::vcl::TPlatformStartup platform(argv[0]);
    Application.Initialize();
    Application.CreateForm(bajty::Form1);
    bajty::Form1->Show();
    QApplication::processEvents();
    ShowSample();
    QApplication::processEvents();
    const bool saved = bajty::Form1->Surface()->grab().toImage().save(QString::fromLocal8Bit(argv[1]));
    Application.DestroyForms();
    if (!saved) std::fprintf(stderr, "bajty-snapshot: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
