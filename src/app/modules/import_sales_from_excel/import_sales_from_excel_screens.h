#pragma once

#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

// The import screen, and the import's start (SalesImport) that the settings and the sales grid
// offer: a spreadsheet picked, then the screen on it.
void registerImportSalesFromExcelScreens();

namespace import_sales {

// What asks for the file: the system's file dialog unless a test sets another.
using FilePicker = std::function<QCoro::Task<std::optional<QString>>(QWidget *context)>;
void setFilePicker(FilePicker picker);

} // namespace import_sales
