#include "app/widgets/grid/master_grid.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/pagination_widget_v2.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The pager's height in a wide window.
constexpr int barHeight = 45;

// Keeps the pager's own size list (and its small window's caption) out of sight: the pager
// shows them again whenever it lays itself out, and "Show:" stands in their place.
class KeptHidden : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget *>(watched)->hide();
        return QObject::eventFilter(watched, event);
    }
};

void keepHidden(QWidget *widget, QObject *owner)
{
    widget->installEventFilter(new KeptHidden(owner));
    widget->hide();
}

} // namespace

namespace master_grid {

QStringList sizeChoices()
{
    return PaginationWidgetV2::limitChoices();
}

int pageSizeOf(const QString &entry)
{
    if (entry == u"All")
        return 0;
    bool ok = false;
    const int size = entry.toInt(&ok);
    return ok && size > 0 && sizeChoices().contains(entry) ? size : 25;
}

CustomDropDownList *installSizeChoice(DataGrid *grid, Rx<QString> *size)
{
    PaginationWidgetV2 *pager = grid->pager();
    keepHidden(pager->perPageList(), pager);
    for (QLabel *caption : pager->findChildren<QLabel *>()) {
        if (caption->text() == u"Limit: ")
            keepHidden(caption, pager);
    }

    QList<DropDownItem> items;
    for (const QString &choice : sizeChoices())
        items.append({choice, choice});
    const QPointer<DataGrid> guarded(grid);
    CustomDropDownList::Options options;
    options.initialvalue = size->get();
    options.vPadding = 4;
    auto *list = new CustomDropDownList(
        QString(), items, [size](const QString &value, QWidget *) { size->set(value); }, options,
        grid);
    list->setObjectName(u"masterPageSize"_s);
    list->setFixedWidth(100);
    // As tall as the wide window's bar at most: the small window's pager is two lines high, and
    // the list stretched to it read as a box, not a choice.
    list->setMaximumHeight(barHeight);
    // "Show:" and its list on the pager's ground, so the foot reads as one bar.
    auto *choice = new QFrame(grid);
    choice->setObjectName(u"masterPageSizeBar"_s);
    setThemeRole(choice, u"gridFooter"_s);
    auto *choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(10, 0, 10, 0);
    choiceRow->setSpacing(8);
    choiceRow->addWidget(new QLabel(u"Show:"_s, choice));
    choiceRow->addWidget(list);
    list->setParent(choice);

    // The pager, "Show:" and the list on one line under the rows.
    auto *column = qobject_cast<QVBoxLayout *>(grid->layout());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (column)
        column->removeWidget(pager);
    row->addWidget(pager, 1);
    row->addWidget(choice);
    if (column)
        column->addLayout(row);

    const auto apply = [guarded, size, list] {
        if (!guarded)
            return;
        if (list->value() != size->get())
            list->setValue(size->get());
        guarded->setPageSize(pageSizeOf(size->get()));
    };
    QObject::connect(size, &RxBase::changed, grid, apply);
    grid->setPageSize(pageSizeOf(size->get()));
    return list;
}

} // namespace master_grid
