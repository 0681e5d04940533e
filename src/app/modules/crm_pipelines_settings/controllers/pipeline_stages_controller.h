#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>
#include <QSet>

#include <QCoroTask>

// The "Manage Stages" dialog's working list: the stages of one pipeline as loaded, renamed,
// recoloured, reordered, removed and added, sent whole in one request. Nothing reaches the
// server before Save, and a refused save keeps the list as edited.
class PipelineStagesController : public QObject
{
    Q_OBJECT
public:
    explicit PipelineStagesController(PipeLineModel pipeline, QObject *parent = nullptr);

    const PipeLineModel pipeline;
    Rx<bool> isLoading{false};
    RxList<StageModel> stages;
    // Rows whose name was empty at the last Save: each says "This field can't be empty".
    Rx<QSet<qsizetype>> blankRows;
    // The last Save got past its checks and asked the server (kept or not).
    bool sent() const { return m_sent; }

    // The add form.
    TextField stageNameText{QStringLiteral("Stage Name"), rule::required,
                            rule::hint(QStringLiteral("Enter Stage Name"))};
    ChoiceField selectedType{QStringLiteral("Type"), rule::required,
                             rule::hint(QStringLiteral("Select Type"))};
    FormGroup addForm{stageNameText, selectedType};
    Rx<QString> selectedColor{defaultColor.toString()};

    // Loads the pipeline's stages (a pipeline without an id asks with an empty one); the list
    // stays empty when they cannot be read. Completes once the load is over.
    QCoro::Task<> getStages();
    // Appends the stage the add form describes, and clears the form; nothing when the form
    // lacks a name or a type.
    bool createStageHandler();
    void setName(qsizetype row, const QString &name);
    void setColor(qsizetype row, const QString &color);
    // The row at `from` dropped at `slot` (counted with its old place).
    void move(qsizetype from, qsizetype slot);
    // Whether removing `row` asks first: a stage the server holds does.
    bool asksBeforeRemoving(qsizetype row) const;
    void removeStage(qsizetype row);
    // The checks of Save in their order, then the list sent: true when the server kept it
    // ("Stages Updating Success"). A missing type, a blank name, a save already running or a
    // refusal keep the dialog open.
    QCoro::Task<bool> saveHandler();
    // The list as Save sends it: every stage with its pipeline and no leads, in display order.
    QByteArray body() const;

    static const QStringList &stageTypes();
    static constexpr QStringView defaultColor = u"0xFF7c5ee9";
    // The colour a stage's circle paints: its colour, the default one for none or a text that is
    // no colour.
    static QColor paintedColor(const std::optional<QString> &text);

private:
    bool m_sent = false;
};
