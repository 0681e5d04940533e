// The floor the program's start-up is measured against: a Qt Widgets window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
