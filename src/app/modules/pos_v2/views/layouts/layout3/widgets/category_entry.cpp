#include "app/modules/pos_v2/views/layouts/layout3/widgets/category_entry.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int entryPicture = 50;
constexpr int entryInset = 10;
constexpr int entryCircle = entryPicture + 2 * entryInset;

} // namespace

CategoryEntry::CategoryEntry(const CategoryModel &category, bool selected, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
{
    setObjectName(u"categoryEntry"_s);
    setCursor(Qt::PointingHandCursor);
    QWidget *picture = pos_view::pictureBox(category.image.value_or(QString()),
                                            u":/assets/icons/image.svg"_s, entryPicture, 28, 28);
    picture->setFixedSize(entryPicture, entryPicture);
    m_name = new CustomText(category.name.value_or(QString()),
                            CustomText::style(12, selected ? 600 : 400, Qt::AlignHCenter, 1), this);
    m_name->setObjectName(u"categoryName"_s);
    ui::setLayout(this, ui::column({ui::gap(entryInset), ui::aligned(picture, Qt::AlignHCenter),
                                    ui::gap(entryInset + ui::space::tight), m_name, ui::stretch()},
                                   0));
}

QString CategoryEntry::nameText() const
{
    return m_name->text();
}

QRectF CategoryEntry::circle() const
{
    return {(width() - entryCircle) / 2.0, 0, double(entryCircle), double(entryCircle)};
}

void CategoryEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    painter.setPen(Qt::NoPen);
    painter.setBrush(pos_view::neutralFill());
    const QRectF round = circle().adjusted(1, 1, -1, -1);
    painter.drawEllipse(round);
    if (m_selected) {
        painter.setPen(QPen(roles.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(round);
    }
}

TileGrid *categoryEntryList(PosV2Controller &controller)
{
    auto *list = new TileGrid;
    list->setObjectName(u"posCategoryEntries"_s);
    list->setSpacing(10);
    list->setRowHeight([](qsizetype) { return CategoryEntry::rowHeight; });
    QPointer<PosV2Controller> owner(&controller);
    list->setFactory([owner](qsizetype index) -> QWidget * {
        if (!owner)
            return nullptr;
        const QList<CategoryModel> categories = owner->categories();
        if (index >= categories.size())
            return nullptr;
        return new CategoryEntry(categories.at(index), index == owner->selectedCategoryIndex());
    });
    QObject::connect(list, &TileGrid::tileTapped, list, [owner, list](QWidget *tile) {
        if (!owner)
            return;
        for (qsizetype i = 0; i < list->count(); ++i) {
            if (list->tileAt(i) == tile) {
                startTask(owner->categoryApiHandler(int(i)));
                return;
            }
        }
    });
    const auto refill = [owner, list] {
        if (owner)
            list->setCount(owner->categories().size());
    };
    // Later, not at once: the choice comes from a tap on one of these tiles, still being handled.
    pos_view::followCategories(list, controller, [list, refill] {
        QMetaObject::invokeMethod(list, refill, Qt::QueuedConnection);
    });
    refill();
    return list;
}
