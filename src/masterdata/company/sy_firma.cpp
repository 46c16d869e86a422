#include "masterdata/company/sy_firma.h"

#include <QGroupBox>
#include <QTabWidget>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/company/firma.h"

sy_firma::sy_firma(QWidget* parent)
    : CompanySettingsDialog(parent, QStringLiteral("sy_firma"), QStringLiteral("Podaci o firmi")) {
  tab_firma = form_->tabs(this, QStringLiteral("tab_firma"));
  using S = QString;

  QWidget* basic = form_->page(tab_firma, S("Osnovni podaci"));
  fields(form_->frame(basic, S("FIRMA")), {{"DCFG_FIRMA_NAZ", S("Naziv:")},
                                           {"DCFG_FIRMA_OPI", S("Opis:")},
                                           {"DCFG_FIRMA_ULI", S("Ulica i broj:")},
                                           {"DCFG_FIRMA_PTT", S("Poštanski broj:")},
                                           {"DCFG_FIRMA_MJE", S("Mjesto:")},
                                           {"DCFG_FIRMA_DRZ", S("Država:")},
                                           {"DCFG_FIRMA_TEL", S("Telefon:")},
                                           {"DCFG_FIRMA_FAX", S("Fax:")},
                                           {"DCFG_FIRMA_MAIL", S("E-mail:")},
                                           {"DCFG_FIRMA_WEB", S("Web:")},
                                           {"DCFG_FIRMA_OIB", S("OIB:")},
                                           {"DCFG_FIRMA_MBR", S("Matični broj:")},
                                           {"DCFG_FIRMA_PDVID", S("PDV identifikacijski broj:")}});
  fields(form_->frame(basic, S("BANKA")), {{"DCFG_FIRMA_BAN", S("Banka:")},
                                           {"DCFG_FIRMA_RAC", S("Žiro račun:")},
                                           {"DCFG_FIRMA_BIC", S("BIC:")},
                                           {"DCFG_FIRMA_IBAN", S("IBAN:")}});

  QGroupBox* court = form_->frame(basic, S("SUDSKI REGISTAR"));
  const std::pair<const char*, QString> register_[] = {{"FIRMASUDREGSUD", S("Trgovački sud:")},
                                                       {"FIRMASUDREGMBS", S("MBS:")},
                                                       {"FIRMASUDREGTKA", S("Temeljni kapital:")},
                                                       {"FIRMASUDREGCUD", S("Članovi uprave:")}};
  for (const auto& [key, label] : register_)
    text(court, S("tdbt_scfg_") + S(key).toLower(), label, QLatin1String(key), 250);

  QWidget* tax = form_->page(tab_firma, S("Porezni podaci"));
  QGroupBox* vat = form_->frame(tax, S("PDV"));
  form_->list(vat, S("cbox_dcfg_firma_orac"), S("Obračun PDV-a:"),
              {S("0 - Nije u sustavu PDV-a"), S("1 - R1 (obr.po izdanim računima)"),
               S("2 - R2 (obr.po naplaćenoj naknadi)")},
              S("DCFG_FIRMA_ORAC"), 0, 1);
  form_->list(vat, S("cbox_dcfg_firma_pdv"), S("Razd.obračuna PDV-a:"),
              {S("1 - Mjesečno"), S("2 - Tromjesečno")}, S("DCFG_FIRMA_PDV"), 1, 0);
  fields(
      form_->frame(tax, S("DJELATNOSTI POREZNOG OBVEZNIKA")),
      {{"DCFG_FIRMA_SDJ", S("Šifra djelatnosti:")}, {"DCFG_FIRMA_NDJ", S("Naziv djelatnosti:")}});
  fields(form_->frame(tax, S("NADLEŽNA ISPOSTAVA POREZNE UPRAVE")),
         {{"DCFG_FIRMA_NPU", S("Područni ured:")},
          {"DCFG_FIRMA_SIPU", S("Šifra ispostave:")},
          {"DCFG_FIRMA_NIPU", S("Naziv ispostave:")}});
  fields(form_->frame(tax, S("POREZNI OBVEZNIK")), {{"DCFG_FIRMA_IMEOBV", S("Ime:")},
                                                    {"DCFG_FIRMA_PREOBV", S("Prezime:")},
                                                    {"DCFG_FIRMA_ULC", S("Ulica:")},
                                                    {"DCFG_FIRMA_KBR", S("Kućni broj:")},
                                                    {"DCFG_FIRMA_SZUP", S("Šifra županije:")},
                                                    {"DCFG_FIRMA_NZUP", S("Županija:")},
                                                    {"DCFG_FIRMA_SOPC", S("Šifra općine:")},
                                                    {"DCFG_FIRMA_NOPC", S("Općina:")}});
  fields(form_->frame(tax, S("OBLIK VLASNIŠTVA")),
         {{"DCFG_FIRMA_SOBVL", S("Šifra:")}, {"DCFG_FIRMA_NOBVL", S("Naziv:")}});

  QWidget* persons = form_->page(tab_firma, S("Osobe"));
  fields(form_->frame(persons, S("OSOBA ZA KONTAKT (odgovorna osoba)")),
         {{"DCFG_OOSOBA_IME", S("Ime:")},
          {"DCFG_OOSOBA_PRE", S("Prezime:")},
          {"DCFG_OOSOBA_NAZ", S("Naziv:")},
          {"DCFG_OOSOBA_OIB", S("OIB:")},
          {"DCFG_OOSOBA_MBR", S("Matični broj:")},
          {"DCFG_OOSOBA_ADR", S("Adresa:")},
          {"DCFG_OOSOBA_PTEL", S("Telefon:")},
          {"DCFG_OOSOBA_STEL", S("Drugi telefon:")},
          {"DCFG_OOSOBA_EMAIL", S("E-mail:")}});
  QGroupBox* entity = form_->frame(persons, S("Poslovni subjekt"));
  form_->check(entity, S("chkb_dcfg_poslsub_ind"), S("POSLOVNI SUBJEKT"), S("DCFG_POSLSUB_IND"));
  fields(entity, {{"DCFG_POSLSUB_OIB", S("OIB:")},
                  {"DCFG_POSLSUB_NAZ", S("Naziv:")},
                  {"DCFG_POSLSUB_IME", S("Ime:")},
                  {"DCFG_POSLSUB_PRE", S("Prezime:")}});
  QGroupBox* representative = form_->frame(persons, S("Porezni zastupnik"));
  form_->check(representative, S("chkb_dcfg_porzast_ind"), S("POREZNI ZASTUPNIK"),
               S("DCFG_PORZAST_IND"));
  fields(representative, {{"DCFG_PORZAST_OIB", S("OIB:")},
                          {"DCFG_PORZAST_NAZ", S("Naziv:")},
                          {"DCFG_PORZAST_IME", S("Ime:")},
                          {"DCFG_PORZAST_PRE", S("Prezime:")},
                          {"DCFG_PORZAST_ULC", S("Ulica:")},
                          {"DCFG_PORZAST_KBR", S("Kućni broj:")},
                          {"DCFG_PORZAST_PTT", S("Poštanski broj:")},
                          {"DCFG_PORZAST_MJE", S("Mjesto:")}});
  finish(tab_firma);
}

void sy_firma::fields(QGroupBox* f, const QList<std::pair<const char*, QString>>& columns) {
  for (const auto& [column, label] : columns) {
    const QString c = QLatin1String(column);
    text(f, QStringLiteral("tdbt_") + c.toLower(), label, c,
         settings_row::Width(QStringLiteral("DCFG"), c));
  }
}

void sy_firma::Form_Init() {
  Open<sy_firma>(firma::Tables);
}

bool sy_firma::load(SettingsForm::Values* values, QString* error) {
  return firma::Load(app().dbCompany->Connection(), values, error);
}

codelist::Result sy_firma::save(const SettingsForm::Values& values) {
  return firma::Save(app().dbCompany->Connection(), app().company, values);
}
