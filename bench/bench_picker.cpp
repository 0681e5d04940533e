// A list picker over 50,000 accounts answering one keystroke: the filter over the records and
// the painting of the tiles in view (the overlay grabbed as the screen would show it). The aim
// is one frame, 16 ms.
#include "app/theme/theme_data.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/payment_account_dropdown_search.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickerRecords = 50'000;

const QList<AccountModel> &accounts()
{
    static const QList<AccountModel> list = [] {
        const QStringList places{u"Calicut"_s, u"Malabar"_s,  u"Kochi"_s,  u"Thrissur"_s,
                                 u"Kannur"_s,  u"Palakkad"_s, u"Wayanad"_s};
        const QStringList trades{u"Traders"_s, u"Stores"_s, u"Agencies"_s, u"Wholesale"_s,
                                 u"Enterprises"_s};
        QList<AccountModel> out;
        out.reserve(pickerRecords);
        for (int i = 0; i < pickerRecords; ++i) {
            AccountModel a;
            a.id = QString::number(i);
            a.name = places.at(i % places.size()) + u' ' + trades.at((i / 7) % trades.size()) +
                     u' ' + QString::number(i);
            a.type = u"sundry-debtors"_s;
            a.phone = 9400000000 + i;
            a.balance = (i % 3 ? 1 : -1) * (i % 9973) / 3.0;
            out.append(a);
        }
        return out;
    }();
    return list;
}

// A list picker with the common member values: at most 20 matches.
class CappedPicker : public SearchPicker<AccountModel>
{
public:
    CappedPicker()
        : SearchPicker(PickerKind::list,
                       {.look = {.hint = u"Select Account"_s, .titleLines = 2, .outline = true},
                        .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
                        .tile = &CustomerDropDownSearch::accountTile,
                        .matches = {},
                        .search = {},
                        .same = {}})
    {}
};

void key(QWidget *to, int code, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

// Types `letter` after `stem` and takes it back, in turn: every iteration is one keystroke
// followed by one painted overlay.
void keystroke(benchmark::State &state, SearchPickerBase *picker, const QString &stem,
               const QString &letter)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->addWidget(picker);
    column->addStretch();
    window.resize(1366, 768);
    window.show();
    QApplication::setActiveWindow(&window);
    picker->lineEdit()->setFocus();
    QApplication::processEvents();
    for (const QChar c : stem)
        key(picker->lineEdit(), 0, QString(c));
    bool typed = false;
    qint64 offered = 0;
    for (auto _ : state) {
        if (typed)
            key(picker->lineEdit(), Qt::Key_Backspace, {});
        else
            key(picker->lineEdit(), 0, letter);
        typed = !typed;
        offered += picker->optionCount();
        if (picker->overlayShown())
            benchmark::DoNotOptimize(picker->overlay()->grab());
    }
    if (!picker->overlayShown() && picker->optionCount() > 0)
        state.SkipWithError("the overlay did not open");
    state.counters["options"] = double(offered) / double(state.iterations());
}

// Most names hold the text: the list stops at the 20th match.
void CappedCommonText(benchmark::State &state)
{
    auto *picker = new CappedPicker;
    picker->setRecords(accounts());
    keystroke(state, picker, u"Kochi Trad"_s, u"e"_s);
}

// No name holds the text: every record is tested.
void CappedNoMatch(benchmark::State &state)
{
    auto *picker = new CappedPicker;
    picker->setRecords(accounts());
    keystroke(state, picker, u"Kochi Tradq"_s, u"x"_s);
}

// The payment-account picker has no cap: thousands of options, tiles only for those in view.
void UncappedManyMatches(benchmark::State &state)
{
    auto *picker = new PaymentAccountDropDownSearch(accounts());
    keystroke(state, picker, u"Kochi"_s, u" "_s);
}

} // namespace

BENCHMARK(CappedCommonText)->Unit(benchmark::kMillisecond);
BENCHMARK(CappedNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(UncappedManyMatches)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(appFont());
    accounts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
