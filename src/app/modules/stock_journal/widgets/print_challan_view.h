#pragma once

#include "app/core/form_field.h"
#include "app/data/models/stock_journal_voucher_model.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CustomDialogue;
class DeliveryChallan;
class FormView;
class PdfPreviewCommon;

// The delivery challan's dialog: a check box for each copy kind and the invoice template over
// the preview of the last copy rendered; Cancel, "Open PDF" and "Print" under it.
class PrintChallanView : public QWidget
{
    Q_OBJECT
public:
    PrintChallanView(DeliveryChallan &challan, StockJournalVoucherModel voucher,
                     QWidget *parent = nullptr);
    ~PrintChallanView() override;

    // Renders the chosen copies and shows the dialog over `context`'s window.
    static CustomDialogue *open(DeliveryChallan &challan, const StockJournalVoucherModel &voucher,
                                QWidget *context);

    // The check box of copy kind `index` of the challan's kinds, in their order.
    CheckField &kind(int index) { return *m_kinds.at(std::size_t(index)); }
    ChoiceField &design() { return m_design; }
    // The preview of the last copy, while one is shown.
    PdfPreviewCommon *preview() const { return m_preview; }
    QString message() const { return m_message; }

private:
    void showPreview();

    QPointer<DeliveryChallan> m_challan;
    StockJournalVoucherModel m_voucher;
    std::vector<std::unique_ptr<CheckField>> m_kinds;
    ChoiceField m_design{QStringLiteral("Invoice Template")};
    FormView *m_options = nullptr;
    QWidget *m_area = nullptr;
    PdfPreviewCommon *m_preview = nullptr;
    QString m_message;
};
