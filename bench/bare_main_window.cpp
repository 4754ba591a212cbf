// The floor the program's start is measured against: a bare Qt program that loads the
// main window from TQ.DAT with QUiLoader, as the Qt examples load a window file, shows
// it, lets the window library handle what showing it queued, and ends.
//   bare_main_window TQ.DAT
#include <QApplication>
#include <QFile>
#include <QResource>
#include <QUiLoader>
#include <QWidget>

#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2 || !QResource::registerResource(QString::fromLocal8Bit(argv[1]), "/tq")) {
        std::cerr << "bare_main_window: give the path of TQ.DAT\n";
        return 2;
    }
    QFile file(":/tq/windows/TQ_WINDOW.ui");
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QUiLoader loader;
    QWidget* window = loader.load(&file);
    if (window == nullptr)
        return 1;
    window->show();
    QCoreApplication::processEvents();
    return 0;
}
