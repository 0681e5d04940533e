#include "app/helpers/pos_helpers.h"

#include "app/core/toast_center.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/scanner/scan_qr_code_view.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPainter>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One code of the list: an empty circle and the code.
class ScanChoiceTile : public QAbstractButton
{
public:
    ScanChoiceTile(const QString &code, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(code);
        setObjectName(QLatin1String(pos_helpers::scanChoiceTileName));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(48);
        setAccessibleName(code);
    }

    QSize sizeHint() const override { return {240, 48}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ThemeRoles &roles = ThemeHelper::roles();
        if (hasFocus() || underMouse())
            painter.fillRect(rect(), roles.primaryTint10);
        painter.setPen(QPen(roles.muted, 1.5));
        painter.drawEllipse(QRectF(16, height() / 2.0 - 9, 18, 18));
        painter.setPen(roles.text);
        painter.drawText(rect().adjusted(50, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - 66));
    }
};

} // namespace

QCoro::Task<QString> pos_helpers::chooseScannedCode(QWidget *context, QStringList codes)
{
    if (codes.isEmpty()) {
        // Nothing read is a note, not a success.
        snackbarV2(AlertType::warning, u"No Results Found, Please Try Again"_s);
        co_return QString();
    }
    if (codes.size() == 1)
        co_return codes.first();

    auto chosen = std::make_shared<QString>();
    auto *body = new QWidget;
    auto *title = new CustomText(u"Select One Value To Continue"_s,
                                 CustomText::style(15, 600, Qt::AlignHCenter, 1), body);
    RoundedIconButton::Options closeLook;
    closeLook.icon = u":/assets/icons/close.svg"_s;
    closeLook.iconColor = ThemeHelper::roles().text;
    closeLook.bgColor = Qt::transparent;
    closeLook.splashColor = ThemeHelper::roles().primaryTint20;
    closeLook.iconSize = 20;
    auto *close = new RoundedIconButton(closeLook, body);
    close->setObjectName(QLatin1String(scanChoiceCloseName));
    close->setAccessibleName(u"Close"_s);
    auto *header =
        ui::widget(ui::row({ui::gap(36), ui::Item(title, Qt::AlignVCenter).grow(1), close}));
    header->setFixedHeight(50);
    auto *list = ui::column({header}, 0);
    QList<ScanChoiceTile *> tiles;
    for (const QString &code : std::as_const(codes)) {
        auto *tile = new ScanChoiceTile(code, body);
        tiles.append(tile);
        ui::addItems(list, {tile});
    }
    ui::addItems(list, {ui::stretch()});
    ui::setLayout(body, list);

    const QWidget *window = context ? context->window() : nullptr;
    if (window)
        body->setFixedHeight(int(window->height() * 0.65));
    QPointer<BottomSheetMobile> sheet =
        BottomSheetMobile::customBottomSheetMobile(context, {body}, true, 10);
    sheet->setObjectName(QLatin1String(scanChoiceSheetName));
    QObject::connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    for (ScanChoiceTile *tile : std::as_const(tiles)) {
        QObject::connect(tile, &QAbstractButton::clicked, sheet, [sheet, tile, chosen] {
            *chosen = tile->text();
            sheet->accept();
        });
    }
    if (!tiles.isEmpty())
        tiles.first()->setFocus();
    co_await awaitDialog(QPointer<QDialog>(sheet.data()));
    co_return *chosen;
}

// The scanner is a page without a route: it closes itself (a plain back) once it has reported a
// frame with codes, so what it read is handed over here rather than as the page's result.
QCoro::Task<QString> scanBarcodeHelper(QWidget *context)
{
    QPointer<QWidget> page = context;
    auto read = std::make_shared<QStringList>();
    PageStack::provide(QLatin1String(pos_helpers::scanPageName), [read](const QVariantList &) {
        return new ScanQrCodeView([read](const QStringList &codes) { *read = codes; });
    });
    co_await PageStack::pushForResult<bool>(QString::fromLatin1(pos_helpers::scanPageName));
    if (!page)
        co_return read->size() == 1 ? read->first() : QString();
    co_return co_await pos_helpers::chooseScannedCode(page, *read);
}
