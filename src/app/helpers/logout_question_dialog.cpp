#include "app/helpers/logout_question_dialog.h"

#include "app/core/container.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// One look wherever the question is asked (the layout's account menu, the MPIN gate, the
// syncing cover): the exit picture, the question, why to keep the account, Cancel, No and Yes.
LogoutQuestionDialog::LogoutQuestionDialog(QWidget *parent)
    : QDialog(parent)
{
    initAppAssets();
    setObjectName(u"logoutQuestionDialog"_s);
    setModal(true);
    setFixedWidth(500);
    setWindowTitle(u"Logout"_s);
    setSurface(this, 2, 10);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto *picture = new SvgPicture(u":/assets/svg/exit_illu.svg"_s, QSize(120, 90), this);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new CustomText(u"Do you want to save this account?"_s,
                                     CustomText::style(18, 500, Qt::AlignHCenter), this));
    CustomText::Style note = CustomText::style(12, 400, Qt::AlignHCenter, 2);
    note.color = ThemeHelper::roles().muted;
    column->addWidget(new CustomText(
        u"By saving your session.\n You will be able to login faster next time"_s, note, this));
    m_cancel = new QPushButton(u"Cancel"_s, this);
    m_no = new QPushButton(u"No"_s, this);
    m_yes = new QPushButton(u"Yes"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    for (QPushButton *button : {m_cancel, m_no, m_yes}) {
        button->setMinimumHeight(40);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    setThemeRole(m_yes, u"primary"_s);
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_yes, &QPushButton::clicked, this, [this] {
        Q_EMIT answered(true);
        accept();
    });
    connect(m_no, &QPushButton::clicked, this, [this] {
        Q_EMIT answered(false);
        accept();
    });
}

LogoutQuestionDialog *
LogoutQuestionDialog::askAndLogout(QWidget *parent, std::function<void(bool keepAccount)> onAnswer)
{
    auto *dialog = new LogoutQuestionDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &LogoutQuestionDialog::answered, dialog,
            [onAnswer = std::move(onAnswer)](bool keepAccount) {
                if (onAnswer)
                    onAnswer(keepAccount);
                if (auto *session = SessionState::instance())
                    session->logoutV2(keepAccount);
            });
    dialog->open();
    return dialog;
}
