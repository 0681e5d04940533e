// The design studio in the whole program against the demo server, driven as a user does: a new
// invoice design; "ADD NEW" and a palette tile add a text and a table; the text's header opens
// its panel, where a title and a font size are typed, a font chosen and a colour picked; the
// table's first column is renamed and dragged below the last; "Preview" draws the PDF; "Save"
// asks for the name, refuses it empty, creates the design and closes the studio; the design is
// listed as edited, opened again, deleted from "Design Settings" and gone from the listing;
// leaving a changed design asks first. The demo's own sample designs open in the studio with
// their panels showing what they keep.
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/main_window.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/table_header_edit_widget.h"
#include "app/modules/design_studio/views/design_studio_view.h"
#include "app/modules/design_studio/views/save_dialogue_view.h"
#include "app/modules/design_studio/views/widget_tree.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/pdf_config.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/reorder_list.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

class TestE2eDesignStudio : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void createAndDeleteADesign();
    void theDemoDesignsOpen_data();
    void theDemoDesignsOpen();

private:
    StudioController *studio() const
    {
        return static_cast<StudioController *>(Container::find<DesignStudioController>());
    }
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
    QList<DemoServerProcess::Request> sent(const QString &method, const QString &path)
    {
        QList<DemoServerProcess::Request> of;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.method == method && r.path == path)
                of.append(r);
        return of;
    }
    std::optional<TemplateModel> listed(const QString &title, const QString &type = u"Invoice"_s)
    {
        const auto own = QCoro::waitFor(
            DesignStudioServices::getOwnTemplate(u"&type="_s + type + u"&version=2"_s));
        if (!own.ok())
            return std::nullopt;
        for (const TemplateModel &t : own.value())
            if (t.title == title)
                return t;
        return std::nullopt;
    }
    // Opens "Design Settings" from the tree's "Save".
    DialogFrame *openSettings()
    {
        auto *view = e2e::visibleIn<DesignStudioView>(m_window.get());
        if (!view)
            return nullptr;
        e2e::heldClick(view->tree()->findChild<QAbstractButton *>(u"studioSave"_s));
        CustomDialogue *dialog = topDialog();
        return dialog ? qobject_cast<DialogFrame *>(dialog->view()) : nullptr;
    }
};

void TestE2eDesignStudio::createAndDeleteADesign()
{
    using e2e::heldClick;
    using e2e::stepWaitMs;
    using e2e::visibleIn;

    // A new invoice design, as the studio opens one that is not from the gallery.
    QVERIFY(PageStack::push(routes::designStudio,
                            {.sample = SaleModel(), .type = u"Invoice"_s, .pageFormat = u"A4"_s}));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/design-studio"_s, stepWaitMs);
    DesignStudioView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<DesignStudioView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!studio()->pdfBytes.get().isEmpty(), stepWaitMs);

    // "ADD NEW": the text tile, then "Add"; again with the table's tile.
    for (const QString &tile : {u"Text"_s, u"Table"_s}) {
        heldClick(view->tree()->findChild<QAbstractButton *>(u"rootAddNew"_s));
        CustomDialogue *dialog = topDialog();
        QVERIFY(dialog);
        WidgetLibararyContainerView *chosen = nullptr;
        for (auto *t : dialog->findChildren<WidgetLibararyContainerView *>())
            if (t->tile().title == tile)
                chosen = t;
        QVERIFY(chosen);
        heldClick(chosen);
        QVERIFY(chosen->isSelected());
        heldClick(shownButton(dialog, u"Add"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    }
    const auto &roots = studio()->templateModel.get().widgetLinesV2;
    QCOMPARE(roots.size(), 2);
    QCOMPARE(roots.at(1).type, u"table"_s);
    // The table is moved above the text (the drop a drag of its handle ends in).
    studio()->dragIndexHandler(QString(), 1, 0);
    QCOMPARE(studio()->templateModel.get().widgetLinesV2.first().type, u"table"_s);

    // The text's panel: its header in the tree selects it; a title and a font size typed.
    const QString textId = studio()->templateModel.get().widgetLinesV2.at(1).id;
    design_studio::NodeHeader *textHeader = nullptr;
    // The tree is made again just after the move.
    QTRY_VERIFY_WITH_TIMEOUT(
        found(textHeader,
              [&]() -> design_studio::NodeHeader * {
                  for (auto *h : view->tree()->findChildren<design_studio::NodeHeader *>())
                      if (h->nodeId() == textId && h->isVisible())
                          return h;
                  return nullptr;
              }()),
        stepWaitMs);
    heldClick(textHeader);
    CustomTextField *titleField = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(titleField, view->properties()->findChild<CustomTextField *>(u"nodeTitle"_s)),
        stepWaitMs);
    e2e::typeOverField(titleField->input()->lineEdit(), u"Counter"_s);
    auto *fontSize = view->properties()->findChild<CustomTextField *>(u"Font Size"_s);
    QVERIFY(fontSize);
    e2e::typeOverField(fontSize->input()->lineEdit(), u"14.5"_s);
    QCOMPARE(studio()->nodeById(textId)->title, u"Counter"_s);
    QCOMPARE(studio()->nodeById(textId)->fontSize, 14.5);
    // A font from its list, and a colour typed into the wheel's hex field, then "Select".
    const QString font = PdfConfig::fontNameList().value(1);
    QVERIFY(!font.isEmpty());
    auto *fontList = view->properties()->findChild<CustomDropDownList *>(u"Font"_s);
    QVERIFY(fontList);
    QVERIFY(e2e::chooseIn(fontList->findChild<QComboBox *>(), font));
    QTRY_COMPARE_WITH_TIMEOUT(studio()->nodeById(textId)->textFont, font, stepWaitMs);
    QWidget *colourRow = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(colourRow, view->properties()->findChild<QWidget *>(u"Font Color"_s)), stepWaitMs);
    heldClick(colourRow->findChild<QWidget *>(u"colourSwatch"_s));
    CustomDialogue *picker = topDialog();
    QVERIFY(picker);
    QLineEdit *hex = nullptr;
    for (QLineEdit *edit : picker->findChildren<QLineEdit *>())
        if (edit->text().startsWith(u'#') && edit->isVisible())
            hex = edit;
    QVERIFY(hex);
    e2e::typeOverField(hex, u"#12AB0C"_s);
    QTest::keyClick(hex, Qt::Key_Tab);
    heldClick(shownButton(picker, u"Select"_s));
    QTRY_COMPARE_WITH_TIMEOUT(studio()->nodeById(textId)->textColor, u"0xFF12AB0C"_s, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);

    // The table's panel: its first column renamed and dropped below the last by its handle.
    const QString tableId = studio()->templateModel.get().widgetLinesV2.at(0).id;
    design_studio::NodeHeader *tableHeader = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(tableHeader,
              [&]() -> design_studio::NodeHeader * {
                  for (auto *h : view->tree()->findChildren<design_studio::NodeHeader *>())
                      if (h->nodeId() == tableId && h->isVisible())
                          return h;
                  return nullptr;
              }()),
        stepWaitMs);
    heldClick(tableHeader);
    CustomExpansionTile *heading = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(heading, view->properties()->findChild<CustomExpansionTile *>(u"Heading"_s)),
        stepWaitMs);
    heldClick(heading->header());
    QList<design_studio::TableHeaderEditWidget *> cards;
    QTRY_VERIFY_WITH_TIMEOUT(
        (cards = view->properties()->findChildren<design_studio::TableHeaderEditWidget *>(),
         cards.size() == 5 && cards.first()->content()),
        stepWaitMs);
    auto *columnTitle = cards.first()->findChild<CustomTextField *>(u"Title "_s);
    QVERIFY(columnTitle);
    e2e::typeOverField(columnTitle->input()->lineEdit(), u"Sr"_s);
    auto *list = view->properties()->findChild<ReorderList *>(u"columnCards"_s);
    QVERIFY(list);
    QWidget *handle = cards.first()->dragHandle();
    QVERIFY(handle && handle->isVisible());
    e2e::withoutDragScroll(m_window.get());
    const QPoint below = handle->mapFrom(list, QPoint(list->width() / 2, list->height() - 2));
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseMove(handle, below);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, below);
    const auto columnTitles = [this, &tableId] {
        QStringList titles;
        for (const TemplateWidgetModelV2 &c :
             studio()->nodeById(tableId)->children.value_or(QList<TemplateWidgetModelV2>{}))
            titles.append(c.title.value_or(QString()));
        return titles;
    };
    const QStringList moved{u"Description of Goods"_s, u"Quantity"_s, u"Rate"_s, u"Amount"_s,
                            u"Sr"_s};
    QTRY_COMPARE_WITH_TIMEOUT(columnTitles(), moved, stepWaitMs);
    const QByteArray before = studio()->pdfBytes.get();
    heldClick(view->tree()->findChild<QAbstractButton *>(u"studioPreview"_s));
    QTRY_VERIFY_WITH_TIMEOUT(studio()->pdfBytes.get() != before, stepWaitMs);
    screenshot(u"e2e_design_studio_1366x768"_s);

    // "Save": refused without a name, then created under the name typed.
    DialogFrame *settings = openSettings();
    QVERIFY(settings);
    heldClick(settings->saveButton());
    QTest::qWait(200);
    QVERIFY(CustomDialogue::topmost());
    QVERIFY(sent(u"POST"_s, u"design-studio/template/create"_s).isEmpty());
    auto *name = settings->findChild<design_studio::SaveDialogueView *>()->titleField();
    heldClick(name->input()->lineEdit());
    QTest::keyClicks(name->input()->lineEdit(), u"Counter Bill"_s);
    heldClick(settings->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Created Successfully"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/design-studio"_s, stepWaitMs);
    const auto creates = sent(u"POST"_s, u"design-studio/template/create"_s);
    QCOMPARE(creates.size(), 1);
    QCOMPARE(creates.first().body[u"title"_s].toString(), u"Counter Bill"_s);
    QVERIFY(creates.first().body[u"widgetLinesV2"_s].toString().contains(u"\"table\""_s));

    // Listed, opened again, deleted.
    const std::optional<TemplateModel> made = listed(u"Counter Bill"_s);
    QVERIFY(made);
    QCOMPARE(made->widgetLinesV2.size(), 2);
    // What the server keeps is what was edited: the table first with its columns in their new
    // order, the text with its font and colour.
    const TemplateWidgetModelV2 &keptTable = made->widgetLinesV2.at(0);
    QCOMPARE(keptTable.type, u"table"_s);
    QStringList keptColumns;
    for (const TemplateWidgetModelV2 &c :
         keptTable.children.value_or(QList<TemplateWidgetModelV2>{}))
        keptColumns.append(c.title.value_or(QString()));
    QCOMPARE(keptColumns, moved);
    QCOMPARE(keptTable.tableFooter.value_or(QList<TemplateWidgetModelV2>{}).size(), 5);
    const TemplateWidgetModelV2 &keptText = made->widgetLinesV2.at(1);
    QCOMPARE(keptText.title, u"Counter"_s);
    QCOMPARE(keptText.textFont, font);
    QCOMPARE(keptText.textColor, u"0xFF12AB0C"_s);
    QCOMPARE(keptText.fontSize, 14.5);
    QVERIFY(PageStack::push(routes::designStudio,
                            {.isEdit = true, .templateModel = *made, .sample = SaleModel()}));
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<DesignStudioView>(m_window.get())), stepWaitMs);
    settings = openSettings();
    QVERIFY(settings);
    heldClick(shownButton(settings, u"Delete"_s));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(question, CustomDialogue::topmost()) && question->view() != settings, stepWaitMs);
    heldClick(shownButton(question, u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Delete Successfully"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/design-studio"_s, stepWaitMs);
    QCOMPARE(sent(u"DELETE"_s, u"design-studio/template/"_s + *made->id).size(), 1);
    QVERIFY(!listed(u"Counter Bill"_s));

    // A changed design asks before it is left; "No" stays.
    QVERIFY(PageStack::push(
        routes::designStudio,
        {.sample = SaleModel(), .type = u"InvoicePos"_s, .pageFormat = u"Roll80"_s}));
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<DesignStudioView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!studio()->posTemplateBytes.get().isEmpty(), stepWaitMs);
    studio()->addWidget(0);
    QVERIFY(studio()->addNode(QString(), false));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    question = topDialog();
    QVERIFY2(question, qPrintable(navigator()->currentRoute() + u" "_s + trail()));
    heldClick(shownButton(question, u"No"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QCOMPARE(navigator()->currentRoute(), u"/design-studio"_s);
    QTest::qWait(200);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    question = topDialog();
    QVERIFY(question);
    heldClick(shownButton(question, u"Yes"_s));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// Each of the demo's designs made the studio's way: opened for editing, it renders, and the
// panel of each node named shows what the design keeps (a page table's footer texts, a custom
// field's title, a Row V2's entries, a receipt table's widths that add up).
void TestE2eDesignStudio::theDemoDesignsOpen_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("nodeId");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("shown");

    const QString page = u"Studio A4: items, GST and tax"_s;
    const QString receipt = u"Studio receipt: Row V2 and items"_s;
    QTest::newRow("page table footer texts")
        << page << u"Invoice"_s << u"ds03"_s << u"Footer"_s
        << QStringList{QString(), u"Total"_s, u"Qty"_s, u"Rate"_s, u"Grand Total"_s};
    QTest::newRow("invoice custom field")
        << page << u"Invoice"_s << u"ds02"_s << QString() << QStringList{u"Vehicle No"_s};
    QTest::newRow("receipt Row V2") << receipt << u"InvoicePos"_s << u"dr02"_s << QString()
                                    << QStringList{u"Invoice Number"_s, u"$invoiceNumber"_s};
    QTest::newRow("receipt table widths")
        << receipt << u"InvoicePos"_s << u"dr04"_s << u"Footer"_s
        << QStringList{QString(), u"Items"_s, QString(), u"Total"_s};
}

void TestE2eDesignStudio::theDemoDesignsOpen()
{
    using e2e::stepWaitMs;
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(QString, nodeId);
    QFETCH(QString, section);
    QFETCH(QStringList, shown);

    const std::optional<TemplateModel> design = listed(title, type);
    QVERIFY2(design, qPrintable(title));
    QVERIFY(PageStack::push(routes::designStudio,
                            {.isEdit = true, .templateModel = *design, .sample = SaleModel()}));
    const auto leave = qScopeGuard([this] {
        while (navigator()->currentRoute() == u"/design-studio"_s && navigator()->pop()) {
        }
    });
    DesignStudioView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, e2e::visibleIn<DesignStudioView>(m_window.get())),
                             stepWaitMs);
    const bool receipt = type == u"InvoicePos"_s;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(receipt ? studio()->posTemplateBytes : studio()->pdfBytes).get().isEmpty(),
        qPrintable(studio()->renderError.get()), stepWaitMs);
    QVERIFY2(studio()->renderError.get().isEmpty(), qPrintable(studio()->renderError.get()));
    QVERIFY(studio()->nodeById(nodeId));
    studio()->selectNode(nodeId);

    QStringList seen;
    if (!section.isEmpty()) {
        CustomExpansionTile *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            found(tile, view->properties()->findChild<CustomExpansionTile *>(section)), stepWaitMs);
        if (!tile->isExpanded())
            e2e::heldClick(tile->header());
        const auto footerTexts = [&] {
            QStringList texts;
            for (int i = 0;; ++i) {
                auto *cell =
                    view->properties()->findChild<QWidget *>(u"footer"_s + QString::number(i));
                auto *edit = cell ? cell->findChild<QLineEdit *>() : nullptr;
                if (!edit)
                    return texts;
                texts.append(edit->text());
            }
        };
        QTRY_COMPARE_WITH_TIMEOUT(footerTexts(), shown, stepWaitMs);
        if (receipt) {
            auto *warning = view->properties()->findChild<QWidget *>(u"widthWarning"_s);
            QVERIFY(warning);
            QVERIFY2(warning->isHidden(), "the widths add up to 12");
        }
    } else if (receipt) {
        RemovableChips *chips = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            found(chips, view->properties()->findChild<RemovableChips *>(u"rowEntries"_s)),
            stepWaitMs);
        QCOMPARE(chips->texts(), shown);
    } else {
        QWidget *field = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            found(field, view->properties()->findChild<QWidget *>(u"customFieldValue"_s)),
            stepWaitMs);
        for (auto *text : field->findChildren<CustomText *>())
            seen.append(text->text());
        QCOMPARE(seen, shown);
    }
    QVERIFY(!studio()->hasUnsavedChanges());
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eDesignStudio, e2e::runInOwnProfile<TestE2eDesignStudio>)
#include "tst_e2e_design_studio.moc"
