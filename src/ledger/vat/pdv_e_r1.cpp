#include "ledger/vat/pdv_e_r1.h"

#include "ledger/vat/pdv_e_r2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "codes/sy_util_lookups.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sy_util_companydate.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_completion.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using pdvk::Kontrole;
using pdvk::Nacin;

namespace {

const QString kTag = QStringLiteral("vies-provjera");

DbConnection& conn() {
  return app().dbCompany->Connection();
}

class RegistryVies : public ViesProvjera {
 public:
  void Provjeri(const QString& pdvBroj, QWidget*) override {
    const QString name = QStringLiteral("sy_vies_validation.Form_Init");
    if (FormRegistry::Current().Has(name))
      FormRegistry::Current().Run(name, {pdvBroj});
    else
      app().msg.MsgBox(QStringLiteral("VIES provjera nije dostupna."), SyLibClsMsg::Information,
                       app().appTitle);
  }
};

QString year() {
  return app().company ? app().company->CompanyGod : QString();
}

}  // namespace

ViesProvjera& ViesIzRegistra() {
  static RegistryVies vies;
  return vies;
}

pdv_e_r1::pdv_e_r1(const Otvaranje& o, Nacin nacin, QWidget* parent)
    : SyFormDialog(parent), o_(o), nacin_(nacin), p_(pdvk::IzSesije()) {
  setObjectName(QStringLiteral("pdv_e_r1"));
  if (o_.poziv == 1 && !o_.linija) o_.poziv = 0;
  Vies = &ViesIzRegistra();
  build();
  formLoad();
  connect(static_cast<TdbText*>(Kontrola(QStringLiteral("tdbt_pdvk_tisp"))),
          &QLineEdit::textChanged, this, &pdv_e_r1::ispChanged);
  connect(static_cast<TdbText*>(Kontrola(QStringLiteral("tdbt_pdvk_par"))), &QLineEdit::textChanged,
          this, &pdv_e_r1::parChanged);
  auto* z = static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_z")));
  connect(z, &QComboBox::activated, this, &pdv_e_r1::zActivated);
  // "1" to "3" pick their entry by the list's own keyboard search; "0" clears the choice.
  sy_util::ListTakesTypedKeys(z,
                              [](const QString& t) { return t == QLatin1String("0") ? -1 : -2; });
  connect(cmdb_pdvk_par, &QPushButton::clicked, this, &pdv_e_r1::viesClicked);
  connect(static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_1pdvobr"))),
          &QComboBox::activated, this, &pdv_e_r1::vrstaUra);
  connect(static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_1pdvadd"))),
          &QComboBox::activated, this, &pdv_e_r1::dodatniRed);
  connect(static_cast<QPushButton*>(Kontrola(QStringLiteral("cmdb_pdvk_1pdvaddosn1"))),
          &QPushButton::clicked, this, &pdv_e_r1::obracunaj);
  connect(static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_2pdvobr"))),
          &QComboBox::activated, this, &pdv_e_r1::vrstaIra);
  connect(static_cast<QPushButton*>(Kontrola(QStringLiteral("cmdb_pdvk_2osnnpo"))),
          &QPushButton::clicked, this, [this] {
            pdv_e_r2::Dijelovi parts;
            for (int n = 1; n <= 10; ++n)
              parts[n - 1] = static_cast<TdbInputBox*>(Kontrola(pdvk::Dio(n)));
            pdv_e_r2::Form_Init(
                static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_2osnnpo"))), parts,
                this);
          });
  pripremi();
  setWindowTitle(naslov());
}

pdv_e_r1::~pdv_e_r1() = default;

QString pdv_e_r1::naslov() const {
  const QString book = o_.knjiga == pdvk::Ura ? QStringLiteral("Knjiga ulaznih računa")
                                              : QStringLiteral("Knjiga izlaznih računa");
  switch (nacin_) {
    case Nacin::Dodavanje:
      return book + QStringLiteral(" - dodavanje stavke...");
    case Nacin::Ispravak:
      return book + QStringLiteral(" - ispravak stavke...");
    case Nacin::Pregled:
      break;
  }
  return book + QStringLiteral(" - uvid u stavku...");
}

void pdv_e_r1::prikazi(const Kontrole& k) {
  FormBinder::Values v;
  for (auto it = k.constBegin(); it != k.constEnd(); ++it)
    v.insert(it.key(), it.value().userType() == qMetaTypeId<Currency>()
                           ? QVariant(it.value().value<Currency>().toDouble())
                           : it.value());
  const bool was = preparing_;
  preparing_ = true;
  binder_->Load(v);
  preparing_ = was;
}

Kontrole pdv_e_r1::kontrole() const {
  FormBinder::Values v;
  binder_->Store(v);
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (qobject_cast<QCheckBox*>(ctl_.value(it.key())))
      it.value() = it.value().toInt() == 1;
    else if (it.key().startsWith(QLatin1String("tdbn_")) && !it.value().isNull())
      it.value() =
          it.key() == QLatin1String("tdbn_pdvk_trbr") || it.key() == QLatin1String("tdbn_pdvk_tpoz")
              ? QVariant(int(tradedb::num(it.value())))
              : QVariant::fromValue(Currency::fromDouble(tradedb::num(it.value())));
  }
  return v;
}

void pdv_e_r1::pripremi() {
  preparing_ = true;
  Kontrole k = pdvk::Prazno();
  k.insert(QStringLiteral("cbox_pdvk_z"), p_.orac == 0 ? 2 : p_.orac == 2 ? 1 : 0);
  if (o_.knjiga == pdvk::Ira) k.insert(QStringLiteral("cbox_pdvk_orac"), p_.orac);
  armVies(false);
  dreg_ = dreg::NewTmpDreg();
  bool vies = false;
  bool izLinije = false;
  if (nacin_ == Nacin::Dodavanje) {
    if (o_.knjigaRs && o_.knjigaRs->RecordCount() > 0)
      k.insert(QStringLiteral("tdbt_pdvk_tisp"),
               tradedb::text(pdvk::Red(*o_.knjigaRs).value(QStringLiteral("PDVK_TISP"))).trimmed());
    qint32 n = 0;
    if (app().dbCompany &&
        !pdvk::SljedeciBroj(conn(), o_.knjiga, k.value(QStringLiteral("tdbt_pdvk_tisp")).toString(),
                            &n))
      n = 0;
    k.insert(QStringLiteral("tdbn_pdvk_trbr"), n);
    k.insert(QStringLiteral("tdbn_pdvk_tpoz"), 1);
    k.insert(QStringLiteral("tdbd_pdvk_dat"),
             pdvk::DatumPrijedlog(QDate::currentDate(), p_.godina));
    for (const QString& n : {QStringLiteral("tdbt_pdvk_tisp"), QStringLiteral("tdbn_pdvk_trbr"),
                             QStringLiteral("tdbn_pdvk_tpoz")})
      Kontrola(n)->setEnabled(true);
  } else {
    Recordset* source = o_.poziv == 1 ? o_.linija : o_.knjigaRs;
    const QHash<QString, QVariant> row = source ? pdvk::Red(*source) : QHash<QString, QVariant>();
    pdvk::UcitajStavku(row, p_, k);
    const QString isp = k.value(QStringLiteral("tdbt_pdvk_tisp")).toString();
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    QString why;
    if (db && !isp.trimmed().isEmpty())
      dreg::LoadDocument(*db, year(), QStringLiteral("PDVK"),
                         pdvk::IdPriloga(isp, k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt(),
                                         k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt()),
                         *dreg_, &why);
    for (const QString& n : {QStringLiteral("tdbt_pdvk_tisp"), QStringLiteral("tdbn_pdvk_trbr"),
                             QStringLiteral("tdbn_pdvk_tpoz")})
      Kontrola(n)->setEnabled(false);
    // A journal line without a record yet: the record proposed from the line.
    if (nacin_ == Nacin::Ispravak && o_.poziv == 1 &&
        tradedb::text(row.value(QStringLiteral("PDVK_TISP"))).trimmed().isEmpty()) {
      pdvk::Partner partner;
      const bool found =
          app().dbCompany &&
          pdvk::CitajPartnera(conn(), tradedb::text(row.value(QStringLiteral("FPGP_ANS"))),
                              &partner);
      pdvk::IzStavkeTemeljnice(row, o_.isp, o_.rbr, o_.knjiga, p_, found ? &partner : nullptr,
                               sy_util::IsHrOd2010(), k);
      izLinije = true;
      if (found) vies = pdvk::ViesZaBroj(k.value(QStringLiteral("tdbt_pdvk_bpar")).toString());
      // The company's VAT system decides the treatment of an issued invoice, and of a received
      // one outside R1.
      if (o_.knjiga == pdvk::Ira || p_.orac != 1)
        Kontrola(QStringLiteral("cbox_pdvk_z"))->setEnabled(false);
    }
  }
  // The additional rows offered follow the kind before the record's own is shown.
  dodatniRedovi(k.value(QStringLiteral("cbox_pdvk_1pdvobr"), -1).toInt());
  prikazi(k);
  prikaziDodatni();
  prikaziVrstuIra();
  pdvk::Zapamti(iznosi(), o_.knjiga, pamti_);
  // The total taken from the line is new to the record: split at once, as a typed one.
  if (izLinije) {
    const QString total = o_.knjiga == pdvk::Ura ? QStringLiteral("tdbn_pdvk_1racuk")
                                                 : QStringLiteral("tdbn_pdvk_2racuk");
    pamti_.insert(total, QVariant::fromValue(Currency()));
    iznosNapusten(total);
  }
  armVies(vies);
  Prilozi->Bind(dreg_.get(), QStringLiteral("PDVK"), [this] {
    const Kontrole k = kontrole();
    return pdvk::IdPriloga(k.value(QStringLiteral("tdbt_pdvk_tisp")).toString(),
                           k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt(),
                           k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt());
  });
  ppomOmoguci();
  preparing_ = false;
}

void pdv_e_r1::firstActivation() {
  cmdb_uredu->setEnabled(nacin_ != Nacin::Pregled);
  if (o_.naplata) {
    TabOne1->setCurrentIndex(2);
    return;
  }
  TabOne1->setCurrentIndex(0);
  QWidget* tisp = Kontrola(QStringLiteral("tdbt_pdvk_tisp"));
  if (tisp->isEnabled()) tisp->setFocus();
}

void pdv_e_r1::armVies(bool on) {
  cmdb_pdvk_par->setText(on ? QStringLiteral("VIES provjera") : QString());
  cmdb_pdvk_par->setEnabled(on);
  cmdb_pdvk_par->setVisible(on);
  cmdb_pdvk_par->setProperty("tag", on ? kTag : QString());
}

void pdv_e_r1::viesClicked() {
  if (cmdb_pdvk_par->property("tag").toString() != kTag || !Vies) return;
  Vies->Provjeri(kontrole().value(QStringLiteral("tdbt_pdvk_bpar")).toString(), this);
}

void pdv_e_r1::ispChanged() {
  if (preparing_ || nacin_ != Nacin::Dodavanje || !app().dbCompany) return;
  const QString isp = kontrole().value(QStringLiteral("tdbt_pdvk_tisp")).toString().trimmed();
  if (isp.isEmpty() || tradedb::firstRow(conn(), QStringLiteral("FISP_SIF"), QStringLiteral("FISP"),
                                         QStringLiteral("FISP_SIF = ?"), {tradedb::key(isp, 3)},
                                         nullptr) != tradedb::Found::Row)
    return;
  qint32 n = 0;
  if (!pdvk::SljedeciBroj(conn(), o_.knjiga, isp, &n)) return;
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_trbr")))->setValue(n);
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_tpoz")))->setValue(1);
}

void pdv_e_r1::parChanged() {
  if (preparing_ || !app().dbCompany) return;
  Kontrole k = kontrole();
  pdvk::Partner partner;
  armVies(false);
  if (!pdvk::CitajPartnera(conn(), k.value(QStringLiteral("tdbt_pdvk_par")).toString(), &partner))
    return;
  const bool vies = pdvk::PartnerUKontrole(partner, o_.knjiga, p_, sy_util::IsHrOd2010(), k);
  prikazi(k);
  armVies(vies);
}

void pdv_e_r1::zActivated(int index) {
  Kontrole k = kontrole();
  pdvk::PremjestiPretporez(index, k);
  prikazi(k);
}

void pdv_e_r1::ppomOmoguci() {
  const bool on = static_cast<QCheckBox*>(Kontrola(QStringLiteral("chkb_pdvk_ppom")))->isChecked();
  for (const char* n : {"tdbt_pdvk_ppom_nazdob", "tdbn_pdvk_ppom_nabcij", "tdbn_pdvk_ppom_procij",
                        "tdbn_pdvk_ppom_imspdv", "tdbn_pdvk_ppom_iznpdv", "tdbn_pdvk_ppom_imbpdv"})
    Kontrola(QLatin1String(n))->setEnabled(on);
}

pdvk::Okolnosti pdv_e_r1::okolnosti() const {
  return {p_.orac, slobodno_};
}

pdvk::Kontrole pdv_e_r1::iznosi() const {
  Kontrole k;
  for (const QString& n : o_.knjiga == pdvk::Ura ? pdvk::IznosiUra() : pdvk::IznosiIra()) {
    const QVariant v = static_cast<TdbInputBox*>(Kontrola(n))->value();
    k.insert(n, QVariant::fromValue(Currency::fromDouble(tradedb::num(v))));
  }
  const QString add = QStringLiteral("tdbn_pdvk_1pdvaddosn1");
  k.insert(add, QVariant::fromValue(Currency::fromDouble(
                    tradedb::num(static_cast<TdbInputBox*>(Kontrola(add))->value()))));
  for (const char* l : {"cbox_pdvk_z", "cbox_pdvk_1pdvobr", "cbox_pdvk_2pdvobr"}) {
    const int i = static_cast<QComboBox*>(Kontrola(QLatin1String(l)))->currentIndex();
    k.insert(QLatin1String(l), i < 0 ? QVariant() : QVariant(i));
  }
  return k;
}

void pdv_e_r1::prikaziIznose(const Kontrole& prije, const Kontrole& k) {
  for (auto it = k.constBegin(); it != k.constEnd(); ++it)
    if (it.key().startsWith(QLatin1String("tdbn_")) && prije.value(it.key()) != it.value())
      static_cast<TdbInputBox*>(Kontrola(it.key()))
          ->setValue(it.value().value<Currency>().toDouble());
}

void pdv_e_r1::iznosNapusten(const QString& name) {
  const Kontrole prije = iznosi();
  Kontrole k = prije;
  if (o_.knjiga == pdvk::Ura)
    pdvk::UraNapusteno(name, k, pamti_, okolnosti());
  else
    pdvk::IraNapusteno(name, k, pamti_, okolnosti());
  prikaziIznose(prije, k);
}

void pdv_e_r1::dodatniRedovi(int vrsta) {
  auto* add = static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_1pdvadd")));
  const QStringList items = pdvk::Lista1PdvAdd(vrsta == 4);
  if (add->count() != items.size()) {
    const QSignalBlocker quiet(add);
    add->clear();
    for (int i = 0; i < items.size(); ++i) add->addItem(items[i], i);
  }
  const bool offered =
      vrsta == 0 || vrsta == 2 || vrsta == 3 || vrsta == 4 || vrsta == 5 || vrsta == 7;
  add->setEnabled(offered && nacin_ != Nacin::Pregled);
  add->setVisible(offered);
}

// The additional base and its button are there while an additional row is chosen.
void pdv_e_r1::prikaziDodatni() {
  auto* add = static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_1pdvadd")));
  const bool on = add->isVisibleTo(this) && add->currentIndex() > 0;
  for (const char* n : {"tdbn_pdvk_1pdvaddosn1", "cmdb_pdvk_1pdvaddosn1"}) {
    Kontrola(QLatin1String(n))->setEnabled(on && nacin_ != Nacin::Pregled);
    Kontrola(QLatin1String(n))->setVisible(on);
  }
}

void pdv_e_r1::vrstaUra() {
  const Kontrole prije = iznosi();
  Kontrole k = prije;
  pdvk::UraVrsta(k, pamti_, okolnosti());
  prikaziIznose(prije, k);
  const int vrsta = k.value(QStringLiteral("cbox_pdvk_1pdvobr"), -1).toInt();
  dodatniRedovi(vrsta);
  static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_1pdvadd")))->setCurrentIndex(0);
  dodatniRed(0);
  auto* uno = static_cast<QCheckBox*>(Kontrola(QStringLiteral("chkb_pdvk_uno")));
  uno->setEnabled(false);
  uno->setVisible(false);
  if (vrsta < 1 || vrsta > 4) uno->setChecked(false);
}

void pdv_e_r1::dodatniRed(int index) {
  if (index < 0) return;
  if (index == 0)
    static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_1pdvaddosn1")))->setValue(0.0);
  prikaziDodatni();
  if (index > 0) Kontrola(QStringLiteral("tdbn_pdvk_1pdvaddosn1"))->setFocus();
}

void pdv_e_r1::obracunaj() {
  const Kontrole prije = iznosi();
  Kontrole k = prije;
  pdvk::UraObracunaj(k);
  prikaziIznose(prije, k);
}

void pdv_e_r1::prikaziVrstuIra() {
  const int vrsta =
      static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_2pdvobr")))->currentIndex();
  Kontrola(QStringLiteral("cmdb_pdvk_2osnnpo"))
      ->setVisible(vrsta == 0 || vrsta == 11 || vrsta == 12);
  QWidget* eu = Kontrola(QStringLiteral("cbox_pdvk_2pdvobradd"));
  eu->setEnabled(vrsta == 3 && nacin_ != Nacin::Pregled);
  eu->setVisible(vrsta == 3);
}

void pdv_e_r1::vrstaIra() {
  const Kontrole prije = iznosi();
  Kontrole k = prije;
  pdvk::IraVrsta(k, pamti_);
  prikaziIznose(prije, k);
  prikaziVrstuIra();
}

void pdv_e_r1::postavi(const QString& name, const QVariant& v) {
  QWidget* w = Kontrola(name);
  if (auto* box = qobject_cast<TdbInputBox*>(w))
    box->setValue(v.userType() == qMetaTypeId<Currency>() ? QVariant(v.value<Currency>().toDouble())
                                                          : v);
  else if (auto* list = qobject_cast<QComboBox*>(w))
    list->setCurrentIndex(v.isNull() ? -1 : list->findData(v.toInt()));
  else if (auto* text = qobject_cast<QLineEdit*>(w))
    text->setText(v.toString());
}

void pdv_e_r1::naplataOtvorena() {
  const Kontrole k = kontrole();
  const auto copy = [&](const char* to, const char* from) {
    static_cast<TdbInputBox*>(Kontrola(QLatin1String(to)))
        ->setValue(k.value(QLatin1String(from)).userType() == qMetaTypeId<Currency>()
                       ? QVariant(k.value(QLatin1String(from)).value<Currency>().toDouble())
                       : k.value(QLatin1String(from)));
  };
  static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_work9_rac")))
      ->setText(k.value(QStringLiteral("tdbt_pdvk_rac")).toString());
  copy("tdbn_work9_irac", o_.knjiga == pdvk::Ura ? "tdbn_pdvk_1racuk" : "tdbn_pdvk_2racuk");
  copy("tdbd_work9_drac", "tdbd_pdvk_drac");
  copy("tdbd_work9_vrac", "tdbd_pdvk_vrac");
  naplateZbroji();
}

void pdv_e_r1::naplateZbroji() {
  Kontrole k;
  for (int n = 901; n <= 913; ++n)
    k.insert(pdvk::Slot(n, 'i'), static_cast<TdbInputBox*>(Kontrola(pdvk::Slot(n, 'i')))->value());
  const Currency paid = pdvk::NaplateZbroji(k);
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_9up")))->setValue(paid.toDouble());
  const double invoice =
      tradedb::num(static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_work9_irac")))->value());
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_work_saldo")))
      ->setValue((Currency::fromDouble(invoice) - paid).toDouble());
}

void pdv_e_r1::naplataGumb(int slot) {
  Kontrole k = kontrole();
  const Currency invoice = Currency::fromDouble(tradedb::num(
      static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_work9_irac")))->value()));
  if (!pdvk::NaplataOstatak(slot, invoice, QDate::currentDate(), k)) return;
  for (const char c : {'d', 'i', 'n', 'u'})
    postavi(pdvk::Slot(slot, c), k.value(pdvk::Slot(slot, c)));
}

void pdv_e_r1::kontiranjeOtvoreno() {
  const Kontrole k = kontrole();
  const pdvk::Racun r = pdvk::RacunZaKontiranje(k, o_.knjiga);
  static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_work8_rac")))
      ->setText(k.value(QStringLiteral("tdbt_pdvk_rac")).toString());
  postavi(QStringLiteral("tdbn_work8_ivsp"), QVariant::fromValue(r.iznos));
  postavi(QStringLiteral("tdbn_work8_ipdv"), QVariant::fromValue(r.pdv));
  postavi(QStringLiteral("tdbn_work8_ivbp"), QVariant::fromValue(r.bezPdv));
  // The book's side of the assignment is open for input, the other closed.
  const bool ura = o_.knjiga == pdvk::Ura;
  for (int n = 801; n <= 810; ++n) {
    Kontrola(QStringLiteral("tdbn_pdvk_%1pri").arg(n))->setEnabled(!ura);
    Kontrola(QStringLiteral("tdbn_pdvk_%1izd").arg(n))->setEnabled(ura);
  }
  kontiranjeZbroji();
}

void pdv_e_r1::kontiranjeZbroji() {
  const Kontrole k = kontrole();
  const Currency racun = Currency::fromDouble(tradedb::num(
      static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_work8_ivsp")))->value()));
  for (const bool izdaci : {false, true}) {
    const Currency zbroj = pdvk::KontiranjeZbroj(k, izdaci);
    postavi(izdaci ? QStringLiteral("tdbn_pdvk_8ukizd") : QStringLiteral("tdbn_pdvk_8ukpri"),
            QVariant::fromValue(zbroj));
    postavi(izdaci ? QStringLiteral("tdbn_work_salizd") : QStringLiteral("tdbn_work_salpri"),
            QVariant::fromValue(pdvk::KontiranjeSaldo(racun, zbroj)));
  }
}

void pdv_e_r1::kontiranjeGumb(int red) {
  Kontrole k = kontrole();
  const Currency bezPdv = Currency::fromDouble(tradedb::num(
      static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_work8_ivbp")))->value()));
  if (!pdvk::KontiranjeOstatak(red, o_.knjiga, bezPdv, k)) return;
  const QString n =
      QStringLiteral("tdbn_pdvk_%1%2").arg(red).arg(o_.knjiga == pdvk::Ura ? "izd" : "pri");
  postavi(n, k.value(n));
}

// The account's name proposed as the description; the analytic code open only for an account
// that keeps analytics.
void pdv_e_r1::kontoPromijenjen(int red) {
  if (!app().dbCompany) return;
  const QString kon =
      static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1kon").arg(red)))->text();
  QVector<QVariant> row;
  QString naziv;
  int ana = 0;
  if (tradedb::firstRow(conn(), QStringLiteral("FKON_NAZ, FKON_ANA"),
                        QStringLiteral("FKON") + sy_util::FkonSufiks(),
                        QStringLiteral("FKON_SIF = ?"), {sy_util::FixLen(kon, 8)},
                        &row) == tradedb::Found::Row) {
    naziv = tradedb::text(row.value(0));
    ana = tradedb::whole(row.value(1));
  }
  auto* ans = static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1ans").arg(red)));
  if (ana < 1) ans->clear();
  ans->setEnabled(ana >= 1 && nacin_ != Nacin::Pregled);
  static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1txt").arg(red)))
      ->setText(naziv.left(40));
}

void pdv_e_r1::analitikaPromijenjena(int red) {
  if (!app().dbCompany) return;
  const QString ans =
      static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1ans").arg(red)))->text();
  QVector<QVariant> row;
  QString naziv;
  if (tradedb::firstRow(conn(), QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                        QStringLiteral("PART_SIF = ?"), {sy_util::FixLen(ans, 10)},
                        &row) == tradedb::Found::Row)
    naziv = tradedb::text(row.value(0));
  static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1txt").arg(red)))
      ->setText(naziv.left(40));
}

void pdv_e_r1::CtrlArray_LostFocus(QWidget* ctrl) {
  if (preparing_) return;
  const QString name = ctrl->objectName();
  for (int n = 901; n <= 913; ++n)
    if (name == pdvk::Slot(n, 'i')) {
      Kontrole k = kontrole();
      pdvk::NaplataNapustena(n, k);
      for (const char c : {'d', 'n', 'v'}) postavi(pdvk::Slot(n, c), k.value(pdvk::Slot(n, c)));
    }
  if (name.startsWith(QLatin1String("tdbn_pdvk_1")) ||
      name.startsWith(QLatin1String("tdbn_pdvk_2")))
    iznosNapusten(name);
  if (!isVisible() || !app().dbCompany) return;
  for (int n = 801; n <= 810; ++n) {
    if (name == QStringLiteral("tdbt_pdvk_%1kon").arg(n)) {
      const QString kon = static_cast<QLineEdit*>(ctrl)->text();
      if (kon.trimmed().isEmpty()) {
        for (const char* c : {"ans", "txt"})
          static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_%1%2").arg(n).arg(c)))
              ->clear();
        for (const char* c : {"pri", "izd"})
          postavi(QStringLiteral("tdbn_pdvk_%1%2").arg(n).arg(c), 0.0);
      } else if (!sy_util::CheckKonto(kon.trimmed(), 0) && ctrl->isEnabled()) {
        ctrl->setFocus();
      }
      return;
    }
    if (name == QStringLiteral("tdbt_pdvk_%1ans").arg(n)) {
      const QString ans = static_cast<QLineEdit*>(ctrl)->text();
      if (!ans.trimmed().isEmpty() && !sy_util::CheckSifPartner(ans.trimmed(), 0) &&
          ctrl->isEnabled())
        ctrl->setFocus();
      return;
    }
  }
  const Kontrole k = kontrole();
  const QString isp = k.value(QStringLiteral("tdbt_pdvk_tisp")).toString();
  const qint32 rbr = k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt();
  const auto warn = [](const QString& text) {
    app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  };
  if (name == QLatin1String("tdbn_pdvk_trbr") && nacin_ != Nacin::Ispravak && rbr > 0) {
    const qint32 poz = pdvk::SljedecaPozicija(conn(), isp, rbr);
    if (poz > 0)
      static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_tpoz")))->setValue(poz);
  } else if (name == QLatin1String("tdbn_pdvk_tpoz") && nacin_ == Nacin::Dodavanje) {
    if (pdvk::KljucPostoji(conn(), o_.knjiga, isp, rbr,
                           k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt())) {
      warn(QStringLiteral("Ista temeljnica postoji u evidenciji!"));
      if (ctrl->isEnabled()) ctrl->setFocus();
    }
  } else if (name == QLatin1String("tdbd_pdvk_drac") || name == QLatin1String("tdbd_pdvk_vrac")) {
    const QVariant d = k.value(name);
    // The due date follows an invoice date typed while it is empty.
    auto* due = static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbd_pdvk_vrac")));
    if (name == QLatin1String("tdbd_pdvk_drac") && due->isNull() && !d.isNull()) due->setValue(d);
    if (!d.isNull() &&
        pdvk::CudanDatum(d.toDate(), k.value(QStringLiteral("tdbd_pdvk_dat")).toDate()))
      warn(QStringLiteral("Čudan datum."));
  } else if (name == QLatin1String("tdbt_pdvk_par")) {
    const QString par = k.value(name).toString();
    if (!par.trimmed().isEmpty() && !sy_util::CheckSifPartner(par.trimmed(), 0)) {
      static_cast<TdbText*>(ctrl)->setValue(QString());
      ctrl->setFocus();
    }
  } else if (name == QLatin1String("tdbt_pdvk_rac") && p_.curac) {
    const QString found =
        pdvk::IstiRacun(conn(), k.value(QStringLiteral("tdbt_pdvk_par")).toString(),
                        k.value(name).toString(), nacin_, isp, rbr);
    if (!found.isEmpty() &&
        app().msg.MsgBox(
            QStringLiteral("KONTROLA JEDINSTVENOG BROJA RAČUNA UKLJUČENA!\r\nIsti partner i "
                           "isti broj računa već su knjiženi u prometu (Isprava:%1...)!\r\n"
                           "Nastavak knjiženja?\r\n")
                .arg(found),
            SyLibClsMsg::YesNo |
                (nacin_ == Nacin::Dodavanje ? SyLibClsMsg::Exclamation : SyLibClsMsg::Information),
            app().appTitle) != SyLibClsMsg::Yes)
      ctrl->setFocus();
  }
}

void pdv_e_r1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // A partly typed date is completed with today's day and month and the business year
  // before the focus moves on.
  const QString name = ctrl->objectName();
  if ((KeyCode == sy_keys::Return || KeyCode == sy_keys::Down || KeyCode == sy_keys::Up) &&
      (name == QLatin1String("tdbd_pdvk_dat") || name == QLatin1String("tdbd_pdvk_drac") ||
       name == QLatin1String("tdbd_pdvk_vrac") ||
       (name.startsWith(QLatin1String("tdbd_pdvk_9")) && name.endsWith(QLatin1Char('d'))))) {
    auto* box = static_cast<TdbInputBox*>(ctrl);
    QDate d;
    if (!box->text().trimmed().isEmpty() &&
        sy_format::ParseDate(sy_util::DopuniDatum(box->text()), d))
      box->setValue(d);
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void pdv_e_r1::LookUp(QWidget* ctrl) {
  PdvkPopis(this, ctrl);
}

void PdvkPopis(QWidget* form, QWidget* ctrl) {
  if (!ctrl->isEnabled() || !app().dbCompany) return;
  const QString name = ctrl->objectName();
  const bool kinds = name == QLatin1String("tdbt_pdvk_tisp");
  // A cost row's account and analytic code.
  const bool konto =
      name.startsWith(QLatin1String("tdbt_pdvk_8")) && name.endsWith(QLatin1String("kon"));
  const bool partner =
      name == QLatin1String("tdbt_pdvk_par") ||
      (name.startsWith(QLatin1String("tdbt_pdvk_8")) && name.endsWith(QLatin1String("ans")));
  if (!kinds && !konto && !partner) return;
  const QString id = kinds   ? QStringLiteral("FISP")
                     : konto ? QStringLiteral("FKON")
                             : QStringLiteral("PART");
  const QString field = id + QStringLiteral("_SIF");
  const QString sql =
      kinds   ? QStringLiteral("SELECT * FROM FISP ORDER BY FISP_ORD, FISP_SIF")
      : konto ? QStringLiteral("SELECT * FROM FKON%1 ORDER BY FKON_SIF").arg(sy_util::FkonSufiks())
              : QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");
  if (konto) ctrl->setFocus();
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, conn(), {}, {{name, field}})) return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(id, &list, form, {{name, field}}, true,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
}

void pdv_e_r1::show(const QString& field, int tab) {
  if (TabOne1->isTabVisible(tab)) TabOne1->setCurrentIndex(tab);
  QWidget* w = Kontrola(field);
  if (w && w->isEnabled()) form_parts::FocusOn(w);
}

void pdv_e_r1::Confirm() {
  // A record only viewed is never saved: its save keys close it as cancel does.
  if (nacin_ == Nacin::Pregled) {
    reject();
    return;
  }
  if (!app().dbCompany) return;
  pdvk::Zahtjev z;
  z.poziv = o_.poziv;
  z.knjiga = o_.knjiga;
  z.nacin = nacin_;
  z.k = kontrole();
  z.linija = o_.linija;
  z.isp = o_.isp;
  z.rbr = o_.rbr;
  z.knjigaRs = o_.knjigaRs;
  z.prilozi = o_.poziv == 1 ? nullptr : dreg_.get();
  const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
  if (!r.ok) {
    if (!r.polje.isEmpty()) show(r.polje, r.kartica);
    return;
  }
  SpremljenaIsp = r.isp;
  SpremljenRbr = r.rbr;
  SpremljenaPoz = r.poz;
  if (!r.priloziGreska.isEmpty())
    app().msg.MsgBox(r.priloziGreska, SyLibClsMsg::Exclamation, app().appTitle);
  accept();
}

namespace {

bool openForm(const pdv_e_r1::Otvaranje& o, Nacin nacin) {
  pdv_e_r1 f(o, nacin);
  return f.exec() == QDialog::Accepted;
}

}  // namespace

bool pdv_e_r1::Stavka_Add(const Otvaranje& o) {
  return openForm(o, Nacin::Dodavanje);
}

bool pdv_e_r1::Stavka_Edit(const Otvaranje& o) {
  return openForm(o, Nacin::Ispravak);
}

bool pdv_e_r1::Stavka_View(const Otvaranje& o) {
  return openForm(o, Nacin::Pregled);
}
