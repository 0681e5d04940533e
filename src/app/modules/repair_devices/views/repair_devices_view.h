#pragma once

#include "app/widgets/screen_base.h"

class FloatingAddButton;
class TileGrid;

// "/repair-devices": the device kinds as cards, each with its edit and delete.
class RepairDevicesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairDevicesView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }
    void openAddDevice();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();
    void showListState();

    TileGrid *m_cards = nullptr;
    QWidget *m_body = nullptr;
    FloatingAddButton *m_add = nullptr;
};
