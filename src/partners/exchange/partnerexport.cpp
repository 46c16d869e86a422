#include "partners/exchange/partnerexport.h"

#include <QHash>
#include <cmath>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"

namespace partner_export {

namespace {

const QString kWebPassword = QStringLiteral("PART_WEBPAS");
const QString kSettingKey = QStringLiteral("EXPORTWEBPAR");

QVector<Column> webColumns() {
  return {{"01. Šifra partnera", "PART_SIF", 10, false},
          {"02. Naziv partnera", "PART_NAZ", 80, false},
          {"03. Opis partnera", "PART_OPI", 80, false},
          {"04. Ulica partnera", "PART_ULI", 40, false},
          {"05. Država partnera", "PART_DRZ", 3, false},
          {"06. Broj pošte partnera", "PART_PTT", 5, false},
          {"07. Mjesto partnera", "PART_MJE", 40, false},
          {"08. OIB/Porezni broj partnera", "PART_PDVID", 40, false},
          {"09. Telefon partnera", "PART_TEL", 40, false},
          {"10. E-mail partnera", "PART_EMA", 40, false},
          {"11. Korisničko ime partnera", "PART_WEBLOG", 40, false},
          {"12. Lozinka partnera", "PART_WEBPAS", 40, false},
          {"13. Odobreni rabat kupcu", "PART_ORAB", 0, false}};
}

QVector<Column> eracunColumns() {
  return {{"01. Šifra partnera", "PART_SIF", 10, false},
          {"02. Naziv partnera", "PART_NAZ", 80, true},
          {"03. Opis partnera", "PART_OPI", 80, false},
          {"04. Ulica partnera", "PART_ULI", 40, false},
          {"05. Država partnera", "PART_DRZ", 3, false},
          {"06. Broj pošte partnera", "PART_PTT", 5, false},
          {"07. Mjesto partnera", "PART_MJE", 40, false},
          {"08. OIB partnera", "PART_OIB", 40, true},
          {"09. Telefon partnera", "PART_TEL", 40, false},
          {"10. E-mail partnera", "PART_EMA", 40, false}};
}

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

const QVector<Column>& Columns(Kind kind) {
  static const QVector<Column> web = webColumns();
  static const QVector<Column> eracun = eracunColumns();
  return kind == Kind::Web ? web : eracun;
}

QString MarkField(Kind kind) {
  return kind == Kind::Web ? QStringLiteral("PART_WEB") : QStringLiteral("PART_ERACUN");
}

QString FileName(Kind kind) {
  return kind == Kind::Web ? QStringLiteral("PARTWEB") : QStringLiteral("PARTERACUN");
}

bool Exportable(const Column& c) {
  return QLatin1String(c.field) != kWebPassword;
}

QVector<bool> ChoiceFromSetting(const QString& setting, int count) {
  QVector<bool> choice(count, false);
  for (int i = 0; i < count && i < setting.size(); ++i)
    choice[i] = setting.at(i) == QLatin1Char('1');
  return choice;
}

QString SettingFromChoice(const QVector<bool>& choice) {
  QString s;
  for (bool b : choice) s += b ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

std::unique_ptr<Recordset> Build(DbConnection& conn, Kind kind, Recordset& partners,
                                 const QVector<bool>& chosen, bool onlyMarked,
                                 const std::function<void(int)>& progress, QString* error) {
  const QVector<Column>& all = Columns(kind);
  QVector<Column> cols;
  for (int i = 0; i < all.size() && i < chosen.size(); ++i)
    if (chosen[i] && Exportable(all[i])) cols << all[i];
  if (cols.isEmpty()) return nullptr;

  // The list holds only the columns it shows: the values come from PART itself, by AUTOID.
  QStringList select = {QStringLiteral("AUTOID"), QStringLiteral("PART_SIF"), MarkField(kind),
                        QStringLiteral("PART_OIB")};
  for (const Column& c : cols)
    if (!select.contains(QLatin1String(c.field))) select << QLatin1String(c.field);
  DbResult stored;
  if (!conn.query(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM PART"),
                  {}, stored)) {
    fail(error, conn.lastError());
    return nullptr;
  }
  // The list's rows are found by AUTOID, or by code where the list does not read AUTOID.
  const bool byAutoId = partners.FieldIndex(QStringLiteral("AUTOID")) >= 0;
  QHash<QString, int> byKey;
  for (int r = 0; r < stored.rows.size(); ++r)
    byKey.insert(
        byAutoId ? stored.rows[r][0].toString() : stored.rows[r][1].toString().trimmed().toUpper(),
        r);
  QHash<QString, int> at;
  for (int k = 0; k < select.size(); ++k) at.insert(select[k], k);

  auto text = [](const QVariant& v) { return v.isValid() ? v.toString() : QString(); };
  auto value = [&](const QVector<QVariant>& row, const Column& c) -> QVariant {
    const QString f = QLatin1String(c.field);
    if (c.width == 0) return QVariant(row[at[f]].toFloat());
    QString v = text(row[at[f]]);
    if (kind == Kind::Web && f == QLatin1String("PART_PDVID") && v.trimmed().isEmpty())
      v = text(row[at[QStringLiteral("PART_OIB")]]);
    return v;
  };

  // Rows of the list in its order, their stored values found once.
  std::unique_ptr<Recordset> copy = partners.Clone(RsLock::ReadOnly);
  QVector<int> rows;
  const int total = copy->RecordCount();
  int n = 0;
  if (total > 0) copy->MoveFirst();
  while (total > 0 && !copy->Eof()) {
    ++n;
    if (progress) progress(int(std::lround(n * 100.0 / total)));
    const QVariant key =
        copy->Fields(byAutoId ? QStringLiteral("AUTOID") : QStringLiteral("PART_SIF")).Value();
    const auto it = byKey.constFind(byAutoId ? key.toString() : key.toString().trimmed().toUpper());
    if (it != byKey.constEnd()) {
      const QVector<QVariant>& row = stored.rows[*it];
      if (!onlyMarked || row[at[MarkField(kind)]].toInt() == 1) rows << *it;
    }
    copy->MoveNext();
  }

  auto out = std::make_unique<Recordset>();
  for (const Column& c : cols) {
    int width = c.width;
    for (int r : rows) width = std::max(width, int(value(stored.rows[r], c).toString().size()));
    if (!out->Fields().Append(QLatin1String(c.field),
                              c.width == 0 ? AdoType::Single : AdoType::VarWChar, width)) {
      fail(error, out->LastError());
      return nullptr;
    }
  }
  if (!out->Open()) {
    fail(error, out->LastError());
    return nullptr;
  }
  for (int r : rows) {
    bool ok = out->AddNew();
    for (const Column& c : cols)
      ok = ok && out->Fields(QLatin1String(c.field)).SetValue(value(stored.rows[r], c));
    if (!ok || !out->Update()) {
      fail(error, out->LastError());
      return nullptr;
    }
  }
  if (out->RecordCount() > 0) out->MoveFirst();
  return out;
}

bool StoreWebChoice(DbConnection& conn, const QString& choice, QString* error) {
  const DbFirstRow r = QueryFirstRow(
      conn, QStringLiteral("SELECT SCFG_SIFRA FROM SCFG WHERE SCFG_SIFRA = ?"), {kSettingKey});
  if (!r.ok()) return fail(error, conn.lastError());
  const bool done =
      r.found()
          ? conn.exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = ? WHERE SCFG_SIFRA = ?"),
                      {choice, kSettingKey})
          : conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                      {kSettingKey, choice});
  return done || fail(error, conn.lastError());
}

}  // namespace partner_export
