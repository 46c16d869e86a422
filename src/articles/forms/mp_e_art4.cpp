#include "articles/forms/mp_e_art4.h"
#include "articles/forms/dialogparts.h"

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

using article_dialogs::Company;
using article_dialogs::OkCancel;
using article_dialogs::Tell;
using form_parts::Named;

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
  auto* cn = Named<QPushButton>(this, "cmdb_work_cn");
  cn->setText(QStringLiteral("CN"));
  cn->setVisible(false);
  form->addRow(cn);
  connect(cn, &QPushButton::clicked, this, [this] { compositePrice(); });
  box->addLayout(form);
  OkCancel(this, box, [this] { Confirm(); });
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
  if (Company()) {
    const DbFirstRow r = QueryFirstRow(
        *Company(), QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"),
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
    if (Company())
      type = QueryFirstRow(*Company(),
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

// The composite article's prices from its normative, in the dialog's business unit.
void mp_e_art4::compositePrice() {
  if (app().msg.MsgBox(QStringLiteral("Ova operacija izračunava cijenu složenog artikla na temelju "
                                      "normativa za složeni artikl.\r\nNastavak?"),
                       SyLibClsMsg::Exclamation + SyLibClsMsg::YesNo,
                       app().appTitle) != SyLibClsMsg::Yes ||
      !Company())
    return;
  article_lines::CompositePrices p;
  const auto text = [this](const char* col) {
    return static_cast<TdbText*>(field(QLatin1String(col)))->text();
  };
  const float stp = float(static_cast<TdbNumber*>(field(QStringLiteral("DCIJ_STP")))->toDouble());
  if (!article_lines::CompositePrice(*Company(), text("DCIJ_ART"), text("DCIJ_JED"), stp, &p))
    return;
  const std::pair<const char*, Currency> values[] = {{"DCIJ_BFC", p.bfc}, {"DCIJ_NFC", p.nfc},
                                                     {"DCIJ_NC", p.nc},   {"DCIJ_CBP", p.cbp},
                                                     {"DCIJ_CPN", p.cpn}, {"DCIJ_CSP", p.csp}};
  for (const auto& [col, v] : values)
    static_cast<TdbNumber*>(field(QLatin1String(col)))->setValue(v.toDouble());
  for (const char* col : {"DCIJ_STP", "DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP", "DCIJ_CBP2", "DCIJ_CSP2"})
    snapshot_.insert(QLatin1String(col),
                     static_cast<TdbNumber*>(field(QLatin1String(col)))->value());
}

void mp_e_art4::open(const QString& code, const QString& taxGroup) {
  static_cast<TdbText*>(field(QStringLiteral("DCIJ_ART")))->setValue(code.trimmed());
  if (Company())
    findChild<QPushButton*>(QStringLiteral("cmdb_work_cn"))
        ->setVisible(QueryFirstRow(*Company(),
                                   QStringLiteral("SELECT DART_TIP FROM DART WHERE DART_SIF = ?"),
                                   {code.trimmed()})
                         .value(0)
                         .toString()
                         .trimmed() == QLatin1String("S"));
  if (Company()) {
    DbResult units;
    if (Company()->query(QStringLiteral("SELECT PJED_SIF FROM PJED"), {}, units) &&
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
    Tell(this, refusal);
    return;
  }
  if (Company())
    r.insert(
        QStringLiteral("DCIJ_NJED"),
        QueryFirstRow(*Company(), QStringLiteral("SELECT PJED_NAZ FROM PJED WHERE PJED_SIF = ?"),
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
