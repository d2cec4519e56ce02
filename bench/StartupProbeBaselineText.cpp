// A second reference for the start-up benchmark: the minimal window with one line of
// text, so that the cost of the font machinery alone shows.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "bench/ShownProbe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bajty::bench::InstallShownProbe();
    QWidget window;
    window.resize(800, 600);
    window.setWindowTitle(QStringLiteral("baseline"));
    QLabel label(QStringLiteral("Datové typy proměnných"), &window);
    label.move(8, 8);
    // The window's own idle work: a timer with nothing to do, at the banner's interval.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(100);
    window.show();
    return QApplication::exec();
}
