#pragma once

#include "app/core/rx.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>

// The pieces the ledger's pages and the all-in-one ledger's (ledger_aio) are made of.
namespace ledger_parts {

inline CustomText *label(const QString &text, int size = 13, int weight = 400,
                         QColor colour = QColor(), Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    return new CustomText(text, style);
}

// A button named after its text.
inline QPushButton *textButton(const QString &text, std::function<void()> onTap)
{
    auto *button = new QPushButton(text);
    button->setObjectName(text);
    QObject::connect(button, &QPushButton::clicked, button, std::move(onTap));
    return button;
}

// "Select Date": the period chosen is written into `from` and `to`, the dates of `owner`, then
// `chosen` runs; nothing once `owner` went.
inline DateFilterDropDown *periodPicker(QObject *owner, Rx<QString> &from, Rx<QString> &to,
                                        std::function<void()> chosen = {})
{
    const QPointer guarded(owner);
    return new DateFilterDropDown(QStringLiteral("Select Date"),
                                  [guarded, &from, &to, chosen = std::move(chosen)](
                                      const QString &start, const QString &end) {
                                      if (!guarded)
                                          return;
                                      from = start;
                                      to = end;
                                      if (chosen)
                                          chosen();
                                  });
}

} // namespace ledger_parts
