#pragma once

#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/template_model.h"
#include "app/widgets/custom_text_field.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class StudioController;

namespace design_studio {

// What the settings read and change of the designer that shows them (either designer's
// template settings are the same form): its template, whether it edits a stored one, the
// locations' picker list, and its template edit, save and deletion. Held by a guarded owner:
// a designer gone leaves the form inert.
struct SettingsHost
{
    QPointer<QObject> owner;
    Rx<TemplateModel> *templateModel = nullptr;
    Rx<bool> *isEdit = nullptr;
    RxList<MultiSelectItem> *locations = nullptr;
    std::function<void(const std::function<void(TemplateModel &)> &, bool)> editTemplate;
    std::function<QCoro::Task<>()> save;
    std::function<QCoro::Task<>(QString)> deleteTemplate;

    bool alive() const { return !owner.isNull(); }

    // The host of `designer`, either designer: the template, the edit flag, the template edit,
    // save and deletion by the same names; its locations' picker list in `locations`.
    template<typename Designer>
    static SettingsHost of(Designer *designer, RxList<MultiSelectItem> *locations)
    {
        SettingsHost host;
        if (!designer)
            return host;
        QPointer<Designer> guard(designer);
        host.owner = designer;
        host.templateModel = &designer->templateModel;
        host.isEdit = &designer->isEdit;
        host.locations = locations;
        host.editTemplate = [guard](const std::function<void(TemplateModel &)> &edit,
                                    bool publish) {
            if (guard)
                guard->editTemplate(edit, publish);
        };
        host.save = [guard]() -> QCoro::Task<> { return guard->saveButtonHandler(); };
        host.deleteTemplate = [guard](QString id) -> QCoro::Task<> {
            return guard->templateDeleteHandler(std::move(id));
        };
        return host;
    }
};

// "Design Settings": the template's own settings, each written into the studio's template as
// it changes. The choices and boxes rebuild it at once (a roll format shows its paddings); an
// edited template offers its deletion.
class SaveDialogueView : public QWidget
{
    Q_OBJECT
public:
    explicit SaveDialogueView(StudioController *studio, QWidget *parent = nullptr);
    explicit SaveDialogueView(SettingsHost host, QWidget *parent = nullptr);

    // The name is needed: an empty one is refused under its field and nothing is sent.
    bool validate();
    CustomTextField *titleField() const { return m_title; }
    void rebuild();

private:
    SettingsHost m_host;
    QVBoxLayout *m_column = nullptr;
    QPointer<CustomTextField> m_title;
};

SettingsHost settingsHostOf(StudioController *studio);

// Opens the settings beside the designer; its "Save" saves the template and closes them.
void showDesignSettings(StudioController *studio, QWidget *context);
void showDesignSettings(SettingsHost host, QWidget *context);

} // namespace design_studio
