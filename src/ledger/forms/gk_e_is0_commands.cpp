#include <QApplication>
#include <QPalette>
#include <QProgressBar>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journallist.h"
#include "ledger/documents/journalops.h"
#include "ledger/forms/gk_e_is0.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/gk_e_is93.h"
#include "ledger/forms/gk_k_isp_isp.h"
#include "trade/tradedb.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"

using doclist::Guard;

namespace {

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

bool yes(const QString& question) {
  return app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

// The list standing on the entry of that kind and number, when it shows it.
void standOn(Recordset& list, const QString& isp, qint32 rbr) {
  if (list.RecordCount() == 0) return;
  list.MoveFirst();
  while (!list.Eof()) {
    if (tradedb::sameCode(tradedb::text(field(list, "FZGP_ISP")), isp) &&
        tradedb::whole(field(list, "FZGP_RBR")) == rbr)
      return;
    list.MoveNext();
  }
  list.MoveLast();
}

}  // namespace

qint32 gk_e_is0::number() const {
  return tradedb::whole(field(*list_, "FZGP_RBR"));
}

void gk_e_is0::Isprava_Add() {
  if (!guards({Guard::WriteRight})) return;
  gk_e_is1::Isprava_Add(*list_, lines_.get(), cbox_filter_isp->currentText());
  Lista_Osvjezi();
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_Edit() {
  if (!guards({Guard::Exists, Guard::NotLocked, Guard::OwnerWrite})) return;
  gk_e_is1::Isprava_Edit(*list_, lines_.get());
  Lista_Osvjezi();
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_View() {
  if (!guards({Guard::Exists})) return;
  gk_e_is1::Isprava_View(*list_, lines_.get());
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_Print() {
  if (!hasForm("gk_i_isp") || !guards({Guard::Exists})) return;
  const QString isp = tradedb::text(field(*list_, "FZGP_ISP"));
  runForm("gk_i_isp", {isp, number(), number()});
}

void gk_e_is0::Isprava_Del() {
  if (busy_ || !guards({Guard::Exists, Guard::NotLocked, Guard::OwnerDelete, Guard::InPeriod}))
    return;
  if (!sy_util::AskWithRowRed(TDBGrid1, [this] {
        return yes(QStringLiteral("Jeste li sigurni da želite obrisati ispravu?"));
      }))
    return;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pbar_isprava->setValue(0);
  pbar_isprava->show();
  QApplication::processEvents();
  const QString isp = tradedb::text(field(*list_, "FZGP_ISP"));
  const journalops::Ishod r = journalops::Obrisi(app().dbCompany->Connection(), isp, number());
  pbar_isprava->setValue(100);
  pbar_isprava->hide();
  QApplication::restoreOverrideCursor();
  busy_ = false;
  if (!r.napomena.isEmpty()) app().msg.MsgBox(r.napomena, SyLibClsMsg::Exclamation, app().appTitle);
  Lista_Osvjezi();
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_Copy() {
  if (!guards({Guard::WriteRight, Guard::Exists})) return;
  gk_k_isp_isp::Form_Init(tradedb::text(field(*list_, "FZGP_ISP")), number(),
                          tradedb::date(field(*list_, "FZGP_DAT")));
  Lista_Osvjezi();
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_Clone(int pomak, bool ask) {
  if (!guards({Guard::WriteRight, Guard::Exists})) return;
  if (ask && !yes(pomak == 0 ? QStringLiteral("Jeste li sigurni da želite klonirati ispravu u "
                                              "TEKUĆU poslovnu godinu?")
                             : QStringLiteral("Jeste li sigurni da želite klonirati ispravu u "
                                              "SLIJEDEĆU poslovnu godinu?")))
    return;
  const QString isp = tradedb::text(field(*list_, "FZGP_ISP")).trimmed();
  const qint32 rbr = number();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const journalops::Ishod r = journalops::Kloniraj(app().dbCompany->Connection(), isp, rbr, pomak);
  QApplication::restoreOverrideCursor();
  if (!r.ok) return;
  if (pomak == 0) {
    list_->Requery();
    standOn(*list_, isp, r.rbr);
  } else {
    app().msg.MsgBox(QStringLiteral("Isprava %1 klonirana je u slijedeću poslovnu godinu kao %2.")
                         .arg(ledger::IdIsprave(isp, rbr), ledger::IdIsprave(isp, r.rbr)),
                     SyLibClsMsg::Information, app().appTitle);
  }
  TDBGrid1->setFocus();
}

void gk_e_is0::Isprava_Stanje(int state) {
  if (!guards({Guard::Exists}) || (state == 0 && !guards({Guard::UnlockRight}))) return;
  Recordset& l = *list_;
  QVector<RsBookmark> rows;
  for (int r : TDBGrid1->selectedRowList()) rows << l.BookmarkAt(r);
  const RsBookmark current = l.Bookmark();
  if (rows.isEmpty()) rows << current;
  // Every entry needs the write right over its writer, as its edit does.
  QList<QPair<QString, qint32>> keys;
  for (RsBookmark b : rows)
    if (l.SetBookmark(b) && guards({Guard::OwnerWrite}))
      keys << qMakePair(tradedb::text(field(l, "FZGP_ISP")).trimmed(), number());
  l.SetBookmark(current);
  const QStringList refused = journalops::Stanje(app().dbCompany->Connection(), keys, state);
  Lista_Osvjezi();
  if (!refused.isEmpty())
    app().msg.MsgBox((state == 1 ? QStringLiteral("Nisu zaključane isprave:\r\n")
                                 : QStringLiteral("Nisu otključane isprave:\r\n")) +
                         refused.join(QStringLiteral("\r\n")),
                     SyLibClsMsg::Exclamation, app().appTitle);
}

void gk_e_is0::Isprava_Nzp() {
  if (!guards({Guard::Exists})) return;
  const QString isp = tradedb::text(field(*list_, "FZGP_ISP"));
  const qint32 poz = journalops::StavkaUlaznogRacuna(app().dbCompany->Connection(), isp, number());
  if (poz == 0) {
    app().msg.MsgBox(QStringLiteral("U temeljnici nije pronađena stavka ulaznog računa"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  runForm("nzp_e_nzp1.Stavka_Add", {isp, number(), poz});
}

void gk_e_is0::Isprava_Renumber() {
  if (!guards({Guard::Exists}) || !sy_admin::sy_superadmin_login()) return;
  gk_e_is93::Form_Init(*list_);
  TDBGrid1->setFocus();
}
