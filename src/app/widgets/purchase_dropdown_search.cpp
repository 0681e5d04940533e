#include "app/widgets/purchase_dropdown_search.h"

#include "app/data/api/services/purchase_services.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<PurchaseModel> purchaseMember(std::function<api::Query()> filter)
{
    return {.look = {.hint = u"Select P.Voucher"_s,
                     .titleLines = 2,
                     .outline = true,
                     .darkSurfaceTiles = true,
                     .elevation = 1,
                     .keepResultsWhileSearching = true,
                     .trimSearch = false},
            .display = [](const PurchaseModel &p) { return p.voucherNo.value_or(QString()); },
            .tile =
                [](const PurchaseModel &p) {
                    const QString supplier =
                        p.supplier ? p.supplier->name.value_or(QString()) : QString();
                    return PickerTile{p.voucherNo.value_or(QString()),
                                      supplier.isEmpty() ? u"N/A"_s : supplier,
                                      formatting::amount(p.finalTotal.value_or(0))};
                },
            .matches = {},
            .search =
                [filter](QString text) {
                    api::Query query{{u"search"_s, text}};
                    query.append(filter());
                    return PurchaseServices::getPurchasesV2(std::move(query));
                },
            .same = {},
            .tellsFailure = true};
}

} // namespace

PurchaseDropDownSearch::PurchaseDropDownSearch(api::Query filter, PickerOptions options,
                                               QWidget *parent)
    : PurchaseDropDownSearch(purchaseMember([filter] { return filter; }), std::move(options),
                             parent)
{}

PurchaseDropDownSearch *PurchaseDropDownSearch::following(std::function<api::Query()> filter,
                                                          PickerOptions options)
{
    return new PurchaseDropDownSearch(purchaseMember(std::move(filter)), std::move(options),
                                      nullptr);
}

PurchaseDropDownSearch::PurchaseDropDownSearch(PickerMember<PurchaseModel> member,
                                               PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, std::move(member), std::move(options), parent)
{}
