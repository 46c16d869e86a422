#include "stock/inventory/forms/inv_e_isp2.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/currencyvalue.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "stock/forms/rk_e_size.h"
#include "stock/forms/stockforms.h"
#include "stock/inventory/countedlines.h"
#include "stock/inventory/forms/inv_e_isp1.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("inv_e_isp2");

// The count entry the editor works for: it holds the inventory's key.
inv_e_isp1* owner(QWidget* w) {
  return qobject_cast<inv_e_isp1*>(w->parentWidget());
}

}  // namespace

inv_e_isp2::inv_e_isp2(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const auto text = [&](const char* name, const char* caption, int length) {
    auto* t = Named<TdbText>(this, name);
    t->setMaxLength(length);
    form->addRow(QString::fromUtf8(caption), t);
    return t;
  };
  const auto number = [&](const char* name, const char* caption, const char* format) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QLatin1String(format));
    form->addRow(QString::fromUtf8(caption), n);
    return n;
  };
  tdbn_pinv_poz = number("tdbn_pinv_poz", "Poz.", "#####0");
  tdbt_pinv_art = text("tdbt_pinv_art", "Šifra artikla", 25);
  tdbt_pinv_nart = text("tdbt_pinv_nart", "Naziv artikla", 120);
  tdbt_pinv_kart = text("tdbt_pinv_kart", "Kat.broj", 40);
  tdbt_pinv_jart = text("tdbt_pinv_jart", "JM", 4);
  tdbt_pinv_tart = text("tdbt_pinv_tart", "VA", 1);
  tdbn_pinv_kalo = number("tdbn_pinv_kalo", "Kalo", "##0.00");
  tdbt_pinv_gru = text("tdbt_pinv_gru", "Grupa", 10);
  tdbt_pinv_lok = text("tdbt_pinv_lok", "Lokacija", 255);
  tdbt_pinv_por = text("tdbt_pinv_por", "Porez", 3);
  tdbn_pinv_stp = number("tdbn_pinv_stp", "Stopa", "##0.00");
  tdbn_pinv_nc = number("tdbn_pinv_nc", "Nabavna cijena", "###,###,##0.00##");
  tdbn_pinv_cbp = number("tdbn_pinv_cbp", "Cijena bez poreza", "###,###,##0.00");
  tdbn_pinv_cpn = number("tdbn_pinv_cpn", "Pov. naknada", "###,###,##0.00");
  tdbn_pinv_csp = number("tdbn_pinv_csp", "Cijena s porezom", "###,###,##0.00");
  tdbn_pinv_k_kol = number("tdbn_pinv_k_kol", "Knjižno stanje", "###,###,##0.000");
  tdbn_pinv_s_kol = number("tdbn_pinv_s_kol", "Stvarno stanje", "###,###,##0.000");
  for (int i = 1; i <= 10; ++i) {
    auto* n = Named<TdbNumber>(
        this, qPrintable(QStringLiteral("tdbn_pinv_s_v%1").arg(i, 2, 10, QLatin1Char('0'))));
    n->hide();
    n->setEnabled(false);
    tdbn_pinv_s_v << n;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{tdbn_pinv_poz, tdbt_pinv_nart, tdbt_pinv_kart,
                                                    tdbt_pinv_jart, tdbt_pinv_tart, tdbn_pinv_kalo,
                                                    tdbn_pinv_stp})
    w->setEnabled(false);
  box->addLayout(form);

  ElasticOne_Lager = Named<QGroupBox>(this, "ElasticOne_Lager");
  ElasticOne_Lager->setTitle(QStringLiteral("STANJE ARTIKLA U CJENIKU"));
  auto* lager = new QFormLayout(ElasticOne_Lager);
  const auto panel = [&](const char* name, const char* caption) {
    auto* n = Named<TdbNumber>(ElasticOne_Lager, name);
    n->setEnabled(false);
    lager->addRow(QString::fromUtf8(caption), n);
    return n;
  };
  tdbn_lager_kol_iznos = panel("tdbn_lager_kol_iznos", "Količina:");
  tdbn_lager_ruc_stopa = panel("tdbn_lager_ruc_stopa", "Marža:");
  tdbn_lager_dsr_stopa = panel("tdbn_lager_dsr_stopa", "Dozvoljeni rabat:");
  tdbn_lager_znc_iznos = panel("tdbn_lager_znc_iznos", "Zadnja nab.cijena:");
  tdbn_lager_cbp_iznos = panel("tdbn_lager_cbp_iznos", "Cijena bez poreza:");
  tdbn_lager_csp_iznos = panel("tdbn_lager_csp_iznos", "Cijena s porezom:");
  const SessionSettings& s = app().session.settings;
  tdbn_lager_dsr_stopa->setVisible(s.DCFG_TRG_DSR == 1);
  tdbn_lager_znc_iznos->setVisible(app().session.user.SUSR_NNC != 1);
  box->addWidget(ElasticOne_Lager);

  auto* extra = new QHBoxLayout;
  cmdb_poz_dartdcij = Named<QPushButton>(this, "cmdb_poz_dartdcij");
  cmdb_poz_dartdcij->setText(QStringLiteral("Cjenik [F3]"));
  cmdb_poz_size = Named<QPushButton>(this, "cmdb_poz_size");
  cmdb_poz_size->setText(QStringLiteral("Veličine [F6] >"));
  cmdb_poz_size->hide();
  cmdb_poz_size->setEnabled(false);
  extra->addWidget(cmdb_poz_dartdcij);
  extra->addWidget(cmdb_poz_size);
  extra->addStretch(1);
  box->addLayout(extra);
  OkCancelRow(box, false);
  CtrlArray.Add(tdbt_pinv_art);
  CtrlArray.Add(tdbn_pinv_s_kol);
  CtrlArray.Add(cmdb_uredu);

  connect(cmdb_poz_size, &QPushButton::clicked, this, &inv_e_isp2::Stavka_Size);
  connect(cmdb_poz_dartdcij, &QPushButton::clicked, this, [this] {
    if (auto* o = owner(this))
      stockforms::Pick(stockforms::LinePicker("DARTDCIJ", o->tdbt_zinv_jed->text(), QString()),
                       this, tdbt_pinv_art);
  });
  connect(tdbt_pinv_por, &QLineEdit::textChanged, this, &inv_e_isp2::taxGroupChanged);
  connect(tdbt_pinv_art, &QLineEdit::textEdited, this, [this] { lookedUp_ = false; });
  tdbt_pinv_art->installEventFilter(this);

  sy_util::FormSize(this, 11800, 7400, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void inv_e_isp2::Stavka_Add(int callMode, Recordset& lines) {
  open(callMode, lines, Add);
}
void inv_e_isp2::Stavka_Edit(int callMode, Recordset& lines) {
  open(callMode, lines, Edit);
}
void inv_e_isp2::Stavka_ShiftEdit(int callMode, Recordset& lines) {
  open(callMode, lines, ShiftEdit);
}

void inv_e_isp2::open(int callMode, Recordset& lines, int mode) {
  callMode_ = callMode;
  lines_ = &lines;
  mode_ = mode;
  setWindowTitle(mode == Add ? QStringLiteral("Dodavanje stavke")
                             : QStringLiteral("Ispravak stavke"));
  for (TdbText* t : findChildren<TdbText*>()) t->setValue(QString());
  for (TdbNumber* n : findChildren<TdbNumber*>()) n->setValue(0);
  if (mode == Add) {
    // The position after the last line; the save takes the last one again under the lock.
    qint32 last = 0;
    if (lines.IsOpen() && lines.RecordCount() > 0) {
      std::unique_ptr<Recordset> clone = lines.Clone();
      clone->MoveLast();
      last = tradedb::whole(clone->Fields(QStringLiteral("PINV_POZ")).Value());
    }
    tdbn_pinv_poz->setValue(last + 1);
  } else {
    const auto v = [&](const char* f) { return lines.Fields(QLatin1String(f)).Value(); };
    tdbn_pinv_poz->setValue(v("PINV_POZ"));
    for (const auto& [t, f] : {std::pair{tdbt_pinv_art, "PINV_ART"},
                               {tdbt_pinv_nart, "PINV_NART"},
                               {tdbt_pinv_kart, "PINV_KART"},
                               {tdbt_pinv_jart, "PINV_JART"},
                               {tdbt_pinv_tart, "PINV_VP"},
                               {tdbt_pinv_gru, "PINV_GRU"},
                               {tdbt_pinv_lok, "PINV_LOK"},
                               {tdbt_pinv_por, "PINV_POR"}})
      t->setValue(tradedb::text(v(f)));
    for (const auto& [n, f] : {std::pair{tdbn_pinv_kalo, "PINV_KALO"},
                               {tdbn_pinv_stp, "PINV_STP"},
                               {tdbn_pinv_k_kol, "PINV_K_KOL"},
                               {tdbn_pinv_s_kol, "PINV_S_KOL"}})
      n->setValue(tradedb::num(v(f)));
    for (const auto& [n, f] : {std::pair{tdbn_pinv_nc, "PINV_NC"},
                               {tdbn_pinv_cbp, "PINV_CBP"},
                               {tdbn_pinv_cpn, "PINV_CPN"},
                               {tdbn_pinv_csp, "PINV_CSP"}})
      n->setValue(dbvalue::toCurrency(v(f)).toDouble());
    for (int i = 0; i < 10; ++i)
      tdbn_pinv_s_v[i]->setValue(tradedb::num(
          v(qPrintable(QStringLiteral("PINV_S_V%1").arg(i + 1, 2, 10, QLatin1Char('0'))))));
    tdbn_pinv_stp->setValue(tradedb::num(v("PINV_STP")));
  }
  const bool shift = mode == ShiftEdit;
  for (QWidget* w : std::initializer_list<QWidget*>{tdbn_pinv_k_kol, tdbn_pinv_nc, tdbn_pinv_cbp,
                                                    tdbt_pinv_por, tdbn_pinv_cpn, tdbn_pinv_csp})
    w->setEnabled(shift);
  tdbt_pinv_art->setEnabled(mode == Add);
  lookedUp_ = false;
  (mode == Add ? static_cast<QWidget*>(tdbt_pinv_art) : tdbn_pinv_s_kol)->setFocus();
  exec();
}

bool inv_e_isp2::ArtiklTrazi() {
  const QString code = tdbt_pinv_art->text().trimmed();
  lookedUp_ = true;
  if (code.isEmpty()) return false;
  for (TdbText* t : {tdbt_pinv_nart, tdbt_pinv_kart, tdbt_pinv_jart, tdbt_pinv_tart, tdbt_pinv_gru,
                     tdbt_pinv_lok, tdbt_pinv_por})
    t->setValue(QString());
  tdbn_pinv_kalo->setValue(0);
  DbConnection* c = tradedb::connection();
  if (!c) return false;
  const QString k = tradedb::key(code, 25);
  const DbFirstRow a = QueryFirstRow(
      *c,
      QStringLiteral("SELECT DART_SIF, DART_NAZ, DART_KAT, DART_JM, DART_TIP, DART_KALO, DART_GRU, "
                     "DART_LOK, DART_POR, DART_VSPI FROM DART WHERE DART_SIF = ? OR DART_EAN = ? "
                     "ORDER BY DART_SIF"),
      {k, k});
  if (!a.found()) return false;
  const auto t = [&](const char* f) { return tradedb::text(a.value(QLatin1String(f))); };
  if (t("DART_SIF") != code) tdbt_pinv_art->setValue(t("DART_SIF"));
  tdbt_pinv_nart->setValue(t("DART_NAZ"));
  tdbt_pinv_kart->setValue(t("DART_KAT"));
  tdbt_pinv_jart->setValue(t("DART_JM"));
  tdbt_pinv_tart->setValue(t("DART_TIP"));
  tdbn_pinv_kalo->setValue(tradedb::num(a.value(QStringLiteral("DART_KALO"))));
  tdbt_pinv_gru->setValue(t("DART_GRU"));
  tdbt_pinv_lok->setValue(t("DART_LOK"));
  tdbt_pinv_por->setValue(t("DART_POR"));
  const bool sizes = app().session.settings.DCFG_TRG_SIZE == 1 &&
                     tradedb::whole(a.value(QStringLiteral("DART_VSPI"))) == 1;
  cmdb_poz_size->setVisible(sizes);
  cmdb_poz_size->setEnabled(sizes);
  for (TdbNumber* n : {tdbn_lager_kol_iznos, tdbn_lager_ruc_stopa, tdbn_lager_dsr_stopa,
                       tdbn_lager_znc_iznos, tdbn_lager_cbp_iznos, tdbn_lager_csp_iznos})
    n->setValue(0);
  const QString tip = t("DART_TIP").trimmed();
  if (!QStringList{"R", "M", "G", "A", "V"}.contains(tip)) {
    codelookup::warn(QStringLiteral("Vrsta artikla ") + tip + QStringLiteral(" nije dozvoljena?"));
    tdbt_pinv_art->setValue(QString());
    tdbt_pinv_art->setFocus();
    return false;
  }
  auto* o = owner(this);
  DbResult dcij;
  if (!o ||
      !c->query(QStringLiteral("SELECT DCIJ_POR, DCIJ_NC, DCIJ_CBP, DCIJ_CPN, DCIJ_CSP, "
                               "DCIJ_ZAL, DCIJ_DSR FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART "
                               "= ? ORDER BY AUTOID"),
                {tradedb::key(o->tdbt_zinv_jed->text(), 4), tradedb::key(t("DART_SIF"), 25)},
                dcij) ||
      dcij.rows.isEmpty())
    return true;
  const QVector<QVariant>& r = dcij.rows.last();
  if (!tradedb::text(r[0]).trimmed().isEmpty()) tdbt_pinv_por->setValue(tradedb::text(r[0]));
  const double nc = dbvalue::toCurrency(r[1]).toDouble(),
               cbp = dbvalue::toCurrency(r[2]).toDouble();
  tdbn_pinv_nc->setValue(nc);
  tdbn_pinv_cbp->setValue(cbp);
  tdbn_pinv_cpn->setValue(dbvalue::toCurrency(r[3]).toDouble());
  tdbn_pinv_csp->setValue(dbvalue::toCurrency(r[4]).toDouble());
  tdbn_pinv_k_kol->setValue(tradedb::num(r[5]));
  tdbn_lager_kol_iznos->setValue(tradedb::num(r[5]));
  tdbn_lager_ruc_stopa->setValue(nc == 0 ? 0.0 : double(float((cbp / nc - 1) * 100)));
  tdbn_lager_dsr_stopa->setValue(tradedb::num(r[6]));
  tdbn_lager_znc_iznos->setValue(nc);
  tdbn_lager_cbp_iznos->setValue(cbp);
  tdbn_lager_csp_iznos->setValue(dbvalue::toCurrency(r[4]).toDouble());
  return true;
}

void inv_e_isp2::taxGroupChanged() {
  const QVector<QVariant> none;
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DPOR_SP1, DPOR_SP2"), QStringLiteral("DPOR"),
                           QStringLiteral("DPOR_SIF = ?"),
                           {codelookup::key(tdbt_pinv_por->text(), 3)},
                           &row) != codelookup::Found::Row) {
    tdbn_pinv_stp->setValue(0);
    return;
  }
  tdbn_pinv_stp->setValue(double(float(tradedb::num(row[0])) + float(tradedb::num(row[1]))));
}

bool inv_e_isp2::sizedArticle() const {
  QVector<QVariant> row;
  return app().session.settings.DCFG_TRG_SIZE == 1 &&
         codelookup::firstRow(
             QStringLiteral("DART_VSPI"), QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"),
             {codelookup::key(tdbt_pinv_art->text(), 25)}, &row) == codelookup::Found::Row &&
         tradedb::whole(row[0]) == 1;
}

void inv_e_isp2::Stavka_Size() {
  auto* o = owner(this);
  if (!o || app().session.settings.DCFG_TRG_SIZE != 1) return;
  rk_e_size::Stavka_Size(o->tdbt_zinv_jed->text(), float(tdbn_pinv_poz->toDouble()),
                         tdbt_pinv_art->text(), tdbt_pinv_nart->text(), tdbt_pinv_jart->text(),
                         tdbt_pinv_tart->text(), tdbn_pinv_s_kol, tdbn_pinv_s_v);
  tdbn_pinv_s_kol->setFocus();
}

void inv_e_isp2::Confirm() {
  auto* o = owner(this);
  if (!o || !app().dbCompany) return;
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckSifArtikl(tdbt_pinv_art->text(), 0)) return refuse(tdbt_pinv_art);
  if (!sy_util::CheckSifGrupaPoreza(tdbt_pinv_por->text())) return refuse(tdbt_pinv_por);
  if (!sy_util::CheckGrupaPorezaStope(tdbt_pinv_por->text(), tdbn_pinv_stp->toDouble(),
                                      o->tdbd_zinv_dat->date()))
    return refuse(tdbt_pinv_por);
  if (sizedArticle()) {
    float sum = 0;
    for (TdbNumber* n : tdbn_pinv_s_v) sum += float(n->toDouble());
    if (sum != float(tdbn_pinv_s_kol->toDouble())) {
      codelookup::warn(QStringLiteral("Obvezan je ispravan unos količina po veličinama."));
      return refuse(tdbn_pinv_s_kol);
    }
  }
  inventura::Stavka s;
  s.poz = qint32(tdbn_pinv_poz->toDouble());
  s.vp = tdbt_pinv_tart->text();
  s.art = tdbt_pinv_art->text();
  s.nart = tdbt_pinv_nart->text();
  s.kart = tdbt_pinv_kart->text();
  s.jart = tdbt_pinv_jart->text();
  s.gru = tdbt_pinv_gru->text();
  s.lok = tdbt_pinv_lok->text();
  s.por = tdbt_pinv_por->text();
  s.kalo = tdbn_pinv_kalo->toDouble();
  s.stp = tdbn_pinv_stp->toDouble();
  s.nc = Currency::fromDouble(tdbn_pinv_nc->toDouble());
  s.cbp = Currency::fromDouble(tdbn_pinv_cbp->toDouble());
  s.cpn = Currency::fromDouble(tdbn_pinv_cpn->toDouble());
  s.csp = Currency::fromDouble(tdbn_pinv_csp->toDouble());
  s.kkol = tdbn_pinv_k_kol->toDouble();
  s.skol = tdbn_pinv_s_kol->toDouble();
  for (int i = 0; i < 10; ++i) s.sv[i] = tdbn_pinv_s_v[i]->toDouble();
  const qint64 id =
      mode_ == Add ? 0 : lines_->Fields(QStringLiteral("AUTOID")).Value().toLongLong();
  QString why;
  if (!inventura::Stavka_Spremi(app().dbCompany->Connection(),
                                {o->tdbt_zinv_jed->text(), qint32(o->tdbn_zinv_rbr->toDouble()),
                                 o->tdbd_zinv_dat->date()},
                                &s, id, callMode_, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("cmdStavkaUredu"), kModule);
    return;
  }
  // The count entry's lines read again, on the saved line.
  if (lines_->IsOpen() && lines_->Requery())
    lines_->Find(QStringLiteral("PINV_POZ = ") + QString::number(s.poz));
  accept();
}

void inv_e_isp2::LookUp(QWidget* ctrl) {
  auto* o = owner(this);
  if (!o) return;
  if (ctrl == tdbt_pinv_art) {
    const bool prices = app().session.settings.DCFG_TRG_AUUC == 1;
    stockforms::Pick(
        stockforms::LinePicker(prices ? "DARTDCIJ" : "DART", o->tdbt_zinv_jed->text(), QString()),
        this, tdbt_pinv_art);
  } else if (ctrl == tdbt_pinv_por && mode_ == ShiftEdit) {
    stockforms::Pick(stockforms::LinePicker("DPOR", QString(), QString()), this, tdbt_pinv_por);
  }
}

bool inv_e_isp2::eventFilter(QObject* o, QEvent* e) {
  // Enter or Tab in the code field looks the article up once; an empty field opens the picker.
  if (o == tdbt_pinv_art && e->type() == QEvent::KeyPress && mode_ == Add && !lookedUp_) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) &&
        k->modifiers() == Qt::NoModifier) {
      if (tdbt_pinv_art->text().trimmed().isEmpty())
        LookUp(tdbt_pinv_art);
      else
        ArtiklTrazi();
      lookedUp_ = true;
    }
  }
  return SyOkCancelDialog::eventFilter(o, e);
}

void inv_e_isp2::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int code = sy_keys::KeyCode(e->key());
  if (shift == 0 && code == sy_keys::F3) return cmdb_poz_dartdcij->click();
  if (shift == 0 && code == sy_keys::F6) return Stavka_Size();
  SyOkCancelDialog::keyPressEvent(e);
}
