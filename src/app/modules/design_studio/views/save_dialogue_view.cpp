#include "app/modules/design_studio/views/save_dialogue_view.h"

#include "app/helpers/multi_location_helper.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

using Field = std::function<void(TemplateModel &, const QString &)>;

// A decimal as its field shows it: 15 as "15.0", 2.5 as "2.5".
QString decimalText(const std::optional<double> &value, const QString &absent)
{
    if (!value)
        return absent;
    if (*value == double(qint64(*value)))
        return QString::number(*value, 'f', 1);
    return QString::number(*value, 'g', 15);
}

QString wholeText(const std::optional<qint64> &value, const QString &absent)
{
    return value ? QString::number(*value) : absent;
}

// Cleared, the margin and the roll's paddings are absent (sent as null).
std::optional<double> decimalOrNone(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A text that is no number keeps what the field held.
void keepDecimal(std::optional<double> &target, const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        target = value;
}

void keepWhole(std::optional<qint64> &target, const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        target = value;
}

QStringList formatsFor(const QString &type)
{
    if (isReceiptType(type))
        return {u"Roll58"_s, u"Roll80"_s};
    return {u"A4"_s, u"A5"_s, u"A6"_s, u"Roll57"_s, u"Roll80"_s, u"Custom"_s};
}

QList<DropDownItem> itemsOf(const QStringList &values)
{
    QList<DropDownItem> items;
    for (const QString &value : values)
        items.append({value, value.isEmpty() ? u" "_s : value});
    return items;
}

CustomDropDownList::Options choiceOf(const QString &value)
{
    CustomDropDownList::Options options;
    options.initialvalue = value;
    return options;
}

} // namespace

SettingsHost settingsHostOf(StudioController *studio)
{
    return SettingsHost::of(studio, studio ? &studio->locationItems : nullptr);
}

SaveDialogueView::SaveDialogueView(StudioController *studio, QWidget *parent)
    : SaveDialogueView(settingsHostOf(studio), parent)
{}

SaveDialogueView::SaveDialogueView(SettingsHost host, QWidget *parent)
    : QWidget(parent)
    , m_host(std::move(host))
{
    setObjectName(u"saveDialogueView"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    if (m_host.alive()) {
        // Rebuilt after the change that asked for it has finished, never inside its own handler.
        connect(m_host.templateModel, &RxBase::changed, this,
                [this] { QTimer::singleShot(0, this, &SaveDialogueView::rebuild); });
        connect(m_host.isEdit, &RxBase::changed, this, &SaveDialogueView::rebuild);
    }
    rebuild();
}

bool SaveDialogueView::validate()
{
    if (!m_host.alive())
        return false;
    const QString title = m_host.templateModel->get().title.value_or(QString()).trimmed();
    if (m_title)
        m_title->setErrorText(title.isEmpty() ? u"Design Name is required"_s : QString());
    return !title.isEmpty();
}

namespace {

// Empties a layout and the rows nested in it: their fields are this form's children, which a
// deleted row layout would leave standing where they were.
void clearForm(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        } else if (QLayout *nested = item->layout()) {
            clearForm(nested);
        }
        // A nested layout is its own item: deleted once, here.
        delete item;
    }
}

} // namespace

void SaveDialogueView::rebuild()
{
    clearForm(m_column);
    if (!m_host.alive())
        return;
    const SettingsHost host = m_host;
    const TemplateModel t = host.templateModel->get();
    const QString type = t.type.value_or(QString());
    const QString format = t.pageFormat.value_or(QString());

    const auto field = [host](const QString &caption, const QString &initial, bool number,
                              Field write) {
        auto *f = new CustomTextField(
            {.title = caption,
             .initvalue = initial,
             .isNumberOnly = number,
             .onChanged = [host, write](const QString &text) {
                 if (host.alive())
                     host.editTemplate([&](TemplateModel &m) { write(m, text); }, false);
             }});
        f->setObjectName(caption);
        return f;
    };
    const auto line = [this](QList<QWidget *> widgets, int places = 0) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        for (QWidget *w : widgets)
            row->addWidget(w, 1);
        for (int i = int(widgets.size()); i < places; ++i)
            row->addStretch(1);
        m_column->addLayout(row);
    };
    const auto box = [host](const QString &caption, bool checked,
                            std::function<void(TemplateModel &, bool)> write) {
        auto *check = new QCheckBox(caption);
        check->setObjectName(caption);
        check->setChecked(checked);
        QObject::connect(check, &QCheckBox::toggled, check, [host, write](bool on) {
            if (host.alive())
                host.editTemplate([&](TemplateModel &m) { write(m, on); }, true);
        });
        return check;
    };

    m_title = field(u"Design Name"_s, t.title.value_or(QString()), false,
                    [](TemplateModel &m, const QString &text) { m.title = text; });
    m_column->addWidget(m_title);
    line({field(u"Margin"_s, decimalText(t.margin, u"0"_s), true,
                [](TemplateModel &m, const QString &text) { m.margin = decimalOrNone(text); }),
          field(u"Products Per Page"_s, wholeText(t.itemLinePerPage, {}), true,
                [](TemplateModel &m, const QString &text) { keepWhole(m.itemLinePerPage, text); }),
          field(u"Hsn Per Page"_s, wholeText(t.hsnLinePerPage, {}), true,
                [](TemplateModel &m, const QString &text) { keepWhole(m.hsnLinePerPage, text); })});

    const bool labels = type == u"Barcode"_s || type == u"JobSheetLabel"_s;
    if (!labels && (format == u"Roll80"_s || format == u"Roll57"_s)) {
        line({field(u"Vertical Padding"_s, decimalText(t.verticalPadding, u"0"_s), true,
                    [](TemplateModel &m, const QString &text) {
                        m.verticalPadding = decimalOrNone(text);
                    }),
              field(u"Horizontal Padding"_s, decimalText(t.horizontalPadding, u"0"_s), true,
                    [](TemplateModel &m, const QString &text) {
                        m.horizontalPadding = decimalOrNone(text);
                    })},
             3);
    }
    if (labels) {
        line({field(u"Height"_s, decimalText(t.height, {}), true,
                    [](TemplateModel &m, const QString &text) { keepDecimal(m.height, text); }),
              field(u"Width"_s, decimalText(t.width, {}), true,
                    [](TemplateModel &m, const QString &text) { keepDecimal(m.width, text); }),
              field(u"No Of Item Per Page"_s, wholeText(t.noOfItemPerPage, u"0"_s), true,
                    [](TemplateModel &m, const QString &text) {
                        keepWhole(m.noOfItemPerPage, text);
                    })});
        line({field(
                  u"No Of Item Per Row"_s, wholeText(t.noOfItemPerRow, u"0"_s), true,
                  [](TemplateModel &m, const QString &text) { keepWhole(m.noOfItemPerRow, text); }),
              field(u"Horizontal Padding"_s, decimalText(t.horizontalPadding, u"0"_s), true,
                    [](TemplateModel &m, const QString &text) {
                        keepDecimal(m.horizontalPadding, text);
                    }),
              field(u"Vertical Padding"_s, decimalText(t.verticalPadding, u"0"_s), true,
                    [](TemplateModel &m, const QString &text) {
                        keepDecimal(m.verticalPadding, text);
                    })});
    }
    line({field(u"Page Height"_s, decimalText(t.pageHeight, {}), true,
                [](TemplateModel &m, const QString &text) { keepDecimal(m.pageHeight, text); }),
          box(u"Auto Height"_s, t.isHeightInfinity.value_or(false),
              [](TemplateModel &m, bool on) { m.isHeightInfinity = on; })});
    line({field(u"Page Width"_s, decimalText(t.pageWidth, {}), true,
                [](TemplateModel &m, const QString &text) { keepDecimal(m.pageWidth, text); }),
          field(u"Aspect Ratio"_s, decimalText(t.aspectRatio, {}), true,
                [](TemplateModel &m, const QString &text) { keepDecimal(m.aspectRatio, text); })});

    auto *formats = new CustomDropDownList(
        u"Page Format"_s, itemsOf(formatsFor(type)),
        [host](const QString &value, QWidget *) {
            if (host.alive())
                host.editTemplate([&](TemplateModel &m) { m.pageFormat = value; }, true);
        },
        choiceOf(format));
    formats->setObjectName(u"Page Format"_s);
    auto *locations = new QPushButton(u"Locations"_s);
    locations->setObjectName(u"Locations"_s);
    locations->setFixedHeight(32);
    connect(locations, &QPushButton::clicked, this, [host] {
        if (!host.alive())
            return;
        QList<MultiSelectItem> items;
        for (const QString &id : host.templateModel->get().locations)
            items.append({id, boost::json::value(codec::toJsonString(id))});
        host.locations->assign(items);
        showMultiLocationFilter(*host.locations, [host] {
            if (!host.alive())
                return;
            QList<QString> ids;
            for (const MultiSelectItem &item : host.locations->get())
                ids.append(item.value.is_string() ? codec::toQString(item.value.get_string())
                                                  : QString());
            host.editTemplate([&ids](TemplateModel &m) { m.locations = ids; }, false);
        });
    });
    line({new FormChildWithTitle(formats, u"Page Format"_s),
          ui::widget(ui::column({ui::stretch(), locations}, 0))});

    auto *assigned = new CustomDropDownList(
        u"Assigned To"_s,
        itemsOf(
            {QString(), u"Final"_s, u"Quotation"_s, u"Draft"_s, u"Credit Note"_s, u"Debit Note"_s}),
        [host](const QString &value, QWidget *) {
            if (host.alive())
                host.editTemplate([&](TemplateModel &m) { m.subType = value; }, true);
        },
        choiceOf(t.subType.value_or(QString())));
    assigned->setObjectName(u"Assigned To"_s);
    m_column->addWidget(new FormChildWithTitle(assigned, u"Assigned To"_s));
    line({box(u"Default"_s, t.isDefault.value_or(false),
              [](TemplateModel &m, bool on) { m.isDefault = on; }),
          box(u"Private"_s, t.isPrivate.value_or(false),
              [](TemplateModel &m, bool on) { m.isPrivate = on; })});

    if (host.isEdit->get()) {
        auto *divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        m_column->addWidget(divider);
        auto *remove = new QPushButton(u"Delete"_s);
        remove->setObjectName(u"deleteTemplate"_s);
        connect(remove, &QPushButton::clicked, this, [this, host] {
            startTask([](SettingsHost host, QPointer<SaveDialogueView> view) -> QCoro::Task<> {
                const bool yes =
                    co_await alertBox(u"Do you really want to delete this template?"_s);
                if (!yes || !host.alive())
                    co_return;
                startTask(host.deleteTemplate(host.templateModel->get().id.value_or(QString())));
                if (view)
                    CustomDialogue::closeWith(view, QVariant());
            }(host, QPointer(this)));
        });
        m_column->addLayout(
            ui::row({ui::stretch(), new CustomText(u"Do you want to delete?"_s), remove}));
    }
    m_column->addStretch(1);
}

void showDesignSettings(StudioController *studio, QWidget *context)
{
    showDesignSettings(settingsHostOf(studio), context);
}

void showDesignSettings(SettingsHost host, QWidget *context)
{
    auto *view = new SaveDialogueView(host);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(view);
    DialogFrame::show(u"Design Settings"_s, scroll,
                      DialogFrame::atOnce([host, view = QPointer(view)] {
                          if (!host.alive() || !view || !view->validate())
                              return false;
                          // The dialog closes at once; the save's message follows its answer.
                          startTask(host.save());
                          return true;
                      }),
                      {.dockedRight = true}, context);
}

} // namespace design_studio
