#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/builtforms.h"
#include "app/forms/sylibfrmcompanyrecent.h"
#include "app/mdistatusbar.h"
#include "codes/sy_password.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "forms_fixture.h"
#include "schema/sy_table.h"
#include "shellfixture.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"
#include "ui/syformdialog.h"
#include "weighbridge/reckoning/odvaga.h"

namespace {

// The test program's screen is 1366 x 768 (main.cpp). The window lies on it, and so does
// every button of it that is shown, not hidden by the window's own edge.
void expectFits(QWidget* w) {
  const QRect screen = w->screen()->availableGeometry();
  const QString name = w->objectName() + QLatin1Char(' ') + w->windowTitle();
  ASSERT_EQ(screen.size(), QSize(1366, 768));
  // The offscreen platform draws a thin frame without a title bar: a usual one is allowed for.
  QRect outer = w->frameGeometry();
  if (!w->isMaximized() && w->geometry().top() - outer.top() < 30)
    outer.setSize(w->size() + QSize(8, 34));
  EXPECT_TRUE(screen.contains(outer)) << name.toStdString() << " at " << outer.x() << ","
                                      << outer.y() << " " << outer.width() << "x" << outer.height();
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(w)) continue;
    // Inside a scrolled page a button is reached by scrolling.
    bool scrolled = false;
    for (QWidget* p = b->parentWidget(); p && p != w && !scrolled; p = p->parentWidget())
      scrolled = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
    if (scrolled) continue;
    const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
    EXPECT_TRUE(w->rect().contains(r))
        << name.toStdString() << ": " << b->objectName().toStdString() << " "
        << b->text().toStdString();
  }
}

void addUser(const QString& login, const QString& password) {
  ASSERT_TRUE(app().dbCompany->Connection().exec(
      QStringLiteral("INSERT INTO SUSR (SUSR_LOG, SUSR_PAS, SUSR_NAZ, SUSR_TYP, SUSR_PRR, "
                     "SUSR_PRW, SUSR_PRD, SUSR_AKT) VALUES (?, ?, ?, 0, 1, 1, 1, 0)"),
      {login, sy_password::Hash(password), login}))
      << app().dbCompany->Connection().lastError().toStdString();
}

using ScreenFitTest = ShellFixture;

TEST_F(ScreenFitTest, EveryShellDialogFitsASmallScreen) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
      return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
    });
  });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(companyOpen());
  expectFits(w);

  // The company chooser and the wizard it opens; cancelling the wizard asks first.
  // Ok: the open company is closed first.
  t.answers = {SyLibClsMsg::Ok, SyLibClsMsg::Yes};
  onDialog([&](QWidget* chooser) {
    ASSERT_EQ(chooser->objectName(), QStringLiteral("SyLibFrmCompanyRecent"))
        << chooser->windowTitle().toStdString();
    expectFits(chooser);
    onDialog([&](QWidget* wizard) {
      expectFits(wizard);
      for (int step = 0; step < 4; ++step) {
        click(wizard, "cmdNaprijed");
        expectFits(wizard);
      }
    });
    click(chooser, "cmdNew");
    click(chooser, "cmdUredu");
  });
  select([&] { action(QStringLiteral("mnuFirma_Izbor"))->trigger(); });

  ASSERT_TRUE(companyOpen());
  addUser(QStringLiteral("ana"), QStringLiteral("tajna"));
  app().session.user.SUSR_LOG = QStringLiteral("ana");

  QStringList seen;
  for (const char* entry :
       {"mnuFirma_PoslovnaGodina_PromjenaGodine", "mnuFirma_PoslovnaGodina_PromjenaRazdoblja",
        "mnuAlati_KorPostavke", "mnuAlati_SysPostavke", "mnuAlati_ChangePassword",
        "mnuPomoc_Rokovnik", "mnuPomoc_Kalendar", "mnuPomoc_Oprogramu"}) {
    onDialog([&](QWidget* d) {
      seen << d->objectName();
      expectFits(d);
      if (d->objectName() != QLatin1String("sy_optsys")) return;
      // The inner tabs of a page fill it rather than a strip of it.
      auto* outer = uitest::child<QTabWidget>(d, QStringLiteral("TabOne_opt"));
      for (const char* name : {"TabOne_fin", "TabOne_trg"}) {
        auto* inner = uitest::child<QTabWidget>(d, QLatin1String(name));
        form_parts::FocusOn(inner);
        QApplication::processEvents();
        EXPECT_GT(inner->height(), outer->height() * 3 / 4)
            << name << " " << inner->height() << " of " << outer->height();
      }
    });
    action(QString::fromLatin1(entry))->trigger();
  }
  EXPECT_EQ(seen.size(), 8) << seen.join(' ').toStdString();

  // The login dialog, from the user panel.
  bool login = false;
  onDialog([&](QWidget* d) {
    login = true;
    expectFits(d);
  });
  QTest::mouseClick(w->StatusBar()->Panel(QStringLiteral("us")), Qt::LeftButton);
  EXPECT_TRUE(login);
}

// A company name far longer than the status bar leaves the window and its panels on the
// screen: the panel cuts the text and keeps it whole as its tool tip.
TEST_F(ScreenFitTest, ALongCompanyNameDoesNotWidenTheWindow) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  const QString name = QString(300, QChar(u'Ž'));
  sy_util::StatusBarText(QStringLiteral("nf"), name);
  QApplication::processEvents();
  expectFits(w);
  EXPECT_LE(w->frameGeometry().width(), 1366);
  EXPECT_TRUE(w->StatusBar()->PanelText(QStringLiteral("nf")).contains(name));
  for (const char* key : {"nf", "tg", "rk", "us", "td", "tv"}) {
    QWidget* p = w->StatusBar()->Panel(QString::fromLatin1(key));
    const QRect r(p->mapTo(w, QPoint(0, 0)), p->size());
    EXPECT_TRUE(w->rect().contains(r)) << key;
  }
}

// Every window a call shows: checked against the screen when it appears, its save keys tried
// on every page, its list's add command run once (so the edit form behind a list is checked
// too), then closed. Windows of the call's own, so nothing waits for a user.
class WindowWatch : public QObject {
 public:
  WindowWatch(TestContext& t, QWidget* main) : t_(t), main_(main) {
    qApp->installEventFilter(this);
  }
  ~WindowWatch() override { qApp->removeEventFilter(this); }

  // Runs the call and waits until every window it opened is closed again.
  void run(const std::function<void()>& call) {
    call();
    EXPECT_TRUE(QTest::qWaitFor([this] { return open_.isEmpty(); }, 20000))
        << "windows left open: " << seen.join(' ').toStdString();
  }

  QStringList seen;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow() || w == main_ || open_.contains(w)) return false;
    if (w->windowType() != Qt::Dialog && w->windowType() != Qt::Window) return false;
    open_ << w;
    QPointer<QWidget> alive(w);
    QTimer::singleShot(0, this, [this, alive] { visit(alive); });
    return false;
  }

 private:
  void visit(QPointer<QWidget> w) {
    if (!w) return;
    ++depth_;
    seen << w->objectName();
    QApplication::processEvents();
    if (w) expectFits(w);
    if (w) trySaveKeys(w);
    if (w && depth_ < 3) openAdd(w);
    if (w && w->isVisible()) {
      if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->done(QDialog::Rejected);
      else
        w->close();
    }
    --depth_;
    open_.removeAll(w.data());
    open_.removeAll(nullptr);
  }

  // Shift+F2 on each page of a form with pages reaches its save: the save tells a refusal
  // (the form is new and empty) or closes the form.
  void trySaveKeys(QPointer<QWidget> w) {
    const bool saves = w->findChild<QPushButton*>(QStringLiteral("cmdb_uredu")) ||
                       w->findChild<QPushButton*>(QStringLiteral("cmdUredu")) ||
                       w->findChild<QAction*>(QStringLiteral("tbok"));
    if (!qobject_cast<SyFormDialog*>(w.data()) || !saves) return;
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
      for (int i = 0; i < tabs->count() && w && w->isVisible(); ++i) {
        QWidget* field = nullptr;
        for (QWidget* c : tabs->widget(i)->findChildren<QWidget*>())
          if (c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar*>(c)) {
            field = c;
            break;
          }
        if (!field) continue;
        form_parts::FocusOn(field);
        tabs->setCurrentIndex(i);
        const size_t told = t_.messages.size();
        QTest::keyClick(field, Qt::Key_F2, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_TRUE(!w || !w->isVisible() || t_.messages.size() > told)
            << w->objectName().toStdString() << ": Shift+F2 did nothing on page "
            << tabs->tabText(i).toStdString();
      }
    }
  }

  void openAdd(QPointer<QWidget> w) {
    for (const char* name : {"cmdb_isprava_add", "cmdb_sta_add", "cmdb_dodaj", "cmdb_poz_add"}) {
      auto* b = w->findChild<QPushButton*>(QLatin1String(name));
      if (b && b->isVisibleTo(w) && b->isEnabled()) {
        b->click();
        return;
      }
    }
  }

  TestContext& t_;
  QWidget* main_;
  QList<QWidget*> open_;
  int depth_ = 0;
};

// The names of the form registry, the list dialogs with a prefix of their own.
std::vector<std::string> registeredNames() {
  FormRegistry r;
  RegisterBuiltForms(r);
  std::vector<std::string> names;
  for (const QString& n : r.Names()) names.push_back(n.toStdString());
  for (const QString& n : r.ListDialogNames()) names.push_back("list:" + n.toStdString());
  return names;
}

// A business unit "01" with its scale "1", two partners and an unloading place, and one weighing
// note of this year on it, so the notes list can add and the weighing dialogs have a note to weigh.
// The notes of the scale are left open in notes; returns the note's AUTOID.
qint64 addWeighingNote(Recordset& notes) {
  SyLibClsDataBase& db = *app().dbCompany;
  EXPECT_TRUE(vaga_odv::Tables(db) && sy_table::Table003(db));
  DbConnection& c = db.Connection();
  for (const char* sql :
       {"INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('01', 'Silos')",
        "INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) VALUES ('01', '1', "
        "'Vaga')",
        "INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB, PART_AKT) VALUES "
        "('100', 'OPG Horvat', '12345678901', 0), ('200', 'Žitar d.o.o.', '', 0)",
        "INSERT INTO VAGADIST (VAGADIST_SIF, VAGADIST_NAZ) VALUES ('S1', 'Silos 1')"})
    EXPECT_TRUE(c.exec(QString::fromUtf8(sql))) << sql << " " << c.lastError().toStdString();
  EXPECT_TRUE(notes.Open(vaga_odv::ListSql(vaga_odv::Tab::All, false), db,
                         {QStringLiteral("01"), QStringLiteral("1")}))
      << notes.LastError().toStdString();
  const QDate today = QDate::currentDate();
  vaga_odv::Record note = {{"VAGADODV_JED", "01"},
                           {"VAGADODV_ISP", "1"},
                           {"VAGADODV_RBR", 1},
                           {"VAGADODV_DAT", today},
                           {"VAGADODV_VRI", QDateTime(QDate(1899, 12, 30), QTime(7, 15))},
                           {"VAGADODV_ART", "1"},
                           {"VAGADODV_ROD", today.year()},
                           {"VAGADODV_REG1TRA", "OS-123-AB"},
                           {"VAGADODV_REG2TRA", "OS-456-CD"},
                           {"VAGADODV_VOZTRA", "Ivan Horvat"}};
  for (const char* role : {"VLA", "ISP", "PRI", "TRA"}) {
    note.insert(QStringLiteral("VAGADODV_PAR") + QLatin1String(role),
                role[0] == 'P' ? "200" : "100");
    note.insert(QStringLiteral("VAGADODV_PARN") + QLatin1String(role),
                role[0] == 'P' ? "Žitar d.o.o." : "OPG Horvat");
  }
  const codelist::Result r = vaga_odv::SaveHeader(notes, note, vaga_odv::Mode::Add, std::nullopt);
  EXPECT_EQ(r.status, codelist::Result::Saved)
      << r.error.toStdString() << " " << r.refusal.text.toStdString();
  return notes.Fields(QStringLiteral("AUTOID")).Value().toLongLong();
}

// The arguments a form that needs a caller's context is opened with here; rows holds what
// the form works on.
QVariantList argumentsOf(const QString& name, Recordset& rows) {
  const auto one = [&name](const char* form) { return name.startsWith(QLatin1String(form)); };
  if (one("vaga_e_odvage2.") || one("vaga_e_odvage3.")) {
    const qint64 id = addWeighingNote(rows);
    return {QVariant::fromValue<QObject*>(&rows), id, QVariant()};
  }
  if (one("mp_e_part71.") || one("mp_e_part72.") || one("mp_e_part91.")) {
    // A partner list on its one partner.
    SyLibClsDataBase& db = *app().dbCompany;
    EXPECT_TRUE(db.Connection().exec(QStringLiteral(
        "INSERT INTO PART (PART_SIF, PART_NAZ, PART_AKT) VALUES ('100', 'OPG Horvat', 0)")));
    EXPECT_TRUE(rows.Open(QStringLiteral("SELECT * FROM PART"), db))
        << rows.LastError().toStdString();
    return {QVariant::fromValue<QObject*>(&rows)};
  }
  if (one("gk_e_is1.")) {
    // The year's journal entries on their one entry.
    SyLibClsDataBase& db = *app().dbCompany;
    const QString year = app().company->CompanyGod;
    EXPECT_TRUE(sy_table::Table101(db) && sy_table::Table201(db) && sy_table::Table202(db));
    EXPECT_TRUE(db.Connection().exec(
        QStringLiteral("INSERT INTO FZGP%1 (FZGP_ISP, FZGP_RBR, FZGP_DAT, FZGP_STA) VALUES "
                       "('TEM', 1, ?, 0)")
            .arg(year),
        {QDate(year.toInt(), 1, 2)}))
        << db.Connection().lastError().toStdString();
    EXPECT_TRUE(rows.Open(QStringLiteral("SELECT * FROM FZGP") + year, db))
        << rows.LastError().toStdString();
    return {QVariant::fromValue<QObject*>(&rows)};
  }
  if (one("pr_e_pis1.")) {
    // The year's auxiliary documents (none): a new offer, or the form on an empty list.
    SyLibClsDataBase& db = *app().dbCompany;
    const QString year = app().company->CompanyGod;
    EXPECT_TRUE(sy_table::Table235(db) && sy_table::Table236(db));
    EXPECT_TRUE(rows.Open(QStringLiteral("SELECT * FROM ZPIS") + year, db))
        << rows.LastError().toStdString();
    return {1, QVariant::fromValue<QObject*>(&rows)};
  }
  if (one("inv_r_inv") || one("inv_e_isp1.") || one("inv_e_import")) {
    // An inventory of the year, open.
    SyLibClsDataBase& db = *app().dbCompany;
    const QString year = app().company->CompanyGod;
    const QDateTime day(QDate(year.toInt(), 6, 30), QTime(0, 0));
    EXPECT_TRUE(sy_table::Table243(db) && sy_table::Table244(db) && sy_table::Table260(db));
    EXPECT_TRUE(db.Connection().exec(
        QStringLiteral("INSERT INTO ZINV%1 (ZINV_JED, ZINV_RBR, ZINV_DAT, ZINV_KRPROOD, "
                       "ZINV_KRPRODO, ZINV_STA) VALUES ('01', 1, ?, ?, ?, 0)")
            .arg(year),
        {day, day, day}))
        << db.Connection().lastError().toStdString();
    return {5, QStringLiteral("01"), 1, day.date(), QString()};
  }
  // The print-form and document-kind settings of the weighing notes.
  if (name == QLatin1String("mp_e_obr") || name == QLatin1String("rk_e_set"))
    return {QStringLiteral("VAGAODV")};
  return {};
}

// What opens no window of its own here, and why.
const std::map<std::string, const char*> kNoWindow = {
    {"mnuPomoc_SupportTeamViewer", "starts an outside program"},
    {"mnuPomoc_SupportAnyDesk", "starts an outside program"},
    {"mnuPomoc_History", "shows the history file in the system's text viewer"},
    {"mp_e_art5.Stavka_Add", "needs its caller's working rows of an article"},
    {"mp_e_art5.Stavka_Edit", "needs its caller's working rows of an article"},
    {"mp_e_art6.Stavka_Add", "needs its caller's working rows of an article"},
    {"mp_e_art6.Stavka_Edit", "needs its caller's working rows of an article"},
    {"mp_e_art92.Form_Init", "needs its caller's articles"},
    {"mp_e_cij94.Form_Init", "needs its caller's price rows joined with their articles"},
    {"mla_a_list1", "needs its caller's line set"},
    {"sy_dbexport.Form_Init", "needs its caller's rows"},
    {"inv_e_isp3.Stavka_Size", "needs its caller's line of an inventory"},
    // The edit of a list's current row is the dialog of its add, checked under that name.
    {"list:mp_e_art1.Stavka_Edit", "an edit"},
    {"list:mp_e_art1.Stavka_DartDcij_Edit", "an edit"},
    {"list:mp_e_dsif1.Stavka_Edit", "an edit"},
    {"list:mp_e_jmj1.Stavka_BrSif_Edit", "an edit"},
    {"list:mp_e_part1.Stavka_Edit", "an edit"},
};

class RegisteredFormFits : public ShellFixture,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(RegisteredFormFits, OnASmallScreenWithItsButtonsInReach) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
      return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
    });
  });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(companyOpen());
  const QString name = QString::fromStdString(GetParam());
  WindowWatch watch(t, w);
  Recordset list;
  Recordset rows;
  // The notes and settlement lists add in the unit of the first scale.
  if (name == QLatin1String("vaga_e_odvage0") || name.startsWith(QLatin1String("vaga_e_obr")))
    addWeighingNote(rows);
  // The password change is for a user of the company's own.
  if (name == QLatin1String("sy_cpass")) {
    addUser(QStringLiteral("ana"), QStringLiteral("tajna"));
    app().session.user.SUSR_LOG = QStringLiteral("ana");
  }
  const QVariantList args = argumentsOf(name, rows);
  watch.run([&] {
    if (name.startsWith(QLatin1String("list:"))) {
      const auto* dialog = w->Registry().ListDialogOf(name.mid(5));
      ASSERT_NE(dialog, nullptr);
      (*dialog)(list, QString());
    } else {
      w->Registry().Run(name, args);
    }
  });
  if (kNoWindow.count(GetParam()) == 0) {
    EXPECT_FALSE(watch.seen.isEmpty()) << "no window opened";
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegisteredFormFits, ::testing::ValuesIn(registeredNames()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
