// The field rules of the journal-line editor: what the kind and the account open, the names of
// the codes, the dates and the currency, and the checks as a field is left.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/workstationoptions.h"
#include "ledger/documents/journalentry.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/gk_e_is2.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_util_settings.h"
#include "ui/sy_completion.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

namespace {

DbConnection& conn() {
  return app().dbCompany->Connection();
}

void openField(QWidget* w, bool open, bool show = true) {
  w->setEnabled(open);
  w->setVisible(show);
}

void info(const QString& text) {
  QApplication::beep();
  app().msg.MsgBox(text, SyLibClsMsg::Information, app().appTitle);
}

// A code list of the editor: its register, key and name columns, key width and lookup id.
struct CodeList {
  const char* table;
  const char* key;
  const char* name;
  const char* id;
};

}  // namespace

void gk_e_is2::kindChanged() {
  const int vpr = cbox_fpgp_vpr->currentIndex();
  const bool invoice = vpr >= 1 && vpr <= 4;
  const bool bill = vpr == 1 || vpr == 2;
  const bool pay = vpr == 3 || vpr == 4;
  if (!invoice) tdbt_fpgp_rac->setValue(QString());
  openField(tdbt_fpgp_rac, invoice, invoice);
  if (!pay) openField(cmdb_azr, false, false);
  lbl_fpgp_dvo->setText(
      pay ? QStringLiteral("Datum plaćanja*: . . . . . . . . . .")
          : QStringLiteral("Datum računa*: . . . . . . . . . . . . . . . . . . . ."));
  if (!invoice) tdbd_fpgp_dvo->setValue(QVariant());
  openField(tdbd_fpgp_dvo, invoice, invoice);
  if (invoice && tdbd_fpgp_dvo->isNull()) tdbd_fpgp_dvo->setValue(tdbd_fpgp_dat->value());
  if (!bill) tdbn_work_dan->setValue(0);
  openField(tdbn_work_dan, bill, bill);
  if (!bill) tdbd_fpgp_val->setValue(QVariant());
  openField(tdbd_fpgp_val, bill, bill);
  if (bill && tdbd_fpgp_val->isNull()) tdbd_fpgp_val->setValue(tdbd_fpgp_dat->value());
  openField(cbox_fpgp_vpl, pay, pay);
  openField(lcbox_fpgp_vpl, pay, pay);
  sidesAndCurrency();
}

// The sides by the account, then by the kind unless the entry's option leaves them to the
// account; a closed side is 0.
void gk_e_is2::sidesAndCurrency() {
  const ledger::Polja p =
      ledger::OtvorenaPolja(cbox_fpgp_vpr->currentIndex(), konto_, app().session.settings,
                            entry_->chkb_kvfinisp_chkir->isChecked());
  const auto side = [](TdbNumber* n, bool open) {
    n->setEnabled(open);
    if (!open) n->setValue(0);
  };
  side(tdbn_fpgp_dug, p.dug);
  side(tdbn_fpgp_pot, p.pot);
  if (p.devize) {
    side(tdbn_fpgp_ddug, p.dug);
    side(tdbn_fpgp_dpot, p.pot);
  }
}

void gk_e_is2::accountChanged() {
  if (app().options.Unos_AutoComplete == 1 && !loading_ && app().dbCompany)
    sy_util::AutoCompleteText(tdbt_fpgp_kon,
                              QStringLiteral("SELECT FKON_SIF FROM FKON%1 WHERE FKON_SIF LIKE ? "
                                             "ORDER BY FKON_SIF")
                                  .arg(sy_util::FkonSufiks()),
                              QStringLiteral("FKON_SIF"));
  konto_ = app().dbCompany ? ledger::KontoUcitaj(conn(), tdbt_fpgp_kon->text()) : ledger::Konto();
  cmdb_karticakonta->setEnabled(
      konto_.postoji && (FormRegistry::Current().Has(QStringLiteral("gk_p_akk.Form_Init")) ||
                         FormRegistry::Current().Has(QStringLiteral("kd_p_akp.Form_Init"))));
  const LedgerSettings& s = app().session.settings;
  const bool dev = konto_.dev == 1 && s.DCFG_FIN_UDEV == 1;
  if (konto_.dev != 1) {
    tdbt_fpgp_dval->setValue(QString());
    for (TdbNumber* n : {tdbn_fpgp_dtec, tdbn_fpgp_ddug, tdbn_fpgp_dpot}) n->setValue(0);
    openField(frame_dev, false, false);
  } else if (dev) {
    openField(frame_dev, true, true);
    if (adding_ && !loading_) tdbt_fpgp_dval->setValue(konto_.val);
  }
  const auto code = [](TdbText* t, bool open) {
    if (!open) t->setValue(QString());
    t->setEnabled(open);
  };
  code(tdbt_fpgp_kom, konto_.kom == 1 && s.DCFG_FIN_UKOM == 1);
  code(tdbt_fpgp_mjt, konto_.mjt == 1 && s.DCFG_FIN_UMJT == 1);
  code(tdbt_fpgp_job, konto_.job == 1 && s.DCFG_FIN_UKAL == 1 && s.FINURNL != 1);
  code(tdbt_fpgp_rnl, konto_.rnl == 1 && s.FINURNL == 1);
  sidesAndCurrency();
  code(tdbt_fpgp_ans, konto_.ana >= 1);
  tdbt_work_nkon->setValue(konto_.naz);
}

// The invoice number completed from the year's invoice lines of the same account and code.
void gk_e_is2::invoiceChanged() {
  if (app().options.Unos_AutoComplete != 1 || loading_ || !app().dbCompany) return;
  sy_util::AutoCompleteText(
      tdbt_fpgp_rac,
      QStringLiteral("SELECT FPGP_RAC FROM %1 WHERE FPGP_VPR IN (0, 1, 2) AND FPGP_KON = ? "
                     "AND FPGP_ANS = ? AND FPGP_RAC LIKE ? ORDER BY FPGP_RAC")
          .arg(ledger::Tablica("FPGP")),
      QStringLiteral("FPGP_RAC"),
      {tdbt_fpgp_kon->text().trimmed(), tdbt_fpgp_ans->text().trimmed()});
}

void gk_e_is2::analyticChanged() {
  if (app().options.Unos_AutoComplete == 1 && !loading_ && app().dbCompany && konto_.ana >= 1) {
    if (konto_.ana == 1)
      sy_util::AutoCompleteText(
          tdbt_fpgp_ans,
          QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_SIF LIKE ? ORDER BY PART_SIF"),
          QStringLiteral("PART_SIF"));
  }
  partner_ = {};
  tdbt_work_nans->setValue(QString());
  tdbt_work_sans->setValue(QString());
  tdbt_work_sans->hide();
  if (!app().dbCompany) return;
  const QString code = tdbt_fpgp_ans->text().trimmed();
  if (konto_.ana == 1) {
    partner_ = ledger::PartnerUcitaj(conn(), code);
    tdbt_work_nans->setValue(partner_.naz + QLatin1Char('-') + partner_.mje);
    tdbt_work_sans->setValue(partner_.ista);
    tdbt_work_sans->setVisible(!partner_.ista.trimmed().isEmpty());
    if (tdbn_work_dan->isVisible() && !loading_) tdbn_work_dan->setValue(partner_.bdan);
    const LedgerSettings& s = app().session.settings;
    if (adding_ && s.DCFG_FIN_UDEV == 1 && konto_.dev == 1 && !partner_.val.isEmpty())
      tdbt_fpgp_dval->setValue(partner_.val);
    const int vpr = cbox_fpgp_vpr->currentIndex();
    openField(cmdb_azr, adding_ && (vpr == 3 || vpr == 4), adding_ && (vpr == 3 || vpr == 4));
    if (app().session.settings.DCFG_KOR == 51 && !loading_) {
      const QString kon = tdbt_fpgp_kon->text();
      if (vpr == 1 || vpr == 2 || kon.startsWith(QLatin1String("130")) ||
          kon.startsWith(QLatin1String("2250")) || kon.startsWith(QLatin1String("3610"))) {
        const QString t = QStringLiteral("%1 %2/%3/%4")
                              .arg(partner_.naz, entry_->Kind())
                              .arg(entry_->Number())
                              .arg(entry_->tdbd_fzgp_dat->date().year());
        tdbt_fpgp_txt->setValue(t);
        entry_->tdbt_fzgp_txt->setValue(t);
      }
    }
  } else if (konto_.ana >= 2) {
    const DbFirstRow r = QueryFirstRow(
        conn(), QStringLiteral("SELECT FANS_NAZ FROM FANS WHERE FANS_ANA = ? AND FANS_SIF = ?"),
        {konto_.ana, code});
    if (r.found()) tdbt_work_nans->setValue(r.value(0).toString().trimmed());
  }
}

void gk_e_is2::codeChanged(TdbText* box) {
  static const CodeList lists[] = {{"KOME", "KOME_SIF", "KOME_NAZ", "KOME"},
                                   {"MJTR", "MJTR_SIF", "MJTR_NAZ", "MJTR"},
                                   {"DUGO", "DUGO_SIF", "DUGO_NAZ", "DUGO"},
                                   {"DRNL", "DRNL_SIF", "DRNL_NAZ", "DRNL"}};
  TdbText* const boxes[] = {tdbt_fpgp_kom, tdbt_fpgp_mjt, tdbt_fpgp_job, tdbt_fpgp_rnl};
  TdbText* const names[] = {tdbt_work_nkom, tdbt_work_nmjt, tdbt_work_njob, tdbt_work_nrnl};
  for (int i = 0; i < 4; ++i) {
    if (boxes[i] != box) continue;
    names[i]->setValue(QString());
    const QString code = box->text().trimmed();
    if (code.isEmpty() || !app().dbCompany) return;
    const CodeList& l = lists[i];
    const DbFirstRow r =
        QueryFirstRow(conn(),
                      QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?")
                          .arg(QLatin1String(l.key), QLatin1String(l.name), QLatin1String(l.table)),
                      {code});
    if (!r.found()) return;
    names[i]->setValue(r.value(1).toString().left(40));
    const QString stored = r.value(0).toString().trimmed();
    if (stored != code) box->setValue(stored);
    return;
  }
}

void gk_e_is2::dueFromDays() {
  if (loading_ || !tdbd_fpgp_val->isEnabled()) return;
  const QDate due = ledger::Dospijece(tdbd_fpgp_dvo->date(), int(tdbn_work_dan->toDouble()));
  if (due.isValid()) tdbd_fpgp_val->setValue(due);
}

void gk_e_is2::currencyChanged() {
  const QString code = tdbt_fpgp_dval->text().trimmed();
  if (loading_ || !app().dbCompany || code.isEmpty()) return;
  const DbFirstRow r = QueryFirstRow(
      conn(), QStringLiteral("SELECT DVAL_OZN, DVAL_STEC FROM DVAL WHERE DVAL_OZN = ?"), {code});
  if (!r.found()) {
    tdbn_fpgp_dtec->setValue(0);
    return;
  }
  const QString stored = r.value(0).toString().trimmed();
  if (stored != code) tdbt_fpgp_dval->setValue(stored);
  tdbn_fpgp_dtec->setValue(r.value(1).toDouble());
}

void gk_e_is2::rateButton() {
  const int year = app().company ? app().company->CompanyGod.toInt() : 0;
  const float rate = float(tdbn_fpgp_dtec->toDouble());
  tdbn_fpgp_dug->setValue(
      QVariant::fromValue(ledger::UDomacu(year, rate, tdbn_fpgp_ddug->toCurrency())));
  tdbn_fpgp_pot->setValue(
      QVariant::fromValue(ledger::UDomacu(year, rate, tdbn_fpgp_dpot->toCurrency())));
}

bool gk_e_is2::accountLeft() {
  const QString kon = tdbt_fpgp_kon->text().trimmed();
  if (kon.isEmpty()) return true;
  const auto refuse = [this] {
    tdbt_fpgp_kon->setValue(QString());
    tdbt_fpgp_kon->setFocus();
    return false;
  };
  if (!sy_util::CheckKonto(kon, 0)) return refuse();
  if (konto_.tip != 1) {
    info(QStringLiteral("Tip konta nije analitički!"));
    return refuse();
  }
  if (konto_.akt == 1) {
    info(QStringLiteral("Konto ") + kon + QStringLiteral(" nije aktivan!"));
    return refuse();
  }
  return true;
}

bool gk_e_is2::analyticLeft() {
  const QString code = tdbt_fpgp_ans->text().trimmed();
  if (code.isEmpty() || konto_.ana < 1) return true;
  const auto refuse = [this] {
    tdbt_fpgp_ans->setValue(QString());
    tdbt_fpgp_ans->setFocus();
    return false;
  };
  if (konto_.ana >= 2) {
    if (!sy_util::CheckSifAnalitika(qint16(konto_.ana), code)) return refuse();
    const DbFirstRow r = QueryFirstRow(
        conn(), QStringLiteral("SELECT FANS_AKT FROM FANS WHERE FANS_ANA = ? AND FANS_SIF = ?"),
        {konto_.ana, code});
    if (r.value(0).toInt() == 1) {
      info(QStringLiteral("Analitička šifra ") + code + QStringLiteral(" nije aktivna!"));
      return refuse();
    }
    return true;
  }
  if (!sy_util::CheckSifPartner(code, 0)) return refuse();
  if (partner_.akt == 1) {
    info(QStringLiteral("Partner ") + code + QStringLiteral(" nije aktivan!"));
    return refuse();
  }
  const int vpr = cbox_fpgp_vpr->currentIndex();
  if (partner_.azr == 1 && adding_ && (vpr == 3 || vpr == 4) && cmdb_azr->isEnabled())
    autoClosing();
  return true;
}

// Warns of an invoice number the partner has on the account already, in the year's journal or
// in this entry; the user may go on.
bool gk_e_is2::invoiceUnique() {
  const QString rac = tdbt_fpgp_rac->text().trimmed();
  const int vpr = cbox_fpgp_vpr->currentIndex();
  if (rac.isEmpty() || app().session.settings.DCFG_FIN_CURAC != 1 || vpr > 2 || !app().dbCompany)
    return true;
  const QString kon = tdbt_fpgp_kon->text().trimmed();
  const QString ans = tdbt_fpgp_ans->text().trimmed();
  const QString head = QStringLiteral("KONTROLA JEDINSTVENOG BROJA RAČUNA UKLJUČENA!\r\n");
  const auto ask = [&](const QString& text) {
    if (app().msg.MsgBox(head + text + QStringLiteral("\r\nNastavak knjiženja?\r\n"),
                         SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation,
                         app().appTitle) == SyLibClsMsg::Yes)
      return true;
    tdbt_fpgp_rac->setFocus();
    return false;
  };
  QString sql =
      QStringLiteral(
          "SELECT FPGP_ISP, FPGP_RBR FROM %1 WHERE FPGP_VPR IN (0, 1, 2) AND FPGP_KON = ? "
          "AND FPGP_ANS = ? AND FPGP_RAC = ?")
          .arg(ledger::Tablica("FPGP"));
  QVariantList params{kon, ans, rac};
  if (!adding_) {
    sql += QStringLiteral(" AND NOT (FPGP_ISP = ? AND FPGP_RBR = ?)");
    params << entry_->Kind() << entry_->Number();
  }
  const DbFirstRow r = QueryFirstRow(conn(), sql + QStringLiteral(" ORDER BY AUTOID"), params);
  if (r.found() &&
      !ask(QStringLiteral("Isti partner i isti broj računa već su knjiženi u prometu (Isprava:") +
           r.value(0).toString().trimmed() + QLatin1Char('/') + r.value(1).toString() +
           QStringLiteral("...)!")))
    return false;
  std::unique_ptr<Recordset> own = lines_->Clone();
  const qint32 poz = qint32(tdbn_fpgp_poz->toDouble());
  for (own->MoveFirst(); !own->Eof(); own->MoveNext()) {
    const auto t = [&own](const char* f) {
      return own->Fields(QLatin1String(f)).Value().toString().trimmed();
    };
    const int k = own->Fields(QStringLiteral("FPGP_VPR")).Value().toInt();
    if (k > 2 || t("FPGP_KON") != kon || t("FPGP_ANS") != ans || t("FPGP_RAC") != rac) continue;
    if (!adding_ && own->Fields(QStringLiteral("FPGP_POZ")).Value().toInt() == poz) continue;
    if (!ask(QStringLiteral("Isti partner i isti broj računa već su knjiženi u istoj ispravi!")))
      return false;
  }
  return true;
}

void gk_e_is2::strangeDate(TdbDate* box) {
  if (ledger::CudanDatum(box->date(), tdbd_fpgp_dat->date()))
    app().msg.MsgBox(QStringLiteral("Čudan datum."), SyLibClsMsg::Exclamation, app().appTitle);
}

void gk_e_is2::fieldLeft(QObject* w) {
  if (loading_ || closing_ || !isVisible()) return;
  if (w == tdbt_fpgp_kon) {
    accountLeft();
  } else if (w == tdbt_fpgp_ans) {
    analyticLeft();
  } else if (w == tdbt_fpgp_rac) {
    invoiceUnique();
  } else if (w == tdbd_fpgp_dvo || w == tdbd_fpgp_val) {
    strangeDate(static_cast<TdbDate*>(w));
  } else if (w == tdbt_fpgp_kom || w == tdbt_fpgp_mjt || w == tdbt_fpgp_job ||
             w == tdbt_fpgp_dval) {
    auto* box = static_cast<TdbText*>(w);
    const QString code = box->text().trimmed();
    if (code.isEmpty() || !box->isEnabled()) return;
    const bool ok = w == tdbt_fpgp_kom   ? sy_util::CheckSifKomercijalist(code)
                    : w == tdbt_fpgp_mjt ? sy_util::CheckSifMjestoTroska(code, -1)
                    : w == tdbt_fpgp_job ? sy_util::CheckSifUgovor(code)
                                         : sy_util::CheckOznakaValute(code);
    if (!ok) {
      box->setValue(QString());
      box->setFocus();
    }
  }
}

void gk_e_is2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return) {
    auto* box = qobject_cast<TdbText*>(ctrl);
    const bool empty = box && box->text().trimmed().isEmpty();
    if (ctrl == tdbt_fpgp_rac) {
      if (empty) {
        invoicePicker();
        KeyCode = 0;
        return;
      }
      const int vpr = cbox_fpgp_vpr->currentIndex();
      if (adding_ && (vpr == 3 || vpr == 4)) directFill();
    } else if (empty && (ctrl == tdbt_fpgp_kon || ctrl == tdbt_fpgp_ans || ctrl == tdbt_fpgp_kom ||
                         ctrl == tdbt_fpgp_mjt || ctrl == tdbt_fpgp_job || ctrl == tdbt_fpgp_rnl ||
                         ctrl == tdbt_fpgp_dval)) {
      LookUp(ctrl);
      KeyCode = 0;
      return;
    }
  }
  DocLineForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void gk_e_is2::LookUp(QWidget* ctrl) {
  if (!app().dbCompany || !ctrl->isEnabled()) return;
  QString id, sql, field;
  QVariantList params;
  bool addEdit = false;
  if (ctrl == tdbt_fpgp_kon) {
    id = QStringLiteral("FKON");
    sql = QStringLiteral("SELECT * FROM FKON%1%2 ORDER BY FKON_SIF")
              .arg(sy_util::FkonSufiks(), app().session.settings.DCFG_KOR == 26
                                              ? QStringLiteral(" WHERE COALESCE(FKON_AKT, 0) <> 1")
                                              : QString());
    field = QStringLiteral("FKON_SIF");
    addEdit = true;
  } else if (ctrl == tdbt_fpgp_ans && konto_.ana == 1) {
    id = QStringLiteral("PART");
    sql = QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");
    field = QStringLiteral("PART_SIF");
    addEdit = true;
  } else if (ctrl == tdbt_fpgp_ans && konto_.ana >= 2) {
    id = QStringLiteral("FANS");
    sql = QStringLiteral("SELECT * FROM FANS WHERE FANS_ANA = ? ORDER BY FANS_ANA, FANS_SIF");
    params = {konto_.ana};
    field = QStringLiteral("FANS_SIF");
    addEdit = true;
  } else if (ctrl == tdbt_fpgp_kom) {
    id = QStringLiteral("KOME");
    sql = QStringLiteral("SELECT * FROM KOME WHERE COALESCE(KOME_AKT, 0) <> 1 ORDER BY KOME_SIF");
    field = QStringLiteral("KOME_SIF");
  } else if (ctrl == tdbt_fpgp_mjt || ctrl == tdbt_fpgp_job || ctrl == tdbt_fpgp_rnl ||
             ctrl == tdbt_fpgp_dval) {
    const char* table = ctrl == tdbt_fpgp_mjt   ? "MJTR"
                        : ctrl == tdbt_fpgp_job ? "DUGO"
                        : ctrl == tdbt_fpgp_rnl ? "DRNL"
                                                : "DVAL";
    id = QLatin1String(table);
    field = id + (ctrl == tdbt_fpgp_dval ? QStringLiteral("_OZN") : QStringLiteral("_SIF"));
    sql = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(id, field);
  } else {
    return;
  }
  LookupFields fields{{ctrl->objectName(), field}};
  if (ctrl == tdbt_fpgp_dval)
    fields.push_back({QStringLiteral("tdbn_fpgp_dtec"), QStringLiteral("DVAL_STEC")});
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, conn(), params, fields)) return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(id, &list, this, fields, addEdit, float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
  ctrl->setFocus();
}
