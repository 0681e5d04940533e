// Replays the fuzz targets' seed corpus, and a fixed set of mutations of it, through the same
// entry functions the fuzzers call, here under the test build's sanitizers. The long runs are
// scripts/fuzz; this keeps every change honest against the same inputs. (Before the xls engine
// ran in a process of its own, one of these variants overran a stack buffer inside freexl.)
#include "spreadsheet/spreadsheet_fuzz.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Entry = void (*)(const std::uint8_t *, std::size_t);

void feed(Entry entry, const QByteArray &bytes)
{
    entry(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
}

// The kinds of damage the fuzzer finds first: a flipped byte, a cut, a repeated block, and a
// length or index field overwritten with an extreme value.
QByteArray mutate(QByteArray bytes, QRandomGenerator &random)
{
    if (bytes.isEmpty()) {
        return bytes;
    }
    const qsizetype at = qsizetype(random.bounded(quint32(bytes.size())));
    switch (random.bounded(4)) {
    case 0: bytes[at] = char(bytes.at(at) ^ (1 << random.bounded(8))); break;
    case 1: bytes.truncate(at); break;
    case 2: bytes.insert(at, bytes.mid(at, random.bounded(64) + 1)); break;
    default: {
        static const quint32 extremes[] = {0, 0xFFFFFFFF, 0x7FFFFFFF, 0xFFFFFFFE, 0x10000};
        const quint32 value = extremes[random.bounded(5)];
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i) {
            bytes[at + i] = char(value >> (8 * i));
        }
    }
    }
    return bytes;
}

} // namespace

class TestSpreadsheetFuzzInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpus_data();
    void corpus();
};

void TestSpreadsheetFuzzInputs::corpus_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("mutations");
    // Each xls read starts a process, so it gets fewer variants per seed.
    QTest::newRow("xlsx") << u"xlsx"_s << 300;
    QTest::newRow("xls") << u"xls"_s << 60;
    QTest::newRow("csv") << u"csv"_s << 300;
}

void TestSpreadsheetFuzzInputs::corpus()
{
    QFETCH(QString, reader);
    QFETCH(int, mutations);
    const Entry entry = reader == u"xlsx"  ? &spreadsheetfuzz::readXlsx
                        : reader == u"xls" ? &spreadsheetfuzz::readXls
                                           : &spreadsheetfuzz::readCsv;
    const QDir seeds(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/fuzz/corpus/"_s + reader);
    const QStringList files = seeds.entryList(QDir::Files);
    QVERIFY2(!files.isEmpty(), qPrintable(seeds.path()));
    QRandomGenerator random(29);
    for (const QString &name : files) {
        QFile file(seeds.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray seed = file.readAll();
        feed(entry, seed);
        for (int i = 0; i < mutations; ++i) {
            QByteArray bytes = seed;
            const int rounds = 1 + int(random.bounded(3));
            for (int r = 0; r < rounds; ++r) {
                bytes = mutate(bytes, random);
            }
            feed(entry, bytes);
            if (entry == &spreadsheetfuzz::readXls) {
                feed(&spreadsheetfuzz::readXlsContainer, bytes);
            }
        }
    }
}

ORVANE_TEST_GUILESS_MAIN(TestSpreadsheetFuzzInputs)
#include "tst_spreadsheet_fuzz_inputs.moc"
