// A job sheet's note panel: what a save sends and when it is refused, the files stored in the
// sheet's note folder (a recording at once), and a panel that only its own buttons close.
#include "app/core/container.h"
#include "app/modules/repairs/controllers/jobsheet_note_controller.h"
#include "app/modules/repairs/views/job_sheet_note_dialog.h"
#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/media_test_doubles.h"
#include "repairs_test_support.h"
#include "support/test_main.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CrmNoteModel sheetNote(const QString &id)
{
    CrmNoteModel note;
    if (!id.isEmpty())
        note.id = id;
    note.parentJob = u"j1"_s;
    note.isPrivate = false;
    return note;
}

QString sampleRecording()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") +
           u"/tools/demo-server/samples/media/voice-note.m4a"_s;
}

} // namespace

class TstJobSheetNote : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;
    MediaDoubles m_media;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/notes/create"_s, 200,
                            R"({"success":true,"data":null})");
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/notes/update/n1"_s, 200,
                            R"({"success":true,"data":null})");
        m_s.server().onJson(u"POST"_s, u"files"_s, 200,
                            R"({"success":true,"data":{"_id":"m7","path":"files/x.png"}})");
        m_s.server().clearRequests();
        m_media = MediaDoubles();
        m_media.install();
    }
    void cleanup()
    {
        MediaDoubles::uninstall();
        Container::remove<JobsheetNoteController>();
        m_s.stop();
    }

    // A save: refused without a description, else created (a new date) or updated (a stored
    // note only), with every key of the note in its order.
    void save_data()
    {
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<QString>("noteId");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("method"); // empty: nothing sent
        QTest::addColumn<QString>("path");
        QTest::newRow("no description")
            << false << QString() << QString() << u"Please Enter Required Fields"_s << QString()
            << QString();
        QTest::newRow("a new note") << false << QString() << u"Screen cracked"_s << u"Success"_s
                                    << u"POST"_s << u"repair/jobsheet/notes/create"_s;
        QTest::newRow("a stored note edited")
            << true << u"n1"_s << u"Screen cracked"_s << u"Update Success"_s << u"PATCH"_s
            << u"repair/jobsheet/notes/update/n1"_s;
        QTest::newRow("an edit without an id creates")
            << true << QString() << u"Screen cracked"_s << u"Success"_s << u"POST"_s
            << u"repair/jobsheet/notes/create"_s;
    }
    void save()
    {
        QFETCH(bool, isEdit);
        QFETCH(QString, noteId);
        QFETCH(QString, description);
        QFETCH(QString, told);
        QFETCH(QString, method);
        QFETCH(QString, path);
        JobsheetNoteController c;
        int done = 0;
        CrmNoteModel note = sheetNote(noteId);
        if (isEdit)
            note.date = DateTimeValue::parse(QStringView(u"2025-01-02T10:00:00.000"));
        c.setData(
            isEdit, [&done] { ++done; }, note);
        c.descriptionController = description;
        const bool kept = QCoro::waitFor(c.saveHandler());
        QCOMPARE(m_s.toasts().texts().value(0), told);
        QCOMPARE(kept, !method.isEmpty());
        QCOMPARE(done, 0); // the panel's closing runs it
        if (method.isEmpty()) {
            QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/notes/create"_s).isEmpty());
            return;
        }
        const QList<FakeServer::Request> sent = m_s.requestsTo(method, path);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.value(0).body).object();
        QCOMPARE(body.value(u"title"_s).toString(u"absent"_s), QString()); // an empty title
        QCOMPARE(body.value(u"parentJob"_s).toString(), u"j1"_s);
        QCOMPARE(body.value(u"description"_s).toString(), description);
        const QString date = body.value(u"date"_s).toString();
        if (isEdit && !noteId.isEmpty())
            QVERIFY(date.startsWith(u"2025-01-02T10:00"_s));
        else
            QVERIFY(date.startsWith(QDate::currentDate().toString(Qt::ISODate)));
        // Every key of the note, in the note's order (null where the note has none).
        const QByteArray raw = sent.value(0).body;
        qsizetype last = -1;
        for (const QString &key :
             {u"_id"_s, u"title"_s, u"parent"_s, u"parentJob"_s, u"isPrivate"_s, u"description"_s,
              u"addedBy"_s, u"attachments"_s, u"date"_s, u"parentContact"_s, u"parentStage"_s}) {
            const qsizetype at = raw.indexOf(QByteArray('"' + key.toUtf8() + "\":"));
            QVERIFY2(at > last, qPrintable(key));
            last = at;
        }
    }

    // The server refuses: the panel keeps everything and runs nothing.
    void refusedSave()
    {
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/notes/create"_s, 200,
                            R"({"success":false,"response":"No"})");
        JobsheetNoteController c;
        c.setData(false, {}, sheetNote(QString()));
        c.descriptionController = u"Battery"_s;
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QVERIFY(!m_s.toasts().texts().contains(u"Success"_s));
        QCOMPARE(c.descriptionController(), u"Battery"_s);
    }

    // Files go to the sheet's own note folder; a removed one is not sent with the note.
    void uploads()
    {
        JobsheetNoteController c;
        c.setData(false, {}, sheetNote(QString()));
        QCoro::waitFor(c.uploadImage());
        QVERIFY(m_s.toasts().texts().contains(u"Please Select Image First"_s));
        QTemporaryFile file(QDir::tempPath() + u"/note_XXXXXX.png"_s);
        QVERIFY(file.open());
        file.write("png");
        file.flush();
        c.choose(std::nullopt); // the chooser cancelled
        QVERIFY(c.selectedFilePath().isEmpty());
        c.choose(file.fileName());
        QCoro::waitFor(c.uploadImage());
        const QList<FakeServer::Request> posts = m_s.requestsTo(u"POST"_s, u"files"_s);
        QCOMPARE(posts.size(), 1);
        QVERIFY(posts.value(0).body.contains(R"({"folder":"jobsheet_note_j1"})"));
        QVERIFY(m_s.toasts().texts().contains(u"Image Uploaded Succesfully"_s));
        QVERIFY(c.selectedFilePath().isEmpty());
        QVERIFY(!c.isLoading());
        QCOMPARE(c.attachments().size(), 1);
        c.attachments.removeAt(0);
        c.descriptionController = u"Battery"_s;
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        const QByteArray body =
            m_s.requestsTo(u"POST"_s, u"repair/jobsheet/notes/create"_s).value(0).body;
        QVERIFY(body.contains(R"("attachments":[])"));
    }

    // A file gone since it was chosen is named, nothing is sent and the busy layer ends; a failed
    // upload keeps the file chosen.
    void unreadableOrRefusedFile()
    {
        JobsheetNoteController c;
        c.setData(false, {}, sheetNote(QString()));
        c.choose(QDir::tempPath() + u"/gone_since_chosen.jpg"_s);
        QCoro::waitFor(c.uploadImage());
        QVERIFY(m_s.toasts().texts().contains(u"Could not read gone_since_chosen.jpg"_s));
        QVERIFY(m_s.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        QVERIFY(!c.isLoading());
        m_s.server().onJson(u"POST"_s, u"files"_s, 500, R"({"success":false})");
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("x");
        file.flush();
        c.choose(file.fileName());
        QCoro::waitFor(c.uploadImage());
        QCOMPARE(c.selectedFilePath(), file.fileName());
        QVERIFY(c.attachments().isEmpty());
        QVERIFY(!c.isLoading());
    }

    // The panel: its title, a recording stored as soon as it is confirmed (the sample file, byte
    // for byte), Cancel sending nothing and dropping the controller, a kept save closing it and
    // then running the opener's action.
    void panel()
    {
        m_media.fileDuration = 3000;
        int done = 0;
        CustomDialogue *dialog = showJobsheetNoteDialog(
            false, [&done] { ++done; }, sheetNote(QString()), m_s.navigator.get());
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Add Note"_s));
        QVERIFY(look_test::shownTexts(dialog).contains(u"OR"_s));
        QVERIFY(look_test::shownTexts(dialog).contains(u"Select a file to upload"_s));
        auto *recorder = dialog->findChild<VoiceNoteRecorder *>();
        QVERIFY(recorder);
        QVERIFY(m_media.lastCapture);
        m_media.lastCapture->feed = sampleRecording();
        QTest::mouseClick(recorder->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(recorder->phase(), VoiceNoteRecorder::Phase::recording);
        QTest::mouseClick(recorder->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(recorder->phase(), VoiceNoteRecorder::Phase::ready);
        QTest::mouseClick(recorder->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"files"_s).size(), 1);
        QFile sample(sampleRecording());
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(m_s.requestsTo(u"POST"_s, u"files"_s).value(0).body.contains(sample.readAll()));
        auto *c = Container::find<JobsheetNoteController>();
        QVERIFY(c);
        QTRY_COMPARE(c->attachments().size(), 1);
        QTRY_COMPARE(dialog->findChildren<QWidget *>(u"noteAttachment"_s).size(), 1);
        c->descriptionController = u"Back cover loose"_s;
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(done, 1);
        QVERIFY(!Container::find<JobsheetNoteController>());
        const QByteArray body =
            m_s.requestsTo(u"POST"_s, u"repair/jobsheet/notes/create"_s).value(0).body;
        QVERIFY2(body.contains(R"("_id":"m7")"), body.constData());

        // Cancel: nothing sent, and the next opening starts empty.
        m_s.server().clearRequests();
        CustomDialogue *again = showJobsheetNoteDialog(
            true, [&done] { ++done; }, sheetNote(u"n1"_s), m_s.navigator.get());
        QVERIFY(look_test::shownTexts(again).contains(u"Edit Note"_s));
        Container::find<JobsheetNoteController>()->descriptionController = u"Typed"_s;
        auto *second = qobject_cast<DialogFrame *>(again->view());
        QTest::mouseClick(second->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!Container::find<JobsheetNoteController>());
        QCOMPARE(done, 1);
        QVERIFY(m_s.server().requests().isEmpty());
    }

    // The panel light and dark at both window sizes, with a chosen file and an uploaded one.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.navigator->resize(size);
        CrmNoteModel note = sheetNote(u"n1"_s);
        note.title = u"Back cover"_s;
        note.description = u"Loose at the bottom edge"_s;
        MediaModel stored;
        stored.id = u"m1"_s;
        stored.path = u"https://files.test/bill.pdf"_s;
        stored.originalName = u"bill.pdf"_s;
        stored.fileSize = 12.5;
        note.attachments = {stored};
        CustomDialogue *dialog = showJobsheetNoteDialog(true, {}, note, m_s.navigator.get());
        QVERIFY(dialog);
        Container::find<JobsheetNoteController>()->choose(u"/tmp/report.txt"_s);
        QTRY_VERIFY(dialog->isVisible());
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            dialog, {u"Edit Note"_s, u"Attachments"_s, u"OR"_s, u"Upload"_s, u"Private"_s},
            {u"noteVoiceRecorder"_s, u"noteFileBox"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(dialog, u"job-sheet-note-"_s + (dark ? u"dark"_s : u"light"_s) +
                                              u'-' + QString::number(size.width()) + u'x' +
                                              QString::number(size.height()));
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstJobSheetNote)
#include "tst_job_sheet_note.moc"
