#include "partners/registers/registers.h"

#include "company/dbfirstrow.h"
#include "core/appcontext.h"

namespace partner_registers {

Clients& Current() {
  return app().Get<Clients>();
}

bool TakeOver(DbConnection& conn, const QStringList& entity, partner::Record* row) {
  const auto text = [&entity](int i) { return entity.value(i - 1).trimmed(); };
  if (entity.size() < 14 || text(1).isEmpty()) return false;
  row->insert(QStringLiteral("PART_OIB"), text(1));
  row->insert(QStringLiteral("PART_NAZ"), text(4));
  row->insert(QStringLiteral("PART_ULI"), (text(5) + QLatin1Char(' ') + text(6)).trimmed());
  row->insert(QStringLiteral("PART_DRZ"), QStringLiteral("HR"));
  QString post = text(11);
  if (post.isEmpty())
    post = QueryFirstRow(conn, QStringLiteral("SELECT DPTT_BROJ FROM DPTT WHERE DPTT_NASELJE = ?"),
                         {text(13).toUpper()})
               .value(0)
               .toString()
               .trimmed();
  row->insert(QStringLiteral("PART_PTT"), post);
  row->insert(QStringLiteral("PART_MJE"), text(13));
  row->insert(QStringLiteral("PART_EMA"), text(14));
  return true;
}

}  // namespace partner_registers
