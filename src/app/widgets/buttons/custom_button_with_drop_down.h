#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class IconButtonTo;
class QMenu;

// A split button: the main part runs `onTap`; the arrow beside it opens a menu of `items`, and
// choosing the entry at index i runs actions[i] (closing the menu without a choice runs nothing).
class CustomButtonWithDropDown : public QWidget
{
    Q_OBJECT
public:
    CustomButtonWithDropDown(const QString &title, const QString &icon, const QColor &bgColor,
                             std::function<void()> onTap, const QStringList &items,
                             QList<std::function<void()>> actions, QWidget *parent = nullptr);

    IconButtonTo *mainButton() const { return m_main; }
    QAbstractButton *dropDownButton() const { return m_drop; }
    QMenu *menu() const { return m_menu; }
    void openMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    IconButtonTo *m_main;
    QAbstractButton *m_drop;
    QMenu *m_menu;
    QList<std::function<void()>> m_actions;
};
