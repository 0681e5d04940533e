// Where Enter leads from each field of the classic POS: one table of rows, a field's candidates
// in order, the first whose condition holds wins.

#include "app/helpers/settings_getters.h"
#include "app/modules/pos/controllers/pos_controller.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Focus = PosController::Focus;

// What a candidate needs to be the next field.
enum class When {
    always,
    mrpShown,
    priceAllowed,
    discountAllowed,
    backwardEntry,
    gstEnabled,
    taxTypeShown, // GST or VAT: the header shows a tax type drop-down
};

// A line row's candidates name a cell of the same line, or the next line's first cell (the entry
// row's SKU after the last line).
enum class Row { same, next };

struct Candidate
{
    When when;
    Focus to;
    Row row = Row::same;
};

struct Rule
{
    bool entry; // the entry row, the header and the dialogs; false: a line row
    QStringView key;
    std::vector<Candidate> next;
};

const std::vector<Rule> &rules()
{
    static const std::vector<Rule> table{
        // The entry row.
        Rule{true,
             u"quantity",
             {{When::mrpShown, Focus::entryMrp},
              {When::priceAllowed, Focus::entryPrice},
              {When::discountAllowed, Focus::entryDiscount},
              {When::always, Focus::entrySku}}},
        Rule{true,
             u"unitMrp",
             {{When::priceAllowed, Focus::entryPrice},
              {When::discountAllowed, Focus::entryDiscount},
              {When::always, Focus::entrySku}}},
        Rule{true,
             u"unitPrice",
             {{When::discountAllowed, Focus::entryDiscount}, {When::always, Focus::entrySku}}},
        Rule{true, u"discount", {{When::always, Focus::entrySku}}},
        // The header.
        Rule{true,
             u"customer",
             {{When::taxTypeShown, Focus::gstType}, {When::always, Focus::entrySku}}},
        // The quick-sale dialog.
        Rule{true,
             u"dateSD",
             {{When::backwardEntry, Focus::invoiceNo}, {When::always, Focus::freight}}},
        Rule{true, u"invoiceNo", {{When::always, Focus::freight}}},
        Rule{true,
             u"freight",
             {{When::gstEnabled, Focus::paymentGstType},
              {When::discountAllowed, Focus::discount},
              {When::always, Focus::purchaseOrderNo}}},
        Rule{true,
             u"gstDropdownSD",
             {{When::discountAllowed, Focus::discount}, {When::always, Focus::purchaseOrderNo}}},
        Rule{true, u"discountSD", {{When::always, Focus::purchaseOrderNo}}},
        Rule{true, u"purchaseOrderSD", {{When::always, Focus::purchaseOrderDate}}},
        Rule{true, u"deliveryNoteSD", {{When::always, Focus::deliveryNoteDate}}},
        // A line row.
        Rule{false,
             u"quantity",
             {{When::priceAllowed, Focus::linePrice},
              {When::discountAllowed, Focus::lineDiscount},
              {When::always, Focus::lineSku, Row::next}}},
        Rule{false,
             u"unitMrp",
             {{When::priceAllowed, Focus::linePrice},
              {When::discountAllowed, Focus::lineDiscount},
              {When::always, Focus::lineSku, Row::next}}},
        Rule{false,
             u"unitPrice",
             {{When::discountAllowed, Focus::lineDiscount},
              {When::always, Focus::lineSku, Row::next}}},
        Rule{false, u"discount", {{When::always, Focus::lineSku, Row::next}}},
    };
    return table;
}

} // namespace

std::optional<PosController::FocusTarget>
PosController::getNextFocusNodeHandler(bool isEntry, qsizetype index, QStringView key) const
{
    const auto holds = [this](When when) {
        switch (when) {
        case When::always: return true;
        case When::mrpShown: return !isMrpDisabled();
        case When::priceAllowed: return isItemSalePriceAlterationAllowed();
        case When::discountAllowed: return isDiscountAlterationAllowed();
        case When::backwardEntry: return isDateAlterationAllowed();
        case When::gstEnabled: return isGSTEnabled();
        case When::taxTypeShown: return isGSTEnabled() || isVATEnabled();
        }
        return false;
    };
    for (const Rule &rule : rules()) {
        if (rule.entry != isEntry || rule.key != key)
            continue;
        for (const Candidate &candidate : rule.next) {
            if (!holds(candidate.when))
                continue;
            if (isEntry)
                return FocusTarget{candidate.to};
            if (candidate.row == Row::same)
                return FocusTarget{candidate.to, index};
            // After the last line the entry row takes the next product.
            if (index + 1 < saleLines.size())
                return FocusTarget{Focus::lineSku, index + 1};
            return FocusTarget{Focus::entrySku};
        }
    }
    return std::nullopt;
}
