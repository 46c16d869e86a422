#include "ledger/bank/izvodstavke.h"

#include <QDateTime>
#include <QSet>

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/documents/openitems.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace izvod {

namespace {

const QString kModule = QStringLiteral("gk_e_is81");

QString kljuc(const QString& code) {
  return code.trimmed().toUpper();
}

QVariant dan(const QDate& d) {
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

struct Polje {
  const char* name;
  int type;
  int size = 0;
};

constexpr Polje kPolja[] = {
    {"TMP_ZISP", AdoType::VarWChar, 3},  {"TMP_ZRBR", AdoType::Single},
    {"TMP_ZDAT", AdoType::Date},         {"TMP_ZTXT", AdoType::VarWChar, 40},
    {"TMP_POZ", AdoType::Single},        {"TMP_DAT", AdoType::Date},
    {"TMP_VPR", AdoType::SmallInt},      {"TMP_KON", AdoType::VarWChar, 8},
    {"TMP_ANS", AdoType::VarWChar, 10},  {"TMP_RAC", AdoType::VarWChar, 20},
    {"TMP_DVO", AdoType::Date},          {"TMP_VAL", AdoType::Date},
    {"TMP_VPL", AdoType::Integer},       {"TMP_KOM", AdoType::VarWChar, 4},
    {"TMP_MJT", AdoType::VarWChar, 10},  {"TMP_TXT", AdoType::VarWChar, 40},
    {"TMP_DUG", AdoType::Currency},      {"TMP_POT", AdoType::Currency},
    {"TMP_STA", AdoType::SmallInt},      {"TMP_NANS", AdoType::VarWChar, 80},
    {"TMP_IBAN", AdoType::VarWChar, 30}, {"TMP_READLINE", AdoType::VarWChar, 4}};

// One line of the record as the builder fills it.
struct Redak {
  Kriteriji k;
  int poz = 0;
  QDate dat, dvo, val;
  int vpr = 0;
  QString kon, ans, rac, kom, mjt, txt, nans, iban, readline;
  int vpl = 0;
  Currency dug, pot;
  int sta = 0;
};

bool dodaj(Recordset& rs, const Redak& r) {
  if (!rs.AddNew()) return false;
  const QVector<QPair<const char*, QVariant>> v = {{"TMP_ZISP", r.k.isp},
                                                   {"TMP_ZRBR", float(r.k.rbr)},
                                                   {"TMP_ZDAT", dan(r.k.dat)},
                                                   {"TMP_ZTXT", r.k.txt},
                                                   {"TMP_POZ", float(r.poz)},
                                                   {"TMP_DAT", dan(r.dat)},
                                                   {"TMP_VPR", r.vpr},
                                                   {"TMP_KON", r.kon},
                                                   {"TMP_ANS", r.ans},
                                                   {"TMP_RAC", r.rac},
                                                   {"TMP_DVO", dan(r.dvo)},
                                                   {"TMP_VAL", dan(r.val)},
                                                   {"TMP_VPL", r.vpl},
                                                   {"TMP_KOM", r.kom},
                                                   {"TMP_MJT", r.mjt},
                                                   {"TMP_TXT", r.txt},
                                                   {"TMP_DUG", QVariant::fromValue(r.dug)},
                                                   {"TMP_POT", QVariant::fromValue(r.pot)},
                                                   {"TMP_STA", r.sta},
                                                   {"TMP_NANS", r.nans},
                                                   {"TMP_IBAN", r.iban},
                                                   {"TMP_READLINE", r.readline}};
  for (const auto& [name, value] : v) {
    RsField f = rs.Fields(QLatin1String(name));
    // Texts from the file are cut to their columns.
    const QVariant cut = value.typeId() == QMetaType::QString && f.DefinedSize() > 0
                             ? QVariant(value.toString().left(f.DefinedSize()))
                             : value;
    if (!f.SetValue(cut)) return false;
  }
  return rs.Update();
}

}  // namespace

bool PostavkeVrste(DbConnection& c, const QString& kind, Postavke* p) {
  QVector<QVariant> row;
  const QString cols = QStringLiteral(
      "FISP_MNI_TIPIZV, FISP_MNI_KTODOB, FISP_MNI_KTODOBEU, FISP_MNI_KTODOBTZ, FISP_MNI_KTOKUP, "
      "FISP_MNI_KTOKUPEU, FISP_MNI_KTOKUPTZ, FISP_MNI_KTOZRN, FISP_MNI_PNB1, FISP_MNI_PNB2, "
      "FISP_MNI_PNB3");
  if (tradedb::firstRow(c, cols, QStringLiteral("FISP"), QStringLiteral("FISP_SIF = ?"),
                        {tradedb::key(kind.left(3), 3)}, &row) != tradedb::Found::Row)
    return false;
  p->isp = kind.left(3).trimmed();
  p->tipizv = tradedb::text(row[0]).trimmed();
  if (p->tipizv.isEmpty()) p->tipizv = QStringLiteral("HUB3");
  const auto t = [&](int i) { return tradedb::text(row[i]).trimmed(); };
  if (!t(1).isEmpty() || !t(4).isEmpty() || !t(7).isEmpty()) {
    p->ktodob = t(1);
    p->ktodobeu = t(2);
    p->ktodobtz = t(3);
    p->ktokup = t(4);
    p->ktokupeu = t(5);
    p->ktokuptz = t(6);
    p->ktozrn = t(7);
  }
  for (int i = 0; i < 3; ++i) p->pnb[i] = tradedb::whole(row[8 + i]) == 1;
  return true;
}

std::unique_ptr<Recordset> TmpRs998() {
  auto rs = std::make_unique<Recordset>();
  for (const Polje& f : kPolja)
    if (!rs->Fields().Append(QLatin1String(f.name), f.type, f.size)) rs.reset();
  if (rs && !rs->Open()) rs.reset();
  if (!rs)
    app().err.Log(-1, QStringLiteral("The statement line record cannot be made."), kModule,
                  QStringLiteral("TmpRs998"), kModule, true);
  return rs;
}

Gradnja::Gradnja(DbConnection& c, const Postavke& p, bool pocetnoStanje)
    : c_(c),
      p_(p),
      // Last year's open items count only without an opening balance, and only where the
      // company has last year's journal.
      prethodna_(!pocetnoStanje && tradedb::tableExists(c, tradedb::yearTable("FPGP", -1)) ? 0
                                                                                           : 1) {}

Gradnja::~Gradnja() = default;

void Gradnja::greska(const QString& why) {
  if (greska_.isEmpty()) greska_ = why;
  app().err.Log(-1, why, kModule, QStringLiteral("StavkaIzvodaDodaj"), kModule, false);
}

void Gradnja::ucitaj(Vrsta vrsta) {
  if (ucitano_) return;
  ucitano_ = true;
  DbResult r;
  if (c_.query(QStringLiteral("SELECT PART_SIF, PART_NAZ, PART_DRZ, PART_IBAN, PART_ZRN FROM PART"),
               {}, r)) {
    partneri_.reserve(r.rows.size());
    for (const auto& row : r.rows) {
      const QString sif = tradedb::text(row[0]).trimmed();
      partneri_.insert(kljuc(sif), {tradedb::text(row[1]), tradedb::text(row[2]).trimmed()});
      const QString iban = IbanSazet(tradedb::text(row[3]));
      if (!iban.isEmpty()) poIbanu_.insert(iban, sif);
      const QString zrn = IbanSazet(tradedb::text(row[4]));
      if (!zrn.isEmpty()) poZrn_.insert(zrn, sif);
    }
  } else {
    greska(c_.lastError());
  }
  if (tradedb::tableExists(c_, QStringLiteral("DZRN"))) {
    if (c_.query(QStringLiteral("SELECT DZRN_PAR, DZRN_IBAN, DZRN_ZRN FROM DZRN"), {}, r)) {
      for (const auto& row : r.rows) {
        const QString par = tradedb::text(row[0]).trimmed();
        const QString iban = IbanSazet(tradedb::text(row[1]));
        if (!iban.isEmpty()) dzrnIban_.insert(iban, par);
        const QString zrn = IbanSazet(tradedb::text(row[2]));
        if (!zrn.isEmpty()) dzrnZrn_.insert(zrn, par);
      }
    } else {
      greska(c_.lastError());
    }
  }
  if (c_.query(QStringLiteral("SELECT DZEM_OZN, DZEM_EUR FROM DZEM"), {}, r)) {
    for (const auto& row : r.rows)
      eu_.insert(kljuc(tradedb::text(row[0]).left(3)), tradedb::whole(row[1]) == 1);
  }
  if (c_.query(QStringLiteral("SELECT FKON_SIF, FKON_ANA FROM FKON") + sy_util::FkonSufiks(), {},
               r)) {
    for (const auto& row : r.rows)
      ana_.insert(kljuc(tradedb::text(row[0]).left(8)), tradedb::whole(row[1]));
  } else {
    greska(c_.lastError());
  }
  // The national XML format has no reference rules.
  if (vrsta == Vrsta::Xml) return;
  for (int n = 0; n < 3; ++n) {
    if (!p_.pnb[size_t(n)]) continue;
    const QString key = QStringLiteral("FISP_MNI_PNB%1:").arg(n + 1) + p_.isp;
    if (!c_.query(QStringLiteral("SELECT DSKFP_KEY_POR, DSKFP_KEY_KON FROM DSKFP WHERE "
                                 "DSKFP_KEY = ? ORDER BY AUTOID"),
                  {tradedb::key(key, 20)}, r)) {
      greska(c_.lastError());
      continue;
    }
    for (const auto& row : r.rows)
      pravila_[size_t(n)].append({tradedb::text(row[0]), tradedb::text(row[1]).trimmed()});
  }
}

QString Gradnja::partnerPoRacunu(const QString& iban, bool zrn) const {
  const QString k = IbanSazet(iban);
  // A partner only when one partner holds the account: of several, none is guessed.
  const auto one = [&](const QMultiHash<QString, QString>& a,
                       const QMultiHash<QString, QString>* b) -> std::pair<int, QString> {
    QSet<QString> codes;
    for (auto it = a.find(k); it != a.end() && it.key() == k; ++it) codes.insert(kljuc(*it));
    if (b)
      for (auto it = b->find(k); it != b->end() && it.key() == k; ++it) codes.insert(kljuc(*it));
    QString first;
    for (auto it = a.find(k); it != a.end() && it.key() == k; ++it) first = it->trimmed();
    if (first.isEmpty() && b)
      for (auto it = b->find(k); it != b->end() && it.key() == k; ++it) first = it->trimmed();
    return {int(codes.size()), first};
  };
  const auto [n, code] = one(poIbanu_, zrn ? &poZrn_ : nullptr);
  if (n == 1) return code;
  if (n > 1) return {};
  const auto [m, par] = one(dzrnIban_, zrn ? &dzrnZrn_ : nullptr);
  return m == 1 ? par : QString();
}

QString Gradnja::kontoPoPozivu(const QString& model, const QString& broj) {
  QString result;
  const QStringList parts = broj.isEmpty() ? QStringList() : broj.split(QLatin1Char('-'));
  const QString m4 = model.leftJustified(4, QLatin1Char(' '), true);
  for (int n = 0; n < 3; ++n) {
    if (!p_.pnb[size_t(n)]) continue;
    const bool has = parts.size() > n;
    const QString wantModel = has ? m4 : QStringLiteral("    ");
    const QString wantPart = has ? parts[n] : QString();
    for (const auto& [por, kon] : pravila_[size_t(n)]) {
      if (por.leftJustified(4, QLatin1Char(' '), true) == wantModel && por.mid(5) == wantPart) {
        result = kon;
        break;
      }
    }
  }
  return result;
}

int Gradnja::analitika(const QString& konto) const {
  return ana_.value(kljuc(konto), -1);
}

bool Gradnja::otvorena(const QString& partner, const QString& konto, bool dug, Currency iznos,
                       QString* rac, QString* kom, QString* txt) {
  const QString key = kljuc(partner) + QLatin1Char('\x1f') + kljuc(konto);
  auto it = otvorene_.find(key);
  if (it == otvorene_.end()) {
    QList<Stavka> items;
    std::unique_ptr<Recordset> rs = sy_tmprs::TmpRsFOST();
    if (rs && (rs->IsOpen() || rs->Open())) {
      const QDate rdo =
          app().company ? QDate::fromString(app().company->CompanyRDo, QStringLiteral("dd.MM.yyyy"))
                        : QDate();
      QString why;
      if (sy_ufin::OtvoreneStavke1(c_, *rs, partner, konto, rdo.isValid() ? rdo : EmptyDate(),
                                   QString(), QString(), 1, 1, prethodna_, QString(), 0, nullptr,
                                   &why)) {
        const int fr = rs->FieldIndex(QStringLiteral("FOST_RAC")),
                  fk = rs->FieldIndex(QStringLiteral("FOST_KOM")),
                  ft = rs->FieldIndex(QStringLiteral("FOST_TXT")),
                  fd = rs->FieldIndex(QStringLiteral("FOST_DUG")),
                  fp = rs->FieldIndex(QStringLiteral("FOST_POT"));
        for (int r = 0; r < rs->VisibleRowCount(); ++r)
          items.append({tradedb::text(rs->ValueAt(r, fr)), tradedb::text(rs->ValueAt(r, fk)),
                        tradedb::text(rs->ValueAt(r, ft)), dbvalue::toCurrency(rs->ValueAt(r, fd)),
                        dbvalue::toCurrency(rs->ValueAt(r, fp))});
      } else {
        greska(why);
      }
    }
    it = otvorene_.insert(key, items);
  }
  for (const Stavka& s : *it) {
    if ((dug ? s.pot : s.dug) != iznos) continue;
    *rac = s.rac;
    *kom = s.kom;
    *txt = s.txt;
    return true;
  }
  return false;
}

void Gradnja::StavkaIzvodaDodaj(Recordset& rs, const Kriteriji& k, const Transakcija& t,
                                Vrsta vrsta, Currency* dug, Currency* pot) {
  ucitaj(vrsta);
  const LedgerSettings& settings = app().session.settings;
  Redak r;
  r.k = k;
  r.poz = ++poz_;
  r.dat = r.dvo = r.val = t.datum;
  const bool d = t.strana == Strana::D, p = t.strana == Strana::P;
  r.vpr = d ? 3 : p ? 4 : 0;
  r.kon = d ? p_.ktodob : p ? p_.ktokup : QString();
  r.vpl = 2;
  r.txt = vrsta == Vrsta::Hub3
              ? t.opis.left(40)
              : (t.opis + QStringLiteral("; ") + t.model + QLatin1Char(' ') + t.broj).left(40);
  (d ? r.dug : r.pot) = t.iznos;
  r.nans = t.naziv;
  r.iban = t.iban.trimmed();
  if (vrsta == Vrsta::Hub3)
    r.readline = QStringLiteral("%1").arg(t.linija, 4, 10, QLatin1Char('0'));

  if (vrsta != Vrsta::Xml && (p_.pnb[0] || p_.pnb[1] || p_.pnb[2])) {
    const QString konto = kontoPoPozivu(t.model, t.broj);
    if (!konto.isEmpty()) {
      r.kon = konto;
      const int ana = analitika(konto);
      if (ana >= 0 && ana < 1) {
        r.vpr = 0;
        r.dvo = r.val = QDate();
        r.sta = 1;
      }
    }
  }
  QString partner;
  if (!r.iban.isEmpty() && !t.nerazdvojena) partner = partnerPoRacunu(r.iban, vrsta == Vrsta::Hub3);
  if (!partner.isEmpty()) {
    const auto found = partneri_.constFind(kljuc(partner));
    if (found != partneri_.cend()) {
      const QString drz = found->drz;
      const bool domaci = drz.isEmpty() ||
                          drz.compare(QLatin1String("HR"), Qt::CaseInsensitive) == 0 ||
                          drz == QLatin1String("HRV");
      if (!domaci && (d || p)) {
        const bool eu = eu_.value(kljuc(drz.left(3)), false);
        r.kon = d ? (eu ? p_.ktodobeu : p_.ktodobtz) : (eu ? p_.ktokupeu : p_.ktokuptz);
      }
    }
    r.ans = partner;
    QString rac, kom, txt;
    if (otvorena(partner, r.kon, d, d ? r.dug : r.pot, &rac, &kom, &txt)) {
      r.rac = rac;
      if (settings.DCFG_FIN_UKOM == 1) r.kom = kom;
      if (settings.DCFG_FIN_POKSR == 1) r.txt = txt;
      r.sta = 1;
    }
    if (vrsta == Vrsta::Hub3)
      r.nans = found != partneri_.cend() ? found->naz.left(80) : QString();
    else if (r.nans.isEmpty() && found != partneri_.cend())
      r.nans = found->naz.left(80);
  }
  if (!dodaj(rs, r)) greska(rs.LastError());
  *dug = r.dug;
  *pot = r.pot;
}

void Gradnja::StavkaVelmorinkaDodaj(Recordset& rs, const Kriteriji& k, const Transakcija& t,
                                    Currency* dug, Currency* pot) {
  ucitaj(Vrsta::Hub3);
  const LedgerSettings& settings = app().session.settings;
  const QString code = p_.velmorinka.left(2) + QLatin1Char('-') + t.broj.trimmed();
  Redak r;
  r.k = k;
  r.poz = ++poz_;
  r.dat = r.dvo = r.val = t.datum;
  r.vpr = 4;
  r.vpl = 2;
  r.txt = t.opis.left(40);
  r.pot = t.iznos;
  r.iban = t.iban.trimmed();
  r.readline = QStringLiteral("%1").arg(t.linija, 4, 10, QLatin1Char('0'));
  // The journal compares the code on its first ten characters, and the line keeps those.
  r.ans = code.left(10);
  QStringList tables;
  if (prethodna_ == 0) tables << tradedb::yearTable("FPGP", -1);
  tables << tradedb::yearTable("FPGP");
  for (const QString& table : tables) {
    QVector<QVariant> row;
    if (tradedb::firstRow(c_, QStringLiteral("FPGP_KON, FPGP_RAC, FPGP_KOM, FPGP_TXT"), table,
                          QStringLiteral("FPGP_ANS = ? AND FPGP_VPR IN (0, 1, 2) ORDER BY AUTOID"),
                          {tradedb::key(code, 10)}, &row) != tradedb::Found::Row)
      continue;
    r.kon = tradedb::text(row[0]).trimmed();
    r.rac = tradedb::text(row[1]).trimmed();
    if (settings.DCFG_FIN_UKOM == 1) r.kom = tradedb::text(row[2]).trimmed();
    if (settings.DCFG_FIN_POKSR == 1) r.txt = tradedb::text(row[3]);
    r.sta = 1;
  }
  const auto found = partneri_.constFind(kljuc(code.left(10)));
  r.nans = found != partneri_.cend() ? found->naz.left(80) : QString();
  if (!dodaj(rs, r)) greska(rs.LastError());
  *dug = r.dug;
  *pot = r.pot;
}

void Gradnja::StavkaBankeDodaj(Recordset& rs, const Kriteriji& k, const QDate& dat,
                               Currency sumaDug, Currency sumaPot, int readline) {
  Redak r;
  r.k = k;
  r.poz = ++poz_;
  r.dat = dat;
  r.kon = p_.ktozrn;
  r.dug = sumaPot;
  r.pot = sumaDug;
  r.sta = 1;
  if (readline > 0) r.readline = QStringLiteral("%1").arg(readline, 4, 10, QLatin1Char('0'));
  if (!dodaj(rs, r)) greska(rs.LastError());
}

}  // namespace izvod
