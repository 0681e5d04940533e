#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

// The bottom navigation bar of a module landing page on a small window: its destinations side
// by side, each an icon over its title, the selected one on the theme's indicator colour. The
// page keeps the selection; a tap reports the destination's position.
class ModuleBottomBar : public QFrame
{
    Q_OBJECT
public:
    struct Destination
    {
        QString title;
        // An SVG asset (":/assets/icons/dashboard.svg"), drawn in the bar's icon colours.
        QString icon;
    };

    ModuleBottomBar(QList<Destination> destinations, std::function<void(int)> onTap,
                    QWidget *parent = nullptr);

    void setSelected(int index);
    int selected() const { return m_selected; }
    QList<QAbstractButton *> buttons() const { return m_buttons; }

    static constexpr int barHeight = 64;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
    int m_selected = 0;
};
