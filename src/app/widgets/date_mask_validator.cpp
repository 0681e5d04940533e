#include "app/widgets/date_mask_validator.h"

#include "app/utils/formatting.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TextMask> makeMask(DateMaskValidator::Kind kind)
{
    switch (kind) {
    case DateMaskValidator::Kind::date: return std::make_unique<DateTextFormatter>();
    case DateMaskValidator::Kind::dateTime: return std::make_unique<DateTimeTextFormatter>();
    case DateMaskValidator::Kind::time: break;
    }
    return std::make_unique<TimeTextFormatter>();
}

} // namespace

DateMaskValidator::DateMaskValidator(Kind kind, QObject *parent)
    : QValidator(parent)
    , m_mask(makeMask(kind))
{}

DateMaskValidator::~DateMaskValidator() = default;

DateMaskValidator *DateMaskValidator::attach(QLineEdit *field, Kind kind)
{
    auto *validator = new DateMaskValidator(kind, field);
    validator->m_previous = field->text();
    field->setValidator(validator);
    return validator;
}

QValidator::State DateMaskValidator::validate(QString &input, int &pos) const
{
    const TextEditValue filtered = digitsAndDashOnly({input, pos, pos});
    // The field gives only the edited text and its cursor: whatever follows the cursor now
    // followed the old selection, which is all the mask needs of the old cursor.
    const int after = int(filtered.text.size()) - filtered.selectionEnd;
    const int oldEnd = std::max(0, int(m_previous.size()) - after);
    const TextEditValue shown = m_mask->formatEditUpdate({m_previous, oldEnd, oldEnd}, filtered);
    input = shown.text;
    pos = std::clamp(shown.selectionEnd, 0, int(input.size()));
    m_previous = input;
    return Acceptable;
}

QString dateFieldText(QDate day)
{
    return formatting::date(day, u"dd-MM-yyyy");
}

QString dateTimeFieldText(QDate day, QTime time)
{
    return dateFieldText(day) + u' ' + timeFieldText(time);
}

QString timeFieldText(QTime time)
{
    return formatting::date(QDateTime(QDate(2000, 1, 1), time), u"HH:mm");
}
