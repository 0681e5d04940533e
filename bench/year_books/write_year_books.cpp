// Writes the year's books (year_books.h) into a folder, a JSON array a collection, for the demo
// server's --year-books:
//
//     build/bench/bench/bench_year_books /tmp/year
//     node tools/demo-server/server.js --port 0 --data-dir /tmp/year-data --year-books /tmp/year
#include "year_books.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const year_books::Books books = year_books::make();
    QString error;
    if (!year_books::write(books, QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qsizetype lines = 0;
    for (const SaleModel &sale : books.sales)
        lines += sale.itemLines ? sale.itemLines->size() : 0;
    std::printf("%lld sales and returns (%lld item lines), %lld purchases, %lld vouchers, %lld "
                "accounts in %lld groups\n",
                qint64(books.sales.size()), qint64(lines), qint64(books.purchases.size()),
                qint64(books.vouchers.size()), qint64(books.accounts.size()),
                qint64(books.groups.size()));
    return 0;
}
