#pragma once

#include "app/core/rx.h"

#include <QWidget>

// One numbered step of CustomStepperWidget; `date` comes formatted by the caller.
struct CustomStepperDataModel
{
    QString title;
    QString date;
    bool isCompleted = false;
    bool isCurrent = false;

    bool operator==(const CustomStepperDataModel &) const = default;
};

// A card under `title` listing the steps as they stand when it is built, each with a status mark
// and joined to the next by a line: solid up to the steps passed, half solid from the current one.
// The first rows are made with the card; of the rest, those the card's first frame shows are made
// for it ("stepsInView" places) and the others on the turn after it ("laterSteps" holds the
// place of those past a screenful).
class PaintedTexts;
class QLayoutItem;

class CustomStepperWidget : public QWidget
{
    Q_OBJECT
public:
    CustomStepperWidget(const QString &title, const RxList<CustomStepperDataModel> &steps,
                        QWidget *parent = nullptr);
    // `rowsAtOnce` rows made with the card: a page that knows its card stands in its first
    // screenful makes those its first frame shows at once, laid out with the page, rather than in
    // a place that makes them while that frame is painted and lays the page out again.
    CustomStepperWidget(const QString &title, const RxList<CustomStepperDataModel> &steps,
                        qsizetype rowsAtOnce, QWidget *parent = nullptr);

    // A list longer than this is taller than the screen, so what stands under the card lies
    // below the fold.
    static qsizetype rowsAScreenShows();
    // What a step's row (a child named "stepRow") writes, as it paints them: its title, its
    // date and its number.
    static QStringList stepTexts(const QWidget *row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room of the line under the title, which the card draws.
    QLayoutItem *m_rule = nullptr;
    // The title, which the card paints.
    PaintedTexts *m_texts;
};

// The line under a step's mark: its pieces' lengths and colours, top to bottom.
class StepConnector : public QWidget
{
    Q_OBJECT
public:
    struct Piece
    {
        int length;
        QColor color;
    };
    explicit StepConnector(QList<Piece> pieces, QWidget *parent = nullptr);
    const QList<Piece> &pieces() const { return m_pieces; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Piece> m_pieces;
};
