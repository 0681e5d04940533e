#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Arrow Up and Arrow Down move the keyboard focus to the previous and next control of `scope`
// (in the Tab order), from whichever of its controls holds it: the small entry dialogs and the
// form pages, walked field by field. An open options list of a picker keeps its arrows for its
// highlight, a drop-down list its arrows for its choices, and a control that walks its own
// (ownKeysProperty) its arrows.
// Owned by `scope`.
class ArrowFocus : public QObject
{
    Q_OBJECT
public:
    static ArrowFocus *install(QWidget *scope);
    // A widget inside the scope with this property set walks its own controls with the arrows
    // (an entry table's rows, which exist only while in view): the scope leaves its keys alone.
    static constexpr const char *ownKeysProperty = "ownsArrowKeys";

    // The control the focus moves to from `from`, or null at either end of `scope`.
    static QWidget *step(QWidget *scope, QWidget *from, bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ArrowFocus(QWidget *scope);

    QPointer<QWidget> m_scope;
};
