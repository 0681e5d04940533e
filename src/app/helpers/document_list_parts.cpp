#include "app/helpers/document_list_parts.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

namespace document_list {

void addExports(ScreenBase *screen, std::function<void(grid_export::ExportFormat)> exportPage)
{
    const auto exporter = [exportPage](grid_export::ExportFormat format) {
        return [exportPage, format] { exportPage(format); };
    };
    screen->addAction(QStringLiteral("Export to PDF"), QStringLiteral("pdf"),
                      exporter(grid_export::ExportFormat::pdf), {.fold = QStringLiteral("filter")});
    screen->addAction(QStringLiteral("Export to Excel"), QStringLiteral("excel"),
                      exporter(grid_export::ExportFormat::xlsx),
                      {.fold = QStringLiteral("filter")});
}

QWidget *cardActions(const QString &objectName, std::function<QList<MenuOption>()> options)
{
    auto *actions = new TapArea;
    actions->setObjectName(objectName);
    CustomText::Style onFill = CustomText::style(13, 500, Qt::AlignCenter);
    onFill.color = ThemeHelper::roles().onPrimary;
    auto *actionsText = new CustomText(QStringLiteral("Actions"), onFill);
    auto *actionsFill = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 4);
    ui::setLayout(actionsFill, ui::column({actionsText}, 0), QMargins(0, 6, 0, 6));
    ui::setLayout(actions, ui::column({actionsFill}, 0));
    QObject::connect(actions, &TapArea::tapped, actions, [actions, options = std::move(options)] {
        openOptionSheet(actions, options());
    });
    return actions;
}

} // namespace document_list
