#include "partners/forms/rowdialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "partners/reckoning/partner.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using codelist::Result;
using form_parts::Named;

namespace {

QString text(const codelist::Record& row, const char* field) {
  return row.value(QLatin1String(field)).toString().trimmed();
}

Result exclaim(const QString& message, const char* field) {
  return Result::Refuse(codelist::Exclaim(message, QLatin1String(field)));
}

// The last value of a field in the list's rows (in the order shown).
QString lastOf(Recordset& list, const char* field) {
  const int f = list.FieldIndex(QLatin1String(field));
  QString last;
  for (int i = 0; f >= 0 && i < list.VisibleRowCount(); ++i) {
    const QString v = list.ValueAt(i, f).toString().trimmed();
    if (v > last) last = v;
  }
  return last;
}

}  // namespace

PartnerRowDialog::PartnerRowDialog(QWidget* parent, const QString& module, const QString& table,
                                   const QString& addCaption, const QString& editCaption)
    : CodeEditForm(parent, module, table), addCaption_(addCaption), editCaption_(editCaption) {}

bool PartnerRowDialog::Stavka_Edit(Recordset& list) {
  if (!list.IsOpen() || list.RecordCount() == 0 || list.Eof() || list.Bof()) return false;
  return run(list, false, editCaption_);
}

bool PartnerRowDialog::mayWrite() {
  return sy_util::CheckPravoUpis(QLatin1String(partner::Right), QString());
}

bool PartnerRowDialog::inList(const char* field, const QString& value) const {
  const int f = list_->FieldIndex(QLatin1String(field));
  const RsBookmark own = adding_ ? 0 : list_->Bookmark();
  for (int i = 0; f >= 0 && i < list_->VisibleRowCount(); ++i)
    if (list_->BookmarkAt(i) != own &&
        list_->ValueAt(i, f).toString().trimmed().compare(value, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

Result PartnerRowDialog::save(const codelist::Record& typed) {
  codelist::Record row = typed;
  if (const Result r = check(row); r.status != Result::Saved) return r;
  if (auto tooLong = codelist::TooLong(table_, row, QString())) return Result::Refuse(*tooLong);
  if (adding_) {
    if (!list_->AddNew()) return Result::Fail(list_->LastError());
    sy_util::RsSetDefaults(*list_);
  }
  for (auto it = row.cbegin(); it != row.cend(); ++it) {
    RsField f = list_->Fields(it.key());
    if (!f.Exists()) continue;
    const QVariant v = it.value().isValid() ? it.value() : sy_util::FieldDefaultValue(f);
    if (!f.SetValue(v)) {
      const QString why = list_->LastError();
      list_->CancelUpdate();
      return Result::Fail(why);
    }
  }
  if (!list_->Update()) {
    const QString why = list_->LastError();
    list_->CancelUpdate();
    return Result::Fail(why);
  }
  return {};
}

// --- bank account

mp_e_part3::mp_e_part3(QWidget* parent, const QString& partnerCountry)
    : PartnerRowDialog(parent, QStringLiteral("mp_e_part3"), QStringLiteral("DZRN"),
                       QStringLiteral("Dodavanje..."), QStringLiteral("Ispravak...")),
      country_(partnerCountry.trimmed().toUpper()) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_dzrn_ban = addText(form, "tdbt_dzrn_ban", "DZRN_BAN", QStringLiteral("Banka"));
  tdbt_dzrn_zrn = addText(form, "tdbt_dzrn_zrn", "DZRN_ZRN", QStringLiteral("Račun"));
  tdbt_dzrn_iban = addText(form, "tdbt_dzrn_iban", "DZRN_IBAN", QStringLiteral("IBAN:"));
  addLookup(tdbt_dzrn_ban, "DBAN", QStringLiteral("SELECT * FROM DBAN ORDER BY DBAN_SIF"),
            "DBAN_SIF");
  if (app().session.settings.DCFG_NZP_IBAN == 1) {
    tdbt_dzrn_zrn->setVisible(false);
    tdbt_dzrn_zrn->setEnabled(false);
  }
  addButtons(box);
  setCodeBoxes(tdbt_dzrn_ban, tdbt_dzrn_ban);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 4800, 1);
  sy_util::FormCenterTop(this);
}

Result mp_e_part3::check(codelist::Record& row) {
  const QString bank = text(row, "DZRN_BAN");
  if (!bank.isEmpty() && !sy_util::CheckSifBanka(bank))
    return Result::Refuse({QString(), 0, QStringLiteral("DZRN_BAN"), false});
  const QString iban = partner::IbanCompact(text(row, "DZRN_IBAN"));
  row.insert(QStringLiteral("DZRN_IBAN"), iban);
  const int drz = app().euro.DCFG_DRZ;
  if ((drz < 2 || drz > 5) && (country_.isEmpty() || country_ == QLatin1String("HR"))) {
    const QString ziro = text(row, "DZRN_ZRN");
    if (!ziro.isEmpty() && !partner::ZiroValid(ziro))
      return exclaim(QStringLiteral("Broj žiro-računa nije dobro upisan."), "DZRN_ZRN");
    if (!iban.isEmpty() && !partner::IbanValid(iban))
      return exclaim(QStringLiteral("IBAN nije dobro upisan."), "DZRN_IBAN");
  }
  return {};
}

// --- delivery address

mp_e_part4::mp_e_part4(QWidget* parent)
    : PartnerRowDialog(parent, QStringLiteral("mp_e_part4"), QStringLiteral("DAOT"),
                       QStringLiteral("Dodavanje..."), QStringLiteral("Ispravak...")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_daot_sif =
      addText(form, "tdbt_daot_sif", "DAOT_SIF", QStringLiteral("Šifra pošiljatelja/primatelja:"));
  addText(form, "tdbt_daot_naz", "DAOT_NAZ", QStringLiteral("Naziv:"));
  addText(form, "tdbt_daot_opi", "DAOT_OPI", QStringLiteral("Opis:"));
  addText(form, "tdbt_daot_uli", "DAOT_ULI", QStringLiteral("Ulica i kućni broj:"));
  auto* drz = addText(form, "tdbt_daot_drz", "DAOT_DRZ", QStringLiteral("Država/Ptt/Mjesto:"));
  auto* ptt = addText(form, "tdbt_daot_ptt", "DAOT_PTT", QString());
  addText(form, "tdbt_daot_mje", "DAOT_MJE", QString());
  addText(form, "tdbt_daot_kos", "DAOT_KOS", QStringLiteral("Kontakt osoba:"));
  addText(form, "tdbt_daot_tel", "DAOT_TEL", QStringLiteral("Telefon:"));
  addText(form, "tdbt_daot_fax", "DAOT_FAX", QStringLiteral("Fax:"));
  cbox_daot_ktg = addItems(form, "cbox_daot_ktg", "DAOT_LIN", QStringLiteral("Kategorija:"),
                           {{1, QStringLiteral("1 - Kategorija A")},
                            {2, QStringLiteral("2 - Kategorija B")},
                            {3, QStringLiteral("3 - Kategorija C")},
                            {4, QStringLiteral("4 - Kategorija D")},
                            {5, QStringLiteral("5 - Kategorija E")}},
                           false);
  addText(form, "tdbt_daot_nzup", "DAOT_NZUP", QStringLiteral("Županija:"));
  addText(form, "tdbt_daot_szup", "DAOT_SZUP", QStringLiteral("Šifra županije:"));
  addText(form, "tdbt_daot_nopc", "DAOT_NOPC", QStringLiteral("Općina/Grad:"));
  addText(form, "tdbt_daot_sopc", "DAOT_SOPC", QStringLiteral("Šifra općine/grada:"));
  addText(form, "tdbt_daot_eracunpj", "DAOT_ERACUNPJ", QStringLiteral("ID poslovne jedinice:"));
  addText(form, "tdbt_daot_eracungln", "DAOT_ERACUNGLN",
          QStringLiteral("GLN (Global Location Number):"));
  addLookup(drz, "DZEM", QStringLiteral("SELECT * FROM DZEM ORDER BY DZEM_OZN"), "DZEM_OZN");
  addLookup(ptt, "DPTT", QStringLiteral("SELECT * FROM DPTT ORDER BY DPTT_BROJ"), "DPTT_BROJ");
  addButtons(box);
  setCodeBoxes(tdbt_daot_sif, tdbt_daot_sif);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 8200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_part4::loaded() {
  tdbt_daot_sif->setEnabled(true);
  if (adding_)
    tdbt_daot_sif->setValue(
        partner::NextInList(lastOf(*list_, "DAOT_SIF"), 10, QStringLiteral("001")));
  if (cbox_daot_ktg->currentIndex() < 0) cbox_daot_ktg->setCurrentIndex(0);
}

Result mp_e_part4::check(codelist::Record& row) {
  if (text(row, "DAOT_SIF").isEmpty())
    return exclaim(QStringLiteral("Šifra mora biti popunjena!"), "DAOT_SIF");
  if (text(row, "DAOT_NAZ").isEmpty())
    return exclaim(QStringLiteral("Naziv mora biti popunjen!"), "DAOT_NAZ");
  if (inList("DAOT_SIF", text(row, "DAOT_SIF")))
    return Result::Refuse({QStringLiteral("Šifra postoji u evidenciji!"), SyLibClsMsg::Information,
                           QStringLiteral("DAOT_SIF"), false});
  return {};
}

// --- vehicle

mp_e_part94::mp_e_part94(QWidget* parent)
    : PartnerRowDialog(parent, QStringLiteral("mp_e_part94"), QStringLiteral("DVPS"),
                       QStringLiteral("Dodavanje vozila..."),
                       QStringLiteral("Ispravak vozila...")) {
  setWindowTitle(QStringLiteral("Vozilo"));
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o vozilu")));
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_vps_sif = addText(form, "tdbt_vps_sif", "DVPS_SIF", QStringLiteral("Šifra vozila:"));
  const auto combo = [&](const char* name, const char* field, const QString& caption) {
    auto* c = Named<QComboBox>(this, name);
    c->setEditable(true);
    form->addRow(caption, c);
    bind(c, field);
    CtrlArray.Add(c);
    if (SyLibClsDataBase* db = app().dbCompany) {
      Recordset rs;
      if (rs.Open(
              QStringLiteral("SELECT DISTINCT %1 FROM DVPS ORDER BY %1").arg(QLatin1String(field)),
              *db, {}, RsLock::ReadOnly))
        for (int i = 0; i < rs.VisibleRowCount(); ++i)
          if (!rs.ValueAt(i, 0).toString().trimmed().isEmpty())
            c->addItem(rs.ValueAt(i, 0).toString().trimmed());
    }
    return c;
  };
  cbox_vps_naz = combo("cbox_vps_naz", "DVPS_NAZ", QStringLiteral("Marka vozila:"));
  cbox_vps_mod = combo("cbox_vps_mod", "DVPS_MOD", QStringLiteral("Model vozila:"));
  addText(form, "tdbt_vps_reg", "DVPS_REG", QStringLiteral("Registarski broj vozila:"));
  addText(form, "tdbt_vps_sbr", "DVPS_SBR", QStringLiteral("Broj šasije:"));
  addText(form, "tdbt_vps_god", "DVPS_GOD", QStringLiteral("Godina proizvodnje:"));
  addText(form, "tdbt_vps_kw", "DVPS_KW", QStringLiteral("Snaga motora u Kw:"));
  addText(form, "tdbt_vps_cm3", "DVPS_CM3", QStringLiteral("Obujam motora u cm3:"));
  addText(form, "tdbt_vps_nap", "DVPS_NAP", QStringLiteral("Napomena:"));
  addButtons(box);
  setCodeBoxes(tdbt_vps_sif, cbox_vps_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 6200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_part94::loaded() {
  if (!adding_) return;
  QString last = lastOf(*list_, "DVPS_SIF");
  if (SyLibClsDataBase* db = app().dbCompany) {
    const QString stored =
        QueryFirstRow(db->Connection(), QStringLiteral("SELECT MAX(DVPS_SIF) FROM DVPS"))
            .value(0)
            .toString()
            .trimmed();
    if (stored > last) last = stored;
  }
  tdbt_vps_sif->setValue(partner::NextInList(last, 20, QStringLiteral("0001")));
}

Result mp_e_part94::check(codelist::Record& row) {
  const QString code = text(row, "DVPS_SIF");
  // The code box is named after the vehicle, not after its table: the focus is put here.
  if (code.isEmpty()) {
    tdbt_vps_sif->setFocus();
    return exclaim(QStringLiteral("Šifra mora biti popunjena!"), "DVPS_SIF");
  }
  row.insert(QStringLiteral("DVPS_NAZ"), text(row, "DVPS_NAZ").left(40));
  row.insert(QStringLiteral("DVPS_MOD"), text(row, "DVPS_MOD").left(40));
  if (!adding_) return {};
  bool taken = inList("DVPS_SIF", code);
  // A vehicle of another partner keeps its code; this partner's own stored rows are in the
  // list and were checked there.
  if (!taken)
    if (SyLibClsDataBase* db = app().dbCompany) {
      const DbFirstRow r = QueryFirstRow(
          db->Connection(), QStringLiteral("SELECT DVPS_PAR FROM DVPS WHERE DVPS_SIF = ?"), {code});
      taken = r.found() && r.value(0).toString().trimmed() != property("partner").toString();
    }
  if (taken) {
    tdbt_vps_sif->clear();
    tdbt_vps_sif->setFocus();
  }
  if (taken)
    return Result::Refuse({QStringLiteral("Šifra postoji u evidenciji!"), SyLibClsMsg::Information,
                           QStringLiteral("DVPS_SIF"), true});
  return {};
}

// --- note

mp_e_part93::mp_e_part93(QWidget* parent)
    : PartnerRowDialog(parent, QStringLiteral("mp_e_part93"), QStringLiteral("DBIL"),
                       QStringLiteral("Dodavanje..."), QStringLiteral("Ispravak...")) {
  setWindowTitle(QStringLiteral("Bilješka"));
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("bilješke")));
  auto* form = new QFormLayout;
  box->addLayout(form);
  auto* date = Named<TdbDate>(this, "tdbd_dbil_dat");
  form->addRow(QStringLiteral("Datum kreiranja:"), date);
  bind(date, "DBIL_DAT");
  addCheck(form, "chkb_dbil_akt", "DBIL_AKT", QStringLiteral("&Neaktivan"));
  auto* note = Named<TdbTextMulti>(this, "tdbt_dbil_mtxt");
  note->setMaxLength(800);
  form->addRow(QStringLiteral("&Bilješka"), note);
  bind(note, "DBIL_MTXT");
  addButtons(box);
  setCodeBoxes(date, date);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_part93::loaded() {
  if (adding_)
    findChild<TdbDate*>(QStringLiteral("tdbd_dbil_dat"))->setValue(QDateTime::currentDateTime());
}

Result mp_e_part93::check(codelist::Record& row) {
  const QVariant at = row.value(QStringLiteral("DBIL_DAT"));
  if (codelist::Blank(at)) return Result::Refuse({QString(), 0, QStringLiteral("DBIL_DAT"), false});
  row.insert(QStringLiteral("DBIL_USR"), app().session.user.SUSR_LOG);
  return {};
}
