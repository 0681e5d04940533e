// "/invoice-studio": what the version-1 designer sends when a template is created, saved or
// deleted and what it says, its renders, its palettes and canvas (menu, copy and paste, removal,
// colours), the test print, its page settings and how its screen looks.
#include "app/core/container.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/template_test_support.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/modules/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/page_edit_view.h"
#include "app/modules/invoice_studio/invoice_studio_screens.h"
#include "app/modules/invoice_studio/views/design_canvas.h"
#include "app/modules/invoice_studio/views/design_settings_view.h"
#include "app/modules/invoice_studio/views/invoice_studio_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/pdf_config.h"
#include "app/session/printer_store.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/skelton_container.h"
#include "app/widgets/view_pills.h"
#include "platform/printing/capture_listener.h"
#include "platform/printing/printer_connection_manager.h"
#include "platform/printing/private_cups.h"
#include "support/escpos_printer.h"
#include "support/found.h"
#include "support/pdf_reading.h"
#include "support/session_fixture.h"
#include "support/studio_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoroSignal>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoice_studio_test {

using V1 = TemplateWidgetModel;

const QByteArray okReply = R"({"success":true})";
const QByteArray refusedReply = R"({"success":false})";

// A new "Invoice" on "A4" named "Bill", nothing else touched: the 26 keys in the server's order,
// no version, the tree as the JSON text of its list.
const QByteArray newInvoiceBody =
    R"({"id":null,"title":"Bill","locations":[],"pageFormat":"A4",)"
    R"("business":null,"location":null,"type":"Invoice","isDefault":false,"margin":15.0,)"
    R"("itemLinePerPage":15,"isHsnSummary":null,"noOfItemPerPage":65,"noOfItemPerRow":5,)"
    R"("height":25.0,"width":38.0,"verticalPadding":10.0,"horizontalPadding":5.0,)"
    R"("hsnLinePerPage":null,"isPrivate":false,"pageHeight":null,"pageWidth":null,)"
    R"("aspectRatio":1.0,"isHeightInfinity":null,"thumbnail":null,"subType":null,)"
    R"("widgetLines":"[]"})";

V1 node(const QString &id, const QString &type, const QString &title = {})
{
    V1 n;
    n.id = id;
    n.type = type;
    if (!title.isEmpty())
        n.title = title;
    return n;
}

// A stored version-1 page template: a heading, a row holding a text and a table, an expand
// node, an empty container, a tax table and a node of a type the designer does not know.
TemplateModel storedTemplate(const QString &type = u"Invoice"_s)
{
    TemplateModel t;
    t.id = u"T1"_s;
    t.title = u"Tax Invoice"_s;
    t.type = type;
    t.pageFormat = invoice_studio::isReceiptType(type) ? u"Roll80"_s : u"A4"_s;
    t.margin = 15.0;
    t.itemLinePerPage = 15;
    V1 row = node(u"row"_s, u"row"_s);
    // A receipt's table shares its line by flex; a page's columns take widths.
    V1 table = invoice_studio::isReceiptType(type) ? invoice_studio::newReceiptNode(7)
                                                   : invoice_studio::newPageNode(7);
    table.id = u"tbl"_s;
    // A receipt's row is a line of flexible texts sharing 12 units; its table stands alone.
    if (invoice_studio::isReceiptType(type)) {
        V1 inner = node(u"inner"_s, u"posColumn"_s, u"Inside"_s);
        inner.flex = 12;
        row.children = {inner};
    } else {
        row.children = {node(u"inner"_s, u"text"_s, u"Inside"_s), table};
    }
    V1 expand = node(u"exp"_s, u"expand"_s);
    expand.children = {node(u"expText"_s, u"text"_s, u"Grown"_s)};
    V1 odd = node(u"odd"_s, u"hologram"_s, u"kept"_s);
    t.widgetLines = {node(u"head"_s, u"text"_s, u"Heading"_s),
                     row,
                     expand,
                     node(u"box"_s, u"container"_s),
                     node(u"tax"_s, u"taxTable"_s),
                     odd};
    if (invoice_studio::isReceiptType(type))
        t.widgetLines.insert(1, table);
    return t;
}

// A render held until the test opens it, so two renders can end in either order.
class RenderGate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

QCoro::Task<design_studio::invoice_v2::InvoiceDesign> heldRender(QPointer<RenderGate> gate,
                                                                 QByteArray bytes)
{
    if (gate)
        co_await qCoro(gate.data(), &RenderGate::opened);
    co_return design_studio::invoice_v2::InvoiceDesign{.bytes = std::move(bytes), .error = {}};
}

QMenu *openMenu()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts.append(a->text());
    return texts;
}

void collectIds(const V1 &n, QStringList &ids)
{
    ids.append(n.id);
    for (const QList<V1> *list : {&n.children, &n.tableFooter, &n.tableStyles})
        for (const V1 &child : *list)
            collectIds(child, ids);
}

// Works the control `control` of `panel` as a user would: types `input` into a field, ticks a
// box (with `unticked`, one that must show unticked first) or chooses `input` in a drop-down.
// What went wrong, or empty.
QString work(QWidget *panel, const QString &control, const QString &input, bool unticked = false)
{
    if (auto *field = panel->findChild<CustomTextField *>(control)) {
        field->input()->lineEdit()->selectAll();
        QTest::keyClicks(field->input()->lineEdit(), input);
    } else if (auto *box = panel->findChild<QCheckBox *>(control)) {
        if (unticked && box->isChecked())
            return control + u" shows ticked"_s;
        box->click();
    } else if (auto *list = panel->findChild<CustomDropDownList *>(control)) {
        const int at = list->comboBox()->findText(input);
        if (at < 0)
            return u"no option "_s + input;
        list->comboBox()->setCurrentIndex(at);
        Q_EMIT list->comboBox()->activated(at);
    } else {
        return u"no control "_s + control;
    }
    return {};
}

// A key of a node as its writer puts it in the saved tree.
QString writtenKey(const V1 &n, const QString &key)
{
    const boost::json::value written = codec::parse(templateWidgetModelToJson(n));
    const boost::json::value *value = written.as_object().if_contains(key.toStdString());
    return value ? QString::fromStdString(codec::encode(*value)) : u"(absent)"_s;
}

// The PDF's text as `pdftotext -layout` lays it out, lines top to bottom.
QString layoutText(const QString &path)
{
    QProcess tool;
    tool.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (!tool.waitForFinished(30000))
        return u"pdftotext did not finish"_s;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace invoice_studio_test

namespace ist = invoice_studio_test;

class TstInvoiceStudio : public QObject
{
    Q_OBJECT

    studio_test::StudioWindow m_window;

    LegacyDesignController *designer() const
    {
        return static_cast<LegacyDesignController *>(InvoiceController::find());
    }
    InvoiceStudioView *open(route_args::InvoiceStudio arguments, QSize size = QSize(1366, 768))
    {
        return m_window.push<InvoiceStudioView>(routes::invoiceStudio, std::move(arguments), size);
    }
    InvoiceStudioView *openNew(const QString &type, const QString &format,
                               TemplateHelper::PrintDocument sample = template_test::sale())
    {
        return open(
            {.isEdit = false, .sample = std::move(sample), .type = type, .pageFormat = format});
    }
    InvoiceStudioView *openStored(TemplateModel t = ist::storedTemplate(),
                                  TemplateHelper::PrintDocument sample = template_test::sale())
    {
        return open({.isEdit = true, .templateModel = std::move(t), .sample = std::move(sample)});
    }
    // The first render has ended when it filled the preview (or, for a "KOT", the PDF).
    bool rendered() const
    {
        return designer() && (!designer()->previewItems.get().empty() ||
                              designer()->pdfBytes.get().startsWith("%PDF") ||
                              !designer()->posBytes.get().isEmpty());
    }
    void closeDialogs()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        if (QMenu *menu = ist::openMenu())
            menu->close();
    }

private Q_SLOTS:
    void initTestCase() { registerInvoiceStudioScreens(); }
    void init() { QVERIFY(m_window.open()); }
    void cleanup()
    {
        closeDialogs();
        m_window.close();
        PrinterStore::instance()->printers.clear();
    }

    // A new template is created and the studio closes; an edited one is saved and stays.
    void saves_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("new") << false << u"POST"_s << u"design-studio/template/create"_s
                             << u"Created Successfully"_s;
        QTest::newRow("edited") << true << u"PATCH"_s << u"design-studio/template/update"_s
                                << u"Saved Successfully"_s;
    }
    void saves()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, message);
        m_window.session->server().onJson(method, path, 200, ist::okReply);
        QVERIFY(edit ? openStored() : openNew(u"Invoice"_s, u"A4"_s));
        QTRY_VERIFY(rendered());
        designer()->editTemplate([](TemplateModel &t) { t.title = u"Bill"_s; });
        QVERIFY(designer()->hasUnsavedChanges());
        QCoro::waitFor(designer()->saveButtonHandler());
        const auto sent = m_window.session->requestsTo(method, path);
        QCOMPARE(sent.size(), 1);
        if (!edit)
            QCOMPARE(sent.first().body, ist::newInvoiceBody);
        QVERIFY(m_window.session->toasts().contains(AlertType::success, message));
        if (edit) {
            QCOMPARE(m_window.navigator->currentRoute(), u"/invoice-studio"_s);
            QVERIFY(!designer()->hasUnsavedChanges());
        } else {
            QTRY_VERIFY(m_window.navigator->currentRoute() != u"/invoice-studio"_s);
        }
    }

    // The saved body of an edited template: its keys in the server's order and nothing else;
    // absent locations and private flag as [] and false; the tree a text holding the list, with
    // the node of an unknown type in it unchanged.
    void saveBody()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200,
                                          ist::okReply);
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QCoro::waitFor(designer()->saveButtonHandler());
        const QByteArray body =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s)
                .first()
                .body;
        const boost::json::object sent = codec::parse(body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : sent)
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(keys, (QStringList{u"id"_s,
                                    u"title"_s,
                                    u"locations"_s,
                                    u"pageFormat"_s,
                                    u"business"_s,
                                    u"location"_s,
                                    u"type"_s,
                                    u"isDefault"_s,
                                    u"margin"_s,
                                    u"itemLinePerPage"_s,
                                    u"isHsnSummary"_s,
                                    u"noOfItemPerPage"_s,
                                    u"noOfItemPerRow"_s,
                                    u"height"_s,
                                    u"width"_s,
                                    u"verticalPadding"_s,
                                    u"horizontalPadding"_s,
                                    u"hsnLinePerPage"_s,
                                    u"isPrivate"_s,
                                    u"pageHeight"_s,
                                    u"pageWidth"_s,
                                    u"aspectRatio"_s,
                                    u"isHeightInfinity"_s,
                                    u"thumbnail"_s,
                                    u"subType"_s,
                                    u"widgetLines"_s}));
        QVERIFY(sent.at("locations").as_array().empty());
        QCOMPARE(sent.at("isPrivate").as_bool(), false);
        QCOMPARE(sent.at("isDefault").as_bool(), false);
        const boost::json::value tree =
            codec::parse(std::string(sent.at("widgetLines").as_string()));
        QCOMPARE(tree.as_array().size(), 6u);
        const boost::json::object &odd = tree.as_array().at(5).as_object();
        QCOMPARE(odd.at("type").as_string(), "hologram");
        QCOMPARE(odd.at("title").as_string(), "kept");
    }

    // Refused, the studio says so and keeps everything as it was.
    void refusals_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("create") << false << u"POST"_s << u"design-studio/template/create"_s << 200
                                << u"Created Failed"_s;
        QTest::newRow("update") << true << u"PATCH"_s << u"design-studio/template/update"_s << 200
                                << u"Saved Failed"_s;
        QTest::newRow("server error")
            << true << u"PATCH"_s << u"design-studio/template/update"_s << 500 << u"Saved Failed"_s;
    }
    void refusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_window.session->server().onJson(method, path, status, ist::refusedReply);
        QVERIFY(edit ? openStored() : openNew(u"Invoice"_s, u"A4"_s));
        QTRY_VERIFY(rendered());
        designer()->editTemplate([](TemplateModel &t) { t.title = u"Bill"_s; });
        const TemplateModel before = designer()->templateModel.get();
        QCoro::waitFor(designer()->saveButtonHandler());
        QVERIFY(m_window.session->toasts().contains(AlertType::error, message));
        QCOMPARE(m_window.navigator->currentRoute(), u"/invoice-studio"_s);
        QCOMPARE(designer()->templateModel.get(), before);
        QVERIFY(designer()->hasUnsavedChanges());
    }

    void deletion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("deleted") << ist::okReply << u"Delete Successfully"_s << true;
        QTest::newRow("refused") << ist::refusedReply << u"Delete Failed"_s << false;
    }
    void deletion()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        m_window.session->server().onJson(u"DELETE"_s, u"design-studio/template/T1"_s, 200, reply);
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QCoro::waitFor(designer()->templateDeleteHandler(u"T1"_s));
        const auto sent = m_window.session->requestsTo(u"DELETE"_s, u"design-studio/template/T1"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"type":"Invoice"})"));
        QVERIFY(m_window.session->toasts().contains(closes ? AlertType::success : AlertType::error,
                                                    message));
        if (closes)
            QTRY_VERIFY(m_window.navigator->currentRoute() != u"/invoice-studio"_s);
        else
            QCOMPARE(m_window.navigator->currentRoute(), u"/invoice-studio"_s);
    }

    // The designer edits its own copy: the gallery's record stays as it was.
    void editsItsOwnCopy()
    {
        const TemplateModel original = ist::storedTemplate();
        QVERIFY(openStored(original));
        QTRY_VERIFY(rendered());
        designer()->editNode(u"inner"_s, [](ist::V1 &n) { n.title = u"Changed"_s; });
        QCOMPARE(designer()->nodeById(u"inner"_s)->title, u"Changed"_s);
        QCOMPARE(original.widgetLines.at(1).children.first().title, u"Inside"_s);
        QVERIFY(designer()->hasUnsavedChanges());
    }

    // What each family renders: a receipt its bytes and strip (the PDF untouched, the "PDF" tab
    // says it has none); a kitchen ticket on paper a PDF and no preview; a page its PDF and
    // sheets, whose text is the sample's.
    void renders()
    {
        InvoiceStudioView *view =
            openStored(ist::storedTemplate(u"KotPos"_s),
                       TemplateHelper::PrintDocument(template_test::kotOf(2)));
        QVERIFY(view);
        QTRY_VERIFY2(!designer()->posBytes.get().isEmpty(),
                     qPrintable(designer()->renderError.get()));
        QVERIFY(!designer()->previewItems.get().empty());
        QCOMPARE(designer()->pdfBytes.get(), QByteArray(8, '\0'));
        QCOMPARE(designer()->valueList, kotValueList());
        QCOMPARE(view->middleShown(), static_cast<QWidget *>(view->notSupported()));
        QCOMPARE(view->notSupported()->text(), u"Pdf Not Supports"_s);
        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->pillRect(1).center());
        QCOMPARE(view->studio()->selectedTab.get(), 1);
        QVERIFY(!designer()->isPdfView.get());
        QCOMPARE(view->middleShown(), static_cast<QWidget *>(view->previewPane()));
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());
        QVERIFY(!InvoiceController::find());

        TemplateModel kot = ist::storedTemplate(u"KOT"_s);
        QVERIFY(openStored(kot, TemplateHelper::PrintDocument(template_test::kotOf(2))));
        QTRY_VERIFY(designer()->pdfBytes.get().startsWith("%PDF"));
        QVERIFY(designer()->previewItems.get().empty());
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());

        TemplateModel page = ist::storedTemplate();
        ist::V1 number = ist::node(u"no"_s, u"text"_s, u"Bill "_s);
        number.value = u"$invoiceNumber"_s;
        page.widgetLines = {number, invoice_studio::newPageNode(7)};
        QVERIFY(openStored(page, template_test::saleOfItems(3)));
        QTRY_VERIFY(designer()->pdfBytes.get().startsWith("%PDF"));
        QVERIFY(!designer()->previewItems.get().empty());
        QTemporaryDir dir;
        const QString text = invoice_studio_test::layoutText(
            pdf_reading::saved(designer()->pdfBytes.get(), dir, u"v1.pdf"_s));
        const qsizetype number_at = text.indexOf(u"INV/24:07"_s);
        QVERIFY2(number_at >= 0, qPrintable(text));
        QVERIFY2(number_at < text.indexOf(u"Description of Goods"_s), qPrintable(text));
        QVERIFY2(text.indexOf(u"Description of Goods"_s) < text.indexOf(u"Item 3"_s),
                 qPrintable(text));
    }

    void catalogues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<TemplateValueModel>>("catalogue");
        QTest::newRow("job sheet label") << u"JobSheetLabel"_s << invoiceValueList();
        QTest::newRow("receipt") << u"InvoicePos"_s << invoiceValueList();
        QTest::newRow("voucher") << u"Voucher"_s << voucherValueList();
        QTest::newRow("job sheet") << u"JobSheet"_s << jobsheetValueList();
    }
    void catalogues()
    {
        QFETCH(QString, type);
        QFETCH(QList<TemplateValueModel>, catalogue);
        LegacyDesignController c(route_args::InvoiceStudio{
            .isEdit = false, .sample = template_test::sale(), .type = type, .pageFormat = u"A4"_s});
        c.setPdfRenderer([](TemplateModel, TemplateHelper::PrintDocument) {
            return ist::heldRender(nullptr, "%PDF");
        });
        QCoro::waitFor(c.getTemplateInit());
        QCOMPARE(c.templateModel.get().type, type);
        QCOMPARE(c.valueList, catalogue);
    }

    // A sample of another kind than the type prints says so once; what was drawn stays.
    void wrongSample()
    {
        QVERIFY(openStored());
        QTRY_VERIFY(designer()->pdfBytes.get().startsWith("%PDF"));
        const QByteArray pdf = designer()->pdfBytes.get();
        const auto pages = designer()->previewItems.get();
        m_window.session->toasts().clear();
        designer()->sampleDocument = template_test::kotOf(1);
        QCoro::waitFor(designer()->getData());
        int errors = 0;
        for (const auto &toast : m_window.session->toasts().toasts())
            errors += toast.first == AlertType::error;
        QCOMPARE(errors, 1);
        QVERIFY(!designer()->renderError.get().isEmpty());
        QCOMPARE(designer()->pdfBytes.get(), pdf);
        QCOMPARE(designer()->previewItems.get(), pages);
    }

    // Two renders overlap: whichever ends first, only the later one's PDF is ever shown.
    void latestRenderKept_data()
    {
        QTest::addColumn<bool>("laterEndsFirst");
        QTest::newRow("later render ends first") << true;
        QTest::newRow("later render ends last") << false;
    }
    void latestRenderKept()
    {
        QFETCH(bool, laterEndsFirst);
        LegacyDesignController c(route_args::InvoiceStudio{.isEdit = true,
                                                           .templateModel = ist::storedTemplate(),
                                                           .sample = template_test::sale()});
        ist::RenderGate earlierGate;
        ist::RenderGate laterGate;
        QList<ist::RenderGate *> gates{&earlierGate, &laterGate};
        const QList<QByteArray> results{"%PDF earlier", "%PDF later"};
        int started = 0;
        c.setPdfRenderer([&](TemplateModel, TemplateHelper::PrintDocument) {
            const int n = started++;
            return ist::heldRender(gates.value(n), results.value(n));
        });
        QList<QByteArray> shown;
        connect(&c.pdfBytes, &RxBase::changed, this, [&] { shown.append(c.pdfBytes.get()); });
        QCoro::Task<> earlier = c.getData();
        QCoro::Task<> later = c.getData();
        QCOMPARE(started, 2);
        if (laterEndsFirst) {
            Q_EMIT laterGate.opened();
            QCoro::waitFor(later);
            Q_EMIT earlierGate.opened();
            QCoro::waitFor(earlier);
        } else {
            Q_EMIT earlierGate.opened();
            QCoro::waitFor(earlier);
            Q_EMIT laterGate.opened();
            QCoro::waitFor(later);
        }
        QCOMPARE(shown, QList<QByteArray>{results.at(1)});
        QCOMPARE(c.pdfBytes.get(), results.at(1));
    }

    // The palettes "ADD NEW" offers, and what "Add" untouched makes there.
    void palettes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("pageDefaults");
        QTest::newRow("receipt top level")
            << u"InvoicePos"_s << QString() << u"Add new item"_s << 11 << u"text"_s << false;
        QTest::newRow("page top level")
            << u"Invoice"_s << QString() << u"Add new item"_s << 17 << u"text"_s << true;
        QTest::newRow("row of a receipt")
            << u"InvoicePos"_s << u"row"_s << u"Add New Item"_s << 1 << u"text"_s << false;
        QTest::newRow("column of a kitchen ticket")
            << u"KotPos"_s << u"col"_s << u"Add new item"_s << 17 << u"text"_s << true;
    }
    void palettes()
    {
        QFETCH(QString, type);
        QFETCH(QString, parent);
        QFETCH(QString, title);
        QFETCH(int, tiles);
        QFETCH(QString, added);
        QFETCH(bool, pageDefaults);
        TemplateModel t = ist::storedTemplate(type);
        t.widgetLines = {ist::node(u"row"_s, u"row"_s), ist::node(u"col"_s, u"column"_s)};
        InvoiceStudioView *view = openStored(
            t, type == u"KotPos"_s ? TemplateHelper::PrintDocument(template_test::kotOf(1))
                                   : TemplateHelper::PrintDocument(template_test::sale()));
        QVERIFY(view);
        invoice_studio::DesignCanvas::showAddDialog(designer(), parent, view);
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(title));
        QCOMPARE(dialog->findChildren<WidgetLibararyContainerView *>().size(), tiles);
        QAbstractButton *add = studio_test::shownButton(dialog, u"Add"_s);
        QVERIFY(add);
        add->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        const QList<ist::V1> &list = parent.isEmpty() ? designer()->templateModel.get().widgetLines
                                                      : designer()->nodeById(parent)->children;
        QCOMPARE(list.last().type, added);
        QCOMPARE(list.last().color.has_value(), pageDefaults);
        QCOMPARE(designer()->selectedLibraryIndex.get(), 0);
    }

    // The menu opens for a mouse's secondary button alone, and offers "Paste" only where a copy
    // may go; it selects nothing.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QStringList>("entries");
        const QStringList copyOnly{u"Copy"_s};
        const QStringList both{u"Copy"_s, u"Paste"_s};
        QTest::newRow("text") << u"head"_s << Qt::MouseButtons(Qt::RightButton) << true << copyOnly;
        QTest::newRow("table") << u"tbl"_s << Qt::MouseButtons(Qt::RightButton) << true << copyOnly;
        QTest::newRow("row before a copy")
            << u"row"_s << Qt::MouseButtons(Qt::RightButton) << false << copyOnly;
        QTest::newRow("row after a copy")
            << u"row"_s << Qt::MouseButtons(Qt::RightButton) << true << both;
        QTest::newRow("empty container")
            << u"box"_s << Qt::MouseButtons(Qt::RightButton) << true << both;
        QTest::newRow("expand holding a child")
            << u"exp"_s << Qt::MouseButtons(Qt::RightButton) << true << copyOnly;
        QTest::newRow("primary button")
            << u"row"_s << Qt::MouseButtons(Qt::LeftButton) << true << QStringList();
        QTest::newRow("middle button")
            << u"row"_s << Qt::MouseButtons(Qt::MiddleButton) << true << QStringList();
        QTest::newRow("two buttons")
            << u"row"_s << (Qt::RightButton | Qt::LeftButton) << true << QStringList();
    }
    void contextMenu()
    {
        QFETCH(QString, id);
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(bool, copied);
        QFETCH(QStringList, entries);
        InvoiceStudioView *view = openStored();
        QVERIFY(view);
        if (copied)
            designer()->copyNode(u"head"_s);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(50, 50),
                          Qt::RightButton, buttons, {}, QPointingDevice::primaryPointingDevice());
        const bool opened = invoice_studio::onPointerDown(designer(), &press, id, view);
        QCOMPARE(opened, !entries.isEmpty());
        if (opened) {
            QMenu *menu = nullptr;
            QTRY_VERIFY(found(menu, ist::openMenu()));
            QCOMPARE(ist::menuTexts(menu), entries);
            menu->close();
        }
        QVERIFY(designer()->selectedWidget.get().id.isEmpty());
    }

    // Copy and paste: "Copied", then every paste a copy with new ids throughout, the table's
    // footer and style nodes too; a version-2 node in the buffer is refused and adds nothing.
    void copyAndPaste()
    {
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        designer()->addWidget(5);
        QVERIFY(designer()->addNode(QString(), false, false));
        const QString column = designer()->templateModel.get().widgetLines.last().id;
        designer()->copyNode(u"row"_s);
        QVERIFY(designer()->isCopied.get());
        QVERIFY(m_window.session->toasts().contains(AlertType::success, u"Copied"_s));
        QVERIFY(designer()->pasteInto(column));
        QVERIFY(designer()->pasteInto(column));
        QVERIFY(m_window.session->toasts().contains(AlertType::success, u"Pasted"_s));
        QStringList originals;
        ist::collectIds(*designer()->nodeById(u"row"_s), originals);
        const ist::V1 *target = designer()->nodeById(column);
        QCOMPARE(target->children.size(), 2);
        QStringList pasted;
        for (const ist::V1 &copy : target->children)
            ist::collectIds(copy, pasted);
        QCOMPARE(pasted.size(), 2 * originals.size());
        for (const QString &id : pasted) {
            QVERIFY2(!originals.contains(id), qPrintable(id));
            QCOMPARE(pasted.count(id), 1);
        }
        // A version-2 node would lose what this designer cannot hold.
        Container::find<UserstateController>()->copiedWidgetJson.set(QString::fromStdString(
            templateWidgetModelV2ToJson(TemplateWidgetModelV2{.id = u"v2"_s, .type = u"text"_s})));
        m_window.session->toasts().clear();
        QVERIFY(!designer()->pasteInto(column));
        QCOMPARE(designer()->nodeById(column)->children.size(), 2);
        QCOMPARE(m_window.session->toasts().toasts().size(), 1);
        QCOMPARE(m_window.session->toasts().toasts().first().first, AlertType::error);
    }

    // A copy made earlier in the session can be pasted as soon as the designer opens.
    void pasteAfterReopening()
    {
        m_window.session->session();
        Container::find<UserstateController>()->copiedWidgetJson.set(
            invoice_studio::copiedText(ist::node(u"c"_s, u"text"_s, u"Copy"_s)));
        QVERIFY(openStored());
        QVERIFY(designer()->isCopied.get());
        QVERIFY(designer()->pasteOptionActive(*designer()->nodeById(u"row"_s)));
    }

    // "Remove" asks first for every kind, the expand node too; "No" keeps the node, "Yes" takes
    // it with its subtree and clears the selection.
    void removal_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("question");
        QTest::newRow("row") << u"row"_s << u"Do you really want to delete row?"_s;
        QTest::newRow("expand") << u"exp"_s << u"Do you really want to delete expand?"_s;
        QTest::newRow("container") << u"box"_s << u"Do you really want to delete container?"_s;
    }
    void removal()
    {
        QFETCH(QString, id);
        QFETCH(QString, question);
        InvoiceStudioView *view = openStored();
        QVERIFY(view);
        designer()->selectNode(u"head"_s);
        for (const QString &reply : {u"No"_s, u"Yes"_s}) {
            invoice_studio::DesignCanvas::askRemove(designer(), id, view);
            CustomDialogue *dialog = nullptr;
            QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
            QVERIFY2(look_test::shownTexts(dialog).contains(question),
                     qPrintable(look_test::shownTexts(dialog).join(u'|')));
            QVERIFY(studio_test::answer(reply));
            QTRY_VERIFY(!CustomDialogue::topmost());
            QTRY_COMPARE(designer()->nodeById(id) == nullptr, reply == u"Yes"_s);
        }
        QVERIFY(designer()->selectedWidget.get().id.isEmpty());
    }

    // The canvas: cards by label (the unknown node takes no room), the selection's fill, which
    // the tax table never takes, the dark theme's colours, and a container's child that moves
    // its container.
    void canvas_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void canvas()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        TemplateModel t = ist::storedTemplate();
        // A container read with two children: only the first is drawn.
        t.widgetLines[3].children = {ist::node(u"boxed"_s, u"text"_s),
                                     ist::node(u"hidden"_s, u"text"_s)};
        InvoiceStudioView *view = openStored(t);
        QVERIFY(view);
        invoice_studio::DesignCanvas *canvas = view->canvas();
        QTRY_VERIFY(canvas->cardOf(u"head"_s));
        QVERIFY(canvas->findChild<QWidget *>(u"unknownNode"_s));
        QCOMPARE(canvas->findChild<QWidget *>(u"unknownNode"_s)->height(), 0);
        QCOMPARE(canvas->cardOf(u"boxed"_s)->listIndex(), 3);
        QVERIFY(!canvas->cardOf(u"hidden"_s));
        // Its panel offers "Remove" only: it holds a child already.
        QWidget *boxPanel = canvas->cardOf(u"box"_s)->parentWidget();
        QVERIFY(studio_test::shownButton(boxPanel, u"Remove"_s));
        QVERIFY(!studio_test::shownButton(boxPanel, u"ADD NEW"_s));
        const QColor panel = QColor::fromRgba(dark ? 0xFF142438 : 0xFFEBECF1);
        QCOMPARE(canvas->cardOf(u"head"_s)->cardColour(), panel);
        designer()->selectNode(u"head"_s);
        QTRY_VERIFY(canvas->cardOf(u"head"_s) && canvas->cardOf(u"head"_s)->isSelected());
        const QColor primary = ThemeHelper::roles().primary;
        QCOMPARE(canvas->cardOf(u"head"_s)->cardColour(),
                 dark ? primary : ThemeHelper::withOpacity(primary, 0.2));
        // The selection rebuilds the panel behind a placeholder for a moment: seen as it comes,
        // for the moment may be over before a loaded machine gets back to the test.
        // The previous selection's moment is let pass first, so that this one starts its own.
        QTRY_VERIFY(!designer()->isRefreshing.get());
        bool placeholderShown = false;
        const QMetaObject::Connection watching =
            connect(&designer()->isRefreshing, &RxBase::changed, this, [&] {
                if (designer()->isRefreshing.get())
                    placeholderShown = view->properties()->findChild<SkeltonContainer *>();
            });
        designer()->selectNode(u"tax"_s);
        QTRY_VERIFY(canvas->cardOf(u"tax"_s) && canvas->cardOf(u"tax"_s)->isSelected());
        QCOMPARE(canvas->cardOf(u"tax"_s)->cardColour(), panel);
        QVERIFY(placeholderShown);
        QTRY_VERIFY(!view->properties()->showsPlaceholder());
        disconnect(watching);
        // The row's children show once "Childrens" is opened, in a list of their own.
        QVERIFY(!canvas->cardOf(u"inner"_s));
        canvas->setExpanded(u"row"_s, true);
        QVERIFY(canvas->cardOf(u"inner"_s));
        QCOMPARE(canvas->cardOf(u"inner"_s)->listParentId(), u"row"_s);
    }

    // A click on a node of the "Edit" preview selects it: the properties show the placeholder,
    // then the node, and its card is lit on the canvas.
    void selectInPreview()
    {
        InvoiceStudioView *view = openStored();
        QVERIFY(view);
        QTRY_VERIFY(!designer()->previewItems.get().empty());
        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->pillRect(1).center());
        QTRY_VERIFY(!view->previewPane()->pageViews().isEmpty());
        preview::PageView *page = view->previewPane()->pageViews().first();
        QPoint heading;
        QTRY_VERIFY([&] {
            for (const preview::Region &r : page->regions())
                if (r.node->id == u"head"_s)
                    heading = r.shape.boundingRect().center().toPoint();
            return !heading.isNull();
        }());
        QTest::mouseClick(page, Qt::LeftButton, {}, heading);
        QCOMPARE(designer()->selectedWidget.get().id, u"head"_s);
        QVERIFY(view->properties()->showsPlaceholder());
        QTRY_VERIFY(!view->properties()->showsPlaceholder());
        QTRY_VERIFY(view->canvas()->cardOf(u"head"_s) &&
                    view->canvas()->cardOf(u"head"_s)->isSelected());
    }

    // The page node panel: each control writes its version-1 key of the node in the designer's
    // copy, as the renderer reads it.
    void pagePanel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        const QString font = PdfConfig::fontNameList().value(0);
        QTest::newRow("text size")
            << u"text"_s << u"Font size"_s << u"14"_s << u"Size"_s << u"14.0"_s;
        QTest::newRow("text spacing")
            << u"text"_s << u"Letter Spacing"_s << u"1.5"_s << u"topMargin"_s << u"1.5"_s;
        QTest::newRow("text bold")
            << u"text"_s << u"Font Bold"_s << u"tick"_s << u"fullWidth"_s << u"true"_s;
        QTest::newRow("text font")
            << u"text"_s << u"Font"_s << font << u"fillColor"_s << u"\""_s + font + u"\""_s;
        QTest::newRow("text style")
            << u"text"_s << u"Font Style"_s << u"Italic"_s << u"yAlignment"_s << u"\"Italic\""_s;
        QTest::newRow("text align")
            << u"text"_s << u"Text Align"_s << u"Center"_s << u"xAlignment"_s << u"\"Center\""_s;
        QTest::newRow("text direction") << u"text"_s << u"Text TextDirection"_s << u"RTL"_s
                                        << u"boarderColor"_s << u"\"RTL\""_s;
        QTest::newRow("price code size")
            << u"priceCode"_s << u"Font size"_s << u"9"_s << u"Size"_s << u"9.0"_s;
        QTest::newRow("rotation angle")
            << u"rotation"_s << u"Angle"_s << u"45"_s << u"borderRadius"_s << u"45.0"_s;
        QTest::newRow("row main axis") << u"row"_s << u"X-Axis"_s << u"SpaceBetween"_s
                                       << u"xAlignment"_s << u"\"SpaceBetween\""_s;
        QTest::newRow("row cross axis")
            << u"row"_s << u"Y-Axis"_s << u"Stretch"_s << u"yAlignment"_s << u"\"Stretch\""_s;
        QTest::newRow("column main axis") << u"column"_s << u"Y-Axis"_s << u"SpaceEvenly"_s
                                          << u"yAlignment"_s << u"\"SpaceEvenly\""_s;
        QTest::newRow("column cross axis")
            << u"column"_s << u"X-Axis"_s << u"End"_s << u"xAlignment"_s << u"\"End\""_s;
        QTest::newRow("container height")
            << u"container"_s << u"Height"_s << u"80"_s << u"height"_s << u"80.0"_s;
        QTest::newRow("container full width")
            << u"container"_s << u"Full Width"_s << u"tick"_s << u"fullWidth"_s << u"true"_s;
        QTest::newRow("container left padding")
            << u"container"_s << u"Padding ⬅️"_s << u"4"_s << u"leftPadding"_s << u"4.0"_s;
        QTest::newRow("container bottom padding")
            << u"container"_s << u"Padding ⬇️"_s << u"6"_s << u"bottomPadding"_s << u"6.0"_s;
        QTest::newRow("container top margin")
            << u"container"_s << u"Margin Top"_s << u"3"_s << u"topMargin"_s << u"3.0"_s;
        QTest::newRow("container radius")
            << u"container"_s << u"Border Radius"_s << u"5"_s << u"borderRadius"_s << u"5.0"_s;
        QTest::newRow("container border")
            << u"container"_s << u"Top Border"_s << u"tick"_s << u"topBorder"_s << u"true"_s;
        QTest::newRow("flexible flex")
            << u"flexible"_s << u"Flex"_s << u"3"_s << u"flex"_s << u"3"_s;
        QTest::newRow("flexible flex not whole")
            << u"flexible"_s << u"Flex"_s << u"2.5"_s << u"flex"_s << u"2"_s;
        QTest::newRow("qr code size")
            << u"qrcode"_s << u"Width"_s << u"64"_s << u"width"_s << u"64.0"_s;
        QTest::newRow("icon") << u"icon"_s << u"Icon"_s << u"Email"_s << u"value"_s
                              << u"\"Email\""_s;
        QTest::newRow("barcode type")
            << u"barcode"_s << u"Type"_s << u"Code39"_s << u"color"_s << u"\"Code39\""_s;
        QTest::newRow("barcode show text")
            << u"barcode"_s << u"Show Text"_s << u"tick"_s << u"topBorder"_s << u"true"_s;
        QTest::newRow("line height")
            << u"horizontalLine"_s << u"Height"_s << u"2"_s << u"height"_s << u"2.0"_s;
    }
    void pagePanel()
    {
        QFETCH(QString, type);
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        TemplateModel t = ist::storedTemplate();
        t.widgetLines = {ist::node(u"n"_s, type)};
        QVERIFY(openStored(t));
        std::unique_ptr<QWidget> panel(
            invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"n"_s), designer(), {}));
        QVERIFY(panel);
        const QString worked = ist::work(panel.get(), control, input);
        QVERIFY2(worked.isEmpty(), qPrintable(worked));
        QCOMPARE(ist::writtenKey(*designer()->nodeById(u"n"_s), key), written);
    }

    // The panel's frame: the type's header, unset forms, and the delete button asking with the
    // type as stored; a type without its panel yet gives none.
    void pagePanelFrame()
    {
        TemplateModel t = ist::storedTemplate();
        t.widgetLines = {ist::node(u"n"_s, u"text"_s), ist::node(u"v"_s, u"verticalSpace"_s),
                         ist::node(u"p"_s, u"posColumn"_s), ist::node(u"box"_s, u"container"_s),
                         ist::node(u"bc"_s, u"barcode"_s)};
        QVERIFY(openStored(t));
        std::unique_ptr<QWidget> text(
            invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"n"_s), designer(), {}));
        text->show();
        QCOMPARE(text->findChild<CustomText *>(u"panelHeader"_s)->text(), u"   Text"_s);
        QCOMPARE(text->findChild<CustomTextField *>(u"Font size"_s)->input()->lineEdit()->text(),
                 u"0.0"_s);
        QVERIFY(look_test::shownTexts(text.get()).contains(u"null"_s));
        std::unique_ptr<QWidget> space(
            invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"v"_s), designer(), {}));
        QCOMPARE(space->findChildren<CustomTextField *>().size(), 1);
        QCOMPARE(space->findChild<CustomTextField *>()->input()->lineEdit()->text(), u"0"_s);
        QVERIFY(
            !invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"p"_s), designer(), {}));
        // Unset forms of a container and a barcode: "null" sizes, "0.0" paddings, "Code128".
        std::unique_ptr<QWidget> box(
            invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"box"_s), designer(), {}));
        const auto shownIn = [](QWidget *panel, const QString &name) {
            return panel->findChild<CustomTextField *>(name)->input()->lineEdit()->text();
        };
        QCOMPARE(
            box->findChild<CustomTextField *>(u"Height"_s)->input()->lineEdit()->placeholderText(),
            u"null"_s);
        QCOMPARE(shownIn(box.get(), u"Height"_s), QString());
        QCOMPARE(shownIn(box.get(), u"Padding →"_s), u"0.0"_s);
        std::unique_ptr<QWidget> code(
            invoice_studio::getEditWidgetFromJson(*designer()->nodeById(u"bc"_s), designer(), {}));
        QCOMPARE(code->findChild<CustomDropDownList *>(u"Type"_s)->comboBox()->currentText(),
                 u"Code128"_s);
        QVERIFY(!designer()->nodeById(u"bc"_s)->color);
        QAbstractButton *remove = text->findChild<QAbstractButton *>(u"deleteNode"_s);
        QVERIFY(remove);
        remove->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QVERIFY(look_test::shownTexts(dialog).contains(u"Do you really want to delete text?"_s));
        QVERIFY(studio_test::answer(u"Yes"_s));
        QTRY_VERIFY(!designer()->nodeById(u"n"_s));
    }

    // The receipt node panel: each control writes the key the receipt engine reads; a new text
    // shows "Size1", "Size1", "FontA", "Left" and its boxes unticked.
    void receiptPanel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        const auto row = [](const char *name, const char *type, const char *control,
                            const char *input, const char *key, const char *written) {
            QTest::newRow(name) << QString::fromUtf8(type) << QString::fromUtf8(control)
                                << QString::fromUtf8(input) << QString::fromUtf8(key)
                                << QString::fromUtf8(written);
        };
        row("text height", "text", "Height", "Size2", "textHeight", R"("Size2")");
        row("text width", "text", "Width", "Size3", "textWidth", R"("Size3")");
        row("text font", "text", "Font Type", "FontB", "yAlignment", R"("FontB")");
        row("text alignment", "text", "Alignment", "Right", "color", R"("Right")");
        row("text bold", "text", "Text Bold", "tick", "fullWidth", "true");
        row("text underline", "text", "Under Line", "tick", "bottomBorder", "true");
        row("text reverse", "text", "Reverse", "tick", "leftBorder", "true");
        row("text turned", "text", "Turn 90", "tick", "rightBorder", "true");
        row("flexible text flex", "posColumn", "Flex", "6", "flex", "6");
        row("flexible text flex not whole", "posColumn", "Flex", "2.5", "flex", "2");
        row("flexible text height", "posColumn", "Height", "Size2", "textHeight", R"("Size2")");
        row("line feed", "verticalSpace", "", "3", "height", "3.0");
    }
    void receiptPanel()
    {
        QFETCH(QString, type);
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        TemplateModel t = ist::storedTemplate(u"InvoicePos"_s);
        ist::V1 n = ist::node(u"n"_s, type);
        n.leftBorder = n.rightBorder = n.bottomBorder = false;
        t.widgetLines = {n};
        QVERIFY(openStored(t));
        std::unique_ptr<QWidget> panel(invoice_studio::getEditPosWidgetFromJson(
            *designer()->nodeById(u"n"_s), designer(), {}));
        QVERIFY(panel);
        const QString worked = ist::work(panel.get(), control, input, true);
        QVERIFY2(worked.isEmpty(), qPrintable(worked));
        QCOMPARE(ist::writtenKey(*designer()->nodeById(u"n"_s), key), written);
    }

    // A new receipt text's panel shows the printer's defaults while its keys stay unset, and its
    // boxes unticked.
    void receiptTextDefaults()
    {
        TemplateModel t = ist::storedTemplate(u"InvoicePos"_s);
        t.widgetLines.clear();
        QVERIFY(openStored(t));
        QTRY_VERIFY(!designer()->posBytes.get().isEmpty());
        designer()->addWidget(0);
        QVERIFY(designer()->addNode(QString(), true, false));
        ist::V1 made = designer()->templateModel.get().widgetLines.last();
        made.title = u"Underlined"_s;
        made.leftBorder = made.rightBorder = made.bottomBorder = false;
        designer()->editNode(made.id, [&made](ist::V1 &n) { n = made; });
        std::unique_ptr<QWidget> panel(
            invoice_studio::getEditPosWidgetFromJson(made, designer(), {}));
        const auto current = [&panel](const QString &name) {
            return panel->findChild<CustomDropDownList *>(name)->comboBox()->currentText();
        };
        QCOMPARE(current(u"Height"_s), u"Size1"_s);
        QCOMPARE(current(u"Width"_s), u"Size1"_s);
        QCOMPARE(current(u"Font Type"_s), u"FontA"_s);
        QCOMPARE(current(u"Alignment"_s), u"Left"_s);
        QVERIFY(!designer()->nodeById(made.id)->textHeight);
        for (const QString &box : {u"Text Bold"_s, u"Under Line"_s, u"Reverse"_s, u"Turn 90"_s})
            QVERIFY2(!panel->findChild<QCheckBox *>(box)->isChecked(), qPrintable(box));
        panel->findChild<QCheckBox *>(u"Under Line"_s)->click();
        QCOMPARE(designer()->nodeById(made.id)->bottomBorder, true);
    }

    // The paging flags: "Fixed" ticked takes "Last Page" and "Tax Page" off; "Tax Page" ticked
    // then takes "Fixed" off and leaves "Last Page" off.
    void pagingFlags()
    {
        TemplateModel t = ist::storedTemplate();
        ist::V1 box = ist::node(u"n"_s, u"container"_s);
        box.isLastPage = box.isTaxPage = true;
        t.widgetLines = {box};
        QVERIFY(openStored(t));
        const auto tick = [this](const QString &caption) {
            std::unique_ptr<QWidget> panel(invoice_studio::getEditWidgetFromJson(
                *designer()->nodeById(u"n"_s), designer(), {}));
            panel->findChild<QCheckBox *>(caption)->click();
        };
        tick(u"Fixed"_s);
        const ist::V1 *n = designer()->nodeById(u"n"_s);
        QCOMPARE(n->fixed, true);
        QCOMPARE(n->isLastPage, false);
        QCOMPARE(n->isTaxPage, false);
        tick(u"Tax Page"_s);
        n = designer()->nodeById(u"n"_s);
        QCOMPARE(n->fixed, false);
        QCOMPARE(n->isTaxPage, true);
        QCOMPARE(n->isLastPage, false);
    }

    // The expanded section's "Flex": a whole number is stored, anything else keeps the flex; an
    // unset flex shows "1".
    void expandFlex()
    {
        InvoiceStudioView *view = openStored();
        QVERIFY(view);
        view->canvas()->setExpanded(u"exp"_s, true);
        auto *flex = view->canvas()->findChild<CustomTextField *>(u"Flex"_s);
        QVERIFY(flex);
        QLineEdit *line = flex->input()->lineEdit();
        QCOMPARE(line->text(), u"1"_s);
        // Its child's page panel stands in the section and writes the child.
        auto *childPanel = view->canvas()->findChild<QWidget *>(u"nodePanel"_s);
        QVERIFY(childPanel);
        auto *childTitle = childPanel->findChild<CustomTextField *>(u"nodeTitle"_s);
        QVERIFY(childTitle);
        QCOMPARE(childTitle->input()->lineEdit()->text(), u"Grown"_s);
        QTest::keyClicks(childTitle->input()->lineEdit(), u"!"_s);
        QCOMPARE(designer()->nodeById(u"expText"_s)->title, u"Grown!"_s);
        line->selectAll();
        QTest::keyClicks(line, u"2.5"_s);
        QCOMPARE(designer()->nodeById(u"exp"_s)->flex, 2);
        line->selectAll();
        QTest::keyClicks(line, u"3"_s);
        QCOMPARE(designer()->nodeById(u"exp"_s)->flex, 3);
        QVERIFY(designer()->hasUnsavedChanges());
    }

    // Moving in the outline by a card's handle: the first of three let go below the third
    // becomes the last; let go where it was, nothing moves; a press off the handle moves nothing.
    void reorder()
    {
        TemplateModel t = ist::storedTemplate();
        t.widgetLines = {ist::node(u"A"_s, u"text"_s), ist::node(u"B"_s, u"text"_s),
                         ist::node(u"C"_s, u"text"_s)};
        InvoiceStudioView *view = openStored(t);
        QVERIFY(view);
        const auto order = [this] {
            QStringList ids;
            for (const ist::V1 &n : designer()->templateModel.get().widgetLines)
                ids << n.id;
            return ids;
        };
        const auto drag = [view](const QString &from, const QString &below, bool onHandle) {
            invoice_studio::DesignCanvas *canvas = view->canvas();
            invoice_studio::NodeCard *card = canvas->cardOf(from);
            invoice_studio::NodeCard *target = canvas->cardOf(below);
            const QPoint start = onHandle ? card->handleRect().center() : QPoint(40, 10);
            QTest::mousePress(card, Qt::LeftButton, {}, start);
            const QPoint end = card->mapFromGlobal(
                target->mapToGlobal(QPoint(target->width() / 2, target->height() - 2)));
            QMouseEvent move(QEvent::MouseMove, QPointF(end), card->mapToGlobal(QPointF(end)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(card, &move);
            QTest::mouseRelease(card, Qt::LeftButton, {}, end);
        };
        QTRY_VERIFY(view->canvas()->cardOf(u"A"_s));
        drag(u"A"_s, u"C"_s, true);
        QTRY_COMPARE(order(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
        QTRY_VERIFY(view->canvas()->cardOf(u"C"_s) &&
                    view->canvas()->cardOf(u"C"_s)->listIndex() == 1);
        drag(u"C"_s, u"C"_s, true);
        QTest::qWait(20);
        QCOMPARE(order(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
        drag(u"B"_s, u"A"_s, false);
        QTest::qWait(20);
        QCOMPARE(order(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    }

    // The test print: a page template without a sample says what is wrong and prints nothing;
    // a receipt's last bytes reach the invoice printer as they were rendered.
    void testPrint()
    {
        QVERIFY(m_window.session->start());
        CaptureListener listener;
        QVERIFY(listener.listen());
        PrinterConnectionManager::Options options;
        options.networkPort = listener.port();
        options.networkTimeout = std::chrono::milliseconds(2000);
        PrinterConnectionManager manager(options);
        auto *printing = new PrintInvoiceControllerV2;
        printing->onInit(&manager);
        Container::put(printing);
        SettingsModel settings = m_window.session->session().settings();
        SettingsModel::Printer switches;
        switches.isPosPrinterActive = true;
        settings.printer = switches;
        m_window.session->session().settings = settings;
        PrinterModel counter;
        counter.name = u"Counter"_s;
        counter.type = u"PrinterType.network"_s;
        counter.address = u"127.0.0.1"_s;
        counter.isForInvoice = true;
        PrinterStore::instance()->printers.assign({counter});

        LegacyDesignController blank(std::nullopt);
        QCoro::waitFor(blank.printTest());
        QVERIFY(m_window.session->toasts().contains(AlertType::error,
                                                    u"Something is wrong ERR:NINVFND"_s));

        InvoiceStudioView *view = openStored(ist::storedTemplate(u"InvoicePos"_s));
        QVERIFY(view);
        QTRY_VERIFY(!designer()->posBytes.get().isEmpty());
        const QByteArray bytes = designer()->posBytes.get();
        view->printButton()->click();
        QTRY_VERIFY(!listener.received.isEmpty() && listener.received.last() == bytes);
        EscPosPrinter model;
        QVERIFY2(model.feed(listener.received.last()), qPrintable(model.error()));
        Container::remove<PrintInvoiceControllerV2>(QString(), true);
    }

    // A page template's test print: the PDF of the last render reaches the page printer marked
    // for invoices (a queue of a print system of the test's own) with as many pages.
    void pageTestPrint()
    {
        const QString missing = PrivateCups::missingTool();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing + u" is not installed"_s));
        PrivateCups cups;
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        const QString queue = u"StudioInvoice"_s;
        const QString output = cups.outputDir() + u"/studio.pdf"_s;
        QVERIFY2(cups.addFileQueue(queue, output), qPrintable(cups.errorString()));
        SettingsModel settings = m_window.session->session().settings();
        SettingsModel::Printer switches;
        switches.isPdfPrinterActive = true;
        settings.printer = switches;
        m_window.session->session().settings = settings;
        PrinterModel page;
        page.name = queue;
        page.type = u"PrinterType.usb"_s;
        page.method = 1;
        page.isForInvoice = true;
        PrinterStore::instance()->printers.assign({page});

        TemplateModel t = ist::storedTemplate();
        t.itemLinePerPage = 10;
        InvoiceStudioView *view = openStored(t, template_test::saleOfItems(25));
        QVERIFY(view);
        QTRY_VERIFY(designer()->pdfBytes.get().startsWith("%PDF"));
        QTemporaryDir dir;
        const QString rendered =
            pdf_reading::saved(designer()->pdfBytes.get(), dir, u"rendered.pdf"_s);
        view->printButton()->click();
        const QDeadlineTimer deadline(120000);
        while (!cups.completedJobs(queue).startsWith(queue + u'-') || !QFile::exists(output)) {
            QVERIFY2(!deadline.hasExpired(), "no completed job on the queue");
            QTest::qWait(200);
        }
        const auto pagesOf = [](const QString &path) {
            QProcess info;
            info.start(u"pdfinfo"_s, {path});
            info.waitForFinished(30000);
            const auto match =
                QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
                    .match(QString::fromUtf8(info.readAllStandardOutput()));
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        QVERIFY(pagesOf(rendered) >= 3);
        QCOMPARE(pagesOf(output), pagesOf(rendered));
    }

    // Leaving asks only while something is not saved.
    void leaving()
    {
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QTRY_VERIFY(m_window.navigator->currentRoute() != u"/invoice-studio"_s);

        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        designer()->deleteWidget(u"head"_s);
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QTRY_VERIFY(CustomDialogue::topmost());
        QVERIFY(studio_test::answer(u"No"_s));
        QTest::qWait(50);
        QCOMPARE(m_window.navigator->currentRoute(), u"/invoice-studio"_s);
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QVERIFY(studio_test::answer(u"Yes"_s));
        QTRY_VERIFY(m_window.navigator->currentRoute() != u"/invoice-studio"_s);
    }

    // "Design Settings": a roll format chosen on a page template shows its paddings at once; a
    // label template shows its rows and never the roll's; receipts choose between two rolls; a
    // new template has no delete row.
    void settingsRows()
    {
        QVERIFY(openNew(u"Invoice"_s, u"A4"_s));
        invoice_studio::DesignSettingsView view(designer());
        QVERIFY(!view.findChild<QWidget *>(u"Vertical Padding"_s));
        QVERIFY(!view.findChild<QWidget *>(u"deleteTemplate"_s));
        auto *formats = view.findChild<CustomDropDownList *>(u"Page Format"_s);
        QVERIFY(formats);
        const int roll = formats->comboBox()->findText(u"Roll80"_s);
        formats->comboBox()->setCurrentIndex(roll);
        Q_EMIT formats->comboBox()->activated(roll);
        QTRY_VERIFY(view.findChild<QWidget *>(u"Vertical Padding"_s));
        QCOMPARE(designer()->templateModel.get().pageFormat, u"Roll80"_s);
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());

        QVERIFY(
            openNew(u"Barcode"_s, u"Roll80"_s,
                    TemplateHelper::PrintDocument(QList<BarcodeItemModel>{BarcodeItemModel()})));
        invoice_studio::DesignSettingsView labels(designer());
        QVERIFY(labels.findChild<QWidget *>(u"No Of Item Per Row"_s));
        QCOMPARE(labels.findChildren<CustomTextField *>(u"Vertical Padding"_s).size(), 1);
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());

        QVERIFY(openNew(u"InvoicePos"_s, u"Roll80"_s));
        invoice_studio::DesignSettingsView receipt(designer());
        auto *rolls = receipt.findChild<CustomDropDownList *>(u"Page Format"_s);
        QStringList offered;
        for (int i = 0; i < rolls->comboBox()->count(); ++i)
            offered.append(rolls->comboBox()->itemText(i));
        QCOMPARE(offered, (QStringList{u"Roll58"_s, u"Roll80"_s}));
    }

    // The fields write the template as they change: a cleared margin is sent as null, a cleared
    // page width keeps its width, a fraction keeps the last whole number; an empty name is
    // refused under its field and nothing is sent.
    void settingsFields()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200,
                                          ist::okReply);
        TemplateModel t = ist::storedTemplate();
        t.pageWidth = 210.0;
        QVERIFY(openStored(t));
        QTRY_VERIFY(rendered());
        invoice_studio::DesignSettingsView view(designer());
        QVERIFY(view.findChild<QWidget *>(u"deleteTemplate"_s));
        auto edit = [&view](const QString &name) {
            auto *field = view.findChild<CustomTextField *>(name);
            return field ? field->input()->lineEdit() : nullptr;
        };
        QCOMPARE(edit(u"Margin"_s)->text(), u"15.0"_s);
        edit(u"Margin"_s)->clear();
        QVERIFY(!designer()->templateModel.get().margin);
        edit(u"Page Width"_s)->clear();
        QCOMPARE(designer()->templateModel.get().pageWidth, 210.0);
        QTest::keyClicks(edit(u"Products Per Page"_s), u"x.5"_s);
        QCOMPARE(edit(u"Products Per Page"_s)->text(), u"15.5"_s);
        QCOMPARE(designer()->templateModel.get().itemLinePerPage, 15);
        QCoro::waitFor(designer()->saveButtonHandler());
        const QByteArray body =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s)
                .first()
                .body;
        QVERIFY(body.contains(R"("margin":null)"));
        QVERIFY(body.contains(R"("pageWidth":210.0)"));

        edit(u"Design Name"_s)->clear();
        showDesignSettings(designer(), m_window.navigator.get());
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QAbstractButton *save = studio_test::shownButton(dialog, u"Save"_s);
        QVERIFY(save);
        save->click();
        QTest::qWait(50);
        QVERIFY(CustomDialogue::topmost());
        auto *settings = dialog->findChild<design_studio::SaveDialogueView *>();
        QVERIFY(settings);
        QCOMPARE(settings->titleField()->input()->errorText(), u"Design Name is required"_s);
        QCOMPARE(
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s).size(), 1);
    }

    // "Locations" on a template without locations: nothing ticked; closed without a tick, the
    // template holds an empty list, sent as [].
    void settingsLocations()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200,
                                          ist::okReply);
        // The business has two locations to tick.
        BusinessModel business = m_window.session->session().business();
        LocationModel kochi, calicut;
        kochi.id = u"L1"_s;
        kochi.name = u"Kochi"_s;
        calicut.id = u"L2"_s;
        calicut.name = u"Calicut"_s;
        business.locations = QList<LocationModel>{kochi, calicut};
        m_window.session->session().business = business;
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        invoice_studio::DesignSettingsView view(designer());
        view.show();
        QAbstractButton *locations = studio_test::shownButton(&view, u"Locations"_s);
        QVERIFY(locations);
        locations->click();
        CustomDialogue *picker = nullptr;
        QTRY_VERIFY(found(picker, CustomDialogue::topmost()));
        QVERIFY(designer()->selectedLocations.get().isEmpty());
        const QList<QCheckBox *> boxes = picker->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 2);
        for (QCheckBox *box : boxes)
            QVERIFY(!box->isChecked());
        picker->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(designer()->templateModel.get().locations.isEmpty());
        QCoro::waitFor(designer()->saveButtonHandler());
        const QByteArray body =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s)
                .first()
                .body;
        QVERIFY(body.contains(R"("locations":[])"));
    }

    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        for (const bool receipt : {false, true}) {
            InvoiceStudioView *view =
                openStored(ist::storedTemplate(receipt ? u"InvoicePos"_s : u"Invoice"_s));
            QVERIFY(view);
            m_window.navigator->resize(size);
            QTRY_VERIFY(rendered());
            view->canvas()->setExpanded(u"row"_s, true);
            view->canvas()->setExpanded(u"exp"_s, true);
            designer()->selectNode(u"inner"_s);
            QTRY_VERIFY(!designer()->isRefreshing.get());
            const QString missing = look_test::missingFrom(
                view,
                {u"Design Studio"_s, u"Widgets tree"_s, u"Properties"_s, u"ADD NEW"_s, u"Save"_s,
                 u"Preview"_s, u"PDF"_s, u"Edit"_s, u"Childrens"_s, u"Remove"_s},
                {u"designCanvas"_s, u"appDesign"_s, u"studioPrint"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            QTest::qWait(100);
            look_test::saveScreenshot(
                m_window.navigator.get(),
                u"invoice-studio-%1-%2-%3x%4"_s
                    .arg(receipt ? u"receipt"_s : u"page"_s, dark ? u"dark"_s : u"light"_s)
                    .arg(size.width())
                    .arg(size.height()));
            QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->pillRect(1).center());
            QTest::qWait(100);
            look_test::saveScreenshot(
                m_window.navigator.get(),
                u"invoice-studio-%1-edit-%2-%3x%4"_s
                    .arg(receipt ? u"receipt"_s : u"page"_s, dark ? u"dark"_s : u"light"_s)
                    .arg(size.width())
                    .arg(size.height()));
            PageStack::back();
            QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());
        }
    }
};

ORVANE_TEST_MAIN(TstInvoiceStudio)
#include "tst_invoice_studio.moc"
