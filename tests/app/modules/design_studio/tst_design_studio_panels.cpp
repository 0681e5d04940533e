// The page node panel of the design studio's "Properties" pane for text and price code nodes:
// each control writes its field of the node the studio holds, number fields keep only the number
// a text starts with, the placeholder picker shows the label of the node's value and clears it,
// a stored option its list lacks stays, and the header's delete asks first.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/panel_bench.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/tap_area.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace panel_test {

TemplateModel withText(const QString &type)
{
    TemplateModel t;
    t.version = 2;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    TemplateWidgetModelV2 node;
    node.id = u"n1"_s;
    node.type = type;
    node.title = u"Bill No"_s;
    node.valueType = u"General"_s;
    node.value = u"$invoiceNumber"_s;
    node.textFont = u"Comic Sans"_s;
    TemplateWidgetModelV2 other;
    other.id = u"n2"_s;
    other.type = u"text"_s;
    t.widgetLinesV2 = {node, other};
    return t;
}

QAbstractButton *panelButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisibleTo(root))
            return b;
    return nullptr;
}

// The chooser answers what the test says: a field, or nothing (closed without a choice).
class ChooserStandIn : public CustomFieldDialogs
{
public:
    std::optional<CustomFieldWidgetModel> answer;
    int asked = 0;
    void createCustomFieldDialog(Editing, QWidget *) override {}
    QCoro::Task<std::optional<CustomFieldWidgetModel>>
    showSelectCustomFieldDialog(QWidget *) override
    {
        ++asked;
        co_return answer;
    }
};

} // namespace panel_test

using namespace panel_test;

class TstDesignStudioPanels : public QObject
{
    Q_OBJECT

    PanelBench m_bench;

    const TemplateWidgetModelV2 *node() const { return m_bench.studio->nodeById(u"n1"_s); }
    QWidget *panelFor(const QString &type)
    {
        m_bench.hold(withText(type), u"n1"_s)->valueList = invoiceValueList();
        rebuildPanel();
        return m_bench.panel.get();
    }
    QLineEdit *numberEdit(const QString &caption) const
    {
        auto *field = m_bench.panel->findChild<CustomTextField *>(caption);
        return field ? field->input()->lineEdit() : nullptr;
    }
    // The panel of the node as it is now (as the pane builds it after a W).
    void rebuildPanel()
    {
        m_bench.show(getEditWidgetFromJson(
                         *node(), m_bench.studio,
                         [this](const auto &title) { m_bench.studio->titleHandler(title); }),
                     QSize(420, 900));
    }
    // Chooses `text` in the drop-down of `caption` as a user would.
    bool choose(const QString &caption, const QString &text)
    {
        auto *list = m_bench.panel->findChild<CustomDropDownList *>(caption);
        if (!list)
            return false;
        const int i = list->comboBox()->findText(text);
        if (i < 0)
            return false;
        list->comboBox()->setCurrentIndex(i);
        Q_EMIT list->comboBox()->activated(i);
        return true;
    }
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    void init() { QVERIFY(m_bench.start()); }
    void cleanup() { m_bench.close(); }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << true << u"10.0"_s;
        QTest::newRow("half") << 12.5 << true << u"12.5"_s;
        QTest::newRow("tenth") << 0.1 << true << u"0.1"_s;
        QTest::newRow("missing") << 0.0 << false << u"0.0"_s;
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(bool, present);
        QFETCH(QString, text);
        QCOMPARE(numberText(present ? std::optional(value) : std::nullopt), text);
    }

    // "Font Size" typed 12.5 stores 1, 12, 12, 12.5; cleared keeps 12.5; a minus or a second
    // point cannot be typed.
    void fontSizeTyped()
    {
        QVERIFY(panelFor(u"text"_s));
        QLineEdit *edit = numberEdit(u"Font Size"_s);
        QVERIFY(edit);
        edit->selectAll();
        edit->del();
        QList<double> stored;
        for (const QChar c : u"12.5"_s) {
            QTest::keyClicks(edit, QString(c));
            stored.append(node()->fontSize.value_or(-1));
        }
        QCOMPARE(stored, (QList<double>{1, 12, 12, 12.5}));
        QTest::keyClicks(edit, u"-."_s);
        QCOMPARE(edit->text(), u"12.5"_s);
        edit->selectAll();
        edit->del();
        QCOMPARE(node()->fontSize, 12.5);
        // The selection follows the node.
        QCOMPARE(m_bench.studio->selectedWidget.get().fontSize, 12.5);
    }

    // The picker shows the label of "$invoiceNumber"; its clear button empties the value.
    void valuePicker()
    {
        QVERIFY(panelFor(u"text"_s));
        auto *picker = m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s);
        QVERIFY(picker);
        QCOMPARE(picker->text(), u"Invoice Number"_s);
        auto *clear = m_bench.panel->findChild<QAbstractButton *>(u"clearValue"_s);
        QVERIFY(clear);
        clear->click();
        QCOMPARE(node()->value, u""_s);
    }

    // Ticks and choices write their fields; a stored font the list lacks shows no choice and
    // stays in the node until another is chosen.
    void choices()
    {
        QVERIFY(panelFor(u"text"_s));
        auto *bold = m_bench.panel->findChild<QCheckBox *>(u"Bold"_s);
        QVERIFY(bold && !bold->isChecked());
        bold->click();
        QCOMPARE(node()->isBold, true);
        auto *font = m_bench.panel->findChild<CustomDropDownList *>(u"Font"_s);
        QVERIFY(font);
        QCOMPARE(font->value(), QString());
        QCOMPARE(node()->textFont, u"Comic Sans"_s);
        auto *align = m_bench.panel->findChild<CustomDropDownList *>(u"Text Align"_s);
        QVERIFY(align);
        QCOMPARE(align->value(), u"Default"_s);
        auto *title = m_bench.panel->findChild<CustomTextField *>(u"nodeTitle"_s);
        QVERIFY(title);
        QTest::keyClicks(title->input()->lineEdit(), u":"_s);
        QCOMPARE(node()->title, u"Bill No:"_s);
    }

    // A price code has "Value", no "Value Type" and no "Enable Suffix"; an unlisted type, none.
    void panelsByType()
    {
        QVERIFY(panelFor(u"priceCode"_s));
        QVERIFY(!m_bench.panel->findChild<CustomDropDownList *>(u"Value Type"_s));
        QVERIFY(!m_bench.panel->findChild<QCheckBox *>(u"Enable Suffix"_s));
        QVERIFY(m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s));
        QVERIFY(!panelFor(u"taxSummary"_s));
    }

    // "Font Color": untouched on a node without a colour writes the empty text; a colour picked
    // is written with alpha FF, also from a seed without alpha; the row shows what was written.
    void fontColour_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty, untouched") << QString() << false << QString();
        QTest::newRow("clear seed, picked") << u"0x00FFFFFF"_s << true << u"0xFF12AB0C"_s;
        QTest::newRow("seed untouched") << u"0xFF3BCF88"_s << false << u"0xFF3BCF88"_s;
    }
    void fontColour()
    {
        QFETCH(QString, seed);
        QFETCH(bool, touch);
        QFETCH(QString, written);
        QVERIFY(panelFor(u"text"_s));
        if (!seed.isEmpty()) {
            m_bench.studio->editNode(u"n1"_s,
                                     [&seed](TemplateWidgetModelV2 &n) { n.textColor = seed; });
            m_bench.panel.reset(getEditWidgetFromJson(*node(), m_bench.studio, {}));
            m_bench.panel->show();
        }
        auto *row = m_bench.panel->findChild<QWidget *>(u"Font Color"_s);
        QVERIFY(row);
        auto *swatch = row->findChild<TapArea *>(u"colourSwatch"_s);
        QVERIFY(swatch);
        QTest::mouseClick(swatch, Qt::LeftButton);
        CustomDialogue *top = nullptr;
        QTRY_VERIFY((top = CustomDialogue::topmost()) != nullptr);
        if (touch) {
            auto *wheel = top->findChild<QColorDialog *>(u"colorWheel"_s);
            QVERIFY(wheel);
            wheel->setCurrentColor(QColor::fromRgb(0x12, 0xAB, 0x0C));
        }
        QAbstractButton *select = panelButton(top, u"Select"_s);
        QVERIFY(select);
        select->click();
        QTRY_COMPARE(node()->textColor.value_or(u"-"_s), written);
        QCOMPARE(row->findChild<CustomText *>(u"colourText"_s)->text(), written);
    }

    // "Custom Field": the row names the field's ref; a choice writes id, title and ref; the
    // chooser closed without one leaves them as they were.
    void customFieldRow_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("closed") << false;
    }
    void customFieldRow()
    {
        QFETCH(bool, choose);
        ChooserStandIn chooser;
        if (choose)
            chooser.answer = CustomFieldWidgetModel{};
        if (choose) {
            chooser.answer->id = u"cf9"_s;
            chooser.answer->title = u"Vehicle No"_s;
            chooser.answer->ref = u"sale"_s;
        }
        provided::provide<CustomFieldDialogs>(
            [&chooser]() -> CustomFieldDialogs * { return &chooser; });
        QVERIFY(panelFor(u"text"_s));
        m_bench.studio->editNode(u"n1"_s, [](TemplateWidgetModelV2 &n) {
            n.valueType = u"Custom Field"_s;
            n.value = u"cf1"_s;
            n.customFieldTitle = u"Old Field"_s;
            n.customFieldValueRef = u"invoice"_s;
        });
        m_bench.panel.reset(getEditWidgetFromJson(*node(), m_bench.studio, {}));
        m_bench.panel->show();
        QVERIFY(!m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s));
        QStringList texts;
        for (CustomText *t : m_bench.panel->findChildren<CustomText *>())
            texts.append(t->text());
        QVERIFY2(texts.contains(u"Old Field"_s), qPrintable(texts.join(u" | "_s)));
        auto *field = m_bench.panel->findChild<TapArea *>(u"customFieldValue"_s);
        QVERIFY(field);
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_COMPARE(chooser.asked, 1);
        QTest::qWait(20);
        QCOMPARE(node()->value, choose ? u"cf9"_s : u"cf1"_s);
        QCOMPARE(node()->customFieldTitle, choose ? u"Vehicle No"_s : u"Old Field"_s);
        QCOMPARE(node()->customFieldValueRef, choose ? u"sale"_s : u"invoice"_s);
        provided::provide<CustomFieldDialogs>({});
    }

    // A container's page flags: "Fixed" turns "Last Page" and "Tax Page" off; "Tax Page" turns
    // "Fixed" off and leaves "Last Page"; turning a flag off changes no other.
    void pageFlags_data()
    {
        QTest::addColumn<QString>("start"); // the flags on before: F, L, T
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("after");
        QTest::newRow("fixed on") << u"LT"_s << u"Fixed"_s << u"F"_s;
        QTest::newRow("tax page on") << u"FL"_s << u"Tax Page"_s << u"LT"_s;
        QTest::newRow("last page on") << u"F"_s << u"Last Page"_s << u"L"_s;
        QTest::newRow("fixed off") << u"F"_s << u"Fixed"_s << QString();
    }
    void pageFlags()
    {
        QFETCH(QString, start);
        QFETCH(QString, click);
        QFETCH(QString, after);
        QVERIFY(panelFor(u"container"_s) != nullptr);
        m_bench.studio->editNode(u"n1"_s, [&start](TemplateWidgetModelV2 &n) {
            n.fixed = start.contains(u'F');
            n.isLastPage = start.contains(u'L');
            n.isTaxPage = start.contains(u'T');
        });
        m_bench.panel.reset(getEditWidgetFromJson(*node(), m_bench.studio, {}));
        m_bench.panel->show();
        auto *box = m_bench.panel->findChild<QCheckBox *>(click);
        QVERIFY(box);
        box->click();
        QString flags;
        if (node()->fixed.value_or(false))
            flags += u'F';
        if (node()->isLastPage.value_or(false))
            flags += u'L';
        if (node()->isTaxPage.value_or(false))
            flags += u'T';
        QCOMPARE(flags, after);
    }

    // Typed numbers of the layout nodes: a page column's "Width" 2.5 then "2.5x" keeps 2.5, a
    // signed "X Axis" takes "-3", "Flex" 2.5 stays 2; a field the node lacks stays absent until
    // typed into.
    void layoutNumbers()
    {
        QVERIFY(panelFor(u"container"_s));
        QVERIFY(!node()->borderRadius);
        QLineEdit *width = numberEdit(u"Width"_s);
        QVERIFY(width);
        width->selectAll();
        width->del();
        QTest::keyClicks(width, u"2.5x"_s);
        QCOMPARE(node()->width, 2.5);
        QCOMPARE(width->text(), u"2.5"_s);
        m_bench.studio->editNode(u"n1"_s,
                                 [](TemplateWidgetModelV2 &n) { n.alignment = u"Custom"_s; });
        m_bench.panel.reset(getEditWidgetFromJson(*node(), m_bench.studio, {}));
        m_bench.panel->show();
        QLineEdit *x = numberEdit(u"X Axis"_s);
        QVERIFY(x);
        x->selectAll();
        x->del();
        QTest::keyClicks(x, u"-3"_s);
        QCOMPARE(node()->stackXAlignment, -3.0);
        QVERIFY(panelFor(u"flexible"_s));
        auto *flex = m_bench.panel->findChild<CustomTextField *>(u"Flex"_s);
        QVERIFY(flex);
        flex->input()->lineEdit()->selectAll();
        flex->input()->lineEdit()->del();
        QTest::keyClicks(flex->input()->lineEdit(), u"2.5"_s);
        QCOMPARE(node()->flex, 2);
    }

    // What the media and code panels show for a node that lacks the field, while the node keeps
    // lacking it.
    void mediaDefaults_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("icon") << u"icon"_s << u"Icon"_s << u"Whatsapp"_s;
        QTest::newRow("barcode") << u"barcode"_s << u"Type"_s << u"Code128"_s;
        QTest::newRow("opacity") << u"opacity"_s << u"Opacity"_s << u"0.5"_s;
        QTest::newRow("image") << u"image"_s << u"Value Type"_s << QString();
    }
    void mediaDefaults()
    {
        QFETCH(QString, type);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QVERIFY(panelFor(type));
        m_bench.studio->editNode(u"n1"_s, [](TemplateWidgetModelV2 &n) {
            n.value.reset();
            n.valueType.reset();
        });
        rebuildPanel();
        if (auto *list = m_bench.panel->findChild<CustomDropDownList *>(caption))
            QCOMPARE(list->value(), shown);
        else if (auto *field = m_bench.panel->findChild<CustomTextField *>(caption))
            QCOMPARE(field->text(), shown);
        else
            QFAIL("no control");
        QVERIFY(!node()->value);
        QVERIFY(!node()->barcodeType);
    }

    // Each media and code control writes its own field: an icon and a barcode type chosen, the
    // barcode's typed number and chosen placeholder replacing each other, the opacity cleared to
    // the empty text, the offsets of a positioned node signed, a QR code's URL into the title.
    void mediaWrites()
    {
        QVERIFY(panelFor(u"icon"_s));
        QVERIFY(choose(u"Icon"_s, u"Email"_s));
        QCOMPARE(node()->value, u"Email"_s);

        QVERIFY(panelFor(u"barcode"_s));
        QVERIFY(choose(u"Type"_s, u"DataMatrix"_s));
        QCOMPARE(node()->barcodeType, u"DataMatrix"_s);
        retype(numberEdit(u"Value"_s), u"12a"_s);
        QCOMPARE(node()->value, u"12"_s);
        auto *clear = m_bench.panel->findChild<QAbstractButton *>(u"clearValue"_s);
        QVERIFY(clear);
        clear->click();
        QCOMPARE(node()->value, u""_s);
        QVERIFY(m_bench.panel->findChild<QCheckBox *>(u"Show Text"_s));
        m_bench.panel->findChild<QCheckBox *>(u"Show Text"_s)->click();
        QCOMPARE(node()->showBarcodeValue, true);

        QVERIFY(panelFor(u"opacity"_s));
        retype(numberEdit(u"Opacity"_s), u"0.25"_s);
        QCOMPARE(node()->value, u"0.25"_s);
        numberEdit(u"Opacity"_s)->selectAll();
        numberEdit(u"Opacity"_s)->del();
        QCOMPARE(node()->value, u""_s);

        QVERIFY(panelFor(u"positioned"_s));
        retype(numberEdit(u"Left"_s), u"-4"_s);
        retype(numberEdit(u"Bottom"_s), u"7.5"_s);
        QCOMPARE(node()->positionedLeft, -4.0);
        QCOMPARE(node()->positionedBottom, 7.5);
        QVERIFY(!node()->positionedTop);

        QVERIFY(panelFor(u"qrcode"_s));
        retype(numberEdit(u"URL"_s), u"https://shop.in"_s);
        QCOMPARE(node()->title, u"https://shop.in"_s);
        QVERIFY(m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s));
    }

    // Fields shown for one option appear with it and keep their values in the node while hidden:
    // an image's URL field, a stack's offsets.
    void optionFields()
    {
        QVERIFY(panelFor(u"image"_s));
        m_bench.studio->editNode(u"n1"_s, [](TemplateWidgetModelV2 &n) {
            n.valueType = u"Logo"_s;
            n.value = u"https://img.in/a.png"_s;
        });
        rebuildPanel();
        QVERIFY(!m_bench.panel->findChild<CustomTextField *>(u"Paste URL Here"_s));
        QVERIFY(choose(u"Value Type"_s, u"External Url"_s));
        QCOMPARE(m_bench.studio->selectedWidget.get().valueType, u"External Url"_s);
        rebuildPanel();
        auto *url = m_bench.panel->findChild<CustomTextField *>(u"Paste URL Here"_s);
        QVERIFY(url);
        QCOMPARE(url->text(), u"https://img.in/a.png"_s);

        QVERIFY(panelFor(u"stack"_s));
        QVERIFY(!numberEdit(u"X Axis"_s));
        QVERIFY(choose(u"Alignment"_s, u"Custom"_s));
        rebuildPanel();
        retype(numberEdit(u"Y Axis"_s), u"-3"_s);
        QCOMPARE(node()->stackYAlignment, -3.0);
        QVERIFY(choose(u"Alignment"_s, u"Center"_s));
        rebuildPanel();
        QVERIFY(!numberEdit(u"Y Axis"_s));
        QCOMPARE(node()->stackAlignment, u"Center"_s);
        QCOMPARE(node()->stackYAlignment, -3.0);
    }

    // The delete asks; "No" keeps the node, "Yes" removes it and empties the selection.
    void deleteAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << u"No"_s;
        QTest::newRow("yes") << u"Yes"_s;
    }
    void deleteAsks()
    {
        QFETCH(QString, answer);
        QVERIFY(panelFor(u"text"_s));
        auto *remove = m_bench.panel->findChild<QAbstractButton *>(u"deleteNode"_s);
        QVERIFY(remove);
        remove->click();
        CustomDialogue *top = nullptr;
        QTRY_VERIFY((top = CustomDialogue::topmost()) != nullptr);
        QAbstractButton *b = panelButton(top, answer);
        QVERIFY(b);
        b->click();
        if (answer == u"No"_s) {
            QTest::qWait(50);
            QVERIFY(node());
            return;
        }
        QTRY_VERIFY(!node());
        QVERIFY(m_bench.studio->nodeById(u"n2"_s));
        QVERIFY(m_bench.studio->selectedWidget.get().id.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstDesignStudioPanels)
#include "tst_design_studio_panels.moc"
