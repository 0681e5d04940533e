#include "app/modules/sales_report/document_report/document_report_print_options.h"

#include "app/data/json/date_time_value.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/statement_filter.h"
#include "app/modules/sales_report/document_report/document_report_print.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace document_report {

namespace {

CustomText *heading(const QString &text)
{
    return new CustomText(text, CustomText::style(15, 500));
}

// A box per option, ticked while the list holds it; a tick appends, an untick removes.
void addBoxes(QVBoxLayout *column, const QStringList &options, RxList<QString> *chosen,
              QPointer<QObject> owner, QObject *context)
{
    for (const QString &option : options) {
        auto *box = new QCheckBox(option);
        box->setObjectName(option);
        box->setChecked((*chosen)().contains(option));
        QObject::connect(box, &QCheckBox::toggled, context, [chosen, owner, option](bool on) {
            if (!owner)
                return;
            QList<QString> now = (*chosen)();
            now.removeAll(option);
            if (on)
                now.append(option);
            chosen->assign(now);
        });
        column->addWidget(box);
    }
}

CustomText *errorLine(const QString &name)
{
    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().danger;
    auto *line = new CustomText(QString(), style);
    line->setObjectName(name);
    return line;
}

// A field whose text follows into `value`, keeping only the characters `allowed` holds, typed
// or pasted; any edit clears the field's refusal.
QLineEdit *numberField(const QString &name, Rx<QString> *value, QPointer<QObject> owner,
                       const QString &allowed, CustomText *error)
{
    auto *field = new QLineEdit((*value)());
    field->setObjectName(name);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QObject::connect(field, &QLineEdit::textEdited, field, [field, allowed](const QString &text) {
        QString kept;
        for (QChar c : text)
            if (allowed.contains(c))
                kept.append(c);
        if (kept != text) {
            const int cursor = field->cursorPosition() - int(text.size() - kept.size());
            field->setText(kept);
            field->setCursorPosition(std::max(0, cursor));
        }
    });
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [value, owner, error](const QString &t) {
                         if (owner)
                             *value = t;
                         error->setText(QString());
                     });
    return field;
}

QWidget *withError(const QString &label, QLineEdit *field, CustomText *error)
{
    return ui::widget(ui::column({ui::formRow(label, field), error}, 0), {});
}

} // namespace

PrintOptionsPanel::PrintOptionsPanel(QObject *owner, PrintChoices choices,
                                     std::function<void()> produce, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_choices(std::move(choices))
    , m_produce(std::move(produce))
    , m_fontError(errorLine(u"fontSizeError"_s))
{
    setObjectName(u"PrintOptionsView"_s);
    const QString digits = u"0123456789"_s;
    m_fontSize =
        numberField(u"fontSize"_s, m_choices.fontSize, m_owner, digits + u'.', m_fontError);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addSpacing(10);
    column->addWidget(heading(u"Invoices Table Headers"_s));
    addBoxes(column, m_choices.headerOptions, m_choices.headers, m_owner, this);
    column->addWidget(heading(u"Tables"_s));
    addBoxes(column, m_choices.tableOptions, m_choices.tables, m_owner, this);
    column->addSpacing(20);
    auto *fields = new QHBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    fields->addWidget(withError(u"Font Size"_s, m_fontSize, m_fontError), 1, Qt::AlignTop);
    if (m_choices.itemsPerPage) {
        m_itemsError = errorLine(u"itemsPerPageError"_s);
        m_items =
            numberField(u"itemsPerPage"_s, m_choices.itemsPerPage, m_owner, digits, m_itemsError);
        fields->addWidget(withError(u"Items Per Page"_s, m_items, m_itemsError), 1, Qt::AlignTop);
    }
    column->addLayout(fields);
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

bool PrintOptionsPanel::print()
{
    if (!m_owner)
        return false;
    bool refused = false;
    if (!parseFontSize(m_fontSize->text())) {
        m_fontError->setText(u"Enter a font size above 1, such as 7 or 10.5"_s);
        refused = true;
    }
    if (m_items && !parseItemsPerPage(m_items->text())) {
        m_itemsError->setText(u"Enter how many invoices a table holds, 1 or more"_s);
        refused = true;
    }
    if (refused)
        return false;
    // The choices are read now, before the panel goes.
    std::function<void()> produce = m_produce;
    ui::closeSurface(this);
    if (produce)
        produce();
    return true;
}

PrintOptions printOptions(const RxList<QString> &headers, const RxList<QString> &tables,
                          const QString &fontSize, int itemsPerPage)
{
    return {headers(), tables(), parseFontSize(fontSize).value_or(7),
            itemsPerPage > 0 ? itemsPerPage : 40};
}

std::function<void(const QByteArray &, const QString &)> &previewHook()
{
    static std::function<void(const QByteArray &, const QString &)> hook;
    return hook;
}

QCoro::Task<> printToPreview(PrintSnapshot snapshot, PrintTexts texts, QString title)
{
    // Thousands of invoices take longer to lay out than a frame lasts.
    QFuture<QByteArray> writing = QtConcurrent::run(
        [snapshot = std::move(snapshot), texts] { return a4Pdf(snapshot, texts); });
    const QByteArray pdf = co_await writing;
    if (pdf.isEmpty()) {
        qWarning("report print: the typeface could not be read; nothing printed");
        co_return;
    }
    if (previewHook())
        previewHook()(pdf, title);
    else
        pushPdfPreview(pdf, title, true);
}

PrintSnapshot printSnapshot(SummaryFigures figures, PrintOptions options)
{
    return {.head = statementLetterhead(),
            .figures = std::move(figures),
            .invoices = {},
            .options = std::move(options),
            .printedAt = QDateTime::currentDateTime()};
}

std::function<void()> previewOf(QObject *owner, std::function<PrintSnapshot()> snapshot,
                                PrintTexts texts, QString title)
{
    return [owner = QPointer(owner), snapshot = std::move(snapshot), texts = std::move(texts),
            title = std::move(title)] {
        if (owner)
            startTask(printToPreview(snapshot(), texts, title));
    };
}

QString printedDate(const DateTimeValue &moment)
{
    return moment.isValid() ? QLocale(QLocale::English)
                                  .toString(moment.toLocal().dateTime(), u"dd-MM-yyyy h:mm AP"_s)
                            : QString();
}

} // namespace document_report
