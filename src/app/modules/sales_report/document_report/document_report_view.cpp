#include "app/modules/sales_report/document_report/document_report_view.h"

#include "app/core/provided.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/report_frame/report_filters.h"
#include "app/widgets/report_frame/report_frame_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

DocumentReportView::DocumentReportView(const QString &title, bool small, QWidget *parent)
    : ScreenBase(title, parent)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (small)
        setBody(new SwitchToDesktopModView(true));
}

void DocumentReportView::setUp(Setup setup)
{
    m_setup = std::move(setup);
    // Made in the page, and the grids in it (its body()): each grid has a style sheet of its
    // own, and Qt styles such a widget's whole tree again at every move into a parent.
    m_views = new QStackedWidget(this);
    m_views->addWidget(m_setup.summary);
    const QStringList names = document_report::segments();
    m_tabs = new SegmentedControlWithActions(QVariantList{names.at(0), names.at(1), names.at(2)},
                                             (*m_setup.segment)(), m_setup.select);
    m_tabs->setObjectName(u"segments"_s);
    setHeader(ui::widget(ui::column({ui::divider(), m_tabs}, 0), {10, 0, 10, 0}));
    setBody(m_views);
    connect(m_setup.segment, &RxBase::changed, this, &DocumentReportView::showSegment);

    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    addAction(u"Print PDF"_s, u"print"_s, [this] { printPdfHandler(); }, {.ownButton = true});
    const auto exporting = [this](report_frame::Export which) {
        return [this, which] {
            startTask(
                [](QPointer<DocumentReportView> view, report_frame::Export which) -> QCoro::Task<> {
                    if (view)
                        co_await view->exportTo(which);
                }(QPointer(this), which));
        };
    };
    addAction(u"PDF"_s, u"pdf"_s, exporting(report_frame::Export::pdf));
    addAction(u"Excel"_s, u"excel"_s, exporting(report_frame::Export::excel));
}

void DocumentReportView::setGrids(DataGrid *vouchers, DataGrid *items)
{
    for (DataGrid *old : {m_vouchers.data(), m_items.data()}) {
        if (old) {
            m_views->removeWidget(old);
            old->deleteLater();
        }
    }
    m_vouchers = vouchers;
    m_items = items;
    for (DataGrid *grid : {vouchers, items}) {
        grid->setFilterRowVisible(true);
        grid->setStyleOptions({.borderRadius = 10});
        grid->setPageSize(0);
        grid->setMode(RecordTableModel::Mode::select);
        // Returns take their totals off: a net below 0 reads red.
        grid->footer()->setSignedFields({u"totalAmount"_s});
        m_views->addWidget(grid);
    }
    showSegment();
}

void DocumentReportView::showSegment()
{
    const int segment = std::clamp((*m_setup.segment)(), 0, 2);
    QWidget *shown = segment == 1   ? static_cast<QWidget *>(m_vouchers.data())
                     : segment == 2 ? static_cast<QWidget *>(m_items.data())
                                    : m_views->widget(0);
    m_views->setCurrentWidget(shown);
    m_tabs->setSelectedIndex(segment);
    setGrid(segment == 1 ? m_vouchers.data() : segment == 2 ? m_items.data() : nullptr);
}

QCoro::Task<QString> DocumentReportView::exportTo(report_frame::Export which)
{
    const int segment = m_setup.segment ? (*m_setup.segment)() : 0;
    if (segment != 1 && segment != 2)
        co_return QString();
    const DataGrid *grid = segment == 1 ? m_vouchers.data() : m_items.data();
    QCoro::Task<QString> writing =
        report_frame::exportGrid(grid, m_setup.exportsOf(segment), exportTarget, which, false);
    co_return co_await std::move(writing);
}

CustomDialogue *DocumentReportView::openFilters(document_report::FilterLists lists)
{
    QPointer<QWidget> context(this);
    const auto chooser = [](const QString &caption, RxList<MultiSelectItem> &items,
                            std::function<void()> choose) {
        return ui::formRow(caption, new SelectionChips(caption, items, std::move(choose)));
    };
    CustomToggleButtonV2::Options look;
    look.title = u"Strict Filter Mode"_s;
    auto *strict = new CustomToggleButtonV2((*lists.strict)(), {}, look);
    // The switch shows what the controller holds: it takes the new value back once set.
    strict->switchFace()->setOnChanged(
        [owner = QPointer(lists.owner), flag = lists.strict, face = QPointer(strict)](bool on) {
            if (owner)
                *flag = on;
            if (face)
                face->setValue(on);
        });
    strict->setObjectName(u"strictFilter"_s);
    QList<QWidget *> below{
        chooser(u"Categories"_s, *lists.categories,
                [categories = lists.categories, context] {
                    showMultiCategoryFilter(
                        categories, [](const QVariant &) {}, context);
                }),
        chooser(u"Accounts"_s, *lists.paymentAccounts,
                [accounts = lists.paymentAccounts, context] {
                    const PaymentAccountListSource *source =
                        provided::find<PaymentAccountListSource>();
                    static const RxList<AccountModel> none;
                    showMultiAccountFilter(
                        accounts, [](const QVariant &) {},
                        source ? source->paymentAccountList() : none, context);
                }),
        chooser(u"Locations"_s, *lists.locations,
                [locations = lists.locations] { showMultiLocationFilter(*locations, [] {}); }),
        ui::widget(ui::row({ui::stretch(), strict}))};
    return report_frame::openFilters(lists.owner, this, below);
}
