#include "codes/sy_util_guards.h"

#include "codes/codelookup.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"

namespace sy_util {

namespace {

constexpr int kPosRegister = 122;
constexpr int kPosCroatia = 2;

// True after the warning: how the refusing guards answer.
bool stop(const QString& message) {
  codelookup::warn(message);
  return true;
}

// A period bound "dd.mm.yyyy" read from its characters; invalid when it is not a date.
QDate bound(const QString& text) {
  bool d = false, m = false, y = false;
  const QDate date(text.mid(6, 4).toInt(&y), text.mid(3, 2).toInt(&m), text.mid(0, 2).toInt(&d));
  return d && m && y ? date : QDate();
}

QString shown(const QDate& date, const QString& stored) {
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : stored;
}

// True when the date lies between the two bounds; a bound that cannot be read keeps every
// date out, with the stored text shown in the warning.
bool inside(const QDate& datum, const QString& from, const QString& to, const QString& title) {
  const QDate first = bound(from), last = bound(to);
  if (first.isValid() && last.isValid() && datum >= first && datum <= last) return true;
  codelookup::warn(title + shown(first, from) + QLatin1Char('-') + shown(last, to));
  return false;
}

bool paymentRefused(const QString& placanje, const char* kind, const char16_t* message) {
  if (placanje.trimmed().toUpper() != QLatin1String(kind) || app().session.user.SUSR_TYP == 0)
    return false;
  return stop(QString::fromUtf16(message));
}

}  // namespace

bool CheckSlogZakljucan(qint16 stanje) {
  return stanje == 1 && stop(QStringLiteral("Operacija nije dozvoljena! Slog je zaključan."));
}

bool CheckProknjizeno(const QString& oznaka) {
  if (oznaka.isEmpty() || app().session.settings.DCFG_TRG_TRGFIN == 1) return false;
  return stop(QStringLiteral(
      "Operacija nije dozvoljena!\r\nIsprava je knjižena u financijsko knjigovodstvo."));
}

bool CheckIspravaPos(const QString& isprava, qint16 poruka) {
  // Outside the Croatian fiscal mode no kind is refused, so the kind need not be read.
  if (app().session.settings.DCFG_POS_POS != kPosCroatia) return false;
  QVector<QVariant> row;
  const codelookup::Found found =
      codelookup::firstRow(QStringLiteral("RISP_SIF,RISP_VRS"), QStringLiteral("RISP"),
                           QStringLiteral("RISP_SIF = ?"), {codelookup::key(isprava, 3)}, &row);
  const bool registerKind =
      found == codelookup::Found::Failed ||
      (found == codelookup::Found::Row && codelookup::flag(row.at(1)) == kPosRegister);
  if (!registerKind) return false;
  if (poruka == -1)
    codelookup::warn(
        QStringLiteral("Operacija nije dozvoljena! Isprava je definirana kao POS blagajna."));
  return true;
}

bool CheckDatumRazdoblje(const QDate& datum, qint16 godina) {
  const SyLibClsCompany* company = app().company;
  const QString godOd = company ? company->CompanyGodROd : QString();
  const QString godDo = company ? company->CompanyGodRDo : QString();
  const QString rOd = company ? company->CompanyROd : QString();
  const QString rDo = company ? company->CompanyRDo : QString();
  if (godina == -1 &&
      !inside(datum, godOd, godDo,
              QStringLiteral("DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!\r\n"
                             "Razdoblje poslovne godine: ")))
    return false;
  return inside(datum, rOd, rDo,
                QStringLiteral("DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA KNJIŽENJA!\r\n"
                               "Dozvoljeno razdoblje knjiženja: "));
}

bool CheckServisnaPrimkaNalog(const QString& nalog) {
  return !nalog.isEmpty() &&
         stop(QStringLiteral(
             "Operacija nije dozvoljena!\r\nZa servisnu primku je kreiran radni nalog."));
}

bool CheckPlacanjeKartica(const QString& placanje) {
  return paymentRefused(placanje, "KARTICA",
                        u"Operacija nije dozvoljena! Plaćanje definirano kao kartica.");
}

bool CheckPlacanjeGotovina(const QString& placanje) {
  return paymentRefused(placanje, "GOTOVINA",
                        u"Operacija nije dozvoljena! Plaćanje definirano kao gotovina.");
}

bool CheckFakturirano(const QString& racun) {
  if (racun.isEmpty()) return false;
  SyLibClsMsg& msg = app().msg;
  if (!msg.responder()) return false;
  const int answer = msg.MsgBox(
      QStringLiteral("Isprava je fakturirana!\r\n"
                     "Ukoliko želite mijenjati ispravu, potrebno je obrisati vezu na fakturu "
                     "(račun).\r\n"
                     "Jeste li sigurni da želite nastaviti?"),
      SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle);
  return answer != SyLibClsMsg::Yes;
}

bool CheckIzvornaIsprava(const QString& izvorna) {
  if (izvorna.isEmpty()) return true;
  codelookup::warn(
      QStringLiteral("\r\nDodavanje, ispravak ili brisanje nije dozvoljeno.\r\n"
                     "Promjenu napraviti u izvornoj ispravi.\r\n"));
  return false;
}

}  // namespace sy_util
