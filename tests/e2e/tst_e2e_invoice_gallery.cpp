// The template gallery in the whole program against the demo server, driven by clicks: the side
// menu's "Settings", "Voucher" and "Design Studio V2" open it; "Online" lists the shared
// designs and "Import" copies one into the business; back on "Offline" the copy is listed and
// "Apply" makes it the default, which the sync writes into the store printing reads; the sync
// of "Voucher Template" writes only vouchers with their pictures inside the cache; "Edit" and a
// sample open the designer, and Esc comes back.
#include "app/helpers/shared_pref.h"
#include "app/main_window.h"
#include "app/modules/design_studio/views/design_studio_view.h"
#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/views/gallery_dialogs.h"
#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/invoice_gallery/views/template_card.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/view_pills.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestE2eInvoiceGallery : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void browseImportApplySyncAndEdit();

private:
    static QAbstractButton *shownButton(QWidget *root, const QString &text)
    {
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }
    static bool answer(const QString &text)
    {
        CustomDialogue *top = nullptr;
        if (!QTest::qWaitFor([&] { return (top = CustomDialogue::topmost()) && top->isVisible(); },
                             e2e::stepWaitMs))
            return false;
        QAbstractButton *b = shownButton(top, text);
        if (!b)
            return false;
        e2e::heldClick(b);
        return true;
    }
    InvoiceGalleryView *gallery() const
    {
        return e2e::visibleIn<InvoiceGalleryView>(m_window.get());
    }
    InvoiceGalleryController *controller() const
    {
        return Container::find<InvoiceGalleryController>();
    }
    // The card of the shown source whose title is `title`, scrolled into view.
    QWidget *card(const QString &title) const
    {
        InvoiceGalleryView *view = gallery();
        if (!view)
            return nullptr;
        const bool own = controller()->sourceIndex() == 0;
        const RxList<TemplateModel> &list =
            own ? controller()->ownTemplates : controller()->sharedTemplates;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).title == title) {
                view->grid()->ensureVisible(i);
                return view->grid()->tileAt(i);
            }
        }
        return nullptr;
    }
    static QJsonArray storedList(const QString &key)
    {
        const std::optional<QString> text = QCoro::waitFor(SharedPref::readString(key));
        return QJsonDocument::fromJson(text.value_or(QString()).toUtf8()).array();
    }
    void tapSegment(int index)
    {
        SegmentedControlWithActions *source = gallery()->sourceControl();
        e2e::heldClick(source, source->segmentRect(index).center());
    }
    void tapType(int index)
    {
        ViewPills *types = gallery()->typeStrip();
        e2e::heldClick(types, types->pillRect(index).center());
    }
};

void TestE2eInvoiceGallery::browseImportApplySyncAndEdit()
{
    using e2e::heldClick;
    using e2e::stepWaitMs;

    // Settings, its "Voucher" section, then "Design Studio V2".
    QVERIFY(e2e::clickMenu(m_window.get(), u"Settings"_s));
    QAbstractButton *voucher = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(voucher, shownButton(m_window.get(), u"Voucher"_s)), stepWaitMs);
    heldClick(voucher);
    SettingsButtonV2 *v2 = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(v2,
                                   [&]() -> SettingsButtonV2 * {
                                       for (auto *b : m_window->findChildren<SettingsButtonV2 *>())
                                           if (b->isVisible() && b->text() == u"Design Studio V2"_s)
                                               return b;
                                       return nullptr;
                                   }()),
                             stepWaitMs);
    heldClick(v2);
    QTRY_VERIFY_WITH_TIMEOUT(gallery() != nullptr, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(controller()->ownTemplates.size() > 0 && !controller()->isLoading(),
                             stepWaitMs);
    QVERIFY(controller()->isVersion2());
    QTRY_VERIFY_WITH_TIMEOUT(!gallery()->grid()->builtTiles().isEmpty(), stepWaitMs);
    screenshot(u"e2e_invoice_gallery_offline_1366x768"_s);

    // "Online": the shared designs, each with "Import" only.
    tapSegment(1);
    QTRY_VERIFY_WITH_TIMEOUT(controller()->sharedTemplates.size() > 0 && !controller()->isLoading(),
                             stepWaitMs);
    QWidget *modern = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(modern, card(u"Gallery: Modern A4"_s)), stepWaitMs);
    auto *online = qobject_cast<TemplateCardOnline *>(modern);
    QVERIFY(online && online->importButton());
    QVERIFY(!shownButton(online, u"Edit"_s));
    QTest::qWait(300); // the thumbnails arrive
    screenshot(u"e2e_invoice_gallery_online_1366x768"_s);
    heldClick(online->importButton());
    QVERIFY(answer(u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Importing Success"_s), stepWaitMs);
    QCOMPARE(controller()->sourceIndex(), 1);

    // "Offline": the copy is listed; "Apply" makes it the default and syncs.
    tapSegment(0);
    QWidget *copied = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(copied, card(u"Gallery: Modern A4"_s)), stepWaitMs);
    auto *own = qobject_cast<TemplateCardOffline *>(copied);
    QVERIFY(own && own->applyButton());
    heldClick(own->applyButton());
    QVERIFY(answer(u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Default applied successfully"_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Syncing Success"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(found(copied, card(u"Gallery: Modern A4"_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        qobject_cast<TemplateCardOffline *>(card(u"Gallery: Modern A4"_s)) &&
            qobject_cast<TemplateCardOffline *>(card(u"Gallery: Modern A4"_s))->isDefault(),
        stepWaitMs);
    bool defaultWritten = false;
    for (const QJsonValue &t : storedList(u"invoiceTemplateList"_s)) {
        QCOMPARE(t[u"type"_s].toString(), u"Invoice"_s);
        if (t[u"title"_s] == u"Gallery: Modern A4"_s && t[u"isDefault"_s].toBool()) {
            defaultWritten = true;
            // The import sends no list of pictures: the copy's is empty.
            QCOMPARE(t[u"externalImages"_s].toArray().size(), 0);
        }
    }
    QVERIFY(defaultWritten);

    // "Voucher Template": the sync writes only vouchers; the picture of each stays in the cache.
    m_toasts->clear();
    tapType(int(templateTypesInOrder().indexOf(TemplateTypes::Voucher)));
    QTRY_VERIFY_WITH_TIMEOUT(
        controller()->selectedTypeName() == u"Voucher"_s && !controller()->isLoading(), stepWaitMs);
    heldClick(gallery()->syncButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Syncing Success"_s), stepWaitMs);
    const QJsonArray vouchers = storedList(u"paymentVoucherTemplateList"_s);
    QVERIFY(!vouchers.isEmpty());
    bool sealCached = false;
    for (const QJsonValue &t : vouchers) {
        QCOMPARE(t[u"type"_s].toString(), u"Voucher"_s);
        for (const QJsonValue &image : t[u"externalImages"_s].toArray()) {
            QVERIFY(image[u"devicePath"_s].toString().contains(u"/.cache/"_s));
            sealCached = true;
        }
    }
    QVERIFY(sealCached);

    // "Edit" on an invoice and a sale of the picker open the designer; Esc comes back.
    tapType(0);
    QTRY_VERIFY_WITH_TIMEOUT(controller()->selectedTypeName() == u"Invoice"_s &&
                                 controller()->sampleSales.size() > 0,
                             stepWaitMs);
    QWidget *tax = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(tax, card(u"Tax Invoice A4"_s)), stepWaitMs);
    heldClick(qobject_cast<TemplateCardOffline *>(tax)->editButton());
    SamplePickerView *picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, e2e::visibleAnywhere<SamplePickerView>()), stepWaitMs);
    QCOMPARE(picker->heading(), u"Select Bill"_s);
    QVERIFY(!picker->rows().isEmpty());
    screenshot(u"e2e_invoice_gallery_picker_1366x768"_s);
    heldClick(picker->rows().first());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/design-studio"_s, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<DesignStudioView>(m_window.get()), stepWaitMs);
    QTest::qWait(300);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/invoice-gallery"_s, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"/invoice-gallery"_s, stepWaitMs);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eInvoiceGallery, e2e::runInOwnProfile<TestE2eInvoiceGallery>)
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "tst_e2e_invoice_gallery.moc"
