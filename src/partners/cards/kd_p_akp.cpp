#include "partners/cards/kd_p_akp.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/cards/cardcommon.h"
#include "partners/cards/partnercard.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("kd_p_akp");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

struct FieldDef {
  const char* name;
  int type;
  int size;
};

const FieldDef kFields[] = {{"TMP_ISP", AdoType::VarWChar, 3},  {"TMP_RBR", AdoType::Integer, 0},
                            {"TMP_POZ", AdoType::Integer, 0},   {"TMP_DAT", AdoType::VarWChar, 10},
                            {"TMP_VPR", AdoType::SmallInt, 0},  {"TMP_KON", AdoType::VarWChar, 8},
                            {"TMP_ANS", AdoType::VarWChar, 10}, {"TMP_RAC", AdoType::VarWChar, 20},
                            {"TMP_DVO", AdoType::VarWChar, 10}, {"TMP_VAL", AdoType::VarWChar, 10},
                            {"TMP_KOM", AdoType::VarWChar, 4},  {"TMP_MJT", AdoType::VarWChar, 10},
                            {"TMP_TXT", AdoType::VarWChar, 40}, {"TMP_DUG", AdoType::Currency, 0},
                            {"TMP_POT", AdoType::Currency, 0}};

}  // namespace

bool kd_p_akp::Tables() {
  return codelist_forms::TablesReady([](SyLibClsDataBase& db) {
    return sy_table::Table102(db) && sy_table::Table103(db) && sy_table::Table202(db);
  });
}

void kd_p_akp::Form_Init(int mode, const QString& partner, const QString& account) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!Tables()) return;
  kd_p_akp w(mode, partner, account, QApplication::activeWindow());
  w.exec();
}

kd_p_akp::kd_p_akp(int mode, const QString& partner, const QString& account, QWidget* parent)
    : CardScreen("kd_p_akp", QStringLiteral("Analitička kartica partnera - pregled"), parent),
      mode_(mode) {
  QGridLayout* g = criteria();
  cbox_krit_god = Named<QComboBox>(frame_krit, "cbox_krit_god");
  const int year = cards::BusinessYear();
  for (int y = year - 10; y <= year; ++y) cbox_krit_god->addItem(QString::number(y));
  cbox_krit_god->setCurrentIndex(cbox_krit_god->count() - 1);
  lcbox_krit_god = Named<QLabel>(frame_krit, "lcbox_krit_god");
  lcbox_krit_god->setText(QStringLiteral("Godina:"));
  tdbt_krit_par = Named<TdbText>(frame_krit, "tdbt_krit_par");
  tdbt_krit_npar = Named<TdbText>(frame_krit, "tdbt_krit_npar");
  tdbt_krit_kon = Named<TdbText>(frame_krit, "tdbt_krit_kon");
  tdbt_krit_nkon = Named<TdbText>(frame_krit, "tdbt_krit_nkon");
  tdbt_krit_npar->setReadOnly(true);
  tdbt_krit_nkon->setReadOnly(true);
  tdbd_krit_raz_od = Named<TdbDate>(frame_krit, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(frame_krit, "tdbd_krit_raz_do");
  g->addWidget(lcbox_krit_god, 0, 0);
  g->addWidget(cbox_krit_god, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Partner:"), frame_krit), 1, 0);
  g->addWidget(tdbt_krit_par, 1, 1);
  g->addWidget(tdbt_krit_npar, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Konto:"), frame_krit), 2, 0);
  g->addWidget(tdbt_krit_kon, 2, 1);
  g->addWidget(tdbt_krit_nkon, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Razdoblje:"), frame_krit), 3, 0);
  g->addWidget(tdbd_krit_raz_od, 3, 1);
  g->addWidget(tdbd_krit_raz_do, 3, 2);
  g->addWidget(cmdb_uredu, 3, 3);

  setColumns({column("Datum", "TMP_DAT"), column("Isprava", "TMP_ISP"), column("Broj", "TMP_RBR"),
              column("Poz", "TMP_POZ"), column("VP", "TMP_VPR", QStringLiteral("General Number")),
              column("MT", "TMP_MJT"), column("ŠK", "TMP_KOM"), column("Račun", "TMP_RAC"),
              column("Valuta", "TMP_VAL"), column("Opis knjiženja", "TMP_TXT"),
              column("Duguje", "TMP_DUG", kAmount), column("Potražuje", "TMP_POT", kAmount)},
             {QStringLiteral("TMP_TXT"), QStringLiteral("TMP_DUG"), QStringLiteral("TMP_POT")},
             {QStringLiteral("TMP_DUG"), QStringLiteral("TMP_POT")});

  pickFields_ = {tdbt_krit_par, tdbt_krit_kon};
  CtrlArray.Add(tdbt_krit_par);
  CtrlArray.Add(tdbt_krit_kon);
  CtrlArray.Add(tdbd_krit_raz_od);
  CtrlArray.Add(tdbd_krit_raz_do);
  CtrlArray.Add(cmdb_uredu);
  connect(tdbt_krit_par, &QLineEdit::textChanged, this, &kd_p_akp::showNames);
  connect(tdbt_krit_kon, &QLineEdit::textChanged, this, &kd_p_akp::showNames);
  connect(cbox_krit_god, &QComboBox::activated, this, &kd_p_akp::cbox_krit_god_Click);
  tdbt_krit_par->setValue(partner);
  tdbt_krit_kon->setValue(account);
  tdbd_krit_raz_od->setValue(QDate(year, 1, 1));
  tdbd_krit_raz_do->setValue(QDate(year, 12, 31));
  showList(TmpRs991());
  NoviUpit();
}

std::unique_ptr<Recordset> kd_p_akp::TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  bool ok = true;
  for (const FieldDef& f : kFields)
    ok = ok && rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (!ok || !rs->Open()) {
    app().err.Log(-1, QStringLiteral("the card list could not be made"), kModule,
                  QStringLiteral("TmpRs991"), kModule, true);
    return nullptr;
  }
  return rs;
}

QList<QWidget*> kd_p_akp::criteriaControls() const {
  return {cbox_krit_god, lcbox_krit_god,   tdbt_krit_par,
          tdbt_krit_kon, tdbd_krit_raz_od, tdbd_krit_raz_do};
}

void kd_p_akp::showNames() {
  DbConnection* c = tradedb::connection();
  if (!c) return;
  tdbt_krit_npar->setValue(partnercard::PartnerOf(*c, tdbt_krit_par->text()).name);
  tdbt_krit_nkon->setValue(
      partnercard::AccountName(*c, tdbt_krit_kon->text(), cbox_krit_god->currentText()));
}

void kd_p_akp::cbox_krit_god_Click() {
  const auto bounds = cards::BusinessYearBounds();
  const int y = cbox_krit_god->currentText().toInt();
  const auto p =
      y == cards::BusinessYear() ? bounds : partnercard::YearPeriod(bounds.first, bounds.second, y);
  tdbd_krit_raz_od->setValue(p.first);
  tdbd_krit_raz_do->setValue(p.second);
  showNames();
}

void kd_p_akp::Prikazi() {
  DbConnection* c = tradedb::connection();
  if (!c) return;
  const int year = cbox_krit_god->currentText().toInt();
  if (!cards::YearTableExists(*c, year, cards::BusinessYear())) {
    refuse(QString(), tdbt_krit_par);
    return;
  }
  if (tdbt_krit_par->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Šifra partnera mora biti popunjena!"), tdbt_krit_par);
    return;
  }
  if (tdbt_krit_kon->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Broj konta mora biti popunjen!"), tdbt_krit_kon);
    return;
  }
  for (TdbDate* d : {tdbd_krit_raz_od, tdbd_krit_raz_do})
    if (!d->date().isValid()) {
      refuse(QStringLiteral("Datum mora biti popunjen!"), d);
      return;
    }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<partnercard::Line> lines;
  QString why;
  const bool read =
      partnercard::Read(*c, year, tdbt_krit_par->text(), tdbt_krit_kon->text(),
                        tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date(), &lines, &why);
  std::unique_ptr<Recordset> rs = TmpRs991();
  Currency d, p;
  if (rs) {
    for (const partnercard::Line& l : lines) {
      d += l.dug;
      p += l.pot;
      rs->AddNew();
      int f = 0;
      const auto set = [&](const QVariant& v) { rs->Fields(f++).SetValue(v); };
      set(l.isp);
      set(l.rbr);
      set(l.poz);
      set(partnercard::DateText(l.dat));
      set(l.vpr);
      set(l.kon);
      set(l.ans);
      set(l.rac);
      set(partnercard::DateText(l.dvo));
      set(partnercard::DateText(l.val));
      set(l.kom);
      set(l.mjt);
      set(l.txt.left(40));
      set(QVariant::fromValue(l.dug));
      set(QVariant::fromValue(l.pot));
      rs->Update();
    }
    if (rs->RecordCount() > 0) rs->MoveFirst();
  }
  QApplication::restoreOverrideCursor();
  if (!read) {
    showList(nullptr);
    app().err.Log(0, why, kModule, QStringLiteral("Prikazi"), kModule, false);
    refuse(QStringLiteral("Čitanje kartice nije uspjelo: ") + why, tdbt_krit_par);
    return;
  }
  showResult(std::move(rs), QStringLiteral("TMP_TXT"), QStringLiteral("TMP_DUG"),
             QStringLiteral("TMP_POT"), d, p);
}

void kd_p_akp::Ispis() {
  FormRegistry::Current().Run(
      QStringLiteral("kd_i_akp.Form_Init"),
      {cbox_krit_god->currentText(), tdbt_krit_par->text(), tdbt_krit_kon->text(),
       tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date()});
}

void kd_p_akp::Export() {
  if (list())
    FormRegistry::Current().Run(
        QStringLiteral("sy_dbexport.Form_Init"),
        {QStringLiteral("KARTICAPARTNERA"), QVariant::fromValue<QObject*>(list())});
}

void kd_p_akp::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_par)
    cards::PickPartner(this, ctrl);
  else if (ctrl == tdbt_krit_kon)
    cards::PickAccount(this, ctrl, cbox_krit_god->currentText());
}

void kd_p_akp::firstActivation() {
  if (mode_ != 1) return;
  mode_ = 0;
  // The card waits for the dialog's own event loop, so a message it shows has its parent.
  QTimer::singleShot(0, this, [this] { Prikazi(); });
}
