#include "app/modules/bom/views/bom_view.h"

#include "app/helpers/document_list_parts.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/theme/theme_data.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView listTitle = u"Bill Of Materials";

QList<MenuOption> actionsOf(const BillOfMaterialModel &bom, const QPointer<BomController> &c)
{
    // No request removes a bill of materials, so there is no "Delete".
    return {{u"View"_s, u"view"_s, [bom] { BomController::openDetail(bom); }},
            {u"Edit"_s, u"edit"_s, [c, bom] {
                 if (c)
                     c->openEntry(bom);
             }}};
}

CustomText *cardLine(const QString &label, const QString &value)
{
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignLeft);
    auto *text = new CustomText(label + value, style);
    text->setObjectName(u"bomCardLine"_s);
    return text;
}

QString twoPlaces(const std::optional<double> &value)
{
    return value ? formatting::amount(*value, 2) : QString();
}

} // namespace

QWidget *bomPage(BomController *controller, bool backArrow)
{
    return document_list::page<BomLargeScreenView, BomSmallScreenView>(controller, backArrow);
}

BomLargeScreenView::BomLargeScreenView(BomController *c, QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
    , m_controller(c)
    , m_table(new RecordGrid<BillOfMaterialModel>(BomController::columns()))
{
    setObjectName(u"bomLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list = document_list::bindGrid<BillOfMaterialModel>(
        this, m_table, c, &c->boms, u"New BOM"_s,
        [this](const BillOfMaterialModel &bom) { openMenu(bom); });
}

void BomLargeScreenView::openMenu(const BillOfMaterialModel &bom)
{
    openOptionMenuAt(this, m_table->lastActionRect().bottomLeft(), actionsOf(bom, m_controller));
}

BomSmallScreenView::BomSmallScreenView(BomController *c, QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
    , m_controller(c)
{
    setObjectName(u"bomSmall"_s);
    const QPointer guarded(c);
    const auto card = [guarded](const BillOfMaterialModel &bom, qsizetype) {
        return bomCard(bom, guarded);
    };
    m_cards = bindCards(this, &c->boms, CardMakers<BillOfMaterialModel>{card, card},
                        {.refresh = [guarded] {
                            if (guarded)
                                guarded->refresh();
                        }});
    // A new bill starts from the manufacturing landing's "+" on a small window.
    document_list::addExports(
        this, [this](grid_export::ExportFormat format) { startTask(exportPage(format)); });
}

QCoro::Task<QString> BomSmallScreenView::exportPage(grid_export::ExportFormat format,
                                                    grid::GridExportOptions options)
{
    if (!m_controller)
        co_return QString();
    options.title = listTitle.toString();
    co_return co_await grid::exportGrid(
        grid::stateOf(BomController::columns(), m_controller->boms.get()), format,
        std::move(options));
}

QWidget *bomCard(const BillOfMaterialModel &bom, QPointer<BomController> controller)
{
    auto *card = new QFrame;
    card->setObjectName(u"bomCard"_s);
    setThemeRole(card, u"card"_s);
    QWidget *actions = document_list::cardActions(
        u"bomCardActions"_s, [bom, controller] { return actionsOf(bom, controller); });
    ui::setLayout(card,
                  ui::column({cardLine(u"Name: "_s, bom.name.value_or(QString())),
                              cardLine(u"Id No: "_s, bom.uId.value_or(QString())),
                              cardLine(u"Product: "_s, BomController::productName(bom)),
                              cardLine(u"Quantity: "_s, twoPlaces(bom.outQty)),
                              cardLine(u"Narration: "_s, bom.narration.value_or(QString())),
                              cardLine(u"Amount: "_s, twoPlaces(bom.totalCost)), actions},
                             4),
                  QMargins(12, 10, 12, 10));
    return card;
}
