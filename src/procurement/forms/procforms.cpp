#include "procurement/forms/procforms.h"

#include <QGridLayout>
#include <QLabel>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace procforms {

TdbNumber* Number(QWidget* parent, const char* name, const char* format) {
  auto* n = new TdbNumber(parent);
  n->setObjectName(QLatin1String(name));
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

TdbText* Text(QWidget* parent, const char* name, int length) {
  auto* t = new TdbText(parent);
  t->setObjectName(QLatin1String(name));
  if (length) t->setMaxLength(length);
  return t;
}

void IdentityRows(QWidget* dlg, QGridLayout* g, int& r, const Pozicija& p) {
  auto* poz = Number(dlg, "tdbn_poz_poz", "#####0");
  auto* art = Text(dlg, "tdbt_poz_art");
  auto* nart = Text(dlg, "tdbt_poz_nart");
  auto* jart = Text(dlg, "tdbt_poz_jart");
  auto* tart = Text(dlg, "tdbt_poz_tart");
  auto* kol = Number(dlg, "tdbn_poz_kol", "###,###,##0.000");
  poz->setValue(p.poz);
  art->setValue(p.art);
  nart->setValue(p.nart);
  jart->setValue(p.jart);
  tart->setValue(p.tart);
  kol->setValue(p.kol);
  for (QWidget* w : {(QWidget*)poz, (QWidget*)art, (QWidget*)nart, (QWidget*)jart, (QWidget*)tart,
                     (QWidget*)kol})
    w->setEnabled(false);
  g->addWidget(new QLabel(QStringLiteral("Pozicija:"), dlg), r, 0);
  g->addWidget(poz, r, 1);
  g->addWidget(art, r, 2);
  g->addWidget(nart, r, 3);
  ++r;
  g->addWidget(new QLabel(QStringLiteral("Količina:"), dlg), r, 0);
  g->addWidget(kol, r, 1);
  g->addWidget(jart, r, 2);
  g->addWidget(tart, r, 3);
  ++r;
}

stockforms::Picker Lookup(const char* id, const QString& code) {
  const QString which = QLatin1String(id);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return {};
  const auto opened = [db](const QString& sql) {
    auto rs = std::make_unique<Recordset>();
    return rs->Open(sql, *db) ? std::move(rs) : nullptr;
  };
  if (which == QLatin1String("RISP"))
    return {which,
            opened(QStringLiteral("SELECT * FROM RISP WHERE RISP_VRS = 110 OR RISP_VRS = 111 OR "
                                  "RISP_VRS = 114 ORDER BY RISP_VRS")),
            QStringLiteral("RISP_SIF")};
  if (which == QLatin1String("KOME"))
    return {which,
            opened(QStringLiteral("SELECT * FROM KOME WHERE KOME_AKT <> 1 ORDER BY KOME_SIF")),
            QStringLiteral("KOME_SIF")};
  if (which == QLatin1String("DVAL"))
    return {which, opened(QStringLiteral("SELECT * FROM DVAL ORDER BY DVAL_OZN")),
            QStringLiteral("DVAL_OZN")};
  if (which == QLatin1String("DAOT")) {
    auto rs = std::make_unique<Recordset>();
    if (!rs->Open(QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = ? ORDER BY DAOT_SIF"), *db,
                  {sy_util::FixLen(code, 10)}))
      return {};
    return {which, std::move(rs), QStringLiteral("DAOT_SIF")};
  }
  if (which == QLatin1String("PJED") || which == QLatin1String("PART") ||
      which == QLatin1String("DKPR"))
    return stockforms::HeaderPicker(id, 1);
  return stockforms::LinePicker(id, code, {});
}

}  // namespace procforms
