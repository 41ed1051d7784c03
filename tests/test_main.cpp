#include <gtest/gtest.h>

#include <QApplication>

// Every test program gets a QApplication (offscreen under CTest), so widget and
// painting tests work in any layer; pure tests simply never touch it.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
