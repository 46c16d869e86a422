#include "stock/inventory/forms/inv_p_inv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "core/appcontext.h"
#include "docfamily/documents/doclist.h"
#include "stock/documents/stockdocument.h"
#include "stock/inventory/creation.h"
#include "stock/inventory/forms/invforms.h"
#include "stock/inventory/inventory.h"
#include "trade/purchasevaluemark.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_p_inv");

int shrinkageOption() {
  DbConnection* c = tradedb::connection();
  if (!c) return 0;
  const DbFirstRow r = QueryFirstRow(*c,
                                     QStringLiteral("SELECT DOBR_CHPZU FROM DOBR WHERE "
                                                    "DOBR_SIF = ?"),
                                     {QStringLiteral("INV")});
  return r.found() ? tradedb::whole(r.value(0)) : 0;
}
}  // namespace

void inv_p_inv::Form_Init(int callMode, const QString& unitFilter) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!invforms::TablesReady({104, 122, 127, 155, 241, 242, 243, 244})) return;
  inv_p_inv f(callMode, unitFilter, QApplication::activeWindow());
  f.exec();
}

inv_p_inv::inv_p_inv(int callMode, const QString& unitFilter, QWidget* parent)
    : StockGeneratorForm("inv_p_inv", QStringLiteral("Kreiranje inventurne liste"),
                         "cmdb_proc_prekid", parent),
      callMode_(callMode) {
  const auto text = [this](const char* name, const char* caption, int length) {
    auto* t = Named<TdbText>(fram_krit, name);
    t->setMaxLength(length);
    criteria()->addRow(QString::fromUtf8(caption), t);
    return t;
  };
  const auto combo = [this](const char* name, const char* caption, const QStringList& items) {
    auto* c = Named<QComboBox>(fram_krit, name);
    c->addItems(items);
    criteria()->addRow(QString::fromUtf8(caption), c);
    return c;
  };
  tdbt_krit_jed = text("tdbt_krit_jed", "Inventura: jedinica", 4);
  tdbn_krit_rbr = Named<TdbNumber>(fram_krit, "tdbn_krit_rbr");
  tdbn_krit_rbr->setDisplayFormat(QStringLiteral("#####0"));
  criteria()->addRow(QStringLiteral("Broj"), tdbn_krit_rbr);
  tdbd_krit_dat = Named<TdbDate>(fram_krit, "tdbd_krit_dat");
  criteria()->addRow(QStringLiteral("Datum"), tdbd_krit_dat);
  tdbt_krit_time = text("tdbt_krit_time", "Vrijeme", 8);
  tdbt_krit_txt = text("tdbt_krit_txt", "Opis", 40);
  cbox_krit_st_cijene = combo(
      "cbox_krit_st_cijene",
      "Cijene:", {QStringLiteral("Zadnje ulazne cijene"), QStringLiteral("Cijene iz cjenika")});
  cbox_krit_st_stanje = combo(
      "cbox_krit_st_stanje", "Stvarno stanje:",
      {QStringLiteral("Stvarno stanje = knjižno stanje"), QStringLiteral("Stvarno stanje = 0")});
  cbox_gru_tip = combo("cbox_gru_tip", "Za grupu artikala:",
                       {QStringLiteral("Sve"), QStringLiteral("Od/Do"), QStringLiteral("Nijednu")});
  tdbt_krit_gru_od = text("tdbt_krit_gru_od", "Od grupe", 10);
  tdbt_krit_gru_do = text("tdbt_krit_gru_do", "Do grupe", 10);
  cbox_lok_tip =
      combo("cbox_lok_tip", "Za lokaciju artikala:", {QStringLiteral("Sve"), QStringLiteral("=")});
  tdbt_krit_lok = text("tdbt_krit_lok", "Lokacija", 20);
  chkb_krit_nula = Named<QCheckBox>(fram_krit, "chkb_krit_nula");
  chkb_krit_nula->setText(
      QStringLiteral("Preskoči artikle koji su količinski i vrijednosno na nuli"));
  chkb_krit_nula->setChecked(true);
  criteria()->addRow(chkb_krit_nula);
  tdbd_krit_pro_od = Named<TdbDate>(fram_krit, "tdbd_krit_pro_od");
  criteria()->addRow(QStringLiteral("Promet od"), tdbd_krit_pro_od);
  tdbd_krit_pro_do = Named<TdbDate>(fram_krit, "tdbd_krit_pro_do");
  criteria()->addRow(QStringLiteral("Promet do"), tdbd_krit_pro_do);

  const bool shrinkage = shrinkageOption() == 1;
  QList<QWidget*> chain{tdbt_krit_jed,    tdbn_krit_rbr,       tdbd_krit_dat,       tdbt_krit_time,
                        tdbt_krit_txt,    cbox_krit_st_cijene, cbox_krit_st_stanje, cbox_gru_tip,
                        tdbt_krit_gru_od, tdbt_krit_gru_do,    cbox_lok_tip,        tdbt_krit_lok,
                        chkb_krit_nula};
  if (shrinkage) chain << tdbd_krit_pro_od << tdbd_krit_pro_do;
  for (QWidget* w : chain) CtrlArray.Add(w);
  for (TdbDate* w : {tdbd_krit_pro_od, tdbd_krit_pro_do}) {
    w->setVisible(shrinkage);
    w->setEnabled(shrinkage);
    if (auto* l = criteria()->labelForField(w)) l->setVisible(shrinkage);
  }
  finishLayout(QStringLiteral("&Kreiraj inv.listu"));

  // Defaults: the unit of the settings, overridden by the register's unit filter.
  const int year = codelookup::businessYear().toInt();
  const QDate today = stockdoc::DanasUGodini();
  tdbd_krit_dat->setValue(today);
  tdbd_krit_pro_od->setValue(QDate(year > 0 ? year : today.year(), 1, 1));
  tdbd_krit_pro_do->setValue(today);
  const SessionSettings& s = app().session.settings;
  if (s.TRGUZDOKTIME == 1) {
    tdbt_krit_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  } else {
    tdbt_krit_time->setEnabled(false);
  }
  if (s.DCFG_KOR == 2) cbox_krit_st_cijene->setCurrentIndex(1);
  tdbn_krit_rbr->setValue(0);
  QString jed = doclist::ZadaniFilteri(QStringLiteral("INV")).jed.trimmed();
  dateFirst_ = !jed.isEmpty();
  if (!unitFilter.isEmpty() && unitFilter != QLatin1String("<Sve>"))
    jed = unitFilter.left(4).trimmed();
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &inv_p_inv::proposeNumber);
  tdbt_krit_jed->setValue(jed);

  const auto enable = [](std::initializer_list<TdbText*> fields, bool on) {
    for (TdbText* t : fields) {
      if (!on) t->clear();
      t->setEnabled(on);
    }
  };
  enable({tdbt_krit_gru_od, tdbt_krit_gru_do, tdbt_krit_lok}, false);
  connect(cbox_gru_tip, &QComboBox::currentIndexChanged, this, [this, enable](int i) {
    enable({tdbt_krit_gru_od, tdbt_krit_gru_do}, i == 1);
  });
  connect(cbox_lok_tip, &QComboBox::currentIndexChanged, this,
          [this, enable](int i) { enable({tdbt_krit_lok}, i == 1); });
  connect(tdbd_krit_dat, &TdbInputBox::changed, this,
          [this] { tdbd_krit_pro_do->setValue(tdbd_krit_dat->date()); });
}

void inv_p_inv::firstActivation() {
  (dateFirst_ ? static_cast<QWidget*>(tdbd_krit_dat) : tdbt_krit_jed)->setFocus();
}

void inv_p_inv::proposeNumber() {
  DbConnection* c = tradedb::connection();
  if (!c || running()) return;
  if (codelookup::firstRow(QStringLiteral("PJED_SIF"), QStringLiteral("PJED"),
                           QStringLiteral("PJED_SIF = ?"), {codelookup::key(unit(), 4)},
                           nullptr) != codelookup::Found::Row)
    return;
  tdbn_krit_rbr->setValue(inventura::SljedeciBroj(*c, unit()));
}

void inv_p_inv::CtrlArray_LostFocus(QWidget* ctrl) {
  DbConnection* c = tradedb::connection();
  if (ctrl != tdbn_krit_rbr || running() || !c) return;
  const qint32 n = qint32(tdbn_krit_rbr->toDouble());
  if (n == 0 || !inventura::BrojPostoji(*c, unit(), n)) return;
  codelookup::warn(QStringLiteral("Broj isprave postoji."));
  tdbn_krit_rbr->setValue(inventura::SljedeciBroj(*c, unit()));
  tdbn_krit_rbr->setFocus();
}

void inv_p_inv::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_gru_od || ctrl == tdbt_krit_gru_do)
    return invforms::Pick(this, ctrl, "DGRU",
                          QStringLiteral("SELECT * FROM DGRU ORDER BY DGRU_SIF"), "DGRU_SIF");
  if (ctrl == tdbt_krit_lok)
    return invforms::Pick(this, ctrl, "DLOK",
                          QStringLiteral("SELECT * FROM DLOK ORDER BY DLOK_SIF"), "DLOK_SIF");
  StockGeneratorForm::LookUp(ctrl);
}

void inv_p_inv::Start() {
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QLatin1String(inventura::Right), QString())) return;
  if (!sy_util::CheckSifJedinica(unit(), -1)) return refuse(tdbt_krit_jed);
  const QDate dat = tdbd_krit_dat->date();
  // It may offer to run the cost-of-goods calculation first; the creation goes on either way.
  if (cbox_gru_tip->currentIndex() != 2 && dat.isValid())
    sy_utrg::KontrolaObracunaNV(unit(), dat,
                                [](int nacin, int opseg, const QString& jed, const QString& isp,
                                   qint32 broj, const QDate& doDatuma, bool pitaj) {
                                  FormRegistry::Current().Run(
                                      QStringLiteral("rk_o_onv"),
                                      {nacin, opseg, jed, isp, broj, doDatuma, pitaj});
                                });
  if (!dat.isValid()) {
    codelookup::warn(QStringLiteral("Datum mora biti popunjen!"));
    return refuse(tdbd_krit_dat);
  }
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return refuse(tdbd_krit_dat);
  DbConnection* c = tradedb::connection();
  if (!c) return;

  inventura::Kriteriji k;
  k.jed = unit();
  k.rbr = qint32(tdbn_krit_rbr->toDouble());
  k.dat = dat;
  k.time = invforms::Time(tdbt_krit_time->text());
  k.txt = tdbt_krit_txt->text();
  k.krcij = cbox_krit_st_cijene->currentIndex();
  k.krsta = cbox_krit_st_stanje->currentIndex();
  k.grupe = cbox_gru_tip->currentIndex();
  k.gruOd = tdbt_krit_gru_od->text();
  k.gruDo = tdbt_krit_gru_do->text();
  k.lokacija = cbox_lok_tip->currentIndex();
  k.lok = tdbt_krit_lok->text();
  k.preskociNule = chkb_krit_nula->isChecked();
  k.proOd = tdbd_krit_pro_od->date();
  k.proDo = tdbd_krit_pro_do->date();
  k.nacinPoziva = callMode_;

  runBegins();
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_krit_jed, tdbn_krit_rbr, tdbd_krit_dat,
                                                    tdbt_krit_time, tdbt_krit_txt, cmdb_krit_ok})
    w->setEnabled(false);
  Log(QStringLiteral("Početak kreiranja inventurne liste."));
  Log(QStringLiteral("Kreiranje inventurne liste u toku..."));
  const inventura::Rezultat r = inventura::Kreiraj(
      *c, k, {[this](const QString& line) { Log(line); }, [this](int p) { return Progress(p); }});
  if (r.rbr > 0) tdbn_krit_rbr->setValue(r.rbr);
  switch (r.ishod) {
    case inventura::Rezultat::Gotovo:
      Log(QStringLiteral("Kreiranje inventurne liste je završeno."));
      break;
    case inventura::Rezultat::Prekinuto:
      Log(QStringLiteral("Kreiranje inventurne liste je prekinuto."));
      break;
    case inventura::Rezultat::NemaSlogova:
      runEnds();
      app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"),
                       SyLibClsMsg::Information, app().appTitle);
      close();
      return;
    case inventura::Rezultat::Greska:
      app().err.Log(0, r.greska, kModule, QStringLiteral("Inventura_Kreiraj"), kModule);
      break;
  }
  runEnds();
}
