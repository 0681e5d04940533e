// "/invoice-gallery": the listings it asks for by type, source and version, the default, the
// import body, the sync into the store printing reads (only the selected type's own templates,
// their pictures cached), the samples of each type and the designer a picked sample opens, and
// what its cards offer with and without the right to change settings.
#include "app/core/container.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/invoice_gallery/controllers/gallery_samples.h"
#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/invoice_gallery_screens.h"
#include "app/modules/invoice_gallery/views/gallery_dialogs.h"
#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/invoice_gallery/views/template_card.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/network_image.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/view_pills.h"
#include "platform/json_preference_store.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/studio_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace gallery_test {

const QByteArray galleryOk = R"({"success":true})";

QByteArray listing(const QList<QByteArray> &templates)
{
    QByteArray out = R"({"success":true,"data":[)";
    for (qsizetype i = 0; i < templates.size(); ++i)
        out += (i ? "," : "") + templates.at(i);
    return out + "]}";
}

QByteArray designOf(const QString &id, const QString &type, int version, bool isDefault = false,
                    const QString &thumbnail = {})
{
    QJsonObject o;
    o.insert(u"_id"_s, id);
    o.insert(u"title"_s, QString(u"Design "_s + id));
    o.insert(u"type"_s, type);
    o.insert(u"version"_s, version);
    o.insert(u"isDefault"_s, isDefault);
    o.insert(version >= 2 ? u"widgetLinesV2"_s : u"widgetLines"_s, u"[]"_s);
    if (!thumbnail.isEmpty())
        o.insert(u"thumbnail"_s, thumbnail);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A store whose writes never reach disk.
class RefusingStore : public PreferenceStore
{
public:
    std::optional<boost::json::value> value(const QString &) const override { return {}; }
    bool setValue(const QString &, const boost::json::value &) override { return false; }
    bool contains(const QString &) const override { return false; }
    bool remove(const QString &) override { return false; }
    bool clear() override { return false; }
};

template<typename R>
GallerySamples::Source<R> fixed(QList<R> records)
{
    return [records]() -> QCoro::Task<api::Result<QList<R>>> { co_return records; };
}

template<typename R>
GallerySamples::Source<R> failing()
{
    return []() -> QCoro::Task<api::Result<QList<R>>> {
        co_return api::Error{api::ErrorKind::serverError, 500, u"GET"_s, std::nullopt, u"down"_s};
    };
}

template<typename R>
QList<R> numbered(int n, const std::function<void(R &, int)> &fill)
{
    QList<R> out;
    for (int i = 0; i < n; ++i) {
        R r;
        fill(r, i);
        out.append(r);
    }
    return out;
}

QList<SaleModel> sales(int n)
{
    return numbered<SaleModel>(n,
                               [](SaleModel &s, int i) { s.invoiceNo = u"INV-%1"_s.arg(i + 1); });
}

QList<JobSheetModel> jobSheets(int n)
{
    return numbered<JobSheetModel>(
        n, [](JobSheetModel &j, int i) { j.jobSheetNo = u"JS-%1"_s.arg(i + 1); });
}

QList<VoucherModel> vouchers(const QString &prefix, int n)
{
    return numbered<VoucherModel>(n, [prefix](VoucherModel &v, int i) {
        v.voucherNo = prefix + QString::number(i + 1);
        v.finalTotal = 100.0 * (i + 1);
    });
}

GallerySamples samplesOf(int count)
{
    GallerySamples s;
    s.sales = fixed(sales(count));
    s.jobSheets = fixed(jobSheets(count));
    ProductModel bare;
    bare.name = u"Loose Tea"_s;
    bare.sku = u"TEA"_s;
    ProductModel varied;
    varied.name = u"Soap"_s;
    varied.name2 = u"Sabun"_s;
    varied.sku = u"SOAP"_s;
    ProductVariationModel v;
    v.subSku = u"SOAP-1"_s;
    v.purchasePriceExc = 20;
    v.salePriceInc = 30;
    v.mrpInc = 35;
    varied.variationLines = QList<ProductVariationModel>{v};
    s.products = fixed(QList<ProductModel>{bare, varied});
    s.purchases = fixed(numbered<PurchaseModel>(
        count, [](PurchaseModel &p, int i) { p.voucherNo = u"PV-%1"_s.arg(i + 1); }));
    s.payments = fixed(vouchers(u"PAY-"_s, count));
    s.receipts = fixed(vouchers(u"RCT-"_s, count));
    s.journals = fixed(vouchers(u"JRN-"_s, count));
    s.kots =
        fixed(numbered<KotModel>(count, [](KotModel &k, int i) { k.kotNo = u"K%1"_s.arg(i + 1); }));
    return s;
}

int typeIndex(TemplateTypes type)
{
    return int(templateTypesInOrder().indexOf(type));
}

using studio_test::answer;
using studio_test::shownButton;

} // namespace gallery_test

using namespace gallery_test;

class TstInvoiceGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    QTemporaryDir m_dir;

    QString designsPath() const { return u"design-studio/template/designs"_s; }
    void serveDesigns(const QList<QByteArray> &templates)
    {
        m_session->server().onJson(u"GET"_s, designsPath(), 200, listing(templates));
    }
    QList<FakeServer::Request> listings() const
    {
        return m_session->requestsTo(u"GET"_s, designsPath());
    }
    std::optional<QString> stored(const QString &key)
    {
        return QCoro::waitFor(SharedPref::readString(key));
    }
    InvoiceGalleryView *openGallery(std::optional<route_args::InvoiceGallery> arguments,
                                    QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        if (arguments)
            PageStack::push(routes::invoiceGallery, *arguments);
        else
            PageStack::push(routes::invoiceGallery);
        InvoiceGalleryView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            for (InvoiceGalleryView *v : m_navigator->findChildren<InvoiceGalleryView *>())
                if (v->isVisible())
                    view = v;
            return view != nullptr;
        });
        return view;
    }
    InvoiceGalleryController *gallery() const
    {
        return Container::find<InvoiceGalleryController>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        registerInvoiceGalleryScreens();
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        QFile::remove(m_dir.filePath(u"prefs.json"_s));
        auto store = std::make_unique<JsonPreferenceStore>(m_dir.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        PageStack::push(u"/settings"_s);
        // The lists the page's own samples come from answer with nothing.
        for (const QString &list : {u"sale"_s, u"payment/search"_s, u"order/kot"_s})
            m_session->server().onJson(u"GET"_s, list, 200,
                                       R"({"success":true,"data":{"docs":[]}})");
        m_session->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_navigator.reset();
        m_session.reset();
        SharedPref::close();
    }

    // A server sample source that fails tells it once: the client's text, then what failed
    // where its list names it.
    void serverSamplesTellAFailureOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("sales") << u"sales"_s << u"sale"_s << QStringList{u"down"_s};
        QTest::newRow("job sheets") << u"jobSheets"_s << u"repair/jobsheet"_s
                                    << QStringList{u"down"_s, u"JobSheets fetching Failed"_s};
        QTest::newRow("kots") << u"kots"_s << u"order/kot"_s
                              << QStringList{u"down"_s, u"KOT Fetch Failed"_s};
    }
    void serverSamplesTellAFailureOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QStringList, told);
        m_session->server().onJson(u"GET"_s, path, 500, R"({"response":"down"})");
        m_session->toasts().clear();
        const GallerySamples samples = GallerySamples::fromServer();
        bool failed = false;
        if (kind == u"sales")
            failed = !QCoro::waitFor(samples.sales());
        else if (kind == u"jobSheets")
            failed = !QCoro::waitFor(samples.jobSheets());
        else
            failed = !QCoro::waitFor(samples.kots());
        QVERIFY(failed);
        QCOMPARE(m_session->toasts().texts(), told);
    }

    // What each listing asks for: the source, the selected location, the type and the version
    // the gallery was opened for (none: version 1).
    void listingQueries_data()
    {
        QTest::addColumn<int>("opened"); // 0 no arguments, 1 version 1, 2 version 2
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("isPrivate");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("version");
        QTest::newRow("no arguments") << 0 << 0 << 0 << u"1"_s << u"Invoice"_s << u"1"_s;
        QTest::newRow("version 1") << 1 << 0 << 0 << u"1"_s << u"Invoice"_s << u"1"_s;
        QTest::newRow("version 2") << 2 << 0 << 0 << u"1"_s << u"Invoice"_s << u"2"_s;
        QTest::newRow("online") << 2 << 1 << 0 << u"0"_s << u"Invoice"_s << u"2"_s;
        const QStringList names{
            u"Invoice"_s,    u"JobSheet"_s, u"Barcode"_s, u"PurchaseVoucher"_s, u"Voucher"_s,
            u"InvoicePos"_s, u"KOT"_s,      u"KotPos"_s,  u"JobSheetLabel"_s};
        for (int i = 1; i < names.size(); ++i)
            QTest::addRow("tab %s", qPrintable(names.at(i)))
                << 1 << 0 << i << u"1"_s << names.at(i) << u"1"_s;
    }
    void listingQueries()
    {
        QFETCH(int, opened);
        QFETCH(int, source);
        QFETCH(int, type);
        QFETCH(QString, isPrivate);
        QFETCH(QString, typeName);
        QFETCH(QString, version);
        serveDesigns({});
        std::optional<route_args::InvoiceGallery> arguments;
        if (opened)
            arguments = route_args::InvoiceGallery{.isV2 = opened == 2};
        InvoiceGalleryView *view = openGallery(arguments);
        QVERIFY(view);
        QTRY_COMPARE(listings().size(), 1);
        if (source == 1)
            QCoro::waitFor(gallery()->switchSource(1));
        if (type != 0)
            QCoro::waitFor(gallery()->selectTypeHandler(type));
        const QUrlQuery q = listings().last().query;
        QCOMPARE(q.queryItemValue(u"private"_s), isPrivate);
        QCOMPARE(q.queryItemValue(u"type"_s), typeName);
        QCOMPARE(q.queryItemValue(u"version"_s), version);
        QVERIFY(q.hasQueryItem(u"location"_s));
        QCOMPARE(view->typeStrip()->captions().at(type),
                 InvoiceGalleryController::getCategoryName(typeName));
    }

    void categoryNames()
    {
        QCOMPARE(view_labels(),
                 (QStringList{u"Invoice"_s, u"Job Sheet"_s, u"Barcode"_s, u"Purchase Voucher"_s,
                              u"Voucher Template"_s, u"Invoice POS"_s, u"KOT Template"_s,
                              u"KOT POS"_s, u"Job Sheet Label"_s}));
        QCOMPARE(InvoiceGalleryController::getCategoryName(u"TemplateTypes.Invoice"_s), QString());
        QCOMPARE(InvoiceGalleryController::getCategoryName(u"Receipt"_s), QString());
    }

    // The selected segment tapped again reloads; the other shows the shared templates.
    void sourceSegments()
    {
        serveDesigns({designOf(u"O1"_s, u"Invoice"_s, 2)});
        InvoiceGalleryView *view = openGallery(route_args::InvoiceGallery{.isV2 = true});
        QVERIFY(view);
        QTRY_COMPARE(gallery()->ownTemplates.size(), 1);
        QTRY_VERIFY(!gallery()->isLoading());
        const qsizetype before = listings().size();
        QTest::mouseClick(view->sourceControl(), Qt::LeftButton, {},
                          view->sourceControl()->segmentRect(0).center());
        QTRY_COMPARE(listings().size(), before + 1);
        QCOMPARE(listings().last().query.queryItemValue(u"private"_s), u"1"_s);
        serveDesigns({designOf(u"S1"_s, u"Invoice"_s, 2), designOf(u"S2"_s, u"Invoice"_s, 2)});
        QTest::mouseClick(view->sourceControl(), Qt::LeftButton, {},
                          view->sourceControl()->segmentRect(1).center());
        QTRY_COMPARE(gallery()->sharedTemplates.size(), 2);
        QTRY_VERIFY(!gallery()->isLoading());
        QTRY_COMPARE(view->grid()->builtTiles().size(), 2);
        for (QWidget *tile : view->grid()->builtTiles())
            QVERIFY(qobject_cast<TemplateCardOnline *>(tile));
        // The own list is kept for the other segment.
        QCOMPARE(gallery()->ownTemplates.size(), 1);
    }

    // A listing that cannot be read is told once and the list on screen stays.
    void unreadableListingKeepsTheList()
    {
        serveDesigns({designOf(u"O1"_s, u"Invoice"_s, 2)});
        InvoiceGalleryView *view = openGallery(route_args::InvoiceGallery{.isV2 = true});
        QVERIFY(view);
        QTRY_COMPARE(gallery()->ownTemplates.size(), 1);
        QTRY_VERIFY(!gallery()->isLoading());
        m_session->toasts().clear();
        m_session->server().onJson(
            u"GET"_s, designsPath(), 200,
            R"({"success":true,"data":[{"_id":"X","type":"Invoice","version":2,"widgetLinesV2":"no list"}]})");
        QCoro::waitFor(gallery()->getTemplate());
        QCOMPARE(gallery()->ownTemplates.size(), 1);
        QCOMPARE(gallery()->ownTemplates.at(0).id, u"O1"_s);
        QCOMPARE(m_session->toasts().toasts().size(), 1);
        QCOMPARE(m_session->toasts().toasts().first().first, AlertType::error);
        QCOMPARE(view->state(), ScreenBase::State::content);
    }

    // "Apply" asks first; "Yes" makes it the default, says so, reloads and syncs.
    void applyDefault_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("yes") << u"Yes"_s << 200 << galleryOk << u"Default applied successfully"_s;
        QTest::newRow("refused") << u"Yes"_s << 200 << QByteArray(R"({"success":false})")
                                 << u"failed"_s;
        QTest::newRow("server error") << u"Yes"_s << 500 << QByteArray("{}") << u"failed"_s;
        QTest::newRow("no") << u"No"_s << 200 << galleryOk << QString();
    }
    void applyDefault()
    {
        QFETCH(QString, choice);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        serveDesigns({designOf(u"T1"_s, u"Invoice"_s, 2)});
        m_session->server().onJson(u"POST"_s, u"design-studio/template/default"_s, status, reply);
        InvoiceGalleryController c(samplesOf(3));
        c.setVersion2(true);
        QCoro::waitFor(c.getData());
        const qsizetype before = listings().size();
        startTask(c.applyHandler(c.ownTemplates.at(0)));
        QVERIFY(answer(choice));
        const auto posted = [this] {
            return m_session->requestsTo(u"POST"_s, u"design-studio/template/default"_s);
        };
        if (told.isEmpty()) {
            QTest::qWait(50);
            QVERIFY(posted().isEmpty());
            return;
        }
        QTRY_COMPARE(posted().size(), 1);
        QCOMPARE(posted().first().body, QByteArray(R"({"_id":"T1"})"));
        QTRY_VERIFY(m_session->toasts().contains(AlertType::success, u"Syncing Success"_s));
        QVERIFY(m_session->toasts().contains(
            told == u"failed"_s ? AlertType::error : AlertType::success, told));
        QVERIFY(listings().size() > before);
        QVERIFY(stored(u"invoiceTemplateList"_s).has_value());
    }

    // The sync writes the own templates of the selected type under its key.
    void syncWritesTheTypesKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("voucher") << typeIndex(TemplateTypes::Voucher)
                                 << u"paymentVoucherTemplateList"_s;
        QTest::newRow("purchase voucher")
            << typeIndex(TemplateTypes::PurchaseVoucher) << u"purchaseTemplateList"_s;
        QTest::newRow("kot pos") << typeIndex(TemplateTypes::KotPos) << u"kotPOSTemplateList"_s;
    }
    void syncWritesTheTypesKey()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        const QString typeName = templateTypeName(templateTypesInOrder().at(type));
        serveDesigns({designOf(u"A"_s, typeName, 2), designOf(u"B"_s, typeName, 2)});
        InvoiceGalleryController c(samplesOf(1));
        c.setVersion2(true);
        QCoro::waitFor(c.selectTypeHandler(type));
        QCoro::waitFor(c.syncHandler());
        QVERIFY(m_session->toasts().contains(AlertType::success, u"Syncing Success"_s));
        const std::optional<QString> text = stored(key);
        QVERIFY(text);
        const QJsonArray written = QJsonDocument::fromJson(text->toUtf8()).array();
        QCOMPARE(written.size(), 2);
        for (const auto &t : written) {
            QCOMPARE(t[u"type"_s].toString(), typeName);
            // Without pictures of its own a template is written with an empty list.
            QCOMPARE(t[u"externalImages"_s].toArray().size(), 0);
        }
        QVERIFY(!c.isLoading());
    }

    // After the shared templates of another type, the sync loads the own ones of the selected
    // type first and writes only them.
    void syncAfterOnlineLoadsTheOwnFirst()
    {
        serveDesigns({designOf(u"INV"_s, u"Invoice"_s, 2)});
        InvoiceGalleryController c(samplesOf(1));
        c.setVersion2(true);
        QCoro::waitFor(c.getData());
        QCOMPARE(c.ownTemplates.at(0).id, u"INV"_s);
        serveDesigns({designOf(u"SHARED"_s, u"Voucher"_s, 2)});
        QCoro::waitFor(c.switchSource(1));
        QCoro::waitFor(c.selectTypeHandler(typeIndex(TemplateTypes::Voucher)));
        serveDesigns({designOf(u"V1"_s, u"Voucher"_s, 2)});
        m_session->server().clearRequests();
        QCoro::waitFor(c.syncHandler());
        QCOMPARE(listings().size(), 1);
        QCOMPARE(listings().first().query.queryItemValue(u"private"_s), u"1"_s);
        QCOMPARE(listings().first().query.queryItemValue(u"type"_s), u"Voucher"_s);
        const QJsonArray written =
            QJsonDocument::fromJson(
                stored(u"paymentVoucherTemplateList"_s).value_or(QString()).toUtf8())
                .array();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first()[u"_id"_s].toString(), u"V1"_s);
        QVERIFY(!stored(u"invoiceTemplateList"_s));
    }

    void syncFailures()
    {
        serveDesigns({designOf(u"A"_s, u"Invoice"_s, 2)});
        InvoiceGalleryController c(samplesOf(1));
        QCoro::waitFor(c.getData());
        SharedPref::useStore(std::make_unique<RefusingStore>());
        QCoro::waitFor(c.syncHandler());
        QVERIFY(m_session->toasts().contains(AlertType::error, u"Syncing  Failed"_s));
        QVERIFY(!m_session->toasts().contains(AlertType::success, u"Syncing Success"_s));
        QVERIFY(!c.isLoading());
    }

    // The import body: the Part's keys in order, no id, the signed-in business, the tree of
    // the template's version as text and the other null, "isDefault" false when absent.
    void importBody_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("textTree");
        QTest::addColumn<QString>("nullTree");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        QTest::newRow("version 1")
            << 1 << u"widgetLines"_s << u"widgetLinesV2"_s << 200 << u"Importing Success"_s;
        QTest::newRow("version 2")
            << 2 << u"widgetLinesV2"_s << u"widgetLines"_s << 200 << u"Importing Success"_s;
        QTest::newRow("refused") << 2 << u"widgetLinesV2"_s << u"widgetLines"_s << 500
                                 << u"Importing Failed"_s;
    }
    void importBody()
    {
        QFETCH(int, version);
        QFETCH(QString, textTree);
        QFETCH(QString, nullTree);
        QFETCH(int, status);
        QFETCH(QString, told);
        QByteArray shared = designOf(u"SH"_s, u"Invoice"_s, version);
        shared.replace(R"("isDefault":false,)", R"("business":"someone-else",)");
        serveDesigns({shared});
        m_session->server().onJson(u"POST"_s, u"design-studio/template/create"_s, status,
                                   status == 200 ? galleryOk : QByteArray("{}"));
        InvoiceGalleryController c(samplesOf(1));
        c.setVersion2(version == 2);
        QCoro::waitFor(c.switchSource(1));
        QCOMPARE(c.sharedTemplates.size(), 1);
        const qsizetype before = listings().size();
        startTask(c.importHandler(c.sharedTemplates.at(0)));
        QVERIFY(answer(u"Yes"_s));
        QTRY_VERIFY(m_session->toasts().contains(
            status == 200 ? AlertType::success : AlertType::error, told));
        const auto sent = m_session->requestsTo(u"POST"_s, u"design-studio/template/create"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QVERIFY(!body.contains(u"id"_s));
        QCOMPARE(body.keys().size(), 26);
        QCOMPARE(QString::fromUtf8(sent.first().body).section(u',', 0, 0),
                 u"{\"title\":\"Design SH\""_s);
        QCOMPARE(body[u"business"_s].toString(), u"b1"_s);
        QCOMPARE(body[u"isDefault"_s], QJsonValue(false));
        QCOMPARE(body[textTree].toString(), u"[]"_s);
        QVERIFY(body[nullTree].isNull());
        QTRY_VERIFY(listings().size() > before);
    }

    // Each type gathers its own samples, the first 20 of the list area's first page.
    void samples_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("35 offer 20") << 35 << 20;
        QTest::newRow("7 offer 7") << 7 << 7;
        QTest::newRow("none") << 0 << 0;
    }
    void samples()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        serveDesigns({});
        InvoiceGalleryController c(samplesOf(count));
        QCoro::waitFor(c.getData());
        QCOMPARE(c.sampleSales.size(), expected);
        QCOMPARE(c.sampleKots.size(), 0); // only the selected type's samples
        QCoro::waitFor(c.selectTypeHandler(typeIndex(TemplateTypes::Voucher)));
        QCOMPARE(c.samplePayments.size(), expected);
        QCOMPARE(c.sampleReceipts.size(), expected);
        QCOMPARE(c.sampleJournals.size(), expected);
        QCOMPARE(c.samplePicker().rows.size(), expected);
        if (expected)
            QCOMPARE(c.samplePicker().rows.first().subtitle, u"PAY-1"_s);
    }

    // A source that fails keeps the samples that were there.
    void failedSamplesKeepWhatWasThere()
    {
        serveDesigns({});
        GallerySamples s = samplesOf(4);
        bool fail = false;
        const GallerySamples::Source<SaleModel> good = s.sales;
        s.sales = [&fail, good]() { return fail ? failing<SaleModel>()() : good(); };
        InvoiceGalleryController c(s);
        QCoro::waitFor(c.getData());
        QCOMPARE(c.sampleSales.size(), 4);
        fail = true;
        QCoro::waitFor(c.getData());
        QCOMPARE(c.sampleSales.size(), 4);
    }

    // The designer a picked row opens, with the sample and the page format of its type.
    void designerArguments_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("version2");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("format"); // "-": none
        QTest::addColumn<int>("sampleKind"); // the index of the document's alternative
        using T = TemplateTypes;
        QTest::newRow("v1 invoice")
            << typeIndex(T::Invoice) << false << u"Select Bill"_s << u"A4"_s << 0;
        QTest::newRow("v1 invoice pos")
            << typeIndex(T::InvoicePos) << false << u"Select Bill"_s << u"Roll80"_s << 0;
        QTest::newRow("v2 invoice pos")
            << typeIndex(T::InvoicePos) << true << u"Select Bill"_s << u"Roll80"_s << 0;
        QTest::newRow("v1 job sheet")
            << typeIndex(T::JobSheet) << false << u"Select Job Sheet"_s << u"-"_s << 1;
        QTest::newRow("v2 job sheet")
            << typeIndex(T::JobSheet) << true << u"Select Job Sheet"_s << u"A4"_s << 1;
        QTest::newRow("barcode") << typeIndex(T::Barcode) << true << u"Select Product"_s << u"A4"_s
                                 << 2;
        QTest::newRow("purchase") << typeIndex(T::PurchaseVoucher) << false
                                  << u"Select Payment Voucher"_s << u"A4"_s << 3;
        QTest::newRow("voucher") << typeIndex(T::Voucher) << true << u"Select  Voucher"_s << u"A4"_s
                                 << 4;
        QTest::newRow("v1 kot") << typeIndex(T::KOT) << false << u"Select KOT"_s << u"Roll80"_s
                                << 5;
        QTest::newRow("v2 kot pos")
            << typeIndex(T::KotPos) << true << u"Select KOT"_s << u"Roll80"_s << 5;
        QTest::newRow("v1 job sheet label")
            << typeIndex(T::JobSheetLabel) << false << u"Select Job Sheet"_s << u"A4"_s << 1;
        QTest::newRow("v2 job sheet label")
            << typeIndex(T::JobSheetLabel) << true << u"Select Job Sheet"_s << u"A4"_s << 6;
    }
    void designerArguments()
    {
        QFETCH(int, type);
        QFETCH(bool, version2);
        QFETCH(QString, heading);
        QFETCH(QString, format);
        QFETCH(int, sampleKind);
        serveDesigns({});
        InvoiceGalleryController c(samplesOf(2));
        c.setVersion2(version2);
        QCoro::waitFor(c.selectTypeHandler(type));
        QCOMPARE(c.samplePicker().heading, heading);
        TemplateModel t;
        t.id = u"T9"_s;
        const auto arguments = c.designerArguments(t, 1);
        QVERIFY(arguments);
        QVERIFY(!c.designerArguments(t, 7));
        const QString typeName = templateTypeName(templateTypesInOrder().at(type));
        if (version2) {
            const auto *studio = std::get_if<route_args::DesignStudio>(&*arguments);
            QVERIFY(studio);
            QVERIFY(studio->isEdit);
            QCOMPARE(studio->templateModel.id, u"T9"_s);
            QCOMPARE(studio->type, typeName);
            QCOMPARE(studio->pageFormat, format);
            QCOMPARE(int(studio->sample.index()), sampleKind);
            if (const auto *labels = std::get_if<QList<BarcodeJobSheetModel>>(&studio->sample)) {
                QCOMPARE(labels->size(), 1);
                QCOMPARE(labels->first().labelCount, 5);
                QCOMPARE(labels->first().labelJobSheet.jobSheetNo, u"JS-2"_s);
            }
            if (const auto *items = std::get_if<QList<BarcodeItemModel>>(&studio->sample)) {
                QCOMPARE(items->size(), 1);
                QCOMPARE(items->first().itemName, u"Soap"_s);
                QCOMPARE(items->first().labelCount, 5);
                QCOMPARE(items->first().salePrice, 30.0);
                QCOMPARE(items->first().subSku, u"SOAP-1"_s);
            }
        } else {
            const auto *legacy = std::get_if<route_args::InvoiceStudio>(&*arguments);
            QVERIFY(legacy);
            QVERIFY(legacy->isEdit);
            QCOMPARE(legacy->type, typeName);
            QCOMPARE(legacy->pageFormat.value_or(u"-"_s), format);
            QCOMPARE(int(legacy->sample.index()), sampleKind);
        }
    }

    // A product without variations: prices 0 and an empty sub-SKU.
    void productWithoutVariations()
    {
        serveDesigns({});
        InvoiceGalleryController c(samplesOf(1));
        c.setVersion2(true);
        QCoro::waitFor(c.selectTypeHandler(typeIndex(TemplateTypes::Barcode)));
        const auto arguments = c.designerArguments(TemplateModel(), 0);
        QVERIFY(arguments);
        const auto &items = std::get<QList<BarcodeItemModel>>(
            std::get<route_args::DesignStudio>(*arguments).sample);
        QCOMPARE(items.first().itemName, u"Loose Tea"_s);
        QCOMPARE(items.first().salePrice, 0.0);
        QCOMPARE(items.first().mrpPrice, 0.0);
        QCOMPARE(items.first().purchasePrice, 0.0);
        QCOMPARE(items.first().subSku, u""_s);
        QCOMPARE(c.samplePicker().rows.first().subtitle, formatting::amount(0));
    }

    // The picker of vouchers: "JOURNAL" shows the journals at once and the next opening
    // starts there; a row opens the designer with that voucher.
    void voucherPicker()
    {
        serveDesigns({designOf(u"V1"_s, u"Voucher"_s, 2)});
        InvoiceGalleryView *view = openGallery(route_args::InvoiceGallery{.isV2 = true});
        QVERIFY(view);
        QCoro::waitFor(gallery()->selectTypeHandler(typeIndex(TemplateTypes::Voucher)));
        QCOMPARE(gallery()->ownTemplates.size(), 1);
        InvoiceGalleryController *c = gallery();
        c->samplePayments.assign(vouchers(u"PAY-"_s, 2));
        c->sampleJournals.assign(vouchers(u"JRN-"_s, 3));
        CustomDialogue *dialog = selectBillModelDialog(c, c->ownTemplates.at(0), view);
        QVERIFY(dialog);
        auto *picker = dialog->findChild<SamplePickerView *>();
        QVERIFY(picker);
        QCOMPARE(picker->heading(), u"Select  Voucher"_s);
        QCOMPARE(picker->voucherButtons().size(), 3);
        QCOMPARE(picker->rows().size(), 2);
        qobject_cast<QAbstractButton *>(picker->voucherButtons().at(2))->click();
        QTRY_COMPARE(picker->rows().size(), 3);
        delete dialog;
        dialog = selectBillModelDialog(c, c->ownTemplates.at(0), view);
        picker = dialog->findChild<SamplePickerView *>();
        QCOMPARE(picker->rows().size(), 3);
        QTest::mouseClick(picker->rows().at(1), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/design-studio"_s);
        const auto opened = PageStack::arguments(routes::designStudio);
        QVERIFY(opened);
        QCOMPARE(std::get<VoucherModel>(opened->sample).voucherNo, u"JRN-2"_s);
        QCOMPARE(opened->templateModel.id, u"V1"_s);
    }

    // The cards: "Edit" and "Apply" (the default's "Default" filled, doing nothing) with the
    // right to change settings, "Import" on shared ones, no buttons without the right; a
    // template without a thumbnail shows the placeholder and no eye.
    void cards_data()
    {
        QTest::addColumn<bool>("mayModify");
        QTest::newRow("with the right") << true;
        QTest::newRow("without it") << false;
    }
    void cards()
    {
        QFETCH(bool, mayModify);
        if (!mayModify)
            m_session->signInAs({u"View Settings"_s});
        serveDesigns({designOf(u"D"_s, u"Invoice"_s, 2, true, u"http://127.0.0.1:1/d.png"_s),
                      designOf(u"E"_s, u"Invoice"_s, 2)});
        InvoiceGalleryView *view = openGallery(route_args::InvoiceGallery{.isV2 = true});
        QVERIFY(view);
        QTRY_COMPARE(view->grid()->builtTiles().size(), 2);
        auto *withDefault = qobject_cast<TemplateCardOffline *>(view->grid()->tileAt(0));
        auto *plain = qobject_cast<TemplateCardOffline *>(view->grid()->tileAt(1));
        QVERIFY(withDefault && plain);
        QVERIFY(withDefault->isDefault());
        QVERIFY(plain->picture() == nullptr);
        QVERIFY(plain->findChild<QWidget *>(u"galleryPlaceholder"_s));
        // A thumbnail that cannot be loaded: the placeholder icon, no eye.
        QTRY_COMPARE(withDefault->picture()->state(), NetworkImage::State::failed);
        QVERIFY(!withDefault->viewButton()->isVisible());
        QCOMPARE(withDefault->editButton() != nullptr, mayModify);
        QCOMPARE(plain->applyButton() != nullptr, mayModify);
        QVERIFY(view->syncButton()->isVisible());
        if (mayModify) {
            QCOMPARE(withDefault->applyButton()->options().title, u"Default"_s);
            QCOMPARE(plain->applyButton()->options().title, u"Apply"_s);
            withDefault->applyButton()->click();
            QTest::qWait(50);
            QVERIFY(!CustomDialogue::topmost());
        }
        serveDesigns({designOf(u"S"_s, u"Invoice"_s, 2)});
        QCoro::waitFor(gallery()->switchSource(1));
        QTRY_VERIFY(qobject_cast<TemplateCardOnline *>(view->grid()->tileAt(0)));
        auto *shared = qobject_cast<TemplateCardOnline *>(view->grid()->tileAt(0));
        QCOMPARE(shared->importButton() != nullptr, mayModify);
        QVERIFY(!shownButton(shared, u"Edit"_s) && !shownButton(shared, u"Apply"_s));
    }

    // Empty, failed and loaded grids under the type strip.
    void states()
    {
        m_session->server().onJson(u"GET"_s, designsPath(), 500, "{}");
        InvoiceGalleryView *view = openGallery(std::nullopt);
        QVERIFY(view);
        QTRY_COMPARE(view->state(), ScreenBase::State::error);
        serveDesigns({});
        view->refresh();
        QTRY_COMPARE(view->state(), ScreenBase::State::empty);
        QVERIFY(view->typeStrip()->isVisible());
        serveDesigns({designOf(u"A"_s, u"Invoice"_s, 1)});
        view->refresh();
        QTRY_COMPARE(view->state(), ScreenBase::State::content);
    }

    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QList<QByteArray> designs;
        for (int i = 0; i < 7; ++i)
            designs.append(designOf(u"T%1"_s.arg(i), u"Invoice"_s, 2, i == 0));
        serveDesigns(designs);
        InvoiceGalleryView *view = openGallery(route_args::InvoiceGallery{.isV2 = true}, size);
        QVERIFY(view);
        QTRY_VERIFY(view->grid()->builtTiles().size() >= 2);
        QTRY_VERIFY(!gallery()->isLoading());
        const QString missing = look_test::missingFrom(
            view, {u"Design Studio"_s, u"Sync"_s, u"Edit"_s, u"Apply"_s, u"Default"_s});
        QCOMPARE(view->sourceControl()->label(0), u"Offline"_s);
        QCOMPARE(view->sourceControl()->label(1), u"Online"_s);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString name =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"invoice-gallery-"_s + name);
        QList<SaleModel> bills = sales(3);
        for (SaleModel &bill : bills) {
            AccountModel customer;
            customer.name = u"Anil Traders"_s;
            bill.customer = customer;
        }
        gallery()->sampleSales.assign(bills);
        CustomDialogue *picker =
            selectBillModelDialog(gallery(), gallery()->ownTemplates.at(0), view);
        QTRY_COMPARE(picker->findChild<SamplePickerView *>()->rows().size(), 3);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"invoice-gallery-picker-"_s + name);
        delete CustomDialogue::topmost();
        viewImageDialog(u"http://127.0.0.1:1/none.png"_s, view);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"invoice-gallery-thumbnail-"_s + name);
    }

private:
    static QStringList view_labels()
    {
        QStringList labels;
        for (TemplateTypes type : templateTypesInOrder())
            labels.append(InvoiceGalleryController::getCategoryName(templateTypeName(type)));
        return labels;
    }
};

ORVANE_TEST_MAIN(TstInvoiceGallery)
#include "tst_invoice_gallery.moc"
