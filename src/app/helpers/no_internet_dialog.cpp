#include "app/helpers/no_internet_dialog.h"

#include "app/helpers/network_connection_helper.h"
#include "app/theme/theme_data.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NoInternetDialog::NoInternetDialog(QWidget *parent)
    : QDialog(parent)
{
    initAppAssets();
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // The rounded box; the dialog around it is transparent.
    auto *box = new QFrame(this);
    setSurface(box, 2, 20);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);

    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignHCenter);

    auto *picture = new SvgPicture(u":/assets/svg/noInternet.svg"_s, QSize(), box);
    picture->setHeight(160);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(new CustomText(u"Oops! Something Went Wrong"_s,
                                     CustomText::style(20, 500, Qt::AlignHCenter, 2), box));
    column->addWidget(new CustomText(u"No Internet connection found.\n Check your connection."_s,
                                     CustomText::style(13, 400, Qt::AlignHCenter), box));
    column->addSpacing(20);

    m_retry = new QPushButton(u"Retry"_s, box);
    setThemeRole(m_retry, u"primary"_s);
    // 15 above and below the title.
    m_retry->setMinimumHeight(m_retry->fontMetrics().height() + 2 * 15 + 2);
    column->addWidget(m_retry);
}

NoInternetDialogHost::NoInternetDialogHost(NetworkManager *manager, QWidget *window)
    : QObject(window)
    , m_manager(manager)
    , m_window(window)
{
    connect(manager, &NetworkManager::dialogRequested, this, &NoInternetDialogHost::showDialog);
    connect(manager, &NetworkManager::dialogCloseRequested, this,
            &NoInternetDialogHost::closeDialog);
}

void NoInternetDialogHost::showDialog()
{
    // The manager asks once per dialog; a leftover one is closed rather than stacked.
    closeDialog();
    auto *dialog = new NoInternetDialog(m_window);
    m_dialog = dialog;
    connect(dialog->retryButton(), &QPushButton::clicked, this, [this] {
        if (m_manager)
            m_manager->retryHandler();
    });
    dialog->open();
}

void NoInternetDialogHost::closeDialog()
{
    if (NoInternetDialog *dialog = m_dialog.data()) {
        m_dialog = nullptr;
        dialog->done(QDialog::Rejected);
        // Later: the call may come from the dialog's own button.
        dialog->deleteLater();
    }
}
