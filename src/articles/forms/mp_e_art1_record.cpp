#include "articles/forms/mp_e_art1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "articles/forms/mp_e_art2.h"
#include "articles/forms/mp_e_art3.h"
#include "articles/forms/mp_e_art4.h"
#include "articles/forms/mp_e_ean0.h"
#include "articles/reckoning/articlecode.h"
#include "codes/sy_array.h"
#include "codes/sy_util_syslog.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

// The article form's entries, loading, save and sub-list display.

namespace {

const QString kModule = QStringLiteral("mp_e_art1");
// The system colour of the window background, stored for an article without a colour.
constexpr int kWindowColour = -2147483643;

void setRow(QTableWidget* g, int row, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

}  // namespace

bool mp_e_art1::enter(Mode mode, int tip, const QString& gru, Recordset& list, bool load,
                      bool clone, const QString& caption) {
  mode_ = mode;
  tip_ = tip;
  gru_ = gru;
  list_ = &list;
  ClearFields();
  if (load) {
    QString error;
    const QString code = list.Fields("DART_SIF").Value().toString();
    if (!edit_.Load(*list.ActiveConnection(), code, mode == Adding, s_, &error)) {
      app().err.Log(Recordset::ErrDatabase, error, kModule, QStringLiteral("LoadRecord"), kModule);
      return false;
    }
    LoadRecord();
    if (clone) {
      if (s_.profile == 14) edit_.sets.pictures.clear();
      static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->setValue(NextArticleCode());
      edit_.sets.updatePrices = true;
    }
  }
  showSets();
  auto* sif = control(QStringLiteral("tdbt_dart_sif"));
  sif->setEnabled(mode == Adding);
  control(QStringLiteral("cmdb_dart_sif_next"))->setVisible(mode == Adding && s_.profile == 63);
  setWindowTitle(caption);
  exec();
  return true;
}

void mp_e_art1::Stavka_Add(int pvarTip, const QString& pvarGru, Recordset& prsDART) {
  mp_e_art1 f(QApplication::activeWindow());
  f.enter(Adding, pvarTip, pvarGru, prsDART, false, false, QStringLiteral("Dodavanje artikla..."));
}

void mp_e_art1::Stavka_Edit(int pvarTip, const QString& pvarGru, Recordset& prsDART) {
  if (!prsDART.IsOpen() || prsDART.RecordCount() == 0 || prsDART.Eof() || prsDART.Bof()) return;
  mp_e_art1 f(QApplication::activeWindow());
  f.enter(Editing, pvarTip, pvarGru, prsDART, true, false, QStringLiteral("Ispravak artikla..."));
}

void mp_e_art1::Stavka_Clone(int pvarTip, const QString& pvarGru, Recordset& prsDART) {
  const bool any =
      prsDART.IsOpen() && prsDART.RecordCount() > 0 && !prsDART.Eof() && !prsDART.Bof();
  mp_e_art1 f(QApplication::activeWindow());
  f.enter(Adding, pvarTip, pvarGru, prsDART, any, any,
          QStringLiteral("Dodavanje artikla kloniranjem..."));
}

void mp_e_art1::Stavka_DartDcij_Edit(int pvarTip, const QString& pvarGru, Recordset& prsDART) {
  if (!prsDART.IsOpen() || prsDART.RecordCount() == 0 || prsDART.Eof() || prsDART.Bof() ||
      !app().dbCompany)
    return;
  Recordset own;
  if (!own.Open(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = ?"), *app().dbCompany,
                {prsDART.Fields("DART_SIF").Value().toString().trimmed()}) ||
      own.RecordCount() == 0)
    return;
  mp_e_art1 f(QApplication::activeWindow());
  f.enter(Editing, pvarTip, pvarGru, own, true, false, QStringLiteral("Ispravak artikla..."));
}

QString mp_e_art1::NextArticleCode() {
  if (!list_ || !list_->ActiveConnection()) return {};
  const article_code::Rules rules{s_.profile, s_.codeType, s_.codeLength, s_.countInGroup == 1};
  const QString current =
      list_->Eof() || list_->Bof() ? QString() : list_->Fields("DART_GRU").Value().toString();
  return article_code::NextArticleCode(
      *list_->ActiveConnection(), rules,
      static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text(), gru_, current);
}

void mp_e_art1::ClearFields() {
  binder_->Load({});
  for (QWidget* w : controls_) {
    if (auto* t = qobject_cast<TdbText*>(w)) t->setValue({});
    if (auto* n = qobject_cast<TdbInputBox*>(w)) n->setValue({});
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(false);
    if (auto* m = qobject_cast<TdbTextMulti*>(w)) m->setValue({});
  }
  for (const char* n : {"tdbt_dart_sif", "tdbt_dart_naz", "tdbt_dart_sn"})
    static_cast<TdbText*>(control(QLatin1String(n)))->setValue({});
  static_cast<QCheckBox*>(control(QStringLiteral("chkb_dart_akt")))->setChecked(false);
  cbox_dart_tip->setCurrentIndex(tip_ >= 0 && tip_ < cbox_dart_tip->count() ? tip_ : -1);
  static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_gru")))->setValue(gru_);
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_knorm")))->setValue(1);
  FormBinder::SetColour(label_dart_bck, kWindowColour);
  edit_.row.clear();
  edit_.sets = article::Sets();
  edit_.adding = mode_ == Adding;
  if (mode_ == Adding && s_.profile != 63)
    static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->setValue(NextArticleCode());
  loadCombos({});
  cbox_dart_minimax->setCurrentIndex(0);
  applySections();
}

void mp_e_art1::LoadRecord() {
  const article::Record& r = edit_.row;
  binder_->Load(r);
  const QString tip = r.value(QStringLiteral("DART_TIP")).toString().trimmed();
  for (int i = 0; i < cbox_dart_tip->count() && !tip.isEmpty(); ++i)
    if (cbox_dart_tip->itemText(i).left(1).trimmed() == tip) {
      cbox_dart_tip->setCurrentIndex(i);
      break;
    }
  for (const char* f : {"spro", "dob"})
    static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_") + QLatin1String(f)))
        ->setValue(r.value(QStringLiteral("DART_") + QString::fromLatin1(f).toUpper())
                       .toString()
                       .left(10)
                       .trimmed());
  const int bck = r.value(QStringLiteral("DART_BCK")).toInt();
  FormBinder::SetColour(label_dart_bck, bck == 0 ? kWindowColour : bck);
  const float pak = r.value(QStringLiteral("DART_PAK")).toFloat();
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_pak")))->setValue(pak);
  if (s_.komadi == 1)
    static_cast<QCheckBox*>(control(QStringLiteral("chkb_dart_pak")))->setChecked(pak != 0);
  const float knorm = r.value(QStringLiteral("DART_KNORM")).toFloat();
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_knorm")))
      ->setValue(knorm == 0 ? 1.0 : double(knorm));
  const QString digits = QStringLiteral("1234567890");
  for (int i = 0; i < 10 && s_.atrib == 1; ++i)
    static_cast<TdbText*>(control(QStringLiteral("tdbt_atrib_edt") + digits[i]))
        ->setValue(r.value(QStringLiteral("DART_EDT") + digits[i]));
  if (s_.profile == 51)
    static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_pos")))
        ->setValue(r.value(QStringLiteral("DART_EDT1")).toString().left(40));
  loadCombos(r);
  applySections();
}

void mp_e_art1::refuse(const article::Refusal& r) {
  if (!r.text.isEmpty()) app().msg.MsgBox(r.text, r.style, app().appTitle);
  if (r.page >= 0 && TabOne1->isTabVisible(r.page)) TabOne1->setCurrentIndex(r.page);
  if (QWidget* w = r.field.isEmpty() ? nullptr : control(r.field); w && w->isEnabled())
    w->setFocus();
}

void mp_e_art1::Pohrani() {
  article::Record row = edit_.row;
  binder_->Store(row);
  row.insert(QStringLiteral("DART_TIP"), cbox_dart_tip->currentText().left(1));
  const auto code = [this](const char* name) {
    return static_cast<TdbText*>(control(QLatin1String(name)))->text();
  };
  row.insert(QStringLiteral("DART_SPRO"),
             sy_util::FixLen(code("tdbt_dart_spro"), 10) + code("tdbt_work_npro").left(40));
  row.insert(QStringLiteral("DART_DOB"),
             sy_util::FixLen(code("tdbt_dart_dob"), 10) + code("tdbt_work_ndob").left(40));
  row.insert(QStringLiteral("DART_BCK"), FormBinder::ColourOf(label_dart_bck));
  row.insert(
      QStringLiteral("DART_PAK"),
      s_.komadi == 1
          ? QVariant(static_cast<QCheckBox*>(control(QStringLiteral("chkb_dart_pak")))->isChecked()
                         ? 1
                         : 0)
          : static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_pak")))->value());
  const QString digits = QStringLiteral("1234567890");
  for (int i = 0; i < 10 && s_.atrib == 1; ++i)
    row.insert(QStringLiteral("DART_EDT") + digits[i],
               code(QStringLiteral("tdbt_atrib_edt%1").arg(digits[i]).toLatin1().constData()));
  if (s_.profile == 51) row.insert(QStringLiteral("DART_EDT1"), code("tdbt_dart_pos").left(40));
  if (s_.profile == 80)
    row.insert(QStringLiteral("DART_OTPADKBO"), cbox_dart_minimax->currentText());
  if (mode_ == Editing) row.insert(QStringLiteral("DART_SIF"), edit_.row.value("DART_SIF"));

  article::Refusal refusal;
  if (article::Check(*list_->ActiveConnection(), row, edit_.sets, s_, mode_ == Adding,
                     cbox_dart_tip->currentText(), &refusal) == article::Checked::Refused) {
    // What a check wrote into the record (the supplier, the catalogue text) shows at once.
    binder_->Load(row);
    refuse(refusal);
    return;
  }
  if (s_.addKat == 1)
    static_cast<TdbTextMulti*>(control(QStringLiteral("tdbt_dart_txteu")))
        ->setValue(row.value(QStringLiteral("DART_TXTEU")));
  const article::Record before = edit_.row;
  edit_.row = row;
  QString error;
  if (!article::Save(*list_, edit_, s_, &error)) {
    edit_.row = before;
    app().err.Log(Recordset::ErrDatabase, error, kModule, QStringLiteral("Pohrani"), kModule);
    return;
  }
  if (s_.profile == 15) {
    const bool added = mode_ == Adding;
    sy_util::SysLogWrite(
        QStringLiteral("DART"), app().session.user.SUSR_LOG, app().session.user.SUSR_NAZ, QString(),
        added ? QStringLiteral("ADD") : QStringLiteral("EDIT"),
        row.value(QStringLiteral("DART_SIF")).toString().trimmed(),
        added ? QStringLiteral("dodano u DART") : QStringLiteral("ispravljeno u DART"), QString());
  }
  accept();
}

void mp_e_art1::firstActivation() {
  auto* naz = control(QStringLiteral("tdbt_dart_naz"));
  auto* sif = control(QStringLiteral("tdbt_dart_sif"));
  if (naz->isEnabled()) naz->setFocus();
  if (sif->isEnabled()) sif->setFocus();
}

void mp_e_art1::keyReleaseEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) pageKey(e->key());
  SyFormDialog::keyReleaseEvent(e);
}

void mp_e_art1::pageKey(int qtKey) {
  const QString key = TabOne1->currentWidget()->property("key").toString();
  const bool add = qtKey == Qt::Key_F9 || qtKey == Qt::Key_Plus;
  if (key == QLatin1String("NORMATIV")) {
    if (add) norAdd();
    if (qtKey == Qt::Key_F4) norEdit();
    if (qtKey == Qt::Key_F8) norDel();
  } else if (key == QLatin1String("CIJENE")) {
    if (add) cijAdd();
    if (qtKey == Qt::Key_F4) cijEdit();
    if (qtKey == Qt::Key_F8) cijDel();
  }
}

void mp_e_art1::showSets() {
  const article::Sets& s = edit_.sets;
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dartdcij_webzal")))->setValue(s.webZal);
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dartdcij_webcsp")))->setValue(s.webCsp);
  static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dartdcij_webmsr")))->setValue(s.webMsr);
  TDBGrid_Nor->setRowCount(int(s.normatives.size()));
  for (int i = 0; i < s.normatives.size(); ++i) {
    const article::NormLine& l = s.normatives[i];
    setRow(TDBGrid_Nor, i,
           {QString::number(i + 1), l.art, l.nart, l.jart, l.tart,
            sy_format::Format(l.kol, QStringLiteral("###,###,##0.000###")),
            sy_format::Format(l.nc, QStringLiteral("###,###,##0.00##")),
            sy_format::Format(l.cbp, QStringLiteral("###,###,##0.00")),
            sy_format::Format(l.csp, QStringLiteral("###,###,##0.00"))});
  }
  ShowNormativeTotals();
  TDBGrid_Cij->setRowCount(int(s.prices.size()));
  for (int i = 0; i < s.prices.size(); ++i) {
    const article::Record& p = s.prices[i];
    const auto v = [&p](const char* f) { return p.value(QLatin1String(f)).toString(); };
    const auto n = [&p](const char* f, const char* fmt) {
      return sy_format::Format(p.value(QLatin1String(f)), QLatin1String(fmt));
    };
    setRow(TDBGrid_Cij, i,
           {v("DCIJ_JED"), v("DCIJ_NJED"), v("DCIJ_POR"), n("DCIJ_NC", "###,###,##0.00##"),
            n("DCIJ_CBP", "###,###,##0.00##"), n("DCIJ_CSP", "###,###,##0.00"),
            n("DCIJ_ZAL", "###,###,##0.00#")});
  }
  ShowStockTotal();
  for (const bool pdf : {false, true}) {
    const QList<article::FileRow>& files = pdf ? s.pdfs : s.pictures;
    QTableWidget* g = pdf ? TDBGrid_DPdf : TDBGrid_DImg;
    g->setRowCount(int(files.size()));
    for (int i = 0; i < files.size(); ++i) setRow(g, i, {QString::number(i + 1), files[i].path});
  }
  static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_picture")))
      ->setValue(s.pictures.isEmpty() ? QString() : s.pictures.first().path.left(120));
  showWeb();
}
