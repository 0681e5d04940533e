#include "app/modules/balance_sheet/views/balance_sheet_view.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/statement_table.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

CustomText *medium(const QString &text, int size, const QString &name = {})
{
    auto *label = new CustomText(text, CustomText::style(size, 500));
    label->setObjectName(name);
    return label;
}

// One side on a small window: its name and total over its table, which a tap on the heading
// hides or shows again; open at first.
class SideSection : public QWidget
{
public:
    SideSection(const QString &title, CustomText *total, StatementTable *table)
        : m_table(table)
    {
        m_heading = new QWidget;
        m_heading->setObjectName(title);
        m_heading->setCursor(Qt::PointingHandCursor);
        m_heading->setAutoFillBackground(true);
        m_heading->installEventFilter(this);
        ui::setLayout(m_heading, ui::row({medium(title, 14), ui::stretch(), total}),
                      QMargins(12, 10, 12, 10));
        ui::setLayout(this, ui::column({m_heading, table}, 0));
        paintHeading();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_heading && event->type() == QEvent::MouseButtonRelease) {
            m_table->setVisible(!m_table->isVisible());
            paintHeading();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void paintHeading()
    {
        QPalette palette = m_heading->palette();
        const QColor open = ThemeHelper::isDark()
                                ? ThemeHelper::getDarkThemeColor(4)
                                : ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1);
        palette.setColor(QPalette::Window, m_table->isHidden() ? QColor(Qt::transparent) : open);
        m_heading->setPalette(palette);
    }

    QWidget *m_heading;
    StatementTable *m_table;
};

} // namespace

BalanceSheetView::BalanceSheetView(bool small, QWidget *parent)
    : ScreenBase(u"Balance Sheet"_s, parent)
    , m_liabilities(new StatementTable({u"Liabilities"_s, u"Total"_s}, {1, 1}))
    , m_assets(new StatementTable({u"Assets"_s, u"Total"_s}, {1, 1}))
{
    auto *c = controller<BalanceSheetController>();
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_liabilities->setObjectName(u"LiabilitiesTable"_s);
    m_assets->setObjectName(u"AssetsTable"_s);
    QPointer guarded(c);
    const auto exportExcel = [this, guarded] {
        if (guarded)
            startTask(guarded->exportExcel(exportHelper));
    };
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    if (small) {
        addAction(u"Print PDF"_s, u"pdf"_s, [this] { startTask(printPdf()); }, {.ownButton = true});
        addAction(u"Excel"_s, u"excel"_s, exportExcel, {.ownButton = true});
    } else {
        addAction(u"Excel"_s, u"excel"_s, exportExcel, {.ownButton = true});
        addAction(u"Print PDF"_s, u"pdf"_s, [this] { startTask(printPdf()); }, {.ownButton = true});
    }
    m_expanded = new CustomToggleButton(small ? QString() : u"Expanded View"_s, c->isExpanded(),
                                        [guarded](bool on) {
                                            if (guarded)
                                                guarded->isExpanded = on;
                                        });
    m_expanded->setObjectName(u"expandedView"_s);
    addTrailing(m_expanded);

    m_totalLiabilities = medium(QString(), small ? 14 : 15, u"totalLiabilities"_s);
    m_totalAssets = medium(QString(), small ? 14 : 15, u"totalAssets"_s);
    if (small) {
        m_liabilities->setFitToRows(true);
        m_assets->setFitToRows(true);
        auto *page = new QWidget;
        ui::setLayout(
            page, ui::column({new SideSection(u"Liabilities"_s, m_totalLiabilities, m_liabilities),
                              new SideSection(u"Assets"_s, m_totalAssets, m_assets), ui::stretch()},
                             0));
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        setBody(ui::widget(ui::column({ui::bordered(scroll)}, 0), ui::pagePadding(this)));
    } else {
        // The two sides scroll as one.
        QScrollBar *left = m_liabilities->verticalScrollBar();
        QScrollBar *right = m_assets->verticalScrollBar();
        connect(left, &QScrollBar::valueChanged, right, &QScrollBar::setValue);
        connect(right, &QScrollBar::valueChanged, left, &QScrollBar::setValue);
        auto *sides = new QWidget;
        ui::setLayout(sides, ui::row({m_liabilities, m_assets}, 0));
        auto *totals = new QWidget;
        totals->setObjectName(u"totals"_s);
        totals->setAutoFillBackground(true);
        QPalette palette = totals->palette();
        palette.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
        totals->setPalette(palette);
        ui::setLayout(totals,
                      ui::row({ui::Item(medium(u"Total Liabilities"_s, 15)).grow(1),
                               ui::Item(m_totalLiabilities).grow(1),
                               ui::Item(medium(u"Total Assets"_s, 15)).grow(1),
                               ui::Item(m_totalAssets).grow(1)}),
                      QMargins(12, 12, 12, 12));
        setBody(ui::widget(ui::column({ui::Item(ui::bordered(sides)).grow(1), totals}, 0),
                           ui::pagePadding(this)));
    }
    bindBusy(c->groups.isLoading);
    connect(&c->groups, &RxBase::changed, this, [this] { showGroups(); });
    connect(&c->isExpanded, &RxBase::changed, this, [this] {
        m_expanded->setValue(controller<BalanceSheetController>()->isExpanded());
        showGroups();
    });
    c->loadOnce();
    showGroups();
}

QString BalanceSheetView::totalLiabilitiesText() const
{
    return m_totalLiabilities->text();
}

QString BalanceSheetView::totalAssetsText() const
{
    return m_totalAssets->text();
}

void BalanceSheetView::showGroups()
{
    using Side = BalanceSheetController::Side;
    auto *c = controller<BalanceSheetController>();
    m_liabilities->setRows(c->rows(Side::liabilities));
    m_assets->setRows(c->rows(Side::assets));
    m_totalLiabilities->setText(BalanceSheetController::amountText(c->totalCreditValue()));
    m_totalAssets->setText(BalanceSheetController::amountText(c->totalDebitValue()));
}

QCoro::Task<> BalanceSheetView::printPdf()
{
    return previewStatement(this, controller<BalanceSheetController>()->generatePdf(),
                            u"Balance Sheet"_s);
}

CustomDialogue *BalanceSheetView::openFilterMenuHandler()
{
    return controller<BalanceSheetController>()->openFilterSheet(this);
}
