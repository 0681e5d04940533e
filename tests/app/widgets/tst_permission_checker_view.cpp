#include "app/core/rx.h"
#include "app/theme/theme_helper.h"
#include "app/utils/permission_checks.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_gate.h"
#include "app/widgets/screen_layouts.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

constexpr qsizetype checkerPurpleTheme = 1;

// The access rules of the session, over a user fixed by the test.
PermissionCheckerView::Checker rulesFor(std::optional<PermissionHolder> user)
{
    return [user](const QStringList &names) { return checkPermissions(user, names); };
}

PermissionHolder roleWith(QStringList permissions)
{
    PermissionHolder user;
    user.userId = u"u1"_s;
    user.rolePermissions = std::move(permissions);
    return user;
}

PermissionHolder admin()
{
    PermissionHolder user;
    user.userId = u"a1"_s;
    user.isAdmin = true;
    return user;
}

QStringList texts(const QWidget *root)
{
    QStringList found;
    for (const CustomText *text : root->findChildren<CustomText *>())
        found.append(text->text());
    return found;
}

} // namespace

class TestPermissionCheckerView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        PermissionCheckerView::setContactNumberSource({});
        Container::reset();
    }

    void gate_data();
    void gate();
    void refusedUserNeverStartsTheScreen();
    void deniedPageExplains();
    void backButtonFollowsTheFlag_data();
    void backButtonFollowsTheFlag();
    void backArrowTakesTheOwnersStep();
    void contactNumber_data();
    void contactNumber();
    void defaultCheckerIsUsedAndNoneRefuses();
    void testRunsAgainWhenShown();
    void helpTilesOpenAndClose();
    void deniedPageLooksAsThemed_data();
    void deniedPageLooksAsThemed();
    void registeredScreen_data();
    void registeredScreen();
    void gateAskedAgainOnEdit();
};

void TestPermissionCheckerView::gate_data()
{
    QTest::addColumn<std::optional<PermissionHolder>>("user");
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("granted");
    const QStringList reports{u"View Balance Sheet"_s, u"View All Reports"_s};
    QTest::newRow("administrator") << std::optional(admin()) << reports << true;
    QTest::newRow("administrator, empty list") << std::optional(admin()) << QStringList() << true;
    QTest::newRow("role holds one of them")
        << std::optional(roleWith({u"View All Reports"_s})) << reports << true;
    QTest::newRow("role holds none")
        << std::optional(roleWith({u"Manage Account Groups"_s})) << reports << false;
    QTest::newRow("names match exactly")
        << std::optional(roleWith({u"view all reports"_s})) << reports << false;
    QTest::newRow("empty list") << std::optional(roleWith({u"View All Reports"_s})) << QStringList()
                                << false;
    QTest::newRow("no role") << std::optional(PermissionHolder{u"u2"_s, false, std::nullopt})
                             << reports << false;
    QTest::newRow("nobody signed in") << std::optional<PermissionHolder>() << reports << false;
}

void TestPermissionCheckerView::gate()
{
    QFETCH(std::optional<PermissionHolder>, user);
    QFETCH(QStringList, permissions);
    QFETCH(bool, granted);
    QWidget *handed = nullptr;
    PermissionCheckerView view(
        permissions,
        [&handed](QWidget *parent) {
            handed = parent;
            return new QLabel(u"screen"_s, parent);
        },
        true, rulesFor(user));
    QCOMPARE(view.isGranted(), granted);
    if (granted) {
        // The screen itself, with nothing around it, made in its place.
        auto *screen = qobject_cast<QLabel *>(view.child());
        QVERIFY(screen);
        QCOMPARE(handed, &view);
        QCOMPARE(screen->parentWidget(), &view);
        QCOMPARE(view.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(!view.deniedPage());
    } else {
        QVERIFY(!view.child());
        QVERIFY(view.findChildren<QLabel *>().isEmpty());
        QVERIFY(qobject_cast<AccessDeniedPage *>(view.deniedPage()));
    }
}

void TestPermissionCheckerView::refusedUserNeverStartsTheScreen()
{
    int built = 0;
    PermissionCheckerView view(
        {u"Repair Settings"_s},
        [&](QWidget *parent) {
            ++built;
            return new QWidget(parent);
        },
        false, rulesFor(roleWith({})));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(built, 0);
}

void TestPermissionCheckerView::deniedPageExplains()
{
    PermissionCheckerView view({u"Manage Account Groups"_s}, {}, true, rulesFor(std::nullopt));
    const QStringList shown = texts(view.deniedPage());
    const QStringList expected = {
        u"Access Denied"_s,
        u"Access denied is a concise heading that succinctly."_s,
        u"Why am i seeing this message?"_s,
        u"This happens because you don’t have permission to access this page. The admin has "
        u"restricted access to this section."_s,
        u"How can this issue be resolved?"_s,
        u"The admin needs to update your role permissions. To fix this:\n"
        u"1. Go to Dashboard > Users > Roles> Edit\n"
        u"2. Toggle the permission for (e.g., enable \"View All Sales\" for accessing the sales "
        u"view "
        u"window).\n"
        u"3. Save the changes."_s,
        u"What should i do if the issue persists?"_s,
        u"Reach out to your admin @ for assistance and request the necessary permissions for the "
        u"section."_s,
    };
    QCOMPARE(shown, expected);
}

void TestPermissionCheckerView::backButtonFollowsTheFlag_data()
{
    QTest::addColumn<bool>("showBackButton");
    QTest::newRow("with back button") << true;
    QTest::newRow("inside the main layout") << false;
}

void TestPermissionCheckerView::backButtonFollowsTheFlag()
{
    QFETCH(bool, showBackButton);
    PermissionCheckerView view({u"View All JobSheets"_s, u"View Own JobSheets"_s}, {},
                               showBackButton, rulesFor(roleWith({})));
    auto *page = qobject_cast<AccessDeniedPage *>(view.deniedPage());
    QVERIFY(page);
    QCOMPARE(page->appBar()->backButton() != nullptr, showBackButton);
    QCOMPARE(page->findChildren<QToolButton *>().size(), showBackButton ? 1 : 0);
}

// Shown inside another page's content, the denied page's back arrow is that page's step, also
// for a denied page made again when the test runs anew.
void TestPermissionCheckerView::backArrowTakesTheOwnersStep()
{
    bool allowed = false;
    PermissionCheckerView view(
        {u"Modify Settings"_s}, [](QWidget *parent) { return new QLabel(u"section"_s, parent); },
        true, [&](const QStringList &) { return allowed; });
    int steps = 0;
    view.setBackHandler([&steps] { ++steps; });
    auto *page = qobject_cast<AccessDeniedPage *>(view.deniedPage());
    QVERIFY(page);
    page->appBar()->backButton()->click();
    QCOMPARE(steps, 1);
    allowed = true;
    view.recheck();
    allowed = false;
    view.recheck();
    page = qobject_cast<AccessDeniedPage *>(view.deniedPage());
    QVERIFY(page);
    page->appBar()->backButton()->click();
    QCOMPARE(steps, 2);
}

void TestPermissionCheckerView::contactNumber_data()
{
    QTest::addColumn<QString>("contactNo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with number")
        << u"9876543210"_s
        << u"Reach out to your admin @9876543210 for assistance and request the necessary "
           u"permissions for the section."_s;
    QTest::newRow("location without number")
        << QString()
        << u"Reach out to your admin @ for assistance and request the necessary permissions for "
           u"the section."_s;
}

void TestPermissionCheckerView::contactNumber()
{
    QFETCH(QString, contactNo);
    QFETCH(QString, expected);
    PermissionCheckerView::setContactNumberSource([contactNo] { return contactNo; });
    PermissionCheckerView view({u"Repair Settings"_s}, {}, true, rulesFor(roleWith({})));
    QCOMPARE(texts(view.deniedPage()).last(), expected);
}

void TestPermissionCheckerView::defaultCheckerIsUsedAndNoneRefuses()
{
    const auto screen = [](QWidget *parent) { return new QLabel(u"screen"_s, parent); };
    {
        PermissionCheckerView view({u"Repair Settings"_s}, screen);
        QVERIFY(!view.isGranted()); // no test at all: refused, not opened
    }
    QStringList asked;
    PermissionCheckerView::setDefaultChecker([&](const QStringList &names) {
        asked = names;
        return true;
    });
    PermissionCheckerView view({u"Repair Settings"_s}, screen);
    QVERIFY(view.isGranted());
    QCOMPARE(asked, QStringList{u"Repair Settings"_s});
    // A checker given to the view wins over the default.
    PermissionCheckerView own({u"Repair Settings"_s}, screen, true, rulesFor(std::nullopt));
    QVERIFY(!own.isGranted());
}

void TestPermissionCheckerView::testRunsAgainWhenShown()
{
    std::optional<PermissionHolder> user = roleWith({});
    int built = 0;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new PermissionCheckerView(
        {u"View All Reports"_s},
        [&](QWidget *parent) {
            ++built;
            return new QLabel(u"report"_s, parent);
        },
        true, [&](const QStringList &names) { return checkPermissions(user, names); });
    layout->addWidget(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(view->deniedPage());

    // The role gains the permission; the next time the screen appears it opens.
    user = roleWith({u"View All Reports"_s});
    view->hide();
    view->show();
    QVERIFY(view->isGranted());
    QVERIFY(qobject_cast<QLabel *>(view->child()));
    QCOMPARE(built, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(view->findChildren<AccessDeniedPage *>().isEmpty());

    // Showing it again with the same answer keeps the screen as it is.
    view->hide();
    view->show();
    QCOMPARE(built, 1);

    user = std::nullopt;
    view->recheck();
    QVERIFY(view->deniedPage());
    QVERIFY(!view->child());
}

void TestPermissionCheckerView::helpTilesOpenAndClose()
{
    PermissionCheckerView view({u"Repair Settings"_s}, {}, true, rulesFor(roleWith({})));
    view.resize(1366, 768);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString answer = u"This happens because you don’t have permission to access this "
                           u"page. The admin has restricted access to this section."_s;
    CustomText *body = nullptr;
    CustomText *header = nullptr;
    for (CustomText *text : view.findChildren<CustomText *>()) {
        if (text->text() == answer)
            body = text;
        if (text->text() == u"Why am i seeing this message?"_s)
            header = text;
    }
    QVERIFY(body && header);
    QVERIFY(!body->isVisible()); // all closed at first
    QTest::mouseClick(header->parentWidget(), Qt::LeftButton);
    QVERIFY(body->isVisible());
    QTest::mouseClick(header->parentWidget(), Qt::LeftButton);
    QVERIFY(!body->isVisible());
}

void TestPermissionCheckerView::deniedPageLooksAsThemed_data()
{
    addLookRows();
}

void TestPermissionCheckerView::deniedPageLooksAsThemed()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(checkerPurpleTheme, dark);
    PermissionCheckerView::setContactNumberSource([] { return u"9876543210"_s; });
    PermissionCheckerView view({u"View All Sales"_s}, {}, true, rulesFor(roleWith({})));
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    saveScreenshot(&view, u"access_denied_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));

    const QImage image = view.grab().toImage();
    const QColor background = dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    QVERIFY(countPixels(image, background) > size.width() * size.height() / 3);
    // The help card is at most 1000 wide and centred.
    QWidget *card = nullptr;
    for (QWidget *w : view.findChildren<QWidget *>()) {
        if (w->maximumWidth() == 1000)
            card = w;
    }
    QVERIFY(card);
    QVERIFY(card->width() <= 1000);
    const QPoint cardCentre = card->mapTo(&view, card->rect().center());
    QVERIFY(qAbs(cardCentre.x() - view.width() / 2) <= 10);
    // The page scrolls rather than squeezing its content on a short window.
    QVERIFY(view.findChild<QScrollArea *>());
}

#include "tst_permission_checker_view.moc"

void TestPermissionCheckerView::registeredScreen_data()
{
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("administratorsOnly");
    QTest::addColumn<bool>("hasSmall");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown"); // the layout's text, empty for the denied page
    const QStringList held{u"View Tables"_s};
    const QStringList notHeld{u"Manage Tables"_s};
    QTest::newRow("held, large window") << held << false << true << 1366 << u"large"_s;
    QTest::newRow("held, small window") << held << false << true << 700 << u"small"_s;
    QTest::newRow("held, one layout, small window") << held << false << false << 700 << u"large"_s;
    QTest::newRow("not held") << notHeld << false << true << 1366 << QString();
    QTest::newRow("administrators only") << QStringList() << true << true << 1366 << QString();
    QTest::newRow("no gate") << QStringList() << false << true << 700 << u"small"_s;
}

// The page registration builds from a screen's rights and layouts: the session's gate (the
// default checker) over the layout of the width, none of them made for a refused user.
void TestPermissionCheckerView::registeredScreen()
{
    QFETCH(QStringList, permissions);
    QFETCH(bool, administratorsOnly);
    QFETCH(bool, hasSmall);
    QFETCH(int, width);
    QFETCH(QString, shown);
    PermissionCheckerView::setDefaultChecker(rulesFor(roleWith({u"View Tables"_s})));
    int made = 0;
    QWidget *handed = nullptr;
    const auto layout = [&made, &handed](const QString &text) {
        return [&made, &handed, text](QWidget *parent) -> QWidget * {
            ++made;
            handed = parent;
            return new QLabel(text, parent);
        };
    };
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget *page = screenPage({.permissions = permissions,
                                .administratorsOnly = administratorsOnly,
                                .large = layout(u"large"_s),
                                .small = hasSmall ? layout(u"small"_s) : ScreenLayouts::Layout()});
    column->addWidget(page);
    window.resize(width, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *gate = qobject_cast<PermissionCheckerView *>(page);
    QCOMPARE(gate != nullptr, !permissions.isEmpty() || administratorsOnly);
    if (shown.isEmpty()) {
        QVERIFY(gate->deniedPage());
        QCOMPARE(made, 0);
        return;
    }
    QWidget *layouts = gate ? gate->child() : page;
    auto *responsive = qobject_cast<ResponsiveWidget *>(layouts);
    QCOMPARE(responsive != nullptr, hasSmall);
    auto *label = qobject_cast<QLabel *>(responsive ? responsive->currentWidget() : layouts);
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    QCOMPARE(made, 1);
    // Made in its place: in the layouts' chooser, or else in the gate.
    QCOMPARE(handed, responsive ? static_cast<QWidget *>(responsive) : gate);
}

// A screen whose right follows what it holds: a new document opens for the adding right, and
// turning it into an edit asks the gate again for the editing right, over a fresh layout; the old
// layout is gone from the page at once. A refused edit makes no layout at all.
void TestPermissionCheckerView::gateAskedAgainOnEdit()
{
    PermissionCheckerView::setDefaultChecker(rulesFor(roleWith({u"Add Sale"_s})));
    Rx<bool> isEdit{false};
    int made = 0;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScreenGate;
    page->guard({&isEdit},
                [&isEdit] { return QStringList{isEdit() ? u"Edit Sale"_s : u"Add Sale"_s}; },
                {.large = [&made](QWidget *parent) -> QWidget * {
                     ++made;
                     return new QLabel(u"large"_s, parent);
                 },
                 .small = [&made](QWidget *parent) -> QWidget * {
                     ++made;
                     return new QLabel(u"small"_s, parent);
                 }});
    column->addWidget(page);
    window.resize(1366, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(page->gate() && page->gate()->isGranted());
    QPointer<QWidget> first = page->layoutView();
    QVERIFY(qobject_cast<QLabel *>(first.data()));
    QCOMPARE(qobject_cast<QLabel *>(first.data())->text(), u"large"_s);
    QCOMPARE(made, 1);

    isEdit = true;
    QVERIFY(page->gate());
    QVERIFY(!page->gate()->isGranted());
    QVERIFY(page->gate()->deniedPage());
    QVERIFY(!page->layoutView());
    QCOMPARE(made, 1);
    QVERIFY(!first || !first->isVisible());
    for (const QLabel *label : page->findChildren<QLabel *>())
        QVERIFY(label->text() != u"large"_s);

    PermissionCheckerView::setDefaultChecker(rulesFor(roleWith({u"Add Sale"_s, u"Edit Sale"_s})));
    isEdit = false;
    QTRY_COMPARE(made, 2);
    isEdit = true;
    QVERIFY(page->gate()->isGranted());
    QTRY_COMPARE(made, 3);
    QVERIFY(qobject_cast<QLabel *>(page->layoutView()));
}

ORVANE_TEST_MAIN(TestPermissionCheckerView)
