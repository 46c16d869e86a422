#include "ledger/bank/izvoduvoz.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_companydate.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/documents/journalheader.h"
#include "ledger/documents/openitems.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace izvod {

namespace {

const QString kModule = QStringLiteral("gk_e_is81");
// The write right of the partner register.
const QString kPravoPartneri = QStringLiteral("200103");

void upozori(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

bool pitaj(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) ==
         SyLibClsMsg::Yes;
}

QVariant polje(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

int godina() {
  const int y = app().company ? app().company->CompanyGod.toInt() : 0;
  return y > 0 ? y : QDate::currentDate().year();
}

}  // namespace

Uvoz::Uvoz(DbConnection& c) : c_(c), stavke_(TmpRs998()) {
  if (!stavke_) stavke_ = std::make_unique<Recordset>();
}

Uvoz::~Uvoz() = default;

void Uvoz::Otvori(const QString& kind) {
  postavke = Postavke();
  const QString y = app().company ? app().company->CompanyGod : QString();
  postavke.velmorinka = y.right(2);
  PostavkeVrste(c_, kind, &postavke);
  postavke.isp = kind.left(3).trimmed();
  kriteriji = Kriteriji();
  kriteriji.isp = kind.left(3).trimmed();
  kriteriji.rbr = SljedeciBrojIsprave(kriteriji.isp);
  kriteriji.dat = sy_util::DefaultDatum();
  pocetno_ = sy_ufin::PostojiFinKnjigovodstvo(c_);
}

void Uvoz::VrstaPromijenjena(const QString& kind) {
  kriteriji.isp = kind.trimmed();
  Postavke p = postavke;
  if (PostavkeVrste(c_, kind, &p)) postavke = p;
  kriteriji.rbr = SljedeciBrojIsprave(kind);
}

qint32 Uvoz::SljedeciBrojIsprave(const QString& kind) {
  return ledger::SljedeciBroj(c_, kind.left(3).trimmed());
}

bool Uvoz::postavkeIspravne(Polje* focus) {
  const auto fail = [&](Polje p) {
    *focus = p;
    return false;
  };
  if (!sy_util::CheckSifTemeljnica(postavke.isp) || !sy_util::CheckTemeljnicaAktivna(postavke.isp))
    return fail(Polje::IspIzvoda);
  if (!sy_util::CheckKonto(postavke.ktodob, 0)) return fail(Polje::KontoDob);
  if (!sy_util::CheckKonto(postavke.ktokup, 0)) return fail(Polje::KontoKup);
  if (!sy_util::CheckKonto(postavke.ktozrn, 0)) return fail(Polje::KontoZrn);
  return true;
}

void Uvoz::reset() {
  pregled_.clear();
  dug_ = pot_ = Currency();
  stavke_ = TmpRs998();
  if (!stavke_) stavke_ = std::make_unique<Recordset>();
  izvodi_.clear();
  kreiranje_ = false;
}

// A statement of another account than the company's is taken only when the user says so.
bool Uvoz::racunIzvoda(const Datoteka& d) {
  const QString firma = IbanSazet(app().company ? app().company->CompanyIban : QString());
  QSet<QString> asked;
  for (const Izvod& iz : d.izvodi) {
    if (iz.racun.isEmpty() || iz.racun == firma || asked.contains(iz.racun)) continue;
    asked.insert(iz.racun);
    if (!pitaj(QStringLiteral("Račun izvoda %1 nije račun tvrtke %2!\r\nNastavak?")
                   .arg(iz.racun, firma.isEmpty() ? QStringLiteral("(nije upisan)") : firma)))
      return false;
  }
  return true;
}

bool Uvoz::vecUcitan(const Datoteka& d) {
  for (const Izvod& iz : d.izvodi) {
    const ledger::UcitaniIzvod u{iz.racun, iz.kljuc, iz.datum};
    QString isprava, why;
    if (!ledger::IzvodUcitan(c_, u, &isprava, &why)) {
      app().err.Log(-1, why, kModule, QStringLiteral("Ucitaj"), kModule, true);
      upozori(why);
      return true;
    }
    if (!isprava.isEmpty()) {
      upozori(ledger::IzvodZauzetPoruka(u, isprava));
      return true;
    }
  }
  return false;
}

Uvoz::Polje Uvoz::Ucitaj(const QString& path) {
  const QFileInfo info(path);
  if (path.trimmed().isEmpty() || !info.isFile()) {
    upozori(QStringLiteral("Datoteka nije pronađena!"));
    return Polje::Datoteka;
  }
  Polje focus = Polje::Nijedno;
  if (!postavkeIspravne(&focus)) return focus;
  if (info.size() > kNajvecaDatoteka) {
    upozori(QStringLiteral("Datoteka %1 je prevelika za izvod banke!").arg(path));
    return Polje::Datoteka;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    upozori(QStringLiteral("Učitavanje datoteke %1 nije uspjelo!").arg(path));
    return Polje::Datoteka;
  }
  const QByteArray bytes = f.read(kNajvecaDatoteka + 1);
  const Vrsta vrsta = postavke.tipizv == QLatin1String("HUB3")  ? Vrsta::Hub3
                      : postavke.tipizv == QLatin1String("XML") ? Vrsta::Xml
                                                                : Vrsta::Camt;
  const QStringList retci = Retci(bytes, vrsta);
  const Datoteka d = vrsta == Vrsta::Hub3  ? UcitajIzvodTxt(retci)
                     : vrsta == Vrsta::Xml ? UcitajIzvodXml(bytes, godina())
                                           : UcitajIzvodCamt(bytes, godina());
  if (d.neprepoznata) {
    reset();
    upozori(QStringLiteral("Sadržaj datoteke nije prepoznat kao elektronički izvod banke!"));
    return Polje::Datoteka;
  }
  if (!d.greska.isEmpty()) {
    upozori(QStringLiteral("Učitavanje datoteke %1 nije uspjelo!\r\n%2").arg(path, d.greska));
    return Polje::Datoteka;
  }
  // HUB3 records carry neither the statement's account nor its currency: nothing to check.
  if (vrsta != Vrsta::Hub3 && !racunIzvoda(d)) return Polje::Datoteka;
  if (vecUcitan(d)) return Polje::Datoteka;

  reset();
  pregled_ = izvod::Pregled(retci);
  napuni(d);
  if (stavke_->RecordCount() > 0) stavke_->MoveFirst();
  if (!d.neknjizene.isEmpty())
    app().msg.MsgBox(QStringLiteral("Stavke izvoda koje nisu proknjižene (status nije BOOK) nisu "
                                    "preuzete: %1\r\n%2")
                         .arg(d.neknjizene.size())
                         .arg(d.neknjizene.join(QStringLiteral("\r\n"))),
                     SyLibClsMsg::Information, app().appTitle);
  if (stavke_->RecordCount() == 0) {
    upozori(QStringLiteral(
        "U učitanoj datoteci nije pronađen niti jedan zapis!\r\nProvjerite tip i sadržaj "
        "datoteke!\r\n"));
    return Polje::Datoteka;
  }
  kreiranje_ = true;
  return Polje::Grid;
}

void Uvoz::napuni(const Datoteka& d) {
  Gradnja g(c_, postavke, pocetno_);
  Recordset& rs = *stavke_;
  Currency sviDug, sviPot;
  const auto naIzvod = [&](const Izvod& iz) {
    bool ok = false;
    const int rbr = iz.broj.toInt(&ok);
    if (ok && d.vrsta != Vrsta::Hub3) kriteriji.rbr = rbr;
    kriteriji.dat = iz.datum;
    // The period's own message; the lines are made all the same.
    sy_util::CheckDatumRazdoblje(iz.datum, -1);
  };
  for (int i = 0; i < d.izvodi.size(); ++i) {
    const Izvod& iz = d.izvodi[i];
    if (d.vrsta != Vrsta::Hub3) naIzvod(iz);
    Currency izDug, izPot;
    for (const Transakcija& t : d.stavke) {
      if (t.izvod != i) continue;
      Currency dug, pot;
      if (d.vrsta == Vrsta::Hub3 && t.strana == Strana::P && app().session.settings.DCFG_KOR == 48)
        g.StavkaVelmorinkaDodaj(rs, kriteriji, t, &dug, &pot);
      else
        g.StavkaIzvodaDodaj(rs, kriteriji, t, d.vrsta, &dug, &pot);
      izDug += dug;
      izPot += pot;
    }
    dug_ += izDug;
    pot_ += izPot;
    sviDug += izDug;
    sviPot += izPot;
    // A HUB3 statement closes with its own bank line at its end record.
    if (d.vrsta == Vrsta::Hub3 && iz.zavrsetak > 0) {
      g.StavkaBankeDodaj(rs, kriteriji, iz.datum, izDug, izPot, iz.zavrsetak);
      dug_ += izPot;
      pot_ += izDug;
    }
    izvodi_ << ledger::UcitaniIzvod{iz.racun, iz.kljuc, iz.datum};
  }
  if (d.vrsta != Vrsta::Hub3 && rs.RecordCount() > 0) {
    g.StavkaBankeDodaj(rs, kriteriji, kriteriji.dat, sviDug, sviPot, 0);
    dug_ += sviPot;
    pot_ += sviDug;
  }
  if (d.vrsta == Vrsta::Hub3 && rs.RecordCount() > 0 && !d.izvodi.isEmpty())
    naIzvod(d.izvodi.back());
  if (!g.greska().isEmpty())
    app().err.Log(-1, g.greska(), kModule, QStringLiteral("Ucitaj"), kModule, false);
}

void Uvoz::Promjena(Currency dug, Currency pot) {
  dug_ += dug;
  pot_ += pot;
}

bool Uvoz::Kreiraj(Polje* focus) {
  const auto fail = [&](Polje p) {
    *focus = p;
    return false;
  };
  if (!sy_util::CheckSifTemeljnica(kriteriji.isp) ||
      !sy_util::CheckTemeljnicaAktivna(kriteriji.isp))
    return fail(Polje::Isp);
  if (kriteriji.rbr <= 0) {
    upozori(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    return fail(Polje::Rbr);
  }
  if (!kriteriji.dat.isValid() || IsEmptyDate(kriteriji.dat)) {
    upozori(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    return fail(Polje::Dat);
  }
  if (!sy_util::CheckDatumRazdoblje(kriteriji.dat, -1)) return fail(Polje::Dat);
  Recordset& rs = *stavke_;
  // Lines on an account with analytics but without a partner are asked about once.
  QHash<QString, int> ana;
  DbResult r;
  if (c_.query(QStringLiteral("SELECT FKON_SIF, FKON_ANA FROM FKON") + sy_util::FkonSufiks(), {},
               r))
    for (const auto& row : r.rows)
      ana.insert(tradedb::text(row[0]).left(8).trimmed().toUpper(), tradedb::whole(row[1]));
  for (int i = 0; i < rs.VisibleRowCount(); ++i) {
    const QString kon = tradedb::text(rs.ValueAt(i, rs.FieldIndex(QStringLiteral("TMP_KON"))));
    const QString ans = tradedb::text(rs.ValueAt(i, rs.FieldIndex(QStringLiteral("TMP_ANS"))));
    if (ana.value(kon.trimmed().toUpper(), 0) > 0 && ans.trimmed().isEmpty()) {
      if (!pitaj(
              QStringLiteral("Na nekim pozicijama nije definirana analitička šifra!\r\nNastavak?")))
        return fail(Polje::Nijedno);
      break;
    }
  }
  if (!pitaj(QStringLiteral("Kreiranje temeljnice izvoda banke?"))) return fail(Polje::Datoteka);
  ibani();
  for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
    rs.Fields(QStringLiteral("TMP_ZISP")).SetValue(kriteriji.isp.left(3));
    rs.Fields(QStringLiteral("TMP_ZRBR")).SetValue(float(kriteriji.rbr));
    rs.Fields(QStringLiteral("TMP_ZDAT")).SetValue(QDateTime(kriteriji.dat, QTime(0, 0)));
    rs.Fields(QStringLiteral("TMP_ZTXT")).SetValue(kriteriji.txt.left(40));
    rs.Update();
  }
  if (rs.RecordCount() > 0) rs.MoveFirst();
  return true;
}

// The partners' IBANs the statement teaches: an empty PART_IBAN is filled, a different one
// is never overwritten (the account is added to the partner's bank accounts instead); the
// user sees the list first and every write is one unit of work.
bool Uvoz::ibani() {
  struct Upis {
    QString par, naz, iban;
    bool dzrn = false;
  };
  QList<Upis> upisi;
  QSet<QString> seen;
  Recordset& rs = *stavke_;
  const bool dzrnPostoji = tradedb::tableExists(c_, QStringLiteral("DZRN"));
  for (int i = 0; i < rs.VisibleRowCount(); ++i) {
    const QString ans =
        tradedb::text(rs.ValueAt(i, rs.FieldIndex(QStringLiteral("TMP_ANS")))).trimmed();
    const QString iban =
        IbanSazet(tradedb::text(rs.ValueAt(i, rs.FieldIndex(QStringLiteral("TMP_IBAN")))));
    if (ans.isEmpty() || iban.isEmpty() || !IbanIspravan(iban)) continue;
    const QString key = ans.toUpper() + QLatin1Char('|') + iban;
    if (seen.contains(key)) continue;
    seen.insert(key);
    QVector<QVariant> row;
    if (tradedb::firstRow(c_, QStringLiteral("PART_NAZ, PART_IBAN"), QStringLiteral("PART"),
                          QStringLiteral("PART_SIF = ?"), {tradedb::key(ans, 10)},
                          &row) != tradedb::Found::Row)
      continue;
    const QString stored = IbanSazet(tradedb::text(row[1]));
    if (stored == iban) continue;
    if (!stored.isEmpty() && dzrnPostoji) {
      QVector<QVariant> has;
      if (tradedb::firstRow(c_, QStringLiteral("AUTOID"), QStringLiteral("DZRN"),
                            QStringLiteral("DZRN_PAR = ? AND DZRN_IBAN = ?"), {ans, iban},
                            &has) != tradedb::Found::NoRow)
        continue;
    }
    upisi.append({ans, tradedb::text(row[0]).trimmed(), iban, !stored.isEmpty()});
  }
  if (upisi.isEmpty()) return true;
  QStringList list;
  for (const Upis& u : upisi)
    list << QStringLiteral("%1 %2: %3%4")
                .arg(u.par, u.naz, u.iban, u.dzrn ? QStringLiteral(" (dodatni račun)") : QString());
  if (!pitaj(QStringLiteral("Upisati partnerima IBAN iz izvoda?\r\n") +
             list.join(QStringLiteral("\r\n"))))
    return true;
  if (!sy_util::CheckPravoUpis(kPravoPartneri, QString())) return false;
  if (std::any_of(upisi.begin(), upisi.end(), [](const Upis& u) { return u.dzrn; }) &&
      !dzrnPostoji && app().dbCompany)
    sy_table::TableByNumber(*app().dbCompany, 167, QString());
  return unitofwork::Run(
      c_, kModule, QStringLiteral("Kreiranje"),
      [&](unitofwork::Failure& f) {
        tradedb::RowInserter dzrn(c_, QStringLiteral("DZRN"));
        for (const Upis& u : upisi) {
          if (!u.dzrn) {
            // Only an empty IBAN is filled, whatever happened since it was read.
            if (!c_.exec(QStringLiteral("UPDATE PART SET PART_IBAN = ? WHERE PART_SIF = ? AND "
                                        "COALESCE(PART_IBAN, '') = ''"),
                         {u.iban, tradedb::key(u.par, 10)})) {
              f.description = c_.lastError();
              return false;
            }
          } else if (!dzrn.insert({{QStringLiteral("DZRN_PAR"), u.par},
                                   {QStringLiteral("DZRN_IBAN"), u.iban},
                                   {QStringLiteral("DZRN_USR"), tradedb::user()}})) {
            f.description = dzrn.lastError();
            return false;
          }
        }
        return true;
      },
      {});
}

std::unique_ptr<Recordset> Uvoz::Predaj() {
  std::unique_ptr<Recordset> out = std::move(stavke_);
  stavke_ = TmpRs998();
  if (!stavke_) stavke_ = std::make_unique<Recordset>();
  return out;
}

void Uvoz::Odustani() {
  reset();
}

}  // namespace izvod
