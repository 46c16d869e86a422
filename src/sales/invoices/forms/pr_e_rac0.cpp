#include "sales/invoices/forms/pr_e_rac0.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "core/appcontext.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/invoicedocument.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/sylibclspopupmenu.h"

using doclist::Guard;
using form_parts::Named;

namespace {

// The commands of the register this program has; the others are offered greyed.
const QStringList kAvailable = {QStringLiteral("add"),    QStringLiteral("edit"),
                                QStringLiteral("view"),   QStringLiteral("lock"),
                                QStringLiteral("unlock"), QStringLiteral("refresh")};

// The status lamp of a cell of ZPRO_STA.
QIcon lamp(const QColor& c) {
  QPixmap p(12, 12);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(c);
  painter.setPen(c.darker());
  painter.drawEllipse(1, 1, 10, 10);
  return QIcon(p);
}

// Paints the register's cells as the form says.
class Painter : public SyGridDelegate {
 public:
  Painter(SyGrid* grid, const pr_e_rac0* form) : SyGridDelegate(grid), grid_(grid), form_(form) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    SyGridDelegate::initStyleOption(option, index);
    const QString f = grid_->recordsetModel()->columnField(index.column());
    if (const std::optional<int> back = form_->Pozadina(index.row(), f))
      option->backgroundBrush = sy_color::ToQColor(*back);
    if (const std::optional<QString> t = form_->Tekst(index.row(), f)) {
      option->text = *t;
      if (f.compare(QLatin1String("ZPRO_STA"), Qt::CaseInsensitive) == 0) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon =
            lamp(*t == QLatin1String("u obradi") ? QColor(0, 170, 0) : QColor(200, 0, 0));
      }
    }
  }

 private:
  SyGrid* grid_;
  const pr_e_rac0* form_;
};

}  // namespace

pr_e_rac0::pr_e_rac0(const QString& form, QWidget* parent)
    : DocListForm(salesinv::Family, QStringLiteral("pr_e_rac0"), parent), form_(form) {
  setWindowTitle(QStringLiteral("RAČUNI"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  box->addWidget(Toolbar1);
  auto* filters = new QGridLayout;
  lcbox_filter_isp = Named<QLabel>(this, "lcbox_filter_isp");
  lcbox_filter_isp->setText(QStringLiteral("Isprava (filter):"));
  lcbox_filter_raz = Named<QLabel>(this, "lcbox_filter_raz");
  lcbox_filter_raz->setText(QStringLiteral("Razdoblje (filter):"));
  filters->addWidget(lcbox_filter_isp, 0, 1);
  filters->addWidget(lcbox_filter_raz, 0, 2);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  int column = 0;
  for (QComboBox* c : {cbox_filter_jed, cbox_filter_isp, cbox_filter_raz}) {
    c->setFont(fixed);
    filters->addWidget(c, 1, column++);
  }
  box->addLayout(filters);
  auto* row = new QHBoxLayout;
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  box->addLayout(row, 1);
  const auto button = [&](const char* name, const char* caption, QHBoxLayout* pair = nullptr) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    if (pair)
      pair->addWidget(b, caption[0] == 'v' ? 0 : 1);
    else
      buttons->addWidget(b);
    return b;
  };
  const auto withArrow = [&](const char* name, const char* arrow, const char* caption,
                             QPushButton** main, QPushButton** drop) {
    auto* pair = new QHBoxLayout;
    *main = button(name, caption, pair);
    *drop = button(arrow, "v", pair);
    (*drop)->setMaximumWidth(24);
    buttons->addLayout(pair);
  };
  cmdb_isprava_add = button("cmdb_isprava_add", "&Dodaj [F9]");
  cmdb_isprava_edit = button("cmdb_isprava_edit", "&Ispravi [F4]");
  cmdb_isprava_del = button("cmdb_isprava_del", "&Obriši [F8]");
  cmdb_isprava_view = button("cmdb_isprava_view", "&Uvid [F3]");
  withArrow("cmdb_isprava_clone", "cmdb_isprava_clone_add", "&Kloniraj [F2]", &cmdb_isprava_clone,
            &cmdb_isprava_clone_add);
  cmdb_isprava_storno = button("cmdb_isprava_storno", "&Storniraj");
  cmdb_isprava_fr_b2c = button("cmdb_isprava_fr_b2c", "Fiskalizacija računa 1.0 (B2C)");
  withArrow("cmdb_isprava_eracun", "cmdb_isprava_eracun_add", "&Slanje eRačuna (B2B,B2G)",
            &cmdb_isprava_eracun, &cmdb_isprava_eracun_add);
  withArrow("cmdb_isprava_print", "cmdb_isprava_print_add", "&Ispiši [F5]", &cmdb_isprava_print,
            &cmdb_isprava_print_add);
  cmdb_isprava_addfin = button("cmdb_isprava_addfin", ">&Knjiženje u FIN");
  cmdb_isprava_editfin = button("cmdb_isprava_editfin", ">&Ispravak temeljnice u FIN");
  cmdb_isprava_delfin = button("cmdb_isprava_delfin", ">&Brisanje temeljnice u FIN");
  cmdb_isprava_racun = button("cmdb_isprava_racun", ">&Kreiraj račun iz računa");
  cmdb_isprava_intrastat = button("cmdb_isprava_intrastat", ">&Kreiraj intrastat ispravu");
  cmdb_isprava_lock = button("cmdb_isprava_lock", "&Zaključaj ispravu");
  cmdb_isprava_unlock = button("cmdb_isprava_unlock", "&Otključaj ispravu");
  buttons->addStretch(1);
  buildCommands();
  buildMenus();
  TDBGrid1->setItemDelegate(new Painter(TDBGrid1, this));
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &pr_e_rac0::SortirajPo);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, list_.get(), 3); });
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

pr_e_rac0::~pr_e_rac0() = default;

void pr_e_rac0::buildCommands() {
  const SessionSettings& s = app().session.settings;
  connect(cmdb_isprava_add, &QPushButton::clicked, this, &pr_e_rac0::Isprava_Add);
  connect(cmdb_isprava_edit, &QPushButton::clicked, this, &pr_e_rac0::Isprava_Edit);
  connect(cmdb_isprava_view, &QPushButton::clicked, this, &pr_e_rac0::Isprava_View);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &pr_e_rac0::Isprava_View);
  connect(cmdb_isprava_lock, &QPushButton::clicked, this, [this] { Isprava_Stanje(1); });
  connect(cmdb_isprava_unlock, &QPushButton::clicked, this, [this] { Isprava_Stanje(0); });
  // Their commands come with the invoice's save, prints, postings and e-invoices.
  for (QPushButton* b :
       {cmdb_isprava_del, cmdb_isprava_clone, cmdb_isprava_clone_add, cmdb_isprava_storno,
        cmdb_isprava_fr_b2c, cmdb_isprava_eracun, cmdb_isprava_eracun_add, cmdb_isprava_print,
        cmdb_isprava_print_add, cmdb_isprava_addfin, cmdb_isprava_editfin, cmdb_isprava_delfin,
        cmdb_isprava_racun, cmdb_isprava_intrastat})
    b->setEnabled(false);
  cmdb_isprava_intrastat->setVisible(true);
  (void)s;

  const auto action = [this](const char* key, const char* caption, bool enabled = true) {
    QAction* a = Toolbar1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(key));
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, [this, a] { Toolbar1_ButtonClick(a->objectName()); });
    return a;
  };
  action("tbclose", "Zatvori");
  action("tbfilter_off", "Filter");
  action("tbsetup", "Postavke", FormRegistry::Current().Has(QStringLiteral("rk_e_set")));
  action("tbdesign", "Obrasci", FormRegistry::Current().Has(QStringLiteral("mp_e_obr")));
  action("tbfirst", "|<");
  action("tbprevious", "<");
  action("tbnext", ">");
  action("tblast", ">|");
  action("tbcispurh", "Fiskalizacija", false);
  action("tbexport", "Izvoz", false);
  action("tbhelp", "Pomoć", false);
}

void pr_e_rac0::buildMenus() {
  const SessionSettings& s = app().session.settings;
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->setObjectName(QStringLiteral("PopUpMenu1"));
  for (const salesinv::MenuItem& m :
       salesinv::Izbornik(s.DCFG_FIS_FIS == 1, s.FIRMAEDITEL == 1, s.FIRMAB2BERACUN == 1,
                          s.TRGPESTICIDI == 1, kAvailable))
    PopUpMenu1->AddItem(m.key, m.caption,
                        m.separator ? syLibClsPopUpMenu::Separator : syLibClsPopUpMenu::Text,
                        m.greyed ? syLibClsPopUpMenu::Greyed : syLibClsPopUpMenu::Enabled);
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &pr_e_rac0::PopUpMenu1_ItemClick);
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  // The drop-down menus of the buttons; their commands are not in the program yet.
  const auto menu = [this](const char* name, const QStringList& captions) {
    auto* m = new syLibClsPopUpMenu(this);
    m->setObjectName(QLatin1String(name));
    for (int i = 0; i < captions.size(); ++i)
      if (captions[i] == QLatin1String("-"))
        m->AddItem({}, {}, syLibClsPopUpMenu::Separator);
      else
        m->AddItem(QString::number(i), captions[i], syLibClsPopUpMenu::Text,
                   syLibClsPopUpMenu::Greyed);
    return m;
  };
  ptmenu_clone_add =
      menu("ptmenu_clone_add", {QStringLiteral("Kloniraj ispravu u TEKUĆU poslovnu godinu"),
                                QStringLiteral("Kloniraj ispravu u SLIJEDEĆU poslovnu godinu")});
  QStringList eracun;
  for (const salesinv::MenuItem& m : salesinv::Izbornik(false, false, false, false, {}))
    if (m.key.startsWith(QLatin1String("eracun_"))) eracun << m.caption;
  ptmenu_eracun_add = menu("ptmenu_eracun_add", eracun);
  ptmenu_print_add = menu(
      "ptmenu_print_add",
      form_ == QLatin1String("RACKOM")
          ? QStringList{QStringLiteral("Ispiši račun"), QStringLiteral("Ispiši zamjenski račun"),
                        QStringLiteral("Ispiši izjavu o prijeboju (kompenzaciju)"),
                        QStringLiteral("-"), QStringLiteral("Pošalji zamjenski račun kao eRačun"),
                        QStringLiteral("-"), QStringLiteral("Ispiši uplatnicu"),
                        QStringLiteral("Ispiši etikete deklaracija")}
          : QStringList{QStringLiteral("Ispiši račun"), QStringLiteral("Ispiši uplatnicu"),
                        QStringLiteral("Ispiši etikete deklaracija")});
}

void pr_e_rac0::gridColumns() {
  const SessionSettings& s = app().session.settings;
  const QString amount = QStringLiteral("###,###,##0.00;;#;#");
  const QString day = QStringLiteral("dd.mm.yyyy");
  const auto col = [](const char* caption, const char* f, double w, const QString& format = {}) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), w);
    c.numberFormat = format;
    if (!format.isEmpty() && format != QLatin1String("dd.mm.yyyy"))
      c.alignment = SyGridColumn::AlignRight;
    return c;
  };
  TDBGrid1->setRecordset(list_.get());
  TDBGrid1->setColumns({col("JED.", "ZPRO_JED", 600),
                        col("ISP.", "ZPRO_ISP", 500),
                        col("BROJ", "ZPRO_RBR", 800),
                        col("DATUM", "ZPRO_DAT", 1100, day),
                        col("PARTNER", "ZPRO_PAR", 900),
                        col("NAZIV PARTNERA", "ZPRO_NPAR", 2500),
                        col("DAT.ISPORUKE", "ZPRO_DDVO", 1100, day),
                        col("VRSTA PLAĆANJA", "ZPRO_VPL", 1500),
                        col("IZNOS", "ZPRO_VSP", 1400, amount),
                        col("PLAĆENO", "ZPRO_IZNPLA", 1400, amount),
                        col("AVANS", "ZPRO_AVANS", 1400, amount),
                        col("STATUS", "ZPRO_STA", 1100),
                        col("BOJA", "ZPRO_COLOR", 600),
                        col("eRAČUN STATUS", "ZPRO_ERSTATUS", 1500),
                        col("JIR", "ZPRO_JIR", 2000),
                        col("ZKI", "ZPRO_ZASTKOD", 2000),
                        col("REOBR.", "ZPRO_OPNNZD", 600),
                        col("FIN", "ZPRO_FIN", 1000),
                        col("NAPOMENA", "ZPRO_NAP", 2500),
                        col("KORISNIK", "ZPRO_USR", 1000)});
  TDBGrid1->setLayoutKey(QStringLiteral("ZPRO"), salesinv::ZproTable());
  // The settings decide over what a stored layout shows.
  for (int i = 0; i < TDBGrid1->columnCount(); ++i) {
    SyGridColumn c = TDBGrid1->columns().at(i);
    const QString f = c.dataField.toUpper();
    if (f == QLatin1String("ZPRO_DAT") || f == QLatin1String("ZPRO_DDVO")) c.numberFormat = day;
    if (f == QLatin1String("ZPRO_VSP") || f == QLatin1String("ZPRO_IZNPLA") ||
        f == QLatin1String("ZPRO_AVANS"))
      c.numberFormat = amount;
    if (f == QLatin1String("ZPRO_IZNPLA")) c.visible = s.DCFG_TRG_NAPLATARAC == 1;
    if (f == QLatin1String("ZPRO_JIR") || f == QLatin1String("ZPRO_ZASTKOD"))
      c.visible = s.DCFG_FIS_FIS == 1;
    if (f == QLatin1String("ZPRO_OPNNZD")) c.visible = s.DCFG_POS_OPNNZD == 1;
    if (f == QLatin1String("ZPRO_ERSTATUS")) c.visible = true;
    if (f == QLatin1String("ZPRO_BF") || f == QLatin1String("ZPRO_RF") ||
        f == QLatin1String("ZPRO_DI") || f == QLatin1String("ZPRO_DIA"))
      c.visible = false;
    if (!(c == TDBGrid1->columns().at(i))) TDBGrid1->setColumn(i, c);
  }
  TDBGrid1->verticalHeader()->setDefaultSectionSize(qMax(1, app().options.TDBGRID_ROWHEIGHT / 15));
}

void pr_e_rac0::Form_Init(const QString& form) {
  if (!sy_util::CheckPravoPristup(QLatin1String(salesinv::Right))) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = salesinv::TabliceOk();
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  Pripremi(form, QApplication::activeWindow())->exec();
}

std::unique_ptr<pr_e_rac0> pr_e_rac0::Pripremi(const QString& form, QWidget* parent) {
  auto f = std::make_unique<pr_e_rac0>(form, parent);
  f->fillFilters(salesinv::IspraveFiltera());
  f->gridColumns();
  f->defaultFilters(form);
  f->oznake_ = salesinv::OznakeBoja();
  return f;
}

void pr_e_rac0::firstActivation() {
  DocListForm::firstActivation();
}

QString pr_e_rac0::field(const char* name) const {
  return tradedb::text(list_->Fields(QLatin1String(name)).Value());
}

std::optional<int> pr_e_rac0::Pozadina(int row, const QString& f) const {
  const Recordset& l = *list_;
  const auto value = [&](const char* name) {
    return l.ValueAt(row, l.FieldIndex(QLatin1String(name)));
  };
  if (f.compare(QLatin1String("ZPRO_ERSTATUS"), Qt::CaseInsensitive) == 0)
    if (const std::optional<int> c = salesinv::BojaStatusa(tradedb::text(value("ZPRO_ERSTATUS"))))
      return c;
  if (f.compare(QLatin1String("ZPRO_COLOR"), Qt::CaseInsensitive) == 0 && !oznake_.isEmpty()) {
    const auto mark = oznake_.constFind(QString::number(tradedb::whole(value("ZPRO_COLOR"))));
    if (mark != oznake_.constEnd()) return *mark;
  }
  return salesinv::BojaRetka(tradedb::whole(value("ZPRO_COLOR")));
}

std::optional<QString> pr_e_rac0::Tekst(int row, const QString& f) const {
  const Recordset& l = *list_;
  if (f.compare(QLatin1String("ZPRO_STA"), Qt::CaseInsensitive) == 0) {
    const int sta = tradedb::whole(l.ValueAt(row, l.FieldIndex(f)));
    return sta == 1 ? QStringLiteral("zaključan") : QStringLiteral("u obradi");
  }
  if (f.compare(QLatin1String("ZPRO_COLOR"), Qt::CaseInsensitive) == 0 &&
      tradedb::whole(l.ValueAt(row, l.FieldIndex(f))) == 0)
    return QString();
  return std::nullopt;
}

void pr_e_rac0::SortirajPo(int column) {
  sy_util::GridSortBy(TDBGrid1, *list_, column);
}

bool pr_e_rac0::IspravaPostoji() {
  return Postoji();
}

bool pr_e_rac0::ProvjeraFiskaliziran() {
  if (!IspravaPostoji() || app().session.settings.DCFG_FIS_FIS != 1 ||
      field("ZPRO_JIR").trimmed().isEmpty())
    return false;
  app().msg.MsgBox(QStringLiteral("\r\n*** RAČUN JE VEĆ FISKALIZIRAN! ***\r\n"),
                   SyLibClsMsg::Exclamation, QString());
  return true;
}

bool pr_e_rac0::ProvjeraEracun() {
  if (!IspravaPostoji() || field("ZPRO_ERID").trimmed().isEmpty()) return false;
  app().msg.MsgBox(QStringLiteral("\r\n*** RAČUN JE PRETVOREN U E-RAČUN!***\r\n"),
                   SyLibClsMsg::Exclamation, QString());
  return true;
}

void pr_e_rac0::Isprava_Add() {
  if (!guards({Guard::WriteRight})) return;
  pr_e_rac1 form(this);
  form.Isprava_Add(*list_, form_, filterCode(cbox_filter_jed, 4), filterCode(cbox_filter_isp, 3));
  TDBGrid1->viewport()->update();
}

void pr_e_rac0::Isprava_Edit() {
  if (!IspravaPostoji() || ProvjeraFiskaliziran() || ProvjeraEracun()) return;
  if (!guards({Guard::OwnerWrite, Guard::InPeriod, Guard::NotLocked, Guard::NotPosted})) return;
  pr_e_rac1 form(this);
  form.Isprava_Edit(*list_, form_);
  TDBGrid1->viewport()->update();
}

void pr_e_rac0::Isprava_EditBezProvjera() {
  if (!IspravaPostoji() || !guards({Guard::OwnerWrite, Guard::NotPosted})) return;
  pr_e_rac1 form(this);
  form.Isprava_Edit(*list_, form_);
  TDBGrid1->viewport()->update();
}

void pr_e_rac0::Isprava_View() {
  if (!IspravaPostoji()) return;
  pr_e_rac1 form(this);
  form.Isprava_View(*list_, form_);
}

void pr_e_rac0::Isprava_Stanje(int state) {
  if (!IspravaPostoji()) return;
  if (state == 1) {
    if (!guards({Guard::OwnerWrite})) return;
    forEachSelected([this] { setState(1); });
    return;
  }
  if (!guards({Guard::OwnerWrite}) || ProvjeraFiskaliziran() ||
      !guards({Guard::InPeriod, Guard::NotPosted, Guard::UnlockRight}))
    return;
  setState(0);
  TDBGrid1->viewport()->update();
}

void pr_e_rac0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add")) return Isprava_Add();
  if (key == QLatin1String("edit")) return Isprava_Edit();
  if (key == QLatin1String("view")) return Isprava_View();
  if (key == QLatin1String("lock")) return Isprava_Stanje(1);
  if (key == QLatin1String("unlock")) return Isprava_Stanje(0);
  if (key == QLatin1String("refresh")) return OsvjeziPopis();
}

void pr_e_rac0::filterBar(bool on) {
  for (QComboBox* c : {cbox_filter_jed, cbox_filter_isp, cbox_filter_raz}) c->setEnabled(!on);
  TDBGrid1->setFilterBar(on);
  if (!on) {
    for (int i = 0; i < TDBGrid1->columnCount(); ++i) TDBGrid1->setFilterText(i, QString());
    const RsBookmark at = list_->Bookmark();
    list_->SetFilter(QString());
    list_->SetBookmark(at);
  }
  if (QAction* a = Toolbar1->findChild<QAction*>(on ? QStringLiteral("tbfilter_off")
                                                    : QStringLiteral("tbfilter_on")))
    a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
}

void pr_e_rac0::Toolbar1_ButtonClick(const QString& key) {
  Recordset& l = *list_;
  if (key == QLatin1String("tbclose")) return reject();
  if (key == QLatin1String("tbfilter_off")) return filterBar(true);
  if (key == QLatin1String("tbfilter_on")) return filterBar(false);
  if (key == QLatin1String("tbsetup") && sy_util::CheckPravoAdmin()) {
    FormRegistry::Current().Run(QStringLiteral("rk_e_set"), {form_});
    return defaultFilters(form_);
  }
  if (key == QLatin1String("tbdesign") && sy_util::CheckPravoAdmin())
    return (void)FormRegistry::Current().Run(QStringLiteral("mp_e_obr"), {QStringLiteral("RAC")});
  if (!l.IsOpen() || l.RecordCount() == 0) return;
  if (key == QLatin1String("tbfirst")) l.MoveFirst();
  if (key == QLatin1String("tblast")) l.MoveLast();
  if (key == QLatin1String("tbprevious")) {
    l.MovePrevious();
    if (l.Bof()) l.MoveFirst();
  }
  if (key == QLatin1String("tbnext")) {
    l.MoveNext();
    if (l.Eof()) l.MoveLast();
  }
}

void pr_e_rac0::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int code = sy_keys::KeyCode(e->key());
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Isprava_Add();
  if (shift == 0 && code == sy_keys::F9) return Isprava_Add();
  if (shift == 0 && code == sy_keys::F4) return Isprava_Edit();
  if (shift == (sy_keys::ShiftMask | sy_keys::CtrlMask) && code == sy_keys::F4)
    return Isprava_EditBezProvjera();
  if (shift == 0 && code == sy_keys::F3) return Isprava_View();
  SyFormDialog::keyPressEvent(e);
}
