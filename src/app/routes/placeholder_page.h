#pragma once

#include <QFrame>
#include <QString>

class QLabel;

// The page of a route whose screen is not built yet: the page background of the theme with the
// route's name in the middle, in the palette's text colour.
class PlaceholderPage : public QFrame
{
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString &route, QWidget *parent = nullptr);

    QString route() const { return m_route; }
    // The text shown.
    QString shownText() const;

private:
    QString m_route;
    QLabel *m_text;
};
