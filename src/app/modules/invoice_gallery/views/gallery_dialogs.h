#pragma once

#include "app/data/models/template_model.h"

#include <QString>
#include <QWidget>

class CustomDialogue;
class InvoiceGalleryController;
class TapArea;

// The thumbnail large: a box a third of the window wide (85 % below 768) and 80 % of its height,
// closed by a press beside it. An empty box when the picture cannot be loaded.
CustomDialogue *viewImageDialog(const QString &url, QWidget *context = nullptr);

// The sample picker of the selected type: its heading, the voucher buttons for vouchers, and a
// row per sample; a row closes the picker and opens the template in its designer with that
// sample. A picker with no samples can only be dismissed.
CustomDialogue *selectBillModelDialog(InvoiceGalleryController *c, const TemplateModel &t,
                                      QWidget *context = nullptr);

class SamplePickerView : public QWidget
{
    Q_OBJECT
public:
    SamplePickerView(InvoiceGalleryController *c, TemplateModel t, QWidget *parent = nullptr);

    QString heading() const;
    // The rows shown, in order.
    QList<TapArea *> rows() const;
    // "PAYMENT", "RECEIPT", "JOURNAL": none for another type.
    QList<QWidget *> voucherButtons() const;

private:
    void rebuild();

    InvoiceGalleryController *m_c;
    TemplateModel m_template;
    QWidget *m_content = nullptr;
};
