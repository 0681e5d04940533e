#include "app/widgets/buttons/pdf_import_button.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/excel_import_button.h"

using namespace Qt::StringLiterals;

PdfButton::PdfButton(std::function<void()> onTap, const QString &title, QWidget *parent)
    : IconButtonTo(ThemeHelper::roles().raised, ThemeHelper::textColor(), ThemeHelper::textColor(),
                   std::move(onTap), exportButtonLook(u":/assets/icons/pdf.svg"_s, title), parent)
{
    setAccessibleName(title.isEmpty() ? u"PDF"_s : title);
}
