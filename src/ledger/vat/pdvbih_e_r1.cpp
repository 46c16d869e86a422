#include "ledger/vat/pdvbih_e_r1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/vat/vatsinglerate.h"
#include "trade/tradedb.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using pdvk::Kontrole;
using pdvk::Nacin;

namespace {

DbConnection& conn() {
  return app().dbCompany->Connection();
}

struct Polje {
  const char* name;
  const char* caption;
};
const Polje kUra[] = {{"tdbn_pdvk_1racuk", "Iznos fakture s porezom:"},
                      {"tdbn_pdvk_1osn00", "Ne podliježe oporezivanju:"},
                      {"tdbn_pdvk_1osn22", "Osnovica za porez:"},
                      {"tdbn_pdvk_1poruk", "Iznos ulaznog poreza:"},
                      {"tdbn_pdvk_1p22mo", "Iznos pretporeza - može se odbiti:"},
                      {"tdbn_pdvk_1p22no", "Iznos pretporeza - ne može se odbiti:"}};
const Polje kIra[] = {{"tdbn_pdvk_2racuk", "Iznos fakture s porezom:"},
                      {"tdbn_pdvk_2osnnpo", "Iznos fakture u vanposlovne svrhe:"},
                      {"tdbn_pdvk_2osnizv", "Oslobođenje poreza - izvoz:"},
                      {"tdbn_pdvk_2osnost", "Oslobođenje poreza - ostalo:"},
                      {"tdbn_pdvk_2osn22", "Porezna obveza - osnovica:"},
                      {"tdbn_pdvk_2por22", "Porezna obveza - porez:"}};

}  // namespace

template <class T>
T* pdvbih_e_r1::named(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QLatin1String(name));
  ctl_.insert(QLatin1String(name), w);
  return w;
}

pdvbih_e_r1::pdvbih_e_r1(const Otvaranje& o, Nacin nacin, QWidget* parent)
    : SyFormDialog(parent),
      o_(o),
      nacin_(nacin),
      orac_(pdvk::IzSesije().orac),
      stopa_(pdvk::IzSesije().stopa) {
  setObjectName(QStringLiteral("pdvbih_e_r1"));
  if (o_.poziv == 1 && !o_.linija) o_.poziv = 0;
  SetPageDownConfirms(false);
  build();
  formLoad();
  connect(static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_par"))),
          &QLineEdit::textChanged, this, &pdvbih_e_r1::parChanged);
  connect(static_cast<QComboBox*>(Kontrola(QStringLiteral("cbox_pdvk_z"))), &QComboBox::activated,
          this, &pdvbih_e_r1::zActivated);
  pripremi();
  setWindowTitle(nacin_ == Nacin::Dodavanje ? QStringLiteral("Dodavanje stavke")
                                            : QStringLiteral("Ispravak stavke"));
}

void pdvbih_e_r1::build() {
  auto* box = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int row = 0;
  const auto label = [&](QWidget* parent, QGridLayout* g, int r, const char* text) {
    g->addWidget(new QLabel(QString::fromUtf8(text), parent), r, 0);
  };
  const auto text = [&](QWidget* parent, const char* name, int width) {
    auto* t = named<TdbText>(parent, name);
    t->setMaxLength(width);
    return t;
  };
  const auto date = [&](QWidget* parent, const char* name) {
    auto* d = named<TdbDate>(parent, name);
    d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    return d;
  };
  label(this, grid, row, "Temeljnica*:");
  auto* key = new QHBoxLayout;
  key->addWidget(text(this, "tdbt_pdvk_tisp", 3));
  auto* trbr = named<TdbNumber>(this, "tdbn_pdvk_trbr");
  trbr->setDisplayFormat(QStringLiteral("#####0"));
  key->addWidget(trbr);
  key->addWidget(named<TdbNumber>(this, "tdbn_pdvk_tpoz"));
  key->addWidget(new QLabel(QStringLiteral("FIN (veza)"), this));
  key->addWidget(text(this, "tdbt_pdvk_fin", 20));
  grid->addLayout(key, row++, 1);

  auto* fram_obr = form_parts::Named<QGroupBox>(this, "fram_obr");
  fram_obr->setTitle(QStringLiteral("Obračun PDV-a"));
  auto* ob = new QVBoxLayout(fram_obr);
  auto* z = named<QComboBox>(fram_obr, "cbox_pdvk_z");
  for (int i = 0; i < pdvk::ListaZ().size(); ++i) z->addItem(pdvk::ListaZ()[i], i);
  ob->addWidget(z);
  grid->addWidget(fram_obr, row++, 0, 1, 2);

  auto* fram_racun = form_parts::Named<QGroupBox>(this, "fram_racun");
  fram_racun->setTitle(QStringLiteral("Podaci o računu"));
  auto* rg = new QGridLayout(fram_racun);
  label(fram_racun, rg, 0, "Broj fakture*:");
  rg->addWidget(text(fram_racun, "tdbt_pdvk_rac", 20), 0, 1);
  label(fram_racun, rg, 1, "Datum fakture:");
  rg->addWidget(date(fram_racun, "tdbd_pdvk_drac"), 1, 1);
  label(fram_racun, rg, 2, "Dospjeće:");
  rg->addWidget(date(fram_racun, "tdbd_pdvk_vrac"), 2, 1);
  label(fram_racun, rg, 3, "Datum knjiženja:");
  rg->addWidget(date(fram_racun, "tdbd_pdvk_dat"), 3, 1);
  grid->addWidget(fram_racun, row++, 0, 1, 2);

  auto* fram_partner = form_parts::Named<QGroupBox>(this, "fram_partner");
  fram_partner->setTitle(QStringLiteral("Podaci o partneru"));
  auto* pg = new QGridLayout(fram_partner);
  label(fram_partner, pg, 0, "Šifra partnera*:");
  pg->addWidget(text(fram_partner, "tdbt_pdvk_par", 10), 0, 1);
  label(fram_partner, pg, 1, "Naziv partnera:");
  pg->addWidget(text(fram_partner, "tdbt_pdvk_npar", 80), 1, 1);
  label(fram_partner, pg, 2, "Porezni broj:");
  pg->addWidget(text(fram_partner, "tdbt_pdvk_bpar", 20), 2, 1);
  grid->addWidget(fram_partner, row++, 0, 1, 2);

  const auto amounts = [&](QGroupBox*& frame, const char* name, const auto& fields) {
    frame = form_parts::Named<QGroupBox>(this, name);
    auto* g = new QGridLayout(frame);
    int r = 0;
    for (const Polje& f : fields) {
      label(frame, g, r, f.caption);
      auto* n = named<TdbNumber>(frame, f.name);
      n->setDisplayFormat(QStringLiteral("###,###,##0.00"));
      g->addWidget(n, r++, 1);
    }
    grid->addWidget(frame, row++, 0, 1, 2);
  };
  amounts(fram_ura, "fram_ura", kUra);
  amounts(fram_ira, "fram_ira", kIra);

  label(this, grid, row, "Napomena:");
  grid->addWidget(text(this, "tdbt_pdvk_nap", 25), row++, 1);
  box->addLayout(grid);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &pdvbih_e_r1::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &pdvbih_e_r1::reject);

  binder_ = new FormBinder(this);
  for (auto it = ctl_.constBegin(); it != ctl_.constEnd(); ++it) {
    if (auto* c = qobject_cast<QComboBox*>(it.value()))
      binder_->BindItems(c, it.key());
    else
      binder_->Bind(it.value(), it.key());
  }
}

// The deductibility a new record starts with: by the company's VAT system. An issued invoice
// of a company outside the VAT system is not deductible (the list has no item for it).
int pdvbih_e_r1::pocetniOdbitak() const {
  if (o_.knjiga == pdvk::Ura) return orac_ == 2 ? 1 : 0;
  return orac_ == 0 ? 2 : orac_ - 1;
}

void pdvbih_e_r1::formLoad() {
  const bool ura = o_.knjiga == pdvk::Ura;
  fram_ura->setVisible(ura);
  fram_ira->setVisible(!ura);
  QStringList order{"tdbt_pdvk_tisp", "tdbn_pdvk_trbr", "tdbd_pdvk_dat", "tdbt_pdvk_par",
                    "tdbt_pdvk_npar", "tdbt_pdvk_bpar", "tdbt_pdvk_rac", "tdbd_pdvk_drac",
                    "tdbd_pdvk_vrac", "cbox_pdvk_z"};
  order << pdvk::IznosiJedneStope(o_.knjiga) << QStringLiteral("tdbt_pdvk_nap");
  for (const QString& n : order) CtrlArray.Add(Kontrola(n));
  CtrlArray.Add(cmdb_uredu);
  Kontrola(QStringLiteral("cbox_pdvk_z"))->setEnabled(ura && orac_ != 2);
  if (o_.poziv == 1)
    for (const char* n : {"tdbt_pdvk_tisp", "tdbn_pdvk_trbr"})
      Kontrola(QLatin1String(n))->setEnabled(false);
  if (nacin_ == Nacin::Pregled)
    for (QWidget* w : ctl_) w->setEnabled(false);
}

void pdvbih_e_r1::prikazi(const Kontrole& k) {
  FormBinder::Values v;
  for (auto it = k.constBegin(); it != k.constEnd(); ++it)
    if (ctl_.contains(it.key()))
      v.insert(it.key(), it.value().userType() == qMetaTypeId<Currency>()
                             ? QVariant(it.value().value<Currency>().toDouble())
                             : it.value());
  const bool was = preparing_;
  preparing_ = true;
  binder_->Load(v);
  preparing_ = was;
}

Kontrole pdvbih_e_r1::kontrole() const {
  FormBinder::Values v;
  binder_->Store(v);
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!it.key().startsWith(QLatin1String("tdbn_")) || it.value().isNull()) continue;
    it.value() =
        it.key() == QLatin1String("tdbn_pdvk_trbr") || it.key() == QLatin1String("tdbn_pdvk_tpoz")
            ? QVariant(int(tradedb::num(it.value())))
            : QVariant::fromValue(Currency::fromDouble(tradedb::num(it.value())));
  }
  return v;
}

void pdvbih_e_r1::pripremi() {
  preparing_ = true;
  Kontrole k = pdvk::Prazno();
  k.insert(QStringLiteral("cbox_pdvk_z"), pocetniOdbitak());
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
             pdvk::DatumPrijedlog(QDate::currentDate(), pdvk::IzSesije().godina));
    for (const char* n : {"tdbt_pdvk_tisp", "tdbn_pdvk_trbr"})
      Kontrola(QLatin1String(n))->setEnabled(true);
  } else {
    Recordset* source = o_.poziv == 1 ? o_.linija : o_.knjigaRs;
    const QHash<QString, QVariant> row = source && !source->Eof() && !source->Bof()
                                             ? pdvk::Red(*source)
                                             : QHash<QString, QVariant>();
    pdvk::UcitajJednuStopu(row, k);
    for (const char* n : {"tdbt_pdvk_tisp", "tdbn_pdvk_trbr"})
      Kontrola(QLatin1String(n))->setEnabled(false);
    if (o_.poziv == 1 &&
        tradedb::text(row.value(QStringLiteral("PDVK_TISP"))).trimmed().isEmpty()) {
      izStavke(row, k);
      izLinije = true;
    }
  }
  prikazi(k);
  pamti_.clear();
  pdvk::jednastopa::Zapamti(kontrole(), o_.knjiga, pamti_);
  preparing_ = false;
  // The total taken from the line is split at once, as a typed one.
  if (izLinije) {
    const QString total = pdvk::IznosiJedneStope(o_.knjiga).first();
    pamti_.insert(total, QVariant::fromValue(Currency()));
    iznosNapusten(total);
  }
}

// A journal line without a record yet: its key, partner, invoice and total.
void pdvbih_e_r1::izStavke(const QHash<QString, QVariant>& line, Kontrole& k) {
  const auto datum = [&](const char* col, const char* ctl) {
    const QVariant v = line.value(QLatin1String(col));
    const QDate d = v.isNull() ? QDate() : tradedb::date(v);
    if (d.isValid() && d > EmptyDate()) k.insert(QLatin1String(ctl), d);
  };
  const QString poz = tradedb::text(line.value(QStringLiteral("FPGP_POZ"))).trimmed();
  k.insert(QStringLiteral("tdbt_pdvk_tisp"), o_.isp.trimmed());
  k.insert(QStringLiteral("tdbn_pdvk_trbr"), o_.rbr);
  k.insert(QStringLiteral("tdbn_pdvk_tpoz"), poz.toInt());
  datum("FPGP_DAT", "tdbd_pdvk_dat");
  datum("FPGP_DVO", "tdbd_pdvk_drac");
  datum("FPGP_VAL", "tdbd_pdvk_vrac");
  k.insert(QStringLiteral("tdbt_pdvk_rac"), tradedb::text(line.value(QStringLiteral("FPGP_RAC"))));
  const QString par = tradedb::text(line.value(QStringLiteral("FPGP_ANS")));
  k.insert(QStringLiteral("tdbt_pdvk_par"), par);
  pdvk::Partner partner;
  if (app().dbCompany && pdvk::CitajPartnera(conn(), par, &partner)) {
    k.insert(QStringLiteral("tdbt_pdvk_npar"), partner.naz);
    k.insert(QStringLiteral("tdbt_pdvk_bpar"), partner.mbr);
  }
  k.insert(QStringLiteral("cbox_pdvk_z"), pocetniOdbitak());
  const Currency total =
      Currency::fromDouble(tradedb::num(line.value(QStringLiteral("FPGP_DUG")))) +
      Currency::fromDouble(tradedb::num(line.value(QStringLiteral("FPGP_POT"))));
  k.insert(pdvk::IznosiJedneStope(o_.knjiga).first(), QVariant::fromValue(total));
  k.insert(QStringLiteral("tdbt_pdvk_fin"),
           QStringLiteral("%1/%2/%3").arg(o_.isp.trimmed()).arg(o_.rbr).arg(poz));
  Kontrola(QStringLiteral("cbox_pdvk_z"))->setEnabled(o_.knjiga == pdvk::Ura && orac_ != 2);
}

void pdvbih_e_r1::firstActivation() {
  QWidget* tisp = Kontrola(QStringLiteral("tdbt_pdvk_tisp"));
  if (tisp->isEnabled()) tisp->setFocus();
}

void pdvbih_e_r1::parChanged() {
  if (preparing_ || !app().dbCompany) return;
  pdvk::Partner partner;
  if (!pdvk::CitajPartnera(
          conn(), static_cast<QLineEdit*>(Kontrola(QStringLiteral("tdbt_pdvk_par")))->text(),
          &partner))
    return;
  static_cast<TdbText*>(Kontrola(QStringLiteral("tdbt_pdvk_npar")))->setValue(partner.naz);
  static_cast<TdbText*>(Kontrola(QStringLiteral("tdbt_pdvk_bpar")))->setValue(partner.mbr);
}

void pdvbih_e_r1::zActivated(int index) {
  Kontrole k = kontrole();
  pdvk::jednastopa::Odbitak(index, k);
  prikazi(k);
  pdvk::jednastopa::Zapamti(kontrole(), pdvk::Ura, pamti_);
}

void pdvbih_e_r1::iznosNapusten(const QString& name) {
  Kontrole k = kontrole();
  const bool done = o_.knjiga == pdvk::Ura
                        ? pdvk::jednastopa::UraNapusteno(name, k, pamti_, stopa_)
                        : pdvk::jednastopa::IraNapusteno(name, k, pamti_, stopa_);
  if (done) prikazi(k);
}

void pdvbih_e_r1::CtrlArray_LostFocus(QWidget* ctrl) {
  if (preparing_) return;
  const QString name = ctrl->objectName();
  if (pdvk::IznosiJedneStope(o_.knjiga).contains(name)) {
    iznosNapusten(name);
    return;
  }
  if (name == QLatin1String("tdbt_pdvk_par") && app().dbCompany) {
    const QString par = static_cast<QLineEdit*>(ctrl)->text().trimmed();
    if (!par.isEmpty() && !sy_util::CheckSifPartner(par, 0)) {
      static_cast<TdbText*>(ctrl)->setValue(QString());
      ctrl->setFocus();
    }
    return;
  }
  if (name == QLatin1String("tdbd_pdvk_drac")) {
    // The due date follows the invoice date while it is empty.
    auto* due = static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbd_pdvk_vrac")));
    const QVariant d = static_cast<TdbInputBox*>(ctrl)->value();
    if (due->isNull() && !d.isNull()) due->setValue(d);
    return;
  }
  if (name != QLatin1String("tdbn_pdvk_trbr") || nacin_ != Nacin::Dodavanje || !app().dbCompany)
    return;
  const Kontrole k = kontrole();
  const QString isp = k.value(QStringLiteral("tdbt_pdvk_tisp")).toString();
  const qint32 rbr = k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt();
  if (rbr == 0 || !pdvk::KljucPostoji(conn(), o_.knjiga, isp, rbr,
                                      k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt()))
    return;
  app().msg.MsgBox(QStringLiteral("Broj postoji."), SyLibClsMsg::Exclamation, app().appTitle);
  qint32 n = 0;
  if (!pdvk::SljedeciBroj(conn(), o_.knjiga, isp, &n)) n = 0;
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_trbr")))->setValue(n);
  static_cast<TdbInputBox*>(Kontrola(QStringLiteral("tdbn_pdvk_tpoz")))->setValue(0);
  ctrl->setFocus();
}

void pdvbih_e_r1::Confirm() {
  if (nacin_ == Nacin::Pregled) {
    reject();
    return;
  }
  if (!app().dbCompany) return;
  pdvk::Zahtjev z;
  z.jednaStopa = true;
  z.poziv = o_.poziv;
  z.knjiga = o_.knjiga;
  z.nacin = nacin_;
  z.k = kontrole();
  z.linija = o_.linija;
  z.isp = o_.isp;
  z.rbr = o_.rbr;
  z.knjigaRs = o_.knjigaRs;
  const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
  if (!r.ok) {
    QWidget* w = Kontrola(r.polje);
    if (w && w->isEnabled()) form_parts::FocusOn(w);
    return;
  }
  accept();
}

namespace {

bool openForm(const pdvbih_e_r1::Otvaranje& o, Nacin nacin) {
  pdvbih_e_r1 f(o, nacin);
  return f.exec() == QDialog::Accepted;
}

}  // namespace

bool pdvbih_e_r1::Stavka_Add(const Otvaranje& o) {
  return openForm(o, Nacin::Dodavanje);
}

bool pdvbih_e_r1::Stavka_Edit(const Otvaranje& o) {
  return openForm(o, Nacin::Ispravak);
}

bool pdvbih_e_r1::Stavka_View(const Otvaranje& o) {
  return openForm(o, Nacin::Pregled);
}
