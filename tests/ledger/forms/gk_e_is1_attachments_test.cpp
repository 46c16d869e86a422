#include <QCheckBox>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/documents/journalentry.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/gk_e_is1_attachments.h"
#include "ledger/forms/registerforms.h"
#include "ledgerformdb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "ui/twips.h"
#include "ui/uitest.h"

namespace {

class JournalAttachmentsTest : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
  }
  // The entry TEM/15 opened for editing; then() runs while it shows and must close it.
  void edit(const std::function<void(gk_e_is1*, JournalAttachments*)>& then) {
    uitest::onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is1*>(w);
      ASSERT_NE(f, nullptr);
      auto* a = f->findChild<JournalAttachments*>();
      ASSERT_NE(a, nullptr);
      then(f, a);
      if (f->isVisible()) f->done(0);
    });
    FormRegistry::Current().Run(QStringLiteral("gk_e_is1.Isprava_Edit"),
                                {QVariant::fromValue<QObject*>(&list())});
  }
  // A file of the test's folder with the given bytes, or a one-page PDF.
  QString file(const char* name, const QByteArray& bytes = {}) {
    const QString path = d->t.path(QLatin1String(name));
    if (bytes.isEmpty()) {
      QPdfWriter pdf(path);
      QPainter p(&pdf);
      p.drawText(100, 100, QStringLiteral("Račun"));
    } else {
      QFile f(path);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    return path;
  }
  void attach(gk_e_is1* f, const QString& path) {
    Recordset& a = f->Attachments();
    ASSERT_TRUE(dreg::WriteRow(a, true, dreg::NextOrder(a), path, 0, QDateTime::currentDateTime()));
  }
  void option(const char* field, int value) {
    QString why;
    ASSERT_TRUE(ledger::OpcijeForme_Spremi(conn(), QLatin1String(field), value, &why))
        << why.toStdString();
  }
};

// Each attachment opens in the viewer its name asks for, by its last three characters.
TEST_P(JournalAttachmentsTest, ViewerByName) {
  edit([this](gk_e_is1* f, JournalAttachments*) {
    QList<dreg::Viewer> opened;
    f->Prilozi->OpenViewer = [&](const QString&, dreg::Viewer v) {
      opened << v;
      return true;
    };
    for (const char* name : {"racun.xml", "scan.PDF", "slika.jpeg"}) attach(f, file(name, "x"));
    Recordset& a = f->Attachments();
    for (a.MoveFirst(); !a.Eof(); a.MoveNext()) f->Prilozi->View();
    EXPECT_EQ(opened,
              QList<dreg::Viewer>({dreg::Viewer::Xml, dreg::Viewer::Pdf, dreg::Viewer::Picture}));
    f->done(0);
  });
}

// With the preview option on, the attachments tab shows the current PDF beside the list; the
// divider's place is stored at once; deleting the last attachment hides the viewer.
TEST_P(JournalAttachmentsTest, PreviewAndDivider) {
  option("DOBR_CHIZT", 1);
  edit([this](gk_e_is1* f, JournalAttachments* a) {
    const QString path = file("a.pdf");
    attach(f, path);
    f->TabOne_Zaglavlje->setCurrentWidget(a->ElasticOne_Prilozi);
    EXPECT_TRUE(f->Prilozi->TDBGrid_DReg->isVisible());
    EXPECT_EQ(a->Shown(), path);
    EXPECT_EQ(a->PDFWebView21_Dreg->document()->pageCount(), 1);
    EXPECT_FALSE(a->PDFWebView21_Dreg->isHidden());
    Q_EMIT a->ElasticOne_Prilozi->splitterMoved(300, 1);
    d->t.answers = {SyLibClsMsg::Yes};
    f->Prilozi->Del();
    EXPECT_EQ(f->Attachments().RecordCount(), 0);
    EXPECT_TRUE(a->PDFWebView21_Dreg->isHidden());
    EXPECT_TRUE(a->Shown().isEmpty());
    f->done(0);
  });
  const int stored = ledger::OpcijeForme_Ucitaj(conn()).chanv;
  EXPECT_GT(stored, 0);
  // The stored place is applied when the tab is shown again.
  edit([this, stored](gk_e_is1* f, JournalAttachments* a) {
    EXPECT_EQ(int(f->tdbn_kvfinisp_chanv->toDouble()), stored);
    attach(f, file("c.pdf"));
    f->resize(1200, 800);
    f->TabOne_Zaglavlje->setCurrentWidget(a->ElasticOne_Prilozi);
    QCoreApplication::processEvents();
    EXPECT_NEAR(a->ElasticOne_Prilozi->sizes().value(0),
                sy_twips::ToPixels(a->ElasticOne_Prilozi, stored), 2);
    f->done(0);
  });
}

// Removing a.pdf after the save leaves b.pdf stored with its own bytes; the stored copy the
// preview shows is a private file, not one of the program's folder.
TEST_P(JournalAttachmentsTest, RemovedAttachmentKeepsTheOther) {
  QByteArray b;
  edit([&](gk_e_is1* f, JournalAttachments*) {
    attach(f, file("a.pdf", "%PDF-a bytes"));
    const QString path = file("b.pdf");
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    b = in.readAll();
    attach(f, path);
    ASSERT_TRUE(f->Pohrani()) << shown().join('|').toStdString();
  });
  option("DOBR_CHIZT", 1);
  edit([&](gk_e_is1* f, JournalAttachments* a) {
    ASSERT_EQ(f->Attachments().RecordCount(), 2);
    f->Attachments().MoveFirst();
    d->t.answers = {SyLibClsMsg::Yes};
    f->Prilozi->Del();
    f->TabOne_Zaglavlje->setCurrentWidget(a->ElasticOne_Prilozi);
    EXPECT_TRUE(a->Shown().contains("DREGFILE")) << a->Shown().toStdString();
    EXPECT_FALSE(a->Shown().startsWith(QCoreApplication::applicationDirPath()));
    ASSERT_TRUE(f->Pohrani()) << shown().join('|').toStdString();
  });
  EXPECT_EQ(d->column("SELECT DREG_FILE FROM DREG2024 WHERE DREG_ID = 'TEM/15'"),
            QStringList{"b.pdf"});
  const QVariantMap row = d->row("SELECT DREG_DATABINARY FROM DREG2024 WHERE DREG_ID = 'TEM/15'");
  EXPECT_EQ(row.value("DREG_DATABINARY").toByteArray(), b);
}

// Scanning is offered on the tab and in its menu, and runs only after the header check.
TEST_P(JournalAttachmentsTest, ScanAsksTheHeaderFirst) {
  edit([this](gk_e_is1* f, JournalAttachments*) {
    EXPECT_FALSE(f->Prilozi->cmdb_dreg_poz_addscan->isHidden());
    EXPECT_EQ(f->Prilozi->cmdb_dreg_poz_addscan->text(), "&Dodaj skeniranjem");
    f->tdbn_fzgp_rbr->setValue(0);
    shown();
    f->Prilozi->AddScan();
    EXPECT_EQ(shown(), QStringList{"Obvezan je ispravan unos rednog broja isprave."});
    EXPECT_EQ(f->Attachments().RecordCount(), 0);
    f->done(0);
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, JournalAttachmentsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
