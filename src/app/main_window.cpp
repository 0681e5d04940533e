#include "app/main_window.h"

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/toast_overlay.h"

#include <QLocale>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_navigator(new AppNavigator(this))
{
    setWindowTitle(u"Orvane"_s);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    resize(1366, 768);
    setCentralWidget(m_navigator);
    // Every named screen; "/auth" shows the sign-in check once it is built.
    AppPages::install(*m_navigator);
    // Made last, so it starts above the pages; it raises itself again for every toast.
    m_toasts = new ToastOverlay(this);
}
