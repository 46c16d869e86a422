#include "ledger/reports/registerforms.h"

#include "ledger/reports/gk_i_akk.h"
#include "ledger/reports/gk_i_isp.h"
#include "ledger/reports/gk_i_ztem.h"
#include "ledger/reports/gk_p_akk.h"
#include "ledger/reports/gk_p_ztem.h"
#include "ledger/reports/reportforms.h"
#include "ui/formregistry.h"

namespace ledger_reports {

void RegisterForms(FormRegistry& forms) {
  // Mode (1: built at once), account, analytic code.
  forms.Add(QStringLiteral("gk_p_akk.Form_Init"), [](const QVariantList& a) {
    gk_p_akk::Form_Init(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString());
    return QVariant(true);
  });
  // Year (text), account, analytic code, first and last date; each may be missing.
  forms.Add(QStringLiteral("gk_i_akk"), [](const QVariantList& a) {
    gk_i_akk::Form_Init(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                        ledgerreports::DateArg(a.value(3), QDate()),
                        ledgerreports::DateArg(a.value(4), QDate()));
    return QVariant(true);
  });
  // Kind, first and last number.
  forms.Add(QStringLiteral("gk_i_isp"), [](const QVariantList& a) {
    gk_i_isp::Form_Init(a.value(0).toString(), a.value(1).toDouble(), a.value(2).toDouble());
    return QVariant(true);
  });
  // Kind, first and last number, first and last date (none: the business year's).
  forms.Add(QStringLiteral("gk_p_ztem"), [](const QVariantList& a) {
    gk_p_ztem::Form_Init(a.value(0).toString(), a.value(1).toDouble(), a.value(2).toDouble(),
                         ledgerreports::DateArg(a.value(3), QDate()),
                         ledgerreports::DateArg(a.value(4), QDate()));
    return QVariant(true);
  });
  // Kind, first and last number, first and last date.
  forms.Add(QStringLiteral("gk_i_ztem"), [](const QVariantList& a) {
    gk_i_ztem::Form_Init(a.value(0).toString(), a.value(1).toDouble(), a.value(2).toDouble(),
                         ledgerreports::DateArg(a.value(3), QDate()),
                         ledgerreports::DateArg(a.value(4), QDate()));
    return QVariant(true);
  });
}

}  // namespace ledger_reports
