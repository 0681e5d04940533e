#include "app/widgets/grid/list_screen.h"

#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_state_panel.h"

#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

ListScreen::ListScreen(QWidget *parent)
    : QWidget(parent)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_stack = new QStackedLayout;
    m_column->addLayout(m_stack, 1);
    m_body = new QWidget(this);
    m_stack->addWidget(m_body);
    m_panel = new GridStatePanel(GridStatePanel::LoadingLook::spinner, this);
    m_stack->addWidget(m_panel);
    connect(m_panel, &GridStatePanel::retryRequested, this, [this] { refresh(); });
}

void ListScreen::setHeader(QWidget *header)
{
    if (m_header) {
        m_column->removeWidget(m_header);
        m_header->deleteLater();
    }
    m_header = header;
    if (header)
        m_column->insertWidget(0, header);
}

void ListScreen::setBody(QWidget *body)
{
    const bool showing = m_stack->currentWidget() == m_body;
    m_stack->removeWidget(m_body);
    m_body->deleteLater();
    m_body = body;
    m_stack->insertWidget(0, body);
    if (showing)
        m_stack->setCurrentWidget(body);
}

void ListScreen::setGrid(DataGrid *grid)
{
    m_grid = grid;
}

void ListScreen::showContent()
{
    setState(State::content);
}

void ListScreen::showLoading()
{
    setState(State::loading);
}

void ListScreen::showEmpty()
{
    setState(State::empty);
}

void ListScreen::showError(const QString &text)
{
    m_panel->setErrorText(text);
    setState(State::error);
}

void ListScreen::setState(State state)
{
    m_state = state;
    switch (state) {
    case State::content: m_stack->setCurrentWidget(m_body); return;
    case State::loading: m_panel->showKind(GridStatePanel::Kind::loading); break;
    case State::empty: m_panel->showKind(GridStatePanel::Kind::empty); break;
    case State::error: m_panel->showKind(GridStatePanel::Kind::error); break;
    }
    m_stack->setCurrentWidget(m_panel);
}

void ListScreen::refresh()
{
    if (m_grid) {
        showContent();
        m_grid->refresh();
    }
}

void ListScreen::setDefaultFocus(QWidget *widget)
{
    m_defaultFocus = widget;
    if (widget && isVisible())
        widget->setFocus(Qt::OtherFocusReason);
}

void ListScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the show has settled, so that a page stack's own focus handling does not take it
    // back.
    QTimer::singleShot(0, this, [this] {
        if (m_defaultFocus && m_defaultFocus->isVisible())
            m_defaultFocus->setFocus(Qt::OtherFocusReason);
    });
}
