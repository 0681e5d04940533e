#pragma once

#include <QAbstractButton>

// One tab of the board's title bar ("Orders", "Kot"): 120 wide and as high as the bar, its title
// centred over a 3-pixel line at its foot; the selected tab is tinted with the primary colour
// and draws its title and line in it. It selects nothing itself: the screen connects clicked().
class TabBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TabBarButton(const QString &title, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
};
