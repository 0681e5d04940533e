#pragma once

#include "app/widgets/screen_base.h"

#include <QString>

class QLabel;

// The page of a route whose screen is not built yet: the route's name as its title, a back
// control, and a line that says the screen is not there yet, so that a user who opened it from
// a menu is not left on a blank page without a way out.
class PlaceholderPage : public ScreenBase
{
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString &route, QWidget *parent = nullptr);

    QString route() const { return m_route; }
    // The line shown under the title (the route's name).
    QString shownText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_route;
    QLabel *m_text;
};
