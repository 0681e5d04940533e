#pragma once

#include "app/data/models/voucher_series_model.h"
#include "app/widgets/custom_drop_down_list.h"

#include <functional>
#include <optional>

class ChoiceField;

// The voucher-series field of the entry screens: the series of one voucher type at the selected
// location, narrowed to those the user's role allows (in the role's order) when it allows any of
// them. Offers are worked out again whenever the series, the location or the user change.
class VoucherSeriesDropDown : public CustomDropDownList
{
    Q_OBJECT
public:
    VoucherSeriesDropDown(QString voucherType, OnChanged onChanged, QString value = {},
                          Options options = {}, QWidget *parent = nullptr);

    // The series offered for `voucherType` now.
    static QList<VoucherSeriesModel> getVoucherSeriesList(const QString &voucherType);

private:
    void rebuild();

    QString m_type;
};

// The series that numbers a new document of `voucherType`: among those offered, the default
// one, else the first; nothing when none is offered.
std::optional<VoucherSeriesModel> getVoucherSeriesHelper(const QString &voucherType);

// Makes `field` offer the series of `voucherType` (after a blank one when `blankFirst`), and
// offer them anew whenever the business's series change, for as long as `owner` stands. The
// series `kept` names (an edited document's own) stays offered, under its id, when the list no
// longer has it; the call gives the offer, to make again once `kept` names another.
std::function<void()> offerVoucherSeries(QObject *owner, ChoiceField &field,
                                         const QString &voucherType, bool blankFirst = false,
                                         std::function<QString()> kept = {});
