#include "articles/forms/sublists.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "articles/reckoning/lines.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;

namespace {

void okCancel(SyFormDialog* d, QBoxLayout* box, const std::function<void()>& ok) {
  auto* okb = Named<QPushButton>(d, "cmdb_uredu");
  okb->setText(QStringLiteral("&U redu"));
  auto* cancel = Named<QPushButton>(d, "cmdb_odustani");
  cancel->setText(QStringLiteral("&Odustani"));
  QObject::connect(okb, &QPushButton::clicked, d, ok);
  QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(okb);
  row->addWidget(cancel);
  box->addLayout(row);
}

void tell(QWidget* dlg, const article::Refusal& r) {
  if (!r.text.isEmpty()) app().msg.MsgBox(r.text, r.style, app().appTitle);
  if (QWidget* w = r.field.isEmpty() ? nullptr : dlg->findChild<QWidget*>(r.field);
      w && w->isEnabled())
    w->setFocus();
}

DbConnection* company() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

}  // namespace

// --- pictures and PDF files

mp_e_art2::mp_e_art2(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art2"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dimg_put = Named<TdbText>(this, "tdbt_dimg_put");
  // Only the chooser fills the path.
  tdbt_dimg_put->setReadOnly(true);
  auto* browse = Named<QPushButton>(this, "cmdb_dimg_put");
  browse->setText(QStringLiteral("..."));
  auto* row = new QHBoxLayout;
  row->addWidget(tdbt_dimg_put);
  row->addWidget(browse);
  form->addRow(QStringLiteral("Datoteka:"), row);
  tdbn_dimg_poz = Named<TdbNumber>(this, "tdbn_dimg_poz");
  tdbn_dimg_poz->setDisplayFormat(QStringLiteral("#####0"));
  form->addRow(QStringLiteral("Pozicija:"), tdbn_dimg_poz);
  tdbn_dimg_len = Named<TdbNumber>(this, "tdbn_dimg_len");
  tdbn_dimg_len->setEnabled(false);
  form->addRow(QStringLiteral("DataBinaryLen:"), tdbn_dimg_len);
  box->addLayout(form);
  okCancel(this, box, [this] { Confirm(); });
  CtrlArray.Add(tdbt_dimg_put);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString dir = app().session.settings.TRGARTCURDIRPIC;
    const QString filter = kind_ == 2
                               ? QStringLiteral("PDF datoteke (*.pdf);;*.*")
                               : QStringLiteral("Sve datoteke slika (*.jpg *.bmp *.gif);;*.*");
    const QString f =
        QFileDialog::getOpenFileName(this, QStringLiteral("Otvaranje datoteke"), dir, filter);
    if (!f.isEmpty()) Choose(f);
  });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 4200, 1);
  sy_util::FormCenterTop(this);
}

bool mp_e_art2::Choose(const QString& path) {
  if (!QFileInfo::exists(path)) {
    app().msg.MsgBox(QStringLiteral("Oprostite, ne mogu naći datoteku."), SyLibClsMsg::Information,
                     path);
    return false;
  }
  tdbt_dimg_put->setValue(QFileInfo(path).absoluteFilePath());
  return true;
}

void mp_e_art2::Stavka_Add(int kind, QList<article::FileRow>& files) {
  mp_e_art2 d(QApplication::activeWindow());
  d.kind_ = kind;
  d.files_ = &files;
  d.tdbn_dimg_poz->setValue(int(files.size()) + 1);
  d.tdbn_dimg_len->setValue(0);
  d.setWindowTitle(QStringLiteral("Dodavanje..."));
  d.exec();
}

void mp_e_art2::Confirm() {
  if (!sy_util::CheckPravoUpis(QLatin1String(article::Right), QString())) return;
  const QString path = tdbt_dimg_put->text().left(255);
  if (path.isEmpty()) {
    tdbt_dimg_put->setFocus();
    return;
  }
  const int at = std::clamp(int(tdbn_dimg_poz->toDouble()) - 1, 0, int(files_->size()));
  files_->insert(at, article::FileRow{path, 0, {}});
  accept();
}

// --- normative lines

mp_e_art3::mp_e_art3(QWidget* parent, bool shares) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art3"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dnor_art = Named<TdbText>(this, "tdbt_dnor_art");
  tdbt_work_nart = Named<TdbText>(this, "tdbt_work_nart");
  tdbt_work_jart = Named<TdbText>(this, "tdbt_work_jart");
  tdbt_work_tart = Named<TdbText>(this, "tdbt_work_tart");
  tdbn_dnor_kol = Named<TdbNumber>(this, "tdbn_dnor_kol");
  tdbn_dnor_kol->setDisplayFormat(QStringLiteral("###,###,##0.000000"));
  tdbn_dnor_poz = Named<TdbNumber>(this, "tdbn_dnor_poz");
  tdbn_dnor_poz->setDisplayFormat(QStringLiteral("###0"));
  for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_work_tart}) t->setEnabled(false);
  form->addRow(QStringLiteral("Šifra artikla"), tdbt_dnor_art);
  form->addRow(QStringLiteral("Naziv artikla"), tdbt_work_nart);
  form->addRow(QStringLiteral("JM"), tdbt_work_jart);
  form->addRow(QStringLiteral("Vrsta artikla"), tdbt_work_tart);
  form->addRow(shares ? QStringLiteral("Udio u količini(%):") : QStringLiteral("Količina"),
               tdbn_dnor_kol);
  form->addRow(QStringLiteral("Pozicija"), tdbn_dnor_poz);
  box->addLayout(form);
  okCancel(this, box, [this] { Confirm(); });
  CtrlArray.Add(tdbt_dnor_art);
  CtrlArray.Add(tdbn_dnor_kol);
  connect(tdbt_dnor_art, &QLineEdit::textChanged, this, [this](const QString& code) {
    for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_work_tart}) t->setValue({});
    if (code.trimmed().isEmpty() || !company()) return;
    const DbFirstRow r = QueryFirstRow(
        *company(),
        QStringLiteral("SELECT DART_NAZ, DART_JM, DART_TIP FROM DART WHERE DART_SIF = ?"),
        {code.trimmed()});
    if (!r.found()) return;
    tdbt_work_nart->setValue(r.value(0));
    tdbt_work_jart->setValue(r.value(1));
    tdbt_work_tart->setValue(r.value(2));
  });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 5200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_art3::firstActivation() {
  tdbt_dnor_art->setFocus();
}

void mp_e_art3::Stavka_Add(QList<article::NormLine>& lines, bool shares) {
  mp_e_art3 d(QApplication::activeWindow(), shares);
  d.lines_ = &lines;
  d.tdbn_dnor_poz->setValue(int(lines.size()) + 1);
  d.tdbn_dnor_kol->setValue(0);
  d.setWindowTitle(QStringLiteral("Dodavanje pozicije normativa..."));
  d.exec();
}

void mp_e_art3::Stavka_Edit(QList<article::NormLine>& lines, int row, bool shares) {
  if (row < 0 || row >= lines.size()) return;
  mp_e_art3 d(QApplication::activeWindow(), shares);
  d.lines_ = &lines;
  d.row_ = row;
  const article::NormLine& l = lines[row];
  d.tdbn_dnor_poz->setValue(row + 1);
  d.tdbt_dnor_art->setValue(l.art);
  d.tdbn_dnor_kol->setValue(double(l.kol));
  d.setWindowTitle(QStringLiteral("Ispravak pozicije normativa..."));
  d.exec();
}

void mp_e_art3::Confirm() {
  article::NormLine line = row_ >= 0 ? (*lines_)[row_] : article::NormLine{};
  if (row_ < 0) line.nc = line.cbp = line.cpn = line.csp = QVariant::fromValue(Currency());
  line.art = tdbt_dnor_art->text();
  line.kol = float(tdbn_dnor_kol->toDouble());
  article::Refusal refusal;
  if (!company() || !article_lines::CheckNormLine(*company(), line, &refusal)) {
    tell(this, refusal);
    return;
  }
  if (row_ >= 0) {
    (*lines_)[row_] = line;
  } else {
    const int at = std::clamp(int(tdbn_dnor_poz->toDouble()) - 1, 0, int(lines_->size()));
    lines_->insert(at, line);
  }
  accept();
}

// --- price rows

namespace {

struct PriceField {
  const char* column;
  const char* caption;
  char kind;  // t text, n number, d date, s display
};
const PriceField kPriceFields[] = {{"DCIJ_JED", "Šifra jedinice*:", 't'},
                                   {"DCIJ_ART", "Šifra artikla*:", 't'},
                                   {"DCIJ_ISP", "Šifra isprave*:", 't'},
                                   {"DCIJ_RBR", "Redni broj*:", 'n'},
                                   {"DCIJ_DAT", "Datum:", 'd'},
                                   {"DCIJ_DZSKPDID", "KPD šifra:", 't'},
                                   {"DCIJ_POR", "Šifra poreza:", 't'},
                                   {"DCIJ_STP", "Stopa poreza:", 'n'},
                                   {"DCIJ_ZAL", "Zaliha:", 's'},
                                   {"DCIJ_REZ", "Rezervirano:", 's'},
                                   {"DCIJ_NAR", "Naručeno:", 's'},
                                   {"DCIJ_BFC", "Bruto dob.cijena", 'n'},
                                   {"DCIJ_NFC", "Neto dob.cijena", 'n'},
                                   {"DCIJ_NC", "Zad.nabav.cijena:", 'n'},
                                   {"DCIJ_CBP", "Cijena bez poreza:", 'n'},
                                   {"DCIJ_CPN", "Pov.naknada:", 'n'},
                                   {"DCIJ_CSP", "Cijena s porezom:", 'n'},
                                   {"DCIJ_DSR", "Dozvoljeni rabat:", 'n'},
                                   {"DCIJ_MSR", "Dozvoljeni popust:", 'n'},
                                   {"DCIJ_WEBMSR", "Web popust:", 'n'},
                                   {"DCIJ_NC2", "Planska nab.cijena:", 'n'},
                                   {"DCIJ_CBP2", "Cijena bez poreza 2:", 'n'},
                                   {"DCIJ_CSP2", "Cijena s porezom 2:", 'n'}};

QString controlOf(const PriceField& f) {
  const char* prefix = f.kind == 't' ? "tdbt_" : f.kind == 'd' ? "tdbd_" : "tdbn_";
  return QLatin1String(prefix) + QString::fromLatin1(f.column).toLower();
}

Currency cur(QWidget* w) {
  return static_cast<TdbNumber*>(w)->toCurrency();
}

}  // namespace

mp_e_art4::mp_e_art4(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art4"));
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o cijeni artikla")));
  auto* form = new QFormLayout;
  const auto& c = app().session.settings;
  for (const PriceField& f : kPriceFields) {
    const QByteArray name = controlOf(f).toLatin1();
    QWidget* w = nullptr;
    if (f.kind == 't') {
      w = Named<TdbText>(this, name.constData());
    } else if (f.kind == 'd') {
      w = Named<TdbDate>(this, name.constData());
    } else {
      auto* n = Named<TdbNumber>(this, name.constData());
      n->setDisplayFormat(QString::fromLatin1(f.column) == QLatin1String("DCIJ_RBR")
                              ? QStringLiteral("#####0")
                              : QStringLiteral("###,###,##0.00##"));
      n->setEnabled(f.kind != 's');
      w = n;
    }
    form->addRow(QString::fromUtf8(f.caption), w);
    if (f.kind != 's') CtrlArray.Add(w);
  }
  field(QStringLiteral("DCIJ_CPN"))->setEnabled(c.DCFG_TRG_VPN == 1);
  field(QStringLiteral("DCIJ_DSR"))->setVisible(c.DCFG_TRG_DSR == 1);
  field(QStringLiteral("DCIJ_MSR"))->setVisible(c.DCFG_TRG_MSR == 1);
  field(QStringLiteral("DCIJ_REZ"))->setVisible(c.TRGVREZCIJ == 1);
  field(QStringLiteral("DCIJ_NAR"))->setVisible(c.TRGVNARCIJ == 1);
  for (const char* col : {"DCIJ_CBP2", "DCIJ_CSP2"})
    field(QLatin1String(col))->setVisible(c.DCFG_TRG_VDCIJ == 1);
  box->addLayout(form);
  okCancel(this, box, [this] { Confirm(); });
  for (const char* col :
       {"DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP", "DCIJ_CBP2", "DCIJ_CSP2", "DCIJ_STP"}) {
    auto* n = static_cast<TdbNumber*>(field(QLatin1String(col)));
    connect(n, &QLineEdit::editingFinished, this, [this, col] { recompute(QLatin1String(col)); });
  }
  connect(static_cast<TdbText*>(field(QStringLiteral("DCIJ_POR"))), &QLineEdit::textChanged, this,
          [this] { readTax(); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8800, 1);
  sy_util::FormCenterTop(this);
}

QWidget* mp_e_art4::field(const QString& column) const {
  for (const PriceField& f : kPriceFields)
    if (column == QLatin1String(f.column)) return findChild<QWidget*>(controlOf(f));
  return nullptr;
}

void mp_e_art4::readTax() {
  const QString por = static_cast<TdbText*>(field(QStringLiteral("DCIJ_POR")))->text().trimmed();
  float rate = 0;
  if (company()) {
    const DbFirstRow r = QueryFirstRow(
        *company(), QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"),
        {por});
    if (r.found()) rate = sy_util::PorezStopaUkupno(r.value(0).toFloat(), r.value(1).toFloat());
  }
  static_cast<TdbNumber*>(field(QStringLiteral("DCIJ_STP")))->setValue(double(rate));
  recompute(QStringLiteral("DCIJ_STP"));
}

// A price left changed gives the other side; a new rate recomputes the side the business
// unit does not lead with (retail and catering lead with the price with tax).
void mp_e_art4::recompute(const QString& changed) {
  auto* w = static_cast<TdbNumber*>(field(changed));
  if (snapshot_.value(changed) == w->value()) return;
  const float stp = float(static_cast<TdbNumber*>(field(QStringLiteral("DCIJ_STP")))->toDouble());
  const Currency cpn = cur(field(QStringLiteral("DCIJ_CPN")));
  const auto put = [this](const char* col, Currency v) {
    static_cast<TdbNumber*>(field(QLatin1String(col)))->setValue(v.toDouble());
  };
  const auto withTax = [&](const char* from, const char* to) {
    put(to, article_lines::PriceWithTax(cur(field(QLatin1String(from))), stp, cpn));
  };
  const auto withoutTax = [&](const char* from, const char* to) {
    put(to, article_lines::PriceWithoutTax(cur(field(QLatin1String(from))), stp, cpn));
  };
  if (changed == QLatin1String("DCIJ_CBP") || changed == QLatin1String("DCIJ_CPN"))
    withTax("DCIJ_CBP", "DCIJ_CSP");
  else if (changed == QLatin1String("DCIJ_CBP2"))
    withTax("DCIJ_CBP2", "DCIJ_CSP2");
  else if (changed == QLatin1String("DCIJ_CSP"))
    withoutTax("DCIJ_CSP", "DCIJ_CBP");
  else if (changed == QLatin1String("DCIJ_CSP2"))
    withoutTax("DCIJ_CSP2", "DCIJ_CBP2");
  else if (changed == QLatin1String("DCIJ_STP")) {
    const QString unit = static_cast<TdbText*>(field(QStringLiteral("DCIJ_JED")))->text().trimmed();
    int type = 0;
    if (company())
      type = QueryFirstRow(*company(),
                           QStringLiteral("SELECT PJED_TIP FROM PJED WHERE PJED_SIF = ?"), {unit})
                 .value(0)
                 .toInt();
    if (type <= 4 || type == 7) {
      withTax("DCIJ_CBP", "DCIJ_CSP");
      withTax("DCIJ_CBP2", "DCIJ_CSP2");
    } else if (type == 5 || type == 6) {
      withoutTax("DCIJ_CSP", "DCIJ_CBP");
      withoutTax("DCIJ_CSP2", "DCIJ_CBP2");
    }
  }
  for (const char* col : {"DCIJ_STP", "DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP", "DCIJ_CBP2", "DCIJ_CSP2"})
    snapshot_.insert(QLatin1String(col),
                     static_cast<TdbNumber*>(field(QLatin1String(col)))->value());
}

void mp_e_art4::open(const QString& code, const QString& taxGroup) {
  static_cast<TdbText*>(field(QStringLiteral("DCIJ_ART")))->setValue(code.trimmed());
  if (company()) {
    DbResult units;
    if (company()->query(QStringLiteral("SELECT PJED_SIF FROM PJED"), {}, units) &&
        units.rows.size() == 1)
      static_cast<TdbText*>(field(QStringLiteral("DCIJ_JED")))->setValue(units.rows[0].value(0));
  }
  static_cast<TdbText*>(field(QStringLiteral("DCIJ_POR")))->setValue(taxGroup.trimmed());
  snapshot_.clear();
  for (const char* col : {"DCIJ_STP", "DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP", "DCIJ_CBP2", "DCIJ_CSP2"})
    snapshot_.insert(QLatin1String(col),
                     static_cast<TdbNumber*>(field(QLatin1String(col)))->value());
}

void mp_e_art4::load(const article::Record& r) {
  for (const PriceField& f : kPriceFields) {
    QWidget* w = field(QLatin1String(f.column));
    const QVariant v = r.value(QLatin1String(f.column));
    if (auto* t = qobject_cast<TdbText*>(w))
      t->setValue(v);
    else if (auto* b = qobject_cast<TdbInputBox*>(w))
      b->setValue(f.kind == 'd' && v.toDate() == QDate(1899, 12, 30) ? QVariant() : v);
  }
  snapshot_.clear();
  for (const char* col : {"DCIJ_STP", "DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP", "DCIJ_CBP2", "DCIJ_CSP2"})
    snapshot_.insert(QLatin1String(col),
                     static_cast<TdbNumber*>(field(QLatin1String(col)))->value());
  field(QStringLiteral("DCIJ_JED"))->setEnabled(false);
  field(QStringLiteral("DCIJ_ART"))->setEnabled(false);
}

bool mp_e_art4::Stavka_Add(const QString& code, const QString& taxGroup,
                           QList<article::Record>& rows) {
  mp_e_art4 d(QApplication::activeWindow());
  d.rows_ = &rows;
  d.open(code, taxGroup);
  d.setWindowTitle(QStringLiteral("Dodavanje nove cijene u cjenik"));
  d.exec();
  return d.saved_;
}

bool mp_e_art4::Stavka_Edit(const QString& code, QList<article::Record>& rows, int row) {
  if (row < 0 || row >= rows.size()) {
    QApplication::beep();
    return false;
  }
  mp_e_art4 d(QApplication::activeWindow());
  d.rows_ = &rows;
  d.row_ = row;
  d.open(code, QString());
  d.load(rows[row]);
  d.setWindowTitle(QStringLiteral("Ispravak cijene u cjeniku"));
  d.exec();
  return d.saved_;
}

void mp_e_art4::Confirm() {
  article::Record r = row_ >= 0 ? (*rows_)[row_] : article::Record();
  for (const PriceField& f : kPriceFields) {
    if (f.kind == 's' && row_ >= 0) continue;
    QWidget* w = field(QLatin1String(f.column));
    QVariant v;
    if (auto* t = qobject_cast<TdbText*>(w))
      v = t->text().trimmed();
    else if (f.kind == 'd')
      v = static_cast<TdbDate*>(w)->value();
    else if (QByteArray(f.column).contains("_C") || QByteArray(f.column).contains("_N") ||
             QByteArray(f.column).contains("_BFC"))
      v = QVariant::fromValue(cur(w));
    else
      v = static_cast<TdbNumber*>(w)->value().isNull() ? QVariant(0)
                                                       : static_cast<TdbNumber*>(w)->value();
    r.insert(QLatin1String(f.column), v);
  }
  if (!r.value(QStringLiteral("DCIJ_DAT")).toDate().isValid())
    r.insert(QStringLiteral("DCIJ_DAT"), QDate(1899, 12, 30));
  article::Refusal refusal;
  if (!article_lines::CheckPriceRow(r, *rows_, row_ < 0, &refusal)) {
    tell(this, refusal);
    return;
  }
  if (company())
    r.insert(
        QStringLiteral("DCIJ_NJED"),
        QueryFirstRow(*company(), QStringLiteral("SELECT PJED_NAZ FROM PJED WHERE PJED_SIF = ?"),
                      {r.value(QStringLiteral("DCIJ_JED"))})
            .value(0)
            .toString()
            .left(40));
  if (row_ >= 0)
    (*rows_)[row_] = r;
  else
    rows_->append(r);
  saved_ = true;
  accept();
}

// --- additional EAN codes and catalogue numbers

namespace {

// The list typed as text, one code per line (mp_e_ean1 and mp_e_kat1).
class CodesEditor : public SyFormDialog {
 public:
  CodesEditor(QWidget* parent, bool ean, QStringList& codes) : SyFormDialog(parent), codes_(codes) {
    setObjectName(ean ? QStringLiteral("mp_e_ean1") : QStringLiteral("mp_e_kat1"));
    setWindowTitle(QStringLiteral("Ispravak..."));
    auto* box = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    text_ = Named<TdbTextMulti>(this, "rtxt_krit_txt");
    form->addRow(ean ? QStringLiteral("EAN šifre artikala:") : QStringLiteral("Kataloški brojevi:"),
                 text_);
    box->addLayout(form);
    okCancel(this, box, [this] { Confirm(); });
    text_->setText(article_lines::CodesToText(codes));
    sy_cont::FormStyle(this);
    sy_util::FormSize(this, 11600, 7200, 1);
    sy_util::FormCenterTop(this);
  }

 protected:
  void Confirm() override {
    if (!sy_util::CheckPravoUpis(QStringLiteral("200100"), QString())) return;
    // An empty text never empties the list: rows are removed in the list window.
    if (text_->text().isEmpty()) return;
    codes_ = article_lines::CodesFromText(text_->text());
    accept();
  }

 private:
  QStringList& codes_;
  TdbTextMulti* text_;
};

}  // namespace

mp_e_ean0::mp_e_ean0(QWidget* parent, bool ean) : SyFormDialog(parent), ean_(ean) {
  setObjectName(ean ? QStringLiteral("mp_e_ean0") : QStringLiteral("mp_e_kat0"));
  setWindowTitle(ean ? QStringLiteral("Dodatne EAN šifre artikla...")
                     : QStringLiteral("Dodatni kataloški brojevi artikla..."));
  auto* box = new QVBoxLayout(this);
  TDBGrid1 = Named<QTableWidget>(this, "TDBGrid1");
  TDBGrid1->setColumnCount(1);
  TDBGrid1->setHorizontalHeaderLabels(
      {ean ? QStringLiteral("EAN šifre artikla") : QStringLiteral("Kataloški brojevi artikla")});
  TDBGrid1->horizontalHeader()->setStretchLastSection(true);
  TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  box->addWidget(TDBGrid1);
  auto* edit = Named<QPushButton>(this, "cmdb_sta_edit");
  edit->setText(ean ? QStringLiteral("&Dodaj/Ispravi EAN šife artikala  kao višeredni tekst [F4]")
                    : QStringLiteral("&Dodaj/Ispravi kataloške brojeve kao višeredni tekst [F4]"));
  auto* del = Named<QPushButton>(this, "cmdb_sta_del");
  del->setText(QStringLiteral("&Obriši [F8]"));
  box->addWidget(edit);
  box->addWidget(del);
  connect(edit, &QPushButton::clicked, this, [this] { editAsText(); });
  connect(del, &QPushButton::clicked, this, [this] {
    const int row = TDBGrid1->currentRow();
    if (row < 0 || row >= codes_->size()) return;
    codes_->removeAt(row);
    show(*codes_);
  });
  okCancel(this, box, [this] { Confirm(); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_ean0::show(const QStringList& codes) {
  TDBGrid1->setRowCount(int(codes.size()));
  for (int i = 0; i < codes.size(); ++i) TDBGrid1->setItem(i, 0, new QTableWidgetItem(codes[i]));
}

void mp_e_ean0::Form_Init(const QString& code, QStringList& codes, bool ean) {
  Q_UNUSED(code);
  mp_e_ean0 d(QApplication::activeWindow(), ean);
  d.codes_ = &codes;
  d.show(codes);
  d.exec();
}

void mp_e_ean0::editAsText() {
  CodesEditor editor(this, ean_, *codes_);
  if (editor.exec() == QDialog::Accepted) show(*codes_);
}

void mp_e_ean0::Confirm() {
  const bool ok = article_lines::ConfirmCodes(*codes_, ean_);
  show(*codes_);
  if (ok) accept();
}
