#include "app/helpers/custom_media_widget.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/ur_helper.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/chat/audio_message_widget_v2.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/navigation_back.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A two-page document with some text, as a renderer would hand it over.
QByteArray samplePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(u"Invoice"_s);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(QPointF(400, 800), u"Tax Invoice INV/1"_s);
    painter.drawRect(QRectF(400, 1200, 8000, 3000));
    writer.newPage();
    painter.drawText(QPointF(400, 800), u"Page two"_s);
    painter.end();
    return bytes;
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What pdfinfo and qpdf say of a file: empty when both read it as a sound PDF (or are missing).
QString outsideReadersComplain(const QString &path)
{
    for (const QStringList &command :
         {QStringList{u"pdfinfo"_s, path}, QStringList{u"qpdf"_s, u"--check"_s, path}}) {
        if (QStandardPaths::findExecutable(command.first()).isEmpty())
            continue;
        QProcess tool;
        tool.start(command.first(), command.mid(1));
        if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
            return command.first() + u": "_s + QString::fromLocal8Bit(tool.readAll());
    }
    return {};
}

// Every visible dialog of the application.
QList<QDialog *> openDialogs()
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialogs.append(dialog);
    }
    return dialogs;
}

QFileDialog *saveDialog()
{
    for (QDialog *dialog : openDialogs()) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog))
            return files;
    }
    return nullptr;
}

MediaModel attachment(const std::optional<QString> &path, const std::optional<QString> &extension)
{
    MediaModel m;
    m.path = path;
    m.extension = extension;
    return m;
}

} // namespace

// Receives the addresses the program hands to the system.
class OpenedAddresses : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    OpenedAddresses()
    {
        for (const QString &scheme : {u"file"_s, u"http"_s, u"https"_s, u"tel"_s, u"mailto"_s})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedAddresses() override
    {
        for (const QString &scheme : {u"file"_s, u"http"_s, u"https"_s, u"tel"_s, u"mailto"_s})
            QDesktopServices::unsetUrlHandler(scheme);
    }
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class TestMediaAttachments : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> m_fixture;
    MediaDoubles m_media;
    QByteArray m_pdf = samplePdf();

    QString at(const QString &path) const { return m_fixture->server().baseUrl() + path; }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_media = MediaDoubles();
        m_media.install();
        m_fixture->server().on(u"GET"_s, u"media/invoice.pdf"_s, {200, m_pdf, "application/pdf"});
        m_fixture->server().on(u"GET"_s, u"media/missing.pdf"_s, {404, "Not Found", "text/plain"});
    }
    void cleanup()
    {
        PdfPreviewCommon::setPrintHandler({});
        setTopLevelBackHandler({});
        MediaDoubles::uninstall();
        for (QDialog *dialog : openDialogs())
            delete dialog;
        m_fixture.reset();
    }

    void frameNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("file");
        QTest::newRow("invoice number") << u"INV/1"_s << u"#INV/1"_s << u"INV_1.pdf"_s;
        QTest::newRow("empty") << QString() << u"#"_s << u".pdf"_s;
        QTest::newRow("fixed word")
            << u"Balance Sheet"_s << u"#Balance Sheet"_s << u"Balance Sheet.pdf"_s;
        QTest::newRow("climbing out") << u"..\\../x"_s << u"#..\\../x"_s << u".._.._x.pdf"_s;
    }
    void frameNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, bar);
        QFETCH(QString, file);
        PdfPreviewCommon frame(m_pdf, title);
        QCOMPARE(frame.barTitle(), bar);
        QCOMPARE(frame.jobName(), bar);
        QCOMPARE(frame.downloadFileName(), file);
    }

    void downloadSavesTheDocument()
    {
        PdfPreviewCommon frame(m_pdf, u"INV/1"_s);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QFile::remove(QDir(folder).filePath(u"INV_1.pdf"_s));
        QTest::mouseClick(frame.downloadButton(), Qt::LeftButton);
        const QString path = QDir(folder).filePath(u"INV_1.pdf"_s);
        QCOMPARE(sha256(fileBytes(path)), sha256(m_pdf));
        QCOMPARE(outsideReadersComplain(path), QString());
        QCOMPARE(m_fixture->toasts().toasts(),
                 (QList<ToastRecorder::Toast>{
                     {AlertType::success,
                      u"Successfully Downloaded, Please check your downloads folder"_s}}));
        QFile::remove(path);
    }

    void shareWritesOneSafeTemporaryFile()
    {
        SessionFixture::Seed seed;
        seed.businessName = u"../../Shop/Ritu"_s;
        m_fixture->seed(seed);
        OpenedAddresses opened;
        PdfPreviewCommon frame(m_pdf, u"INV/1"_s);
        QTest::mouseClick(frame.shareButton(), Qt::LeftButton);
        const QString path = QDir(QDir::tempPath()).filePath(u".._.._Shop_Ritu-INV_1.pdf"_s);
        QCOMPARE(sha256(fileBytes(path)), sha256(m_pdf));
        QCOMPARE(outsideReadersComplain(path), QString());
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(path).absolutePath())});
        QVERIFY(m_fixture->toasts().isEmpty());
        QFile::remove(path);

        // Without a business name the file is the product's.
        m_fixture->session().business = BusinessModel();
        QTest::mouseClick(frame.shareButton(), Qt::LeftButton);
        QVERIFY(QFile::remove(QDir(QDir::tempPath()).filePath(u"Orvane-INV_1.pdf"_s)));
    }

    void openHandsTheFileToTheSystem()
    {
        OpenedAddresses opened;
        PdfPreviewCommon frame(m_pdf, u"Trial Balance"_s);
        QTest::mouseClick(frame.openButton(), Qt::LeftButton);
        const QString path = QDir(QDir::tempPath()).filePath(u"Trial Balance.pdf"_s);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(sha256(fileBytes(path)), sha256(m_pdf));
        QFile::remove(path);
    }

    void printAndTheBarOnlyOnAPageOfItsOwn()
    {
        QStringList jobs;
        PdfPreviewCommon::setPrintHandler(
            [&jobs, this](const QByteArray &pdf, const QString &job, QWidget *) {
                QCOMPARE(pdf, m_pdf);
                jobs << job;
            });
        PdfPreviewCommon page(m_pdf, u"INV/1"_s, true);
        QVERIFY(page.topBar() && page.printButton());
        QTest::mouseClick(page.printButton(), Qt::LeftButton);
        QCOMPARE(jobs, QStringList{u"#INV/1"_s});

        PdfPreviewCommon embedded(m_pdf, u"INV/1"_s, false);
        QVERIFY(!embedded.topBar());
        QVERIFY(!embedded.printButton());
        QVERIFY(embedded.downloadButton() && embedded.shareButton() && embedded.openButton());
        embedded.print();
        QCOMPARE(jobs.size(), 1);
    }

    void pushedFrameShowsThePagesAndGoesBack()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        navigator.push(u"/layout"_s);
        setTopLevelBackHandler([] { PageStack::back(); });
        QVERIFY(pushPdfPreview(m_pdf, u"INV/1"_s));
        QCOMPARE(PageStack::current(), u"PdfPreviewCommon"_s);
        auto *frame = qobject_cast<PdfPreviewCommon *>(navigator.currentWidget());
        QVERIFY(frame);
        QTRY_VERIFY(frame->loaded());
        QCOMPARE(frame->pageCount(), 2);
        QTRY_VERIFY(frame->view()->isVisible());
        QVERIFY(!frame->progress()->isVisible());
        QTest::mouseClick(frame->backButton(), Qt::LeftButton);
        QCOMPARE(PageStack::current(), u"/layout"_s);
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("extension"); // "-" for none
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("audio");
        QTest::newRow("empty") << QString() << u"-"_s << false << false;
        QTest::newRow("leading dot") << u"notes/.env"_s << u"-"_s << false << false;
        QTest::newRow("no dot") << u"a/b/file"_s << u"-"_s << false << false;
        QTest::newRow("last dot counts") << u"a/b/archive.tar.gz"_s << u".gz"_s << false << false;
        QTest::newRow("windows path") << u"C:\\files\\Voice.M4A"_s << u".m4a"_s << false << true;
        QTest::newRow("query dropped") << u"a/b/Report.PDF?v=2"_s << u".pdf"_s << false << false;
        QTest::newRow("voice note url")
            << u"https://h/u/voice_note_1.m4a?x=1"_s << u".m4a"_s << false << true;
        QTest::newRow("dot in a folder only") << u"a.b/file"_s << u"-"_s << false << false;
        QTest::newRow("picture") << u"https://h/p/photo.JPEG"_s << u".jpeg"_s << true << false;
        QTest::newRow("tiff") << u"scan.tif"_s << u".tif"_s << true << false;
    }
    void extensions()
    {
        QFETCH(QString, location);
        QFETCH(QString, extension);
        QFETCH(bool, image);
        QFETCH(bool, audio);
        const std::optional<QString> got = FileExtensionChecker::getExtension(location);
        QCOMPARE(got.value_or(u"-"_s), extension);
        QCOMPARE(FileExtensionChecker::isImage(location), image);
        QCOMPARE(FileExtensionChecker::isAudio(location), audio);
        QVERIFY(FileExtensionChecker::hasAnyExtension(u"x.Tar.GZ"_s, {u"..GZ"_s}));
    }

    void previewPictures_data()
    {
        QTest::addColumn<QString>("extension"); // "-" for none
        QTest::addColumn<QString>("picture");
        QTest::newRow("upper-case JPG") << u".JPG"_s << u":/assets/svg/folder.svg"_s;
        QTest::newRow("jpg without dot") << u"jpg"_s << u":/assets/svg/folder.svg"_s;
        QTest::newRow("jpg") << u".jpg"_s << u":/assets/svg/no Image.svg"_s;
        QTest::newRow("pdf") << u".pdf"_s << u":/assets/svg/pdf.svg"_s;
        QTest::newRow("csv") << u".csv"_s << u":/assets/svg/excel.svg"_s;
        QTest::newRow("jam") << u".jam"_s << u":/assets/svg/figma.svg"_s;
        QTest::newRow("7z") << u".7z"_s << u":/assets/svg/zip.svg"_s;
        QTest::newRow("wma") << u".wma"_s << u":/assets/svg/audio.svg"_s;
        QTest::newRow("webm") << u".webm"_s << u":/assets/svg/video.svg"_s;
        QTest::newRow("txt") << u".txt"_s << u":/assets/svg/txt.svg"_s;
        QTest::newRow("none") << u"-"_s << u":/assets/svg/folder.svg"_s;
    }
    void previewPictures()
    {
        QFETCH(QString, extension);
        QFETCH(QString, picture);
        const std::optional<QString> value =
            extension == u"-" ? std::nullopt : std::optional<QString>(extension);
        QCOMPARE(mediaPictureFor(value), picture);
        std::unique_ptr<QWidget> preview(getMediaWidget(attachment(u"https://h/f"_s, value)));
        QVERIFY(QFile::exists(picture));
        if (picture == u":/assets/svg/no Image.svg")
            QVERIFY(qobject_cast<MediaImagePreview *>(preview.get()));
        else if (picture == u":/assets/svg/pdf.svg")
            QCOMPARE(preview->objectName(), u"mediaPdfPreview"_s);
        else
            QCOMPARE(preview->accessibleName(), picture);
        QCOMPARE(preview->sizeHint().height(), 50);
    }

    void cardTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<double>>("duration");
        QTest::addColumn<std::optional<double>>("size");
        QTest::addColumn<bool>("player");
        QTest::addColumn<QString>("text"); // the time of the player, or name and size
        QTest::newRow("mp3 whatever the extension says")
            << u"https://h/v/clip.mp3"_s << std::optional<double>() << std::optional<double>()
            << true << u"00:10"_s;
        QTest::newRow("duration in whole seconds")
            << u"https://h/v/note.m4a"_s << std::optional<double>(65.9) << std::optional<double>()
            << true << u"01:05"_s;
        QTest::newRow("local recording path is not streamed")
            << u"/home/u/voice_note_1.m4a"_s << std::optional<double>(3) << std::optional<double>()
            << true << u"00:03"_s;
        QTest::newRow("size with two decimals")
            << u"https://h/d/report.pdf"_s << std::optional<double>()
            << std::optional<double>(1234.5) << false << u"N/A|1234.50 KB"_s;
        QTest::newRow("no size") << u"https://h/d/report.pdf"_s << std::optional<double>()
                                 << std::optional<double>() << false << u"N/A|0.00 KB"_s;
    }
    void cardTexts()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<double>, duration);
        QFETCH(std::optional<double>, size);
        QFETCH(bool, player);
        QFETCH(QString, text);
        MediaModel m = attachment(path, u".pdf"_s);
        m.duration = duration;
        m.fileSize = size;
        CustomMediaWidget card(m, false);
        QCOMPARE(card.player() != nullptr, player);
        if (player) {
            QCOMPARE(card.player()->timeText(), text);
            QCOMPARE(card.player()->audioUrl(), path.startsWith(u"http") ? path : QString());
            QTest::mouseClick(card.player()->playButton(), Qt::LeftButton);
            const QStringList expected =
                path.startsWith(u"http") ? QStringList{u"source "_s + path, u"seek 0"_s, u"play"_s}
                                         : QStringList();
            QCOMPARE(m_media.lastPlayback->calls, expected);
        } else {
            QCOMPARE(card.nameText() + u'|' + card.sizeText(), text);
        }
    }

    void pdfPreviewOpensTheFrameOrSaysItFailed()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        QApplication::setActiveWindow(&navigator);
        navigator.push(u"/layout"_s);

        auto missing = std::make_unique<CustomMediaWidget>(
            attachment(at(u"/media/missing.pdf"_s), u".pdf"_s), true);
        QTest::mouseClick(missing->preview(), Qt::LeftButton);
        QTRY_COMPARE(m_fixture->toasts().texts(), QStringList{u"Failed to generate PDF"_s});
        QCOMPARE(m_fixture->toasts().first().first, AlertType::error);
        QTRY_VERIFY(openDialogs().isEmpty());
        QCOMPARE(PageStack::current(), u"/layout"_s);

        auto found = std::make_unique<CustomMediaWidget>(
            attachment(at(u"/media/invoice.pdf"_s), u".pdf"_s), true);
        QTest::mouseClick(found->preview(), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), u"PdfPreviewCommon"_s);
        auto *frame = qobject_cast<PdfPreviewCommon *>(navigator.currentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->pdfData(), m_pdf);
        QCOMPARE(frame->barTitle(), u"#"_s);
        QVERIFY(frame->showsAppBar());
        QVERIFY(openDialogs().isEmpty());
    }

    void generatePdfReadsOnlyWhatItMay_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("userPicked");
        QTest::addColumn<bool>("bytes");
        QTest::newRow("served") << u"@/media/invoice.pdf"_s << false << true;
        QTest::newRow("404") << u"@/media/missing.pdf"_s << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("local file a record names") << u"#"_s << false << false;
        QTest::newRow("local file the user picked") << u"#"_s << true << true;
        QTest::newRow("file address") << u"file:///etc/hostname"_s << false << false;
        QTest::newRow("http without a host") << u"http:/x.pdf"_s << false << false;
    }
    void generatePdfReadsOnlyWhatItMay()
    {
        QFETCH(QString, location);
        QFETCH(bool, userPicked);
        QFETCH(bool, bytes);
        QTemporaryDir dir;
        const QString local = dir.filePath(u"picked.pdf"_s);
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_pdf);
        file.close();
        if (location.startsWith(u'@'))
            location = at(location.mid(1));
        else if (location == u"#")
            location = local;
        const std::optional<QByteArray> got = QCoro::waitFor(generatePdf(location, userPicked));
        QCOMPARE(got.has_value(), bytes);
        if (bytes)
            QCOMPARE(*got, m_pdf);
    }

    void openUrlNeverThrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web") << u"https://orvane.example/help"_s << true;
        QTest::newRow("telephone") << u"tel:+919876543210"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no scheme") << u"just words"_s << false;
        QTest::newRow("broken") << u"http://[::1"_s << false;
        QTest::newRow("colons") << u":::"_s << false;
    }
    void openUrlNeverThrows()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        OpenedAddresses handler;
        bool result = !opened;
        try {
            result = QCoro::waitFor(openUrl(text));
        } catch (...) {
            QFAIL("openUrl threw");
        }
        QCOMPARE(result, opened);
        QCOMPARE(handler.urls.size(), opened ? 1 : 0);
    }

    void downloadOutcomes_data()
    {
        QTest::addColumn<QString>("path"); // "@" prefix: on the fake server
        QTest::addColumn<bool>("choose");
        QTest::addColumn<ToastRecorder::Toast>("toast");
        QTest::addColumn<bool>("written");
        QTest::newRow("saved") << u"@/media/invoice.pdf"_s << true
                               << ToastRecorder::Toast(AlertType::info,
                                                       u"Successfully Downloaded"_s)
                               << true;
        QTest::newRow("cancelled")
            << u"@/media/invoice.pdf"_s << false
            << ToastRecorder::Toast(AlertType::error,
                                    u"Download Failed: Exception: Save location not selected"_s)
            << false;
        QTest::newRow("not found")
            << u"@/media/missing.pdf"_s << true
            << ToastRecorder::Toast(AlertType::error,
                                    u"Download Failed: Exception: Failed to download file"_s)
            << false;
        QTest::newRow("local path in the record")
            << u"/etc/hostname"_s << true
            << ToastRecorder::Toast(AlertType::error,
                                    u"Download Failed: Exception: Invalid file path"_s)
            << false;
        QTest::newRow("no path") << QString() << true
                                 << ToastRecorder::Toast(
                                        AlertType::error,
                                        u"Download Failed: Exception: Invalid file path"_s)
                                 << false;
    }
    void downloadOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(bool, choose);
        QFETCH(ToastRecorder::Toast, toast);
        QFETCH(bool, written);
        QWidget window;
        window.resize(800, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"saved.pdf"_s);
        MediaModel m = attachment(path.startsWith(u'@') ? at(path.mid(1)) : path, u".pdf"_s);
        if (path.isEmpty())
            m.path.reset();
        m.originalName = u"Bill: 12/03?.pdf"_s;
        CustomMediaWidget card(m, true, &window);
        card.show();
        m_fixture->server().clearRequests();
        QTest::mouseClick(card.downloadButton(), Qt::LeftButton);
        QTRY_VERIFY(saveDialog());
        QFileDialog *dialog = saveDialog();
        QCOMPARE(dialog->windowTitle(), u"Save file as"_s);
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), u"Bill_ 12_03_.pdf"_s);
        if (choose) {
            dialog->selectFile(target);
            static_cast<QDialog *>(dialog)->accept();
        } else {
            dialog->reject();
        }
        QTRY_COMPARE(m_fixture->toasts().size(), 1);
        QCOMPARE(m_fixture->toasts().first(), toast);
        QVERIFY(m_fixture->toasts().withSound(0));
        QTRY_VERIFY(openDialogs().isEmpty());
        QCOMPARE(QFile::exists(target), written);
        if (written) {
            QCOMPARE(sha256(fileBytes(target)), sha256(m_pdf));
            QCOMPARE(outsideReadersComplain(target), QString());
            // A plain GET: none of the REST client's headers go to a file's host.
            const FakeServer::Request *sent =
                m_fixture->server().lastRequest(u"GET"_s, u"media/invoice.pdf"_s);
            QVERIFY(sent);
            QVERIFY(sent->header("x-api-key").isEmpty());
            QVERIFY(sent->header("authorization").isEmpty());
        }
    }

    void imagePreviewLoadsAndOpensTheViewer()
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(200, 60, 60));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPG"));
        m_fixture->server().on(u"GET"_s, u"media/photo.jpg"_s, {200, jpeg, "image/jpeg"});
        QWidget window;
        window.resize(1366, 768);
        window.show();
        auto *preview = qobject_cast<MediaImagePreview *>(
            getMediaWidget(attachment(at(u"/media/photo.jpg"_s), u".jpg"_s), &window));
        QVERIFY(preview);
        preview->show();
        QTRY_VERIFY(preview->isLoaded());
        QTest::mouseClick(preview->viewButton(), Qt::LeftButton);
        auto *dialog = window.findChild<MediaImageDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(1229, 691));
        dialog->close();

        // A record's local path is never read.
        auto *local = qobject_cast<MediaImagePreview *>(
            getMediaWidget(attachment(u"/etc/hostname"_s, u".png"_s), &window));
        QTest::qWait(100);
        QVERIFY(!local->isLoaded());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        {
            look_test::ShownWindow<QVBoxLayout> shown;
            shown.box->setContentsMargins(0, 0, 0, 0);
            auto *frame = shown.add(new PdfPreviewCommon(m_pdf, u"INV/1"_s, true));
            shown.show(size);
            QTRY_VERIFY(frame->view()->isVisible());
            QTest::qWait(300); // the pages render on their own thread
            look_test::saveScreenshot(&shown.window, u"pdf_preview_common_"_s + suffix);
            QCOMPARE(look_test::countPixels(frame->topBar()->grab().toImage(),
                                            QColor::fromRgba(0xFF323639)) > 0,
                     true);
        }
        {
            look_test::ShownWindow<QVBoxLayout> shown;
            MediaModel pdf = attachment(at(u"/media/invoice.pdf"_s), u".pdf"_s);
            pdf.originalName = u"Job sheet 2041 signed by the customer.pdf"_s;
            pdf.fileSize = 1234.5;
            shown.add(new CustomMediaWidget(pdf, false));
            MediaModel sheet = attachment(u"https://h/d/stock.xlsx"_s, u".xlsx"_s);
            sheet.originalName = u"stock.xlsx"_s;
            sheet.fileSize = 88;
            shown.add(new CustomMediaWidget(sheet, true));
            MediaModel voice = attachment(u"https://h/v/voice_note_1.m4a"_s, u".m4a"_s);
            voice.duration = 42;
            shown.add(new CustomMediaWidget(voice, false));
            shown.add(new CustomMediaWidget(attachment(u"https://h/p/x.png"_s, u".png"_s), false));
            shown.box->addStretch(1);
            shown.show(size);
            QTest::qWait(100);
            look_test::saveScreenshot(&shown.window, u"attachment_cards_"_s + suffix);
        }
    }
};

ORVANE_TEST_MAIN(TestMediaAttachments)
#include "tst_media_attachments.moc"
