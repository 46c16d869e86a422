#include "dbtools/version/versioncheck.h"
#include <QHash>
#include <vector>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "dbtools/structure/scratchdatabase.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_table.h"

namespace versioncheck {

namespace {
const QString kModule = QStringLiteral("sy_chkver");

QString stamp(const QTime& at) {
  return QLatin1Char('[') + at.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(']');
}
}  // namespace

QString StatusLine(const QTime& at, const QString& text) {
  return stamp(at) + QStringLiteral("   ") + text;
}

QString TableLine(const QTime& at, const QString& table, const QString& code) {
  return stamp(at) + QStringLiteral("     ") + sy_util::FixLen(table, 20) + QStringLiteral(" [") +
         code + QStringLiteral("] potrebno je ažurirati!");
}

QString Separator() {
  return QString(120, QLatin1Char('-'));
}

Verdict CheckVersion(SyLibClsDataBase& db, Recordset& catalogue, const Hooks& hooks) {
  const tablecheck::TableSwitchesOn switches;
  const auto log = [&](const QString& line) {
    if (hooks.log) hooks.log(line);
  };
  log(StatusLine(QTime::currentTime(), QStringLiteral("Početak provjere tabela baze podataka.")));

  ScratchDatabase scratch(db);
  QString error;
  if (!scratch.Open(&error)) {
    app().err.Log(0, error, kModule, QStringLiteral("CheckVersion"), kModule, false);
    app().msg.MsgBox(QStringLiteral("Ekskluzivno otvaranje pomoćne baze nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return Verdict::Failed;
  }

  // Every row unticked; the rows by table name, the first of each name.
  QHash<QString, RsBookmark> rows;
  for (catalogue.MoveFirst(); !catalogue.Eof(); catalogue.MoveNext()) {
    if (catalogue.Fields(QStringLiteral("TMP_SELTAB")).Value().toInt() != 0) {
      catalogue.Fields(QStringLiteral("TMP_SELTAB")).SetValue(0);
      catalogue.Update();
    }
    const QString name =
        catalogue.Fields(QStringLiteral("TMP_NAZTAB")).Value().toString().toUpper();
    if (!rows.contains(name)) rows.insert(name, catalogue.Bookmark());
  }

  // The fresh copies are made in one transaction, never committed: the run stops at the
  // first that cannot be made, and nothing else reads them.
  DbTransaction fresh(scratch.Database().Connection());
  const QStringList tables = db.Connection().tables();
  struct Made {
    QString name;
    RsBookmark row;
    QString table;
  };
  std::vector<Made> made;
  for (int i = 0; i < tables.size(); ++i) {
    const QString& name = tables[i];
    if (hooks.table) hooks.table(name, i, int(tables.size()));
    const auto row = rows.constFind(name.toUpper());
    if (row != rows.cend() && catalogue.SetBookmark(*row)) {
      const QString code = catalogue.Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
      QString table;
      DbTableStruct fields;
      DbIndexStruct indexes;
      if (!sy_table::DefinitionByCode(db, code, name, table, fields, indexes))
        error = QStringLiteral("Tabela %1 (%2) nema definiciju.").arg(name, code);
      else if (!scratch.MakeTable(table, fields, indexes))
        error = QStringLiteral("Kreiranje tabele u pomoćnoj bazi nije uspjelo!\n") + table +
                QStringLiteral(": ") + scratch.Database().lastError();
      if (!error.isEmpty()) {
        app().err.Log(0, error, kModule, QStringLiteral("CheckVersion"), kModule, false);
        app().msg.MsgBox(QStringLiteral("Kreiranje tabele u pomoćnoj bazi nije uspjelo!"),
                         SyLibClsMsg::Exclamation, app().appTitle);
        return Verdict::Failed;
      }
      made.push_back({name, *row, table});
    }
    if (hooks.keepGoing && !hooks.keepGoing()) return Verdict::Stopped;
  }

  // Both sides' catalogues read once, then compared table by table.
  const auto byUpperName = [](const QHash<QString, DbTableFacts>& facts) {
    QHash<QString, DbTableFacts> out;
    for (auto t = facts.begin(); t != facts.end(); ++t) out.insert(t.key().toUpper(), t.value());
    return out;
  };
  const QHash<QString, DbTableFacts> have = byUpperName(db.Connection().tableFacts());
  const QHash<QString, DbTableFacts> want =
      byUpperName(scratch.Database().Connection().tableFacts());
  bool inOrder = true;
  for (const Made& m : made) {
    const QString difference = scratch.Database().DatabaseTable_NewStructure(
        have.value(m.name.toUpper()), m.name, want.value(m.table.toUpper()), m.table);
    if (difference.isEmpty() || !catalogue.SetBookmark(m.row)) continue;
    log(TableLine(QTime::currentTime(), m.name, difference));
    catalogue.Fields(QStringLiteral("TMP_SELTAB")).SetValue(1);
    catalogue.Fields(QStringLiteral("TMP_NAPTAB")).SetValue(difference);
    catalogue.Update();
    inOrder = false;
  }
  log(StatusLine(QTime::currentTime(),
                 QStringLiteral("Provjera tabela baze podataka je završena.")));
  log(Separator());
  if (inOrder) {
    tablecheck::WriteDatabaseVersion(db);
    log(StatusLine(QTime::currentTime(),
                   QStringLiteral("Instalirana verzija programa je usklađena sa bazom podataka.")));
    return Verdict::Agrees;
  }
  log(StatusLine(QTime::currentTime(),
                 QStringLiteral("Instalirana verzija programa nije usklađena sa bazom podataka.")));
  log(StatusLine(QTime::currentTime(),
                 QStringLiteral("Izvedite operaciju ažuriranja strukture tabela baze podataka.")));
  return Verdict::Differs;
}

}  // namespace versioncheck
