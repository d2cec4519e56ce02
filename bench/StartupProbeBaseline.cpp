// The baseline of the start-up benchmark: the least a Qt 6 Widgets program does to show
// an 800 x 600 window.
#include <QApplication>
#include <QWidget>

#include "bench/ShownProbe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bajty::bench::InstallShownProbe();
    QWidget window;
    window.resize(800, 600);
    window.setWindowTitle(QStringLiteral("baseline"));
    window.show();
    return QApplication::exec();
}
