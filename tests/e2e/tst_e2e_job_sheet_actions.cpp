// A job sheet's status change in the whole program against the demo server, driven as a user
// does: a card opens the sheet's page, "Change Status" opens its dialog; a status that asks for
// at least two files shows the strip and refuses one; two pictures picked in the file chooser
// are uploaded and the change is kept with them, in the body's own key order; Cancel sends
// nothing; "Add Note" keeps a note with a file uploaded into the sheet's note folder; "Change
// Servicer" offers the service staff only and assigns the one picked; the quality check sends
// the answers given.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/main_window.h"
#include "app/modules/add_spares/controllers/add_spares_controller.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/modules/repair_details/widgets/repair_detail_panels.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/controllers/jobsheet_note_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/modules/repairs/widgets/job_sheet_cards.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/print_template_store.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/card_list.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

QFileDialog *shownFileDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class TestE2eJobSheetActions : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void cardOpensTheSheetsPage();
    void statusWithItsFiles();
    void cancelSendsNothing();
    void noteWithAFile();
    void servicerOfTheServiceStaff();
    void qualityCheckAnswered();
    void labelReadBack();
    void sparesRequested();
    void editAndBack();
    void escapeGoesBack();
    void openedByItsIdAlone();

private:
    QTemporaryDir m_files;
    QString m_sheetId;
    QPointer<CustomDialogue> m_dialog;

    RepairsView *repairs()
    {
        if (auto *page = visibleIn<RepairsView>(m_window.get()))
            return page;
        // The frame opens on the dashboard (or shows another of its pages); the job sheets are
        // its second entry.
        if (!e2e::clickLandingEntry(m_window.get(), u"Job Sheets"_s) &&
            !e2e::clickAction(m_window.get(), u"Repair"_s))
            return nullptr;
        (void)QTest::qWaitFor(
            [this] { return e2e::clickLandingEntry(m_window.get(), u"Job Sheets"_s); }, stepWaitMs);
        RepairsView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (page = visibleIn<RepairsView>(m_window.get())) != nullptr; }, stepWaitMs);
        return page;
    }
    // A quick action of the sheet's page, or the quality-check panel's button, as shown.
    QAbstractButton *offer(const QString &title)
    {
        const QString shown = title == u"Change Servicer" ? u"Servicer Assign"_s : title;
        if (title == u"Quality Check") {
            for (const QString &name : {u"addReport"_s, u"editQualityCheck"_s})
                if (auto *button = visibleIn<QAbstractButton>(m_window.get(), name))
                    return button;
            return nullptr;
        }
        for (QuickActionButton *button : m_window->findChildren<QuickActionButton *>())
            if (button->isVisible() && button->text() == shown)
                return button;
        return nullptr;
    }
    CustomDialogue *openStatusDialog()
    {
        QAbstractButton *button = nullptr;
        if (!QTest::qWaitFor([&] { return found(button, offer(u"Change Status"_s)); }, stepWaitMs))
            return nullptr;
        heldClick(button);
        CustomDialogue *dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                dialog = CustomDialogue::topmost();
                return dialog && look_test::shownTexts(dialog).contains(u"Change Status"_s);
            },
            stepWaitMs);
        return dialog;
    }
    bool attach(CustomDialogue *dialog, const QString &path)
    {
        // The strip is made again with each file: its new button shows once laid out.
        QAbstractButton *add = nullptr;
        if (!QTest::qWaitFor(
                [&] { return found(add, visibleIn<QAbstractButton>(dialog, u"addAttachment"_s)); },
                stepWaitMs)) {
            qWarning("no add button shown");
            return false;
        }
        const qsizetype before = Container::find<JobsheetActionsController>()->attachments().size();
        heldClick(add);
        QFileDialog *files = nullptr;
        if (!QTest::qWaitFor([&] { return found(files, shownFileDialog()); }, stepWaitMs)) {
            qWarning("no file chooser shown");
            return false;
        }
        // Any file is offered: the picture is listed in its folder as the user sees it.
        files->setDirectory(QFileInfo(path).absolutePath());
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
        return QTest::qWaitFor(
            [&] {
                return Container::find<JobsheetActionsController>()->attachments().size() ==
                       before + 1;
            },
            stepWaitMs);
    }
    QString picture(const QString &name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(ThemeHelper::primaryColor());
        const QString path = m_files.filePath(name);
        return image.save(path, "PNG") ? path : QString();
    }
};

// A card of the list opens the sheet's page, which offers the status change.
void TestE2eJobSheetActions::cardOpensTheSheetsPage()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    RepairsController *list = Container::find<RepairsController>();
    QTRY_VERIFY_WITH_TIMEOUT(page->cards()->tiles() && page->cards()->tiles()->tileAt(0) &&
                                 !list->jobSheets.isEmpty(),
                             stepWaitMs);
    qsizetype open = -1;
    for (qsizetype i = 0; i < list->jobSheets.size() && open < 0; ++i)
        if (!list->jobSheets.at(i).isInvoiced.value_or(false))
            open = i;
    QVERIFY(open >= 0);
    m_sheetId = list->jobSheets.at(open).id.value_or(QString());
    page->cards()->tiles()->ensureVisible(open);
    // The tile holds the card of its width: the large one or the small one.
    const auto cardAt = [page, open]() -> QWidget * {
        QWidget *tile = page->cards()->tiles() ? page->cards()->tiles()->tileAt(open) : nullptr;
        if (!tile)
            return nullptr;
        if (auto *large = tile->findChild<JobSheetCardLarge *>())
            return large;
        return tile->findChild<JobSheetCardSmall *>();
    };
    QWidget *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, cardAt()), stepWaitMs);
    heldClick(card, QPoint(12, 12));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-details"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(offer(u"Change Status"_s), stepWaitMs);
}

// "Ready for Delivery" asks for two files: one is refused with nothing sent; with two the
// change is sent with both, in the order picked, and the server keeps it.
void TestE2eJobSheetActions::statusWithItsFiles()
{
    QVERIFY(m_files.isValid());
    CustomDialogue *dialog = openStatusDialog();
    QVERIFY2(dialog, qPrintable(trail()));
    auto *strip = dialog->findChild<QWidget *>(u"statusAttachments"_s);
    QVERIFY(strip && strip->isHidden());
    QComboBox *statuses = visibleIn<QComboBox>(dialog);
    QVERIFY(statuses);
    QVERIFY(e2e::chooseIn(statuses, u"Ready for Delivery"_s));
    QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), stepWaitMs);
    QVERIFY2(attach(dialog, picture(u"front.png"_s)), qPrintable(trail()));
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Please Select Atleast 2 Attachments To Continue"_s),
        stepWaitMs);
    QVERIFY(e2e::requestsTo(m_server.requests(), u"PATCH"_s,
                            u"repair/jobsheet/status/update/"_s + m_sheetId)
                .isEmpty());
    QVERIFY(dialog->isVisible());

    QVERIFY2(attach(dialog, picture(u"back.png"_s)), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(strip->findChildren<QWidget *>(u"attachment"_s).size(), 2,
                              stepWaitMs);
    const QList<MediaModel> files = Container::find<JobsheetActionsController>()->attachments();
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Status Changed"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    const QByteArray log = m_server.requestLog();
    const QByteArray sent = R"({"_id":null,"status":"Ready for Delivery","comment":"",)"
                            R"("attachments":[")" +
                            files.at(0).id.value_or(QString()).toUtf8() + R"(",")" +
                            files.at(1).id.value_or(QString()).toUtf8() + R"("]})";
    QVERIFY2(log.contains(sent), log.constData());

    const QList<DemoServerProcess::Request> changed = e2e::requestsTo(
        m_server.requests(), u"PATCH"_s, u"repair/jobsheet/status/update/"_s + m_sheetId);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().status, 200);
}

// Another opening, a status picked and Cancel: nothing is sent.
void TestE2eJobSheetActions::cancelSendsNothing()
{
    CustomDialogue *dialog = openStatusDialog();
    QVERIFY2(dialog, qPrintable(trail()));
    QVERIFY(e2e::chooseIn(visibleIn<QComboBox>(dialog), u"Delivered"_s));
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    heldClick(frame->cancelButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTest::qWait(300);
    QVERIFY(e2e::requestsTo(m_server.requests(), u"PATCH"_s,
                            u"repair/jobsheet/status/update/"_s + m_sheetId)
                .isEmpty());
}

// "Add Note": a description typed, a file chosen and uploaded into the sheet's note folder, Save
// creates the note with every key in its order and the panel closes.
void TestE2eJobSheetActions::noteWithAFile()
{
    QAbstractButton *button = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(button, offer(u"Add Note"_s)), stepWaitMs);
    heldClick(button);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QVERIFY(look_test::shownTexts(dialog).contains(u"Add Note"_s));
    auto *c = Container::find<JobsheetNoteController>();
    QVERIFY(c);
    QWidget *description = nullptr;
    for (FormView *form : dialog->findChildren<FormView *>())
        if (!description)
            description = form->inputOf(&c->descriptionController);
    QVERIFY(description);
    description->setFocus();
    QTest::keyClicks(description, u"Back cover loose"_s);
    QTRY_COMPARE(c->descriptionController(), u"Back cover loose"_s);

    m_server.clearRequests();
    QAbstractButton *pick = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(pick, visibleIn<QAbstractButton>(dialog, u"pickNoteFile"_s)),
                             stepWaitMs);
    heldClick(pick);
    QFileDialog *files = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(files, shownFileDialog()), stepWaitMs);
    const QString path = picture(u"cover.png"_s);
    files->setDirectory(QFileInfo(path).absolutePath());
    files->selectFile(path);
    QMetaObject::invokeMethod(files, "accept");
    QAbstractButton *upload = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(upload, visibleIn<QAbstractButton>(dialog, u"uploadNoteFile"_s)),
                             stepWaitMs);
    heldClick(upload);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Image Uploaded Succesfully"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains(QString(u"jobsheet_note_"_s + m_sheetId).toUtf8()));
    QCOMPARE(c->attachments().size(), 1);

    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    const QList<DemoServerProcess::Request> made =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"repair/jobsheet/notes/create"_s);
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first().status, 200);
    const QByteArray log = m_server.requestLog();
    qsizetype last = log.indexOf("repair/jobsheet/notes/create");
    QVERIFY(last >= 0);
    for (const char *key :
         {"\"_id\"", "\"title\"", "\"parent\"", "\"parentJob\"", "\"isPrivate\"", "\"description\"",
          "\"addedBy\"", "\"attachments\"", "\"date\"", "\"parentContact\"", "\"parentStage\""}) {
        const qsizetype at = log.indexOf(key, last);
        QVERIFY2(at > last, key);
        last = at;
    }
    QVERIFY(!Container::find<JobsheetNoteController>());
}

// "Change Servicer": a service-staff member picked by typing, Save assigns them with the note
// empty; the server keeps it and the dialog closes.
void TestE2eJobSheetActions::servicerOfTheServiceStaff()
{
    QAbstractButton *button = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(button, offer(u"Change Servicer"_s)), stepWaitMs);
    heldClick(button);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(dialog).contains(u"Change Servicer"_s),
                             stepWaitMs);
    SearchPickerBase *picker = e2e::pickerOf(dialog);
    QVERIFY(picker);
    // Someone without the flag is not offered; a service-staff member is.
    QCOMPARE(e2e::offeredOption(picker, u"Farah"_s, u"Farah Ali"_s), -1);
    QVERIFY2(e2e::pickByClick(picker, u"Div"_s, u"Divya Menon"_s), qPrintable(trail()));
    auto *c = Container::find<JobsheetActionsController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(c->servicerText() && c->servicerText()->name == u"Divya Menon"_s,
                             stepWaitMs);
    const QString divya = c->servicerText()->id.value_or(QString());
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Technician Assigned"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    const QByteArray sent = R"({"_id":")" + m_sheetId.toUtf8() + R"(","technician":")" +
                            divya.toUtf8() + R"(","comment":""})";
    QVERIFY2(m_server.requestLog().contains(sent), m_server.requestLog().constData());
}

// "Quality Check": the model's quality lines start at "N/A"; "Yes" on the first and Save sends
// it as true and the rest as null, then the dialog closes.
void TestE2eJobSheetActions::qualityCheckAnswered()
{
    QAbstractButton *button = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(button, offer(u"Quality Check"_s)), stepWaitMs);
    heldClick(button);
    CustomDialogue *dialog = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return found(dialog, CustomDialogue::topmost()); }, stepWaitMs),
             qPrintable(trail()));
    QList<CheckLineWidget *> lines;
    QTRY_VERIFY_WITH_TIMEOUT(!(lines = dialog->findChildren<CheckLineWidget *>()).isEmpty(),
                             stepWaitMs);
    for (CheckLineWidget *line : lines)
        QCOMPARE(line->outlined(), 2); // "N/A"
    heldClick(lines.first()->option(0));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->findChildren<CheckLineWidget *>().first()->outlined(), 0,
                              stepWaitMs);
    const int count = int(dialog->findChildren<CheckLineWidget *>().size());
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Quality Check Updated"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    const QList<DemoServerProcess::Request> sent = e2e::requestsTo(
        m_server.requests(), u"POST"_s, u"repair/jobsheet/quality-check/"_s + m_sheetId);
    QCOMPARE(sent.size(), 1);
    const QJsonArray answers = sent.first().body.toObject().value(u"qualityCheckList"_s).toArray();
    QCOMPARE(answers.size(), count);
    QCOMPARE(answers.at(0).toObject().value(u"value"_s), QJsonValue(true));
    for (qsizetype i = 1; i < answers.size(); ++i)
        QVERIFY(answers.at(i).toObject().value(u"value"_s).isNull());
}

// "Label" on the sheet's page: the demo's label template, "Yes", and the label handed to the
// label printers reads back with the sheet's number and customer.
void TestE2eJobSheetActions::labelReadBack()
{
    const std::optional<QList<TemplateModel>> labels = e2e::ownTemplatesOfType(u"JobSheetLabel"_s);
    QVERIFY(labels && !labels->isEmpty());
    PrintTemplateStore::instance()->jobsheetLabelTemplateList.assign(*labels);
    QList<QByteArray> printed;
    jobsheet_print::setOutput(
        {.printLabel = [&printed](const QByteArray &pdf) { printed << pdf; }});
    QVERIFY2(e2e::clickAction(m_window.get(), u"Label"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(dialog).contains(u"Print Label?"_s), stepWaitMs);
    IconButtonV2 *yes = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(yes, visibleIn<IconButtonV2>(dialog, u"pdfPrintYes"_s)),
                             stepWaitMs);
    heldClick(yes);
    QTRY_COMPARE_WITH_TIMEOUT(printed.size(), 1, stepWaitMs);
    jobsheet_print::setOutput({});
    QVERIFY(printed.first().startsWith("%PDF"));
    const QString path = m_files.filePath(u"label.pdf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(printed.first());
    file.close();
    const outside_readers::Run text =
        outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (text.missing)
        QSKIP("pdftotext is not installed");
    QVERIFY2(text.ok, qPrintable(text.error));
    auto *c = Container::find<RepairDetailsController>();
    QVERIFY(c);
    const JobSheetModel sheet = c->jobSheet();
    const QString shown = QString::fromUtf8(text.out);
    QVERIFY2(shown.contains(sheet.jobSheetNo.value_or(u"?"_s)), qPrintable(shown));
    QVERIFY2(shown.contains(sheet.customer ? sheet.customer->name.value_or(u"?"_s) : u"?"_s),
             qPrintable(shown));
}

// "Add Spares" on the sheet's page: a product picked by typing, "Add", Save; the server keeps the
// line and the page, loaded again, lists it among the parts used.
void TestE2eJobSheetActions::sparesRequested()
{
    QuickActionButton *quick = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(quick, qobject_cast<QuickActionButton *>(offer(u"Add Spares"_s))), stepWaitMs);
    heldClick(quick);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(dialog).join(u'|').contains(u"Add Spares - "_s),
                             stepWaitMs);
    SearchPickerBase *search = e2e::pickerOf(dialog);
    QVERIFY(search);
    QVERIFY2(e2e::pickByClick(search, u"Black"_s, u"Black Pepper 250 g"_s), qPrintable(trail()));
    // Stocked at both locations: the batch of this one is taken.
    QVERIFY2(e2e::takeOfferedVariation(), qPrintable(trail()));
    auto *c = Container::find<AddSparesController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(c->staticProductLine.variation.has_value(), stepWaitMs);
    QAbstractButton *add = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(add, visibleIn<QAbstractButton>(dialog, u"spareAdd"_s)),
                             stepWaitMs);
    heldClick(add);
    QTRY_COMPARE_WITH_TIMEOUT(c->spareLines.size(), 1, stepWaitMs);
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s,
                             u"repair/jobsheet/spares/request/"_s + m_sheetId)
                 .size(),
             1);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(visibleIn<RepairDetailsView>(m_window.get()))
                                 .contains(u"Black Pepper 250 g"_s),
                             stepWaitMs);
}

// "Edit" opens the entry on the sheet; going back closes it and the page loads the sheet again.
void TestE2eJobSheetActions::editAndBack()
{
    while (CustomDialogue *top = CustomDialogue::topmost())
        top->reject();
    QVERIFY2(e2e::clickAction(m_window.get(), u"Edit"_s), qPrintable(trail()));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/add-job-sheet"_s), qPrintable(trail()));
    QTest::qWait(500);
    m_server.clearRequests();
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-details"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/jobsheet/detail"_s).isEmpty(),
        stepWaitMs);
}

// Esc on the sheet's page goes back to the list it was opened from.
void TestE2eJobSheetActions::escapeGoesBack()
{
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<RepairDetailsView>(m_window.get()), stepWaitMs);
    QTest::qWait(300);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repairs"_s), qPrintable(trail()));
}

// Opened by the sheet's id alone, as a repair's sale opens it: the page loads the sheet itself.
void TestE2eJobSheetActions::openedByItsIdAlone()
{
    m_server.clearRequests();
    PageStack::push(routes::repairDetails, {m_sheetId});
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-details"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/jobsheet/detail"_s).isEmpty(),
        stepWaitMs);
    RepairDetailsView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairDetailsView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->state() == ScreenBase::State::content, stepWaitMs);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eJobSheetActions, e2e::runInOwnProfile<TestE2eJobSheetActions>)
#include "tst_e2e_job_sheet_actions.moc"
