#include "app/forms/sylibfrmcompanyrecent.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/forms/sylibfrmcompanycreate.h"
#include "app/forms/sylibfrmcompanyopen.h"
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "app/forms/sylibfrmcompanyrecentedit.h"
#include "app/prints/sylibfrmcompanyprint.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/twips.h"

namespace {

const char* const kLetters[] = {"Sve", "A", "B", "C", "Č", "Ć", "D",  "DŽ", "Đ", "E",  "F",
                                "G",   "H", "I", "J", "K", "L", "LJ", "M",  "N", "NJ", "O",
                                "P",   "R", "S", "Š", "T", "U", "V",  "Z",  "Ž"};

// Shows the stored provider code by the engine's name, and never a password.
class ShownAs : public QStyledItemDelegate {
 public:
  ShownAs(bool password, QObject* parent) : QStyledItemDelegate(parent), password_(password) {}
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    if (password_) return value.toString().isEmpty() ? QString() : QStringLiteral("*********");
    return company_recent::ProviderCaption(value.toString());
  }

 private:
  bool password_;
};

// Shows a window modally and waits until it is closed.
void showModal(QWidget* w) {
  w->setWindowModality(Qt::ApplicationModal);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->show();
  while (w->isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

SyLibFrmCompanyRecent::SyLibFrmCompanyRecent(const QString& strPath, QWidget* parent)
    : QDialog(parent), folder_(strPath), menu_(new syLibClsPopUpMenu(this)) {
  setObjectName(QStringLiteral("SyLibFrmCompanyRecent"));
  setWindowTitle(QStringLiteral("Izbor firme (") + QDir::toNativeSeparators(strPath) +
                 QStringLiteral("/Recents.dat)"));
  auto* box = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  tabone_lista = new QTabBar(this);
  tabone_lista->setObjectName(QStringLiteral("tabone_lista"));
  tabone_lista->addTab(QStringLiteral("&Produkcija"));
  tabone_lista->addTab(QStringLiteral("&Arhiva"));
  left->addWidget(tabone_lista);
  tdbg_recent = new SyGrid(this);
  tdbg_recent->setObjectName(QStringLiteral("tdbg_recent"));
  left->addWidget(tdbg_recent, 1);
  box->addLayout(left, 1);

  auto* letters = new QGridLayout;
  letters->setSpacing(1);
  for (int i = 0; i < 31; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(kLetters[i]), this);
    b->setObjectName(QStringLiteral("cmdb_abceda"));
    b->setProperty("Index", i);
    b->setAutoDefault(false);
    b->setMaximumWidth(40);
    letters->addWidget(b, i, 0);
    connect(b, &QPushButton::clicked, this, [this, b] { ApplyLetter(b->text()); });
  }
  box->addLayout(letters);

  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdFilter = button("cmdFilter", QStringLiteral("&Filter"));
  cmdFilter->setToolTip(QStringLiteral("Uključi/isključi filtriranje podataka"));
  cmdFilter->setProperty("Tag", QStringLiteral("filter_off"));
  QPushButton* print = button("cmdPrint", QStringLiteral("&Ispiši"));
  QPushButton* nova = button("cmdNew", QStringLiteral("&Nova..."));
  buttons->addWidget(form_parts::HelpButton(this));
  QPushButton* browse = button("cmdBrowse", QStringLiteral("&Istraži..."));
  buttons->addStretch(1);
  QPushButton* cancel = button("cmdOdustani", QStringLiteral("&Odustani"));
  cmdUredu = button("cmdUredu", QStringLiteral("&U redu"));
  box->addLayout(buttons);

  connect(cmdFilter, &QPushButton::clicked, this, &SyLibFrmCompanyRecent::cmdFilter_Click);
  connect(print, &QPushButton::clicked, this, &SyLibFrmCompanyRecent::cmdPrint_Click);
  connect(nova, &QPushButton::clicked, this, &SyLibFrmCompanyRecent::cmdNew_Click);
  connect(browse, &QPushButton::clicked, this, &SyLibFrmCompanyRecent::cmdBrowse_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdUredu, &QPushButton::clicked, this, &SyLibFrmCompanyRecent::cmdUredu_Click);
  connect(tabone_lista, &QTabBar::currentChanged, this, &SyLibFrmCompanyRecent::ApplyTab);
  connect(tdbg_recent, &QAbstractItemView::doubleClicked, this,
          &SyLibFrmCompanyRecent::cmdUredu_Click);
  connect(tdbg_recent, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(tdbg_recent, rs_.get(), 3); });
  connect(tdbg_recent->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &SyLibFrmCompanyRecent::sortBy);
  connect(menu_, &syLibClsPopUpMenu::ItemClick, this, &SyLibFrmCompanyRecent::menuItem);
  tdbg_recent->installEventFilter(this);
  tdbg_recent->viewport()->installEventFilter(this);

  rs_ = company_recent::ReadList(company_, folder_);
  if (!rs_) rs_ = std::make_unique<Recordset>();
  tdbg_recent->setRecordset(rs_.get());
  tdbg_recent->setColumns(
      {{QString(), QString(), 300},
       {QStringLiteral("Firma"), QStringLiteral("TMP_RECENT_NAZ"), 3000},
       {QStringLiteral("Izvor podataka"), QStringLiteral("TMP_RECENT_DATASOURCE"), 3000},
       {QStringLiteral("Putanja"), QStringLiteral("TMP_RECENT_PATH"), 3000},
       {QStringLiteral("Vrsta baze podataka"), QStringLiteral("TMP_RECENT_PROVIDER"), 2200},
       {QStringLiteral("InitCatalog"), QStringLiteral("TMP_RECENT_INITCATALOG"), 1500},
       {QStringLiteral("Korisničko ime"), QStringLiteral("TMP_RECENT_USERNAME"), 1200},
       {QStringLiteral("Lozinka"), QStringLiteral("TMP_RECENT_PASSWORD"), 1200},
       {QStringLiteral("Arhiva"), QStringLiteral("TMP_RECENT_ARHIVA"), 700},
       {QStringLiteral("Def."), QStringLiteral("TMP_RECENT_DEF"), 600}});
  tdbg_recent->setItemDelegateForColumn(4, new ShownAs(false, this));
  tdbg_recent->setItemDelegateForColumn(7, new ShownAs(true, this));

  const QStringList keys = {QStringLiteral("open_conn"),   QString(),
                            QStringLiteral("add_conn"),    QStringLiteral("edit_conn"),
                            QStringLiteral("del_conn"),    QString(),
                            QStringLiteral("save_conn"),   QString(),
                            QStringLiteral("filter_conn"), QString(),
                            QStringLiteral("print_conn"),  QString(),
                            QStringLiteral("new_conn"),    QStringLiteral("find_conn")};
  const QStringList captions = {QStringLiteral("&Otvori izabranu konekciju"),
                                QString(),
                                QStringLiteral("&Dodaj novu konekciju"),
                                QStringLiteral("&Uredi izabranu konekcije"),
                                QStringLiteral("&Obriši izabranu konekciju"),
                                QString(),
                                QStringLiteral("&Pohrani popis konekcija"),
                                QString(),
                                QStringLiteral("&Uključi/isključi filter"),
                                QString(),
                                QStringLiteral("&Ispiši popis konekcija"),
                                QString(),
                                QStringLiteral("&Nova..."),
                                QStringLiteral("&Istraži...")};
  for (int i = 0; i < keys.size(); ++i)
    menu_->AddItem(keys[i], captions[i],
                   keys[i].isEmpty() ? syLibClsPopUpMenu::Separator : syLibClsPopUpMenu::Text);

  resize(1100, 600);
  sy_util::SetFormHeightTw(this, sy_util::ScreenSizeTw(this).height() - 420);
  sy_cont::FormStyle(this);
  sy_util::FormCenterTop(this);
  ApplyTab(0);
  refreshOk();
}

SyLibFrmCompanyRecent::~SyLibFrmCompanyRecent() {
  tdbg_recent->setRecordset(nullptr);
}

QString SyLibFrmCompanyRecent::dwCompanyRecent(const QString& strPath) {
  SyLibFrmCompanyRecent f(strPath, QApplication::activeWindow());
  f.exec();
  QApplication::processEvents();
  return f.Result();
}

void SyLibFrmCompanyRecent::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  tdbg_recent->setFocus();
}

void SyLibFrmCompanyRecent::refreshOk() {
  cmdUredu->setEnabled(rs_->RecordCount() > 0);
}

void SyLibFrmCompanyRecent::cmdUredu_Click() {
  if (rs_->RecordCount() == 0 || rs_->Eof() || rs_->Bof()) return;
  result_ = rs_->Fields(QStringLiteral("TMP_RECENT_NAZ")).Value().toString();
  accept();
}

void SyLibFrmCompanyRecent::cmdNew_Click() {
  const QString name = SyLibFrmCompanyCreate::dwCompanyCreate(folder_);
  if (name.isEmpty()) return;
  result_ = name;
  accept();
}

void SyLibFrmCompanyRecent::cmdBrowse_Click() {
  const QString name = SyLibFrmCompanyOpen::dwCompanyOpen(folder_);
  if (name.isEmpty()) return;
  result_ = name;
  accept();
}

void SyLibFrmCompanyRecent::cmdFilter_Click() {
  if (cmdFilter->property("Tag").toString() == QLatin1String("filter_off")) {
    tdbg_recent->setFilterBar(true);
    cmdFilter->setProperty("Tag", QStringLiteral("filter_on"));
  } else {
    tdbg_recent->setFilterBar(false);
    cmdFilter->setProperty("Tag", QStringLiteral("filter_off"));
    sy_util::GridClearFilter(tdbg_recent, rs_.get());
  }
  tdbg_recent->setFocus();
}

void SyLibFrmCompanyRecent::cmdPrint_Click() {
  syLibFrmCompanyPrint print(ListPrintSettings::FromApp(),
                             QDir(folder_).filePath(QStringLiteral("Recents.dat")), this);
  showModal(&print);
}

void SyLibFrmCompanyRecent::ApplyTab(int tab) {
  if (tab == appliedTab_) return;
  appliedTab_ = tab;
  rs_->SetFilter(company_recent::TabFilter(tab));
  refreshOk();
}

void SyLibFrmCompanyRecent::ApplyLetter(const QString& letter) {
  rs_->SetFilter(company_recent::LetterFilter(appliedTab_, letter));
  refreshOk();
}

void SyLibFrmCompanyRecent::AddConnection() {
  if (SyLibFrmCompanyRecentEdit::dwCompanyRecentAdd(*rs_)) SaveConnections();
  refreshOk();
}

void SyLibFrmCompanyRecent::EditConnection() {
  if (rs_->RecordCount() == 0) return;
  if (SyLibFrmCompanyRecentEdit::dwCompanyRecentEdit(*rs_)) SaveConnections();
}

void SyLibFrmCompanyRecent::DeleteConnection() {
  if (rs_->RecordCount() == 0 || rs_->Eof() || rs_->Bof()) return;
  if (!sy_util::AskWithRowRed(tdbg_recent, [] {
        return app().msg.MsgBox(
                   QStringLiteral("Ova operacija briše konekciju na bazu podataka.\r\nBaza "
                                  "podataka se ne briše.\r\nJeste li sigurni da želite obrisati "
                                  "konekcije na bazu podataka?"),
                   SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                   app().appTitle) == SyLibClsMsg::Yes;
      }))
    return;
  rs_->Delete();
  rs_->MoveNext();
  if (rs_->Eof()) rs_->MoveLast();
  SaveConnections();
  refreshOk();
}

void SyLibFrmCompanyRecent::SaveConnections() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool saved = company_recent::SaveList(*rs_, company_, folder_, &error);
  QApplication::restoreOverrideCursor();
  if (!saved) app().msg.MsgBox(error, 48, app().appTitle);
}

void SyLibFrmCompanyRecent::menuItem(const QString& key) {
  if (key == QLatin1String("open_conn"))
    cmdUredu_Click();
  else if (key == QLatin1String("add_conn"))
    AddConnection();
  else if (key == QLatin1String("edit_conn"))
    EditConnection();
  else if (key == QLatin1String("del_conn"))
    DeleteConnection();
  else if (key == QLatin1String("save_conn"))
    SaveConnections();
  else if (key == QLatin1String("filter_conn"))
    cmdFilter_Click();
  else if (key == QLatin1String("print_conn"))
    cmdPrint_Click();
  else if (key == QLatin1String("new_conn"))
    cmdNew_Click();
  else if (key == QLatin1String("find_conn"))
    cmdBrowse_Click();
}

void SyLibFrmCompanyRecent::sortBy(int column) {
  const QString field = tdbg_recent->columns().value(column).dataField;
  if (field.isEmpty()) return;
  sortAscending_ = !(column == sortColumn_ && sortAscending_);
  sortColumn_ = column;
  rs_->SetSort(field + (sortAscending_ ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
}

bool SyLibFrmCompanyRecent::eventFilter(QObject* watched, QEvent* e) {
  if (watched == tdbg_recent->viewport() && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    menu_->PopupMenu(tdbg_recent);
    return true;
  }
  if (watched == tdbg_recent && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !shift) {
      cmdUredu_Click();
      return true;
    }
    const QString typed = k->text();
    if (!shift && !typed.isEmpty() && typed.at(0).unicode() >= 32 && !tdbg_recent->filterBar() &&
        rs_->RecordCount() > 0) {
      company_recent::QuickSearch(*rs_, typed.left(1), lastKey_);
      lastKey_ = typed.left(1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}
