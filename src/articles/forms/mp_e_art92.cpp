#include "articles/forms/mp_e_art92.h"

#include <QApplication>
#include <QTabWidget>

#include "articles/forms/mp_e_art0.h"
#include "articles/reckoning/articlecodechange.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "ui/tdbtext.h"

namespace {
const QString kModule = QStringLiteral("mp_e_art92");

QString quoted(const QString& code) {
  return QLatin1Char('\'') + code.trimmed().replace(QLatin1Char('\''), QStringLiteral("''")) +
         QLatin1Char('\'');
}

int businessYear() {
  return app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
}
}  // namespace

mp_e_art92::mp_e_art92(QWidget* parent, const QString& mode, Recordset& prsDART)
    : CodeChangeForm(
          parent, prsDART, article_codechange::Owner(app().session.settings.DCFG_TRG_ADDEAN == 1),
          mode == QLatin1String("P")
              ? Texts{QStringLiteral("Stara šifra poreza:"), QStringLiteral("Nova šifra poreza:"),
                      QString(), QString()}
              : Texts{QStringLiteral("Stara šifra artikla:"), QStringLiteral("Nova šifra artikla:"),
                      QStringLiteral("Promjena šifre artikla nije uspjela!"),
                      QStringLiteral("Promjena šifri artikala uspješno završena!")},
          0),
      tax_(mode == QLatin1String("P")) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Promjena šifre"));
  TabOne1->setTabEnabled(1, !tax_);
  if (tax_) {
    tdbt_krit_oldsif->setMaxLength(3);
    tdbt_krit_newsif->setMaxLength(3);
  }
  const bool hasRow = list_.RecordCount() > 0 && !list_.Eof() && !list_.Bof();
  const QString field = tax_ ? QStringLiteral("DART_POR") : QStringLiteral("DART_SIF");
  tdbt_krit_oldsif->setValue(hasRow ? list_.Fields(field).Value().toString().trimmed() : QString());
}

void mp_e_art92::Ok() {
  if (tax_)
    ChangeTaxCode();
  else
    ChangeArticleCode();
}

bool mp_e_art92::Tables(SyLibClsDataBase& db) {
  if (app().CheckTableExist != 1) return true;
  bool ok = true;
  // Lines of the year, the article's master tables, then the orders; the audit log of the
  // year takes the trace of a change that reaches an earlier year.
  for (int n : {232, 240, 234, 236, 242, 238, 244, 247, 249, 250, 255, 256, 259, 264, 125, 130,
                139, 141, 142, 145, 147, 148, 124, 814, 512, 286, 282, 292, 294, 296, 9})
    ok = sy_table::TableByNumber(db, n, QString()) && ok;
  return ok && mp_e_art0::Tables(db);
}

void mp_e_art92::Form_Init(const QString& mode, Recordset& prsDART) {
  if (!sy_util::CheckPravoAdmin()) return;
  if (!codelist_forms::TablesReady(&mp_e_art92::Tables)) return;
  mp_e_art92 dlg(QApplication::activeWindow(), mode, prsDART);
  dlg.exec();
}

void mp_e_art92::ChangeArticleCode() {
  if (running_ || !app().dbCompany) return;
  running_ = true;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  const auto done = [this] {
    running_ = false;
    tdbt_krit_oldsif->setFocus();
  };
  const QString why = article_codechange::CheckPair(app().dbCompany->Connection(), {from, to});
  if (!why.isEmpty()) {
    app().msg.MsgBox(why, SyLibClsMsg::Exclamation, app().appTitle);
    return done();
  }
  if (app().msg.MsgBox(QStringLiteral("Ova operacija mijenja šifru artikla u svim tabelama.\r\n"
                                      "Nastavak operacije?\r\n"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return done();
  QString note;
  const int position = list_.AbsolutePosition();
  if (!run({from}, {to}, &note)) return done();
  list_.Requery();
  list_.MoveFirst();
  if (!list_.Find(QStringLiteral("DART_SIF = ") + quoted(to)) && position > 0)
    list_.SetAbsolutePosition(qMin(position, list_.RecordCount()));
  app().msg.MsgBox(
      QStringLiteral("Šifra artikla ") + from + QStringLiteral(" promjenjena u ") + to + note,
      SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  done();
}

void mp_e_art92::ChangeTaxCode() {
  if (running_ || !app().dbCompany) return;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  if (!sy_util::CheckSifGrupaPoreza(to)) {
    tdbt_krit_newsif->setFocus();
    return;
  }
  if (list_.RecordCount() == 0 || list_.Eof() || list_.Bof()) return;
  running_ = true;
  article_codechange::TaxChange c;
  c.article = list_.Fields(QStringLiteral("DART_SIF")).Value().toString();
  c.newGroup = to;
  c.businessYear = businessYear();
  c.progress = [this](int percent, const QString& table) { progress(percent, table); };
  showProgress(true);
  QString error;
  const bool ok = article_codechange::ChangeTaxGroup(app().dbCompany->Connection(), c, &error);
  showProgress(false);
  running_ = false;
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Promjena šifre poreza nije uspjela!\r\n") + error,
                     SyLibClsMsg::Information, app().appTitle);
    tdbt_krit_oldsif->setFocus();
    return;
  }
  // The row as stored, without writing it again.
  list_.Requery();
  list_.MoveFirst();
  list_.Find(QStringLiteral("DART_SIF = ") + quoted(c.article));
  app().msg.MsgBox(QStringLiteral("Šifra poreza ") + from + QStringLiteral(" promjenjena u ") + to,
                   SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  tdbt_krit_oldsif->setFocus();
}
