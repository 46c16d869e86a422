#pragma once
#include <QStringList>
#include <vector>

#include "weighbridge/reckoning/standardtables.h"

// The rows of the table editors of a standard, cell by cell as the user sees and types them,
// and the packed texts they stand for. A row whose cells are all empty or 0 (a row added and
// never filled) is no item; every other row is one, in grid order, so "stavka N" of a message
// is the grid's row N once the empty rows are gone.
namespace vaga_standard {

using TableRow = QStringList;
using TableRows = std::vector<TableRow>;

// Drying cost: moisture, cost ("14", "5,500").
TableRows DryingRows(const DryingTable& table);
// Moisture layout: range and price ("10-12", "120,00"); class layout: class, hectolitre
// weight, protein and price ("1", "78", "12,5", "150,00").
TableRows PriceRows(const PriceTable& table);

bool IsEmptyRow(const TableRow& row);

// The packed text of the rows; empty rows are passed over. False with the reason and the
// item refused (1-based among the items; 0 for the table as a whole). A typed moisture with
// a fraction is rounded to a whole percent, as the text keeps it.
bool PackDryingRows(const TableRows& rows, QString& text, QString& error, int* item);
bool PackPriceRows(PriceLayout layout, const TableRows& rows, QString& text, QString& error,
                   int* item);

}  // namespace vaga_standard
