#include "ledger/bank/forms/gk_e_is82.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_tmprs.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_validators.h"
#include "company/currencyvalue.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/bank/izvoduvoz.h"
#include "ledger/documents/openitems.h"
#include "lookup/sy_brsif.h"
#include "lookup/sy_brtra.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {

const char* const kAmount = "###,###,##0.00";

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

QVariant shownDate(const QVariant& v) {
  const QDate d = v.toDate();
  return IsEmptyDate(d) ? QVariant() : QVariant(d);
}

QVariant storedDate(TdbDate* box) {
  const QDate d = box->date();
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

QString trimmed(TdbText* t) {
  return t->value().toString().trimmed();
}

// One row of a code list: its columns by a bound code; none when the read fails.
QVector<QVariant> row(const QString& columns, const QString& table, const QString& keyColumn,
                      const QString& code, int width) {
  QVector<QVariant> r;
  if (!app().dbCompany || code.trimmed().isEmpty()) return r;
  if (tradedb::firstRow(app().dbCompany->Connection(), columns, table, keyColumn + " = ?",
                        {tradedb::key(code, width)}, &r) != tradedb::Found::Row)
    r.clear();
  return r;
}

}  // namespace

void gk_e_is82::Stavka_Edit(Recordset& rs, izvod::Uvoz& uvoz, QWidget* parent) {
  gk_e_is82 d(rs, uvoz, parent);
  d.setWindowTitle(QStringLiteral("Ispravak stavke..."));
  d.exec();
}

gk_e_is82::gk_e_is82(Recordset& rs, izvod::Uvoz& uvoz, QWidget* parent)
    : SyFormDialog(parent), rs_(rs), uvoz_(uvoz) {
  setObjectName(QStringLiteral("gk_e_is82"));
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  int r = 0;
  const auto add = [&](const QString& caption, QWidget* w, QWidget* beside = nullptr) {
    auto* l = new QLabel(caption, this);
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
    if (beside) g->addWidget(beside, r, 2);
    ++r;
    return l;
  };
  const auto text = [this](const char* name, int width, bool readOnly = false) {
    auto* t = Named<TdbText>(this, name);
    if (width > 0) t->setMaxLength(width);
    t->setReadOnly(readOnly);
    if (readOnly) t->setFocusPolicy(Qt::NoFocus);
    return t;
  };
  cbox_tmp_vpr = Named<QComboBox>(this, "cbox_tmp_vpr");
  cbox_tmp_vpr->addItems({QStringLiteral("0 - Ostali promet"), QStringLiteral("1 - Ulazni račun"),
                          QStringLiteral("2 - Izlazni račun"),
                          QStringLiteral("3 - Plaćanje ul. računa"),
                          QStringLiteral("4 - Plaćanje iz. računa")});
  add(QStringLiteral("&Vrsta prometa"), cbox_tmp_vpr);
  tdbd_tmp_dat = Named<TdbDate>(this, "tdbd_tmp_dat");
  add(QStringLiteral("Da&tum"), tdbd_tmp_dat);
  tdbt_tmp_kon = text("tdbt_tmp_kon", 8);
  tdbt_work_nkon = text("tdbt_work_nkon", 0, true);
  add(QStringLiteral("&Konto"), tdbt_tmp_kon, tdbt_work_nkon);
  tdbt_tmp_ans = text("tdbt_tmp_ans", 10);
  tdbt_work_nans = text("tdbt_work_nans", 0, true);
  add(QStringLiteral("&Anal.šifra"), tdbt_tmp_ans, tdbt_work_nans);
  tdbt_work_iban = text("tdbt_work_iban", 0, true);
  add(QString(), tdbt_work_iban);
  tdbt_tmp_rac = text("tdbt_tmp_rac", 20);
  add(QStringLiteral("Broj &računa"), tdbt_tmp_rac);
  tdbd_tmp_dvo = Named<TdbDate>(this, "tdbd_tmp_dvo");
  ltdbd_tmp_dvo = add(QStringLiteral("Dvo:"), tdbd_tmp_dvo);
  ltdbd_tmp_dvo->setObjectName(QStringLiteral("ltdbd_tmp_dvo"));
  tdbd_tmp_val = Named<TdbDate>(this, "tdbd_tmp_val");
  add(QStringLiteral("Val."), tdbd_tmp_val);
  tdbt_tmp_kom = text("tdbt_tmp_kom", 4);
  tdbt_work_nkom = text("tdbt_work_nkom", 0, true);
  add(QStringLiteral("&Komercijalist"), tdbt_tmp_kom, tdbt_work_nkom);
  tdbt_tmp_mjt = text("tdbt_tmp_mjt", 10);
  tdbt_work_nmjt = text("tdbt_work_nmjt", 0, true);
  add(QStringLiteral("&Mjesto troška:"), tdbt_tmp_mjt, tdbt_work_nmjt);
  tdbt_tmp_txt = text("tdbt_tmp_txt", 40);
  add(QStringLiteral("&Opis knjiženja"), tdbt_tmp_txt);
  tdbn_tmp_dug = Named<TdbNumber>(this, "tdbn_tmp_dug");
  tdbn_tmp_pot = Named<TdbNumber>(this, "tdbn_tmp_pot");
  tdbn_tmp_dug->setDisplayFormat(QLatin1String(kAmount));
  tdbn_tmp_pot->setDisplayFormat(QLatin1String(kAmount));
  add(QStringLiteral("&Duguje"), tdbn_tmp_dug);
  add(QStringLiteral("&Potražuje"), tdbn_tmp_pot);
  tdbn_tmp_poz = Named<TdbNumber>(this, "tdbn_tmp_poz");
  tdbn_tmp_poz->setDisplayFormat(QStringLiteral("#####0"));
  add(QStringLiteral("&Pozicija"), tdbn_tmp_poz);
  box->addLayout(g);
  const QList<QPushButton*> b = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = b[0];
  cmdb_odustani = b[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &gk_e_is82::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &gk_e_is82::Cancel);

  const LedgerSettings& s = app().session.settings;
  QList<QWidget*> order = {cbox_tmp_vpr, tdbd_tmp_dat, tdbt_tmp_kon, tdbt_tmp_ans,
                           tdbt_tmp_rac, tdbd_tmp_dvo, tdbd_tmp_val};
  if (s.DCFG_FIN_UKOM == 1) order << tdbt_tmp_kom;
  if (s.DCFG_FIN_UMJT == 1) order << tdbt_tmp_mjt;
  order << tdbt_tmp_txt << cmdb_uredu;
  for (QWidget* w : order) CtrlArray.Add(w);
  if (s.DCFG_FIN_UKOM != 1) disable(tdbt_tmp_kom, false);
  if (s.DCFG_FIN_UMJT != 1) disable(tdbt_tmp_mjt, false);

  connect(tdbt_tmp_kon, &QLineEdit::textChanged, this, &gk_e_is82::kontoChanged);
  connect(tdbt_tmp_ans, &QLineEdit::textChanged, this, &gk_e_is82::partnerChanged);
  connect(cbox_tmp_vpr, &QComboBox::currentIndexChanged, this, &gk_e_is82::vrstaChanged);
  connect(tdbd_tmp_dvo, &TdbInputBox::changed, this,
          [this] { tdbd_tmp_val->setValue(tdbd_tmp_dvo->value()); });
  connect(tdbt_tmp_mjt, &QLineEdit::textChanged, this, [this] {
    const QVector<QVariant> m = row("MJTR_NAZ", "MJTR", "MJTR_SIF", trimmed(tdbt_tmp_mjt), 10);
    tdbt_work_nmjt->setValue(m.isEmpty() ? QString() : tradedb::text(m[0]).left(40));
  });
  connect(tdbt_tmp_kom, &QLineEdit::textChanged, this, [this] {
    const QVector<QVariant> k = row("KOME_NAZ", "KOME", "KOME_SIF", trimmed(tdbt_tmp_kom), 4);
    tdbt_work_nkom->setValue(k.isEmpty() ? QString() : tradedb::text(k[0]).left(40));
  });
  sy_util::FormSize(this, 10800, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  KontroleIzSloga();
}

gk_e_is82::~gk_e_is82() = default;

void gk_e_is82::disable(QWidget* w, bool clear) {
  if (clear) {
    if (auto* t = qobject_cast<TdbInputBox*>(w)) t->setValue(QVariant());
    if (auto* t = qobject_cast<TdbText*>(w)) t->setValue(QString());
  }
  w->setEnabled(false);
}

void gk_e_is82::KontroleIzSloga() {
  tdbn_tmp_poz->setValue(field(rs_, "TMP_POZ").toInt());
  cbox_tmp_vpr->setCurrentIndex(-1);
  cbox_tmp_vpr->setCurrentIndex(field(rs_, "TMP_VPR").toInt());
  tdbd_tmp_dat->setValue(shownDate(field(rs_, "TMP_DAT")));
  tdbt_tmp_kon->setValue(field(rs_, "TMP_KON").toString());
  tdbt_tmp_ans->setValue(field(rs_, "TMP_ANS").toString());
  tdbt_tmp_rac->setValue(field(rs_, "TMP_RAC").toString());
  tdbd_tmp_dvo->setValue(shownDate(field(rs_, "TMP_DVO")));
  tdbd_tmp_val->setValue(shownDate(field(rs_, "TMP_VAL")));
  tdbt_tmp_kom->setValue(field(rs_, "TMP_KOM").toString());
  tdbt_tmp_mjt->setValue(field(rs_, "TMP_MJT").toString());
  tdbt_tmp_txt->setValue(field(rs_, "TMP_TXT").toString());
  tdbn_tmp_dug->setValue(QVariant::fromValue(dbvalue::toCurrency(field(rs_, "TMP_DUG"))));
  tdbn_tmp_pot->setValue(QVariant::fromValue(dbvalue::toCurrency(field(rs_, "TMP_POT"))));
  tdbt_work_nans->setValue(field(rs_, "TMP_NANS").toString());
  tdbt_work_iban->setValue(field(rs_, "TMP_IBAN").toString());
  vrstaChanged();
}

void gk_e_is82::kontoChanged() {
  const QVector<QVariant> k =
      row("FKON_NAZ, FKON_VRS, FKON_ANA, FKON_MJT", QStringLiteral("FKON") + sy_util::FkonSufiks(),
          "FKON_SIF", trimmed(tdbt_tmp_kon), 8);
  ana_ = k.isEmpty() ? 0 : tradedb::whole(k[2]);
  mjt_ = k.isEmpty() ? 0 : tradedb::whole(k[3]);
  const int vrs = k.isEmpty() ? 0 : tradedb::whole(k[1]);
  tdbt_work_nkon->setValue(k.isEmpty() ? QString() : tradedb::text(k[0]));
  if (mjt_ != 1)
    disable(tdbt_tmp_mjt, true);
  else
    tdbt_tmp_mjt->setEnabled(app().session.settings.DCFG_FIN_UMJT == 1);
  tdbn_tmp_dug->setEnabled(vrs != 2);
  tdbn_tmp_pot->setEnabled(vrs != 1);
  if (ana_ < 1)
    disable(tdbt_tmp_ans, true);
  else
    tdbt_tmp_ans->setEnabled(true);
}

void gk_e_is82::partnerChanged() {
  const QString code = trimmed(tdbt_tmp_ans);
  if (code.isEmpty()) return;
  const QVector<QVariant> p = row("PART_NAZ, PART_MJE", "PART", "PART_SIF", code, 10);
  tdbt_work_nans->setValue(p.isEmpty() ? QStringLiteral("-")
                                       : tradedb::text(p[0]).trimmed() + QStringLiteral("-") +
                                             tradedb::text(p[1]).trimmed());
}

void gk_e_is82::vrstaChanged() {
  const int vpr = cbox_tmp_vpr->currentIndex();
  const bool ukom = app().session.settings.DCFG_FIN_UKOM == 1;
  const QVariant dat = tdbd_tmp_dat->value();
  if (vpr <= 0) {
    for (QWidget* w : {(QWidget*)tdbt_tmp_rac, (QWidget*)tdbd_tmp_dvo, (QWidget*)tdbd_tmp_val,
                       (QWidget*)tdbt_tmp_kom})
      disable(w, true);
    ltdbd_tmp_dvo->setText(QStringLiteral("Dvo:"));
    tdbd_tmp_val->setVisible(true);
    return;
  }
  tdbt_tmp_rac->setEnabled(true);
  tdbd_tmp_dvo->setEnabled(true);
  if (tdbd_tmp_dvo->isNull()) tdbd_tmp_dvo->setValue(dat);
  const bool invoice = vpr <= 2;
  ltdbd_tmp_dvo->setText(invoice ? QStringLiteral("Dvo:") : QStringLiteral("Dp:"));
  if (invoice) {
    tdbd_tmp_val->setEnabled(true);
    tdbd_tmp_val->setVisible(true);
    if (tdbd_tmp_val->isNull()) tdbd_tmp_val->setValue(dat);
  } else {
    disable(tdbd_tmp_val, false);
    tdbd_tmp_val->setVisible(false);
  }
  const bool salesman = ukom && (vpr == 2 || vpr == 4);
  if (salesman)
    tdbt_tmp_kom->setEnabled(true);
  else
    disable(tdbt_tmp_kom, true);
}

bool gk_e_is82::fail(const QString& text, QWidget* focus) {
  if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

bool gk_e_is82::cmdStavkaUredu() {
  for (TdbText* t : {tdbt_tmp_kon, tdbt_tmp_ans, tdbt_tmp_kom, tdbt_tmp_mjt})
    t->setValue(trimmed(t));
  const int vpr = cbox_tmp_vpr->currentIndex();
  if (vpr < 0 || vpr == 1 || vpr == 2)
    return fail(QStringLiteral("Dozvoljene vrste prometa su 0,3 i 4!"), cbox_tmp_vpr);
  if (!tdbd_tmp_dat->date().isValid())
    return fail(QStringLiteral("Datum knjiženja mora biti popunjen!"), tdbd_tmp_dat);
  if (!sy_util::CheckDatumRazdoblje(tdbd_tmp_dat->date(), -1)) return fail({}, tdbd_tmp_dat);
  if (!sy_util::CheckKonto(trimmed(tdbt_tmp_kon), 0)) return fail({}, tdbt_tmp_kon);
  if (ana_ == 1 && !sy_util::CheckSifPartner(trimmed(tdbt_tmp_ans), 0))
    return fail({}, tdbt_tmp_ans);
  if (tdbt_tmp_rac->isEnabled() && trimmed(tdbt_tmp_rac).isEmpty())
    return fail(QStringLiteral("Broj računa mora biti popunjen!"), tdbt_tmp_rac);
  if (tdbd_tmp_dvo->isEnabled() && tdbd_tmp_dvo->isNull())
    return fail(QStringLiteral("Datum računa mora biti popunjen!"), tdbd_tmp_dvo);
  if (tdbt_tmp_kom->isEnabled() && !sy_util::CheckSifKomercijalist(trimmed(tdbt_tmp_kom)))
    return fail({}, tdbt_tmp_kom);
  if (tdbt_tmp_mjt->isEnabled() && !sy_util::CheckSifMjestoTroska(trimmed(tdbt_tmp_mjt), 0))
    return fail({}, tdbt_tmp_mjt);
  const Currency dug = tdbn_tmp_dug->toCurrency() - dbvalue::toCurrency(field(rs_, "TMP_DUG"));
  const Currency pot = tdbn_tmp_pot->toCurrency() - dbvalue::toCurrency(field(rs_, "TMP_POT"));
  SlogIzKontrola();
  if (!rs_.Update()) {
    app().err.Log(-1, rs_.LastError(), QStringLiteral("gk_e_is82"),
                  QStringLiteral("cmdStavkaUredu"), QStringLiteral("gk_e_is82"), true);
    return false;
  }
  uvoz_.Promjena(dug, pot);
  accept();
  return true;
}

// The payment method stays as the reader gave it (transfer, none on the bank line): the
// dialog does not show it.
void gk_e_is82::SlogIzKontrola() {
  const QVector<QPair<const char*, QVariant>> v = {
      {"TMP_POZ", float(tdbn_tmp_poz->toDouble())},
      {"TMP_DAT", storedDate(tdbd_tmp_dat)},
      {"TMP_VPR", cbox_tmp_vpr->currentIndex()},
      {"TMP_KON", tdbt_tmp_kon->value().toString()},
      {"TMP_ANS", tdbt_tmp_ans->value().toString()},
      {"TMP_RAC", tdbt_tmp_rac->value().toString()},
      {"TMP_DVO", storedDate(tdbd_tmp_dvo)},
      {"TMP_VAL", storedDate(tdbd_tmp_val)},
      {"TMP_KOM", tdbt_tmp_kom->value().toString()},
      {"TMP_MJT", tdbt_tmp_mjt->value().toString()},
      {"TMP_TXT", tdbt_tmp_txt->value().toString()},
      {"TMP_DUG", QVariant::fromValue(tdbn_tmp_dug->toCurrency())},
      {"TMP_POT", QVariant::fromValue(tdbn_tmp_pot->toCurrency())},
      {"TMP_NANS", tdbt_work_nans->value().toString().left(80)},
      {"TMP_STA", 1}};
  for (const auto& [name, value] : v) rs_.Fields(QLatin1String(name)).SetValue(value);
}

void gk_e_is82::Confirm() {
  cmdStavkaUredu();
}

// The open items of the line's partner on its account, up to the end of the booking period;
// the chosen one gives the invoice (and salesman and text as the settings say).
void gk_e_is82::OtvoreneStavke_LookUp() {
  std::unique_ptr<Recordset> items = sy_tmprs::TmpRsFOST();
  if (!items || (!items->IsOpen() && !items->Open())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QDate rdo = QDate::fromString(app().company ? app().company->CompanyRDo : QString(),
                                      QStringLiteral("dd.MM.yyyy"));
  DbConnection& c = app().dbCompany->Connection();
  const bool previous = !sy_ufin::PostojiFinKnjigovodstvo(c) &&
                        tradedb::tableExists(c, tradedb::yearTable("FPGP", -1));
  QString why;
  const bool ok = sy_ufin::OtvoreneStavke1(c, *items, trimmed(tdbt_tmp_ans), trimmed(tdbt_tmp_kon),
                                           rdo.isValid() ? rdo : EmptyDate(), QString(), QString(),
                                           1, 1, previous ? 0 : 1, QString(), 0, nullptr, &why);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(-1, why, QStringLiteral("gk_e_is82"), QStringLiteral("LookUpTra"),
                  QStringLiteral("gk_e_is82"), false);
    return;
  }
  const LedgerSettings& s = app().session.settings;
  const int vpr = cbox_tmp_vpr->currentIndex();
  LookupFields fields{{tdbt_tmp_rac->objectName(), QStringLiteral("FOST_RAC")}};
  if (s.DCFG_FIN_UKOM == 1)
    fields.push_back({tdbt_tmp_kom->objectName(), QStringLiteral("FOST_KOM")});
  if (s.DCFG_FIN_POKSR == 1 && (vpr == 3 || vpr == 4))
    fields.push_back({tdbt_tmp_txt->objectName(), QStringLiteral("FOST_TXT")});
  sy_brtra::LookUpTra(QStringLiteral("FOSTXXXX"), items.get(), this, fields);
}

void gk_e_is82::LookUp(QWidget* ctrl) {
  if (!app().dbCompany || !ctrl->isEnabled()) return;
  if (ctrl == tdbt_tmp_rac) {
    tdbt_tmp_rac->setFocus();
    OtvoreneStavke_LookUp();
    return;
  }
  QString id, sql, key;
  if (ctrl == tdbt_tmp_kon) {
    id = QStringLiteral("FKON");
    sql = QStringLiteral("SELECT * FROM FKON%1 ORDER BY FKON_SIF").arg(sy_util::FkonSufiks());
    key = QStringLiteral("FKON_SIF");
  } else if (ctrl == tdbt_tmp_ans) {
    id = QStringLiteral("PART");
    sql = QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");
    key = QStringLiteral("PART_SIF");
  } else if (ctrl == tdbt_tmp_mjt) {
    id = QStringLiteral("MJTR");
    sql = QStringLiteral("SELECT * FROM MJTR ORDER BY MJTR_SIF");
    key = QStringLiteral("MJTR_SIF");
  } else if (ctrl == tdbt_tmp_kom) {
    id = QStringLiteral("KOME");
    sql = QStringLiteral("SELECT * FROM KOME WHERE COALESCE(KOME_AKT, 0) <> 1 ORDER BY KOME_SIF");
    key = QStringLiteral("KOME_SIF");
  } else {
    return;
  }
  const LookupFields fields{{ctrl->objectName(), key}};
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, app().dbCompany->Connection(), {}, fields)) return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(id, &list, this, fields, true, float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
  ctrl->setFocus();
}

void gk_e_is82::CtrlArray_LostFocus(QWidget* ctrl) {
  if (ctrl == tdbt_tmp_kon && !trimmed(tdbt_tmp_kon).isEmpty()) {
    const QString kon = trimmed(tdbt_tmp_kon);
    if (!sy_util::CheckKonto(kon, 0)) {
      tdbt_tmp_kon->setValue(QString());
      tdbt_tmp_kon->setFocus();
      return;
    }
    const QVector<QVariant> k = row(
        "FKON_TIP, FKON_AKT", QStringLiteral("FKON") + sy_util::FkonSufiks(), "FKON_SIF", kon, 8);
    QString why;
    if (!k.isEmpty() && tradedb::whole(k[0]) != 1)
      why = QStringLiteral("Tip konta nije analitički!");
    else if (!k.isEmpty() && tradedb::whole(k[1]) == 1)
      why = QStringLiteral("Konto ") + kon + QStringLiteral(" nije aktivan!");
    if (!why.isEmpty()) {
      QApplication::beep();
      app().msg.MsgBox(why, SyLibClsMsg::Information, app().appTitle);
      tdbt_tmp_kon->setValue(QString());
      tdbt_tmp_kon->setFocus();
    }
  } else if (ctrl == tdbt_tmp_ans && !trimmed(tdbt_tmp_ans).isEmpty()) {
    const QString ans = trimmed(tdbt_tmp_ans);
    if (!sy_util::CheckSifPartner(ans, 0)) {
      tdbt_tmp_ans->setValue(QString());
      tdbt_tmp_ans->setFocus();
      return;
    }
    const QVector<QVariant> p = row("PART_AKT", "PART", "PART_SIF", ans, 10);
    if (!p.isEmpty() && tradedb::whole(p[0]) == 1) {
      QApplication::beep();
      app().msg.MsgBox(QStringLiteral("Partner ") + ans + QStringLiteral(" nije aktivan!"),
                       SyLibClsMsg::Information, app().appTitle);
      tdbt_tmp_ans->setValue(QString());
      tdbt_tmp_ans->setFocus();
    }
  } else if (ctrl == tdbt_tmp_kom && !trimmed(tdbt_tmp_kom).isEmpty()) {
    if (!sy_util::CheckSifKomercijalist(trimmed(tdbt_tmp_kom))) {
      tdbt_tmp_kom->setValue(QString());
      tdbt_tmp_kom->setFocus();
    }
  } else if (ctrl == tdbt_tmp_mjt && tdbt_tmp_mjt->isEnabled()) {
    if (!sy_util::CheckSifMjestoTroska(trimmed(tdbt_tmp_mjt), 0)) {
      tdbt_tmp_mjt->setValue(QString());
      tdbt_tmp_mjt->setFocus();
    }
  }
}
