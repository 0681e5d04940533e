#include "app/modules/import_sales_from_excel/import_sales_from_excel_screens.h"

#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/file_picker.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

import_sales::FilePicker &picker()
{
    static import_sales::FilePicker pick;
    return pick;
}

QCoro::Task<> pickAndOpen(QPointer<QWidget> context)
{
    QCoro::Task<std::optional<QString>> asking =
        picker() ? picker()(context)
                 : pickFile(u"Import Sales"_s, QStringList{u"csv"_s, u"xlsx"_s}, context);
    const std::optional<QString> file = co_await std::move(asking);
    if (file && !file->isEmpty())
        PageStack::push(routes::importSalesFromExcel, {*file});
}

class Import : public SalesImport
{
public:
    void salesImport(QWidget *context) override { startTask(pickAndOpen(context)); }
};

} // namespace

void import_sales::setFilePicker(FilePicker pick)
{
    picker() = std::move(pick);
}

void registerImportSalesFromExcelScreens()
{
    static Import import;
    provided::provide<SalesImport>([]() -> SalesImport * { return &import; });
    AppPages::provideScreen(routes::importSalesFromExcel,
                            [] { return new ImportSalesFromExcelView; },
                            {ControllerKind::of<ImportSalesFromExcelController>()});
}
