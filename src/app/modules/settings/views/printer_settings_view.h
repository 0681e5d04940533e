#pragma once

#include "app/modules/settings/views/settings_section_page.h"
#include "app/routes/route.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class SettingsController;
class QVBoxLayout;

// "Printer": the two output switches of this device and the tile that opens the printers.
class PrinterSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit PrinterSettingsView(QWidget *parent = nullptr);
};

// "Printers Config": the printers of this device as cards (roles, the output method, remove),
// the add-printer page and the system queues, Connect and Disconnect All, and "Save Changes",
// which alone stores the list. A card list a printer, rebuilt whenever the list changes; a
// window narrower than 768 stacks each card's parts.
class PrintersView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PrintersView(QWidget *parent = nullptr);

    // The system queues in a sheet; the one tapped becomes a printer (a long press or a right
    // click of "Add Printer").
    QCoro::Task<> setPrinter();

private:
    void rebuild();

    QPointer<SettingsController> m_controller;
    QVBoxLayout *m_cards = nullptr;
    bool m_small = false;
};

namespace settings_pages {

inline constexpr Page printersPage{u"PrintersView"};
inline constexpr Page addPrinterPage{u"AddPrinterView"};

} // namespace settings_pages
