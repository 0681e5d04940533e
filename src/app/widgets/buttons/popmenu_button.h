#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QMenu;

// The "Action" menu of a row or a record: a green outlined face that opens a menu of texts;
// choosing the entry at index i runs actions[i], closing the menu without a choice runs nothing.
class CustomPopMenuButton : public QWidget
{
    Q_OBJECT
public:
    CustomPopMenuButton(const QString &title, const QStringList &items,
                        QList<std::function<void()>> actions, QWidget *parent = nullptr);

    // The menu as it opens.
    QMenu *menu() const { return m_menu; }
    // Other entries from now on (those of the record shown now).
    void setEntries(const QStringList &items, QList<std::function<void()>> actions);
    void openMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList m_items;
    QList<std::function<void()>> m_actions;
    QMenu *m_menu;
};
