#include "app/helpers/price_group_dropdown_search.h"

#include "app/helpers/picker_sources.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QAction>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QList<PriceGroupModel> activePriceGroups()
{
    const PriceGroupListSource *source = provided::find<PriceGroupListSource>();
    if (!source)
        return {};
    QList<PriceGroupModel> active;
    for (const PriceGroupModel &group : source->priceGroupList()())
        if (group.isActive.value_or(false))
            active.append(group);
    return active;
}

PickerMember<PriceGroupModel> priceGroupMember()
{
    return {.look = {.hint = u"Select Price Group"_s,
                     .emptyCount = 20,
                     .outline = true,
                     .darkSurfaceTiles = true,
                     .elevation = 1},
            .display = [](const PriceGroupModel &g) { return g.title.value_or(QString()); },
            .tile =
                [](const PriceGroupModel &g) {
                    return PickerTile{g.title.value_or(QString()), {}, {}};
                },
            .matches =
                [](const PriceGroupModel &g, QStringView text) {
                    return QStringView(g.title.value_or(QString()))
                        .trimmed()
                        .contains(text, Qt::CaseInsensitive);
                },
            .search = {},
            .same = {}};
}

} // namespace

PriceGroupDropdownSearch::PriceGroupDropdownSearch(PickerOptions options,
                                                   std::function<void()> onClear, QWidget *parent)
    : SearchPicker(PickerKind::list, priceGroupMember(), std::move(options), parent)
{
    setSource(&activePriceGroups);
    if (!onClear)
        return;
    const QImage cross = SvgPicture::renderAsset(u":/assets/icons/close.svg"_s, QSizeF(15, 15),
                                                 devicePixelRatioF(), ThemeHelper::roles().muted);
    m_clear = lineEdit()->addAction(QIcon(QPixmap::fromImage(cross)), QLineEdit::TrailingPosition);
    m_clear->setText(u"Clear"_s);
    connect(m_clear, &QAction::triggered, this, std::move(onClear));
}
