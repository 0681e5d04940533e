#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class CustomAppBar;
class QSpacerItem;
class QVBoxLayout;

// Shows a screen only to users who hold one of `permissions`; everyone else gets the "Access
// Denied" page, which explains why and whom to ask. The content is built by its factory only
// when the test passes, so a refused user never starts the screen's loading. The factory is
// handed this view and makes the content as its child: made elsewhere and moved in, a content
// styled while it was made is styled all over again.
//
// The test runs when the view is made and again each time it is shown (or on recheck()), so a
// change of user or role takes effect the next time the screen appears.
class PermissionCheckerView : public QWidget
{
    Q_OBJECT
public:
    using Checker = std::function<bool(const QStringList &permissions)>;
    using ChildFactory = std::function<QWidget *(QWidget *parent)>;

    // Without a checker the default one is used (setDefaultChecker); without either, access is
    // refused.
    PermissionCheckerView(QStringList permissions, ChildFactory child, bool showBackButton = true,
                          Checker checker = {}, QWidget *parent = nullptr);

    // The session's test, installed at start-up.
    static void setDefaultChecker(Checker checker);
    // The contact number of the session's selected location, for the help text (empty: none).
    static void setContactNumberSource(std::function<QString()> source);

    QStringList permissions() const { return m_permissions; }
    bool isGranted() const { return m_granted; }
    // The protected content while access is granted, else nullptr.
    QWidget *child() const { return m_granted ? m_shown.data() : nullptr; }
    // The "Access Denied" page while access is refused, else nullptr.
    QWidget *deniedPage() const { return m_granted ? nullptr : m_shown.data(); }
    // What the denied page's back arrow does instead of one step back on the navigator: for a
    // protected part shown inside another page (a settings section beside its list).
    void setBackHandler(std::function<void()> handler);

public Q_SLOTS:
    void recheck();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool check() const;
    QWidget *makeShown();

    QStringList m_permissions;
    ChildFactory m_child;
    bool m_showBackButton;
    Checker m_checker;
    std::function<void()> m_onBack;
    bool m_granted = false;
    QPointer<QWidget> m_shown;
};

// The page a refused user sees.
class AccessDeniedPage : public QFrame
{
    Q_OBJECT
public:
    explicit AccessDeniedPage(bool showBackButton, QWidget *parent = nullptr);

    CustomAppBar *appBar() const { return m_appBar; }
    // The three help texts, after the contact number was filled in.
    static QString whyText();
    static QString howText();
    static QString persistsText(const QString &contactNo);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomAppBar *m_appBar;
    QVBoxLayout *m_column;
    QSpacerItem *m_topSpace;
};
