#include "ledger/forms/gk_e_is1_attachments.h"

#include <QCheckBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/documents/journalentry.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

JournalAttachments::JournalAttachments(gk_e_is1* form)
    : QObject(form), form_(form), document_(new QPdfDocument(this)) {
  setObjectName(QStringLiteral("JournalAttachments"));
  DregPanel* panel = form->Prilozi;
  panel->ViewerFor = dreg::ViewerFor;
  panel->EnableScan([form] { return form->Zaglavlje_Provjera(); });

  QTabWidget* tabs = form->TabOne_Zaglavlje;
  const int index = tabs->indexOf(panel);
  const QString caption = tabs->tabText(index);
  tabs->removeTab(index);
  ElasticOne_Prilozi = new QSplitter(Qt::Horizontal);
  ElasticOne_Prilozi->setObjectName(QStringLiteral("ElasticOne_Prilozi"));
  ElasticOne_Prilozi->setChildrenCollapsible(false);
  ElasticOne_Prilozi->addWidget(panel);
  // The tab hid the panel while it was not its current page.
  panel->show();
  PDFWebView21_Dreg = new QPdfView(ElasticOne_Prilozi);
  PDFWebView21_Dreg->setObjectName(QStringLiteral("PDFWebView21_Dreg"));
  PDFWebView21_Dreg->setPageMode(QPdfView::PageMode::MultiPage);
  PDFWebView21_Dreg->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  PDFWebView21_Dreg->setDocument(document_);
  PDFWebView21_Dreg->hide();
  ElasticOne_Prilozi->addWidget(PDFWebView21_Dreg);
  tabs->insertTab(index, ElasticOne_Prilozi, caption);

  connect(tabs, &QTabWidget::currentChanged, this, [this](int i) {
    if (form_->TabOne_Zaglavlje->widget(i) == ElasticOne_Prilozi) tabShown();
  });
  connect(&form->Attachments(), &Recordset::currentChanged, this, [this] {
    if (form_->TabOne_Zaglavlje->currentWidget() == ElasticOne_Prilozi && previewOn()) Preview();
  });
  connect(panel, &DregPanel::changed, this, &JournalAttachments::showViewer);
  connect(ElasticOne_Prilozi, &QSplitter::splitterMoved, this, &JournalAttachments::dividerMoved);
}

bool JournalAttachments::previewOn() const {
  return form_->chkb_kvfinisp_chizt->isChecked();
}

void JournalAttachments::showViewer() {
  // The viewer shows exactly while there is something to show.
  const bool on = previewOn() && form_->Attachments().RecordCount() > 0;
  PDFWebView21_Dreg->setVisible(on);
  if (!on) {
    document_->close();
    shown_.clear();
    previewed_.clear();
  }
}

void JournalAttachments::tabShown() {
  showViewer();
  // The page is laid out after the tab changed: the stored place is applied then.
  QTimer::singleShot(0, this, [this] {
    const int stored = int(form_->tdbn_kvfinisp_chanv->toDouble());
    if (stored <= 0 || PDFWebView21_Dreg->isHidden()) return;
    applying_ = true;
    const int left = sy_twips::ToPixels(ElasticOne_Prilozi, stored);
    const int total = qMax(ElasticOne_Prilozi->width(), left + 1);
    ElasticOne_Prilozi->setSizes({left, total - left});
    applying_ = false;
  });
  if (shown_.isEmpty() && previewOn()) Preview();
}

void JournalAttachments::Preview() {
  Recordset& list = form_->Attachments();
  if (!previewOn() || list.RecordCount() == 0 || list.Eof() || list.Bof()) return;
  const QString file = list.Fields(QStringLiteral("DREG_FILE")).Value().toString();
  const int order = list.Fields(QStringLiteral("DREG_ORDER")).Value().toInt();
  const QString record = QString::number(order) + QLatin1Char('/') + file;
  if (record == previewed_ && !shown_.isEmpty()) return;
  const QString id =
      ledger::IdIsprave(form_->tdbt_fzgp_isp->text(), qint32(form_->tdbn_fzgp_rbr->toDouble()));
  const QString path =
      dreg::FileToShow(QStringLiteral("FZGP"), id, order, file,
                       list.Fields(QStringLiteral("DREG_DATALEN")).Value().toInt());
  previewed_ = record;
  if (path.isEmpty()) return;
  PDFWebView21_Dreg->show();
  if (document_->load(path) == QPdfDocument::Error::None) shown_ = path;
}

void JournalAttachments::dividerMoved(int pos) {
  if (applying_ || !app().dbCompany) return;
  const int twips = int(sy_twips::FromPixels(ElasticOne_Prilozi, pos));
  form_->tdbn_kvfinisp_chanv->setValue(twips);
  QString why;
  if (!ledger::OpcijeForme_Spremi(app().dbCompany->Connection(), QStringLiteral("DOBR_CHANV"),
                                  twips, &why))
    app().err.Log(0, why, QStringLiteral("gk_e_is1"), QStringLiteral("ElasticOne_Prilozi_Resize"),
                  QStringLiteral("gk_e_is1"));
}
