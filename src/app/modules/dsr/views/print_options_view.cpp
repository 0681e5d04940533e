#include "app/modules/dsr/views/print_options_view.h"

#include "app/helpers/pdf_preview_common.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/print/dsr_prints.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

CustomText *heading(const QString &text)
{
    return new CustomText(text, CustomText::style(15, 500));
}

// A box per option, ticked while the list holds it; a tick appends, an untick removes.
void addBoxes(QVBoxLayout *column, const QStringList &options, RxList<QString> &chosen,
              QObject *owner)
{
    for (const QString &option : options) {
        auto *box = new QCheckBox(option);
        box->setObjectName(option);
        box->setChecked(chosen().contains(option));
        QObject::connect(box, &QCheckBox::toggled, owner, [&chosen, option](bool on) {
            QList<QString> now = chosen();
            now.removeAll(option);
            if (on)
                now.append(option);
            chosen.assign(now);
        });
        column->addWidget(box);
    }
}

} // namespace

std::function<void(const QByteArray &)> &PrintOptionsView::previewHook()
{
    static std::function<void(const QByteArray &)> hook;
    return hook;
}

PrintOptionsView::PrintOptionsView(DsrController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_fontSize(new QLineEdit)
    , m_error(new CustomText(QString(), CustomText::style(12, 400)))
{
    setObjectName(u"PrintOptionsView"_s);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addSpacing(10);
    column->addWidget(heading(u"Invoices Table Headers"_s));
    addBoxes(column, DsrController::saleColumnOptions, controller->selectedSaleColumns, this);
    column->addWidget(heading(u"Tables"_s));
    addBoxes(column, DsrController::tableOptions, controller->selectedTables, this);
    column->addSpacing(20);
    m_fontSize->setObjectName(u"fontSize"_s);
    m_fontSize->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9.]*"_s), m_fontSize));
    m_fontSize->setText(controller->fontSizeController());
    connect(m_fontSize, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_controller)
            m_controller->fontSizeController = text;
        m_error->setText(QString());
    });
    m_error->setObjectName(u"fontSizeError"_s);
    CustomText::Style errorStyle = CustomText::style(12, 400);
    errorStyle.color = ThemeHelper::roles().danger;
    m_error->setStyle(errorStyle);
    column->addWidget(ui::formRow(u"Font Size"_s, m_fontSize));
    column->addWidget(m_error);
    column->addSpacing(30);
    column->addStretch();

    auto *frame = new SideDialogueWrapper({.title = u"Print Options"_s,
                                           .saveTitle = u"Print"_s,
                                           .onSave = [this] { print(); },
                                           .isScrollable = true},
                                          body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

bool PrintOptionsView::print()
{
    if (!m_controller)
        return false;
    if (!dsr_print::parseFontSize(m_fontSize->text())) {
        m_error->setText(u"Enter a font size above 1, such as 7 or 10.5"_s);
        return false;
    }
    startTask(produce(m_controller));
    ui::closeSurface(this);
    return true;
}

QCoro::Task<> PrintOptionsView::produce(QPointer<DsrController> controller)
{
    if (!controller)
        co_return;
    dsr_print::Content content{dsr_print::sessionHead(), controller->fromDate(),
                               controller->toDate(), controller->report()};
    if (!content.report)
        content.report = std::make_shared<const dsr_summaries::Report>();
    const dsr_print::A4Options options{
        controller->selectedSaleColumns(), controller->selectedTables(),
        dsr_print::parseFontSize(controller->fontSizeController()).value_or(7)};
    const QDateTime now = QDateTime::currentDateTime();
    // Thousands of bills take longer to lay out than a frame lasts.
    QFuture<QByteArray> writing = QtConcurrent::run(
        [content, options, now] { return dsr_print::a4Pdf(content, options, now); });
    const QByteArray pdf = co_await writing;
    if (pdf.isEmpty())
        co_return;
    if (previewHook())
        previewHook()(pdf);
    else
        pushPdfPreview(pdf, u"Sales Report"_s, true);
}
