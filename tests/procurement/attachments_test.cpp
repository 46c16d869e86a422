// The attachments and the e-document link of procurement documents: the registry rows the
// save and the delete leave, in the company database and in a registry database of its own,
// the tab "&Prilozi" of the header form and the one-row dialog.
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "proctestdb.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procsave.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur3.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

class ProcAttachTest : public ProcTest {
 protected:
  void SetUp() override {
    ProcTest::SetUp();
    ctx().session.settings.TRANSMOD = 1;
    ASSERT_TRUE(sy_table::Table205(db()));
    ASSERT_TRUE(sy_table::TableByNumber(db(), 751, QString()));  // EDOK
  }

  // A registry database of its own: a second connection, which has no share in the company
  // transaction.
  void separateRegistry() {
    d->configure(registry_);
    ASSERT_TRUE(registry_.Connection_Open());
    ctx().dbRegistry = &registry_;
    ctx().session.settings.KVDATDREG = 1;
  }

  QString file(const QString& name, const QByteArray& bytes) {
    const QString p = d->t.path(name);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return p;
  }

  std::unique_ptr<Recordset> attachments(const QStringList& paths) {
    auto tmp = dreg::NewTmpDreg();
    for (const QString& p : paths)
      EXPECT_TRUE(
          dreg::WriteRow(*tmp, true, dreg::NextOrder(*tmp), p, 0, QDateTime::currentDateTime()));
    return tmp;
  }

  // One line of A1; in edit mode on the list's first row.
  bool save(Recordset* att, procdoc::Mode mode = procdoc::New,
            const std::function<void(procsave::Pohrana&)>& more = {}) {
    auto lines = procdoc::TmpRs991();
    EXPECT_TRUE(lines->AddNew());
    sy_util::RsSetDefaults(*lines);
    EXPECT_TRUE(lines->Fields(QStringLiteral("PNAB_VP")).SetValue(QStringLiteral("R")));
    EXPECT_TRUE(lines->Fields(QStringLiteral("PNAB_ART")).SetValue(QStringLiteral("A1")));
    EXPECT_TRUE(lines->Fields(QStringLiteral("PNAB_KOL")).SetValue(2.0));
    EXPECT_TRUE(lines->Update());
    if (mode == procdoc::Edit) {
      EXPECT_TRUE(list().Requery());
      list().MoveFirst();
    }
    procsave::Pohrana p;
    p.mode = mode;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("KAL");
    p.header.rbr = 1;
    p.header.dat = QDate(2024, 3, 5);
    p.header.time = QStringLiteral("10:00:00");
    p.header.par = QStringLiteral("1");
    p.header.dreg = att ? att->RecordCount() : 0;
    p.lines = lines.get();
    p.list = &list();
    p.attachments = att;
    if (more) more(p);
    return procsave::Pohrani(p);
  }

  // "file:bytes" of every registry row of document 01/KAL/1, in order.
  QStringList stored() {
    return d->column(
        "SELECT DREG_FILE || ':' || CAST(DREG_DATALEN AS VARCHAR(10)) FROM DREG2024 WHERE "
        "DREG_TIP = 'ZNAB' AND DREG_ID = '01/KAL/1' ORDER BY DREG_ORDER");
  }

  SyLibClsDataBase registry_;
};

// Saved with two files, edited to one, deleted: the registry follows each step with bare
// names and the bytes, in the company database and in a registry of its own alike.
TEST_P(ProcAttachTest, SaveEditAndDeleteKeepTheRegistryInStep) {
  for (const bool separate : {false, true}) {
    SCOPED_TRACE(separate ? "separate registry" : "company database");
    if (separate) separateRegistry();
    const QString a = file(QStringLiteral("račun.pdf"), "%PDF račun");
    const QString b = file(QStringLiteral("slika.jpg"), "JPEG");
    auto att = attachments({a, b});
    ASSERT_TRUE(save(att.get())) << shown().join(u'|').toStdString();
    EXPECT_EQ(stored(), (QStringList{"račun.pdf:11", "slika.jpg:4"}));
    EXPECT_EQ(d->scalar("SELECT ZNAB_DREG FROM ZNAB2024").toInt(), 2);
    ASSERT_TRUE(QFile::remove(a));  // the stored row no longer needs its file

    // The edit loads the list as the form does and drops the picture.
    auto loaded = dreg::NewTmpDreg();
    QString error;
    ASSERT_TRUE(
        dreg::LoadDocument(*dreg::RegistryDatabase(), "2024", "ZNAB", "01/KAL/1", *loaded, &error));
    loaded->MoveLast();
    ASSERT_TRUE(loaded->Delete());
    ASSERT_TRUE(save(loaded.get(), procdoc::Edit)) << shown().join(u'|').toStdString();
    EXPECT_EQ(stored(), QStringList{"račun.pdf:11"});
    EXPECT_EQ(d->scalar("SELECT DREG_DATABINARY FROM DREG2024").toByteArray(),
              QByteArray("%PDF račun"));

    ASSERT_TRUE(list().Requery());
    list().MoveFirst();
    ASSERT_TRUE(procsave::Obrisi(list())) << shown().join(u'|').toStdString();
    EXPECT_EQ(d->rowCount("DREG2024"), 0);
    EXPECT_EQ(d->rowCount("ZNAB2024"), 0);
  }
}

// A save that fails after its attachment step, or on a file it cannot read, leaves no
// registry row and no document; the document saved before keeps its own attachment.
TEST_P(ProcAttachTest, FailedSaveLeavesNoAttachmentRows) {
  for (const bool separate : {false, true}) {
    SCOPED_TRACE(separate ? "separate registry" : "company database");
    if (separate) separateRegistry();
    auto first = attachments({file(QStringLiteral("prvi.pdf"), "1")});
    ASSERT_TRUE(save(first.get()));
    auto att =
        attachments({file(QStringLiteral("a.pdf"), "A"), file(QStringLiteral("b.pdf"), "B")});
    const auto failAfter = [](procsave::Pohrana& p) {
      p.uz = [](DbConnection&, const procsave::Zaglavlje&, QString* why, bool* final) {
        *why = QStringLiteral("kvar nakon priloga");
        *final = true;
        return false;
      };
    };
    d->t.answers = {SyLibClsMsg::No};
    EXPECT_FALSE(save(att.get(), procdoc::Edit, failAfter));
    EXPECT_TRUE(shown().join(u'|').contains(QStringLiteral("kvar nakon priloga")));
    EXPECT_EQ(stored(), QStringList{"prvi.pdf:1"});

    // A folder is no file to attach: refused before anything is stored.
    auto folder = attachments({d->t.dataDir()});
    d->t.answers = {SyLibClsMsg::No};
    EXPECT_FALSE(save(folder.get(), procdoc::Edit));
    EXPECT_EQ(stored(), QStringList{"prvi.pdf:1"});
    EXPECT_EQ(d->rowCount("ZNAB2024"), 1);
    shown();

    ASSERT_TRUE(list().Requery());
    list().MoveFirst();
    ASSERT_TRUE(procsave::Obrisi(list()));
    EXPECT_EQ(d->rowCount("DREG2024"), 0);
  }
}

// The header keeps the e-document's number and date; once the document carries a posting
// mark, its save gives the mark to the received e-documents of that number and year that
// have none.
TEST_P(ProcAttachTest, SaveLinksTheReceivedEDocumentOfAPostedDocument) {
  const struct {
    const char* x;
    const char* broj;
    QDate issued;
    const char* fin;
  } edok[] = {{"1", "E-44", QDate(2024, 2, 1), ""},
              {"1", "E-44", QDate(2024, 2, 3), "TM/9"},
              {"1", "E-44", QDate(2023, 12, 30), ""},
              {"2", "E-44", QDate(2024, 2, 1), ""},
              {"1", "E-45", QDate(2024, 2, 1), ""}};
  int id = 0;
  for (const auto& e : edok)
    ASSERT_TRUE(d->insert("EDOK", {{"EDOK_PROFIL", "P"},
                                   {"EDOK_ID", QString::number(++id)},
                                   {"EDOK_X", e.x},
                                   {"EDOK_INTERNIBROJ", e.broj},
                                   {"EDOK_ISSUEDATE", QDateTime(e.issued, QTime(0, 0))},
                                   {"EDOK_FIN", e.fin}}));
  const auto links = [&] {
    return d->column(
        "SELECT COALESCE(EDOK_FIN, '') || '/' || COALESCE(EDOK_FINGOD, '') FROM EDOK ORDER BY "
        "AUTOID");
  };
  const auto link = [](procsave::Pohrana& p) {
    p.header.edokBroj = QStringLiteral("E-44");
    p.header.edokDatum = QDate(2024, 2, 1);
  };
  ASSERT_TRUE(save(nullptr, procdoc::New, link));
  const QVariantMap h = d->row("SELECT ZNAB_EDOK_INTERNIBROJ, ZNAB_EDOK_ISSUEDATE FROM ZNAB2024");
  EXPECT_EQ(h.value("ZNAB_EDOK_INTERNIBROJ").toString(), "E-44");
  EXPECT_EQ(tradedb::date(h.value("ZNAB_EDOK_ISSUEDATE")), QDate(2024, 2, 1));
  // Not posted: nothing is linked.
  EXPECT_EQ(links(), (QStringList{"/", "TM/9/", "/", "/", "/"}));

  ASSERT_TRUE(d->exec("UPDATE ZNAB2024 SET ZNAB_FIN = 'UR/12'"));
  ASSERT_TRUE(save(nullptr, procdoc::Edit, link)) << shown().join(u'|').toStdString();
  EXPECT_EQ(links(), (QStringList{"UR/12/2024", "TM/9/", "/", "/", "/"}));

  // Without a link the header keeps the empty date.
  ASSERT_TRUE(save(nullptr, procdoc::Edit));
  EXPECT_EQ(tradedb::date(d->scalar("SELECT ZNAB_EDOK_ISSUEDATE FROM ZNAB2024")),
            QDate(1899, 12, 30));
}

// The tab "&Prilozi" of the header form: a saved document opens with its stored attachment,
// "&Dodaj" adds a file, "&Prikaži" shows the stored one from the registry, "&Obriši" asks and
// removes; the save then stores the list. In view mode only showing is offered.
TEST_P(ProcAttachTest, HeaderFormTabAddsShowsAndRemoves) {
  auto first = attachments({file(QStringLiteral("o'brien.pdf"), "%PDF stari")});
  ASSERT_TRUE(save(first.get()));
  const QString added = file(QStringLiteral("novi.jpeg"), "JPEG novi");
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();

  na_e_ur1 form;
  DregPanel* tab = form.Prilozi;
  QList<std::pair<QByteArray, dreg::Viewer>> viewed;
  tab->OpenViewer = [&](const QString& path, dreg::Viewer v) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    viewed << std::pair{f.readAll(), v};
    return true;
  };
  tab->ChooseFiles = [&](const QString&, const QString&, const QString&, const QString&) {
    return QStringList{added};
  };
  uitest::onModal([&](QWidget*) {
    EXPECT_EQ(form.TabOne_Zaglavlje->tabText(4), QStringLiteral("&Prilozi"));
    Recordset& att = form.Attachments();
    ASSERT_EQ(att.RecordCount(), 1);
    tab->cmdb_dreg_poz_view->click();
    uitest::onModal([&](QWidget* dialog) {
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdb_dreg_file")),
                        Qt::LeftButton);
      uitest::key(Qt::Key_F2, Qt::ShiftModifier);
    });
    tab->cmdb_dreg_poz_add->click();
    ASSERT_EQ(att.RecordCount(), 2);
    EXPECT_EQ(att.Fields(QStringLiteral("DREG_ORDER")).Value().toInt(), 2);
    tab->PopUpMenuDreg_ItemClick(QStringLiteral("dreg_view"));  // the new file, from disk
    att.MoveFirst();
    d->t.answers = {SyLibClsMsg::Yes};
    tab->cmdb_dreg_poz_del->click();
    EXPECT_EQ(shown(), QStringList{"Jeste li sigurni da želite obrisati slog?"});
    EXPECT_EQ(att.RecordCount(), 1);
    form.Pohrani();
  });
  form.Isprava_Edit(list());
  ASSERT_EQ(viewed.size(), 2);
  EXPECT_EQ(viewed[0], (std::pair{QByteArray("%PDF stari"), dreg::Viewer::Pdf}));
  EXPECT_EQ(viewed[1], (std::pair{QByteArray("JPEG novi"), dreg::Viewer::Picture}));
  EXPECT_EQ(stored(), QStringList{"novi.jpeg:9"});
  EXPECT_EQ(d->scalar("SELECT ZNAB_DREG FROM ZNAB2024").toInt(), 1);

  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  na_e_ur1 viewer;
  uitest::onModal([&](QWidget*) {
    EXPECT_FALSE(viewer.Prilozi->cmdb_dreg_poz_add->isEnabled());
    EXPECT_FALSE(viewer.Prilozi->cmdb_dreg_poz_del->isEnabled());
    EXPECT_TRUE(viewer.Prilozi->cmdb_dreg_poz_view->isEnabled());
    viewer.Prilozi->Del();  // refused without a question
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(viewer.Attachments().RecordCount(), 1);
    viewer.reject();
  });
  viewer.Isprava_View(list());
}

// Attachments that cannot be read when the form opens are not lost by its save: the
// registry keeps them and the header its count.
TEST_P(ProcAttachTest, UnreadAttachmentsSurviveTheFormsSave) {
  auto first = attachments({file(QStringLiteral("prvi.pdf"), "1")});
  ASSERT_TRUE(save(first.get()));
  ASSERT_TRUE(d->exec("UPDATE ZNAB2024 SET ZNAB_TIMESTAMP = 'X'"));
  SyLibClsDataBase closed;  // a registry database that is not open
  ctx().dbRegistry = &closed;
  ctx().session.settings.KVDATDREG = 1;
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  na_e_ur1 form;
  uitest::onModal([&](QWidget*) {
    EXPECT_EQ(form.Attachments().RecordCount(), 0);
    form.Pohrani();
  });
  form.Isprava_Edit(list());
  EXPECT_EQ(shown().size(), 1);  // the failed read, and no failed save
  EXPECT_NE(d->scalar("SELECT ZNAB_TIMESTAMP FROM ZNAB2024").toString(), "X");  // saved
  ctx().session.settings.KVDATDREG = 0;
  EXPECT_EQ(stored(), QStringList{"prvi.pdf:1"});
  EXPECT_EQ(d->scalar("SELECT ZNAB_DREG FROM ZNAB2024").toInt(), 1);
}

// The one-row dialog: the order follows the list's last row, one chosen file keeps its
// folder until the save, a file is shown in the PDF viewer by its extension in any case and
// in the picture viewer otherwise, and a stored file is found by order and name.
TEST_P(ProcAttachTest, OneRowDialogAddsAndShows) {
  auto list = dreg::NewTmpDreg();
  EXPECT_EQ(na_e_ur3::SljedeciRedniBroj(*list), 1);
  ASSERT_TRUE(dreg::WriteRow(*list, true, 3, QStringLiteral("/x/a.pdf"), 0, QDateTime()));
  EXPECT_EQ(na_e_ur3::SljedeciRedniBroj(*list), 4);

  const QString scan = file(QStringLiteral("scan.PDF"), "PDF");
  na_e_ur3 w;
  w.ChooseFiles = [&](const QString&, const QString&, const QString&, const QString& filter) {
    EXPECT_FALSE(filter.contains(QStringLiteral("xml")));
    return QStringList{scan};
  };
  uitest::onModal([&](QWidget*) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dodavanje..."));
    EXPECT_EQ(w.tdbn_dreg_order->value().toInt(), 4);
    QTest::mouseClick(w.cmdb_dreg_file, Qt::LeftButton);
    uitest::key(Qt::Key_F2, Qt::ShiftModifier);
  });
  EXPECT_TRUE(w.Stavka_Add(*list, QStringLiteral("01/KAL/1")));
  ASSERT_EQ(list->RecordCount(), 2);
  EXPECT_EQ(list->Fields(QStringLiteral("DREG_FILE")).Value().toString(), scan);
  EXPECT_EQ(list->Fields(QStringLiteral("DREG_DATALEN")).Value().toInt(), 0);

  // Stored rows: two of order 1 told apart by their names, one with an apostrophe.
  auto att = attachments({file(QStringLiteral("o'hara.jpeg"), "prva"),
                          file(QStringLiteral("notes.txt"), "druga"),
                          file(QStringLiteral("racun.pdf"), "treća")});
  att->MoveFirst();
  att->MoveNext();
  ASSERT_TRUE(att->Fields(QStringLiteral("DREG_ORDER")).SetValue(1));
  ASSERT_TRUE(att->Update());
  ASSERT_TRUE(save(att.get()));
  auto loaded = dreg::NewTmpDreg();
  QString error;
  ASSERT_TRUE(dreg::LoadDocument(db(), "2024", "ZNAB", "01/KAL/1", *loaded, &error));
  ASSERT_EQ(loaded->RecordCount(), 3);
  QList<std::pair<QByteArray, dreg::Viewer>> viewed;
  for (int r = 0; r < 3; ++r) {
    na_e_ur3 e;
    e.OpenViewer = [&](const QString& path, dreg::Viewer v) {
      QFile f(path);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      viewed << std::pair{f.readAll(), v};
      return true;
    };
    uitest::onModal([&](QWidget*) {
      EXPECT_EQ(e.windowTitle(), QStringLiteral("Ispravak..."));
      QTest::mouseClick(e.cmdb_dreg_file_open, Qt::LeftButton);
      e.reject();
    });
    loaded->MoveFirst();
    for (int i = 0; i < r; ++i) loaded->MoveNext();
    EXPECT_FALSE(e.Stavka_Edit(*loaded, QStringLiteral("01/KAL/1")));
  }
  EXPECT_EQ(viewed, (QList<std::pair<QByteArray, dreg::Viewer>>{{"prva", dreg::Viewer::Picture},
                                                                {"druga", dreg::Viewer::Picture},
                                                                {"treća", dreg::Viewer::Pdf}}));
  auto empty = dreg::NewTmpDreg();
  na_e_ur3 none;
  EXPECT_FALSE(none.Stavka_Edit(*empty, QStringLiteral("01/KAL/1")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ProcAttachTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
