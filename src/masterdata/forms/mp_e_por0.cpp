#include "masterdata/forms/mp_e_por0.h"

#include <QApplication>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/forms/mp_e_por1.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"

namespace {
const QString kModule = QStringLiteral("mp_e_por0");
}

mp_e_por0::mp_e_por0(QWidget* parent)
    : CodeListForm(parent,
                   {kModule,
                    QStringLiteral("Porezi"),
                    QStringLiteral("DPOR"),
                    "tbar_dpor",
                    "tdbg_dpor",
                    QStringLiteral("označenu poreznu grupu"),
                    QStringLiteral("novu poreznu grupu"),
                    {{QStringLiteral("Šifra"), QStringLiteral("DPOR_SIF"), 800},
                     {QStringLiteral("Naziv"), QStringLiteral("DPOR_NAZ"), 3600},
                     {QStringLiteral("PDV %"), QStringLiteral("DPOR_SP1"), 900},
                     {QStringLiteral("PNP %"), QStringLiteral("DPOR_SP2"), 900},
                     {QStringLiteral("Vrijedi do"), QStringLiteral("DPOR_DVP"), 1200},
                     {QStringLiteral("Neaktivna"), QStringLiteral("DPOR_AKT"), 1000}},
                    {}},
                   9600, 6000),
      tdbg_dpor(grid_),
      tbar_dpor(toolbar_) {}

void mp_e_por0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(codelist::Right))) return;
  Recordset list;
  if (!codelist_forms::OpenList(list, mp_e_por1::ListSql(), kModule, QStringLiteral("Form_Init"),
                                mp_e_por1::Tables))
    return;
  mp_e_por0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_por0::Stavka_Add() {
  mp_e_por1 dlg(this);
  dlg.Stavka_Add(*list_);
  grid_->setFocus();
}

void mp_e_por0::Stavka_Edit() {
  if (!hasRow()) return;
  mp_e_por1 dlg(this);
  dlg.Stavka_Edit(*list_);
  grid_->setFocus();
}
