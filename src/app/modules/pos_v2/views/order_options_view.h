#pragma once

#include <QPointer>
#include <QWidget>

class PosV2Controller;
class QAbstractButton;
class QScrollArea;

// The order options: the tabs "Table", "Customer" and "Staff" over the chosen tab's view. A new
// panel starts at "Table"; the chosen tab is the panel's own and goes with it.
class OrderOptionsView : public QWidget
{
    Q_OBJECT
public:
    explicit OrderOptionsView(PosV2Controller &controller, QWidget *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    void selectTab(int index);
    QList<QAbstractButton *> tabButtons() const { return m_buttons; }
    // The view of the chosen tab.
    QWidget *currentView() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<PosV2Controller> m_controller;
    QWidget *m_frame = nullptr;
    QList<QAbstractButton *> m_buttons;
    QScrollArea *m_scroll = nullptr;
    int m_selected = -1;
};
