#include "articles/reckoning/article.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <functional>

#include "articles/reckoning/articlecode.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/currencyvalue.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "trade/linechecks.h"

namespace article {

namespace {

const QString kChanged =
    QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik.");

// Columns of DART the form neither shows nor stores: an edit keeps them, a new article
// (a clone too) gets their defaults.
const QSet<QString>& notStored() {
  static const QSet<QString> s = {
      QStringLiteral("AUTOID"),           QStringLiteral("DART_PGR"),
      QStringLiteral("DART_PNP"),         QStringLiteral("DART_JED"),
      QStringLiteral("DART_ZAL"),         QStringLiteral("DART_NC"),
      QStringLiteral("DART_CBP"),         QStringLiteral("DART_CPN"),
      QStringLiteral("DART_CSP"),         QStringLiteral("DART_PLU"),
      QStringLiteral("DART_VPNK"),        QStringLiteral("DART_WEBKAT2"),
      QStringLiteral("DART_WEBKAT3"),     QStringLiteral("DART_WEBKAT4"),
      QStringLiteral("DART_WEBAKC"),      QStringLiteral("DART_WEBAKCOD"),
      QStringLiteral("DART_WEBAKCDO"),    QStringLiteral("DART_WEBNUP"),
      QStringLiteral("DART_WEBNUPOD"),    QStringLiteral("DART_WEBNUPDO"),
      QStringLiteral("DART_CHID_OLDSIF"), QStringLiteral("DART_CHID_NEWSIF"),
      QStringLiteral("DART_CHID_NIZ"),    QStringLiteral("DART_WEBID"),
      QStringLiteral("DART_WEBSLUG"),     QStringLiteral("DART_USR"),
      QStringLiteral("DART_TIMESTAMP"),   QStringLiteral("DART_SIF")};
  return s;
}

// Stored with their trailing blanks removed.
const QStringList kRightTrimmed = {QStringLiteral("DART_PPG"), QStringLiteral("DART_DZSKPDID"),
                                   QStringLiteral("DART_GRU"), QStringLiteral("DART_POR"),
                                   QStringLiteral("DART_LOK")};

QString text(const Record& r, const char* field) {
  return r.value(QLatin1String(field)).toString();
}

QString stamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QList<Record> rows(DbConnection& conn, const QString& sql, const QVariantList& params, bool* ok) {
  DbResult r;
  QList<Record> out;
  *ok = conn.query(sql, params, r);
  if (!*ok) return out;
  for (const auto& values : r.rows) {
    Record rec;
    for (int i = 0; i < r.columns.size(); ++i) rec.insert(r.columns[i].name.toUpper(), values[i]);
    out << rec;
  }
  return out;
}

QString narrowPriceSql() {
  return QStringLiteral("SELECT AUTOID, DCIJ_JED, DCIJ_ART, ") + PriceColumns().join(u',') +
         QStringLiteral(" FROM DCIJ WHERE DCIJ_ART = ? ORDER BY DCIJ_JED, AUTOID");
}

Refusal refuse(const QString& text, int style, const QString& field, int page = 0) {
  return {text, style, field, page};
}

}  // namespace

Settings Settings::FromSession() {
  const auto& c = app().session.settings;
  Settings s;
  s.profile = c.DCFG_KOR;
  s.codeType = c.DCFG_TRG_TIPSIFART;
  s.codeLength = c.DCFG_TRG_LENSIFART;
  s.pnp = c.DCFG_TRG_PNP;
  s.addEan = c.DCFG_TRG_ADDEAN;
  s.addKat = c.DCFG_TRG_ADDKAT;
  s.atrib = c.DCFG_TRG_ATRIB;
  s.komadi = c.DCFG_TRG_KOMADI;
  s.countInGroup = c.TRGADDARTGRU;
  s.otpad = c.TRGOTPAD;
  s.pesticidi = c.TRGPESTICIDI;
  s.webSync = c.SINKDWSIND == 1 || c.SINKDNCIND == 1 || c.SINKDWCIND == 1;
  return s;
}

const QStringList& PriceColumns() {
  static const QStringList c = {
      QStringLiteral("DCIJ_ISP"),      QStringLiteral("DCIJ_RBR"),  QStringLiteral("DCIJ_DAT"),
      QStringLiteral("DCIJ_DZSKPDID"), QStringLiteral("DCIJ_POR"),  QStringLiteral("DCIJ_STP"),
      QStringLiteral("DCIJ_BFC"),      QStringLiteral("DCIJ_NFC"),  QStringLiteral("DCIJ_NC"),
      QStringLiteral("DCIJ_CBP"),      QStringLiteral("DCIJ_CPN"),  QStringLiteral("DCIJ_CSP"),
      QStringLiteral("DCIJ_DSR"),      QStringLiteral("DCIJ_MSR"),  QStringLiteral("DCIJ_WEBMSR"),
      QStringLiteral("DCIJ_NC2"),      QStringLiteral("DCIJ_CBP2"), QStringLiteral("DCIJ_CSP2")};
  return c;
}

float NormativeSum(const QList<NormLine>& lines) {
  float sum = 0;
  for (const NormLine& l : lines) sum += l.kol;
  return sum;
}

NormativeTotals TotalsOf(const QList<NormLine>& lines) {
  NormativeTotals t;
  t.kol = NormativeSum(lines);
  const auto value = [](const QVariant& price, float kol) {
    return Currency::fromDouble(Round(dbvalue::toCurrency(price) * double(kol), 2));
  };
  for (const NormLine& l : lines) {
    t.nc += value(l.nc, l.kol);
    t.cbp += value(l.cbp, l.kol);
    t.csp += value(l.csp, l.kol);
  }
  return t;
}

float StockTotal(const QList<Record>& prices) {
  float sum = 0;
  for (const Record& p : prices) sum += p.value(QStringLiteral("DCIJ_ZAL")).toFloat();
  return sum;
}

QString CatalogueText(const QString& mainKat, const QStringList& kats) {
  QString t = mainKat;
  for (const QString& k : kats) {
    if (!t.isEmpty()) t += QStringLiteral("\r\n");
    t += k;
  }
  return t;
}

Edit::Edit() = default;
Edit::~Edit() = default;

bool Edit::Load(DbConnection& conn, const QString& code, bool addingMode, const Settings& s,
                QString* error) {
  adding = addingMode;
  sets = Sets();
  const QString key = code.trimmed();
  bool ok = true;
  const QList<Record> art =
      rows(conn, QStringLiteral("SELECT * FROM DART WHERE DART_SIF = ?"), {key}, &ok);
  if (!ok) return fail(error, conn.lastError());
  row = art.isEmpty() ? Record() : art.first();

  for (const Record& n : rows(conn,
                              QStringLiteral("SELECT * FROM DNOR WHERE DNOR_SIF = ? ORDER BY "
                                             "DNOR_SIF, DNOR_POZ, AUTOID"),
                              {key}, &ok)) {
    NormLine l;
    l.art = n.value(QStringLiteral("DNOR_ART")).toString();
    l.kol = n.value(QStringLiteral("DNOR_KOL")).toFloat();
    l.nc = n.value(QStringLiteral("DNOR_NC"));
    l.cbp = n.value(QStringLiteral("DNOR_CBP"));
    l.cpn = n.value(QStringLiteral("DNOR_CPN"));
    l.csp = n.value(QStringLiteral("DNOR_CSP"));
    const DbFirstRow c = QueryFirstRow(
        conn, QStringLiteral("SELECT DART_NAZ, DART_JM, DART_TIP FROM DART WHERE DART_SIF = ?"),
        {l.art.trimmed()});
    if (!c.ok()) return fail(error, conn.lastError());
    l.nart = c.value(0).toString();
    l.jart = c.value(1).toString();
    l.tart = c.found() ? c.value(2).toString() : QStringLiteral("R");
    sets.normatives << l;
  }
  if (!ok) return fail(error, conn.lastError());

  const QList<Record> prices = rows(
      conn,
      QStringLiteral("SELECT DCIJ.*, PJED_NAZ, PJED_WEB FROM DCIJ LEFT JOIN PJED ON PJED_SIF = "
                     "DCIJ_JED WHERE DCIJ_ART = ? ORDER BY DCIJ_JED, DCIJ_ART"),
      {key}, &ok);
  if (!ok) return fail(error, conn.lastError());
  stored_.clear();
  sets.webZal = sets.webCsp = sets.webMsr = 0;
  for (const Record& p : prices)
    if (p.value(QStringLiteral("PJED_WEB")).toInt() == 1) {
      sets.webZal = p.value(QStringLiteral("DCIJ_ZAL"));
      sets.webCsp = p.value(QStringLiteral("DCIJ_CSP"));
      sets.webMsr = p.value(QStringLiteral("DCIJ_WEBMSR"));
    }
  if (!adding) {
    for (Record p : prices) {
      p.remove(QStringLiteral("PJED_WEB"));
      p.insert(QStringLiteral("DCIJ_NJED"), p.take(QStringLiteral("PJED_NAZ")).toString().left(40));
      if (p.value(QStringLiteral("DCIJ_DAT")).isNull())
        p.insert(QStringLiteral("DCIJ_DAT"), QDate(1899, 12, 30));
      sets.prices << p;
    }
    // What the form read of the price columns: a save finding other values refuses.
    stored_ = rows(conn, narrowPriceSql(), {key}, &ok);
    if (!ok) return fail(error, conn.lastError());
  }

  if (s.addEan == 1 && !adding) {
    for (const Record& e :
         rows(conn,
              QStringLiteral("SELECT DEAN_EAN FROM DEAN WHERE DEAN_ART = ? ORDER BY DEAN_ART, "
                             "DEAN_EAN, AUTOID"),
              {key}, &ok))
      sets.eans << e.value(QStringLiteral("DEAN_EAN")).toString();
    if (!ok) return fail(error, conn.lastError());
  }
  if (s.addKat == 1 && !adding) {
    for (const Record& k :
         rows(conn,
              QStringLiteral("SELECT DKAT_KAT FROM DKAT WHERE DKAT_ART = ? ORDER BY DKAT_ART, "
                             "DKAT_KAT, AUTOID"),
              {key}, &ok))
      sets.kats << k.value(QStringLiteral("DKAT_KAT")).toString();
    if (!ok) return fail(error, conn.lastError());
  }
  if (adding) {
    if (s.addEan == 1) row.insert(QStringLiteral("DART_EAN"), QString());
    if (s.addKat == 1) row.insert(QStringLiteral("DART_KAT"), QString());
  }

  sets.webAttributes = rows(conn,
                            QStringLiteral("SELECT DWAA_ATR, DWAA_NATR, DWAA_TERM, DWAA_NTERM FROM "
                                           "DWAA WHERE DWAA_ART = ? ORDER BY DWAA_ART, DWAA_ATR, "
                                           "AUTOID"),
                            {key}, &ok);
  if (!ok) return fail(error, conn.lastError());
  sets.webLabels = rows(conn,
                        QStringLiteral("SELECT DWOA_OZN, DWOA_NOZN FROM DWOA WHERE DWOA_ART = ? "
                                       "ORDER BY DWOA_ART, DWOA_OZN, AUTOID"),
                        {key}, &ok);
  if (!ok) return fail(error, conn.lastError());

  const auto files = [&](const QString& imgKey, QList<FileRow>& out) {
    for (const Record& f : rows(conn,
                                QStringLiteral("SELECT DIMG_PUT, DIMG_LEN, DIMG_TIMESTAMP FROM "
                                               "DIMG WHERE DIMG_ART = ? ORDER BY DIMG_ART, "
                                               "DIMG_POZ"),
                                {imgKey}, &ok))
      out << FileRow{f.value(QStringLiteral("DIMG_PUT")).toString(),
                     f.value(QStringLiteral("DIMG_LEN")).toLongLong(),
                     f.value(QStringLiteral("DIMG_TIMESTAMP")).toString()};
    return ok;
  };
  if (!files(key, sets.pictures) || !files(PdfKey(key), sets.pdfs))
    return fail(error, conn.lastError());
  source_ = key;
  return true;
}

QString PdfKey(const QString& code) {
  return sy_util::FixLen(QStringLiteral("DPDF:") + code.trimmed(), 25).trimmed();
}

Checked Check(DbConnection& conn, Record& row, const Sets& sets, const Settings& s, bool adding,
              const QString& typeText, Refusal* refusal) {
  const auto refused = [&](Refusal r) {
    *refusal = std::move(r);
    return Checked::Refused;
  };
  const int warn = SyLibClsMsg::Exclamation, info = SyLibClsMsg::Information;
  const QString field0 = QStringLiteral("tdbt_dart_sif");
  if (!sy_util::CheckPravoUpis(QLatin1String(Right), QString())) return refused({});
  const QString code = text(row, "DART_SIF");
  if (code.trimmed().isEmpty())
    return refused(refuse(QStringLiteral("Šifra artikla mora biti popunjena!"), warn, field0));
  if (s.codeType == 2 && !article_code::IsNumeric(code))
    return refused(refuse(QStringLiteral("Šifra artikla mora biti numerička"), warn, field0));
  if (s.codeLength >= 1 && code.trimmed().size() != s.codeLength)
    return refused(refuse(QStringLiteral("Šifra artikla mora biti duljine ") +
                              QString::number(s.codeLength) + QStringLiteral(" znakova"),
                          warn, field0));
  if (typeText.trimmed().isEmpty())
    return refused(
        refuse(QStringLiteral("Vrsta artikla nije dobro upisana. Molimo Vas pokušajte ponovo!"),
               warn, QStringLiteral("cbox_dart_tip")));
  const QString ean = text(row, "DART_EAN").trimmed();
  if (!ean.isEmpty() && s.profile != 1 && s.profile != 21 && !sy_utrg::KontrolaBarKoda(ean))
    return refused({{}, 0, QStringLiteral("tdbt_dart_ean"), 0});
  const QString ppg = text(row, "DART_PPG").trimmed();
  if (!ppg.isEmpty() && !sy_util::CheckIntrastatSifra(ppg))
    return refused({{}, 0, QStringLiteral("tdbt_dart_ppg"), 0});
  const QString kpd = text(row, "DART_DZSKPDID").trimmed();
  if (!kpd.isEmpty() && !sy_util::CheckSifKpd(kpd, 0, QString()))
    return refused({{}, 0, QStringLiteral("tdbt_dart_dzskpdid"), 0});
  const QString gru = text(row, "DART_GRU").trimmed();
  if ((s.pnp == 1 || !gru.isEmpty()) && !sy_util::CheckSifGrupaArtikala(gru))
    return refused({{}, 0, QStringLiteral("tdbt_dart_gru"), 0});
  const QString por = text(row, "DART_POR").trimmed();
  if (!(s.profile == 51 && por.isEmpty())) {
    if (!sy_util::CheckSifGrupaPoreza(por))
      return refused({{}, 0, QStringLiteral("tdbt_dart_por"), 0});
    const DbFirstRow rates = QueryFirstRow(
        conn, QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"), {por});
    const float rate = rates.found() ? sy_util::PorezStopaUkupno(rates.value(0).toFloat(),
                                                                 rates.value(1).toFloat())
                                     : 0.0f;
    if (!sy_util::CheckGrupaPorezaStope(por, rate, QDate::currentDate()))
      return refused({{}, 0, QStringLiteral("tdbt_dart_por"), 0});
  }
  if (row.value(QStringLiteral("DART_KOMAUK")).toInt() == 1) {
    const QString kpr = text(row, "DART_KOMKPR").trimmed();
    if (!sy_util::CheckSifKomisija(kpr))
      return refused({{}, 0, QStringLiteral("tdbt_dart_komkpr"), 13});
    row.insert(QStringLiteral("DART_DOB"), kpr);
  }
  if (row.value(QStringLiteral("DART_KEUB")).toInt() == 1) {
    if (text(row, "DART_KEUBGR").trimmed().isEmpty())
      return refused({{}, 0, QStringLiteral("cbox_dart_keubgr"), 14});
    if (text(row, "DART_KEUBKL").trimmed().isEmpty())
      return refused({{}, 0, QStringLiteral("cbox_dart_keubkl"), 14});
  }
  const QString self = code.trimmed();
  const auto firstOther = [&](const QString& where, const QVariantList& params) {
    const DbFirstRow r =
        QueryFirstRow(conn,
                      conn.dialect().limit(QStringLiteral("SELECT DART_SIF FROM DART WHERE ") +
                                               where + QStringLiteral(" ORDER BY DART_SIF"),
                                           1),
                      params);
    return r.found() && r.value(0).toString().trimmed().compare(self, Qt::CaseInsensitive) != 0;
  };
  const QString kat = text(row, "DART_KAT").trimmed();
  if (!kat.isEmpty() &&
      firstOther(QStringLiteral("DART_KAT = ?"), {sy_util::FixLen(kat, 20).trimmed()})) {
    const int answer = app().msg.MsgBox(
        QStringLiteral("Artikl s istim kataloškim brojem već postoji u evidenciji!\nNastavak?"),
        SyLibClsMsg::Exclamation + SyLibClsMsg::YesNo, app().appTitle);
    if (answer != SyLibClsMsg::Yes) return refused({{}, 0, QStringLiteral("tdbt_dart_kat"), -1});
  }
  if (s.addKat == 1) row.insert(QStringLiteral("DART_TXTEU"), CatalogueText(kat, sets.kats));
  if (!ean.isEmpty() &&
      firstOther(QStringLiteral("DART_SIF = ? OR DART_EAN = ?"),
                 {sy_util::FixLen(ean, 25).trimmed(), sy_util::FixLen(ean, 20).trimmed()}))
    return refused(refuse(QStringLiteral("Artikl s istim EAN brojem već postoji u evidenciji!"),
                          warn, QStringLiteral("tdbt_dart_ean"), -1));
  if (adding && Exists(conn, code, s))
    return refused(refuse(QStringLiteral("Artikl s istom šifrom već postoji u evidenciji!"), info,
                          field0, -1));
  if (typeText.trimmed().startsWith(QLatin1Char('K')) && NormativeSum(sets.normatives) != 100.0f)
    return refused(refuse(QStringLiteral("Zbroj udjela količina u normativu treba biti 100%!"),
                          info, QString(), 10));
  if (s.profile == 12) {
    DbResult r;
    if (conn.query(QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_WEBNOA = 1 AND "
                                  "DART_SAKD = ? ORDER BY DART_SIF"),
                   {text(row, "DART_SAKD").trimmed()}, r) &&
        !r.rows.isEmpty() &&
        (adding || r.rows.first().value(0).toString().trimmed().compare(self, Qt::CaseInsensitive)))
      return refused(refuse(
          QStringLiteral("Artikl s istom šifrom artikla kod dobavljača već postoji u evidenciji!"),
          info, QStringLiteral("tdbt_dart_sakd"), -1));
  }
  if (s.otpad == 1 && row.value(QStringLiteral("DART_OTPAD")).toInt() == 1 &&
      !sy_util::CheckKbo(text(row, "DART_OTPADKBO").trimmed()))
    return refused({{}, 0, QStringLiteral("tdbt_dart_otpadkbo"), 17});
  if (s.pesticidi == 1 && row.value(QStringLiteral("DART_SBP")).toInt() == 1) {
    const DbFirstRow r =
        QueryFirstRow(conn,
                      QStringLiteral("SELECT COUNT(*) FROM FISSZB WHERE FISSZB_PPPID = ? AND "
                                     "FISSZB_PACKAGINGID = ?"),
                      {row.value(QStringLiteral("DART_SZBID")).toInt(),
                       row.value(QStringLiteral("DART_SZBPACKID")).toInt()});
    if (r.value(0).toLongLong() == 0)
      return refused(refuse(QStringLiteral("Id sredstva za zaštitu bilja i id pakiranja sredstva "
                                           "nisu pronađeni u katalogu SZB!"),
                            info, QString(), -1));
  }
  return Checked::Passed;
}

bool Exists(DbConnection& conn, const QString& code, const Settings& s) {
  if (s.codeType == 2) {
    // Numeric codes compare by value: 007 is the article 7.
    const qint64 value = article_code::LeadingNumber(code);
    DbResult r;
    if (!conn.query(QStringLiteral("SELECT DART_SIF FROM DART"), {}, r)) return false;
    for (const auto& v : r.rows)
      if (article_code::IsNumeric(v.value(0).toString()) &&
          article_code::LeadingNumber(v.value(0).toString()) == value)
        return true;
    return false;
  }
  return QueryFirstRow(conn, QStringLiteral("SELECT COUNT(*) FROM DART WHERE DART_SIF = ?"),
                       {code.trimmed()})
             .value(0)
             .toLongLong() > 0;
}

namespace {

// Overwrites the rows of a recordset in order with count new contents: rows run out, rows
// are added (with their defaults); rows left over are deleted.
bool rewrite(Recordset& rs, int count, const std::function<bool(Recordset&, int)>& fill,
             QString* error) {
  for (int i = 0; i < count; ++i) {
    if (rs.Eof()) {
      if (!rs.AddNew()) return fail(error, rs.LastError());
      sy_util::RsSetDefaults(rs);
    }
    if (!fill(rs, i) || !rs.Update()) return fail(error, rs.LastError());
    rs.MoveNext();
  }
  while (!rs.Eof()) {
    if (!rs.Delete()) return fail(error, rs.LastError());
    rs.MoveNext();
  }
  return true;
}

QString rightTrimmed(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

bool set(Recordset& rs, const QString& field, const QVariant& v) {
  return rs.Fields(field).SetValue(v);
}

bool writeArticle(Recordset& list, const Edit& edit, const Settings& s, QString* error) {
  if (edit.adding) {
    if (!list.AddNew()) return fail(error, list.LastError());
    sy_util::RsSetDefaults(list);
    if (!set(list, QStringLiteral("DART_SIF"),
             edit.row.value(QStringLiteral("DART_SIF")).toString().trimmed()))
      return fail(error, list.LastError());
  }
  for (auto it = edit.row.cbegin(); it != edit.row.cend(); ++it) {
    const QString name = it.key().toUpper();
    if (notStored().contains(name) || list.FieldIndex(name) < 0) continue;
    QVariant v = it.value();
    if (kRightTrimmed.contains(name)) v = rightTrimmed(v.toString());
    if (name == QLatin1String("DART_KNORM") && v.toFloat() == 0.0f) v = 1.0f;
    if (name == QLatin1String("DART_PAK") && s.komadi == 1) v = v.toFloat() != 0.0f ? 1.0f : 0.0f;
    if (!set(list, name, v)) return fail(error, list.LastError());
  }
  const QString first =
      edit.sets.pictures.isEmpty() ? QString() : edit.sets.pictures.first().path.left(120);
  if (!set(list, QStringLiteral("DART_PICTURE"), first) || !sy_util::RsSetStamp(list, "DART") ||
      !list.Update())
    return fail(error, list.LastError());
  return true;
}

bool writeNormatives(DbConnection& conn, const QString& code, const Sets& sets, const QString& now,
                     QString* error) {
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT * FROM DNOR WHERE DNOR_SIF = ? ORDER BY DNOR_POZ, AUTOID"),
               conn, {code}))
    return fail(error, rs.LastError());
  return rewrite(
      rs, int(sets.normatives.size()),
      [&](Recordset& r, int i) {
        const NormLine& l = sets.normatives[i];
        return set(r, QStringLiteral("DNOR_SIF"), code) &&
               set(r, QStringLiteral("DNOR_POZ"), i + 1) &&
               set(r, QStringLiteral("DNOR_ART"), l.art.trimmed()) &&
               set(r, QStringLiteral("DNOR_KOL"), l.kol) &&
               set(r, QStringLiteral("DNOR_NC"), l.nc) &&
               set(r, QStringLiteral("DNOR_CBP"), l.cbp) &&
               set(r, QStringLiteral("DNOR_CPN"), l.cpn) &&
               set(r, QStringLiteral("DNOR_CSP"), l.csp) &&
               set(r, QStringLiteral("DNOR_USR"), app().session.user.SUSR_LOG) &&
               set(r, QStringLiteral("DNOR_TIMESTAMP"), now);
      },
      error);
}

// The rows of a list of the article (table_ART the code), in the order of the key column:
// each row's fields trimmed, stamped with the time.
bool writeRows(DbConnection& conn, const QString& table, const QString& column, const QString& code,
               const QList<Record>& rows, const QString& now, QString* error) {
  Recordset rs;
  const QString art = table + QStringLiteral("_ART");
  if (!rs.Open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %2, %3, AUTOID")
                   .arg(table, art, column),
               conn, {code}))
    return fail(error, rs.LastError());
  return rewrite(
      rs, int(rows.size()),
      [&](Recordset& r, int i) {
        bool ok = set(r, art, code) && set(r, table + QStringLiteral("_TIMESTAMP"), now);
        for (auto it = rows[i].cbegin(); ok && it != rows[i].cend(); ++it)
          ok = set(r, it.key(), it.value().toString().trimmed());
        return ok;
      },
      error);
}

bool writeTexts(DbConnection& conn, const QString& table, const QString& column,
                const QString& code, const QStringList& values, const QString& now,
                QString* error) {
  QList<Record> rows;
  for (const QString& v : values) rows << Record{{column, v}};
  return writeRows(conn, table, column, code, rows, now, error);
}

// Pictures or PDF files: the stored contents travel with their path, a file chosen in the
// form is read whole; a chosen file that is gone leaves a row without path and content.
bool writeFiles(DbConnection& conn, const QString& key, const QString& sourceKey,
                const QList<FileRow>& files, const QString& now, QString* error) {
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT * FROM DIMG WHERE DIMG_ART = ? ORDER BY DIMG_POZ, AUTOID"),
               conn, {key}))
    return fail(error, rs.LastError());
  QHash<QString, std::pair<QVariant, QVariant>> stored;  // path -> content, length
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    stored.insert(rs.Fields("DIMG_PUT").Value().toString(),
                  {rs.Fields("DIMG_IMG").Value(), rs.Fields("DIMG_LEN").Value()});
  // A clone takes the contents of its source's files.
  if (!sourceKey.isEmpty() && sourceKey.compare(key, Qt::CaseInsensitive) != 0) {
    DbResult src;
    if (!conn.query(
            QStringLiteral("SELECT DIMG_PUT, DIMG_IMG, DIMG_LEN FROM DIMG WHERE DIMG_ART = ?"),
            {sourceKey}, src))
      return fail(error, conn.lastError());
    for (const auto& v : src.rows)
      if (!stored.contains(v.value(0).toString()))
        stored.insert(v.value(0).toString(), {v.value(1), v.value(2)});
  }
  rs.MoveFirst();
  return rewrite(
      rs, int(files.size()),
      [&](Recordset& r, int i) {
        const FileRow& f = files[i];
        const bool same = r.EditMode() != Recordset::EditAdd && f.len != 0 &&
                          r.Fields("DIMG_PUT").Value().toString() == f.path;
        if (!set(r, QStringLiteral("DIMG_ART"), key) || !set(r, QStringLiteral("DIMG_POZ"), i + 1))
          return false;
        if (same) return true;
        QVariant content, len = 0, path = QString();
        if (f.len == 0) {
          QFile file(f.path);
          if (file.open(QIODevice::ReadOnly)) {
            content = file.readAll();
            len = content.toByteArray().size();
            path = f.path;
          }
        } else if (stored.contains(f.path)) {
          std::tie(content, len) = stored.value(f.path);
          path = f.path;
        }
        return set(r, QStringLiteral("DIMG_WEBID"), 0) &&
               set(r, QStringLiteral("DIMG_TIMESTAMP"), now) &&
               set(r, QStringLiteral("DIMG_PUT"), path) &&
               set(r, QStringLiteral("DIMG_LEN"), len) &&
               set(r, QStringLiteral("DIMG_IMG"), content);
      },
      error);
}

// The web discount typed in the form goes to the article's row of the first web business
// unit, when it differs; nothing else of that row changes.
bool writeWebDiscount(DbConnection& conn, const QString& code, const QVariant& msr,
                      QString* error) {
  const DbFirstRow unit = QueryFirstRow(
      conn,
      conn.dialect().limit(
          QStringLiteral("SELECT PJED_SIF FROM PJED WHERE PJED_WEB = 1 ORDER BY PJED_SIF"), 1));
  if (!unit.ok()) return fail(error, conn.lastError());
  if (!unit.found()) return true;
  if (!conn.exec(QStringLiteral("UPDATE DCIJ SET DCIJ_WEBMSR = ? WHERE DCIJ_JED = ? AND "
                                "DCIJ_ART = ? AND (DCIJ_WEBMSR IS NULL OR DCIJ_WEBMSR <> ?)"),
                 {msr.toFloat(), unit.value(0), code, msr.toFloat()}))
    return fail(error, conn.lastError());
  return true;
}

}  // namespace

struct Writer {
  // The price rows: a stored row whose unit left the form is deleted, a row of a new unit is
  // added, and a changed row gets the price columns that changed. Each row touched must
  // still hold the price columns the form read; the stock columns are never written.
  static bool prices(DbConnection& conn, Edit& edit, const QString& code, const QString& now,
                     QString* error) {
    const QList<Record>& read = edit.stored_;
    Recordset rs;
    if (!rs.Open(narrowPriceSql(), conn, {code})) return fail(error, rs.LastError());
    QHash<QString, const Record*> working;
    for (const Record& p : edit.sets.prices)
      working.insert(p.value(QStringLiteral("DCIJ_JED")).toString().trimmed().toUpper(), &p);
    QHash<qint64, const Record*> before;
    for (const Record& r : read) before.insert(r.value(QStringLiteral("AUTOID")).toLongLong(), &r);
    const auto unchanged = [&](Recordset& r) {
      const Record* was = before.value(r.Fields("AUTOID").Value().toLongLong());
      if (!was) return false;
      for (const QString& c : PriceColumns())
        if (r.Fields(c).Value() != was->value(c)) return false;
      return true;
    };
    QSet<QString> present;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      const QString unit = rs.Fields("DCIJ_JED").Value().toString().trimmed().toUpper();
      const Record* want = working.value(unit);
      if (!want) {
        if (!unchanged(rs)) return fail(error, kChanged);
        if (!rs.Delete()) return fail(error, rs.LastError());
        continue;
      }
      present.insert(unit);
      QStringList changed;
      for (const QString& c : PriceColumns())
        if (rs.Fields(c).Value() != want->value(c)) changed << c;
      if (changed.isEmpty()) continue;
      if (!unchanged(rs)) return fail(error, kChanged);
      for (const QString& c : changed)
        if (!set(rs, c, want->value(c))) return fail(error, rs.LastError());
      if (!rs.Update()) return fail(error, rs.LastError());
      if (!conn.exec(
              QStringLiteral("UPDATE DCIJ SET DCIJ_AKT = 0, DCIJ_USR = ?, DCIJ_TIMESTAMP = ? "
                             "WHERE AUTOID = ?"),
              {app().session.user.SUSR_LOG, now, rs.Fields("AUTOID").Value()}))
        return fail(error, conn.lastError());
    }
    Recordset added;
    for (const Record& p : edit.sets.prices) {
      const QString unit = p.value(QStringLiteral("DCIJ_JED")).toString().trimmed();
      if (present.contains(unit.toUpper())) continue;
      if (!added.IsOpen() && !added.Open(QStringLiteral("SELECT * FROM DCIJ WHERE 1 = 0"), conn))
        return fail(error, added.LastError());
      if (!added.AddNew()) return fail(error, added.LastError());
      sy_util::RsSetDefaults(added);
      bool ok = set(added, QStringLiteral("DCIJ_JED"), unit) &&
                set(added, QStringLiteral("DCIJ_ART"), code) &&
                set(added, QStringLiteral("DCIJ_AKT"), 0);
      for (const QString& c : PriceColumns())
        if (ok && p.contains(c)) ok = set(added, c, p.value(c));
      ok = ok && set(added, QStringLiteral("DCIJ_USR"), app().session.user.SUSR_LOG) &&
           set(added, QStringLiteral("DCIJ_TIMESTAMP"), now) && added.Update();
      if (!ok) return fail(error, added.LastError());
    }
    return true;
  }
};

bool Save(Recordset& list, Edit& edit, const Settings& s, QString* error) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn) return fail(error, QStringLiteral("Popis artikala nije otvoren."));
  const QString code = edit.row.value(QStringLiteral("DART_SIF")).toString().trimmed();
  const QString now = stamp();
  DbTransaction tx(*conn);
  if (!tx.ok()) return fail(error, conn->lastError());
  const bool ok =
      writeArticle(list, edit, s, error) && writeNormatives(*conn, code, edit.sets, now, error) &&
      (!edit.sets.updatePrices || Writer::prices(*conn, edit, code, now, error)) &&
      (!s.webSync || writeWebDiscount(*conn, code, edit.sets.webMsr, error)) &&
      (s.addEan != 1 || writeTexts(*conn, QStringLiteral("DEAN"), QStringLiteral("DEAN_EAN"), code,
                                   edit.sets.eans, now, error)) &&
      (s.addKat != 1 || writeTexts(*conn, QStringLiteral("DKAT"), QStringLiteral("DKAT_KAT"), code,
                                   edit.sets.kats, now, error)) &&
      writeRows(*conn, QStringLiteral("DWAA"), QStringLiteral("DWAA_ATR"), code,
                edit.sets.webAttributes, now, error) &&
      writeRows(*conn, QStringLiteral("DWOA"), QStringLiteral("DWOA_OZN"), code,
                edit.sets.webLabels, now, error) &&
      writeFiles(*conn, code, edit.source_, edit.sets.pictures, now, error) &&
      writeFiles(*conn, PdfKey(code), edit.source_.isEmpty() ? QString() : PdfKey(edit.source_),
                 edit.sets.pdfs, now, error);
  if (!ok || !tx.commit()) {
    if (ok && error) *error = conn->lastError();
    if (list.EditMode() != Recordset::EditNone) list.CancelUpdate();
    // The list may hold a row the database did not keep: read it again.
    list.Requery();
    return false;
  }
  return true;
}

}  // namespace article
