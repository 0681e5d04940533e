#include "app/modules/crm_static_pages/views/static_pages.h"

#include "app/core/container.h"
#include "app/core/form_field.h"
#include "app/modules/crm_static_pages/controllers/static_page_controllers.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/chat/chat_bubbles.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTime>

#include <deque>

using namespace Qt::StringLiterals;

// The page's own fields: they live with the page.
struct StaticFormPage::Fields
{
    std::deque<TextField> texts;
    std::deque<ChoiceField> choices;
    std::deque<DateField> dates;
    std::deque<MultiLineField> notes;
    std::deque<FormGroup> groups;
};

StaticFormPage::StaticFormPage(const QString &title, QWidget *parent)
    : ScreenBase(title, parent)
    , m_fields(std::make_unique<Fields>())
{}

StaticFormPage::~StaticFormPage() = default;

QStringList StaticFormPage::captions() const
{
    QStringList labels;
    for (const FormGroup &group : m_fields->groups) {
        for (const FieldBase *field : group.fields())
            labels.append(field->label());
    }
    return labels;
}

namespace {

// A page whose fields are built by its maker.
class FormPage : public StaticFormPage
{
public:
    using StaticFormPage::StaticFormPage;

    // The form writes the ":" after a caption and the mark of a "*" one; neither is checked.
    static QString bare(const QString &caption)
    {
        QString text = caption;
        text.remove(u'*');
        if (text.endsWith(u':'))
            text.chop(1);
        return text;
    }
    TextField &text(const QString &caption, const QString &hint)
    {
        if (caption.contains(u'*'))
            return m_fields->texts.emplace_back(bare(caption), rule::hint(hint), rule::marked);
        return m_fields->texts.emplace_back(bare(caption), rule::hint(hint));
    }
    ChoiceField &choice(const QString &caption, const QString &hint,
                        QList<std::pair<QString, QString>> items)
    {
        if (caption.contains(u'*'))
            return m_fields->choices.emplace_back(bare(caption), rule::hint(hint),
                                                  rule::choices(std::move(items)), rule::marked);
        return m_fields->choices.emplace_back(bare(caption), rule::hint(hint),
                                              rule::choices(std::move(items)));
    }
    DateField &date(const QString &caption, const QString &hint)
    {
        return m_fields->dates.emplace_back(bare(caption), rule::hint(hint), rule::marked);
    }
    MultiLineField &note(const QString &caption, const QString &hint)
    {
        return m_fields->notes.emplace_back(bare(caption), rule::hint(hint), rule::lines(5));
    }
    // The fields in a form of `columns` a row (one on a small window).
    FormView *form(std::initializer_list<FieldBase *> fields, int columns)
    {
        FormGroup &group = m_fields->groups.emplace_back();
        for (FieldBase *field : fields)
            group.add(*field);
        auto *view = new FormView(group);
        view->setMaxColumns(columns);
        return view;
    }
};

QWidget *button(const QString &title, std::function<void()> tap = {}, bool primary = false)
{
    IconButtonV2Options look{.title = title, .onTap = std::move(tap)};
    if (primary) {
        look.bgColor = ThemeHelper::roles().primary;
        look.titleColor = ThemeHelper::roles().onPrimary;
    }
    auto *made = new IconButtonV2(look);
    made->setObjectName(u"static:"_s + title);
    return made;
}

void back()
{
    PageStack::back();
}

// A bordered table of only its header row, the columns in their shares of the width.
QWidget *headerTable(const QList<std::pair<QString, int>> &columns)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (const auto &[title, share] : columns)
        row->addWidget(new CustomText(title, CustomText::style(13, 600)), share);
    QWidget *table = ui::bordered(ui::widget(row, QMargins(12, 10, 12, 10)));
    table->setObjectName(u"headerTable"_s);
    return table;
}

// `content` as the scrolling body of the page `parent`, made in it.
QWidget *page(QWidget *parent, QWidget *content, int side)
{
    auto *holder =
        ui::widget(ui::column({content, ui::stretch()}, 20), QMargins(side, 20, side, 20));
    return ui::scrolling(holder, parent);
}

CustomText *caption(const QString &text)
{
    return new CustomText(text, CustomText::style(15, 600));
}

} // namespace

namespace crm_static_pages {

QWidget *leadsPage(bool small, QWidget *parent)
{
    auto *p = new FormPage(u"Leads"_s, parent);
    p->setObjectName(u"staticLeads"_s);
    p->setBackVisible(false);
    if (small) {
        p->addAction(u"Refresh"_s, u"refresh"_s, [] {});
        p->addAction(u"New"_s, u"plus"_s, [] { PageStack::push(routes::addLead); });
        auto *card = ui::bordered(ui::widget(
            ui::column({caption(u"Client name"_s), new CustomText(u"client@example.in"_s),
                        new CustomText(u"9876543210"_s), new CustomText(u"Kozhikode"_s),
                        new CustomText(u"Status: Pending"_s), new CustomText(u"Priority: High"_s)},
                       6),
            QMargins(12, 10, 12, 10)));
        p->setBody(page(p, card, 10));
        return p;
    }
    p->addAction(u"New"_s, u"plus"_s, [] { PageStack::push(routes::addLead); });
    QWidget *filters = p->form({&p->text(u"Search.."_s, u"Search.."_s),
                                &p->choice(u"Status"_s, u"Status"_s,
                                           {{u"Pending"_s, u"Pending"_s},
                                            {u"Processing"_s, u"Processing"_s},
                                            {u"Completed"_s, u"Completed"_s}}),
                                &p->choice(u"Priyority"_s, u"Priyority"_s,
                                           {{u"Low"_s, u"Low"_s},
                                            {u"Normal"_s, u"Normal"_s},
                                            {u"Medium"_s, u"Medium"_s},
                                            {u"High"_s, u"High"_s}})},
                               3);
    QWidget *box = ui::bordered(ui::widget(
        ui::column({caption(u"Filter"_s), filters,
                    ui::row({ui::stretch(), button(u"Reset"_s), button(u"Filter"_s, {}, true)}, 8)},
                   8),
        QMargins(12, 10, 12, 10)));
    QWidget *table = headerTable({{u"Client Name"_s, 2},
                                  {u"Email"_s, 2},
                                  {u"Phone Number"_s, 2},
                                  {u"Address"_s, 2},
                                  {u"Status"_s, 2},
                                  {u"Priority"_s, 2},
                                  {u"•••"_s, 1}});
    p->setBody(page(p, ui::widget(ui::column({box, table}, 20)), 20));
    return p;
}

QWidget *leadGroupsPage(bool small, QWidget *parent)
{
    auto *p = new FormPage(u"Lead Groups"_s, parent);
    p->setObjectName(u"staticLeadGroups"_s);
    p->setBackVisible(false);
    p->addAction(u"New"_s, u"plus"_s, [] { PageStack::push(routes::addNewLeadGroup); });
    p->setBody(
        page(p, headerTable({{u"S/n"_s, 1}, {u"Name"_s, 2}, {u"Description"_s, 2}, {u"•••"_s, 2}}),
             small ? 10 : 20));
    return p;
}

QWidget *addLeadPage(bool small, QWidget *parent)
{
    auto *p = new FormPage(u"Add Lead"_s, parent);
    p->setObjectName(u"staticAddLead"_s);
    p->setTitleAlignment(Qt::AlignCenter);
    QWidget *form = p->form(
        {&p->text(u"Client Name"_s, u"Enter Client Name"_s),
         &p->text(u"Mail Id"_s, u"Enter Mail Id"_s),
         &p->text(u"Phone Number"_s, u"Enter Phone Number"_s),
         &p->text(u"Address"_s, u"Enter Address"_s), &p->text(u"Comments"_s, u"Enter Comments"_s),
         &p->choice(small ? u"Select Status"_s : u"Status"_s, u"Select Status"_s,
                    {{u"1"_s, u"Start"_s}, {u"2"_s, u"Pending"_s}, {u"3"_s, u"On Hold"_s}}),
         &p->choice(small ? u"Select Priyority"_s : u"Priyority"_s, u"Select Priyority"_s,
                    {{u"1"_s, u"Low"_s},
                     {u"2"_s, u"Medium"_s},
                     {u"3"_s, u"High"_s},
                     {u"4"_s, u"Urgent"_s}})},
        small ? 1 : 3);
    p->setBody(page(p,
                    ui::widget(ui::column({form, ui::row({ui::stretch(), button(u"Cancel"_s, &back),
                                                          button(u"Save"_s, {}, true)},
                                                         8)},
                                          20)),
                    small ? 10 : 50));
    return p;
}

QWidget *addLeadGroupPage(bool small, QWidget *parent)
{
    auto *p = new FormPage(u"Add New Group"_s, parent);
    p->setObjectName(u"staticAddLeadGroup"_s);
    p->setTitleAlignment(Qt::AlignCenter);
    QWidget *form =
        p->form({&p->text(u"Name"_s, u"Name"_s), &p->text(u"Description"_s, u"Description"_s)},
                small ? 1 : 2);
    p->setBody(page(p,
                    ui::widget(ui::column({form, ui::row({ui::stretch(), button(u"Cancel"_s, &back),
                                                          button(u"Save"_s, {}, true)},
                                                         8)},
                                          20)),
                    small ? 10 : 50));
    return p;
}

QWidget *addClientPage(bool compact, QWidget *parent)
{
    auto *p = new FormPage(u"Add New Client"_s, parent);
    p->setObjectName(u"staticAddClient"_s);
    const QList<std::pair<QString, QString>> groups{{u"1"_s, u"sample1"_s}, {u"2"_s, u"sample2"_s}};
    QWidget *first =
        p->form({&p->text(u"ID:"_s, u"(auto)"_s), &p->text(u"Name:*"_s, u"Enter Client Name"_s),
                 &p->text(u"Company Name:"_s, u"Enter Client Company Name"_s),
                 &p->text(u"Phone:*"_s, u"Enter Client Phone Number"_s),
                 &p->text(u"Email:*"_s, u"Enter Client Mail Id"_s),
                 &p->choice(u"Group:"_s, u"Select Group"_s, groups)},
                compact ? 1 : 3);
    QWidget *second = p->form({&p->text(u"Address:"_s, u"Enter Client Address"_s),
                               &p->text(u"Country:*"_s, u"Enter Client Country"_s),
                               &p->text(u"State:"_s, u"Enter Client State"_s),
                               &p->text(u"City:*"_s, u"Enter Client City"_s)},
                              compact ? 1 : 3);
    QWidget *more = p->form({&p->text(u"Title"_s, u"Title"_s), &p->text(u"Value"_s, u"Value"_s)},
                            compact ? 1 : 3);
    auto *rowHead = headerTable({{u"S/n"_s, 1}, {u"Title"_s, 2}, {u"Value"_s, 2}, {u"More"_s, 2}});
    auto *sample =
        ui::widget(ui::row({ui::Item(new CustomText(u"1"_s)).grow(1),
                            ui::Item(new CustomText(compact ? u"TIN"_s : u"GSTIN"_s)).grow(2),
                            ui::Item(new CustomText(u"GSKJ56890956"_s)).grow(2),
                            ui::Item(new CustomText(u"✕"_s)).grow(2)},
                           8),
                   QMargins(12, 6, 12, 6));
    p->setBody(page(p,
                    ui::widget(ui::column(
                        {first, ui::divider(), second, ui::divider(), caption(u"More Data:"_s),
                         ui::row({ui::Item(more).grow(1), button(u"+"_s, {}, true)}, 8), rowHead,
                         sample, ui::row({button(u"Save"_s, {}, true), ui::stretch()})},
                        16)),
                    compact ? 10 : 50));
    return p;
}

// The route's controller's date, else one of the page's own.
FieldBase &activityDate(FormPage *p)
{
    if (Container::isRegistered<AddNewClientLogActivityController>())
        return Container::find<AddNewClientLogActivityController>()->activityDate;
    return p->date(u"Date:*"_s, u"Select date"_s);
}

QWidget *addClientActivityPage(bool compact, QWidget *parent)
{
    auto *p = new FormPage(u"Add New Client Log/Activity"_s, parent);
    p->setObjectName(u"staticAddClientActivity"_s);
    QWidget *first = p->form({&p->choice(u"Client:*"_s, u"Select Client"_s,
                                         {{u"1"_s, u"sample 1"_s}, {u"2"_s, u"sample 2"_s}}),
                              &activityDate(p)},
                             compact ? 1 : 3);
    QWidget *second = p->form(
        {&p->text(u"Title:*"_s, u"Enter Activity Title"_s), &p->note(u"More info:"_s, u"...."_s)},
        1);
    p->setBody(page(p,
                    ui::widget(ui::column({first, ui::divider(), second,
                                           ui::row({button(u"Save"_s, {}, true), ui::stretch()})},
                                          16)),
                    compact ? 10 : 50));
    return p;
}

QWidget *chatPage(bool small, QWidget *parent)
{
    auto *p = new FormPage(small ? u"Chats"_s : u"Active Users"_s, parent);
    p->setObjectName(u"staticChat"_s);
    const QString reply = small ? u"I'm doing well, thank you!"_s
                                : u"I'm doing well, thank you! How can I help you today?"_s;
    const auto tiles = [small] {
        QVBoxLayout *list = ui::column({}, 0);
        for (int i = 0; i < 10; ++i) {
            auto *name = new CustomText(u"Anitha Menon"_s, CustomText::style(15, 600));
            auto *time = new CustomText(QTime::currentTime().toString(u"hh:mm AP"_s),
                                        CustomText::style(11, 400, Qt::AlignRight));
            auto *preview = new CustomText(u"The invoice is on its way"_s,
                                           CustomText::style(12, 400, Qt::AlignLeft, 1));
            auto *tile =
                ui::widget(ui::column({ui::row({ui::Item(name).grow(1), time}), preview}, 2),
                           small ? QMargins(0, 13, 0, 13) : QMargins(36, 13, 30, 13));
            tile->setObjectName(u"chatTile"_s);
            list->addWidget(tile);
        }
        return ui::widget(list);
    };
    auto *conversation = ui::widget(
        ui::column({new SendCaht, ui::gap(10), new ReplyCaht(reply, small), ui::stretch()}, 0),
        QMargins(10, 10, 10, 10));
    conversation->setObjectName(u"chatConversation"_s);
    auto *search = new QLineEdit;
    search->setPlaceholderText(u"Search..."_s);
    if (small) {
        p->setBody(page(p, ui::widget(ui::column({caption(u"Today"_s), tiles()}, 10)), 10));
        return p;
    }
    auto *left = ui::widget(ui::column({search, caption(u"All Chats"_s), tiles()}, 10));
    auto *inputBar = new CustomText(u"😊   Reply...."_s, CustomText::style(16, 400));
    auto *right = ui::widget(ui::column(
        {caption(u"Anitha Menon  •  online"_s), ui::Item(conversation).grow(1), inputBar}, 10));
    p->setBody(
        ui::widget(ui::row({ui::Item(ui::scrolling(left)).grow(2), ui::Item(right).grow(4)}, 20),
                   QMargins(10, 10, 10, 10), p));
    return p;
}

} // namespace crm_static_pages
