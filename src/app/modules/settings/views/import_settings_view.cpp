#include "app/modules/settings/views/import_settings_view.h"

#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QGridLayout>
#include <QPointer>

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
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(ui::space::large);
    grid->setVerticalSpacing(ui::space::large);
    QPointer<SettingsController> owner(c);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto &[caption, name, handler] = rows.at(i);
        auto *browse = new ExcelButton(
            [owner, host, handler = handler] {
                if (owner)
                    QCoro::connect((owner->*handler)(host), owner.data(), [] {});
            },
            u"Browse"_s);
        browse->setObjectName(name);
        grid->addWidget(new CustomText(caption, CustomText::style(15, 500)), int(i), 0);
        grid->addWidget(browse, int(i), 1, Qt::AlignLeft);
    }
    grid->setColumnStretch(2, 1);
    ui::setLayout(host, grid);
    auto *panel = new ContainerWrapper(host);
    // An upload of a large sheet takes its time: the page says it is on its way.
    BusyOverlay::follow(panel, c->isLoading);
    return panel;
}

} // namespace

ImportSettingsView::ImportSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Import Settings"_s, &importContent, parent)
{}
