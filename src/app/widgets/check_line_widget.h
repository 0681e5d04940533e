#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

// One line of a check list (the intake check of a job sheet, its quality check): the title over
// "Yes", "No" and "N/A", the one matching the value outlined. It keeps no value of its own: a
// tap reports the line's index and the choice (true, false, none), and the caller shows the
// line again with the value it keeps.
class CheckLineWidget : public QWidget
{
    Q_OBJECT
public:
    using OnChange = std::function<void(int index, std::optional<bool> value)>;

    CheckLineWidget(QString title, int index, std::optional<bool> value, OnChange onChange,
                    bool small = false, QWidget *parent = nullptr);

    // "Yes", "No", "N/A" in that order.
    QAbstractButton *option(int at) const;
    // The option outlined: 0 "Yes", 1 "No", 2 "N/A".
    int outlined() const;

private:
    QList<QAbstractButton *> m_options;
    int m_outlined;
};
