#include "stock/inventory/registerforms.h"

#include "company/recordset.h"

#include <QApplication>
#include <QDate>

#include "stock/inventory/forms/inv_e_import.h"
#include "stock/inventory/forms/inv_e_import_minv.h"
#include "stock/inventory/forms/inv_e_isp0.h"
#include "stock/inventory/forms/inv_e_isp1.h"
#include "stock/inventory/forms/inv_e_isp3.h"
#include "stock/inventory/forms/inv_k_inv.h"
#include "stock/inventory/forms/inv_p_inv.h"
#include "stock/inventory/forms/inv_r_inv.h"
#include "stock/inventory/forms/invforms.h"
#include "ui/formregistry.h"

namespace stock::inventory {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("inv_e_isp0"), [](const QVariantList& a) {
    inv_e_isp0::Form_Init(a.value(0, 5).toInt());
    return QVariant(true);
  });
  // The call mode and the register's unit filter.
  forms.Add(QStringLiteral("inv_p_inv"), [](const QVariantList& a) {
    inv_p_inv::Form_Init(a.value(0, 5).toInt(), a.value(1).toString());
    return QVariant(true);
  });
  // The forms of the register's current inventory: call mode, unit, number, date, text.
  forms.Add(QStringLiteral("inv_r_inv"), [](const QVariantList& a) {
    if (!invforms::PravoUpisa(a.value(1).toString(), a.value(2).toInt())) return QVariant(false);
    inv_r_inv::Form_Init(a.value(0, 5).toInt(), a.value(1).toString(), a.value(2).toInt(),
                         a.value(3).toDate(), a.value(4).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("inv_e_isp1.Isprava_Edit"), [](const QVariantList& a) {
    if (!invforms::PravoUpisa(a.value(1).toString(), a.value(2).toInt())) return QVariant(false);
    inv_e_isp1 form(QApplication::activeWindow());
    form.Isprava_Edit(a.value(0, 5).toInt(), a.value(1).toString(), a.value(2).toInt(),
                      a.value(3).toDate());
    return QVariant(true);
  });
  // Reached only by its name (no menu entry): the type of unit it works for.
  forms.Add(QStringLiteral("inv_k_inv"), [](const QVariantList& a) {
    inv_k_inv::Form_Init(a.value(0, 4).toInt());
    return QVariant(true);
  });
  // The size entry of a line: the lines (a Recordset as QObject*) on the line.
  forms.Add(QStringLiteral("inv_e_isp3.Stavka_Size"), [](const QVariantList& a) {
    auto* lines = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
    if (!lines || !lines->IsOpen() || lines->Eof() || lines->Bof()) return QVariant(false);
    inv_e_isp3 form(QApplication::activeWindow());
    form.Stavka_Size(*lines);
    return QVariant(true);
  });
  forms.Add(QStringLiteral("inv_e_import"), [](const QVariantList& a) {
    if (!invforms::PravoUpisa(a.value(1).toString(), a.value(2).toInt())) return QVariant(false);
    inv_e_import form(QApplication::activeWindow());
    form.Form_Init(a.value(0, 5).toInt(), a.value(1).toString(), a.value(2).toInt(),
                   a.value(3).toDate());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("inv_e_import_minv"), [](const QVariantList& a) {
    if (!invforms::PravoUpisa(a.value(1).toString(), a.value(2).toInt())) return QVariant(false);
    inv_e_import_minv form(QApplication::activeWindow());
    form.Form_Init(a.value(1).toString(), a.value(2).toInt(), a.value(3).toDate());
    return QVariant(true);
  });
}

}  // namespace stock::inventory
