#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableWidget>

#include "articles/forms/gridfooter.h"
#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art2.h"
#include "articles/forms/mp_e_art3.h"
#include "articles/forms/mp_e_art4.h"
#include "articles/forms/mp_e_ean0.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sylibclsmsg.h"
#include "ui/shellhelpers.h"
#include "ui/sylibclspopupmenu.h"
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

bool mp_e_art1::confirmDelete(const QString& question) {
  return app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

void mp_e_art1::norDel() {
  const int row = current(TDBGrid_Nor, edit_.sets.normatives.size());
  if (row < 0 || !confirmDelete(QStringLiteral("Jeste li sigurni da želite obrisati poziciju?")))
    return;
  edit_.sets.normatives.removeAt(row);
  showSets();
  TDBGrid_Nor->setFocus();
}

void mp_e_art1::ShowNormativeTotals() {
  const article::NormativeTotals t = article::TotalsOf(edit_.sets.normatives);
  const QString money = QStringLiteral("###,###,##0.00");
  TDBGrid_Nor_Footer->setText(5, sy_format::Format(t.kol, QStringLiteral("###,###,##0.000000")));
  TDBGrid_Nor_Footer->setText(6, sy_format::Format(t.nc, money));
  TDBGrid_Nor_Footer->setText(7, sy_format::Format(t.cbp, money));
  TDBGrid_Nor_Footer->setText(8, sy_format::Format(t.csp, money));
}

void mp_e_art1::ShowStockTotal() {
  TDBGrid_Cij_Footer->setText(6, sy_format::Format(article::StockTotal(edit_.sets.prices),
                                                   QStringLiteral("General Number")));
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
  if (row < 0 ||
      !confirmDelete(QStringLiteral("Jeste li sigurni da želite obrisati cijenu iz cjenika?")))
    return;
  edit_.sets.prices.removeAt(row);
  edit_.sets.updatePrices = true;
  showSets();
  TDBGrid_Cij->setFocus();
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
  QTableWidget* g = pdf ? TDBGrid_DPdf : TDBGrid_DImg;
  if (files.isEmpty()) {
    QApplication::beep();
    return;
  }
  const int row = current(g, files.size());
  if (row < 0 || !confirmDelete(QStringLiteral("Jeste li sigurni da želite obrisati slog?")))
    return;
  files.removeAt(row);
  showSets();
  g->setFocus();
}

void mp_e_art1::buildFileMenus() {
  for (const bool pdf : {false, true}) {
    auto* menu = new syLibClsPopUpMenu(this);
    const QString p = pdf ? QStringLiteral("dpdf_") : QStringLiteral("dimg_");
    menu->AddItem(p + QStringLiteral("add"), QStringLiteral("&Dodaj novu datoteku"));
    menu->AddItem(p + QStringLiteral("view"), QStringLiteral("&Prikaži izabranu datoteku"));
    menu->AddItem(p + QStringLiteral("del"), QStringLiteral("&Izbriši izabranu datoteku"));
    menu->AddItem(p + QStringLiteral("up"), QStringLiteral("&Pomakni izabranu datoteku gore"));
    menu->AddItem(p + QStringLiteral("down"), QStringLiteral("&Pomakni izabranu datoteku dolje"));
    QTableWidget* g = pdf ? TDBGrid_DPdf : TDBGrid_DImg;
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, menu, [this, menu] { menu->PopupMenu(this); });
    if (pdf) {
      PopUpMenuDPdf = menu;
      connect(menu, &syLibClsPopUpMenu::ItemClick, this, &mp_e_art1::PopUpMenuDPdf_ItemClick);
    } else {
      PopUpMenuDimg = menu;
      connect(menu, &syLibClsPopUpMenu::ItemClick, this, &mp_e_art1::PopUpMenuDimg_ItemClick);
    }
  }
}

void mp_e_art1::PopUpMenuDimg_ItemClick(const QString& key) {
  fileMenu(false, key);
}

void mp_e_art1::PopUpMenuDPdf_ItemClick(const QString& key) {
  fileMenu(true, key);
}

void mp_e_art1::fileMenu(bool pdf, const QString& key) {
  const QString p = pdf ? QStringLiteral("dpdf_") : QStringLiteral("dimg_");
  if (!key.startsWith(p)) return;
  const QString action = key.mid(p.size());
  if (action == QLatin1String("add")) fileAdd(pdf);
  if (action == QLatin1String("view")) fileView(pdf);
  if (action == QLatin1String("del")) fileDel(pdf);
  if (action == QLatin1String("up")) fileMove(pdf, -1);
  if (action == QLatin1String("down")) fileMove(pdf, 1);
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
