// The older (version-1) designer in the whole program against the demo server, driven as a user
// does: the side menu's "Settings", "Voucher" and "Design Studio" open the gallery; a design's
// "Edit" and a sale of the picker open it; "ADD NEW" adds a column; the row is copied from its
// menu (a right click) and pasted into the column; the column's handle drags it to the top;
// "Preview" draws again and "Edit" shows the preview; "Save" and the settings' "Save" store it,
// and what the server keeps is what was edited, the unknown node with it. A receipt design's
// print button sends its bytes to the fake network printer. Leaving a changed design asks first.
// A receipt's text is styled in its panel and its table gets a column, dragged to the front with
// its footer cell; saved and reopened, the panel shows and the receipt prints what was set.
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/main_window.h"
#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/views/gallery_dialogs.h"
#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/invoice_gallery/views/template_card.h"
#include "app/modules/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/views/design_canvas.h"
#include "app/modules/invoice_studio/views/invoice_studio_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/printer_store.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/view_pills.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/escpos_printer.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using V1Node = TemplateWidgetModel;

class TestE2eInvoiceStudio : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void editADesignByClicks();
    void aReceiptTestPrintReachesThePrinter();
    void styleAReceiptAndMoveAColumn();

protected:
    void ending() override
    {
        if (m_printer.state() != QProcess::NotRunning) {
            m_printer.terminate();
            m_printer.waitForFinished(5'000);
        }
    }

private:
    static QAbstractButton *shownButton(QWidget *root, const QString &text)
    {
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }
    static CustomDialogue *topDialog()
    {
        CustomDialogue *top = nullptr;
        (void)QTest::qWaitFor([&] { return (top = CustomDialogue::topmost()) && top->isVisible(); },
                              e2e::stepWaitMs);
        return top;
    }
    static QMenu *shownMenu()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
                return menu;
        return nullptr;
    }
    // A right click on the card, then the menu's entry `entry` clicked.
    static bool fromMenu(invoice_studio::NodeCard *card, const QString &entry)
    {
        QTest::mousePress(card, Qt::RightButton, {}, QPoint(40, card->height() / 2));
        QTest::mouseRelease(card, Qt::RightButton, {}, QPoint(40, card->height() / 2));
        QMenu *menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = shownMenu()) != nullptr; }, e2e::stepWaitMs))
            return false;
        for (QAction *a : menu->actions()) {
            if (a->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return true;
            }
        }
        menu->close();
        return false;
    }
    // The card's handle pressed, moved over the top half of `above` and let go.
    static void dragAbove(invoice_studio::NodeCard *card, QWidget *above)
    {
        const QPoint start = card->handleRect().center();
        QTest::mousePress(card, Qt::LeftButton, {}, start);
        const QPoint end = card->mapFromGlobal(above->mapToGlobal(QPoint(above->width() / 2, 3)));
        for (const QPoint &at : {start + QPoint(0, -10), end}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), card->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(card, &move);
        }
        QTest::mouseRelease(card, Qt::LeftButton, {}, end);
    }
    LegacyDesignController *designer() const
    {
        return static_cast<LegacyDesignController *>(InvoiceController::find());
    }
    std::optional<TemplateModel> listed(const QString &title, const QString &type)
    {
        const std::optional<QList<TemplateModel>> own = e2e::ownTemplatesOfType(type);
        if (!own)
            return std::nullopt;
        for (const TemplateModel &t : *own)
            if (t.title == title)
                return t;
        return std::nullopt;
    }
    QList<DemoServerProcess::Request> sent(const QString &method, const QString &path)
    {
        QList<DemoServerProcess::Request> of;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.method == method && r.path == path)
                of.append(r);
        return of;
    }
    bool startFakePrinter()
    {
        m_printer.setProcessChannelMode(QProcess::SeparateChannels);
        m_printer.start(QStandardPaths::findExecutable(u"node"_s),
                        {QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                             .filePath(u"tools/fake-printer/fake-printer"_s),
                         u"--port"_s, u"0"_s, u"--save"_s, m_jobs.path(), u"--gap"_s, u"100"_s});
        return QTest::qWaitFor(
            [&] {
                const QByteArray out = m_printer.readAllStandardOutput();
                const qsizetype at = out.indexOf("FAKE_PRINTER_READY port=");
                if (at >= 0)
                    m_printerPort = QString::fromLatin1(out.mid(at + 24).trimmed());
                return !m_printerPort.isEmpty();
            },
            e2e::stepWaitMs);
    }
    QStringList printedJobs() const { return QDir(m_jobs.path()).entryList(QDir::Files); }

    QTemporaryDir m_jobs;
    QProcess m_printer;
    QString m_printerPort;
};

void TestE2eInvoiceStudio::editADesignByClicks()
{
    using e2e::heldClick;
    using e2e::stepWaitMs;
    using e2e::visibleIn;
    const QString title = u"Classic A4: row, expanded and GST"_s;

    // Settings, its "Voucher" section, then "Design Studio": the version-1 gallery.
    QVERIFY(e2e::clickMenu(m_window.get(), u"Settings"_s));
    QAbstractButton *voucher = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(voucher, shownButton(m_window.get(), u"Voucher"_s)), stepWaitMs);
    heldClick(voucher);
    SettingsButtonV2 *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry,
                                   [&]() -> SettingsButtonV2 * {
                                       for (auto *b : m_window->findChildren<SettingsButtonV2 *>())
                                           if (b->isVisible() && b->text() == u"Design Studio"_s)
                                               return b;
                                       return nullptr;
                                   }()),
                             stepWaitMs);
    heldClick(entry);
    InvoiceGalleryView *gallery = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(gallery, visibleIn<InvoiceGalleryView>(m_window.get())),
                             stepWaitMs);
    auto *controller = Container::find<InvoiceGalleryController>();
    QVERIFY(controller && !controller->isVersion2());
    QTRY_VERIFY_WITH_TIMEOUT(controller->ownTemplates.size() > 0 && !controller->isLoading() &&
                                 controller->sampleSales.size() > 0,
                             stepWaitMs);
    qsizetype at = -1;
    for (qsizetype i = 0; i < controller->ownTemplates.size(); ++i)
        if (controller->ownTemplates.at(i).title == title)
            at = i;
    QVERIFY2(at >= 0, qPrintable(title));
    gallery->grid()->ensureVisible(at);
    QWidget *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, gallery->grid()->tileAt(at)), stepWaitMs);
    heldClick(qobject_cast<TemplateCardOffline *>(card)->editButton());
    SamplePickerView *picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, e2e::visibleAnywhere<SamplePickerView>()), stepWaitMs);
    heldClick(picker->rows().first());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/invoice-studio"_s, stepWaitMs);
    InvoiceStudioView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<InvoiceStudioView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(designer()->pdfBytes.get().startsWith("%PDF"), stepWaitMs);
    QVERIFY2(designer()->renderError.get().isEmpty(), qPrintable(designer()->renderError.get()));
    invoice_studio::DesignCanvas *canvas = view->canvas();
    QTRY_VERIFY_WITH_TIMEOUT(canvas->cardOf(u"iv02"_s), stepWaitMs);
    screenshot(u"e2e_invoice_studio_1366x768"_s);

    // "ADD NEW": the column's tile, then "Add".
    heldClick(canvas->findChild<QAbstractButton *>(u"rootAddNew"_s));
    CustomDialogue *dialog = topDialog();
    QVERIFY(dialog);
    WidgetLibararyContainerView *column = nullptr;
    for (auto *t : dialog->findChildren<WidgetLibararyContainerView *>())
        if (t->tile().title == u"Column"_s)
            column = t;
    QVERIFY(column);
    heldClick(column);
    QVERIFY(column->isSelected());
    heldClick(shownButton(dialog, u"Add"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    const QString columnId = designer()->templateModel.get().widgetLines.last().id;
    QCOMPARE(designer()->templateModel.get().widgetLines.last().type, u"column"_s);

    // The row copied from its menu, pasted into the column from the column's menu.
    QTRY_VERIFY_WITH_TIMEOUT(canvas->cardOf(columnId), stepWaitMs);
    QVERIFY(fromMenu(canvas->cardOf(u"iv02"_s), u"Copy"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Copied"_s), stepWaitMs);
    QVERIFY(fromMenu(canvas->cardOf(columnId), u"Paste"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Pasted"_s), stepWaitMs);
    QCOMPARE(designer()->nodeById(columnId)->children.size(), 1);
    QVERIFY(designer()->nodeById(columnId)->children.first().id != u"iv02"_s);

    // The column dragged by its handle to the top.
    QTRY_VERIFY_WITH_TIMEOUT(canvas->cardOf(columnId) && canvas->cardOf(u"iv01"_s), stepWaitMs);
    dragAbove(canvas->cardOf(columnId), canvas->cardOf(u"iv01"_s));
    QTRY_COMPARE_WITH_TIMEOUT(designer()->templateModel.get().widgetLines.first().id, columnId,
                              stepWaitMs);

    // "Preview" draws the design as it stands; "Edit" shows the preview.
    const QByteArray before = designer()->pdfBytes.get();
    heldClick(canvas->findChild<QAbstractButton *>(u"studioPreview"_s));
    QTRY_VERIFY_WITH_TIMEOUT(designer()->pdfBytes.get() != before, stepWaitMs);
    heldClick(view->tabs(), view->tabs()->pillRect(1).center());
    QTRY_VERIFY_WITH_TIMEOUT(view->middleShown() == static_cast<QWidget *>(view->previewPane()),
                             stepWaitMs);
    QVERIFY(!designer()->previewItems.get().empty());
    screenshot(u"e2e_invoice_studio_edited_1366x768"_s);

    // "Save", then the settings' "Save": updated, the designer stays.
    heldClick(canvas->findChild<QAbstractButton *>(u"studioSave"_s));
    dialog = topDialog();
    QVERIFY(dialog);
    auto *settings = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(settings);
    heldClick(settings->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Saved Successfully"_s), stepWaitMs);
    QCOMPARE(navigator()->currentRoute(), u"/invoice-studio"_s);
    const auto updates = sent(u"PATCH"_s, u"design-studio/template/update"_s);
    QCOMPARE(updates.size(), 1);
    QVERIFY(!updates.first().body.toObject().contains(u"version"_s));
    QVERIFY(updates.first().body[u"widgetLines"_s].isString());
    const std::optional<TemplateModel> kept = listed(title, u"Invoice"_s);
    QVERIFY(kept);
    QVERIFY(!kept->isVersion2());
    QCOMPARE(kept->widgetLines.first().id, columnId);
    QCOMPARE(kept->widgetLines.first().children.first().children.size(), 2);
    QCOMPARE(kept->widgetLines.last().type, u"hologram"_s);
    QCOMPARE(kept->widgetLines.last().title, u"kept as it is"_s);

    // A change not saved: Esc asks; "No" stays, "Yes" leaves.
    designer()->deleteWidget(columnId);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    CustomDialogue *question = topDialog();
    QVERIFY2(question, qPrintable(trail()));
    heldClick(shownButton(question, u"No"_s));
    QTest::qWait(200);
    QCOMPARE(navigator()->currentRoute(), u"/invoice-studio"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    question = topDialog();
    QVERIFY(question);
    heldClick(shownButton(question, u"Yes"_s));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/invoice-gallery"_s, stepWaitMs);
    QVERIFY(listed(title, u"Invoice"_s)->widgetLines.first().id == columnId);
}

void TestE2eInvoiceStudio::aReceiptTestPrintReachesThePrinter()
{
    using e2e::stepWaitMs;
    QVERIFY2(startFakePrinter(), qPrintable(QString::fromUtf8(m_printer.readAllStandardError())));
    UserstateController *session = Container::find<UserstateController>();
    SettingsModel settings = session->settings();
    SettingsModel::Printer switches = settings.printer.value_or(SettingsModel::Printer{});
    switches.isPosPrinterActive = true;
    settings.printer = switches;
    session->settings = settings;
    PrinterModel counter;
    counter.name = u"Counter"_s;
    counter.type = u"PrinterType.network"_s;
    counter.method = 0;
    counter.isForInvoice = true;
    counter.address = u"127.0.0.1"_s;
    counter.port = m_printerPort;
    PrinterStore::instance()->printers.assign({counter});

    const std::optional<TemplateModel> receipt =
        listed(u"Classic receipt: 80 mm"_s, u"InvoicePos"_s);
    QVERIFY(receipt);
    // A sale of no lines: the receipt prints its heading, line and table head.
    SaleModel sale;
    sale.invoiceNo = u"E2E/1"_s;
    sale.itemLines = QList<sale_model::ItemLine>{};
    QVERIFY(PageStack::push(
        routes::invoiceStudio,
        route_args::InvoiceStudio{.isEdit = true, .templateModel = *receipt, .sample = sale}));
    InvoiceStudioView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, e2e::visibleIn<InvoiceStudioView>(m_window.get())),
                             stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(!designer()->posBytes.get().isEmpty(),
                              qPrintable(designer()->renderError.get()), stepWaitMs);
    QCOMPARE(view->notSupported()->text(), u"Pdf Not Supports"_s);
    const QByteArray bytes = designer()->posBytes.get();
    e2e::heldClick(view->printButton());
    QTRY_VERIFY_WITH_TIMEOUT(printedJobs().size() == 1, stepWaitMs);
    QFile job(QDir(m_jobs.path()).filePath(printedJobs().first()));
    QVERIFY(job.open(QIODevice::ReadOnly));
    const QByteArray printed = job.readAll();
    QCOMPARE(printed, bytes);
    EscPosPrinter model;
    QVERIFY2(model.feed(printed), qPrintable(model.error()));
    QByteArray lines;
    for (const auto &line : model.lines())
        lines += line.text() + '\n';
    QVERIFY2(lines.contains("E2E/1") && lines.contains("ItemQtyPriceAmount"), lines.constData());
    screenshot(u"e2e_invoice_studio_receipt_1366x768"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/invoice-studio"_s, stepWaitMs);
}

// The node's card clicked on the canvas: the panel shows its placeholder, then the node's panel.
static QWidget *panelByClick(InvoiceStudioView *view, const QString &id)
{
    invoice_studio::NodeCard *card = nullptr;
    if (!QTest::qWaitFor([&] { return (card = view->canvas()->cardOf(id)) && card->isVisible(); },
                         e2e::stepWaitMs))
        return nullptr;
    auto *designer = static_cast<LegacyDesignController *>(InvoiceController::find());
    e2e::heldClick(card, QPoint(40, card->height() / 2));
    // The placeholder stands while the selection settles; then the node's own panel.
    if (!QTest::qWaitFor(
            [&] {
                return designer->selectedWidget.get().id == id &&
                       view->properties()->showsPlaceholder();
            },
            e2e::stepWaitMs) &&
        designer->selectedWidget.get().id != id)
        return nullptr;
    QWidget *panel = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            panel = view->properties()->findChild<QWidget *>(u"nodePanel"_s);
            return !view->properties()->showsPlaceholder() && panel && panel->isVisible();
        },
        e2e::stepWaitMs);
    return panel;
}

// A click where the user sees the widget: its pane scrolled to it first.
static void shownClick(QWidget *widget, QPoint at = {})
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(widget);
    QApplication::processEvents();
    e2e::heldClick(widget, at);
}

// A drop-down's option taken by the arrow keys, as a user who tabs along the panel does.
static bool pickByKeys(QWidget *panel, const QString &caption, const QString &option)
{
    QComboBox *combo = nullptr;
    for (auto *list : panel->findChildren<QWidget *>(caption))
        if (auto *inner = list->findChild<QComboBox *>())
            combo = inner;
    if (!combo)
        return false;
    combo->setFocus();
    for (int i = 0; i < combo->count() && combo->currentText() != option; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentText() == option;
}

void TestE2eInvoiceStudio::styleAReceiptAndMoveAColumn()
{
    using e2e::heldClick;
    using e2e::stepWaitMs;
    const QString title = u"Classic receipt: 80 mm"_s;
    const std::optional<TemplateModel> receipt = listed(title, u"InvoicePos"_s);
    QVERIFY(receipt);
    const auto open = [this](const TemplateModel &t) -> InvoiceStudioView * {
        SaleModel sale;
        sale.invoiceNo = u"E2E/2"_s;
        sale.itemLines = QList<sale_model::ItemLine>{};
        if (!PageStack::push(
                routes::invoiceStudio,
                route_args::InvoiceStudio{.isEdit = true, .templateModel = t, .sample = sale}))
            return nullptr;
        InvoiceStudioView *view = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                view = e2e::visibleIn<InvoiceStudioView>(m_window.get());
                return view && !designer()->posBytes.get().isEmpty();
            },
            stepWaitMs);
        return view;
    };
    InvoiceStudioView *view = open(*receipt);
    QVERIFY2(view, qPrintable(designer() ? designer()->renderError.get() : QString()));

    // The heading text, stored without its printer flags, shows (and prints) underlined: taken
    // off, and the text made twice as high.
    QWidget *panel = panelByClick(view, u"rc01"_s);
    QVERIFY(panel);
    // On its box: a wide row's middle lies past the caption.
    // Unticked from the keyboard, as a user tabbing along the panel does.
    QCheckBox *underline = panel->findChild<QCheckBox *>(u"Under Line"_s);
    QVERIFY(underline->isChecked());
    underline->setFocus();
    QTest::keyClick(underline, Qt::Key_Space);
    QVERIFY(pickByKeys(panel, u"Height"_s, u"Size2"_s));
    QTRY_COMPARE_WITH_TIMEOUT(designer()->nodeById(u"rc01"_s)->textHeight, u"Size2"_s, stepWaitMs);
    QCOMPARE(designer()->nodeById(u"rc01"_s)->bottomBorder, std::optional<bool>(false));
    screenshot(u"e2e_invoice_studio_receipt_text_1366x768"_s);

    // The table: "Add New Heading" named in its dialog; its widths warned of until the first
    // column gives up a unit; the new column dragged by its handle to the front.
    panel = panelByClick(view, u"rc1t"_s);
    QVERIFY(panel);
    auto *heading = panel->findChild<CustomExpansionTile *>(u"Heading"_s);
    QVERIFY(heading);
    shownClick(heading->header());
    QTRY_VERIFY_WITH_TIMEOUT(heading->isExpanded(), stepWaitMs);
    shownClick(panel->findChild<QWidget *>(u"addHeading"_s));
    CustomDialogue *dialog = topDialog();
    QVERIFY(dialog);
    auto *name = dialog->findChild<CustomTextField *>(u"newHeadTitle"_s);
    QVERIFY(name);
    e2e::typeOverField(name->input()->lineEdit(), u"Remarks"_s);
    heldClick(shownButton(dialog, u"Add"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(designer()->nodeById(u"rc1t"_s)->children.size(), 5, stepWaitMs);
    const V1Node added = designer()->nodeById(u"rc1t"_s)->children.last();
    const QString addedCell = designer()->nodeById(u"rc1t"_s)->tableFooter.at(4).id;
    QVERIFY(addedCell != u"rc1f4"_s);
    QWidget *cards = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((cards = view->properties()->findChild<QWidget *>(u"columnCards"_s)) &&
                                 cards->isVisible(),
                             stepWaitMs);
    auto *warning = view->properties()->findChild<QLabel *>(u"widthWarning"_s);
    QVERIFY(warning && warning->isVisible());
    QVERIFY2(warning->text().contains(u"13"_s), qPrintable(warning->text()));
    // The cards in view are made once the pane has painted them.
    QTRY_VERIFY_WITH_TIMEOUT(!cards->findChildren<QWidget *>(u"posColumnCard"_s).isEmpty(),
                             stepWaitMs);
    QList<QWidget *> widths;
    for (auto *card : cards->findChildren<QWidget *>(u"posColumnCard"_s))
        widths.append(card->findChild<CustomTextField *>(u"Width"_s));
    e2e::typeOverField(static_cast<CustomTextField *>(widths.first())->input()->lineEdit(), u"4"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), stepWaitMs);
    QList<QWidget *> handles = cards->findChildren<QWidget *>(u"dragColumn"_s);
    QCOMPARE(handles.size(), 5);
    QWidget *handle = handles.last();
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    const QPoint top = cards->mapToGlobal(QPoint(cards->width() / 2, 2));
    for (const QPoint &global : {handle->mapToGlobal(start) + QPoint(0, -12), top}) {
        const QPoint at = handle->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(handle, &move);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(top));
    QTRY_COMPARE_WITH_TIMEOUT(designer()->nodeById(u"rc1t"_s)->children.first().id, added.id,
                              stepWaitMs);
    QCOMPARE(designer()->nodeById(u"rc1t"_s)->tableFooter.first().id, addedCell);
    screenshot(u"e2e_invoice_studio_receipt_table_1366x768"_s);

    // "Save", then the settings' "Save".
    m_toasts->clear();
    heldClick(view->canvas()->findChild<QAbstractButton *>(u"studioSave"_s));
    dialog = topDialog();
    QVERIFY(dialog);
    auto *settings = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(settings);
    heldClick(settings->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Saved Successfully"_s), stepWaitMs);
    QVERIFY(!designer()->hasUnsavedChanges());
    PageStack::back();
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/invoice-studio"_s, stepWaitMs);

    // Reopened from what the server keeps: the text's boxes as set, the columns in their new
    // order with their cells, and the receipt printing the heading twice as high, not
    // underlined.
    const std::optional<TemplateModel> kept = listed(title, u"InvoicePos"_s);
    QVERIFY(kept);
    view = open(*kept);
    QVERIFY(view);
    panel = panelByClick(view, u"rc01"_s);
    QVERIFY(panel);
    QVERIFY(!panel->findChild<QCheckBox *>(u"Under Line"_s)->isChecked());
    const TemplateWidgetModel *table = designer()->nodeById(u"rc1t"_s);
    QStringList titles;
    for (const TemplateWidgetModel &c : table->children)
        titles.append(c.title.value_or(QString()));
    QCOMPARE(titles, (QStringList{u"Remarks"_s, u"Item"_s, u"Qty"_s, u"Price"_s, u"Amount"_s}));
    QCOMPARE(table->tableFooter.first().id, addedCell);
    EscPosPrinter model;
    QVERIFY2(model.feed(designer()->posBytes.get()), qPrintable(model.error()));
    // The heading is the receipt's first line of text.
    const auto printed = model.lines();
    QVERIFY(!printed.isEmpty());
    const EscPosPrinter::Run first = printed.first().runs.first();
    QCOMPARE(first.mode.height, 2);
    QVERIFY2(!first.mode.underline, first.text.constData());
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/invoice-studio"_s, stepWaitMs);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eInvoiceStudio, e2e::runInOwnProfile<TestE2eInvoiceStudio>)
#include "tst_e2e_invoice_studio.moc"
