#include "app/widgets/designer_color_picker.h"

#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"

#include <QColorDialog>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

QCoro::Task<QString> showDesignerColorPicker(QString color, QWidget *context)
{
    // The wheel is up as soon as the picker is started: whether it was touched is watched here.
    QCoro::Task<QString> picking = showColorPicker(color, context);
    auto touched = std::make_shared<bool>(false);
    if (CustomDialogue *top = CustomDialogue::topmost()) {
        if (auto *wheel = top->findChild<QColorDialog *>(u"colorWheel"_s)) {
            QObject::connect(wheel, &QColorDialog::currentColorChanged, wheel,
                             [touched] { *touched = true; });
        }
    }
    const QString answer = co_await std::move(picking);
    if (color.isEmpty() && !*touched)
        co_return QString();
    co_return answer;
}
