#pragma once

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/navigation_back.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <typeinfo>

class AppBarButton;
class AppBarButtonMobile;
class BottomSheetMobile;
class BusyOverlay;
class CustomText;
class DataGrid;
class GridStatePanel;
class QHBoxLayout;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

// The frame of every page: a title bar (back arrow, title, actions), the body, and in place of
// the body the page's loading, empty and error states; a busy layer that follows an observable
// flag, the widget that takes the focus when the page opens, and the typed lookup of the page's
// controllers.
//
// Back (the arrow or Esc) closes the dialog the page stands in, or the page on top of the
// window's page stack, unless the page sets its own step. On a window narrower than 768 the
// actions fold into one button that opens the small-screen option sheet listing them.
// How a title-bar action shows on a small window (ScreenBase::SmallLook). At namespace scope so
// that it can be a default argument inside the class.
struct ScreenActionLook
{
    QString fold = {};
    QString sheetTitle = {};
    // An action offered on one width class only (a small window's sheet entry, a large
    // window's button that a small one shows elsewhere).
    bool onSmall = true;
    bool onLarge = true;
    // Keeps a button of its own on a small window instead of folding into the "more" button.
    bool ownButton = false;
};

class ScreenBase
    : public QWidget
    , public BackRequestHandler
{
    Q_OBJECT
public:
    enum class State { content, loading, empty, error };

    explicit ScreenBase(const QString &title = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Centred by default; a page may put its title at the start of the bar.
    void setTitleAlignment(Qt::Alignment alignment);
    CustomText *titleText() const { return m_title; }
    QWidget *titleBar() const { return m_bar; }
    // A page without a title bar (a page drawn under the window's own bar).
    void setTitleBarVisible(bool visible);
    void setBackVisible(bool visible);
    QToolButton *backButton() const { return m_back; }
    // A page that hides the title bar and draws a back control of its own names it here: while
    // it is shown, Esc and a back request take the page's back step as the title bar's arrow
    // does (in a sheet or dialog that Esc would not close otherwise).
    void setBackControl(QWidget *control) { m_backControl = control; }
    void setBackHandler(std::function<void()> handler) { m_onBack = std::move(handler); }
    void goBack();
    // A back request of the page stack (Alt+Left, the mouse's back button) takes the page's own
    // back step while its back control is offered.
    bool handleBackRequest() override;

    // How an action shows on a small window. Actions of the same `fold` (an icon) share one
    // button of that icon whose sheet lists them under their `sheetTitle` (their title when
    // empty); an action without a fold keeps a button of its own. A page that folds none of its
    // actions folds them all into the one "more" button.
    using SmallLook = ScreenActionLook;
    // An action of the title bar. `icon` names one of the application's icons ("pdf") or is an
    // asset path. The handler form runs a controller coroutine once however often it is tapped
    // while it runs.
    void addAction(const QString &title, const QString &icon, std::function<void()> onTap);
    void addAction(const QString &title, const QString &icon, std::function<void()> onTap,
                   SmallLook small);
    template<typename C>
    void addAction(const QString &title, const QString &icon, C *controller,
                   QCoro::Task<> (C::*handler)(), SmallLook small = {})
    {
        ActionBinding *binding = ActionBinding::forHandler(this, controller, handler);
        addAction(
            title, icon, [binding] { binding->trigger(); }, std::move(small));
    }
    QStringList actionTitles() const;
    // Offers an action or not (one that applies to some records only); every action is offered
    // until told otherwise.
    void setActionShown(const QString &title, bool shown);
    // The same for the `index`-th action added (where titles repeat).
    void setActionShownAt(qsizetype index, bool shown);
    // The large window's title-bar button of the `index`-th action added; null for none.
    QWidget *actionButtonAt(qsizetype index) const;
    // The small-screen button the actions fold into; null while they are shown one by one.
    QWidget *actionMenuButton() const;
    // The option sheet of the actions (those of `fold` only, when given), open until a choice
    // or a tap beside it.
    BottomSheetMobile *openActionSheet(const QString &fold = {});
    // The small-window button of an action or of a fold (by its title or fold icon); null
    // while none is shown.
    QWidget *smallActionButton(const QString &titleOrFold) const;
    bool isSmall() const { return m_small; }
    // A control of the page's own at the end of the title bar, after the actions (a switch that
    // is state, not an action, stays out of the small-window sheet).
    void addTrailing(QWidget *widget);
    // A control of the page's own among the title bar's actions, where it is added in their
    // order (a switch before "Filter", a selection box after it); shown on a large window only,
    // as it is no action the small window's sheet can list.
    void addControl(QWidget *widget);
    // A control of the page's own at the start of the title bar, after the back arrow and
    // before the title (the tabs of a page that shows one of two views); several keep their
    // order.
    void addLeading(QWidget *widget);

    // Under the title bar and above the body whatever the state (filters, tabs).
    void setHeader(QWidget *header);
    QWidget *header() const { return m_header; }
    // The page's content under the title bar.
    void setBody(QWidget *body);
    // Under the body whatever the state (a small window's bar of a document's actions); null
    // takes it away.
    void setFooter(QWidget *footer);
    QWidget *footer() const { return m_footer; }
    QWidget *body() const { return m_body; }
    // refresh() asks this grid again.
    void setGrid(DataGrid *grid);
    DataGrid *grid() const;

    void showContent();
    void showLoading();
    void showEmpty();
    // The failure's text and a Retry that calls refresh().
    void showError(const QString &text);
    State state() const { return m_state; }
    GridStatePanel *statePanel() const { return m_panel; }

    // Loads the page's data again: asks the grid for the page on screen and tells whoever
    // listens to refreshRequested (the controller's load). Retry calls it.
    virtual void refresh();

    // Covers the page (title bar included) while `busy` is true.
    void bindBusy(const Rx<bool> &busy);
    BusyOverlay *busyOverlay() const { return m_busy; }

    // Takes the keyboard focus each time the page is shown.
    void setDefaultFocus(QWidget *widget);
    QWidget *defaultFocus() const { return m_defaultFocus; }

    // The page's controller as its route registered it. A controller the route did not
    // register is a programmer's mistake: it is logged as "controller <class> not registered
    // by this route" and stops the program (or calls the installed handler, in tests).
    template<typename C>
    C *controller(const QString &tag = {}) const
    {
        if (C *found = Container::find<C>(tag))
            return found;
        reportMissingController(typeid(C));
        return nullptr;
    }
    using MissingControllerHandler = std::function<void(const QString &message)>;
    // Returns the handler it replaces; an empty handler restores the fatal one.
    static MissingControllerHandler setMissingControllerHandler(MissingControllerHandler handler);

Q_SIGNALS:
    void refreshRequested();
    // The width crossed 768: the page switched between its small and its large arrangement.
    void smallChanged(bool small);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Action
    {
        QString title;
        QString icon;
        std::function<void()> onTap;
        AppBarButton *button;
        SmallLook small = {};
        AppBarButtonMobile *smallButton = nullptr;
        bool shown = true;

        bool onSmallWindow() const { return shown && small.onSmall; }
        bool onLargeWindow() const { return shown && small.onLarge; }
    };

    static void reportMissingController(const std::type_info &type);
    // The title bar's arrow or the page's own back control is shown.
    bool offersBack() const;
    void setState(State state);
    void updateActions();

    QWidget *m_bar = nullptr;
    QToolButton *m_back = nullptr;
    QPointer<QWidget> m_backControl;
    CustomText *m_title = nullptr;
    QHBoxLayout *m_actionRow = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_header = nullptr;
    QPointer<QWidget> m_footer;
    AppBarButtonMobile *m_single = nullptr;
    AppBarButtonMobile *m_more = nullptr;
    QList<Action> m_actions;
    QList<QPointer<QWidget>> m_controls;
    QList<QPair<QString, AppBarButtonMobile *>> m_folds;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_body = nullptr;
    GridStatePanel *m_panel = nullptr;
    BusyOverlay *m_busy = nullptr;
    QPointer<DataGrid> m_grid;
    QPointer<QWidget> m_defaultFocus;
    std::function<void()> m_onBack;
    State m_state = State::content;
    bool m_small = false;
};
