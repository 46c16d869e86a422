// The validators with rules of their own: business unit with the user's units, tax group
// with rate and validity, activity classification, payment kind by name, Intrastat goods
// code and ledger document kind.
#include "codes/codelookup.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_codepage.h"

namespace sy_util {

using codelookup::Found;
using codelookup::refuse;

bool CheckSifJedinica(const QString& code, qint16 ogranicenje) {
  if (code.isEmpty()) return refuse(u"Obvezan je ispravan unos šifre poslovne jedinice.");
  QString condition = QStringLiteral("PJED_SIF = ?");
  QVariantList params{codelookup::key(code, 4)};
  if (ogranicenje == -1) {
    // A user without unit rows may use every unit; one with rows only those.
    condition += QStringLiteral(
        " AND (NOT EXISTS (SELECT 1 FROM SUSRJED WHERE SUSRJED_USR = ?)"
        " OR PJED_SIF IN (SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?))");
    const QString login = codelookup::key(app().session.user.SUSR_LOG, 20);
    params << login << login;
  }
  if (codelookup::firstRow(QStringLiteral("PJED_SIF"), QStringLiteral("PJED"), condition, params,
                           nullptr) != Found::Row)
    return refuse(
        u"Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!");
  return true;
}

bool CheckGrupaPorezaStope(const QString& code, double stopa, const QDate& datum) {
  if (code.isEmpty()) return refuse(u"Obvezan je ispravan unos šifre grupe poreza.");
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DPOR_SIF,DPOR_SP1,DPOR_SP2,DPOR_DVP,DPOR_AKT"),
                           QStringLiteral("DPOR"), QStringLiteral("DPOR_SIF = ?"),
                           {codelookup::key(code, 3)}, &row) != Found::Row)
    return refuse(u"Šifra grupe poreza ne postoji u matičnim podacima!");
  if (codelookup::flag(row.at(4)) == 1)
    return refuse(QStringLiteral("Šifra grupe poreza nije aktivna!!!\r\nAktivnost: NE"));
  const QDate validTo = row.at(3).toDateTime().date();
  if (!IsEmptyDate(validTo) && validTo < datum)
    return refuse(QStringLiteral("Šifra grupe poreza više ne vrijedi!!!\r\nVrijedi do: ") +
                  validTo.toString(QStringLiteral("dd.MM.yyyy")));
  if (PorezStopaUkupno(row.at(1).toFloat(), row.at(2).toFloat()) != float(stopa))
    return refuse(u"Cijena/Stopa poreza!!!");
  return true;
}

bool CheckSifKpd(const QString& code, qint16 upis, const QString& artikl) {
  const QString trimmed = code.trimmed();
  if (trimmed.size() != 8)
    return refuse(u"Obvezan je ispravan unos klasifikacijske šifre po djelatnostima.");
  const QString digits = QString(trimmed).remove(QLatin1Char('.'));
  if (codelookup::firstRow(QStringLiteral("DZSKPD_SIF,DZSKPD_R6"), QStringLiteral("DZSKPD"),
                           QStringLiteral("DZSKPD_R6 = ?"), {codelookup::key(digits, 10)},
                           nullptr) != Found::Row)
    return refuse(u"Klasifikacijska šifra po djelatnostima ne postoji u matičnim podacima!");
  // Only an article whose classification is the empty text is completed; one with a
  // classification (or with none at all, Null) keeps it. A failed write still passes.
  if (upis != 0)
    codelookup::exec(QStringLiteral("UPDATE DART SET DART_DZSKPDID = ? "
                                    "WHERE DART_SIF = ? AND DART_DZSKPDID = ''"),
                     {code, codelookup::key(artikl, 25)});
  return true;
}

bool CheckVrstaPlacanja(const QString& naziv) {
  if (naziv.isEmpty()) return refuse(u"Obvezan je ispravan unos vrste plaćanja.");
  if (codelookup::firstRow(
          QStringLiteral("DVPL_SIF,DVPL_NAZ"), QStringLiteral("DVPL"),
          QStringLiteral("DVPL_NAZ = ? OR DVPL_NAZ = ?"),
          {codelookup::key(naziv, 30), codelookup::key(TekstBezKvacica(naziv), 30)},
          nullptr) != Found::Row)
    return refuse(u"Vrsta plaćanja ne postoji u matičnim podacima!");
  return true;
}

bool CheckIntrastatSifra(const QString& code) {
  if (code.isEmpty()) return refuse(u"Obvezan je ispravan unos intrastat šifre.");
  if (code.trimmed().size() < 8)
    return refuse(u"Obvezan je ispravan unos intrastat šifre - 8 znakova.");
  if (codelookup::firstRow(QStringLiteral("ISNOME_SIF"), QStringLiteral("ISNOME"),
                           QStringLiteral("ISNOME_SIF = ?"), {codelookup::key(code, 8)},
                           nullptr) != Found::Row)
    return refuse(u"Šifra robe ne postoji u matičnim podacima!");
  return true;
}

bool CheckSifTemeljnica(const QString& code) {
  QVector<QVariant> row;
  if (!code.isEmpty() &&
      codelookup::firstRow(QStringLiteral("FISP_SIF"), QStringLiteral("FISP"),
                           QStringLiteral("FISP_SIF = ?"), {codelookup::key(code, 3)},
                           &row) == Found::Row &&
      codelookup::text(row.at(0)) == code)
    return true;
  return refuse(u"Obvezan je ispravan unos šifre isprave (temeljnice).");
}

}  // namespace sy_util
