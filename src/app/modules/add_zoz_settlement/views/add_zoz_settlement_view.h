#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddZozSettlementController;
class EntryTableBase;
class QCheckBox;
class SegmentedControlWithActions;

// The settlement on a large window: the type's segments, the open vouchers with a tick each
// (and one ticking them all), the vouchers chosen, the narration, Cancel and Save.
class AddZozSettlementLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddZozSettlementLargescreenView(QWidget *parent = nullptr);

    SegmentedControlWithActions *types() const { return m_types; }
    EntryTableBase *openVouchers() const { return m_open; }
    EntryTableBase *selectedVouchers() const { return m_selected; }
    QCheckBox *selectAll() const { return m_all; }

private:
    QPointer<AddZozSettlementController> m_controller;
    SegmentedControlWithActions *m_types = nullptr;
    EntryTableBase *m_open = nullptr;
    EntryTableBase *m_selected = nullptr;
    QCheckBox *m_all = nullptr;
};

// A small window: the title and the page asking for a desktop-sized window.
QWidget *addZozSettlementSmallscreenView(QWidget *parent);
