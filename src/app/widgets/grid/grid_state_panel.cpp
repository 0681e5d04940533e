#include "app/widgets/grid/grid_state_panel.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/skelton.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The panel's one button; kept in one place so that the shared buttons can replace it.
QPushButton *makeRetryButton(QWidget *parent)
{
    auto *button = new QPushButton(u"Retry"_s, parent);
    setThemeRole(button, u"primary"_s);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget *skeletonRows(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(12);
    for (int i = 0; i < 6; ++i)
        column->addWidget(new Skelton(26, std::nullopt, 5, page));
    column->addStretch(1);
    return page;
}

QWidget *centred(QWidget *content, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

} // namespace

GridStatePanel::GridStatePanel(LoadingLook look, QWidget *parent)
    : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    if (look == LoadingLook::skeleton)
        m_stack->addWidget(skeletonRows(this));
    else
        m_stack->addWidget(centred(new CustomLoading, this));
    m_stack->addWidget(centred(new EmptyDataWidget(emptyImage.toString()), this));

    auto *error = new QWidget(this);
    auto *column = new QVBoxLayout(error);
    column->addStretch(1);
    m_errorText = new QLabel(error);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    m_errorText->setTextFormat(Qt::PlainText);
    column->addWidget(m_errorText);
    m_retry = makeRetryButton(error);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_stack->addWidget(error);
    connect(m_retry, &QPushButton::clicked, this, &GridStatePanel::retryRequested);
    // The panel is painted over a grid's rows: it takes the grid's own background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void GridStatePanel::showKind(Kind kind)
{
    m_kind = kind;
    m_stack->setCurrentIndex(int(kind));
}

void GridStatePanel::setEmptyLook(const QString &image, const QString &text)
{
    QWidget *old = m_stack->widget(int(Kind::empty));
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(20);
    column->addWidget(new EmptyDataWidget(image), 0, Qt::AlignHCenter);
    auto *label = new QLabel(text, content);
    label->setObjectName(u"emptyText"_s);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    m_stack->insertWidget(int(Kind::empty), centred(content, this));
    m_stack->removeWidget(old);
    old->deleteLater();
    m_stack->setCurrentIndex(int(m_kind));
}

void GridStatePanel::setLoadingView(QWidget *placeholder)
{
    QWidget *old = m_stack->widget(int(Kind::loading));
    m_stack->insertWidget(int(Kind::loading), placeholder);
    m_stack->removeWidget(old);
    old->deleteLater();
    m_stack->setCurrentIndex(int(m_kind));
}

void GridStatePanel::setErrorText(const QString &text)
{
    m_errorText->setText(text);
}

QString GridStatePanel::errorText() const
{
    return m_errorText->text();
}
