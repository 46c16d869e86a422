#include "fiscal/forms/sy_cispurh_log.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "fiscal/forms/sy_cispurh_trg_print.h"
#include "lookup/sy_brsif.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using fiskal_log::Dnevnik;
using form_parts::Named;

namespace {

const QString kExport = QStringLiteral("sy_dbexport.Form_Init");

QString year() {
  return app().company ? app().company->CompanyGod : QString();
}

bool withTotals(Dnevnik d) {
  return d == Dnevnik::Racuni || d == Dnevnik::Napojnice;
}

bool markable(Dnevnik d) {
  return d == Dnevnik::Racuni || d == Dnevnik::Napojnice || d == Dnevnik::PromjeneNacinaPlacanja;
}

}  // namespace

void sy_cispurh_log::Form_Init(Dnevnik d, const QString& jed, const QString& isp, qint64 rbr) {
  const fiskal_log::Opis& o = fiskal_log::OpisOf(d);
  const QString module = QLatin1String(o.forma);
  SyLibClsDataBase* db = app().dbCompany;
  auto rs = std::make_unique<Recordset>();
  const fiskal_log::Upit u = fiskal_log::Otvaranje(d, year(), jed, isp, rbr);
  if (!db || fiskal_log::Tablica(d, year()).isEmpty() ||
      !RecordsetReader::Open(*rs, u.sql, *db, u.params)) {
    app().err.Log(rs->LastErrorNumber(),
                  db ? rs->LastError() : QStringLiteral("Baza podataka firme nije otvorena."),
                  module, QStringLiteral("Form_Init"), module, true);
    return;
  }
  sy_cispurh_log w(d, jed, std::move(rs), QApplication::activeWindow());
  w.exec();
}

sy_cispurh_log::sy_cispurh_log(Dnevnik d, const QString& jed, std::unique_ptr<Recordset> rs,
                               QWidget* parent)
    : SyFormDialog(parent), d_(d), jed_(jed), rs_(std::move(rs)) {
  const fiskal_log::Opis& o = fiskal_log::OpisOf(d);
  SetPageDownConfirms(false);
  setObjectName(QLatin1String(o.forma));
  setWindowTitle(QString::fromUtf8(o.naslov));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  // "Ispis" only where it prints; "Import" and "Pomoć" have no action and are not shown.
  QList<std::pair<const char*, const char*>> buttons = {{"tbclose", "Zatvori"},
                                                        {"tbfilter_off", "Filter"}};
  if (d == Dnevnik::Prostori) buttons.append(std::make_pair("tbprint", "Ispis"));
  buttons << std::make_pair("tbfirst", "Početak") << std::make_pair("tbprevious", "Prethodni")
          << std::make_pair("tbnext", "Slijedeći") << std::make_pair("tblast", "Kraj")
          << std::make_pair("tbexport", "Export");
  for (const auto& [key, caption] : buttons)
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  action(QStringLiteral("tbexport"))->setEnabled(FormRegistry::Current().Has(kExport));
  connect(Toolbar1, &QToolBar::actionTriggered, this,
          [this](QAction* a) { Toolbar1_ButtonClick(a->objectName()); });
  box->addWidget(Toolbar1);

  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->viewport()->installEventFilter(this);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, rs_.get(), 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &sy_cispurh_log::SortBy);
  TDBGrid1->setRecordset(rs_.get());
  QVector<SyGridColumn> columns;
  for (const fiskal_log::Stupac& s : o.stupci) {
    SyGridColumn c(QString::fromUtf8(s.naslov), QLatin1String(s.polje), 1300);
    if (s.format) c.numberFormat = QLatin1String(s.format);
    columns << c;
  }
  TDBGrid1->setColumns(columns);
  TDBGrid1->horizontalHeader()->setSortIndicatorShown(false);

  if (d == Dnevnik::Kopije || d == Dnevnik::Prostori) {
    box->addWidget(TDBGrid1, 1);
  } else {
    TabOne1 = Named<QTabWidget>(this, "TabOne1");
    auto* frame = Named<QWidget>(TabOne1, "frame_racuni");
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(TDBGrid1);
    TabOne1->addTab(frame, d == Dnevnik::Racuni ? QStringLiteral("&Računi")
                           : d == Dnevnik::Napojnice
                               ? QStringLiteral("&Računi/Napojnice")
                               : QStringLiteral("&Računi/PromjenaNačinaPlaćanja"));
    if (withTotals(d)) TabOne1->addTab(criteriaTab(), QStringLiteral("&Izvješća"));
    TabOne1->setCurrentIndex(0);
    box->addWidget(TabOne1, 1);
  }

  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (MainWindowHost* h = app().mainWindow) sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
  TDBGrid1->setFocus();
}

sy_cispurh_log::~sy_cispurh_log() = default;

TdbNumber* sy_cispurh_log::result(QFormLayout* form, const char* name, const char* label,
                                  const char* format) {
  auto* n = Named<TdbNumber>(this, name);
  n->setDisplayFormat(QLatin1String(format));
  n->setReadOnly(true);
  n->setValue(0);
  form->addRow(QString::fromUtf8(label), n);
  return n;
}

QWidget* sy_cispurh_log::criteriaTab() {
  auto* frame = Named<QWidget>(TabOne1, "frame_izvjesca");
  auto* form = new QFormLayout(frame);
  auto* head = new QHBoxLayout;
  for (const char* h : {"Filter", "Tip", "Od", "Do"}) head->addWidget(new QLabel(QLatin1String(h)));
  form->addRow(head);
  const int y = year().toInt();
  const auto combo = [this](const char* name, const QStringList& items, int current) {
    auto* c = Named<QComboBox>(this, name);
    c->addItems(items);
    c->setCurrentIndex(current);
    connect(c, &QComboBox::activated, this, [this, c] { TipChanged(c); });
    return c;
  };
  const QStringList codeItems{QStringLiteral("="), QStringLiteral("Sve")};
  const QStringList rangeItems{QStringLiteral("Od/Do"), QStringLiteral("Sve")};
  QStringList months{QStringLiteral("Od/Do")};
  for (int m = 1; m <= 12; ++m)
    months << QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(y);
  const auto row = [form](const char* label, QComboBox* c, QWidget* a, QWidget* b = nullptr) {
    auto* l = new QHBoxLayout;
    l->addWidget(c);
    l->addWidget(a);
    if (b) l->addWidget(b);
    form->addRow(QString::fromUtf8(label), l);
  };
  const auto number = [this](const char* name, double v) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QStringLiteral("#####0"));
    n->setValue(v);
    CtrlArray.Add(n);
    return n;
  };
  const auto date = [this](const char* name, const QDate& v) {
    auto* t = Named<TdbDate>(this, name);
    t->setValue(v);
    CtrlArray.Add(t);
    return t;
  };
  cbox_jed_tip = combo("cbox_jed_tip", codeItems, 1);
  tdbt_krit_jed = Named<TdbText>(this, "tdbt_krit_jed");
  CtrlArray.Add(tdbt_krit_jed);
  row("Za poslovnu jedinicu:", cbox_jed_tip, tdbt_krit_jed);
  cbox_isp_tip = combo("cbox_isp_tip", codeItems, 1);
  tdbt_krit_isp = Named<TdbText>(this, "tdbt_krit_isp");
  CtrlArray.Add(tdbt_krit_isp);
  row("Za ispravu:", cbox_isp_tip, tdbt_krit_isp);
  cbox_rbr_tip = combo("cbox_rbr_tip", rangeItems, 1);
  tdbn_krit_rbr_od = number("tdbn_krit_rbr_od", 1);
  tdbn_krit_rbr_do = number("tdbn_krit_rbr_do", 999999);
  row("Za redne brojeve isprava:", cbox_rbr_tip, tdbn_krit_rbr_od, tdbn_krit_rbr_do);
  cbox_blr_tip = combo("cbox_blr_tip", rangeItems, 1);
  tdbn_krit_blr_od = number("tdbn_krit_blr_od", 1);
  tdbn_krit_blr_do = number("tdbn_krit_blr_do", 999999);
  row("Za redne brojeve računa:", cbox_blr_tip, tdbn_krit_blr_od, tdbn_krit_blr_do);
  cbox_raz_tip = combo("cbox_raz_tip", months, 0);
  tdbd_krit_raz_od = date("tdbd_krit_raz_od", QDate(y, 1, 1));
  tdbd_krit_raz_do = date("tdbd_krit_raz_do", QDate(y, 12, 31));
  row("Za razdoblje kreiranja računa:", cbox_raz_tip, tdbd_krit_raz_od, tdbd_krit_raz_do);
  cbox_razsla_tip = combo("cbox_razsla_tip", months, 0);
  tdbd_krit_razsla_od = date("tdbd_krit_razsla_od", QDate(y, 1, 1));
  tdbd_krit_razsla_do = date("tdbd_krit_razsla_do", QDate(y, 12, 31));
  row("Za razdoblje slanja računa:", cbox_razsla_tip, tdbd_krit_razsla_od, tdbd_krit_razsla_do);
  if (d_ == Dnevnik::Napojnice) {
    cbox_usr_tip = combo("cbox_usr_tip", codeItems, 1);
    tdbt_krit_usr = Named<TdbText>(this, "tdbt_krit_usr");
    CtrlArray.Add(tdbt_krit_usr);
    row("Za OIB operatera:", cbox_usr_tip, tdbt_krit_usr);
  }
  for (QComboBox* c : {cbox_jed_tip, cbox_isp_tip, cbox_rbr_tip, cbox_blr_tip, cbox_usr_tip})
    if (c) TipChanged(c);
  auto* prikazi = Named<QPushButton>(this, "cmdb_prikazi");
  prikazi->setText(QStringLiteral("Prikaži"));
  connect(prikazi, &QPushButton::clicked, this, &sy_cispurh_log::cmdb_prikazi_Click);
  form->addRow(prikazi);
  if (d_ == Dnevnik::Racuni) {
    result(form, "tdbn_ukupaniznosracuna", "Ukupan iznos fiskaliziranih računa:", "###,###,##0.00");
    result(form, "tdbn_ukupanbrojracuna", "Ukupan broj fiskaliziranih računa:", "###,###,##0");
    TdbNumber* dupli =
        result(form, "tdbn_ukupanbrojduplihracuna", "Ukupan broj duplih računa:", "###,###,##0");
    const bool shown = app().session.settings.DCFG_KOR == 15;
    dupli->setVisible(shown);
    dupli->setEnabled(shown);
    if (QWidget* label = form->labelForField(dupli)) label->setVisible(shown);
  } else {
    const char* const names[][2] = {
        {"tdbn_uk_ngot", "Ukupan iznos fiskaliziranih napojnica - gotovina:"},
        {"tdbn_uk_nkar", "Ukupan iznos fiskaliziranih napojnica - kartica:"},
        {"tdbn_uk_ncek", "Ukupan iznos fiskaliziranih napojnica - ček:"},
        {"tdbn_uk_nvir", "Ukupan iznos fiskaliziranih napojnica - virman:"},
        {"tdbn_uk_nost", "Ukupan iznos fiskaliziranih napojnica - ostalo:"}};
    for (const auto& n : names) result(form, n[0], n[1], "###,###,##0.00");
    result(form, "tdbn_uk_broj", "Ukupan broj fiskaliziranih napojnica:", "###,###,##0");
  }
  return frame;
}

void sy_cispurh_log::TipChanged(QComboBox* c) {
  const int y = year().toInt();
  const auto enable = [](QWidget* w, bool on) {
    w->setEnabled(on);
    w->setBackgroundRole(on ? QPalette::Base : QPalette::Button);
  };
  if (c == cbox_jed_tip || c == cbox_isp_tip || c == cbox_usr_tip) {
    TdbText* t = c == cbox_jed_tip   ? tdbt_krit_jed
                 : c == cbox_isp_tip ? tdbt_krit_isp
                                     : tdbt_krit_usr;
    const bool on = c->currentIndex() == 0;
    if (!on) t->setValue(QString());
    enable(t, on);
  } else if (c == cbox_rbr_tip || c == cbox_blr_tip) {
    TdbNumber* od = c == cbox_rbr_tip ? tdbn_krit_rbr_od : tdbn_krit_blr_od;
    TdbNumber* dov = c == cbox_rbr_tip ? tdbn_krit_rbr_do : tdbn_krit_blr_do;
    const bool on = c->currentIndex() == 0;
    if (!on) {
      od->setValue(1);
      dov->setValue(999999);
    }
    enable(od, on);
    enable(dov, on);
  } else if ((c == cbox_raz_tip || c == cbox_razsla_tip) && c->currentIndex() >= 1) {
    const QPair<QDate, QDate> m = fiskal_log::Mjesec(y, c->currentIndex());
    (c == cbox_raz_tip ? tdbd_krit_raz_od : tdbd_krit_razsla_od)->setValue(m.first);
    (c == cbox_raz_tip ? tdbd_krit_raz_do : tdbd_krit_razsla_do)->setValue(m.second);
  }
}

fiskal_log::Kriteriji sy_cispurh_log::Kriteriji() const {
  fiskal_log::Kriteriji k;
  k.poJedinici = cbox_jed_tip->currentIndex() == 0;
  k.jed = tdbt_krit_jed->text();
  k.poIspravi = cbox_isp_tip->currentIndex() == 0;
  k.isp = tdbt_krit_isp->text();
  k.poRbr = cbox_rbr_tip->currentIndex() == 0;
  k.rbrOd = qint64(tdbn_krit_rbr_od->toDouble());
  k.rbrDo = qint64(tdbn_krit_rbr_do->toDouble());
  k.poBlr = cbox_blr_tip->currentIndex() == 0;
  k.blrOd = qint64(tdbn_krit_blr_od->toDouble());
  k.blrDo = qint64(tdbn_krit_blr_do->toDouble());
  k.racunOd = tdbd_krit_raz_od->date();
  k.racunDo = tdbd_krit_raz_do->date();
  k.slanjeOd = tdbd_krit_razsla_od->date();
  k.slanjeDo = tdbd_krit_razsla_do->date();
  if (cbox_usr_tip) {
    k.poOibu = cbox_usr_tip->currentIndex() == 0;
    k.oib = tdbt_krit_usr->text();
  }
  return k;
}

void sy_cispurh_log::cmdb_prikazi_Click() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const auto focus = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (d_ == Dnevnik::Napojnice) {
    if (!tdbt_krit_jed->text().trimmed().isEmpty() &&
        !sy_util::CheckSifJedinica(tdbt_krit_jed->text(), -1))
      return focus(tdbt_krit_jed);
    if (!tdbt_krit_isp->text().trimmed().isEmpty() &&
        !sy_util::CheckSifIsprava(tdbt_krit_isp->text(), 0))
      return focus(tdbt_krit_isp);
    if (!tdbt_krit_usr->text().trimmed().isEmpty() &&
        !QueryFirstRow(db->Connection(),
                       QStringLiteral("SELECT SUSR_OIB FROM SUSR WHERE SUSR_OIB = ?"),
                       {tdbt_krit_usr->text().trimmed()})
             .found())
      return focus(tdbt_krit_usr);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString why;
  bool ok = false;
  const auto show = [this](const char* name, const QVariant& v) {
    findChild<TdbNumber*>(QLatin1String(name))->setValue(v);
  };
  if (d_ == Dnevnik::Racuni) {
    fiskal_log::RacuniUkupno u;
    ok = fiskal_log::Racuni(db->Connection(), year(), Kriteriji(), &u, &why);
    if (ok) {
      show("tdbn_ukupaniznosracuna", u.iznos.toDouble());
      show("tdbn_ukupanbrojracuna", u.broj);
    }
    qint64 dupli = 0;
    if (ok && app().session.settings.DCFG_KOR == 15) {
      ok = fiskal_log::Duplikati(db->Connection(), year(), &dupli, &why);
      show("tdbn_ukupanbrojduplihracuna", dupli);
    }
  } else {
    fiskal_log::NapojniceUkupno u;
    ok = fiskal_log::Napojnice(db->Connection(), year(), Kriteriji(), &u, &why);
    if (ok) {
      show("tdbn_uk_ngot", u.gotovina.toDouble());
      show("tdbn_uk_nkar", u.kartica.toDouble());
      show("tdbn_uk_ncek", u.cek.toDouble());
      show("tdbn_uk_nvir", u.virman.toDouble());
      show("tdbn_uk_nost", u.ostalo.toDouble());
      show("tdbn_uk_broj", u.broj);
    }
  }
  QApplication::restoreOverrideCursor();
  if (!ok)
    app().err.Log(-1, why, objectName(), QStringLiteral("cmdb_prikazi_Click"), objectName(), true);
}

void sy_cispurh_log::LookUp(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !ctrl->isEnabled()) return;
  QString id, sql, field;
  if (ctrl == tdbt_krit_jed) {
    id = QStringLiteral("PJED"), sql = QStringLiteral("SELECT * FROM PJED"),
    field = QStringLiteral("PJED_SIF");
  } else if (ctrl == tdbt_krit_isp) {
    id = QStringLiteral("RISP"), sql = QStringLiteral("SELECT * FROM RISP ORDER BY RISP_VRS"),
    field = QStringLiteral("RISP_SIF");
  } else if (ctrl == tdbt_krit_usr) {
    id = QStringLiteral("SUSR"), sql = QStringLiteral("SELECT * FROM SUSR ORDER BY SUSR_LOG"),
    field = QStringLiteral("SUSR_OIB");
  } else {
    return;
  }
  Recordset list;
  const LookupFields fields{{ctrl->objectName(), field}};
  if (!sy_brsif::OpenList(list, id, sql, db->Connection(), {}, fields, RsLock::ReadOnly)) return;
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(id, &list, this, fields, false, float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

QAction* sy_cispurh_log::action(const QString& key) const {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

void sy_cispurh_log::Toolbar1_ButtonClick(const QString& key) {
  Recordset* rs = rs_.get();
  if (sy_util::GridToolbarCommand(action(key), TDBGrid1, rs)) return;
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key == QLatin1String("tbprint")) {
    sy_cispurh_trg_print::Form_Init(jed_, rs);
  } else if (key == QLatin1String("tbexport")) {
    rs->AllRows();
    const fiskal_log::Opis& o = fiskal_log::OpisOf(d_);
    FormRegistry::Current().Run(kExport, {QLatin1String(o.kod) + (o.godisnja ? year() : QString()),
                                          QVariant::fromValue<QObject*>(rs)});
  }
}

void sy_cispurh_log::SortBy(int column) {
  sy_util::GridSortByHeading(TDBGrid1, rs_.get(), column);
}

void sy_cispurh_log::OznaciObrisano() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !markable(d_) || rs_->RecordCount() == 0) return;
  // The mark takes a row out of every unit's log: only the administrator may set it.
  if (!sy_admin::sy_superadmin_login()) return;
  QString why;
  if (fiskal_log::OznaciObrisano(db->Connection(), d_, year(), *rs_, &why) ==
      fiskal_log::Oznaka::Greska)
    app().err.Log(-1, why, objectName(), QStringLiteral("OznaciObrisano"), objectName(), true);
  TDBGrid1->viewport()->update();
}

void sy_cispurh_log::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F8 && markable(d_)) {
    OznaciObrisano();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}

bool sy_cispurh_log::eventFilter(QObject* watched, QEvent* e) {
  if (watched == TDBGrid1->viewport() && e->type() == QEvent::ContextMenu && markable(d_)) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopUpMenu1"));
    QAction* del = menu.addAction(QStringLiteral("&Obriši označeni slog [F8]"));
    del->setObjectName(QStringLiteral("del"));
    if (menu.exec(static_cast<QContextMenuEvent*>(e)->globalPos()) == del) OznaciObrisano();
    return true;
  }
  return SyFormDialog::eventFilter(watched, e);
}
