#include "app/widgets/buttons/pdf_import_button.h"

#include "app/data/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

IconButtonV2::Options pdfLook(std::function<void()> onTap, const QString &title)
{
    IconButtonV2::Options b;
    b.imageIcon = u":/assets/icons/pdf.svg"_s;
    if (!title.isEmpty())
        b.title = title;
    b.gap = title.isEmpty() ? 0 : 5;
    b.bgColor = ThemeHelper::roles().raised;
    b.titleColor = ThemeHelper::textColor();
    b.iconColor = ThemeHelper::textColor();
    b.horizontalPadding = 5;
    b.verticalPadding = 5; // 5.5 in the design; whole pixels here
    b.titleWeight = 400;
    b.onTap = std::move(onTap);
    return b;
}

} // namespace

PdfButton::PdfButton(std::function<void()> onTap, const QString &title, QWidget *parent)
    : IconButtonV2(pdfLook(std::move(onTap), title), parent)
{}
