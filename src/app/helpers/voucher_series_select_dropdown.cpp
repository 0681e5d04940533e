#include "app/helpers/voucher_series_select_dropdown.h"

#include "app/helpers/picker_sources.h"

using namespace Qt::StringLiterals;

void showVoucherSeriesSelectDropdown(RxList<MultiSelectItem> *selection,
                                     multi_selection::Callback callback, QWidget *context)
{
    QList<multi_selection::Element> elements;
    if (auto *source = provided::find<VoucherSeriesListSource>()) {
        for (const VoucherSeriesModel &series : source->voucherSeriesList().get())
            elements.append({series.name.value_or(QString()), series.id});
    }
    multi_selection::showSelection(selection, std::move(elements), std::move(callback),
                                   multi_selection::Kind::voucherSeries, context);
}
