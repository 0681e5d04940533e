#include "app/modules/settings/views/import_settings_view.h"

#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QWidget *importContent(SettingsController *c, bool small)
{
    if (small)
        return new SwitchToDesktopModView(true);
    using Import = QCoro::Task<> (SettingsController::*)(QWidget *);
    const QList<std::tuple<QString, QString, Import>> rows{
        {u"Import Products:"_s, u"importProducts"_s, &SettingsController::productExcelImport},
        {u"Import Accounts:"_s, u"importAccounts"_s, &SettingsController::accountExcelImport},
        {u"Import Sales:"_s, u"importSales"_s, &SettingsController::salesImport},
    };
    auto *host = new QWidget;
    auto *column = ui::column({}, ui::space::large);
    QList<CustomText *> captions;
    QPointer<SettingsController> owner(c);
    for (const auto &[caption, name, handler] : rows) {
        auto *browse = new ExcelButton(
            [owner, host, handler = handler] {
                if (owner)
                    startTask((owner->*handler)(host));
            },
            u"Browse"_s);
        browse->setObjectName(name);
        auto *label = new CustomText(caption, CustomText::style(15, 500));
        captions.append(label);
        column->addLayout(ui::row({label, browse, ui::stretch()}, ui::space::large));
    }
    // The buttons stand in one column, after the widest caption.
    int widest = 0;
    for (const CustomText *label : std::as_const(captions))
        widest = std::max(widest, label->sizeHint().width());
    for (CustomText *label : std::as_const(captions))
        label->setFixedWidth(widest);
    ui::setLayout(host, column);
    auto *panel = new ContainerWrapper(host);
    // An upload of a large sheet takes its time: the page says it is on its way.
    BusyOverlay::follow(panel, c->isLoading);
    return panel;
}

} // namespace

ImportSettingsView::ImportSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Import Settings"_s, &importContent, parent)
{}
