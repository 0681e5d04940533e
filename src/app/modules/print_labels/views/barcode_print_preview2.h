#pragma once

#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
// Complete for the moc's QPointer.
#include "app/helpers/pdf_preview_common.h"
#include "app/widgets/screen_base.h"

#include <QByteArray>
#include <QPointer>

#include <QCoroTask>

#include <functional>

class QAbstractButton;

// The labels' PDF over the label screen that made it: share (the preview stays), print through
// the system's dialog (which closes the preview, printed or not) and close. Built on a worker
// by its source, as the screen's lines and options are when the preview opens.
class BarcodePrintPreview2 : public ScreenBase
{
    Q_OBJECT
public:
    using Source = std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>()>;

    // The labels of "/print-labels" from its chosen template.
    explicit BarcodePrintPreview2(QWidget *parent = nullptr);
    // `name` is the shared file's.
    BarcodePrintPreview2(Source source, QString name, QWidget *parent = nullptr);

    PdfPreviewCommon *preview() const { return m_preview; }
    const QByteArray &pdf() const { return m_pdf; }
    QAbstractButton *shareButton() const { return m_share; }
    QAbstractButton *printButton() const { return m_print; }
    QAbstractButton *closeButton() const { return m_close; }

    void refresh() override;

Q_SIGNALS:
    void pdfReady(bool ok);

private:
    QCoro::Task<> build();

    Source m_source;
    QString m_name;
    QByteArray m_pdf;
    QWidget *m_host;
    QPointer<PdfPreviewCommon> m_preview;
    QAbstractButton *m_share;
    QAbstractButton *m_print;
    QAbstractButton *m_close;
};
