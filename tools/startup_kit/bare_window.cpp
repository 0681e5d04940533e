// The floors the program's start-up is measured against: a Qt Widgets window and nothing else
// ("Bare"), and, built with SIGN_IN_FORM, the least window a sign-in can be: a title, a field
// and a button in a layout ("Form"). The second pays what any window with text pays before it
// is mapped (the font database, text shaping, the layout's size hints) and the first does not.
#include <QApplication>
#include <QWidget>
#ifdef SIGN_IN_FORM
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
#ifdef SIGN_IN_FORM
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Sign in")));
    column->addWidget(new QLineEdit);
    column->addWidget(new QPushButton(QStringLiteral("Continue")));
    window.setWindowTitle(QStringLiteral("Form"));
#else
    window.setWindowTitle(QStringLiteral("Bare"));
#endif
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
