#include "app/modules/stock_journal/widgets/print_challan_view.h"

#include "app/helpers/pdf_preview_common.h"
#include "app/modules/stock_journal/controllers/delivery_challan.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

PrintChallanView::PrintChallanView(DeliveryChallan &challan, StockJournalVoucherModel voucher,
                                   QWidget *parent)
    : QWidget(parent)
    , m_challan(&challan)
    , m_voucher(std::move(voucher))
{
    setObjectName(u"printChallanView"_s);
    FormGroup options;
    for (const design_studio::PrintTypeModel &kind : design_studio::challanTypes()) {
        auto field = std::make_unique<CheckField>(kind.label);
        field->load(challan.isChosen(kind));
        connect(field.get(), &FieldBase::valueChanged, this, [this, kind, f = field.get()] {
            if (m_challan && m_challan->isChosen(kind) != f->value())
                m_challan->toggle(m_voucher, kind, f->value());
        });
        options.add(*field);
        m_kinds.push_back(std::move(field));
    }
    QList<std::pair<QString, QString>> designs;
    for (const TemplateModel &t : challan.templates())
        designs.append({t.id.value_or(QString()), t.title.value_or(QString())});
    m_design.setChoices(designs);
    // The template chosen earlier on this list stays the one shown and rendered with.
    m_design.load(challan.selectedDesign());
    connect(&m_design, &FieldBase::valueChanged, this, [this] {
        if (m_challan && m_design() != m_challan->selectedDesign())
            m_challan->chooseDesign(m_voucher, m_design());
    });
    options.add(m_design);
    m_options = new FormView(options);
    m_options->setColumns(int(m_kinds.size()) + 1);

    m_area = new QWidget;
    m_area->setObjectName(u"challanPreviewArea"_s);
    ui::setLayout(m_area, ui::column({}, 0));
    ui::setLayout(this, ui::column({m_options, ui::Item(m_area).grow(1)}, ui::space::normal));
    rx::observe(this, {&challan.challanPdfs, &challan.selectedPrintTypes, &challan.isRendering},
                [this] { showPreview(); });
    showPreview();
}

PrintChallanView::~PrintChallanView() = default;

void PrintChallanView::showPreview()
{
    if (!m_challan)
        return;
    QLayout *box = m_area->layout();
    while (QLayoutItem *item = box->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->deleteLater();
        delete item;
    }
    m_preview = nullptr;
    m_message.clear();
    if (m_challan->selectedPrintTypes.isEmpty())
        m_message = u"Please select any challan type"_s;
    else if (m_challan->challanPdfs.isEmpty())
        m_message = m_challan->isRendering() ? u"Preparing the challan…"_s
                                             : u"The challan could not be made"_s;
    if (!m_message.isEmpty()) {
        box->addWidget(new CustomText(m_message, CustomText::style(16, 500, Qt::AlignCenter)));
        return;
    }
    m_preview =
        new PdfPreviewCommon(m_challan->challanPdfs.get().last(), u"Delivery Challan"_s, false);
    box->addWidget(m_preview);
}

CustomDialogue *PrintChallanView::open(DeliveryChallan &challan,
                                       const StockJournalVoucherModel &voucher, QWidget *context)
{
    startTask(challan.changeDesignHandler(voucher));
    auto *view = new PrintChallanView(challan, voucher);
    const QPointer guarded(&challan);
    const QString number = voucher.voucherNo.value_or(QString());
    return DialogFrame::show(u"Delivery Challan Preview"_s, view,
                             DialogFrame::atOnce([guarded, voucher] {
                                 // The dialog closes first; the copies print behind it.
                                 if (guarded)
                                     startTask(guarded->challanPrintHandler(voucher));
                                 return true;
                             }),
                             {.saveTitle = u"Print"_s,
                              .fillWindow = true,
                              .buttons = {{u"Open PDF"_s,
                                           [guarded, number] {
                                               if (guarded)
                                                   guarded->openPdfHandler(number);
                                           },
                                           u"challanOpenPdf"_s}}},
                             context);
}
