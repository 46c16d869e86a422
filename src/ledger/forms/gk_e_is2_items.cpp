// The invoice number of the journal-line editor: the partner's open items, picked one or
// several at once, filled from a typed number, or closed by age; and the account card.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/openitems.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/gk_e_is2.h"
#include "ledger/forms/gk_e_is91.h"
#include "lookup/sy_brtra.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

// The last day of the business year, as the company gives it ("dd.mm.yyyy").
QDate closingDate() {
  const QString t = app().company ? app().company->CompanyGodRDo : QString();
  return QDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
}

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

bool gk_e_is2::buildOpenItems(const QString& invoice, bool ownLines) {
  fost_ = sy_tmprs::TmpRsFOST();
  if (!fost_ || !app().dbCompany) return false;
  if (!fost_->IsOpen()) fost_->Open();
  std::unique_ptr<Recordset> clone = ownLines ? nullptr : lines_->Clone();
  QString why;
  if (!sy_ufin::OtvoreneStavke1(app().dbCompany->Connection(), *fost_,
                                tdbt_fpgp_ans->text().trimmed(), tdbt_fpgp_kon->text().trimmed(),
                                closingDate(), invoice, QString(), 1, 1, 2, entry_->Kind(),
                                entry_->Number(), ownLines ? lines_ : clone.get(), &why)) {
    app().err.Log(0, why, QStringLiteral("gk_e_is2"), QStringLiteral("OtvoreneStavke1"),
                  QStringLiteral("gk_e_is2"), true);
    return false;
  }
  return true;
}

ledger::Placanje gk_e_is2::payment() const {
  ledger::Placanje p;
  p.poz = qint32(tdbn_fpgp_poz->toDouble());
  p.dat = tdbd_fpgp_dat->date();
  p.vpr = cbox_fpgp_vpr->currentIndex();
  p.kon = tdbt_fpgp_kon->text().trimmed();
  p.ans = tdbt_fpgp_ans->text().trimmed();
  p.dvo = tdbd_fpgp_dvo->date();
  p.val = tdbd_fpgp_val->date();
  p.vpl = cbox_fpgp_vpl->currentIndex() + 1;
  return p;
}

// Lines written in place of the one being typed: the entry's totals take them, the entry is
// changed, and the editor closes. A refused run has written nothing and says why.
void gk_e_is2::finishWith(const ledger::Iznosi& added, bool ok, const QString& why) {
  if (!ok) {
    app().err.Log(0, why, QStringLiteral("gk_e_is2"), QStringLiteral("Stavke_Dodaj"),
                  QStringLiteral("gk_e_is2"), true);
    return;
  }
  entry_->Iznosi_Dodaj(added);
  entry_->chkb_update->setChecked(true);
  written_ = true;
  closing_ = true;
  accept();
}

void gk_e_is2::invoicePicker() {
  tdbn_fost_vpr->setValue(0);
  {
    WaitCursor wait;
    buildOpenItems(QString(), false);
  }
  tdbt_fpgp_rac->setFocus();
  if (!fost_) return;
  const LedgerSettings& s = app().session.settings;
  const int vpr = cbox_fpgp_vpr->currentIndex();
  LookupFields fields{{QStringLiteral("tdbt_fpgp_rac"), QStringLiteral("FOST_RAC")},
                      {QStringLiteral("tdbn_fpgp_dug"), QStringLiteral("FOST_POT")},
                      {QStringLiteral("tdbn_fpgp_pot"), QStringLiteral("FOST_DUG")}};
  if (s.DCFG_FIN_UKOM == 1)
    fields.push_back({QStringLiteral("tdbt_fpgp_kom"), QStringLiteral("FOST_KOM")});
  fields.push_back({QStringLiteral("tdbt_fpgp_dval"), QStringLiteral("FOST_DVAL")});
  fields.push_back({QStringLiteral("tdbn_fpgp_dtec"), QStringLiteral("FOST_DTEC")});
  fields.push_back({QStringLiteral("tdbn_fpgp_ddug"), QStringLiteral("FOST_DPOT")});
  fields.push_back({QStringLiteral("tdbn_fpgp_dpot"), QStringLiteral("FOST_DDUG")});
  if (s.DCFG_FIN_POKSR == 1 && (vpr == 3 || vpr == 4))
    fields.push_back({QStringLiteral("tdbt_fpgp_txt"), QStringLiteral("FOST_TXT")});
  fields.push_back({QStringLiteral("tdbn_fost_vpr"), QStringLiteral("FOST_VPR")});
  const QString before = tdbt_fpgp_rac->text();
  sy_brtra::LookUpTra(QStringLiteral("FOSTXXXX"), fost_.get(), this, fields);

  if (tdbt_fpgp_rac->text() != before || tdbn_fost_vpr->toDouble() != 0) {
    const int kind = int(tdbn_fost_vpr->toDouble());
    if (kind == vpr) {
      const ledger::Iznosi r =
          ledger::IznosiIzOtvorene(vpr, kind,
                                   {tdbn_fpgp_pot->toCurrency(), tdbn_fpgp_dug->toCurrency(),
                                    tdbn_fpgp_dpot->toCurrency(), tdbn_fpgp_ddug->toCurrency()});
      tdbn_fpgp_dug->setValue(QVariant::fromValue(r.dug));
      tdbn_fpgp_pot->setValue(QVariant::fromValue(r.pot));
      tdbn_fpgp_ddug->setValue(QVariant::fromValue(r.ddug));
      tdbn_fpgp_dpot->setValue(QVariant::fromValue(r.dpot));
    }
  }
  if (!adding_ || (vpr != 3 && vpr != 4) || fost_->RecordCount() == 0) return;
  std::unique_ptr<Recordset> marked = fost_->Clone();
  if (!marked->Find(QStringLiteral("SLOG_SEL = 1"))) return;
  ledger::Iznosi added;
  QString why;
  const bool ok = ledger::OznaceneZapisi(*lines_, *fost_, payment(), &added, &why);
  finishWith(added, ok, why);
}

void gk_e_is2::directFill() {
  WaitCursor wait;
  if (!buildOpenItems(tdbt_fpgp_rac->text().trimmed(), true) || fost_->RecordCount() == 0) return;
  fost_->MoveFirst();
  const auto f = [this](const char* name) { return fost_->Fields(QLatin1String(name)).Value(); };
  tdbn_fpgp_dug->setValue(f("FOST_POT"));
  tdbn_fpgp_pot->setValue(f("FOST_DUG"));
  tdbt_fpgp_kom->setValue(app().session.settings.DCFG_FIN_UKOM == 1 ? f("FOST_KOM").toString()
                                                                    : QString());
  tdbt_fpgp_dval->setValue(f("FOST_DVAL").toString().trimmed());
  tdbn_fpgp_dtec->setValue(f("FOST_DTEC"));
  tdbn_fpgp_ddug->setValue(f("FOST_DPOT"));
  tdbn_fpgp_dpot->setValue(f("FOST_DDUG"));
}

void gk_e_is2::autoClosing() {
  const int vpr = cbox_fpgp_vpr->currentIndex();
  if (vpr != 3 && vpr != 4) return;
  {
    WaitCursor wait;
    if (!buildOpenItems(QString(), false)) fost_ = sy_tmprs::TmpRsFOST();
    if (fost_ && !fost_->IsOpen()) fost_->Open();
  }
  if (!fost_) return;
  fost_->SetSort(QStringLiteral("FOST_VAL,FOST_RAC"));
  tdbt_azr_txt->setValue(QString());
  tdbn_azr_izn->setValue(0);
  gk_e_is91::Form_Init(*fost_, tdbt_azr_txt, tdbn_azr_izn, vpr, this);
  const Currency amount = tdbn_azr_izn->toCurrency();
  if (amount <= Currency()) return;
  ledger::Iznosi added;
  QString why;
  bool ok;
  {
    WaitCursor wait;
    ok = ledger::ZatvaranjeZapisi(*lines_, *fost_, payment(), amount, tdbt_azr_txt->text(), &added,
                                  &why);
  }
  finishWith(added, ok, why);
}

// The account card forms are opened by name; until they are there the button stays disabled.
void gk_e_is2::accountCard() {
  const QString kon = tdbt_fpgp_kon->text().trimmed();
  if (kon.isEmpty()) return;
  const FormRegistry& forms = FormRegistry::Current();
  const QString ans = tdbt_fpgp_ans->text().trimmed();
  if (konto_.ana == 1)
    forms.Run(QStringLiteral("kd_p_akp.Form_Init"), {1, ans, kon});
  else
    forms.Run(QStringLiteral("gk_p_akk.Form_Init"), {1, kon, konto_.ana >= 2 ? ans : QString()});
}
