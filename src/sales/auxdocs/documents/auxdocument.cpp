#include "sales/auxdocs/documents/auxdocument.h"

#include <QDateTime>

#include "codes/sy_util_lookups.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_iban.h"
#include "docfamily/documents/workingset.h"
#include "trade/documentkinds.h"
#include "trade/linechecks.h"
#include "trade/tradedb.h"

namespace auxdoc {

namespace {

using tradedb::key;

const workingset::Polje kLineFields[] = {
    {"PPIS_POZ", AdoType::Integer, 0},        {"PPIS_VP", AdoType::VarWChar, 1},
    {"PPIS_ART", AdoType::VarWChar, 25},      {"PPIS_NART", AdoType::LongVarWChar, 800},
    {"PPIS_KART", AdoType::VarWChar, 40},     {"PPIS_JART", AdoType::VarWChar, 4},
    {"PPIS_PART", AdoType::Single, 0},        {"PPIS_POR", AdoType::VarWChar, 3},
    {"PPIS_STP", AdoType::Single, 0},         {"PPIS_PAK", AdoType::Single, 0},
    {"PPIS_KOL", AdoType::Single, 0},         {"PPIS_NC", AdoType::Currency, 0},
    {"PPIS_NV", AdoType::Currency, 0},        {"PPIS_PCBPV", AdoType::Currency, 0},
    {"PPIS_PVBPV", AdoType::Currency, 0},     {"PPIS_PCBP", AdoType::Currency, 0},
    {"PPIS_PVBP", AdoType::Currency, 0},      {"PPIS_SR", AdoType::Single, 0},
    {"PPIS_IR", AdoType::Currency, 0},        {"PPIS_SSR", AdoType::Single, 0},
    {"PPIS_ISR", AdoType::Currency, 0},       {"PPIS_CBP", AdoType::Currency, 0},
    {"PPIS_VBP", AdoType::Currency, 0},       {"PPIS_IP", AdoType::Currency, 0},
    {"PPIS_CPN", AdoType::Currency, 0},       {"PPIS_VPN", AdoType::Currency, 0},
    {"PPIS_CSP", AdoType::Currency, 0},       {"PPIS_VSP", AdoType::Currency, 0},
    {"PPIS_MSR", AdoType::Single, 0},         {"PPIS_MPVSP", AdoType::Currency, 0},
    {"PPIS_MPIP", AdoType::Currency, 0},      {"PPIS_MPVBP", AdoType::Currency, 0},
    {"PPIS_V01", AdoType::Single, 0},         {"PPIS_V02", AdoType::Single, 0},
    {"PPIS_V03", AdoType::Single, 0},         {"PPIS_V04", AdoType::Single, 0},
    {"PPIS_V05", AdoType::Single, 0},         {"PPIS_V06", AdoType::Single, 0},
    {"PPIS_V07", AdoType::Single, 0},         {"PPIS_V08", AdoType::Single, 0},
    {"PPIS_V09", AdoType::Single, 0},         {"PPIS_V10", AdoType::Single, 0},
    {"PPIS_PICTURE", AdoType::VarWChar, 120}, {"PPIS_PICPRINT", AdoType::SmallInt, 0},
    {"PPIS_TRID", AdoType::VarWChar, 40},     {"PPIS_JOB", AdoType::VarWChar, 20},
    {"PPIS_BLR", AdoType::Integer, 0},        {"PPIS_KPDART", AdoType::VarWChar, 10},
    {"PPIS_ADD", AdoType::LongVarWChar, 800}, {"PPIS_A01", AdoType::VarWChar, 32},
    {"PPIS_A02", AdoType::VarWChar, 32},      {"PPIS_A03", AdoType::VarWChar, 32},
    {"PPIS_A04", AdoType::VarWChar, 32},      {"PPIS_A05", AdoType::VarWChar, 32},
    {"PPIS_A06", AdoType::VarWChar, 32},      {"PPIS_A07", AdoType::VarWChar, 32},
    {"PPIS_A08", AdoType::VarWChar, 32},      {"PPIS_RUC", AdoType::Single, 0},
};

const workingset::Polje kComponentFields[] = {
    {"SRNL_TRID", AdoType::VarWChar, 40}, {"SRNL_POZ", AdoType::Integer, 0},
    {"SRNL_I_VP", AdoType::VarWChar, 1},  {"SRNL_I_ART", AdoType::VarWChar, 25},
    {"SRNL_I_POR", AdoType::VarWChar, 3}, {"SRNL_I_STP", AdoType::Single, 0},
    {"SRNL_I_KOL", AdoType::Single, 0},   {"SRNL_I_NC", AdoType::Currency, 0},
    {"SRNL_I_NV", AdoType::Currency, 0},  {"SRNL_I_CBP", AdoType::Currency, 0},
    {"SRNL_I_VBP", AdoType::Currency, 0}, {"SRNL_I_CPN", AdoType::Currency, 0},
    {"SRNL_I_VPN", AdoType::Currency, 0}, {"SRNL_I_CSP", AdoType::Currency, 0},
    {"SRNL_I_VSP", AdoType::Currency, 0},
};

DbConnection* conn() {
  return tradedb::connection();
}

// The first row of a lookup; an empty row when there is none or it cannot be read.
bool first(const QString& columns, const QString& table, const QString& where,
           const QVariantList& params, QVector<QVariant>* row) {
  DbConnection* c = conn();
  return c && tradedb::firstRow(*c, columns, table, where, params, row) == tradedb::Found::Row;
}

Currency money(const QVariant& v) {
  return Currency::fromDouble(tradedb::num(v));
}

// A stored row's columns copied into the current row of a working set by name.
void copyRow(const DbResult& r, const QVector<QVariant>& row, Recordset& to) {
  for (int i = 0; i < r.columns.size(); ++i) {
    const QString name = r.columns[i].name.toUpper();
    if (row[i].isNull() || to.FieldIndex(name) < 0) continue;
    to.Fields(name).SetValue(row[i]);
  }
}

}  // namespace

QString ZpisTable() {
  return Family.HeaderTable();
}
QString PpisTable() {
  return Family.LineTable();
}
QString SrnlTable() {
  return tradedb::yearTable("SRNL");
}

std::unique_ptr<Recordset> TmpRs991() {
  return workingset::Novi(kLineFields, QLatin1String(Module), "TmpRs991");
}

std::unique_ptr<Recordset> TmpRs994() {
  auto rs = workingset::Novi(kComponentFields, QLatin1String(Module), "TmpRs994");
  if (rs) rs->SetSort(QStringLiteral("SRNL_TRID,SRNL_POZ"));
  return rs;
}

qint32 SljedeciBroj(const QString& jed, const QString& isp) {
  return docfamily::SljedeciBroj(Family, jed, isp);
}

bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return docfamily::BrojPostoji(Family, jed, isp, rbr);
}

Jedinica JedinicaPodaci(const QString& jed) {
  Jedinica j;
  j.tip = j.nic = 0;
  QVector<QVariant> row;
  if (first(QStringLiteral("PJED_TIP, PJED_NIC"), QStringLiteral("PJED"),
            QStringLiteral("PJED_SIF = ?"), {key(jed, 4)}, &row)) {
    j.found = true;
    j.tip = tradedb::whole(row[0]);
    j.nic = tradedb::whole(row[1]);
  }
  if (j.tip <= 0) j.tip = 1;
  if (j.nic <= 0) j.nic = j.tip == 5 || j.tip == 6 ? 2 : 1;
  return j;
}

QString VrstaPlacanjaJedinice(int tip) {
  return tip == 5 || tip == 6 ? QStringLiteral("Gotovina") : QStringLiteral("Transakcijski račun");
}

Vrsta VrstaPodaci(const QString& isp, int kind) {
  Vrsta v;
  QVector<QVariant> row;
  if (isp.trimmed().isEmpty() ||
      !first(QStringLiteral("RISP_VRS, RISP_TIP, RISP_PCBP, RISP_VPL, RISP_TXT, "
                            "RISP_REZERVACIJA, RISP_NARUDZBA"),
             QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(isp, 3)}, &row))
    return v;
  v.found = true;
  v.family = tradedb::text(row[0]).trimmed() == sy_utrg::PisVrstaIsprave(kind);
  if (!v.family) return v;
  v.tip = tradedb::whole(row[1]);
  v.pcbp = tradedb::whole(row[2]);
  v.vpl = tradedb::text(row[3]).trimmed();
  v.txt = tradedb::text(row[4]).trimmed();
  v.rezervacija = tradedb::whole(row[5]) == 1;
  v.narudzba = tradedb::whole(row[6]) == 1;
  return v;
}

Partner PartnerPodaci(const QString& par) {
  Partner p;
  QVector<QVariant> row;
  if (par.trimmed().isEmpty() ||
      !first(QStringLiteral("PART_NAZ, PART_OPI, PART_ULI, PART_PTT, PART_MJE, PART_DRZ, "
                            "PART_NDRZ, PART_VPL, PART_OPL, PART_VAL, PART_TXT, PART_BDAN, "
                            "PART_RSUSTAV, PART_ORAB, PART_RGRU, PART_KUPGRA, PART_AKT, PART_BUGO"),
             QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"), {key(par, 10)}, &row))
    return p;
  p.found = true;
  const auto t = [&](int i) { return tradedb::text(row[i]).trimmed(); };
  p.naz = t(0);
  p.opi = t(1);
  p.uli = t(2);
  p.ptt = t(3);
  p.mje = t(4);
  p.drz = t(5);
  p.ndrz = t(6);
  p.vpl = t(7);
  p.opl = t(8);
  p.val = t(9);
  p.txt = t(10);
  p.bdan = tradedb::whole(row[11]);
  p.rsustav = row[12].isNull() ? 1 : tradedb::whole(row[12]);
  p.orab = tradedb::num(row[13]);
  p.rgru = tradedb::whole(row[14]);
  p.kupgra = tradedb::whole(row[15]);
  p.aktivan = tradedb::whole(row[16]) != 1;
  p.bugo = t(17);
  QVector<QVariant> address;
  if (first(QStringLiteral("DAOT_SIF"), QStringLiteral("DAOT"), QStringLiteral("DAOT_PAR = ?"),
            {key(par, 10)}, &address))
    p.prvaAdresa = tradedb::text(address[0]).trimmed();
  return p;
}

QString NazivPrimatelja(const QString& par, const QString& pri) {
  QVector<QVariant> row;
  if (pri.trimmed().isEmpty() ||
      !first(QStringLiteral("DAOT_NAZ"), QStringLiteral("DAOT"),
             QStringLiteral("DAOT_PAR = ? AND DAOT_SIF = ?"), {key(par, 10), key(pri, 10)}, &row))
    return {};
  return tradedb::text(row[0]).trimmed();
}

QString NapomenaPartnera(const QString& text) {
  return QStringLiteral("N A P O M E N A:\r\n") + QString(80, QLatin1Char('-')) +
         QStringLiteral("\r\n") + text + QStringLiteral("\r\n");
}

QString PozivNaBroj(int kind, const QString& jed, const QString& isp, qint32 rbr,
                    const QString& par) {
  const QStringList parts =
      sy_util::PozivNaBrojIsprave(sy_utrg::PisOznaka(kind), jed, isp, QString::number(rbr), par);
  if (parts.size() < 4) return {};
  return sy_util::PozivNaBrojModel(parts[0], parts[1], parts[2], parts[3]);
}

double TecajValute(const QString& oval) {
  QVector<QVariant> row;
  if (oval.trimmed().isEmpty() || !first(QStringLiteral("DVAL_STEC"), QStringLiteral("DVAL"),
                                         QStringLiteral("DVAL_OZN = ?"), {key(oval, 3)}, &row))
    return 1;
  return tradedb::num(row[0]);
}

QString TekstKoda(const QString& code, bool* found) {
  QVector<QVariant> row;
  *found =
      !code.trimmed().isEmpty() && first(QStringLiteral("DTXT_MTXT"), QStringLiteral("DTXT"),
                                         QStringLiteral("DTXT_SIF = ?"), {key(code, 10)}, &row);
  return *found ? tradedb::text(row[0]) : QString();
}

namespace {

QString codeName(const char* table, const QString& code, bool* found, bool* inactive) {
  const QString t = QLatin1String(table);
  QVector<QVariant> row;
  *found =
      !code.trimmed().isEmpty() && first(t + QStringLiteral("_NAZ, ") + t + QStringLiteral("_AKT"),
                                         t, t + QStringLiteral("_SIF = ?"), {key(code, 4)}, &row);
  *inactive = *found && tradedb::whole(row[1]) == 1;
  return *found ? tradedb::text(row[0]).trimmed() : QString();
}

}  // namespace

QString NazivKomercijaliste(const QString& code, bool* found, bool* inactive) {
  return codeName("KOME", code, found, inactive);
}

QString NazivKontakta(const QString& code, bool* found, bool* inactive) {
  return codeName("DKOS", code, found, inactive);
}

QString Identifikator(int kind, const QString& jed, const QString& isp, qint32 rbr) {
  return QStringLiteral("ZPIS:%1:%2/%3/%4")
      .arg(kind)
      .arg(jed.trimmed(), isp.trimmed(),
           sy_format::Format(double(rbr), QStringLiteral("#####0")).trimmed());
}

QString FiskalniBroj(qint32 rbr, const QString& jed, const QString& isp, const QDate& dat) {
  return QStringList{sy_format::Format(double(rbr), QStringLiteral("#####0")).trimmed(),
                     sy_util::PjedFiskalnaOznaka(jed).trimmed(),
                     sy_util::RispFiskalniBroj(isp).trimmed(),
                     dat.isValid() ? QString::number(dat.year()) : QString()}
      .join(QLatin1Char('/'));
}

QString SpojiKodove(const std::array<QString, 3>& codes) {
  return codes[0].trimmed() + QLatin1Char('|') + codes[1].trimmed() + QLatin1Char('|') +
         codes[2].trimmed();
}

std::array<QString, 3> RazdvojiKodove(const QString& stored) {
  std::array<QString, 3> codes;
  if (stored.isEmpty()) return codes;
  const QStringList parts = stored.split(QLatin1Char('|'));
  for (int i = 0; i < 3 && i < parts.size(); ++i) codes[size_t(i)] = parts[i].trimmed();
  return codes;
}

bool ReobracunUkljucen(const QString& stored, bool companyDefault) {
  const QString s = stored.trimmed().toUpper();
  if (s == QLatin1String("1") || s == QLatin1String("V") || s == QLatin1String("M")) return true;
  if (s == QLatin1String("0")) return false;
  return companyDefault;
}

void DodajUkupno(Totals& t, Recordset& lines, int sign) {
  const auto v = [&](const char* name) {
    const Currency c = money(lines.Fields(QLatin1String(name)).Value());
    return sign < 0 ? Currency() - c : c;
  };
  t[UkPvsp] += v("PPIS_VSP") + v("PPIS_MPVSP");
  t[UkImpr] += v("PPIS_MPVSP");
  t[UkPvbp] += v("PPIS_PVBP");
  t[UkIr] += v("PPIS_IR");
  t[UkIsr] += v("PPIS_ISR");
  t[UkVbp] += v("PPIS_VBP");
  t[UkIp] += v("PPIS_IP");
  t[UkVsp] += v("PPIS_VSP");
}

bool PrikaziStavke(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset& components, Totals* totals, QString* error) {
  *totals = Totals();
  lines.Close();
  lines.Open();
  components.Close();
  components.Open();
  DbConnection* c = conn();
  const QString ppis = PpisTable(), srnl = SrnlTable();
  const auto failed = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (!c || ppis.isEmpty()) return failed(QStringLiteral("Poslovna godina nije zadana."));
  const QVariantList k{key(jed, 4), key(isp, 3), rbr};
  DbResult r;
  if (!c->query(QStringLiteral("SELECT * FROM %1 WHERE PPIS_JED = ? AND PPIS_ISP = ? AND "
                               "PPIS_RBR = ? ORDER BY PPIS_JED, PPIS_ISP, PPIS_RBR, PPIS_POZ, "
                               "AUTOID")
                    .arg(ppis),
                k, r))
    return failed(c->lastError());
  int vp = -1, trid = -1;
  for (int i = 0; i < r.columns.size(); ++i) {
    const QString name = r.columns[i].name.toUpper();
    if (name == QLatin1String("PPIS_VP")) vp = i;
    if (name == QLatin1String("PPIS_TRID")) trid = i;
  }
  for (const auto& row : r.rows) {
    const QString id = trid < 0 ? QString() : tradedb::text(row[trid]);
    if (vp >= 0 && tradedb::text(row[vp]).trimmed().toUpper() == QLatin1String("S") &&
        !id.trimmed().isEmpty()) {
      DbResult parts;
      if (!c->query(QStringLiteral("SELECT * FROM %1 WHERE SRNL_JED = ? AND SRNL_ISP = ? AND "
                                   "SRNL_RBR = ? AND SRNL_TRID = ? ORDER BY SRNL_JED, SRNL_ISP, "
                                   "SRNL_RBR, SRNL_TRID, SRNL_POZ, AUTOID")
                        .arg(srnl),
                    k + QVariantList{key(id, 40)}, parts))
        return failed(c->lastError());
      int poz = 0;
      for (const auto& part : parts.rows) {
        components.AddNew();
        sy_util::RsSetDefaults(components);
        copyRow(parts, part, components);
        components.Fields(QStringLiteral("SRNL_TRID")).SetValue(id);
        components.Fields(QStringLiteral("SRNL_POZ")).SetValue(++poz);
        if (!components.Update()) return failed(components.LastError());
      }
    }
    lines.AddNew();
    sy_util::RsSetDefaults(lines);
    copyRow(r, row, lines);
    lines.Fields(QStringLiteral("PPIS_RUC"))
        .SetValue(double(
            sy_utrg::PostotakRazlike(money(lines.Fields(QStringLiteral("PPIS_NC")).Value()),
                                     money(lines.Fields(QStringLiteral("PPIS_CBP")).Value()))));
    DodajUkupno(*totals, lines);
    if (!lines.Update()) return failed(lines.LastError());
  }
  lines.MoveFirst();
  return true;
}

}  // namespace auxdoc
