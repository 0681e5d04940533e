#include "app/widgets/grid/pdf_export_view.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/pdf_export_controller.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The old content goes after the event in hand (a button in it may be what was clicked); the
// fields its editors were built on are let go after it, through deleteLater as well.
void clearBox(QVBoxLayout *box, QWidget *&content)
{
    if (content) {
        box->removeWidget(content);
        content->hide();
        content->deleteLater();
    }
    content = new QWidget;
    box->addWidget(content);
}

} // namespace

PdfExportView::PdfExportView(PdfExportController *controller, Answer answer, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_answer(std::move(answer))
{
    setObjectName(u"pdfExportView"_s);
    PdfExportController *c = controller;
    c->setParent(this);

    // 1. The report's saved layouts.
    auto *templateForm = new FormView(FormGroup{c->templateChoice});
    templateForm->setMaxColumns(1);
    auto *deleteButton = new FormIconButton(u":/assets/icons/close.svg"_s,
                                            [c] { QCoro::connect(c->deleteTemplate(), c, [] {}); });
    deleteButton->setObjectName(u"deleteTemplate"_s);
    deleteButton->setToolTip(u"Delete Template"_s);
    m_deleteButton = deleteButton;
    m_templateRow = ui::widget(ui::row({ui::Item(templateForm).grow(1), deleteButton}));

    // 2. A box per column.
    auto *headers = new QWidget;
    m_headerBox = new QVBoxLayout(headers);
    m_headerBox->setContentsMargins(0, 0, 0, 0);

    // 3. Extra empty columns.
    auto *nameForm = new FormView(FormGroup{c->customColumnNameField});
    nameForm->setMaxColumns(1);
    auto *add =
        new FormIconButton(u":/assets/icons/plus.svg"_s, [c] { c->addCustomColumnHandler(); });
    add->setObjectName(u"addCustomColumn"_s);
    auto *columns = new QWidget;
    m_customBox = new QVBoxLayout(columns);
    m_customBox->setContentsMargins(0, 0, 0, 0);
    m_customSection = new CustomExpansionTile(
        u"Add Custom Column"_s, {ui::widget(ui::row({ui::Item(nameForm).grow(1), add})), columns},
        u" Add Custom Column to export"_s);

    // 4, 5. Orientation, font size and rows per table.
    auto *orientationForm = new FormView(FormGroup{c->orientation});
    orientationForm->setMaxColumns(1);
    m_numbers = new FormView(FormGroup{c->fontSizeField, c->itemsPerPageField});
    m_numbers->setMaxColumns(2);

    // 6, 7. Saving the choices as a layout of this report.
    IconButtonV2::Options link;
    link.title = u"Save Template"_s;
    link.titleColor = ThemeHelper::roles().primary;
    link.showBorder = false;
    link.bgColor = Qt::transparent;
    link.onTap = [c] { c->showTemplateForm.set(!c->showTemplateForm()); };
    auto *saveLink = new IconButtonV2(link);
    saveLink->setObjectName(u"saveTemplateLink"_s);
    m_saveLink = saveLink;
    auto *nameOfLayout = new FormView(FormGroup{c->templateNameField});
    nameOfLayout->setMaxColumns(1);
    SaveButton::Options saveOptions;
    saveOptions.onTap = [c] { QCoro::connect(c->addTemplate(), c, [] {}); };
    saveOptions.width = 120;
    auto *save = new SaveButton(saveOptions);
    save->setObjectName(u"saveTemplate"_s);
    m_saveForm =
        ui::widget(ui::row({ui::Item(nameOfLayout).grow(1), ui::aligned(save, Qt::AlignBottom)}));

    QWidget *body =
        ui::widget(ui::column({m_templateRow, headers, m_customSection, orientationForm, m_numbers,
                               ui::aligned(saveLink, Qt::AlignLeft), m_saveForm, ui::stretch()}));
    m_headers = nullptr;

    SideDialogueWrapper::Options options;
    options.title = u"PDF Export Options"_s;
    options.saveTitle = u"Confirm"_s;
    options.cancelTitle = u"Cancel"_s;
    options.isScrollable = true;
    options.onSave = [this] { confirm(); };
    options.onCancel = [this] { CustomDialogue::closeWith(this, false); };
    m_frame = new SideDialogueWrapper(options, body, this);
    ui::setLayout(this, ui::column({m_frame}, 0));

    rx::observe(this, {&c->templates, &c->tableType, &c->selectedTemplate},
                &PdfExportView::showTemplates);
    rx::observe(this, {&c->allHeaders, &c->selectedHeaders}, &PdfExportView::showHeaders);
    connect(c, &PdfExportController::customColumnFieldsChanged, this,
            &PdfExportView::showCustomColumns);
    rx::observe(this, {&c->tableType, &c->showTemplateForm}, [this] {
        m_saveLink->setVisible(!m_controller->tableType().isEmpty());
        m_saveForm->setVisible(m_controller->showTemplateForm());
    });
    showTemplates();
    showHeaders();
    showCustomColumns();
    m_saveLink->setVisible(!c->tableType().isEmpty());
    m_saveForm->setVisible(false);
}

PdfExportView::~PdfExportView() = default;

CheckField *PdfExportView::headerField(const QString &title) const
{
    for (const auto &field : m_headerFields) {
        if (field->label() == title)
            return field.get();
    }
    return nullptr;
}

void PdfExportView::showTemplates()
{
    m_templateRow->setVisible(!m_controller->getTemplateList().isEmpty());
    m_deleteButton->setVisible(m_controller->selectedTemplate().id.has_value());
}

void PdfExportView::showHeaders()
{
    const QStringList all = m_controller->allHeaders();
    const QStringList selected = m_controller->selectedHeaders();
    // Ticking only changes the values; a new column list builds the boxes anew.
    bool same = std::size_t(all.size()) == m_headerFields.size();
    for (qsizetype i = 0; same && i < all.size(); ++i)
        same = m_headerFields[std::size_t(i)]->label() == all[i];
    if (same) {
        for (const auto &field : m_headerFields)
            field->setValue(selected.contains(field->label()));
        return;
    }
    clearBox(m_headerBox, m_headers);
    for (std::unique_ptr<CheckField> &field : m_headerFields)
        field.release()->deleteLater();
    m_headerFields.clear();
    FormGroup group;
    for (const QString &title : all) {
        auto field = std::make_unique<CheckField>(title);
        field->setValue(selected.contains(title));
        CheckField *raw = field.get();
        connect(raw, &FieldBase::valueChanged, this,
                [this, raw] { m_controller->setHeaderSelected(raw->label(), raw->value()); });
        group.add(*raw);
        m_headerFields.push_back(std::move(field));
    }
    auto *form = new FormView(group);
    form->setMaxColumns(1);
    ui::setLayout(m_headers, ui::column({form}, 0));
}

void PdfExportView::showCustomColumns()
{
    clearBox(m_customBox, m_customColumns);
    PdfExportController *c = m_controller;
    auto *lines = new QVBoxLayout(m_customColumns);
    lines->setContentsMargins(0, 0, 0, 0);
    const QStringList names = c->customColumns();
    for (qsizetype i = 0; i < names.size() && std::size_t(i) < c->customColumnWidthFields.size();
         ++i) {
        auto *width = new FormView(FormGroup{*c->customColumnWidthFields[std::size_t(i)]});
        width->setMaxColumns(1);
        width->setFixedWidth(120);
        auto *remove = new FormIconButton(u":/assets/icons/close.svg"_s,
                                          [c, i] { c->removeCustomColumnHandler(i); });
        remove->setObjectName(u"removeCustomColumn"_s);
        lines->addWidget(ui::widget(ui::row({ui::Item(new CustomText(names[i])).grow(1), width,
                                             ui::aligned(remove, Qt::AlignBottom)})));
    }
}

void PdfExportView::confirm()
{
    PdfExportController::Answer answer = m_controller->confirmHandler();
    switch (answer.kind) {
    case PdfExportController::Answer::Kind::stay: return;
    case PdfExportController::Answer::Kind::cancel: CustomDialogue::closeWith(this, false); return;
    case PdfExportController::Answer::Kind::confirm:
        *m_answer = std::move(answer.model);
        CustomDialogue::closeWith(this, true);
        return;
    }
}
