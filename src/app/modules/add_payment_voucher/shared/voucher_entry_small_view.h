#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomInputFormField;
class CustomText;
class SearchPickerBase;
class TileGrid;
class VoucherEntryController;

// The small layout of a payment or receipt voucher: the cash or bank account, the entry row
// (account, narration, amount and "+") in one card, a card per line under "Perticulars" and
// "Amount", and the total over Cancel and Save. A line's card opens its sheet, whose fields
// write straight into the line; Save opens the sheet of the date, number and narration, whose
// "Confirm" saves.
class VoucherEntrySmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit VoucherEntrySmallView(VoucherEntryController &controller, QWidget *parent = nullptr);

    SearchPickerBase *accountPicker() const { return m_account; }
    SearchPickerBase *entryPicker() const { return m_entryAccount; }
    CustomInputFormField *entryNarration() const { return m_narration; }
    CustomInputFormField *entryAmount() const { return m_amount; }
    QWidget *addButton() const { return m_add; }
    TileGrid *cards() const { return m_cards; }
    CustomText *total() const { return m_total; }
    QWidget *saveButton() const { return m_save; }
    // The sheets, for the screen's tests.
    void openLineSheet(qsizetype line);
    void openSaveSheet();

private:
    void addLine();
    void showEntry();
    QWidget *card(qsizetype line);

    QPointer<VoucherEntryController> m_controller;
    SearchPickerBase *m_account = nullptr;
    SearchPickerBase *m_entryAccount = nullptr;
    CustomInputFormField *m_narration = nullptr;
    CustomInputFormField *m_amount = nullptr;
    QWidget *m_add = nullptr;
    TileGrid *m_cards = nullptr;
    CustomText *m_total = nullptr;
    QWidget *m_save = nullptr;
};
