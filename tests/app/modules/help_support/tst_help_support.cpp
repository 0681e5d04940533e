// "/help-support": sample pages that read, store and send nothing. What the user sees at each
// width, the type choice and the shake of "Create Ticket" without one, the ticket forms docked
// at the right edge, the ticket pages reached by taps and left with Esc, the questions, the
// carousel stepped by its timer, the dashed line as painted, and a request log that stays empty.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/account_button.h"
#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/help_support_screens.h"
#include "app/modules/help_support/views/create_ticket_views.h"
#include "app/modules/help_support/views/faq_small_screen_view.h"
#include "app/modules/help_support/views/help_support_view.h"
#include "app/modules/help_support/views/ticket_pages.h"
#include "app/modules/help_support/widgets/date_timeline.h"
#include "app/modules/help_support/widgets/my_expansion_tile.h"
#include "app/modules/help_support/widgets/shake_widget.h"
#include "app/modules/help_support/widgets/ticket_card.h"
#include "app/modules/help_support/widgets/ticket_parts.h"
#include "app/modules/help_support/widgets/ticket_slider.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/support_tones.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/chat/chat_bubbles.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/page_dots.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A paint device that keeps the lines drawn on it, to read a painter's strokes back.
class LineRecorder : public QPaintDevice
{
public:
    QList<QLineF> lines;
    qreal penWidth = -1;
    QColor penColour;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 1;
        case PdmHeight: return 50;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        case PdmDepth: return 32;
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(LineRecorder *owner)
            : m_owner(owner)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawLines(const QLineF *lines, int count) override
        {
            // The pen the lines are drawn with, not the one the painter is left with.
            m_owner->penWidth = painter()->pen().widthF();
            m_owner->penColour = painter()->pen().color();
            for (int i = 0; i < count; ++i)
                m_owner->lines.append(lines[i]);
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return User; }

    private:
        LineRecorder *m_owner;
    };
    mutable Engine m_engine{this};
};

// One timeout of a timer handed to the widget under test, as if its interval had passed.
void tick(QTimer &timer)
{
    QVERIFY(QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection));
}

QStringList textsOf(const QWidget *root)
{
    return look_test::shownTexts(root);
}

// The shown texts named `name` that read `text`.
int countText(const QWidget *root, const QString &name, const QString &text)
{
    int count = 0;
    for (const CustomText *t : root->findChildren<CustomText *>(name))
        count += t->isVisible() && t->text() == text;
    return count;
}

} // namespace

class TstHelpSupport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;
    static constexpr QStringView basePage = u"helpSupportTestBase";

    HelpSupportView *open(QSize size)
    {
        m_navigator->resize(size);
        PageStack::push(routes::helpSupport);
        HelpSupportView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<HelpSupportView *>();
            return view && view->isVisible();
        });
        return view;
    }
    HelpSupportController *controller() const { return Container::find<HelpSupportController>(); }
    template<typename W>
    W *shown(const QString &name = {}) const
    {
        for (W *w : m_navigator->findChildren<W *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    QAbstractButton *createButton() const { return shown<QAbstractButton>(u"createTicket"_s); }
    QRadioButton *typeRadio(const QString &title) const
    {
        return shown<QRadioButton>(u"ticketTypeRadio:"_s + title);
    }
    // Waits for the page named `T` on top of the stack.
    template<typename T>
    T *onTop()
    {
        T *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = qobject_cast<T *>(m_navigator->currentWidget())
                       ? static_cast<T *>(m_navigator->currentWidget())
                   : m_navigator->currentWidget() ? m_navigator->currentWidget()->findChild<T *>()
                                                  : nullptr;
            return page && page->isVisible();
        });
        return page;
    }
    void pressEscape(QWidget *on) { QTest::keyClick(on, Qt::Key_Escape); }
    void verifyNothingSent() { QCOMPARE(m_fixture->server().requests().size(), 0); }

private Q_SLOTS:
    void initTestCase() { registerHelpSupportScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        SessionState::instance()->user.update([](UserModel &u) { u.name = u"Asha Menon"_s; });
        AppConfig config = AppConfig::current();
        config.supportPhone = u"+91 98470 12345"_s;
        config.supportEmail = u"help@orvane.in"_s;
        AppConfig::setCurrent(config);
        m_fixture->server().clearRequests();
        m_toasts.clear();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        // The page the screen is opened from, as the main layout is in the program: leaving the
        // screen comes back to it.
        PageStack::provide(basePage, [] { return new QWidget; });
        PageStack::push(basePage);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            open->close();
        verifyNothingSent();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The account menu of both bars leads to the page.
    void accountMenuOpensIt_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::newRow("large bar") << false;
        QTest::newRow("small bar") << true;
    }
    void accountMenuOpensIt()
    {
        QFETCH(bool, mobile);
        AccountButton button(mobile, {}, 32);
        std::unique_ptr<QMenu> menu(button.buildMenu());
        QAction *entry = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == u"Help && Support"_s) // shown as "Help & Support"
                entry = a;
        QVERIFY(entry);
        // Shown as written, no letter taken for a shortcut key.
        QCOMPARE(entry->iconText(), u"Help & Support"_s);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QTRY_COMPARE(PageStack::current(), routes::helpSupport.toString());
        QVERIFY(onTop<HelpSupportView>());
    }

    // From 768 up the large page, below it the small frame; no right is asked.
    void layoutByWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large");
        QTest::newRow("1366") << QSize(1366, 768) << true;
        QTest::newRow("1000") << QSize(1000, 768) << true;
        QTest::newRow("768") << QSize(768, 800) << true;
        QTest::newRow("767") << QSize(767, 900) << false;
    }
    void layoutByWidth()
    {
        m_fixture->seed({.admin = false});
        SessionState::instance()->user.update([](UserModel &u) { u.name = u"Asha Menon"_s; });
        QFETCH(QSize, size);
        QFETCH(bool, large);
        HelpSupportView *view = open(size);
        QVERIFY(view);
        QCOMPARE(shown<HelpSupportLargeScreenView>() != nullptr, large);
        QCOMPARE(shown<HelpSupportSmallScreenView>() != nullptr, !large);
        QVERIFY(!textsOf(view).contains(u"Access Denied"_s));
    }

    // The large landing page: the ticket pane and the overview with their sample texts.
    void largeLandingShowsTheOverview()
    {
        HelpSupportView *view = open({1366, 768});
        QVERIFY(view);
        auto *list = shown<TileGrid>(u"ticketList"_s);
        QVERIFY(list);
        QCOMPARE(list->count(), 15);
        // Only what is in view is built.
        QVERIFY(list->builtTiles().size() < 15);
        const QString missing = look_test::missingFrom(
            view,
            {u"Support"_s, u"Ticket# 2023-CS123"_s, u"High Priority"_s,
             u"How to deposit money to my portal?"_s, u"Posted at 12:45 AM"_s, u"Open Ticket"_s,
             u"Support Tickets"_s, u"When customers have problems, they open support tickets."_s,
             u"Hello  \U0001F44B"_s, u"Asha Menon"_s, u"How Can You Help You"_s,
             u"Frequently Asked Questions"_s, u"How do tickets get issued"_s, u"Contact Us"_s,
             u"How to deposit money"_s, u"+91 98470 12345"_s, u"help@orvane.in"_s,
             u"Lorem Ipsum\u00A0is simply dummy"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QStringList figures;
        for (CustomText *t : view->findChildren<CustomText *>(u"figure"_s))
            figures << t->text();
        QCOMPARE(figures, (QStringList{u"5"_s, u"7"_s, u"2"_s, u"8"_s}));
        QCOMPARE(view->findChildren<MyExpansionTile *>().size(), 3);
        QCOMPARE(countText(view, u"chipText"_s, u"General "_s), 10);
        auto *avatar = view->findChild<AvatharWidget *>(u"greetingAvatar"_s);
        QVERIFY(avatar);
        QCOMPARE(avatar->shownText(), u"AM"_s);
    }

    // "Create Ticket" without a type warns and shakes, each press again; a type chosen, a rebuild
    // leaves the choice still and the press opens the form of that type.
    void createTicketWithoutAType_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void createTicketWithoutAType()
    {
        QFETCH(QSize, size);
        QVERIFY(open(size));
        QAbstractButton *create = createButton();
        QVERIFY(create);
        auto *shake = shown<ShakeWidget>(u"ticketTypeShake"_s);
        QVERIFY(shake);
        QVERIFY(!shake->isRunning());
        QTest::mouseClick(create, Qt::LeftButton);
        QCOMPARE(m_toasts.texts(), QStringList{u"Please select ticket type"_s});
        QCOMPARE(m_toasts.toasts().first().first, AlertType::warning);
        QVERIFY(shake->isRunning());
        QVERIFY(!CustomDialogue::topmost());
        const QString firstKey = controller()->shakeKey();
        QTest::mouseClick(create, Qt::LeftButton);
        QCOMPARE(m_toasts.texts().size(), 2);
        QVERIFY(controller()->shakeKey() != firstKey);
        QVERIFY(shake->isRunning());
        QTRY_VERIFY(!shake->isRunning());
        QCOMPARE(shake->currentOffset(), 0.0);

        QTest::mouseClick(typeRadio(u"Service"_s), Qt::LeftButton);
        QCOMPARE(controller()->ticketType(), int(HelpSupportController::service));
        QVERIFY(!shake->isRunning());
        QTest::mouseClick(typeRadio(u"Support"_s), Qt::LeftButton);
        QVERIFY(!shake->isRunning());
        // A chosen type is not taken back by tapping it again.
        QTest::mouseClick(typeRadio(u"Support"_s), Qt::LeftButton);
        QVERIFY(typeRadio(u"Support"_s)->isChecked());
        QCOMPARE(controller()->ticketType(), int(HelpSupportController::support));
        QTest::mouseClick(create, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        QCOMPARE(m_toasts.texts().size(), 2);
    }

    // The shake, stepped frame by frame: right by up to 20 and back to rest by 500 ms; a new key
    // starts again from the beginning, the same key or shaking off starts nothing.
    void shakeRuns()
    {
        QTimer frames;
        ShakeWidget shake(new QWidget, &frames);
        shake.resize(200, 46);
        const auto run = [&](qreal &most) {
            most = 0;
            int steps = 0;
            while (frames.isActive() && steps < 100) {
                tick(frames);
                ++steps;
                QVERIFY(shake.currentOffset() >= 0);
                QVERIFY(shake.currentOffset() <= ShakeWidget::offset + 1e-9);
                QCOMPARE(shake.child()->y(), 0);
                QCOMPARE(shake.child()->x(), int(std::lround(shake.currentOffset())));
                most = std::max(most, shake.currentOffset());
            }
            QCOMPARE(steps * ShakeWidget::frameMs >= ShakeWidget::durationMs, true);
            QVERIFY(steps * ShakeWidget::frameMs < ShakeWidget::durationMs + ShakeWidget::frameMs);
        };
        shake.setShake(false, QString());
        QVERIFY(!shake.isRunning());
        shake.setShake(true, u"a"_s);
        QVERIFY(shake.isRunning());
        qreal most = 0;
        run(most);
        QVERIFY(most > 19);
        QCOMPARE(shake.currentOffset(), 0.0);
        QCOMPARE(shake.child()->x(), 0);
        shake.setShake(true, u"a"_s);
        QVERIFY(!shake.isRunning());
        // A second key half way through a run starts over.
        shake.setShake(true, u"b"_s);
        for (int i = 0; i < 10; ++i)
            tick(frames);
        shake.setShake(true, u"c"_s);
        QCOMPARE(shake.currentOffset(), 0.0);
        run(most);
        QVERIFY(most > 19);
        QCOMPARE(ShakeWidget::shake(0), 0.0);
        QCOMPARE(ShakeWidget::shake(1), 0.0);
    }

    // The forms open at the right edge, full height, a third of the window (all of it below
    // 768); a press beside them leaves them open, "Create Ticket" changes nothing, Cancel closes
    // with the type still chosen.
    void ticketForms_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::newRow("support large")
            << QSize(1366, 768) << u"Support"_s << u"Support Ticket"_s << 1366 / 3;
        QTest::newRow("service large")
            << QSize(1366, 768) << u"Service"_s << u"Service Ticket"_s << 1366 / 3;
        QTest::newRow("support small")
            << QSize(700, 900) << u"Support"_s << u"Support Ticket"_s << 700;
    }
    void ticketForms()
    {
        QFETCH(QSize, size);
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(int, width);
        QVERIFY(open(size));
        QTest::mouseClick(typeRadio(type), Qt::LeftButton);
        QTest::mouseClick(createButton(), Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()) && dialog->isVisible());
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        QWidget *box = frame;
        const QRect placed(box->mapTo(box->window(), QPoint(0, 0)), box->size());
        QTRY_COMPARE(box->height(), box->window()->height());
        QCOMPARE(placed.right() + 1, box->window()->width());
        QVERIFY(qAbs(box->width() - width) <= 1);
        QVERIFY2(textsOf(frame).contains(title), qPrintable(textsOf(frame).join(u'|')));
        const QString missing = look_test::missingFrom(
            frame,
            {u"Ticket Type"_s, u"Subject Type"_s, u"Title"_s, u"Description"_s, u"Attach Files"_s,
             u"Drag & drop files or "_s, u"Browse"_s, u"Create Ticket"_s, u"Cancel"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Lists without entries offer nothing and show their hints.
        QStringList hints;
        for (auto *list : frame->findChildren<CustomDropDownList *>()) {
            QVERIFY(!list->hasChoice());
            QCOMPARE(list->comboBox()->count() <= 1, true);
            hints << list->comboBox()->placeholderText();
        }
        QCOMPARE(hints, (QStringList{u"Select ticket type"_s, u"Select subject type"_s}));

        // Typing goes nowhere; "Create Ticket" leaves everything as it is and says nothing.
        auto *titleField = frame->findChild<CustomInputFormField *>(u"ticketTitle"_s);
        QVERIFY(titleField);
        QTest::mouseClick(titleField->input(), Qt::LeftButton);
        QTest::keyClicks(titleField->input(), u"Printer stopped"_s);
        QCOMPARE(titleField->text(), u"Printer stopped"_s);
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_toasts.texts().size(), 0);
        // A press beside the box.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog->isVisible());

        QTest::mouseClick(frame->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(typeRadio(type)->isChecked());
        // Reopened, the form starts empty.
        QTest::mouseClick(createButton(), Qt::LeftButton);
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()) && dialog->isVisible());
        auto *again = dialog->view()->findChild<CustomInputFormField *>(u"ticketTitle"_s);
        QVERIFY(again);
        QCOMPARE(again->text(), QString());
    }

    // The service form's days: today and the nine after, none chosen; the third tapped is the
    // only one filled.
    void serviceTimeline()
    {
        const QDate today(2026, 12, 28);
        CreateServiceTicketView view(today);
        view.resize(460, 700);
        view.show();
        DateTimeline *days = view.timeline();
        QCOMPARE(days->first(), today);
        QCOMPARE(days->cellTexts(0), (QStringList{u"DEC"_s, u"28"_s, u"MON"_s}));
        QCOMPARE(days->cellTexts(9), (QStringList{u"JAN"_s, u"6"_s, u"WED"_s}));
        QVERIFY(!days->cell(10));
        for (int i = 0; i < DateTimeline::days; ++i)
            QVERIFY(!days->isFilled(i));
        QVERIFY(days->selected().isNull());
        QTest::mouseClick(days->cell(1), Qt::LeftButton);
        QTest::mouseClick(days->cell(2), Qt::LeftButton);
        for (int i = 0; i < DateTimeline::days; ++i)
            QCOMPARE(days->isFilled(i), i == 2);
        QCOMPARE(days->selected(), today.addDays(2));
    }

    // Tickets on the small window: "Closed" keeps the 15 cards; a card opens the conversation,
    // "Activity" its history; Esc goes back step by step and out of the screen.
    void smallTicketPages()
    {
        QVERIFY(open({700, 900}));
        auto *frame = shown<HelpSupportSmallScreenView>();
        QVERIFY(frame);
        QTest::mouseClick(frame->navigationItem(HelpSupportController::tickets), Qt::LeftButton);
        QCOMPARE(controller()->selectedPageIndex(), int(HelpSupportController::tickets));
        auto *tickets = shown<TicketsSmallScreenView>();
        QVERIFY(tickets);
        QCOMPARE(tickets->title(), u"Tickets"_s);
        auto *list = tickets->findChild<TileGrid *>(u"ticketList"_s);
        QCOMPARE(list->count(), 3 + 15);
        QVERIFY(list->builtTiles().size() < list->count());
        auto *filter = tickets->findChild<CustomDropDownList *>(u"statusFilter"_s);
        QVERIFY(filter);
        QCOMPARE(filter->value(), u"All"_s);
        QCOMPARE(filter->comboBox()->count(), 3);
        filter->comboBox()->setCurrentIndex(2);
        QCOMPARE(filter->value(), u"Closed"_s);
        QCOMPARE(list->count(), 3 + 15);
        // The banner's box is a label.
        QWidget *label = tickets->findChild<QWidget *>(u"bannerCreateTicket"_s);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!CustomDialogue::topmost());

        list->ensureVisible(5);
        QTRY_VERIFY(list->tileAt(5));
        QTest::mouseClick(list->tileAt(5), Qt::LeftButton);
        auto *chat = onTop<TicketChatSmallScreenView>();
        QVERIFY(chat);
        QString missing = look_test::missingFrom(
            chat, {u"Ticket# 2023-CS123"_s, u"Last Status : 2 days Ago"_s, u"Resolve date :"_s,
                   u"12-03-2024"_s, u"Status :"_s, u"Pending"_s, u"Hello, how are you doing?"_s,
                   u"I'm doing well, thank you! How can I help you today?"_s, u"9:30 AM"_s,
                   u"Reply...."_s, u"\U0001F60A"_s, u"Activity"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(chat->findChild<SendCaht *>());
        auto *reply = chat->findChild<ReplyCaht *>();
        QVERIFY(reply);
        QCOMPARE(reply->avatar()->width(), 40);
        // The reply bar's controls do nothing.
        QTest::mouseClick(chat->findChild<QWidget *>(u"sendReply"_s), Qt::LeftButton);
        QTest::mouseClick(chat->findChild<QWidget *>(u"replyHint"_s), Qt::LeftButton);
        QCOMPARE(onTop<TicketChatSmallScreenView>(), chat);

        QTest::mouseClick(chat->findChild<QWidget *>(u"activityChip"_s), Qt::LeftButton);
        auto *activity = onTop<TicketActivitySmallScreenView>();
        QVERIFY(activity);
        QCOMPARE(activity->findChildren<QWidget *>(u"activityEntry"_s).size(), 4);
        missing = look_test::missingFrom(
            activity, {u"Ticket Activity"_s, u"View More Activity"_s, u"Tue 13 dec, 2023"_s,
                       u"Ticket Created  Asha Contacted For to the first Time"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        pressEscape(activity);
        QCOMPARE(onTop<TicketChatSmallScreenView>(), chat);
        pressEscape(chat);
        QTRY_COMPARE(PageStack::current(), routes::helpSupport.toString());
        // The tickets page offers its back step too: Esc leaves the screen.
        pressEscape(shown<TicketsSmallScreenView>());
        QTRY_COMPARE(PageStack::current(), basePage.toString());
    }

    // A large card opens the three panes; their cards do nothing and the back arrow returns.
    void largeTicketDetails()
    {
        QVERIFY(open({1366, 768}));
        auto *list = shown<TileGrid>(u"ticketList"_s);
        QTRY_VERIFY(list->tileAt(0));
        QTest::mouseClick(list->tileAt(0), Qt::LeftButton);
        auto *details = onTop<TicketDetailsView>();
        QVERIFY(details);
        QCOMPARE(details->findChildren<QWidget *>(u"activityEntry"_s).size(), 5);
        const QString missing = look_test::missingFrom(
            details, {u"Support"_s, u"All Tickets"_s, u"Ticket Activity"_s,
                      u"When customers have problems,"_s, u"View More Activity"_s,
                      u"Hello, how are you doing?"_s, u"High Priority"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(details->findChild<ReplyCaht *>()->avatar()->width(), 54);
        auto *search = details->findChild<CustomInputFormField *>(u"supportSearch"_s);
        QVERIFY(search);
        QCOMPARE(search->lineEdit()->property("placeholderText").toString(), u"Search here..."_s);
        auto *inner = details->findChild<TileGrid *>(u"ticketList"_s);
        QCOMPARE(inner->count(), 15);
        QTRY_VERIFY(inner->tileAt(0));
        QTest::mouseClick(inner->tileAt(0), Qt::LeftButton);
        QCOMPARE(onTop<TicketDetailsView>(), details);
        QTest::mouseClick(details->findChild<QWidget *>(u"supportBack"_s), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), routes::helpSupport.toString());
        // The landing page's own back arrow leaves the screen, as Esc does.
        pressEscape(shown<HelpSupportLargeScreenView>());
        QTRY_COMPARE(PageStack::current(), basePage.toString());
    }

    // Home → Tickets → Home keeps the chosen type, on the same three pages.
    void smallTabsKeepTheChoice()
    {
        QVERIFY(open({700, 900}));
        auto *frame = shown<HelpSupportSmallScreenView>();
        QWidget *home = frame->page(0);
        QTest::mouseClick(typeRadio(u"Service"_s), Qt::LeftButton);
        QTest::mouseClick(frame->navigationItem(1), Qt::LeftButton);
        QVERIFY(!home->isVisible());
        QTest::mouseClick(frame->navigationItem(2), Qt::LeftButton);
        QVERIFY(shown<FaqSmallScreenView>());
        QTest::mouseClick(frame->navigationItem(0), Qt::LeftButton);
        QCOMPARE(frame->page(0), home);
        QVERIFY(home->isVisible());
        QVERIFY(typeRadio(u"Service"_s)->isChecked());
        QCOMPARE(controller()->ticketType(), int(HelpSupportController::service));
        // The home page's own back arrow stands for the missing system back: Esc leaves.
        pressEscape(home);
        QTRY_COMPARE(PageStack::current(), basePage.toString());
    }

    // The questions page: ten chips, the first in the accent; five questions, each opening
    // alone; typing in the search leaves them all.
    void faqPage()
    {
        QVERIFY(open({700, 900}));
        auto *frame = shown<HelpSupportSmallScreenView>();
        QTest::mouseClick(frame->navigationItem(2), Qt::LeftButton);
        auto *faq = shown<FaqSmallScreenView>();
        QVERIFY(faq);
        QCOMPARE(faq->title(), u"Faq"_s);
        QCOMPARE(countText(faq, u"chipText"_s, u"General "_s), 10);
        QWidget *first = faq->findChild<QWidget *>(u"chip:first"_s);
        QVERIFY(first);
        const QImage chip = first->grab().toImage();
        QCOMPARE(chip.pixelColor(chip.width() / 2, 2).rgb(),
                 QColor::fromRgba(SupportTone::accent).rgb());
        const QList<CustomExpansionTile *> cards = faq->findChildren<CustomExpansionTile *>();
        QCOMPARE(cards.size(), 5);
        for (CustomExpansionTile *card : cards)
            QVERIFY(!card->isExpanded());
        QTest::mouseClick(cards[1]->header(), Qt::LeftButton);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(cards[i]->isExpanded(), i == 1);
            QCOMPARE(cards[i]->findChild<CustomText *>(u"faqAnswer"_s)->isVisible(), i == 1);
        }
        auto *search = faq->findChild<CustomInputFormField *>(u"supportSearch"_s);
        QTest::mouseClick(search->input(), Qt::LeftButton);
        QTest::keyClicks(search->input(), u"refund"_s);
        QCOMPARE(faq->findChildren<CustomExpansionTile *>().size(), 5);
        QCOMPARE(countText(faq, {}, u"What Try and bey srvice"_s), 5);
        // Left and come back to, the page shows every question closed again.
        QTest::mouseClick(frame->navigationItem(0), Qt::LeftButton);
        QTest::mouseClick(frame->navigationItem(2), Qt::LeftButton);
        for (CustomExpansionTile *card : cards)
            QVERIFY(!card->isExpanded());
    }

    // A question row of the large page without children only turns its arrow.
    void expansionTileWithoutChildren()
    {
        QWidget host;
        auto *tile = new MyExpansionTile(u"How do tickets get issued"_s, {}, &host);
        host.resize(400, 60);
        host.show();
        const int height = tile->sizeHint().height();
        const int widgets = int(tile->findChildren<QWidget *>().size());
        QCOMPARE(tile->arrowIcon(), u"chevron_down"_s);
        // The title is no target.
        QTest::mouseClick(tile->findChild<QWidget *>(u"expansionTitle"_s), Qt::LeftButton);
        QVERIFY(!tile->isExpanded());
        QTest::mouseClick(tile->arrow(), Qt::LeftButton);
        QVERIFY(tile->isExpanded());
        QCOMPARE(tile->arrowIcon(), u"chevron_up"_s);
        QCOMPARE(tile->sizeHint().height(), height);
        QCOMPARE(int(tile->findChildren<QWidget *>().size()), widgets);
        QTest::mouseClick(tile->arrow(), Qt::LeftButton);
        QCOMPARE(tile->arrowIcon(), u"chevron_down"_s);
    }

    // The carousel moves on by its timer, after the third ticket to the first; a dot shows its
    // ticket and darkens.
    void carouselAdvancesAndFollowsTheDots()
    {
        QTimer advance;
        QWidget host;
        auto *slider = new TicketSlider(&advance, &host);
        host.resize(700, 220);
        slider->resize(700, 220);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(advance.interval(), TicketSlider::advanceMs);
        QVERIFY(advance.isActive());
        // Only the test moves it on: the waits for a slide's end are not to count as periods.
        advance.setInterval(std::numeric_limits<int>::max());
        QCOMPARE(slider->currentIndex(), 0);
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            tick(advance);
            seen << slider->currentIndex();
            QVERIFY(slider->isSliding());
            QTRY_VERIFY(!slider->isSliding());
        }
        QCOMPARE(seen, (QList<int>{1, 2, 0}));
        // The ticket in the middle stands whole, its neighbours smaller at the sides.
        const QRect middle = slider->cardGeometry(0);
        QVERIFY(slider->cardGeometry(1).height() < middle.height());
        QVERIFY(slider->cardGeometry(1).left() > middle.right());
        QVERIFY(slider->cardGeometry(2).right() < middle.left());

        for (int i = 0; i < 2; ++i) {
            tick(advance);
            QTRY_VERIFY(!slider->isSliding());
        }
        QCOMPARE(slider->currentIndex(), 2);
        PageDots *dots = slider->dots();
        QTest::mouseClick(dots, Qt::LeftButton, {}, dots->places().at(0).center());
        QCOMPARE(slider->currentIndex(), 0);
        QVERIFY(slider->isSliding());
        QCOMPARE(dots->colourOf(0).rgb(), QColor::fromRgba(SupportTone::dotCurrent).rgb());
        QCOMPARE(dots->colourOf(2).rgb(), QColor::fromRgba(SupportTone::dotOther).rgb());
        QCOMPARE(dots->places().at(0).size(), QSize(8, 8));
        QTRY_VERIFY(!slider->isSliding());
        QCOMPARE(slider->cardGeometry(0), middle);
    }

    // The dashed line over 1 × 50, as painted: dashes of 5 starting every 8, the last whole.
    void dashedLineAsPainted()
    {
        LineRecorder device;
        {
            QPainter painter(&device);
            DashedLineVerticalPainter().paint(painter, QSizeF(1, 50));
        }
        QList<qreal> starts;
        for (const QLineF &line : device.lines) {
            QCOMPARE(line.x1(), 0.0);
            QCOMPARE(line.x2(), 0.0);
            QCOMPARE(line.length(), 5.0);
            starts << line.y1();
        }
        QCOMPARE(starts, (QList<qreal>{0, 8, 16, 24, 32, 40, 48}));
        QCOMPARE(device.penWidth, 1.0);
        QCOMPARE(device.penColour.rgb(), QColor::fromRgba(SupportTone::dash).rgb());
    }

    // A long name is cut with an ellipsis in the greeting, which keeps its place.
    void longNameIsCut()
    {
        SessionState::instance()->user.update([](UserModel &u) {
            u.name = u"Asha Menon Kuttiyil Parambath Veettil Chandrasekharan Nair Of Thrissur"_s;
        });
        QVERIFY(open({1366, 768}));
        auto *name = shown<CustomText>(u"greetingName"_s);
        QVERIFY(name);
        QTRY_VERIFY(!name->shownLines().isEmpty());
        QCOMPARE(name->shownLines().size(), 1);
        QVERIFY(name->shownLines().first().endsWith(QChar(0x2026)));
        QVERIFY(name->width() <= 260);
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QVERIFY(open(size));
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        const bool small = size.width() < 768;
        QString missing = look_test::missingFrom(
            m_navigator.get(), {u"How Can You Help You"_s, u"Contact Us"_s, u"Create Ticket"_s},
            {small ? u"ticketSlider"_s : u"faqPanel"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_navigator.get(), u"help_support_"_s + suffix);

        QTest::mouseClick(typeRadio(u"Service"_s), Qt::LeftButton);
        QTest::mouseClick(createButton(), Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()) && dialog->isVisible());
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator->window(), u"help_support_service_form_"_s + suffix);
        dialog->close();
        QTRY_VERIFY(!CustomDialogue::topmost());

        if (small) {
            auto *frame = shown<HelpSupportSmallScreenView>();
            QTest::mouseClick(frame->navigationItem(1), Qt::LeftButton);
            look_test::saveScreenshot(m_navigator.get(), u"help_support_tickets_"_s + suffix);
            auto *list = shown<TicketsSmallScreenView>()->findChild<TileGrid *>();
            QTRY_VERIFY(list->tileAt(3));
            QTest::mouseClick(list->tileAt(3), Qt::LeftButton);
            QVERIFY(onTop<TicketChatSmallScreenView>());
            look_test::saveScreenshot(m_navigator.get(), u"help_support_chat_"_s + suffix);
            PageStack::back();
            QTest::mouseClick(frame->navigationItem(2), Qt::LeftButton);
            QVERIFY(shown<FaqSmallScreenView>());
            look_test::saveScreenshot(m_navigator.get(), u"help_support_faq_"_s + suffix);
        } else {
            auto *list = shown<TileGrid>(u"ticketList"_s);
            QTRY_VERIFY(list->tileAt(0));
            QTest::mouseClick(list->tileAt(0), Qt::LeftButton);
            QVERIFY(onTop<TicketDetailsView>());
            QTest::qWait(50);
            look_test::saveScreenshot(m_navigator.get(), u"help_support_details_"_s + suffix);
        }
    }
};

ORVANE_TEST_MAIN(TstHelpSupport)
#include "tst_help_support.moc"
