#include "app/helpers/syncing_overlay.h"

#include "app/core/container.h"
#include "app/data/theme/theme_helper.h"
#include "app/helpers/logout_question_dialog.h"
#include "app/helpers/startup_helper.h"
#include "app/session/userstate_controller.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

UserstateController *session()
{
    return Container::find<UserstateController>();
}

} // namespace

SyncingOverlay::SyncingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"syncingOverlay"_s);
    // Clicks and keys stay on the overlay: the content below is not ready to be used.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    m_card = new QWidget(this);
    m_card->setObjectName(u"syncingCard"_s);
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setFixedWidth(340);
    auto *card = new QVBoxLayout(m_card);
    card->setContentsMargins(24, 20, 24, 20);
    card->setSpacing(12);

    auto *title = new QLabel(u"Syncing Data"_s, m_card);
    title->setObjectName(u"syncingTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    card->addWidget(title);

    m_steps = new QVBoxLayout;
    m_steps->setSpacing(8);
    card->addLayout(m_steps);

    m_retry = new QPushButton(u"Retry"_s, m_card);
    m_retry->setObjectName(u"syncingRetry"_s);
    m_logout = new QPushButton(u"Logout"_s, m_card);
    m_logout->setObjectName(u"syncingLogout"_s);
    m_logout->setFlat(true);
    for (QPushButton *button : {m_retry, m_logout}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(36);
        card->addWidget(button);
    }
    connect(m_retry, &QPushButton::clicked, this, [] { StartupHelper::retryHandler(); });
    connect(m_logout, &QPushButton::clicked, this, &SyncingOverlay::askLogout);

    auto *outer = new QVBoxLayout(this);
    outer->addStretch();
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch();

    parent->installEventFilter(this);
    setGeometry(parent->rect());
    if (UserstateController *controller = session())
        connect(&controller->startupModel, &RxBase::changed, this, &SyncingOverlay::refresh);
    refresh();
}

void SyncingOverlay::setBlurTarget(QWidget *content)
{
    if (m_blurTarget && m_blurTarget != content)
        m_blurTarget->setGraphicsEffect(nullptr);
    m_blurTarget = content;
    refresh();
}

// The flags start unset: only a checklist that is running or has failed covers the content.
bool SyncingOverlay::isCovering() const
{
    const UserstateController *controller = session();
    if (!controller)
        return false;
    const std::optional<bool> &completed = controller->startupModel().isCompleted;
    return completed.has_value() && !*completed;
}

void SyncingOverlay::refresh()
{
    const bool covering = isCovering();
    if (m_blurTarget) {
        const bool blurred = qobject_cast<QGraphicsBlurEffect *>(m_blurTarget->graphicsEffect());
        if (covering && !blurred) {
            auto *blur = new QGraphicsBlurEffect;
            blur->setBlurRadius(12);
            m_blurTarget->setGraphicsEffect(blur);
        } else if (!covering && blurred) {
            m_blurTarget->setGraphicsEffect(nullptr);
        }
    }
    setVisible(covering);
    if (!covering)
        return;
    raise();

    // Rebuilt on every change: seven rows at most, and the marks must follow their statuses.
    while (QLayoutItem *item = m_steps->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *cell = row->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        }
        delete item;
    }
    const StartupControllerModel &model = session()->startupModel();
    for (const ItemLine &line : model.itemLines) {
        if (line.status == u"completed")
            continue;
        auto *row = new QHBoxLayout;
        auto *name = new QLabel(line.name, m_card);
        name->setObjectName(u"syncingStep"_s);
        QWidget *mark = StartupHelper::getStatusWidget(line.status, m_card);
        row->addWidget(name, 1);
        row->addWidget(mark);
        m_steps->addLayout(row);
        // At once, not at the layout's next pass: the rows are rebuilt while the card shows.
        name->show();
        mark->show();
    }
    m_retry->setVisible(model.isError.value_or(false));
}

void SyncingOverlay::askLogout()
{
    LogoutQuestionDialog::askAndLogout(window(), [self = QPointer(this)](bool keepAccount) {
        if (self)
            Q_EMIT self->logoutRequested(keepAccount);
    });
}

bool SyncingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SyncingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor veil = ThemeHelper::isDark() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    veil.setAlphaF(0.55);
    p.fillRect(rect(), veil);

    // The card: the theme's panel colour with rounded corners.
    const QRect card = m_card->geometry();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::borderColor(), 1));
    p.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}
