#include "app/modules/settings/controllers/settings_controller.h"

#include "app/helpers/settings_helper.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

const QString posSection = u"posSettings"_s;

} // namespace

// A picked account, and the tax treatment, change the user's record in memory only: "Save"
// sends them. The pickers start empty, as the record holds ids, not names.
void SettingsController::connectPosFields()
{
    using P = UserSettingsModel::PosSettings;
    const auto follow = [this](PickerField<AccountModel> &field,
                               std::optional<QString> P::*member) {
        connect(&field, &FieldBase::valueChanged, this, [this, &field, member] {
            if (!field().has_value())
                return;
            const std::optional<QString> id = field()->id;
            userSettingsData().update([&](UserSettingsModel &u) { u.posSettings.*member = id; });
        });
    };
    follow(defaultCustomer, &P::defualtCustomer);
    follow(defaultCashAccount, &P::defaultCashAcc);
    follow(defaultBankAccount, &P::defaultBankAcc);
    taxTreatment.load(userSettingsData()().posSettings.taxTreatment);
    connect(&taxTreatment, &FieldBase::valueChanged, this, [this] {
        if (taxTreatment().isEmpty() ||
            taxTreatment() == userSettingsData()().posSettings.taxTreatment)
            return;
        userSettingsData().update(
            [this](UserSettingsModel &u) { u.posSettings.taxTreatment = taxTreatment(); });
    });

    posLayoutChoice.load(QString::number(posLayout()));
    const auto &local = userStateController ? userStateController->settings().posSettings
                                            : std::optional<SettingsModel::PosSettings>();
    const QString design =
        local ? local->productDropdownSearchDesign.value_or(QString()) : QString();
    productDropdownChoice.load(design);
    connect(&posLayoutChoice, &FieldBase::valueChanged, this, [this] {
        bool ok = false;
        const qint64 layout = posLayoutChoice().toLongLong(&ok);
        if (ok && layout != posLayout())
            setPosLayout(layout);
    });
    connect(&productDropdownChoice, &FieldBase::valueChanged, this, [this] {
        const QString chosen = productDropdownChoice();
        const auto &stored = userStateController ? userStateController->settings().posSettings
                                                 : std::optional<SettingsModel::PosSettings>();
        if (!chosen.isEmpty() && (!stored || stored->productDropdownSearchDesign != chosen))
            setProductDropdownDesign(chosen);
    });
}

QCoro::Task<> SettingsController::setPosFlag(bool BusinessSettings::PosSettings::*flag, bool on)
{
    QCoro::Task<bool> saving = saveBusinessSection(
        posSection, [flag, on](BusinessSettings &b) { b.posSettings.*flag = on; },
        u"POS settings has been updated"_s);
    co_await std::move(saving);
}

QCoro::Task<> SettingsController::savePOSSettings()
{
    QCoro::Task<bool> saving =
        saveBusinessSection(posSection, {}, u"POS settings has been updated"_s);
    co_await std::move(saving);
}

QCoro::Task<bool> SettingsController::saveUserPos(std::function<void(UserSettingsModel &)> change)
{
    QPointer self(this);
    QCoro::Task<bool> saving = m_user.save(posSection, std::move(change));
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return false;
    co_return saved;
}

QCoro::Task<> SettingsController::setUserPosFlag(bool UserSettingsModel::PosSettings::*flag,
                                                 bool on)
{
    QPointer self(this);
    QCoro::Task<bool> saving =
        saveUserPos([flag, on](UserSettingsModel &u) { u.posSettings.*flag = on; });
    const bool saved = co_await std::move(saving);
    if (self && saved)
        snackbarV2(AlertType::success, u"User Settings has been updated"_s);
}

QCoro::Task<> SettingsController::saveUserPOSSettings()
{
    QPointer self(this);
    QCoro::Task<bool> saving = saveUserPos({});
    const bool saved = co_await std::move(saving);
    if (self && saved)
        snackbarV2(AlertType::success, u"User Settings has been updated"_s);
}

// The notice says the defaults are gone: it waits for the server to have them gone.
QCoro::Task<> SettingsController::resetUserPOSSettings()
{
    QPointer self(this);
    QCoro::Task<bool> saving = saveUserPos([](UserSettingsModel &u) {
        u.posSettings.defaultBankAcc.reset();
        u.posSettings.defaultCashAcc.reset();
        u.posSettings.defualtCustomer.reset();
    });
    const bool saved = co_await std::move(saving);
    if (self && saved)
        snackbarV2(AlertType::success,
                   u"Reseted Successfully, Restart the app to see the changes"_s);
}

qint64 SettingsController::posLayout() const
{
    if (!userStateController)
        return 1;
    const auto &local = userStateController->settings().posSettings;
    return local && local->posLayout ? *local->posLayout : 1;
}

// The first choice creates the device's record with only what was chosen; the write is not
// awaited, the next POS screen reads the record.
void SettingsController::storePosChoice(
    const std::function<void(SettingsModel::PosSettings &)> &choose, const QString &shown)
{
    if (!userStateController)
        return;
    userStateController->settings.update([&](SettingsModel &s) {
        if (!s.posSettings)
            s.posSettings = SettingsModel::PosSettings{};
        choose(*s.posSettings);
    });
    startTask(SettingsHelper::saveSettings());
    snackbarV2(AlertType::success, u"Layout "_s + shown + u" Applied Successfully"_s);
}

void SettingsController::setPosLayout(qint64 layout)
{
    storePosChoice([layout](SettingsModel::PosSettings &p) { p.posLayout = layout; },
                   QString::number(layout));
    posLayoutChoice.load(QString::number(layout));
}

void SettingsController::setProductDropdownDesign(const QString &design)
{
    storePosChoice(
        [design](SettingsModel::PosSettings &p) { p.productDropdownSearchDesign = design; },
        design);
    productDropdownChoice.load(design);
}
