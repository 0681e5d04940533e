// A job sheet's page against the fake server: its three layouts and their quick actions, the
// panels' texts and colours for the sheets a shop has (new, in progress, invoiced and paid or
// due), the actions' refusals and reloads, the day headings of the logs, and the gallery.
#include "../../widgets/look_test_support.h"
#include "../repairs/repairs_test_support.h"
#include "app/core/container.h"
#include "app/helpers/customer_details_card.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/repair_helper/repair_call_logs.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/repair_details_screens.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/modules/repair_details/widgets/activity_log_widget.h"
#include "app/modules/repair_details/widgets/repair_detail_panels.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/print_template_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

// What every stored product carries.
#define PRODUCT_KEYS                                                                               \
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,)"           \
    R"("comboLines":[],"images":[],"badges":[],"tags":[])"

namespace {

QByteArray localStamp(const QDateTime &at)
{
    return at.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s).toUtf8();
}

// A sheet in progress: spares of several statuses (one with an original part), private and
// public notes with files, status logs over two days, follow-ups, five custom-field values.
QByteArray inProgressSheet(const QByteArray &extra = {})
{
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray today1 = localStamp(QDateTime(now.date(), QTime(9, 0)));
    const QByteArray today2 = localStamp(QDateTime(now.date(), QTime(9, 30)));
    const QByteArray yesterday = localStamp(QDateTime(now.date().addDays(-1), QTime(16, 0)));
    return R"({"success":true,"data":{"_id":"j1","jobSheetNo":"JS-7","status":"Received",)"
           R"("createdAt":")" +
           yesterday +
           R"(","customer":{"_id":"c1","name":"Asha Rao","phone":9876543210},)"
           R"("device":{"_id":"d1","name":"Galaxy","type":"MOBILE"},)"
           R"("deviceModel":{"_id":"m1","name":"S21","brand":{"_id":"b1","name":"Samsung"}},)"
           R"("serialNumber":"IMEI-1","password":"4321","estimatedCost":1500,)"
           R"("accessories":[{"_id":"a1","name":"Charger"}],)"
           R"("checkList":[{"title":"Screen","value":true},{"title":"Buttons","value":false},)"
           R"({"title":"Camera"}],)"
           R"("sparesUsed":[{"_id":"sp1","item":{"_id":"p1","name":"Display",)" PRODUCT_KEYS
           R"(},"qty":2,"cost":150,)"
           R"("salePrice":400,"currentStatus":"Received By Technician",)"
           R"("originalSpare":{"partName":"Old display","quantity":1,"isVerified":true}},)"
           R"({"_id":"sp2","item":{"_id":"p2","name":"Glue",)" PRODUCT_KEYS
           R"(},"qty":1,"cost":10,"salePrice":20,)"
           R"("currentStatus":"Requested"}],)"
           R"("notes":[{"_id":"n1","title":"Back cover","description":"Loose","isPrivate":true,)"
           R"("date":")" +
           today1 +
           R"(","addedBy":{"_id":"u1","name":"Ravi"},"attachments":[]},)"
           R"({"_id":"n2","title":"Nobody","description":"No author","isPrivate":false}],)"
           R"("logs":[{"_id":"l1","type":"StatusChangeLog","status":"New","title":"Yesterdays",)"
           R"("date":")" +
           yesterday +
           R"(","user":{"_id":"u1","name":"Ravi"}},)"
           R"({"_id":"l2","type":"NoteLog","title":"Morning","date":")" +
           today1 +
           R"(","user":{"_id":"u1","name":"Ravi"}},)"
           R"({"_id":"l3","type":"StatusChangeLog","status":"Received","title":"Later",)"
           R"("date":")" +
           today2 +
           R"(","user":{"_id":"u1","name":"Ravi"}},)"
           R"({"_id":"l4","type":"StatusChangeLog","title":"Undated"}],)"
           R"("followUpLogs":[{"_id":"f1","addedBy":{"_id":"u1","name":"Ravi"},"date":")" +
           today1 +
           R"(","outcome":"Answered","direction":"Incoming","description":"Asked"}],)"
           R"("dataLines":[{"key":"Colour","value":"Blue"},{"key":"Shelf","value":"B2"},)"
           R"({"key":"Box","value":""},{"key":"Case","value":"Yes"},{"key":"Tag","value":"T9"}],)"
           R"("attachments":["http://127.0.0.1:1/a.png","http://127.0.0.1:1/b.png",)"
           R"("http://127.0.0.1:1/c.png","http://127.0.0.1:1/d.png"],)"
           R"("isInvoicable":false)" +
           extra + "}}";
}

// A sheet moved through more statuses than a screen of steps shows, with a note and a spare.
QByteArray longHistorySheet()
{
    QByteArray logs;
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < 80; ++i) {
        if (i > 0)
            logs += ',';
        logs += R"({"_id":"l)" + QByteArray::number(i) +
                R"(","type":"StatusChangeLog","status":"Received","title":"Moved","date":")" +
                localStamp(start.addSecs(i * 3600)) + R"(","user":{"_id":"u1","name":"Ravi"}})";
    }
    return R"({"success":true,"data":{"_id":"j1","jobSheetNo":"JS-9","status":"Received",)"
           R"("notes":[{"_id":"n1","title":"Back cover","description":"Loose","isPrivate":true,)"
           R"("addedBy":{"_id":"u1","name":"Ravi"},"attachments":[]}],)"
           R"("sparesUsed":[{"_id":"sp1","item":{"_id":"p1","name":"Display",)" PRODUCT_KEYS
           R"(},"qty":2,"cost":150,"salePrice":400,"currentStatus":"Requested"}],)"
           R"("logs":[)" +
           logs + "]}}";
}

QByteArray invoicedSheet(bool paid)
{
    return R"({"success":true,"data":{"_id":"j2","jobSheetNo":"JS-8","status":"Received",)"
           R"("isInvoiced":true,"isInvoicable":true,"invoice":{"_id":"s9","invoiceNo":"INV-9",)"
           R"("saleDate":"2025-03-04T10:00:00.000Z","customer":{"_id":"c1","name":"Asha Rao"},)"
           R"("isSaleReturn":false,"status":"final","isQuotation":false,"paymentStatus":"due",)"
           R"("saleType":"Sales","taxableValue":0,"taxValue":0,"discount":0,"roundOffAmount":0,)"
           R"("isPaid":)" +
           QByteArray(paid ? "true" : "false") + R"(,"finalTotal":1500,"dueAmount":)" +
           QByteArray(paid ? "0" : "650") +
           R"(,"paymentLines":[{"_id":"t1","date":"2025-03-05T10:00:00.000Z"}]}}})";
}

QStringList texts(const QWidget *root, const QString &name)
{
    QStringList out;
    for (const CustomText *t : root->findChildren<CustomText *>(name))
        out.append(t->text());
    return out;
}

// The titles of the panels named `name`: a panel paints its title and is known by it.
QStringList panelTitles(const QWidget *root, const QString &name)
{
    QStringList out;
    for (const QWidget *panel : root->findChildren<QWidget *>(name))
        out.append(panel->accessibleName());
    return out;
}

} // namespace

// A large page over its own controller, as a route opens it: its first load out, the
// loading state shown. The reply is given with reply().
struct Awaiting
{
    RepairDetailsController *controller = new RepairDetailsController(std::nullopt);
    std::unique_ptr<RepairDetailsView> view;
    QPointer<QObject> preparing;

    Awaiting()
    {
        controller->jobSheet.isLoading = true;
        Container::put(controller);
        view = std::make_unique<RepairDetailsView>(RepairDetailsView::Layout::large);
        view->resize(1366, 800);
        view->show();
        preparing = view->findChild<QObject *>(u"firstFrameWarmUp"_s);
    }
    ~Awaiting()
    {
        view.reset();
        Container::remove<RepairDetailsController>({}, true);
    }
    void reply()
    {
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.jobSheetNo = u"JS-0042"_s;
        sheet.status = u"Received"_s;
        AccountModel customer;
        customer.id = u"c1"_s;
        customer.name = u"Fathima Traders"_s;
        customer.phone = 9876543210;
        sheet.customer = customer;
        controller->jobSheet.update([&sheet](JobSheetModel &r) { r = sheet; });
        controller->jobSheet.isLoading = false;
    }
    // The customer buttons of the frame the reply shows, and the top left of its panels (their
    // badge, title and first column of values: the second column's place follows the panel's
    // width, which follows the page's scroll bar).
    QList<QImage> frame() const
    {
        QList<QImage> pictures;
        for (const QString &name :
             {u"jobSheetInfo"_s, u"deviceInfo"_s, u"Call"_s, u"Copy phone number"_s, u"WhatsApp"_s})
            if (auto *w = view->findChild<QWidget *>(name))
                pictures.append(
                    w->grab(QRect(0, 0, qMin(w->width(), 220), qMin(w->height(), 120))).toImage());
        return pictures;
    }
};

class TstRepairDetailsView : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    void switchFeatures(bool on, const QString &jobSheetLabel = {})
    {
        BusinessSettings settings = m_s.fixture->session().businessSettings();
        for (const char *key :
             {"preRepairCheckList", "postRepairCheckList", "attachments", "password",
              "estimatedCost", "conditionOfTheProduct", "problemReportedByCustomer",
              "commentByTechnician", "remarks", "expectedDeliveryDate"})
            settings.repairModuleSettings.features[QString::fromLatin1(key)].isEnabled = on;
        if (!jobSheetLabel.isEmpty()) {
            RepairLabels labels;
            labels.jobSheet = jobSheetLabel;
            labels.preRepairCheckList = u"Check List"_s;
            labels.postRepairCheckList = u"Quality Check List"_s;
            labels.attachments = u"Attachments"_s;
            labels.technician = u"Servicer"_s;
            settings.repairModuleSettings.labels = labels;
        }
        m_s.fixture->session().businessSettings = settings;
    }

    void putStatuses()
    {
        auto *statuses = Container::find<RepairStatusController>();
        if (!statuses) {
            statuses = new RepairStatusController;
            Container::put(statuses);
        }
        statuses->repairStatusList.update([](QList<RepairStatusModel> &list) {
            RepairStatusModel received;
            received.name = u"Received"_s;
            received.color = u"0xFF7C5EE9"_s;
            list = {received};
        });
    }

    // The page pushed on `id` at `width`, once its sheet is shown.
    RepairDetailsView *open(const QString &id, int width)
    {
        m_s.navigator->resize(width, 800);
        if (id.isEmpty())
            PageStack::push(routes::repairDetails);
        else
            PageStack::push(routes::repairDetails, {id});
        RepairDetailsView *view = nullptr;
        const auto found = [&] {
            QWidget *top = m_s.navigator->currentWidget();
            view = top ? top->findChild<RepairDetailsView *>() : nullptr;
            return view && view->state() == ScreenBase::State::content;
        };
        if (!QTest::qWaitFor(found, 5000)) {
            qWarning() << "not shown:" << m_s.toasts().texts();
            return nullptr;
        }
        // The logs below the fold come on the turn after the first frame that shows them.
        // Not asserted here: each test asserts on the logs it expects.
        static_cast<void>(QTest::qWaitFor(
            [&] { return view->findChild<QWidget *>(u"statusChangeLogs"_s); }, 3000));
        return view;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        putStatuses();
        switchFeatures(true);
        registerRepairDetailsScreens();
    }
    void cleanup() { m_s.stop(); }

    // Each width has its layout: the large one six quick actions, the others five; the bar's
    // actions on the larger two, the sheet's entries on the small one.
    // Under a status history taller than the screen, the panels that follow the steps (the
    // notes on a large window; the parts used, notes and check lists on a small one) come on the
    // turn after the first frame, and are all there once it has come.
    void panelsUnderALongHistory_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("place");
        QTest::newRow("large") << 1366 << u"deferredNotes"_s;
        QTest::newRow("small") << 700 << u"deferredPanels"_s;
    }
    void panelsUnderALongHistory()
    {
        QFETCH(int, width);
        QFETCH(QString, place);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, longHistorySheet());
        RepairDetailsView *view = open(u"j1"_s, width);
        QVERIFY(view);
        QVERIFY(view->findChild<QWidget *>(place));
        QTRY_VERIFY(view->findChild<QWidget *>(u"notesPanel"_s));
        QCOMPARE(view->findChildren<QWidget *>(u"noteCard"_s).size(), 1);
        QCOMPARE(view->findChildren<QWidget *>(u"partsUsed"_s).size(), 1);
        QTRY_COMPARE(view->findChildren<QWidget *>(u"stepRow"_s).size(), 81);
        auto *title = view->findChild<CustomText *>(u"noteTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Back cover"_s);
        auto *spare = view->findChild<CustomText *>(u"spareName"_s);
        QVERIFY(spare);
        QCOMPARE(spare->text(), u"Display"_s);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("quick");
        QTest::newRow("large") << 1366 << int(RepairDetailsView::Layout::large) << 6;
        QTest::newRow("medium") << 1000 << int(RepairDetailsView::Layout::medium) << 5;
        QTest::newRow("small") << 700 << int(RepairDetailsView::Layout::small) << 5;
    }
    void layouts()
    {
        QFETCH(int, width);
        QFETCH(int, layout);
        QFETCH(int, quick);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, width);
        QVERIFY(view);
        QCOMPARE(int(view->layout()), layout);
        const QList<FakeServer::Request> asked =
            m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].rawQuery, u"_id=j1&location=L1"_s);
        QCOMPARE(view->title(), u"Job Sheet Details"_s);
        QStringList shown;
        for (const QuickActionButton *b : view->findChildren<QuickActionButton *>())
            shown.append(b->text());
        QCOMPARE(shown.size(), quick);
        QCOMPARE(shown, view->quickActionTitles());
        QVERIFY(!shown.contains(u"Send Notification"_s) || quick == 6);
        // Every quick action works; "Call Log" opens the sheet's follow-up panel.
        QuickActionButton *callLog = nullptr;
        for (QuickActionButton *b : view->findChildren<QuickActionButton *>()) {
            QVERIFY2(b->isEnabled(), qPrintable(b->text()));
            if (b->text() == u"Call Log"_s)
                callLog = b;
        }
        QVERIFY(callLog);
        QTest::mouseClick(callLog, Qt::LeftButton);
        CustomDialogue *panel = nullptr;
        QTRY_VERIFY(found(panel, CustomDialogue::topmost()));
        QVERIFY2(look_test::shownTexts(panel).join(u'|').contains(u"Add Follow Up Log #"_s),
                 qPrintable(look_test::shownTexts(panel).join(u'|')));
        CustomDialogue::closeWith(panel, false);
        QTRY_VERIFY(!CustomDialogue::topmost());
        const QStringList actions = view->actionTitles();
        if (layout == int(RepairDetailsView::Layout::small))
            QCOMPARE(actions.mid(actions.indexOf(u"Preview PDF"_s)),
                     (QStringList{u"Preview PDF"_s, u"Print"_s, u"Edit"_s, u"Add Spares"_s,
                                  u"View Invoice"_s, u"Generate Invoice"_s}));
        else
            QCOMPARE(actions.mid(actions.indexOf(u"Label"_s)),
                     (QStringList{u"Label"_s, u"Print"_s, u"Edit"_s, u"Add Spares"_s,
                                  u"Generate Invoice"_s, u"View Invoice"_s, u"Estimate"_s}));
    }

    // Opened on no sheet: nothing is asked and every panel shows its empty state.
    void emptyPanels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("attachments");
        QTest::newRow("large") << 1366 << u"No Files or Attachments Available"_s;
        QTest::newRow("small") << 700 << u"No Attachments Found"_s;
    }
    void emptyPanels()
    {
        QFETCH(int, width);
        QFETCH(QString, attachments);
        RepairDetailsView *view = open(QString(), width);
        QVERIFY(view);
        QVERIFY(m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).isEmpty());
        const QStringList empty = texts(view, u"emptyText"_s);
        for (const QString &expected :
             {u"No Check List Data Found"_s, u"Quality Check List Not Performed Yet"_s,
              u"No Parts Used"_s, u"The Invoice Has Not Been Generated Yet"_s,
              u"You Can Add Notes Here for Future Reference"_s, attachments,
              u"No Job Sheet Logs Found"_s, u"No Followup Logs Found"_s})
            QVERIFY2(empty.contains(expected), qPrintable(expected + u" in "_s + empty.join(u'|')));
        QCOMPARE(texts(view, u"noAccessories"_s), QStringList{u"No Accessories Attached"_s});
        QVERIFY(view->findChild<QPushButton *>(u"addReport"_s));
        QVERIFY(!view->findChild<QWidget *>(u"editQualityCheck"_s));
        QVERIFY(!view->findChild<CustomerDetailsCard *>());
    }

    // A quick action's face is kept per look and copied: it must be the style's own face in each
    // state and look, and follow a button that changes state (a kept face of the state before
    // would show a greyed action as usable).
    void quickActionFaces_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("greyedAfterPaint");
        QTest::newRow("light") << false << true << false;
        QTest::newRow("light, greyed") << false << false << false;
        QTest::newRow("dark") << true << true << false;
        QTest::newRow("dark, greyed") << true << false << false;
        QTest::newRow("greyed once painted") << false << true << true;
    }
    void quickActionFaces()
    {
        QFETCH(bool, dark);
        QFETCH(bool, enabled);
        QFETCH(bool, greyedAfterPaint);
        SessionFixture::useTheme(1, dark);
        const QString icon = u":/assets/icons/history.svg"_s;
        QWidget host;
        auto *row = new QHBoxLayout(&host);
        auto *kept = new QuickActionButton(u"Change Status"_s, icon,
                                           enabled ? [] {} : std::function<void()>{});
        // The same button as the style paints it.
        auto *plain = new QPushButton(u"Change Status"_s);
        plain->setObjectName(u"quickAction"_s);
        setThemeRole(plain, u"outlined"_s);
        plain->setIcon(QIcon(QPixmap::fromImage(SvgPicture::renderAsset(
            icon, QSizeF(16, 16), plain->devicePixelRatioF(), ThemeHelper::roles().primary))));
        plain->setFixedHeight(32);
        plain->setEnabled(enabled);
        for (QPushButton *b : {static_cast<QPushButton *>(kept), plain}) {
            b->setFixedWidth(180);
            row->addWidget(b);
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        if (greyedAfterPaint) {
            static_cast<void>(kept->grab());
            kept->setEnabled(false);
            plain->setEnabled(false);
        }
        const QImage face = kept->grab().toImage();
        QCOMPARE(face, plain->grab().toImage());
        if (greyedAfterPaint) {
            kept->setEnabled(true);
            QVERIFY(kept->grab().toImage() != face);
        }
    }

    // An entry paints its avatar and its rule itself, where the layout puts them: the circle in
    // one of the avatar colours at the entry's top left, the hairline just above the stamp.
    void logEntryPaintsItsAvatarAndRule_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void logEntryPaintsItsAvatarAndRule()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        RepairLogModel log;
        log.type = u"StatusChangeLog"_s;
        log.title = u"Checked the board"_s;
        log.description = u"Cleaned the contacts"_s;
        UserModel ravi;
        ravi.name = u"Ravi"_s;
        log.user = ravi;
        log.date = DateTimeValue::local(QDateTime::currentDateTime().addSecs(-600));
        StatusChangeLogWidget logs({log}, false, {});
        logs.resize(420, 300);
        logs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logs));
        auto *entry = logs.findChild<QWidget *>(u"logEntry"_s);
        QVERIFY(entry);
        const QImage face = entry->grab().toImage();
        // The circle's left side, clear of its letters; the card's margin is 10.
        const QRgb circle = face.pixel(16, 35);
        QVERIFY2(std::find(AvatharHelper::colors.begin(), AvatharHelper::colors.end(), circle) !=
                     AvatharHelper::colors.end(),
                 qPrintable(QString::number(circle, 16)));
        // The description is the last text widget; the rule lies one spacing (3) under it.
        auto *description = entry->findChild<CustomText *>(u"logDescription"_s);
        QVERIFY(description);
        const int x = description->geometry().left() + 5;
        const int ruleTop = description->geometry().bottom() + 1 + 3;
        const QColor rule = face.pixelColor(x, ruleTop);
        const QColor around = face.pixelColor(x, ruleTop - 1);
        const QColor hairline = ThemeHelper::roles().hairline;
        const auto over = [&](int line, int under) {
            return qRound(line * hairline.alphaF() + under * (1 - hairline.alphaF()));
        };
        QVERIFY2(rule != around, "no rule above the stamp");
        QVERIFY(std::abs(rule.red() - over(hairline.red(), around.red())) <= 1);
        QVERIFY(std::abs(rule.green() - over(hairline.green(), around.green())) <= 1);
        QVERIFY(std::abs(rule.blue() - over(hairline.blue(), around.blue())) <= 1);
    }

    // The byline an entry paints wraps as a text does where it does not fit, and the entry makes
    // room for it: the title starts under the byline's last line on a narrow window.
    void logBylineWrapsOnANarrowEntry()
    {
        RepairLogModel log;
        log.type = u"NoteLog"_s;
        log.title = u"Checked"_s;
        UserModel user;
        user.name = u"Ravindranath Krishnamurthy Venkataraman"_s;
        log.user = user;
        log.date = DateTimeValue::local(QDateTime::currentDateTime().addSecs(-600));
        StatusChangeLogWidget logs({log}, true, {});
        logs.resize(200, 400);
        logs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logs));
        auto *title = logs.findChild<CustomText *>(u"logTitle"_s);
        QVERIFY(title);
        const QString byline =
            user.name.value() + u" \u2022  "_s + getDateTimeDuration(log.date->dateTime());
        CustomText reference(byline, CustomText::style(12, 400));
        const int bylineHeight = reference.heightForWidth(title->width());
        QVERIFY2(bylineHeight > reference.heightForWidth(10'000), "the byline fits");
        // Under the card's margin, the byline's lines and the column's spacing, and no line
        // lower.
        const int under = 10 + bylineHeight + 3;
        QVERIFY2(title->geometry().top() >= under &&
                     title->geometry().top() < under + bylineHeight / 4,
                 qPrintable(QString::number(title->geometry().top())));
    }

    // With every feature off neither check-list panel nor the attachments show; the logs and the
    // quick actions stay.
    void featuresOff()
    {
        switchFeatures(false);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, 1366);
        QVERIFY(view);
        QVERIFY(!view->findChild<QWidget *>(u"checkListPanel"_s));
        QVERIFY(!view->findChild<QWidget *>(u"qualityCheckPanel"_s));
        QVERIFY(!view->findChild<QWidget *>(u"attachmentsPanel"_s));
        QVERIFY(!view->findChild<QWidget *>(u"passwordItem"_s));
        QVERIFY(view->findChild<QWidget *>(u"logsPanel"_s));
        QCOMPARE(view->findChildren<QuickActionButton *>().size(), 6);
    }

    // A business's caption for the job sheet titles the page and its logs.
    void ownLabel()
    {
        switchFeatures(true, u"Ticket"_s);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, 1366);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Ticket Details"_s);
        QCOMPARE(panelTitles(view, u"logsPanel"_s), QStringList{u"Ticket Logs"_s});
        QCOMPARE(panelTitles(view, u"complaintInfo"_s), QStringList{u"Ticket Issue"_s});
    }

    // What the panels show of a sheet in progress, large and small.
    void panels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("large") << 1366;
        QTest::newRow("small") << 700;
    }
    void panels()
    {
        QFETCH(int, width);
        const bool small = width < 768;
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, width);
        QVERIFY(view);
        QCOMPARE(texts(view, u"estimatedCost"_s), QStringList{u"1500.00"_s});
        QCOMPARE(texts(view, u"servicerLine"_s),
                 QStringList{small ? u"Servicer: Not Assigned"_s : u"Servicer: "_s});
        QCOMPARE(texts(view, u"advice"_s), QStringList{small ? u"No Comments"_s : u"N/A"_s});
        QCOMPARE(texts(view, u"problem"_s), QStringList{small ? QString() : u"N/A"_s});
        // Check badges by their answer.
        QStringList badges;
        for (const CheckListStatusWidget *b : view->findChildren<CheckListStatusWidget *>()) {
            badges.append(b->text());
            QCOMPARE(b->colour(),
                     RepairHelpers::checkValueColor(
                         b->text() == u"N/A" ? std::optional<bool>()
                                             : std::optional<bool>(b->text() == u"Yes")));
        }
        QCOMPARE(badges, (QStringList{u"Yes"_s, u"No"_s, u"N/A"_s}));
        QCOMPARE(RepairHelpers::checkValueColor(true).rgba(), 0xFF3BCF88u);
        QCOMPARE(RepairHelpers::checkValueColor(false).rgba(), 0xFFEB6363u);
        QCOMPARE(RepairHelpers::checkValueColor(std::nullopt).rgba(), 0xFF4B5563u);
        // Parts used.
        if (small)
            QCOMPARE(texts(view, u"spareQtyCost"_s), (QStringList{u"2 x 150.0"_s, u"1 x 10.0"_s}));
        else
            QCOMPARE(texts(view, u"spareSerial"_s), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(texts(view, u"spareBillable"_s), (QStringList{u"400.0"_s, u"20.0"_s}));
        QVERIFY(texts(view, u"originalValue"_s).contains(u"1.0"_s));
        QCOMPARE(texts(view, u"spareStatusText"_s),
                 (QStringList{u"Received By Technician"_s, u"Requested"_s}));
        const QList<CustomText *> chips = view->findChildren<CustomText *>(u"spareStatusText"_s);
        QCOMPARE(chips[0]->textColor(), ThemeHelper::roles().primary);
        QCOMPARE(chips[1]->textColor().rgba(), 0xFFF6761Au);
        QVERIFY(view->findChild<QWidget *>(u"partVerified"_s));
        // The device.
        auto *icon = view->findChild<SvgPicture *>(u"deviceIcon"_s);
        QVERIFY(icon);
        QCOMPARE(icon->property("asset").toString(), u"assets/svg/mobile_icon.svg"_s);
        QCOMPARE(texts(view, u"deviceName"_s), QStringList{u"Samsung Galaxy"_s});
        // The password is hidden until revealed.
        QCOMPARE(texts(view, u"passwordValue"_s), QStringList{u"\u2022\u2022\u2022\u2022"_s});
        auto *reveal = view->findChild<QToolButton *>(u"revealPassword"_s);
        QVERIFY(reveal);
        reveal->click();
        QCOMPARE(texts(view, u"passwordValue"_s), QStringList{u"4321"_s});
        // Notes: a note without an author.
        QCOMPARE(texts(view, u"noteAuthor"_s), (QStringList{u"Ravi"_s, u"N/A"_s}));
        QVERIFY(view->findChild<QWidget *>(u"notePrivate"_s));
        QVERIFY(view->findChild<QWidget *>(u"notePublic"_s));
        bool initialN = false;
        for (const AvatharWidget *a : view->findChildren<AvatharWidget *>())
            initialN = initialN || a->shownText() == u"N";
        QVERIFY(initialN);
        // Five custom-field lines: three rows on a wide window, five on a small one.
        auto *other = view->findChild<QWidget *>(u"otherInfo"_s);
        QVERIFY(other);
        QCOMPARE(other->property("rows").toInt(), small ? 5 : 3);
        QVERIFY(texts(view, u"otherInfoValue"_s).contains(u"N/A"_s));
        // The quality check is empty: "Add Report" and no edit button.
        QVERIFY(view->findChild<QPushButton *>(u"addReport"_s));
        // Only status changes can be edited; the undated entry is not shown.
        QCOMPARE(texts(view, u"logTitle"_s),
                 (QStringList{u"Later"_s, u"Morning"_s, u"Yesterdays"_s}));
        QCOMPARE(view->findChildren<QToolButton *>(u"editLog"_s).size(), 2);
        QCOMPARE(texts(view, u"logDayText"_s).mid(0, 2), (QStringList{u"Today"_s, u"Yesterday"_s}));
        QVERIFY(view->findChild<QWidget *>(u"incomingCall"_s));
        QVERIFY(view->findChild<CustomerDetailsCard *>());
        // The status chip in the status's own colour (large only).
        if (!small) {
            auto *chip = view->findChild<CustomText *>(u"statusChipText"_s);
            QVERIFY(chip);
            QCOMPARE(chip->text(), u"Received"_s);
        }
    }

    // The invoice panel of an invoiced sheet, paid or due.
    void invoicePanel_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::newRow("paid") << true;
        QTest::newRow("due") << false;
    }
    void invoicePanel()
    {
        QFETCH(bool, paid);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, invoicedSheet(paid));
        RepairDetailsView *view = open(u"j2"_s, 1366);
        QVERIFY(view);
        const QString symbol = SessionState::instance()->currency().symbol.value_or(u"N/A"_s);
        QCOMPARE(texts(view, u"invoiceNo"_s), QStringList{u"#INV-9"_s});
        QCOMPARE(texts(view, u"invoiceAddedBy"_s), QStringList{u"N/A"_s});
        QCOMPARE(texts(view, u"invoiceCustomer"_s), QStringList{u"Asha Rao"_s});
        auto *state = view->findChild<CustomText *>(u"paymentState"_s);
        QVERIFY(state);
        QCOMPARE(state->text(), paid ? u"Paid"_s : u"Due"_s);
        QCOMPARE(state->textColor(), RepairHelpers::paymentColor(paid));
        QCOMPARE(texts(view, u"paymentAmount"_s),
                 QStringList{symbol + (paid ? u"1500.0"_s : u"650.0"_s)});
        // The strip opens the sale.
        auto *strip = view->findChild<TapArea *>(u"invoiceStrip"_s);
        QVERIFY(strip);
        QTest::mouseClick(strip, Qt::LeftButton);
        QTRY_VERIFY(PageStack::arguments(routes::saleDetail).has_value());
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"s9"_s);
    }

    // What the bar offers follows the sheet's invoice: refused actions stay, greyed, and say why
    // when chosen; the small window's sheet greys nothing.
    void invoiceActions_data()
    {
        QTest::addColumn<bool>("invoiced");
        QTest::newRow("not ready for invoicing") << false;
        QTest::newRow("invoiced") << true;
    }
    void invoiceActions()
    {
        QFETCH(bool, invoiced);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200,
                            invoiced ? invoicedSheet(true) : inProgressSheet());
        RepairDetailsView *view = open(invoiced ? u"j2"_s : u"j1"_s, 1366);
        QVERIFY(view);
        const QStringList titles = view->actionTitles();
        const auto button = [&](const QString &title) {
            return view->actionButtonAt(titles.indexOf(title));
        };
        QWidget *before = m_s.navigator->currentWidget();
        QCOMPARE(button(u"Generate Invoice"_s)->isVisible(), !invoiced);
        QCOMPARE(button(u"Estimate"_s)->isVisible(), !invoiced);
        QCOMPARE(button(u"View Invoice"_s)->isVisible(), invoiced);
        QVERIFY(!button(u"Estimate"_s)->property("greyed").toBool());
        QCOMPARE(button(u"Add Spares"_s)->property("greyed").toBool(), invoiced);
        if (!invoiced) {
            // Spares open their entry over the page, titled with the sheet's number.
            QTest::mouseClick(button(u"Add Spares"_s), Qt::LeftButton);
            CustomDialogue *spares = nullptr;
            QTRY_VERIFY(spares = CustomDialogue::topmost());
            QVERIFY(look_test::shownTexts(spares).contains(u"Add Spares - JS-7"_s));
            spares->reject();
            QTRY_VERIFY(!CustomDialogue::topmost());
            QVERIFY(button(u"Generate Invoice"_s)->property("greyed").toBool());
            QTest::mouseClick(button(u"Generate Invoice"_s), Qt::LeftButton);
            QTRY_VERIFY(m_s.toasts().texts().contains(
                u"Job Sheet Is Not Ready For Invoicing, Please Check Status"_s));
            QCOMPARE(m_s.navigator->currentWidget(), before);
            return;
        }
        QTest::mouseClick(button(u"Add Spares"_s), Qt::LeftButton);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Already Invoiced, Cannot Edit"_s));
        QTest::mouseClick(button(u"View Invoice"_s), Qt::LeftButton);
        QTRY_VERIFY(PageStack::arguments(routes::saleDetail).has_value());
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"s9"_s);
    }

    // "Edit" opens the entry on the sheet; closing the entry loads the sheet once more.
    void editReloads()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, 1366);
        QVERIFY(view);
        const QStringList titles = view->actionTitles();
        QTest::mouseClick(view->actionButtonAt(titles.indexOf(u"Edit"_s)), Qt::LeftButton);
        std::optional<route_args::AddJobSheet> args;
        QTRY_VERIFY((args = PageStack::arguments(routes::addJobSheet)).has_value());
        QVERIFY(args->isEdit);
        QCOMPARE(args->id, u"j1"_s);
        QVERIFY(args->onClose);
        m_s.server().clearRequests();
        args->onClose();
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).size(), 1);
    }

    // Day headings by the calendar: today, the day before (across a month's end) and a date.
    void dayLabels_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        QTest::newRow("today") << QDate(2025, 3, 5) << u"2025-03-05T23:50:00.000"_s << u"Today"_s;
        QTest::newRow("the day before")
            << QDate(2025, 3, 5) << u"2025-03-04T00:10:00.000"_s << u"Yesterday"_s;
        QTest::newRow("across a month's end")
            << QDate(2025, 3, 1) << u"2025-02-28T18:00:00.000"_s << u"Yesterday"_s;
        QTest::newRow("across a year's end")
            << QDate(2025, 1, 1) << u"2024-12-31T18:00:00.000"_s << u"Yesterday"_s;
        QTest::newRow("earlier") << QDate(2025, 3, 5) << u"2025-03-02T10:00:00.000"_s
                                 << u"02 March 2025"_s;
        QTest::newRow("no date") << QDate(2025, 3, 5) << QString() << u"N/A"_s;
        QTest::newRow("a date that does not read")
            << QDate(2025, 3, 5) << u"yesterday-ish"_s << u"N/A"_s;
    }
    void dayLabels()
    {
        QFETCH(QDate, today);
        QFETCH(QString, date);
        QFETCH(QString, label);
        std::optional<DateTimeValue> value;
        if (!date.isEmpty())
            value = DateTimeValue::parse(QStringView(date));
        QCOMPARE(RepairDetailsController::getDateLabel(value, today), label);
    }

    // Logs sent oldest first come newest day and entry first; follow-ups keep the days' order
    // with the newest entry first within a day.
    void grouping()
    {
        const auto log = [](const QString &title, const QString &date) {
            RepairLogModel l;
            l.title = title;
            if (!date.isEmpty())
                l.date = DateTimeValue::parse(QStringView(date));
            return l;
        };
        const QList<QList<RepairLogModel>> logs = RepairDetailsController::logGroups(
            {log(u"y"_s, u"2025-03-04T10:00:00.000"_s), log(u"t1"_s, u"2025-03-05T09:00:00.000"_s),
             log(u"none"_s, QString()), log(u"t2"_s, u"2025-03-05T11:00:00.000"_s)});
        QCOMPARE(logs.size(), 2);
        QCOMPARE(logs[0].value(0).title.value_or(QString()), u"t2"_s);
        QCOMPARE(logs[0].value(1).title.value_or(QString()), u"t1"_s);
        QCOMPARE(logs[1].value(0).title.value_or(QString()), u"y"_s);
        const auto call = [](const QString &text, const QString &date) {
            CrmFollowUpLogModel f;
            f.description = text;
            f.date = DateTimeValue::parse(QStringView(date));
            return f;
        };
        const QList<QList<CrmFollowUpLogModel>> calls = RepairDetailsController::followUpGroups(
            {call(u"a"_s, u"2025-03-01T09:00:00.000"_s), call(u"b"_s, u"2025-03-01T10:00:00.000"_s),
             call(u"c"_s, u"2025-03-02T10:00:00.000"_s)});
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].value(0).description.value_or(QString()), u"b"_s);
        QCOMPARE(calls[0].value(1).description.value_or(QString()), u"a"_s);
        QCOMPARE(calls[1].value(0).description.value_or(QString()), u"c"_s);
        QVERIFY(RepairDetailsController::logGroups({log(u"none"_s, QString())}).isEmpty());
    }

    // The third thumbnail opens the gallery on the third photo.
    void gallery()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        RepairDetailsView *view = open(u"j1"_s, 1366);
        QVERIFY(view);
        const QList<TapArea *> thumbs = view->findChildren<TapArea *>(u"attachmentThumb"_s);
        QCOMPARE(thumbs.size(), 4);
        QTest::mouseClick(thumbs[2], Qt::LeftButton);
        PreviewImagesDialog *dialog = nullptr;
        QTRY_VERIFY(dialog = m_s.navigator->window()->findChild<PreviewImagesDialog *>());
        QCOMPARE(dialog->gallery()->currentIndex(), 2);
        QCOMPARE(dialog->gallery()->page(2)->url(), u"http://127.0.0.1:1/c.png"_s);
        // The near-black gallery over most of the window, each photo first at 0.8 of its fit.
        QCOMPARE(dialog->look(), PreviewImagesDialog::Look::nearBlack);
        QCOMPARE(dialog->box()->size(),
                 PreviewImagesDialog::dialogSizeFor(dialog->window()->size(),
                                                    PreviewImagesDialog::Look::nearBlack));
        QCOMPARE(dialog->gallery()->page(0)->fitShare(), 0.8);
        dialog->close();
        dialog->deleteLater();
    }

    // A listed call opens for correcting with its own choices; the update names the call, and
    // the page reads the sheet again once the panel goes.
    void callEdit()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        m_s.server().onJson(u"PATCH"_s, u"crm/followups/logs/update/f1"_s, 200,
                            R"({"success":true})");
        RepairDetailsView *view = open(u"j1"_s, 1366);
        QVERIFY(view);
        auto *edit = view->findChild<QToolButton *>(u"editFollowUp"_s);
        QVERIFY(edit);
        QVERIFY(edit->isEnabled());
        m_s.server().clearRequests();
        QTest::mouseClick(edit, Qt::LeftButton);
        CustomDialogue *panel = nullptr;
        QTRY_VERIFY(found(panel, CustomDialogue::topmost()));
        auto *c = panel->findChild<RepairCallLogsController *>();
        QVERIFY(c);
        QVERIFY(c->isEdit());
        QCOMPARE(c->direction(), u"Incoming"_s);
        QCOMPARE(c->outcome(), u"Answered"_s);
        QCOMPARE(c->descriptionText(), u"Asked"_s);
        c->outcome = u"Busy"_s;
        QTest::mouseClick(panel->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/followups/logs/update/f1"_s).size(), 1);
        QVERIFY(m_s.requestsTo(u"PATCH"_s, u"crm/followups/logs/update/f1"_s)
                    .first()
                    .body.contains(R"("outcome":"Busy","direction":"Incoming")"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).size(), 1);
    }

    // The small window's "Print" goes straight to the printers with the default job-card
    // template; without one saved it says so and prints nothing.
    void printWithoutDefault()
    {
        PrintTemplateStore::instance()->jobsheetTemplateList.clear();
        QList<QByteArray> printed;
        jobsheet_print::setOutput({.print = [&printed](const QByteArray &pdf) { printed << pdf; }});
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        QVERIFY(!QCoro::waitFor(printJobSheetWithDefaultTemplate(sheet)));
        jobsheet_print::setOutput({});
        QVERIFY(printed.isEmpty());
        QCOMPARE(m_s.toasts().texts(), QStringList{u"No default job card template is saved"_s});
    }

    // While the sheet's first reply is awaited the page prepares what its first frame draws for
    // the first time; the reply never waits for that, and its frame draws the same pixels: a
    // reply there at once and one that comes once the preparing is over show the same panels
    // and customer buttons, and nothing is left preparing once the sheet is shown.
    void firstFrameAfterTheWait()
    {
        QList<QImage> atOnce;
        {
            Awaiting page;
            QVERIFY(page.preparing);
            page.reply();
            QVERIFY(!page.preparing);
            QTRY_COMPARE(page.frame().size(), 5);
            atOnce = page.frame();
        }
        Awaiting page;
        QVERIFY(page.preparing);
        QTRY_VERIFY(!page.preparing);
        page.reply();
        QTRY_COMPARE(page.frame().size(), 5);
        const QList<QImage> afterPreparing = page.frame();
        for (qsizetype i = 0; i < atOnce.size(); ++i)
            QVERIFY2(atOnce[i] == afterPreparing[i], qPrintable(QString::number(i)));
    }

    // A page closed while it waits for its sheet stops preparing with it: nothing it prepares
    // outlives it (the run under the address sanitizer catches a use of the page gone).
    void closedWhileWaiting()
    {
        QPointer<QObject> preparing;
        {
            Awaiting page;
            preparing = page.preparing;
            QVERIFY(preparing);
            // A few turns prepared, then the page goes in the middle of it.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            QVERIFY(preparing);
        }
        QVERIFY(!preparing);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The three layouts, light and dark, at the sizes of the issue.
    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const bool dark : {false, true})
            for (const QSize &size : {QSize(1366, 768), QSize(1000, 800), QSize(700, 900)})
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200, inProgressSheet());
        m_s.navigator->resize(size);
        RepairDetailsView *view = open(u"j1"_s, size.width());
        QVERIFY(view);
        m_s.navigator->resize(size);
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            view, {u"Job Sheet Details"_s, u"Servicer Assign"_s, u"Parts Used"_s},
            {u"jobSheetInfo"_s, u"deviceInfo"_s, u"partsUsed"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-details-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstRepairDetailsView)
#include "app/widgets/buttons/cancel_button.h"
#include "tst_repair_details_view.moc"
