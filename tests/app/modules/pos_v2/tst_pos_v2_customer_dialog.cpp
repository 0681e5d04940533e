#include "app/helpers/country_dropdown_search.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/customer_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "pos_v2_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CustomerDialog *dialogView(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<CustomerDialog *>() : nullptr;
}

QByteArray found(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":1,"totalPages":1,"page":0,"limit":10}})";
}

} // namespace

// "Bill To" as the cashier uses it: clicks into its fields, the phone search, the keys.
class TstPosV2CustomerDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;

    void gst(bool on)
    {
        m_fixture->session().businessSettings.update(
            [on](BusinessSettings &settings) { settings.taxSettings.isGSTEnabled = on; });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        m_window = pos_v2_test::activeWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
    }

    void typeOnlyWithGst_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::newRow("GST") << true;
        QTest::newRow("no GST") << false;
    }
    void typeOnlyWithGst()
    {
        QFETCH(bool, gst);
        this->gst(gst);
        PosV2Controller c;
        QPointer<CustomDialogue> dialog = showCustomerDialog(c, false, {}, m_window.get());
        CustomerDialog *view = dialogView(dialog);
        QVERIFY(view);
        QCOMPARE(view->showsType(), gst);
        QStringList texts;
        for (const CustomText *text : dialog->findChildren<CustomText *>())
            texts.append(text->text());
        QVERIFY(texts.contains(u"Bill To"_s));
        // The "Type" list is the dialog's one drop-down.
        QCOMPARE(dialog->findChildren<QComboBox *>().isEmpty(), !gst);
        // The phone has the keyboard when the dialog opens.
        QTRY_VERIFY(view->input(&c.contact.phoneController)->hasFocus());
        dialog->close();
    }

    // A phone typed and searched: the account found fills the dialog; Alt+Enter saves.
    void phoneSearchThenSave()
    {
        gst(true);
        m_fixture->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            found(R"({"_id":"C1","name":"Asha","phone":9800000000,"gstin":"32AAA",)"
                  R"("address":{"address":"MG Road","state":"Kerala","stateCode":"32"}})"));
        PosV2Controller c;
        QSignalSpy panels(&c, &PosV2Controller::paymentPanelRequested);
        QPointer<CustomDialogue> dialog = showCustomerDialog(c, false, {}, m_window.get());
        CustomerDialog *view = dialogView(dialog);
        QLineEdit *phone = view->input(&c.contact.phoneController);
        QTest::mouseClick(phone, Qt::LeftButton);
        QTest::keyClicks(phone, u"98a00000000"_s);
        // Digits only.
        QCOMPARE(c.contact.phoneController.value(), u"9800000000"_s);
        QTest::mouseClick(view->searchButton(), Qt::LeftButton);
        QTRY_COMPARE(c.selectedCustomer().id, u"C1"_s);
        QCOMPARE(view->input(&c.contact.customerNameController)->text(), u"Asha"_s);
        QCOMPARE(view->input(&c.contact.address1Controller)->text(), u"MG Road"_s);
        QCOMPARE(view->typeField().value(), u"B2B"_s);
        QCOMPARE(view->statePicker()->text(), u"Kerala"_s);
        QTest::keyClick(view->input(&c.contact.address1Controller), Qt::Key_Return,
                        Qt::AltModifier);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(panels.size(), 1);
    }

    void escapeCloses()
    {
        PosV2Controller c;
        QSignalSpy panels(&c, &PosV2Controller::paymentPanelRequested);
        QPointer<CustomDialogue> dialog = showCustomerDialog(c, false, {}, m_window.get());
        CustomerDialog *view = dialogView(dialog);
        QLineEdit *name = view->input(&c.contact.customerNameController);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, u"Ravi"_s);
        QTest::keyClick(name, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QTest::qWait(50);
        QCOMPARE(panels.size(), 0);
        // What was typed stays with the bill.
        QCOMPARE(c.contact.customerNameController.value(), u"Ravi"_s);
    }

    // The direct mode runs the caller's action instead of the checkout step.
    void directSave()
    {
        PosV2Controller c;
        QSignalSpy panels(&c, &PosV2Controller::paymentPanelRequested);
        int called = 0;
        QPointer<CustomDialogue> dialog = showCustomerDialog(
            c, true, [&called] { ++called; }, m_window.get());
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(called, 1);
        QTest::qWait(50);
        QCOMPARE(panels.size(), 0);
    }

    void customerViewSearches()
    {
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   found(R"({"_id":"C7","name":"Meena"})"));
        PosV2Controller c;
        auto *view = new CustomerView(c, m_window.get());
        view->show();
        QLineEdit *phone = view->input(&c.contact.phoneController);
        QTest::mouseClick(phone, Qt::LeftButton);
        QTest::keyClicks(phone, u"9811111111"_s);
        QTest::mouseClick(view->searchButton(), Qt::LeftButton);
        QTRY_COMPARE(c.contact.customerNameController.value(), u"Meena"_s);
        QCOMPARE(view->input(&c.contact.customerNameController)->text(), u"Meena"_s);
        QVERIFY(view->input(&c.contact.emailController));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        gst(true);
        m_window->resize(size);
        PosV2Controller c;
        QPointer<CustomDialogue> dialog = showCustomerDialog(c, false, {}, m_window.get());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The box is as high as the form once it has taken its columns in the window: no empty
        // band under the title, Save inside the box.
        auto *frame = dialog->findChild<DialogFrame *>();
        QTRY_COMPARE(dialog->box().height(),
                     std::min(frame->sizeHint().height(), dialog->height()));
        SaveButton *save = frame->saveButton();
        QVERIFY(dialog->box().contains(QRect(save->mapTo(dialog.data(), QPoint()), save->size())));
        look_test::saveScreenshot(dialog,
                                  u"pos_bill_to_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
};

ORVANE_TEST_MAIN(TstPosV2CustomerDialog)
#include "tst_pos_v2_customer_dialog.moc"
