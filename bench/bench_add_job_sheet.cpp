// The job-sheet entry ("/add-job-sheet") open on its large layout in a 1366 x 768 window, over a
// business that uses it fully: every optional field switched on, eight custom fields in the
// repair card and eight in the additional card (text, number and select), a device
// with twelve accessories (three ticked) and a model whose check list has eighteen lines, and two
// photos. A key typed into the customer's phone, a custom field and the estimated cost, each
// timed from the key until the window's next frame is painted (a digit or a letter, then its
// Backspace, so the text stays short and every stroke is a change). One frame at 60 Hz is
// 16.7 ms.
//
// The form is built once per opening: the counters say how many forms and check lines the
// opening made, how many of them typing made again, and how many widgets a keystroke made (none
// are expected: a key changes the field it was typed in and nothing the cards are built from).
// The server address is a closed port, so the device's accessories and the photos' loads fail
// at once; the accessories are given here.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/form_view.h"
#include "entry_screen_bench.h"
#include "goal_report.h"
#include "platform/memory_secure_store.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int customFieldsPerCard = 8;
constexpr int accessoryCount = 12;
constexpr int checkLineCount = 18;

std::string customField(int n, const char *group)
{
    static const char *const types[] = {"text", "number", "select"};
    const std::string type = types[n % 3];
    std::string field = "{\"_id\":\"6650c7f1" + std::string(group) + std::to_string(1000 + n) +
                        "\",\"title\":\"" + group + " field " + std::to_string(n + 1) +
                        "\",\"type\":\"" + type +
                        "\",\"ref\":\"jobSheet\",\"sortIndex\":" + std::to_string(n) +
                        ",\"isRequired\":" + (n % 3 ? "false" : "true");
    if (type == "select")
        field += ",\"template\":\"Custom\",\"options\":[{\"label\":\"Yes\",\"value\":\"yes\"},"
                 "{\"label\":\"No\",\"value\":\"no\"},{\"label\":\"Not known\",\"value\":\"nk\"}]";
    return field + "}";
}

std::string customFields(const char *group)
{
    std::string out = "[";
    for (int n = 0; n < customFieldsPerCard; ++n)
        out += (n ? "," : "") + customField(n, group);
    return out + "]";
}

// The repair settings as the server sends them: every optional field on, the captions set.
RepairModuleSettings repairSettings()
{
    std::string text = R"({"defaultStatus":"Received","labels":{"repair":"Repair",)"
                       R"("jobSheet":"Job Sheet","problemReportedByCustomer":)"
                       R"("Problem Reported By Customer","status":"Status",)"
                       R"("serviceType":"Service Type","device":"Device",)"
                       R"("deviceModel":"Device Model","serialNumber":"Serial Number",)"
                       R"("password":"Password","conditionOfTheProduct":)"
                       R"("Condition Of The Product","commentByTechnician":)"
                       R"("Comment By Technician","estimatedCost":"Estimated Cost",)"
                       R"("expectedDeliveryDate":"Expected Delivery Date","advisor":"Advisor",)"
                       R"("remarks":"Remarks","preRepairCheckList":"Pre-Repair Check List",)"
                       R"("postRepairCheckList":"Post-Repair Check List",)"
                       R"("technician":"Technician","attachments":"Attachments"},)";
    text += R"("formFieldLines":{"general":)";
    text += customFields("general");
    text += R"(,"additional":)";
    text += customFields("additional");
    text += R"(},"spareParts":{"isApprovalRequired":true,"defaultStatus":"Used"},)"
            R"("bundleEntry":{"isEnabled":false},"features":{)";
    bool first = true;
    for (const char *key :
         {"advisor", "attachments", "commentByTechnician", "conditionOfTheProduct", "estimatedCost",
          "expectedDeliveryDate", "password", "postRepairCheckList", "preRepairCheckList",
          "remarks", "technician"}) {
        if (!first)
            text += ',';
        first = false;
        text += '"';
        text += key;
        text += R"(":{"isEnabled":true,"isRequired":false})";
    }
    text += "}}";
    return codec::read<RepairModuleSettings>(codec::parseObject(text));
}

RepairDeviceModel device()
{
    RepairDeviceModel d;
    d.id = u"6650d1000000000000000001"_s;
    d.name = u"Mobile Phone"_s;
    return d;
}

RepairDeviceModelModel model()
{
    RepairDeviceModelModel m;
    m.id = u"6650d2000000000000000001"_s;
    m.name = u"Galaxy S23"_s;
    RepairCheckListModel list;
    list.id = u"6650d3000000000000000001"_s;
    list.name = u"Phones"_s;
    for (int i = 0; i < checkLineCount; ++i)
        list.checkLines.append(u"Check %1: speaker, microphone and buttons"_s.arg(i + 1));
    m.checkList = list;
    return m;
}

QList<RepairAccessoriesModel> accessories()
{
    QList<RepairAccessoriesModel> out;
    for (int i = 0; i < accessoryCount; ++i) {
        RepairAccessoriesModel a;
        a.id = u"6650d4%1"_s.arg(i, 18, 10, QChar(u'0'));
        a.name = u"Accessory %1"_s.arg(i + 1);
        a.isSnRequired = false;
        a.isActive = true;
        out.append(a);
    }
    return out;
}

// Counts the widgets made anywhere in the program (each new child announces itself to its
// parent).
class MadeCounter : public QObject
{
public:
    qint64 made = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded &&
            static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++made;
        return false;
    }
};

template<typename W>
QSet<W *> all(QWidget *in)
{
    const QList<W *> found = in->findChildren<W *>();
    return QSet<W *>(found.begin(), found.end());
}

QLineEdit *lineEditOf(QWidget *input)
{
    if (!input)
        return nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        return edit;
    return input->findChild<QLineEdit *>();
}

// The entry as the route opens it: the controller started, the page shown, then a device and
// model picked, accessories offered and three of them ticked, two photos held.
struct EntryScreen
{
    std::unique_ptr<AddJobSheetController> controller = std::make_unique<AddJobSheetController>();
    QWidget window;
    QPointer<AddJobSheetLargeScreenView> view;
    MadeCounter opening;

    EntryScreen()
    {
        qApp->installEventFilter(&opening);
        AddJobSheetController &c = *controller;
        c.onInit(std::nullopt);
        view = new AddJobSheetLargeScreenView(c);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        window.resize(1366, 768);
        window.show();
        settle();
        c.deviceController = device();
        c.chooseDevice(device());
        c.deviceModelController = model();
        c.chooseModel(model());
        // The accessories' own load fails against the closed port; they come after it.
        QDeadlineTimer deadline(300);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        c.deviceAccessories.assign(accessories());
        for (qsizetype i : {0, 3, 7})
            c.selectAccessoriesHandler(false, i);
        c.jobSheet.update([](JobSheetModel &s) {
            s.attachments = QList<QString>{u"http://127.0.0.1:9/uploads/jobsheet/front.jpg"_s,
                                           u"http://127.0.0.1:9/uploads/jobsheet/back.jpg"_s};
        });
        settle();
        qApp->removeEventFilter(&opening);
    }
    ~EntryScreen()
    {
        delete view;
        controller.reset();
        settle();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

enum class Field { phone, customField, estimatedCost };

QString textOf(const QWidget *input)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    if (const auto *lines = qobject_cast<const QPlainTextEdit *>(input))
        return lines->toPlainText();
    return {};
}

QWidget *inputFor(EntryScreen &screen, Field field)
{
    AddJobSheetLargeScreenView *view = screen.view;
    AddJobSheetController &c = *screen.controller;
    switch (field) {
    case Field::phone: return lineEditOf(view->repairForm()->inputOf(&c.phoneController));
    case Field::estimatedCost:
        return view->additionalForm()
                   ? lineEditOf(view->additionalForm()->inputOf(&c.estimatedCostController))
                   : nullptr;
    case Field::customField:
        // The repair card's first custom field (a text).
        for (CustomInputFormField *input :
             view->findChildren<CustomInputFormField *>(u"customFieldInput"_s)) {
            QWidget *editor =
                input->lineEdit() ? static_cast<QWidget *>(input->lineEdit()) : input->textEdit();
            if (editor && editor->isVisible())
                return editor;
        }
        return nullptr;
    }
    return nullptr;
}

void Keystroke(benchmark::State &state)
{
    const auto field = Field(state.range(0));
    EntryScreen screen;
    if (!screen.view) {
        state.SkipWithError("the entry was not opened");
        return;
    }
    QWidget *input = inputFor(screen, field);
    if (!input) {
        state.SkipWithError("the field's input is not on the page");
        return;
    }
    // The field brought into view as focusing it from the keyboard would.
    for (QWidget *up = input->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(input);
            break;
        }
    }
    input->setFocus();
    EntryScreen::settle();
    const bool digits = field != Field::customField;

    // A key that the field did not take would time nothing.
    const QString before = textOf(input);
    entry_bench::press(input, digits ? Qt::Key_7 : Qt::Key_A, digits ? u"7"_s : u"a"_s);
    const bool taken = textOf(input) != before;
    entry_bench::press(input, Qt::Key_Backspace, {});
    if (!taken || textOf(input) != before) {
        state.SkipWithError("the field does not take the keys typed");
        return;
    }

    const QSet<FormView *> forms = all<FormView>(screen.view);
    const QSet<CheckLineWidget *> checkLines = all<CheckLineWidget>(screen.view);
    MadeCounter typing;
    qApp->installEventFilter(&typing);
    bool type = true;
    for (auto _ : state) {
        if (type)
            entry_bench::press(input, digits ? Qt::Key_7 : Qt::Key_A, digits ? u"7"_s : u"a"_s);
        else
            entry_bench::press(input, Qt::Key_Backspace, {});
        type = !type;
        QCoreApplication::processEvents();
        screen.window.repaint();
    }
    qApp->removeEventFilter(&typing);

    const QSet<FormView *> formsAfter = all<FormView>(screen.view);
    const QSet<CheckLineWidget *> checkLinesAfter = all<CheckLineWidget>(screen.view);
    state.counters["forms built"] = double(forms.size());
    state.counters["forms built again"] = double((formsAfter - forms).size());
    state.counters["check lines"] = double(checkLines.size());
    state.counters["check lines built again"] = double((checkLinesAfter - checkLines).size());
    state.counters["widgets made a key"] =
        state.iterations() ? double(typing.made) / double(state.iterations()) : 0;
    state.counters["widgets made opening"] = double(screen.opening.made);
    if (checkLines.size() != checkLineCount)
        state.SkipWithError("the check list is not shown");
}

} // namespace

BENCHMARK(Keystroke)
    ->ArgName("field")
    ->Arg(int(Field::phone))
    ->Arg(int(Field::customField))
    ->Arg(int(Field::estimatedCost))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppConfig config = AppConfig::current();
    config.baseUrl = u"http://127.0.0.1:9/api/v1"_s;
    AppConfig::setCurrent(config);
    SessionState *session = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    BusinessSettings settings = session->businessSettings();
    settings.repairModuleSettings = repairSettings();
    session->businessSettings = settings;
    // The application's own look: its style sheet, palette and font decide what a frame costs.
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a key in the customer's phone to its frame",
                        kept.time("Keystroke/field:0"), "ms", 16);
    goal_report::atMost("a key in a custom field to its frame", kept.time("Keystroke/field:1"),
                        "ms", 16);
    goal_report::atMost("a key in the estimated cost to its frame", kept.time("Keystroke/field:2"),
                        "ms", 16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
