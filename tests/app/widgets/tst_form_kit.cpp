#include "app/core/app_assets.h"
#include "app/core/form_field.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/pdf_import_button.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/painted_text.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

constexpr qsizetype purpleTheme = 1;

using Window = ShownWindow<QVBoxLayout>;

// A widget that paints the texts of its layouts.
class TextHost : public QWidget
{
public:
    PaintedTexts *texts = new PaintedTexts(this);

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        texts->paint(painter, event->rect());
    }
};

// The text, in a row or a column with a fixed box beside it and a stretch after, the row or
// column itself inside another with margins: how the panels hold their captions and titles.
struct TextPlace
{
    QString text;
    CustomText::Style style;
    Qt::Alignment alignment;
    bool inRow = true;
    QSize window;
};

QBoxLayout *placedText(const TextPlace &c, QLayoutItem *text, QWidget *widget)
{
    auto *box = new QWidget;
    box->setFixedSize(30, 40);
    QBoxLayout *inner = c.inRow ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                : static_cast<QBoxLayout *>(new QVBoxLayout);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(c.inRow ? 10 : 4);
    inner->addWidget(box);
    if (widget)
        inner->addWidget(widget, 0, c.alignment);
    else
        inner->addItem(text);
    inner->addStretch();
    auto *outer = new QVBoxLayout;
    outer->setSpacing(10);
    outer->addLayout(inner);
    outer->addStretch();
    return outer;
}

// The host's layout, with margins.
void holdText(QWidget *host, QLayout *layout, QMargins margins = {})
{
    layout->setContentsMargins(margins);
    host->setLayout(layout);
}

CustomText::Style textStyled(int size, int weight, Qt::Alignment align, int maxLines,
                             int decoration = CustomText::none, QColor color = {})
{
    CustomText::Style style = CustomText::style(size, weight, align, maxLines);
    style.decoration = decoration;
    style.color = color;
    return style;
}

} // namespace

Q_DECLARE_METATYPE(TextPlace)

class TestFormKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void init() { m_toasts.clear(); }
    void cleanup() { Container::reset(); }

    void customTextDefaults_data();
    void customTextDefaults();
    void customTextStyleWins();
    void decorationBorders_data();
    void decorationBorders();
    void paintedTextStandsAndDrawsAsTheElement_data();
    void paintedTextStandsAndDrawsAsTheElement();
    void paintedTextLaidOutAgainWhenItChanges();
    void inputFieldValidation_data();
    void inputFieldValidation();
    void inputFieldEnterMovesFocus_data();
    void inputFieldEnterMovesFocus();
    void inputFieldShowsErrorBorder_data();
    void inputFieldShowsErrorBorder();
    void pressOutsideTakesTheFocus_data();
    void pressOutsideTakesTheFocus();
    void typedTextKeepsItsSize_data();
    void typedTextKeepsItsSize();
    void captionRow_data();
    void captionRow();
    void captionIcon_data();
    void captionIcon();
    void dropDownValidation_data();
    void dropDownValidation();
    void dropDownOpenList_data();
    void dropDownOpenList();
    void busyButtonRefusesTaps();
    void longPressRunsSecondActionOnlyWhenIdle();
    void focusedButtonTurnsGreen();
    void namedButtons();
    void cancelWithoutActionClosesItsDialog();
    void appbarBadge_data();
    void appbarBadge();
    void popMenuRunsOnlyTheChosenAction();
    void colours_data();
    void colours();
    void unreadableColourIsTransparentQuietly();
    void borderColour_data();
    void borderColour();
    void filterBoxCorners_data();
    void filterBoxCorners();
    void filterBoxStacksAndClips_data();
    void filterBoxStacksAndClips();
    void gallery_data();
    void gallery();

private:
    ToastRecorder m_toasts;
};

void TestFormKit::customTextDefaults_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("light") << false << argb(0xFF071524);
    QTest::newRow("dark") << true << QColor(Qt::white);
}

void TestFormKit::customTextDefaults()
{
    QFETCH(bool, dark);
    QFETCH(QColor, ink);
    useTheme(purpleTheme, dark);
    CustomText::Style style;
    style.color = argb(0xFFEB6363);
    const CustomText plain(u"Amount"_s);
    const CustomText coloured(u"Amount"_s, style);
    QCOMPARE(plain.textFont().family(), u"Rubik"_s);
    QCOMPARE(plain.textFont().pixelSize(), 13);
    QCOMPARE(plain.textColor(), ink);
    // A given colour does not carry over to the decoration line.
    QCOMPARE(coloured.textColor(), argb(0xFFEB6363));
    QCOMPARE(coloured.decorationColor(), ink);
}

void TestFormKit::customTextStyleWins()
{
    CustomText::Style style;
    style.size = 30;
    QFont font(u"Rubik"_s);
    font.setPixelSize(18);
    style.textStyle = CustomText::TextStyle{font, argb(0xFF3BCF88)};
    const CustomText text(u"Total"_s, style);
    QCOMPARE(text.textFont().pixelSize(), 18);
    QCOMPARE(text.textColor(), argb(0xFF3BCF88));
}

void TestFormKit::decorationBorders_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<std::optional<bool>>("borderEnabled");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("radius");
    const auto primary = [](bool dark) { return ThemeHelper::colors().page(dark).primaryColor; };
    const int enabled = int(InputDecoration::State::enabled);
    const int focused = int(InputDecoration::State::focused);
    const int error = int(InputDecoration::State::error);
    const std::optional<bool> absent;
    useTheme(purpleTheme, false);
    QTest::newRow("enabled, light")
        << false << absent << enabled << argb(0x1F000000) << 1.0 << 10.0;
    QTest::newRow("enabled, dark") << true << absent << enabled << argb(0xFF575859) << 1.0 << 10.0;
    QTest::newRow("enabled, borders off")
        << false << std::optional<bool>(false) << enabled << QColor(Qt::transparent) << 0.0 << 10.0;
    QTest::newRow("focused") << false << absent << focused << primary(false) << 1.5 << 10.0;
    QTest::newRow("focused, borders off")
        << false << std::optional<bool>(false) << focused << primary(false) << 1.5 << 10.0;
    QTest::newRow("error keeps radius 5")
        << false << absent << error << argb(0xFFF6761A) << 1.5 << 5.0;
    QTest::newRow("error, borders off")
        << true << std::optional<bool>(false) << error << argb(0xFFF6761A) << 1.5 << 5.0;
}

void TestFormKit::decorationBorders()
{
    QFETCH(bool, dark);
    QFETCH(std::optional<bool>, borderEnabled);
    QFETCH(int, state);
    QFETCH(QColor, colour);
    QFETCH(qreal, width);
    QFETCH(qreal, radius);
    useTheme(purpleTheme, dark);
    InputDecorationOptions options;
    options.radius = 10;
    options.borderEnabled = borderEnabled;
    const InputDecoration d = CommonInputDecoration::standardInputDecoration(u"Name"_s, options);
    const DecorationBorder border = d.border(InputDecoration::State(state));
    QCOMPARE(border.color.rgba(), colour.rgba());
    QCOMPARE(border.width, width);
    QCOMPARE(border.radius, radius);
    QCOMPARE(d.hintColor(), argb(0xFF9E9E9E));
    QCOMPARE(d.fillColor().alpha(), 0);
}

// A text a widget paints itself in its layout stands where the text element stands in the same
// layout, and is drawn pixel for pixel as the element is.
void TestFormKit::paintedTextStandsAndDrawsAsTheElement_data()
{
    QTest::addColumn<TextPlace>("c");
    QTest::newRow("caption in a row")
        << TextPlace{u"Total Cash Collected"_s, textStyled(12, 400, {}, 1), {}, true, {240, 80}};
    QTest::newRow("title centred up and down") << TextPlace{u"Revenue Flow"_s,
                                                            textStyled(15, 500, Qt::AlignLeft, 1),
                                                            Qt::AlignVCenter,
                                                            true,
                                                            {240, 80}};
    QTest::newRow("caption centred under a circle")
        << TextPlace{u"Purchase"_s, textStyled(12, 500, Qt::AlignCenter, 1), {}, false, {60, 90}};
    QTest::newRow("cut with an ellipsis") << TextPlace{
        u"Total Cash Balance (as on)"_s, textStyled(13, 400, {}, 1), {}, true, {110, 60}};
    QTest::newRow("wrapped over lines") << TextPlace{u"Your Gateway to Essential Operations"_s,
                                                     textStyled(12, 400, {}, 0),
                                                     {},
                                                     false,
                                                     {90, 120}};
    QTest::newRow("at the right, underlined, coloured") << TextPlace{
        u"View all"_s,
        textStyled(12, 500, Qt::AlignRight, 1, CustomText::underline, QColor(0x3b, 0xcf, 0x88)),
        {},
        false,
        {140, 80}};
    QTest::newRow("kept to its size at the right") << TextPlace{
        u"For The Current Day"_s, textStyled(12, 400, {}, 1), Qt::AlignRight, false, {240, 80}};
}
void TestFormKit::paintedTextStandsAndDrawsAsTheElement()
{
    QFETCH(TextPlace, c);
    QWidget reference;
    auto *element = new CustomText(c.text, c.style);
    holdText(&reference, placedText(c, nullptr, element), QMargins(6, 5, 7, 3));
    TextHost host;
    PaintedText *painted = host.texts->add(c.text, c.style, c.alignment);
    holdText(&host, placedText(c, painted, nullptr), QMargins(6, 5, 7, 3));
    for (QWidget *w : {&reference, static_cast<QWidget *>(&host)}) {
        w->resize(c.window);
        w->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QCOMPARE(painted->geometry(), element->geometry());
    QVERIFY(!painted->geometry().isEmpty());
    const QImage drawn = host.grab().toImage();
    const QImage expected = reference.grab().toImage();
    QCOMPARE(drawn, expected);
}

// A new text in a nested row is measured again: its place follows it, as the element's does.
void TestFormKit::paintedTextLaidOutAgainWhenItChanges()
{
    const TextPlace c{u"Rent (600.00)"_s, textStyled(12, 400, {}, 1), {}, true, {320, 60}};
    QWidget reference;
    auto *element = new CustomText(c.text, c.style);
    holdText(&reference, placedText(c, nullptr, element));
    TextHost host;
    PaintedText *painted = host.texts->add(c.text, c.style, c.alignment);
    holdText(&host, placedText(c, painted, nullptr));
    for (QWidget *w : {&reference, static_cast<QWidget *>(&host)}) {
        w->resize(c.window);
        w->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const int before = painted->geometry().width();
    element->setText(u"Electricity and water (12500.00)"_s);
    painted->setText(u"Electricity and water (12500.00)"_s);
    QTRY_VERIFY(element->width() > before);
    QTRY_COMPARE(painted->geometry(), element->geometry());
    QCOMPARE(host.grab().toImage(), reference.grab().toImage());
}

void TestFormKit::inputFieldValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("required");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("message");
    const std::optional<bool> absent;
    QTest::newRow("empty") << QString() << absent << QString() << u"This field can't be empty"_s;
    QTest::newRow("empty, named") << QString() << absent << u"Mobile"_s
                                  << u"This Mobile can't be empty"_s;
    QTest::newRow("empty, required")
        << QString() << std::optional<bool>(true) << QString() << u"This field can't be empty"_s;
    QTest::newRow("empty, not required")
        << QString() << std::optional<bool>(false) << QString() << QString();
    QTest::newRow("spaces only") << u"   "_s << absent << QString() << QString();
    QTest::newRow("text") << u"9876543210"_s << absent << u"Mobile"_s << QString();
}

void TestFormKit::inputFieldValidation()
{
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, required);
    QFETCH(QString, fieldName);
    QFETCH(QString, message);
    CustomInputFormField::Options options;
    options.initialValue = text;
    options.required = required;
    options.fieldName = fieldName;
    CustomInputFormField field(options);
    QCOMPARE(field.validate(), message.isEmpty());
    QCOMPARE(field.errorText(), message);
    QCOMPARE(field.box()->hasError(), !message.isEmpty());
    // The form model says the same.
    TextField model(u"Mobile"_s, text, rule::named(fieldName));
    model.setRequired(required != false);
    model.validate();
    QCOMPARE(model.error(), message);
}

void TestFormKit::inputFieldEnterMovesFocus_data()
{
    QTest::addColumn<bool>("withNext");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<int>("focusedAfter"); // 0 the field, 1 the next node, 2 the third field
    QTest::newRow("next node") << true << false << 1;
    QTest::newRow("callback keeps focus") << true << true << 0;
    QTest::newRow("focus chain") << false << false << 1;
}

void TestFormKit::inputFieldEnterMovesFocus()
{
    QFETCH(bool, withNext);
    QFETCH(bool, withCallback);
    QFETCH(int, focusedAfter);
    Window w;
    QStringList submitted;
    int completions = 0;
    auto *next = new QLineEdit;
    auto *third = new QLineEdit;
    CustomInputFormField::Options options;
    options.initialValue = u"125.50"_s;
    if (withNext)
        options.nextfocusNode = third;
    if (withCallback)
        options.onEditingComplete = [&](QWidget *, QWidget *) { ++completions; };
    options.onFieldSubmitted = [&](const QString &t) { submitted.append(t); };
    auto *field = w.add(new CustomInputFormField(options));
    w.add(next);
    w.add(third);
    w.show();
    field->input()->setFocus();
    QTest::keyClick(field->input(), Qt::Key_Return);
    QWidget *expected = focusedAfter == 0 ? field->input() : (withNext ? third : next);
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(completions, withCallback ? 1 : 0);
    QCOMPARE(submitted, QStringList{u"125.50"_s});
}

void TestFormKit::inputFieldShowsErrorBorder_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("not focused") << false;
    // The user is typing the correction: the outline stays orange.
    QTest::newRow("focused") << true;
}

void TestFormKit::inputFieldShowsErrorBorder()
{
    QFETCH(bool, focused);
    useTheme(purpleTheme, false);
    Window w;
    auto *field = w.add(new CustomInputFormField(CustomInputFormField::Options{}));
    auto *other = w.add(new QLineEdit);
    w.show();
    if (focused)
        field->input()->setFocus();
    else
        other->setFocus();
    QVERIFY(!field->validate());
    QCOMPARE(field->input()->hasFocus(), focused);
    const QImage image = field->box()->grab().toImage();
    QVERIFY(countPixels(image, argb(0xFFF6761A), 30) > 20);
    field->setText(u"x"_s);
    QVERIFY(field->validate());
    QVERIFY(field->errorText().isEmpty());
}

void TestFormKit::pressOutsideTakesTheFocus_data()
{
    QTest::addColumn<bool>("small");
    QTest::newRow("large field") << false;
    QTest::newRow("small-screen field") << true;
}

void TestFormKit::pressOutsideTakesTheFocus()
{
    QFETCH(bool, small);
    Window w;
    CustomInputFormField *field =
        small ? w.add(new CustomInputFormFieldMobile(CustomInputFormFieldMobile::MobileOptions{}))
              : w.add(new CustomInputFormField(CustomInputFormField::Options{}));
    auto *blank = w.add(new QWidget); // takes no focus of its own
    blank->setMinimumHeight(60);
    w.show();
    field->input()->setFocus();
    QVERIFY(field->input()->hasFocus());
    // A press inside the field leaves it focused.
    QTest::mouseClick(field->input(), Qt::LeftButton);
    QVERIFY(field->input()->hasFocus());
    QTest::mouseClick(blank, Qt::LeftButton);
    QVERIFY(!field->input()->hasFocus());
    // Focused again, the field is watched again.
    field->input()->setFocus();
    QTest::mouseClick(blank, Qt::LeftButton);
    QVERIFY(!field->input()->hasFocus());
}

namespace {

// The rows of an editor's picture that hold some of the hint's grey.
int hintInkHeight(QWidget *editor)
{
    // Taken from the window, so that the editor shows on what is behind it.
    const QImage image =
        editor->window()
            ->grab(QRect(editor->mapTo(editor->window(), QPoint()), editor->size()))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey, and darker than the white behind it.
            if (qAbs(c.red() - c.blue()) < 12 && c.red() < 215) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

void TestFormKit::typedTextKeepsItsSize_data()
{
    QTest::addColumn<std::optional<int>>("maxLine");
    QTest::newRow("one line") << std::optional<int>(1);
    QTest::newRow("wrapping") << std::optional<int>();
}

void TestFormKit::typedTextKeepsItsSize()
{
    QFETCH(std::optional<int>, maxLine);
    useTheme(purpleTheme, false);
    Window w;
    QList<CustomInputFormField *> fields;
    for (const qreal hintSize : {10.0, 22.0}) {
        CustomInputFormField::Options options;
        options.hintText = u"Hg"_s;
        options.hintFontSize = hintSize;
        options.inputsize = 16;
        options.maxLine = maxLine;
        fields.append(w.add(new CustomInputFormField(options)));
    }
    auto *other = w.add(new QLineEdit);
    w.show({400, 400});
    other->setFocus(); // no cursor in the hints
    for (CustomInputFormField *field : std::as_const(fields)) {
        // A form restyles its fields (another mode, the small screen's look) with a decoration.
        field->box()->setDecoration(field->box()->decoration());
        QCOMPARE(field->input()->font().pixelSize(), 16);
    }
    // The hint follows its own size.
    const int smallHint = hintInkHeight(fields.at(0)->input());
    const int largeHint = hintInkHeight(fields.at(1)->input());
    QVERIFY2(smallHint > 0 && largeHint > smallHint * 3 / 2,
             qPrintable(u"hint heights %1 and %2"_s.arg(smallHint).arg(largeHint)));
}

void TestFormKit::captionRow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rowShown");
    QTest::newRow("caption") << u"Mobile"_s << false << u"Mobile:"_s << true;
    QTest::newRow("caption, required") << u"Mobile"_s << true << u"Mobile:"_s << true;
    QTest::newRow("empty, required") << QString() << true << QString() << true;
    QTest::newRow("empty") << QString() << false << QString() << false;
}

void TestFormKit::captionRow()
{
    QFETCH(QString, title);
    QFETCH(bool, required);
    QFETCH(QString, caption);
    QFETCH(bool, rowShown);
    Window w;
    auto *frame = w.add(new FormChildWithTitle(new QLineEdit, title, required));
    w.show();
    QCOMPARE(frame->shownCaption(), caption);
    QStringList shown;
    for (const CustomText *text : frame->findChildren<CustomText *>()) {
        if (text->isVisible())
            shown.append(text->text());
    }
    QStringList expected;
    if (!caption.isEmpty())
        expected.append(caption);
    if (required)
        expected.append(u"*"_s);
    QCOMPARE(shown, expected);
    // Without a caption row the frame is no taller than its field.
    QCOMPARE(frame->sizeHint().height() == frame->field()->sizeHint().height(), !rowShown);
}

void TestFormKit::captionIcon_data()
{
    QTest::addColumn<std::optional<int>>("iconSize");
    QTest::addColumn<qreal>("padding");
    QTest::addColumn<qreal>("gap");
    QTest::addColumn<int>("side");
    QTest::newRow("defaults") << std::optional<int>() << 12.0 << 0.0 << 48;
    QTest::newRow("small icon, wide gap") << std::optional<int>(16) << 4.0 << 10.0 << 24;
}

void TestFormKit::captionIcon()
{
    QFETCH(std::optional<int>, iconSize);
    QFETCH(qreal, padding);
    QFETCH(qreal, gap);
    QFETCH(int, side);
    useTheme(purpleTheme, false);
    Window w;
    QPixmap glyph(64, 64);
    glyph.fill(Qt::black);
    FormChildWithTitle::Options options;
    options.icon = QIcon(glyph);
    options.iconSize = iconSize;
    options.iconPadding = padding;
    options.gap = gap;
    options.iconColor = argb(0xFFEB6363);
    options.bgColor = argb(0xFF3BCF88);
    auto *frame = w.add(new FormChildWithTitle(new QLineEdit, u"Phone"_s, options));
    w.show();
    QWidget *icon = frame->iconBadge();
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(side, side));
    const QPoint caption = frame->captionText()->mapTo(frame, QPoint(0, 0));
    const QPoint badge = icon->mapTo(frame, QPoint(0, 0));
    QCOMPARE(caption.x() - (badge.x() + side), int(gap));
    const QImage image = icon->grab().toImage();
    // The circle around the glyph, the glyph in its colour, the square's corner left bare.
    QCOMPARE(image.pixelColor(int(padding) / 2, side / 2).rgb(), argb(0xFF3BCF88).rgb());
    QCOMPARE(image.pixelColor(side / 2, side / 2).rgb(), argb(0xFFEB6363).rgb());
    QVERIFY(image.pixelColor(0, 0).rgb() != argb(0xFF3BCF88).rgb());
}

void TestFormKit::dropDownValidation_data()
{
    QTest::addColumn<std::optional<bool>>("required");
    QTest::addColumn<std::optional<QString>>("initial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("value");
    const std::optional<QString> none;
    QTest::newRow("required, nothing chosen")
        << std::optional<bool>(true) << none << u"field required"_s << QString();
    QTest::newRow("required, chosen")
        << std::optional<bool>(true) << std::optional<QString>(u"B2B"_s) << QString() << u"B2B"_s;
    QTest::newRow("not required") << std::optional<bool>() << none << QString() << QString();
    QTest::newRow("initial value not an entry")
        << std::optional<bool>(true) << std::optional<QString>(u"Other"_s) << u"field required"_s
        << QString();
}

void TestFormKit::dropDownValidation()
{
    QFETCH(std::optional<bool>, required);
    QFETCH(std::optional<QString>, initial);
    QFETCH(QString, message);
    QFETCH(QString, value);
    CustomDropDownList::Options options;
    options.isRequired = required;
    options.initialvalue = initial;
    CustomDropDownList list(u"Select Type"_s, {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}}, {},
                            options);
    QCOMPARE(list.value(), value);
    QCOMPARE(list.validate(), message.isEmpty());
    QCOMPARE(list.errorText(), message);
}

void TestFormKit::dropDownOpenList_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("focusTint"); // over the background
    useTheme(purpleTheme, false);
    const ThemePalette &colours = ThemeHelper::colors();
    const auto over = [](QColor tint, const QColor &under) {
        const qreal a = tint.alphaF();
        return QColor::fromRgbF(float(tint.redF() * a + under.redF() * (1 - a)),
                                float(tint.greenF() * a + under.greenF() * (1 - a)),
                                float(tint.blueF() * a + under.blueF() * (1 - a)));
    };
    const QColor white(Qt::white);
    const auto tint10 = [&](bool dark) {
        return ThemeHelper::withOpacity(colours.page(dark).primaryColor, 0.1);
    };
    QTest::newRow("large, light") << false << false << white << over(tint10(false), white);
    QTest::newRow("large, dark") << false << true << colours.page(true).color3
                                 << over(tint10(true), colours.page(true).color3);
    QTest::newRow("small screen, light") << true << false << white << argb(0xFFEBECF1);
    QTest::newRow("small screen, dark")
        << true << true << colours.page(true).color2 << colours.page(true).color3;
}

void TestFormKit::dropDownOpenList()
{
    QFETCH(bool, small);
    QFETCH(bool, dark);
    QFETCH(QColor, background);
    QFETCH(QColor, focusTint);
    useTheme(purpleTheme, dark);
    Window w;
    const QList<DropDownItem> items{{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}};
    CustomDropDownList *list = small ? w.add(new CustomDropDownListMobile(u"Type"_s, items, {}))
                                     : w.add(new CustomDropDownList(u"Type"_s, items, {}));
    list->setValue(u"B2B"_s);
    w.show();
    QComboBox *combo = list->comboBox();
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QImage image = view->grab().toImage();
    const auto at = [&](int row) {
        const QRect r = view->visualRect(combo->model()->index(row, 0));
        return image.pixelColor(r.left() + 2, r.center().y());
    };
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 &&
               qAbs(a.blue() - b.blue()) <= 3;
    };
    QVERIFY2(near(at(0), background), qPrintable(at(0).name()));
    // The chosen entry is the one under the keys when the list opens.
    QVERIFY2(near(at(1), focusTint), qPrintable(at(1).name()));
    // Rounded: the list's window has no square corners.
    QWidget *popup = view->window();
    QVERIFY(!popup->mask().isEmpty());
    QVERIFY(!popup->mask().contains(QPoint(0, 0)));
    QVERIFY(popup->mask().contains(popup->rect().center()));
    saveScreenshot(popup, u"drop_down_list_%1_%2"_s.arg(small ? u"small"_s : u"large"_s,
                                                        dark ? u"dark"_s : u"light"_s));
    combo->hidePopup();
}

void TestFormKit::busyButtonRefusesTaps()
{
    Window w;
    int taps = 0;
    IconButtonV2::Options options;
    options.title = u"Save"_s;
    options.isLoading = true;
    options.onTap = [&] { ++taps; };
    auto *button = w.add(new IconButtonV2(options));
    w.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(taps, 0);
    QVERIFY(m_toasts.contains(AlertType::warning, u"Please wait while we process your request"_s));
    QVERIFY(button->findChildren<CustomText *>().isEmpty()); // the spinner alone
    button->setLoading(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(taps, 1);
}

void TestFormKit::longPressRunsSecondActionOnlyWhenIdle()
{
    Window w;
    int taps = 0;
    int longPresses = 0;
    IconButtonV2::Options options;
    options.title = u"Save"_s;
    options.onTap = [&] { ++taps; };
    options.onTap2 = [&] { ++longPresses; };
    auto *button = w.add(new IconButtonV2(options));
    w.show();
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_COMPARE(longPresses, 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(taps, 0); // a long press is not also a tap

    button->setLoading(true);
    QTest::mousePress(button, Qt::LeftButton);
    QSignalSpy released(button, &IconButtonV2::tapped);
    // Held well past the long press: nothing may start while the first run is busy.
    QTest::qWait(800);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(longPresses, 1);
    QCOMPARE(taps, 0);
}

void TestFormKit::focusedButtonTurnsGreen()
{
    useTheme(purpleTheme, false);
    Window w;
    IconButtonV2::Options options;
    options.title = u"Add"_s;
    options.bgColor = Qt::white;
    options.titleColor = argb(0xFFEB6363);
    auto *button = w.add(new IconButtonV2(options));
    auto *other = w.add(new QLineEdit);
    w.show();
    other->setFocus();
    QCOMPARE(button->currentFill(), QColor(Qt::white));
    button->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(button->currentFill().rgba(), argb(0x993BCF88).rgba());
    QCOMPARE(button->titleColorNow(), argb(0xFF111111));
    other->setFocus();
    QTRY_COMPARE(button->currentFill(), QColor(Qt::white));
    QCOMPARE(button->titleColorNow(), argb(0xFFEB6363));
}

void TestFormKit::namedButtons()
{
    SaveButton::Options saveOptions;
    saveOptions.onTap = [] {};
    const SaveButton save(saveOptions);
    QCOMPARE(save.size(), QSize(200, 45));
    QCOMPARE(save.options().title, u"Save"_s);
    QCOMPARE(save.options().titleColor, QColor(Qt::white));
    const CancelButton cancel;
    QCOMPARE(cancel.size(), QSize(200, 45));
    QCOMPARE(cancel.options().title, u"Cancel"_s);
    const PdfButton pdf([] {});
    QCOMPARE(pdf.options().title, u"PDF"_s);
    QCOMPARE(pdf.options().gap, std::optional<int>(5));
    const PdfButton bare([] {}, QString());
    QVERIFY(bare.options().title.isNull());
    QCOMPARE(bare.options().gap, std::optional<int>(0));
}

void TestFormKit::cancelWithoutActionClosesItsDialog()
{
    QDialog dialog;
    auto *column = new QVBoxLayout(&dialog);
    auto *cancel = new CancelButton;
    column->addWidget(cancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // With its own action it runs only that.
    int ran = 0;
    CancelButton::Options options;
    options.onTap = [&] { ++ran; };
    auto *own = new CancelButton(options);
    column->addWidget(own);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(own, Qt::LeftButton);
    QCOMPARE(ran, 1);
    QVERIFY(dialog.isVisible());
}

void TestFormKit::appbarBadge_data()
{
    QTest::addColumn<std::optional<int>>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("svgIcon");
    const QString whatsapp = u":/assets/icons/whatsapp_icon.svg"_s;
    QTest::newRow("none") << std::optional<int>() << QString() << whatsapp;
    QTest::newRow("zero") << std::optional<int>(0) << QString() << whatsapp;
    QTest::newRow("three") << std::optional<int>(3) << u"3"_s << whatsapp;
    QTest::newRow("no picture, no icon") << std::optional<int>() << QString() << QString();
}

void TestFormKit::appbarBadge()
{
    QFETCH(std::optional<int>, count);
    QFETCH(QString, shown);
    QFETCH(QString, svgIcon);
    useTheme(purpleTheme, false);
    Window w;
    AppbarIconButton::Options options;
    options.svgIcon = svgIcon;
    options.badgeCount = count;
    auto *button = w.add(new AppbarIconButton(options));
    w.show();
    QCOMPARE(button->size(), QSize(33, 33));
    // Without a picture or an icon the box is empty: the panel colour all through its middle.
    const QImage inside = button->grab().toImage().copy(6, 6, 21, 21);
    QCOMPARE(countPixels(inside, ThemeHelper::roles().raised, 2) == 21 * 21, svgIcon.isEmpty());
    const QRect badge = button->badgeRect();
    QCOMPARE(badge.isEmpty(), shown.isEmpty());
    if (badge.isEmpty())
        return;
    QCOMPARE(badge.size(), QSize(16, 16));
    QCOMPARE(badge.bottomRight(), button->rect().bottomRight());
    QCOMPARE(QString::number(button->count()), shown);
    const QImage image = button->grab().toImage();
    QVERIFY(countPixels(image.copy(badge), argb(0xFFEB6363)) > 50);
}

void TestFormKit::popMenuRunsOnlyTheChosenAction()
{
    QList<int> ran;
    CustomPopMenuButton button(u"Action"_s, {u"Edit"_s, u"Delete"_s},
                               {[&] { ran.append(0); }, [&] { ran.append(1); }});
    const QList<QAction *> entries = button.menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(1)->text(), u"Delete"_s);
    entries.at(1)->trigger();
    QCOMPARE(ran, QList<int>{1});
    button.menu()->close(); // dismissed: nothing
    QCOMPARE(ran, QList<int>{1});
    // More items than actions: the extra item does nothing rather than crash.
    CustomPopMenuButton shorter(u"Action"_s, {u"Edit"_s, u"Delete"_s}, {[&] { ran.append(5); }});
    shorter.menu()->actions().at(1)->trigger();
    QCOMPARE(ran, QList<int>{1});
}

void TestFormKit::colours_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Answered") << u"Answered"_s << argb(0xFF3BCF88);
    QTest::newRow("No Answer") << u"No Answer"_s << argb(0xFFF6761A);
    QTest::newRow("Busy") << u"Busy"_s << argb(0xFFFFC107);
    QTest::newRow("Failed") << u"Failed"_s << argb(0xFFEB6363);
    QTest::newRow("Out Of Network") << u"Out Of Network"_s << argb(0xFF9E9E9E);
    QTest::newRow("Not Available") << u"Not Available"_s << argb(0xFF795548);
    QTest::newRow("Wrong Number") << u"Wrong Number"_s << argb(0xFF9C27B0);
    QTest::newRow("lower case") << u"answered"_s << argb(0xFF9E9E9E);
    QTest::newRow("none") << QString() << argb(0xFF9E9E9E);
}

void TestFormKit::colours()
{
    QFETCH(QString, type);
    QFETCH(QColor, colour);
    QCOMPARE(getCallLogTypeColor(type), colour);
}

void TestFormKit::unreadableColourIsTransparentQuietly()
{
    ThemeConfigController *controller = useTheme(purpleTheme, false);
    const QString before = ThemeHelper::colors().light.primaryColor.name(QColor::HexArgb);
    QCOMPARE(getStringToColor(u"0xFF071524"), getStringToColor(u"FF071524"));
    QCOMPARE(getStringToColor(u"FF071524").alpha(), 255);
    QCOMPARE(getStringToColor(u"071524").alpha(), 0);
    QCOMPARE(getStringToColor(u"0XFF071524").rgba(), QRgb(0));
    QCOMPARE(getStringToColor(u"").rgba(), QRgb(0));
    // No repair of the theme, no toast.
    QVERIFY(m_toasts.isEmpty());
    QCOMPARE(Container::find<ThemeConfigController>(), controller);
    QCOMPARE(ThemeHelper::colors().light.primaryColor.name(QColor::HexArgb), before);
}

void TestFormKit::borderColour_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("noneWhenDark");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("dark, none when dark") << false << true << true;
    QTest::newRow("dark") << false << false << false;
    QTest::newRow("light, none when dark") << true << true << false;
}

void TestFormKit::borderColour()
{
    QFETCH(bool, light);
    QFETCH(bool, noneWhenDark);
    QFETCH(bool, transparent);
    useTheme(purpleTheme, !light);
    const QColor expected =
        transparent ? QColor(Qt::transparent) : ThemeHelper::colors().page(!light).borderColor;
    QCOMPARE(getBorderColor(light, noneWhenDark), expected);
}

void TestFormKit::filterBoxCorners_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("free, closed") << false << false;
    QTest::newRow("attached, open") << true << true;
}

void TestFormKit::filterBoxCorners()
{
    QFETCH(bool, attached);
    QFETCH(bool, expanded);
    useTheme(purpleTheme, false);
    QWidget page;
    setPageSurface(&page);
    auto *column = new QVBoxLayout(&page);
    auto *box = new CustomFilterBox(QList<QWidget *>{new QLineEdit}, expanded, attached);
    column->addWidget(box);
    column->addStretch();
    page.resize(400, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(box->isExpanded(), expanded);
    const QImage image = box->grab().toImage();
    const QColor corner = image.pixelColor(0, image.height() - 1);
    const QColor topCorner = image.pixelColor(0, 0);
    QVERIFY(topCorner != QColor(Qt::white)); // rounded at the top either way
    QCOMPARE(corner == QColor(Qt::white) || corner == argb(0x1A1F1D2C) || attached, attached);
    QTest::mouseClick(box->header(), Qt::LeftButton);
    QCOMPARE(box->isExpanded(), !expanded);
}

void TestFormKit::filterBoxStacksAndClips_data()
{
    QTest::addColumn<bool>("attached");
    QTest::newRow("free") << false;
    QTest::newRow("attached") << true;
}

void TestFormKit::filterBoxStacksAndClips()
{
    QFETCH(bool, attached);
    useTheme(purpleTheme, false);
    Window w;
    auto *from = new QLineEdit;
    auto *to = new QLineEdit;
    auto *box = w.add(new CustomFilterBox(QList<QWidget *>{from, to}, true, attached));
    w.show();
    // One under the other, not side by side.
    QCOMPARE(to->x(), from->x());
    QVERIFY(to->y() >= from->y() + from->height());
    QVERIFY(from->width() > box->width() / 2);
    // What the box shows is cut to its shape.
    const QRegion shown = box->mask();
    const QRect r = box->rect();
    QVERIFY(shown.contains(r.center()));
    QVERIFY(!shown.contains(r.topLeft()));
    QVERIFY(!shown.contains(r.topRight()));
    QCOMPARE(shown.contains(r.bottomLeft()), attached);
    QCOMPARE(shown.contains(r.bottomRight()), attached);
}

void TestFormKit::gallery_data()
{
    addLookRows();
}

void TestFormKit::gallery()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(purpleTheme, dark);
    QWidget page;
    setPageSurface(&page);
    auto *grid = new QGridLayout(&page);
    grid->setSpacing(16);
    int row = 0;
    const auto put = [&](QWidget *widget, int column = 0) {
        grid->addWidget(widget, row, column, Qt::AlignLeft | Qt::AlignTop);
    };
    CustomText::Style underline;
    underline.decoration = CustomText::underline;
    underline.color = argb(0xFF3BCF88);
    put(new CustomText(u"CustomText 13 px"_s));
    put(new CustomText(u"Underlined in the ink colour"_s, underline), 1);
    ++row;
    CustomInputFormField::Options name;
    name.hintText = u"Customer name"_s;
    name.fieldName = u"Mobile"_s;
    auto *invalid = new CustomInputFormField(name);
    invalid->setMinimumWidth(240);
    invalid->validate();
    put(invalid);
    CustomInputFormField::Options filled;
    filled.initialValue = u"125.50"_s;
    filled.radius = 10;
    auto *ok = new CustomInputFormField(filled);
    ok->setMinimumWidth(240);
    put(ok, 1);
    ++row;
    CustomDropDownList::Options required;
    required.isRequired = true;
    auto *list = new CustomDropDownList(u"Select Type"_s,
                                        {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}}, {}, required);
    list->setMinimumWidth(240);
    list->validate();
    put(list);
    CustomDropDownList::Options chosen;
    chosen.initialvalue = u"B2B"_s;
    auto *picked = new CustomDropDownList(u"Select Type"_s,
                                          {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}}, {}, chosen);
    picked->setMinimumWidth(240);
    put(picked, 1);
    ++row;
    SaveButton::Options save;
    save.onTap = [] {};
    put(new SaveButton(save));
    put(new CancelButton, 1);
    ++row;
    SaveButton::Options busy;
    busy.isLoading = true;
    put(new SaveButton(busy));
    put(new PdfButton([] {}), 1);
    ++row;
    AppbarIconButton::Options badge;
    badge.svgIcon = u":/assets/icons/whatsapp_icon.svg"_s;
    badge.badgeCount = 3;
    put(new AppbarIconButton(badge));
    put(new CustomPopMenuButton(u"Action"_s, {u"Edit"_s, u"Delete"_s}, {[] {}, [] {}}), 1);
    ++row;
    IconButtonV2::Options focused;
    focused.title = u"Add"_s;
    focused.icon = u":/assets/icons/plus.svg"_s;
    focused.gap = 5;
    auto *focus = new IconButtonV2(focused);
    put(focus);
    FormChildWithTitle::Options titled;
    titled.isRequired = true;
    titled.icon = QIcon(u":/assets/icons/plus.svg"_s);
    titled.iconSize = 14;
    titled.iconPadding = 5;
    titled.iconColor = Qt::white;
    titled.bgColor = argb(0xFF3BCF88);
    titled.gap = 8;
    put(new FormChildWithTitle(new CustomInputFormField(CustomInputFormField::Options{}),
                               u"Phone"_s, titled),
        1);
    ++row;
    CustomInputFormField::Options to;
    to.hintText = u"To"_s;
    grid->addWidget(new CustomFilterBox(
                        QList<QWidget *>{new CustomInputFormField(CustomInputFormField::Options{}),
                                         new CustomInputFormField(to)},
                        true, true),
                    row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(2, 1);
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    focus->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focus->currentFill().rgba(), argb(0x993BCF88).rgba());
    saveScreenshot(&page, u"form_kit_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));
    // Orange error borders and the red badge are drawn in both themes.
    const QImage image = page.grab().toImage();
    QVERIFY(countPixels(image, argb(0xFFF6761A), 30) > 100);
    QVERIFY(countPixels(image, argb(0xFFEB6363), 10) > 50);
}

ORVANE_TEST_MAIN(TestFormKit)
#include "tst_form_kit.moc"
