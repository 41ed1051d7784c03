// The yardstick of the program's start-up: an empty main window of the program's size,
// shown, painted and, like `kvqc --screenshot FILE`, saved as a picture, and the process
// ends. Time both whole processes side by side, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/empty_window /dev/shm/a.png
//   QT_QPA_PLATFORM=offscreen build/src/kvqc --install /dev/shm/site --screenshot /dev/shm/b.png
#include <QApplication>
#include <QImage>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(1050, 700);
    w.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (argc > 1) return w.grab().toImage().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    return 0;
}
