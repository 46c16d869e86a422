#include "stock/forms/rk_e_lot.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include "codes/sy_tmprs.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "lookup/sy_brtra.h"
#include "stock/documents/lotslots.h"
#include "trade/openitems.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/listcommands.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kQty = QStringLiteral("###,###,##0.000");

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

// The lots of the line as they stand, as the open-lot lists count them.
std::unique_ptr<Recordset> editLots(const LotKontekst& k, Recordset& set) {
  auto rs = std::make_unique<Recordset>();
  const std::pair<const char*, std::pair<int, int>> fields[] = {
      {"PDOK_JED", {AdoType::VarWChar, 4}},  {"PDOK_ISP", {AdoType::VarWChar, 3}},
      {"PDOK_RBR", {AdoType::Integer, 0}},   {"PDOK_DAT", {AdoType::Date, 0}},
      {"PDOK_PAR", {AdoType::VarWChar, 10}}, {"PDOK_XX", {AdoType::SmallInt, 0}},
      {"PDOK_POZ", {AdoType::Integer, 0}},   {"PDOK_ART", {AdoType::VarWChar, 25}},
      {"PDOK_LOT", {AdoType::VarWChar, 20}}, {"PDOK_KOL", {AdoType::Single, 0}},
      {"PDOK_USR", {AdoType::VarWChar, 20}}};
  for (const auto& [name, type] : fields)
    rs->Fields().Append(QLatin1String(name), type.first, type.second);
  if (!rs->Open()) return nullptr;
  for (int i = 0; i < set.VisibleRowCount(); ++i) {
    if (!rs->AddNew()) break;
    const QVariant values[] = {k.jed,
                               k.isp,
                               int(k.rbr),
                               k.dat,
                               k.par,
                               k.smjer,
                               set.ValueAt(i, set.FieldIndex(QStringLiteral("TMP_POZ"))),
                               k.art,
                               set.ValueAt(i, set.FieldIndex(QStringLiteral("TMP_LOT"))),
                               set.ValueAt(i, set.FieldIndex(QStringLiteral("TMP_KOL"))),
                               QString()};
    for (int f = 0; f < int(std::size(fields)); ++f)
      rs->Fields(QLatin1String(fields[f].first)).SetValue(values[f]);
    rs->Update();
  }
  return rs;
}
}  // namespace

bool rk_e_lot2::Stavka_Add(const LotKontekst& k, Recordset& set, double lineKol) {
  rk_e_lot2 d(false, k, set, lineKol, QApplication::activeWindow());
  return d.exec() == QDialog::Accepted;
}

bool rk_e_lot2::Stavka_Edit(const LotKontekst& k, Recordset& set, double lineKol) {
  rk_e_lot2 d(true, k, set, lineKol, QApplication::activeWindow());
  return d.exec() == QDialog::Accepted;
}

rk_e_lot2::rk_e_lot2(bool edit, const LotKontekst& k, Recordset& set, double lineKol,
                     QWidget* parent)
    : SyFormDialog(parent), edit_(edit), k_(k), set_(set), lineKol_(lineKol) {
  setObjectName(QStringLiteral("rk_e_lot2"));
  setWindowTitle(edit ? QStringLiteral("Ispravak...") : QStringLiteral("Dodavanje..."));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbn_tmp_poz = Named<TdbNumber>(this, "tdbn_tmp_poz");
  tdbn_tmp_poz->setDisplayFormat(QStringLiteral("####0"));
  tdbn_tmp_poz->setEnabled(false);
  tdbt_tmp_lot = Named<TdbText>(this, "tdbt_tmp_lot");
  tdbt_tmp_lot->setMaxLength(20);
  tdbn_tmp_kol = Named<TdbNumber>(this, "tdbn_tmp_kol");
  tdbn_tmp_kol->setDisplayFormat(kQty);
  form->addRow(QStringLiteral("Pozicija"), tdbn_tmp_poz);
  form->addRow(QStringLiteral("Serija (lot)"), tdbt_tmp_lot);
  form->addRow(QStringLiteral("Količina"), tdbn_tmp_kol);
  box->addLayout(form);
  auto* buttons = new QHBoxLayout;
  cmdb_uredu = button(this, "cmdb_uredu", QStringLiteral("&U redu"));
  cmdb_odustani = button(this, "cmdb_odustani", QStringLiteral("&Odustani"));
  buttons->addStretch(1);
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
  CtrlArray.Add(tdbt_tmp_lot);
  CtrlArray.Add(tdbn_tmp_kol);
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_lot2::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &rk_e_lot2::reject);

  tdbn_tmp_poz->setValue(0);
  tdbt_tmp_lot->setValue(QString());
  tdbn_tmp_kol->setValue(0);
  if (!edit) {
    tdbn_tmp_poz->setValue(lotslots::SljedecaPozicija(set));
  } else if (!set.Eof() && !set.Bof()) {
    tdbn_tmp_poz->setValue(set.Fields(QStringLiteral("TMP_POZ")).Value());
    tdbt_tmp_lot->setValue(set.Fields(QStringLiteral("TMP_LOT")).Value());
    tdbn_tmp_kol->setValue(set.Fields(QStringLiteral("TMP_KOL")).Value().toDouble());
  }
  sy_util::FormSize(this, 9600, 5000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void rk_e_lot2::firstActivation() {
  if (tdbt_tmp_lot->isEnabled()) tdbt_tmp_lot->setFocus();
}

void rk_e_lot2::Pohrani() {
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  const QString lot = tdbt_tmp_lot->text();
  if (lot.trimmed().isEmpty()) {
    lotslots::Pohrani_Provjera(set_, edit_, lot, 0, lineKol_);
    tdbt_tmp_lot->setFocus();
    return;
  }
  if (!lotslots::Pohrani(set_, edit_, int(tdbn_tmp_poz->toDouble()), lot, tdbn_tmp_kol->toDouble(),
                         lineKol_)) {
    tdbn_tmp_kol->setFocus();
    return;
  }
  accept();
}

void rk_e_lot2::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_tmp_lot) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto stock = sy_tmprs::TmpRsLOST();
  if (stock && !stock->IsOpen() && !stock->Open()) stock.reset();
  auto lots = editLots(k_, set_);
  const SyLibClsCompany none;
  const SyLibClsCompany& c = app().company ? *app().company : none;
  const QDate limit(c.CompanyRDo.mid(6, 4).toInt(), c.CompanyRDo.mid(3, 2).toInt(),
                    c.CompanyRDo.left(2).toInt());
  if (stock) {
    if (app().session.settings.DCFG_KOR == 1)
      sy_utrg::OtvoreneStavkePlot(*stock, k_.jed, k_.art, limit, 1, k_.jed, k_.isp, qint32(k_.rbr),
                                  lots.get());
    else
      sy_utrg::OtvoreneStavkePlotOdPocetnog(*stock, k_.jed, k_.art, limit, 1, k_.jed, k_.isp,
                                            qint32(k_.rbr), lots.get());
  }
  tdbt_tmp_lot->setValue(tdbt_tmp_lot->text().trimmed());
  tdbt_tmp_lot->setFocus();
  QApplication::restoreOverrideCursor();
  if (!stock) return;
  sy_brtra::LookUpTra(QStringLiteral("LOSTXXXX"), stock.get(), this,
                      {{tdbt_tmp_lot->objectName(), QStringLiteral("LOST_LOT")},
                       {tdbn_tmp_kol->objectName(), QStringLiteral("LOST_SKOL")}});
}

void rk_e_lot1::Stavka_Lot(const LotKontekst& k, const QString& naz, const QString& jm,
                           const QString& tip, float kol, QStringList& slots) {
  rk_e_lot1 d(k, naz, jm, tip, kol, slots, QApplication::activeWindow());
  d.setWindowTitle(QStringLiteral("Ispravak..."));
  d.exec();
  // Every way out writes the lots back.
  if (d.set()) slots = d.slots();
}

rk_e_lot1::rk_e_lot1(const LotKontekst& k, const QString& naz, const QString& jm,
                     const QString& tip, float kol, const QStringList& slots, QWidget* parent)
    : SyFormDialog(parent), k_(k) {
  setObjectName(QStringLiteral("rk_e_lot1"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  Toolbar1->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) accept();
  });
  box->addWidget(Toolbar1);
  auto* head = new QFormLayout;
  tdbt_work_art = Named<TdbText>(this, "tdbt_work_art");
  tdbt_work_nart = Named<TdbText>(this, "tdbt_work_nart");
  tdbt_work_jart = Named<TdbText>(this, "tdbt_work_jart");
  tdbt_work_tart = Named<TdbText>(this, "tdbt_work_tart");
  tdbn_work_kol = Named<TdbNumber>(this, "tdbn_work_kol");
  tdbn_work_kol->setDisplayFormat(kQty);
  head->addRow(QStringLiteral("Artikl"), tdbt_work_art);
  head->addRow(QStringLiteral("Naziv"), tdbt_work_nart);
  head->addRow(QStringLiteral("JM"), tdbt_work_jart);
  head->addRow(QStringLiteral("Vrsta"), tdbt_work_tart);
  head->addRow(QStringLiteral("Količina"), tdbn_work_kol);
  box->addLayout(head);
  tdbt_work_art->setValue(k.art);
  tdbt_work_nart->setValue(naz);
  tdbt_work_jart->setValue(jm);
  tdbt_work_tart->setValue(tip);
  tdbn_work_kol->setValue(double(kol));
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_work_art, tdbt_work_nart, tdbt_work_jart,
                                                    tdbt_work_tart, tdbn_work_kol})
    w->setEnabled(false);

  auto* lines = new QHBoxLayout;
  auto* gridBox = new QVBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  set_ = lotslots::TmpRs991();
  if (set_) {
    lotslots::Load(*set_, slots);
    SyGridColumn kolColumn(QStringLiteral("Količina"), QStringLiteral("TMP_KOL"), 1800);
    kolColumn.numberFormat = kQty;
    TDBGrid1->setColumns(
        {SyGridColumn(QStringLiteral("Poz"), QStringLiteral("TMP_POZ"), 800),
         SyGridColumn(QStringLiteral("Serija (lot)"), QStringLiteral("TMP_LOT"), 3000), kolColumn});
    TDBGrid1->setRecordset(set_.get());
  }
  tdbn_ukupno = Named<TdbNumber>(this, "tdbn_ukupno");
  tdbn_ukupno->setDisplayFormat(kQty);
  tdbn_ukupno->setEnabled(false);
  gridBox->addWidget(TDBGrid1, 1);
  gridBox->addWidget(tdbn_ukupno, 0, Qt::AlignRight);
  lines->addLayout(gridBox, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_poz_add = button(this, "cmdb_poz_add", QStringLiteral("&Dodaj [F9]"));
  cmdb_poz_edit = button(this, "cmdb_poz_edit", QStringLiteral("&Ispravi [F4]"));
  cmdb_poz_del = button(this, "cmdb_poz_del", QStringLiteral("&Obriši [F8]"));
  for (QPushButton* b : {cmdb_poz_add, cmdb_poz_edit, cmdb_poz_del}) buttons->addWidget(b);
  buttons->addStretch(1);
  lines->addLayout(buttons);
  box->addLayout(lines, 1);
  connect(cmdb_poz_add, &QPushButton::clicked, this, &rk_e_lot1::Stavka_Add);
  connect(cmdb_poz_edit, &QPushButton::clicked, this, &rk_e_lot1::Stavka_Edit);
  connect(cmdb_poz_del, &QPushButton::clicked, this, &rk_e_lot1::Stavka_Del);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &rk_e_lot1::Stavka_Edit);

  PTMenu1 = new syLibClsPopUpMenu(this);
  PTMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku"));
  PTMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi stavku"));
  PTMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši stavku"));
  connect(PTMenu1, &syLibClsPopUpMenu::ItemClick, this, [this](const QString& key) {
    if (key == QLatin1String("add")) Stavka_Add();
    if (key == QLatin1String("edit")) Stavka_Edit();
    if (key == QLatin1String("del")) Stavka_Del();
  });
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PTMenu1->PopupMenu(this); });
  Ukupno();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

rk_e_lot1::~rk_e_lot1() = default;

QStringList rk_e_lot1::slots() const {
  return set_ ? lotslots::Slots(*set_) : QStringList();
}

void rk_e_lot1::Ukupno() {
  tdbn_ukupno->setValue(set_ ? lotslots::Ukupno(*set_) : 0.0);
}

void rk_e_lot1::Stavka_Add() {
  if (!set_) return;
  rk_e_lot2::Stavka_Add(k_, *set_, tdbn_work_kol->toDouble());
  Ukupno();
}

void rk_e_lot1::Stavka_Edit() {
  if (!set_ || set_->RecordCount() == 0) return;
  rk_e_lot2::Stavka_Edit(k_, *set_, tdbn_work_kol->toDouble());
  Ukupno();
}

void rk_e_lot1::Stavka_Del() {
  if (!set_ || set_->RecordCount() == 0 || set_->Eof() || set_->Bof()) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  if (!set_->Delete())
    app().err.Log(set_->LastErrorNumber(), set_->LastError(), QStringLiteral("rk_e_lot1"),
                  QStringLiteral("Stavka_Del"), QStringLiteral("rk_e_lot1"));
  if (set_->Eof() && set_->RecordCount() > 0) set_->MoveLast();
  TDBGrid1->setFocus();
  Ukupno();
}

void rk_e_lot1::keyPressEvent(QKeyEvent* e) {
  if (!listcommands::RunKey(
          e, {[this] { Stavka_Add(); }, [this] { Stavka_Edit(); }, [this] { Stavka_Del(); }, {}}))
    SyFormDialog::keyPressEvent(e);
}
