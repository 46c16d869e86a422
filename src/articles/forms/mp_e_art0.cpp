#include "articles/forms/mp_e_art0.h"
#include "company/recordsetreader.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "articles/forms/mp_e_art1.h"
#include "articles/reckoning/article.h"
#include "codes/sy_util_rights.h"
#include "company/recordsetmodel.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "lookup/sy_brsif_logic.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_art0");
const char* kMoney = "###,###,##0.00;;#;#";

// The Windows code of the window background: a row of that colour is drawn as any other.
constexpr qint64 kWindowColour = -2147483643LL;

SyGridColumn column(const char* caption, const char* field, double width, bool visible = true) {
  SyGridColumn c(QString::fromUtf8(caption), QLatin1String(field), width);
  c.visible = visible;
  return c;
}

QVector<SyGridColumn> articleColumns() {
  return {column("Šifra artikla", "DART_SIF", 1400),
          column("Skr.naziv artikla", "DART_SN", 2400),
          column("Naziv artikla", "DART_NAZ", 4000),
          column("JM", "DART_JM", 500),
          column("Pakiranje", "DART_PAK", 900),
          column("Zaliha", "DART_ZAL", 1200),
          column("Cijena bez PDV-a", "DART_CBP", 1300),
          column("Cijena s PDV-om", "DART_CSP", 1300),
          column("V", "DART_TIP", 300),
          column("Kataloški broj", "DART_KAT", 1500),
          column("EAN šifra", "DART_EAN", 1500),
          column("KPD šifra", "DART_DZSKPDID", 1000, false),
          column("Robna grupa", "DART_GRU", 1000),
          column("Porezna grupa", "DART_POR", 700),
          column("Lokacija", "DART_LOK", 1000, false),
          column("POS", "DART_EDT1", 1500, false),
          column("VPN", "DART_VPN", 500),
          column("PNA", "DART_ZPNA", 500),
          column("Cjenik", "DART_NOIC", 600),
          column("Marža (%)", "DART_RUC", 900),
          column("Kalo (%)", "DART_KALO", 900),
          column("Proizvodjač", "DART_SPRO", 1000, false),
          column("Dobavljač", "DART_DOB", 1000, false),
          column("Dob.šifra", "DART_SAKD", 1000, false),
          column("Minimalna zaliha", "DART_MIN", 1200, false),
          column("Maximalna zaliha", "DART_MAX", 1200, false),
          column("Akt.", "DART_AKT", 400),
          column("Korisnik", "DART_USR", 900, false),
          column("DART_BCK", "DART_BCK", 0, false),
          column("Web", "DART_WEBNOA", 500, false),
          column("Web kategorija", "DART_WEBKAT", 1500, false),
          column("Komisija", "DART_KOMKPR", 800, false),
          column("Keub grupa", "DART_KEUBGR", 900),
          column("Keub klasa", "DART_KEUBKL", 900),
          column("Težina", "DART_TEZINA", 900),
          column("Povrat", "DART_POVRAT", 700),
          column("Pesticidi", "DART_SBP", 800),
          column("Lot", "DART_LOT", 500),
          column("Otpad", "DART_OTPADKBO", 800),
          column("Normativ", "DART_SNORM", 800),
          column("Opis", "DART_TXT", 2000, false),
          column("Opis2", "DART_TXTEU", 2000, false),
          column("Slika", "DART_PICTURE", 1500, false),
          column("FALT", "DART_FALT", 800, false),
          column("TimeStamp", "DART_TIMESTAMP", 1500, false)};
}

QVector<SyGridColumn> priceColumns() {
  QVector<SyGridColumn> cols = {
      column("PJ", "DCIJ_JED", 500),           column("NazivPJ", "", 2000),
      column("Zaliha", "DCIJ_ZAL", 1100),      column("Rezerv.", "DCIJ_REZ", 1000),
      column("Naručeno", "DCIJ_NAR", 1000),    column("Vel.cijena", "DCIJ_CBP", 1100),
      column("Mal.cijena", "DCIJ_CSP", 1100),  column("MPC-5%", "", 1000),
      column("Mal.cij2", "DCIJ_CSP2", 1100),   column("Zad.nab.cij.", "DCIJ_NC", 1100),
      column("Pov.naknada", "DCIJ_CPN", 1000), column("Doz.rabat", "DCIJ_DSR", 1000),
      column("Mal.popust", "DCIJ_MSR", 1000),  column("Dat.zadnje izmjene", "DCIJ_DAT", 1300)};
  for (const char* c : {"VPC-5%", "VPC-10%", "VPC-15%", "VPC-20%", "VPC-25%", "VPC-30%"})
    cols << column(c, "", 1000);
  return cols;
}

int columnOf(const SyGrid* grid, const QString& field) {
  for (int i = 0; i < grid->columnCount(); ++i)
    if (grid->columns().at(i).dataField.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QColor fromWindows(qint64 bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The article grid's cells: flags shown as letters, zero stock and packing blank, and the
// row's own colour from DART_BCK.
class ArticleDelegate : public SyGridDelegate {
 public:
  using SyGridDelegate::SyGridDelegate;
  QHash<QString, QString> oneAs;  // field -> what a stored 1 shows
  QString groupField = QStringLiteral("DART_GRU");

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    SyGridDelegate::initStyleOption(option, index);
    auto* grid = static_cast<SyGrid*>(parent());
    const QString field = grid->columns().value(index.column()).dataField.toUpper();
    const QVariant v = index.data(RecordsetModel::ValueRole);
    if (oneAs.contains(field) && !v.isNull()) {
      const double n = v.toDouble();
      if (n == 0) option->text.clear();
      if (n == 1) option->text = oneAs.value(field);
    }
    if ((field == QLatin1String("DART_ZAL") || field == QLatin1String("DART_PAK")) && !v.isNull() &&
        v.toDouble() == 0)
      option->text.clear();
    const int bck = columnOf(grid, QStringLiteral("DART_BCK"));
    if (bck < 0) return;
    const qint64 colour =
        index.sibling(index.row(), bck).data(RecordsetModel::ValueRole).toLongLong();
    if (colour != 0 && colour != kWindowColour && colour > 0)
      option->backgroundBrush = fromWindows(colour);
  }
};

// The price rows: the unit's name, the discounted prices, zero amounts and dates blank.
class PriceDelegate : public SyGridDelegate {
 public:
  PriceDelegate(SyGrid* grid, const QHash<QString, QString>* names)
      : SyGridDelegate(grid), names_(names) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    SyGridDelegate::initStyleOption(option, index);
    auto* grid = static_cast<SyGrid*>(parent());
    Recordset* rs = grid->recordset();
    if (!rs) return;
    const QString caption = grid->columns().value(index.column()).caption;
    const QString field = grid->columns().value(index.column()).dataField.toUpper();
    const auto value = [&](const char* f) {
      const int i = rs->FieldIndex(QLatin1String(f));
      return i < 0 ? QVariant() : rs->ValueAt(index.row(), i);
    };
    const auto discounted = [&](const char* f, double factor) {
      option->text = sy_format::Format(article_list::Discounted(value(f).toDouble(), factor),
                                       QLatin1String(kMoney));
      option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    if (caption == QLatin1String("NazivPJ")) {
      option->text = names_->value(value("DCIJ_JED").toString().trimmed());
    } else if (caption == QLatin1String("MPC-5%")) {
      discounted("DCIJ_CSP", 0.95);
    } else if (caption.startsWith(QLatin1String("VPC-"))) {
      discounted("DCIJ_CBP", 1.0 - caption.mid(4).chopped(1).toInt() / 100.0);
    } else if (field == QLatin1String("DCIJ_ZAL") || field == QLatin1String("DCIJ_REZ") ||
               field == QLatin1String("DCIJ_NAR")) {
      if (index.data(RecordsetModel::ValueRole).toDouble() == 0) option->text.clear();
    } else if (field == QLatin1String("DCIJ_DAT")) {
      const QDate d = index.data(RecordsetModel::ValueRole).toDate();
      option->text =
          IsEmptyDate(d) ? QString() : sy_format::Format(d, QStringLiteral("dd.mm.yyyy"));
    }
  }

 private:
  const QHash<QString, QString>* names_;
};

}  // namespace

CodeListForm::Names mp_e_art0::names() {
  return {kModule,
          QStringLiteral("ARTIKLI"),
          QStringLiteral("DART"),
          "Toolbar1",
          "tdbg_dart",
          QStringLiteral("označeni artikl"),
          QStringLiteral("novi artikl"),
          articleColumns(),
          MasterListTools(),
          article::Right};
}

mp_e_art0::mp_e_art0(QWidget* parent) : CodeListForm(parent, names(), 11800, 8200) {
  const SessionSettings& s = app().session.settings;
  showPrices_ = s.DARTSHOWDCIJ == 1;
  buildFilters();
  buildButtons();
  // The price rows under the list, in one panel with it.
  tdbg_dcij = Named<SyGrid>(this, "tdbg_dcij");
  auto* panel = Named<QSplitter>(this, "ElasticOne_Basic");
  panel->setOrientation(Qt::Vertical);
  grid_->parentWidget()->layout()->replaceWidget(grid_, panel);
  panel->addWidget(grid_);
  panel->addWidget(tdbg_dcij);
  panel->setStretchFactor(0, 3);
  panel->setStretchFactor(1, 1);
  tdbg_dcij->setColumns(priceColumns());
  tdbg_dcij->setItemDelegate(new PriceDelegate(tdbg_dcij, &unitNames_));
  tdbg_dcij->setRecordset(prices_.get());
  tdbg_dcij->setVisible(showPrices_);
  tdbg_dcij->setEnabled(showPrices_);
  addProgressBar();
  buildMenu();

  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &mp_e_art0::sortBy);
}

mp_e_art0::~mp_e_art0() = default;

void mp_e_art0::buildFilters() {
  auto* filters = new QHBoxLayout;
  const auto combo = [&](const char* name, const char* label, const QStringList& items) {
    auto* l = new QLabel(QString::fromUtf8(label), this);
    l->setObjectName(QLatin1String("l") + QLatin1String(name));
    auto* c = Named<QComboBox>(this, name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    l->setBuddy(c);
    auto* box = new QVBoxLayout;
    box->addWidget(l);
    box->addWidget(c);
    filters->addLayout(box, 1);
    connect(c, &QComboBox::currentIndexChanged, this, [this] { combosChanged(); });
    return c;
  };
  DbConnection* conn = app().dbCompany ? &app().dbCompany->Connection() : nullptr;
  cbox_krit_tip = combo("cbox_krit_tip", "&Vrsta artikala (filter):", article_list::KindItems());
  cbox_krit_gru = combo("cbox_krit_gru", "&Grupa artikala (filter):",
                        conn ? article_list::GroupItems(*conn) : QStringList{article_list::kAll});
  cbox_krit_webkat =
      combo("cbox_krit_webkat", "&Web kategorija (filter):",
            conn ? article_list::WebCategoryItems(*conn) : QStringList{article_list::kAll});
  auto* frame = Named<QGroupBox>(this, "Frame_filter_akt");
  frame->setTitle(QStringLiteral("Aaktivnost (filter):"));
  auto* options = new QHBoxLayout(frame);
  obtn_filter_akt_da = Named<QRadioButton>(frame, "obtn_filter_akt_da");
  obtn_filter_akt_da->setText(QStringLiteral("aktivni"));
  obtn_filter_akt_ne = Named<QRadioButton>(frame, "obtn_filter_akt_ne");
  obtn_filter_akt_ne->setText(QStringLiteral("neaktivni"));
  obtn_filter_akt_svi = Named<QRadioButton>(frame, "obtn_filter_akt_svi");
  obtn_filter_akt_svi->setText(QStringLiteral("svi"));
  obtn_filter_akt_svi->setChecked(true);
  for (QRadioButton* o : {obtn_filter_akt_da, obtn_filter_akt_ne, obtn_filter_akt_svi}) {
    options->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this] { ListReload(); });
  }
  filters->addWidget(frame);
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, filters);
}

bool mp_e_art0::Tables(SyLibClsDataBase& db) {
  if (app().CheckTableExist != 1) return true;
  bool ok = true;
  for (int n : {102, 163, 103, 104, 122, 150, 160, 161, 162, 166, 123,
                124, 125, 130, 139, 148, 140, 155, 170, 242, 801})
    ok = sy_table::TableByNumber(db, n, QString()) && ok;
  for (int n : {180, 181, 182, 183, 184, 191}) ok = sy_table::TableByNumber(db, n, QString()) && ok;
  ok = sy_table::TableByNumber(db, 178, QString()) && ok;
  return ok;
}

void mp_e_art0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(article::Right))) return;
  Recordset list;
  if (!codelist_forms::OpenList(list, article_list::EmptySql(), kModule,
                                QStringLiteral("Form_Init"), &mp_e_art0::Tables))
    return;
  mp_e_art0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_art0::firstActivation() {
  grid_->setLayoutKey(QStringLiteral("DART"), QStringLiteral("DART"));
  applyColumnRules();
  if (showPrices_ && app().dbCompany)
    unitNames_ = article_list::UnitNames(app().dbCompany->Connection());
  if (app().dbCompany)
    prices_->Open(QStringLiteral("SELECT * FROM DCIJ WHERE 1 = 0"), *app().dbCompany);
  tdbg_dcij->setRecordset(prices_.get());
  connect(list_, &Recordset::currentChanged, this, [this] { PriceRowsLoad(); });
  activated_ = true;
  grid_->setFocus();
  // The third selection reads the list, once.
  for (QComboBox* c : {cbox_krit_tip, cbox_krit_gru, cbox_krit_webkat})
    if (c->count() > 0) c->setCurrentIndex(0);
  if (app().session.settings.DCFG_KOR == 14) FilterBarOn();
}

void mp_e_art0::combosChanged() {
  for (QComboBox* c : {cbox_krit_tip, cbox_krit_gru, cbox_krit_webkat})
    if (c->currentIndex() < 0) return;
  ListReload();
}

article_list::Filter mp_e_art0::filter() const {
  article_list::Filter f;
  f.kind = cbox_krit_tip->currentText();
  f.group = cbox_krit_gru->currentText();
  f.webCategory = cbox_krit_webkat->currentText();
  f.activity = obtn_filter_akt_da->isChecked()   ? article_list::Filter::Active
               : obtn_filter_akt_ne->isChecked() ? article_list::Filter::Inactive
                                                 : article_list::Filter::All;
  return f;
}

void mp_e_art0::ListReload() {
  read(filter());
}

void mp_e_art0::read(const article_list::Filter& f) {
  if (!activated_ || !list_ || !app().dbCompany) return;
  SyLibClsDataBase& db = *app().dbCompany;
  // The list reads the fields its grid shows; the edit form reads its article whole.
  QStringList fields;
  for (const SyGridColumn& c : grid_->columns()) fields << c.dataField;
  QVariantList params;
  const QString sql =
      article_list::ListSql(db.Connection().dialect(), f,
                            app().session.settings.DCFG_TRG_TIPSIFART == 2, &params, fields);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_->Close();
  if (!RecordsetReader::Open(*list_, sql, db, params))
    app().err.Log(list_->LastErrorNumber(), list_->LastError(), kModule,
                  QStringLiteral("ListReload"), QString());
  grid_->setRecordset(list_);
  if (filterBarFlag_ || grid_->filterBar()) sy_util::GridRebind(grid_, list_, filterMode_);
  lastCode_.clear();
  PriceRowsLoad();
  QApplication::restoreOverrideCursor();
  grid_->setFocus();
}

bool mp_e_art0::OpenWhole(Recordset& rs) {
  if (!app().dbCompany) return false;
  QVariantList params;
  const QString sql =
      article_list::ListSql(app().dbCompany->Connection().dialect(), filter(),
                            app().session.settings.DCFG_TRG_TIPSIFART == 2, &params);
  return rs.Open(sql, *app().dbCompany, params);
}

void mp_e_art0::PriceRowsLoad() {
  if (!showPrices_ || !activated_ || !list_ || !app().dbCompany) return;
  const bool onRow = list_->IsOpen() && !list_->Eof() && !list_->Bof();
  const QString code =
      onRow ? list_->Fields(QStringLiteral("DART_SIF")).Value().toString() : QString();
  if (code == lastCode_ && prices_->IsOpen()) return;
  lastCode_ = code;
  // A failed read leaves the rows shown before.
  auto fresh = std::make_unique<Recordset>();
  if (!fresh->Open(article_list::PriceRowsSql(), *app().dbCompany, {code.trimmed()},
                   RsLock::ReadOnly))
    return;
  tdbg_dcij->setRecordset(fresh.get());
  prices_ = std::move(fresh);
}

void mp_e_art0::sortBy(int c) {
  if (!list_ || c < 0 || c >= grid_->columnCount()) return;
  const QString field = grid_->columns().at(c).dataField;
  const int first = grid_->horizontalHeader()->logicalIndexAt(0);
  const bool descending = sy_brsif_logic::SortByField(*list_, field);
  grid_->horizontalHeader()->setSortIndicatorShown(true);
  grid_->horizontalHeader()->setSortIndicator(
      c, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (first >= 0)
    grid_->scrollTo(grid_->model()->index(0, first), QAbstractItemView::PositionAtTop);
}

void mp_e_art0::applyColumnRules() {
  const SessionSettings& s = app().session.settings;
  QVector<SyGridColumn> cols = grid_->columns();
  const auto at = [&](const char* f) -> SyGridColumn* {
    for (SyGridColumn& c : cols)
      if (c.dataField.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
  };
  const auto show = [&](const char* f, bool on) {
    if (SyGridColumn* c = at(f)) c->visible = on;
  };
  if (s.DCFG_KOR == 51)
    if (SyGridColumn* c = at("DART_EDT1")) *c = column("POS", "DART_EDT1", 1500);
  for (const char* f : {"DART_CBP", "DART_CSP", "DART_RUC", "DART_KALO", "DART_MIN", "DART_MAX"})
    if (SyGridColumn* c = at(f)) {
      c->alignment = SyGridColumn::AlignRight;
      c->numberFormat = QLatin1String(kMoney);
    }
  if (SyGridColumn* c = at("DART_ZAL")) c->alignment = SyGridColumn::AlignRight;
  if (SyGridColumn* c = at("DART_PAK")) {
    c->alignment = SyGridColumn::AlignLeft;
    if (s.DCFG_TRG_KOMADI == 1)
      c->caption = QStringLiteral("Kom.");
    else if (s.DCFG_TRG_PAKIRANJE == 1)
      c->caption = QStringLiteral("Pak.");
    else if (s.DCFG_KOR == 57)
      c->caption = QStringLiteral("KG/M");
    else
      c->visible = false;
  }
  for (const char* f : {"DART_KEUBGR", "DART_KEUBKL", "DART_TEZINA", "DART_POVRAT", "DART_SNORM"})
    if (s.DCFG_TRG_KEUB != 1) show(f, false);
  show("DART_SBP", s.TRGPESTICIDI == 1);
  show("DART_LOT", s.TRGLOT == 1);
  show("DART_OTPADKBO", s.TRGOTPAD == 1);
  if (SyGridColumn* c = at("DART_SN")) {
    c->visible = s.DCFG_TRG_ART_SN == 1 && s.DCFG_KOR != 7;
    c->width = c->visible ? 2400 : 0;
  }
  if (s.DCFG_TRG_ADDKAT == 1) {
    show("DART_KAT", false);
    if (SyGridColumn* c = at("DART_TXTEU")) c->caption = QStringLiteral("Kataloški broj");
  }
  if (s.TRGMAXLENSIFART > 19)
    if (SyGridColumn* c = at("DART_SIF")) c->width = 2800;
  if (s.DCFG_TRG_UPICTURE == 1)
    if (SyGridColumn* c = at("DART_PICTURE")) {
      c->visible = true;
      c->caption = QStringLiteral("Slika");
    }
  if (app().session.settings.SINKDWCIND == 1) {
    show("DART_WEBNOA", true);
    show("DART_WEBKAT", true);
  }
  // Catalogue text, then web flag, web category and picture, each right after its anchor.
  const auto moveAfter = [&](const char* f, const char* anchor, int offset) {
    int from = -1, to = -1;
    for (int i = 0; i < cols.size(); ++i) {
      if (cols[i].dataField.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) from = i;
      if (cols[i].dataField.compare(QLatin1String(anchor), Qt::CaseInsensitive) == 0) to = i;
    }
    if (from < 0 || to < 0) return;
    const SyGridColumn c = cols.takeAt(from);
    if (from < to) --to;
    cols.insert(qMin(to + offset, int(cols.size())), c);
  };
  if (s.DCFG_TRG_ADDKAT == 1 && s.DCFG_KOR != 14) moveAfter("DART_TXTEU", "DART_SIF", 1);
  if (s.DCFG_TRG_UPICTURE == 1) moveAfter("DART_PICTURE", "DART_POR", 1);
  if (s.SINKDWCIND == 1) {
    moveAfter("DART_WEBKAT", "DART_POR", 1);
    moveAfter("DART_WEBNOA", "DART_POR", 1);
  }
  grid_->setColumns(cols);
  auto* delegate = new ArticleDelegate(grid_);
  for (const char* f : {"DART_VPN", "DART_ZPNA", "DART_WEBNOA"})
    delegate->oneAs.insert(QLatin1String(f), QStringLiteral("D"));
  if (s.TRGPESTICIDI == 1) delegate->oneAs.insert(QStringLiteral("DART_SBP"), QStringLiteral("D"));
  if (s.TRGLOT == 1) delegate->oneAs.insert(QStringLiteral("DART_LOT"), QStringLiteral("D"));
  for (const char* f : {"DART_NOIC", "DART_AKT"})
    delegate->oneAs.insert(QLatin1String(f), QStringLiteral("N"));
  grid_->setItemDelegate(delegate);

  QVector<SyGridColumn> pc = tdbg_dcij->columns();
  for (SyGridColumn& c : pc) {
    const QString f = c.dataField;
    if (f == QLatin1String("DCIJ_DAT")) c.alignment = SyGridColumn::AlignLeft;
    if (QStringList{"DCIJ_CBP", "DCIJ_CSP", "DCIJ_CSP2", "DCIJ_NC", "DCIJ_CPN", "DCIJ_DSR",
                    "DCIJ_MSR"}
            .contains(f))
      c.numberFormat = QLatin1String(kMoney);
    if (f.isEmpty() || f == QLatin1String("DCIJ_ZAL") || c.numberFormat == QLatin1String(kMoney))
      c.alignment = SyGridColumn::AlignRight;
    if (c.caption == QLatin1String("NazivPJ")) c.alignment = SyGridColumn::AlignLeft;
    if (c.caption == QLatin1String("MPC-5%")) c.visible = s.DCFG_KOR == 14;
    if (f == QLatin1String("DCIJ_CSP2")) c.visible = s.DCFG_TRG_VDCIJ == 1;
    if (f == QLatin1String("DCIJ_DSR")) c.visible = s.DCFG_TRG_DSR == 1;
    if (f == QLatin1String("DCIJ_MSR")) c.visible = s.DCFG_TRG_MSR == 1;
    if (f == QLatin1String("DCIJ_REZ")) c.visible = s.TRGVREZCIJ == 1;
    if (f == QLatin1String("DCIJ_NAR")) c.visible = s.TRGVNARCIJ == 1;
  }
  tdbg_dcij->setColumns(pc);
}
