#include "ledger/bank/forms/gk_e_is81.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_util_guards.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/forms/filechoice.h"
#include "ledger/bank/forms/gk_e_is82.h"
#include "ledger/documents/journalheader.h"
#include "lookup/sy_brsif.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {

const char* const kAmount = "###,###,##0.00";

// The status column: a green lamp for a matched line, a red one for the rest.
class StatusLamp : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QStyledItemDelegate::paint(p, o, QModelIndex());
    const bool green = i.data(Qt::DisplayRole).toInt() == 1;
    const int d = qMin(o.rect.height(), o.rect.width()) - 6;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(green ? QColor(0, 170, 0) : QColor(210, 0, 0));
    p->setPen(Qt::NoPen);
    p->drawEllipse(QRect(o.rect.center().x() - d / 2, o.rect.center().y() - d / 2, d, d));
    p->restore();
  }
};

DbConnection& conn() {
  return app().dbCompany->Connection();
}

}  // namespace

gk_e_is81::Rezultat gk_e_is81::gk_e_is81_MNizvod(const QString& kind, QWidget* parent) {
  Rezultat r;
  if (!app().dbCompany) return r;
  gk_e_is81 f(kind, parent);
  f.exec();
  if (f.kreirano_) {
    r.izvodi = f.uvoz_.Izvodi();
    r.stavke = f.uvoz_.Predaj();
  } else {
    f.uvoz_.Odustani();
    r.stavke = f.uvoz_.Predaj();
  }
  return r;
}

gk_e_is81::gk_e_is81(const QString& kind, QWidget* parent) : SyFormDialog(parent), uvoz_(conn()) {
  setObjectName(QStringLiteral("gk_e_is81"));
  setWindowTitle(QStringLiteral("Učitavanje datoteke izvoda banke (Fina format)"));
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  const auto text = [this](const char* name, int width) {
    auto* t = Named<TdbText>(this, name);
    if (width > 0) t->setMaxLength(width);
    return t;
  };
  const auto label = [this](const char* caption) {
    return new QLabel(QString::fromUtf8(caption), this);
  };
  tdbt_krit_file = text("tdbt_krit_file", 0);
  cmdb_krit_file = Named<QPushButton>(this, "cmdb_krit_file");
  cmdb_krit_file->setText(QStringLiteral("..."));
  cmdb_krit_file_ucitaj = Named<QPushButton>(this, "cmdb_krit_file_ucitaj");
  cmdb_krit_file_ucitaj->setText(QStringLiteral("&Učitaj"));
  top->addWidget(label("Putanja i naziv datoteke*:"), 0, 0);
  top->addWidget(tdbt_krit_file, 0, 1, 1, 3);
  top->addWidget(cmdb_krit_file, 0, 4);
  top->addWidget(cmdb_krit_file_ucitaj, 0, 5);
  tdbt_krit_isp = text("tdbt_krit_isp", 3);
  tdbn_krit_rbr = Named<TdbNumber>(this, "tdbn_krit_rbr");
  tdbn_krit_rbr->setDisplayFormat(QStringLiteral("#####0"));
  tdbd_krit_dat = Named<TdbDate>(this, "tdbd_krit_dat");
  tdbt_krit_txt = text("tdbt_krit_txt", 40);
  top->addWidget(label("Šifra isprave izvoda*:"), 1, 0);
  top->addWidget(tdbt_krit_isp, 1, 1);
  top->addWidget(label("Redni broj isprave*:"), 2, 0);
  top->addWidget(tdbn_krit_rbr, 2, 1);
  top->addWidget(label("Datum isprave*:"), 3, 0);
  top->addWidget(tdbd_krit_dat, 3, 1);
  top->addWidget(label("Opis isprave:"), 4, 0);
  top->addWidget(tdbt_krit_txt, 4, 1, 1, 3);
  tdbn_uk_dug = Named<TdbNumber>(this, "tdbn_uk_dug");
  tdbn_uk_pot = Named<TdbNumber>(this, "tdbn_uk_pot");
  for (TdbNumber* n : {tdbn_uk_dug, tdbn_uk_pot}) {
    n->setDisplayFormat(QLatin1String(kAmount));
    n->setReadOnly(true);
  }
  top->addWidget(label("Duguje:"), 2, 2);
  top->addWidget(tdbn_uk_dug, 2, 3);
  top->addWidget(label("Potražuje:"), 3, 2);
  top->addWidget(tdbn_uk_pot, 3, 3);
  box->addLayout(top);
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);

  TabOnePoz = Named<QTabWidget>(this, "TabOnePoz");
  TDBGridPoz = Named<SyGrid>(this, "TDBGridPoz");
  const auto col = [](const char* c, const char* f, double w, const char* fmt = "") {
    SyGridColumn k(QString::fromUtf8(c), QLatin1String(f), w);
    k.numberFormat = QLatin1String(fmt);
    k.locked = true;
    return k;
  };
  TDBGridPoz->setRecordset(&uvoz_.Stavke());
  TDBGridPoz->setColumns(
      {col("Status", "TMP_STA", 600), col("Iz.linija", "TMP_READLINE", 700),
       col("Poz", "TMP_POZ", 500), col("Datum", "TMP_DAT", 1100, "dd.mm.yyyy"),
       col("VP", "TMP_VPR", 400), col("Konto", "TMP_KON", 900), col("Anal.šifra", "TMP_ANS", 1000),
       col("Opis knjiženja", "TMP_TXT", 2500),
       col("Duguje", "TMP_DUG", 1300, "###,###,##0.00;;#;#"),
       col("Potražuje", "TMP_POT", 1300, "###,###,##0.00;;#;#"), col("Račun", "TMP_RAC", 1300),
       col("DVO", "TMP_DVO", 1100, "dd.mm.yyyy;;;"), col("Valuta", "TMP_VAL", 1100, "dd.mm.yyyy"),
       col("Komerc.", "TMP_KOM", 700), col("MT", "TMP_MJT", 700),
       col("Naziv anal.šifre", "TMP_NANS", 2500), col("Iban", "TMP_IBAN", 2200)});
  TDBGridPoz->setItemDelegateForColumn(0, new StatusLamp(TDBGridPoz));
  connect(TDBGridPoz, &QAbstractItemView::doubleClicked, this, [this] { Stavka_Edit(); });
  TabOnePoz->addTab(TDBGridPoz, QStringLiteral("&Pozicije isprave"));
  tdbt_file_view = Named<QPlainTextEdit>(this, "tdbt_file_view");
  tdbt_file_view->setReadOnly(true);
  tdbt_file_view->setLineWrapMode(QPlainTextEdit::NoWrap);
  tdbt_file_view->setFont(QFont(QStringLiteral("Monospace")));
  TabOnePoz->addTab(tdbt_file_view, QStringLiteral("&Izvorna datoteka"));
  TabOnePoz->addTab(buildSettings(), QStringLiteral("&Postavke"));
  box->addWidget(TabOnePoz, 1);

  const QList<QPushButton*> b =
      form_parts::ButtonRow(this, box,
                            {{"cmdb_krit_uredu", QStringLiteral("&Kreiraj ispravu")},
                             {"cmdb_krit_pomoc", QStringLiteral("&Pomoć")},
                             {"cmdb_krit_odustani", QStringLiteral("&Odustani")}});
  cmdb_krit_uredu = b[0];
  cmdb_krit_pomoc = b[1];
  cmdb_krit_odustani = b[2];
  cmdb_krit_uredu->setEnabled(false);
  connect(cmdb_krit_uredu, &QPushButton::clicked, this, &gk_e_is81::cmdb_krit_uredu_Click);
  connect(cmdb_krit_odustani, &QPushButton::clicked, this, &gk_e_is81::cmdb_krit_odustani_Click);
  connect(cmdb_krit_file, &QPushButton::clicked, this, &gk_e_is81::cmdb_krit_file_Click);
  connect(cmdb_krit_file_ucitaj, &QPushButton::clicked, this,
          &gk_e_is81::cmdb_krit_file_ucitaj_Click);
  for (QWidget* w : {(QWidget*)tdbt_krit_file, (QWidget*)tdbt_krit_isp, (QWidget*)tdbn_krit_rbr,
                     (QWidget*)tdbd_krit_dat, (QWidget*)tdbt_krit_txt, (QWidget*)cmdb_krit_uredu})
    CtrlArray.Add(w);

  uvoz_.Otvori(kind);
  showSettings();
  showCriteria();
  connect(tdbt_krit_isp, &QLineEdit::textEdited, this, [this](const QString& t) {
    takeSettings();
    uvoz_.VrstaPromijenjena(t);
    showSettings();
    tdbn_krit_rbr->setValue(uvoz_.kriteriji.rbr);
  });
  connect(tdbd_krit_dat, &QLineEdit::editingFinished, this, [this] {
    const QDate d = tdbd_krit_dat->date();
    if (!loading_ && d.isValid() && !sy_util::CheckDatumRazdoblje(d, -1)) tdbd_krit_dat->setFocus();
  });
  sy_util::FormSize(this, 15000, 9000, 0);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

gk_e_is81::~gk_e_is81() = default;

QWidget* gk_e_is81::buildSettings() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("Postavke"));
  auto* g = new QGridLayout(page);
  int row = 0;
  const auto add = [&](const char* name, const char* caption, int width) {
    auto* t = Named<TdbText>(this, name);
    t->setMaxLength(width);
    g->addWidget(new QLabel(QString::fromUtf8(caption), page), row, 0);
    g->addWidget(t, row++, 1);
    return t;
  };
  tdbt_fisp_mni_isp = add("tdbt_fisp_mni_isp", "Šifra isprave izvoda:", 3);
  tdbt_fisp_mni_tipizv = add("tdbt_fisp_mni_tipizv", "Tip datoteke izvoda:", 20);
  tdbt_fisp_mni_ktodob = add("tdbt_fisp_mni_ktodob", "Konto za dobavljače - TU:", 8);
  tdbt_fisp_mni_ktodobeu = add("tdbt_fisp_mni_ktodobeu", "Konto za dobavljače - EU:", 8);
  tdbt_fisp_mni_ktodobtz = add("tdbt_fisp_mni_ktodobtz", "Konto za dobavljače - TZ:", 8);
  tdbt_fisp_mni_ktokup = add("tdbt_fisp_mni_ktokup", "Konto za kupce - TU:", 8);
  tdbt_fisp_mni_ktokupeu = add("tdbt_fisp_mni_ktokupeu", "Konto za kupce - EU:", 8);
  tdbt_fisp_mni_ktokuptz = add("tdbt_fisp_mni_ktokuptz", "Konto za kupce - TZ:", 8);
  tdbt_fisp_mni_ktozrn = add("tdbt_fisp_mni_ktozrn", "Konto za žiro-račun:", 8);
  const auto check = [&](const char* name, const char* caption) {
    auto* c = Named<QCheckBox>(this, name);
    c->setText(QString::fromUtf8(caption));
    g->addWidget(c, row++, 0, 1, 2);
    return c;
  };
  chkb_fisp_mni_pnb1 = check("chkb_fisp_mni_pnb1", "Uključi def. konta za POLJE1 poziva na broj:");
  chkb_fisp_mni_pnb2 = check("chkb_fisp_mni_pnb2", "Uključi def. konta za POLJE2 poziva na broj:");
  chkb_fisp_mni_pnb3 = check("chkb_fisp_mni_pnb3", "Uključi def. konta za POLJE3 poziva na broj:");
  tdbt_fisp_mni_velmorinka =
      add("tdbt_fisp_mni_velmorinka", "Velmorinka (predbroj za šifra kupca):", 2);
  const bool profile48 = app().session.settings.DCFG_KOR == 48;
  tdbt_fisp_mni_velmorinka->setVisible(profile48);
  tdbt_fisp_mni_velmorinka->setEnabled(profile48);
  for (const char* l :
       {"1. Tip transakcije povezuje konto", "2. IBAN transakcije povezuje partnera",
        "3. Iznos transakcije povezuje otvoreni račun"})
    g->addWidget(new QLabel(QString::fromUtf8(l), page), row++, 0, 1, 2);
  g->setRowStretch(row, 1);
  return page;
}

void gk_e_is81::showSettings() {
  const izvod::Postavke& p = uvoz_.postavke;
  for (const auto& [box, v] : {std::pair{tdbt_fisp_mni_isp, p.isp},
                               {tdbt_fisp_mni_tipizv, p.tipizv},
                               {tdbt_fisp_mni_ktodob, p.ktodob},
                               {tdbt_fisp_mni_ktodobeu, p.ktodobeu},
                               {tdbt_fisp_mni_ktodobtz, p.ktodobtz},
                               {tdbt_fisp_mni_ktokup, p.ktokup},
                               {tdbt_fisp_mni_ktokupeu, p.ktokupeu},
                               {tdbt_fisp_mni_ktokuptz, p.ktokuptz},
                               {tdbt_fisp_mni_ktozrn, p.ktozrn},
                               {tdbt_fisp_mni_velmorinka, p.velmorinka}})
    box->setValue(v);
  chkb_fisp_mni_pnb1->setChecked(p.pnb[0]);
  chkb_fisp_mni_pnb2->setChecked(p.pnb[1]);
  chkb_fisp_mni_pnb3->setChecked(p.pnb[2]);
}

void gk_e_is81::takeSettings() {
  izvod::Postavke& p = uvoz_.postavke;
  const auto t = [](TdbText* box) { return box->value().toString().trimmed(); };
  p.isp = t(tdbt_fisp_mni_isp);
  // The type is compared exactly, as typed.
  p.tipizv = tdbt_fisp_mni_tipizv->value().toString();
  p.ktodob = t(tdbt_fisp_mni_ktodob);
  p.ktodobeu = t(tdbt_fisp_mni_ktodobeu);
  p.ktodobtz = t(tdbt_fisp_mni_ktodobtz);
  p.ktokup = t(tdbt_fisp_mni_ktokup);
  p.ktokupeu = t(tdbt_fisp_mni_ktokupeu);
  p.ktokuptz = t(tdbt_fisp_mni_ktokuptz);
  p.ktozrn = t(tdbt_fisp_mni_ktozrn);
  p.velmorinka = t(tdbt_fisp_mni_velmorinka);
  p.pnb = {chkb_fisp_mni_pnb1->isChecked(), chkb_fisp_mni_pnb2->isChecked(),
           chkb_fisp_mni_pnb3->isChecked()};
}

void gk_e_is81::showCriteria() {
  loading_ = true;
  const izvod::Kriteriji& k = uvoz_.kriteriji;
  tdbt_krit_isp->setValue(k.isp);
  tdbn_krit_rbr->setValue(k.rbr);
  tdbd_krit_dat->setValue(k.dat.isValid() ? QVariant(k.dat) : QVariant());
  tdbt_krit_txt->setValue(k.txt);
  loading_ = false;
}

void gk_e_is81::takeCriteria() {
  izvod::Kriteriji& k = uvoz_.kriteriji;
  k.isp = tdbt_krit_isp->value().toString().trimmed();
  k.rbr = qint32(tdbn_krit_rbr->toDouble());
  k.dat = tdbd_krit_dat->date();
  k.txt = tdbt_krit_txt->value().toString();
}

void gk_e_is81::showLines() {
  TDBGridPoz->setRecordset(&uvoz_.Stavke());
  tdbn_uk_dug->setValue(QVariant::fromValue(uvoz_.UkupnoDug()));
  tdbn_uk_pot->setValue(QVariant::fromValue(uvoz_.UkupnoPot()));
  tdbt_file_view->setPlainText(uvoz_.Pregled());
  cmdb_krit_uredu->setEnabled(uvoz_.Kreiranje());
}

void gk_e_is81::focusOn(izvod::Uvoz::Polje p) {
  using P = izvod::Uvoz::Polje;
  QWidget* w = nullptr;
  switch (p) {
    case P::Datoteka:
      w = tdbt_krit_file;
      break;
    case P::IspIzvoda:
      w = tdbt_fisp_mni_isp;
      break;
    case P::KontoDob:
      w = tdbt_fisp_mni_ktodob;
      break;
    case P::KontoKup:
      w = tdbt_fisp_mni_ktokup;
      break;
    case P::KontoZrn:
      w = tdbt_fisp_mni_ktozrn;
      break;
    case P::Isp:
      w = tdbt_krit_isp;
      break;
    case P::Rbr:
      w = tdbn_krit_rbr;
      break;
    case P::Dat:
      w = tdbd_krit_dat;
      break;
    case P::Grid:
      w = TDBGridPoz;
      break;
    case P::Nijedno:
      return;
  }
  if (p == P::IspIzvoda || p == P::KontoDob || p == P::KontoKup || p == P::KontoZrn)
    TabOnePoz->setCurrentIndex(2);
  if (p == P::Grid) TabOnePoz->setCurrentIndex(0);
  if (w && w->isEnabled()) w->setFocus();
}

void gk_e_is81::cmdb_krit_file_Click() {
  const QString type = tdbt_fisp_mni_tipizv->value().toString();
  const QString filter =
      type == QLatin1String("HUB3")
          ? QStringLiteral(
                "Text datoteke (*.wri)|*.wri|Text datoteke (*.txt)|*.txt|Sve datoteke (*.*)|*.*")
          : QStringLiteral("XML datoteke (*.xml)|*.xml|Sve datoteke (*.*)|*.*");
  // The user's own TEMP folder, never the program's.
  QString dir = QDir(app().dataDir).filePath(QStringLiteral("TEMP"));
  if (app().dataDir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  const QStringList chosen =
      filechoice::OpenFile(this)(QStringLiteral("Otvaranje datoteke..."), dir, QString(), filter);
  if (!chosen.isEmpty()) tdbt_krit_file->setValue(chosen.front());
  tdbt_krit_file->setFocus();
}

void gk_e_is81::cmdb_krit_file_ucitaj_Click() {
  takeSettings();
  takeCriteria();
  loading_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const izvod::Uvoz::Polje p = uvoz_.Ucitaj(tdbt_krit_file->value().toString());
  QApplication::restoreOverrideCursor();
  loading_ = false;
  showCriteria();
  showLines();
  focusOn(p);
}

void gk_e_is81::cmdb_krit_uredu_Click() {
  if (!cmdb_krit_uredu->isEnabled()) return;
  takeCriteria();
  izvod::Uvoz::Polje p = izvod::Uvoz::Polje::Nijedno;
  if (!uvoz_.Kreiraj(&p)) {
    focusOn(p);
    return;
  }
  kreirano_ = true;
  accept();
}

void gk_e_is81::cmdb_krit_odustani_Click() {
  Cancel();
}

void gk_e_is81::Confirm() {
  cmdb_krit_uredu_Click();
}

void gk_e_is81::Cancel() {
  kreirano_ = false;
  SyFormDialog::Cancel();
}

void gk_e_is81::Stavka_Edit() {
  Recordset& rs = uvoz_.Stavke();
  if (rs.RecordCount() == 0 || rs.Eof() || rs.Bof()) return;
  gk_e_is82::Stavka_Edit(rs, uvoz_, this);
  showLines();
}

void gk_e_is81::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_krit_isp || !app().dbCompany) return;
  const LookupFields fields{{ctrl->objectName(), QStringLiteral("FISP_SIF")}};
  Recordset list;
  if (!sy_brsif::OpenList(list, QStringLiteral("FISP"),
                          QStringLiteral("SELECT * FROM FISP ORDER BY FISP_ORD, FISP_SIF"), conn(),
                          {}, fields))
    return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("FISP"), &list, this, fields, true,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
  ctrl->setFocus();
  uvoz_.VrstaPromijenjena(tdbt_krit_isp->value().toString());
  showSettings();
  tdbn_krit_rbr->setValue(uvoz_.kriteriji.rbr);
}

void gk_e_is81::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_krit_isp && KeyCode == Qt::Key_Return && Shift == 0 &&
      tdbt_krit_isp->value().toString().trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void gk_e_is81::CtrlArray_LostFocus(QWidget* ctrl) {
  if (ctrl != tdbn_krit_rbr || !app().dbCompany) return;
  const qint32 rbr = qint32(tdbn_krit_rbr->toDouble());
  const QString isp = tdbt_krit_isp->value().toString().trimmed();
  if (rbr == 0 || !ledger::BrojPostoji(conn(), isp, rbr)) return;
  app().msg.MsgBox(QStringLiteral("Broj isprave postoji."), SyLibClsMsg::Exclamation,
                   app().appTitle);
  tdbn_krit_rbr->setValue(uvoz_.SljedeciBrojIsprave(isp));
  tdbn_krit_rbr->setFocus();
}
