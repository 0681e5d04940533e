#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QLabel;
class SaveButton;

// The page of a route whose screen is not built yet: the route's name as its title, a back
// control, and a line that says the screen is not there yet, so that a user who opened it from
// a menu is not left on a blank page without a way out. What the route's own screen will offer
// and is built already elsewhere (the entry screen a list opens) is offered under the line.
class PlaceholderPage : public ScreenBase
{
    Q_OBJECT
public:
    // What is offered on a route's page: a title and what it opens.
    struct Offer
    {
        QString route;
        QString title;
        std::function<void()> action;
    };

    explicit PlaceholderPage(const QString &route, QWidget *parent = nullptr);

    // A button of `title` on the route's placeholder page from now on; offering a title again
    // replaces its action. The route's own screen, once provided, shows none of them.
    static void offer(QStringView route, const QString &title, std::function<void()> action);
    // The offers of `route`, in the order offered: a route's own screen that comes before the
    // screens it will lead to lists them itself.
    static QList<Offer> offersOf(QStringView route);

    QString route() const { return m_route; }
    // The line shown under the title (the route's name).
    QString shownText() const;
    // The offered buttons, in the order offered.
    QList<SaveButton *> offers() const { return m_offers; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_route;
    QLabel *m_text;
    QList<SaveButton *> m_offers;
};
