#include "app/theme/theme_data.h"

#include "app/core/app_assets.h"

#include <QWidget>

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLookResource()
{
    Q_INIT_RESOURCE(look_assets);
}

void initLookAssets()
{
    static std::once_flag once;
    std::call_once(once, registerLookResource);
}

namespace {

// An opaque colour as "#rrggbb", the same colour: the style sheet's parser reads it as one token
// where "rgba(r, g, b, a)" is a function of four numbers, and the sheet names some 130 colours
// that are read before the first window shows.
QString css(const QColor &c)
{
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

// A translucent colour laid over an opaque one.
QColor over(const QColor &top, const QColor &under)
{
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a),
                            top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

// One sheet for both modes; the tokens are filled from the mode's colours.
// Each widget polished is matched against every rule named after one of its classes. A rule on a
// descendant ("A[x] B") walks all the ancestors of each B, reading x on every one: on a class as
// common as QFrame (labels, panels), QPushButton or QAbstractItemView most widgets or every button
// and list of a page pay for it. The rules inside Qt's own composite widgets name the path to
// the widget, each step a child ("A > B > C"): the open list's frame is the combo box's own
// child, and its list the frame's; the calendar's buttons and year field stand in its
// navigation bar, its days' view is its own child; the clock's field is the dialog's own child,
// its buttons the button box's.
const QString sheetTemplate = uR"(
QToolTip { color: @text@; background-color: @card@; border: 1px solid @border@; padding: 4px; }
QMenu { background-color: @card@; color: @text@; border: 1px solid @border@; padding: 4px 0px; }
QMenu::item { padding: 6px 20px; }
QMenu::item:selected { background-color: @hover@; }
QMenu::separator { height: 1px; background-color: @border@; margin: 4px 0px; }
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {
  background-color: @input@; color: @text@; border: 1px solid @border@; border-radius: 5px;
  padding: 4px 8px; selection-background-color: @primary@; selection-color: #ffffff; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {
  border-color: @primary@; }
QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid @checkBorder@;
  border-radius: 5px; background-color: @checkOff@; }
QCheckBox::indicator:checked { background-color: @primary@; border-color: @primary@;
  image: url(:/theme/check.svg); }
QRadioButton::indicator { width: 14px; height: 14px; border: 2px solid @radioOff@;
  border-radius: 9px; background-color: transparent; }
QRadioButton::indicator:checked { border-color: @primary@; background-color: qradialgradient(
  cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 @primary@, stop: 0.55 @primary@,
  stop: 0.6 transparent); }
QProgressBar { background-color: @border@; border: none; border-radius: 3px; color: @text@; }
QProgressBar::chunk { background-color: @primary@; border-radius: 3px; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; border: none; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 0px; border: none; }
QScrollBar::handle { background-color: @scrollHandle@; border-radius: 4px; }
QScrollBar::handle:vertical { min-height: 30px; }
QScrollBar::handle:horizontal { min-width: 30px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QFrame[themeRole="divider"] { background-color: @border@; border: none; min-height: 1px;
  max-height: 1px; }
QFrame[themeRole="appBar"] { background-color: @appBar@; border: none;
  border-bottom: 1px solid @border@; min-height: 54px; max-height: 54px; }
QToolButton[themeRole="back"] { min-width: 26px; max-width: 26px; min-height: 26px;
  max-height: 26px; padding: 0px; border: 1px solid @border@; border-radius: 5px;
  background-color: @backFill@; image: url(@backArrow@); }
QToolButton[themeRole="back"]:hover { background-color: @hover@; }
QPushButton[themeRole="primary"] { background-color: @primary@; color: #ffffff;
  border: 1px solid @primary@; border-radius: 5px; padding: 8px 16px; min-height: 20px; }
QPushButton[themeRole="primary"]:hover { background-color: @primaryHover@; }
QPushButton[themeRole="primary"]:pressed { background-color: @primaryPressed@; }
QPushButton[themeRole="primary"]:disabled { background-color: @primaryDisabled@; }
QPushButton[themeRole="secondary"] { background-color: #F0F5FF; color: #333333;
  border: 1px solid @border@; border-radius: 5px; padding: 8px 16px; min-height: 20px; }
QFrame[surface="page"] { background-color: @page@; border: none; }
QFrame[surface="1"] { background-color: @surface1@; border: none; }
QFrame[surface="2"] { background-color: @surface2@; border: none; }
QFrame[surface="3"] { background-color: @surface3@; border: none; }
QFrame[surface="4"] { background-color: @surface4@; border: none; }
QFrame[corners="5"], QDialog[corners="5"] { border-radius: 5px; }
QFrame[corners="10"], QDialog[corners="10"] { border-radius: 10px; }
QFrame[corners="15"], QDialog[corners="15"] { border-radius: 15px; }
QFrame[corners="20"], QDialog[corners="20"] { border-radius: 20px; }
QFrame[themeRole="card"] { background-color: @card@; border: 1px solid @border@;
  border-radius: 12px; }
QFrame[themeRole="edgeBottom"] { border: none; border-bottom: 1px solid @border@; }
QPushButton[themeRole="formPrimary"] { background-color: @primary@; color: @onPrimary@;
  border: none; border-radius: 8px; font-size: 14px; font-weight: 500; padding: 0 16px;
  min-height: 42px; }
QPushButton[themeRole="formPrimary"]:hover { background-color: @primaryDarker@; }
QPushButton[themeRole="formPrimary"]:disabled { background-color: @primaryLighter@; }
QPushButton[themeRole="formSecondary"] { background-color: @input@; color: @text@;
  border: 1px solid @border@; border-radius: 8px; font-size: 13px; padding: 0 14px;
  min-height: 38px; }
QPushButton[themeRole="link"] { border: none; background: transparent; color: @primary@;
  font-weight: 500; text-decoration: underline; padding: 0; }
QPushButton[themeVariant="tile"] { text-align: left; padding: 8px 14px; }
QPushButton[themeVariant="icon"] { font-size: 18px; padding: 0; min-height: 0; }
QPushButton[themeVariant="picker"] { min-height: 40px; text-align: left; }
QPushButton[themeVariant="large"] { font-size: 16px; }
QPushButton[themeVariant="small"] { font-size: 12px; }
QLineEdit[themeRole="formField"] { background-color: @input@; color: @text@;
  border: 1px solid @border@; border-radius: 8px; padding: 0 10px; min-height: 40px;
  font-size: 14px; }
QLineEdit[themeRole="formField"]:focus { border: 1px solid @primary@; }
QLineEdit[themeRole="formField"][themeVariant="figure"] { padding: 0 2px; }
QPushButton[themeRole="pinKey"], QPushButton[themeRole="pinSubmit"] {
  background-color: @pinKey@; color: @text@; border: 1px solid @border@; border-radius: 5px;
  font-size: 20px; font-weight: 700; padding: 5px 3px; }
QPushButton[themeRole="pinKey"]:hover, QPushButton[themeRole="pinKey"]:focus,
QPushButton[themeRole="pinKey"]:pressed { background-color: @primaryTint20@; }
QPushButton[themeRole="pinSubmit"] { background-color: @primary@; color: @onPrimary@; }
QPushButton[themeRole="pinSubmit"]:hover, QPushButton[themeRole="pinSubmit"]:focus,
QPushButton[themeRole="pinSubmit"]:pressed { background-color: @primaryDarker@; }
QToolButton[themeRole="outlined"] { border: 1px solid @border@; border-radius: 5px; }
QToolButton[themeRole="account"] { border: 1px solid @border@; border-radius: 10px;
  background: @input@; }
QListView[themeRole="plain"] { background: transparent; }
QLineEdit[themeRole="bare"], QPlainTextEdit[themeRole="bare"], QComboBox[themeRole="bare"] {
  border: none; background: transparent; padding: 0px; }
QComboBox[themeRole="bare"]::drop-down { border: none; width: 0px; }
QComboBox[themeRole="bare"]::down-arrow { image: none; }
QCalendarWidget[themeRole="calendar"] QWidget#qt_calendar_navigationbar {
  background-color: @primary@; }
QCalendarWidget[themeRole="calendar"] > QWidget#qt_calendar_navigationbar > QToolButton {
  color: @onPrimary@; background: transparent; border: none; font-weight: 500;
  padding: 4px 8px; }
QCalendarWidget[themeRole="calendar"] > QWidget#qt_calendar_navigationbar > QToolButton:hover {
  background-color: @primaryHover@; border-radius: 5px; }
QCalendarWidget[themeRole="calendar"] > QWidget#qt_calendar_navigationbar >
  QToolButton::menu-indicator { image: none; }
QCalendarWidget[themeRole="calendar"] > QWidget#qt_calendar_navigationbar > QSpinBox {
  background-color: @card@; color: @text@; border: none; padding: 2px 4px; }
QCalendarWidget[themeRole="calendar"] > QAbstractItemView { background-color: @card@;
  color: @text@; selection-background-color: @primary@; selection-color: @onPrimary@;
  outline: 0px; }
QCalendarWidget[themeRole="calendar"] > QAbstractItemView:disabled { color: @muted@; }
QComboBox[themeRole="periodFilter"] { background-color: transparent; color: @text@;
  border: 1px solid @fieldBorder@; border-radius: 5px; padding: 9px 8px; font-size: 14px; }
QComboBox[themeRole="periodFilter"]:focus { border-color: @primary@; }
QComboBox[themeRole="periodFilter"]::drop-down { border: none; width: 30px; }
QComboBox[themeRole="periodFilter"]::down-arrow { image: url(@periodIcon@); width: 20px;
  height: 20px; }
QComboBox[themeRole="periodFilter"] > QFrame > QAbstractItemView { background-color: @card@; color: @text@;
  border: 1px solid @border@; border-radius: 10px; padding: 4px;
  selection-background-color: @menuFocus@; selection-color: @text@; outline: 0px; }
QComboBox[themeVariant="dropDown"] > QFrame, QComboBox[themeVariant="dropDownMobile"] > QFrame {
  border: none; }
QComboBox[themeVariant="dropDown"] > QFrame { background-color: @surface3@; }
QComboBox[themeVariant="dropDownMobile"] > QFrame { background-color: @surface2@; }
QComboBox[themeVariant="dropDown"] > QFrame > QAbstractItemView { background-color: @surface3@;
  color: @text@; border: none; selection-background-color: @listFocus@; selection-color: @text@;
  outline: 0px; }
QComboBox[themeVariant="dropDownMobile"] > QFrame > QAbstractItemView {
  background-color: @surface2@; color: @text@; border: none;
  selection-background-color: @menuFocus@; selection-color: @text@; outline: 0px; }
QDialog[themeRole="timePicker"] { background-color: @pickerSurface@; color: @pickerOnSurface@; }
QDialog[themeRole="timePicker"] > QAbstractSpinBox { background-color: @pickerSurface@;
  color: @primary@; border: 1px solid @primary@; border-radius: 5px; padding: 6px 10px;
  font-size: 20px; selection-background-color: @primary@;
  selection-color: @pickerOnPrimary@; }
QDialog[themeRole="timePicker"] > QDialogButtonBox > QPushButton { background: transparent;
  color: @primary@; border: none; padding: 6px 14px; font-weight: 500; }
QDialog[themeRole="timePicker"] > QDialogButtonBox > QPushButton:hover {
  background-color: @primaryTint10@; border-radius: 5px; }
QScrollBar[themeRole="thin"]:vertical { width: 5px; background: transparent; margin: 0px; }
QScrollBar[themeRole="thin"]::handle:vertical { background: @thinHandle@; border-radius: 2px;
  min-height: 24px; }
QScrollBar[themeRole="thin"]::add-line:vertical, QScrollBar[themeRole="thin"]::sub-line:vertical {
  height: 0px; }
QScrollBar[themeRole="thin"]::add-page:vertical, QScrollBar[themeRole="thin"]::sub-page:vertical {
  background: none; }
QTableView[themeRole="grid"] { background-color: @card@; color: @text@; gridline-color: @border@;
  border: 1px solid @border@; selection-background-color: @primaryTint10@;
  selection-color: @text@; }
QTableView[themeRole="gridFrozen"] { background-color: @card@; color: @text@;
  gridline-color: @border@; border: none; selection-background-color: @primaryTint10@;
  selection-color: @text@; }
QTableView[themeRole="grid"]::item, QTableView[themeRole="gridFrozen"]::item { padding: 0px 10px; }
QTableView[themeRole="grid"] QHeaderView, QTableView[themeRole="gridFrozen"] QHeaderView {
  background-color: @card@; border: none; }
QTableView[themeRole="grid"] QHeaderView::section,
QTableView[themeRole="gridFrozen"] QHeaderView::section { background-color: @card@; color: @text@;
  border: none; border-right: 1px solid @border@; border-bottom: 1px solid @border@;
  padding: 0px 10px; font-weight: 500; }
QFrame[themeRole="gridFooter"] { background-color: @card@; border: 1px solid @border@;
  border-top: none; }
QPushButton[themeRole="pageButton"] { background-color: @pageFill@; color: @text@;
  border: 1px solid @pageBorder@; border-radius: 5px; padding: 0px; }
QPushButton[themeRole="pageButton"]:hover { background-color: @hover@; }
QPushButton[themeRole="pageButton"][themeVariant="current"] { background-color: @primary@;
  color: @onPrimary@; border-color: @primary@; }
QPushButton[themeRole="pageButton"][themeVariant="ellipsis"] {
  background-color: @pageEllipsis@; font-size: 10px; }
QLabel[themeRole="caption"] { color: @muted@; font-size: 12px; }
)"_s;

// The template with each @name@ given its value, in one pass: a replace for each name went over
// the whole sheet once a name, forty times at every start and every change of mode. A name that
// is not a token is left as written.
QString fillSheet(const QList<QPair<QString, QString>> &tokens)
{
    const QStringView text(sheetTemplate);
    QString sheet;
    sheet.reserve(text.size() + text.size() / 4);
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'@', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'@', open + 1);
        if (close < 0) {
            sheet += text.sliced(from);
            return sheet;
        }
        sheet += text.sliced(from, open - from);
        const QStringView name = text.sliced(open + 1, close - open - 1);
        const auto token = std::find_if(tokens.cbegin(), tokens.cend(),
                                        [name](const auto &pair) { return pair.first == name; });
        if (token == tokens.cend()) {
            // The second @ may open a token of its own.
            sheet += u'@';
            from = open + 1;
            continue;
        }
        sheet += token->second;
        from = close + 1;
    }
}

QPalette buildPalette(const PagePalette &page, bool dark)
{
    const QColor white(Qt::white);
    const QColor text = dark ? white : QColor::fromRgba(ThemeTone::ink);
    const QColor base = dark ? page.color3 : white;
    QPalette p;
    p.setColor(QPalette::Window, page.bgColor);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase,
               dark ? page.color4 : QColor::fromRgba(ThemeTone::checkBoxOff));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, withAlpha(text, 0.5));
    p.setColor(QPalette::Button, base);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, white);
    p.setColor(QPalette::Highlight, page.primaryColor);
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::Link, page.primaryColor);
    p.setColor(QPalette::LinkVisited, page.primaryColor);
    p.setColor(QPalette::ToolTipBase, dark ? page.color2 : white);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, dark ? page.color4 : white);
    p.setColor(QPalette::Midlight, dark ? page.color3 : QColor::fromRgba(ThemeTone::checkBoxOff));
    p.setColor(QPalette::Mid, page.borderColor);
    p.setColor(QPalette::Dark, QColor::fromRgba(ThemeTone::radioOff));
    p.setColor(QPalette::Shadow, dark ? QColor(Qt::black) : withAlpha(Qt::black, 0.3));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, withAlpha(text, 0.4));
    return p;
}

} // namespace

ThemeData buildThemeData(const ThemePalette &colors, bool dark)
{
    const PagePalette &page = colors.page(dark);
    const QColor white(Qt::white);
    auto surface = [&](const QColor &darkColor) { return css(dark ? darkColor : white); };

    ThemeData data;
    data.dark = dark;
    data.palette = buildPalette(page, dark);
    data.styleSheet = fillSheet({
        {u"text"_s, css(dark ? white : QColor::fromRgba(ThemeTone::ink))},
        {u"primary"_s, css(page.primaryColor)},
        {u"primaryHover"_s, css(page.primaryColor.lighter(115))},
        {u"primaryPressed"_s, css(page.primaryColor.darker(115))},
        {u"primaryDisabled"_s, css(withAlpha(page.primaryColor, 0.5))},
        {u"primaryDarker"_s, css(page.primaryColor.darker(110))},
        {u"primaryLighter"_s, css(page.primaryColor.lighter(130))},
        {u"primaryTint20"_s, css(withAlpha(page.primaryColor, 0.2))},
        {u"primaryTint10"_s, css(withAlpha(page.primaryColor, 0.1))},
        {u"muted"_s, css(QColor::fromRgba(dark ? ThemeTone::mutedDark : ThemeTone::mutedLight))},
        {u"onPrimary"_s, css(white)},
        {u"pinKey"_s, css(dark ? page.color3 : QColor::fromRgba(ThemeTone::keyLight))},
        {u"thinHandle"_s, css(withAlpha(QColor::fromRgba(ThemeTone::sheetLight), 128.0 / 255))},
        {u"border"_s, css(page.borderColor)},
        {u"card"_s, surface(page.color2)},
        {u"input"_s, surface(page.color3)},
        {u"hover"_s, css(dark ? page.color4 : withAlpha(page.primaryColor, 0.1))},
        {u"checkBorder"_s, css(page.borderColor)},
        {u"checkOff"_s, css(dark ? page.color4 : QColor::fromRgba(ThemeTone::checkBoxOff))},
        {u"radioOff"_s, css(QColor::fromRgba(ThemeTone::radioOff))},
        {u"appBar"_s, css(page.appbarBgColor)},
        {u"scrollHandle"_s, css(withAlpha(dark ? white : QColor::fromRgba(ThemeTone::ink), 0.3))},
        {u"backFill"_s, css(dark ? page.color3 : withAlpha(white, 0.2))},
        {u"backArrow"_s,
         dark ? u":/theme/back_arrow_dark.svg"_s : u":/theme/back_arrow_light.svg"_s},
        {u"page"_s, css(page.bgColor)},
        {u"surface1"_s, surface(page.color1)},
        {u"surface2"_s, surface(page.color2)},
        {u"surface3"_s, surface(page.color3)},
        {u"surface4"_s, surface(page.color4)},
        {u"fieldBorder"_s,
         css(QColor::fromRgba(dark ? ThemeTone::fieldBorderDark : ThemeTone::fieldBorderLight))},
        {u"periodIcon"_s, dark ? u":/theme/calendar_dark.svg"_s : u":/theme/calendar_light.svg"_s},
        // The primary at 10 % over the open list, laid down as one opaque colour: the view and
        // its delegate both paint the selection, and a translucent one would double.
        {u"listFocus"_s, css(over(withAlpha(page.primaryColor, 0.1), dark ? page.color3 : white))},
        {u"pageFill"_s, css(dark ? QColor(Qt::transparent) : white)},
        {u"pageBorder"_s,
         css(dark ? withAlpha(white, 0.5) : withAlpha(QColor::fromRgba(ThemeTone::ink), 0.1))},
        {u"pageEllipsis"_s, css(dark ? QColor::fromRgba(ThemeTone::darkDialog) : white)},
        {u"menuFocus"_s, css(dark ? page.color3 : QColor::fromRgba(ThemeTone::sheetLight))},
        // The clock keeps a light scheme in both modes.
        {u"pickerSurface"_s, css(white)},
        {u"pickerOnSurface"_s, css(QColor(Qt::black))},
        {u"pickerOnPrimary"_s, css(QColor::fromRgba(ThemeTone::pickerOnPrimary))},
    });
    return data;
}

QFont appFont()
{
    QString family = loadAppFonts();
    if (family.isEmpty())
        family = u"Rubik"_s;
    QFont font(family);
    font.setPixelSize(13);
    return font;
}

void setSurface(QWidget *frame, int level, int corners)
{
    frame->setProperty("surface", QString::number(qBound(1, level, 4)));
    if (corners > 0)
        frame->setProperty("corners", QString::number(corners));
}

void setPageSurface(QWidget *frame)
{
    frame->setProperty("surface", u"page"_s);
}

void setThemeRole(QWidget *widget, const QString &role, const QString &variant)
{
    widget->setProperty("themeRole", role);
    if (!variant.isEmpty())
        widget->setProperty("themeVariant", variant);
}

void setCorners(QWidget *frame, int corners)
{
    frame->setProperty("corners", QString::number(corners));
}
