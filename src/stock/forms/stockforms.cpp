#include "stock/forms/stockforms.h"

#include <QApplication>

#include <QWidget>
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "ui/twips.h"

namespace stockforms {

namespace {

std::unique_ptr<Recordset> opened(const QString& sql, const QVariantList& params = {}) {
  auto rs = std::make_unique<Recordset>();
  if (!app().dbCompany || !rs->Open(sql, *app().dbCompany, params)) return nullptr;
  return rs;
}

Picker picker(const char* id, std::unique_ptr<Recordset> list, const char* field) {
  return {QLatin1String(id), std::move(list), QLatin1String(field)};
}

}  // namespace

sy_util::RsListSettings ListSettings() {
  const SessionSettings& s = app().session.settings;
  sy_util::RsListSettings r;
  r.DCFG_TRG_BRSIFADD = s.DCFG_TRG_BRSIFADD;
  r.DCFG_TRG_BRSIFADD_ART = s.DCFG_TRG_BRSIFADD_ART;
  r.DCFG_TRG_TIPSIFPAR = s.DCFG_TRG_TIPSIFPAR;
  r.DCFG_TRG_TIPSIFART = s.DCFG_TRG_TIPSIFART;
  r.PARTSHOWNEAKT = s.PARTSHOWNEAKT;
  r.DARTSHOWNEAKT = s.DARTSHOWNEAKT;
  r.TRGPESTICIDI = s.TRGPESTICIDI;
  return r;
}

Picker HeaderPicker(const char* id, int smjer) {
  const QString which = QLatin1String(id);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return {};
  if (which == QLatin1String("PJED")) {
    if (sy_util::SveJediniceKorisnika())
      return picker(id, opened(QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF")), "PJED_SIF");
    return picker(id,
                  opened(QStringLiteral("SELECT * FROM PJED WHERE PJED_SIF IN (SELECT SUSRJED_JED "
                                        "FROM SUSRJED WHERE SUSRJED_USR = ?) ORDER BY PJED_SIF"),
                         {sy_util::FixLen(app().session.user.SUSR_LOG, 20)}),
                  "PJED_SIF");
  }
  if (which == QLatin1String("RISP"))
    return picker(id, opened(QStringLiteral("SELECT * FROM RISP ORDER BY RISP_VRS")), "RISP_SIF");
  if (which == QLatin1String("PART")) {
    using sy_util::PartnerList;
    const sy_util::RsListSettings s = ListSettings();
    const PartnerList kind = app().session.settings.DCFG_KOR != 41 ? PartnerList::All
                             : smjer == 1 || smjer == 3            ? PartnerList::Suppliers
                                                                   : PartnerList::Customers;
    auto list = std::make_unique<Recordset>();
    const bool open =
        sy_brsif::OpenList(*list, which, sy_util::RsPartneriSql(*db, s, kind), db->Connection(), {},
                           {{QString(), QStringLiteral("PART_SIF")}},
                           s.DCFG_TRG_BRSIFADD == 1 ? RsLock::Optimistic : RsLock::ReadOnly);
    return picker(id, open ? std::move(list) : nullptr, "PART_SIF");
  }
  if (which == QLatin1String("DKPR"))
    return picker(id, opened(QStringLiteral("SELECT * FROM DKPR ORDER BY DKPR_SIF")), "DKPR_SIF");
  if (which == QLatin1String("DRNL"))
    return picker(id, opened(QStringLiteral("SELECT * FROM DRNL ORDER BY DRNL_SIF")), "DRNL_SIF");
  return {};
}

Picker LinePicker(const char* id, const QString& jed, const QString& par) {
  const QString which = QLatin1String(id);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return {};
  std::unique_ptr<Recordset> list;
  if (which == QLatin1String("DART"))
    list = sy_util::OpenRsArtikli(*db, ListSettings());
  else if (which == QLatin1String("DARTDCIJ"))
    list = sy_util::OpenRsArtikliCijene(*db, ListSettings(), jed, 0);
  else if (which == QLatin1String("DPOR"))
    list = opened(QStringLiteral("SELECT * FROM DPOR ORDER BY DPOR_SIF"));
  else if (which == QLatin1String("DUGO"))
    list = opened(QStringLiteral("SELECT * FROM DUGO WHERE DUGO_PAR = ? ORDER BY DUGO_SIF"),
                  {sy_util::FixLen(par, 10)});
  else
    return {};
  const char* field = which == QLatin1String("DPOR")   ? "DPOR_SIF"
                      : which == QLatin1String("DUGO") ? "DUGO_SIF"
                                                       : "DART_SIF";
  return picker(id, list && list->IsOpen() ? std::move(list) : nullptr, field);
}

void Pick(const Picker& p, QWidget* form, QWidget* control) {
  if (!p.list) return;
  const QPoint at = control->mapToGlobal(QPoint(0, control->height()));
  sy_brsif::LookUpSif(p.id, p.list.get(), form, {{control->objectName(), p.field}}, true,
                      float(sy_twips::FromPixels(control, at.x())),
                      float(sy_twips::FromPixels(control, at.y())), QString());
}

bool TablesReady(const std::function<bool()>& makeTables) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = makeTables();
  QApplication::restoreOverrideCursor();
  if (!ok)
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
  return ok;
}

}  // namespace stockforms
