#include "partners/cards/kd_p_osp.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "codes/sy_tmprs.h"
#include "codes/sy_util_rights.h"
#include "company/currencyvalue.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/documents/openitems.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/cards/cardcommon.h"
#include "partners/cards/partnercard.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("kd_p_osp");

QGroupBox* pair(QWidget* parent, const char* name, QRadioButton*& first, const char* firstName,
                const char* firstText, QRadioButton*& second, const char* secondName,
                const char* secondText) {
  auto* box = Named<QGroupBox>(parent, name);
  box->setTitle(QStringLiteral("Stavke"));
  auto* l = new QHBoxLayout(box);
  first = Named<QRadioButton>(box, firstName);
  first->setText(QString::fromUtf8(firstText));
  second = Named<QRadioButton>(box, secondName);
  second->setText(QString::fromUtf8(secondText));
  l->addWidget(first);
  l->addWidget(second);
  first->setChecked(true);
  return box;
}

}  // namespace

bool kd_p_osp::Tables() {
  return codelist_forms::TablesReady([](SyLibClsDataBase& db) {
    return sy_table::Table102(db) && sy_table::Table103(db) && sy_table::Table202(db) &&
           sy_table::Table204(db);
  });
}

void kd_p_osp::Form_Init(int mode, const QString& partner, const QString& account) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!Tables()) return;
  kd_p_osp w(mode, partner, account, QApplication::activeWindow());
  w.exec();
}

kd_p_osp::kd_p_osp(int mode, const QString& partner, const QString& account, QWidget* parent)
    : CardScreen("kd_p_osp", QStringLiteral("Otvorene stavke partnera"), parent), mode_(mode) {
  QGridLayout* g = criteria();
  tdbt_krit_par = Named<TdbText>(frame_krit, "tdbt_krit_par");
  tdbt_krit_npar = Named<TdbText>(frame_krit, "tdbt_krit_npar");
  tdbt_krit_kon = Named<TdbText>(frame_krit, "tdbt_krit_kon");
  tdbt_krit_nkon = Named<TdbText>(frame_krit, "tdbt_krit_nkon");
  tdbt_krit_npar->setReadOnly(true);
  tdbt_krit_nkon->setReadOnly(true);
  tdbd_krit_dan = Named<TdbDate>(frame_krit, "tdbd_krit_dan");
  fram_krit_otvdos = pair(frame_krit, "fram_krit_otvdos", optb_krit_otv, "optb_krit_otv",
                          "&Otvorene", optb_krit_dos, "optb_krit_dos", "&Dospjele");
  fram_krit_starac = pair(frame_krit, "fram_krit_starac", optb_krit_sta, "optb_krit_sta", "&Sve",
                          optb_krit_rac, "optb_krit_rac", "&Računi");
  g->addWidget(new QLabel(QStringLiteral("Partner:"), frame_krit), 0, 0);
  g->addWidget(tdbt_krit_par, 0, 1);
  g->addWidget(tdbt_krit_npar, 0, 2);
  g->addWidget(fram_krit_otvdos, 0, 3, 2, 1);
  g->addWidget(fram_krit_starac, 0, 4, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Konto:"), frame_krit), 1, 0);
  g->addWidget(tdbt_krit_kon, 1, 1);
  g->addWidget(tdbt_krit_nkon, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Na dan:"), frame_krit), 2, 0);
  g->addWidget(tdbd_krit_dan, 2, 1);
  g->addWidget(cmdb_uredu, 2, 4);

  setColumns(
      {column("Datum", "FOST_DAT", QStringLiteral("dd.mm.yyyy")), column("Isprava", "FOST_ISP"),
       column("Broj", "FOST_RBR"), column("VP", "FOST_VPR", QStringLiteral("General Number")),
       column("Broj računa", "FOST_RAC"),
       column("Datum računa", "FOST_DVO", QStringLiteral("dd.mm.yyyy")),
       column("Valuta računa", "FOST_VAL", QStringLiteral("dd.mm.yyyy")),
       column("Opis knjiženja", "FOST_TXT"),
       column("Duguje", "FOST_DUG", QStringLiteral("Standard")),
       column("Potražuje", "FOST_POT", QStringLiteral("###,###,##0.00;;#;#")),
       column("Prek", "FOST_PRE", QStringLiteral("General Number")),
       column("Mj.troška", "FOST_MJT")},
      {QStringLiteral("FOST_TXT"), QStringLiteral("FOST_DUG"), QStringLiteral("FOST_POT")}, {});

  pickFields_ = {tdbt_krit_par, tdbt_krit_kon};
  CtrlArray.Add(tdbt_krit_par);
  CtrlArray.Add(tdbt_krit_kon);
  CtrlArray.Add(tdbd_krit_dan);
  CtrlArray.Add(cmdb_uredu);
  connect(tdbt_krit_par, &QLineEdit::textChanged, this, &kd_p_osp::showNames);
  connect(tdbt_krit_kon, &QLineEdit::textChanged, this, &kd_p_osp::showNames);
  tdbt_krit_par->setValue(partner);
  tdbt_krit_kon->setValue(account);
  tdbd_krit_dan->setValue(QDate::currentDate());
  if (DbConnection* c = tradedb::connection())
    thisYearOnly_ = cards::PreviousYearMode(*c, cards::BusinessYear()) == 1;
  NoviUpit();
}

QList<QWidget*> kd_p_osp::criteriaControls() const {
  return {tdbt_krit_par, tdbt_krit_kon, tdbd_krit_dan, fram_krit_otvdos, fram_krit_starac};
}

void kd_p_osp::showNames() {
  DbConnection* c = tradedb::connection();
  if (!c) return;
  tdbt_krit_npar->setValue(partnercard::PartnerOf(*c, tdbt_krit_par->text()).name);
  // Only an account kept by partners has its name shown.
  QVector<QVariant> r;
  const bool found =
      !tdbt_krit_kon->text().trimmed().isEmpty() &&
      tradedb::firstRow(*c, QStringLiteral("FKON_NAZ"),
                        QStringLiteral("FKON") + sy_util::FkonSufiks(),
                        QStringLiteral("FKON_SIF = ? AND FKON_ANA = 1"),
                        {tdbt_krit_kon->text().trimmed()}, &r) == tradedb::Found::Row;
  tdbt_krit_nkon->setValue(found ? tradedb::text(r[0]) : QString());
}

void kd_p_osp::Prikazi() {
  if (tdbt_krit_par->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Šifra partnera mora biti popunjena!"), tdbt_krit_par);
    return;
  }
  if (tdbt_krit_kon->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Broj konta mora biti popunjen!"), tdbt_krit_kon);
    return;
  }
  if (!tdbd_krit_dan->date().isValid()) {
    refuse(QStringLiteral("Datum mora biti popunjen!"), tdbd_krit_dan);
    return;
  }
  DbConnection* c = tradedb::connection();
  if (!c) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<Recordset> rs = sy_tmprs::TmpRsFOST();
  QString why;
  bool ok = rs && rs->Open();
  if (ok)
    ok = sy_ufin::OtvoreneStavke1(
        *c, *rs, tdbt_krit_par->text(), tdbt_krit_kon->text(), tdbd_krit_dan->date(), QString(),
        QString(), optb_krit_dos->isChecked() ? 2 : 1, optb_krit_rac->isChecked() ? 2 : 1,
        thisYearOnly_ ? 1 : 0, QString(), 0, nullptr, &why);
  else
    why = rs ? rs->LastError() : QString();
  Currency d, p;
  if (ok && rs->RecordCount() > 0) {
    const int fd = rs->FieldIndex(QStringLiteral("FOST_DUG"));
    const int fp = rs->FieldIndex(QStringLiteral("FOST_POT"));
    for (int r = 0; r < rs->VisibleRowCount(); ++r) {
      d += dbvalue::toCurrency(rs->ValueAt(r, fd));
      p += dbvalue::toCurrency(rs->ValueAt(r, fp));
    }
    rs->MoveFirst();
  }
  QApplication::restoreOverrideCursor();
  if (!ok) {
    showList(nullptr);
    refuse(QStringLiteral("Otvorene stavke nije moguće izračunati: ") + why, tdbt_krit_par);
    return;
  }
  showResult(std::move(rs), QStringLiteral("FOST_TXT"), QStringLiteral("FOST_DUG"),
             QStringLiteral("FOST_POT"), d, p);
}

void kd_p_osp::Ispis() {
  FormRegistry::Current().Run(
      QStringLiteral("kd_i_osp.Form_Init"),
      {tdbt_krit_par->text(), tdbt_krit_kon->text(), tdbd_krit_dan->date(),
       optb_krit_dos->isChecked() ? 2 : 1, optb_krit_rac->isChecked() ? 2 : 1});
}

void kd_p_osp::Export() {
  if (list())
    FormRegistry::Current().Run(
        QStringLiteral("sy_dbexport.Form_Init"),
        {QStringLiteral("OTVORENESTAVKEPARTNERA"), QVariant::fromValue<QObject*>(list())});
}

void kd_p_osp::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_par)
    cards::PickPartner(this, ctrl);
  else if (ctrl == tdbt_krit_kon)
    cards::PickAccount(this, ctrl);
}

void kd_p_osp::firstActivation() {
  if (mode_ != 1) return;
  mode_ = 0;
  QTimer::singleShot(0, this, [this] { Prikazi(); });
}
