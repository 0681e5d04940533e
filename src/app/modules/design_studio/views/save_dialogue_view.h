#pragma once

#include "app/widgets/custom_text_field.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class StudioController;

namespace design_studio {

// "Design Settings": the template's own settings, each written into the studio's template as
// it changes. The choices and boxes rebuild it at once (a roll format shows its paddings); an
// edited template offers its deletion.
class SaveDialogueView : public QWidget
{
    Q_OBJECT
public:
    explicit SaveDialogueView(StudioController *studio, QWidget *parent = nullptr);

    // The name is needed: an empty one is refused under its field and nothing is sent.
    bool validate();
    CustomTextField *titleField() const { return m_title; }
    void rebuild();

private:
    QPointer<StudioController> m_studio;
    QVBoxLayout *m_column = nullptr;
    QPointer<CustomTextField> m_title;
};

// Opens the settings beside the studio; its "Save" saves the template and closes them.
void showDesignSettings(StudioController *studio, QWidget *context);

} // namespace design_studio
