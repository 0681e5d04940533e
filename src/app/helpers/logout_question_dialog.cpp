#include "app/helpers/logout_question_dialog.h"

#include "app/core/container.h"
#include "app/session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LogoutQuestionDialog::LogoutQuestionDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"logoutQuestionDialog"_s);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(20);
    auto *question = new QLabel(u"Do you want to save this account?"_s, this);
    question->setAlignment(Qt::AlignCenter);
    QFont font = question->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    question->setFont(font);
    layout->addWidget(question);
    auto *note =
        new QLabel(u"By saving your session.\n You will be able to login faster next time"_s, this);
    note->setObjectName(u"logoutNote"_s);
    note->setAlignment(Qt::AlignCenter);
    QFont small = note->font();
    small.setPixelSize(12);
    note->setFont(small);
    note->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(note);

    m_cancel = new QPushButton(u"Cancel"_s, this);
    m_no = new QPushButton(u"No"_s, this);
    m_yes = new QPushButton(u"Yes"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    for (QPushButton *button : {m_cancel, m_no, m_yes}) {
        button->setMinimumSize(120, 36);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    // Backing out keeps the session: nothing is answered.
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
