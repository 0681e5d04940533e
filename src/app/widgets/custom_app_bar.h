#pragma once

#include <QFrame>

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

private:
    QToolButton *m_back = nullptr;
};
