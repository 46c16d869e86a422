#include "ledger/documents/journalheader.h"

#include <QDateTime>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

void warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

bool ask(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) ==
         SyLibClsMsg::Yes;
}

}  // namespace

qint32 SljedeciBroj(DbConnection& c, const QString& isp) {
  const QString fzgp = Tablica("FZGP");
  DbResult r;
  if (fzgp.isEmpty() ||
      !c.query(QStringLiteral("SELECT MAX(FZGP_RBR) FROM %1 WHERE FZGP_ISP = ?").arg(fzgp),
               {tradedb::key(isp, 3)}, r))
    return 0;
  return r.rows.isEmpty() ? 1 : tradedb::whole(r.rows[0][0]) + 1;
}

bool BrojPostoji(DbConnection& c, const QString& isp, qint32 rbr) {
  const QString fzgp = Tablica("FZGP");
  if (fzgp.isEmpty()) return true;
  return tradedb::firstRow(c, QStringLiteral("FZGP_RBR"), fzgp,
                           QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                           {tradedb::key(isp, 3), rbr}, nullptr) != tradedb::Found::NoRow;
}

bool PocetnoStanje(DbConnection& c, const QString& isp) {
  QVector<QVariant> row;
  return tradedb::firstRow(c, QStringLiteral("FISP_TIP"), QStringLiteral("FISP"),
                           QStringLiteral("FISP_SIF = ?"), {tradedb::key(isp, 3)},
                           &row) == tradedb::Found::Row &&
         row[0].isValid() && !row[0].isNull() && tradedb::whole(row[0]) == 0;
}

Nacin NacinOtvaranja(Nacin trazeni, qint16 sta) {
  return trazeni == Nacin::Ispravak && sta == 1 ? Nacin::Pregled : trazeni;
}

bool PravoOtvaranja(Nacin nacin, const QString& usr) {
  if (!sy_util::CheckPravoPristup(QString())) return false;
  switch (nacin) {
    case Nacin::Pregled:
      return true;
    case Nacin::Ispravak:
      return sy_util::CheckPravoUpis(QString(), usr.trimmed());
    case Nacin::Dodavanje:
      return sy_util::CheckPravoUpis(QString(), QString());
  }
  return false;
}

Polje ProvjeraStavki(Nacin nacin, const Zaglavlje& z) {
  if (nacin == Nacin::Pregled) return Polje::Nijedno;
  if (!sy_util::CheckSifTemeljnica(z.isp.trimmed())) return Polje::Isp;
  if (z.rbr <= 0) {
    warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    return Polje::Rbr;
  }
  if (!z.dat.isValid() || IsEmptyDate(z.dat)) {
    warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    return Polje::Dat;
  }
  if (!sy_util::CheckDatumRazdoblje(z.dat, -1)) return Polje::Dat;
  return Polje::Nijedno;
}

bool ProvjeraRavnoteze(Currency dug, Currency pot) {
  const qint16 rav = app().session.settings.DCFG_FIN_RAV;
  if (dug == pot) return true;
  switch (rav) {
    case 0:
    case 1:
      warn(QStringLiteral("Dugovna i potražna strana moraju biti jednake!"));
      return false;
    case 3:
      return ask(QStringLiteral("Dugovna i potražna strana nisu jednake!\r\nŽelite li nastaviti?"));
    default:
      return true;
  }
}

Razlika RazlikaSalda(Currency dug, Currency pot) {
  Razlika r;
  if (dug > pot) r.dug = dug - pot;
  if (pot > dug) r.pot = pot - dug;
  return r;
}

bool PdvkDozvoljen(const QDate& datum) {
  return datum.isValid() && datum.toString(QStringLiteral("yyyyMM")) >= QLatin1String("201307");
}

QString PdvkForma(int drzava) {
  return drzava == 2 ? QStringLiteral("pdvbih_e_r1.Stavka_Edit")
                     : QStringLiteral("pdv_e_r1.Stavka_Edit");
}

bool ZatvaranjePita(Nacin nacin, bool promijenjeno) {
  return nacin != Nacin::Pregled && promijenjeno;
}

QString ZatvaranjePitanje() {
  return QStringLiteral("ISPRAVA JE MIJENJANA!\r\nŽelite li spremiti promjene?");
}

QString DatumPozicijaPitanje(const OpcijeForme& o, Recordset& stavke, const QDate& datum) {
  if (o.chkzt == 1 || stavke.RecordCount() <= 0 || stavke.Eof() || stavke.Bof()) return {};
  if (tradedb::date(stavke.Fields(QStringLiteral("FPGP_DAT")).Value()) == datum) return {};
  return QStringLiteral(
      "Datum zaglavlja isprave je različit od datuma pozicija!\r\nŽelite li izvesti promjenu "
      "datuma svih pozicija isprave?");
}

namespace {

// Every row of the working lines through f, the current position kept.
template <class F>
bool everyLine(Recordset& stavke, F f) {
  const RsBookmark at = stavke.Bookmark();
  const bool had = !stavke.Eof() && !stavke.Bof();
  bool ok = true;
  if (stavke.RecordCount() > 0 && stavke.MoveFirst())
    while (ok && !stavke.Eof()) {
      ok = f();
      stavke.MoveNext();
    }
  if (had) stavke.SetBookmark(at);
  return ok;
}

}  // namespace

bool DatumPozicijaPromijeni(Recordset& stavke, const QDate& datum) {
  const QVariant day = QDateTime(datum, QTime(0, 0));
  const bool pdvk = stavke.FieldIndex(QStringLiteral("PDVK_DAT")) >= 0;
  return everyLine(stavke, [&] {
    return stavke.Fields(QStringLiteral("FPGP_DAT")).SetValue(day) &&
           (!pdvk || stavke.Fields(QStringLiteral("PDVK_DAT")).SetValue(day)) && stavke.Update();
  });
}

bool PdvkKljucPromijeni(Recordset& stavke, const QString& isp, qint32 rbr) {
  if (stavke.FieldIndex(QStringLiteral("PDVK_TISP")) < 0) return true;
  return everyLine(stavke, [&] {
    const int vpr = tradedb::whole(stavke.Fields(QStringLiteral("FPGP_VPR")).Value());
    if (vpr != 1 && vpr != 2) return true;
    if (tradedb::sameCode(tradedb::text(stavke.Fields(QStringLiteral("PDVK_TISP")).Value()), isp) &&
        tradedb::whole(stavke.Fields(QStringLiteral("PDVK_TRBR")).Value()) == rbr)
      return true;
    return stavke.Fields(QStringLiteral("PDVK_TISP")).SetValue(isp) &&
           stavke.Fields(QStringLiteral("PDVK_TRBR")).SetValue(rbr) && stavke.Update();
  });
}

}  // namespace ledger
