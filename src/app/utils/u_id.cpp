#include "app/utils/u_id.h"

#include <QUuid>

QString generateUId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}
