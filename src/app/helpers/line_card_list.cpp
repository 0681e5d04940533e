#include "app/helpers/line_card_list.h"

#include "app/core/form_field.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/product_search_page.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The total's part of the bar at the foot, on the table-header colour.
class TotalBand : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().primaryTint20);
        painter.setPen(ThemeHelper::roles().border);
        painter.drawLine(rect().topLeft(), rect().topRight());
    }
};

} // namespace

CustomInputFormField *LineCardList::sheetFigure(const QString &text, const QString &hint,
                                                bool readOnly,
                                                std::function<void(const QString &)> onChanged)
{
    CustomInputFormFieldOptions o;
    o.initialValue = text;
    o.hintText = hint;
    o.maxLine = 1;
    o.isStatic = readOnly;
    o.required = false;
    o.onChanged = std::move(onChanged);
    if (!readOnly)
        o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    auto *field = new CustomInputFormField(o);
    if (readOnly)
        field->lineEdit()->setFocusPolicy(Qt::NoFocus);
    return field;
}

CustomInputFormField *LineCardList::pickedField(const FieldBase &follows,
                                                std::function<QString()> shown,
                                                std::function<void()> pick)
{
    CustomInputFormFieldOptions o;
    o.maxLine = 1;
    o.isStatic = true;
    o.required = false;
    o.initialValue = shown();
    o.ontap = std::move(pick);
    auto *field = new CustomInputFormField(o);
    QObject::connect(&follows, &FieldBase::valueChanged, field,
                     [field, shown = std::move(shown)] { field->setText(shown()); });
    return field;
}

BottomSheetMobile *LineCardList::lineSheet(QList<QWidget *> rows, QWidget *over,
                                           std::function<void(BottomSheetMobile *)> onSave,
                                           CustomInputFormField *first, const LineSheetNames &names)
{
    CancelButtonOptions cancelLook;
    auto *cancelButton = new CancelButton(cancelLook);
    SaveButtonOptions saveLook;
    saveLook.title = names.saveTitle;
    auto *saveButton = new SaveButton(saveLook);
    saveButton->setObjectName(names.saveName);
    rows.append(ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()})));
    BottomSheetMobile *sheet = DialogFrame::sheet(rows, over);
    sheet->setObjectName(names.sheetName);
    QObject::connect(cancelButton, &IconButtonV2::tapped, sheet,
                     [sheet] { static_cast<QDialog *>(sheet)->reject(); });
    QObject::connect(saveButton, &IconButtonV2::tapped, sheet,
                     [sheet, onSave = std::move(onSave)] { onSave(sheet); });
    if (first)
        QTimer::singleShot(0, first, [first] { first->lineEdit()->setFocus(); });
    return sheet;
}

CustomInputFormField *LineCardList::namedFigure(const QString &name, const QString &text,
                                                const QString &hint, bool readOnly,
                                                std::function<void(const QString &)> onChanged)
{
    CustomInputFormField *field = sheetFigure(text, hint, readOnly, std::move(onChanged));
    if (!name.isEmpty())
        field->setObjectName(name);
    return field;
}

void LineCardList::followLine(const RxBase &lines, CustomInputFormField *context,
                              std::function<void()> show)
{
    QObject::connect(&lines, &RxBase::changed, context, std::move(show));
}

void LineCardList::showUnlessTyping(CustomInputFormField *field, const QString &text)
{
    if (!field->lineEdit()->hasFocus())
        field->setText(text);
}

BottomSheetMobile *
LineCardList::sheetOfRows(const QList<std::pair<QString, CustomInputFormField *>> &rows,
                          QWidget *over, std::function<void(BottomSheetMobile *)> onSave)
{
    QList<QWidget *> shown;
    for (const auto &[caption, field] : rows)
        shown.append(ui::formRow(caption, field));
    return lineSheet(shown, over, std::move(onSave),
                     rows.isEmpty() ? nullptr : rows.first().second);
}

SaveButton *LineCardList::confirmButton(const QString &name)
{
    SaveButtonOptions confirm;
    confirm.title = u"Confirm"_s;
    confirm.isExpanded = true;
    auto *button = new SaveButton(confirm);
    button->setObjectName(name);
    return button;
}

QAbstractButton *LineCardList::floatingAddButton(std::function<void()> onTap)
{
    RoundedIconButton::Options add;
    add.icon = u":/assets/icons/plus.svg"_s;
    add.iconColor = ThemeHelper::roles().onPrimary;
    add.bgColor = ThemeHelper::roles().primary;
    add.iconSize = 24;
    add.padding = 16;
    add.onTap = std::move(onTap);
    return new RoundedIconButton(add);
}

void LineCardList::build(const Options &options)
{
    m_totalText = options.total;
    m_search = ProductSearchPage::searchStrip(options.onSearch);

    m_cart = new TileGrid;
    m_cart->setObjectName(options.cartName);
    m_cart->setFrameShape(QFrame::NoFrame);
    m_cart->setRowHeight([](qsizetype) { return cardHeight; });

    m_add = floatingAddButton(options.onSearch);
    m_add->setObjectName(u"addProducts"_s);
    m_add->setAccessibleName(u"Add products"_s);

    m_total = new CustomText(QString(), CustomText::style(20, 700));
    m_total->setObjectName(options.totalName);
    auto *band = new TotalBand;
    ui::setLayout(band,
                  ui::row({ui::aligned(new CustomText(u"Total: "_s, CustomText::style(13, 500)),
                                       Qt::AlignVCenter),
                           ui::aligned(m_total, Qt::AlignVCenter), ui::stretch()},
                          4),
                  {15, 0, 10, 0});
    SaveButtonOptions save;
    save.title = u"Save"_s;
    save.isExpanded = true;
    save.height = barHeight;
    save.onTap = options.onSave;
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(options.saveName);
    m_save = saveButton;
    auto *bottom = ui::widget(ui::row({ui::Item(band).grow(3), ui::Item(saveButton).grow(2)}, 0));
    bottom->setFixedHeight(barHeight);

    ui::setLayout(this,
                  ui::column({ui::widget(ui::column({m_search}), {10, 8, 10, 8}),
                              ui::Item(m_cart).grow(1), bottom},
                             0),
                  {0, 0, 0, 0});
    m_add->setParent(this);
    m_add->raise();
    showTotal();
}

QWidget *LineCardList::tile(Card card, const Options &options, qsizetype index)
{
    CartListItemTileOptions o;
    o.title = std::move(card.title);
    o.subtitle = std::move(card.subtitle);
    o.index = int(index);
    const auto at = [index](const LineAction &action) {
        return std::function<void()>([action, index] {
            if (action)
                action(index);
        });
    };
    o.onDecrement = at(options.onMinus);
    o.onIncrement = at(options.onPlus);
    o.onTap = at(options.onOpen);
    auto *tile = new CartListItemTile(o, card.quantity);
    // The cards are made anew on every change of the lines: the quantity changes only through
    // minus, plus and the line's sheet. A figure wider than its box shows its leading digits.
    for (QLineEdit *edit : tile->findChildren<QLineEdit *>()) {
        edit->setReadOnly(true);
        edit->setCursorPosition(0);
    }
    return tile;
}

void LineCardList::showTotal()
{
    if (m_total && m_totalText)
        m_total->setText(m_totalText());
}

// The "+" floats over the cards' lower right corner, clear of the bar.
void LineCardList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_add->adjustSize();
    m_add->move(width() - m_add->width() - 16, height() - barHeight - m_add->height() - 16);
    m_add->raise();
}
