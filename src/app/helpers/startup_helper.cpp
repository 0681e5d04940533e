#include "app/helpers/startup_helper.h"

#include "app/data/json/codec.h"

#include <QWidget>

using namespace Qt::StringLiterals;

ItemLine ItemLine::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    ItemLine line;
    line.name = r.text("name").value_or(QString());
    line.status = r.text("status").value_or(QString());
    return line;
}

boost::json::object ItemLine::toJson() const
{
    codec::Writer w;
    w.add("name", name).add("status", status);
    return w.take();
}

StartupControllerModel StartupControllerModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    StartupControllerModel m;
    m.isLoading = r.flag("isLoading");
    m.isCompleted = r.flag("isCompleted");
    m.isError = r.flag("isError");
    m.errors = r.textList("errors").value_or(QList<QString>{});
    m.itemLines = r.listOrEmpty<ItemLine>("itemLines");
    return m;
}

boost::json::object StartupControllerModel::toJson() const
{
    boost::json::array lines;
    for (const ItemLine &line : itemLines)
        lines.push_back(line.toJson());
    codec::Writer w;
    w.add("isLoading", isLoading)
        .add("isCompleted", isCompleted)
        .add("isError", isError)
        .add("errors", std::optional(errors))
        .add("itemLines", lines);
    return w.take();
}

const QList<QString> &StartupHelper::stepNames()
{
    static const QList<QString> names{u"Categories"_s,           u"Users Master"_s,
                                      u"Variations"_s,           u"Brands"_s,
                                      u"Day Register"_s,         u"Repair Status Master"_s,
                                      u"Repair Checklist Master"_s};
    return names;
}

void StartupHelper::handleLoading(const QString &) {}
void StartupHelper::setStatusHandler(const QString &, const QString &) {}
QCoro::Task<void> StartupHelper::doHandler() { co_return; }
void StartupHelper::handleErroredProcess() {}
void StartupHelper::retryHandler() {}
QWidget *StartupHelper::getStatusWidget(const QString &, QWidget *parent)
{
    return new QWidget(parent);
}
std::chrono::milliseconds StartupHelper::roundInterval() { return std::chrono::seconds(2); }
void StartupHelper::setRoundInterval(std::chrono::milliseconds) {}
bool StartupHelper::runLoader(const QString &) { return false; }
