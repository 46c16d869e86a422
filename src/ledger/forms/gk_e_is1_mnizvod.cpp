// The take-over of an imported bank statement into a new journal entry.
#include <QApplication>
#include <QCheckBox>

#include "company/currencyvalue.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

void gk_e_is1::Stavke_IzIzvoda(Recordset& tmp, const QList<ledger::UcitaniIzvod>& izvodi) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  origin_ = BankStatement;
  izvodi_ = izvodi;
  tmp.MoveFirst();
  const auto t = [&tmp](const char* name) { return tmp.Fields(QLatin1String(name)).Value(); };
  tdbt_fzgp_isp->setValue(t("TMP_ZISP").toString().trimmed());
  tdbn_fzgp_rbr->setValue(t("TMP_ZRBR").toInt());
  tdbd_fzgp_dat->setValue(t("TMP_ZDAT").toDate());
  tdbt_fzgp_txt->setValue(t("TMP_ZTXT").toString());
  Currency dug, pot;
  Recordset& l = *lines_;
  // Positions as the import numbered them; the foreign-currency columns stay empty.
  for (; !tmp.Eof(); tmp.MoveNext()) {
    if (!l.AddNew()) break;
    sy_util::RsSetDefaults(l);
    for (const char* name : {"POZ", "DAT", "VPR", "KON", "ANS", "RAC", "DVO", "VAL", "VPL", "KOM",
                             "MJT", "TXT", "DUG", "POT"})
      l.Fields(QStringLiteral("FPGP_") + QLatin1String(name))
          .SetValue(t((QByteArrayLiteral("TMP_") + name).constData()));
    for (const char* name : {"FPGP_TRG", "FPGP_DVAL", "FPGP_PDV"})
      l.Fields(QLatin1String(name)).SetValue(QString());
    for (const char* name : {"FPGP_DTEC", "FPGP_DDUG", "FPGP_DPOT"})
      l.Fields(QLatin1String(name)).SetValue(0);
    l.Update();
    dug += dbvalue::toCurrency(t("TMP_DUG"));
    pot += dbvalue::toCurrency(t("TMP_POT"));
  }
  if (l.RecordCount() > 0) l.MoveFirst();
  TDBGrid1->setRecordset(lines_.get());
  tdbn_fzgp_dug->setValue(QVariant::fromValue(dug));
  tdbn_fzgp_pot->setValue(QVariant::fromValue(pot));
  tdbn_fzgp_ddug->setValue(0);
  tdbn_fzgp_dpot->setValue(0);
  showTotals();
  chkb_update->setChecked(true);
  QApplication::restoreOverrideCursor();
}
