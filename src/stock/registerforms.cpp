#include "stock/registerforms.h"
#include "company/recordset.h"
#include "stock/forms/rk_e_is0.h"
#include "stock/forms/rk_i_aka.h"
#include "stock/forms/rk_i_isp.h"
#include "stock/forms/rk_i_knj.h"
#include "stock/forms/rk_i_unz.h"
#include "stock/forms/rk_k_isp_isp.h"
#include "stock/forms/rk_k_isp_kalo.h"
#include "stock/forms/rk_k_isp_povrat.h"
#include "stock/forms/rk_o_onv.h"
#include "stock/forms/rk_p_aka.h"
#include "stock/forms/rk_u_chk.h"
#include "stock/forms/rk_u_zal.h"
#include "stock/forms/rk_z_god.h"
#include "ui/formregistry.h"

namespace stock {

void RegisterForms(FormRegistry& forms) {
  // The stock document list; argument: the call mode (5 from the menus).
  forms.Add(QStringLiteral("rk_e_is0"), [](const QVariantList& args) {
    rk_e_is0::Form_Init(args.value(0, 5).toInt());
    return QVariant(true);
  });
  // Call origin, scope, unit, document kind, number, date, ask first.
  forms.Add(QStringLiteral("rk_o_onv"), [](const QVariantList& a) {
    rk_o_onv::Form_Init(a.value(0).toInt(), a.value(1).toInt(), a.value(2).toString(),
                        a.value(3).toString(), a.value(4).toFloat(), a.value(5).toDate(),
                        a.value(6).toBool());
    return QVariant(true);
  });
  // Call mode, unit, kind, number from and to.
  forms.Add(QStringLiteral("rk_i_isp"), [](const QVariantList& a) {
    rk_i_isp::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString(),
                        a.value(3).toFloat(), a.value(4).toFloat());
    return QVariant(true);
  });
  // Unit, kind, number from and to, date from and to.
  forms.Add(QStringLiteral("rk_k_isp_isp"), [](const QVariantList& a) {
    rk_k_isp_isp::Form_Init(a.value(0).toString(), a.value(1).toString(), a.value(2).toFloat(),
                            a.value(3).toFloat(), a.value(4).toDate(), a.value(5).toDate());
    return QVariant(true);
  });
  // Call mode, unit, kind, number, date (the list's recordsets follow and are not needed).
  forms.Add(QStringLiteral("rk_k_isp_povrat"), [](const QVariantList& a) {
    rk_k_isp_povrat::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString(),
                               a.value(3).toFloat(), a.value(4).toDate());
    return QVariant(true);
  });
  // Call mode, unit, kind.
  forms.Add(QStringLiteral("rk_k_isp_kalo"), [](const QVariantList& a) {
    rk_k_isp_kalo::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  // The call mode and the unit (empty: the company's default unit).
  forms.Add(QStringLiteral("rk_i_unz"), [](const QVariantList& a) {
    rk_i_unz::Form_Init(a.value(0, 5).toInt(), a.value(1).toString());
    return QVariant(true);
  });
  // Call mode, unit and article (the menus: 5 and neither).
  forms.Add(QStringLiteral("rk_i_aka"), [](const QVariantList& a) {
    rk_i_aka::Form_Init(a.value(0, 5).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("rk_p_aka"), [](const QVariantList& a) {
    rk_p_aka::Form_Init(a.value(0, 1).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  // The picker's card of an article row (F7): its unit, or the default retail unit.
  forms.AddListDialog(
      QStringLiteral("rk_p_aka.Form_Init"), [](Recordset& list, const QString& unit) {
        rk_p_aka::Form_Init(5, unit, list.Fields(QStringLiteral("DART_SIF")).Value().toString());
      });
  forms.Add(QStringLiteral("rk_i_knj"), [](const QVariantList& a) {
    rk_i_knj::Form_Init(a.value(0, 5).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("rk_u_chk"), [](const QVariantList&) {
    rk_u_chk::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("rk_u_zal"), [](const QVariantList&) {
    rk_u_zal::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("rk_z_god"), [](const QVariantList&) {
    rk_z_god::Form_Init();
    return QVariant(true);
  });
}

}  // namespace stock
