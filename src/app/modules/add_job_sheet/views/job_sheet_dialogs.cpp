#include "app/modules/add_job_sheet/views/job_sheet_dialogs.h"

#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QScrollArea *scrolled(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget *accountCard(const AccountModel &account)
{
    auto *card = new TapArea;
    card->setObjectName(u"accountCard"_s);
    card->setFocusPolicy(Qt::StrongFocus);
    CustomText::Style muted = CustomText::style(12, 400);
    muted.color = ThemeHelper::roles().muted;
    const QString phone = account.phone ? QString::number(*account.phone) : QString();
    QStringList under;
    if (!phone.isEmpty())
        under.append(phone);
    if (account.type && !account.type->isEmpty())
        under.append(*account.type);
    if (account.gstin && !account.gstin->isEmpty())
        under.append(*account.gstin);
    ui::setLayout(card,
                  ui::column({new CustomText(account.name.value_or(QString()),
                                             CustomText::style(14, 600, Qt::AlignLeft, 1)),
                              new CustomText(under.join(u" | "_s), muted)},
                             4),
                  {12, 10, 12, 10});
    return ui::bordered(card);
}

} // namespace

SearchCustomersView::SearchCustomersView(AddJobSheetController &controller, QWidget *parent)
    : SearchCustomersView(job_sheet_dialogs::customerSearchOf(controller), parent)
{}

SearchCustomersView::SearchCustomersView(job_sheet_dialogs::CustomerSearch source, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
{
    setObjectName(u"searchCustomersView"_s);
    CustomInputFormField::Options options;
    options.hintText = u"Search Customers..."_s;
    options.textAlign = Qt::AlignLeft;
    options.maxLine = 1;
    options.autofocus = true;
    options.prefixIcon = QIcon(u":/assets/icons/search.svg"_s);
    options.onChanged = [this](const QString &text) {
        if (m_source.owner && m_source.search)
            m_source.search(text);
    };
    m_search = new CustomInputFormField(options);
    m_search->setObjectName(u"customerSearch"_s);
    m_list = new QWidget;
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);
    auto *title =
        new CustomText(u"Search Customers"_s, CustomText::style(16, 600, Qt::AlignCenter));
    ui::setLayout(this, ui::column({title, m_search, ui::Item(scrolled(m_list)).grow(1)}, 12),
                  {16, 16, 16, 16});
    ArrowFocus::install(this);
    setFocusProxy(m_search);
    if (m_source.customers)
        connect(m_source.customers, &RxBase::changed, this, &SearchCustomersView::showCustomers);
    showCustomers();
    if (m_source.owner && m_source.search)
        m_source.search(QString());
}

SearchCustomersView::~SearchCustomersView()
{
    // The next opening starts from every account.
    if (m_source.owner && m_source.search)
        m_source.search(QString());
}

QList<QWidget *> SearchCustomersView::cards() const
{
    return m_list->findChildren<QWidget *>(u"accountCard"_s);
}

void SearchCustomersView::showCustomers()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_source.owner || !m_source.customers)
        return;
    const QList<AccountModel> found = (*m_source.customers)();
    if (found.isEmpty()) {
        auto *empty = new QWidget;
        empty->setObjectName(u"noCustomers"_s);
        ui::setLayout(empty,
                      ui::column({new EmptyDataWidget(u":/assets/svg/no_activity.svg"_s),
                                  new CustomText(u"No Result Found"_s,
                                                 CustomText::style(14, 500, Qt::AlignCenter))}));
        m_rows->addWidget(empty);
        m_rows->addStretch(1);
        return;
    }
    for (const AccountModel &account : found) {
        QWidget *card = accountCard(account);
        auto *tap = card->findChild<TapArea *>(u"accountCard"_s);
        if (!tap)
            tap = qobject_cast<TapArea *>(card);
        connect(tap, &TapArea::tapped, this, [this, account] {
            if (m_source.owner && m_source.choose)
                m_source.choose(account);
            ui::closeSurface(this);
        });
        m_rows->addWidget(card);
    }
    m_rows->addStretch(1);
}

SearchComplaintsView::SearchComplaintsView(AddJobSheetController &controller, QString type,
                                           QWidget *parent)
    : SearchComplaintsView(job_sheet_dialogs::suggestionPickOf(controller), std::move(type), parent)
{}

SearchComplaintsView::SearchComplaintsView(job_sheet_dialogs::SuggestionPick source, QString type,
                                           QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_type(std::move(type))
{
    setObjectName(u"searchComplaintsView"_s);
    CustomInputFormField::Options options;
    options.hintText = u"Search Here"_s;
    options.textAlign = Qt::AlignLeft;
    options.maxLine = 1;
    options.autofocus = true;
    options.onChanged = [this](const QString &text) { searchHandler(text); };
    m_search = new CustomInputFormField(options);
    m_search->setObjectName(u"suggestionSearch"_s);
    IconButtonV2Options look;
    look.icon = u":/assets/icons/search.svg"_s;
    look.onTap = [this] { searchHandler(m_search->text()); };
    auto *searchButton = new IconButtonV2(look);
    auto *list = new QWidget;
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
    ui::setLayout(this,
                  ui::column({ui::widget(ui::row({ui::Item(m_search).grow(1), searchButton})),
                              ui::divider(), ui::Item(scrolled(list)).grow(1)},
                             10),
                  {16, 16, 16, 16});
    setFocusProxy(m_search);
    searchHandler(QString());
}

QList<QWidget *> SearchComplaintsView::rows() const
{
    return findChildren<QWidget *>(u"suggestionRow"_s);
}

void SearchComplaintsView::searchHandler(const QString &text)
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_source.owner || !m_source.find)
        return;
    for (const RepairSuggestionModel &s : m_source.find(m_type, text)) {
        const QString title = s.title.value_or(QString());
        IconButtonV2Options look;
        look.icon = u":/assets/icons/plus.svg"_s;
        look.onTap = [source = m_source, type = m_type, title] {
            if (source.owner && source.add)
                source.add(type, title);
        };
        auto *add = new IconButtonV2(look);
        add->setObjectName(u"addSuggestion"_s);
        auto *row = ui::widget(
            ui::row({ui::Item(new CustomText(title, CustomText::style(13, 400))).grow(1), add}));
        row->setObjectName(u"suggestionRow"_s);
        m_rows->addWidget(row);
    }
    m_rows->addStretch(1);
}

namespace job_sheet_dialogs {

CustomerSearch customerSearchOf(AddJobSheetController &controller)
{
    AddJobSheetController *c = &controller;
    return {.owner = c,
            .customers = &c->customers,
            .search = [c](const QString &text) { c->searchCustomersHandler(text); },
            .choose = [c](const AccountModel &account) { c->chooseCustomer(account); }};
}

SuggestionPick suggestionPickOf(AddJobSheetController &controller)
{
    AddJobSheetController *c = &controller;
    return {
        .owner = c,
        .find = [c](const QString &type,
                    const QString &text) { return c->suggestions(type, text); },
        .add = [c](const QString &type, const QString &title) { c->addSuggestion(type, title); }};
}

void searchCustomers(AddJobSheetController &controller, QWidget *context)
{
    searchCustomers(customerSearchOf(controller), context);
}

void searchCustomers(CustomerSearch source, QWidget *context)
{
    DialogFrame::present(new SearchCustomersView(std::move(source)),
                         {.box = DialogFrame::share(0.5, 0.8), .sheetWhenSmall = true}, context);
}

void suggestions(AddJobSheetController &controller, const QString &type, QWidget *context)
{
    suggestions(suggestionPickOf(controller), type, context);
}

void suggestions(SuggestionPick source, const QString &type, QWidget *context)
{
    const bool small = isMobileScreen(context);
    DialogFrame::present(
        new SearchComplaintsView(std::move(source), type),
        {.box = small ? DialogFrame::share(0.8, 0.6) : DialogFrame::share(1.0 / 3.0, 1.0 / 3.0)},
        context);
}

} // namespace job_sheet_dialogs
