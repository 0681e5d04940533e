#include "app/modules/invoice_gallery/views/gallery_dialogs.h"

#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/window_width_watch.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int smallBelow = 768;

QWidget *sampleRow(const InvoiceGalleryController::SampleRow &row, std::function<void()> onTap)
{
    auto *tile = new TapArea;
    tile->setObjectName(u"sampleRow"_s);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setFocusPolicy(Qt::StrongFocus);
    auto *title = new CustomText(row.title, CustomText::style(14, 500, Qt::AlignLeft, 1));
    CustomText::Style muted = CustomText::style(12, 400, Qt::AlignLeft, 1);
    muted.color = ThemeHelper::roles().muted;
    auto *subtitle = new CustomText(row.subtitle, muted);
    auto *date = new CustomText(row.date, CustomText::style(12, 400, Qt::AlignRight, 1));
    ui::setLayout(tile,
                  ui::row({ui::Item(ui::widget(ui::column({title, subtitle}, 2))).grow(1), date}),
                  QMargins(12, 10, 12, 10));
    QObject::connect(tile, &TapArea::tapped, tile, std::move(onTap));
    return ui::bordered(tile);
}

} // namespace

CustomDialogue *viewImageDialog(const QString &url, QWidget *context)
{
    auto *picture = new NetworkImage(url, QString());
    picture->setObjectName(u"galleryImageLarge"_s);
    // Stretched to its box, as the shop's design was drawn.
    picture->setFit(NetworkImage::Fit::contain);
    auto *box = ui::bordered(picture, [] { return ThemeHelper::roles().primary; });
    box->setObjectName(u"galleryImageDialog"_s);
    return DialogFrame::present(
        box,
        {.box =
             [](QSize window) {
                 const double share = window.width() < smallBelow ? 0.85 : 1.0 / 3.0;
                 return QSize(int(window.width() * share), int(window.height() * 0.8));
             },
         .dismissible = true},
        context);
}

SamplePickerView::SamplePickerView(InvoiceGalleryController *c, TemplateModel t, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
    , m_template(std::move(t))
{
    setObjectName(u"samplePicker"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    rebuild();
    // Only the vouchers' content follows the kind chosen; the others are fixed at opening.
    connect(&c->voucherKindIndex, &RxBase::changed, this, [this] { rebuild(); });
}

void SamplePickerView::rebuild()
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    const InvoiceGalleryController::SamplePicker picker = m_c->samplePicker();
    auto *heading = new CustomText(picker.heading, CustomText::style(16, 600));
    heading->setObjectName(u"sampleHeading"_s);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(8);
    rows->addWidget(heading);
    if (picker.voucherKinds) {
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(0);
        const QStringList kinds{u"PAYMENT"_s, u"RECEIPT"_s, u"JOURNAL"_s};
        for (int i = 0; i < kinds.size(); ++i) {
            auto *b = new MainTabButton({.title = kinds.at(i),
                                         .isSelected = m_c->voucherKindIndex() == i,
                                         .height = 36,
                                         .width = 100,
                                         .fontSize = 13,
                                         .isFirst = i == 0,
                                         .isLast = i == kinds.size() - 1});
            b->setObjectName(u"voucherKind"_s);
            connect(b, &QAbstractButton::clicked, this, [c = QPointer(m_c), i] {
                if (c)
                    c->voucherKindIndex.set(i);
            });
            buttons->addWidget(b);
        }
        buttons->addStretch(1);
        rows->addLayout(buttons);
    }
    for (qsizetype i = 0; i < picker.rows.size(); ++i) {
        rows->addWidget(sampleRow(picker.rows.at(i), [this, i] {
            // Closing deletes this view: what the designer needs is copied first.
            const QPointer<InvoiceGalleryController> c(m_c);
            const TemplateModel t = m_template;
            ui::closeSurface(this);
            if (c)
                c->openDesigner(t, i);
        }));
    }
    rows->addStretch(1);
    auto *inner = ui::widget(rows, QMargins(20, 20, 20, 20));
    m_content = ui::scrolling(inner);
    layout()->addWidget(m_content);
}

QString SamplePickerView::heading() const
{
    const auto *h = findChild<CustomText *>(u"sampleHeading"_s);
    return h ? h->text() : QString();
}

QList<TapArea *> SamplePickerView::rows() const
{
    QList<TapArea *> out;
    if (!m_content)
        return out;
    for (TapArea *t : m_content->findChildren<TapArea *>(u"sampleRow"_s))
        out.append(t);
    return out;
}

QList<QWidget *> SamplePickerView::voucherButtons() const
{
    QList<QWidget *> out;
    if (!m_content)
        return out;
    for (MainTabButton *b : m_content->findChildren<MainTabButton *>(u"voucherKind"_s))
        out.append(b);
    return out;
}

CustomDialogue *selectBillModelDialog(InvoiceGalleryController *c, const TemplateModel &t,
                                      QWidget *context)
{
    auto *view = new SamplePickerView(c, t);
    return DialogFrame::present(
        view,
        {.box =
             [](QSize window) {
                 const int side = window.width() < smallBelow ? 20 : int(window.width() * 0.2);
                 return QSize(window.width() - 2 * side, int(window.height() * 0.8));
             },
         .dismissible = true},
        context);
}
