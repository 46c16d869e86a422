#include "articles/forms/mp_e_ean0.h"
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
    OkCancel(this, box, [this] { Confirm(); });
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
  OkCancel(this, box, [this] { Confirm(); });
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
