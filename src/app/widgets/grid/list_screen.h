#pragma once

#include "app/core/container.h"

#include <QPointer>
#include <QWidget>

class DataGrid;
class GridStatePanel;
class QStackedLayout;
class QVBoxLayout;

// The base of list and report screens: a header, a body (usually a data grid) and, in place of
// the body, the screen's loading, empty and error states; refresh(), the widget that takes the
// keyboard focus when the screen opens, and the typed lookup of the screen's controller.
class ListScreen : public QWidget
{
    Q_OBJECT
public:
    enum class State { content, loading, empty, error };

    explicit ListScreen(QWidget *parent = nullptr);

    // Above the body whatever the state: app bar, filters.
    void setHeader(QWidget *header);
    void setBody(QWidget *body);
    QWidget *body() const { return m_body; }
    // refresh() asks this grid again.
    void setGrid(DataGrid *grid);
    DataGrid *grid() const { return m_grid; }

    void showContent();
    void showLoading();
    void showEmpty();
    // The failure's text and a retry that calls refresh().
    void showError(const QString &text);
    State state() const { return m_state; }
    GridStatePanel *statePanel() const { return m_panel; }

    // Loads the screen's data again; the base asks the grid for the page on screen. Screens with
    // a controller load override it.
    virtual void refresh();

    // Takes the keyboard focus each time the screen is shown.
    void setDefaultFocus(QWidget *widget);
    QWidget *defaultFocus() const { return m_defaultFocus; }

    // The screen's controller, as its route registered it (nullptr when none is).
    template<typename C>
    C *controller(const QString &tag = {}) const
    {
        return Container::find<C>(tag);
    }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setState(State state);

    QVBoxLayout *m_column = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    GridStatePanel *m_panel = nullptr;
    QPointer<DataGrid> m_grid;
    QPointer<QWidget> m_defaultFocus;
    State m_state = State::content;
};
