#include "masterdata/forms/mp_e_por1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/format.h"
#include "masterdata/reckoning/por.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_por1");

struct Field {
  const char* name;
  const char* field;
  const char* caption;
};

const Field kAccounts[] = {
    {"tdbt_dpor_ktoppo", "DPOR_KTOPPO", "Konto pretporeza:"},
    {"tdbt_dpor_ktopdv", "DPOR_KTOPDV", "Konto obveze PDV-a:"},
    {"tdbt_dpor_ktozpo", "DPOR_KTOZPO", "Konto ukalkuliranog poreza:"},
    {"tdbt_dpor_ktoprp", "DPOR_KTOPRP", "Konto poreza u prodaji:"},
    {"tdbt_dpor_ktozal", "DPOR_KTOZAL", "Konto zalihe:"},
    {"tdbt_dpor_ktopri", "DPOR_KTOPRI", "Konto prihoda od robe:"},
    {"tdbt_dpor_ktopriusl", "DPOR_KTOPRIUSL", "Konto prihoda od usluga:"},
    {"tdbt_dpor_ktopriava", "DPOR_KTOPRIAVA", "Konto prihoda od predujmova:"},
};

}  // namespace

mp_e_por1::mp_e_por1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("DPOR")) {
  auto* box = new QVBoxLayout(this);
  tabs = Named<QTabWidget>(this, "tabs");
  box->addWidget(tabs);
  const auto page = [this](const QString& caption) { return codelist_forms::Page(tabs, caption); };
  const auto text = [this](QFormLayout* form, const char* name, const char* field,
                           const char* caption) {
    return addText(form, name, field, QString::fromUtf8(caption));
  };
  const auto items = [this](QFormLayout* form, const char* name, const char* field,
                            const char* caption, const choices::Choices& c) {
    return addItems(form, name, field, QString::fromUtf8(caption), c, true);
  };

  QFormLayout* basic = page(QStringLiteral("Osnovno"));
  tdbt_dpor_sif = text(basic, "tdbt_dpor_sif", "DPOR_SIF", "Šifra:");
  tdbt_dpor_naz = text(basic, "tdbt_dpor_naz", "DPOR_NAZ", "Naziv:");
  // The rates are read as typed, so that a rate that is no number is told, not dropped.
  tdbt_dpor_sp1 = text(basic, "tdbt_dpor_sp1", "DPOR_SP1", "Stopa PDV-a (%):");
  tdbt_dpor_sp2 = text(basic, "tdbt_dpor_sp2", "DPOR_SP2", "Porez na potrošnju (%):");
  cbox_dpor_vosl =
      items(basic, "cbox_dpor_vosl", "DPOR_VOSL", "Vrsta oslobođenja:", choices::IssuedVatRows());
  tdbt_dpor_oosl = Named<TdbTextMulti>(this, "tdbt_dpor_oosl");
  basic->addRow(QStringLiteral("Tekst oslobođenja:"), tdbt_dpor_oosl);
  bind(tdbt_dpor_oosl, "DPOR_OOSL");
  tdbd_dpor_dva = Named<TdbDate>(this, "tdbd_dpor_dva");
  basic->addRow(QStringLiteral("Vrijedi od: "), tdbd_dpor_dva);
  bind(tdbd_dpor_dva, "DPOR_DVA");
  tdbd_dpor_dvp = Named<TdbDate>(this, "tdbd_dpor_dvp");
  basic->addRow(QStringLiteral("Vrijedi do: "), tdbd_dpor_dvp);
  bind(tdbd_dpor_dvp, "DPOR_DVP");
  chkb_dpor_akt = addCheck(basic, "chkb_dpor_akt", "DPOR_AKT", QStringLiteral("&Neaktivna"));

  QFormLayout* accounts = page(QStringLiteral("Konta"));
  const QString chart = QStringLiteral("SELECT * FROM FKON") + sy_util::FkonSufiks() +
                        QStringLiteral(" ORDER BY FKON_SIF");
  for (const Field& f : kAccounts)
    addLookup(text(accounts, f.name, f.field, f.caption), "FKON", chart, "FKON_SIF");

  // The VAT part and the consumption-tax part of the tax lines of e-invoices.
  auto* einvoice = new QWidget;
  tabs->addTab(einvoice, QStringLiteral("e-Račun"));
  auto* parts = new QVBoxLayout(einvoice);
  for (const char* part : {"1", "2"}) {
    const QString n = QLatin1String(part);
    auto* group = new QGroupBox(n == QLatin1String("1") ? QStringLiteral("PDV")
                                                        : QStringLiteral("Porez na potrošnju"));
    parts->addWidget(group);
    auto* form = new QFormLayout(group);
    const auto name = [&](const char* stem) { return (QLatin1String(stem) + n).toLatin1(); };
    items(form, name("cbox_dpor_eracunhrtkn").constData(), name("DPOR_ERACUNHRTKN").constData(),
          "HR kategorija:", choices::VatCategories());
    items(form, name("cbox_dpor_eracunhrtki").constData(), name("DPOR_ERACUNHRTKI").constData(),
          "Oznaka kategorije:", choices::VatCategoryCodes());
    text(form, name("tdbt_dpor_eracuntki").constData(), name("DPOR_ERACUNTKI").constData(),
         "Identifikator kategorije:");
    text(form, name("tdbt_dpor_eracuntkn").constData(), name("DPOR_ERACUNTKN").constData(),
         "Naziv kategorije:");
    items(form, name("cbox_dpor_eracuntsn").constData(), name("DPOR_ERACUNTSN").constData(),
          "Porezna shema:", choices::TaxSchemes());
    text(form, name("tdbt_dpor_eracuntsc").constData(), name("DPOR_ERACUNTSC").constData(),
         "Oznaka sheme:");
  }

  QFormLayout* web = page(QStringLiteral("Web"));
  text(web, "tdbt_dpor_webslug", "DPOR_WEBSLUG", "Web oznaka:");
  tdbn_dpor_webid = Named<TdbNumber>(this, "tdbn_dpor_webid");
  tdbn_dpor_webid->setDisplayFormat(QStringLiteral("#########0"));
  web->addRow(QStringLiteral("Web ID:"), tdbn_dpor_webid);
  bind(tdbn_dpor_webid, "DPOR_WEBID");

  addButtons(box);
  setCodeBoxes(tdbt_dpor_sif, tdbt_dpor_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8400, 7200, 1);
  sy_util::FormCenterTop(this);
}

QString mp_e_por1::ListSql() {
  return QStringLiteral("SELECT * FROM DPOR ORDER BY DPOR_SIF");
}

bool mp_e_por1::Tables(SyLibClsDataBase& db) {
  return sy_table::Table123(db);
}

bool mp_e_por1::Stavka_Add(Recordset& prsDPOR) {
  return run(prsDPOR, true, QStringLiteral("Dodavanje porezne grupe..."));
}

bool mp_e_por1::Stavka_Edit(Recordset& prsDPOR) {
  if (!prsDPOR.IsOpen() || prsDPOR.Eof() || prsDPOR.Bof()) return false;
  return run(prsDPOR, false, QStringLiteral("Ispravak porezne grupe..."));
}

void mp_e_por1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<mp_e_por1>(kModule);
}

void mp_e_por1::loaded() {
  // The stored rates shown with the Croatian decimal comma, as they are typed.
  for (TdbText* rate : {tdbt_dpor_sp1, tdbt_dpor_sp2})
    if (!rate->value().isNull())
      rate->setValue(sy_format::Format(rate->value().toDouble(), QStringLiteral("##0.00")));
}

codelist::Result mp_e_por1::save(const codelist::Record& row) {
  return por::Save(*list_, row, adding_);
}
