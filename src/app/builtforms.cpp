#include "app/builtforms.h"
#include "app/forms/sy_about.h"
#include "app/forms/sy_alfnumtas.h"
#include "app/forms/sy_godina.h"
#include "app/forms/sy_kalendar.h"
#include "app/forms/sy_opt.h"
#include "app/forms/sy_optsys.h"
#include "app/forms/sy_razdoblje.h"
#include "app/forms/sy_rokovnik.h"
#include "app/forms/sy_syslog.h"
#include "app/forms/sy_update.h"
#include "app/forms/sylibfrmcompanyrecent.h"
#include "app/helpcommands.h"
#include "app/prints/sy_dbstr_print.h"
#include "app/sy_cpass.h"
#include "articles/registerforms.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/registerforms.h"
#include "ledger/bank/forms/registerforms.h"
#include "ledger/forms/registerforms.h"
#include "ledger/reports/registerforms.h"
#include "ledger/vat/registerforms.h"
#include "masterdata/registerforms.h"
#include "partners/registerforms.h"
#include "procurement/registerforms.h"
#include "sales/auxdocs/registerforms.h"
#include "sales/invoices/registerforms.h"
#include "stock/inventory/registerforms.h"
#include "stock/registerforms.h"
#include "ui/formregistry.h"
#include "weighbridge/registerforms.h"

// One line per form: its name in the menus and how it opens with the entry's arguments.
// The company chooser is "SyLibFrmCompanyRecent" (argument: the folder of Recents.dat;
// result: the chosen company's name, empty for none); the on-screen keyboard is
// "sy_alfnumtas" (caption, text, password character; result: the text, invalid when
// cancelled). The audit-log viewer "sy_syslog" takes the module code of the list that opens
// it; the calendar "sy_kalendar" its placement code.
void RegisterBuiltForms(FormRegistry& r) {
  r.Add(QStringLiteral("sy_cpass"),
        [](const QVariantList&) { return QVariant(sy_cpass::sy_cpass_susr()); });
  r.Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
    return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
  });
  r.Add(QStringLiteral("sy_alfnumtas"), [](const QVariantList& a) {
    return QVariant(
        sy_alfnumtas::Edit(a.value(0).toString(), a.value(1).toString(), a.value(2).toString()));
  });
  const auto run = [](void (*formInit)()) {
    return [formInit](const QVariantList&) {
      formInit();
      return QVariant(true);
    };
  };
  r.Add(QStringLiteral("sy_godina"), run(&sy_godina::Form_Init));
  r.Add(QStringLiteral("sy_razdoblje"), run(&sy_razdoblje::Form_Init));
  r.Add(QStringLiteral("sy_opt"), run(&sy_opt::Form_Init));
  r.Add(QStringLiteral("sy_optsys"), run(&sy_optsys::Form_Init));
  r.Add(QStringLiteral("sy_update"), run(&sy_update::Form_Init));
  r.Add(QStringLiteral("sy_about"), run(&sy_about::Form_Init));
  r.Add(QStringLiteral("sy_rokovnik"), run(&sy_rokovnik::Form_Init));
  r.Add(QStringLiteral("sy_kalendar"), [](const QVariantList& a) {
    sy_kalendar::Form_Init(a.value(0).toInt());
    return QVariant(true);
  });
  r.Add(QStringLiteral("sy_syslog"), [](const QVariantList& a) {
    sy_syslog::Form_Init(a.value(0).toString());
    return QVariant(true);
  });
  r.Add(QStringLiteral("mnuPomoc_History"),
        [](const QVariantList&) { return QVariant(help_commands::ShowHistory()); });
  r.Add(QStringLiteral("mnuPomoc_SupportTeamViewer"), [](const QVariantList&) {
    return QVariant(help_commands::StartSupport(help_commands::Support::TeamViewer));
  });
  r.Add(QStringLiteral("mnuPomoc_SupportAnyDesk"), [](const QVariantList&) {
    return QVariant(help_commands::StartSupport(help_commands::Support::AnyDesk));
  });

  // The structure tool's list print: the catalogue's rows (name, description, record count).
  r.Add(QStringLiteral("sy_dbstr_print"), [](const QVariantList& a) {
    std::vector<sy_dbstr_print::CatalogueRow> rows;
    for (const QVariant& v : a.value(0).toList()) {
      const QVariantList row = v.toList();
      rows.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toDouble()});
    }
    sy_dbstr_print::Database db;
    if (const SyLibClsDataBase* c = app().dbCompany)
      db = {c->DatabaseProvider,
            c->IsServer() ? c->DatabaseDataSource : c->DatabasePath + "/" + c->DatabaseName,
            c->DatabaseInitCatalog};
    sy_dbstr_print::Form_Init(ListPrintSettings::FromApp(), rows, db);
    return QVariant(true);
  });

  // The business folders, one line each.
  masterdata::RegisterForms(r);
  partners::RegisterForms(r);
  dbtools::RegisterForms(r);
  weighbridge::RegisterForms(r);
  stock::RegisterForms(r);
  stock::inventory::RegisterForms(r);
  procurement::RegisterForms(r);
  sales_auxdocs::RegisterForms(r);
  sales::invoices::RegisterForms(r);
  ledger::RegisterForms(r);
  ledger_reports::RegisterForms(r);
  ledger_bank::RegisterForms(r);
  articles::RegisterForms(r);
  pdvk::RegisterForms(r);
}
