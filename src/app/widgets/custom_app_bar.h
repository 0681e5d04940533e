#pragma once

#include <QFrame>

#include <functional>

class QToolButton;

// The bar at the top of a page: 55 high in the theme's app bar colour with a line in the
// border colour along its bottom edge, an optional back button and an optional title.
class CustomAppBar : public QFrame
{
    Q_OBJECT
public:
    explicit CustomAppBar(bool showBackButton, const QString &title = {},
                          QWidget *parent = nullptr);

    // nullptr when the bar has none.
    QToolButton *backButton() const { return m_back; }
    // What the back button does in place of one step back on the navigator (a page shown inside
    // another page's content, whose "back" is that page's own step); empty restores the step.
    void setBackHandler(std::function<void()> handler) { m_onBack = std::move(handler); }

private:
    QToolButton *m_back = nullptr;
    std::function<void()> m_onBack;
};
