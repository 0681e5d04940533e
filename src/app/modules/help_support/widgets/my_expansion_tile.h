#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;

// A question row of the large landing page: the title and, at its end, the arrow that alone
// opens and closes it (the title is not a target). Open, the arrow points up in the accent and
// the children show under the row; a row without children only turns its arrow.
class MyExpansionTile : public QWidget
{
    Q_OBJECT
public:
    MyExpansionTile(const QString &title, QList<QWidget *> children, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    QToolButton *arrow() const { return m_arrow; }
    // The icon the arrow shows now: "chevron_up" or "chevron_down".
    QString arrowIcon() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();
    void refresh();

    bool m_expanded = false;
    QToolButton *m_arrow;
    QList<QWidget *> m_children;
};
