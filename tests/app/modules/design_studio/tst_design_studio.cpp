// "/design-studio": what the studio sends when a template is created, saved or deleted and what
// it says, the templates it opens with, its renders, the node operations through its controller
// and what its screen, tree and "Design Settings" show.
#include "app/core/container.h"
#include "app/helpers/template_helper/template_test_support.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/design_studio_screens.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/views/design_studio_view.h"
#include "app/modules/design_studio/views/save_dialogue_view.h"
#include "app/modules/design_studio/views/widget_tree.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/skelton_container.h"
#include "app/widgets/view_pills.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

using Node = TemplateWidgetModelV2;

const QByteArray ok = R"({"success":true})";
const QByteArray refused = R"({"success":false})";

// A new "Invoice" on "A4" named "Bill", nothing else touched: the 27 keys in the server's order.
const QByteArray newInvoiceBody =
    R"({"id":null,"title":"Bill","version":2,"locations":[],"pageFormat":"A4",)"
    R"("business":null,"location":null,"type":"Invoice","isDefault":false,"margin":15.0,)"
    R"("itemLinePerPage":15,"isHsnSummary":null,"noOfItemPerPage":65,"noOfItemPerRow":5,)"
    R"("height":25.0,"width":38.0,"verticalPadding":10.0,"horizontalPadding":5.0,)"
    R"("hsnLinePerPage":null,"isPrivate":false,"pageHeight":0.0,"pageWidth":0.0,)"
    R"("aspectRatio":1.0,"isHeightInfinity":null,"thumbnail":null,"subType":null,)"
    R"("widgetLinesV2":"[]"})";

Node textNode(const QString &id, const QString &title)
{
    Node node;
    node.id = id;
    node.type = u"text"_s;
    node.title = title;
    node.fontSize = 10;
    return node;
}

// A stored page template: a heading, a container holding a text, and a node of a kind this
// studio does not know.
TemplateModel storedTemplate(const QString &type = u"Invoice"_s)
{
    TemplateModel t;
    t.id = u"T1"_s;
    t.version = 2;
    t.title = u"Tax Invoice"_s;
    t.type = type;
    t.pageFormat = isReceiptType(type) ? u"Roll80"_s : u"A4"_s;
    t.margin = 15.0;
    t.itemLinePerPage = 15;
    Node box;
    box.id = u"box"_s;
    box.type = u"container"_s;
    box.children = QList<Node>{textNode(u"inner"_s, u"Inside"_s)};
    Node odd;
    odd.id = u"odd"_s;
    odd.type = u"hologram"_s;
    odd.title = u"kept"_s;
    t.widgetLinesV2 = {textNode(u"head"_s, u"Heading"_s), box, odd};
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

} // namespace

class TstDesignStudio : public QObject
{
    Q_OBJECT

    studio_test::StudioWindow m_window;

    StudioController *studio() const
    {
        return static_cast<StudioController *>(Container::find<DesignStudioController>());
    }
    DesignStudioView *open(route_args::DesignStudio arguments, QSize size = QSize(1366, 768))
    {
        return m_window.push<DesignStudioView>(routes::designStudio, std::move(arguments), size);
    }
    DesignStudioView *openNew(const QString &type, const QString &format,
                              TemplateHelper::PrintDocument sample = template_test::sale())
    {
        return open(
            {.isEdit = false, .sample = std::move(sample), .type = type, .pageFormat = format});
    }
    DesignStudioView *openStored(TemplateModel t = storedTemplate(),
                                 TemplateHelper::PrintDocument sample = template_test::sale())
    {
        return open({.isEdit = true, .templateModel = std::move(t), .sample = std::move(sample)});
    }
    // The "Properties" pane shows its panel whole across: no part of it lies past the pane's
    // right edge (no sideways scroll).
    static QScrollArea *propertiesPane(QWidget *view)
    {
        return view->findChild<QScrollArea *>(u"propertiesPane"_s);
    }
    static bool panelFits(QWidget *view)
    {
        QScrollArea *pane = propertiesPane(view);
        return pane && pane->horizontalScrollBar()->maximum() == 0;
    }
    static QString panelFitText(QWidget *view)
    {
        QScrollArea *pane = propertiesPane(view);
        if (!pane)
            return u"no properties pane"_s;
        return u"the panel is %1 px wider than its pane (%2 px)"_s
            .arg(pane->horizontalScrollBar()->maximum())
            .arg(pane->viewport()->width());
    }
    // The first render has ended when it filled what its family shows.
    bool rendered() const { return studio() && !studio()->previewWidgets.get().empty(); }
    static QStringList shownLabels(WidgetTree *tree)
    {
        QStringList labels;
        for (NodeHeader *h : tree->findChildren<NodeHeader *>())
            labels.append(h->label());
        return labels;
    }

private Q_SLOTS:
    void initTestCase() { registerDesignStudioScreens(); }
    void init() { QVERIFY(m_window.open()); }
    void cleanup() { m_window.close(); }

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
        m_window.session->server().onJson(method, path, 200, ok);
        QVERIFY(edit ? openStored() : openNew(u"Invoice"_s, u"A4"_s));
        QTRY_VERIFY(rendered());
        studio()->editTemplate([](TemplateModel &t) { t.title = u"Bill"_s; });
        QVERIFY(studio()->hasUnsavedChanges());
        QCoro::waitFor(studio()->saveButtonHandler());
        const auto sent = m_window.session->requestsTo(method, path);
        QCOMPARE(sent.size(), 1);
        if (!edit)
            QCOMPARE(sent.first().body, newInvoiceBody);
        else
            QVERIFY(sent.first().body.contains(R"("id":"T1","title":"Bill","version":2)"));
        QVERIFY(m_window.session->toasts().contains(AlertType::success, message));
        // Saved, nothing is left to ask about; only a new template closes the studio.
        if (edit) {
            QCOMPARE(m_window.navigator->currentRoute(), u"/design-studio"_s);
            QVERIFY(!studio()->hasUnsavedChanges());
        } else {
            QTRY_VERIFY(m_window.navigator->currentRoute() != u"/design-studio"_s);
        }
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
        QTest::newRow("server error") << false << u"POST"_s << u"design-studio/template/create"_s
                                      << 500 << u"Created Failed"_s;
    }
    void refusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_window.session->server().onJson(method, path, status, refused);
        QVERIFY(edit ? openStored() : openNew(u"Invoice"_s, u"A4"_s));
        QTRY_VERIFY(rendered());
        studio()->editTemplate([](TemplateModel &t) { t.title = u"Bill"_s; });
        const TemplateModel before = studio()->templateModel.get();
        QCoro::waitFor(studio()->saveButtonHandler());
        QVERIFY(m_window.session->toasts().contains(AlertType::error, message));
        QCOMPARE(m_window.navigator->currentRoute(), u"/design-studio"_s);
        QCOMPARE(studio()->templateModel.get(), before);
        QVERIFY(studio()->hasUnsavedChanges());
    }

    // An edit made while the save is on its way is still unsaved once the save succeeds, also
    // one that takes the template back to what it was before: the server holds the body sent.
    void editsDuringSave_data()
    {
        QTest::addColumn<bool>("backToOpened");
        QTest::newRow("another title") << false;
        QTest::newRow("back to the opened template") << true;
    }
    void editsDuringSave()
    {
        QFETCH(bool, backToOpened);
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200, ok);
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        const TemplateModel opened = studio()->templateModel.get();
        studio()->editTemplate([](TemplateModel &t) { t.title = u"Bill"_s; });
        QCoro::Task<> saving = studio()->saveButtonHandler();
        if (backToOpened)
            studio()->templateModel.set(opened);
        else
            studio()->editTemplate([](TemplateModel &t) { t.title = u"Bill 2"_s; });
        QCoro::waitFor(std::move(saving));
        QVERIFY(m_window.session->toasts().contains(AlertType::success, u"Saved Successfully"_s));
        QVERIFY(studio()->hasUnsavedChanges());
    }

    void deletion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("deleted") << ok << u"Delete Successfully"_s << true;
        QTest::newRow("refused") << refused << u"Delete Failed"_s << false;
    }
    void deletion()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        m_window.session->server().onJson(u"DELETE"_s, u"design-studio/template/T1"_s, 200, reply);
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QCoro::waitFor(studio()->templateDeleteHandler(u"T1"_s));
        const auto sent = m_window.session->requestsTo(u"DELETE"_s, u"design-studio/template/T1"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"type":"Invoice"})"));
        QVERIFY(m_window.session->toasts().contains(closes ? AlertType::success : AlertType::error,
                                                    message));
        if (closes)
            QTRY_VERIFY(m_window.navigator->currentRoute() != u"/design-studio"_s);
        else
            QCOMPARE(m_window.navigator->currentRoute(), u"/design-studio"_s);
    }

    // A new kitchen ticket on a roll: the defaults with its type and format, the ticket's
    // catalogue, and the receipt bytes and preview drawn, never a PDF.
    void newKitchenTicket()
    {
        DesignStudioView *view = openNew(u"KotPos"_s, u"Roll80"_s, template_test::kotOf(2));
        QVERIFY(view);
        QTRY_VERIFY(rendered());
        const TemplateModel &t = studio()->templateModel.get();
        QCOMPARE(t.type, u"KotPos"_s);
        QCOMPARE(t.pageFormat, u"Roll80"_s);
        QCOMPARE(t.margin, 15.0);
        QCOMPARE(t.itemLinePerPage, 15);
        QCOMPARE(t.noOfItemPerPage, 65);
        QCOMPARE(t.noOfItemPerRow, 5);
        QCOMPARE(t.height, 25.0);
        QCOMPARE(t.width, 38.0);
        QCOMPARE(studio()->valueList, kotValueList());
        QVERIFY(!studio()->posTemplateBytes.get().isEmpty());
        QVERIFY(studio()->pdfBytes.get().isEmpty());
        QCOMPARE(view->middleShown(), static_cast<QWidget *>(view->notSupported()));
        QCOMPARE(view->notSupported()->text(), u"Pdf Not Supports"_s);
        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->pillRect(1).center());
        QCOMPARE(studio()->selectedTab.get(), 1);
        QCOMPARE(view->middleShown(), static_cast<QWidget *>(view->previewPane()));
    }

    // What the studio draws is the sample filled in: the PDF reads the invoice number above the
    // lines of its table, in the tree's order; a kitchen ticket's bytes print its dishes.
    void renderedOutputs()
    {
        TemplateModel page = storedTemplate();
        Node number = textNode(u"no"_s, u"Bill"_s);
        number.value = u"$invoiceNumber"_s;
        page.widgetLinesV2 = {number, newPageNode(7, u"Invoice"_s)};
        QVERIFY(openStored(page, template_test::saleOfItems(3)));
        QTRY_VERIFY(!studio()->pdfBytes.get().isEmpty());
        QTemporaryDir dir;
        const QList<pdf_reading::Word> words =
            pdf_reading::wordsOf(pdf_reading::saved(studio()->pdfBytes.get(), dir, u"s.pdf"_s));
        const auto top = [&words](const QString &text) {
            for (const auto &w : words)
                if (w.text == text)
                    return w.box.top();
            return -1.0;
        };
        QVERIFY(top(u"INV/24:07"_s) >= 0);
        QVERIFY(top(u"INV/24:07"_s) < top(u"Item"_s));
        QVERIFY(top(u"Description"_s) < top(u"Item"_s));
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<DesignStudioView *>());

        QVERIFY(openNew(u"KotPos"_s, u"Roll80"_s, template_test::kotOf(2)));
        QTRY_VERIFY(rendered());
        studio()->addWidget(7);
        QVERIFY(studio()->addNode(QString(), false));
        QCoro::waitFor(studio()->getData());
        EscPosPrinter printer;
        QVERIFY2(printer.feed(studio()->posTemplateBytes.get()), qPrintable(printer.error()));
        QByteArray printed;
        for (const auto &line : printer.lines())
            printed += line.text() + '\n';
        QVERIFY2(printed.contains("Dish 1") && printed.contains("Dish 2"), printed.constData());
    }

    // The totals row prints each column's own total (from its placeholder), not the texts of
    // the footer cells: a column moved in the panel takes its total along to its new place.
    void movedColumnTotals()
    {
        TemplateModel page = storedTemplate();
        Node table = newPageNode(7, u"Invoice"_s);
        table.id = u"tbl"_s;
        page.widgetLinesV2 = {table};
        DesignStudioView *view = openStored(page, template_test::saleOfItems(3));
        QVERIFY(view);
        QTRY_VERIFY(!studio()->pdfBytes.get().isEmpty());
        studio()->selectNode(u"tbl"_s);
        QTRY_VERIFY(!studio()->isRefreshing.get());
        CustomExpansionTile *heading = nullptr;
        QTRY_VERIFY(found(heading, view->findChild<CustomExpansionTile *>(u"Heading"_s)));
        heading->setExpanded(true);
        ReorderList *list = nullptr;
        QTRY_VERIFY(found(list, view->findChild<ReorderList *>(u"columnCards"_s)));
        // "Amount", the last of five, dropped above the first; then "Preview".
        Q_EMIT list->moved(4, 0);
        QCoro::waitFor(studio()->getData());
        QTemporaryDir dir;
        const QList<pdf_reading::Word> words =
            pdf_reading::wordsOf(pdf_reading::saved(studio()->pdfBytes.get(), dir, u"t.pdf"_s));
        const auto first = [&words](const QString &text) -> const pdf_reading::Word * {
            for (const auto &w : words)
                if (w.text == text)
                    return &w;
            return nullptr;
        };
        const QStringList heads{u"Amount"_s, u"S.NO"_s, u"Description"_s, u"Quantity"_s, u"Rate"_s};
        QList<double> headX;
        for (const QString &head : heads) {
            const pdf_reading::Word *w = first(head);
            QVERIFY2(w, qPrintable(head));
            headX.append(w->box.center().x());
        }
        QVERIFY2(std::is_sorted(headX.begin(), headX.end()), "the heads in their new order");
        // The totals row: the words on the line of "Total", each under the head nearest it.
        const pdf_reading::Word *total = first(u"Total"_s);
        QVERIFY(total);
        const auto underHead = [&headX, &heads](const pdf_reading::Word &w) {
            qsizetype nearest = 0;
            for (qsizetype i = 1; i < headX.size(); ++i)
                if (std::abs(headX.at(i) - w.box.center().x()) <
                    std::abs(headX.at(nearest) - w.box.center().x()))
                    nearest = i;
            return heads.at(nearest);
        };
        QCOMPARE(underHead(*total), u"Description"_s);
        QStringList amountTotals;
        for (const auto &w : words)
            if (std::abs(w.box.top() - total->box.top()) < 2 && underHead(w) == u"Amount"_s)
                amountTotals.append(w.text);
        QCOMPARE(amountTotals.size(), 1);
        bool isNumber = false;
        amountTotals.first().toDouble(&isNumber);
        QVERIFY2(isNumber, qPrintable(amountTotals.first()));
    }

    // The studio edits its own copy: the record it was opened with stays as it was, and the
    // node of a kind it does not know goes back to the server unchanged.
    void editsItsOwnCopy()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200, ok);
        const TemplateModel original = storedTemplate();
        QVERIFY(openStored(original));
        QTRY_VERIFY(rendered());
        studio()->editNode(u"inner"_s, [](Node &n) { n.title = u"Changed"_s; });
        QCOMPARE(studio()->nodeById(u"inner"_s)->title, u"Changed"_s);
        QCOMPARE(original.widgetLinesV2.at(1).children->first().title, u"Inside"_s);
        QCoro::waitFor(studio()->saveButtonHandler());
        const QByteArray body =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s)
                .first()
                .body;
        QVERIFY(body.contains(R"(\"type\":\"hologram\")"));
        QVERIFY(body.contains(R"(\"title\":\"Changed\")"));
    }

    // A sample of another kind than the type prints says so once; what was drawn stays.
    void wrongSample()
    {
        QVERIFY(openNew(u"Invoice"_s, u"A4"_s));
        QTRY_VERIFY(!studio()->pdfBytes.get().isEmpty());
        const QByteArray pdf = studio()->pdfBytes.get();
        const auto pages = studio()->previewWidgets.get();
        m_window.session->toasts().clear();
        studio()->sampleData = template_test::kotOf(1);
        QCoro::waitFor(studio()->getData());
        int errors = 0;
        for (const auto &toast : m_window.session->toasts().toasts())
            errors += toast.first == AlertType::error;
        QCOMPARE(errors, 1);
        QVERIFY(!studio()->renderError.get().isEmpty());
        QCOMPARE(studio()->pdfBytes.get(), pdf);
        QCOMPARE(studio()->previewWidgets.get(), pages);
    }

    // Two renders overlap: whichever ends first, the earlier one's PDF is never shown and the
    // later one's is what stays.
    void latestRenderKept_data()
    {
        QTest::addColumn<bool>("laterEndsFirst");
        QTest::newRow("later render ends first") << true;
        QTest::newRow("later render ends last") << false;
    }
    void latestRenderKept()
    {
        QFETCH(bool, laterEndsFirst);
        StudioController c(route_args::DesignStudio{
            .isEdit = true, .templateModel = storedTemplate(), .sample = template_test::sale()});
        RenderGate earlierGate;
        RenderGate laterGate;
        QList<RenderGate *> gates{&earlierGate, &laterGate};
        const QList<QByteArray> results{"%PDF earlier", "%PDF later"};
        int started = 0;
        c.setPdfRenderer([&](TemplateModel, TemplateHelper::PrintDocument) {
            const int n = started++;
            return heldRender(gates.value(n), results.value(n));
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
        QVERIFY(c.renderError.get().isEmpty());
    }

    // "Add" untouched adds a text, also after a column dialog was left on its index; a tax
    // table turns the HSN summary on; an add into a node without children is refused.
    void adding()
    {
        DesignStudioView *view = openNew(u"Invoice"_s, u"A4"_s);
        QVERIFY(view);
        QTRY_VERIFY(rendered());
        studio()->addWidget(8);
        WidgetTree::showAddWidgetDialog(studio(), QString(), view);
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        QAbstractButton *add = studio_test::shownButton(dialog, u"Add"_s);
        QVERIFY(add);
        add->click();
        QTRY_COMPARE(studio()->templateModel.get().widgetLinesV2.size(), 1);
        QCOMPARE(studio()->templateModel.get().widgetLinesV2.first().type, u"text"_s);
        QCOMPARE(studio()->selectedWidgetIndex.get(), 0);

        studio()->addWidget(9);
        QVERIFY(studio()->addNode(QString(), false));
        QCOMPARE(studio()->templateModel.get().isHsnSummary, true);
        m_window.session->toasts().clear();
        const QString textId = studio()->templateModel.get().widgetLinesV2.first().id;
        QVERIFY(!studio()->addNode(textId, false));
        QCOMPARE(studio()->templateModel.get().widgetLinesV2.size(), 2);
        QCOMPARE(m_window.session->toasts().toasts().size(), 1);
    }

    // Copy, then paste twice: new ids each time; a paste where it cannot go, or of a buffer
    // that is no node of this studio, is refused and adds nothing.
    void copyAndPaste()
    {
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QVERIFY(!studio()->canPaste.get());
        studio()->addWidget(5);
        QVERIFY(studio()->addNode(QString(), false));
        const QString column = studio()->templateModel.get().widgetLinesV2.last().id;
        studio()->copyNode(u"box"_s);
        QVERIFY(studio()->canPaste.get());
        QVERIFY(m_window.session->toasts().contains(AlertType::success, u"Copied"_s));
        QVERIFY(!Container::find<UserstateController>()->copiedWidgetJson.get().isEmpty());
        QVERIFY(studio()->pasteInto(column));
        QVERIFY(studio()->pasteInto(column));
        const Node *pasted = studio()->nodeById(column);
        QCOMPARE(pasted->children->size(), 2);
        const Node &a = pasted->children->at(0), &b = pasted->children->at(1);
        QVERIFY(a.id != u"box"_s && b.id != u"box"_s && a.id != b.id);
        QVERIFY(a.children->first().id != u"inner"_s);
        QVERIFY(m_window.session->toasts().contains(AlertType::success, u"Pasted"_s));
        // The container holds a child: nothing more goes in.
        QVERIFY(!studio()->pasteOptionActive(*studio()->nodeById(u"box"_s)));
        QVERIFY(!studio()->pasteInto(u"head"_s));
        Container::find<UserstateController>()->copiedWidgetJson.set(
            uR"({"id":"x","type":"text","Size":10})"_s);
        m_window.session->toasts().clear();
        QVERIFY(!studio()->pasteInto(column));
        QCOMPARE(studio()->nodeById(column)->children->size(), 2);
        QCOMPARE(m_window.session->toasts().toasts().first().first, AlertType::error);
    }

    // A copy made earlier in the session can be pasted as soon as the studio opens.
    void pasteAfterReopening()
    {
        m_window.session->session();
        Container::find<UserstateController>()->copiedWidgetJson.set(
            QString::fromStdString(templateWidgetModelV2ToJson(textNode(u"c"_s, u"Copy"_s))));
        QVERIFY(openStored());
        QVERIFY(studio()->canPaste.get());
    }

    // The tree: the known kinds by label, the unknown one not at all; a container's child moves
    // its container; a selected node is lit; "Remove" asks with the raw type.
    void tree()
    {
        DesignStudioView *view = openStored();
        QVERIFY(view);
        QTRY_VERIFY(rendered());
        WidgetTree *tree = view->tree();
        QTRY_COMPARE(shownLabels(tree),
                     (QStringList{u"Text  ·  Heading"_s, u"Container"_s, u"Text  ·  Inside"_s}));
        NodeHeader *inner = tree->headerOf(u"inner"_s);
        QVERIFY(inner);
        QCOMPARE(inner->listParentId(), QString());
        QCOMPARE(inner->listIndex(), 1);
        studio()->selectNode(u"head"_s);
        QVERIFY(studio()->isRefreshing.get());
        QTRY_VERIFY(view->properties()->findChild<SkeltonContainer *>());
        QTRY_VERIFY(tree->headerOf(u"head"_s) && tree->headerOf(u"head"_s)->isSelected());
        QVERIFY(!tree->headerOf(u"box"_s)->isSelected());
        QTRY_VERIFY(!studio()->isRefreshing.get());
        QVERIFY(!view->properties()->showsPlaceholder());

        WidgetTree::askRemove(studio(), u"head"_s, view);
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, CustomDialogue::topmost()));
        QVERIFY(look_test::shownTexts(question).contains(u"Do you really want to delete text?"_s));
        QVERIFY(studio_test::answer(u"Yes"_s));
        QTRY_VERIFY(!studio()->nodeById(u"head"_s));
        QVERIFY(studio()->selectedWidget.get().id.isEmpty());
        QTRY_COMPARE(shownLabels(tree), (QStringList{u"Container"_s, u"Text  ·  Inside"_s}));
        // The unknown node stays in the template.
        QVERIFY(studio()->nodeById(u"odd"_s));
    }

    // Leaving asks only while something is not saved.
    void leaving()
    {
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QTRY_VERIFY(m_window.navigator->currentRoute() != u"/design-studio"_s);

        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        studio()->deleteWidget(u"head"_s);
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QTRY_VERIFY(CustomDialogue::topmost());
        QCOMPARE(m_window.navigator->currentRoute(), u"/design-studio"_s);
        QVERIFY(studio_test::answer(u"No"_s));
        QTest::qWait(50);
        QCOMPARE(m_window.navigator->currentRoute(), u"/design-studio"_s);
        QTest::keyClick(m_window.navigator.get(), Qt::Key_Escape);
        QVERIFY(studio_test::answer(u"Yes"_s));
        QTRY_VERIFY(m_window.navigator->currentRoute() != u"/design-studio"_s);
    }

    // "Design Settings" shows the rows of the template's kind and format.
    void settingsRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("rollRow");
        QTest::addColumn<bool>("labelRows");
        QTest::addColumn<QStringList>("formats");
        const QStringList pages{u"A4"_s, u"A5"_s, u"A6"_s, u"Roll57"_s, u"Roll80"_s, u"Custom"_s};
        QTest::newRow("receipt roll") << u"InvoicePos"_s << u"Roll80"_s << true << false
                                      << QStringList{u"Roll58"_s, u"Roll80"_s};
        QTest::newRow("page on a roll") << u"Invoice"_s << u"Roll57"_s << true << false << pages;
        QTest::newRow("page") << u"Invoice"_s << u"A4"_s << false << false << pages;
        QTest::newRow("barcode on a roll") << u"Barcode"_s << u"Roll80"_s << false << true << pages;
    }
    void settingsRows()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(bool, rollRow);
        QFETCH(bool, labelRows);
        QFETCH(QStringList, formats);
        QVERIFY(
            openNew(type, format,
                    type == u"Barcode"_s
                        ? TemplateHelper::PrintDocument(QList<BarcodeItemModel>{BarcodeItemModel()})
                        : TemplateHelper::PrintDocument(template_test::sale())));
        SaveDialogueView view(studio());
        const auto shown = [&view](const QString &name) {
            return view.findChild<QWidget *>(name) != nullptr;
        };
        QCOMPARE(shown(u"Vertical Padding"_s), rollRow || labelRows);
        QCOMPARE(shown(u"No Of Item Per Row"_s), labelRows);
        QCOMPARE(shown(u"Height"_s), labelRows);
        QVERIFY(!shown(u"deleteTemplate"_s));
        auto *formatList = view.findChild<CustomDropDownList *>(u"Page Format"_s);
        QVERIFY(formatList);
        QStringList offered;
        for (int i = 0; i < formatList->comboBox()->count(); ++i)
            offered.append(formatList->comboBox()->itemText(i));
        QCOMPARE(offered, formats);
    }

    // Fields write the template as they change: a cleared margin is sent as null, a whole
    // number field keeps its number against a fraction; an edited template offers deletion.
    void settingsFields()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200, ok);
        QVERIFY(openStored());
        QTRY_VERIFY(rendered());
        SaveDialogueView view(studio());
        QVERIFY(view.findChild<QWidget *>(u"deleteTemplate"_s));
        auto edit = [&view](const QString &name) {
            auto *field = view.findChild<CustomTextField *>(name);
            return field ? field->input()->lineEdit() : nullptr;
        };
        QVERIFY(edit(u"Margin"_s));
        QCOMPARE(edit(u"Margin"_s)->text(), u"15.0"_s);
        edit(u"Margin"_s)->clear();
        QVERIFY(!studio()->templateModel.get().margin);
        QTest::keyClicks(edit(u"Products Per Page"_s), u"x.5"_s);
        QCOMPARE(edit(u"Products Per Page"_s)->text(), u"15.5"_s);
        QCOMPARE(studio()->templateModel.get().itemLinePerPage, 15);
        QCoro::waitFor(studio()->saveButtonHandler());
        const QByteArray body =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s)
                .first()
                .body;
        QVERIFY(body.contains(R"("margin":null)"));
    }

    // An empty name is refused under its field and nothing is sent.
    void emptyNameRefused()
    {
        DesignStudioView *view = openNew(u"Invoice"_s, u"A4"_s);
        QVERIFY(view);
        QTRY_VERIFY(rendered());
        showDesignSettings(studio(), view);
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        auto *settings = dialog->findChild<SaveDialogueView *>();
        QVERIFY(settings);
        QAbstractButton *save = nullptr;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->text() == u"Save"_s)
                save = b;
        QVERIFY(save);
        save->click();
        QTest::qWait(50);
        QVERIFY(CustomDialogue::topmost());
        QCOMPARE(settings->titleField()->input()->errorText(), u"Design Name is required"_s);
        QVERIFY(
            m_window.session->requestsTo(u"POST"_s, u"design-studio/template/create"_s).isEmpty());
    }

    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        for (const bool receipt : {false, true}) {
            // With a table, whose panel is the longest.
            TemplateModel stored = storedTemplate(receipt ? u"InvoicePos"_s : u"Invoice"_s);
            Node table = receipt ? newReceiptNode(7) : newPageNode(7, u"Invoice"_s);
            table.id = u"tbl"_s;
            stored.widgetLinesV2.append(table);
            DesignStudioView *view = openStored(stored);
            QVERIFY(view);
            m_window.navigator->resize(size);
            QTRY_VERIFY(rendered());
            studio()->selectNode(u"head"_s);
            QTRY_VERIFY(!studio()->isRefreshing.get());
            const QString missing =
                look_test::missingFrom(view,
                                       {u"Design Studio"_s, u"Widgets tree"_s, u"Properties"_s,
                                        u"ADD NEW"_s, u"Save"_s, u"Preview"_s, u"PDF"_s, u"Edit"_s},
                                       {u"widgetTree"_s, u"appDesign"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            QTest::qWait(100);
            QTRY_VERIFY2(panelFits(view), qPrintable(panelFitText(view)));
            look_test::saveScreenshot(
                m_window.navigator.get(),
                u"design-studio-%1-%2-%3x%4"_s
                    .arg(receipt ? u"receipt"_s : u"page"_s, dark ? u"dark"_s : u"light"_s)
                    .arg(size.width())
                    .arg(size.height()));
            // The table's panel with its heading and style sections open.
            studio()->selectNode(u"tbl"_s);
            QTRY_VERIFY(!studio()->isRefreshing.get());
            QTRY_VERIFY(view->findChild<CustomExpansionTile *>(u"Heading"_s));
            for (const QString &title : {u"Heading"_s, u"Table Style"_s, u"Header Style"_s})
                for (auto *tile : view->findChildren<CustomExpansionTile *>(title))
                    tile->setExpanded(true);
            QTest::qWait(50);
            // A section opened in the shown pane lays out what it made (a page table's cards
            // once they are in view).
            QTRY_VERIFY([view] {
                auto *columnTitle = view->findChild<CustomTextField *>(u"Title "_s);
                return columnTitle && columnTitle->isVisible() && columnTitle->height() > 0;
            }());
            // What the cards made in view asked of the layout is done before it is judged.
            QTest::qWait(50);
            QTRY_VERIFY2(panelFits(view), qPrintable(panelFitText(view)));
            look_test::saveScreenshot(
                m_window.navigator.get(),
                u"design-studio-%1-table-%2-%3x%4"_s
                    .arg(receipt ? u"receipt"_s : u"page"_s, dark ? u"dark"_s : u"light"_s)
                    .arg(size.width())
                    .arg(size.height()));
            for (const QString &title : {u"Heading"_s, u"Table Style"_s, u"Header Style"_s})
                for (auto *tile : view->findChildren<CustomExpansionTile *>(title))
                    tile->setExpanded(false);
            if (!receipt) {
                // The container's panel, the longest of the page nodes'.
                studio()->selectNode(u"box"_s);
                QTRY_VERIFY(!studio()->isRefreshing.get());
                QTRY_VERIFY(view->findChild<QWidget *>(u"Fill Color"_s));
                QTest::qWait(50);
                QTRY_VERIFY2(panelFits(view), qPrintable(panelFitText(view)));
                look_test::saveScreenshot(
                    m_window.navigator.get(),
                    u"design-studio-container-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                        .arg(size.width())
                        .arg(size.height()));
            }
            PageStack::back();
            QTRY_VERIFY(!m_window.navigator->findChild<DesignStudioView *>());
        }
    }
};

ORVANE_TEST_MAIN(TstDesignStudio)
#include "tst_design_studio.moc"
