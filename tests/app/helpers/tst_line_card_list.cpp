#include "app/helpers/line_card_list.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Line
{
    QString name;
    QString quantity;
    bool operator==(const Line &) const = default;
};

// An entry as the list sees it: its lines, its total, and a record of every call.
struct CardListEntry
{
    RxList<Line> lines;
    double total = 0;
    QStringList calls;

    std::unique_ptr<LineCardList> list()
    {
        const auto record = [this](const QString &what) {
            return [this, what](qsizetype line) { calls << what + QString::number(line); };
        };
        return std::make_unique<LineCardList>(
            lines,
            std::function<LineCardList::Card(const Line &, qsizetype)>(
                [](const Line &line, qsizetype) {
                    return LineCardList::Card{.title = line.name,
                                              .subtitle = line.name + u" each"_s,
                                              .quantity = line.quantity};
                }),
            LineCardList::Options{.cartName = u"cart"_s,
                                  .totalName = u"total"_s,
                                  .saveName = u"save"_s,
                                  .onSearch = [this] { calls << u"search"_s; },
                                  .onSave = [this] { calls << u"save"_s; },
                                  .onMinus = record(u"minus "_s),
                                  .onPlus = record(u"plus "_s),
                                  .onOpen = record(u"open "_s),
                                  .total = [this] { return QString::number(total, 'f', 2); }});
    }
};

CartListItemTile *card(LineCardList &list, qsizetype i)
{
    return qobject_cast<CartListItemTile *>(list.cart()->tileAt(i));
}

void tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TstLineCardList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The cards follow the lines: one a line, built anew when a line changes or goes, each
    // acting for the line now at its place.
    void cardsFollowTheLines()
    {
        CardListEntry entry;
        entry.lines.assign({{u"Rice"_s, u"2.00"_s}, {u"Oil"_s, u"1.0"_s}, {u"Salt"_s, u"3"_s}});
        auto list = entry.list();
        list->resize(700, 900);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QTRY_COMPARE(list->cart()->count(), 3);
        QTRY_VERIFY(card(*list, 2));
        QCOMPARE(card(*list, 1)->quantityEdit()->text(), u"1.0"_s);

        entry.lines.removeAt(0);
        entry.lines.update([](QList<Line> &lines) { lines[0].quantity = u"4"_s; });
        QTRY_COMPARE(list->cart()->count(), 2);
        QTRY_COMPARE(card(*list, 0)->quantityEdit()->text(), u"4"_s);
        tap(card(*list, 1)->minusButton());
        tap(card(*list, 0)->plusButton());
        tap(card(*list, 1));
        QCOMPARE(entry.calls, (QStringList{u"minus 1"_s, u"plus 0"_s, u"open 1"_s}));
        // What a card shows is the line's: typing into it would be lost on the next change.
        QVERIFY(card(*list, 0)->quantityEdit()->isReadOnly());
    }

    // The strip and the "+" open the search, Save saves, and the total is read when told.
    void barAndButtons()
    {
        CardListEntry entry;
        entry.total = 231;
        auto list = entry.list();
        list->resize(700, 900);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QCOMPARE(list->totalText()->text(), u"231.00"_s);
        entry.total = 7.5;
        QCOMPARE(list->totalText()->text(), u"231.00"_s);
        list->showTotal();
        QCOMPARE(list->totalText()->text(), u"7.50"_s);

        tap(list->searchStrip());
        tap(list->addButton());
        tap(list->saveButton());
        QCOMPARE(entry.calls, (QStringList{u"search"_s, u"search"_s, u"save"_s}));
        QCOMPARE(list->cart()->objectName(), u"cart"_s);
        QCOMPARE(list->saveButton()->objectName(), u"save"_s);

        // The "+" floats inside the list, clear of the bar at the foot, at every size.
        for (const QSize size : {QSize(700, 900), QSize(360, 640)}) {
            list->resize(size);
            QTRY_COMPARE(list->size(), size);
            const QRect plus = list->addButton()->geometry();
            QVERIFY(list->rect().contains(plus));
            QVERIFY(plus.bottom() < size.height() - LineCardList::barHeight);
        }
    }

    // A line's figure sheet: typing goes into the line at once; a figure that follows the line
    // shows it again as it changes, except in the field being typed into; Save hands over the
    // sheet.
    void figureSheetFollowsTheLine()
    {
        RxList<Line> lines;
        lines.assign({{u"Rice"_s, u"2"_s}, {u"Oil"_s, u"1"_s}});
        QWidget over;
        over.resize(700, 900);
        over.show();
        QVERIFY(QTest::qWaitForWindowExposed(&over));
        QStringList saved;
        using Figure = LineCardList::SheetFigure<Line>;
        BottomSheetMobile *sheet = LineCardList::figureSheet<Line>(
            &over, lines, 1,
            {Figure{u"Qty"_s, u"qty"_s, [](const Line &l) { return l.quantity; },
                    [&lines](const QString &text) {
                        lines.replace(1, {lines.at(1).name, text});
                    },
                    true},
             Figure{u"Item"_s, u"item"_s, [](const Line &l) { return l.name; }, {}, true},
             Figure{u"Kept"_s, {}, [](const Line &l) { return l.name; }}},
            [&saved](BottomSheetMobile *) { saved << u"save"_s; });
        QVERIFY(sheet);
        auto *quantity = sheet->findChild<CustomInputFormField *>(u"qty"_s);
        auto *item = sheet->findChild<CustomInputFormField *>(u"item"_s);
        QVERIFY(quantity && item);
        QCOMPARE(quantity->text(), u"1"_s);
        QCOMPARE(item->text(), u"Oil"_s);
        QCOMPARE(item->lineEdit()->focusPolicy(), Qt::NoFocus);

        QTRY_VERIFY(quantity->lineEdit()->hasFocus());
        quantity->lineEdit()->selectAll();
        QTest::keyClicks(quantity->lineEdit(), u"4."_s);
        QCOMPARE(lines.at(1).quantity, u"4."_s);
        // Changed elsewhere while typing: the typed field keeps its keys, the others follow.
        lines.replace(1, {u"Ghee"_s, u"4.00"_s});
        QCOMPARE(quantity->text(), u"4."_s);
        QCOMPARE(item->text(), u"Ghee"_s);
        // One that does not follow keeps what it opened with.
        const QList<CustomInputFormField *> fields = sheet->findChildren<CustomInputFormField *>();
        QVERIFY(std::any_of(fields.cbegin(), fields.cend(),
                            [](const CustomInputFormField *f) { return f->text() == u"Oil"; }));
        quantity->lineEdit()->clearFocus();
        lines.replace(1, {u"Ghee"_s, u"5"_s});
        QCOMPARE(quantity->text(), u"5"_s);
        // Another line's change is not this sheet's.
        lines.replace(0, {u"Salt"_s, u"2"_s});
        QCOMPARE(item->text(), u"Ghee"_s);

        tap(sheet->findChild<QWidget *>(u"sheetSave"_s));
        QCOMPARE(saved, QStringList{u"save"_s});
    }
};

ORVANE_TEST_MAIN(TstLineCardList)
#include "tst_line_card_list.moc"
