#include "partners/registerforms.h"

#include <QApplication>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/cards/kd_i_akp.h"
#include "partners/cards/kd_i_osp.h"
#include "partners/cards/kd_p_akp.h"
#include "partners/cards/kd_p_osp.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/forms/mp_e_part71.h"
#include "partners/forms/mp_e_part72.h"
#include "partners/forms/mp_e_part73.h"
#include "partners/forms/mp_e_part74.h"
#include "partners/forms/mp_e_part91.h"
#include "partners/reports/gdpr_part_privola.h"
#include "partners/reports/mp_i_par.h"
#include "ui/formregistry.h"

namespace partners {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("mp_e_part0"), [](const QVariantList&) {
    mp_e_part0::Form_Init();
    return QVariant(true);
  });
  // The lookup browser's add, clone and edit on its partner list.
  const auto dialog = [&forms](const char* name, bool (mp_e_part1::*entry)(Recordset&)) {
    forms.AddListDialog(QLatin1String(name), [entry](Recordset& list, const QString&) {
      if (!codelist_forms::TablesReady(mp_e_part1::Tables)) return;
      mp_e_part1 dlg(QApplication::activeWindow());
      (dlg.*entry)(list);
    });
  };
  // A document meets a partner the database does not know: the texts in the order of
  // mp_e_part1::Prefill, then the web-shop number; the result is the code saved, or empty.
  forms.Add(QStringLiteral("mp_e_part1.Stavka_AddNew"), [](const QVariantList& a) {
    if (!codelist_forms::TablesReady(mp_e_part1::Tables)) return QVariant(QString());
    Recordset own;
    if (!own.Open(QStringLiteral("SELECT AUTOID, PART_SIF, PART_USR FROM PART WHERE 1 = 0"),
                  *app().dbCompany))
      return QVariant(QString());
    mp_e_part1::Prefill p;
    QString* texts[] = {&p.npar, &p.opar, &p.upar, &p.dpar, &p.ppar, &p.mpar, &p.bpar, &p.epar,
                        &p.tpar, &p.npri, &p.opri, &p.upri, &p.dpri, &p.ppri, &p.mpri};
    int i = 0;
    for (QString* t : texts) *t = a.value(i++).toString();
    p.webid = a.value(i).toInt();
    mp_e_part1 dlg(QApplication::activeWindow());
    return QVariant(dlg.Stavka_AddNew(own, p));
  });
  // Forms that take a partner recordset positioned on the partner (documents, the lookup
  // browser): the status view and the two exports.
  const auto onPartners = [&forms](const char* name, void (*formInit)(Recordset&)) {
    forms.Add(QLatin1String(name), [formInit](const QVariantList& a) {
      auto* rs = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
      if (!rs) return QVariant(false);
      formInit(*rs);
      return QVariant(true);
    });
  };
  onPartners("mp_e_part91.Form_Init", &mp_e_part91::Form_Init);
  onPartners("mp_e_part71.Form_Init", &mp_e_part71::Form_Init);
  onPartners("mp_e_part72.Form_Init", &mp_e_part72::Form_Init);
  forms.Add(QStringLiteral("mp_e_part73.Form_Init"),
            [](const QVariantList&) { return QVariant(mp_e_part73::Form_Init()); });
  forms.Add(QStringLiteral("mp_e_part74.Form_Init"),
            [](const QVariantList&) { return QVariant(mp_e_part74::Form_Init()); });
  forms.Add(QStringLiteral("mp_i_par.Form_Init"), [](const QVariantList&) {
    mp_i_par::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("gdpr_part_privola.Form_Init"), [](const QVariantList&) {
    gdpr_part_privola::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("kd_p_akp.Form_Init"), [](const QVariantList& a) {
    kd_p_akp::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("kd_p_osp.Form_Init"), [](const QVariantList& a) {
    kd_p_osp::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  // Partner and account; the day, open-or-due and all-or-invoices when given.
  forms.Add(QStringLiteral("kd_i_osp.Form_Init"), [](const QVariantList& a) {
    kd_i_osp::Form_Init(a.value(0).toString(), a.value(1).toString(), a.value(2).toDate(),
                        a.size() > 3 ? a.value(3).toInt() : 1,
                        a.size() > 4 ? a.value(4).toInt() : 1);
    return QVariant(true);
  });
  forms.Add(QStringLiteral("kd_i_akp.Form_Init"), [](const QVariantList& a) {
    kd_i_akp::Form_Init(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                        a.value(3).toDate(), a.value(4).toDate());
    return QVariant(true);
  });
  dialog("mp_e_part1.Stavka_Add", &mp_e_part1::Stavka_Add);
  dialog("mp_e_part1.Stavka_Clone", &mp_e_part1::Stavka_Clone);
  dialog("mp_e_part1.Stavka_Edit", &mp_e_part1::Stavka_Edit);
}

}  // namespace partners
