#include "app/core/app_assets.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerAssetResource()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(template_assets);
}

void initAppAssets()
{
    static std::once_flag once;
    std::call_once(once, registerAssetResource);
}

namespace {

// A face stored uncompressed (rcc keeps a font as it is when packing would gain little) is
// handed to the font database where it lies in the program's image: given the name, Qt would
// read a heap copy of every face (about 0.8 MiB for the four Rubik weights) before the first
// frame, of which FreeType reads only the tables and the glyphs in use.
int addFace(const QString &file)
{
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.size() > 0)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    return QFontDatabase::addApplicationFont(file);
}

// The family of the first face that loads.
QString registerFaces(std::initializer_list<QString> files)
{
    initAppAssets();
    QString name;
    for (const QString &file : files) {
        const int id = addFace(file);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (name.isEmpty() && !families.isEmpty())
            name = families.first();
    }
    return name;
}

} // namespace

// Registering a face twice would list it twice; later calls return the first answer.
QString loadAppFonts()
{
    static const QString family =
        registerFaces({u":/assets/fonts/Rubik-Regular.ttf"_s, u":/assets/fonts/Rubik-Medium.ttf"_s,
                       u":/assets/fonts/Rubik-SemiBold.ttf"_s, u":/assets/fonts/Rubik-Bold.ttf"_s});
    return family;
}

QString loadGridFonts()
{
    static const QString family = registerFaces(
        {u":/assets/fonts/NunitoSans-Regular.ttf"_s, u":/assets/fonts/NunitoSans-Medium.ttf"_s});
    return family;
}

struct AppFontWarmUp::Worker
{
    void run();

    std::mutex mutex;
    std::condition_variable ready;
    bool applicationReady = false;
    bool ending = false;
    std::thread thread{[this] { run(); }};
    // A thread of its own, after the first frame: the warm-up's thread has ended by then, and a
    // thread that waited for the window would keep its stack resident through the start.
    std::thread grid;
};

void AppFontWarmUp::Worker::run()
{
    // Fontconfig keeps one configuration for the process; whichever thread asks first loads it,
    // and a second asking meanwhile loads its own and drops it, which costs time but nothing else.
    FcInit();
    {
        std::unique_lock lock(mutex);
        ready.wait(lock, [this] { return applicationReady || ending; });
        // Ending without an application object (it failed to start): nothing to register.
        if (!applicationReady)
            return;
    }
    loadAppFonts();
    // Lists the system's faces into Qt's font database, which the first text would otherwise do.
    // Asked for the writing systems rather than the families, Qt builds no list of 400 names.
    QFontDatabase::writingSystems();
}

AppFontWarmUp::AppFontWarmUp()
    : m_worker(std::make_unique<Worker>())
{}

AppFontWarmUp::~AppFontWarmUp()
{
    {
        const std::lock_guard lock(m_worker->mutex);
        m_worker->ending = true;
    }
    m_worker->ready.notify_one();
    m_worker->thread.join();
    if (m_worker->grid.joinable())
        m_worker->grid.join();
}

void AppFontWarmUp::applicationReady()
{
    {
        const std::lock_guard lock(m_worker->mutex);
        m_worker->applicationReady = true;
    }
    m_worker->ready.notify_one();
}

void AppFontWarmUp::windowShown()
{
    const std::lock_guard lock(m_worker->mutex);
    if (m_worker->applicationReady && !m_worker->ending && !m_worker->grid.joinable())
        m_worker->grid = std::thread([] { loadGridFonts(); });
}
