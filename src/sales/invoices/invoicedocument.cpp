#include "sales/invoices/invoicedocument.h"

#include "codes/codelookup.h"
#include "codes/sy_util_lookups.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_money.h"
#include "core/sy_util_text.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/workingset.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "trade/tradedb.h"

namespace salesinv {

namespace {

using tradedb::key;
using tradedb::text;
using tradedb::whole;

constexpr int White = 0xFFFFFF;

const workingset::Polje kLineFields[] = {
    {"PPRO_POZ", AdoType::Integer, 0},        {"PPRO_VP", AdoType::VarWChar, 1},
    {"PPRO_ART", AdoType::VarWChar, 25},      {"PPRO_NART", AdoType::LongVarWChar, 800},
    {"PPRO_KART", AdoType::VarWChar, 40},     {"PPRO_KPDART", AdoType::VarWChar, 10},
    {"PPRO_JART", AdoType::VarWChar, 4},      {"PPRO_PART", AdoType::Single, 0},
    {"PPRO_STP", AdoType::Single, 0},         {"PPRO_PAK", AdoType::Single, 0},
    {"PPRO_KOL", AdoType::Single, 0},         {"PPRO_POR", AdoType::VarWChar, 3},
    {"PPRO_NC", AdoType::Currency, 0},        {"PPRO_NV", AdoType::Currency, 0},
    {"PPRO_PCBPV", AdoType::Currency, 0},     {"PPRO_PVBPV", AdoType::Currency, 0},
    {"PPRO_PCBP", AdoType::Currency, 0},      {"PPRO_PVBP", AdoType::Currency, 0},
    {"PPRO_IR", AdoType::Currency, 0},        {"PPRO_ISR", AdoType::Currency, 0},
    {"PPRO_CBP", AdoType::Currency, 0},       {"PPRO_VBP", AdoType::Currency, 0},
    {"PPRO_IP", AdoType::Currency, 0},        {"PPRO_CPN", AdoType::Currency, 0},
    {"PPRO_VPN", AdoType::Currency, 0},       {"PPRO_CSP", AdoType::Currency, 0},
    {"PPRO_VSP", AdoType::Currency, 0},       {"PPRO_MPVSP", AdoType::Currency, 0},
    {"PPRO_MPIP", AdoType::Currency, 0},      {"PPRO_MPVBP", AdoType::Currency, 0},
    {"PPRO_SR", AdoType::Single, 0},          {"PPRO_SSR", AdoType::Single, 0},
    {"PPRO_MSR", AdoType::Single, 0},         {"PPRO_RUC", AdoType::Single, 0},
    {"PPRO_V01", AdoType::Single, 0},         {"PPRO_V02", AdoType::Single, 0},
    {"PPRO_V03", AdoType::Single, 0},         {"PPRO_V04", AdoType::Single, 0},
    {"PPRO_V05", AdoType::Single, 0},         {"PPRO_V06", AdoType::Single, 0},
    {"PPRO_V07", AdoType::Single, 0},         {"PPRO_V08", AdoType::Single, 0},
    {"PPRO_V09", AdoType::Single, 0},         {"PPRO_V10", AdoType::Single, 0},
    {"PPRO_ADD", AdoType::LongVarWChar, 800}, {"PPRO_A01", AdoType::VarWChar, 32},
    {"PPRO_A02", AdoType::VarWChar, 32},      {"PPRO_A03", AdoType::VarWChar, 32},
    {"PPRO_A04", AdoType::VarWChar, 32},      {"PPRO_A05", AdoType::VarWChar, 32},
    {"PPRO_A06", AdoType::VarWChar, 32},      {"PPRO_A07", AdoType::VarWChar, 32},
    {"PPRO_A08", AdoType::VarWChar, 32},      {"PPRO_TRID", AdoType::VarWChar, 40},
    {"PPRO_JOB", AdoType::VarWChar, 20}};

const workingset::Polje kComponentFields[] = {
    {"SRNL_TRID", AdoType::VarWChar, 40}, {"SRNL_POZ", AdoType::Integer, 0},
    {"SRNL_I_VP", AdoType::VarWChar, 1},  {"SRNL_I_ART", AdoType::VarWChar, 25},
    {"SRNL_I_POR", AdoType::VarWChar, 3}, {"SRNL_I_STP", AdoType::Single, 0},
    {"SRNL_I_KOL", AdoType::Single, 0},   {"SRNL_I_NC", AdoType::Currency, 0},
    {"SRNL_I_NV", AdoType::Currency, 0},  {"SRNL_I_CBP", AdoType::Currency, 0},
    {"SRNL_I_VBP", AdoType::Currency, 0}, {"SRNL_I_CPN", AdoType::Currency, 0},
    {"SRNL_I_VPN", AdoType::Currency, 0}, {"SRNL_I_CSP", AdoType::Currency, 0},
    {"SRNL_I_VSP", AdoType::Currency, 0}};

constexpr int rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

// Runs the definitions of the codes, all of them even after one failed.
bool tables(SyLibClsDataBase& db, std::initializer_list<const char*> codes) {
  bool ok = true;
  for (const char* code : codes)
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) {
        ok = sy_table::TableByNumber(db, def.number, QString()) && ok;
        break;
      }
  return ok;
}

QVector<QVariant> row(const QString& columns, const QString& table, const QString& condition,
                      const QVariantList& params, tradedb::Found* found = nullptr) {
  QVector<QVariant> r;
  DbConnection* c = tradedb::connection();
  const tradedb::Found f =
      c ? tradedb::firstRow(*c, columns, table, condition, params, &r) : tradedb::Found::Failed;
  if (found) *found = f;
  if (f != tradedb::Found::Row) r.clear();
  return r;
}

}  // namespace

int Year() {
  return codelookup::businessYear().toInt();
}

QString ZproTable() {
  return Family.HeaderTable();
}

std::unique_ptr<Recordset> TmpRs991() {
  // Prices of six decimals keep them in the working set: the list price is a double then.
  std::vector<workingset::Polje> fields(std::begin(kLineFields), std::end(kLineFields));
  if (app().session.settings.DCFG_TRG_BRDECMJE == 6)
    for (workingset::Polje& f : fields)
      if (qstrcmp(f.name, "PPRO_PCBP") == 0) f.type = AdoType::Double;
  return workingset::Novi(fields, QStringLiteral("pr_e_rac1"), "TmpRs991");
}

std::unique_ptr<Recordset> TmpRs994() {
  return workingset::Novi(kComponentFields, QStringLiteral("pr_e_rac1"), "TmpRs994");
}

bool TabliceOk() {
  if (app().CheckTableExist != 1) return true;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  if (!tables(*db, {"PJED", "RISP", "PART", "DAOT", "DART", "DPOR", "DCIJ", "KOME", "DVAL",
                    "DTXT", "DVPL", "DVPS", "DOBR", "DRZP", "ZPRE", "PPRE", "ZPRO", "PPRO",
                    "ZOTP", "ZIOT", "ZDOK", "PDOK", "KPRI", "KPRK", "KPRC"}))
    return false;
  if (!tables(*db, {"SCFG", "DPOS", "DUGO", "SFRN", "SYSL", "SSER", "SRNL", "SETZRN"}))
    return false;
  SyLibClsDataBase* registry = dreg::RegistryDatabase();
  return registry && sy_table::Table205(*registry);
}

QStringList IspraveFiltera() {
  QStringList out{QStringLiteral("<Sve>")};
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT RISP_SIF, RISP_NAZ, RISP_OPI, RISP_VRS, RISP_FISTIP, "
                                     "RISP_AKT FROM RISP WHERE (RISP_VRS = 121 OR RISP_VRS = 122) "
                                     "AND RISP_AKT = 0"),
                      {}, r))
    return out;
  for (const auto& k : r.rows) {
    if (whole(k[5]) != 0 || (whole(k[3]) != 121 && whole(k[3]) != 122)) continue;
    QString e =
        sy_util::FixLen(text(k[0]), 3) + QStringLiteral(" - ") + text(k[1]) + QLatin1Char(' ');
    if (!text(k[2]).trimmed().isEmpty()) e += QLatin1Char('(') + text(k[2]) + QLatin1Char(')');
    if (whole(k[4]) == 1) e += QStringLiteral("(B2C)");
    if (whole(k[4]) == 2) e += QStringLiteral("(B2B)");
    out << e;
  }
  return out;
}

qint32 SljedeciBroj(const QString& jed, const QString& isp) {
  return docfamily::SljedeciBroj(Family, jed, isp);
}

bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return docfamily::BrojPostoji(Family, jed, isp, rbr);
}

QDate DanUGodini(const QDate& today, int year) {
  const QDate d(year, today.month(), today.day());
  return d.isValid() ? d : QDate(year, 3, 1);
}

int BojaRetka(int color) {
  switch (color) {
    case 1:
      return rgb(0, 255, 0);
    case 2:
      return rgb(255, 0, 0);
    case 3:
      return rgb(0, 0, 255);
    default:
      return White;
  }
}

std::optional<int> BojaStatusa(const QString& erstatus) {
  const QString s = erstatus.left(2);
  const auto in = [&s](std::initializer_list<const char*> codes) {
    for (const char* c : codes)
      if (s == QLatin1String(c)) return true;
    return false;
  };
  if (in({"10", "20", "1-", "2-"})) return rgb(250, 250, 0);
  if (in({"30", "3-"})) return rgb(0, 172, 229);
  if (in({"40", "4-", "5-", "7-", "8-", "AP"})) return rgb(28, 186, 99);
  if (in({"45"})) return rgb(120, 120, 120);
  if (in({"50", "6-", "9-"})) return rgb(255, 0, 0);
  if (in({"RE"}))
    return erstatus.startsWith(QLatin1String("REJECTED")) ? rgb(255, 0, 0) : rgb(28, 186, 99);
  return std::nullopt;
}

QHash<QString, int> OznakeBoja() {
  QHash<QString, int> out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT DSIF_VRS, DSIF_SIF, DSIF_BCK FROM DSIF WHERE "
                                     "DSIF_VRS = ? ORDER BY DSIF_VRS, DSIF_SIF"),
                      {key(QStringLiteral("PRO"), 10)}, r))
    return out;
  for (const auto& k : r.rows)
    if (!out.contains(text(k[1]).trimmed())) out.insert(text(k[1]).trimmed(), whole(k[2]));
  return out;
}

QVector<MenuItem> Izbornik(bool fisFis, bool editel, bool b2b, bool pesticidi,
                           const QStringList& available) {
  QVector<MenuItem> m;
  const auto item = [&](const char* k, const char* caption) {
    const QString key = QLatin1String(k);
    m.append({key, QString::fromUtf8(caption), false, !available.contains(key)});
  };
  const auto line = [&m] { m.append({{}, {}, true, false}); };
  item("add", "&Dodaj novu ispravu [F9]");
  item("edit", "&Ispravi označenu ispravu [F4]");
  item("del", "&Obriši označenu ispravu [F8]");
  line();
  item("view", "&Uvid u označenu ispravu [F3]");
  item("clone", "&Kloniraj označenu ispravu u tekuću poslovnu godinu [F2]");
  item("storno", "&Storniraj označenu ispravu");
  line();
  item("napomena", "&Dodaj/ispravi napomenu za označenu ispravu");
  line();
  item("print", "&Ispiši označenu ispravu [F5]");
  line();
  item("print_fbl", "&Ispiši uplatnicu");
  item("print_edek", "&Ispiši etikete deklaracija za označenu ispravu");
  line();
  item("email", "&Pošalji PDF datoteku na e-mail adresu");
  line();
  item("lock", "&Zaključaj označenu ispravu");
  item("unlock", "&Otključaj označenu ispravu");
  line();
  item("addfin", "&Financijsko knjigovodstvo - kreiranje temeljnice");
  item("editfin", "&Financijsko knjigovodstvo - ispravak temeljnice");
  item("delfin", "&Financijsko knjigovodstvo - brisanje temeljnice");
  line();
  item("addfinbla", "&Financijska blagajna - kreiranje uplatnice");
  line();
  item("racun", "&Kreiranje računa iz označene isprave");
  item("intrastat", "&Kreiranje intrastat isprave iz označene isprave");
  line();
  item("racun_fr_b2c", "Fiskalizacija računa 1.0 (B2C)");
  if (!fisFis) m.last().greyed = true;
  line();
  item("eracun_send", "eračun - pošalji označenu e-ispravu");
  item("eracun_sendcopy", "eračun - pošalji kopiju označene e-isprave");
  item("eracun_reportdocument", "eračun - eIzvještavanje o isporuci bez izdavanja e-isprave");
  item("eracun_ispisi", "eračun - odustani od slanja e-isprave");
  item("eracun_getstatusbyid", "eračun - provjeri status označene e-isprave");
  item("eracun_getstatus", "eračun - provjeri status svih e-isprava poslanih u razdoblju");
  item("eracun_sserlog", "eračun - pregled povijesti statusa označene e-isprave");
  item("eracun_handedit", "eračun - ručni ispravak STATUSA i ID-a poslane e-isprava");
  item("eracun_sendall", "eračun - pošalji e-isprave prema selekciji");
  item("eracun_validation", "eračun - validacija e-isprava");
  if (editel) {
    line();
    item("editeleracun_createxml", "EDITEL - pošalji označenu e-ispravu");
    item("editeleracun_handedit", "EDITEL - ručni ispravak STATUSA i ID-a poslane e-isprava");
    item("editeleracun_sserlog", "EDITEL - pregled povijesti statusa označene e-isprave");
  }
  if (b2b) {
    line();
    item("b2beracun_send", "B2B - pošalji označenu e-ispravu");
    item("b2beracun_handedit", "B2B - ručni ispravak STATUSA i ID-a poslane e-isprava");
    item("b2beracun_sserlog", "B2B - pregled statusa označene e-isprave");
  }
  line();
  item("monrisinglepos_epay", "ePay - online plaćanje karticom");
  if (pesticidi) {
    line();
    item("spmfis_sales", "FIS - pošalji označenu ispravu");
    item("spmfis_syslog", "FIS - syslog");
  }
  line();
  item("refresh", "&Osvježi tabelu");
  return m;
}

Jedinica JedinicaPodaci(const QString& jed) {
  Jedinica j;
  const QVector<QVariant> r = row(QStringLiteral("PJED_TIP, PJED_NIC"), QStringLiteral("PJED"),
                                  QStringLiteral("PJED_SIF = ?"), {key(jed, 4)});
  const int tip = r.isEmpty() ? 0 : whole(r[0]);
  const int nic = r.isEmpty() ? 0 : whole(r[1]);
  j.tip = tip <= 0 ? 1 : tip;
  const bool retail = j.tip == 5 || j.tip == 6;
  j.nic = nic > 0 ? nic : retail ? 2 : 1;
  j.vpl = retail ? QStringLiteral("Gotovina") : QStringLiteral("Transakcijski račun");
  return j;
}

Vrsta VrstaPodaci(const QString& isp, const QString& jed) {
  Vrsta v;
  const QVector<QVariant> r = row(
      QStringLiteral("RISP_VRS, RISP_APRE, RISP_UJED, RISP_TIP, RISP_PCBP, RISP_FISTIP, RISP_VPL, "
                     "RISP_TXT, RISP_OVAL, RISP_PDVK_2PDVOBR, RISP_PDVK_Z, RISP_ERACUNTIP, "
                     "RISP_ERACUNPROFILEID"),
      QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(isp, 3)});
  if (r.isEmpty()) return v;
  v.vrs = whole(r[0]);
  if (v.vrs != 121 && v.vrs != 122) {
    v.ishod = Vrsta::Nedozvoljena;
    return v;
  }
  if (whole(r[1]) == 1 && sy_util::FixLen(text(r[2]), 4) != sy_util::FixLen(jed, 4)) {
    v.ishod = Vrsta::Prezaduzenje;
    return v;
  }
  v.ishod = Vrsta::Dozvoljena;
  v.tip = whole(r[3]);
  v.pcbp = whole(r[4]);
  v.fistip = whole(r[5]);
  v.vpl = text(r[6]).trimmed();
  v.txt = text(r[7]).trimmed();
  v.oval = text(r[8]).trimmed();
  v.pdvObr = r[9].isNull() ? -1 : whole(r[9]);
  v.pdvZ = whole(r[10]);
  v.eracunTip = text(r[11]).trimmed();
  v.eracunProfil = text(r[12]).trimmed();
  return v;
}

QString PorukaNedozvoljeneVrste(int vrs) {
  return QStringLiteral("Vrsta isprave ") + QString::number(vrs) +
         QStringLiteral(" nije dozvoljena!\r\nDozvoljene vrste isprave su 121 i 122\r\n");
}

QString PorukaPrezaduzenja() {
  return QStringLiteral(
      "Za unešenu ispravu definirano je automatsko prezaduženje!\r\nUlazna poslovna jedinica u "
      "definiciji prezaduženja nije jednaka šifri poslovne jedinice!\r\n");
}

bool VrstaNeaktivna(const QString& isp) {
  const QVector<QVariant> r = row(QStringLiteral("RISP_AKT"), QStringLiteral("RISP"),
                                  QStringLiteral("RISP_SIF = ?"), {key(isp, 3)});
  return !r.isEmpty() && whole(r[0]) == 1;
}

bool PartnerNeaktivan(const QString& par) {
  const QVector<QVariant> r = row(QStringLiteral("PART_AKT"), QStringLiteral("PART"),
                                  QStringLiteral("PART_SIF = ?"), {key(par, 10)});
  return !r.isEmpty() && whole(r[0]) == 1;
}

int PdvObracun(int kindValue, const QString& drz, std::optional<int> dzemEur, bool dzemFailed) {
  if (kindValue != 0) return kindValue;
  if (sy_util::DomesticCountry(drz)) return 0;
  if (dzemFailed) return 3;
  return dzemEur == 1 ? 3 : 9;
}

Partner PartnerPodaci(const QString& par, const QString& isp) {
  Partner p;
  DbConnection* c = tradedb::connection();
  DbResult r;
  // One statement for every keystroke: the partner, its first delivery address, its
  // country's EU flag and the kind's own VAT row.
  if (!c ||
      !c->query(
          QStringLiteral("SELECT PART_NAZ, PART_SN, PART_OPI, PART_ULI, PART_DRZ, PART_PTT, "
                         "PART_MJE, PART_VAL, PART_VPL, PART_TXT, PART_OIB, PART_BUGO, "
                         "PART_RSUSTAV, PART_ORAB, PART_RGRU, PART_ERACUN, PART_LIM, PART_KUPGRA, "
                         "PART_BDAN, (SELECT MIN(DAOT_SIF) FROM DAOT WHERE DAOT_PAR = PART_SIF), "
                         "(SELECT MAX(DZEM_EUR) FROM DZEM WHERE DZEM_OZN = PART_DRZ), "
                         "(SELECT COUNT(*) FROM DZEM WHERE DZEM_OZN = PART_DRZ), "
                         "(SELECT MAX(RISP_PDVK_2PDVOBR) FROM RISP WHERE RISP_SIF = ?) "
                         "FROM PART WHERE PART_SIF = ?"),
          {key(isp, 3), key(par, 10)}, r) ||
      r.rows.isEmpty())
    return p;
  const QVector<QVariant>& k = r.rows[0];
  p.found = true;
  p.naz = text(app().session.settings.DCFG_TRG_PAR_SN == 1 ? k[1] : k[0]);
  p.opi = text(k[2]);
  p.uli = text(k[3]);
  p.drz = text(k[4]);
  p.ptt = text(k[5]);
  p.mje = text(k[6]);
  p.val = text(k[7]).trimmed();
  p.vpl = text(k[8]).trimmed();
  p.txt = text(k[9]);
  p.oib = text(k[10]);
  p.bugo = text(k[11]);
  p.rsustav = k[12].isNull() || text(k[12]).trimmed().isEmpty() ? 1 : whole(k[12]);
  p.orab = tradedb::num(k[13]);
  p.rgru = whole(k[14]);
  p.eracun = whole(k[15]);
  p.lim = tradedb::num(k[16]);
  p.kupgra = whole(k[17]);
  p.bdan = whole(k[18]);
  p.pri = text(k[19]).trimmed();
  const bool inDzem = whole(k[21]) > 0;
  p.pdvObr = PdvObracun(whole(k[22]), p.drz,
                        inDzem ? std::optional<int>(whole(k[20])) : std::nullopt, false);
  return p;
}

std::optional<int> PdvOdbitak(const QString& orac) {
  bool ok = false;
  const int v = orac.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return v == 2 ? 1 : 0;
}

double Tecaj(const QString& oval) {
  const QVector<QVariant> r = row(QStringLiteral("DVAL_STEC"), QStringLiteral("DVAL"),
                                  QStringLiteral("DVAL_OZN = ?"), {key(oval, 3)});
  return r.isEmpty() ? 1 : tradedb::num(r[0]);
}

Komercijalist KomercijalistPodaci(const QString& kom) {
  Komercijalist k;
  const QVector<QVariant> r = row(QStringLiteral("KOME_NAZ, KOME_AKT"), QStringLiteral("KOME"),
                                  QStringLiteral("KOME_SIF = ?"), {key(kom, 4)});
  if (r.isEmpty()) return k;
  k.found = true;
  k.naz = text(r[0]);
  k.akt = whole(r[1]) == 1;
  return k;
}

QString TekstPodaci(const QString& txt) {
  const QVector<QVariant> r = row(QStringLiteral("DTXT_MTXT"), QStringLiteral("DTXT"),
                                  QStringLiteral("DTXT_SIF = ?"), {key(txt, 10)});
  return r.isEmpty() ? QString() : text(r[0]);
}

QString NazivPrimatelja(const QString& par, const QString& pri) {
  const QVector<QVariant> r =
      row(QStringLiteral("DAOT_NAZ"), QStringLiteral("DAOT"),
          QStringLiteral("DAOT_PAR = ? AND DAOT_SIF = ?"), {key(par, 10), key(pri, 10)});
  return r.isEmpty() ? QString() : text(r[0]);
}

std::optional<int> BojaOznake(const QString& code) {
  if (code.trimmed().isEmpty()) return std::nullopt;
  const QVector<QVariant> r = row(QStringLiteral("DSIF_BCK"), QStringLiteral("DSIF"),
                                  QStringLiteral("DSIF_VRS = ? AND DSIF_SIF = ?"),
                                  {key(QStringLiteral("PRO"), 10), key(code.trimmed(), 10)});
  if (r.isEmpty() || whole(r[0]) == 0) return std::nullopt;
  return whole(r[0]);
}

QStringList Ugovori(const QString& bugo) {
  QStringList out;
  if (bugo.trimmed().isEmpty()) return out;
  for (QString piece : bugo.split(QLatin1Char('|'))) {
    piece = piece.trimmed();
    if (piece.size() >= 2 && piece.startsWith(QLatin1Char('"')) && piece.endsWith(QLatin1Char('"')))
      piece = piece.mid(1, piece.size() - 2).trimmed();
    out << piece;
  }
  return out;
}

std::optional<Narudzba> NarudzbaReferenca(const QString& typed) {
  bool ok = false;
  const qint64 n = typed.trimmed().toLongLong(&ok);
  if (!ok || n > 999999) return std::nullopt;
  const QString ziot = tradedb::yearTable("ZIOT");
  if (ziot.isEmpty()) return std::nullopt;
  const QVector<QVariant> r = row(QStringLiteral("ZIOT_JED, ZIOT_ISP, ZIOT_RBR, ZIOT_DAT"), ziot,
                                  QStringLiteral("ZIOT_RBR = ?"), {qint32(n)});
  if (r.isEmpty()) return std::nullopt;
  Narudzba o;
  o.referenca = text(r[0]).trimmed() + QLatin1Char('/') + text(r[1]).trimmed() + QLatin1Char('/') +
                sy_format::Format(whole(r[2]), QStringLiteral("######")).trimmed();
  o.datum = r[3].isNull() ? QVariant() : QVariant(tradedb::date(r[3]));
  return o;
}

QString ReferencaTablica(const QDate& refDate, QString* message) {
  // The year names a table: only a four-digit year of an existing table is used.
  const int year = refDate.isValid() ? refDate.year() : Year();
  const QString table = QStringLiteral("ZPRO") + QString::number(year);
  DbConnection* c = tradedb::connection();
  if (year >= 1000 && year <= 9999 && c && tradedb::tableExists(*c, table)) return table;
  if (message) *message = QStringLiteral("Tabela ") + table + QStringLiteral(" ne postoji!");
  return QString();
}

std::unique_ptr<Recordset> Reference(const QString& table) {
  auto rs = std::make_unique<Recordset>();
  if (!app().dbCompany ||
      !rs->Open(QStringLiteral("SELECT * FROM %1 ORDER BY ZPRO_JED, ZPRO_ISP, ZPRO_RBR").arg(table),
                *app().dbCompany))
    return nullptr;
  return rs;
}

QString PozivNaBroj(const QString& form, const QString& jed, const QString& isp, qint32 rbr,
                    const QString& par) {
  const QStringList p = sy_util::PozivNaBrojIsprave(form, jed, isp, QString::number(rbr), par);
  if (p.size() < 4 || p[0].trimmed().isEmpty()) return QString();
  return sy_util::PozivNaBrojModel(p[0], p[1], p[2], p[3]);
}

namespace {

QStringList column(const QString& sql) {
  QStringList out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (c && c->query(sql, {}, r))
    for (const auto& k : r.rows) out << text(k[0]);
  return out;
}

}  // namespace

QString FormatCijene(int decimals) {
  if (decimals == 0) decimals = 4;
  if (decimals < 2) return QString();
  const QString part = decimals == 2
                           ? QStringLiteral("00##")
                           : QStringLiteral("00") + QString(decimals - 2, QLatin1Char('#'));
  return QStringLiteral("###,###,##0.") + part + QStringLiteral(";;#;#");
}

bool DobrRed(const QString& form) {
  DbConnection* c = tradedb::connection();
  if (!c || form.trimmed().isEmpty()) return false;
  // The row is only added when none exists, so a second one is never made.
  tradedb::RowInserter in(*c, QStringLiteral("DOBR"));
  bool inserted = false;
  const tradedb::Found f =
      tradedb::firstRow(*c, QStringLiteral("DOBR_SIF"), QStringLiteral("DOBR"),
                        QStringLiteral("DOBR_SIF = ?"), {key(form, 10)}, nullptr);
  if (f == tradedb::Found::Row) return true;
  if (f == tradedb::Found::Failed) return false;
  return in.insert({{"DOBR_SIF", form.trimmed()},
                    {"DOBR_NAZ", QStringLiteral("Račun")},
                    {"DOBR_HRTFW", 12240},
                    {"DOBR_BRTFW", 12240},
                    {"DOBR_FRTFW", 12240},
                    {"DOBR_HRTFH", 2160},
                    {"DOBR_BRTFH", 1440},
                    {"DOBR_FRTFH", 1440}},
                   true, &inserted);
}

QStringList NaciniOtpreme() {
  const QString zpro = ZproTable();
  if (zpro.isEmpty()) return {};
  return column(QStringLiteral("SELECT DISTINCT ZPRO_NOTP FROM %1 ORDER BY ZPRO_NOTP").arg(zpro));
}

QStringList AktivniKorisnici() {
  return column(QStringLiteral("SELECT SUSR_NAZ FROM SUSR WHERE SUSR_AKT <> 1 ORDER BY SUSR_NAZ"));
}

QString DomacaValuta() {
  return sy_util::IsGodinaEur() ? QStringLiteral("EUR") : QStringLiteral("KN");
}

}  // namespace salesinv
