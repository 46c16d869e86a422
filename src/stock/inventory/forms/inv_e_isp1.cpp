#include "stock/inventory/forms/inv_e_isp1.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "docfamily/forms/docgriddelegate.h"
#include "stock/inventory/countedlines.h"
#include "stock/inventory/forms/inv_e_isp2.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_e_isp1");
}

inv_e_isp1::inv_e_isp1(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Unos stvarnih stanja inventure"));
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  for (const auto& [key, caption] : {std::pair{"tbclose", "Zatvori"},
                                     {"tbfilter_off", "Filter"},
                                     {"tbfirst", "Prvi"},
                                     {"tbprevious", "Prethodni"},
                                     {"tbnext", "Slijedeći"},
                                     {"tblast", "Zadnji"},
                                     {"tbhelp", "Pomoć"}})
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    const QString k = a->objectName();
    Recordset& l = *lines_;
    if (k == QLatin1String("tbclose")) {
      accept();
    } else if (k == QLatin1String("tbfirst")) {
      l.MoveFirst();
    } else if (k == QLatin1String("tbprevious")) {
      if (l.MovePrevious() && l.Bof()) l.MoveFirst();
    } else if (k == QLatin1String("tbnext")) {
      if (l.MoveNext() && l.Eof()) l.MoveLast();
    } else if (k == QLatin1String("tblast")) {
      l.MoveLast();
    } else if (k.startsWith(QLatin1String("tbfilter"))) {
      const bool on = k == QLatin1String("tbfilter_off");
      a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
      if (!on) sy_util::GridClearFilter(TDBGrid1, lines_.get());
      TDBGrid1->setFilterBar(on);
    }
  });
  box->addWidget(Toolbar1);

  frame_zaglavlje = Named<QGroupBox>(this, "frame_zaglavlje");
  auto* head = new QHBoxLayout(frame_zaglavlje);
  tdbt_zinv_jed = Named<TdbText>(frame_zaglavlje, "tdbt_zinv_jed");
  tdbn_zinv_rbr = Named<TdbNumber>(frame_zaglavlje, "tdbn_zinv_rbr");
  tdbd_zinv_dat = Named<TdbDate>(frame_zaglavlje, "tdbd_zinv_dat");
  tdbt_work_isp = Named<TdbText>(frame_zaglavlje, "tdbt_work_isp");
  tdbt_work_dat = Named<TdbText>(frame_zaglavlje, "tdbt_work_dat");
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_zinv_jed, tdbn_zinv_rbr, tdbd_zinv_dat})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_zinv_jed, tdbn_zinv_rbr, tdbd_zinv_dat,
                                                    tdbt_work_isp, tdbt_work_dat}) {
    w->setEnabled(false);
    head->addWidget(w);
  }
  box->addWidget(frame_zaglavlje);

  frame_pozicije = Named<QGroupBox>(this, "frame_pozicije");
  auto* rows = new QHBoxLayout(frame_pozicije);
  TDBGrid1 = Named<SyGrid>(frame_pozicije, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* delegate = new DocGridDelegate(TDBGrid1);
  delegate->setRedNegatives({"PINV_KALO", "PINV_K_KOL", "PINV_S_KOL", "PINV_X_KOL", "PINV_X_CIJ"});
  TDBGrid1->setItemDelegate(delegate);
  rows->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(frame_pozicije, name);
    b->setText(QString::fromUtf8(caption));
    buttons->addWidget(b);
    return b;
  };
  cmdb_poz_add = button("cmdb_poz_add", "&Dodaj [F9]");
  cmdb_poz_edit = button("cmdb_poz_edit", "&Ispravi [F4]");
  cmdb_poz_del = button("cmdb_poz_del", "&Obriši [F8]");
  buttons->addStretch(1);
  rows->addLayout(buttons);
  box->addWidget(frame_pozicije, 1);
  connect(cmdb_poz_add, &QPushButton::clicked, this, &inv_e_isp1::Stavka_Add);
  connect(cmdb_poz_edit, &QPushButton::clicked, this, [this] { Stavka_Edit(); });
  connect(cmdb_poz_del, &QPushButton::clicked, this, &inv_e_isp1::Stavka_Del);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, [this] { Stavka_Edit(); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, lines_.get(), 3); });

  PTMenu1 = new syLibClsPopUpMenu(this);
  PTMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku [F9]"));
  PTMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi stavku [F4]"));
  PTMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši stavku [F8]"));
  PTMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PTMenu1->AddItem(QStringLiteral("copy"), QStringLiteral("&Kopiraj stavke u međuspremnik"));
  connect(PTMenu1, &syLibClsPopUpMenu::ItemClick, this, [this](const QString& k) {
    if (k == QLatin1String("add")) Stavka_Add();
    if (k == QLatin1String("edit")) Stavka_Edit();
    if (k == QLatin1String("del")) Stavka_Del();
    if (k == QLatin1String("copy")) sy_util::GridToClipboard(TDBGrid1, lines_.get());
  });
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PTMenu1->PopupMenu(this); });

  lines_ = std::make_unique<Recordset>();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

inv_e_isp1::~inv_e_isp1() = default;

void inv_e_isp1::Isprava_Edit(int callMode, const QString& jed, qint32 rbr, const QDate& dat) {
  callMode_ = callMode;
  tdbt_zinv_jed->setValue(jed);
  tdbn_zinv_rbr->setValue(rbr);
  tdbd_zinv_dat->setValue(dat);
  tdbt_work_isp->setValue(jed.trimmed() + QLatin1Char('/') +
                          sy_format::Format(QVariant(rbr), QStringLiteral("######")).trimmed());
  tdbt_work_dat->setValue(sy_format::Format(dat, QStringLiteral("dd.mm.yyyy")));
  if (app().dbCompany)
    lines_->Open(QStringLiteral("SELECT * FROM %1 WHERE PINV_JED = ? AND PINV_RBR = ? ORDER BY "
                                "PINV_JED, PINV_RBR, PINV_POZ, AUTOID")
                     .arg(inventura::PinvTable()),
                 *app().dbCompany, {tradedb::key(jed, 4), rbr});
  const bool kat = app().session.settings.DCFG_TRG_ADDKAT == 1;
  QVector<SyGridColumn> cols = {
      {QStringLiteral("Poz."), QStringLiteral("PINV_POZ"), 600},
      {QStringLiteral("VP"), QStringLiteral("PINV_VP"), 400},
      {QStringLiteral("Šifra artikla"), QStringLiteral("PINV_ART"), 1500}};
  if (kat) cols.push_back({QStringLiteral("Kat.broj"), QStringLiteral("PINV_KART"), 1300});
  cols += {{QStringLiteral("Naziv artikla"), QStringLiteral("PINV_NART"), 3000},
           {QStringLiteral("JM"), QStringLiteral("PINV_JART"), 500},
           {QStringLiteral("Grupa"), QStringLiteral("PINV_GRU"), 800},
           {QStringLiteral("Lokacija"), QStringLiteral("PINV_LOK"), 1200},
           {QStringLiteral("%Kalo"), QStringLiteral("PINV_KALO"), 700},
           {QStringLiteral("Knjižno stanje"), QStringLiteral("PINV_K_KOL"), 1300},
           {QStringLiteral("Stvarno stanje"), QStringLiteral("PINV_S_KOL"), 1300},
           {QStringLiteral("Razlika"), QStringLiteral("PINV_X_KOL"), 1300},
           {QStringLiteral("Cijena"), QStringLiteral("PINV_X_CIJ"), 1300}};
  for (SyGridColumn& c : cols) {
    const QString f = c.dataField;
    if (f == QLatin1String("PINV_KALO")) c.numberFormat = QStringLiteral("##0.00");
    if (f == QLatin1String("PINV_X_CIJ")) c.numberFormat = QStringLiteral("###,###,##0.00;;#;#");
    if (f == QLatin1String("PINV_KALO") || f.startsWith(QLatin1String("PINV_K_")) ||
        f.startsWith(QLatin1String("PINV_S_")) || f.startsWith(QLatin1String("PINV_X_")))
      c.alignment = SyGridColumn::AlignRight;
  }
  TDBGrid1->setRecordset(lines_.get());
  TDBGrid1->setColumns(cols);
  TDBGrid1->setLayoutKey(QStringLiteral("PINV"), inventura::PinvTable());
  exec();
}

bool inv_e_isp1::hasLines() const {
  return lines_->IsOpen() && lines_->RecordCount() > 0 && !lines_->Eof() && !lines_->Bof();
}

void inv_e_isp1::Stavka_Add() {
  inv_e_isp2 editor(this);
  editor.Stavka_Add(callMode_, *lines_);
  TDBGrid1->setFocus();
}

void inv_e_isp1::Stavka_Edit(bool shift) {
  if (!hasLines()) return;
  inv_e_isp2 editor(this);
  if (shift)
    editor.Stavka_ShiftEdit(callMode_, *lines_);
  else
    editor.Stavka_Edit(callMode_, *lines_);
  TDBGrid1->setFocus();
}

void inv_e_isp1::Stavka_Del() {
  if (!hasLines() || !app().dbCompany) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString why;
  const inventura::Inventura inv{tdbt_zinv_jed->text(), qint32(tdbn_zinv_rbr->toDouble()),
                                 tdbd_zinv_dat->date()};
  if (!inventura::Stavka_Obrisi(app().dbCompany->Connection(), inv,
                                lines_->Fields(QStringLiteral("AUTOID")).Value().toLongLong(),
                                &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("Stavka_Del"), kModule);
    return;
  }
  lines_->Requery();
  TDBGrid1->setFocus();
}

void inv_e_isp1::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int code = sy_keys::KeyCode(e->key());
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Stavka_Add();
  if (shift == sy_keys::ShiftMask && code == sy_keys::F4) return Stavka_Edit(true);
  if (shift == 0 && code == sy_keys::F9) return Stavka_Add();
  if (shift == 0 && code == sy_keys::F4) return Stavka_Edit();
  if (shift == 0 && code == sy_keys::F8) return Stavka_Del();
  SyFormDialog::keyPressEvent(e);
}
