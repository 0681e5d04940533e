#include "app/core/container.h"
#include "app/helpers/custom_field_helper.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/form_child_with_title.h"
#include "support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CustomFieldWidgetModel fieldOf(const QString &type, const QString &title,
                               std::optional<QString> defaultValue = std::nullopt)
{
    CustomFieldWidgetModel f;
    f.id = u"f-"_s + type;
    f.title = title;
    f.type = type;
    f.defaultValue = std::move(defaultValue);
    return f;
}

DataLine lineOf(const CustomFieldWidgetModel &field, std::optional<QString> value,
                std::optional<QString> type = std::nullopt)
{
    DataLine line;
    line.customFieldId = field.id;
    line.customFieldType = type ? type : field.type;
    line.key = field.title;
    line.value = std::move(value);
    return line;
}

std::optional<QString> opt(const char *text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

} // namespace

class TestCustomFieldHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    // Shows `input` in a window of its own; its text field, for typing as a user would.
    CustomInputFormField *show(QWidget *input)
    {
        m_window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(m_window.get());
        column->addWidget(input);
        m_window->resize(400, 200);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return input->findChild<CustomInputFormField *>();
    }

private Q_SLOTS:
    void initTestCase() { registerPendingScreens(); }
    void cleanup()
    {
        m_window.reset();
        Container::reset();
    }

    void startValue_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<std::optional<QString>>("defaultValue");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("stored, spaces kept") << opt(" 12 ") << opt("7") << true << opt(" 12 ");
        QTest::newRow("blank stored, default") << opt("   ") << opt("7") << true << opt("7");
        QTest::newRow("none stored, default") << opt(nullptr) << opt("7") << true << opt("7");
        QTest::newRow("filter never defaults") << opt("") << opt("7") << false << opt(nullptr);
        QTest::newRow("blank default") << opt("") << opt("  ") << true << opt(nullptr);
    }
    void startValue()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(std::optional<QString>, defaultValue);
        QFETCH(bool, apply);
        QFETCH(std::optional<QString>, expected);
        const CustomFieldWidgetModel field = fieldOf(u"text"_s, u"Serial"_s, defaultValue);
        QList<DataLine> lines{lineOf(field, stored)};
        QCOMPARE(getValue(&lines.first(), defaultValue, apply), expected);
        // The field shows the same start text.
        CustomInputFormField *edit = show(getCustomFieldWidgetForm(field, &lines, apply));
        QVERIFY(edit);
        QCOMPARE(edit->text(), expected.value_or(QString()));
    }

    // Typing goes to the field's line; a number field lets digits only through.
    void typingReachesTheLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("kept");
        QTest::newRow("text") << u"text"_s << u"text"_s << u"Ab 1.5"_s << opt("Ab 1.5");
        QTest::newRow("number") << u"number"_s << u"number"_s << u"-12.5"_s << opt("125");
        QTest::newRow("line of another type") << u"text"_s << u"date"_s << u"x"_s << opt(nullptr);
    }
    void typingReachesTheLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, lineType);
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, kept);
        const CustomFieldWidgetModel field = fieldOf(type, u"Code"_s);
        QList<DataLine> lines{lineOf(field, std::nullopt, lineType)};
        CustomInputFormField *edit = show(getCustomFieldWidgetForm(field, &lines));
        QVERIFY(edit);
        QTest::mouseClick(edit->input(), Qt::LeftButton);
        QTest::keyClicks(edit->input(), typed);
        QCOMPARE(lines.first().value, kept);
    }

    // "Lead Sources" selects offer the CRM's sources under the bare title; other selects their
    // own options under "Select " and the title. The choice is the line's value.
    void selects_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("lead sources")
            << u"Lead Sources"_s << u"Source"_s << QStringList{u"Walk-in"_s, u"Web"_s} << u"ls2"_s;
        QTest::newRow("own options")
            << u"Custom"_s << u"Select Source"_s << QStringList{u"Red"_s, u"Blue"_s} << u"blue"_s;
    }
    void selects()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, hint);
        QFETCH(QStringList, entries);
        QFETCH(QString, chosen);
        auto *crm = Container::put(new CrmLandingController, {.tag = {}, .permanent = true});
        CRMModuleSettings settings;
        LeadSourceModel walkIn, web;
        walkIn.id = u"ls1"_s;
        walkIn.title = u"Walk-in"_s;
        web.id = u"ls2"_s;
        web.title = u"Web"_s;
        settings.leadSources = {walkIn, web};
        crm->crmModuleSettings.set(settings);

        CustomFieldWidgetModel field = fieldOf(u"select"_s, u"Source"_s);
        field.template_ = templateName;
        field.options = {{u"Red"_s, u"red"_s}, {u"Blue"_s, u"blue"_s}};
        QList<DataLine> lines{lineOf(field, std::nullopt)};
        QWidget *input = getCustomFieldWidgetForm(field, &lines);
        show(input);
        auto *list = input->findChild<CustomDropDownList *>();
        QVERIFY(list);
        QCOMPARE(list->comboBox()->placeholderText(), hint);
        QStringList shown;
        for (int i = 0; i < list->comboBox()->count(); ++i)
            shown.append(list->comboBox()->itemText(i));
        QCOMPARE(shown, entries);
        list->comboBox()->setFocus();
        QTest::keyClick(list->comboBox(), Qt::Key_End);
        QCOMPARE(lines.first().value, std::optional<QString>(chosen));
        QCOMPARE(qobject_cast<FormChildWithTitle *>(input)->title(), u"Source"_s);
        QVERIFY(!qobject_cast<FormChildWithTitle *>(input)->isRequired());
    }

    void textareaShowsNothing()
    {
        const CustomFieldWidgetModel field = fieldOf(u"textarea"_s, u"Notes"_s, u"x"_s);
        QList<DataLine> lines{lineOf(field, u"kept"_s)};
        QWidget *input = getCustomFieldWidgetForm(field, &lines);
        QVERIFY(!qobject_cast<FormChildWithTitle *>(input));
        QVERIFY(input->findChildren<QWidget *>().isEmpty());
        delete input;
    }
};

ORVANE_TEST_MAIN(TestCustomFieldHelper)
#include "tst_custom_field_helper.moc"
