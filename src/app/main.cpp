#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QString::fromUtf8("레미콘 품질관리 시스템"));
    w.resize(1050, 700);
    w.show();
    return app.exec();
}
