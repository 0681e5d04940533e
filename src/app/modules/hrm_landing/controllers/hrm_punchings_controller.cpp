#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/location_helper.h"
#include "app/session/session_state.h"
#include "app/theme/hrm_tones.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

// The server reads the locations first, then the page.
api::Query locationFirst(api::Query query)
{
    for (qsizetype i = 0; i < query.size(); ++i) {
        if (query[i].first == u"location"_s) {
            query.move(i, 0);
            break;
        }
    }
    return query;
}

QString staffName(const HrmAttendancePunchModel &p)
{
    if (!p.userData)
        return u"N/A"_s;
    return QString(p.userData->firstName.value_or(QString()) + u' ' +
                   p.userData->lastName.value_or(QString()))
        .trimmed();
}

} // namespace

HrmPunchingsController::HrmPunchingsController(QObject *parent)
    : QObject(parent)
    , punches([](api::Query query) { return HrmServices::getAllPunchings(locationFirst(query)); },
              {}, this)
{
    punches.failure = api::FailureToast::on();
    // A page move reads the filter as it stands, as a refresh does.
    punches.setParamsOnMove([this] { return filterQuery(); });
    const SessionState *session = SessionState::instance();
    locations = session ? session->selectedLocation().id.value_or(QString()) : QString();
}

api::Query HrmPunchingsController::filterQuery() const
{
    api::Query query{{u"location"_s, locations()}};
    if (const QString id = user() ? user()->id.value_or(QString()) : QString(); !id.isEmpty())
        query.append({u"user"_s, id});
    // The shift chosen narrows the punches too.
    if (const QString id = shift() ? shift()->id.value_or(QString()) : QString(); !id.isEmpty())
        query.append({u"shift"_s, id});
    if (const std::optional<DatePeriod::Range> &range = period(); range) {
        query.append({u"from"_s, DatePeriod::text(range->start)});
        query.append({u"to"_s, DatePeriod::text(range->end)});
    }
    return query;
}

void HrmPunchingsController::getPunchData()
{
    punches.setParams(filterQuery(), true);
}

QColor HrmPunchingsController::typeColour(const HrmAttendancePunchModel &punch)
{
    return QColor::fromRgba(punch.type == u"In"_s ? HrmTone::punchIn : HrmTone::punchOther);
}

grid::RecordColumns<HrmAttendancePunchModel> HrmPunchingsController::columns()
{
    using namespace grid::look;
    using M = HrmAttendancePunchModel;
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(6);
    serial.alignment = Qt::AlignCenter;
    c.add(serial);
    c.add(u"Staff"_s, u"user"_s, 20, &staffName);
    c.add(
        u"Date"_s, u"date"_s, 20,
        [](const M &m) {
            const QDateTime at = m.date.dateTime().toLocalTime();
            return at.isValid() ? at.toString(u"dd-MM-yyyy hh:mm AP"_s) : QString();
        },
        centre);
    c.drawn(
        {.title = u"Image"_s,
         .field = u"image"_s,
         .width = 10,
         .minWidth = 10,
         .alignment = Qt::AlignCenter},
        [](const M &m) { return m.image.value_or(QString()); },
        [](const M &m, const QString &) {
            QList<grid::CellPiece> pieces;
            if (m.image && !m.image->isEmpty()) {
                grid::CellPiece photo = grid::CellPiece::picture(
                    u":/assets/icons/image.svg"_s, ThemeHelper::roles().warning, QSize(18, 18));
                photo.key = u"photo"_s;
                pieces.append(photo);
            }
            return pieces;
        });
    c.drawn(
        {.title = u"Type"_s,
         .field = u"type"_s,
         .width = 20,
         .minWidth = 20,
         .alignment = Qt::AlignCenter},
        [](const M &m) { return m.type.value_or(QString()); },
        [](const M &m, const QString &) {
            return QList<grid::CellPiece>{grid::CellPiece::chip(
                m.type.value_or(QString()), typeColour(m), ThemeHelper::roles().onPrimary)};
        });
    c.add(
        u"Mode"_s, u"mode"_s, 20, [](const M &m) { return m.mode.value_or(QString()).toUpper(); },
        centre);
    c.add(
        u"Location"_s, u"location"_s, 12,
        [](const M &m) { return getLocationNameFromId(m.location.value_or(QString())); }, centre);
    return c;
}
