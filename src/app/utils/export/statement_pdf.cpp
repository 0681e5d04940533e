#include "statement_pdf.h"

#include "app/core/app_assets.h"
#include "app/utils/pdf/pdf_image.h"

#include <QFile>
#include <QLocale>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace statement_pdf {

QString questrialFamily()
{
    static QMutex lock;
    static QString family;
    const QMutexLocker locked(&lock);
    if (family.isEmpty()) {
        initAppAssets();
        QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
        if (font.open(QIODevice::ReadOnly))
            family = pdf::Fonts::add(font.readAll());
    }
    return family;
}

QString footerTime(const QDateTime &at)
{
    return QLocale(QLocale::English).toString(at, u"d dddd MMMM yyyy - hh:mm AP"_s);
}

pdf::Document document(const Letterhead &head, const QString &title,
                       std::vector<pdf::ElementPtr> body, const QString &family,
                       const QDateTime &laidOutAt, const std::optional<pdf::TextStyle> &titleStyle)
{
    using namespace pdf;
    const auto q = [&family](double size, bool bold = false) {
        return TextStyle{family, size, bold};
    };
    const auto centred = [](QString content, TextStyle style) {
        return text(std::move(content), std::move(style), TextAlign::center);
    };
    std::vector<ElementPtr> top;
    if (!head.logo.isEmpty())
        top.push_back(image(head.logo, std::nullopt, 30));
    top.push_back(centred(head.business, q(12, true)));
    top.push_back(centred(head.location, q(10, true)));
    top.push_back(centred(head.address, q(9)));
    top.push_back(centred(u"Ph: +"_s + head.contact, q(9)));
    top.push_back(centred(u"GST/UIN:"_s + head.gstin, TextStyle{{}, 7}));
    top.push_back(sizedBox(std::nullopt, 5));
    top.push_back(centred(title, titleStyle.value_or(q(10, true))));
    top.push_back(sizedBox(std::nullopt, 10));
    body.insert(body.begin(),
                column(std::move(top), MainAxisAlignment::start, CrossAxisAlignment::center));

    MultiPage pages;
    pages.format = PageFormat::a4().withMargins(QMarginsF(20, 20, 20, 20));
    pages.body = std::move(body);
    const QString time = footerTime(laidOutAt);
    pages.footer = [q, centred, time](int page, int) -> ElementPtr {
        return row({expanded(centred(u"Orvane"_s, q(8))),
                    expanded(centred(u"Page No: "_s + QString::number(page + 1), q(8))),
                    expanded(centred(time, q(8)))});
    };
    Document document;
    document.title = title;
    document.compressStreams = false;
    document.addMultiPage(std::move(pages));
    return document;
}

} // namespace statement_pdf
