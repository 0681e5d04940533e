#include "app/session/session_ui_host.h"

#include "app/core/container.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QFont sized(const QFont &base, int pixelSize, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// White in light mode; in dark mode the theme's dark surface of panels and cards.
QColor leaveDialogBackground(const UserstateController *controller)
{
    return ThemeHelper::roles(controller && controller->isDarkThemeInForce()).surface;
}

} // namespace

LoadingDialog::LoadingDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"loadingDialog"_s);
    setModal(true);
    setWindowTitle(u"Alert"_s);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ThemeHelper::roles(false).text);
    setPalette(colours);

    // The dialog's own title, with 20 of space above and below it, over the shared boxed
    // "Please wait" indicator. White, since the ink of light mode is the background here.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    CustomText::Style title = CustomText::style(20, 500, Qt::AlignHCenter, 1);
    title.color = ThemeHelper::roles().onPrimary;
    layout->addWidget(new CustomText(windowTitle(), title, this));
    layout->addSpacing(20);
    layout->addWidget(new CustomLoading(this), 0, Qt::AlignHCenter);
}

LeaveAppDialog::LeaveAppDialog(UserstateController *controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(u"leaveAppDialog"_s);
    setModal(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, leaveDialogBackground(controller));
    setPalette(colours);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(20);

    initAppAssets();
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QIcon(u":/assets/svg/exit_illu.svg"_s).pixmap(200, 160));
    layout->addWidget(picture);
    layout->addSpacing(15);

    auto *question = new QLabel(u"Are you Sure You Want to Leave ?"_s, this);
    question->setAlignment(Qt::AlignCenter);
    question->setFont(sized(font(), 20, QFont::Medium));
    layout->addWidget(question);
    layout->addSpacing(2);
    auto *hint = new QLabel(u"Click to proceed"_s, this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(sized(font(), 12, QFont::Light));
    layout->addWidget(hint);
    layout->addSpacing(20);

    m_no = new QPushButton(u"No"_s, this);
    m_yes = new QPushButton(u"Yes"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    for (QPushButton *button : {m_no, m_yes}) {
        button->setFixedSize(200, 40);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addSpacing(20);
    setFixedWidth(500);

    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_yes, &QPushButton::clicked, this, &LeaveAppDialog::proceed);
}

// The question stays up while the session ends what must end before the window goes; when
// that fails the user can try again or stay.
void LeaveAppDialog::proceed()
{
    if (!m_controller) {
        accept();
        return;
    }
    m_yes->setEnabled(false);
    m_no->setEnabled(false);
    QCoro::connect(m_controller->closeAppHandler(), this, [this](bool mayClose) {
        if (mayClose) {
            accept();
            return;
        }
        m_yes->setEnabled(true);
        m_no->setEnabled(true);
    });
}

SessionUiHost *SessionUiHost::create(QWidget *window)
{
    auto *controller = Container::find<UserstateController>();
    return controller ? new SessionUiHost(controller, window) : nullptr;
}

SessionUiHost::SessionUiHost(UserstateController *controller, QWidget *window)
    : QObject(window)
    , m_controller(controller)
    , m_window(window)
{
    connect(controller, &UserstateController::loadingDialogRequested, this,
            &SessionUiHost::showLoadingDialog);
    connect(controller, &UserstateController::loadingDialogDismissed, this,
            &SessionUiHost::closeLoadingDialog);
}

void SessionUiHost::showLoadingDialog()
{
    if (m_loading || !m_window)
        return;
    m_loading = new LoadingDialog(m_window);
    m_loading->setAttribute(Qt::WA_DeleteOnClose);
    m_loading->open();
}

// The closed dialog is deleted later; forgetting it now lets a showLoading that comes before
// that deletion open a new one instead of finding the closing one still there.
void SessionUiHost::closeLoadingDialog()
{
    if (LoadingDialog *dialog = std::exchange(m_loading, nullptr))
        dialog->accept();
}

void SessionUiHost::handleCloseEvent(QCloseEvent *event)
{
    if (m_closeConfirmed) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_leave) {
        m_leave->raise();
        return;
    }
    m_leave = new LeaveAppDialog(m_controller, m_window);
    m_leave->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_leave, &QDialog::finished, this, [this](int result) {
        if (result != QDialog::Accepted || !m_window)
            return;
        m_closeConfirmed = true;
        m_window->close();
    });
    m_leave->open();
}
