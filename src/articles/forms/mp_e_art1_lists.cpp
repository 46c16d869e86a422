#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableWidget>

#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art2.h"
#include "articles/forms/mp_e_art3.h"
#include "articles/forms/mp_e_art4.h"
#include "articles/forms/mp_e_ean0.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/shellhelpers.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

// The sub-lists of the article form: each button opens its line editor on the working set
// and shows the set again; the article's save stores them.

namespace {

int current(QTableWidget* g, qsizetype count) {
  const int row = g->currentRow();
  return row >= 0 && row < count ? row : -1;
}

}  // namespace

void mp_e_art1::norAdd() {
  mp_e_art3::Stavka_Add(edit_.sets.normatives, cbox_dart_tip->currentText().startsWith('K'));
  showSets();
}

void mp_e_art1::norEdit() {
  mp_e_art3::Stavka_Edit(edit_.sets.normatives, current(TDBGrid_Nor, edit_.sets.normatives.size()),
                         cbox_dart_tip->currentText().startsWith('K'));
  showSets();
}

void mp_e_art1::norDel() {
  const int row = current(TDBGrid_Nor, edit_.sets.normatives.size());
  if (row < 0) return;
  edit_.sets.normatives.removeAt(row);
  showSets();
}

void mp_e_art1::cijAdd() {
  const QString code = static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text();
  const QString por = static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_por")))->text();
  if (mp_e_art4::Stavka_Add(code, por, edit_.sets.prices)) edit_.sets.updatePrices = true;
  showSets();
}

void mp_e_art1::cijEdit() {
  const QString code = static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text();
  if (mp_e_art4::Stavka_Edit(code, edit_.sets.prices,
                             current(TDBGrid_Cij, edit_.sets.prices.size())))
    edit_.sets.updatePrices = true;
  showSets();
}

void mp_e_art1::cijDel() {
  const int row = current(TDBGrid_Cij, edit_.sets.prices.size());
  if (row < 0) return;
  edit_.sets.prices.removeAt(row);
  edit_.sets.updatePrices = true;
  showSets();
}

void mp_e_art1::fileAdd(bool pdf) {
  mp_e_art2::Stavka_Add(pdf ? 2 : 1, pdf ? edit_.sets.pdfs : edit_.sets.pictures);
  showSets();
}

void mp_e_art1::fileView(bool pdf) {
  const QList<article::FileRow>& files = pdf ? edit_.sets.pdfs : edit_.sets.pictures;
  const int row = current(pdf ? TDBGrid_DPdf : TDBGrid_DImg, files.size());
  if (row < 0) return;
  const article::FileRow& f = files[row];
  QString path = f.path;
  if (f.len > 0) {
    // The stored content goes to a file of the program's TEMP folder for the viewer.
    const QString code = edit_.row.value(QStringLiteral("DART_SIF")).toString().trimmed();
    const DbFirstRow r = QueryFirstRow(
        *list_->ActiveConnection(),
        QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = ? AND DIMG_PUT = ?"),
        {pdf ? article::PdfKey(code) : code, f.path});
    if (!r.found()) return;
    QDir().mkpath(app().dataDir + QStringLiteral("/TEMP"));
    path = app().dataDir +
           (pdf ? QStringLiteral("/TEMP/DPDFFILE.TMP") : QStringLiteral("/TEMP/DIMGFILE.TMP"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(r.value(0).toByteArray()) < 0) {
      app().err.Log(
          55, out.errorString(), QStringLiteral("mp_e_art1"),
          pdf ? QStringLiteral("cmdb_dpdf_poz_view") : QStringLiteral("cmdb_dimg_poz_view"),
          QStringLiteral("mp_e_art1"));
      return;
    }
  } else if (!QFileInfo::exists(path)) {
    return;
  }
  if (pdf)
    sy_util::OpenPdf(path);
  else
    sy_util::ShellOtvori(path);
}

void mp_e_art1::fileDel(bool pdf) {
  QList<article::FileRow>& files = pdf ? edit_.sets.pdfs : edit_.sets.pictures;
  const int row = current(pdf ? TDBGrid_DPdf : TDBGrid_DImg, files.size());
  if (row < 0) return;
  files.removeAt(row);
  showSets();
}

void mp_e_art1::fileMove(bool pdf, int by) {
  QList<article::FileRow>& files = pdf ? edit_.sets.pdfs : edit_.sets.pictures;
  QTableWidget* g = pdf ? TDBGrid_DPdf : TDBGrid_DImg;
  const int row = current(g, files.size());
  if (row < 0 || row + by < 0 || row + by >= files.size()) return;
  files.swapItemsAt(row, row + by);
  showSets();
  g->setCurrentCell(row + by, 0);
}

void mp_e_art1::eanList() {
  mp_e_ean0::Form_Init(static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text(),
                       edit_.sets.eans, true);
}

void mp_e_art1::katList() {
  mp_e_ean0::Form_Init(static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text(),
                       edit_.sets.kats, false);
  static_cast<TdbTextMulti*>(control(QStringLiteral("tdbt_dart_txteu")))
      ->setValue(article::CatalogueText(
          static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_kat")))->text(),
          edit_.sets.kats));
}
