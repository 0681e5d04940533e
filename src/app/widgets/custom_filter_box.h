#pragma once

#include <QList>
#include <QPainterPath>
#include <QWidget>

// The collapsible "Filter" panel above report and list tables: the fields one under the other,
// clipped to the panel's rounded shape. Attached to a table it has square bottom corners and a
// bottom line, so panel and table read as one.
class CustomFilterBox : public QWidget
{
    Q_OBJECT
public:
    CustomFilterBox(QList<QWidget *> children, bool initiallyExpanded = false,
                    bool isAttached = false, QWidget *parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    bool isAttached() const { return m_attached; }
    QWidget *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    // The panel's outline: rounded corners, the bottom ones square when attached.
    QPainterPath shape() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_attached;
    QWidget *m_header;
    QWidget *m_body;
};
