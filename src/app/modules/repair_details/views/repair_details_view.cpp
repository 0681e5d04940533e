#include "app/modules/repair_details/views/repair_details_view.h"

#include "app/helpers/customer_details_card.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/repair_helper/repair_call_logs.h"
#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/add_spares/views/add_spares_view.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/widgets/repair_detail_panels.h"
#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"
#include "app/modules/repairs/views/job_sheet_action_dialogs.h"
#include "app/modules/repairs/views/job_sheet_note_dialog.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_stepper_widget.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Quick
{
    QString title;
    QString icon;
    std::function<void()> run; // empty: a seam not built yet, shown disabled
};

// Two panels side by side in the ratio given; a missing one leaves its room to the other.
QWidget *pair(QWidget *first, QWidget *second, int a = 1, int b = 1, int minHeight = 0)
{
    auto *host = new QWidget;
    auto *row = ui::row({}, ui::space::large);
    if (first)
        row->addWidget(first, a);
    if (second)
        row->addWidget(second, b);
    ui::setLayout(host, row);
    if (minHeight > 0)
        host->setMinimumHeight(minHeight);
    return host;
}

// About the height the check lists take, for their place until made.
int checksHeight(const JobSheetModel &sheet)
{
    const qsizetype items = sheet.checkList ? sheet.checkList->size() : 0;
    return items == 0 ? 200 : 110 + int((items + 1) / 2) * 50;
}

// The status steps the large layout makes with their card.
constexpr qsizetype largeStepRows = 6;

// How many strips the waiting page is painted in, one a turn of the event loop.
constexpr int bodyStrips = 12;

// How many places between two pixels a glyph is rasterised for: a glyph that starts a quarter
// of a pixel further along is another picture in the glyph caches.
constexpr int glyphPlaces = 4;

// A line of glyphs painted the way a widget paints, so that they are rasterised into the caches
// the page's texts then draw from (a widget's paint may keep its glyphs in another form than a
// paint onto an image would). `place` shifts the line by that many quarters of a device pixel:
// where a text's glyphs fall between two pixels follows from its widths, so each quarter is
// met by some glyph of the sheet.
class GlyphLine : public QWidget
{
public:
    QFont face;
    QString line;
    int place = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(face);
        const qreal shift = qreal(place) / glyphPlaces / painter.device()->devicePixelRatioF();
        painter.drawText(QPointF(shift, QFontMetricsF(face).ascent()), line);
    }
};

// While the page waits for its first reply the UI thread has nothing to do, yet that reply's
// frame is the first in the program to draw much of what it shows: the customer card's
// pictures, the font of its initials, and the glyphs of the sheet's values in the faces the
// panels write them in. They are prepared meanwhile, one small piece per turn of the event loop,
// so that a key pressed during the wait is still answered within a frame. The reply's frame
// never waits for it: it ends when the load does (or the page shows a sheet), and it goes with
// the page, whose child it is.
class FirstFrameWarmUp : public QObject
{
public:
    explicit FirstFrameWarmUp(QWidget *page)
        : QObject(page)
        , m_page(page)
    {
        setObjectName(u"firstFrameWarmUp"_s);
        m_turn.setInterval(0);
        connect(&m_turn, &QTimer::timeout, this, &FirstFrameWarmUp::next);
        m_turn.start();
    }

private:
    void next()
    {
        if (!m_planned) {
            plan();
            m_planned = true;
            return;
        }
        if (m_done == m_steps.size()) {
            m_turn.stop();
            deleteLater();
            return;
        }
        m_steps[m_done++]();
    }

    // What to prepare: the panels' faces and pictures, and the customer card's for this
    // window's size.
    void plan()
    {
        QList<repair_panels::Picture> pictures = repair_panels::pictures();
        pictures.append(repair_panels::devicePictures(
            static_cast<const RepairDetailsView *>(m_page)->layout() ==
            RepairDetailsView::Layout::small));
        for (const CustomerDetailsCard::Picture &picture :
             CustomerDetailsCard::pictures(ResponsiveWidget::isSmallScreen(m_page)))
            pictures.append({picture.path, picture.size, picture.tint});
        for (const repair_panels::Picture &picture : std::as_const(pictures)) {
            m_steps.append([this, picture] {
                SvgPicture::renderAsset(picture.path, picture.size, m_page->devicePixelRatioF(),
                                        picture.tint);
            });
        }
        // The panels' empty states, each picture over its backdrop, one a turn.
        for (const QString &picture : repair_panels::emptyPictures())
            m_steps.append([this, picture] { paintEmptyState(picture); });
        // A sheet's values: names, numbers, dates and amounts, a dozen glyphs at one of their
        // places a turn.
        const QString values = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                               u"abcdefghijklmnopqrstuvwxyz .,:;-/()&@#'+%\u20B9"_s;
        const auto glyphs = [&](std::function<QFont()> face) {
            for (qsizetype at = 0; at < values.size(); at += 12)
                for (int place = 0; place < glyphPlaces; ++place)
                    m_steps.append([this, face, place, line = values.mid(at, 12)] {
                        paintGlyphs(face(), line, place);
                    });
        };
        for (const repair_panels::Face &face : repair_panels::textFaces())
            glyphs([this, face] {
                return customTextFont(m_page->font(), face.size, face.weight).font;
            });
        glyphs([] { return CustomerDetailsCard::initialsFont(); });
        // Last, the page itself as it stands while it waits (its panels made from no sheet yet),
        // laid out and painted off the screen at the size it shows at: its quick actions' faces,
        // its headings and captions, its pictures at their sizes are then met before the sheet's
        // frame, which draws the same ones. A strip of it a turn.
        m_steps.append([this] { layOutBody(); });
        for (int strip = 0; strip < bodyStrips; ++strip)
            m_steps.append([this, strip] { paintBodyStrip(strip); });
    }

    // The body, hidden behind the loading state, is given the place it shows in and its layouts
    // made, as a paint of it off the screen makes them (the scroll area sizes its column as it
    // does when shown); nothing painted yet.
    void layOutBody()
    {
        auto *page = static_cast<DetailPage *>(m_page);
        QWidget *body = page->body();
        body->setGeometry(page->statePanel()->geometry());
        QResizeEvent placed(body->size(), body->size());
        QCoreApplication::sendEvent(body, &placed);
        // A region outside the body: the layouts are made, no widget is painted.
        body->render(&m_strip, {}, QRegion(-1, -1, 1, 1));
    }

    void paintBodyStrip(int strip)
    {
        QWidget *body = static_cast<DetailPage *>(m_page)->body();
        const int height = (body->height() + bodyStrips - 1) / bodyStrips;
        const qreal dpr = m_page->devicePixelRatioF();
        const QSize pixels = QSize(body->width(), height) * dpr;
        if (m_strip.size() != pixels) {
            m_strip = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_strip.setDevicePixelRatio(dpr);
        }
        m_strip.fill(Qt::transparent);
        body->render(&m_strip, {}, QRegion(0, strip * height, body->width(), height));
    }

    // Drawn as the panel's own empty state draws it, so that its pictures are ready at the
    // sizes, ratio and tints it asks for.
    void paintEmptyState(const QString &picture)
    {
        EmptyDataWidget empty(u":/"_s + picture);
        empty.resize(empty.sizeHint());
        const qreal dpr = m_page->devicePixelRatioF();
        QImage image(empty.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        empty.render(&image);
    }

    void paintGlyphs(const QFont &face, const QString &line, int place)
    {
        if (!m_glyphs)
            m_glyphs = std::make_unique<GlyphLine>();
        m_glyphs->face = face;
        m_glyphs->line = line;
        m_glyphs->place = place;
        const QFontMetricsF metrics(face);
        const QSize size(qCeil(metrics.horizontalAdvance(line)) + 2, qCeil(metrics.height()) + 2);
        m_glyphs->resize(size);
        const qreal dpr = m_page->devicePixelRatioF();
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        m_glyphs->render(&image);
    }

    QWidget *m_page;
    QTimer m_turn;
    bool m_planned = false;
    QList<std::function<void()>> m_steps;
    qsizetype m_done = 0;
    std::unique_ptr<GlyphLine> m_glyphs;
    QImage m_strip{1, 1, QImage::Format_ARGB32_Premultiplied};
};

QString invoiceId(const JobSheetModel &sheet)
{
    return jobsheet_invoice::invoiceIdOf(sheet);
}

// The small window's "Print": straight to the printers with the default template.
QCoro::Task<> printWithDefault(JobSheetModel sheet)
{
    co_await printJobSheetWithDefaultTemplate(std::move(sheet));
}

} // namespace

void showGalleryView(const QStringList &urls, int index, QWidget *context)
{
    if (urls.isEmpty())
        return;
    PreviewImagesDialog *dialog =
        previewImagesDialog(urls, context, PreviewImagesDialog::Look::nearBlack);
    dialog->gallery()->setCurrentIndex(qBound(0, index, int(urls.size()) - 1));
}

RepairDetailsView::RepairDetailsView(Layout layout, QWidget *parent)
    : DetailPage(QString(), parent)
    , m_controller(controller<RepairDetailsController>())
    , m_layout(layout)
{
    setObjectName(layout == Layout::large    ? u"repairDetailsLarge"_s
                  : layout == Layout::medium ? u"repairDetailsMedium"_s
                                             : u"repairDetailsSmall"_s);
    RepairDetailsController *c = m_controller;
    setDefaultFocus(this);
    // A settled sheet holds thousands of widgets (its logs); deleted after the reload's frame.
    setOldBlocksGoAfterFrame(true);
    setTitle(c->jobSheetLabel() + u" Details"_s);
    bindRecord(c->jobSheet, {.reloadKey = true, .blocksWhenEmpty = true});

    const QPointer<RepairDetailsController> held(c);
    const auto shown = [held] { return held ? held->jobSheet() : JobSheetModel{}; };
    const auto reload = [held] {
        if (held)
            held->reload();
    };
    const auto invoiced = [shown] { return shown().isInvoiced.value_or(false); };
    const auto edit = [shown, reload] {
        PageStack::push(routes::addJobSheet, {true, shown().id.value_or(QString()), reload});
    };
    const auto viewInvoice = [shown] { PageStack::push(routes::saleDetail, {invoiceId(shown())}); };
    // An invoiced sheet takes no more spares: greyed, and chosen it says why.
    const auto spares = [invoiced] {
        return Guard{.refusal = invoiced() ? u"Already Invoiced, Cannot Edit"_s : QString()};
    };
    const auto addSpares = [this, shown, reload] { addSparesHandler(shown(), reload, this); };
    const auto whenInvoiced = [invoiced] { return Guard{.hidden = !invoiced()}; };
    const auto whenNotInvoiced = [invoiced] { return Guard{.hidden = invoiced()}; };

    if (layout == Layout::small) {
        setActions({
            {u"Preview PDF"_s, u"visibility"_s, sheet, {}, [shown] { PrintJobSheet(shown()); }},
            {u"Print"_s, u"print"_s, sheet, {}, {}, [shown] { return printWithDefault(shown()); }},
            {u"Edit"_s, u"edit"_s, sheet, {}, edit},
            {u"Add Spares"_s, u"plus"_s, sheet, {}, addSpares},
            {u"View Invoice"_s, u"receipt_long"_s, sheet, whenInvoiced, viewInvoice},
            {u"Generate Invoice"_s, u"receipt_long"_s, sheet, whenNotInvoiced,
             [shown] { createInvoiceButtonHandler(shown(), true); }},
        });
    } else {
        const auto notReady = [shown] {
            const JobSheetModel s = shown();
            return Guard{.hidden = s.isInvoiced.value_or(false),
                         .refusal =
                             s.isInvoicable.value_or(false)
                                 ? QString()
                                 : u"Job Sheet Is Not Ready For Invoicing, Please Check Status"_s};
        };
        setActions({
            {u"Label"_s,
             u"qr"_s,
             bar,
             {},
             [this, shown] { printJobSheetLabelHandler(shown(), this); }},
            {u"Print"_s,
             u"print"_s,
             bar,
             {},
             [this, shown] { printJobCardPdfHandler(shown(), this); }},
            {u"Edit"_s, u"edit"_s, bar, {}, edit},
            {u"Add Spares"_s, u"plus"_s, bar, spares, addSpares},
            {u"Generate Invoice"_s, u"receipt_long"_s, bar, notReady,
             [shown] { createInvoiceButtonHandler(shown(), false); }},
            {u"View Invoice"_s, u"receipt_long"_s, bar, whenInvoiced, viewInvoice},
            {u"Estimate"_s, u"invoice"_s, bar, whenNotInvoiced,
             [shown] { createEstimateButtonHandler(shown()); }},
        });
    }
    setBuilder([this](DetailPage &page, bool) { build(page); });
    // The first load is out: its frame's first-time work is prepared while the reply is awaited.
    if (c->jobSheet.isLoading() && !c->jobSheet.hasLoaded()) {
        m_warmUp = new FirstFrameWarmUp(this);
        connect(&c->jobSheet.isLoading, &RxBase::changed, m_warmUp, [this, held] {
            if (held && !held->jobSheet.isLoading())
                delete m_warmUp;
        });
    }
}

QStringList RepairDetailsView::quickActionTitles() const
{
    QStringList titles{u"Servicer Assign"_s, u"Change Status"_s, u"Call Log"_s, u"Add Spares"_s,
                       u"Add Note"_s};
    if (m_layout == Layout::large)
        titles.append(u"Send Notification"_s);
    return titles;
}

QWidget *RepairDetailsView::quickActions(bool grid)
{
    const QPointer<RepairDetailsController> held(m_controller);
    const QPointer<RepairDetailsView> self(this);
    const auto reload = [held] {
        if (held)
            held->reload();
    };
    const auto sheet = [held] { return held ? held->jobSheet() : JobSheetModel{}; };
    QList<Quick> quick{
        {u"Servicer Assign"_s, u":/assets/icons/person_add.svg"_s,
         [self, sheet, reload] { changeStaffAssign(sheet(), reload, self); }},
        {u"Change Status"_s, u":/assets/icons/history.svg"_s,
         [self, sheet, reload] { changeStatusDialog(sheet(), reload, std::nullopt, self); }},
        {u"Call Log"_s, u":/assets/icons/phone.svg"_s,
         [self, sheet, reload] {
             // The page reads the sheet again once the panel goes, so a kept call is listed.
             if (CustomDialogue *panel = showAddCallLogDialog(sheet(), std::nullopt, self))
                 QObject::connect(panel, &QObject::destroyed, self.data(), reload);
         }},
        {u"Add Spares"_s, u":/assets/icons/plus.svg"_s,
         [self, sheet, reload] { addSparesHandler(sheet(), reload, self); }},
        {u"Add Note"_s, u":/assets/icons/edit.svg"_s,
         [self, sheet, reload] {
             CrmNoteModel note;
             note.parentJob = sheet().id.value_or(QString());
             note.isPrivate = false;
             showJobsheetNoteDialog(false, reload, note, self);
         }},
    };
    if (m_layout == Layout::large)
        quick.append({u"Send Notification"_s, u":/assets/icons/whatsapp_icon.svg"_s,
                      [sheet] { RepairHelpers::sendLocalWhatsAppMessageAddJobSheet(sheet()); }});
    auto *host = new QWidget;
    host->setObjectName(u"quickActions"_s);
    if (grid) {
        auto *layout = new QGridLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ui::space::normal);
        for (qsizetype i = 0; i < quick.size(); ++i)
            layout->addWidget(new QuickActionButton(quick[i].title, quick[i].icon, quick[i].run),
                              int(i / 2), int(i % 2));
    } else {
        auto *flow = new FlowLayout(host, ui::space::normal);
        for (const Quick &q : quick)
            flow->addWidget(new QuickActionButton(q.title, q.icon, q.run));
    }
    return host;
}

void RepairDetailsView::build(DetailPage &page)
{
    RepairDetailsController *c = m_controller;
    if (!c)
        return;
    setTitle(c->jobSheetLabel() + u" Details"_s);
    const JobSheetModel &s = c->jobSheet();
    if (s.id)
        delete m_warmUp;
    const bool small = m_layout == Layout::small;
    const QPointer<RepairDetailsController> held(c);
    const QPointer<RepairDetailsView> self(this);
    const auto reload = [held] {
        if (held)
            held->reload();
    };
    repair_panels::Hooks hooks;
    hooks.qualityCheck = [held, self, reload](bool isEdit) {
        if (held)
            showQualityCheck(held->jobSheet(), isEdit, reload, self);
    };
    hooks.note = [self, reload](const CrmNoteModel &note, bool isEdit) {
        showJobsheetNoteDialog(isEdit, reload, note, self);
    };
    // Editing an entry changes it in place; the page's own reload shows it.
    hooks.editLog = [held, self](const RepairLogModel &log) {
        if (held)
            changeStatusDialog(held->jobSheet(), {}, log, self);
    };
    // A listed call opens for correcting; the page reads the sheet again once the panel goes.
    hooks.editFollowUp = [held, self, reload](const CrmFollowUpLogModel &log) {
        if (!held)
            return;
        if (CustomDialogue *panel = showAddCallLogDialog(held->jobSheet(), log, self))
            QObject::connect(panel, &QObject::destroyed, self.data(), reload);
    };
    hooks.gallery = [held, self](int index) {
        if (held)
            showGalleryView(held->jobSheet().attachments.value_or(QList<QString>{}), index, self);
    };
    const QString invoice = invoiceId(s);
    hooks.openInvoice = [invoice] { PageStack::push(routes::saleDetail, {invoice}); };
    hooks.spareLine = [held, self, reload](const SparesUsedModel &line) {
        if (held)
            showSpareRequestHandler(held->jobSheet(), line, reload, std::nullopt, self);
    };

    const bool checks = c->isFeatureEnabledChecker(u"preRepairCheckList"_s);
    const bool quality = c->isFeatureEnabledChecker(u"postRepairCheckList"_s);
    const bool files = c->isFeatureEnabledChecker(u"attachments"_s);
    const auto customer = [&]() -> QWidget * {
        // Made inside the page, the card reads the window's width class once: made alone it
        // would take itself for a small window and make its content again when shown.
        return s.customer ? new CustomerDetailsCard(*s.customer, std::nullopt, this) : nullptr;
    };
    // The large layout's steps stand in its first screenful, under the quick actions and the
    // customer: the rows that screenful shows (about six at 768 high) are made with the card and
    // laid out with the page, not made while the first frame is painted, which lays the page out
    // a second time. Elsewhere the card starts lower, and its first rows only are made with it.
    const auto stepper = [c, this] {
        return m_layout == Layout::large
                   ? new CustomStepperWidget(u"Status Logs"_s, c->statusSteps, largeStepRows)
                   : new CustomStepperWidget(u"Status Logs"_s, c->statusSteps);
    };
    // The logs lie below the fold: they are made on the turn after the first frame.
    const auto logRows = [held, hooks, small](bool sideBySide) -> QWidget * {
        auto *deferred = new DeferredWidget([held, hooks, small, sideBySide]() -> QWidget * {
            if (!held)
                return new QWidget;
            QWidget *a = repair_panels::logs(*held, small, hooks);
            QWidget *b = repair_panels::followUps(*held, small, hooks);
            if (sideBySide)
                return pair(a, b);
            auto *column = new QWidget;
            ui::setLayout(column, ui::column({a, b}, ui::space::large));
            return column;
        });
        deferred->setObjectName(u"deferredLogs"_s);
        deferred->setMinimumHeight(200);
        return deferred;
    };

    // The photos lie below the fold of the large and small layouts: their squares are made on
    // the turn after the first frame, like the logs.
    const auto photos = [held, hooks](bool large) -> QWidget * {
        auto *deferred = new DeferredWidget([held, hooks, large]() -> QWidget * {
            return held ? repair_panels::attachments(*held, large, hooks) : new QWidget;
        });
        deferred->setObjectName(u"deferredAttachments"_s);
        deferred->setMinimumHeight(150);
        return deferred;
    };

    // A panel that lies in view on one window and sheet and below the fold on another: made for
    // the first frame only where that frame shows it, else on the turn after. Its place keeps
    // about the panel's height meanwhile, so the scroll range hardly moves.
    const auto unlessInView = [](DeferredWidget::Factory make, const QString &name,
                                 int height) -> QWidget * {
        auto *deferred = new DeferredWidget(std::move(make), DeferredWidget::When::unlessInView);
        deferred->setObjectName(name);
        deferred->setMinimumHeight(height);
        return deferred;
    };

    // Under a status history taller than the screen the panels that follow it lie below the
    // fold: they are made on the turn after the first frame, like the logs.
    const bool longSteps = c->statusSteps.get().size() > CustomStepperWidget::rowsAScreenShows();
    const auto underSteps = [longSteps](std::function<QWidget *()> make,
                                        const QString &name) -> QWidget * {
        if (!longSteps)
            return make();
        auto *deferred = new DeferredWidget(std::move(make));
        deferred->setObjectName(name);
        deferred->setMinimumHeight(200);
        return deferred;
    };

    if (m_layout == Layout::large) {
        page.addColumns(
            {{2,
              [&] {
                  page.addBlock(pair(repair_panels::jobSheetInfo(*c, false),
                                     repair_panels::deviceInfo(*c, false), 1, 1, 300));
                  if (QWidget *other = repair_panels::customFields(*c, false))
                      page.addBlock(other);
                  page.addBlock(pair(repair_panels::complaintInfo(*c, false),
                                     repair_panels::invoiceInfo(*c, hooks), 4, 2));
                  page.addBlock(repair_panels::partsUsed(*c, false, hooks));
                  if (checks || quality)
                      page.addBlock(unlessInView(
                          [held, hooks, checks, quality]() -> QWidget * {
                              if (!held)
                                  return new QWidget;
                              return pair(checks ? repair_panels::checkList(*held) : nullptr,
                                          quality ? repair_panels::qualityCheck(*held, hooks)
                                                  : nullptr);
                          },
                          u"deferredChecks"_s, checksHeight(s)));
                  page.addBlock(logRows(true));
              }},
             {1, [&] {
                  page.addBlock(quickActions(true));
                  if (QWidget *card = customer())
                      page.addBlock(card);
                  page.addBlock(stepper());
                  page.addBlock(unlessInView(
                      [held, hooks]() -> QWidget * {
                          return held ? repair_panels::notes(*held, false, hooks) : new QWidget;
                      },
                      u"deferredNotes"_s, 200));
                  if (files)
                      page.addBlock(photos(true));
              }}});
        return;
    }
    if (m_layout == Layout::medium) {
        page.addBlock(pair(repair_panels::jobSheetInfo(*c, false),
                           repair_panels::deviceInfo(*c, false), 1, 1, 300));
        page.addBlock(quickActions(false));
        if (QWidget *other = repair_panels::customFields(*c, false))
            page.addBlock(other);
        page.addBlock(repair_panels::complaintInfo(*c, false));
        page.addBlock(pair(customer(), repair_panels::invoiceInfo(*c, hooks)));
        page.addBlock(repair_panels::partsUsed(*c, false, hooks));
        if (checks)
            page.addBlock(repair_panels::checkList(*c));
        if (quality)
            page.addBlock(repair_panels::qualityCheck(*c, hooks));
        page.addBlock(repair_panels::notes(*c, false, hooks));
        page.addBlock(logRows(true));
        page.addBlock(
            pair(stepper(), files ? repair_panels::attachments(*c, false, hooks) : nullptr));
        return;
    }
    page.addBlock(repair_panels::jobSheetInfo(*c, true));
    page.addBlock(quickActions(true));
    page.addBlock(repair_panels::deviceInfo(*c, true));
    if (QWidget *card = customer())
        page.addBlock(card);
    if (QWidget *other = repair_panels::customFields(*c, true))
        page.addBlock(other);
    page.addBlock(repair_panels::complaintInfo(*c, true));
    page.addBlock(repair_panels::invoiceInfo(*c, hooks));
    page.addBlock(stepper());
    if (!longSteps) {
        page.addBlock(repair_panels::partsUsed(*c, true, hooks));
        page.addBlock(repair_panels::notes(*c, true, hooks));
        if (checks)
            page.addBlock(repair_panels::checkList(*c));
        if (quality)
            page.addBlock(repair_panels::qualityCheck(*c, hooks));
    } else {
        page.addBlock(underSteps(
            [held, hooks, checks, quality]() -> QWidget * {
                auto *column = new QWidget;
                if (!held)
                    return column;
                auto *blocks = ui::column({repair_panels::partsUsed(*held, true, hooks),
                                           repair_panels::notes(*held, true, hooks)},
                                          ui::space::large);
                if (checks)
                    blocks->addWidget(repair_panels::checkList(*held));
                if (quality)
                    blocks->addWidget(repair_panels::qualityCheck(*held, hooks));
                ui::setLayout(column, blocks);
                return column;
            },
            u"deferredPanels"_s));
    }
    page.addBlock(logRows(false));
    if (files)
        page.addBlock(photos(false));
}

QWidget *repairDetailsPage()
{
    return screenPage(
        {.large =
             [](QWidget *parent) {
                 return new RepairDetailsView(RepairDetailsView::Layout::large, parent);
             },
         .small =
             [](QWidget *parent) {
                 return new RepairDetailsView(RepairDetailsView::Layout::small, parent);
             },
         .medium =
             [](QWidget *parent) {
                 return new RepairDetailsView(RepairDetailsView::Layout::medium, parent);
             }});
}
