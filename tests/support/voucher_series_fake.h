#pragma once

// The business's voucher series as a test sets them, for the entry screens that number a new
// document in the default series of its type (they reach the list through
// VoucherSeriesListSource).

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"

#include <memory>

namespace voucher_series {

class FakeSeries : public VoucherSeriesListSource
{
public:
    RxList<VoucherSeriesModel> series;

    const RxList<VoucherSeriesModel> &voucherSeriesList() const override { return series; }
};

// Installs `fake` as the business's series for the life of the returned guard.
inline std::shared_ptr<void> provideSeries(FakeSeries *fake)
{
    provided::provide<VoucherSeriesListSource>([fake] { return fake; });
    return std::shared_ptr<void>(nullptr,
                                 [](void *) { provided::provide<VoucherSeriesListSource>({}); });
}

} // namespace voucher_series
