#include "app/modules/add_voucher/add_voucher_screens.h"

#include "app/core/provided.h"
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "app/modules/add_voucher/views/add_voucher_view.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"

using namespace Qt::StringLiterals;

namespace {

// Beside the page it was opened from, half the window wide (all of it on a small window).
QSize sideBox(QSize window)
{
    return QSize(window.width() < 768 ? window.width() : window.width() / 2, window.height());
}

class QuickVoucherEntry final : public VoucherEntry
{
public:
    void addVoucherHandler(const QString &kind, const AccountModel &party,
                           std::function<void()> onClose, Options options,
                           QWidget *context) override
    {
        add_voucher::open(kind, party, std::move(onClose), std::move(options), context);
    }
};

} // namespace

namespace add_voucher {

void open(const QString &kind, const AccountModel &party, std::function<void()> onClose,
          VoucherEntry::Options options, QWidget *context)
{
    const int chosen =
        kind == u"receipt"_s ? AddVoucherController::receipt : AddVoucherController::payment;
    auto *controller = new AddVoucherController;
    const bool small = isMobileScreen(CustomDialogue::hostWindow(context));
    auto *view = new AddVoucherView(controller, {.initialKind = chosen,
                                                 .onlyReceipt = options.onlyReceipt,
                                                 .onlyPayment = options.onlyPayment,
                                                 .small = small});
    // The controller goes with the view, and runs `onClose` as it goes.
    controller->setDataOnInit(chosen, party, options.voucherId, options.projectId,
                              std::move(onClose));
    DialogFrame::present(
        view, {.box = &sideBox, .dockedRight = true, .dismissible = false, .radius = 5}, context);
}

} // namespace add_voucher

void registerAddVoucherScreens()
{
    provided::provide<VoucherEntry>([]() -> VoucherEntry * {
        static QuickVoucherEntry entry;
        return &entry;
    });
}
