#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class DbConnection;
class Dialect;
class Recordset;

// The article list: its statement from the filters, the entries of its filter combos and the
// price rows of the current article in the business units.
namespace article_list {

// The filters as the combos and option buttons give them.
struct Filter {
  QString kind;         // an entry of the kind combo ("R - Roba") or "<Sve>"
  QString group;        // an entry of the group combo ("01         - Žitarice") or "<Sve>"
  QString webCategory;  // an entry of the web-category combo or "<Sve>"
  enum Activity { Active, Inactive, All } activity = All;
};

inline const QString kAll = QStringLiteral("<Sve>");

// The statement of the list; the filter values go to params. numericCodes (codes of numbers
// only) orders by the codes' value. columns: the fields the list shows (those of DART only,
// with the key, code, writer and the fields its commands read); empty reads every field.
QString ListSql(const Dialect& dialect, const Filter& filter, bool numericCodes,
                QVariantList* params, const QStringList& columns = {});
// One article with every field, or none when code is empty, for the edit form.
QString ArticleSql();
// The empty list with the columns of DART, before the first read.
QString EmptySql();

// "<Sve>" and the article kinds.
QStringList KindItems();
// "<Sve>" and the groups: the code padded to 10, " - ", the name.
QStringList GroupItems(DbConnection& conn);
// "<Sve>" and the web categories: the code padded to 20, " - ", the name.
QStringList WebCategoryItems(DbConnection& conn);

// The price rows of an article in every business unit that is not a logical one.
QString PriceRowsSql();
// Business unit code (trimmed) -> name.
QHash<QString, QString> UnitNames(DbConnection& conn);

// The discounted columns of a price row: price x factor, to the cent.
double Discounted(double price, double factor);
// "MPC-5%" takes the price with tax; "VPC-5%" to "VPC-30%" the price without.
inline constexpr double kWholesaleFactors[] = {0.95, 0.90, 0.85, 0.80, 0.75, 0.70};

// The article's first picture (the lowest position) as stored; empty when it has none or it
// is kept only as a path.
QByteArray FirstPicture(DbConnection& conn, const QString& code);

// The stock and price columns of every article (DART_ZAL, DART_NC, DART_CBP, DART_CPN,
// DART_CSP) reckoned again, in one transaction. fromLedger: from the stock ledger of the year
// (receipts and returned issues add, issues and returned receipts take away; the prices of the
// last receipt in the default unit, by date); else from the price rows (stock summed over the
// units, the prices of the default unit's row). The default unit is the last unit marked
// default, else the first. An article without rows gets zeros. progress: share done (0-100).
bool RecomputeStock(DbConnection& conn, bool fromLedger, int businessYear,
                    const std::function<void(int)>& progress, QString* error);

enum class Removal { Removed, InUse, Failed };
// Deletes the current article of the list with its price rows, its own normative lines, its
// additional EAN codes, catalogue numbers and pictures, in one transaction; refused (InUse)
// when the stock ledger of the business year holds it. On InUse message is what to tell the
// user, on Failed why.
Removal Remove(Recordset& list, int businessYear, QString* message);

}  // namespace article_list
