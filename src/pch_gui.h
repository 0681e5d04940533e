#pragma once
// The GUI layers' precompiled header: the stable headers that a third or more of their units
// include, directly or through a project header (Boost.JSON through the record headers). No
// umbrella headers: a header a few units use stays out.
#include <QByteArray>
#include <QColor>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// Clang (the test build) reads a precompiled header's declarations as a unit uses them, so a
// header a third of the units read costs the others almost nothing: these are the Qt headers
// that more than a third of the GUI units read beyond those above. Both compilers take them,
// so that a file missing one of its includes fails in the test build as in the release one.
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QDate>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QFuture>
#include <QFutureWatcher>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QMargins>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QStaticText>
#include <QStringView>
#include <QTableView>
#include <QTextLayout>
#include <QThreadPool>
#include <QTime>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <QVariantAnimation>

#include <any>
#include <future>
