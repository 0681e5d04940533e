#include "app/widgets/grid/pdf_export_controller.h"

#include "app/core/toast_center.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/grid_report_rows.h"
#include "platform/secure_store.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> readDecimal(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<qint64> readWhole(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A number as the panel shows it: whole numbers with ".0" (8 as "8.0"), others shortest.
QString decimalText(double value)
{
    QString text = formatting::plainNumber(value);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
        text += u".0"_s;
    return text;
}

std::unique_ptr<TextField> widthField(const QString &text)
{
    auto field = std::make_unique<TextField>(u"Width:"_s, rule::filter(u"^[0-9.]*"_s));
    field->setValue(text);
    return field;
}

} // namespace

PdfExportController::PdfExportController(SecureStore *store, QObject *parent)
    : QObject(parent)
    , orientation(u"Page Orientation"_s,
                  rule::choices({{u"Portrait"_s, u"Portrait"_s}, {u"Landscape"_s, u"Landscape"_s}}),
                  u"Portrait"_s)
    , fontSizeField(u"Font Size"_s, rule::filter(u"^[0-9.]*"_s), u"8"_s)
    , itemsPerPageField(u"Items Per Page"_s, rule::filter(u"^[0-9]*"_s), u"33"_s)
    , customColumnNameField(QString(), rule::hint(u"Column Name"_s))
    , templateNameField(u"Template Name"_s)
    , templateChoice(u"Select Template"_s, rule::hint(u"Select Template"_s))
    , m_store(store)
{
    // The drop-down lists this report's layouts; choosing one applies it.
    const auto listLayouts = [this] {
        ChoiceField::Choices choices;
        for (const PlutoExportTemplateModel &layout : getTemplateList())
            choices.append({layout.id.value_or(QString()), layout.name.value_or(QString())});
        templateChoice.setChoices(choices);
    };
    rx::observe(this, {&templates, &tableType}, listLayouts);
    connect(&templateChoice, &FieldBase::valueChanged, this, [this] {
        const QString id = templateChoice.value();
        if (id.isEmpty() || id == selectedTemplate().id.value_or(QString()))
            return;
        for (const PlutoExportTemplateModel &layout : getTemplateList()) {
            if (layout.id == id) {
                selectTemplateHandler(layout);
                return;
            }
        }
    });
}

PdfExportController::~PdfExportController() = default;

void PdfExportController::setDataOnInit(GridState grid, const QString &title)
{
    gridState = std::move(grid);
    allHeaders.assign(grid::getColumnTitles(gridState));
    selectedHeaders.assign(allHeaders());
    tableType.set(title);
    QCoro::connect(getAllTemplate(), this, [] {});
}

QList<PlutoExportTemplateModel> PdfExportController::getTemplateList() const
{
    QList<PlutoExportTemplateModel> mine;
    for (const PlutoExportTemplateModel &layout : templates()) {
        if (layout.tableType.value_or(QString()) == tableType())
            mine.append(layout);
    }
    return mine;
}

QCoro::Task<> PdfExportController::getAllTemplate()
{
    QPointer self(this);
    templates.clear();
    if (!m_store)
        co_return;
    const SecureStore::ReadResult stored = co_await m_store->read(layoutsKey);
    if (!self || !stored.found())
        co_return;
    try {
        self->templates.assign(plutoExportTemplateModelFromJson(stored.value.toStdString()));
    } catch (const std::exception &) {
        // An unreadable list shows no layouts; it is replaced at the next save.
        self->templates.clear();
    }
}

QCoro::Task<bool> PdfExportController::saveTemplate()
{
    // One write of the whole list: a crash or a failed write leaves the previous list whole.
    if (!m_store)
        co_return false;
    const QString text = QString::fromStdString(plutoExportTemplateModelToJson(templates()));
    co_return co_await m_store->write(layoutsKey, text);
}

QCoro::Task<> PdfExportController::addTemplate()
{
    QPointer self(this);
    if (templateNameField().isEmpty()) {
        snackbarV2(AlertType::error, u"Template name cannot be empty"_s);
        co_return;
    }
    const std::optional<double> fontSize = readDecimal(fontSizeField());
    const std::optional<qint64> itemCount = readWhole(itemsPerPageField());
    if (!fontSize || !itemCount)
        co_return;
    PlutoExportTemplateModel layout;
    layout.id = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz000"_s);
    layout.name = templateNameField();
    layout.tableType = tableType();
    layout.selectedHeaders = selectedHeaders();
    layout.orientation = orientation() == u"Portrait"_s ? u"Portrait"_s : u"Landscape"_s;
    layout.fontSize = fontSize;
    layout.itemCount = itemCount;
    layout.additionalColumns = customColumns();
    for (const auto &field : customColumnWidthFields) {
        const std::optional<double> width = readDecimal(field->value());
        if (!width)
            co_return;
        layout.additionalColumnsWidth.append(*width);
    }
    co_await addTemplateHandler(std::move(layout));
    if (self)
        self->templateNameField.setValue(QString());
}

QCoro::Task<> PdfExportController::addTemplateHandler(PlutoExportTemplateModel layout)
{
    QPointer self(this);
    templates.append(std::move(layout));
    const bool saved = co_await saveTemplate();
    if (!self)
        co_return;
    if (!saved) {
        // The list in memory keeps the layout for this panel; the store keeps what it had.
        snackbarV2(AlertType::error, u"Could not save the template: the secure store is not "
                                     u"available."_s);
        co_return;
    }
    self->showTemplateForm.set(false);
    snackbarV2(AlertType::success, u"Template saved successfully"_s);
}

void PdfExportController::selectTemplateHandler(const PlutoExportTemplateModel &layout)
{
    selectedTemplate.set(layout);
    templateChoice.setValue(layout.id.value_or(QString()));
    selectedHeaders.assign(layout.selectedHeaders);
    std::vector<std::unique_ptr<TextField>> widths;
    for (double width : layout.additionalColumnsWidth)
        widths.push_back(widthField(decimalText(width)));
    // A layout with fewer widths than columns: the rest start at 1.0.
    while (widths.size() < std::size_t(layout.additionalColumns.size()))
        widths.push_back(widthField(u"1.0"_s));
    widths.resize(std::size_t(layout.additionalColumns.size()));
    replaceWidthFields(std::move(widths), layout.additionalColumns);
    fontSizeField.setValue(layout.fontSize ? decimalText(*layout.fontSize) : QString());
    orientation.setValue(layout.orientation.value_or(QString()));
    itemsPerPageField.setValue(layout.itemCount ? QString::number(*layout.itemCount) : QString());
    snackbarV2(AlertType::success, u"Template applied successfully"_s);
}

QCoro::Task<> PdfExportController::deleteTemplate()
{
    QPointer self(this);
    const PlutoExportTemplateModel applied = selectedTemplate();
    QList<PlutoExportTemplateModel> kept;
    for (const PlutoExportTemplateModel &layout : templates()) {
        if (!(layout.id == applied.id && layout.tableType == applied.tableType))
            kept.append(layout);
    }
    templates.assign(kept);
    selectedTemplate.set(PlutoExportTemplateModel());
    templateChoice.setValue(QString());
    const bool saved = co_await saveTemplate();
    if (!self)
        co_return;
    if (!saved) {
        snackbarV2(AlertType::error, u"Could not delete the template: the secure store is not "
                                     u"available."_s);
        co_return;
    }
    snackbarV2(AlertType::success, u"Template deleted successfully"_s);
}

void PdfExportController::addCustomColumnHandler()
{
    const QString name = customColumnNameField();
    if (name.isEmpty()) {
        snackbarV2(AlertType::error, u"Column name cannot be empty"_s);
        return;
    }
    customColumnNameField.setValue(QString());
    customColumnWidthFields.push_back(widthField(u"1.0"_s));
    customColumns.append(name);
    Q_EMIT customColumnFieldsChanged();
}

void PdfExportController::removeCustomColumnHandler(qsizetype index)
{
    if (index < 0 || index >= customColumns().size())
        return;
    std::vector<std::unique_ptr<TextField>> widths;
    for (std::size_t i = 0; i < customColumnWidthFields.size(); ++i) {
        if (qsizetype(i) != index)
            widths.push_back(std::move(customColumnWidthFields[i]));
    }
    QStringList names = customColumns();
    names.removeAt(index);
    replaceWidthFields(std::move(widths), names);
}

void PdfExportController::replaceWidthFields(std::vector<std::unique_ptr<TextField>> fields,
                                             QStringList names)
{
    std::vector<std::unique_ptr<TextField>> old = std::move(customColumnWidthFields);
    customColumnWidthFields = std::move(fields);
    customColumns.assign(std::move(names));
    Q_EMIT customColumnFieldsChanged();
    for (std::unique_ptr<TextField> &field : old) {
        if (field)
            field.release()->deleteLater();
    }
}

void PdfExportController::setHeaderSelected(const QString &title, bool selected)
{
    const bool has = selectedHeaders().contains(title);
    if (selected && !has)
        selectedHeaders.append(title);
    else if (!selected && has)
        selectedHeaders.removeAt(selectedHeaders().indexOf(title));
}

std::optional<std::vector<double>> PdfExportController::getColumnWidths() const
{
    const QList<grid::GridColumn> columns = grid::visibleColumns(gridState);
    double total = 0;
    for (const grid::GridColumn &column : columns)
        total += gridState.currentWidth(column.field);
    std::vector<double> weights;
    for (const grid::GridColumn &column : columns) {
        if (!selectedHeaders().contains(column.title))
            continue;
        // A grid never laid out has no widths: its columns share alike.
        weights.push_back(total > 0 ? gridState.currentWidth(column.field) * 10.0 / total : 1.0);
    }
    for (const auto &field : customColumnWidthFields) {
        const std::optional<double> width = readDecimal(field->value());
        if (!width)
            return std::nullopt;
        weights.push_back(*width);
    }
    return weights;
}

PdfExportController::Answer PdfExportController::confirmHandler() const
{
    Answer answer;
    if (selectedHeaders().isEmpty())
        return answer;
    answer.kind = Answer::Kind::stay;
    const std::optional<double> fontSize = readDecimal(fontSizeField());
    const std::optional<qint64> itemsPerPage = readWhole(itemsPerPageField());
    const std::optional<std::vector<double>> widths = getColumnWidths();
    if (!fontSize || !itemsPerPage || !widths)
        return answer;

    QList<grid::GridColumn> printed;
    for (const grid::GridColumn &column : grid::visibleColumns(gridState)) {
        if (selectedHeaders().contains(column.title))
            printed.append(column);
    }
    const QList<grid::GridRow> presented = gridState.rows();
    PdfExportModel &model = answer.model;
    QStringList totals;
    for (const grid::GridColumn &column : printed) {
        model.headerList.append(column.title);
        if (column.type != grid::ColumnType::number || column.field == u"sn"_s) {
            totals.append(QString());
            continue;
        }
        const std::optional<double> total = grid::reportColumnTotal(presented, column.field);
        if (!total)
            return answer;
        totals.append(formatting::twoDecimals(*total));
    }
    for (const QString &name : customColumns()) {
        model.headerList.append(name);
        totals.append(QString());
    }
    model.footerList = totals;
    for (const grid::GridRow &row : grid::exportRows(gridState))
        model.rowData.push_back(grid::mapPlutoRowToList(printed, row));
    model.columnWidths = *widths;
    model.fontSize = fontSize;
    model.itemsPerPage = *itemsPerPage;
    model.pageOrientation = orientation() == u"Portrait"_s ? PdfExportModel::Orientation::portrait
                                                           : PdfExportModel::Orientation::landscape;
    model.enableFooter = gridState.isFooterShown();
    answer.kind = Answer::Kind::confirm;
    return answer;
}
