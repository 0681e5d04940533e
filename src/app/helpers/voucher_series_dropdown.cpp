#include "app/helpers/voucher_series_dropdown.h"

#include "app/core/form_field.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/session/session_state.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

VoucherSeriesListSource *voucherSeriesSource()
{
    return provided::find<VoucherSeriesListSource>();
}

CustomDropDownList::Options withPadding(CustomDropDownList::Options options)
{
    options.vPadding = 8.2;
    return options;
}

} // namespace

QList<VoucherSeriesModel> VoucherSeriesDropDown::getVoucherSeriesList(const QString &voucherType)
{
    const VoucherSeriesListSource *source = voucherSeriesSource();
    const SessionState *session = SessionState::instance();
    if (!source || !session)
        return {};
    const std::optional<QString> location = session->selectedLocation().id;
    QList<VoucherSeriesModel> candidates;
    for (const VoucherSeriesModel &series : source->voucherSeriesList()())
        if (series.location == location && series.type == voucherType)
            candidates.append(series);

    const std::optional<UserRoleModel> &role = session->user().role;
    QList<VoucherSeriesModel> allowed;
    for (const QString &id : role ? role->voucherSeries : QList<QString>{}) {
        const auto found = std::find_if(candidates.cbegin(), candidates.cend(),
                                        [&](const VoucherSeriesModel &s) { return s.id == id; });
        if (found != candidates.cend())
            allowed.append(*found);
    }
    return allowed.isEmpty() ? candidates : allowed;
}

std::optional<VoucherSeriesModel> getVoucherSeriesHelper(const QString &voucherType)
{
    const QList<VoucherSeriesModel> candidates =
        VoucherSeriesDropDown::getVoucherSeriesList(voucherType);
    if (candidates.isEmpty())
        return std::nullopt;
    const auto chosen =
        std::find_if(candidates.cbegin(), candidates.cend(),
                     [](const VoucherSeriesModel &s) { return s.isDefault == true; });
    return chosen != candidates.cend() ? *chosen : candidates.first();
}

VoucherSeriesDropDown::VoucherSeriesDropDown(QString voucherType, OnChanged onChanged,
                                             QString value, Options options, QWidget *parent)
    : CustomDropDownList(u"Select Voucher Series"_s, {}, std::move(onChanged),
                         withPadding(std::move(options)), parent)
    , m_type(std::move(voucherType))
{
    rebuild();
    setValue(value);
    if (VoucherSeriesListSource *source = voucherSeriesSource())
        connect(&source->voucherSeriesList(), &RxBase::changed, this, [this] { rebuild(); });
    if (SessionState *session = SessionState::instance()) {
        connect(&session->selectedLocation, &RxBase::changed, this, [this] { rebuild(); });
        connect(&session->user, &RxBase::changed, this, [this] { rebuild(); });
    }
}

void VoucherSeriesDropDown::rebuild()
{
    const QString chosen = value();
    QList<DropDownItem> items;
    for (const VoucherSeriesModel &series : getVoucherSeriesList(m_type))
        items.append({series.id.value_or(QString()), series.name.value_or(QString())});
    setItems(items);
    setValue(chosen);
}

std::function<void()> offerVoucherSeries(QObject *owner, ChoiceField &field,
                                         const QString &voucherType, bool blankFirst,
                                         std::function<QString()> kept)
{
    const auto offer = [&field, voucherType, blankFirst, kept = std::move(kept)] {
        ChoiceField::Choices series;
        if (blankFirst)
            series.append({QString(), QString()});
        for (const VoucherSeriesModel &s : VoucherSeriesDropDown::getVoucherSeriesList(voucherType))
            series.append({s.id.value_or(QString()), s.name.value_or(QString())});
        const QString own = kept ? kept() : QString();
        if (!own.isEmpty() && std::none_of(series.cbegin(), series.cend(),
                                           [&own](const auto &s) { return s.first == own; }))
            series.append({own, own});
        field.setChoices(series);
    };
    offer();
    if (const VoucherSeriesListSource *source = provided::find<VoucherSeriesListSource>())
        QObject::connect(&source->voucherSeriesList(), &RxBase::changed, owner, offer);
    return offer;
}
