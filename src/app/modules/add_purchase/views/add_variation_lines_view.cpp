#include "app/modules/add_purchase/views/add_variation_lines_view.h"

#include "app/core/toast_center.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QDialog>
#include <QFrame>
#include <QLayoutItem>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddVariationLinesView::AddVariationLinesView(AddPurchaseController &controller,
                                             ProductModel product, QWidget *parent)
    : BatchCardsPage(
          controller, product, [this] { openEntrySheet(); }, parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"addVariationLinesView"_s);
}

BottomSheetMobile *AddVariationLinesView::openEntrySheet()
{
    QPointer<AddPurchaseController> c = m_controller;
    if (!c)
        return nullptr;
    const PurchaseBatch &row = c->batches.entryRow();
    const auto write = [c](const std::function<void(PurchaseBatch &)> &change) {
        if (c)
            c->batches.entryRow.update(change);
    };
    QList<QWidget *> items;
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    QWidget *first = nullptr;
    for (qsizetype t = 0; t < std::min<qsizetype>(types.size(), 3); ++t) {
        const QString name = types.at(t).name.value_or(QString());
        QWidget *editor = nullptr;
        if (types.at(t).isFixed.value_or(false)) {
            QList<DropDownItem> allowed;
            for (const QString &value : types.at(t).itemLines)
                allowed.append({value, value});
            auto *list = new CustomDropDownListMobile(
                u"Slect "_s + name, allowed, [write, t](const QString &value, QWidget *) {
                    write([&](PurchaseBatch &b) { b.values[t] = value; });
                });
            list->setValue(row.values[t]);
            editor = list;
        } else {
            CustomInputFormFieldOptions o;
            o.initialValue = row.values[t];
            o.hintText = u"Enter "_s + name;
            o.maxLine = 1;
            o.required = false;
            o.onChanged = [write, t](const QString &typed) {
                write([&](PurchaseBatch &b) { b.values[t] = typed; });
            };
            auto *input = new CustomInputFormField(o);
            input->setObjectName(u"batchValue%1"_s.arg(t));
            editor = input;
            if (!first)
                first = input;
        }
        items.append(ui::formRow(name, editor));
    }
    CustomInputFormField *quantity = nullptr;
    items.append(batchFigureRows(c, c->batches.entryRow, &quantity));
    if (!first)
        first = quantity;
    BottomSheetMobile *sheet =
        entrySheet(items, [this] { batch_entry::addEntered(m_controller, m_product); });
    QTimer::singleShot(0, first, [first] {
        if (auto *input = qobject_cast<CustomInputFormField *>(first))
            input->lineEdit()->setFocus();
    });
    return sheet;
}
