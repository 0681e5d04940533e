#include "app/core/app_assets.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

constexpr qsizetype smallKitPurpleTheme = 1;

// Options with only a label; the other members keep their defaults.
CustomInputFormFieldMobileOptions labelled(const QString &label)
{
    CustomInputFormFieldMobileOptions options;
    options.labelText = label;
    return options;
}

// Small-screen widgets sit on the page surface, as they do in a screen.
struct SmallKitWindow : ShownWindow<QVBoxLayout>
{
    SmallKitWindow() { setPageSurface(&window); }
    void show(QSize size = {400, 400}) { ShownWindow::show(size); }
};

const QString longText =
    u"Plot 14, Second Cross, Industrial Estate Road, near the old bus stand, Hubballi"_s;

} // namespace

class TestSmallScreenKit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void cleanup() { Container::reset(); }

    void mobileFieldBorders_data();
    void mobileFieldBorders();
    void mobileFieldValidation_data();
    void mobileFieldValidation();
    void mobileFieldEnterMovesInChainOrder_data();
    void mobileFieldEnterMovesInChainOrder();
    void mobileFieldPressOutsideDropsFocus();
    void mobileFieldSuffixTap();
    void fieldGoesWhileItHasTheKeys();
    void floatingLabel();
    void mobileListValidation_data();
    void mobileListValidation();
    void mobileListTransparentBorderShowsOnlyFocus();
    void growingField_data();
    void growingField();
    void growingFieldFiltersAndCompletes();
    void fieldStates_data();
    void fieldStates();
    void wrapperHeader_data();
    void wrapperHeader();
    void expansionTile_data();
    void expansionTile();
    void gallery_data();
    void gallery();
};

void TestSmallScreenKit::mobileFieldBorders_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<std::optional<bool>>("showBorder");
    QTest::addColumn<QColor>("focusedBorder"); // given to the field; invalid: its default
    QTest::addColumn<QColor>("enabled");
    QTest::addColumn<QColor>("focused");
    const QColor none(Qt::transparent);
    const QColor blue = argb(0xFF043B87);
    const QColor hairline = argb(0x1A1F1D2C);
    const QColor grey = argb(0xFF9E9E9E);
    const std::optional<bool> absent;
    QTest::newRow("light, no border by default") << false << absent << QColor() << none << none;
    QTest::newRow("light, border false")
        << false << std::optional<bool>(false) << QColor() << none << none;
    QTest::newRow("light, border")
        << false << std::optional<bool>(true) << QColor() << hairline << blue;
    QTest::newRow("dark, border") << true << std::optional<bool>(true) << QColor() << grey << blue;
    QTest::newRow("given focus colour")
        << false << std::optional<bool>(true) << argb(0xFF3BCF88) << hairline << argb(0xFF3BCF88);
    QTest::newRow("given focus colour, no border")
        << false << absent << argb(0xFF3BCF88) << none << none;
}

void TestSmallScreenKit::mobileFieldBorders()
{
    QFETCH(bool, dark);
    QFETCH(std::optional<bool>, showBorder);
    QFETCH(QColor, focusedBorder);
    QFETCH(QColor, enabled);
    QFETCH(QColor, focused);
    useTheme(smallKitPurpleTheme, dark);
    CustomInputFormFieldMobile::MobileOptions options;
    options.showBorder = showBorder;
    options.focusedBorderColor = focusedBorder;
    const InputDecoration d = CustomInputFormFieldMobile::decoration(options, dark);
    using State = InputDecoration::State;
    for (const State state : {State::enabled, State::disabled}) {
        QCOMPARE(d.border(state).color.rgba(), enabled.rgba());
        QCOMPARE(d.border(state).width, 1.0);
        QCOMPARE(d.border(state).radius, 10.0);
    }
    QCOMPARE(d.fallbackBorder().color.rgba(), enabled.rgba());
    QCOMPARE(d.border(State::focused).color.rgba(), focused.rgba());
    QCOMPARE(d.border(State::focused).radius, 10.0);
    // An invalid field is outlined in the colour of invalid fields even without borders.
    QCOMPARE(d.border(State::error).color.rgba(), argb(0xFFF6761A).rgba());
    QCOMPARE(d.options.contentPadding, 16.0);
    QCOMPARE(d.options.verticalPadding, 16.0);
    QCOMPARE(d.fillColor().rgba(),
             dark ? QColor(Qt::transparent).rgba() : QColor(Qt::white).rgba());
    QCOMPARE(d.hintColor(), argb(0xFF9E9E9E));
    QCOMPARE(d.labelFocusColor, argb(0xFF043B87));
}

void TestSmallScreenKit::mobileFieldValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("required");
    QTest::addColumn<QString>("message");
    const std::optional<bool> absent;
    QTest::newRow("empty") << QString() << absent << u"This field can't be empty"_s;
    QTest::newRow("empty, required")
        << QString() << std::optional<bool>(true) << u"This field can't be empty"_s;
    QTest::newRow("empty, not required") << QString() << std::optional<bool>(false) << QString();
    QTest::newRow("spaces only") << u"  "_s << absent << QString();
    QTest::newRow("text") << u"Ravi"_s << absent << QString();
}

void TestSmallScreenKit::mobileFieldValidation()
{
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, required);
    QFETCH(QString, message);
    useTheme(smallKitPurpleTheme, false);
    CustomInputFormFieldMobile::MobileOptions options;
    options.labelText = u"Mobile"_s;
    options.required = required;
    CustomInputFormFieldMobile field(options);
    field.setText(text);
    QCOMPARE(field.validate(), message.isEmpty());
    QCOMPARE(field.errorText(), message);
    QCOMPARE(field.box()->hasError(), !message.isEmpty());
}

void TestSmallScreenKit::mobileFieldEnterMovesInChainOrder_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("no callback: the next in the chain") << false;
    QTest::newRow("callback decides, gets the next node") << true;
}

void TestSmallScreenKit::mobileFieldEnterMovesInChainOrder()
{
    QFETCH(bool, withCallback);
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    auto *following = new QLineEdit;
    auto *named = new QLineEdit;
    QWidget *handedNext = nullptr;
    int completions = 0;
    CustomInputFormFieldMobile::MobileOptions options;
    options.labelText = u"Name"_s;
    options.nextfocusNode = named;
    if (withCallback)
        options.onEditingComplete = [&](QWidget *, QWidget *next) {
            ++completions;
            handedNext = next;
        };
    auto *field = w.add(new CustomInputFormFieldMobile(options));
    w.add(following);
    w.add(named);
    w.show();
    field->input()->setFocus();
    QTest::keyClicks(field->input(), u"Ravi"_s);
    QTest::keyClick(field->input(), Qt::Key_Return);
    // The given node is only for the callback: without one the focus goes down the chain.
    QCOMPARE(QApplication::focusWidget(), withCallback ? field->input() : following);
    QCOMPARE(completions, withCallback ? 1 : 0);
    QCOMPARE(handedNext, withCallback ? named : nullptr);
    QCOMPARE(field->text(), u"Ravi"_s);
}

void TestSmallScreenKit::mobileFieldPressOutsideDropsFocus()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    auto *field = w.add(new CustomInputFormFieldMobile(labelled(u"Name"_s)));
    auto *caption = w.add(new QLabel(u"A caption that takes no focus"_s));
    w.show();
    field->input()->setFocus();
    QVERIFY(field->input()->hasFocus());
    // A press inside the field keeps the focus there.
    QTest::mouseClick(field->input(), Qt::LeftButton);
    QVERIFY(field->input()->hasFocus());
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(!field->input()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void TestSmallScreenKit::mobileFieldSuffixTap()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    CustomInputFormFieldMobile *field = nullptr;
    int taps = 0;
    CustomInputFormFieldMobile::MobileOptions options;
    options.labelText = u"Search"_s;
    options.suffixIcon = QIcon(u":/assets/icons/plus.svg"_s);
    options.onSuffixTap = [&] {
        ++taps;
        field->setText({}); // what the screens do with it: clear the field
    };
    field = w.add(new CustomInputFormFieldMobile(options));
    w.show();
    field->setText(u"ravi"_s);
    QVERIFY(field->suffixButton());
    QVERIFY(field->suffixButton()->isVisible());
    QTest::mouseClick(field->suffixButton(), Qt::LeftButton);
    QCOMPARE(taps, 1);
    QVERIFY(field->text().isEmpty());
    QVERIFY(!CustomInputFormFieldMobile(labelled(u"Name"_s)).suffixButton());
}

// A page that closes with its search field focused: the field goes without its editor's last
// focus-out reaching the part of it that has gone (the sanitizer run reports it otherwise).
void TestSmallScreenKit::fieldGoesWhileItHasTheKeys()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    CustomInputFormFieldMobile::MobileOptions options = labelled(u"Search"_s);
    options.maxLine = 1;
    auto *field = w.add(new CustomInputFormFieldMobile(options));
    w.show();
    field->lineEdit()->setFocus();
    QTRY_VERIFY(field->lineEdit()->hasFocus());
    int finished = 0;
    QObject::connect(field, &CustomInputFormField::editingFinished, [&finished] { ++finished; });
    delete field;
    QCOMPARE(finished, 0);
}

void TestSmallScreenKit::floatingLabel()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    auto *field = w.add(new CustomInputFormFieldMobile(labelled(u"Customer Name"_s)));
    auto *other = w.add(new QLineEdit);
    w.show();
    other->setFocus();
    // Resting inside the empty field, the label is the only hint.
    QVERIFY(!field->box()->labelFloats());
    QVERIFY(field->input()->property("placeholderText").toString().isEmpty());
    field->input()->setFocus();
    QVERIFY(field->box()->labelFloats());
    QCOMPARE(field->input()->property("placeholderText").toString(), u"Customer Name"_s);
    // The focused label is drawn in the field's blue.
    QVERIFY(countPixels(field->box()->grab().toImage(), argb(0xFF043B87), 40) > 5);
    QTest::keyClicks(field->input(), u"Ravi"_s);
    other->setFocus();
    QVERIFY(field->box()->labelFloats()); // a text keeps it up
    field->setText({});
    QVERIFY(!field->box()->labelFloats());
}

void TestSmallScreenKit::mobileListValidation_data()
{
    QTest::addColumn<std::optional<bool>>("isRequired");
    QTest::addColumn<std::optional<QString>>("initial");
    QTest::addColumn<QString>("choose"); // empty: no choice made
    QTest::addColumn<QString>("message");
    const std::optional<bool> required(true);
    const std::optional<QString> none;
    QTest::newRow("required, nothing chosen")
        << required << none << QString() << u"field required"_s;
    QTest::newRow("required, chosen") << required << none << u"B2B"_s << QString();
    QTest::newRow("not required, nothing chosen")
        << std::optional<bool>() << none << QString() << QString();
    QTest::newRow("required, unknown initial value")
        << required << std::optional<QString>(u"B2X"_s) << QString() << u"field required"_s;
    QTest::newRow("required, known initial value")
        << required << std::optional<QString>(u"B2C"_s) << QString() << QString();
}

void TestSmallScreenKit::mobileListValidation()
{
    QFETCH(std::optional<bool>, isRequired);
    QFETCH(std::optional<QString>, initial);
    QFETCH(QString, choose);
    QFETCH(QString, message);
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    QStringList reported;
    QList<QWidget *> nextNodes;
    auto *next = new QLineEdit;
    CustomDropDownListMobile::MobileOptions options;
    options.labelText = u"Type"_s;
    options.isRequired = isRequired;
    options.initialvalue = initial;
    options.nextFocus = next;
    auto *list = w.add(new CustomDropDownListMobile(
        u"Select Type"_s, {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}},
        [&](const QString &value, QWidget *nextFocus) {
            reported.append(value);
            nextNodes.append(nextFocus);
        },
        options));
    w.add(next);
    w.show();
    if (!choose.isEmpty()) {
        list->comboBox()->showPopup();
        list->comboBox()->view()->setCurrentIndex(
            list->comboBox()->model()->index(list->comboBox()->findData(choose), 0));
        QTest::keyClick(list->comboBox()->view(), Qt::Key_Return);
        QCOMPARE(reported, QStringList{choose});
        QCOMPARE(nextNodes, QList<QWidget *>{next});
    }
    QCOMPARE(list->validate(), message.isEmpty());
    QCOMPARE(list->errorText(), message);
    // An initial value that is no entry's shows the hint: no choice.
    if (initial && choose.isEmpty())
        QCOMPARE(list->hasChoice(), *initial != u"B2X"_s);
}

void TestSmallScreenKit::mobileListTransparentBorderShowsOnlyFocus()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    CustomDropDownListMobile::MobileOptions options;
    options.labelText = u"Status"_s;
    options.borderColor = Qt::transparent;
    auto *list = w.add(
        new CustomDropDownListMobile(u"Select Status"_s, {{u"Open"_s, u"Open"_s}}, {}, options));
    auto *other = w.add(new QLineEdit);
    w.show();
    const QColor primary = ThemeHelper::primaryColor();
    using State = InputDecoration::State;
    QCOMPARE(list->box()->decoration().border(State::enabled).color.alpha(), 0);
    QCOMPARE(list->box()->decoration().border(State::focused).color, primary);
    other->setFocus();
    QCOMPARE(countPixels(list->box()->grab().toImage(), primary, 30), 0);
    list->comboBox()->setFocus();
    QTRY_VERIFY(countPixels(list->box()->grab().toImage(), primary, 30) > 40);
    // The default outline is the mode's hairline, and the hint is in the text colour.
    const InputDecoration standard = CustomDropDownListMobile::decoration(u"Select"_s, {}, false);
    QCOMPARE(standard.border(State::enabled).color, argb(0x1A1F1D2C));
    QCOMPARE(standard.hintColor(), argb(0xFF071524));
    QCOMPARE(standard.options.verticalPadding, 13.0);
    QCOMPARE(standard.options.contentPadding, 8.0);
    QCOMPARE(
        CustomDropDownListMobile::decoration(u"Select"_s, {}, true).border(State::enabled).color,
        argb(0xFF9E9E9E));
}

void TestSmallScreenKit::growingField_data()
{
    QTest::addColumn<std::optional<int>>("maxLine");
    QTest::addColumn<int>("expectedLines"); // lines of height shown with the long text
    QTest::newRow("no limit grows") << std::optional<int>() << -1;
    QTest::newRow("capped at two") << std::optional<int>(2) << 2;
    QTest::newRow("one line") << std::optional<int>(1) << 1;
}

void TestSmallScreenKit::growingField()
{
    QFETCH(std::optional<int>, maxLine);
    QFETCH(int, expectedLines);
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    CustomInputFormField::Options options;
    options.maxLine = maxLine;
    options.textAlign = Qt::AlignLeft;
    auto *field = w.add(new CustomInputFormField(options));
    w.box->addStretch();
    w.show({260, 500});
    QCOMPARE(field->lineEdit() != nullptr, maxLine == 1);
    const int oneLine = field->height();
    field->input()->setFocus();
    QTest::keyClicks(field->input(), longText);
    QCOMPARE(field->text(), longText);
    if (maxLine == 1) {
        QCOMPARE(field->height(), oneLine);
        return;
    }
    QTRY_VERIFY(field->shownLines() >= 3);
    const int lines = expectedLines < 0 ? field->shownLines() : expectedLines;
    const int lineHeight = field->textEdit()->fontMetrics().lineSpacing();
    QTRY_VERIFY(qAbs(field->height() - (oneLine + (lines - 1) * lineHeight)) <= 2);
    // Emptied again, it shrinks back to one line.
    field->setText({});
    QTRY_COMPARE(field->height(), oneLine);
}

void TestSmallScreenKit::growingFieldFiltersAndCompletes()
{
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    QStringList submitted;
    CustomInputFormField::Options options;
    options.inputformatter = new QRegularExpressionValidator(QRegularExpression(u"[0-9 ]*"_s));
    options.maxLength = 6;
    options.onFieldSubmitted = [&](const QString &t) { submitted.append(t); };
    auto *field = w.add(new CustomInputFormField(options));
    auto *next = w.add(new QLineEdit);
    w.show();
    QVERIFY(field->textEdit());
    field->input()->setFocus();
    QTest::keyClicks(field->input(), u"12a3 4567"_s);
    // Letters are refused and the length stops at six, as in a one-line field.
    QCOMPARE(field->text(), u"123 45"_s);
    QTest::keyClick(field->input(), Qt::Key_Return);
    QCOMPARE(field->text(), u"123 45"_s); // no line break typed
    QCOMPARE(submitted, QStringList{u"123 45"_s});
    QCOMPARE(QApplication::focusWidget(), next);
}

void TestSmallScreenKit::fieldStates_data()
{
    QTest::addColumn<std::optional<int>>("maxLine");
    QTest::addColumn<QString>("state"); // "static", "disabled" or "autoSelect"
    for (const std::optional<int> lines : {std::optional<int>(), std::optional<int>(1)}) {
        for (const char *state : {"static", "disabled", "autoSelect"})
            QTest::addRow("%s, %s", lines ? "one line" : "growing", state)
                << lines << QString::fromLatin1(state);
    }
}

void TestSmallScreenKit::fieldStates()
{
    QFETCH(std::optional<int>, maxLine);
    QFETCH(QString, state);
    useTheme(smallKitPurpleTheme, false);
    SmallKitWindow w;
    int taps = 0;
    CustomInputFormField::Options options;
    options.maxLine = maxLine;
    options.initialValue = u"125.50"_s;
    options.isStatic = state == u"static"_s;
    options.isEnable = state != u"disabled"_s;
    options.autoSelectValueOnFocus = state == u"autoSelect"_s;
    options.ontap = [&] { ++taps; };
    auto *field = w.add(new CustomInputFormField(options));
    auto *other = w.add(new QLineEdit);
    w.show();
    other->setFocus();
    QTest::mouseClick(field->lineEdit() ? static_cast<QWidget *>(field->lineEdit())
                                        : field->textEdit()->viewport(),
                      Qt::LeftButton);
    const auto selected = [field] {
        return field->lineEdit() ? field->lineEdit()->selectedText()
                                 : field->textEdit()->textCursor().selectedText();
    };
    if (state == u"disabled"_s) {
        // No focus, no tap, no typing; the hairline border of the disabled state.
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(taps, 0);
        QCOMPARE(field->box()->state(), InputDecoration::State::disabled);
        QCOMPARE(field->box()->decoration().border(InputDecoration::State::disabled).width, 0.0);
        return;
    }
    QCOMPARE(QApplication::focusWidget(), field->input());
    QCOMPARE(taps, 1);
    if (state == u"autoSelect"_s) {
        // All six characters, so the next key replaces the value.
        QTRY_COMPARE(selected(), u"125.50"_s);
        QTest::keyClicks(field->input(), u"9"_s);
        QCOMPARE(field->text(), u"9"_s);
        return;
    }
    // Static: focusable and selectable, not editable.
    QTest::keyClicks(field->input(), u"77"_s);
    QCOMPARE(field->text(), u"125.50"_s);
    QTest::keyClick(field->input(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selected(), u"125.50"_s);
}

void TestSmallScreenKit::wrapperHeader_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("badge");
    QTest::addColumn<bool>("divider");
    QTest::addColumn<bool>("titleInPanel");
    QTest::newRow("title inside") << u"Address"_s << QString() << true << true << true << true;
    QTest::newRow("title above, no subtitle")
        << u"Address"_s << QString() << false << true << false << false;
    QTest::newRow("title above, subtitle badge")
        << u"Address"_s << u"Where the goods go"_s << false << true << true << false;
    QTest::newRow("plain subtitle")
        << u"Address"_s << u"Where the goods go"_s << true << false << true << true;
    QTest::newRow("nothing") << QString() << QString() << true << true << false << false;
}

void TestSmallScreenKit::wrapperHeader()
{
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(bool, inside);
    QFETCH(bool, badge);
    QFETCH(bool, divider);
    QFETCH(bool, titleInPanel);
    useTheme(smallKitPurpleTheme, false);
    ContainerWrapper::Options options;
    options.title = title;
    options.subTitle = subTitle;
    options.isTitleInside = inside;
    options.isSubTitleBadge = badge;
    ContainerWrapper wrapper(new QLineEdit, options);
    QCOMPARE(wrapper.divider() != nullptr, divider);
    QCOMPARE(wrapper.titleText() != nullptr, !title.isEmpty());
    if (wrapper.titleText()) {
        QCOMPARE(wrapper.titleText()->parentWidget() == wrapper.panel(), titleInPanel);
        QCOMPARE(wrapper.titleText()->style().size, 15);
        QCOMPARE(wrapper.titleText()->style().weight, 500);
    }
    QCOMPARE(wrapper.subTitleWidget() != nullptr, !subTitle.isEmpty());
    if (!subTitle.isEmpty()) {
        auto *note = qobject_cast<TintedNote *>(wrapper.subTitleWidget());
        QCOMPARE(note != nullptr, badge);
        if (note)
            QCOMPARE(note->colour(), argb(0xFF3BCF88));
    }
}

void TestSmallScreenKit::expansionTile_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<QColor>("closed");
    QTest::newRow("light, enabled, note")
        << false << true << u"Tag Amount To Multiple Bills"_s << argb(0xFFFAFAFA);
    QTest::newRow("light, blocked, no note") << false << false << QString() << argb(0xFFEEEEEE);
    QTest::newRow("dark, enabled") << true << true << QString() << QColor();
    QTest::newRow("dark, blocked") << true << false << QString() << QColor();
}

void TestSmallScreenKit::expansionTile()
{
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    QFETCH(QString, subTitle);
    QFETCH(QColor, closed);
    useTheme(smallKitPurpleTheme, dark);
    SmallKitWindow w;
    auto *field = new QLineEdit;
    auto *tile = w.add(new CustomExpansionTile(u"Bill Wise Entry (ZOZ)"_s, QList<QWidget *>{field},
                                               subTitle, enabled));
    w.box->addStretch();
    w.show();
    QCOMPARE(tile->note() != nullptr, !subTitle.isEmpty());
    if (tile->note())
        QCOMPARE(tile->note()->colour(), argb(0xFF3BCF88));
    const QColor expectedClosed =
        closed.isValid() ? closed : ThemeHelper::getDarkThemeColor(enabled ? 4 : 3);
    QCOMPARE(tile->background(), expectedClosed);
    QCOMPARE(tile->outline(), argb(0x1A1F1D2C));
    QVERIFY(!field->isVisible());
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    // A blocked section does not open, by the mouse or the keyboard.
    QCOMPARE(tile->isExpanded(), enabled);
    QCOMPARE(field->isVisible(), enabled);
    if (!enabled) {
        tile->header()->setFocus();
        QTest::keyClick(tile->header(), Qt::Key_Space);
        QVERIFY(!tile->isExpanded());
        return;
    }
    QCOMPARE(tile->background().alpha(), 0);
    QCOMPARE(tile->outline(), dark ? argb(0xFF9E9E9E) : argb(0x1A1F1D2C));
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    QVERIFY(!tile->isExpanded());
}

void TestSmallScreenKit::gallery_data()
{
    addLookRows();
}

void TestSmallScreenKit::gallery()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(smallKitPurpleTheme, dark);
    QWidget page;
    setPageSurface(&page);
    auto *grid = new QGridLayout(&page);
    grid->setSpacing(16);

    CustomInputFormFieldMobile::MobileOptions bordered;
    bordered.labelText = u"Customer Name"_s;
    bordered.showBorder = true;
    auto *focused = new CustomInputFormFieldMobile(bordered);
    grid->addWidget(focused, 0, 0);
    CustomInputFormFieldMobile::MobileOptions plain;
    plain.labelText = u"Mobile"_s;
    plain.suffixIcon = QIcon(u":/assets/icons/plus.svg"_s);
    auto *filled = new CustomInputFormFieldMobile(plain);
    filled->setText(u"9876543210"_s);
    grid->addWidget(filled, 0, 1);
    auto *invalid = new CustomInputFormFieldMobile(bordered);
    invalid->validate();
    grid->addWidget(invalid, 1, 0);
    CustomInputFormFieldMobile::MobileOptions resting = bordered;
    resting.labelText = u"GSTIN"_s;
    grid->addWidget(new CustomInputFormFieldMobile(resting), 1, 1);

    CustomDropDownListMobile::MobileOptions listOptions;
    listOptions.labelText = u"Type"_s;
    listOptions.initialvalue = u"B2B"_s;
    grid->addWidget(new CustomDropDownListMobile(u"Select Type"_s,
                                                 {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}}, {},
                                                 listOptions),
                    2, 0);
    CustomDropDownListMobile::MobileOptions required;
    required.labelText = u"Status"_s;
    required.isRequired = true;
    auto *unchosen =
        new CustomDropDownListMobile(u"Select Status"_s, {{u"Open"_s, u"Open"_s}}, {}, required);
    unchosen->validate();
    grid->addWidget(unchosen, 2, 1);

    CustomInputFormField::Options growing;
    growing.initialValue = longText;
    growing.textAlign = Qt::AlignLeft;
    grid->addWidget(new CustomInputFormField(growing), 3, 0);
    CustomInputFormField::Options capped = growing;
    capped.maxLine = 2;
    grid->addWidget(new CustomInputFormField(capped), 3, 1);

    ContainerWrapper::Options section;
    section.title = u"Billing Address"_s;
    section.subTitle = u"Printed on every invoice"_s;
    section.showBorder = true;
    auto *billing = new ContainerWrapper(new CustomInputFormField(growing), section);
    grid->addWidget(billing, 4, 0);
    ContainerWrapper::Options outside;
    outside.title = u"Notes"_s;
    outside.isTitleInside = false;
    outside.subTitle = u"Only for the shop"_s;
    outside.isSubTitleBadge = false;
    outside.showOuterBorder = true;
    grid->addWidget(
        new ContainerWrapper(new CustomText(u"Anything the team should know"_s), outside), 4, 1);

    auto *open = new CustomExpansionTile(
        u"Bill Wise Entry (ZOZ)"_s,
        QList<QWidget *>{new CustomInputFormField(CustomInputFormField::Options{})},
        u"Tag Amount To Multiple Bills"_s);
    grid->addWidget(open, 5, 0);
    auto *column = new QVBoxLayout;
    column->addWidget(new CustomExpansionTile(u"Project Wise"_s, {}, {}, true));
    column->addWidget(new CustomExpansionTile(u"Check List"_s, {}, {}, false));
    grid->addLayout(column, 5, 1, Qt::AlignTop);
    grid->setRowStretch(6, 1);

    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    open->setExpanded(true);
    focused->input()->setFocus();
    QTRY_VERIFY(focused->box()->labelFloats());
    // The section's inner padding follows the window class.
    const int padding = size.width() < 768 ? 16 : 20;
    QCOMPARE(billing->padding(), padding);
    QCOMPARE(billing->panel()->layout()->contentsMargins(),
             QMargins(padding, padding, padding, padding));
    saveScreenshot(&page, u"small_screen_kit_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));
    // The focused blue and the orange of the invalid fields are drawn in both modes.
    const QImage image = page.grab().toImage();
    QVERIFY(countPixels(image, argb(0xFF043B87), 30) > 50);
    QVERIFY(countPixels(image, argb(0xFFF6761A), 30) > 50);
}

ORVANE_TEST_MAIN(TestSmallScreenKit)
#include "tst_small_screen_kit.moc"
