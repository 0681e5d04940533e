#include "app/modules/vouchers/controllers/voucher_list_kind.h"

using namespace Qt::StringLiterals;

const VoucherListKind &VoucherListKind::payments()
{
    static const VoucherListKind kind{.of = Of::payment,
                                      .voucherType = u"payment"_s,
                                      .title = u"Payments"_s,
                                      .bulkType = u"Payment"_s,
                                      .deletePermission = u"Delete Payment Vouchers"_s,
                                      .viewPermissions = {u"View All Vouchers"_s,
                                                          u"View All Payment Vouchers"_s,
                                                          u"View All Own Payment Vouchers"_s},
                                      .addTitle = u"Add Payment"_s};
    return kind;
}

const VoucherListKind &VoucherListKind::receipts()
{
    static const VoucherListKind kind{.of = Of::receipt,
                                      .voucherType = u"receipt"_s,
                                      .title = u"Receipts"_s,
                                      .bulkType = u"Receipt"_s,
                                      .deletePermission = u"Delete Receipt Vouchers"_s,
                                      .viewPermissions = {u"View All Vouchers"_s,
                                                          u"View All Receipt Vouchers"_s,
                                                          u"View All Own Receipt Vouchers"_s},
                                      // Two blanks, as the receipt list has always been labelled.
                                      .addTitle = u"Add  Receipt"_s};
    return kind;
}

const VoucherListKind &VoucherListKind::journals()
{
    static const VoucherListKind kind{.of = Of::journal,
                                      .voucherType = u"journal"_s,
                                      .title = u"Journal"_s,
                                      .bulkType = u"Journal"_s,
                                      .deletePermission = u"Delete Journals"_s,
                                      .viewPermissions = {u"View All Vouchers"_s,
                                                          u"View All Journals"_s,
                                                          u"View All Own Journals"_s},
                                      .addTitle = u"Add Journal"_s};
    return kind;
}

const VoucherListKind &VoucherListKind::ofType(const QString &type)
{
    if (type == u"payment")
        return payments();
    if (type == u"receipt")
        return receipts();
    return journals();
}
