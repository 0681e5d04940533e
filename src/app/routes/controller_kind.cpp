#include "app/routes/controller_kind.h"

#include "app/core/type_name.h"

QString ControllerKind::name() const
{
    return typeName(*type);
}
