// The save of the journal-entry form: its checks in the order the user meets them, then the
// entry written whole by the ledger's save.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QToolBar>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

bool gk_e_is1::Pohrani() {
  if (mode_ == View) {
    closing_ = true;
    accept();
    return true;
  }
  if (!sy_util::CheckPravoUpis(QString(), writer_)) return false;
  if (!tdbd_fzgp_dat->isNull() && !sy_util::CheckDatumRazdoblje(tdbd_fzgp_dat->date(), -1))
    return false;
  if (!Provjera_Ravnoteze()) return false;
  tdbt_fzgp_isp->setValue(kind());
  if (!sy_util::CheckSifTemeljnica(kind()) || !sy_util::CheckTemeljnicaAktivna(kind())) {
    backTo(tdbt_fzgp_isp);
    return false;
  }
  if (number() <= 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    backTo(tdbn_fzgp_rbr);
    return false;
  }
  if (tdbd_fzgp_dat->isNull()) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    backTo(tdbd_fzgp_dat);
    return false;
  }
  if (!sy_util::CheckDatumRazdoblje(tdbd_fzgp_dat->date(), -1)) {
    backTo(tdbd_fzgp_dat);
    return false;
  }
  if (!spremi()) return false;
  savedIsp_ = kind();
  savedRbr_ = number();
  chkb_update->setChecked(false);
  closing_ = true;
  accept();
  return true;
}
