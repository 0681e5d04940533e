#include "app/helpers/select_variation_view.h"

#include "app/core/app_assets.h"
#include "app/helpers/select_variation_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString pickerTitle = u"Select a batch item"_s;

} // namespace

QString SelectVariationView::noStockText()
{
    const SessionState *session = SessionState::instance();
    const QString location =
        session ? session->selectedLocation().name.value_or(QString()) : QString();
    return u"There is no stock available at "_s + location + u" for this product"_s;
}

SelectVariationView::SelectVariationView(ProductModel product,
                                         QList<ProductVariationModel> candidates, OnChoose onChoose,
                                         QWidget *parent)
    : ScreenBase(pickerTitle, parent)
    , m_controller(new SelectVariationController(this))
{
    Q_UNUSED(product);
    m_controller->setDataOnInit(std::move(candidates));
    m_table = new RecordGrid<ProductVariationModel>(m_controller->columns());
    m_table->setObjectName(u"variationGrid"_s);
    m_table->setStyleOptions({.borderRadius = 0, .isScaleMode = true, .rowHeight = 75});
    m_table->setMode(RecordTableModel::Mode::select);
    m_table->setFilterRowVisible(true);
    m_table->setPageSize(0);
    m_table->follow(&m_controller->allVariations);
    m_table->statePanel()->setEmptyLook(u":/assets/svg/no_products_available.svg"_s, noStockText());
    setBody(m_table);
    setGrid(m_table);
    // The rows are the controller's own records: the one chosen is handed over as it is.
    m_table->onRecordActivated(this,
                               [onChoose = std::move(onChoose)](const ProductVariationModel &line) {
                                   if (onChoose)
                                       onChoose(line);
                               });
    // The keys start on the first row, so Up, Down and Enter choose without the mouse.
    const auto startOnFirstRow = [this] {
        QTableView *rows = m_table->view();
        if (rows->model()->rowCount() == 0 || rows->currentIndex().isValid())
            return;
        const int column = m_table->model()->columnOf(u"sku"_s);
        rows->setCurrentIndex(rows->model()->index(0, std::max(0, column)));
    };
    connect(m_table, &DataGrid::pageShown, this, startOnFirstRow);
    startOnFirstRow();
    setDefaultFocus(m_table->view());
}

namespace {

// The values of a card's variation on the table-header colour: a row each, the type at the left
// and the value at the right.
class AttributesBox : public QWidget
{
public:
    explicit AttributesBox(const QList<std::pair<QString, QString>> &attributes)
    {
        setObjectName(u"variationAttributes"_s);
        QVBoxLayout *rows = ui::column({}, ui::space::tight);
        CustomText::Style grey = CustomText::style(12, 400, Qt::AlignLeft, 1);
        grey.color = ThemeHelper::roles().muted;
        for (const auto &[name, value] : attributes) {
            ui::addItems(
                rows,
                {ui::row({new CustomText(name, grey), ui::stretch(),
                          new CustomText(value, CustomText::style(12, 500, Qt::AlignRight, 1))})});
        }
        ui::setLayout(this, rows, QMargins(8, 6, 8, 6));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::getTableHeaderColor());
        painter.drawRoundedRect(rect(), 4, 4);
    }
};

// One variation of the small window: its SKU and prices, its values, and the arrow that says a
// tap takes it.
class VariationCard : public QFrame
{
public:
    explicit VariationCard(ProductVariationModel variation)
        : m_variation(std::move(variation))
    {
        setThemeRole(this, u"card"_s);
        setObjectName(u"variationCard"_s);
        setCursor(Qt::PointingHandCursor);
        const auto twoDecimals = [](const std::optional<double> &value) {
            return value ? formatting::twoDecimals(*value) : QString();
        };
        CustomText::Style key = CustomText::style(12, 600, Qt::AlignLeft, 1);
        key.color = ThemeHelper::roles().primary;
        CustomText::Style grey = CustomText::style(12, 400, Qt::AlignLeft, 1);
        grey.color = ThemeHelper::roles().muted;
        const auto line = [](CustomText *caption, CustomText *value) {
            return ui::row({caption, ui::stretch(), value});
        };
        QVBoxLayout *details = ui::column(
            {line(new CustomText(u"SKU:"_s, key),
                  new CustomText(m_variation.subSku.value_or(QString()), key)),
             line(new CustomText(u"MRP:"_s, grey),
                  new CustomText(twoDecimals(m_variation.mrpInc), CustomText::style(12, 500))),
             line(
                 new CustomText(u"SALE PRICE:"_s, grey),
                 new CustomText(twoDecimals(m_variation.salePriceInc), CustomText::style(12, 500))),
             line(new CustomText(u"STOCK:"_s, grey),
                  new CustomText(twoDecimals(m_variation.inStock), CustomText::style(12, 500)))},
            ui::space::tight);
        const auto attributes = SelectVariationController::attributes(m_variation);
        if (!attributes.isEmpty())
            ui::addItems(details, {new AttributesBox(attributes)});
        auto *arrow = new SvgPicture(u":/assets/icons/arrow_forward.svg"_s, QSize(20, 20));
        arrow->setTint([] { return ThemeHelper::roles().primary; });
        auto *arrowColumn = ui::widget(ui::column({ui::stretch(), arrow, ui::stretch()}));
        arrowColumn->setFixedWidth(50);
        ui::setLayout(this, ui::row({ui::Item(details).grow(1), arrowColumn}, ui::space::normal),
                      QMargins(10, 10, 0, 10));
    }

    const ProductVariationModel &variation() const { return m_variation; }

private:
    ProductVariationModel m_variation;
};

} // namespace

SelectVariationMobileView::SelectVariationMobileView(ProductModel product,
                                                     QList<ProductVariationModel> candidates,
                                                     SelectVariationView::OnChoose onChoose,
                                                     QWidget *parent)
    : ScreenBase(pickerTitle, parent)
    , m_controller(new SelectVariationController(this))
    , m_cards(new TileGrid)
{
    Q_UNUSED(product);
    initAppAssets();
    m_controller->setDataOnInit(std::move(candidates));
    setTitleBarVisible(false);
    const QPointer<SelectVariationController> guarded(m_controller);

    RoundedIconButton::Options back;
    back.icon = u":/assets/icons/arrow_back.svg"_s;
    back.iconColor = ThemeHelper::roles().muted;
    back.bgColor = Qt::transparent;
    back.onTap = [this] { goBack(); };
    auto *backButton = new RoundedIconButton(back);
    backButton->setAccessibleName(u"Back"_s);
    setBackControl(backButton);

    CustomInputFormFieldMobile::MobileOptions search;
    search.autofocus = true;
    search.maxLine = 1;
    search.prefixIcon = QIcon(u":/assets/icons/search.svg"_s);
    search.suffixIcon = QIcon(u":/assets/icons/close.svg"_s);
    search.onChanged = [guarded](const QString &text) {
        if (guarded)
            guarded->onChange(text);
    };
    // The clear icon takes the keys away from the field, empties it and shows every variation.
    auto field = std::make_shared<QPointer<CustomInputFormFieldMobile>>();
    search.onSuffixTap = [field, guarded] {
        if (*field) {
            (*field)->lineEdit()->clearFocus();
            (*field)->lineEdit()->clear();
        }
        if (guarded)
            guarded->onChange(QString());
    };
    search.showBorder = false;
    search.contentPadding = 6;
    m_search = new CustomInputFormFieldMobile(search);
    *field = m_search;
    m_search->setObjectName(u"variationSearch"_s);

    RoundedIconButton::Options scan;
    scan.icon = u":/assets/icons/qr.svg"_s;
    scan.iconColor = ThemeHelper::roles().primary;
    scan.bgColor = Qt::transparent;
    scan.onTap = [this, guarded] {
        if (guarded)
            startTask(guarded->scanBarcodeSku(this));
    };
    auto *scanButton = new RoundedIconButton(scan);
    scanButton->setAccessibleName(u"Scan"_s);
    connect(&m_controller->variationSearchController, &FieldBase::valueChanged, this, [this] {
        if (m_search->lineEdit()->text() != m_controller->variationSearchController())
            m_search->lineEdit()->setText(m_controller->variationSearchController());
    });

    QWidget *bar = ui::bordered(
        ui::widget(ui::row({backButton, ui::Item(m_search).grow(1), scanButton}, ui::space::tight),
                   QMargins(4, 0, 4, 0)));
    bar->setFixedHeight(45);
    auto *caption = new CustomText(pickerTitle, CustomText::style(14, 500, Qt::AlignLeft, 1));
    setHeader(ui::widget(ui::column({bar, ui::divider(), caption, ui::divider()}),
                         ui::pagePadding(this)));

    m_cards->setObjectName(u"variationCards"_s);
    m_cards->viewport()->setAutoFillBackground(false);
    m_cards->setSpacing(10);
    m_cards->setRowHeight([guarded](qsizetype row) {
        const int values =
            guarded && row < guarded->filteredVariations.size()
                ? int(SelectVariationController::attributes(guarded->filteredVariations.at(row))
                          .size())
                : 0;
        return 110 + (values ? 12 + values * 20 : 0);
    });
    m_cards->follow<ProductVariationModel>(
        m_controller->filteredVariations,
        [](const ProductVariationModel &variation, qsizetype) -> QWidget * {
            return new VariationCard(variation);
        },
        TileGrid::Rebuild::onEveryChange);
    connect(m_cards, &TileGrid::tileTapped, this, [onChoose = std::move(onChoose)](QWidget *tile) {
        if (auto *card = dynamic_cast<VariationCard *>(tile); card && onChoose)
            onChoose(card->variation());
    });
    setBody(ui::widget(ui::column({ui::Item(m_cards).grow(1)}), ui::pagePadding(this)));
    setDefaultFocus(m_search->lineEdit());
}
